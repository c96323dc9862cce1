// The discovery without a window and without a network: a fake socket
// records what is sent, with the moment it was handed over, and delivers the
// answers a test hands in.
#include "discovery/devicediscovery.h"
#include "fakes.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <limits>

namespace {

QString ip(quint32 address)
{
    return QHostAddress(address).toString();
}

// count addresses from 10.20.0.1 on.
QVector<quint32> addresses(int count)
{
    QVector<quint32> out;
    const quint32 first = QHostAddress(QStringLiteral("10.20.0.1")).toIPv4Address();
    for (int i = 0; i < count; ++i)
        out << first + quint32(i);
    return out;
}

QByteArray answer(const char *name)
{
    return QByteArray("obrin t=VD8 n=") + name + " p=80 a=x";
}

struct Fixture
{
    std::shared_ptr<FakeDatagramSocket::Shared> udp = std::make_shared<FakeDatagramSocket::Shared>();
    DeviceDiscovery discovery { std::make_unique<FakeDatagramSocket>(udp) };

    void deliver(const QByteArray &payload, const QString &from)
    {
        FakeDatagramSocket::deliver(*udp, payload, from);
    }
    // The rows as "text | broadcast/probe/remote".
    QStringList rows() const
    {
        QStringList out;
        for (const DeviceRows::Row &r : discovery.rows().all()) {
            const char *found = r.device.origin == Discovery::DeviceEntry::Remote ? "remote"
                : r.device.probed                                                 ? "probe"
                                                                                  : "broadcast";
            out << r.text + QStringLiteral(" | ") + QLatin1String(found);
        }
        return out;
    }
};

} // namespace

class tst_DeviceDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void sequence_rowsAndVerdict();
    void probe_eachAddressOnce_paced();
    void probe_foundBy();
    void probe_cancelStopsAtOnce();
    void probe_notBound_sendsNothing();
};

// The start-up sequence without a window: requests at the first two ticks,
// answers listed once each after the remote rows, the verdict at the end.
void tst_DeviceDiscovery::sequence_rowsAndVerdict()
{
    Fixture f;
    QSignalSpy added(&f.discovery, &DeviceDiscovery::rowAdded);
    QSignalSpy verdict(&f.discovery, &DeviceDiscovery::verdict);
    RemoteDevice cabin { "10", "0", "0", "5", "8080", "Cabin", "VD8" };
    f.discovery.appendRemote(cabin);
    QVERIFY(f.discovery.bindport());
    QCOMPARE(f.udp->binds, QList<quint16> { 8088 });
    f.discovery.startSequence();
    f.discovery.timer()->stop(); // ticks by hand
    f.discovery.tick();
    QCOMPARE(f.udp->sent.size(), 1);
    QCOMPARE(f.udp->sent[0].host, QStringLiteral("255.255.255.255"));
    f.deliver(answer("Garden"), QStringLiteral("192.168.1.20"));
    f.discovery.tick();
    f.deliver(answer("Garden"), QStringLiteral("192.168.1.20"));
    f.discovery.tick();
    QVERIFY(!f.udp->open);
    f.deliver(answer("Late"), QStringLiteral("192.168.1.30"));
    f.discovery.tick();
    QCOMPARE(f.rows(),
        (QStringList { "Name: Cabin Type: VD8  (10.0.0.5:8080) -- [Remote] | remote",
            "Name: Garden  Type: VD8  (192.168.1.20:80) -- [Local] | broadcast" }));
    QCOMPARE(added.size(), 2);
    QCOMPARE(verdict.size(), 1);
    QCOMPARE(verdict[0][0].toBool(), false);
}

