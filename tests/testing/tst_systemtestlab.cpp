/*
 * Runs four end-to-end cases of the system test window and judges them from two sides: what the
 * window shows and logs, and which HTTP targets the simulated controller received, in order. Each
 * case starts a LabSim from simConfig, builds a LabWindow, opens it, fills in zones, cycles and
 * minutes, and clicks Run. Two cases let the test finish, one of them with a controller restart in
 * between; the other two click Cancel while a late reply keeps a request out. The simulator is
 * shared through m_sim and has to be started before the window opens, since opening already sends
 * a configuration request.
 */
#include "garden.h"
#include "labsim.h"
#include "platform/qthttpfetch.h"
#include "platform/qtservices.h"
#include "probes.h"
#include "sequences.h"
#include "systemtestfixture.h"
#include "testing/systemtestmessages.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace SystemTestWindow;

namespace {

// Used in the simulator's configuration, the window's session and the restart requests; all three
// must name the same host or the window and the simulator never meet.
const QString garden = QStringLiteral("198.18.0.11");

// lateMs: every reply comes this late (0: at once).
QJsonObject simConfig(int timeScale, int lateMs = 0)
{
    QJsonObject controller {
        { "name", "Garden" },
        { "address", garden },
        { "httpPort", 80 },
        { "password", "qz" },
        { "restartSeconds", 0.5 },
    };
    if (lateMs > 0) {
        controller.insert(QStringLiteral("fault"), QStringLiteral("late"));
        controller.insert(QStringLiteral("lateMs"), lateMs);
    }
    return QJsonObject { { "controllers", QJsonArray { controller } }, { "timeScale", timeScale } };
}

} // namespace

// The system test window against a simulated controller, through the real
// HTTP adapter, with the window's countdown sped up.
class tst_SystemTestLab : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void twoCycles_noResets();
    void restartMidCycle_reportedAsReset();
    void cancelDuringSlowStatus_sendsResetOnly();
    void cancelThenFinished_resetStillSent();

private:
    // A member rather than a local, because a failing QVERIFY returns from the test at once;
    // cleanup() then still finds the simulator and stops it before the next test starts its own.
    std::unique_ptr<LabSim> m_sim;
};

void tst_SystemTestLab::cleanup()
{
    m_sim.reset();
    VERIFY_NO_WINDOW_LEFT();
}

// Members are destroyed in reverse order, so window must stay last: it is built from link and
// test.platform, and the platform holds a plain pointer to clock. The constructor selects the
// controller before it creates the window and queues the password before any test calls
// openWindow.
struct LabWindow
{
    LabWindow()
    {
        test.useRealHttp();
        test.platform.clock = &clock;
        Garden::select(link.session, garden);
        window = std::make_unique<frmSystemTest>(link, test.platform);
        test.modal.scripts << typePassword(QStringLiteral("qz"));
    }
    TestPlatform test;
    QtClock clock;
    modbrowserlink link;
    std::unique_ptr<frmSystemTest> window;
};

