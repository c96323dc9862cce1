#include "inventory/frmRestore.h"

#include "ui_frmRestore.h"

#include "common/dottedquad.h"
#include "settings/settingsfile.h"
#include "config/configmessages.h"
#include "inventory/inventorystore.h"
#include "platform/services.h"
#include "platform/filechooser.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/uioutsidetext.h"
#include "platform/uiwindowfit.h"
#include "state/devicesession.h"
#include "state/modbrowserlink.h"

#include <QButtonGroup>
#include <QDir>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QTableWidgetItem>

namespace {

enum Column { FieldColumn, LiveColumn, BackupColumn, ChangeColumn };

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(OutsideText::shown(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(OutsideText::shown(text));
    return item;
}

} // namespace

// The window's requests: its fetch and the session they go to. A request
// sequence holds the job and runs to its end even when the window has gone;
// it then tells nobody.
struct frmRestore::Job
{
    QPointer<frmRestore> owner;
    std::unique_ptr<HttpFetch> fetch;
    DeviceSession session;
};

frmRestore::frmRestore(Platform &platform, const modbrowserlink &state, InventoryStore *store, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmRestore>())
    , m_platform(platform)
    , m_state(state)
    , m_store(store)
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this, m_platform.screen);
    ui->tblPreview->setColumnCount(4);
    ui->tblPreview->setHorizontalHeaderLabels({ tr("Field"), tr("Live value"), tr("Backup value"), tr("Change") });
    ui->tblPreview->horizontalHeader()->setAccessibleName(tr("Columns"));
    ui->tblPreview->verticalHeader()->hide();
    ui->tblPreview->horizontalHeader()->setStretchLastSection(true);
    // The two address choices start with neither chosen.
    auto *choice = new QButtonGroup(this);
    choice->addButton(ui->optKeepAddress);
    choice->addButton(ui->optTakeAddress);
    connect(choice, &QButtonGroup::buttonClicked, this, [this] {
        if (m_stage == Stage::Previewed)
            showPreview();
    });
    connect(ui->cmdFile, &QPushButton::clicked, this, &frmRestore::chooseFile);
    connect(ui->cmdRead, &QPushButton::clicked, this, &frmRestore::readController);
    connect(ui->cmdRestore, &QPushButton::clicked, this, &frmRestore::restore);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmRestore::reject);
    connect(ui->txtAddress, &QLineEdit::textEdited, this, &frmRestore::targetEdited);
    connect(ui->txtPort, &QLineEdit::textEdited, this, &frmRestore::targetEdited);
    OutsideText::setText(*ui->lblBackup, backupLine());
    setStage(Stage::NoBackup);
}

frmRestore::~frmRestore()
{
    // A request still out finishes behind the window and tells nobody.
    if (m_job && m_stage == Stage::Reading)
        m_job->fetch->cancel();
}

QString frmRestore::backupLine() const
{
    if (m_stage == Stage::NoBackup)
        return tr("Backup: none chosen yet.");
    const QString saved = m_backup.saved.isValid()
        ? m_backup.saved.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
        : QString();
    return tr("Backup: %1 (MAC address %2), saved %3")
        .arg(m_backup.displayName(), m_backup.configuration.macText, saved);
}

bool frmRestore::setBackup(const QByteArray &document)
{
    ConfigurationFile file;
    QString reason;
    if (!ConfigurationFile::parse(document, &file, &reason)) {
        m_platform.prompt->message(
            tr("This backup cannot be restored: %1.").arg(reason), Prompt::Exclamation, windowTitle());
        return false;
    }
    m_backup = file;
    if (ui->txtAddress->text().isEmpty()) {
        ui->txtAddress->setText(m_backup.controller.address);
        ui->txtPort->setText(m_backup.controller.port > 0 ? QString::number(m_backup.controller.port) : QString());
    }
    setStage(Stage::Ready);
    OutsideText::setText(*ui->lblBackup, backupLine());
    return true;
}

bool frmRestore::loadFile(const QString &path)
{
    ConfigurationFile file;
    QString message;
    if (!ConfigurationFile::read(path, &file, &message)) {
        m_platform.prompt->message(message, Prompt::Exclamation, windowTitle());
        return false;
    }
    return setBackup(file.toJson());
}

void frmRestore::setTarget(const QString &address, int port)
{
    ui->txtAddress->setText(address);
    ui->txtPort->setText(port > 0 ? QString::number(port) : QString());
    targetEdited();
}

void frmRestore::chooseFile()
{
    if (!m_platform.files)
        return;
    const QString path = m_platform.files->openFile(
        tr("Restore from File"), m_platform.files->documentsFolder(), tr("Configuration files (*.json)"));
    if (!path.isEmpty())
        loadFile(path);
}

void frmRestore::targetEdited()
{
    if (m_stage == Stage::Previewed)
        setStage(Stage::Ready);
}

