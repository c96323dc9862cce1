// A hostile host on the controllers' network, inside the lab: a forged
// discovery reply naming another controller's address cannot send the login
// (and its password) there; a password with "&" and "#" reaches the
// controller as one value.
#include "app/frmOBlink.h"
#include "state/modbrowserlink.h"
#include "controls.h"
#include "fakes.h"
#include "labmain.h"
#include "labsim.h"
#include "probes.h"
#include "sequences.h"

#include <QDialog>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QUdpSocket>
#include <QtTest>

namespace {

// Selects the row with this text; false when there is none.
bool selectRow(QListWidget *list, const QString &text)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text) {
            list->setCurrentRow(i);
            return true;
        }
    }
    return false;
}

} // namespace

class tst_HostileLab : public QObject
{
    Q_OBJECT

private slots:
    void init() { REQUIRE_LAB(); }
    void cleanup() { VERIFY_NO_WINDOW_LEFT(); }
    void forgedReply_reachesOnlyTheSender_data();
    void forgedReply_reachesOnlyTheSender();
    void passwordWithAmpersandAndHash();
};

void tst_HostileLab::forgedReply_reachesOnlyTheSender_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("senderTargets"); // what the sender's controller received

    const QString named = Lab::device(2) + QStringLiteral(":8080");
    QTest::newRow("address group in the port")
        << (QByteArray("obrin t=VD8 n=Hostile p=80(") + named.toLatin1() + " a=1")
        << QStringLiteral("Name: Hostile  Type: VD8  (%1:80(%2) -- [Local]").arg(Lab::device(1), named)
        << QStringList {};
    QTest::newRow("address group in the name")
        << (QByteArray("obrin t=VD8 n=Hostile (") + named.toLatin1() + ") p=80 a=1")
        << QStringLiteral("Name: Hostile (%2)  Type: VD8  (%1:80) -- [Local]").arg(Lab::device(1), named)
        << QStringList { QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz") };
}

void tst_HostileLab::forgedReply_reachesOnlyTheSender()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, row);
    QFETCH(QStringList, senderTargets);

    // The sender's address holds a controller of its own; the address the
    // reply names holds another.
    LabSim sim;
    const QJsonObject sender { { "name", "Garden" }, { "address", Lab::device(1) }, { "httpPort", 80 } };
    const QJsonObject named { { "name", "Orchard" }, { "address", Lab::device(2) }, { "httpPort", 8080 } };
    QVERIFY2(
        sim.start(QJsonObject { { "controllers", QJsonArray { sender, named } } }), qPrintable(sim.error()));

    TestPlatform tp;
    LabMain lab(tp, LabMain::RealHttp);
    QVERIFY(lab.start());
    frmOBlink &main = lab.window();
    tp.prompt.shown.clear();

    // Discover opens the socket again; the forged reply comes from the
    // sender's address.
    main.findChild<QPushButton *>(QStringLiteral("cmdbc"))->click();
    QUdpSocket forger;
    QVERIFY(forger.bind(QHostAddress(Lab::device(1)), 0));
    QCOMPARE(forger.writeDatagram(payload, QHostAddress(Lab::workstation), 8088), qint64(payload.size()));
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(main.deviceList(), row), 3000);

    tp.modal.scripts <<
        [](QDialog &login) { login.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click(); };
    click(main, QStringLiteral("cmdAction_2"));
    QVERIFY(waitAllIdle());
    if (QWidget *config = Probe::visibleWindow("frmVD8Config")) {
        QCOMPARE(
            config->findChild<QLineEdit *>(QStringLiteral("txtdname"))->text(), QStringLiteral("Garden"));
        config->findChild<QPushButton *>(QStringLiteral("cmdAction_2"))->click();
    QVERIFY(waitAllIdle());
        senderTargets << QStringLiteral("/ergetcfg.cgi?m=o") << QStringLiteral("/ergetcfg.cgi?m=o");
    } else {
        // No usable port in the reply: no login window, nothing sent.
        QCOMPARE(tp.prompt.texts(),
            QStringList { QStringLiteral("This controller did not report a usable HTTP port. Discover again, "
                                         "or enter it with Edit Remote.") });
        QCOMPARE(tp.modal.ran, QStringList {});
        tp.modal.scripts.clear();
    }
    QCOMPARE(sim.httpTargets(QStringLiteral("Orchard")), QStringList {});
    // The logouts go on behind the closed configuration window.
    QTRY_COMPARE(sim.httpTargets(QStringLiteral("Garden")), senderTargets);
    main.close();
}

void tst_HostileLab::passwordWithAmpersandAndHash()
{
    LabSim sim;
    const QJsonObject garden { { "name", "Garden" }, { "address", Lab::device(1) }, { "httpPort", 80 },
        { "password", "q&z#1" } };
    QVERIFY2(sim.start(QJsonObject { { "controllers", QJsonArray { garden } } }), qPrintable(sim.error()));

    TestPlatform tp;
    LabMain lab(tp, LabMain::RealHttp);
    QVERIFY(lab.start());
    frmOBlink &main = lab.window();
    QCOMPARE(main.deviceList()->count(), 1);

    tp.modal.scripts << typePassword(QStringLiteral("q&z#1"));
    click(main, QStringLiteral("cmdAction_2"));
    QVERIFY(waitAllIdle());
    QWidget *config = Probe::visibleWindow("frmVD8Config");
    QVERIFY2(config, qPrintable(tp.prompt.texts().join(u'|')));
    QCOMPARE(
        sim.httpTargets(QStringLiteral("Garden")), QStringList { "/ergetcfg.cgi?lu=admin&lp=q%26z%231" });
    config->findChild<QPushButton *>(QStringLiteral("cmdAction_2"))->click();
    QVERIFY(waitAllIdle());
    main.close();
}

QTEST_MAIN(tst_HostileLab)
#include "tst_hostilelab.moc"
