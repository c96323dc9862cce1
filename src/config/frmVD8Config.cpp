/*
 * Fills the configuration window from a controller's reply or from a saved file, and sends back
 * what the user changed. m_config holds the values as read, m_cut remembers the boxes that could
 * not show theirs whole, and edits live in the widgets until readForm() collects them. An update
 * compares that form with m_config, sends the differences, and moves each sent step into m_config.
 * Work that talks to the controller is written as coroutines started through run(). Every close
 * goes through closing(), which decides from the session's flags whether a logout follows behind
 * the window.
 */
#include "config/frmVD8Config.h"

#include "state/modbrowserlink.h"
#include "config/configmessages.h"
#include "config/configprintout.h"
#include "config/configurationfile.h"
#include "config/frmChangePW.h"
#include "config/passwordchange.h"
#include "config/passwordmessages.h"
#include "device/deviceprotocol.h"
#include "device/frmLogin.h"
#include "device/loginmessages.h"
#include "device/uibusycursor.h"
#include "platform/filechooser.h"
#include "platform/httpfetch.h"
#include "platform/modalrunner.h"
#include "platform/platform.h"
#include "platform/printing.h"
#include "platform/prompt.h"
#include "platform/services.h"
#include "platform/uiaccessible.h"
#include "platform/uicommands.h"
#include "platform/uioutsidetext.h"
#include "platform/uiwindowfit.h"
#include "service/frmServiceTest.h"
#include "service/servicehosttest.h"
#include "settings/settingsfile.h"
#include "ui_frmVD8Config.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QRegularExpressionValidator>

namespace {

// Time-outs of the window's requests, in seconds.
const int createdTimeout = 30;
// Set by open() at each opening. performUpdate() replaces it with idleTimeout only after an update
// that ran to its end.
const int requestTimeout = 12;
const int idleTimeout = ControllerClient::idleTimeout;

// The discovery port that controllers answer on.
const QString discoveryPortText = QStringLiteral("8089");

} // namespace

frmVD8Config::frmVD8Config(modbrowserlink &link, Platform &platform, QWidget *parent)
    : ControllerWindow(link.session, link.defaultPassword, platform, parent)
    , ui(std::make_unique<Ui::frmVD8Config>())
    , m_link(link)
{
    // Must come first: the widgets that the rest of the constructor connects, groups and names
    // exist only from here on.
    ui->setupUi(this);
    UiWindowFit::prepare(*this, m_platform.screen);
    inet().setTimeout(createdTimeout);

    // Each button is later looked up by its command's number, as in setUpdateCommandsEnabled(), so
    // the pairs here and the values of Command belong together.
    m_cmdAction = UiCommands::group(this, &frmVD8Config::cmdAction_Click,
        { { ui->cmdAction_0, Command::UpdateDevice }, { ui->cmdAction_1, Command::PrintConfiguration },
            { ui->cmdAction_2, Command::Cancel }, { ui->cmdAction_3, Command::ChangePassword },
            { ui->cmdAction_4, Command::TestHostAccess } });
    connect(ui->cmdSaveFile, &QPushButton::clicked, this, &frmVD8Config::saveToFile);
    connect(ui->cmdLoadFile, &QPushButton::clicked, this, &frmVD8Config::loadFromFile);

    // The ids are the numeric values of OperatingMode: setMode() and readForm() cast between the
    // two without a table. A mode added to the enumeration needs its button here under the same
    // number. The id -1 stays free for "none selected".
    m_optOpMode = new QButtonGroup(this);
    m_optOpMode->addButton(ui->optOpMode_0, 0);
    m_optOpMode->addButton(ui->optOpMode_1, 1);
    m_optOpMode->addButton(ui->optOpMode_2, 2);

    // The index in each array is the position of the octet, 0 for the leftmost. The arrays have to
    // be filled before the naming loop below and before boxLengths(), which asks m_ip[0].
    m_ip = {ui->txtipaddress_0, ui->txtipaddress_1, ui->txtipaddress_2, ui->txtipaddress_3};
    m_mask = {ui->txtnm_0, ui->txtnm_1, ui->txtnm_2, ui->txtnm_3};
    m_gateway = {ui->txtgw_0, ui->txtgw_1, ui->txtgw_2, ui->txtgw_3};
    m_dns = {ui->txtdns_0, ui->txtdns_1, ui->txtdns_2, ui->txtdns_3};
    // The octet boxes take digits only while typing (or pasting); the values
    // filled from the controller are shown as they came.
    auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    // A screen reader names each box after its row: "Static IP Address, part 1 of 4".
    const std::pair<const std::array<QLineEdit *, 4> *, QLabel *> groups[] = {
        {&m_ip, ui->lblconfigdata_5},
        {&m_mask, ui->lblconfigdata_6},
        {&m_gateway, ui->lblconfigdata_9},
        {&m_dns, ui->lblconfigdata_7},
    };
    for (const auto &[boxes, caption] : groups) {
        QString row = caption->text();
        if (row.endsWith(QLatin1Char(':')))
            row.chop(1);
        // The caption's shortcut key, if it has one, leads to the first of the four boxes.
        caption->setBuddy(boxes->at(0));
        for (std::size_t i = 0; i < boxes->size(); ++i) {
            QLineEdit *box = boxes->at(i);
            // One validator serves all sixteen boxes and belongs to the window. Its pattern also
            // matches an empty text, so a box can be cleared while typing; whether the form may be
            // sent is decided by ConfigRules::check().
            box->setValidator(digits);
            box->setAccessibleName(Accessible::partOfFour(row, int(i) + 1));
        }
    }

    ui->lblustat->hide();
    closeOnEscape(ui->cmdAction_2);

    // While a request is out nothing can start another one or change what
    // it sends; the close box stays live.
    for (QAbstractButton *button : m_cmdAction->buttons())
        sequence().addRequestControl(button);
    for (QWidget *control : { static_cast<QWidget *>(ui->txtdname), static_cast<QWidget *>(ui->txthport),
             static_cast<QWidget *>(ui->txthost), static_cast<QWidget *>(ui->txtaccount),
             static_cast<QWidget *>(ui->chkdhcp) })
        sequence().addRequestControl(control);
    for (QAbstractButton *option : m_optOpMode->buttons())
        sequence().addRequestControl(option);
    // The octet boxes are held in the four arrays, so they are registered from there; a box
    // missing from the arrays would stay editable during a request.
    for (const auto *boxes : { &m_ip, &m_mask, &m_gateway, &m_dns }) {
        for (QLineEdit *box : *boxes)
            sequence().addRequestControl(box);
    }
}

