#pragma once

#include "inventory/inventorystore.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// The audit log as a file or a terminal shows it: one record per entry,
// oldest first, with the keys time, user, workstation, site, name, mac,
// address, action, field, old, new and result, in that order. The address is
// "198.18.0.11", or "198.18.0.11:8080" when the port is not 80. The time is
// UTC in ISO 8601. Keys and action words are never translated: scripts read
// them. The shapes are the inventory's (InventoryExport).
namespace AuditExport {

const QStringList &keys();
// The values in the keys' order; null where unknown (no MAC, an old or new
// value nobody could read).
QStringList valuesOf(const InventoryStore::AuditEntry &entry);
QString addressOf(const QString &address, int port);

QByteArray csv(const QList<InventoryStore::AuditEntry> &entries);
QByteArray json(const QList<InventoryStore::AuditEntry> &entries);
QByteArray text(const QList<InventoryStore::AuditEntry> &entries);

} // namespace AuditExport
