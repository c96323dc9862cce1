// The whole road of a configuration change, inside the lab: discovery lists
// the simulated controller, Configure logs in and reads it, Update renames it
// and restarts it, and the main window's list shows it under its new name.
#include "app/frmOBlink.h"
#include "app/uiquitwaitnote.h"
#include "device/pendingexchanges.h"
#include "state/modbrowserlink.h"
#include "config/configmessages.h"
#include "device/controllerwindow.h"
#include "fakes.h"
#include "labmain.h"
#include "labsim.h"
#include "probes.h"
#include "sequences.h"

#include <QApplication>
#include <QDialog>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class tst_ConfigureLab : public QObject
{
    Q_OBJECT

private slots:
    void init() { REQUIRE_LAB(); }
    void cleanup() { VERIFY_NO_WINDOW_LEFT(); }
    void renameRestartsAndRediscovers();
    void closedSilent_goneAtOnce_nextConfigureWaitsForTheTimeOut();
    void stopThenClose_resetReachesController_data();
    void stopThenClose_resetReachesController();
};

void tst_ConfigureLab::renameRestartsAndRediscovers()
{
    LabSim sim;
    const QJsonObject garden{{"name", "Garden"}, {"address", Lab::device(1)}, {"httpPort", 80},
                             {"restartSeconds", 1}};
    QVERIFY2(sim.start(QJsonObject{{"controllers", QJsonArray{garden}}}), qPrintable(sim.error()));

    TestPlatform tp;
    LabMain lab(tp, LabMain::RealHttp);
    QVERIFY(lab.start());
    frmOBlink &main = lab.window();
    QCOMPARE(main.deviceList()->count(), 1);
    QCOMPARE(main.deviceList()->currentRow(), 0);

    // Configure: the login window offers the factory password; OK.
    tp.modal.scripts << [](QDialog &login) { login.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click(); };
    main.findChild<QPushButton *>(QStringLiteral("cmdAction_2"))->click();
    QVERIFY(waitAllIdle());
    QWidget *config = Probe::visibleWindow("frmVD8Config");
    QVERIFY(config);
    QVERIFY(!main.isVisible());
    auto *name = config->findChild<QLineEdit *>(QStringLiteral("txtdname"));
    QCOMPARE(name->text(), QStringLiteral("Garden"));

    name->setText(QStringLiteral("Lawn"));
    config->findChild<QPushButton *>(QStringLiteral("cmdAction_0"))->click();
    QVERIFY(waitAllIdle());

    QCOMPARE(tp.prompt.texts(), QStringList { ConfigMessages::updateCompleteReset() });
    QCOMPARE(sim.httpTargets(QStringLiteral("Garden")),
             (QStringList{"/ergetcfg.cgi?lu=admin&lp=qz", "/ergetcfg.cgi?lu=admin&lp=qz", "/ergetcfg.cgi?ld=Lawn",
                          "/ergetcfg.cgi?m=r", "/ergetcfg.cgi"}));
    QVERIFY(!Probe::visibleWindow("frmVD8Config"));
    QVERIFY(main.isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(main.deviceList()->count(), 1, 3000);
    QCOMPARE(Probe::rows(main.deviceList()), QStringList{QStringLiteral("Name: Lawn  Type: VD8  (198.18.0.11:80) -- [Local]")});
    main.close();
}

// The configuration window closed while its controller has gone silent:
// the window is gone at once and its logout waits behind it; a second
// Configure for that controller sends its login only once that logout has
// timed out, so the late logout cannot end the new session.
void tst_ConfigureLab::closedSilent_goneAtOnce_nextConfigureWaitsForTheTimeOut()
{
    LabSim sim;
    const QJsonObject garden { { "name", "Garden" }, { "address", Lab::device(1) }, { "httpPort", 80 } };
    QVERIFY2(sim.start(QJsonObject { { "controllers", QJsonArray { garden } } }), qPrintable(sim.error()));

    TestPlatform tp;
    LabMain lab(tp, LabMain::RealHttp);
    QVERIFY(lab.start());
    frmOBlink &main = lab.window();
    QCOMPARE(main.deviceList()->count(), 1);
    auto *configure = main.findChild<QPushButton *>(QStringLiteral("cmdAction_2"));
    tp.modal.scripts << [](QDialog &login) { login.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click(); };
    QTest::mouseClick(configure, Qt::LeftButton);
    QVERIFY(waitAllIdle());
    auto *config = qobject_cast<ControllerWindow *>(Probe::visibleWindow("frmVD8Config"));
    QVERIFY(config);
    const QString login = QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz");
    QCOMPARE(sim.httpTargets(QStringLiteral("Garden")), QStringList { login });

    sim.silence();
    QTest::mouseClick(config->findChild<QPushButton *>(QStringLiteral("cmdAction_2")), Qt::LeftButton);
    QVERIFY(!config->isVisible());
    QVERIFY(main.isVisible());
    QVERIFY(main.pendingExchanges().pendingWith(Lab::device(1), 80));

    // The second opening waits, hidden, while the logout is out; its login
    // goes out once the logout has ended (the keeper says nothing is
    // pending for the controller), which may be before the keeper has
    // announced that it drained.
    bool drained = false;
    connect(&main.pendingExchanges(), &PendingExchanges::drained, this, [&] { drained = true; });
    tp.modal.scripts << [](QDialog &login) { login.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click(); };
    QTest::mouseClick(configure, Qt::LeftButton);
    QVERIFY(config->running());
    QVERIFY(!config->inet().busy());
    QTRY_VERIFY_WITH_TIMEOUT(config->inet().busy(), 20000);
    QVERIFY(!main.pendingExchanges().pendingWith(Lab::device(1), 80));
    QVERIFY(config->running());
    QVERIFY(!config->isVisible());
    QTRY_VERIFY(drained);
    sim.resume();
    QVERIFY(waitAllIdle());
    QVERIFY(config->isVisible());
    // The logout that timed out is read once the controller goes on; the
    // new session's login came after it.
    QTRY_COMPARE(sim.httpTargets(QStringLiteral("Garden")),
        (QStringList { login, QStringLiteral("/ergetcfg.cgi?m=o"), login }));
    QVERIFY2(tp.prompt.shown.isEmpty(), qPrintable(tp.prompt.texts().join(u'|')));
    QTest::mouseClick(config->findChild<QPushButton *>(QStringLiteral("cmdAction_2")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(main.pendingExchanges().empty(), 10000);
    main.close();
}

// Stop in the controller test while a slow controller keeps the status
// request out, then Cancel closes the window at once: the window goes, the
// main window is back, and the reset reaches the controller behind it. When
// Quit is clicked right after, the program waits for the reset with a note
// that names the controller, and ends once it has gone out.
void tst_ConfigureLab::stopThenClose_resetReachesController_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("window closed") << false;
    QTest::newRow("window closed, then Quit") << true;
}

void tst_ConfigureLab::stopThenClose_resetReachesController()
{
    QFETCH(bool, quit);
    LabSim sim;
    const QJsonObject garden{{"name", "Garden"}, {"address", Lab::device(1)}, {"httpPort", 80},
                             {"fault", "late"}, {"lateMs", 1500}};
    QVERIFY2(sim.start(QJsonObject{{"controllers", QJsonArray{garden}}}), qPrintable(sim.error()));

    TestPlatform tp;
    LabMain lab(tp, LabMain::RealHttp);
    QVERIFY(lab.start());
    frmOBlink &main = lab.window();
    QCOMPARE(main.deviceList()->count(), 1);

    tp.modal.scripts << [](QDialog &login) { login.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click(); };
    QTest::mouseClick(main.findChild<QPushButton *>(QStringLiteral("cmdAction_3")), Qt::LeftButton);
    QVERIFY(waitAllIdle());
    QWidget *test = Probe::visibleWindow("frmVD8TestSetup");
    QVERIFY(test);

    const QString result = QStringLiteral("/result.cgi?lu=admin&lp=qz");
    QTest::mouseClick(test->findChild<QPushButton *>(QStringLiteral("cmdAct_2")), Qt::LeftButton);
    QTRY_COMPARE(sim.httpTargets(QStringLiteral("Garden")).size(), 2);
    QTest::mouseClick(test->findChild<QPushButton *>(QStringLiteral("cmdAct_1")), Qt::LeftButton);
    QTest::mouseClick(test->findChild<QPushButton *>(QStringLiteral("cmdAct_3")), Qt::LeftButton);
    QVERIFY(!test->isVisible());
    QVERIFY(main.isVisible());
    // The reset is handed to the keeper, which sends it on a connection of
    // its own at once: the simulator may already have it, or not yet.
    QVERIFY(main.pendingExchanges().pendingWith(Lab::device(1), 80));

    if (quit) {
        QTest::mouseClick(main.findChild<QPushButton *>(QStringLiteral("cmdAction_1")), Qt::LeftButton);
        QuitWaitNote *note = main.quitWaitNote();
        QVERIFY(note);
        QVERIFY(note->isVisible());
        QVERIFY2(note->labelText().contains(QStringLiteral("Garden (198.18.0.11)")), qPrintable(note->labelText()));
    }
    QTRY_COMPARE_WITH_TIMEOUT(sim.httpTargets(QStringLiteral("Garden")).size(), 3, 5000);
    QCOMPARE(sim.httpTargets(QStringLiteral("Garden")).last(), result + QStringLiteral("&xr"));
    QTRY_VERIFY_WITH_TIMEOUT(main.pendingExchanges().empty(), 5000);
    if (quit) {
        QTRY_VERIFY_WITH_TIMEOUT(!main.quitWaitNote(), 5000);
        QVERIFY(!main.isVisible());
    } else {
        QVERIFY(main.isVisible());
        main.close();
    }
    QVERIFY(!test->isVisible());
    QCOMPARE(sim.httpTargets(QStringLiteral("Garden")).size(), 3);
}

QTEST_MAIN(tst_ConfigureLab)
#include "tst_configurelab.moc"
