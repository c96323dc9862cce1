#include "fleet/applyaudit.h"

#include "fleet/profileapply.h"

namespace ApplyAudit {

Who current()
{
    return { QDateTime::currentDateTimeUtc(), InventoryStore::localUser(), InventoryStore::localWorkstation() };
}

QString resultWord(int result)
{
    // The result comes as an int because the header only forward-declares ProfileApply and cannot
    // name its nested enum. Pending and NotSent share one word; a number outside the enum gives an
    // empty text.
    switch (ProfileApply::Result(result)) {
    case ProfileApply::Result::Pending: return QStringLiteral("not sent");
    case ProfileApply::Result::NoChange: return QStringLiteral("no change");
    case ProfileApply::Result::Unreadable: return QStringLiteral("cannot be read");
    case ProfileApply::Result::AppliedVerified: return QStringLiteral("applied and verified");
    case ProfileApply::Result::Failed: return QStringLiteral("failed");
    case ProfileApply::Result::NotReachable: return QStringLiteral("not reachable");
    case ProfileApply::Result::NotSent: return QStringLiteral("not sent");
    }
    return QString();
}

InventoryStore::AuditEntry entry(const Who &who, const QString &site, const QString &name, const QString &mac,
    const QString &address, int port)
{
    InventoryStore::AuditEntry e;
    e.time = who.time;
    e.user = who.user;
    e.workstation = who.workstation;
    e.site = site;
    e.name = name;
    e.mac = mac;
    e.address = address;
    e.port = port;
    return e;
}

QList<InventoryStore::AuditEntry> entries(const ProfileApply &job, const QStringList &sites, const Who &who)
{
    return entries(job.controllers(), job.previews(), job.outcomes(), sites, who);
}

QList<InventoryStore::AuditEntry> entries(const QList<ControllerRecord> &controllers,
    const QList<ProfileApply::Preview> &previews, const QList<ProfileApply::Outcome> &outcomes,
    const QStringList &sites, const Who &who)
{
    QList<InventoryStore::AuditEntry> list;
    for (int i = 0; i < controllers.size(); ++i) {
        const ControllerRecord &c = controllers.at(i);
        const ProfileApply::Preview &preview = previews.at(i);
        // The name and MAC as read, when the controller could be read.
        const QString name = preview.readable && !preview.live.name.isEmpty() ? preview.live.name : c.name;
        const QString mac = preview.readable ? preview.live.macText : c.mac;
        const ProfileApply::Outcome &outcome = outcomes.at(i);
        const QString reason = outcome.result == ProfileApply::Result::Unreadable ? preview.reason : outcome.reason;
        const auto withReason
            = [&reason](const QString &word) { return reason.isEmpty() ? word : word + QStringLiteral(": ") + reason; };
        InventoryStore::AuditEntry base = entry(who, sites.value(i), name, mac, c.address, c.port);
        base.action = InventoryStore::actionApply();
        base.result = withReason(resultWord(int(outcome.result)));
        if (preview.changes.isEmpty()) {
            base.field = InventoryStore::noField();
            list << base;
            continue;
        }
        // A controller that failed may have been sent some fields only.
        const bool failed = outcome.result == ProfileApply::Result::Failed
            || outcome.result == ProfileApply::Result::NotReachable;
        for (const ProfileApply::FieldChange &change : preview.changes) {
            InventoryStore::AuditEntry e = base;
            e.field = Profile::key(change.field);
            e.oldValue = change.live;
            e.newValue = change.wanted;
            if (failed && !outcome.sent.contains(e.field))
                e.result = withReason(resultWord(int(ProfileApply::Result::NotSent)));
            list << e;
        }
    }
    return list;
}

} // namespace ApplyAudit
