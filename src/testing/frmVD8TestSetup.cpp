/*
 * Drives a manual irrigation run on one controller from eight relay on-times and keeps those
 * times, with the relay names, in the settings table. Button clicks and timer ticks enter through
 * cmdAct_Click and Timer1_Timer, which hand coroutines to the base window's sequence; these send a
 * request, decode the reply through commandReply and update the labels. An accepted irrigate
 * starts Timer1, whose ticks ask for the status until the controller reports no running cycle or a
 * reset is accepted. m_relays is shared by loading, naming, saving and starting, and Form_Load
 * must fill it before the window is shown.
 */
#include "testing/frmVD8TestSetup.h"

#include "state/modbrowserlink.h"
#include "common/textrules.h"
#include "device/frmLogin.h"
#include "platform/httpfetch.h"
#include "platform/modalrunner.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/services.h"
#include "platform/uicommands.h"
#include "platform/uioutsidetext.h"
#include "platform/uiwindowfit.h"
#include "settings/settingsfile.h"
#include "testing/controllertestmessages.h"
#include "testing/frmNameRelays.h"
#include "testing/irrigationcommands.h"
#include "testing/relaytables.h"
#include "testing/resultfields.h"
#include "testing/systemtestmessages.h"
#include "ui_frmVD8TestSetup.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

// The window's request time-out, in seconds, and the automatic update.
const int requestTimeout = 30;
const int updateIntervalMs = 10000;

namespace Text {
    using namespace ControllerTestMessages;
    const QString dashes = QStringLiteral("--");
    const QString zero = QStringLiteral("0");
    const QString one = QStringLiteral("1");
} // namespace Text

} // namespace

frmVD8TestSetup::frmVD8TestSetup(modbrowserlink &link, Platform &platform, QWidget *parent)
    : ControllerWindow(link.session, link.defaultPassword, platform, parent)
    , ui(std::make_unique<Ui::frmVD8TestSetup>())
    , m_link(link)
    , Timer1(new QTimer(this))
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this, m_platform.screen);
    inet().setTimeout(requestTimeout);
    connect(Timer1, &QTimer::timeout, this, &frmVD8TestSetup::Timer1_Timer);

    lblRelayName = { ui->lblRelayName_0, ui->lblRelayName_1, ui->lblRelayName_2, ui->lblRelayName_3,
        ui->lblRelayName_4, ui->lblRelayName_5, ui->lblRelayName_6, ui->lblRelayName_7 };
    txtRtime = { ui->txtRtime_0, ui->txtRtime_1, ui->txtRtime_2, ui->txtRtime_3, ui->txtRtime_4,
        ui->txtRtime_5, ui->txtRtime_6, ui->txtRtime_7 };
    // On-times are whole numbers of up to two digits: what is typed goes into
    // the request as it is.
    auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), this);
    for (QLineEdit *entry : txtRtime)
        entry->setValidator(digits);

    m_cmdAct = UiCommands::group(this, &frmVD8TestSetup::cmdAct_Click,
        { { ui->cmdAct_0, Command::Start }, { ui->cmdAct_1, Command::Stop },
            { ui->cmdAct_2, Command::GetStatus }, { ui->cmdAct_3, Command::Cancel },
            { ui->cmdAct_4, Command::NameRelays }, { ui->cmdAct_5, Command::SaveTimeValues } });
    connect(ui->optmins, &QRadioButton::clicked, this, &frmVD8TestSetup::optmins_Click);
    connect(ui->optsecs, &QRadioButton::clicked, this, &frmVD8TestSetup::optsecs_Click);

    // The elapsed minutes and seconds sit on the elapsed-time line.
    ui->lblmins->setParent(ui->lblet);
    // Qt hides a widget when its parent changes, so both labels stay invisible until irrigateCmd
    // shows them. As children of lblet they are positioned in its coordinates, which
    // placeElapsedValues relies on.
    ui->lblsecs->setParent(ui->lblet);
    closeOnEscape(ui->cmdAct_3);

    // Stop and Cancel stay live while a request is out.
    for (QWidget *control : { static_cast<QWidget *>(ui->cmdAct_0), static_cast<QWidget *>(ui->cmdAct_2),
             static_cast<QWidget *>(ui->cmdAct_4), static_cast<QWidget *>(ui->cmdAct_5),
             static_cast<QWidget *>(ui->optmins), static_cast<QWidget *>(ui->optsecs) })
        sequence().addRequestControl(control);
    for (QLineEdit *entry : txtRtime)
        sequence().addRequestControl(entry);
}

frmVD8TestSetup::~frmVD8TestSetup() = default;

