#pragma once

#include "inventory/inventorystore.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// The inventory as a file or a terminal shows it: one record per controller
// with the keys site, name, type, address, port, mac, found, firstSeen,
// lastSeen, stackVersion, applicationVersion, lastBackup and notes, in that
// order. Times are UTC in ISO 8601 ("2026-11-02T10:00:00Z"). The keys and
// the found words are never translated: scripts read them.
namespace InventoryExport {

// Any table of records in the same three shapes, shared by the commands that
// print from the inventory. rows hold the values in the keys' order; a null
// text is unknown (json null, csv and text as for an empty value), an empty
// one is an empty text. numbers: the keys whose values json writes as numbers.
QByteArray csv(const QStringList &keys, const QList<QStringList> &rows);
QByteArray json(const QStringList &keys, const QList<QStringList> &rows, const QStringList &numbers = {});
QByteArray text(const QStringList &keys, const QList<QStringList> &rows);

const QStringList &keys();

// CSV (RFC 4180) in UTF-8 with the keys as header, quoted as the device
// list's export quotes; an unknown value is an empty field.
QByteArray csv(const QList<InventoryStore::Controller> &controllers);
// A JSON array of objects with exactly the keys, null where a value is
// unknown (no name, no port, no MAC, never seen, never read or backed up);
// the port is a number. One object per line.
QByteArray json(const QList<InventoryStore::Controller> &controllers);
// Aligned columns under a heading line; unknown values as "-", control
// characters as blanks.
QByteArray text(const QList<InventoryStore::Controller> &controllers);

} // namespace InventoryExport
