#pragma once

#include "inventory/inventorystore.h"

#include <QDialog>
#include <memory>

namespace Ui {
class frmAuditHistory;
}

struct Platform;

// "History": the inventory's audit log, oldest first, one row per entry
// under the keys verdaline audit prints. Export… writes the entries as CSV,
// as verdaline audit --format csv prints them. Texts are shown as plain
// text.
class frmAuditHistory : public QDialog
{
    Q_OBJECT

public:
    frmAuditHistory(const QList<InventoryStore::AuditEntry> &entries, Platform &platform, QWidget *parent = nullptr);
    ~frmAuditHistory() override;

    // Writes the entries to path as CSV. A failure is told; false then.
    bool exportTo(const QString &path);

private:
    void exportAll();

    std::unique_ptr<Ui::frmAuditHistory> ui;
    QList<InventoryStore::AuditEntry> m_entries;
    Platform &m_platform;
};
