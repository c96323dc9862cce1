/*
 * Runs a backup of several controllers behind a modal progress window and reports the result.
 * backUpAll asks for the folder, prepares it, and creates the backup and then the window, whose
 * slots follow the backup's signals. Cancelling asks the backup to stop, and the window closes
 * when the backup's finished signal arrives. The outcomes are collected after the window is gone,
 * so they also cover a run that was cut off.
 */
#include "config/frmBackupAll.h"

#include "state/modbrowserlink.h"
#include "config/configmessages.h"
#include "platform/filechooser.h"
#include "platform/modalrunner.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/uiwindowfit.h"
#include "ui_frmBackupAll.h"

#include <QDir>
#include <QTimer>

frmBackupAll::frmBackupAll(ConfigBackup &backup, const QString &folder, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmBackupAll>())
    , m_backup(backup)
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this);
    ui->lblFolder->setText(ConfigMessages::backupFolder(QDir::toNativeSeparators(folder)));
    // The maximum is at least 1 because a progress bar with the range 0 to 0 shows a busy
    // animation.
    ui->prgDone->setRange(0, qMax(1, backup.total()));
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmBackupAll::reject);
    connect(&backup, &ConfigBackup::controllerFinished, this, &frmBackupAll::showProgress);
    connect(&backup, &ConfigBackup::finished, this, &frmBackupAll::backupFinished);
    showProgress();
}

frmBackupAll::~frmBackupAll() = default;

void frmBackupAll::showProgress()
{
    ui->lblDone->setText(QString::number(m_backup.done()));
    ui->lblFailed->setText(QString::number(m_backup.failed()));
    ui->lblTotal->setText(QString::number(m_backup.total()));
    // With no controllers the bar is set to its maximum of 1 and so appears full.
    ui->prgDone->setValue(m_backup.total() == 0 ? 1 : m_backup.done());
}

void frmBackupAll::reject()
{
    // Closes directly only when the backup is over; otherwise the window stays up until
    // backupFinished.
    if (m_backup.isFinished()) {
        QDialog::reject();
        return;
    }
    // The disabled button also records the cancellation for backupFinished. It is set before
    // cancel(), in case the backup finishes within that call.
    ui->cmdCancel->setEnabled(false);
    ui->lblFolder->setText(ConfigMessages::backupCancelling());
    m_backup.cancel();
}

void frmBackupAll::backupFinished()
{
    showProgress();
    // done() closes without passing through reject(), and the button's state decides the result.
    done(ui->cmdCancel->isEnabled() ? QDialog::Accepted : QDialog::Rejected);
}

bool backUpAll(const QList<ConfigBackup::Controller> &controllers, const ConfigBackup::NewFetch &newFetch,
    modbrowserlink &link, Platform &platform, QWidget *parent, const BackupEnded &ended)
{
    FileChooser *files = platform.files;
    if (!files || !platform.clock)
        return false;
    const QString folder
        = files->chooseFolder(ConfigMessages::backupFolderCaption(), files->documentsFolder());
    if (folder.isEmpty())
        return false;
    QString message;
    if (!ConfigBackup::prepareFolder(folder, &message)) {
        platform.prompt->message(message, Prompt::Exclamation);
        return false;
    }

    // Declared outside the window's block, so that it outlives the window, which holds a reference
    // to it.
    ConfigBackup backup(controllers, newFetch, link.settings, link.defaultPassword, folder,
        ConfigBackup::defaultJobs, *platform.clock);
    {
        frmBackupAll window(backup, folder, parent);
        // Starts once the window runs, so that even a backup that ends at
        // once closes a window that is up.
        QTimer::singleShot(0, &backup, &ConfigBackup::start);
        platform.modal->run(window);
    }
    // A window closed by other means than its own ends the backup here; the
    // controllers not done are told as cancelled.
    backup.cancel();

    QStringList failures;
    const QList<ConfigBackup::Outcome> outcomes = backup.outcomes();
    // Outcomes and controllers are matched by index, so both lists must keep the same order.
    for (qsizetype i = 0; i < outcomes.size(); ++i) {
        if (outcomes.at(i).saved)
            continue;
        const ConfigBackup::Controller &c = backup.controllers().at(i);
        // An outcome that is not finished has no reason of its own and is told as cancelled.
        const QString reason = outcomes.at(i).finished ? outcomes.at(i).reason : ConfigMessages::backupCancelled();
        failures << ConfigMessages::backupFailure(c.name, c.address, reason);
    }
    if (!backup.summaryError().isEmpty())
        failures << backup.summaryError();
    if (ended)
        failures << ended(backup, folder);
    platform.prompt->explain(backup.resultText(), failures.join(QLatin1Char('\n')),
        failures.isEmpty() ? Prompt::Information : Prompt::Exclamation);
    return true;
}
