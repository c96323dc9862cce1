/*
 * Drives SystemTest through whole runs against a fake device, clock, prompt and random source, and
 * compares the requests sent, the log, the status line and the final state. Rig owns the fakes, a
 * window object, the Host and the test; answer() scripts the device, begin(), tick() and cancel()
 * stand for the user and the timer, and run() spins the event loop until the coroutine under way
 * has ended. Host throws Stopped out of a request or pause once its stopped flag is set, and
 * awaitSequence swallows that, so an aborted run ends like a finished one. Tests fire the
 * countdown themselves, without waiting in real time.
 */
#include "state/devicesession.h"
#include "device/controllerclient.h"
#include "fakes.h"
#include "garden.h"
#include "platform/wake.h"
#include "testing/systemtest.h"
#include "testing/systemtestmessages.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace Msg = SystemTestMessages;

namespace {

const QString CRLF = QStringLiteral("\r\n");
// Serves both as a readiness answer and as the end of a cycle, since it carries os RD as well as
// rz OK and ri 7. A script holding only this reply can therefore carry a whole run.
const QString ready = QStringLiteral("cs: OK<br>os: RD<br>rz: OK<br>ri: 7<br>");
// The command is accepted (cs OK) but os is BZ, so the test logs the cycle as not yet finished and
// tries again instead of reporting a result.
const QString busy = QStringLiteral("cs: OK<br>os: BZ<br>rz: OK<br>ri: 2<br>");
// The default reply to irrigate and reset. Given to a status request it counts as not yet
// finished, because os is WT; giveUp relies on that.
const QString accepted = QStringLiteral("cs: OK<br>os: WT<br>");

// As the controllers send it: a one-digit ri is followed by "<br>", so its
// two-character value ends in "<".
QString ended(const QString &rz, const QString &ri = QStringLiteral("7"))
{
    // For example, rz "RN" with ri "2" ends in "ri: 2<br>", which the log shows as "Rain (2<)".
    return QStringLiteral("cs: OK<br>os: RD<br>rz: ") + rz + QStringLiteral("<br>ri: ") + ri
        + QStringLiteral("<br>");
}

// The window as the test sees it: a log, a status line, the Begin button, the
// countdown timer, its own fetch instance, and pauses that advance the fixed
// clock and can run a "user action" while they wait. Like the window, it
// resumes the test only from the event loop and only while the window lives
// (window): a test whose window has gone goes no further than the request
// or pause it waited in.
class Host : public SystemTestHost
{
public:
    // What a request or pause throws once the window stopped the sequence.
    struct Stopped
    {
    };

    // The client is built from *fetch, so fetch must stay declared before m_client: members are
    // initialised in declaration order and destroyed in reverse, which also lets the client go
    // before the fetch it refers to. The lambda sends the client's requests through request(),
    // where the stopped flag is checked.
    Host(TestPlatform &p, DeviceSession &session)
        : fetch(std::make_unique<FakeHttpFetch>(p.http))
        , clock(p.clock)
        , m_client(*fetch, session, [this](QString url, QString) { return request(std::move(url)); })
    {
    }

    ControllerClient &client() override { return m_client; }
    // The url is taken by value so that the coroutine frame keeps its own copy while it is
    // suspended in the fetch.
    QCoro::Task<HttpFetch::Result> request(QString url)
    {
        // Checked before fetch is touched, because Rig::destroy() leaves that pointer null.
        if (stopped)
            throw Stopped {};
        const HttpFetch::Result r = co_await fetch->fetch(url);
        // Checked again because the window can close while the fetch is out. An abandoned request
        // still completes, and without this its result would go back to the test as if it were a
        // reply.
        if (stopped)
            throw Stopped {};
        reply = r.body;
        co_return r;
    }
    QString replyText() const { return reply; }
    void appendLog(const QString &text, bool moveCaret) override
    {
        log += text;
        // Only the latest append is remembered, so a test that reads caretAtEnd learns about the
        // last logged text and nothing earlier.
        caretAtEnd = moveCaret;
    }
    void clearLog() override { log.clear(); }
    void setStatus(const QString &text) override { status = text; }
    void setBeginEnabled(bool enabled) override { beginEnabled = enabled; }
    void setMinimumText(const QString &text) override { minimumText = text; }
    void startTimer(int periodMs) override
    {
        // Only recorded: no Qt timer is created, and a tick happens when a test calls Rig::tick().
        // The period tells an accepted irrigate command (1000) from a refused one (2000).
        timerPeriod = periodMs;
        timerActive = true;
    }
    void stopTimer() override { timerActive = false; }
    QCoro::Task<> pause(int ms) override
    {
        if (stopped)
            throw Stopped {};
        // The fake clock jumps by the full pause at once, so nine pauses of one second add 9000 ms
        // to the clock but take next to no real time.
        clock.advance(ms);
        if (onPause)
            onPause();
        // The user action above may have closed or destroyed the window. Without this check the
        // coroutine could go on to wait for a wake-up that has no window left to deliver it.
        if (stopped)
            throw Stopped {};
        // The Wake lives in this coroutine's frame and stays valid while the pause is suspended.
        // The zero-length timer has the window as its context object, so Qt drops it if the window
        // is destroyed first, and the resume comes from the event loop rather than from inside
        // this call.
        Wake wake;
        if (window)
            QTimer::singleShot(0, window.data(), [&wake, w = window] { wake.fire(w.data()); });
        // Published so that Rig::destroy() can end the pause by hand. It points into this frame,
        // so it must be cleared as soon as the wait is over.
        pausing = &wake;
        co_await wake.wait();
        pausing = nullptr;
        if (stopped)
            throw Stopped {};
    }

