// Find by Address from the main window, inside the lab: Edit Remote, Find by
// Address, the routed network typed in; the controllers behind the router,
// which no broadcast reaches, answer the probe, and the checked one is added
// to the remote list and saved.
#include "app/frmOBlink.h"
#include "state/modbrowserlink.h"
#include "controls.h"
#include "discovery/frmFindByAddress.h"
#include "fakes.h"
#include "labmain.h"
#include "labsim.h"
#include "probes.h"
#include "screenshots.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class tst_FindByAddressLab : public QObject
{
    Q_OBJECT

private slots:
    void init() { REQUIRE_LAB(); }
    void cleanup() { VERIFY_NO_WINDOW_LEFT(); }
    void routedControllers_foundCheckedAddedSaved();
};

void tst_FindByAddressLab::routedControllers_foundCheckedAddedSaved()
{
    LabSim sim;
    const QJsonObject config { { "controllers",
        QJsonArray { QJsonObject { { "name", "Garden" }, { "address", Lab::device(1) } },
            QJsonObject { { "name", "Barn" }, { "address", Lab::routedDevice(5) }, { "httpPort", 8080 } },
            QJsonObject { { "name", "Shed" }, { "address", Lab::routedDevice(9) } } } } };
    QVERIFY2(sim.start(config), qPrintable(sim.error()));

    TestPlatform tp;
    LabMain lab(tp);
    QVERIFY(lab.start());
    frmOBlink &main = lab.window();
    // The broadcast finds Garden only.
    QCOMPARE(Probe::rows(main.deviceList()),
        QStringList { QStringLiteral("Name: Garden  Type: VD8  (198.18.0.11:80) -- [Local]") });

    QStringList found;
    QStringList listed;
    QString status;
    // The remote device list: Find by Address, then Done.
    tp.modal.scripts << [&](QDialog &list) {
        click(list, QStringLiteral("cmdFind"));
        listed = Probe::rows(control<QListWidget>(list, QStringLiteral("lstRD")));
        click(list, QStringLiteral("cmdAction_3"));
    };
    // The dialog: the routed network, Find, Shed unchecked, Add.
    tp.modal.scripts << [&](QDialog &dialog) {
        dialog.show();
        auto &find = static_cast<frmFindByAddress &>(dialog);
        auto *ranges = control<QLineEdit>(dialog, QStringLiteral("txtRanges"));
        QTest::keyClicks(ranges, Lab::routedNetwork);
        click(dialog, QStringLiteral("cmdFind"));
        if (!QTest::qWaitFor([&] { return !find.busy(); }, 10000))
            return;
        auto *answers = control<QListWidget>(dialog, QStringLiteral("lstFound"));
        for (int i = 0; i < answers->count(); ++i)
            found << (answers->item(i)->checkState() == Qt::Checked ? QStringLiteral("[x] ")
                                                                    : QStringLiteral("[ ] "))
                    + answers->item(i)->text();
        found.sort();
        status = text(dialog, QStringLiteral("lblStatus"));
        Screenshot::take(dialog, QStringLiteral("frmFindByAddress"));
        for (int i = 0; i < answers->count(); ++i) {
            if (answers->item(i)->text().contains(QLatin1String("Shed"))) {
                answers->setCurrentRow(i);
                QTest::keyClick(answers, Qt::Key_Space);
            }
        }
        click(dialog, QStringLiteral("cmdAdd"));
    };
    click(main, QStringLiteral("cmdShowRemote"));

    QCOMPARE(tp.modal.ran, (QStringList { "frmRemoteDev", "frmFindByAddress" }));
    QCOMPARE(found,
        (QStringList {
            "[x] Name: Barn  Type: VD8  (198.18.2.5:8080)", "[x] Name: Shed  Type: VD8  (198.18.2.9:80)" }));
    QCOMPARE(status, QStringLiteral("2 of 254 addresses answered."));
    QCOMPARE(listed, QStringList { QStringLiteral("Name: Barn  Type: VD8  (198.18.2.5:8080)") });
    QVERIFY(tp.prompt.shown.isEmpty());

    // Saved, and listed first after Done; the broadcast again finds Garden.
    QFile file(tp.paths.filePath(QStringLiteral("remotedevices.dat")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Barn\tVD8\t198\t18\t2\t5\t8080\t\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(Probe::rows(main.deviceList()),
        (QStringList { QStringLiteral("Name: Barn Type: VD8  (198.18.2.5:8080) -- [Remote]"),
            QStringLiteral("Name: Garden  Type: VD8  (198.18.0.11:80) -- [Local]") }),
        3000);

    // The controllers behind the router heard the probe only, once each.
    QCOMPARE(sim.udpCount(QStringLiteral("Barn")), 1);
    QCOMPARE(sim.udpCount(QStringLiteral("Shed")), 1);
    // The ranges are offered the next time.
    QFile settings(tp.paths.filePath(QStringLiteral("VerdalineAdmin.ini")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(settings.readAll().contains("198.18.2.0/24"));
    main.close();
}

QTEST_MAIN(tst_FindByAddressLab)
#include "tst_findbyaddresslab.moc"
