/*
 * Runs a series of irrigation cycles with random on-times and logs how each one ended. doTest
 * checks the input and prepares a command and a tick count per cycle; irrigateCmdSystemTest then
 * sends a command and starts the host's timer, timerTick counts down, and incrementSystemTestCycle
 * asks for the result and moves on to the next cycle or finishes. Cancelling and closing set
 * m_stopped, which the coroutines test after their waits, so a reply that arrives late cannot
 * carry the test on.
 */
#include "testing/systemtest.h"

#include "common/textrules.h"
#include "device/controllerclient.h"
#include "platform/prompt.h"
#include "platform/services.h"
#include "testing/irrigationcommands.h"
#include "testing/resultfields.h"
#include "testing/systemtestmessages.h"

#include <algorithm>
#include <cmath>

namespace Msg = SystemTestMessages;

SystemTest::SystemTest(SystemTestHost &host, Prompt &prompt, Clock &clock, Random &random)
    : m_host(host)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_random(random)
{
}

SystemTest::~SystemTest() = default;

// The result tells whether the input was accepted, not how the test went: true comes back once the
// first cycle has been started, or given up because the controller was not ready. The remaining
// cycles are driven by timerTick.
QCoro::Task<bool> SystemTest::doTest(QString zonesText, QString cyclesText, QString minimumText)
{
    m_resetCount = 0;

    // Only the first character counts, so "12" is taken as 1 zone.
    const double zones = TextRules::leadingNumber(zonesText.left(1));
    if (zones < 1 || zones > 8) {
        m_prompt.message(Msg::badZones(), Prompt::Exclamation);
        co_return false;
    }
    const qint64 cycles = TextRules::leadingInteger(cyclesText);
    if (cycles < 1 || cycles > maxCycles) {
        m_prompt.message(Msg::badCycles(), Prompt::Exclamation);
        co_return false;
    }
    qint64 minimum = TextRules::leadingInteger(TextRules::trimBlanks(minimumText));
    if (minimum > maxMinimum) {
        minimum = maxMinimum;
        m_host.setMinimumText(QString::number(minimum));
    } else if (minimum < 0) {
        // A negative minimum would send negative run times to the controller.
        minimum = 0;
        m_host.setMinimumText(QString::number(minimum));
    }

    m_zoneCount = int(zones);
    m_minimumTime = qint16(minimum);
    m_cycleCommands.clear();
    m_cycleTicks.clear();
    // All cycles are drawn up front. With 2 zones, a minimum of 5 and random parts of 4 and 10,
    // the times are 9 and 15, the command is "255:9:15:0:0:0:0:0:0" and the countdown is 16 + 22 +
    // 6 = 44 ticks.
    for (int c = 1; c <= cycles; ++c) {
        QString command = QStringLiteral("255");
        qint32 ticks = 0;
        for (int k = 1; k <= m_zoneCount; ++k) {
            // A random value of 0.37 gives floor(4.7) = 4. The clamp holds the result at 10 should
            // the source ever return 1.0, which would give 11.
            const int r = std::clamp(int(std::floor(10 * m_random.next() + 1)), 1, 10);
            const int t = m_minimumTime + r;
            command += QLatin1Char(':') + QString::number(t);
            ticks += t + 7;
        }
        // The command carries eight times whatever the zone count, so unused relays are filled
        // with 0.
        for (int k = m_zoneCount + 1; k <= 8; ++k) {
            command += QStringLiteral(":0");
            ticks += 1;
        }
        m_cycleCommands << command;
        m_cycleTicks << ticks;
    }

    m_host.clearLog();
    m_currentCycle = 1;
    m_cycleCount = qint16(cycles);
    m_stopped = false;
    m_host.setBeginEnabled(false);
    co_await irrigateCmdSystemTest();
    co_return true;
}

QCoro::Task<SystemTest::StatusReply> SystemTest::sendStatus()
{
    StatusReply reply;
    const HttpFetch::Result result = (co_await m_host.client().status(IrrigationCommands::statusStep())).result;
    reply.answered = result.ok;
    reply.error = result.error;
    reply.fields = ResultFields::decode(result.body);
    co_return reply;
}

// Waits in rounds, because the host's pause may end early: the remaining time is worked out anew
// each round. False means that the test was stopped meanwhile and no further try may be made.
QCoro::Task<bool> SystemTest::pauseBetweenTries()
{
    const qint64 start = m_clock.monotonicMs();
    // Bounded even when the clock does not move.
    for (int rounds = 0; rounds < 10 && !m_stopped; ++rounds) {
        const qint64 left = tryPauseMs - (m_clock.monotonicMs() - start);
        if (left <= 0)
            break;
        co_await m_host.pause(int(left));
    }
    co_return !m_stopped;
}

// Yes requires a reply, an accepted command and no cycle still running. The other cases are
// logged, with refused supplying the wording that fits the caller: before a cycle or after one.
QCoro::Task<SystemTest::Readiness> SystemTest::statusOnce(RefusedEntry refused)
{
    Readiness readiness;
    if (m_stopped) {
        readiness.outcome = Outcome::Abandoned;
        co_return readiness;
    }
    const StatusReply reply = co_await sendStatus();
    // Cancel or the close came while the request was out.
    if (m_stopped) {
        readiness.outcome = Outcome::Abandoned;
        co_return readiness;
    }
    // Tested before the fields, which are decoded even from a failed request and then say nothing
    // about the controller.
    if (!reply.answered) {
        m_host.appendLog(refused(Msg::noReply(reply.error)), true);
    } else if (!reply.fields.accepted()) {
        m_host.appendLog(refused(reply.fields.cs), true);
    } else if (reply.fields.cycleRunning()) {
        m_host.appendLog(Msg::cycleNotFinished(reply.fields.os), true);
    } else {
        readiness.outcome = Outcome::Yes;
        readiness.fields = reply.fields;
    }
    co_return readiness;
}

