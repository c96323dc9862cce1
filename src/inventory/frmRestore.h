#pragma once

#include "config/configurationfile.h"
#include "device/controllerclient.h"
#include "fleet/restore.h"

#include <QDialog>
#include <memory>

namespace Ui {
class frmRestore;
}

class InventoryStore;
struct Platform;
struct modbrowserlink;

// "Restore": puts a backup (a stored one or a configuration file) back onto
// a controller, the one it came from or a replacement, through Restore as
// `verdaline restore` does.
//
// The target is given by address and port (the inventory row's, editable).
// Read Controller reads it and fills the preview: every field with its live
// value and the backup's, the MAC and the versions last (shown, never
// written). When the backup's static address differs from the controller's,
// the user chooses to keep the current address or take the backup's; neither
// is chosen beforehand, and Restore stays disabled until one is. Restore
// asks first: onto a replacement (another MAC), naming both controllers; and,
// for a backup from newer firmware, naming both versions. Then it sends the
// changes, the restart and the read-back, and shows the outcome ("restored
// and verified", "failed" with what was sent, "not reachable"). The
// inventory, when there is one, gets the audit entries and the replacement.
//
// Cancel (or Escape, or the close box) closes the window; before Restore is
// answered nothing is sent beyond the read. Once the changes go out the
// window stays until the outcome is known: a restore stopped halfway would
// leave the controller neither as it was nor as the backup.
//
// Texts from controllers and files are shown as plain text.
class frmRestore : public QDialog
{
    Q_OBJECT

public:
    enum class Stage { NoBackup, Ready, Reading, Previewed, Sending, Done };

    // state gives the saved passwords and the default one; it, platform and
    // store (null: no inventory) outlive the window.
    frmRestore(Platform &platform, const modbrowserlink &state, InventoryStore *store, QWidget *parent = nullptr);
    ~frmRestore() override;

    // The backup to restore: a stored document. False, with a message shown,
    // when it is not a configuration this program knows; the window then
    // keeps the backup it had.
    bool setBackup(const QByteArray &document);
    // The backup in the configuration file at path; false, told, as above.
    bool loadFile(const QString &path);
    void setTarget(const QString &address, int port);

    Stage stage() const { return m_stage; }
    const Restore::Result &result() const { return m_result; }

    void reject() override;

private:
    struct Job;
    static QCoro::Task<> readTask(std::shared_ptr<Job> job);
    static QCoro::Task<> restoreTask(std::shared_ptr<Job> job, ConfigSnapshot live, ConfigSnapshot target);

    void chooseFile();
    void readController();
    void readDone(const ControllerClient::ConfigurationRead &read);
    void restore();
    void restoreDone(const Restore::Result &result);
    void targetEdited();
    void showPreview();
    void setStage(Stage stage);
    Restore::Address chosenAddress() const;
    QString backupLine() const;
    std::shared_ptr<Job> newJob();

    std::unique_ptr<Ui::frmRestore> ui;
    Platform &m_platform;
    const modbrowserlink &m_state;
    InventoryStore *m_store;
    Stage m_stage = Stage::NoBackup;
    ConfigurationFile m_backup;
    ConfigSnapshot m_live;
    QList<Restore::Field> m_fields;
    Restore::Result m_result;
    std::shared_ptr<Job> m_job;
};