void frmVD8TestSetup::Form_Load()
{
    // The timer stops first, since a zero interval on a running QTimer would fire on each pass of
    // the event loop. irrigateCmd sets the real interval before it starts the timer.
    Timer1->stop();
    Timer1->setInterval(0);
    // Without a start reading, a cycle that was already running when the window opened shows its
    // relay but no elapsed time.
    m_runStartMs.reset();
    ui->lbllastcmd->setText(Text::noneSent());
    OutsideText::setText(*ui->lblcmdstatus, Text::dashes);
    ui->lblirActive->setText(Text::no());
    OutsideText::setText(*ui->lblirResult, Text::dashes);
    ui->lblcurRelay->setText(Text::zero);
    ui->lblmins->setText(Text::zero);
    ui->lblsecs->setText(Text::zero);
    for (QWidget *extra : { ui->lblupdate, ui->lblmsg, ui->lblet, ui->lblmins, ui->lblsecs })
        extra->hide();
    ui->cmdAct_0->setEnabled(true);

    const DeviceSession &session = m_link.session;
    OutsideText::setText(*ui->lblDevName,
        SystemTestMessages::deviceLabel(session.deviceName, session.deviceIp, session.devicePort));

    m_settingsIndex = findSettingsIndex(m_link.settings, session);
    RelayTables &relays = m_relays;
    // The tables outlive one opening of the window, and parseParamRec leaves relays untouched when
    // the record is missing, short or has an item without a comma. Clearing them here keeps the
    // previous controller's values from showing up under this one.
    relays.relayTimes.fill(0);
    relays.relayNames.fill(QString());
    // The index is tested first, as it is empty for a controller without a settings entry. A
    // record without its marker also gives false, and then all eight entries show 0.
    const bool stored
        = m_settingsIndex && parseParamRec(m_link.settings.at(*m_settingsIndex).parameterRecord, relays);
    showRelayNames();
    // A record can hold any 16-bit number, so zero and negative times both show as 0.
    for (int i = 0; i < 8; ++i)
        txtRtime[i]->setText(
            stored && relays.relayTimes[i] > 0 ? QString::number(relays.relayTimes[i]) : Text::zero);

    // setChecked does not emit clicked, the signal the unit buttons are connected to, so the
    // caption is set by a direct call.
    ui->optmins->setChecked(true);
    optmins_Click();
}

void frmVD8TestSetup::optmins_Click()
{
    ui->lbltimetype->setText(Text::minutesOn());
}

void frmVD8TestSetup::optsecs_Click()
{
    ui->lbltimetype->setText(Text::secondsOn());
}

void frmVD8TestSetup::cmdAct_Click(Command command)
{
    switch (command) {
    case Command::Start:
        run([this] { return startAction(); });
        break;
    case Command::Stop:
        // The reset goes out once a request in flight has ended, or, when
        // the window closes first, as it closes.
        runStop([this] { return resetCmd(); }, [](ControllerClient &client) { return resetBehind(client); });
        break;
    case Command::GetStatus:
        run([this] { return statusCmd(); });
        break;
    case Command::Cancel:
        close();
        break;
    case Command::NameRelays:
        runAction([this] { nameRelays(); });
        break;
    case Command::SaveTimeValues:
        runAction([this] { saveTimeValues(); });
        break;
    }
}

void frmVD8TestSetup::Timer1_Timer()
{
    // A request waits up to 30 seconds and a message box for the user: a
    // tick meanwhile is dropped, the next one comes 10 seconds later.
    run([this] { return statusCmd(); });
}

// Failure here means that the request itself failed. A controller that answers but refuses the
// command still gives true, so callers that depend on acceptance must test fields.accepted()
// themselves. On false, fields keeps its defaults. The update notice is hidden here because
// statusCmd returns at once on false and would otherwise leave it showing.
bool frmVD8TestSetup::commandReply(const ControllerClient::Reply &reply, ResultFields &fields)
{
    if (!reply.ok()) {
        ui->lblupdate->hide();
        m_platform.prompt->message(
            IrrigationCommands::requestFailureMessage(reply.result.error), Prompt::Exclamation);
        return false;
    }
    fields = ResultFields::decode(reply.body());
    return true;
}