    // The window closes: the test stops and the request in flight is
    // abandoned.
    void close(SystemTest &test)
    {
        // The flag has to be set before the fetch is cancelled: cancelling completes the request,
        // and request() must then find stopped set and throw instead of handing the result on.
        test.stop();
        stopped = true;
        fetch->cancel();
    }

    // Held by pointer so that Rig::destroy() can take the fetch away while the Host itself lives
    // on and its log can still be read.
    std::unique_ptr<FakeHttpFetch> fetch;
    FixedClock &clock;
    // A QPointer turns null by itself when the Rig deletes the window, which is how pause()
    // notices that the window has gone.
    QPointer<QObject> window;
    bool stopped = false;
    QString reply = QStringLiteral("http text");
    QString log = QStringLiteral("Waiting...");
    bool caretAtEnd = true;
    QString status = Msg::notStarted();
    bool beginEnabled = true;
    QString minimumText;
    int timerPeriod = 0;
    bool timerActive = false;
    std::function<void()> onPause;
    Wake *pausing = nullptr; // the pause under way

private:
    ControllerClient m_client;
};

// Awaits a sequence to its end, whichever way it ends.
QCoro::Task<> awaitSequence(QCoro::Task<> sequence, bool *running)
{
    // Only Stopped is swallowed. The flag is cleared after both a normal end and a stopped one,
    // and run() waits for exactly that.
    try {
        co_await sequence;
    } catch (const Host::Stopped &) {
    }
    *running = false;
}

QCoro::Task<> awaitBegin(QCoro::Task<bool> begin, bool *accepted)
{
    *accepted = co_await begin;
}

// Builds one complete test setup. Every test function makes its own, so scripts, clock and log are
// not carried from one data row to the next.
struct Rig
{
    Rig()
        : window(std::make_unique<QObject>())
        , host(platform, session)
        , test(std::make_unique<SystemTest>(host, platform.prompt, platform.clock, platform.random))
    {
        host.window = window.get();
        Garden::select(session);
        session.password = QStringLiteral("qz");
    }

    // Runs one of the test's coroutines as the window runs its sequence, and
    // lets the event loop run until it has ended (or the window has gone).
    // Cancel's reset follows it, as the window's Cancel does.
    void run(QCoro::Task<> sequence)
    {
        // The flag is a member because cancel() reads it too, to decide whether the reset must
        // wait for the running sequence.
        running = true;
        QCoro::Task<> awaited = awaitSequence(std::move(sequence), &running);
        // The condition is polled between turns of the event loop. A vanished window also ends the
        // wait, since nothing would resume the sequence after that; the 10 seconds only bound a
        // run that hangs.
        const bool ended = QTest::qWaitFor(
            [this] {
                // The action is taken out of whileHeld before it is called, so it runs once even
                // though the condition is polled again and the action itself may change what is
                // held.
                if (whileHeld && !platform.http->held.isEmpty())
                    std::exchange(whileHeld, nullptr)();
                return !running || !window;
            },
            10000);
        if (!ended)
            QFAIL("the sequence did not end");
        // A Cancel that came during the sequence left its reset for now. The flag is cleared
        // before the nested run(), which would otherwise start the reset again; with the window
        // gone no reset is sent.
        if (resetNext && window) {
            resetNext = false;
            run(test->resetCmdSystemTest());
        }
    }
    bool begin(const QString &zones, const QString &cycles, const QString &minimum)
    {
        // Stays false when doTest is stopped part way, because awaitBegin stores a result only if
        // the coroutine returns one.
        bool accepted = false;
        run(awaitBegin(test->doTest(zones, cycles, minimum), &accepted));
        return accepted;
    }
    void tick() { run(test->timerTick()); }

    // Cancel as the window's button does: the test stops at once, the reset
    // goes out once the running sequence has ended.
    void cancel()
    {
        // The test is told at once, so the running sequence goes no further, while the reset
        // request is put off until that sequence has ended. This keeps two coroutines of the test
        // from overlapping.
        test->cancel();
        if (running)
            resetNext = true;
        else
            run(test->resetCmdSystemTest());
    }
    // The window is destroyed: as the window's sequence does, the request in
    // flight unwinds the test's frames (its fetch instance goes first and
    // completes it as cancelled), then the test and everything that would
    // resume it go.
    void destroy()
    {
        // Set first because both ending the pause and resetting the fetch can resume a suspended
        // coroutine, which must then throw Stopped rather than carry on with a test that is about
        // to be deleted.
        host.stopped = true;
        // As the window's sequence does, a pause under way ends now.
        if (Wake *pause = std::exchange(host.pausing, nullptr))
            pause->fireNow();
        // Order matters here: the fetch goes while the test still exists, so that frames waiting
        // in a request unwind before the objects they use are deleted. The window goes last.
        host.fetch.reset();
        test.reset();
        window.reset();
    }

    // Fires the countdown until the timer stops (bounded).
    int runTimer(int maxTicks = 100000)
    {
        // The bound keeps a countdown that never stops from looping for ever; the caller's
        // comparisons then fail instead.
        int ticks = 0;
        while (host.timerActive && ticks < maxTicks) {
            ++ticks;
            tick();
        }
        return ticks;
    }