frmVD8Config::~frmVD8Config() = default;

void frmVD8Config::centreOnScreen()
{
    if (!m_platform.screen)
        return;
    UiWindowFit::place(*this, m_platform.screen->availableArea());
}

void frmVD8Config::open()
{
    // An earlier opening may have left the status text showing, m_updating set or the idle
    // time-out in force, so all of them are put back before the first request goes out.
    centreOnScreen();
    ui->lblustat->hide();
    m_updating = false;
    inet().setTimeout(requestTimeout);
    run([this] { return loadConfiguration(); });
}

QCoro::Task<> frmVD8Config::loadConfiguration()
{
    LoginTexts texts;
    texts.noResponse = ConfigMessages::noResponse();
    texts.refused = ConfigMessages::passwordRefused();
    texts.transportFailure = [](const HttpFetch::Result &r) { return ConfigMessages::unexpectedError(r.error); };
    texts.step = ConfigMessages::readingStep();
    const LoginReply login = co_await logIn(texts);
    // Set before the password test: closing now ends the session.
    if (login.answered())
        m_link.session.configRead = true;
    // After a refused password configRead is already set, while m_config and the boxes keep what
    // they held before.
    if (!login.accepted())
        co_return;
    {
        // The inner block ends the busy state before configurationRead goes out, so its receivers
        // do not run under it.
        BusyCursor busy;
        fillFromReply(login.records());
    }
    emit configurationRead(m_config);
    showOpened();
    // Each opening starts at the device name, the first box of the form.
    ui->txtdname->setFocus(Qt::OtherFocusReason);
}

