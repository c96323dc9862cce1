// The discovery socket's view of the lab's interfaces: only the workstation
// side has subnets, so only its two interfaces give a directed broadcast;
// loopback and the controllers' host addresses give none. Datagrams longer
// than the bound never reach the handler.
#include "labsim.h"
#include "platform/qtdatagramsocket.h"

#include <QUdpSocket>
#include <QtTest>

class tst_DatagramSocketLab : public QObject
{
    Q_OBJECT

private slots:
    void init() { REQUIRE_LAB(); }
    void directedBroadcasts_workstationInterfacesOnly();
    void directedBroadcasts_downInterfaceLeftOut();
    void oversizedDatagrams_discarded();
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

void tst_DatagramSocketLab::oversizedDatagrams_discarded()
{
    QtDatagramSocket socket;
    QList<QByteArray> handed;
    socket.setHandler([&handed](const QByteArray &payload, const QString &) { handed << payload; });
    QVERIFY(socket.bind(8088));

    QUdpSocket sender;
    QVERIFY(sender.bind(QHostAddress(Lab::device(1)), 0));
    const QList<QByteArray> sent { QByteArray(1025, 'a'), QByteArray(1024, 'b'), QByteArray(9000, 'c'),
        QByteArray(DatagramSocket::maxDatagramBytes + 1, 'd'), QByteArray("end") };
    for (const QByteArray &payload : sent)
        QCOMPARE(sender.writeDatagram(payload, QHostAddress(Lab::workstation), 8088), qint64(payload.size()));
    QTRY_VERIFY_WITH_TIMEOUT(!handed.isEmpty() && handed.last() == "end", 3000);
    QCOMPARE(handed, (QList<QByteArray> { QByteArray(1024, 'b'), QByteArray("end") }));
    socket.close();
}

QTEST_GUILESS_MAIN(tst_DatagramSocketLab)
#include "tst_datagramsocketlab.moc"