// Every address gets one request, in the order given, and no 100 ms holds
// more than 200 of them, timed where the socket received them.
void tst_DeviceDiscovery::probe_eachAddressOnce_paced()
{
    Fixture f;
    QVERIFY(f.discovery.bindport());
    QSignalSpy ended(&f.discovery, &DeviceDiscovery::probeEnded);
    QSignalSpy progress(&f.discovery, &DeviceDiscovery::probeProgress);
    const QVector<quint32> list = addresses(1000);
    QVERIFY(f.discovery.probe(list));
    QVERIFY(f.discovery.probing());
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 10000);
    QCOMPARE(ended[0][0].toBool(), false);
    QVERIFY(!f.discovery.probing());
    QCOMPARE(progress.last(), (QList<QVariant> { 1000, 1000 }));

    const auto &sent = f.udp->sent;
    QCOMPARE(sent.size(), list.size());
    for (int i = 0; i < sent.size(); ++i) {
        QCOMPARE(sent[i].payload, QByteArray("obrin_id_request1"));
        QCOMPARE(sent[i].host, ip(list[i]));
        QCOMPARE(sent[i].port, quint16(8089));
    }
    // Request i and request i + 200 lie at least 100 ms apart: no window of
    // 100 ms holds 201.
    qint64 tightest = std::numeric_limits<qint64>::max();
    for (int i = 200; i < sent.size(); ++i)
        tightest = std::min(tightest, sent[i].atNs - sent[i - 200].atNs);
    QVERIFY2(tightest >= 100 * 1000000, qPrintable(QStringLiteral("%1 ns").arg(tightest)));
}

// An answer from an address after its request went out is the probe's; one
// from an address not probed, or that came before its request, answered a
// broadcast. A controller that answered both keeps the first row.
void tst_DeviceDiscovery::probe_foundBy()
{
    Fixture f;
    QVERIFY(f.discovery.bindport());
    f.discovery.broadcast();
    const QVector<quint32> list = addresses(1000);
    // Answers the broadcast before its probe.
    f.deliver(answer("Local"), ip(list[1]));
    QVERIFY(f.discovery.probe(list));
    QVERIFY(f.discovery.probes(ip(list[999])));
    QVERIFY(!f.discovery.probes(QStringLiteral("10.19.255.255")));
    // The first request has gone at once; the last is far from due.
    f.deliver(answer("Routed"), ip(list[0]));
    f.deliver(answer("Early"), ip(list[999]));
    f.deliver(answer("Elsewhere"), QStringLiteral("192.168.1.20"));
    QTRY_VERIFY_WITH_TIMEOUT(!f.discovery.probing(), 10000);
    // Answers of the probe now: one new, one of a controller listed already.
    f.deliver(answer("Behind"), ip(list[500]));
    f.deliver(answer("Local"), ip(list[1]));
    QCOMPARE(f.rows(),
        (QStringList { "Name: Local  Type: VD8  (10.20.0.2:80) -- [Local] | broadcast",
            "Name: Routed  Type: VD8  (10.20.0.1:80) -- [Local] | probe",
            "Name: Early  Type: VD8  (10.20.3.232:80) -- [Local] | broadcast",
            "Name: Elsewhere  Type: VD8  (192.168.1.20:80) -- [Local] | broadcast",
            "Name: Behind  Type: VD8  (10.20.1.245:80) -- [Local] | probe" }));
}

void tst_DeviceDiscovery::probe_cancelStopsAtOnce()
{
    Fixture f;
    QVERIFY(f.discovery.bindport());
    QSignalSpy ended(&f.discovery, &DeviceDiscovery::probeEnded);
    QVERIFY(f.discovery.probe(addresses(4000)));
    QTRY_VERIFY_WITH_TIMEOUT(f.udp->sent.size() >= 100, 5000);
    f.discovery.cancelProbe();
    const qsizetype stoppedAt = f.udp->sent.size();
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended[0][0].toBool(), true);
    QVERIFY(!f.discovery.probing());
    QTest::qWait(100); // twenty ticks of the probe's timer, had it gone on
    QCOMPARE(f.udp->sent.size(), stoppedAt);
    QVERIFY(stoppedAt < 4000);
}

void tst_DeviceDiscovery::probe_notBound_sendsNothing()
{
    Fixture f;
    f.udp->bindSucceeds = false;
    QVERIFY(!f.discovery.bindport());
    QVERIFY(!f.discovery.probe(addresses(10)));
    QTest::qWait(20);
    QVERIFY(f.udp->sent.isEmpty());
    QVERIFY(!f.discovery.probing());
}

QTEST_GUILESS_MAIN(tst_DeviceDiscovery)
#include "tst_devicediscovery.moc"
