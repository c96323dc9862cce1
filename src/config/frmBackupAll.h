#pragma once

#include "config/configbackup.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

namespace Ui {
class frmBackupAll;
}

struct Platform;
struct modbrowserlink;

// The progress window of "Back Up All…": how many controllers are done, how
// many of them failed, and how many there are in all, while the backup runs.
// Cancel, Esc and the close box cancel the backup; the window closes itself
// once the backup has ended (at once when it ends on its own). It never asks
// anything: no password dialog interrupts the backup.
class frmBackupAll : public QDialog
{
    Q_OBJECT

public:
    // The backup belongs to the caller and outlives the window.
    frmBackupAll(ConfigBackup &backup, const QString &folder, QWidget *parent = nullptr);
    ~frmBackupAll() override;

    // Cancels the backup; the window closes when it has ended.
    void reject() override;

private:
    void showProgress();
    void backupFinished();

    std::unique_ptr<Ui::frmBackupAll> ui;
    ConfigBackup &m_backup;
};

// "Back Up All…": asks for a folder (starting in the documents folder),
// backs up every controller of the list into it with the progress window,
// then tells "N saved, M failed", naming each failed controller with its
// reason. The passwords are those saved in the settings table, else the
// default password of the program's settings. False when no backup ran: the
// folder question was cancelled, or the folder cannot be written (told).
// ended, when given, is called with the backup and its folder once the run
// is over, before the result is told; what it gives back (problems, one a
// line) is told with the failures.
using BackupEnded = std::function<QStringList(const ConfigBackup &backup, const QString &folder)>;
bool backUpAll(const QList<ConfigBackup::Controller> &controllers, const ConfigBackup::NewFetch &newFetch,
               modbrowserlink &link, Platform &platform, QWidget *parent = nullptr,
               const BackupEnded &ended = {});