void frmVD8Config::fillFromReply(const DeviceRecordSet &reply)
{
    using namespace ConfigRules;
    // A reference, so the assignment below replaces m_config itself: the state that an update
    // compares with, and that printing and saving take their values from.
    ConfigSnapshot &config = m_config;
    config = readConfiguration(reply);

    // A box shorter than the value the controller holds shows it cut; the
    // cut boxes are remembered so that an update sends only what was edited.
    const ConfigForm shown = shownForm(config, boxLengths());
    // Replaced together with m_config, because a cut mark is meaningful only against the value it
    // was cut from. The marks of an earlier loaded file go too, since every box is about to show
    // the controller's value again.
    m_cut = shown.cut;
    clearLoadedMarks();

    ui->txtdname->setText(shown.name);
    ui->txthport->setText(shown.port);
    ui->lbldiscoPort->setText(discoveryPortText);
    ui->chkdhcp->setChecked(shown.dhcp);
    OutsideText::setText(*ui->lbldhcpIP,
        m_link.session.deviceIp
            + (shown.dhcp ? ConfigMessages::dhcpAssigned() : ConfigMessages::dhcpStatic()));
    for (std::size_t i = 0; i < 4; ++i) {
        m_ip[i]->setText(shown.ip[i]);
        m_mask[i]->setText(shown.mask[i]);
        m_gateway[i]->setText(shown.gateway[i]);
        m_dns[i]->setText(shown.dns[i]);
    }
    OutsideText::setText(*ui->lblmacA, config.macText);
    ui->txthost->setText(shown.host);
    ui->txtaccount->setText(shown.account);
    OutsideText::setText(*ui->lblsversion, config.stackVersion);
    OutsideText::setText(*ui->lblaversion, config.applicationVersion);
    setMode(shown.mode);
}

// Asks the widgets themselves, so that shownForm() cuts a value exactly where setText() would.
// With a limit of 3, the octet text "1024" shows as "102" and is remembered as "102". If the two
// lengths differed, the box would not match its cut mark and would count as edited. The first
// address box stands for all sixteen octet boxes.
ConfigRules::BoxLengths frmVD8Config::boxLengths() const
{
    ConfigRules::BoxLengths lengths;
    lengths.name = ui->txtdname->maxLength();
    lengths.port = ui->txthport->maxLength();
    lengths.host = ui->txthost->maxLength();
    lengths.account = ui->txtaccount->maxLength();
    lengths.octet = m_ip[0]->maxLength();
    return lengths;
}

void frmVD8Config::setMode(std::optional<OperatingMode> mode)
{
    // With no mode the index is -1, which no button has as its id, so the loop clears all three.
    // An exclusive group refuses to uncheck its selected button, which is why exclusivity is
    // lifted around the loop.
    const int index = mode ? int(*mode) : -1;
    m_optOpMode->setExclusive(false);
    for (QAbstractButton *button : m_optOpMode->buttons())
        button->setChecked(m_optOpMode->id(button) == index);
    m_optOpMode->setExclusive(true);
}

ConfigRules::ConfigForm frmVD8Config::readForm() const
{
    ConfigRules::ConfigForm form;
    form.name = ui->txtdname->text();
    form.port = ui->txthport->text();
    form.host = ui->txthost->text();
    form.account = ui->txtaccount->text();
    // checkedId() is -1 when no option is selected; form.mode then stays empty instead of
    // receiving a number that is no mode.
    if (m_optOpMode->checkedId() >= 0)
        form.mode = OperatingMode(m_optOpMode->checkedId());
    form.dhcp = ui->chkdhcp->isChecked();
    for (std::size_t i = 0; i < 4; ++i) {
        form.ip[i] = m_ip[i]->text();
        form.mask[i] = m_mask[i]->text();
        form.gateway[i] = m_gateway[i]->text();
        form.dns[i] = m_dns[i]->text();
    }
    // The cut marks travel with the texts: without them a value that the window itself shortened
    // would look like an edit and be sent to the controller.
    form.cut = m_cut;
    return form;
}

void frmVD8Config::focusRefused(const ConfigRules::Refusal &refusal)
{
    QLineEdit *box = nullptr;
    // Holds 0 to 3 for an address group and -1 otherwise, so it is converted to an index only in
    // the four address cases.
    const int part = refusal.part;
    switch (refusal.field) {
    case ConfigRules::Refusal::Name: box = ui->txtdname; break;
    case ConfigRules::Refusal::Port: box = ui->txthport; break;
    case ConfigRules::Refusal::Ip: box = m_ip.at(std::size_t(part)); break;
    case ConfigRules::Refusal::Mask: box = m_mask.at(std::size_t(part)); break;
    case ConfigRules::Refusal::Gateway: box = m_gateway.at(std::size_t(part)); break;
    case ConfigRules::Refusal::Dns: box = m_dns.at(std::size_t(part)); break;
    case ConfigRules::Refusal::None: break;
    }
    if (!box)
        return;
    box->setFocus(Qt::OtherFocusReason);
    // The refused text is selected, so typing replaces it.
    box->selectAll();
}

