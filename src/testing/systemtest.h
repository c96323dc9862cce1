#pragma once

#include "platform/httpfetch.h"
#include "testing/resultfields.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class Clock;
class ControllerClient;
class Prompt;
class Random;

// What the endurance test needs of its window. The window implements it over
// its controls, its timer and its own fetch instance; tests implement it over
// the fake fetch and a fixed clock.
class SystemTestHost
{
public:
    virtual ~SystemTestHost() = default;

    // The conversation with the controller, on the window's fetch instance
    // and through its request path: its commands give the reply's body. Once
    // the window has stopped the test's sequence (it closed) a command's task
    // throws and unwinds the test's frames; the test object itself is left
    // as it was.
    virtual ControllerClient &client() = 0;

    // Appends to the log; moveCaret puts the caret at the end of the text so
    // that the newest entry is visible.
    virtual void appendLog(const QString &text, bool moveCaret) = 0;
    virtual void clearLog() = 0;
    virtual void setStatus(const QString &text) = 0;
    virtual void setBeginEnabled(bool enabled) = 0;
    // Writes the accepted minimum back into its box.
    virtual void setMinimumText(const QString &text) = 0;

    // The countdown timer: (re)starts it with the period, or stops it.
    virtual void startTimer(int periodMs) = 0;
    virtual void stopTimer() = 0;

    // Waits up to ms milliseconds of the clock.
    virtual QCoro::Task<> pause(int ms) = 0;
};

// The endurance test of one controller: up to 80 irrigation cycles with random
// run times, each waited out with a one-second countdown, ended with a status
// request whose result is logged, and a count of the cycles that ended with a
// possible controller reset.
//
// Everything runs on the caller's thread, in coroutines that the window runs
// one at a time as its sequence. While one of them waits for a request or a
// pause, Cancel (cancel(), then resetCmdSystemTest()) and the window's close
// (stop()) may come. Both are final: the waiting coroutine goes no further
// than the request in flight, and nothing is sent after them but Cancel's
// reset.
class SystemTest
{
public:
    enum class State {
        NotStarted,
        CycleRunning,
        CycleEnding,
        HaltedNotReady,
        Complete,
        StoppedOnError,
        StoppedByUser,
        Closed,
    };

    // The status tries at the end of a cycle and before each irrigate command,
    // and the pause between two tries.
    static constexpr int statusTries = 10;
    static constexpr int tryPauseMs = 1000;
    static constexpr int tickMs = 1000;
    static constexpr int refusedTickMs = 2000;
    static constexpr int maxCycles = 80;
    static constexpr int maxMinimum = 20;

    SystemTest(SystemTestHost &host, Prompt &prompt, Clock &clock, Random &random);
    ~SystemTest();
    SystemTest(const SystemTest &) = delete;
    SystemTest &operator=(const SystemTest &) = delete;

    // Begin: validates the three boxes, builds the cycle table and starts the
    // first cycle. False when an entry was refused (its message shown).
    QCoro::Task<bool> doTest(QString zonesText, QString cyclesText, QString minimumText);
    // One tick of the countdown timer; the last tick of a cycle ends it and
    // starts the next one.
    QCoro::Task<> timerTick();
    // Cancel, the moment it is pressed: the test stops for good; a request
    // in flight is the last one before the reset.
    void cancel();
    // Cancel, once nothing else is under way: sends the reset request.
    QCoro::Task<> resetCmdSystemTest();
    // The window closes: the timer stops and nothing more is sent.
    void stop();

    State state() const { return m_state; }
    const QStringList &cycleCommands() const { return m_cycleCommands; }
    const QList<qint32> &cycleTicks() const { return m_cycleTicks; }
    int currentCycle() const { return m_currentCycle; }
    int cycleCount() const { return m_cycleCount; }
    int resetCount() const { return m_resetCount; }
    int zoneCount() const { return m_zoneCount; }
    int minimumTime() const { return m_minimumTime; }

private:
    enum class Outcome { Yes, No, Abandoned };
    // How a status ladder ended; fields: the reply that found the controller
    // ready.
    struct Readiness
    {
        Outcome outcome = Outcome::No;
        ResultFields fields;
    };
    // The log entry of a status request the controller did not accept, from
    // its command status or the error number of a request with no reply.
    using RefusedEntry = QString (*)(const QString &csOrError);

    // Up to statusTries status requests, a pause between two, until one finds
    // the controller ready: the reply accepted and no cycle running. Every
    // other reply is logged (refused writes the entry of a request not
    // accepted). Abandoned once the test has been stopped.
    QCoro::Task<Readiness> statusLadder(RefusedEntry refused);
    QCoro::Task<Readiness> statusOnce(RefusedEntry refused);
    QCoro::Task<> irrigateCmdSystemTest();
    QCoro::Task<> incrementSystemTestCycle();
    // Logs the result of the cycle that ended; a possible reset is counted.
    void logCycleResult(const ResultFields &fields);
    // Waits the pause between two tries; false when the test was stopped
    // meanwhile.
    QCoro::Task<bool> pauseBetweenTries();
    // A status request: its decoded reply, or the error number of a request
    // that got no reply at all.
    struct StatusReply
    {
        bool answered = false;
        ResultFields fields;
        int error = 0;
    };
    QCoro::Task<StatusReply> sendStatus();

    SystemTestHost &m_host;
    Prompt &m_prompt;
    Clock &m_clock;
    Random &m_random;

    State m_state = State::NotStarted;
    bool m_stopped = false;
    QStringList m_cycleCommands;
    QList<qint32> m_cycleTicks;
    int m_currentCycle = 0;
    qint16 m_cycleCount = 0;
    qint16 m_resetCount = 0;
    int m_zoneCount = 0;
    qint16 m_minimumTime = 0;
};
