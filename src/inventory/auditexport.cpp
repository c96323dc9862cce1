/*
 * Turns audit entries into rows of strings and hands them, with one fixed list of keys, to
 * InventoryExport, which makes the CSV, JSON or plain text. All three formats build their rows
 * through valuesOf, so a value changed there changes in each of them.
 */
#include "inventory/auditexport.h"

#include "inventory/inventoryexport.h"

namespace AuditExport {

namespace {

    QList<QStringList> rowsOf(const QList<InventoryStore::AuditEntry> &entries)
    {
        QList<QStringList> rows;
        rows.reserve(entries.size());
        for (const InventoryStore::AuditEntry &e : entries)
            rows << valuesOf(e);
        return rows;
    }

    QString knownOrNull(const QString &value)
    {
        return value.isEmpty() ? QString() : value;
    }

} // namespace

const QStringList &keys()
{
    static const QStringList names { QStringLiteral("time"), QStringLiteral("user"), QStringLiteral("workstation"),
        QStringLiteral("site"), QStringLiteral("name"), QStringLiteral("mac"), QStringLiteral("address"),
        QStringLiteral("action"), QStringLiteral("field"), QStringLiteral("old"), QStringLiteral("new"),
        QStringLiteral("result") };
    return names;
}

QString addressOf(const QString &address, int port)
{
    // A port of 0 or below adds nothing, and an empty address stays empty, so port 8080 without an
    // address does not yield a lone ":8080".
    if (port <= 0 || port == 80 || address.isEmpty())
        return address;
    return address + QLatin1Char(':') + QString::number(port);
}

QStringList valuesOf(const InventoryStore::AuditEntry &e)
{
    // The order must match keys(), since values and keys are joined by position alone. Old and new
    // values pass unchanged, so a null one stays apart from an empty one.
    return { e.time.isValid() ? InventoryStore::timeText(e.time) : QString(), knownOrNull(e.user),
        knownOrNull(e.workstation), knownOrNull(e.site), knownOrNull(e.name), knownOrNull(e.mac),
        knownOrNull(addressOf(e.address, e.port)), e.action, e.field, e.oldValue, e.newValue, e.result };
}

QByteArray csv(const QList<InventoryStore::AuditEntry> &entries)
{
    return InventoryExport::csv(keys(), rowsOf(entries));
}

QByteArray json(const QList<InventoryStore::AuditEntry> &entries)
{
    return InventoryExport::json(keys(), rowsOf(entries));
}

QByteArray text(const QList<InventoryStore::AuditEntry> &entries)
{
    return InventoryExport::text(keys(), rowsOf(entries));
}

} // namespace AuditExport
