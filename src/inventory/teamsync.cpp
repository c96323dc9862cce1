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

QString TeamSync::summary(const Report &report)
{
    QString text = tr("Sent %n change(s) to the team inventory", nullptr, report.sent);
    if (report.alreadyThere > 0)
        text += tr(" (%n more were there already)", nullptr, report.alreadyThere);
    text += QStringLiteral(".\n");
    for (const InventoryStore::Refusal &r : report.refused)
        text += tr("Refused, it was changed meanwhile: %1 of %2. Yours: \"%3\"; the team's: \"%4\".\n")
                    .arg(r.what, r.subject, r.mine, r.theirs);
    if (report.waiting > 0)
        text += tr("%n change(s) still waiting.\n", nullptr, report.waiting);
    if (report.fetched)
        text += tr("Fetched the team inventory: %n controller(s)", nullptr, report.controllers)
            + tr(", %n audit entries.\n", nullptr, report.entries);
    return text;
}
