/*
 * Runs one complete session of the test window over HTTP against a simulator that is created
 * afresh before the test and dropped after it. The session logs in, names relays, lets one cycle
 * finish, resets it, then starts another and stops it midway. Labels and buttons are checked at
 * each stage, and the simulator's request log at the end confirms what was sent and in which
 * order. Each step builds on the window state left by the one before, so steps can't be reordered
 * freely.
 */
#include "state/modbrowserlink.h"
#include "controls.h"
#include "fakes.h"
#include "garden.h"
#include "labsim.h"
#include "platform/qtservices.h"
#include "probes.h"
#include "screenshots.h"
#include "sequences.h"
#include "testing/frmVD8TestSetup.h"

#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

const QString garden = QStringLiteral("198.18.0.11");
// The lp value here has to match the password typed when the window opens.
const QString login = QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz");
const QString result = QStringLiteral("/result.cgi?lu=admin&lp=qz");

} // namespace

// The controller test window against the simulated controller, through the
// real HTTP adapter. A cycle minute passes in a tenth of a second.
class tst_TestWindowLab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cycleRunsToItsEndAndStops();

private:
    std::unique_ptr<LabSim> m_sim;
};

void tst_TestWindowLab::init()
{
    REQUIRE_LAB();
    m_sim = std::make_unique<LabSim>();
    const QJsonObject controller { { "name", "Garden" }, { "address", garden }, { "resultCode", "RN" } };
    // A scale of 600 turns 60 seconds into 0.1, so the 30-minute cycle below takes 3 seconds.
    QVERIFY2(m_sim->start(QJsonObject { { "controllers", QJsonArray { controller } }, { "timeScale", 600 } }),
        qPrintable(m_sim->error()));
}

void tst_TestWindowLab::cleanup()
{
    m_sim.reset();
    VERIFY_NO_WINDOW_LEFT();
}

