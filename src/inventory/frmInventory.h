#pragma once

#include "fleet/driftcheck.h"
#include "inventory/inventorystore.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>

namespace Ui {
class frmInventory;
}

class InventorySession;
class QSortFilterProxyModel;
struct Platform;
struct modbrowserlink;

// "Inventory": every controller the program remembers, in a sortable table
// (Site, Name, Type, Address, Port, Status, Last seen, Versions, Last backup,
// Changes, Notes) with a filter box (name, address, MAC, site, notes) and a
// status filter. The status is a word with an icon. The selected row can have
// its notes edited, be moved to another site or be forgotten; Export… writes
// the rows shown, as CSV or JSON; Site Report… writes the report of the
// selected row's site (else the current site) as a PDF file. Texts from
// controllers are shown as plain text.
//
// Check for Changes reads the selected controller (DriftCheck) and compares
// it with its newest backup, or with one chosen from its history when it has
// more than one; Check All does so for every row shown, 8 at once. The
// Changes column shows the outcome of this run's checks ("Same as backup",
// "Changed since backup (2 values)", "No backup" or why it could not be
// read); Show Differences… lists the changed fields with both values. Each
// controller checked gets its audit entries as soon as it is done. While a
// check runs, the controls that would start another are disabled; Cancel (or
// Escape) ends it, and closing the window ends it too. Audit Log… shows the
// audit log.
//
// Apply Profile… applies a profile (frmApplyProfile) and Rotate Password…
// gives a new password (frmRotatePassword) to the selected rows, or to
// every row shown when none is selected. Make Profile… makes a profile of
// the selected controller's settings (frmMakeProfile), read live or, when
// it does not answer, from its newest backup. The row buttons work on one
// selected row only.
//
// Site Report… writes the report of the selected row's site (else the
// current site) as a PDF file.
//
// Every edit goes through the store and the table is read again after it, so
// what is shown is what is stored. The table is read again, too, when the
// team server's records came in (InventorySession::changedElsewhere()); the
// selected rows stay selected.
//
// Configure and Back Up are the main window's, handed in as RowActions:
// Configure is offered only for a controller that answers on this network,
// and runs once this window has closed (the configuration window takes the
// place of the main window); Back Up runs over this window, which then reads
// the table again. History… shows the controller's stored backups.
//
// Restore… opens the restore window (frmRestore) with the selected row's
// newest backup and its address, or with a backup chosen in its history, or,
// with no row or no backup, with none: a file is chosen there.
class frmInventory : public QDialog
{
    Q_OBJECT

public:
    enum Column {
        Site,
        Name,
        Type,
        Address,
        Port,
        Status,
        LastSeen,
        Versions,
        LastBackup,
        Changes,
        Notes,
        ColumnCount
    };

    // What the rows can do beyond the inventory; an action left empty keeps
    // its button disabled.
    struct RowActions
    {
        // The controller answers on this network now.
        std::function<bool(const InventoryStore::Controller &)> reachable;
        std::function<void(const InventoryStore::Controller &)> configure;
        std::function<void(const InventoryStore::Controller &, QWidget *over)> backUp;
        // A stored backup document, loaded into the configuration window of
        // the controller through its Load from File path.
        std::function<void(const InventoryStore::Controller &, const QByteArray &document)> load;
    };

    // state gives the saved passwords and the default one; it must outlive
    // the window.
    frmInventory(InventorySession &session, Platform &platform, modbrowserlink &state, QWidget *parent = nullptr);
    ~frmInventory() override;

    void setRowActions(RowActions actions);
    // What is to run once the window has closed (Configure), or nothing.
    std::function<void()> afterClose() const { return m_afterClose; }

    // Reads the controllers from the store again.
    void reload();
    // Writes the rows shown to path: JSON when it ends in ".json", else CSV.
    // A failure is told; false then.
    bool exportTo(const QString &path);
    // Writes the site report of site to path. A failure is told; false then.
    bool writeSiteReport(const QString &site, const QString &path);
    // The controllers of the rows shown, in their order.
    QList<InventoryStore::Controller> shownControllers() const;
    // The selected rows' controllers, or those of every row shown when no
    // row is selected, in the order shown.
    QList<InventoryStore::Controller> chosenControllers() const;
    // The check under way, if any.
    DriftCheck *runningCheck() const { return m_check; }

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void checkSelected();
    void checkAll();
    void startCheck(const QList<DriftCheck::Target> &targets);
    void checkDone(int index);
    void checkFinished();
    void showChanges();
    void showAuditLog();
    void applyProfile();
    void rotatePassword();
    void makeProfile();
    std::optional<InventoryStore::Controller> selected() const;
    void editNotes();
    void moveToSite();
    void forget();
    void exportShown();
    void configure();
    void backUp();
    void showHistory();
    void restore();
    void openRestore(const std::optional<InventoryStore::Controller> &target, const QByteArray &document);
    void siteReport();
    void updateButtons();
    // A failed store call: its reason, then the table as stored.
    void tellFailure();
    // The file was written by another connection: the table as stored, with
    // the same controllers selected.
    void changedElsewhere();

    std::unique_ptr<Ui::frmInventory> ui;
    InventorySession &m_session;
    Platform &m_platform;
    modbrowserlink &m_state;
    // This run's checks, by controller.
    QHash<qint64, DriftCheck::Outcome> m_checked;
    QPointer<DriftCheck> m_check;
    bool m_showAfterCheck = false;
    QString m_recordError;
    class Model;
    class Filter;
    Model *m_model;
    Filter *m_filter;
    RowActions m_actions;
    std::function<void()> m_afterClose;
    int m_listener = 0;
};

// Shows the inventory modally over the owner, then runs what the window left
// to do once closed.
void openInventory(InventorySession &session, Platform &platform, modbrowserlink &state, QWidget *owner,
    frmInventory::RowActions actions = {});
