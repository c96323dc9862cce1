#include "inventory/teamsync.h"

TeamSync::Report TeamSync::run(
    InventoryStore &local, const QString &serverUrl, const QString &password, bool fetch)
{
    Report report;
    if (!local.startQueueing()) {
        report.error = local.errorText();
        report.waiting = local.waitingCount();
        return report;
    }
    InventoryStore server(serverUrl);
    server.setPassword(password);
    const InventoryStore::OpenResult opened = server.open();
    if (opened != InventoryStore::OpenResult::Opened) {
        report.reached = opened != InventoryStore::OpenResult::Unreachable;
        report.passwordNeeded = server.passwordNeeded();
        report.error = server.errorText();
        report.waiting = local.waitingCount();
        return report;
    }
    report.reached = true;
    constexpr int batch = 500;
    bool stopped = false;
    while (!stopped) {
        const QList<InventoryStore::QueuedChange> changes = local.waitingChanges(batch);
        if (changes.isEmpty())
            break;
        for (const InventoryStore::QueuedChange &change : changes) {
            InventoryStore::Refusal refusal;
            const InventoryStore::Applied applied = server.apply(change, &refusal);
            bool kept = true;
            if (applied == InventoryStore::Applied::Applied) {
                ++report.sent;
                kept = local.changeSent(change.id);
            } else if (applied == InventoryStore::Applied::AlreadyThere) {
                ++report.alreadyThere;
                kept = local.changeSent(change.id);
            } else if (applied == InventoryStore::Applied::Refused) {
                report.refused << refusal;
                kept = local.changeRefused(change.id, refusal);
            } else {
                report.error = server.errorText();
                stopped = true;
                break;
            }
            if (!kept) {
                report.error = local.errorText();
                stopped = true;
                break;
            }
        }
    }
    report.waiting = local.waitingCount();
    if (!stopped && fetch) {
        report.fetched = local.takeFrom(server, &report.controllers, &report.entries);
        if (!report.fetched)
            report.error = local.errorText();
    }
    return report;
}

QString TeamSync::whatText(const QString &kind)
{
    if (kind == QLatin1String("move"))
        return tr("the site");
    if (kind == QLatin1String("site-name"))
        return tr("the name");
    return tr("the notes");
}

QString TeamSync::summary(const Report &report)
{
    QString text = tr("Changes sent to the team inventory: %1").arg(report.sent);
    if (report.alreadyThere > 0)
        text += tr(" (and %1 that were there already)").arg(report.alreadyThere);
    text += QStringLiteral(".\n");
    for (const InventoryStore::Refusal &r : report.refused)
        text += tr("Refused, it was changed meanwhile: %1 of %2. Yours: \"%3\"; the team's: \"%4\".\n")
                    .arg(whatText(r.what), r.subject, r.mine, r.theirs);
    if (report.waiting > 0)
        text += tr("Changes still waiting: %1.\n").arg(report.waiting);
    if (report.fetched)
        text += tr("Fetched from the team inventory: controllers: %1, audit entries: %2.\n")
                    .arg(report.controllers)
                    .arg(report.entries);
    return text;
}