QCoro::Task<SystemTest::Readiness> SystemTest::statusLadder(RefusedEntry refused)
{
    Readiness readiness;
    for (int attempt = 1; attempt <= statusTries; ++attempt) {
        // The pause comes before the second and later tries, so the first goes out at once and
        // nothing is waited for after the last.
        if (attempt > 1 && !co_await pauseBetweenTries()) {
            readiness.outcome = Outcome::Abandoned;
            break;
        }
        readiness = co_await statusOnce(refused);
        if (readiness.outcome != Outcome::No)
            break;
    }
    co_return readiness;
}

QCoro::Task<> SystemTest::irrigateCmdSystemTest()
{
    m_host.stopTimer();
    // timerTick ignores ticks in any other state, so this has to be set before the timer is
    // started below.
    m_state = State::CycleRunning;
    const Outcome ready = (co_await statusLadder(Msg::initialStatusRefused)).outcome;
    if (ready == Outcome::Abandoned || m_stopped)
        co_return;
    if (ready == Outcome::No) {
        m_state = State::HaltedNotReady;
        m_host.setStatus(Msg::notReady());
        co_return;
    }

    const QString command = m_cycleCommands.at(m_currentCycle - 1);
    const HttpFetch::Result result
        = (co_await m_host.client().irrigate(command, Msg::irrigateStep(m_currentCycle))).result;
    if (m_stopped)
        co_return;
    const ResultFields fields = ResultFields::decode(result.body);
    m_host.setStatus(Msg::running(m_currentCycle, m_cycleCount));
    if (fields.accepted()) {
        m_host.appendLog(Msg::commandSent(command), true);
        m_host.startTimer(tickMs);
    } else {
        // A refusal does not end the test. The same countdown runs with the interval for refused
        // commands, and the end of the cycle then asks for the status as usual.
        m_host.appendLog(Msg::irrigateRefused(fields.cs), true);
        m_host.startTimer(refusedTickMs);
    }
}

QCoro::Task<> SystemTest::timerTick()
{
    // A tick can still arrive after the timer was stopped or while a cycle is ending; it must
    // neither count nor start a second cycle end. The range test protects the list access below.
    if (m_state != State::CycleRunning || m_stopped || m_currentCycle < 1
        || m_currentCycle > m_cycleTicks.size())
        co_return;
    qint32 &ticks = m_cycleTicks[m_currentCycle - 1];
    ticks -= 1;
    // A count of 44 reaches 0 on the 44th tick, which ends the cycle.
    if (ticks < 1)
        co_await incrementSystemTestCycle();
}

// Result "OK" with relay index "8" is logged as "Complete (8)". "NC" also raises the reset count,
// which decides the closing log line of the test. A code outside these four is logged with an
// empty description.
void SystemTest::logCycleResult(const ResultFields &fields)
{
    QString description;
    const QString index = QStringLiteral(" (") + fields.ri + QLatin1Char(')');
    const QString &rz = fields.rz;
    if (rz == QLatin1String("RN") || rz == QLatin1String("SH") || rz == QLatin1String("OK")) {
        description = fields.resultText() + index;
    } else if (rz == QLatin1String("NC")) {
        description = Msg::resultReset() + index;
        ++m_resetCount;
    }
    m_host.appendLog(Msg::commandResult(description), true);
}

QCoro::Task<> SystemTest::incrementSystemTestCycle()
{
    // Timer and state change before the first wait, so that ticks arriving during the status tries
    // are ignored.
    m_host.stopTimer();
    m_state = State::CycleEnding;

    const Readiness status = co_await statusLadder(Msg::statusRefused);
    if (status.outcome == Outcome::Abandoned || m_stopped)
        co_return;
    if (status.outcome == Outcome::No) {
        m_state = State::StoppedOnError;
        m_host.setStatus(Msg::statusGivenUp());
        m_host.appendLog(Msg::statusGivenUpLog(), false);
        m_host.setBeginEnabled(true);
        co_return;
    }
    logCycleResult(status.fields);

    ++m_currentCycle;
    if (m_currentCycle > m_cycleCount) {
        m_state = State::Complete;
        m_host.setStatus(Msg::complete());
        m_host.appendLog(
            m_resetCount != 0 ? Msg::completeWithResets(m_resetCount) : Msg::completeNoResets(), true);
        m_host.setBeginEnabled(true);
        co_return;
    }
    // This returns as soon as the next countdown has been started, so the calls do not nest deeper
    // from cycle to cycle.
    co_await irrigateCmdSystemTest();
}

void SystemTest::cancel()
{
    // Stopped before the reset goes out, so that no countdown tick can start
    // a cycle end meanwhile.
    m_stopped = true;
    m_host.stopTimer();
}

// The reply to the reset is not evaluated: the test counts as stopped by the user whatever the
// controller answers.
QCoro::Task<> SystemTest::resetCmdSystemTest()
{
    cancel();
    co_await m_host.client().reset(IrrigationCommands::resetStep());
    m_state = State::StoppedByUser;
    m_host.setStatus(Msg::stoppedByUser());
    m_host.appendLog(Msg::cancelled(), true);
}

void SystemTest::stop()
{
    m_stopped = true;
    m_host.stopTimer();
    // A test the user has already cancelled keeps that state when the window closes afterwards.
    if (m_state != State::StoppedByUser)
        m_state = State::Closed;
}