void frmRestore::setStage(Stage stage)
{
    m_stage = stage;
    const bool idle = stage != Stage::Reading && stage != Stage::Sending;
    const bool open = stage != Stage::Done && idle;
    ui->cmdFile->setEnabled(open);
    ui->txtAddress->setEnabled(open);
    ui->txtPort->setEnabled(open);
    ui->cmdRead->setEnabled(open && stage != Stage::NoBackup);
    ui->prgRestore->setVisible(!idle);
    ui->optKeepAddress->setEnabled(open);
    ui->optTakeAddress->setEnabled(open);
    const bool addressChosen = ui->optKeepAddress->isChecked() || ui->optTakeAddress->isChecked();
    ui->cmdRestore->setEnabled(stage == Stage::Previewed && (!ui->grpAddress->isVisible() || addressChosen));
    // Only a restore under way holds the window.
    ui->cmdCancel->setEnabled(stage != Stage::Sending);
    ui->cmdCancel->setText(stage == Stage::Done ? tr("Close") : tr("Cancel"));
    const bool sentShown = stage == Stage::Done && m_result.outcome == Restore::Outcome::Failed;
    ui->lblSent->setVisible(sentShown);
    ui->txtSent->setVisible(sentShown);
    if (stage == Stage::NoBackup || stage == Stage::Ready) {
        ui->tblPreview->setRowCount(0);
        ui->grpAddress->hide();
        ui->lblOutcome->setText(stage == Stage::NoBackup
                ? tr("Choose a backup file to restore.")
                : tr("Read the controller to see what the restore changes."));
    }
}

Restore::Address frmRestore::chosenAddress() const
{
    return ui->optTakeAddress->isChecked() ? Restore::Address::Take : Restore::Address::Keep;
}

std::shared_ptr<frmRestore::Job> frmRestore::newJob()
{
    auto job = std::make_shared<Job>();
    job->owner = this;
    job->fetch = m_platform.newFetch();
    return job;
}

void frmRestore::readController()
{
    if (m_stage == Stage::NoBackup || m_stage == Stage::Reading || m_stage == Stage::Sending)
        return;
    const QString address = ui->txtAddress->text().trimmed();
    bool portOk = false;
    const int port = ui->txtPort->text().trimmed().toInt(&portOk);
    if (!DottedQuad::read(address) || !portOk || port < 1 || port > 65535) {
        m_platform.prompt->message(
            tr("Give the controller's address (four numbers with dots) and its port (1 to 65535)."),
            Prompt::Exclamation, windowTitle());
        return;
    }
    m_job = newJob();
    DeviceSession &session = m_job->session;
    session.deviceIp = address;
    session.devicePort = port;
    session.deviceName = m_backup.controller.name;
    session.deviceType = m_backup.controller.type;
    session.password = savedPasswordOr(m_state.settings, session, m_state.defaultPassword);
    ui->lblOutcome->setText(tr("Reading the controller at %1:%2…").arg(address).arg(port));
    setStage(Stage::Reading);
    readTask(m_job);
}

QCoro::Task<> frmRestore::readTask(std::shared_ptr<Job> job)
{
    ControllerClient client(*job->fetch, job->session);
    const ControllerClient::ConfigurationRead read = co_await client.readConfiguration();
    if (read.login.answered())
        co_await client.logOut();
    if (job->owner)
        job->owner->readDone(read);
}