void frmVD8Config::cmdAction_Click(Command command)
{
    switch (command) {
    case Command::UpdateDevice: {
        // Checked before run(), so a refused form starts no sequence and sends nothing.
        // performUpdate() reads the boxes again for itself.
        const ConfigRules::Refusal refusal = ConfigRules::check(readForm());
        if (!refusal.message.isEmpty()) {
            m_platform.prompt->message(refusal.message, Prompt::Exclamation);
            focusRefused(refusal);
            return;
        }
        run([this] { return updateAndClose(); });
        break;
    }
    case Command::PrintConfiguration:
        printConfiguration();
        break;
    case Command::Cancel:
        // Cancel ends the session, and the close ends it again; both go
        // on behind the window (see closing()).
        m_cancelled = true;
        // m_cancelled has to be set before this call, because closing() chooses the kind of logout
        // by it and then clears it.
        close();
        break;
    case Command::ChangePassword:
        run([this] { return changePassword(); });
        break;
    case Command::TestHostAccess:
        testHostAccess();
        break;
    }
}

QCoro::Task<> frmVD8Config::updateAndClose()
{
    // Returns after a failed or refused update as well as after a completed one, so the window
    // closes in each case. Restart-bound changes may have gone out before a failure, hence the
    // test of changesSent rather than of the result.
    co_await updateDevice();
    if (m_link.session.changesSent)
        emit controllerRestarted();
    closeAfterSequence();
}

void frmVD8Config::printConfiguration()
{
    // Made at the first printout and kept for later ones. The document name is set every time,
    // because an update can rename the device in between.
    if (!CommonDialog1)
        CommonDialog1 = m_platform.newPrintSetup();
    CommonDialog1->setDocumentName(ConfigPrintout::documentName(m_link.session.deviceName));
    // The page is built from m_config and the session, not from the boxes: edits that have not
    // been sent do not appear on paper. print() calls the function once the dialog has been
    // accepted, and before it returns.
    ConfigPrintout::print(*CommonDialog1, *m_platform.prompt, [this] {
        return ConfigPrintout::page(m_link.session, m_config, m_config.stackVersion, m_config.applicationVersion,
                                    m_platform.clock->now());
    });
}

void frmVD8Config::setUpdateCommandsEnabled(bool enabled)
{
    // The host test button is not in this list; it is locked through the request controls
    // registered in the constructor.
    for (const Command command :
        { Command::UpdateDevice, Command::PrintConfiguration, Command::Cancel, Command::ChangePassword })
        m_cmdAction->button(int(command))->setEnabled(enabled);
    ui->cmdSaveFile->setEnabled(enabled);
    ui->cmdLoadFile->setEnabled(enabled);
}

void frmVD8Config::endUpdate()
{
    // Undoes the three things performUpdate() does at its start. Each way out of that method has
    // to come through here, or the buttons would stay disabled.
    setUpdateCommandsEnabled(true);
    ui->lblustat->hide();
    m_updating = false;
}

void frmVD8Config::failUpdate(int error)
{
    // Comes before the message, so the window is already back in its normal state while the user
    // reads it.
    endUpdate();
    m_platform.prompt->message(ConfigMessages::unexpectedError(error), Prompt::Exclamation);
}

QCoro::Task<> frmVD8Config::updateDevice()
{
    // A settings file that could not be written is reported once the update
    // has finished, whichever way it ended.
    QString saveFailure;
    // saveFailure lives in this coroutine's frame, which outlasts the awaited call, so the hook
    // inside may write through the pointer at any step.
    co_await performUpdate(&saveFailure);
    if (!saveFailure.isEmpty())
        m_platform.prompt->message(saveFailure, Prompt::Exclamation);
}