    // Status requests are answered from statusReplies (the last one repeats),
    // irrigate and reset from their own texts.
    void answer(QStringList statusReplies, QString irrigateReply = accepted, QString resetReply = accepted)
    {
        // The lambda is mutable and owns its copy of the list, so each status request uses up one
        // entry. With { ready, busy } the first gets ready and all later ones busy. The list needs
        // at least one entry, as first() is taken from it.
        platform.http->responder = [=](const QString &url) mutable {
            if (url.endsWith(QLatin1String("&xs"))) {
                const QString r
                    = statusReplies.size() > 1 ? statusReplies.takeFirst() : statusReplies.first();
                return FakeHttpFetch::body(r);
            }
            if (url.contains(QLatin1String("&xi=")))
                return FakeHttpFetch::body(irrigateReply);
            return FakeHttpFetch::body(resetReply);
        };
    }

    QStringList kinds() const
    {
        QStringList out;
        // Splits at "&": the address with lu is field 0, lp is field 1, and the command is field
        // 2. "xi=255:6:0" is then cut at "=" to "xi". An "&" in the password does not shift the
        // fields, because it is sent as %26.
        for (const QString &url : platform.http->urls)
            out << url.section(QLatin1Char('&'), 2).section(QLatin1Char('='), 0, 0);
        return out;
    }

    // The declaration order is load-bearing. The host is built from platform and session, and the
    // test from the host, so each must come after what it uses; destruction then runs the other
    // way round.
    TestPlatform platform;
    DeviceSession session;
    std::unique_ptr<QObject> window;
    Host host;
    std::unique_ptr<SystemTest> test;
    bool running = false;
    // Set by cancel() while a sequence is running and used up by run() once that sequence has
    // ended.
    bool resetNext = false;
    // A user action while a held request is out; the test releases it.
    std::function<void()> whileHeld;
};

QStringList fieldsOf(const QString &command)
{
    return command.split(QLatin1Char(':'));
}

} // namespace

class tst_SystemTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, and calls the slot of the same name with _data
    // first to fill the table it is run over.
    void inputs_data();
    void inputs();
    void cycleTable_fromRandomDraws();
    void requests_exactUrls();
    void twoResets_logByteForByte();
    void endResult_data();
    void endResult();
    void refusedIrrigate_waitsWithTwoSecondTicks();
    void giveUp_data();
    void giveUp();
    void readiness_data();
    void readiness();
    void cancelAndClose_data();
    void cancelAndClose();
    void beginAfterComplete_startsAfresh();
};

void tst_SystemTest::inputs_data()
{
    QTest::addColumn<QString>("zones");
    QTest::addColumn<QString>("cycles");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<int>("zoneCount");
    QTest::addColumn<int>("cycleCount");
    QTest::addColumn<QString>("minimumBox"); // what the box shows afterwards; empty: untouched
    QTest::addColumn<int>("lowTime");
    QTest::addColumn<int>("highTime");

    // Refused rows give zeros for the remaining columns, since inputs() returns after checking the
    // message and never reads them.
    QTest::newRow("zones 0") << "0"
                             << "80"
                             << "5" << Msg::badZones() << 0 << 0 << "" << 0 << 0;
    QTest::newRow("zones empty") << ""
                                 << "80"
                                 << "5" << Msg::badZones() << 0 << 0 << "" << 0 << 0;
    QTest::newRow("zones letter") << "a"
                                  << "80"
                                  << "5" << Msg::badZones() << 0 << 0 << "" << 0 << 0;
    QTest::newRow("zones 9") << "9"
                             << "80"
                             << "5" << Msg::badZones() << 0 << 0 << "" << 0 << 0;
    QTest::newRow("zones sign") << "-"
                                << "80"
                                << "5" << Msg::badZones() << 0 << 0 << "" << 0 << 0;
    QTest::newRow("zones blank") << " "
                                 << "80"
                                 << "5" << Msg::badZones() << 0 << 0 << "" << 0 << 0;
    // A run time is the minimum plus a draw from 1 to 10, so minimum 5 gives 6 to 15. All eight
    // zones are in use here, so no field of the command may be zero.
    QTest::newRow("zones 8") << "8"
                             << "3"
                             << "5" << QString() << 8 << 3 << "" << 6 << 15;
    QTest::newRow("cycles 0") << "4"
                              << "0"
                              << "5" << Msg::badCycles() << 0 << 0 << "" << 0 << 0;
    QTest::newRow("cycles empty") << "4"
                                  << ""
                                  << "5" << Msg::badCycles() << 0 << 0 << "" << 0 << 0;
    QTest::newRow("cycles 81") << "4"
                               << "81"
                               << "5" << Msg::badCycles() << 0 << 0 << "" << 0 << 0;
    QTest::newRow("cycles -5") << "4"
                               << "-5"
                               << "5" << Msg::badCycles() << 0 << 0 << "" << 0 << 0;
    QTest::newRow("cycles letters") << "4"
                                    << "x1"
                                    << "5" << Msg::badCycles() << 0 << 0 << "" << 0 << 0;
    QTest::newRow("cycles 1") << "4"
                              << "1"
                              << "5" << QString() << 4 << 1 << "" << 6 << 15;
    QTest::newRow("cycles 80") << "4"
                               << "80"
                               << "5" << QString() << 4 << 80 << "" << 6 << 15;
    // Values above 20 are cut to 20 and the box is rewritten to show it, so run times lie between
    // 21 and 30, not 26 and 35.
    QTest::newRow("minimum 25") << "4"
                                << "5"
                                << "25" << QString() << 4 << 5 << "20" << 21 << 30;
    // Zero, an empty box and letters all run as minimum 0, which gives 1 to 10, and the box is
    // left as the user typed it.
    QTest::newRow("minimum 0") << "4"
                               << "5"
                               << "0" << QString() << 4 << 5 << "" << 1 << 10;
    QTest::newRow("minimum empty") << "4"
                                   << "5"
                                   << "" << QString() << 4 << 5 << "" << 1 << 10;
    QTest::newRow("minimum letters") << "4"
                                     << "5"
                                     << "ab" << QString() << 4 << 5 << "" << 1 << 10;
    // A leading blank is tolerated: " 7" runs as 7, so times go from 8 to 17.
    QTest::newRow("minimum blanks") << "2"
                                    << "5"
                                    << " 7" << QString() << 2 << 5 << "" << 8 << 17;
    // A negative minimum runs as 0 as well, but unlike letters or an empty box it is corrected on
    // screen to "0".
    QTest::newRow("minimum negative") << "4"
                                      << "5"
                                      << "-5" << QString() << 4 << 5 << "0" << 1 << 10;
}