// Serves both the Get Status button and the timer. A failed request leaves Timer1 as it is, so
// during a cycle the next tick tries again; an answer without a running cycle ends the automatic
// updates.
QCoro::Task<> frmVD8TestSetup::statusCmd()
{
    ui->lblupdate->show();
    ResultFields fields;
    const ControllerClient::Reply reply = co_await client().status(IrrigationCommands::statusStep());
    if (!commandReply(reply, fields))
        co_return;

    ui->lbllastcmd->setText(Text::status());
    OutsideText::setText(*ui->lblcmdstatus, fields.commandStatusText());
    const QString active = fields.activeText();
    // An operating status outside the known codes gives an empty text, and the label then keeps
    // its last value instead of going blank.
    if (!active.isEmpty())
        ui->lblirActive->setText(active);
    if (fields.cycleRunning()) {
        // The controller counts relays from 0: "3" is shown as 4, and "8", sent once the last
        // relay is done, is shown as 8.
        ui->lblcurRelay->setText(QString::number(fields.currentRelay()));
        if (m_runStartMs) {
            const IrrigationCommands::ElapsedTime elapsed
                = IrrigationCommands::elapsedTime(*m_runStartMs, m_platform.clock->monotonicMs());
            ui->lblmins->setText(QString::number(elapsed.minutes));
            ui->lblsecs->setText(QString::number(elapsed.seconds));
        }
    } else {
        // The result belongs to the last finished cycle, so it is shown only when none is running.
        // The elapsed time is left on screen with the values of the last running update.
        OutsideText::setText(*ui->lblirResult, fields.resultText());
        ui->lblmsg->hide();
        Timer1->stop();
    }

    ui->lblupdate->hide();
}

// Checks the typed on-times before anything is sent. With minutes selected, 5 and 10 for the first
// two relays and 0 for the rest give "0:5:10:0:0:0:0:0:0"; with seconds the string starts with
// "255".
QCoro::Task<> frmVD8TestSetup::startAction()
{
    std::array<QString, 8> entries;
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = txtRtime[i]->text();
    const IrrigationCommands::RelayTimeCheck check
        = IrrigationCommands::buildRelayTimeString(entries, ui->optsecs->isChecked());

    using Check = IrrigationCommands::RelayTimeCheck;
    switch (check.outcome) {
    case Check::TotalZero:
        m_platform.prompt->message(
            IrrigationCommands::totalZeroMessage(), Prompt::Information, IrrigationCommands::checkTitle());
        co_return;
    case Check::OverMaximum:
        m_platform.prompt->message(
            IrrigationCommands::overMaximumMessage(), Prompt::Information, IrrigationCommands::checkTitle());
        // The entry is corrected but nothing is sent, so the user sees the new value and has to
        // press Start again. One entry is corrected per press: with 45 and 50 minutes on relays 1
        // and 2, the third press is the one that sends.
        txtRtime[std::size_t(check.overRelay)]->setText(IrrigationCommands::maximumMinutesText);
        co_return;
    case Check::Ready:
        break;
    }
    // irrigateCmd takes no argument and reads the string from the shared tables, so it has to be
    // stored before the call.
    m_relays.relayTimeString = check.relayTimeString;
    co_await irrigateCmd();
}

QCoro::Task<> frmVD8TestSetup::irrigateCmd()
{
    ResultFields fields;
    const ControllerClient::Reply reply = co_await client().irrigate(m_relays.relayTimeString, Text::irrigateStep());
    const bool replied = commandReply(reply, fields);
    if (replied) {
        OutsideText::setText(*ui->lblcmdstatus, fields.commandStatusText());
        ui->lblcurRelay->setText(Text::one);
        if (fields.accepted()) {
            // The reading is taken after the reply has come, so elapsed time counts from the
            // acceptance and leaves out the time the request took.
            m_runStartMs = m_platform.clock->monotonicMs();
            ui->lbllastcmd->setText(Text::irrigate());
            ui->lblirActive->setText(Text::yes());
            OutsideText::setText(*ui->lblirResult, Text::running());
            ui->lblmsg->show();
            ui->lblet->show();
            ui->lblmins->show();
            ui->lblsecs->show();
            placeElapsedValues();
            // Start is one of the request controls registered with the sequence, so its idle state
            // is changed through the sequence. An accepted reset turns it on again.
            sequence().setIdleEnabled(ui->cmdAct_0, false);
            Timer1->setInterval(updateIntervalMs);
            Timer1->start();
        }
    }
}

// The window changes only after the controller has accepted the reset. If the request fails or is
// refused, the cycle may still be running, so the timer and the elapsed time go on.
QCoro::Task<> frmVD8TestSetup::resetCmd()
{
    ResultFields fields;
    const ControllerClient::Reply reply = co_await client().reset(IrrigationCommands::resetStep());
    if (!commandReply(reply, fields))
        co_return;
    OutsideText::setText(*ui->lblcmdstatus, fields.commandStatusText());
    if (!fields.accepted())
        co_return;
    ui->lbllastcmd->setText(Text::reset());
    ui->lblirActive->setText(Text::no());
    OutsideText::setText(*ui->lblirResult, Text::resetByUser());
    ui->lblcurRelay->setText(Text::zero);
    for (QWidget *extra : { ui->lblmins, ui->lblsecs, ui->lblmsg, ui->lblet })
        extra->hide();
    sequence().setIdleEnabled(ui->cmdAct_0, true);
    Timer1->stop();
}

