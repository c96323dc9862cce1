/*
 * Drives the system test window through whole runs over a fake HTTP layer and compares the
 * requests sent, the log, the labels and the timer. A Fixture owns the platform, a real clock, the
 * link and the window; open() scripts the login, and answer() sets what later requests get back.
 * Call open() first and set answer() before Run is clicked, since that click already asks for the
 * status. Through the hangs hook a request is held open, and release() lets it end; the later
 * tests cancel, close or destroy the window at such a moment and check what is still sent.
 */
#include "garden.h"
#include "platform/qtservices.h"
#include "probes.h"
#include "sequences.h"
#include "systemtestfixture.h"
#include "testing/systemtestmessages.h"

#include <QSignalSpy>

using namespace SystemTestWindow;
namespace Msg = SystemTestMessages;

namespace {

// The controller is idle and its last cycle went well. The log quotes the ri value together with
// the character after it, so a cycle ended by this reply reads "Complete (8<)" in runsToTheEnd.
const QString ready = QStringLiteral("cs: OK<br>os: RD<br>rz: OK<br>ri: 8<br>");
const QString accepted = QStringLiteral("cs: OK<br>os: WT<br>");
const QString loginReply = QStringLiteral("ur:admin<br>un:Garden<br>");

struct Fixture
{
    Fixture()
    {
        Garden::select(link.session);
        // The pauses between status tries run on the real clock.
        test.platform.clock = &clock;
        window = std::make_unique<frmSystemTest>(link, test.platform);
    }

    // The login runs inside openWindow(), so the script that types the password and the reply to
    // the login must both be queued before it. One of each is queued per call, which lets a test
    // call open() again on the same window after closing it.
    bool open()
    {
        test.modal.scripts << typePassword(QStringLiteral("qz"));
        test.http->answers << FakeHttpFetch::body(loginReply);
        return openWindow(*window);
    }

    // Status requests are answered from the list (the last one repeats).
    void answer(QStringList statuses)
    {
        // The list is captured by value and the lambda is mutable, so it uses up its own copy as
        // requests come in. Given { ready, busy }, the first &xs gets ready and the later ones get
        // busy, since takeFirst() is not used on the last entry. The list must not be empty,
        // because first() needs an element. Requests of other kinds get the accepted reply.
        test.http->responder = [statuses](const QString &url) mutable {
            if (url.endsWith(QLatin1String("&xs")))
                return FakeHttpFetch::body(statuses.size() > 1 ? statuses.takeFirst() : statuses.first());
            return FakeHttpFetch::body(accepted);
        };
    }

    // Reduces the sent URLs to their command names, in order. Without its first two parts between
    // "&" signs, "...?lu=admin&lp=qz&xi=0:5" leaves "xi=0:5", and the text before "=" is "xi". The
    // login URL has just those two parts and gives an empty string, which is why the expected
    // lists start with "".
    QStringList kinds() const
    {
        QStringList out;
        for (const QString &url : test.http->urls)
            out << url.section(QLatin1Char('&'), 2).section(QLatin1Char('='), 0, 0);
        return out;
    }

    // toPlainText() separates lines with "\n" while the window's logText() has "\r\n", so the two
    // need converting before they are compared.
    QString shownLog() { return control<QPlainTextEdit>(*window, "txtLog")->toPlainText(); }

    TestPlatform test;
    QtClock clock;
    modbrowserlink link;
    // Declared last so that it is destroyed first, while the link, the clock and the platform it
    // was built on still exist.
    std::unique_ptr<frmSystemTest> window;
};

} // namespace

// A slot ending in _data fills the table of rows for the test of the same name. The tests build
// their own Fixture, so no window, session or request list carries over from one to the next.
class tst_SystemTestWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void opensAfterLogin();
    void runsToTheEnd();
    void refusedInput_showsMessage();
    void cancelStopsForGood();
    void finishedStopsAndReopensFresh();
    void cancelDuringSlowStatus_data();
    void cancelDuringSlowStatus();
    void closedDuringSlowStatus_data();
    void closedDuringSlowStatus();
    void destroyedWhileWaiting_data();
    void destroyedWhileWaiting();
    void disabledControlsDuringRequest_haveNoEffectLater();
};