QCoro::Task<> frmVD8Config::performUpdate(QString *saveFailure)
{
    DeviceSession &session = m_link.session;
    m_updating = true;
    setUpdateCommandsEnabled(false);
    ui->lblustat->setText(ConfigMessages::updating());
    ui->lblustat->show();

    // Read once: the plan and every applyUpdateStep() work from the same values. The hook refers
    // to this object, which stays alive because the coroutine does not leave the scope before
    // applyUpdate() has finished.
    const ConfigRules::ConfigForm form = readForm();
    ControllerClient::UpdateHooks hooks;
    // Runs for each step sent, so m_config follows the controller step by step. When a later step
    // fails, the earlier ones are already recorded and would not be planned again.
    hooks.stepSent = [this, &form, saveFailure](const ConfigRules::UpdateStep &step) {
        DeviceSession &session = m_link.session;
        // The saved entry is found by the name the controller had.
        const std::optional<int> savedEntry = step.kind == ConfigRules::UpdateStep::Name
            ? findSettingsIndex(m_link.settings, session)
            : std::nullopt;
        ConfigRules::applyUpdateStep(step, form, m_config, session);
        // Empty for every step but a rename, and for a controller without a saved entry. Renaming
        // "Garden" to "Orchard" finds the entry under "Garden", changes the session's name, then
        // gives the entry the name "Orchard" and writes the settings.
        if (savedEntry) {
            m_link.settings.at(*savedEntry).name = session.deviceName;
            QString reason;
            if (m_platform.paths && !saveSettings(m_platform.paths->dataDir(), m_link.settings, &reason))
                *saveFailure = ConfigMessages::settingsNotSaved(m_platform.paths->filePath(settingsFileName), reason);
        }
    };
    hooks.restarting = [this] { ui->lblustat->setText(ConfigMessages::resetting()); };
    // planUpdate() is evaluated before any step is sent, so it compares the form with the
    // untouched m_config, although the hook changes m_config later.
    const ControllerClient::UpdateResult update = co_await client().applyUpdate(
        ConfigRules::planUpdate(form, m_config, session.deviceName), hooks, LoginMessages::loggingIn(),
        ConfigMessages::sendingStep(), ConfigMessages::restartingStep(), ConfigMessages::waitingRestartStep());
    switch (update.outcome) {
    case ControllerClient::UpdateResult::Failed:
        failUpdate(update.error);
        co_return;
    case ControllerClient::UpdateResult::Refused:
        endUpdate();
        m_platform.prompt->message(ConfigMessages::passwordRefusedAtUpdate(), Prompt::Exclamation);
        co_return;
    case ControllerClient::UpdateResult::Done:
        break;
    }

    // Shown before endUpdate(), so the buttons stay disabled and the status text stays visible
    // until the message is dismissed.
    m_platform.prompt->message(
        session.changesSent ? ConfigMessages::updateCompleteReset() : ConfigMessages::updateComplete(),
        Prompt::Information);
    endUpdate();
    inet().setTimeout(idleTimeout);
}

PendingExchanges::Work frmVD8Config::closing(bool interrupted)
{
    // Stays empty, meaning nothing is sent, in three cases: a sequence was interrupted, no
    // configuration session was opened, or changes that need a restart have gone out. The lambdas
    // below capture nothing and take the client as a parameter, because their work goes on after
    // the window has closed.
    PendingExchanges::Work behind;
    // A close that stopped a sequence (an update under way) sends nothing
    // more: the controller may be in the middle of restarting.
    if (interrupted) {
        m_updating = false;
        ui->lblustat->hide();
        // Changes that take a restart have gone out: the main window looks
        // for the controller again, as after an update that ran to its end.
        if (m_link.session.changesSent)
            emit controllerRestarted();
    } else if (m_link.session.configRead && !m_link.session.changesSent) {
        // The configuration session ends behind the window.
        if (m_cancelled)
            behind = [](ControllerClient &client) { return cancelLogOutBehind(client); };
        else
            behind = [](ControllerClient &client) { return logOutBehind(client); };
    }
    // Cleared only after the decision above. With configRead off, closing again without a new
    // login sends no second round of logouts.
    m_cancelled = false;
    m_link.session.configRead = false;
    return behind;
}

QCoro::Task<> frmVD8Config::logOutBehind(ControllerClient &client)
{
    co_await client.logOut();
}

QCoro::Task<> frmVD8Config::cancelLogOutBehind(ControllerClient &client)
{
    // A controller that did not answer Cancel's logout is not asked again.
    const ControllerClient::Reply reply = co_await client.logOut();
    if (reply.ok())
        co_await client.logOut();
}

QCoro::Task<> frmVD8Config::changePassword()
{
    {
        // The dialog leaves its result in the session, where changeWanted() looks for it. The
        // inner block destroys the dialog before the request goes out.
        frmChangePW window(m_link.session, *m_platform.prompt, this);
        m_platform.modal->run(window);
    }
    if (PasswordChange::changeWanted(m_link.session))
        co_await sendPasswordChange();
}