// Writes names and times together, whichever of them changed. m_settingsIndex is passed by
// reference: the first save for a controller without an entry appends one and sets the index, and
// later saves then replace that record instead of appending again.
bool frmVD8TestSetup::saveRecord()
{
    return saveParamRec(m_relays, m_link.settings, m_link.session, m_settingsIndex,
        m_platform.paths ? m_platform.paths->dataDir() : QString());
}

void frmVD8TestSetup::nameRelays()
{
    RelayTables &relays = m_relays;
    // The tables are handed to the names window by reference, and this flag is how it reports a
    // save. It is cleared first, or a true left from an earlier visit would make a cancelled one
    // write the file.
    relays.relayNamesSaved = false;
    {
        frmNameRelays names(relays, m_platform, this);
        m_platform.modal->run(names);
    }
    if (!relays.relayNamesSaved)
        return;
    // The times written along with the names are those last loaded or saved, not what is currently
    // typed in the entries.
    if (!saveRecord()) {
        m_platform.prompt->message(Text::namesNotSaved(), Prompt::Information);
        return;
    }
    showRelayNames();
}

void frmVD8TestSetup::showRelayNames()
{
    // A relay without a name keeps its numbered caption.
    for (int i = 0; i < 8; ++i) {
        const QString &name = m_relays.relayNames[i];
        OutsideText::setText(*lblRelayName[i], name.isEmpty() ? Text::relayCaption(i + 1) : name);
    }
}

// Stores the numbers without their unit, and Form_Load selects minutes on the next opening. The
// 30-minute limit is not applied here; startAction checks it when a cycle is started.
void frmVD8TestSetup::saveTimeValues()
{
    RelayTables &relays = m_relays;
    for (int i = 0; i < 8; ++i) {
        // The clamp comes before the cast so that a number outside 16 bits ends at the nearest
        // limit instead of wrapping round.
        relays.relayTimes[i] = qint16(std::clamp<qint64>(TextRules::leadingInteger(txtRtime[i]->text()),
            std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
    }
    m_platform.prompt->message(
        saveRecord() ? Text::timesSaved() : Text::timesNotSaved(), Prompt::Information);
}

// Lays the two value labels over gaps in the text of lblet: minutes follow the part before them
// plus a blank, seconds follow the whole text plus a blank. Each gets the width of four digits.
// The positions depend on the font and on the translated text, so they are measured and not fixed.
void frmVD8TestSetup::placeElapsedValues()
{
    const QFontMetrics metrics(ui->lblet->font());
    const QRect line = ui->lblet->contentsRect();
    const int width = metrics.horizontalAdvance(QStringLiteral("0000"));
    const int height = line.height();
    const int minutesAt
        = line.left() + metrics.horizontalAdvance(Text::elapsedBeforeMinutes() + QLatin1Char(' '));
    const int secondsAt = line.left() + metrics.horizontalAdvance(ui->lblet->text() + QLatin1Char(' '));
    ui->lblmins->setGeometry(minutesAt, line.top(), width, height);
    ui->lblsecs->setGeometry(secondsAt, line.top(), width, height);
}

void frmVD8TestSetup::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // No layout moves these labels, so they are placed again whenever the window is shown, when
    // the font and size of the line are in effect.
    placeElapsedValues();
}

void frmVD8TestSetup::open()
{
    Form_Load();
    // Form_Load has already run, so the window appears with its content filled in. If the login is
    // not accepted, it is never shown.
    run([this] { return logInAndShow(); });
}

QCoro::Task<> frmVD8TestSetup::logInAndShow()
{
    const LoginReply login = co_await logIn(testWindowLoginTexts());
    if (!login.accepted())
        co_return;
    showOpened();
    ui->cmdAct_3->setFocus();
}

// Stopping the timer keeps ticks from asking for the status of a closed window. The empty result
// adds no request of its own: closing does not stop a running cycle, and a pending Stop is covered
// by the function given to runStop.
PendingExchanges::Work frmVD8TestSetup::closing(bool)
{
    Timer1->stop();
    ui->lblupdate->hide();
    return {};
}

// Static, and given its client, because the window may have closed by the time this runs: it must
// not touch labels or members. The reply is dropped, as there is nowhere left to show it.
QCoro::Task<> frmVD8TestSetup::resetBehind(ControllerClient &client)
{
    co_await client.reset();
}
