/*
 * Drives a window in which a click on a relay's ON or OFF option sends all eight relay states to
 * the controller and the reply is painted back onto the same options. Opening resets the display,
 * logs in, probes the controller and only then shows the window. Clicks and the status button
 * start coroutines through run(); these pass through send(), which sets the time-out and reports a
 * failure, and end in statusUpdate(). The option buttons are the record of which relays are on:
 * both the next switch request and the switching off at close are built from them.
 */
#include "testing/frmDirectRelayTest.h"

#include "ui_frmDirectRelayTest.h"

#include "state/modbrowserlink.h"
#include "device/deviceprotocol.h"
#include "device/frmLogin.h"
#include "device/loginmessages.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/services.h"
#include "platform/uicommands.h"
#include "platform/uiwindowfit.h"
#include "testing/directrelaymessages.h"
#include "testing/irrigationcommands.h"
#include "testing/uirelayindicator.h"
#include "testing/uistatuspicture.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCoreApplication>

namespace Text = DirectRelayMessages;
using DirectRelay::relayCount;

frmDirectRelayTest::frmDirectRelayTest(modbrowserlink &link, Platform &platform, QWidget *parent)
    : ControllerWindow(link.session, link.defaultPassword, platform, parent)
    , ui(std::make_unique<Ui::frmDirectRelayTest>())
    , m_link(link)
{
    // The widget pointers copied into the arrays and the button group below exist only after this
    // call.
    ui->setupUi(this);
    UiWindowFit::prepare(*this, m_platform.screen);
    // Login and probe do not go through send(), so they run with this time-out; each later request
    // sets its own.
    inet().setTimeout(DirectRelay::probeTimeout);

    m_cmdAction = UiCommands::group(this, &frmDirectRelayTest::cmdAction_Click,
        { { ui->cmdAction_0, Command::Update }, { ui->cmdAction_1, Command::Status } });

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
        // Connected to clicked() and not to toggled(): showRelay() toggles the options too, so
        // with toggled() painting a reply could send another switch request.
        connect(optON[size_t(i)], &QRadioButton::clicked, this, [this, i] { opt_Click(i); });
        connect(optOFF[size_t(i)], &QRadioButton::clicked, this, [this, i] { opt_Click(i); });
        optON[size_t(i)]->setAccessibleName(Text::relayOnName(i + 1));
        optOFF[size_t(i)]->setAccessibleName(Text::relayOffName(i + 1));
        shpLed[size_t(i)]->setAccessibleName(Text::relayName(i + 1));
    }

    ui->imgBusy->setKind(StatusPicture::Kind::Busy);
    ui->imgWet->setKind(StatusPicture::Kind::Wet);
    ui->imgDry->setKind(StatusPicture::Kind::Dry);
    ui->imgBusy->setToolTip(Text::busyTip());
    ui->imgWet->setToolTip(Text::wetTip());
    ui->imgDry->setToolTip(Text::dryTip());
    ui->imgBusy->hide();
    ui->cmdAction_0->hide();
    // The window has no Cancel button: Esc closes it as the close box does,
    // switching off the relays shown on.
    closeOnEscape();

    // The close box stays live while a request is out.
    for (QWidget *control : { static_cast<QWidget *>(ui->cmdAction_0), static_cast<QWidget *>(ui->cmdAction_1) })
        sequence().addRequestControl(control);
    for (int i = 0; i < relayCount; ++i) {
        sequence().addRequestControl(optON[size_t(i)]);
        sequence().addRequestControl(optOFF[size_t(i)]);
    }
}

frmDirectRelayTest::~frmDirectRelayTest() = default;

void frmDirectRelayTest::open()
{
    // The window is reused, so the states left from an earlier opening are cleared before the
    // login. If login or probe then fails, closing() finds no relay on and sends nothing.
    Form_Load();
    run([this] { return logInAndProbe(); });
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
    for (int i = 0; i < relayCount; ++i)
        showRelay(i, false);
    // An earlier opening may have ended with switching disabled because the controller had no
    // direct mode.
    setSwitchingEnabled(true);
}

void frmDirectRelayTest::setSwitchingEnabled(bool enabled)
{
    sequence().setIdleEnabled(ui->cmdAction_0, enabled);
    sequence().setIdleEnabled(ui->cmdAction_1, enabled);
    for (int i = 0; i < relayCount; ++i) {
        sequence().setIdleEnabled(optON[size_t(i)], enabled);
        sequence().setIdleEnabled(optOFF[size_t(i)], enabled);
    }
}