void frmRestore::readDone(const ControllerClient::ConfigurationRead &read)
{
    const DeviceSession &session = m_job->session;
    if (!read.login.accepted()) {
        setStage(Stage::Ready);
        ui->lblOutcome->setText(read.login.answered()
                ? tr("%1:%2: %3").arg(session.deviceIp).arg(session.devicePort).arg(ConfigMessages::passwordRefused())
                : tr("%1:%2: %3")
                      .arg(session.deviceIp)
                      .arg(session.devicePort)
                      .arg(Restore::outcomeText(Restore::Outcome::NotReachable)));
        return;
    }
    m_live = read.configuration;
    const bool differ = Restore::addressesDiffer(m_live, m_backup.configuration);
    if (differ) {
        ui->lblAddressChoice->setText(tr("The backup's static address is %1; the controller's is %2.")
                                          .arg(Restore::valueText(QStringLiteral("staticAddress"), m_backup.configuration),
                                              Restore::valueText(QStringLiteral("staticAddress"), m_live)));
        // No choice is made for the user.
        for (QRadioButton *option : { ui->optKeepAddress, ui->optTakeAddress }) {
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
    }
    ui->grpAddress->setVisible(differ);
    setStage(Stage::Previewed);
    showPreview();
}

void frmRestore::showPreview()
{
    m_fields = Restore::preview(m_live, m_backup.configuration, chosenAddress());
    const QHash<QString, QString> names { { QStringLiteral("deviceName"), tr("Device name") },
        { QStringLiteral("schedulingHost"), tr("Scheduling host") }, { QStringLiteral("account"), tr("Account") },
        { QStringLiteral("operatingMode"), tr("Operating mode") },
        { QStringLiteral("staticAddress"), tr("Static address") }, { QStringLiteral("netmask"), tr("Netmask") },
        { QStringLiteral("gateway"), tr("Gateway") }, { QStringLiteral("dns"), tr("DNS server") },
        { QStringLiteral("httpPort"), tr("HTTP port") }, { QStringLiteral("dhcp"), tr("DHCP") },
        { QStringLiteral("mac"), tr("MAC address") }, { QStringLiteral("stackVersion"), tr("Stack version") },
        { QStringLiteral("applicationVersion"), tr("Application version") } };
    const QStringList written = Restore::writtenKeys();
    ui->tblPreview->setRowCount(int(m_fields.size()));
    int changes = 0;
    for (int row = 0; row < m_fields.size(); ++row) {
        const Restore::Field &f = m_fields.at(row);
        QString change;
        if (!written.contains(f.key))
            change = tr("Never written");
        else if (f.kept)
            change = tr("Kept: not taken from the backup");
        else if (f.differs)
            change = tr("Will change");
        changes += written.contains(f.key) && f.differs ? 1 : 0;
        ui->tblPreview->setItem(row, FieldColumn, cell(names.value(f.key, f.key)));
        ui->tblPreview->setItem(row, LiveColumn, cell(f.live));
        ui->tblPreview->setItem(row, BackupColumn, cell(f.backup));
        ui->tblPreview->setItem(row, ChangeColumn, cell(change));
    }
    ui->tblPreview->resizeColumnsToContents();
    for (int column = LiveColumn; column <= BackupColumn; ++column)
        ui->tblPreview->setColumnWidth(column, qMin(ui->tblPreview->columnWidth(column), width() / 3));
    ui->lblOutcome->setText(tr("%1 of the written fields change.").arg(changes));
    setStage(Stage::Previewed);
}

void frmRestore::restore()
{
    if (m_stage != Stage::Previewed)
        return;
    const ConfigSnapshot &backup = m_backup.configuration;
    const DeviceSession &session = m_job->session;
    const QString question = Restore::sameController(m_live.macText, backup.macText)
        ? tr("Restore the backup of %1 onto %2 at %3?").arg(m_backup.displayName(), m_live.name, session.deviceIp)
        : tr("Restore the backup of %1 (MAC address %2) onto the replacement %3 (MAC address %4)?")
              .arg(m_backup.displayName(), backup.macText, m_live.name, m_live.macText);
    if (m_platform.prompt->show(question, Prompt::Question, Prompt::YesNo, windowTitle()) != Prompt::AnswerYes)
        return;
    if (Restore::newerFirmware(m_live, backup)
        && m_platform.prompt->show(tr("The backup comes from newer firmware (stack %1, application %2) than the "
                                      "controller's (stack %3, application %4). Restore anyway?")
                                       .arg(backup.stackVersion, backup.applicationVersion, m_live.stackVersion,
                                           m_live.applicationVersion),
               Prompt::Question, Prompt::YesNo, windowTitle())
            != Prompt::AnswerYes)
        return;
    const ConfigSnapshot target = Restore::target(m_live, backup, chosenAddress());
    ui->lblOutcome->setText(tr("Restoring, restarting and reading back %1:%2…").arg(session.deviceIp).arg(session.devicePort));
    setStage(Stage::Sending);
    restoreTask(m_job, m_live, target);
}

QCoro::Task<> frmRestore::restoreTask(std::shared_ptr<Job> job, ConfigSnapshot live, ConfigSnapshot target)
{
    DeviceSession restoring = job->session;
    const Restore::Result result = co_await Restore::run(*job->fetch, restoring, live, target);
    if (job->owner)
        job->owner->restoreDone(result);
}

void frmRestore::restoreDone(const Restore::Result &result)
{
    m_result = result;
    const DeviceSession &session = m_job->session;
    const ConfigSnapshot target = Restore::target(m_live, m_backup.configuration, chosenAddress());
    QString sent;
    if (result.outcome == Restore::Outcome::Failed && result.sent.isEmpty() && result.unanswered.isEmpty())
        sent += tr("nothing was sent") + QLatin1Char('\n');
    for (const QString &request : result.sent)
        sent += tr("sent: %1").arg(request) + QLatin1Char('\n');
    if (!result.unanswered.isEmpty())
        sent += tr("no answer to: %1").arg(result.unanswered) + QLatin1Char('\n');
    for (const QString &key : result.mismatched)
        sent += tr("read back: %1 is \"%2\", not \"%3\"")
                    .arg(key, Restore::valueText(key, result.readBack), Restore::valueText(key, target))
            + QLatin1Char('\n');
    ui->txtSent->setPlainText(sent);
    ui->lblOutcome->setText(
        tr("%1:%2: %3").arg(result.address).arg(result.port).arg(Restore::outcomeText(result.outcome)));
    setStage(Stage::Done);
    if (!m_store || !m_store->isOpen())
        return;
    QString error;
    if (!Restore::record(*m_store, m_backup.configuration, m_live, session.deviceIp, session.devicePort, m_fields,
            result, m_platform.clock->now(), &error))
        m_platform.prompt->message(error, Prompt::Exclamation, windowTitle());
}

void frmRestore::reject()
{
    // The changes are going out: the window waits for the outcome.
    if (m_stage == Stage::Sending)
        return;
    QDialog::reject();
}
