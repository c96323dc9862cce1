#include "platform/qtservices.h"
#include "probes.h"
#include "systemtestfixture.h"
#include "testing/systemtestmessages.h"

#include <QSignalSpy>

using namespace SystemTestWindow;
namespace Msg = SystemTestMessages;

namespace {

const QString ready = QStringLiteral("cs: OK<br>os: RD<br>rz: OK<br>ri: 8<br>");
const QString accepted = QStringLiteral("cs: OK<br>os: WT<br>");
const QString loginReply = QStringLiteral("ur:admin<br>un:Garden<br>");

struct Fixture
{
    Fixture()
    {
        link.session.deviceIp = QStringLiteral("198.18.0.11");
        link.session.devicePort = 80;
        link.session.deviceName = QStringLiteral("Garden");
        link.session.deviceType = QStringLiteral("VD8");
        // The pauses between status tries run on the real clock.
        test.platform.clock = &clock;
        window = std::make_unique<frmSystemTest>(link, test.platform);
    }

    bool open()
    {
        test.modal.scripts << typePassword(QStringLiteral("qz"));
        test.http->answers << FakeHttpFetch::body(loginReply);
        return loginAndOpen(*window, LoginVariant::SystemTest, link, test.platform);
    }

    // Status requests are answered from the list (the last one repeats).
    void answer(QStringList statuses)
    {
        test.http->responder = [statuses](const QString &url) mutable {
            if (url.endsWith(QLatin1String("&xs")))
                return FakeHttpFetch::body(statuses.size() > 1 ? statuses.takeFirst() : statuses.first());
            return FakeHttpFetch::body(accepted);
        };
    }

    QStringList kinds() const
    {
        QStringList out;
        for (const QString &url : test.http->urls)
            out << url.section(QLatin1Char('&'), 2).section(QLatin1Char('='), 0, 0);
        return out;
    }

    QString shownLog() { return control<QPlainTextEdit>(*window, "txtLog")->toPlainText(); }

    TestPlatform test;
    QtClock clock;
    modbrowserlink link;
    std::unique_ptr<frmSystemTest> window;
};

} // namespace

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
};

void tst_SystemTestWindow::cleanup()
{
    QVERIFY2(Probe::visibleWindows().isEmpty(), qPrintable(Probe::visibleWindows().join(u' ')));
}

void tst_SystemTestWindow::opensAfterLogin()
{
    Fixture f;
    QVERIFY(f.open());
    frmSystemTest &w = *f.window;
    QVERIFY(w.isVisible());
    QCOMPARE(w.objectName(), QStringLiteral("frmSystemTest"));
    QCOMPARE(w.windowTitle(), QStringLiteral("SystemTest"));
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
    QVERIFY(!control<QPlainTextEdit>(w, "txthttp")->isVisible());
    QCOMPARE(control<QPlainTextEdit>(w, "txthttp")->toPlainText(), loginReply);
    QVERIFY(control<QAbstractButton>(w, "cmdRun")->isEnabled());
    QVERIFY(!w.timer()->isActive());
    QCOMPARE(control<QLabel>(w, "Label1")->font().pointSize(), 18);
    QVERIFY(control<QLabel>(w, "Label1")->font().bold());
    QCOMPARE(control<QLabel>(w, "lblprocedure")->font().pointSizeF(), 8.25);
    QVERIFY(control<QLabel>(w, "lblinstructions")->font().bold());

    // Centred across, 500 twips above the centre of the (1280 x 1024) screen.
    // (Within the few pixels of the frame that the platform adds around it.)
    const QPoint centre = w.frameGeometry().center();
    QVERIFY2(qAbs(centre.x() - 640) <= 4 && qAbs(centre.y() - (512 - 33)) <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    w.close();
}

void tst_SystemTestWindow::runsToTheEnd()
{
    Fixture f;
    QVERIFY(f.open());
    frmSystemTest &w = *f.window;
    f.answer({ ready, QStringLiteral("cs: OK<br>os: RD<br>rz: NC<br>ri: 3<br>"), ready, ready });
    control<QLineEdit>(w, "txtZones")->setText(QStringLiteral("1"));
    control<QLineEdit>(w, "txtCycles")->setText(QStringLiteral("2"));
    control<QLineEdit>(w, "txtminOn")->setText(QStringLiteral("0"));
    click(w, "cmdRun");
    QVERIFY(!control<QAbstractButton>(w, "cmdRun")->isEnabled());
    QCOMPARE(label(w, "lblStatus"), QStringLiteral("Currently Running cyle  1 out of  2"));
    QCOMPARE(w.timer()->interval(), 1000);
    QVERIFY(w.timer()->isActive());

    QVERIFY(runFast(
        w, [&] { return !w.timer()->isActive() && w.test().state() == SystemTest::State::Complete; }));
    const QStringList commands = w.test().cycleCommands();
    const QString expected = QStringLiteral("Command sent:  ") + commands.at(0)
        + QStringLiteral(
            " ... Command Result: NC - WARNING - Possible reset detected (3<)\r\nCommand sent:  ")
        + commands.at(1) + QStringLiteral(" ... Command Result: Complete (8<)\r\n")
        + QStringLiteral("Test Complete.  ++ ALERT ++ Number of Resets encountered:  1\r\n");
    QCOMPARE(w.logText(), expected);
    QCOMPARE(f.shownLog(), QString(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QCOMPARE(label(w, "lblStatus"), QStringLiteral("Test Complete"));
    QVERIFY(control<QAbstractButton>(w, "cmdRun")->isEnabled());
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
    QCOMPARE(f.test.http->urls.size(), 1);
    QCOMPARE(f.shownLog(), QStringLiteral("Waiting..."));
    QVERIFY(control<QAbstractButton>(w, "cmdRun")->isEnabled());

    control<QLineEdit>(w, "txtZones")->setText(QStringLiteral("2"));
    control<QLineEdit>(w, "txtminOn")->setText(QStringLiteral("25"));
    f.answer({ ready });
    click(w, "cmdRun");
    QCOMPARE(control<QLineEdit>(w, "txtminOn")->text(), QStringLiteral("20"));
    w.close();
}

void tst_SystemTestWindow::cancelStopsForGood()
{
    Fixture f;
    QVERIFY(f.open());
    frmSystemTest &w = *f.window;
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
    QCOMPARE(w.logText().count(QLatin1String("Operating Status: BZ")), 1);
    const int sent = f.test.http->urls.size();
    QCOMPARE(f.kinds().last(), QStringLiteral("xr"));
    QTest::qWait(1500);
    QCOMPARE(f.test.http->urls.size(), sent);
    QVERIFY(w.logText().endsWith(QStringLiteral("\r\nCancel Button Clicked. Test Stopped.")));
    QCOMPARE(label(w, "lblStatus"), QStringLiteral("Test stopped by User. "));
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

    QVERIFY(f.open());
    QCOMPARE(label(w, "lblStatus"), QStringLiteral("Not Started"));
    QCOMPARE(f.shownLog(), QStringLiteral("Waiting..."));
    QVERIFY(control<QAbstractButton>(w, "cmdRun")->isEnabled());
    QCOMPARE(w.test().state(), SystemTest::State::NotStarted);
    w.close();
    QCOMPARE(closed.count(), 2);
}

QTEST_MAIN(tst_SystemTestWindow)
#include "tst_systemtestwindow.moc"
