#include "testing/frmDirectRelayTest.h"

#include "ui_frmDirectRelayTest.h"

#include "app/modbrowserlink.h"
#include "device/deviceprotocol.h"
#include "device/frmLogin.h"
#include "device/loginmessages.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/services.h"
#include "platform/uiwindowfit.h"
#include "testing/directrelaymessages.h"
#include "testing/irrigationcommands.h"
#include "testing/uirelayindicator.h"
#include "testing/uistatuspicture.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QPlainTextEdit>

namespace Text = DirectRelayMessages;
using DirectRelay::relayCount;

frmDirectRelayTest::frmDirectRelayTest(modbrowserlink &link, Platform &platform, QWidget *parent)
    : ControllerWindow(parent)
    , ui(std::make_unique<Ui::frmDirectRelayTest>())
    , m_link(link)
    , m_platform(platform)
    , Inet1(platform.newFetch())
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this, m_platform.screen);
    Inet1->setTimeout(DirectRelay::probeTimeout);

    m_cmdAction = new QButtonGroup(this);
    m_cmdAction->addButton(ui->cmdAction_0, 0);
    m_cmdAction->addButton(ui->cmdAction_1, 1);
    connect(m_cmdAction, &QButtonGroup::idClicked, this, &frmDirectRelayTest::cmdAction_Click);

    shpLed = { ui->shpLed_0, ui->shpLed_1, ui->shpLed_2, ui->shpLed_3, ui->shpLed_4, ui->shpLed_5,
        ui->shpLed_6, ui->shpLed_7 };
    optON = { ui->optON_0, ui->optON_1, ui->optON_2, ui->optON_3, ui->optON_4, ui->optON_5, ui->optON_6,
        ui->optON_7 };
    optOFF = { ui->optOFF_0, ui->optOFF_1, ui->optOFF_2, ui->optOFF_3, ui->optOFF_4, ui->optOFF_5,
        ui->optOFF_6, ui->optOFF_7 };
    // The ON and OFF option of a relay exclude each other because they share
    // their own container (auto-exclusive siblings). A QButtonGroup per array
    // would make the eight ON options exclude each other instead, so each
    // array is dispatched by index through one handler.
    for (int i = 0; i < relayCount; ++i) {
        connect(optON[size_t(i)], &QRadioButton::clicked, this, [this, i] { opt_Click(i); });
        connect(optOFF[size_t(i)], &QRadioButton::clicked, this, [this, i] { opt_Click(i); });
        optON[size_t(i)]->setAccessibleName(tr("Relay %1 ON").arg(i + 1));
        optOFF[size_t(i)]->setAccessibleName(tr("Relay %1 OFF").arg(i + 1));
        shpLed[size_t(i)]->setAccessibleName(tr("Relay %1").arg(i + 1));
    }

    ui->imgBusy->setKind(StatusPicture::Kind::Busy);
    ui->imgWet->setKind(StatusPicture::Kind::Wet);
    ui->imgDry->setKind(StatusPicture::Kind::Dry);
    ui->imgBusy->setToolTip(Text::busyTip());
    ui->imgWet->setToolTip(Text::wetTip());
    ui->imgDry->setToolTip(Text::dryTip());
    ui->imgBusy->hide();
    ui->cmdAction_0->hide();
    ui->txthttp->hide();
    // The window has no Cancel button: Esc closes it as the close box does,
    // switching off the relays shown on.
    closeOnEscape();

    // The program may end while relays are shown on (a signal, the end of
    // the session): they are switched off first, as the close does.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
        &frmDirectRelayTest::endWithProgram);
}

frmDirectRelayTest::~frmDirectRelayTest() = default;

bool frmDirectRelayTest::open()
{
    return openDirectRelayTest(*this, m_link, m_platform);
}

QPlainTextEdit &frmDirectRelayTest::replyBox()
{
    return *ui->txthttp;
}

void frmDirectRelayTest::Form_Load()
{
    if (m_platform.screen)
        UiWindowFit::place(*this, m_platform.screen->availableArea(), 500 / 15);
    ui->lblInstructions->setText(Text::instructions());
    ui->imgBusy->hide();
    ui->imgDry->hide();
    ui->imgWet->hide();
    ui->lblWarning->setText(Text::warning());
    ui->txthttp->setPlainText(QStringLiteral("Text1"));
    for (int i = 0; i < relayCount; ++i)
        showRelay(i, false);
    setSwitchingEnabled(true);
}

void frmDirectRelayTest::setSwitchingEnabled(bool enabled)
{
    ui->cmdAction_0->setEnabled(enabled);
    ui->cmdAction_1->setEnabled(enabled);
    for (int i = 0; i < relayCount; ++i) {
        optON[size_t(i)]->setEnabled(enabled);
        optOFF[size_t(i)]->setEnabled(enabled);
    }
}

void frmDirectRelayTest::showRelay(int relay, bool on)
{
    shpLed[size_t(relay)]->setFilled(on);
    // Only changes the display: clicked() is not emitted, nothing is sent.
    (on ? optON : optOFF)[size_t(relay)]->setChecked(true);
}

void frmDirectRelayTest::clearOnOption(int relay)
{
    // An auto-exclusive option cannot be unchecked directly; afterwards
    // neither option of the relay is selected.
    QRadioButton *on = optON[size_t(relay)];
    on->setAutoExclusive(false);
    on->setChecked(false);
    on->setAutoExclusive(true);
}

