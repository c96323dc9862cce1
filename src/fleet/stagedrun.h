#pragma once

#include "platform/httpfetch.h"
#include "state/controllerrecord.h"
#include "state/devicesession.h"
#include "state/saveddevice.h"

#include <QList>
#include <functional>
#include <memory>

#include <QCoro/QCoroTask>

// Works through a list of controllers, a few side by side: optionally one
// first and alone, then the rest `jobs` at a time. Each worker has a fetch
// instance of its own, made with newFetch, with the given time-out; the work
// for one controller is a coroutine that says whether it succeeded.
//
// With stopAtFailure, a failure starts no more controllers: those under way
// end, the others are never started. A failure of the first controller, when
// it goes first, always stops the run. cancel() abandons the requests under
// way and starts no more. done is called once, when the last worker has
// ended (at once for an empty list), on the thread that called start().
//
// The run owns its state; the workers keep it alive until they end, so the
// run may be destroyed under way (it is cancelled then, and done is not
// called).
class StagedRun
{
public:
    using NewFetch = std::function<std::unique_ptr<HttpFetch>()>;
    // The work for the controller at index; true when it succeeded.
    using Work = std::function<QCoro::Task<bool>(int index, HttpFetch &fetch)>;

    struct Options
    {
        int jobs = 8;
        bool oneFirst = false;
        bool stopAtFailure = false;
        int timeout = 12; // seconds, each request
    };

    StagedRun(QList<int> indices, NewFetch newFetch, Work work, Options options, std::function<void()> done);
    ~StagedRun();
    StagedRun(const StagedRun &) = delete;
    StagedRun &operator=(const StagedRun &) = delete;

    // The session for one listed controller: its address, port, name and
    // type, and the password saved for it in the settings table (by type and
    // name, ignoring case), else the default password.
    static DeviceSession sessionFor(
        const ControllerRecord &controller, const SavedDeviceTable &saved, const QString &defaultPassword);

    void start();
    void cancel();

    bool isFinished() const;
    // A failure (or cancel()) kept controllers from being started.
    bool halted() const;
    // The controllers whose work was started.
    QList<int> started() const;

private:
    struct State;
    static void runPhase(const std::shared_ptr<State> &state, int workers);
    static QCoro::Task<> worker(std::shared_ptr<State> state);
    std::shared_ptr<State> m_state;
};
