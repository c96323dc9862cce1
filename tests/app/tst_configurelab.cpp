// The whole road of a configuration change, inside the lab: discovery lists
// the simulated controller, Configure logs in and reads it, Update renames it
// and restarts it, and the main window's list shows it under its new name.
#include "app/frmOBlink.h"
#include "state/modbrowserlink.h"
#include "config/configmessages.h"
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

QTEST_MAIN(tst_ConfigureLab)
#include "tst_configurelab.moc"