// Validation, the cycle table and tick totals, with draws covering the whole
// random range (0 and just below 1).
void tst_SystemTest::inputs()
{
    QFETCH(QString, zones);
    QFETCH(QString, cycles);
    QFETCH(QString, minimum);
    QFETCH(QString, message);
    QFETCH(int, zoneCount);
    QFETCH(int, cycleCount);
    QFETCH(QString, minimumBox);
    QFETCH(int, lowTime);
    QFETCH(int, highTime);

    Rig rig;
    // The first two draws are the two ends of the range, so even the rows with two zones meet both
    // the lowest and the highest run time. With minimum 5, 0.0 gives 6 and 0.9999 gives 15.
    rig.platform.random.values = { 0.0, 0.9999, 0.42, 0.5, 0.13, 0.77, 0.999999 };
    rig.answer({ ready });
    const bool ok = rig.begin(zones, cycles, minimum);

    if (!message.isEmpty()) {
        QVERIFY(!ok);
        QCOMPARE(rig.platform.prompt.texts(), QStringList { message });
        QCOMPARE(rig.platform.prompt.shown.first().icon, Prompt::Exclamation);
        QCOMPARE(rig.platform.prompt.shown.first().title, QStringLiteral("Verdaline Admin"));
        QVERIFY(rig.platform.http->urls.isEmpty());
        QCOMPARE(rig.host.log, QStringLiteral("Waiting..."));
        QVERIFY(rig.host.beginEnabled);
        QCOMPARE(rig.test->state(), SystemTest::State::NotStarted);
        return;
    }

    QVERIFY(ok);
    QVERIFY(rig.platform.prompt.shown.isEmpty());
    // A box that was not touched leaves a null string, which Qt compares as equal to the empty
    // text in the table.
    QCOMPARE(rig.host.minimumText, minimumBox);
    QCOMPARE(rig.test->zoneCount(), zoneCount);
    QCOMPARE(rig.test->cycleCount(), cycleCount);
    QCOMPARE(rig.test->cycleCommands().size(), cycleCount);
    QCOMPARE(rig.test->cycleTicks().size(), cycleCount);
    bool sawLow = false;
    bool sawHigh = false;
    for (int c = 0; c < cycleCount; ++c) {
        // A command is 255 followed by eight zone times, nine fields in all, whatever the number
        // of zones in use.
        const QStringList f = fieldsOf(rig.test->cycleCommands().at(c));
        QCOMPARE(f.size(), 9);
        QCOMPARE(f.first(), QStringLiteral("255"));
        int expectedTicks = 0;
        for (int k = 1; k <= 8; ++k) {
            bool isNumber = false;
            const int t = f.at(k).toInt(&isNumber);
            QVERIFY(isNumber);
            QCOMPARE(f.at(k), QString::number(t)); // plain decimal, no blanks
            if (k <= zoneCount) {
                QVERIFY2(t >= lowTime && t <= highTime, qPrintable(rig.test->cycleCommands().at(c)));
                sawLow = sawLow || t == lowTime;
                sawHigh = sawHigh || t == highTime;
                // A zone in use takes its run time plus 7 ticks, and an unused one takes a single
                // tick.
                expectedTicks += t + 7;
            } else {
                QCOMPARE(t, 0);
                expectedTicks += 1;
            }
        }
        QCOMPARE(rig.test->cycleTicks().at(c), expectedTicks);
        // The bounds follow from four zones in use and four unused: 4 * (6 + 7) + 4 = 56 and 4 *
        // (15 + 7) + 4 = 92.
        if (zoneCount == 4 && lowTime == 6)
            QVERIFY(expectedTicks >= 56 && expectedTicks <= 92);
    }
    QVERIFY(sawLow && sawHigh);
    if (zoneCount == 8)
        QVERIFY(!rig.test->cycleCommands().first().contains(QLatin1String(":0")));
    // The first cycle is under way: log cleared, Begin disabled, countdown on.
    QVERIFY(rig.host.log.startsWith(QLatin1String("Command sent:  ")));
    QVERIFY(!rig.host.beginEnabled);
    QVERIFY(rig.host.timerActive);
    QCOMPARE(rig.host.timerPeriod, 1000);
    QCOMPARE(rig.test->currentCycle(), 1);
}

