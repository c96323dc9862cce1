// verdaline-sim's discovery side in the lab: a real broadcast from the
// workstation address, answers from each controller's own address.

#include "labsim.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>

namespace {

// One received datagram. atMs counts from just before the request was sent.
struct Answer
{
    QString source;
    QByteArray payload;
    qint64 atMs;
};

// Alpha answers once, Beta twice, Gamma never, Delta with a malformed
// answer, Echo late; Behind, behind the router, hears no broadcast.
QJsonObject labConfig()
{
    // Base object with only a name and an address; the settings that make a controller special are
    // inserted afterwards.
    auto c = [](const QString &name, int n) {
        return QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("address"), Lab::device(n)}};
    };
    QJsonObject beta = c(QStringLiteral("Beta"), 2);
    beta.insert(QStringLiteral("replies"), 2);
    QJsonObject gamma = c(QStringLiteral("Gamma"), 3);
    gamma.insert(QStringLiteral("replies"), 0);
    QJsonObject delta = c(QStringLiteral("Delta"), 4);
    delta.insert(QStringLiteral("malformedReply"), true);
    QJsonObject echo = c(QStringLiteral("Echo"), 5);
    echo.insert(QStringLiteral("replyDelayMs"), 400);
    echo.insert(QStringLiteral("httpPort"), 8080);
    QJsonObject behind{{QStringLiteral("name"), QStringLiteral("Behind")},
                       {QStringLiteral("address"), Lab::routedDevice(7)}};
    return {{QStringLiteral("controllers"),
             QJsonArray{c(QStringLiteral("Alpha"), 1), beta, gamma, delta, echo, behind}}};
}

} // namespace

class tst_SimDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void broadcastHeardOnItsInterface_data();
    void broadcastHeardOnItsInterface();
};

void tst_SimDiscovery::answers_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("heardBy");     // controllers that log the datagram
    QTest::addColumn<QStringList>("expected");    // "source payload", in any order
    QTest::addColumn<QStringList>("lateSources"); // answers that come after the delay

    // Everyone on the directly attached network logs a broadcast. Gamma is included although it
    // sends no answer, so hearing and answering are checked separately.
    const QStringList everyone{"Alpha", "Beta", "Gamma", "Delta", "Echo"};
    const QString mac = QStringLiteral(" a=00:04:A3:01:02:FF");
    // Beta's answer is listed twice because it replies twice, and Delta's malformed one breaks off
    // after "p=". The port is 80 unless the configuration sets httpPort, as it does for Echo with
    // 8080. All complete answers end with the same address text.
    QTest::newRow("broadcast request")
        << "255.255.255.255" << QByteArray("obrin_id_request1") << everyone
        << QStringList{Lab::device(1) + " obrin t=VD8 n=Alpha p=80" + mac,
                       Lab::device(2) + " obrin t=VD8 n=Beta p=80" + mac,
                       Lab::device(2) + " obrin t=VD8 n=Beta p=80" + mac,
                       Lab::device(4) + " obrin t=VD8 n=Delta p=",
                       Lab::device(5) + " obrin t=VD8 n=Echo p=8080" + mac}
        << QStringList{Lab::device(5)};
    // A datagram with another payload is still logged by every controller that hears it, but none
    // answers.
    QTest::newRow("broadcast, other payload")
        << "255.255.255.255" << QByteArray("obrin_id_request2") << everyone << QStringList{} << QStringList{};
    QTest::newRow("unicast to Beta") << Lab::device(2) << QByteArray("obrin_id_request1") << QStringList{"Beta"}
                                     << QStringList{Lab::device(2) + " obrin t=VD8 n=Beta p=80" + mac,
                                                    Lab::device(2) + " obrin t=VD8 n=Beta p=80" + mac}
                                     << QStringList{};
    // Behind does not hear the broadcast above, yet a datagram sent to its own address reaches it
    // through the router.
    QTest::newRow("unicast to a controller behind the router")
        << Lab::routedDevice(7) << QByteArray("obrin_id_request1") << QStringList{"Behind"}
        << QStringList{Lab::routedDevice(7) + " obrin t=VD8 n=Behind p=80" + mac} << QStringList{};
    // An address that no controller holds must give neither an answer nor a log entry, on either
    // side of the router.
    QTest::newRow("unicast to an address nobody holds, on the controllers' side")
        << Lab::device(6) << QByteArray("obrin_id_request1") << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("unicast to an address nobody holds, behind the router")
        << Lab::routedDevice(8) << QByteArray("obrin_id_request1") << QStringList{} << QStringList{}
        << QStringList{};
}