void tst_SystemTestWindow::cleanup()
{
    // Qt Test calls this after each test function and data row. The local Fixture is destroyed by
    // then, even if a failed check returned early, so a window found here was left behind.
    VERIFY_NO_WINDOW_LEFT();
}

void tst_SystemTestWindow::opensAfterLogin()
{
    Fixture f;
    QVERIFY(f.open());
    frmSystemTest &w = *f.window;
    QVERIFY(w.isVisible());
    QCOMPARE(w.objectName(), QStringLiteral("frmSystemTest"));
    QCOMPARE(w.windowTitle(), QStringLiteral("SystemTest"));
    // The login is the one request that opening makes; a status request sent this early would show
    // up in the list.
    QCOMPARE(f.test.http->urls, QStringList { "http://198.18.0.11:80/ergetcfg.cgi?lu=admin&lp=qz" });
    QCOMPARE(f.test.http->timeouts, QList<int> { 60 });

    QCOMPARE(label(w, "lblDevName"), QStringLiteral("Garden  (198.18.0.11:80)"));
    QCOMPARE(label(w, "lblprocedure"),
        QStringLiteral(
            "This procedure will test for complete cycle operation.  Valves should be connected, water "
            "should be off (shut off manually at valve). Set Operating Mode to LOCAL.  This test is "
            "not normally required."));
    QCOMPARE(label(w, "lblinstructions"), QStringLiteral("Shut off water before testing."));
    QCOMPARE(label(w, "Label1"), QStringLiteral("System Test"));
    QCOMPARE(label(w, "lblStatus"), QStringLiteral("Not Started"));
    QCOMPARE(control<QLineEdit>(w, "txtminOn")->text(), QStringLiteral("5"));
    QCOMPARE(control<QLineEdit>(w, "txtCycles")->text(), QStringLiteral("80"));
    QCOMPARE(control<QLineEdit>(w, "txtZones")->text(), QStringLiteral("4"));
    QCOMPARE(control<QLineEdit>(w, "txtZones")->maxLength(), 1);
    QCOMPARE(control<QLineEdit>(w, "txtCycles")->maxLength(), 2);
    QCOMPARE(control<QLineEdit>(w, "txtminOn")->maxLength(), 2);
    QCOMPARE(f.shownLog(), QStringLiteral("Waiting..."));
    // No reply is kept in a hidden box: the only text box is the log.
    QCOMPARE(w.findChildren<QPlainTextEdit *>().size(), 1);
    QVERIFY(control<QAbstractButton>(w, "cmdRun")->isEnabled());
    QVERIFY(!w.timer()->isActive());
    QCOMPARE(control<QLabel>(w, "Label1")->font().pointSize(), 18);
    QVERIFY(control<QLabel>(w, "Label1")->font().bold());
    QCOMPARE(control<QLabel>(w, "lblprocedure")->font().pointSizeF(), 8.25);
    QVERIFY(control<QLabel>(w, "lblinstructions")->font().bold());

    // Centred across, 500 twips above the centre of the (1280 x 1024) screen.
    // (Within the few pixels of the frame that the platform adds around it.)
    const QPoint centre = w.frameGeometry().center();
    // At 15 twips to the pixel, 500 twips are about 33 pixels. The centre should therefore be near
    // x = 1280 / 2 = 640 and y = 1024 / 2 - 33 = 479, with 4 pixels allowed either way.
    QVERIFY2(qAbs(centre.x() - 640) <= 4 && qAbs(centre.y() - (512 - 33)) <= 4,
        qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    w.close();
}

void tst_SystemTestWindow::runsToTheEnd()
{
    Fixture f;
    QVERIFY(f.open());
    frmSystemTest &w = *f.window;
    // Used in this order: ready before cycle 1, a reset seen at its end (rz: NC, ri: 3), ready
    // before cycle 2, and ready at its end.
    f.answer({ ready, QStringLiteral("cs: OK<br>os: RD<br>rz: NC<br>ri: 3<br>"), ready, ready });
    control<QLineEdit>(w, "txtZones")->setText(QStringLiteral("1"));
    control<QLineEdit>(w, "txtCycles")->setText(QStringLiteral("2"));
    control<QLineEdit>(w, "txtminOn")->setText(QStringLiteral("0"));
    click(w, "cmdRun");
    QVERIFY(!control<QAbstractButton>(w, "cmdRun")->isEnabled());
    QCOMPARE(label(w, "lblStatus"), QStringLiteral("Currently Running cyle  1 out of  2"));
    QCOMPARE(w.timer()->interval(), 1000);
    QVERIFY(w.timer()->isActive());

    // The state is checked together with the timer, because the timer alone could also be stopped
    // at some point before the last cycle has been judged.
    QVERIFY(runFast(
        w, [&] { return !w.timer()->isActive() && w.test().state() == SystemTest::State::Complete; }));
    const QStringList commands = w.test().cycleCommands();
    // The reset at the end of cycle 1 is logged as a warning and counted, but it does not stop the
    // run: cycle 2 still goes out, and the closing line gives the count of 1.
    const QString expected = QStringLiteral("Command sent:  ") + commands.at(0)
        + QStringLiteral(
            " ... Command Result: NC - WARNING - Possible reset detected (3<)\r\nCommand sent:  ")
        + commands.at(1) + QStringLiteral(" ... Command Result: Complete (8<)\r\n")
        + QStringLiteral("Test Complete.  ++ ALERT ++ Number of Resets encountered:  1\r\n");
    QCOMPARE(w.logText(), expected);
    QCOMPARE(f.shownLog(), QString(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QCOMPARE(label(w, "lblStatus"), QStringLiteral("Test Complete"));
    QVERIFY(control<QAbstractButton>(w, "cmdRun")->isEnabled());
    // The login, then status, irrigate and status again for each of the two cycles.
    QCOMPARE(f.kinds(), (QStringList { "", "xs", "xi", "xs", "xs", "xi", "xs" }));
    QVERIFY(!QApplication::overrideCursor());
    w.close();
}

void tst_SystemTestWindow::refusedInput_showsMessage()
{
    Fixture f;
    QVERIFY(f.open());
    frmSystemTest &w = *f.window;
    control<QLineEdit>(w, "txtZones")->setText(QStringLiteral("9"));
    click(w, "cmdRun");
    QCOMPARE(f.test.prompt.texts(), QStringList { Msg::badZones() });
    QCOMPARE(f.test.prompt.shown.first().icon, Prompt::Exclamation);
    // Just the login so far: the input is checked before anything goes to the controller.
    QCOMPARE(f.test.http->urls.size(), 1);
    QCOMPARE(f.shownLog(), QStringLiteral("Waiting..."));
    QVERIFY(control<QAbstractButton>(w, "cmdRun")->isEnabled());

    control<QLineEdit>(w, "txtZones")->setText(QStringLiteral("2"));
    control<QLineEdit>(w, "txtminOn")->setText(QStringLiteral("25"));
    f.answer({ ready });
    click(w, "cmdRun");
    // Too many minutes do not stop the run as a wrong zone number does. The value is cut to the
    // limit and written back to the box, so 25 becomes 20.
    QCOMPARE(control<QLineEdit>(w, "txtminOn")->text(), QStringLiteral("20"));
    w.close();
}

void tst_SystemTestWindow::cancelStopsForGood()
{
    Fixture f;
    QVERIFY(f.open());
    frmSystemTest &w = *f.window;
    // The first status lets cycle 1 start; the busy one then repeats, so the cycle never appears
    // to end and the window keeps trying.
    f.answer({ ready, QStringLiteral("cs: OK<br>os: BZ<br>") });
    control<QLineEdit>(w, "txtZones")->setText(QStringLiteral("1"));
    control<QLineEdit>(w, "txtCycles")->setText(QStringLiteral("5"));
    click(w, "cmdRun");
    // The end status stays busy; Cancel comes during the pause between tries.
    QVERIFY(runFast(w, [&] {
        if (!w.logText().contains(QLatin1String("Operating Status: BZ")))
            return false;
        click(w, "cmdCancel");
        return true;
    }));
    // The pause ends at once: the reset does not wait for the rest of its
    // second.
    QCoreApplication::processEvents();
    // A second round, for work queued by the first. A timed wait here would also accept a reset
    // that came only after the full pause.
    QCoreApplication::processEvents();
    QVERIFY(!w.running());
    QCOMPARE(w.logText().count(QLatin1String("Operating Status: BZ")), 1);
    const int sent = f.test.http->urls.size();
    QCOMPARE(f.kinds().last(), QStringLiteral("xr"));
    // Longer than the one-second pause, so a try that was still scheduled would add a URL.
    QTest::qWait(1500);
    QCOMPARE(f.test.http->urls.size(), sent);
    QVERIFY(w.logText().endsWith(QStringLiteral("\r\nCancel Button Clicked. Test Stopped.")));
    QCOMPARE(label(w, "lblStatus"), QStringLiteral("Test stopped by User. "));
    // After Cancel, Run stays disabled, unlike after a completed test, where it is enabled again.
    QVERIFY(!control<QAbstractButton>(w, "cmdRun")->isEnabled());
    QVERIFY(!w.timer()->isActive());
    w.close();
}

void tst_SystemTestWindow::finishedStopsAndReopensFresh()
{
    Fixture f;
    QVERIFY(f.open());
    frmSystemTest &w = *f.window;
    QSignalSpy closed(&w, &frmSystemTest::closed);
    f.answer({ ready });
    click(w, "cmdRun");
    QVERIFY(w.timer()->isActive());
    click(w, "cmdfinished");
    QVERIFY(!w.isVisible());
    QCOMPARE(closed.count(), 1);
    QVERIFY(!w.timer()->isActive());
    const int sent = f.test.http->urls.size();
    QCOMPARE(f.kinds().last(), QStringLiteral("xi")); // no reset on closing
    QTest::qWait(50);
    QCOMPARE(f.test.http->urls.size(), sent);

    // The same window object is opened again, with a new login. Nothing of the stopped run may
    // show: the label, the log, Run and the state are back at their first values.
    QVERIFY(f.open());
    QCOMPARE(label(w, "lblStatus"), QStringLiteral("Not Started"));
    QCOMPARE(f.shownLog(), QStringLiteral("Waiting..."));
    QVERIFY(control<QAbstractButton>(w, "cmdRun")->isEnabled());
    QCOMPARE(w.test().state(), SystemTest::State::NotStarted);
    w.close();
    QCOMPARE(closed.count(), 2);
}

void tst_SystemTestWindow::cancelDuringSlowStatus_data()
{
    QTest::addColumn<int>("heldStatus"); // the status request that is slow, from 1
    QTest::addColumn<QStringList>("requests");

    // With the first status held, no cycle has started, so no xi is expected. With the second
    // held, cycle 1 has already been sent and its xi comes before the reset.
    QTest::newRow("readiness before the first cycle") << 1 << QStringList { "", "xs", "xr" };
    QTest::newRow("end of the first cycle") << 2 << QStringList { "", "xs", "xi", "xs", "xr" };
}

// Cancel clicked while a status request waits for a slow controller: the
// test stops, the reset goes out once the request has ended, and nothing
// else is sent.
void tst_SystemTestWindow::cancelDuringSlowStatus()
{
    QFETCH(int, heldStatus);
    QFETCH(QStringList, requests);

    Fixture f;
    QVERIFY(f.open());
    frmSystemTest &w = *f.window;
    f.answer({ ready });
    control<QLineEdit>(w, "txtZones")->setText(QStringLiteral("1"));
    control<QLineEdit>(w, "txtCycles")->setText(QStringLiteral("2"));
    control<QLineEdit>(w, "txtminOn")->setText(QStringLiteral("0"));
    int statuses = 0;
    // The && keeps the counter from moving on requests other than status ones, so heldStatus = 2
    // means the second &xs even though an xi lies between the two.
    f.test.http->hangs
        = [&](const QString &url) { return url.endsWith(QLatin1String("&xs")) && ++statuses == heldStatus; };
    click(w, "cmdRun");
    QVERIFY(runFast(w, [&] { return !f.test.http->held.isEmpty(); }));

    // Begin and the boxes wait for the request; Cancel and Finished do not.
    for (const char *name : { "cmdRun", "txtZones", "txtCycles", "txtminOn" })
        QVERIFY2(!control<QWidget>(w, name)->isEnabled(), name);
    for (const char *name : { "cmdCancel", "cmdfinished" })
        QVERIFY2(control<QWidget>(w, name)->isEnabled(), name);
    click(w, "cmdCancel");
    // Cancel does not send the reset alongside the request that is still out.
    QCOMPARE(f.kinds().last(), QStringLiteral("xs"));
    QVERIFY(f.test.http->release());

    QVERIFY(waitIdle(w));
    QCOMPARE(f.kinds(), requests);
    QCOMPARE(label(w, "lblStatus"), QStringLiteral("Test stopped by User. "));
    QVERIFY(w.logText().endsWith(Msg::cancelled()));
    // The held request ends with a ready status, which would normally be logged as the result of
    // the cycle. After Cancel it must no longer be judged.
    QVERIFY(!w.logText().contains(QLatin1String("Command Result")));
    QVERIFY(!w.timer()->isActive());
    QVERIFY(!control<QAbstractButton>(w, "cmdRun")->isEnabled());
    QVERIFY(f.test.prompt.shown.isEmpty());
    QVERIFY(w.isVisible());
    w.close();
}

void tst_SystemTestWindow::closedDuringSlowStatus_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("close box") << "close box";
    QTest::newRow("Finished") << "cmdfinished";
}

// The window closed while a status request is out: the request is abandoned
// and nothing more is sent, not even the reset.
void tst_SystemTestWindow::closedDuringSlowStatus()
{
    QFETCH(QString, how);

    Fixture f;
    QVERIFY(f.open());
    frmSystemTest &w = *f.window;
    QSignalSpy closed(&w, &ControllerWindow::closed);
    f.answer({ ready });
    f.test.http->hangs = [](const QString &url) { return url.endsWith(QLatin1String("&xs")); };
    click(w, "cmdRun");
    QCOMPARE(f.test.http->held.size(), 1);
    // Kept as a starting value, so that the check below counts just the request abandoned by
    // closing.
    const int cancels = f.test.http->cancels;

    if (how == QLatin1String("close box"))
        w.close();
    else
        click(w, "cmdfinished");
    QVERIFY(waitIdle(w));
    QVERIFY(!w.isVisible());
    QCOMPARE(closed.count(), 1);
    QVERIFY(f.test.http->held.isEmpty());
    QCOMPARE(f.test.http->cancels, cancels + 1);
    // No xr here: unlike Cancel, closing the window by itself asks for no reset.
    QCOMPARE(f.kinds(), (QStringList { "", "xs" }));
    QCOMPARE(w.test().state(), SystemTest::State::Closed);
    QVERIFY(!w.timer()->isActive());
    QVERIFY(f.test.prompt.shown.isEmpty());
    QVERIFY(!QApplication::overrideCursor());
}

void tst_SystemTestWindow::destroyedWhileWaiting_data()
{
    QTest::addColumn<bool>("inRequest"); // else in the pause between two tries

    QTest::newRow("during a status request") << true;
    QTest::newRow("during the pause between tries") << false;
}

// The window destroyed while its test waits: nothing of the test runs
// afterwards and nothing more is sent.
void tst_SystemTestWindow::destroyedWhileWaiting()
{
    QFETCH(bool, inRequest);

    Fixture f;
    QVERIFY(f.open());
    frmSystemTest &w = *f.window;
    control<QLineEdit>(w, "txtZones")->setText(QStringLiteral("1"));
    control<QLineEdit>(w, "txtCycles")->setText(QStringLiteral("1"));
    if (inRequest) {
        f.answer({ ready });
        f.test.http->hangs = [](const QString &url) { return url.endsWith(QLatin1String("&xs")); };
        click(w, "cmdRun");
        QCOMPARE(f.test.http->held.size(), 1);
    } else {
        // The readiness check finds a cycle still running and waits a second.
        f.answer({ QStringLiteral("cs: OK<br>os: BZ<br>") });
        click(w, "cmdRun");
        QVERIFY(w.logText().contains(QLatin1String("Operating Status: BZ")));
        QVERIFY(w.running());
    }
    const QStringList sent = f.kinds();

    // From here on w refers to a destroyed window, so the remaining checks go through the fixture
    // alone.
    f.window.reset();
    QVERIFY(f.test.http->held.isEmpty());
    // False means that no request was held any more: the window took its own request down with it.
    QVERIFY(!f.test.http->release());
    // Past the end of the pause: nothing wakes up.
    QTest::qWait(SystemTest::tryPauseMs + 200);
    QCOMPARE(f.kinds(), sent);
    QVERIFY(f.test.prompt.shown.isEmpty());
}

// Begin and the boxes are disabled while a request is out: a click or typing
// there does nothing, then or once the request has ended.
void tst_SystemTestWindow::disabledControlsDuringRequest_haveNoEffectLater()
{
    Fixture f;
    QVERIFY(f.open());
    frmSystemTest &w = *f.window;
    f.answer({ ready });
    control<QLineEdit>(w, "txtZones")->setText(QStringLiteral("1"));
    control<QLineEdit>(w, "txtCycles")->setText(QStringLiteral("3"));
    f.test.http->hangs = [](const QString &url) { return url.endsWith(QLatin1String("&xs")); };
    click(w, "cmdRun");
    QCOMPARE(f.test.http->held.size(), 1);

    click(w, "cmdRun");
    QTest::keyClicks(control<QLineEdit>(w, "txtZones"), QStringLiteral("7"));
    QTest::keyClick(control<QLineEdit>(w, "txtCycles"), Qt::Key_Backspace);
    // Set before the release, so that later status requests of this run are not held as well.
    f.test.http->hangs = nullptr;
    QVERIFY(f.test.http->release());
    QVERIFY(waitIdle(w));

    // A single xi: the second click on Run did not start another run after the first one got its
    // status.
    QCOMPARE(f.kinds(), (QStringList { "", "xs", "xi" }));
    QCOMPARE(w.logText(), Msg::commandSent(w.test().cycleCommands().first()));
    // The count read when Run was clicked, which the Backspace typed during the request did not
    // change.
    QCOMPARE(w.test().cycleCount(), 3);
    QCOMPARE(control<QLineEdit>(w, "txtZones")->text(), QStringLiteral("1"));
    QCOMPARE(control<QLineEdit>(w, "txtCycles")->text(), QStringLiteral("3"));
    QVERIFY(f.test.prompt.shown.isEmpty());
    QVERIFY(w.timer()->isActive());
    w.close();
}

QTEST_MAIN(tst_SystemTestWindow)
#include "tst_systemtestwindow.moc"