QCoro::Task<bool> frmVD8Config::sendPasswordChange()
{
    DeviceSession &session = m_link.session;
    const ControllerClient::Reply reply = co_await client().changePassword(PasswordMessages::changingStep());
    Prompt &prompt = *m_platform.prompt;
    // Both values are needed: a request can fail outright, or be answered by a controller that
    // refuses the change in its records.
    switch (PasswordChange::outcome(reply.ok(), reply.records)) {
    case PasswordChange::Outcome::Failed:
        prompt.message(
            PasswordMessages::unexpectedError(reply.result.error), Prompt::Exclamation, PasswordMessages::title());
        co_return false;
    case PasswordChange::Outcome::Refused:
        prompt.message(PasswordMessages::refused(), Prompt::Exclamation, PasswordMessages::title());
        co_return false;
    case PasswordChange::Outcome::Accepted:
        break;
    }
    // Only after the controller has accepted, since until then the old password is still the valid
    // one. It also has to precede saveSettings(), which writes the table changed here.
    PasswordChange::applyAccepted(session, m_link.settings);
    if (!m_platform.paths || !saveSettings(m_platform.paths->dataDir(), m_link.settings)) {
        prompt.message(PasswordMessages::changedNotSaved(), Prompt::Exclamation, PasswordMessages::title());
        // Still true: the controller has the new password, and only the saved copy is behind.
        co_return true;
    }
    prompt.message(PasswordMessages::changed(), Prompt::Information, PasswordMessages::title());
    co_return true;
}

void frmVD8Config::testHostAccess()
{
    // Warnings only: the test window opens in every case and tests what was
    // read from the controller.
    for (const QString &warning : ServiceHostTest::hostWarnings(ui->txthost->text(), m_config))
        m_platform.prompt->message(warning, Prompt::Exclamation);
    frmServiceTest window(m_config, m_platform, this);
    m_platform.modal->run(window);
}

void frmVD8Config::saveToFile()
{
    FileChooser *files = m_platform.files;
    if (!files)
        return;
    // One moment is used both for the time stored in the file and for the date in its suggested
    // name, so the clock is asked only once.
    const QDateTime now = m_platform.clock ? m_platform.clock->now() : QDateTime::currentDateTime();
    // Takes the values as read, or as sent since, from m_config. Edits still waiting in the boxes
    // are not saved.
    const ConfigurationFile file = ConfigurationFile::fromRead(m_link.session, m_config, now);
    const QString suggested = QDir(files->documentsFolder()).filePath(file.datedFileName(now.date()));
    const QString path = files->saveFile(ConfigMessages::saveFileCaption(), suggested, ConfigMessages::fileFilter());
    // An empty path means that the question was cancelled.
    if (path.isEmpty())
        return;
    QString message;
    if (!file.write(path, &message)) {
        m_platform.prompt->message(message, Prompt::Exclamation);
        return;
    }
    m_platform.prompt->message(ConfigMessages::fileSaved(QDir::toNativeSeparators(path)), Prompt::Information);
}

void frmVD8Config::loadFromFile()
{
    FileChooser *files = m_platform.files;
    if (!files)
        return;
    const QString path
        = files->openFile(ConfigMessages::loadFileCaption(), files->documentsFolder(), ConfigMessages::fileFilter());
    if (!path.isEmpty())
        loadFile(path);
}