void tst_SystemTestLab::twoCycles_noResets()
{
    REQUIRE_LAB();
    m_sim = std::make_unique<LabSim>();
    QVERIFY2(m_sim->start(simConfig(100)), qPrintable(m_sim->error()));

    LabWindow f;
    frmSystemTest &w = *f.window;
    QVERIFY(openWindow(w));
    control<QLineEdit>(w, "txtZones")->setText(QStringLiteral("2"));
    control<QLineEdit>(w, "txtCycles")->setText(QStringLiteral("2"));
    control<QLineEdit>(w, "txtminOn")->setText(QStringLiteral("0"));
    click(w, "cmdRun");
    QVERIFY(runFast(w, [&] { return label(w, "lblStatus") == QLatin1String("Test Complete"); }));

    const QStringList commands = w.test().cycleCommands();
    QVERIFY(
        w.logText().startsWith(QStringLiteral("Command sent:  ") + commands.at(0) + QStringLiteral(" ... ")));
    QVERIFY(w.logText().endsWith(QStringLiteral("Test Complete.  No Resets.  All cycles finished. \r\n")));
    // One result line for each of the two cycles asked for.
    QCOMPARE(w.logText().count(QLatin1String("Command Result: Complete (8<)\r\n")), 2);

    const QString base = QStringLiteral("/result.cgi?lu=admin&lp=qz");
    QStringList targets = m_sim->httpTargets();
    // Takes the request made on opening off the list, so that what remains is the traffic of the
    // run itself.
    QCOMPARE(targets.takeFirst(), QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz"));
    // Status requests in a row (end of one cycle, readiness of the next, a
    // busy reply asked again) count as one here.
    QStringList steps;
    // Drops a target only if it equals the one before it and is a status request. For example xs,
    // xs, xi, xs, xs becomes xs, xi, xs, while a cycle command sent twice in a row stays twice and
    // fails the comparison below.
    for (const QString &t : targets) {
        if (steps.isEmpty() || t != steps.last() || !t.endsWith(QLatin1String("&xs")))
            steps << t;
    }
    const QString status = base + QStringLiteral("&xs");
    QCOMPARE(steps,
        (QStringList { status, base + QStringLiteral("&xi=") + commands.at(0), status,
            base + QStringLiteral("&xi=") + commands.at(1), status }));
    QVERIFY(control<QAbstractButton>(w, "cmdRun")->isEnabled());
    w.close();
}

void tst_SystemTestLab::restartMidCycle_reportedAsReset()
{
    REQUIRE_LAB();
    m_sim = std::make_unique<LabSim>();
    // Time scale 1, not the 100 of the previous test: the cycle has to be still running when the
    // restart request arrives.
    QVERIFY2(m_sim->start(simConfig(1)), qPrintable(m_sim->error()));

    LabWindow f;
    frmSystemTest &w = *f.window;
    QVERIFY(openWindow(w));
    control<QLineEdit>(w, "txtZones")->setText(QStringLiteral("1"));
    control<QLineEdit>(w, "txtCycles")->setText(QStringLiteral("1"));
    control<QLineEdit>(w, "txtminOn")->setText(QStringLiteral("20"));
    click(w, "cmdRun");
    // The cycle (21 to 30 s of the controller's time) has started: restart it.
    QVERIFY(runFast(w, [&] { return w.logText().startsWith(QLatin1String("Command sent:  ")); }));
    // A fetcher separate from the window's own, so the restart comes from outside and the window
    // can learn of it only through its status requests.
    QtHttpFetch restart(10);
    QVERIFY(
        QCoro::waitFor(restart.fetch(QStringLiteral("http://%1:80/ergetcfg.cgi?lu=admin&lp=qz").arg(garden)))
            .ok);
    // The outcome is not checked here, unlike that of the login before it; that the request
    // arrived is checked on httpTargets() further down.
    QCoro::waitFor(restart.fetch(QStringLiteral("http://%1:80/ergetcfg.cgi?m=r").arg(garden)));

    QVERIFY(runFast(w, [&] { return label(w, "lblStatus") == QLatin1String("Test Complete"); }));
    QVERIFY2(w.logText().contains(QLatin1String("Command Result: NC - WARNING - Possible reset detected (")),
        qPrintable(w.logText()));
    QVERIFY(w.logText().endsWith(
        QStringLiteral("Test Complete.  ++ ALERT ++ Number of Resets encountered:  1\r\n")));
    QCOMPARE(w.test().resetCount(), 1);
    QVERIFY(m_sim->httpTargets().contains(QStringLiteral("/ergetcfg.cgi?m=r")));
    w.close();
}

// Cancel clicked while the readiness status waits for a controller that
// answers slowly: the reset follows the status request, and the controller
// sees nothing else.
void tst_SystemTestLab::cancelDuringSlowStatus_sendsResetOnly()
{
    REQUIRE_LAB();
    m_sim = std::make_unique<LabSim>();
    QVERIFY2(m_sim->start(simConfig(1, 3000)), qPrintable(m_sim->error()));

    LabWindow f;
    frmSystemTest &w = *f.window;
    // The longer limit is needed because the replies to the opening requests are late too.
    QVERIFY(openWindow(w, 30000));
    control<QLineEdit>(w, "txtZones")->setText(QStringLiteral("1"));
    control<QLineEdit>(w, "txtCycles")->setText(QStringLiteral("1"));
    control<QLineEdit>(w, "txtminOn")->setText(QStringLiteral("0"));
    click(w, "cmdRun");
    const QString base = QStringLiteral("/result.cgi?lu=admin&lp=qz");
    // Two targets are the configuration request from opening and the first status request. The
    // simulator lists a request before its late reply is out, which gives the test about 3 s to
    // click Cancel.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->httpTargets().size(), 2, 10000);
    QCOMPARE(m_sim->httpTargets().last(), base + QStringLiteral("&xs"));
    // Makes sure that the status request is still unanswered; otherwise Cancel would be tested on
    // an idle connection.
    QVERIFY(w.inet().busy());
    QVERIFY(!control<QAbstractButton>(w, "cmdRun")->isEnabled());
    click(w, "cmdCancel");

    // Has to cover the rest of the late status reply and then the reset's own, up to about 3 s
    // each.
    QVERIFY(waitIdle(w, 30000));
    QCOMPARE(label(w, "lblStatus"), QStringLiteral("Test stopped by User. "));
    QVERIFY(w.logText().endsWith(SystemTestMessages::cancelled()));
    // A countdown left running could send further requests after the list below has been compared.
    QVERIFY(!w.timer()->isActive());
    // The whole list is compared, so a cycle command (xi) slipping out after Cancel would fail
    // here.
    QCOMPARE(m_sim->httpTargets(),
        (QStringList { QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz"), base + QStringLiteral("&xs"),
            base + QStringLiteral("&xr") }));
    QVERIFY(f.test.prompt.shown.isEmpty());
    w.close();
}

// Cancel, then Finished at once, while a slow controller keeps the status
// request out: the window goes at once, the close does not drop the reset
// Cancel asked for; it goes out behind the window, and nothing else does.
void tst_SystemTestLab::cancelThenFinished_resetStillSent()
{
    REQUIRE_LAB();
    m_sim = std::make_unique<LabSim>();
    QVERIFY2(m_sim->start(simConfig(1, 1500)), qPrintable(m_sim->error()));

    LabWindow f;
    frmSystemTest &w = *f.window;
    QVERIFY(openWindow(w, 30000));
    control<QLineEdit>(w, "txtZones")->setText(QStringLiteral("1"));
    control<QLineEdit>(w, "txtCycles")->setText(QStringLiteral("1"));
    control<QLineEdit>(w, "txtminOn")->setText(QStringLiteral("0"));
    click(w, "cmdRun");
    const QString base = QStringLiteral("/result.cgi?lu=admin&lp=qz");
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->httpTargets().size(), 2, 10000);
    QVERIFY(w.inet().busy());
    click(w, "cmdCancel");
    click(w, "cmdfinished");
    // Gone at once; the reset goes out behind the window.
    QVERIFY(!w.isVisible());
    // Polled, since the reset can follow only after the status reply, up to 1.5 s away. The list
    // must match as a whole, so an extra request ahead of the reset would keep it from ever
    // matching. LabWindow f is still in scope here, which keeps the hidden window, its link and
    // its platform alive while the reset goes out.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->httpTargets(),
        (QStringList { QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz"), base + QStringLiteral("&xs"),
            base + QStringLiteral("&xr") }),
        5000);
    QVERIFY(f.test.prompt.shown.isEmpty());
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated .moc has to be included at
// the end, after the definition.
QTEST_MAIN(tst_SystemTestLab)
#include "tst_systemtestlab.moc"
