// Discovery over a real UDP socket, inside the lab only: the program's
// broadcast goes to 255.255.255.255 in the lab's own network namespace and the
// simulator answers from the controllers' lab addresses.
#include "app/frmOBlink.h"
#include "state/modbrowserlink.h"
#include "fakes.h"
#include "labmain.h"
#include "labsim.h"
#include "probes.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QUdpSocket>
#include <QtTest>

namespace {

QJsonObject controller(const QString &name, int n, int port, int replies, int delayMs)
{
    return QJsonObject{{"name", name},          {"type", "VD8"},   {"address", Lab::device(n)},
                       {"httpPort", port},      {"replies", replies}, {"replyDelayMs", delayMs}};
}

} // namespace

class tst_DiscoveryLab : public QObject
{
    Q_OBJECT

private slots:
    void init() { REQUIRE_LAB(); }
    void cleanup() { VERIFY_NO_WINDOW_LEFT(); }
    void startUp_listsEveryControllerOnce();
    void burst_everyControllerListedOnce();
    void secondInterface_controllerListed();
    void portTaken_nothingSent();
};

void tst_DiscoveryLab::startUp_listsEveryControllerOnce()
{
    LabSim sim;
    const QJsonObject config{{"controllers", QJsonArray{controller("Garden", 1, 80, 1, 0),
                                                         controller("Orchard", 2, 8080, 2, 150),
                                                         controller("Silent", 3, 80, 0, 0),
                                                         controller("Shed", 4, 80, 1, 300)}}};
    QVERIFY2(sim.start(config), qPrintable(sim.error()));

    TestPlatform tp;
    LabMain lab(tp);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(lab.start());
    frmOBlink &w = lab.window();
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= 1700, qPrintable(QString::number(elapsed)));

    QCOMPARE(Probe::rows(w.deviceList()), (QStringList{
                          QStringLiteral("Name: Garden  Type: VD8  (198.18.0.11:80) -- [Local]"),
                          QStringLiteral("Name: Orchard  Type: VD8  (198.18.0.12:8080) -- [Local]"),
                          QStringLiteral("Name: Shed  Type: VD8  (198.18.0.14:80) -- [Local]"),
                      }));
    QCOMPARE(w.deviceList()->currentRow(), 0);
    QVERIFY(tp.prompt.shown.isEmpty());

    // Two requests reached every controller, from the workstation's address,
    // each as a limited and as a directed broadcast (198.18.0.255).
    for (const char *name : {"Garden", "Orchard", "Silent", "Shed"})
        QCOMPARE(sim.udpCount(QLatin1String(name)), 4);
    for (const LabSim::Entry &e : sim.log()) {
        if (e.kind == QLatin1String("udp")) {
            QCOMPARE(e.text, QStringLiteral("obrin_id_request1"));
            QCOMPARE(e.source, Lab::workstation);
        }
    }

    // Discover after the sequence closed the socket still gets the answers.
    w.findChild<QPushButton *>(QStringLiteral("cmdbc"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(w.deviceList()->count(), 3, 3000);
    QCOMPARE(sim.udpCount(QStringLiteral("Garden")), 6);
    w.close();
}

// Thirty controllers answer each request three times at once: hundreds of
// answers within a few milliseconds, each controller listed once.
void tst_DiscoveryLab::burst_everyControllerListedOnce()
{
    LabSim sim;
    const QJsonObject config{{"controllers", QJsonArray{QJsonObject{{"name", "Unit"},
                                                                    {"address", Lab::manyDevice(1)},
                                                                    {"count", 30},
                                                                    {"replies", 3}}}}};
    QVERIFY2(sim.start(config), qPrintable(sim.error()));

    TestPlatform tp;
    LabMain lab(tp);
    QVERIFY(lab.start());
    frmOBlink &w = lab.window();

    QStringList expected;
    for (int n = 1; n <= 30; ++n)
        expected << QStringLiteral("Name: Unit%1  Type: VD8  (%2:80) -- [Local]")
                        .arg(n, 2, 10, QLatin1Char('0'))
                        .arg(Lab::manyDevice(n));
    QStringList got = Probe::rows(w.deviceList());
    got.sort();
    QCOMPARE(got, expected);
    // Every controller heard both requests twice and answered each time.
    QCOMPARE(sim.udpCount(), 30 * 4);
    w.close();
}

// A controller behind the workstation's second interface (the default route
// is on the first) hears only the directed broadcast of that interface.
void tst_DiscoveryLab::secondInterface_controllerListed()
{
    LabSim sim;
    const QJsonObject config{{"controllers", QJsonArray{controller("Garden", 1, 80, 1, 0),
                                                         QJsonObject{{"name", "Far"},
                                                                     {"address", Lab::secondDevice(1)},
                                                                     {"httpPort", 8080}}}}};
    QVERIFY2(sim.start(config), qPrintable(sim.error()));

    TestPlatform tp;
    LabMain lab(tp);
    QVERIFY(lab.start());
    frmOBlink &w = lab.window();

    QStringList got = Probe::rows(w.deviceList());
    got.sort();
    QCOMPARE(got, (QStringList{QStringLiteral("Name: Far  Type: VD8  (198.19.0.11:8080) -- [Local]"),
                               QStringLiteral("Name: Garden  Type: VD8  (198.18.0.11:80) -- [Local]")}));
    // One copy of each request reached Far: the one sent to 198.19.0.255.
    QCOMPARE(sim.udpCount(QStringLiteral("Far")), 2);
    QVERIFY(tp.prompt.shown.isEmpty());
    w.close();
}

void tst_DiscoveryLab::portTaken_nothingSent()
{
    LabSim sim;
    QVERIFY2(sim.start(QJsonObject{{"controllers", QJsonArray{controller("Garden", 1, 80, 1, 0)}}}),
             qPrintable(sim.error()));

    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, 8088, QAbstractSocket::DontShareAddress));

    TestPlatform tp;
    LabMain lab(tp);
    frmOBlink &w = lab.window();
    QVERIFY(w.Form_Load());
    QCOMPARE(tp.prompt.texts(),
             QStringList{QStringLiteral("Local Port Conflict Found. (Port: 8088)\r\nClick the Setup to enter a different Port.")});
    w.findChild<QPushButton *>(QStringLiteral("cmdbc"))->click();
    QTest::qWait(2500);
    QCOMPARE(sim.udpCount(), 0);
    QCOMPARE(w.deviceList()->count(), 0);
    w.close();
}

QTEST_MAIN(tst_DiscoveryLab)
#include "tst_discoverylab.moc"
