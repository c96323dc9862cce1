#include "fleet/driftcheck.h"

#include "config/configbackup.h"
#include "config/configmessages.h"
#include "config/configurationfile.h"
#include "device/controllerclient.h"
#include "state/devicesession.h"

#include <QPointer>
#include <set>

struct DriftCheck::State
{
    QPointer<DriftCheck> owner;
    QList<Target> targets;
    QList<Outcome> outcomes;
    NewFetch newFetch;
    SavedDeviceTable saved;
    QString defaultPassword;
    int jobs = defaultJobs;

    // Index of the next target to hand out. A worker tests and increments it with no co_await in
    // between, so two workers cannot take the same target.
    qsizetype next = 0;
    int running = 0;
    int done = 0;
    bool started = false;
    bool cancelled = false;
    bool finished = false;
    // Fetches in use by workers, not owned here. cancel() goes through them, so a worker must take
    // its fetch out before giving it up.
    std::set<HttpFetch *> live;
};

QString DriftCheckMessages::cancelled()
{
    return QCoreApplication::translate("DriftCheck", "Cancelled before this controller was read.");
}

QString DriftCheckMessages::backupUnreadable(const QString &reason)
{
    return QCoreApplication::translate("DriftCheck", "The backup cannot be read: %1.").arg(reason);
}

DriftCheck::DriftCheck(QList<Target> targets, NewFetch newFetch, const SavedDeviceTable &saved,
    const QString &defaultPassword, int jobs, QObject *parent)
    : QObject(parent)
    , m_state(std::make_shared<State>())
{
    State &s = *m_state;
    s.owner = this;
    // Sized before the move below, which empties targets. Outcomes and targets share their indexes
    // from here on.
    s.outcomes.resize(targets.size());
    s.targets = std::move(targets);
    s.newFetch = std::move(newFetch);
    s.saved = saved;
    s.defaultPassword = defaultPassword;
    // Keeps jobs between 1 and maxJobs: 0 becomes 1 and 100 becomes 32.
    s.jobs = qBound(1, jobs, maxJobs);
}

DriftCheck::~DriftCheck()
{
    // Cleared before cancel(), because cancelling can resume workers at once and they must not
    // emit signals on an object being destroyed.
    m_state->owner = nullptr;
    cancel();
}

QList<DriftCheck::Target> DriftCheck::targetsOf(
    InventoryStore &store, const QList<InventoryStore::Controller> &controllers)
{
    QList<Target> targets;
    for (const InventoryStore::Controller &c : controllers) {
        const QList<InventoryStore::Backup> history = store.backups(c.id);
        // The first entry of the history is taken as the newest. An empty document marks a
        // controller without a backup, which check() turns into NoBackup.
        targets << Target { c, history.isEmpty() ? QByteArray() : history.first().document };
    }
    return targets;
}

void DriftCheck::start()
{
    State &s = *m_state;
    if (s.started)
        return;
    s.started = true;
    // No more workers than targets: 3 targets with 8 jobs give 3 workers, and an empty list gives
    // 0.
    const int workers = int(qMin<qsizetype>(s.jobs, s.targets.size()));
    // With no worker there is nobody to count running down to zero, so the end is reported here.
    // finished() is then emitted inside start(), so slots must be connected before the call.
    if (workers == 0) {
        finish(s);
        return;
    }
    // Set in full before the first worker runs. A worker whose targets need no request can reach
    // its end inside the loop below; counting up one by one would let it bring running to 0 and
    // finish too early.
    s.running = workers;
    for (int i = 0; i < workers; ++i)
        worker(m_state); // runs on by itself; the task is not awaited
}

void DriftCheck::cancel()
{
    State &s = *m_state;
    if (s.cancelled || s.finished)
        return;
    // Set before the fetches are cancelled, since a worker resumed by that tests it to leave its
    // loop.
    s.cancelled = true;
    // Iterates over a copy because cancelling a fetch can let its worker run on and erase itself
    // from s.live. The count() test skips fetches that were removed meanwhile.
    const std::set<HttpFetch *> live = s.live;
    for (HttpFetch *fetch : live) {
        if (s.live.count(fetch))
            fetch->cancel();
    }
    // Before start() no worker exists to call finish(). After it, the last worker does so once the
    // abandoned requests have returned.
    if (!s.started)
        finish(s);
}

QCoro::Task<> DriftCheck::worker(std::shared_ptr<State> state)
{
    State &s = *state;
    std::unique_ptr<HttpFetch> fetch = s.newFetch();
    fetch->setTimeout(ConfigBackup::requestTimeout);
    s.live.insert(fetch.get());
    while (!s.cancelled && s.next < s.targets.size()) {
        const int index = int(s.next++);
        Outcome outcome = co_await check(s, *fetch, index);
        outcome.finished = true;
        s.outcomes[index] = outcome;
        ++s.done;
        if (s.owner)
            emit s.owner->controllerFinished(index);
    }
    s.live.erase(fetch.get());
    deleteFetchLater(std::move(fetch));
    if (--s.running == 0)
        finish(s);
}