void frmVD8Config::loadFile(const QString &path)
{
    // Read into a local object, so a refused file leaves the window untouched. A file that is
    // accepted changes only the boxes and their marks: m_config stays as it is, and the next
    // update finds the differences and sends them.
    ConfigurationFile file;
    QString message;
    if (!ConfigurationFile::read(path, &file, &message)) {
        m_platform.prompt->message(message, Prompt::Exclamation);
        return;
    }
    const QString fileMac = file.configuration.macText.trimmed();
    // Blanks at the ends and the case of the letters do not count: "00:04:a3:01:02:ff" matches
    // "00:04:A3:01:02:FF". Another MAC needs a Yes; every other answer leaves the boxes as they
    // are.
    if (fileMac.compare(m_config.macText.trimmed(), Qt::CaseInsensitive) != 0) {
        const Prompt::Answer answer = m_platform.prompt->show(
            ConfigMessages::otherController(file.displayName(), fileMac), Prompt::Question, Prompt::YesNo,
            Prompt::programTitle());
        if (answer != Prompt::AnswerYes)
            return;
    }

    // The file's values as the boxes show them (cut to the boxes as a reply
    // would be). A box that now shows another value counts as edited, even
    // where the controller's value had been cut.
    const ConfigRules::ConfigForm loaded = ConfigRules::shownForm(file.configuration, boxLengths());
    // Receives the first control that changes, so the order of the calls below decides where the
    // focus goes.
    QWidget *first = nullptr;
    auto changedControl = [this, &first](QWidget *control) {
        markLoaded(control, true);
        if (!first)
            first = control;
    };
    // Gives true when the box changed, which adds 1 to the count. Take a name box of 14 characters
    // and a controller named "Greenhouse North", shown as "Greenhouse Nor". A file with the same
    // name is cut to the same text, so the cut mark stays and nothing is sent. A file with
    // "Garden" changes the box and drops the mark, so the name counts as edited.
    auto loadBox = [&changedControl](QLineEdit *box, const QString &value, std::optional<QString> &cut) {
        if (box->text() == value)
            return false;
        box->setText(value);
        cut.reset();
        changedControl(box);
        return true;
    };
    int changed = 0;
    changed += loadBox(ui->txtdname, loaded.name, m_cut.name);
    // A file without a mode leaves the selection alone. The marks of all options are removed
    // first, because an earlier file may have marked a different one.
    if (loaded.mode && int(*loaded.mode) != m_optOpMode->checkedId()) {
        for (QAbstractButton *option : m_optOpMode->buttons())
            markLoaded(option, false);
        setMode(loaded.mode);
        changedControl(m_optOpMode->button(int(*loaded.mode)));
        ++changed;
    }
    changed += loadBox(ui->txthost, loaded.host, m_cut.host);
    changed += loadBox(ui->txtaccount, loaded.account, m_cut.account);
    if (loaded.dhcp != ui->chkdhcp->isChecked()) {
        ui->chkdhcp->setChecked(loaded.dhcp);
        changedControl(ui->chkdhcp);
        ++changed;
    }
    changed += loadBox(ui->txthport, loaded.port, m_cut.port);
    // The members are references so that loadBox() resets the marks in m_cut itself; with copies
    // the boxes would still count as cut.
    const struct
    {
        const std::array<QLineEdit *, 4> &boxes;
        const std::array<QString, 4> &values;
        std::array<std::optional<QString>, 4> &cut;
    } groups[] = {
        { m_ip, loaded.ip, m_cut.ip },
        { m_mask, loaded.mask, m_cut.mask },
        { m_gateway, loaded.gateway, m_cut.gateway },
        { m_dns, loaded.dns, m_cut.dns },
    };
    for (const auto &group : groups) {
        // An address counts as one change however many of its octets differ.
        bool groupChanged = false;
        for (std::size_t i = 0; i < 4; ++i)
            groupChanged = loadBox(group.boxes[i], group.values[i], group.cut[i]) || groupChanged;
        changed += groupChanged;
    }
    // Nothing is set when the file matches the boxes; the focus then stays where it was and the
    // message reports 0 changes.
    if (first)
        first->setFocus(Qt::OtherFocusReason);
    m_platform.prompt->message(ConfigMessages::fileLoaded(changed), Prompt::Information);
}

void frmVD8Config::markLoaded(QWidget *control, bool loaded)
{
    // Underlined, which leaves every control its width: the window keeps
    // its size with large fonts. The DHCP check box has no text of its own;
    // the note beside it is underlined.
    for (QWidget *shown : { control, control == ui->chkdhcp ? static_cast<QWidget *>(ui->Label3) : nullptr }) {
        // The second entry is null for every control except the DHCP check box.
        if (!shown)
            continue;
        QFont font = shown->font();
        font.setUnderline(loaded);
        shown->setFont(font);
    }
    // Tells a screen reader what the underline tells the eye; the empty text takes the note away
    // again.
    control->setAccessibleDescription(loaded ? ConfigMessages::loadedFromFile() : QString());
    // Removed before it is appended, so a control marked by two files in a row is listed once.
    m_loaded.removeAll(control);
    if (loaded)
        m_loaded.append(control);
}

void frmVD8Config::clearLoadedMarks()
{
    // A copy, because markLoaded() removes each control from m_loaded while the loop runs.
    const QList<QWidget *> marked = m_loaded;
    for (QWidget *control : marked)
        markLoaded(control, false);
}

