// The discovery socket's view of the lab's interfaces: only the workstation
// side has subnets, so only its two interfaces give a directed broadcast;
// loopback and the controllers' host addresses give none.
#include "labsim.h"
#include "platform/qtdatagramsocket.h"

#include <QtTest>

class tst_DatagramSocketLab : public QObject
{
    Q_OBJECT

private slots:
    void init() { REQUIRE_LAB(); }
    void directedBroadcasts_workstationInterfacesOnly();
    void directedBroadcasts_downInterfaceLeftOut();
};

void tst_DatagramSocketLab::directedBroadcasts_workstationInterfacesOnly()
{
    QtDatagramSocket socket;
    QStringList got = socket.directedBroadcasts();
    got.sort();
    QCOMPARE(got, (QStringList { QStringLiteral("198.18.0.255"), QStringLiteral("198.19.0.255") }));
}

void tst_DatagramSocketLab::directedBroadcasts_downInterfaceLeftOut()
{
    // Looked up on every call: an interface taken down drops out, and is back
    // once it is up again. The lab is this test's own namespace.
    QtDatagramSocket socket;
    QCOMPARE(QProcess::execute(QStringLiteral("ip"), { "link", "set", "vlab2", "down" }), 0);
    const QStringList whileDown = socket.directedBroadcasts();
    QCOMPARE(QProcess::execute(QStringLiteral("ip"), { "link", "set", "vlab2", "up" }), 0);
    QCOMPARE(whileDown, QStringList { QStringLiteral("198.18.0.255") });
    QVERIFY(socket.directedBroadcasts().contains(QStringLiteral("198.19.0.255")));
}

QTEST_GUILESS_MAIN(tst_DatagramSocketLab)
#include "tst_datagramsocketlab.moc"