void tst_SystemTest::cycleTable_fromRandomDraws()
{
    // 2 zones, minimum 5: draws giving 4 and 9 make the run times 9 and 14.
    Rig rig;
    // A draw r counts as 1 plus the whole part of 10 * r: 0.35 becomes 4 and 0.85 becomes 9. Added
    // to the minimum of 5 they give 9 and 14.
    rig.platform.random.values = { 0.35, 0.85 };
    rig.answer({ ready });
    QVERIFY(rig.begin(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("5")));
    QCOMPARE(rig.test->cycleCommands(), QStringList { QStringLiteral("255:9:14:0:0:0:0:0:0") });
    // (9 + 7) + (14 + 7) for the two zones in use, plus 1 for each of the six unused ones, makes
    // 43.
    QCOMPARE(rig.test->cycleTicks(), QList<qint32> { 43 });

    // Editing the boxes afterwards changes nothing: the table is fixed at Begin.
    rig.host.minimumText = QStringLiteral("9");
    QCOMPARE(rig.test->cycleCommands(), QStringList { QStringLiteral("255:9:14:0:0:0:0:0:0") });

    // The countdown: 42 ticks wait, the 43rd ends the cycle.
    const int before = rig.platform.http->urls.size();
    for (int i = 0; i < 42; ++i)
        rig.tick();
    QCOMPARE(rig.platform.http->urls.size(), before);
    // The totals are counted down in place, so a test that needs the full length of a cycle has to
    // read it before the first tick.
    QCOMPARE(rig.test->cycleTicks().first(), 1);
    rig.tick();
    QCOMPARE(rig.platform.http->urls.size(), before + 1);
    QCOMPARE(rig.test->state(), SystemTest::State::Complete);
}