QCoro::Task<DriftCheck::Outcome> DriftCheck::check(State &state, HttpFetch &fetch, int index)
{
    const Target target = state.targets.at(index);
    const InventoryStore::Controller &controller = target.controller;
    Outcome outcome;
    if (target.backup.isEmpty()) {
        // Counts as read although nothing was sent, so notRead() leaves it out and the audit log
        // says "no backup".
        outcome.read = true;
        outcome.result.status = Drift::Status::NoBackup;
        co_return outcome;
    }
    ConfigurationFile backup;
    QString reason;
    // The backup is parsed before any request, so an unreadable one costs the controller no login.
    if (!ConfigurationFile::parse(target.backup, &backup, &reason)) {
        outcome.reason = DriftCheckMessages::backupUnreadable(reason);
        co_return outcome;
    }
    if (controller.port < 1 || controller.port > 65535) {
        outcome.reason = ConfigMessages::noUsablePort();
        co_return outcome;
    }
    DeviceSession session;
    session.deviceIp = controller.address;
    session.devicePort = controller.port;
    session.deviceName = controller.name;
    session.deviceType = controller.type;
    session.password = ConfigBackup::passwordFor(state.saved, session, state.defaultPassword);
    ControllerClient client(fetch, session);
    const ControllerClient::ConfigurationRead read = co_await client.readConfiguration();
    // Tested before the login outcome, as an abandoned request could otherwise be reported as a
    // transport failure. A configuration that arrived after cancel() is dropped too.
    if (state.cancelled) {
        outcome.reason = DriftCheckMessages::cancelled();
        outcome.cancelled = true;
        co_return outcome;
    }
    // The first two cases return at once because there is no answering controller to log out from.
    // Refused and Accepted break out to the logout below.
    switch (read.login.outcome) {
    case DeviceProtocol::LoginOutcome::TransportFailure:
        outcome.reason = ConfigMessages::unexpectedError(read.login.reply.result.error);
        co_return outcome;
    case DeviceProtocol::LoginOutcome::NoResponse:
        outcome.reason = ConfigMessages::noResponse();
        co_return outcome;
    case DeviceProtocol::LoginOutcome::Refused:
        outcome.reason = ConfigMessages::passwordRefused();
        break;
    case DeviceProtocol::LoginOutcome::Accepted:
        outcome.read = true;
        outcome.result
            = Drift::compare(backup, ConfigurationFile::fromRead(session, read.configuration, backup.saved));
        break;
    }
    // The controller answered: its configuration session ends as the
    // backup ends it. A failure here changes nothing.
    co_await client.logOut();
    co_return outcome;
}

void DriftCheck::finish(State &s)
{
    if (s.finished)
        return;
    s.finished = true;
    // Covers targets no worker took. With 8 targets and 3 checked at cancel(), the other 5 are
    // marked here and done reaches 8; no controllerFinished() is emitted for them.
    for (Outcome &outcome : s.outcomes) {
        if (outcome.finished)
            continue;
        outcome.finished = true;
        outcome.cancelled = true;
        outcome.reason = DriftCheckMessages::cancelled();
        ++s.done;
    }
    // Emitted last: a slot may destroy the check, and nothing here reads s afterwards.
    if (s.owner)
        emit s.owner->finished();
}

int DriftCheck::total() const
{
    return int(m_state->targets.size());
}

int DriftCheck::done() const
{
    return m_state->done;
}

int DriftCheck::notRead() const
{
    // Targets still waiting are not counted, so the number can grow while the check runs.
    int count = 0;
    for (const Outcome &o : m_state->outcomes)
        count += o.finished && !o.read ? 1 : 0;
    return count;
}

int DriftCheck::changed() const
{
    int count = 0;
    for (const Outcome &o : m_state->outcomes)
        count += o.read && o.result.status == Drift::Status::Changed ? 1 : 0;
    return count;
}

bool DriftCheck::isFinished() const
{
    return m_state->finished;
}

bool DriftCheck::isCancelled() const
{
    return m_state->cancelled;
}

const QList<DriftCheck::Target> &DriftCheck::targets() const
{
    return m_state->targets;
}

QList<DriftCheck::Outcome> DriftCheck::outcomes() const
{
    return m_state->outcomes;
}

QList<InventoryStore::AuditEntry> DriftCheck::auditEntries(const Target &target, const Outcome &outcome,
    const QDateTime &when, const QString &user, const QString &workstation)
{
    const InventoryStore::Controller &c = target.controller;
    InventoryStore::AuditEntry base;
    base.time = when;
    base.user = user;
    base.workstation = workstation;
    base.site = c.site;
    base.name = c.name;
    base.mac = c.mac;
    base.address = c.address;
    base.port = c.port;
    base.action = InventoryStore::actionDrift();
    base.field = InventoryStore::noField();
    QList<InventoryStore::AuditEntry> entries;
    // Comes before the test of read, because a cancelled outcome has read false and would
    // otherwise be logged as "not read".
    if (outcome.cancelled)
        return entries;
    if (!outcome.read) {
        base.result = QStringLiteral("not read: ") + outcome.reason;
        return { base };
    }
    switch (outcome.result.status) {
    case Drift::Status::Same:
        base.result = QStringLiteral("same");
        return { base };
    case Drift::Status::NoBackup:
        base.result = QStringLiteral("no backup");
        return { base };
    case Drift::Status::Changed:
        break;
    }
    // Each entry starts from a copy of base, so three changed fields give three entries with the
    // same time, user and controller.
    for (const Drift::Difference &d : outcome.result.differences) {
        InventoryStore::AuditEntry e = base;
        e.field = d.field;
        e.oldValue = d.backup;
        e.newValue = d.live;
        e.result = QStringLiteral("changed");
        entries << e;
    }
    return entries;
}