void tst_SimDiscovery::answers()
{
    REQUIRE_LAB();
    QFETCH(QString, destination);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, heardBy);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, lateSources);

    LabSim sim;
    QVERIFY2(sim.start(labConfig()), qPrintable(sim.error()));

    QUdpSocket socket;
    // Binding to the workstation address fixes the sender that the simulator logs, which is
    // compared at the end. Port 0 lets the system choose a free port.
    QVERIFY(socket.bind(QHostAddress(Lab::workstation), 0));
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(socket.writeDatagram(payload, QHostAddress(destination), 8089), qint64(payload.size()));
    QList<Answer> answers;
    // The loop runs its full time even when all the expected answers are in, so that surplus ones
    // are caught too. 1500 ms leaves ample room for Echo's 400 ms delay.
    while (clock.elapsed() < 1500) {
        socket.waitForReadyRead(50);
        // One wake-up can stand for several datagrams, so the queue is emptied before waiting
        // again.
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram d = socket.receiveDatagram();
            // Converting to IPv4 first gives the plain dotted form, which the expected strings
            // use.
            answers.append({QHostAddress(d.senderAddress().toIPv4Address()).toString(), d.data(), clock.elapsed()});
        }
    }

    QStringList got;
    for (const Answer &a : answers) {
        got << a.source + QLatin1Char(' ') + QString::fromLatin1(a.payload);
        // Checks both directions: an answer from a late source must take 350 ms or more, and any
        // other must come sooner. The limit is 50 ms below the configured delay of 400 ms. An
        // answer from Echo at 410 ms passes, and so does one from Alpha at 10 ms.
        QCOMPARE(a.atMs >= 350, lateSources.contains(a.source));
    }
    // Arrival order is not fixed, so both lists are sorted. Duplicates stay in, so a missing
    // second answer from Beta fails the comparison.
    got.sort();
    expected.sort();
    QCOMPARE(got, expected);

    // The datagram is logged once per controller that heard it, as sent.
    for (const char *name : {"Alpha", "Beta", "Gamma", "Delta", "Echo", "Behind"})
        QCOMPARE(sim.udpCount(QLatin1String(name)), heardBy.contains(QLatin1String(name)) ? 1 : 0);
    for (const LabSim::Entry &e : sim.log()) {
        QCOMPARE(e.source, Lab::workstation);
        QCOMPARE(e.text, QString::fromLatin1(payload));
    }
}

// Unit1..Unit3 (one "count" entry) on the first network, Far on the second.
// A broadcast is heard by the controllers on the interface it arrived on.
void tst_SimDiscovery::broadcastHeardOnItsInterface_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QStringList>("expected"); // "source name", sorted

    // Names and addresses both count up from the single "Unit" entry with count 3.
    const QStringList first{Lab::manyDevice(1) + " Unit1", Lab::manyDevice(2) + " Unit2",
                            Lab::manyDevice(3) + " Unit3"};
    // The limited broadcast must reach the first network only, so Far may not appear in this row.
    QTest::newRow("limited broadcast: first network") << "255.255.255.255" << first;
    QTest::newRow("first network's broadcast") << "198.18.0.255" << first;
    QTest::newRow("second network's broadcast") << "198.19.0.255" << QStringList{Lab::secondDevice(1) + " Far"};
}

void tst_SimDiscovery::broadcastHeardOnItsInterface()
{
    REQUIRE_LAB();
    QFETCH(QString, destination);
    QFETCH(QStringList, expected);

    LabSim sim;
    const QJsonObject config{
        {"controllers",
         QJsonArray{QJsonObject{{"name", "Unit"}, {"address", Lab::manyDevice(1)}, {"count", 3}},
                    QJsonObject{{"name", "Far"}, {"address", Lab::secondDevice(1)}}}}};
    QVERIFY2(sim.start(config), qPrintable(sim.error()));

    QUdpSocket socket;
    QVERIFY(socket.bind(QHostAddress(Lab::workstation), 0));
    const QByteArray request("obrin_id_request1");
    QCOMPARE(socket.writeDatagram(request, QHostAddress(destination), 8089), qint64(request.size()));
    QStringList got;
    QElapsedTimer clock;
    clock.start();
    // No controller here has a reply delay, so a shorter wait than in answers() is enough.
    while (clock.elapsed() < 1000) {
        socket.waitForReadyRead(50);
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram d = socket.receiveDatagram();
            const QByteArray payload = d.data();
            // Cuts the name out of the answer. In "obrin t=VD8 n=Far p=80" n is 12 and p is 17, so
            // mid(14, 3) gives "Far". Searching for " p=" with its blank ends the name before the
            // separator.
            const int n = payload.indexOf("n="), p = payload.indexOf(" p=");
            got << QHostAddress(d.senderAddress().toIPv4Address()).toString() + QLatin1Char(' ')
                    + QString::fromLatin1(payload.mid(n + 2, p - n - 2));
        }
    }
    got.sort();
    QCOMPARE(got, expected);

    // The log must name the same controllers as the answers, each once. This also catches a
    // controller that heard the broadcast but did not answer.
    QStringList heard;
    for (const LabSim::Entry &e : sim.log())
        heard << e.controller;
    heard.sort();
    QStringList expectedHeard;
    // Keeps what follows the first blank, so the address is dropped and the name remains. The
    // result is not sorted again, so each row must list its names in sorted order.
    for (const QString &e : std::as_const(expected))
        expectedHeard << e.section(QLatin1Char(' '), 1);
    QCOMPARE(heard, expectedHeard);
}

// Sockets need a QCoreApplication but no display, which is what this macro provides.
QTEST_GUILESS_MAIN(tst_SimDiscovery)
#include "tst_simdiscovery.moc"
