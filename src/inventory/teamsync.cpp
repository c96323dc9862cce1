/*
 * Sends the changes waiting in the workstation's store to the team server in batches, then fetches
 * the team's records into that store. Both ends are InventoryStore objects, and each batch is
 * committed on the server before it is marked here. The first error ends the sending and skips the
 * fetch, and the report says how far the run came. summary() turns such a report into text for the
 * user.
 */
#include "inventory/teamsync.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

// How long the sending and the fetch took (the benchmark turns it on).
Q_LOGGING_CATEGORY(lcTeam, "verdaline.team", QtInfoMsg)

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
        // Only Unreachable counts as not reached. After any other failure to open, the server has
        // answered, and TeamLink tells the error through failed().
        report.reached = opened != InventoryStore::OpenResult::Unreachable;
        report.passwordNeeded = server.passwordNeeded();
        report.error = server.errorText();
        report.waiting = local.waitingCount();
        return report;
    }
    report.reached = true;
    // A batch of changes is one transaction on the server and one here: the
    // server commits once per batch, not once per change. Until the server's
    // commit none of the batch counts; a batch the server kept whose marks
    // here were lost is sent again, and the server knows every change of it.
    constexpr int batch = 500;
    QElapsedTimer clock;
    clock.start();
    bool stopped = false;
    // Each round relies on the marks of the one before to get new changes: 1200 waiting go as 500,
    // 500 and 200, and an empty list ends the loop.
    while (!stopped) {
        const QList<InventoryStore::QueuedChange> changes = local.waitingChanges(batch);
        if (changes.isEmpty())
            break;
        if (!server.beginBatch()) {
            report.error = server.errorText();
            break;
        }
        const QList<InventoryStore::Outcome> outcomes = server.applyAll(changes);
        // Only the last outcome is looked at, so applyAll() has to stop at the first change that
        // fails.
        if (!outcomes.isEmpty() && outcomes.constLast().applied == InventoryStore::Applied::Failed) {
            // The ones before it still go; this one and the rest wait.
            report.error = server.errorText();
            stopped = true;
        }
        // If the 121st change fails there are 121 outcomes and done is 120: those are committed
        // and marked, and the loop ends after this round.
        const qsizetype done = stopped ? outcomes.size() - 1 : outcomes.size();
        if (!server.commitBatch()) {
            report.error = server.errorText();
            break;
        }
        // Marking comes after the server's commit. The other way round, a failed commit would
        // leave changes marked as sent that the server never kept.
        bool marked = local.beginBatch();
        for (qsizetype i = 0; marked && i < done; ++i) {
            const InventoryStore::Outcome &o = outcomes.at(i);
            marked = o.applied == InventoryStore::Applied::Refused
                ? local.changeRefused(changes.at(i).id, o.refusal)
                : local.changeSent(changes.at(i).id);
        }
        // One failed mark undoes the marks of the whole batch. The loop must end here, or it would
        // send the same batch again at once.
        if (!marked || !local.commitBatch()) {
            local.rollbackBatch();
            report.error = local.errorText();
            break;
        }
        // Counted in a pass of its own, after the local commit, so a batch whose marks were undone
        // adds nothing to the report and its refusals are not told twice.
        for (qsizetype i = 0; i < done; ++i) {
            const InventoryStore::Outcome &o = outcomes.at(i);
            if (o.applied == InventoryStore::Applied::Applied)
                ++report.sent;
            else if (o.applied == InventoryStore::Applied::AlreadyThere)
                ++report.alreadyThere;
            else
                report.refused << o.refusal;
        }
    }
    report.waiting = local.waitingCount();
    qCDebug(lcTeam, "sent %d changes (%d there already, %d refused) in %lld ms, %d waiting", report.sent,
        report.alreadyThere, int(report.refused.size()), qint64(clock.elapsed()), report.waiting);
    if (report.error.isEmpty() && fetch) {
        clock.restart();
        // TeamLink looks at deferred before error, so a deferred fetch leads to another exchange
        // and not to failed().
        report.fetched
            = local.takeFrom(server, &report.controllers, &report.entries, &report.changed, &report.deferred);
        if (!report.fetched)
            report.error = local.errorText();
        qCDebug(lcTeam, "fetched %d controllers and %d audit entries in %lld ms", report.controllers,
            report.entries, qint64(clock.elapsed()));
    }
    return report;
}

QString TeamSync::whatText(const QString &kind)
{
    if (kind == QLatin1String("move"))
        return tr("the site");
    if (kind == QLatin1String("site-name"))
        return tr("the name");
    // Any other kind reads as the notes, so a new kind needs its own branch above.
    return tr("the notes");
}

QString TeamSync::summary(const Report &report)
{
    QString text = tr("Changes sent to the team inventory: %1").arg(report.sent);
    if (report.alreadyThere > 0)
        text += tr(" (and %1 that were there already)").arg(report.alreadyThere);
    text += QStringLiteral(".\n");
    // All four texts go into one arg() call, so a "%3" that a user typed is shown as typed and not
    // replaced.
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
