#pragma once

#include "inventory/inventorystore.h"

#include <QDialog>
#include <memory>

namespace Ui {
class frmBackupHistory;
}

struct Platform;

// "Backup History": a controller's stored backups, newest first, each with
// the time it was taken, the last time a backup found it unchanged, and the
// versions it holds. The selected one can be saved to a file (a
// configuration file, as Save to File writes one) or, when the controller
// answers on this network, chosen for loading into its configuration window
// (the dialog then closes with Accepted and chosen() holds it). Restore…
// chooses it for the restore window the same way (restoreChosen() then).
//
// Texts from the controller are shown as plain text. A file that cannot be
// written is told; nothing else changes.
class frmBackupHistory : public QDialog
{
    Q_OBJECT

public:
    // canLoad: the controller answers, so Load into Configuration is offered.
    frmBackupHistory(const InventoryStore::Controller &controller, const QList<InventoryStore::Backup> &backups,
        bool canLoad, Platform &platform, QWidget *parent = nullptr);
    ~frmBackupHistory() override;

    // The document chosen with Load into Configuration; empty otherwise.
    QByteArray chosen() const { return m_chosen; }
    // The chosen document is to be restored, not loaded.
    bool restoreChosen() const { return m_restore; }
    // Writes the selected backup to path. False, told, when it cannot.
    bool saveTo(const QString &path);

private:
    int selectedRow() const;
    void updateButtons();
    void saveToFile();
    void loadIntoConfiguration();
    void chooseForRestore();

    std::unique_ptr<Ui::frmBackupHistory> ui;
    InventoryStore::Controller m_controller;
    QList<InventoryStore::Backup> m_backups;
    bool m_canLoad;
    Platform &m_platform;
    QByteArray m_chosen;
    bool m_restore = false;
};