DirectRelay::RelayFlags frmDirectRelayTest::onSelected() const
{
    DirectRelay::RelayFlags flags {};
    for (int i = 0; i < relayCount; ++i)
        flags[size_t(i)] = optON[size_t(i)]->isChecked();
    return flags;
}

void frmDirectRelayTest::statusUpdate(const QString &pageStr)
{
    const DirectRelay::Display display = DirectRelay::statusUpdate(pageStr);
    ui->imgBusy->hide();
    if (display.busy) {
        ui->imgWet->hide();
        ui->imgDry->hide();
        ui->imgBusy->show();
        return;
    }
    switch (display.rain) {
    case DirectRelay::Display::Rain::Dry:
        ui->imgDry->show();
        ui->imgWet->hide();
        break;
    case DirectRelay::Display::Rain::Wet:
        ui->imgWet->show();
        ui->imgDry->hide();
        break;
    case DirectRelay::Display::Rain::Unchanged:
        break;
    }
    if (display.showsStates) {
        for (int i = 0; i < relayCount; ++i)
            showRelay(i, display.on[size_t(i)]);
    }
}

bool frmDirectRelayTest::send(const QString &url, int timeoutSeconds, const QString &step)
{
    Inet1->setTimeout(timeoutSeconds);
    const HttpFetch::Result result = request(url, step);
    if (!result.ok) {
        m_platform.prompt->message(
            IrrigationCommands::requestFailureMessage(result.error), Prompt::Exclamation);
        Inet1->cancel();
        return false;
    }
    return true;
}

bool frmDirectRelayTest::updateRelays(int relay)
{
    m_directRelayString = DirectRelay::switchString(onSelected());
    const QString url = DirectRelay::requestUrl(m_link.session, m_directRelayString);
    ui->txthttp->setPlainText(url);
    const QString step = relay >= 0 ? tr("Switching relay %1").arg(relay + 1) : tr("Switching the relays");
    if (!send(url, DirectRelay::updateTimeout, step))
        return false;
    statusUpdate(replyText().toLower());
    Inet1->setTimeout(DirectRelay::afterUpdateTimeout);
    Inet1->cancel();
    return true;
}

bool frmDirectRelayTest::getRelayStatus()
{
    m_directRelayString = DirectRelay::statusString();
    const QString url = DirectRelay::requestUrl(m_link.session, m_directRelayString);
    if (!send(url, DirectRelay::statusTimeout, tr("Asking the relay status")))
        return false;
    statusUpdate(replyText().toLower());
    Inet1->cancel();
    return true;
}

void frmDirectRelayTest::cmdAction_Click(int index)
{
    if (index == 1)
        getRelayStatus();
}

void frmDirectRelayTest::opt_Click(int index)
{
    updateRelays(index);
}

void frmDirectRelayTest::switchOffShownRelays()
{
    DirectRelay::ClosingSequence sequence;
    for (int relay = sequence.next(onSelected()); relay >= 0; relay = sequence.next(onSelected())) {
        clearOnOption(relay);
        updateRelays(relay);
        getRelayStatus();
    }
}

bool frmDirectRelayTest::closeRequested()
{
    // A close that arrives while a request of this window is under way would
    // start a second one inside it; the window stays open instead.
    if (Inet1->busy() || m_closing)
        return false;
    m_closing = true;
    switchOffShownRelays();
    m_closing = false;
    return true;
}

void frmDirectRelayTest::endWithProgram()
{
    if (isVisible())
        close();
}

bool openDirectRelayTest(frmDirectRelayTest &window, modbrowserlink &link, Platform &platform)
{
    window.Form_Load();

    DeviceSession &session = link.session;
    if (!runLoginWindow(session, link.defaultPassword, platform, &window)) {
        window.close();
        return false;
    }
    HttpFetch &inet = window.inet();
    const auto refuse = [&](const QString &text) {
        inet.cancel();
        platform.prompt->message(text, Prompt::Exclamation);
        window.close();
        return false;
    };

    DeviceProtocol::buildBaseUrl(session);
    HttpFetch::Result result
        = window.request(DeviceProtocol::loginUrl(session), frmDirectRelayTest::tr("Logging in"));
    switch (DeviceProtocol::classifyLogin(result, window.replyText())) {
    case DeviceProtocol::LoginOutcome::TransportFailure:
        return refuse(DirectRelayMessages::unexpectedError(result.error));
    case DeviceProtocol::LoginOutcome::NoResponse:
        return refuse(LoginMessages::noResponse());
    case DeviceProtocol::LoginOutcome::Refused:
        return refuse(LoginMessages::passwordRefused());
    case DeviceProtocol::LoginOutcome::Accepted:
        break;
    }

    // The support probe reads the states without changing them. A probe
    // that times out leaves the display as loaded.
    result = window.request(DirectRelay::requestUrl(session, DirectRelay::statusString()),
        frmDirectRelayTest::tr("Asking the relay status"));
    if (DeviceProtocol::isTransportFailure(result))
        return refuse(DirectRelayMessages::unexpectedError(result.error));
    if (!result.ok)
        inet.cancel();
    const QString page = window.replyText().toLower();
    const bool supported = !DirectRelay::lacksDirectMode(page);
    if (supported)
        window.statusUpdate(page);
    window.show();
    if (supported)
        return true;
    window.setSwitchingEnabled(false);
    platform.prompt->message(DirectRelayMessages::notSupported(), Prompt::Exclamation);
    return false;
}

const DeviceSession *frmDirectRelayTest::deviceSession() const
{
    return &m_link.session;
}