void tst_TestWindowLab::cycleRunsToItsEndAndStops()
{
    TestPlatform test;
    test.useRealHttp();
    QtClock clock;
    test.platform.clock = &clock;
    modbrowserlink link;
    Garden::select(link.session, garden);
    // Declared last so that it is destroyed first, while the link and platform it was given still
    // exist.
    frmVD8TestSetup w(link, test.platform);
    // Queued before the window opens, because the password is asked for during opening.
    test.modal.scripts << typePassword(QStringLiteral("qz"));
    QVERIFY(openWindow(w));

    // Names for two relays; they stay on this computer.
    test.modal.scripts << [](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("txtRname_0"))->setText(QStringLiteral("Front lawn"));
        dialog.findChild<QLineEdit *>(QStringLiteral("txtRname_2"))
            ->setText(QStringLiteral("Vegetable beds, north"));
        Screenshot::take(dialog, QStringLiteral("frmNameRelays"));
        // The comma in the second name is refused with one prompt and the dialog stays open, so
        // the same script can correct the name and click again.
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdAction_0")), Qt::LeftButton);
        dialog.findChild<QLineEdit *>(QStringLiteral("txtRname_2"))
            ->setText(QStringLiteral("Vegetable beds"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdAction_0")), Qt::LeftButton);
    };
    click(w, "cmdAct_4");
    QCOMPARE(test.prompt.texts().size(), 1); // the comma
    // Cleared so that the later checks for an empty prompt list cover only what follows.
    test.prompt.clear();
    QCOMPARE(text(w, "lblRelayName_2"), QStringLiteral("Vegetable beds"));

    // Relays 1 and 3 for 20 and 10 minutes: three seconds in all.
    w.findChild<QLineEdit *>(QStringLiteral("txtRtime_0"))->setText(QStringLiteral("20"));
    w.findChild<QLineEdit *>(QStringLiteral("txtRtime_2"))->setText(QStringLiteral("10"));
    click(w, "cmdAct_0");
    QVERIFY(waitIdle(w));
    QCOMPARE(test.prompt.texts(), QStringList());
    QCOMPARE(text(w, "lblirResult"), QStringLiteral("Running..."));
    QVERIFY(w.timer()->isActive());
    QCOMPARE(w.timer()->interval(), 10000);

    // The automatic updates, faster than in use, follow the cycle to its end.
    w.timer()->setInterval(250);
    QSet<QString> relaysSeen;
    // Bounds the loop: if the timer never stops, the check after it fails instead of the test
    // hanging.
    QDeadlineTimer deadline(20000);
    bool shot = false;
    while (w.timer()->isActive() && !deadline.hasExpired()) {
        QTest::qWait(50);
        relaysSeen << text(w, "lblcurRelay");
        if (!shot && text(w, "lblcurRelay") == QLatin1String("3")) {
            Screenshot::take(w, QStringLiteral("frmVD8TestSetup-running"));
            shot = true;
        }
    }
    QVERIFY(!w.timer()->isActive());
    // The timer can stop while a request is still under way, so the labels are read only once the
    // window is idle.
    QVERIFY(waitIdle(w));
    QVERIFY2(relaysSeen.contains(QStringLiteral("1")) && relaysSeen.contains(QStringLiteral("3")),
        qPrintable(QStringList(relaysSeen.begin(), relaysSeen.end()).join(u' ')));
    QCOMPARE(text(w, "lblirActive"), QStringLiteral("No"));
    QCOMPARE(text(w, "lblirResult"), QStringLiteral("Rain"));
    // Starting stays disabled after a finished cycle until the reset below.
    QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("cmdAct_0"))->isEnabled());

    click(w, "cmdAct_1");
    QVERIFY(waitIdle(w));
    QCOMPARE(text(w, "lblirResult"), QStringLiteral("Reset by User"));
    QVERIFY(w.findChild<QPushButton *>(QStringLiteral("cmdAct_0"))->isEnabled());

    // A second cycle, stopped while it runs.
    w.findChild<QLineEdit *>(QStringLiteral("txtRtime_0"))->setText(QStringLiteral("30"));
    click(w, "cmdAct_0");
    QVERIFY(waitIdle(w));
    // Called directly to get one update at a known point; it is the single xs expected between the
    // second xi and xr.
    w.Timer1_Timer();
    QVERIFY(waitIdle(w));
    QCOMPARE(text(w, "lblirActive"), QStringLiteral("Yes (BZ)"));
    click(w, "cmdAct_1");
    QVERIFY(waitIdle(w));
    QCOMPARE(text(w, "lbllastcmd"), QStringLiteral("Reset"));
    click(w, "cmdAct_2");
    QVERIFY(waitIdle(w));
    QCOMPARE(text(w, "lblirActive"), QStringLiteral("No"));
    QCOMPARE(test.prompt.texts(), QStringList());

    QStringList targets = m_sim->httpTargets(QStringLiteral("Garden"));
    // Seven requests are fixed: the login, two xi, two xr and two single xs. Checking the size
    // first also keeps takeFirst() off an empty list.
    QVERIFY(targets.size() > 6);
    QCOMPARE(targets.takeFirst(), login);
    // Relay minutes follow the leading 0, so 20 is relay 1 and 10 is relay 3.
    QCOMPARE(targets.takeFirst(), result + "&xi=0:20:0:10:0:0:0:0:0");
    QStringList updates;
    // The number of timed updates varies with timing, so the whole run is removed up to the first
    // xr and only its minimum is checked.
    while (!targets.isEmpty() && targets.first() == result + "&xs")
        updates << targets.takeFirst();
    QVERIFY2(updates.size() >= 3, qPrintable(QString::number(updates.size())));
    // The remainder must match exactly. Relay 3 still has its 10 minutes in the second xi because
    // only relay 1's field was changed.
    QCOMPARE(targets,
        QStringList({ result + "&xr", result + "&xi=0:30:0:10:0:0:0:0:0", result + "&xs", result + "&xr",
            result + "&xs" }));
    w.close();
}

QTEST_MAIN(tst_TestWindowLab)
#include "tst_testwindowlab.moc"
