#pragma once

#include "fleet/profileapply.h"
#include "inventory/inventorystore.h"
#include "state/controllerrecord.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The audit entries of work done on many controllers: who did it, where,
// and one entry per controller and field with the old and the new value and
// the result, in the words scripts read (never translated).
namespace ApplyAudit {

struct Who
{
    QDateTime time; // UTC
    QString user; // operating-system user
    QString workstation; // host name
};
// The user running this program on this machine, now.
Who current();

// The result's word as the audit log keeps it.
QString resultWord(int result);

// One entry per controller and field of a profile's apply; a controller
// with nothing to change, or that could not be read, gets one entry for
// the whole controller. A result that has a reason keeps it after the word
// ("failed: dns still reads ...; already sent: dns"); a field of a failed
// controller whose request never went out is "not sent", with the
// controller's reason. sites gives each controller's site, in order
// (empty when not known).
QList<InventoryStore::AuditEntry> entries(const ProfileApply &job, const QStringList &sites, const Who &who);
// The same from the job's lists (one item per controller in each).
QList<InventoryStore::AuditEntry> entries(const QList<ControllerRecord> &controllers,
    const QList<ProfileApply::Preview> &previews, const QList<ProfileApply::Outcome> &outcomes,
    const QStringList &sites, const Who &who);

// The entry of one controller and field, filled with who and the
// controller; the action, values and result are the caller's.
InventoryStore::AuditEntry entry(const Who &who, const QString &site, const QString &name, const QString &mac,
    const QString &address, int port);

} // namespace ApplyAudit
