#include "fleet/stagedrun.h"

#include "settings/settingsfile.h"

#include <set>

struct StagedRun::State
{
    QList<int> indices;
    NewFetch newFetch;
    Work work;
    Options options;
    std::function<void()> done;

    // A position in indices, shared by the workers; not a controller's index itself.
    qsizetype next = 0;
    qsizetype phaseEnd = 0; // the workers of this phase take indices before it
    int running = 0;
    bool firstPhase = false;
    bool startedRun = false;
    bool halted = false;
    bool finished = false;
    bool abandoned = false; // the run is gone: tell no one
    QList<int> started;
    // The fetches of the workers under way, for cancel(); the workers own them.
    std::set<HttpFetch *> live;
};

StagedRun::StagedRun(QList<int> indices, NewFetch newFetch, Work work, Options options, std::function<void()> done)
    : m_state(std::make_shared<State>())
{
    State &s = *m_state;
    s.indices = std::move(indices);
    s.newFetch = std::move(newFetch);
    s.work = std::move(work);
    s.options = options;
    // With no job at all, no worker would run and done would not be called.
    s.options.jobs = qMax(1, s.options.jobs);
    s.done = std::move(done);
}

StagedRun::~StagedRun()
{
    // Set before cancelling, since a worker resumed by it may reach the end at once and would call
    // done.
    m_state->abandoned = true;
    cancel();
}

void StagedRun::start()
{
    State &s = *m_state;
    if (s.startedRun)
        return;
    s.startedRun = true;
    if (s.indices.isEmpty()) {
        s.finished = true;
        if (s.done && !s.abandoned)
            s.done();
        return;
    }
    if (s.options.oneFirst && s.indices.size() > 1) {
        s.firstPhase = true;
        s.phaseEnd = 1;
        runPhase(m_state, 1);
        return;
    }
    s.phaseEnd = s.indices.size();
    // No more workers than controllers: 3 controllers and 8 jobs start 3.
    runPhase(m_state, int(qMin<qsizetype>(s.options.jobs, s.indices.size())));
}

void StagedRun::runPhase(const std::shared_ptr<State> &state, int workers)
{
    // The full count is set first: a worker may end before the next is launched, and must not take
    // itself for the last.
    state->running = workers;
    for (int i = 0; i < workers; ++i)
        worker(state); // runs on by itself; the task is not awaited
}

void StagedRun::cancel()
{
    State &s = *m_state;
    if (s.finished)
        return;
    // Set before the fetches are cancelled, so that a resumed worker takes no further index.
    s.halted = true;
    // A cancelled fetch may resume its worker at once, which then leaves
    // the set.
    const std::set<HttpFetch *> live = s.live;
    for (HttpFetch *fetch : live) {
        if (s.live.count(fetch))
            fetch->cancel();
    }
    if (!s.startedRun) {
        s.finished = true;
        if (s.done && !s.abandoned)
            s.done();
    }
}

QCoro::Task<> StagedRun::worker(std::shared_ptr<State> state)
{
    State &s = *state;
    std::unique_ptr<HttpFetch> fetch = s.newFetch();
    fetch->setTimeout(s.options.timeout);
    s.live.insert(fetch.get());
    while (!s.halted && s.next < s.phaseEnd) {
        const int index = s.indices.at(s.next++);
        s.started << index;
        const bool succeeded = co_await s.work(index, *fetch);
        if (!succeeded && (s.firstPhase || s.options.stopAtFailure))
            s.halted = true;
        fetch->setTimeout(s.options.timeout);
    }
    s.live.erase(fetch.get());
    // The last request may have ended inside a signal of the instance: it
    // goes once that signal is over.
    deleteFetchLater(std::move(fetch));
    if (--s.running > 0)
        co_return;
    if (s.firstPhase && !s.halted) {
        s.firstPhase = false;
        s.phaseEnd = s.indices.size();
        runPhase(state, int(qMin<qsizetype>(s.options.jobs, s.indices.size() - s.next)));
        co_return;
    }
    s.finished = true;
    if (s.done && !s.abandoned)
        s.done();
}

bool StagedRun::isFinished() const
{
    return m_state->finished;
}

bool StagedRun::halted() const
{
    return m_state->halted;
}

QList<int> StagedRun::started() const
{
    return m_state->started;
}

DeviceSession StagedRun::sessionFor(
    const ControllerRecord &controller, const SavedDeviceTable &saved, const QString &defaultPassword)
{
    DeviceSession session;
    session.deviceIp = controller.address;
    session.devicePort = controller.port;
    session.deviceName = controller.name;
    session.deviceType = controller.type;
    const int position = findSettingsIndex(saved, session);
    session.password = position > 0 && !saved.at(position).savedPassword.isEmpty()
        ? saved.at(position).savedPassword
        : defaultPassword;
    return session;
}