// Lamp and options change together. Checking one option unchecks its partner, so afterwards
// exactly one of the two is selected and onSelected() agrees with the lamp.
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
    // For example, a reply with "rn: 1" and "rs: 10100000" shows the wet picture, relays 1 and 3
    // on and the other six off.
    const DirectRelay::Display display = DirectRelay::statusUpdate(pageStr);
    ui->imgBusy->hide();
    if (display.busy) {
        ui->imgWet->hide();
        ui->imgDry->hide();
        ui->imgBusy->show();
        // A busy reply ends here, so the options stay as they are, including one the user has just
        // clicked.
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

// The strings are taken by value because the coroutine suspends at the request; its own copies
// stay valid even if the caller's are gone.
QCoro::Task<std::optional<QString>> frmDirectRelayTest::send(QString relayString, int timeoutSeconds, QString step)
{
    inet().setTimeout(timeoutSeconds);
    const ControllerClient::Reply reply = co_await client().direct(relayString, step);
    if (!reply.ok()) {
        m_platform.prompt->message(
            IrrigationCommands::requestFailureMessage(reply.result.error), Prompt::Exclamation);
        // No value means the request failed and the user has been told; a successful reply with an
        // empty body still gives a value.
        co_return std::optional<QString>();
    }
    co_return std::optional<QString>(reply.body());
}

QCoro::Task<bool> frmDirectRelayTest::updateRelays(int relay)
{
    // The request carries every relay, not just the one clicked. With relays 1 and 3 selected on
    // it is "1:0:1:0:0:0:0:0", so relays displayed as off are switched off as well.
    m_directRelayString = DirectRelay::switchString(onSelected());
    const QString step = relay >= 0 ? Text::switchingRelayStep(relay + 1) : Text::switchingStep();
    const std::optional<QString> page = co_await send(m_directRelayString, DirectRelay::updateTimeout, step);
    if (!page)
        co_return false;
    // The record keys are looked up in lower case, so the page is converted first.
    statusUpdate(page->toLower());
    // Reached only after a successful request; after a failed one the shorter time-out stays in
    // force until the next request sets its own.
    inet().setTimeout(DirectRelay::afterUpdateTimeout);
    co_return true;
}

QCoro::Task<bool> frmDirectRelayTest::getRelayStatus()
{
    // Eight "-" fields, so the controller reports its states and changes none.
    m_directRelayString = DirectRelay::statusString();
    const std::optional<QString> page
        = co_await send(m_directRelayString, DirectRelay::statusTimeout, Text::statusStep());
    if (!page)
        co_return false;
    statusUpdate(page->toLower());
    co_return true;
}

// Drops the result to give run() a task without a value; send() has already reported a failure.
QCoro::Task<> frmDirectRelayTest::switchRelays(int relay)
{
    co_await updateRelays(relay);
}

QCoro::Task<> frmDirectRelayTest::readStatus()
{
    co_await getRelayStatus();
}

void frmDirectRelayTest::cmdAction_Click(Command command)
{
    if (command == Command::Status)
        run([this] { return readStatus(); });
}

void frmDirectRelayTest::opt_Click(int relay)
{
    run([this, relay] { return switchRelays(relay); });
}

// The selected options must be read before the loop clears them, or there would be nothing left to
// switch off. Clearing them also means that a second close finds no relay on. With none on, the
// empty result means no request follows.
PendingExchanges::Work frmDirectRelayTest::closing(bool)
{
    // The relays still on are switched off behind the window, highest first,
    // each followed by a status request.
    const DirectRelay::RelayFlags on = onSelected();
    for (int i = 0; i < relayCount; ++i)
        showRelay(i, false);
    if (std::none_of(on.begin(), on.end(), [](bool relayOn) { return relayOn; }))
        return {};
    // A failure is told as while the window was open; the prompt belongs
    // to the program and outlives the window.
    Prompt *prompt = m_platform.prompt;
    // The work runs after the window has closed, so it captures copies of the flags and the prompt
    // pointer, never this.
    return [on, prompt](ControllerClient &client) {
        return client.switchRelaysOff(on, [prompt](const ControllerClient::Reply &reply) {
            prompt->message(IrrigationCommands::requestFailureMessage(reply.result.error), Prompt::Exclamation);
        });
    };
}

QCoro::Task<> frmDirectRelayTest::logInAndProbe()
{
    LoginTexts texts;
    texts.noResponse = LoginMessages::noResponse();
    texts.refused = LoginMessages::passwordRefused();
    texts.transportFailure = [](const HttpFetch::Result &r) { return Text::unexpectedError(r.error); };
    texts.step = LoginMessages::loggingIn();
    const LoginReply login = co_await logIn(texts);
    if (!login.accepted())
        co_return;

    // The support probe reads the states without changing them. A probe
    // that times out leaves the display as loaded.
    const ControllerClient::Reply probe = co_await client().direct(DirectRelay::statusString(), Text::statusStep());
    // Only a transport failure closes the window. Other replies go on to the text check below,
    // because missing direct mode is recognised by an error page saying "not found".
    if (probe.transportFailure()) {
        m_platform.prompt->message(Text::unexpectedError(probe.result.error), Prompt::Exclamation);
        // This coroutine is itself part of the running sequence, so the close is left until it has
        // ended.
        closeAfterSequence();
        co_return;
    }
    const QString page = probe.body().toLower();
    const bool supported = !DirectRelay::lacksDirectMode(page);
    if (!supported) {
        // Plain show() and not showOpened(): the window becomes visible behind the message, but
        // does not count as opened.
        show();
        setSwitchingEnabled(false);
        m_platform.prompt->message(Text::notSupported(), Prompt::Exclamation);
        co_return;
    }
    // Painted before the window is shown, so it appears with the controller's actual states
    // instead of all relays off.
    statusUpdate(page);
    showOpened();
}
