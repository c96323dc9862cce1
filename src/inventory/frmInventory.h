#pragma once

#include "inventory/inventorystore.h"

#include <QDialog>
#include <memory>

namespace Ui {
class frmInventory;
}

class InventorySession;
class QSortFilterProxyModel;
struct Platform;

// "Inventory": every controller the program remembers, in a sortable table
// (Site, Name, Type, Address, Port, Status, Last seen, Versions, Last backup,
// Notes) with a filter box (name, address, MAC, site, notes) and a status
// filter. The status is a word with an icon. The selected row can have its
// notes edited, be moved to another site or be forgotten; Export… writes the
// rows shown, as CSV or JSON; Site Report… writes the report of the selected
// row's site (else the current site) as a PDF file. Texts from controllers are shown as plain text.
//
// Every edit goes through the store and the table is read again after it, so
// what is shown is what is stored.
class frmInventory : public QDialog
{
    Q_OBJECT

public:
    enum Column { Site, Name, Type, Address, Port, Status, LastSeen, Versions, LastBackup, Notes, ColumnCount };

    frmInventory(InventorySession &session, Platform &platform, QWidget *parent = nullptr);
    ~frmInventory() override;

    // Reads the controllers from the store again.
    void reload();
    // Writes the rows shown to path: JSON when it ends in ".json", else CSV.
    // A failure is told; false then.
    bool exportTo(const QString &path);
    // Writes the site report of site to path. A failure is told; false then.
    bool writeSiteReport(const QString &site, const QString &path);
    // The controllers of the rows shown, in their order.
    QList<InventoryStore::Controller> shownControllers() const;

private:
    std::optional<InventoryStore::Controller> selected() const;
    void editNotes();
    void moveToSite();
    void forget();
    void exportShown();
    void siteReport();
    void updateButtons();
    // A failed store call: its reason, then the table as stored.
    void tellFailure();

    std::unique_ptr<Ui::frmInventory> ui;
    InventorySession &m_session;
    Platform &m_platform;
    class Model;
    class Filter;
    Model *m_model;
    Filter *m_filter;
};

// Shows the inventory modally over the owner.
void openInventory(InventorySession &session, Platform &platform, QWidget *owner);