void tst_SystemTest::requests_exactUrls()
{
    Rig rig;
    // Shows what is escaped in the password: the "&" becomes %26, as it would otherwise end the lp
    // value, while the blank goes out as it is.
    rig.session.password = QStringLiteral("a&b c");
    rig.session.devicePort = 8080;
    rig.platform.random.values = { 0.0 };
    rig.answer({ ready });
    rig.begin(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"));
    // No sequence is running during the countdown, so the reset goes out at once and is the third
    // and last request.
    rig.cancel();
    const QString base = QStringLiteral("http://198.18.0.11:8080/result.cgi?lu=admin&lp=a%26b c");
    QCOMPARE(rig.platform.http->urls,
        (QStringList { base + QStringLiteral("&xs"), base + QStringLiteral("&xi=255:1:0:0:0:0:0:0:0"),
            base + QStringLiteral("&xr") }));

    // An empty password still sends the lp key, with nothing after the equals sign.
    Rig empty;
    empty.session.password.clear();
    empty.answer({ ready });
    empty.begin(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"));
    QCOMPARE(empty.platform.http->urls.first(), QStringLiteral("http://198.18.0.11:80/result.cgi?lu=admin&lp=&xs"));
}

void tst_SystemTest::twoResets_logByteForByte()
{
    Rig rig;
    rig.platform.random.values = { 0.0, 0.5 };
    // Readiness, end of cycle 1, readiness, end of cycle 2.
    rig.answer({ ready, ended(QStringLiteral("NC"), QStringLiteral("3")), ready,
        ended(QStringLiteral("NC"), QStringLiteral("0")) });
    QVERIFY(rig.begin(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("5")));
    rig.runTimer();

    const QString c1 = rig.test->cycleCommands().at(0);
    const QString c2 = rig.test->cycleCommands().at(1);
    // With minimum 5, the draws 0.0 and 0.5 count as 1 and 6, which gives 6 and 11.
    QCOMPARE(c1, QStringLiteral("255:6:11:0:0:0:0:0:0"));
    QCOMPARE(rig.host.log,
        QStringLiteral("Command sent:  ") + c1
            + QStringLiteral(" ... Command Result: NC - WARNING - Possible reset detected (3<)") + CRLF
            + QStringLiteral("Command sent:  ") + c2
            + QStringLiteral(" ... Command Result: NC - WARNING - Possible reset detected (0<)") + CRLF
            + QStringLiteral("Test Complete.  ++ ALERT ++ Number of Resets encountered:  2") + CRLF);
    QVERIFY(rig.host.caretAtEnd);
    // Each cycle sends a status request for readiness, the irrigate command, and a status request
    // for the result, so two "xs" meet where one cycle ends and the next begins.
    QCOMPARE(rig.kinds(), (QStringList { "xs", "xi", "xs", "xs", "xi", "xs" }));
    QCOMPARE(rig.test->resetCount(), 2);
    QCOMPARE(rig.host.status, QStringLiteral("Test Complete"));
    QCOMPARE(rig.test->state(), SystemTest::State::Complete);
    QVERIFY(rig.host.beginEnabled);
    QVERIFY(!rig.host.timerActive);
    QVERIFY(rig.platform.prompt.shown.isEmpty());
}

void tst_SystemTest::endResult_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("last");

    const QString none = QStringLiteral("Test Complete.  No Resets.  All cycles finished. ") + CRLF;
    QTest::newRow("complete") << ended("OK", "7") << "Command Result: Complete (7<)\r\n" << none;
    QTest::newRow("rain") << ended("RN", "2") << "Command Result: Rain (2<)\r\n" << none;
    QTest::newRow("short") << ended("SH", "5") << "Command Result: Short (5<)\r\n" << none;
    QTest::newRow("reset") << ended("NC", "0")
                           << "Command Result: NC - WARNING - Possible reset detected (0<)\r\n"
                           << "Test Complete.  ++ ALERT ++ Number of Resets encountered:  1\r\n";
    // Codes are matched exactly and case matters: an unknown or lower-case rz logs an empty result
    // and does not count as a reset, so the closing line still reports none.
    QTest::newRow("unknown rz") << ended("XY", "4") << "Command Result: \r\n" << none;
    QTest::newRow("lower case rz") << ended("nc", "4") << "Command Result: \r\n" << none;
    QTest::newRow("no rz, no ri") << "cs: OK<br>os: RD<br>"
                                  << "Command Result: \r\n"
                                  << none;
    // Without an ri field the value falls back to a plain 0, with no "<" behind it, since nothing
    // was cut from the reply. A missing os does not keep the cycle from counting as finished.
    QTest::newRow("rz only, default ri") << "cs: OK<br>rz: OK<br>"
                                         << "Command Result: Complete (0)\r\n"
                                         << none;
    // The reply ends right after the 1, so the two-character value has only one character to take
    // and is logged as "1".
    QTest::newRow("value cut short") << "cs: OK<br>os: RD<br>rz: RN<br>ri: 1"
                                     << "Command Result: Rain (1)\r\n"
                                     << none;
}

// One cycle ended by the given status reply: the result line as logged.
void tst_SystemTest::endResult()
{
    QFETCH(QString, reply);
    QFETCH(QString, line);
    QFETCH(QString, last);

    Rig rig;
    rig.answer({ ready, reply });
    rig.begin(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("5"));
    rig.runTimer();
    QCOMPARE(rig.host.log,
        QStringLiteral("Command sent:  ") + rig.test->cycleCommands().first() + QStringLiteral(" ... ") + line
            + last);
}

void tst_SystemTest::refusedIrrigate_waitsWithTwoSecondTicks()
{
    Rig rig;
    // The irrigate reply has no cs field, which is why the log shows "?" as the result. The second
    // status reply repeats, and as it has os RD it also answers the readiness check of the second
    // cycle.
    rig.answer({ ready, ended(QStringLiteral("OK")) }, QStringLiteral("<html>busy</html>"));
    rig.begin(QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("5"));
    QCOMPARE(rig.host.log, QStringLiteral("WARNING Irrigate Command Not Sent, Result:  ? ... "));
    QCOMPARE(rig.host.timerPeriod, 2000);
    QCOMPARE(rig.host.status, QStringLiteral("Currently Running cyle  1 out of  2"));
    // Read before ticking, because the stored total shrinks with every tick.
    const qint32 ticks = rig.test->cycleTicks().first();
    // The refused cycle is waited out in full and counts: the next one starts.
    for (int i = 1; i < ticks; ++i)
        rig.tick();
    QCOMPARE(rig.kinds(), (QStringList { "xs", "xi" }));
    rig.tick();
    // The last tick does three things in one sequence: it asks for the result of cycle 1, checks
    // readiness for cycle 2, and sends the next irrigate command.
    QCOMPARE(rig.kinds(), (QStringList { "xs", "xi", "xs", "xs", "xi" }));
    QCOMPARE(rig.host.status, QStringLiteral("Currently Running cyle  2 out of  2"));
    rig.runTimer();
    QCOMPARE(rig.host.log,
        QStringLiteral("WARNING Irrigate Command Not Sent, Result:  ? ... Command Result: Complete (7<)\r\n"
                       "WARNING Irrigate Command Not Sent, Result:  ? ... Command Result: Complete (7<)\r\n"
                       "Test Complete.  No Resets.  All cycles finished. \r\n"));
}

void tst_SystemTest::giveUp_data()
{
    QTest::addColumn<QString>("reply"); // empty: no reply at all (time-out)
    QTest::addColumn<QString>("line");

    QTest::newRow("busy") << busy << "Cycle not yet finished, Operating Status: BZ\r\n";
    QTest::newRow("waiting") << QString(accepted) << "Cycle not yet finished, Operating Status: WT\r\n";
    QTest::newRow("refused") << "cs: NG<br>os: RD<br>"
                             << "Status Command not accepted..NGRetrying..\r\n";
    QTest::newRow("garbage") << "\x01\x02 <html>"
                             << "Status Command not accepted..?Retrying..\r\n";
    // A null string, unlike an empty one, makes the responder fail the request instead of
    // answering it. Here that is a time-out, logged as 35761; readiness uses a refused connection,
    // logged as 35762.
    QTest::newRow("no reply") << QString() << "Status Command not accepted..Error= 35761 Retrying..\r\n";
}

// A cycle end that never gets an accepted status: ten tries one second apart,
// then the test stops with Begin enabled and nothing more is sent.
void tst_SystemTest::giveUp()
{
    QFETCH(QString, reply);
    QFETCH(QString, line);

    Rig rig;
    int statusCalls = 0;
    rig.platform.http->responder = [&](const QString &url) {
        if (url.contains(QLatin1String("&xi=")))
            return FakeHttpFetch::body(accepted);
        // The first status request is the readiness check and has to succeed, so that the failing
        // replies all fall on the end of the cycle.
        if (++statusCalls == 1)
            return FakeHttpFetch::body(ready);
        return reply.isNull() ? FakeHttpFetch::failure(HttpFetch::TimeoutError) : FakeHttpFetch::body(reply);
    };
    rig.begin(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5"));
    // The log up to here holds the command line, so the comparison below covers just what the
    // failing cycle end adds.
    const QString sent = rig.host.log;
    const qint64 start = rig.platform.clock.monotonicMs();
    rig.runTimer();

    QStringList expected { "xs", "xi" };
    for (int i = 0; i < SystemTest::statusTries; ++i)
        expected << "xs";
    QCOMPARE(rig.kinds(), expected);
    QCOMPARE(rig.host.log,
        sent + line.repeated(SystemTest::statusTries)
            + QStringLiteral("Error sending status commands.  Test was stopped ") + CRLF);
    QVERIFY(!rig.host.caretAtEnd);
    // Ten tries have nine pauses between them, and only pauses move the fake clock. The 9 is
    // statusTries - 1 and has to follow if the number of tries changes.
    QCOMPARE(rig.platform.clock.monotonicMs() - start, qint64(9 * SystemTest::tryPauseMs));
    QCOMPARE(rig.host.status, QStringLiteral("Error sending status command. Stopped"));
    QCOMPARE(rig.test->state(), SystemTest::State::StoppedOnError);
    QVERIFY(rig.host.beginEnabled);
    QVERIFY(!rig.host.timerActive);
    // A late tick after the stop must send nothing.
    rig.tick();
    QCOMPARE(rig.kinds(), expected);
}

void tst_SystemTest::readiness_data()
{
    QTest::addColumn<int>("refusals");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("line");

    QTest::newRow("busy twice") << 2 << busy << "Cycle not yet finished, Operating Status: BZ\r\n";
    QTest::newRow("refused nine times") << 9 << "cs: NG<br>"
                                        << "Initial Status Command not accepted..NGRetrying..\r\n";
    QTest::newRow("no reply once") << 1 << QString()
                                   << "Initial Status Command not accepted..Error= 35762 Retrying..\r\n";
    QTest::newRow("busy ten times") << 10 << busy << "Cycle not yet finished, Operating Status: BZ\r\n";
    QTest::newRow("refused ten times") << 10 << "cs: X?<br>"
                                       << "Initial Status Command not accepted..X?Retrying..\r\n";
}

// The readiness check before an irrigate command: tried again up to ten times
// one second apart, then the test halts, with Begin disabled.
void tst_SystemTest::readiness()
{
    QFETCH(int, refusals);
    QFETCH(QString, reply);
    QFETCH(QString, line);

    Rig rig;
    int statusCalls = 0;
    rig.platform.http->responder = [&](const QString &url) {
        if (url.contains(QLatin1String("&xi=")))
            return FakeHttpFetch::body(accepted);
        // The given number of requests fail and the next one is answered with ready. With 10
        // refusals the ready reply is never reached, because the tries run out first.
        if (++statusCalls > refusals)
            return FakeHttpFetch::body(ready);
        return reply.isNull() ? FakeHttpFetch::failure(HttpFetch::ConnectionRefusedError)
                              : FakeHttpFetch::body(reply);
    };
    rig.begin(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("5"));

    QVERIFY(rig.host.log.startsWith(line.repeated(std::min(refusals, SystemTest::statusTries))));
    // Every failed try is followed by a pause except the tenth: 2 refusals take 2000 ms, 9 take
    // 9000 ms, and 10 also take 9000 ms. There is no start value to subtract, so the fake clock
    // has to begin at 0.
    QCOMPARE(
        rig.platform.clock.monotonicMs(), qint64((std::min(refusals, 10) - (refusals >= 10 ? 1 : 0)) * 1000));
    // Holds for both outcomes: the test is either running or halted. This differs from giveUp,
    // where the stop at the end of a cycle enables Begin again.
    QVERIFY(!rig.host.beginEnabled);
    if (refusals >= SystemTest::statusTries) {
        QCOMPARE(statusCalls, SystemTest::statusTries);
        QCOMPARE(rig.host.log, line.repeated(SystemTest::statusTries));
        QCOMPARE(rig.host.status, QStringLiteral("Controller is not Ready for a command"));
        QCOMPARE(rig.test->state(), SystemTest::State::HaltedNotReady);
        QVERIFY(!rig.host.timerActive);
        QVERIFY(!rig.kinds().contains("xi"));
    } else {
        QCOMPARE(rig.kinds().last(), QStringLiteral("xi"));
        QVERIFY(rig.host.log.endsWith(
            QStringLiteral("Command sent:  ") + rig.test->cycleCommands().first() + QStringLiteral(" ... ")));
        QVERIFY(rig.host.timerActive);
    }
}

void tst_SystemTest::cancelAndClose_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("action"); // cancel, close, destroy
    QTest::addColumn<QStringList>("requests");

    // A request in flight when Cancel or the close comes has been sent; it is
    // the last one before Cancel's reset.
    const QStringList firstEndStatus { "xs", "xi", "xs" };
    QTest::newRow("cancel in countdown") << "countdown"
                                         << "cancel" << QStringList { "xs", "xi", "xr" };
    QTest::newRow("close in countdown") << "countdown"
                                        << "close" << QStringList { "xs", "xi" };
    QTest::newRow("cancel during readiness status") << "readiness status"
                                                    << "cancel" << QStringList { "xs", "xr" };
    QTest::newRow("close during readiness status") << "readiness status"
                                                   << "close" << QStringList { "xs" };
    QTest::newRow("cancel during end status") << "end status"
                                              << "cancel" << (firstEndStatus + QStringList { "xr" });
    QTest::newRow("close during end status") << "end status"
                                             << "close" << firstEndStatus;
    QTest::newRow("destroyed during end status") << "end status"
                                                 << "destroy" << firstEndStatus;
    QTest::newRow("cancel during next readiness status")
        << "next readiness status"
        << "cancel" << (firstEndStatus + QStringList { "xs", "xr" });
    // Cancel comes in the pause after the first busy reply, so the second try is never sent and
    // the reset follows directly.
    QTest::newRow("cancel between busy end statuses") << "busy end status"
                                                      << "cancel" << (firstEndStatus + QStringList { "xr" });
    QTest::newRow("close between busy end statuses") << "busy end status"
                                                     << "close" << firstEndStatus;
    QTest::newRow("destroyed between busy end statuses") << "busy end status"
                                                         << "destroy" << firstEndStatus;
}

// Cancel and closing the window are final: nothing but Cancel's reset is sent
// after them, whenever they come.
void tst_SystemTest::cancelAndClose()
{
    QFETCH(QString, when);
    QFETCH(QString, action);
    QFETCH(QStringList, requests);

    Rig rig;
    // The two busy replies keep the cycle end retrying, so there is a pause for the action to fall
    // into. A test that wrongly went on would find valid answers ready and send extra requests.
    if (when == QLatin1String("busy end status"))
        rig.answer({ ready, busy, busy, ended("OK"), ready, ended("OK") });
    else
        rig.answer({ ready, ended("OK"), ready, ended("OK") });

    bool done = false;
    // Runs at most once, because the pause hook can be called again after the action has been
    // taken.
    auto act = [&] {
        if (done)
            return;
        done = true;
        if (action == QLatin1String("cancel"))
            rig.cancel();
        else if (action == QLatin1String("close"))
            rig.host.close(*rig.test);
        else
            rig.destroy();
    };

    // Which status request is held (slow) while the user acts.
    const QHash<QString, int> heldStatus { { QStringLiteral("readiness status"), 1 },
        { QStringLiteral("end status"), 2 }, { QStringLiteral("next readiness status"), 3 } };
    int statuses = 0;
    if (heldStatus.contains(when)) {
        // Only status requests raise the counter, as the URL is tested first. Just the one whose
        // number matches is held; those before and after it are answered normally.
        rig.platform.http->hangs = [&statuses, held = heldStatus.value(when)](const QString &url) {
            return url.endsWith(QLatin1String("&xs")) && ++statuses == held;
        };
        // After a Cancel the held request still has to be answered, since the reset waits for the
        // running sequence to end.
        rig.whileHeld = [&] {
            act();
            // A request that the window did not abandon gets its answer.
            rig.platform.http->release();
        };
    } else if (when == QLatin1String("busy end status")) {
        // The pause after the first busy reply.
        rig.host.onPause = [&] {
            if (rig.host.log.endsWith(QStringLiteral("BZ\r\n")))
                act();
        };
    }

    // In the readiness row the action already happens inside this call. The rows about the end of
    // a cycle reach it only in the loop of ticks further down.
    rig.begin(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("5"));
    if (when == QLatin1String("countdown")) {
        rig.tick();
        rig.tick();
        act();
    }
    // Whatever the timer would still do, nothing more happens.
    for (int i = 0; i < 200 && rig.test; ++i)
        rig.tick();
    // Two zones with minimum 5 need at most 2 * 22 + 6 = 50 ticks a cycle, so 200 ticks would
    // carry both cycles to the end. The action must have happened by now, and a test still alive
    // has had every chance to send more.
    QVERIFY(done);
    QCOMPARE(rig.kinds(), requests);
    QVERIFY(rig.platform.http->held.isEmpty());
    QVERIFY(!rig.host.timerActive);
    // Begin stays disabled after Cancel as well, although the test is over then.
    QVERIFY(!rig.host.beginEnabled);
    if (action == QLatin1String("cancel")) {
        QVERIFY(rig.host.log.endsWith(QStringLiteral("\r\nCancel Button Clicked. Test Stopped.")));
        QCOMPARE(rig.host.status, QStringLiteral("Test stopped by User. "));
        QCOMPARE(rig.test->state(), SystemTest::State::StoppedByUser);
    } else if (action == QLatin1String("close")) {
        QCOMPARE(rig.test->state(), SystemTest::State::Closed);
    }
    if (rig.test)
        QVERIFY(!rig.host.log.contains(QLatin1String("Test Complete")));
}

void tst_SystemTest::beginAfterComplete_startsAfresh()
{
    Rig rig;
    // Each run uses one draw: 0.1 gives a run time of 7 and 0.2 gives 8, so the second command
    // differs from the first only if the table is drawn anew.
    rig.platform.random.values = { 0.1, 0.2, 0.3 };
    rig.answer({ ready, ended("NC"), ready, ended("OK") });
    rig.begin(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("5"));
    rig.runTimer();
    QVERIFY(rig.host.log.endsWith(QStringLiteral("encountered:  1\r\n")));
    QVERIFY(rig.host.beginEnabled);
    const QString first = rig.test->cycleCommands().first();

    // The scripted replies carry on where the first run left them, so this run gets the third one
    // as readiness and the fourth as its result.
    QVERIFY(rig.begin(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("5")));
    QCOMPARE(rig.test->currentCycle(), 1);
    QCOMPARE(rig.test->resetCount(), 0);
    QVERIFY(rig.test->cycleCommands().first() != first);
    // Comparing the whole log shows that Begin cleared the text of the first run, and a reset
    // count of 0 that the earlier reset is not carried over.
    QCOMPARE(rig.host.log, Msg::commandSent(rig.test->cycleCommands().first()));
    rig.runTimer();
    QVERIFY(rig.host.log.endsWith(Msg::completeNoResets()));
}

// Provides a main() with a QCoreApplication, so no display is needed, yet there is an event loop
// for the timers and for qWaitFor. The moc output is included below because the Q_OBJECT class is
// declared in a source file.
QTEST_GUILESS_MAIN(tst_SystemTest)
#include "tst_systemtest.moc"
