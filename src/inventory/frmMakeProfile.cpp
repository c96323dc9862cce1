#include "inventory/frmMakeProfile.h"

#include "common/languages.h"
#include "config/configmessages.h"
#include "config/configurationfile.h"
#include "device/controllerclient.h"
#include "fleet/applymessages.h"
#include "fleet/profileapply.h"
#include "platform/filechooser.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/uioutsidetext.h"
#include "platform/uiwindowfit.h"
#include "state/modbrowserlink.h"
#include "ui_frmMakeProfile.h"

#include <QCheckBox>
#include <QDir>
#include <QPointer>

// What the read found; shared with the coroutine, which may outlive the
// window.
struct frmMakeProfile::Read
{
    DeviceSession session;
    bool done = false;
    bool accepted = false;
    QString reason;
    ConfigSnapshot configuration;
};

frmMakeProfile::frmMakeProfile(const InventoryStore::Controller &controller, const QByteArray &backup,
    Platform &platform, const modbrowserlink &state, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmMakeProfile>())
    , m_controller(controller)
    , m_backup(backup)
    , m_platform(platform)
    , m_read(std::make_shared<Read>())
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this, m_platform.screen);
    m_boxes = { ui->chkField_0, ui->chkField_1, ui->chkField_2, ui->chkField_3, ui->chkField_4, ui->chkField_5 };
    m_values = { ui->lblValue_0, ui->lblValue_1, ui->lblValue_2, ui->lblValue_3, ui->lblValue_4, ui->lblValue_5 };
    const QList<Profile::Field> fields = Profile::allFields();
    for (int i = 0; i < m_boxes.size(); ++i) {
        m_boxes.at(i)->setText(Profile::key(fields.at(i)));
        m_values.at(i)->setAccessibleName(tr("Value of %1").arg(Profile::key(fields.at(i))));
        connect(m_boxes.at(i), &QCheckBox::toggled, this, &frmMakeProfile::updateButtons);
    }
    const QString name = controller.name.isEmpty() ? controller.address : controller.name;
    OutsideText::setText(*ui->lblSource, tr("Reading %1…").arg(OutsideText::shown(name)));
    connect(ui->cmdSave, &QPushButton::clicked, this, &frmMakeProfile::save);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    updateButtons();

    const ControllerRecord record { controller.name, controller.type, controller.address, controller.port,
        controller.mac };
    m_read->session = StagedRun::sessionFor(record, state.settings, state.defaultPassword);
    StagedRun::Options options;
    options.jobs = 1;
    options.timeout = ProfileApply::requestTimeout;
    std::shared_ptr<Read> read = m_read;
    QPointer<frmMakeProfile> self(this);
    m_run = std::make_unique<StagedRun>(
        QList<int> { 0 }, m_platform.newFetch,
        [read](int, HttpFetch &fetch) { return readLive(read, fetch); }, options,
        [self] {
            if (self)
                self->readDone();
        });
    m_run->start();
}

frmMakeProfile::~frmMakeProfile() = default;

QCoro::Task<bool> frmMakeProfile::readLive(std::shared_ptr<Read> read, HttpFetch &fetch)
{
    DeviceSession session = read->session;
    if (session.devicePort < 1 || session.devicePort > 65535) {
        read->reason = ConfigMessages::noUsablePort();
        co_return false;
    }
    ControllerClient client(fetch, session);
    const ControllerClient::ConfigurationRead got = co_await client.readConfiguration();
    if (got.login.answered())
        co_await client.logOut();
    read->accepted = got.login.accepted();
    read->configuration = got.configuration;
    switch (got.login.outcome) {
    case DeviceProtocol::LoginOutcome::TransportFailure:
        read->reason = ApplyMessages::requestFailed(got.login.reply.result.error);
        break;
    case DeviceProtocol::LoginOutcome::NoResponse:
        read->reason = ApplyMessages::noAnswer();
        break;
    case DeviceProtocol::LoginOutcome::Refused:
        read->reason = ApplyMessages::passwordRefused();
        break;
    case DeviceProtocol::LoginOutcome::Accepted:
        break;
    }
    co_return read->accepted;
}

void frmMakeProfile::readDone()
{
    m_read->done = true;
    const QString name = OutsideText::shown(m_controller.name.isEmpty() ? m_controller.address : m_controller.name);
    if (m_read->accepted) {
        m_configuration = m_read->configuration;
        m_loaded = true;
        OutsideText::setText(*ui->lblSource, tr("The values %1 has now.").arg(name));
    } else {
        ConfigurationFile file;
        QString reason;
        if (!m_backup.isEmpty() && ConfigurationFile::parse(m_backup, &file, &reason)) {
            m_configuration = file.configuration;
            m_loaded = true;
            OutsideText::setText(*ui->lblSource,
                tr("%1 cannot be read (%2): the values of its backup of %3.")
                    .arg(name, m_read->reason, Languages::listedDateTime(file.saved.toLocalTime())));
        } else {
            OutsideText::setText(
                *ui->lblSource, tr("%1 cannot be read (%2), and it has no backup.").arg(name, m_read->reason));
        }
    }
    if (m_loaded) {
        const QList<Profile::Field> fields = Profile::allFields();
        for (int i = 0; i < fields.size(); ++i)
            OutsideText::setText(*m_values.at(i), Profile::valueText(fields.at(i), m_configuration));
    }
    updateButtons();
}

bool frmMakeProfile::busy() const
{
    return !m_read->done;
}

QList<Profile::Field> frmMakeProfile::picked() const
{
    QList<Profile::Field> out;
    const QList<Profile::Field> fields = Profile::allFields();
    for (int i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes.at(i)->isChecked())
            out << fields.at(i);
    }
    return out;
}

void frmMakeProfile::updateButtons()
{
    for (QCheckBox *box : m_boxes)
        box->setEnabled(m_loaded);
    ui->cmdSave->setEnabled(m_loaded && !picked().isEmpty());
}

void frmMakeProfile::save()
{
    if (!m_loaded || picked().isEmpty())
        return;
    const QString name = m_controller.name.isEmpty() ? m_controller.address : m_controller.name;
    const QString path = m_platform.files->saveFile(tr("Make Profile"),
        QDir(m_platform.files->documentsFolder())
            .filePath(ConfigurationFile::safeFileName(tr("%1 profile").arg(name)) + QStringLiteral(".json")),
        tr("Profiles (*.json)"));
    if (!path.isEmpty() && saveTo(path))
        accept();
}

bool frmMakeProfile::saveTo(const QString &path)
{
    const Profile profile = Profile::fromConfiguration(m_configuration, picked());
    // Only a file that reads back as a profile is written.
    Profile check;
    QString reason;
    QString message;
    if (!Profile::parse(profile.toJson(), &check, &reason)) {
        message = tr("These values do not make a profile: %1.").arg(reason);
    } else if (profile.write(path, &message)) {
        return true;
    }
    m_platform.prompt->message(message, Prompt::Exclamation, windowTitle());
    return false;
}

void frmMakeProfile::reject()
{
    if (m_run)
        m_run->cancel();
    QDialog::reject();
}
