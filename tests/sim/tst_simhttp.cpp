// verdaline-sim over real HTTP on loopback addresses: the request and reply
// forms of each resource, a timed cycle, a restart, every fault, and the
// command line.

#include "labsim.h"
#include "simclient.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QUdpSocket>

namespace {

// Loopback addresses and high ports of this suite only.
const QString garden = QStringLiteral("127.0.0.61");
const QString shed = QStringLiteral("127.0.0.62");
const QString blank = QStringLiteral("127.0.0.63");
const QString host = QStringLiteral("127.0.0.64");
// Each server has an address and a port of its own, and the restart test also uses 18165. All of
// them lie above 1023, so binding them needs no special rights on Unix systems.
const quint16 gardenPort = 18161;
const quint16 shedPort = 18162;
const quint16 blankPort = 18163;
const quint16 hostPort = 18164;
// Shared by the configurations below, the command-line rows and discover(), so the question goes
// to the port the simulator was told to use.
const quint16 discoveryPort = 18169;

// Gives only name, address and port. No password is set here, so the tests that log in with lp=qz
// rely on the simulator's default.
QJsonObject controller(const QString &name, const QString &address, quint16 port)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("address"), address}, {QStringLiteral("httpPort"), port}};
}

// Garden (new firmware, password qz), Shed (old firmware), Blank (empty
// password, rain), and a scheduling host that knows the controllers.
QJsonObject resourceConfig()
{
    QJsonObject shedController = controller(QStringLiteral("Shed"), shed, shedPort);
    shedController.insert(QStringLiteral("firmware"), QStringLiteral("old"));
    QJsonObject blankController = controller(QStringLiteral("Blank"), blank, blankPort);
    blankController.insert(QStringLiteral("password"), QString());
    blankController.insert(QStringLiteral("rain"), 1);
    return {{QStringLiteral("controllers"),
             QJsonArray{controller(QStringLiteral("Garden"), garden, gardenPort), shedController, blankController}},
            {QStringLiteral("schedulingHost"),
             QJsonObject{{QStringLiteral("address"), host}, {QStringLiteral("port"), hostPort}}},
            {QStringLiteral("discoveryPort"), discoveryPort}};
}

// Builds a configuration with Garden alone and no scheduling host. Entries of extra are inserted
// last and replace a key that is already there, so a test can add a fault or override the name,
// address or port.
QJsonObject oneController(const QJsonObject &extra, double timeScale = 1)
{
    QJsonObject c = controller(QStringLiteral("Garden"), garden, gardenPort);
    for (auto it = extra.begin(); it != extra.end(); ++it)
        c.insert(it.key(), it.value());
    return {{QStringLiteral("controllers"), QJsonArray{c}},
            {QStringLiteral("timeScale"), timeScale},
            {QStringLiteral("discoveryPort"), discoveryPort}};
}

// Returns the text between "key: " and the next "<br>". For "cs: OK<br>os: RD<br>" and key "os",
// the match is at 10, the value starts at 14 and ends at 16, which gives "RD". The first match in
// the body wins, and a missing key gives an empty result.
QByteArray field(const QByteArray &body, const QByteArray &key)
{
    const int at = body.indexOf(key + ": ");
    if (at < 0)
        return QByteArray();
    const int start = at + key.size() + 2;
    return body.mid(start, body.indexOf("<br>", start) - start);
}

// Sends one discovery request from loopback and gathers the answers for waitMs.
QList<QByteArray> discover(const QString &address, int waitMs)
{
    QUdpSocket socket;
    // Port 0 lets the system pick a free port, and the answers come back to it. A failed bind
    // returns the same empty list as silence does.
    if (!socket.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0))
        return {};
    socket.writeDatagram("obrin_id_request1", QHostAddress(address), discoveryPort);
    QList<QByteArray> answers;
    QElapsedTimer clock;
    clock.start();
    // Runs for the whole of waitMs even after an answer has arrived, so a second answer is
    // collected too. That is why the restart test can compare the result with a list of exactly
    // one.
    while (clock.elapsed() < waitMs) {
        // No event loop runs here, so this call is what lets the socket notice incoming data. The
        // 50 ms limit brings control back to the clock check even when nothing arrives.
        socket.waitForReadyRead(50);
        while (socket.hasPendingDatagrams()) {
            // The buffer takes the size of the waiting datagram, because readDatagram() drops
            // whatever does not fit.
            QByteArray d(int(socket.pendingDatagramSize()), '\0');
            socket.readDatagram(d.data(), d.size());
            answers << d;
        }
    }
    return answers;
}

} // namespace

// Qt Test runs each slot once per row of its _data partner. Every run starts a simulator process
// of its own, so no login, cycle or log carries over between rows. The runs reuse the same
// addresses and ports and therefore can't go in parallel.
class tst_SimHttp : public QObject
{
    Q_OBJECT

private slots:
    void resources_data();
    void resources();
    void cycle_data();
    void cycle();
    void restart_data();
    void restart();
    void faults_data();
    void faults();
    void faultAfter_answersTheFirstRequests();
    void startUp_data();
    void startUp();
};

// A request that starts with "/" is sent as a GET target; the prefixes "POST " and "RAW " choose
// other forms, see resources(). The requests of a row go out one after another, each as an
// exchange of its own, so a login that counts for the next request is remembered by the simulator
// and not by a connection.
void tst_SimHttp::resources_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QStringList>("requests"); // the last one's reply is checked
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("contains");
    QTest::addColumn<QStringList>("lacks");

    const QString login = QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz");
    const QString cfg = QStringLiteral("/ergetcfg.cgi?");
    const QString result = QStringLiteral("/result.cgi?lu=admin&lp=qz");
    const QString direct = QStringLiteral("/direct.cgi?lu=admin&lp=qz&xd=");
    // The first xi field is the unit, 0 for minutes or 255 for seconds, and the other eight are
    // on-times for relays 0 to 7. This value runs relay 0 for 5 minutes and relay 2 for 12.
    const QString irrigate = result + QStringLiteral("&xi=0:5:0:12:0:0:0:0:0");
    const QStringList okOnly{QStringLiteral("cs: OK<br>")};
    const QStringList er{QStringLiteral("cs: ER<br>")};
    const QStringList pw{QStringLiteral("cs: PW<br>")};
    const QStringList none{QStringLiteral("ur: none<br>")};
    const QStringList admin{QStringLiteral("ur: admin<br>")};
    // Without the closing "<br>", so as a forbidden text it also catches a reply where something
    // follows the name.
    const QStringList noAdmin{QStringLiteral("ur: admin")};

    // ergetcfg.cgi: page, login and configuration
    QTest::newRow("config: no query, short page") << "garden" << QStringList{"/ergetcfg.cgi"} << 200
                                                  << QStringList{"Garden"} << QStringList{"ur:"};
    // The ma value is the hardware address with its bytes in decimal: 0.4.163.1.2.255 is the
    // 00:04:A3:01:02:FF that discovery reports in restart().
    QTest::newRow("config: login gives every key")
        << "garden" << QStringList{login} << 200
        << QStringList{"ur: admin<br>", "un: Garden<br>", "hp: 18161<br>", "dh: 0<br>", "ip: 127.0.0.61<br>",
                       "nm: 255.255.255.0<br>", "gw: 127.0.0.1<br>", "dn: 127.0.0.1<br>", "ma: 0.4.163.1.2.255<br>",
                       "sh: 127.0.0.64<br>", "ac: 1234567890<br>", "sv: 2.31<br>", "av: 3.40<br>", "om: 76<br>",
                       "si: 127.0.0.64<br>"}
        << QStringList{};
    // A failed login is still status 200. The refusal shows only in "ur: none" and in the absence
    // of the configuration keys.
    QTest::newRow("config: wrong password") << "garden" << QStringList{cfg + "lu=admin&lp=zz"} << 200 << none
                                            << QStringList{"ur: admin", "un:"};
    QTest::newRow("config: password case counts") << "garden" << QStringList{cfg + "lu=admin&lp=QZ"} << 200 << none
                                                  << noAdmin;
    QTest::newRow("config: blank is the empty password") << "blank" << QStringList{cfg + "lu=admin&lp=%20"} << 200
                                                         << admin << QStringList{};
    QTest::newRow("config: other user") << "garden" << QStringList{cfg + "lu=root&lp=qz"} << 200 << none << noAdmin;
    // A bare lp counts as a failed login and gets the page with "ur: none", whereas a bare ld in a
    // change request further down gets "cs: ER".
    QTest::newRow("config: password key without value") << "garden" << QStringList{cfg + "lu=admin&lp"} << 200
                                                        << none << noAdmin;
    // Both values are the right password, so it is the repetition alone that is refused.
    QTest::newRow("config: repeated key") << "garden" << QStringList{login + "&lp=qz"} << 200 << er << noAdmin;
    QTest::newRow("config: over-long value") << "garden" << QStringList{cfg + "lu=admin&lp=" + QString(100, 'x')}
                                             << 200 << er << noAdmin;
    // resources() converts the target with toLatin1(), so this character goes out as the single
    // byte E9. The next row sends the same byte percent-encoded and expects the same refusal.
    QTest::newRow("config: raw non-ASCII byte") << "garden" << QStringList{cfg + "lu=admin&lp=q" + QChar(0xE9) + "z"}
                                                << 200 << er << noAdmin;
    QTest::newRow("config: encoded non-ASCII byte") << "garden" << QStringList{cfg + "lu=admin&lp=q%E9z"} << 200
                                                    << er << noAdmin;
    QTest::newRow("config: unknown key beside login") << "garden" << QStringList{login + "&zz=1"} << 200 << er
                                                      << noAdmin;

    // change requests, session end, password change
    QTest::newRow("change: refused before login") << "garden" << QStringList{cfg + "ld=Lawn"} << 200 << pw
                                                  << QStringList{};
    QTest::newRow("change: taken after login") << "garden" << QStringList{login, cfg + "ld=Lawn"} << 200 << okOnly
                                               << QStringList{};
    // The failed attempt also ends the earlier login, so the change is refused with PW as if
    // nobody had logged in.
    QTest::newRow("change: refused after a failed login")
        << "garden" << QStringList{login, cfg + "lu=admin&lp=zz", cfg + "ld=Lawn"} << 200 << pw << QStringList{};
    // The second request is accepted, yet the next login still shows the old name, port and om.
    // restart() covers the moment when a name and port take effect; the account and host rows
    // below show values that change at once.
    QTest::newRow("change: waits for the restart")
        << "garden" << QStringList{login, cfg + "ld=Lawn&lh=18199&k8F=80", login} << 200
        << QStringList{"un: Garden<br>", "hp: 18161<br>", "om: 76<br>"} << QStringList{};
    QTest::newRow("change: address groups")
        << "garden" << QStringList{login, cfg + "k0A=255&k0B=255&k0C=255&k0D=0&k57=192&k58=168&k59=1&k5A=1"} << 200
        << okOnly << QStringList{};
    QTest::newRow("change: octet above 255") << "garden" << QStringList{login, cfg + "k00=256"} << 200 << er
                                             << QStringList{};
    // 70000 is above 65535, the highest TCP port.
    QTest::newRow("change: port out of range") << "garden" << QStringList{login, cfg + "lh=70000"} << 200 << er
                                               << QStringList{};
    QTest::newRow("change: blank in name") << "garden" << QStringList{login, cfg + "ld=my%20name"} << 200 << er
                                           << QStringList{};
    QTest::newRow("change: unknown key") << "garden" << QStringList{login, cfg + "k99=1"} << 200 << er
                                         << QStringList{};
    QTest::newRow("change: missing value") << "garden" << QStringList{login, cfg + "ld"} << 200 << er
                                           << QStringList{};
    QTest::newRow("change: account at once") << "garden" << QStringList{login, cfg + "li=5555555555", login} << 200
                                             << QStringList{"ac: 5555555555<br>"} << QStringList{};
    // One ls value appears under two keys, sh and si, and both must follow it.
    QTest::newRow("change: host at once") << "garden" << QStringList{login, cfg + "ls=10.1.2.3", login} << 200
                                          << QStringList{"sh: 10.1.2.3<br>", "si: 10.1.2.3<br>"} << QStringList{};
    // The li value is good on its own and would apply at once, but k00=300 spoils the request. The
    // account must stay as it was, so a request is taken as a whole or not at all.
    QTest::newRow("change: a refused request changes nothing")
        << "garden" << QStringList{login, cfg + "li=5555555555&k00=300", login} << 200
        << QStringList{"ac: 1234567890<br>"} << QStringList{};
    QTest::newRow("restart: refused before login") << "garden" << QStringList{cfg + "m=r"} << 200 << pw
                                                   << QStringList{};
    QTest::newRow("session end: ends the login") << "garden" << QStringList{login, cfg + "m=o", cfg + "ld=Lawn"}
                                                 << 200 << pw << QStringList{};
    // lb sent along with a valid login sets the new password. The second request proves it by
    // logging in with new1.
    QTest::newRow("password: changed") << "garden" << QStringList{login + "&lb=new1", cfg + "lu=admin&lp=new1"}
                                       << 200 << admin << QStringList{};
    QTest::newRow("password: old one refused after") << "garden" << QStringList{login + "&lb=new1", login} << 200
                                                     << none << noAdmin;
    QTest::newRow("password: wrong old one changes nothing")
        << "garden" << QStringList{cfg + "lu=admin&lp=zz&lb=new1", cfg + "lu=admin&lp=new1"} << 200 << none
        << noAdmin;
    // The encoded blank makes the new password unusable. The old one must still log in, so a
    // refused change can't lock the user out.
    QTest::newRow("password: unusable new one keeps the old")
        << "garden" << QStringList{login + "&lb=bad%20pw", login} << 200 << admin << QStringList{};

    // result.cgi
    QTest::newRow("result: status when idle") << "garden" << QStringList{result + "&xs"} << 200
                                              << QStringList{"cs: OK<br>os: RD<br>rz: OK<br>ri: 0<br>"}
                                              << QStringList{};
    QTest::newRow("result: wrong password") << "garden" << QStringList{"/result.cgi?lu=admin&lp=zz&xs"} << 200 << pw
                                            << QStringList{"os:"};
    // Here the empty password is an empty lp value, while the ergetcfg.cgi row above sends it as
    // an encoded blank.
    QTest::newRow("result: empty password sent empty") << "blank" << QStringList{"/result.cgi?lu=admin&lp=&xs"}
                                                       << 200 << okOnly << QStringList{};
    QTest::newRow("result: irrigate") << "garden" << QStringList{irrigate} << 200
                                      << QStringList{"cs: OK<br>", "os: WT<br>", "ri: 0<br>"} << QStringList{};
    // The on-times of relays 0 and 1 are zero and relay 2 has 7, so ri names relay 2 from the
    // start, while the cycle is still waiting.
    QTest::newRow("result: irrigate starts at the first timed relay")
        << "garden" << QStringList{result + "&xi=255:0:0:7:0:0:0:0:0"} << 200 << QStringList{"ri: 2<br>"}
        << QStringList{};
    // The first cycle has minutes left to run, so the second command meets a running cycle. It
    // gets BZ, not ER, because the command itself is well formed.
    QTest::newRow("result: irrigate while running") << "garden" << QStringList{irrigate, irrigate} << 200
                                                    << QStringList{"cs: BZ<br>"} << QStringList{};
    QTest::newRow("result: reset stops the cycle") << "garden" << QStringList{irrigate, result + "&xr", result + "&xs"}
                                                   << 200 << QStringList{"os: RD<br>"} << QStringList{};
    QTest::newRow("result: refused irrigate changes nothing")
        << "garden" << QStringList{"/result.cgi?lu=admin&lp=zz&xi=0:5:0:0:0:0:0:0:0", result + "&xs"} << 200
        << QStringList{"os: RD<br>"} << QStringList{};
    QTest::newRow("result: unit other than 0 or 255") << "garden" << QStringList{result + "&xi=7:1:1:1:1:1:1:1:1"}
                                                      << 200 << er << QStringList{};
    QTest::newRow("result: too few fields") << "garden" << QStringList{result + "&xi=0:5:0"} << 200 << er
                                            << QStringList{};
    // The field count and unit are valid here; a cycle with nothing to run is refused all the
    // same.
    QTest::newRow("result: every on-time 0") << "garden" << QStringList{result + "&xi=0:0:0:0:0:0:0:0:0"} << 200
                                             << er << QStringList{};
    QTest::newRow("result: no command") << "garden" << QStringList{result} << 200 << er << QStringList{};
    QTest::newRow("result: two commands") << "garden" << QStringList{result + "&xs&xr"} << 200 << er
                                          << QStringList{};

    // direct.cgi
    QTest::newRow("direct: read") << "garden" << QStringList{direct + "-:-:-:-:-:-:-:-"} << 200
                                  << QStringList{"cs: OK<br>os: RD<br>rn: 0<br>rs: 00000000<br>"} << QStringList{};
    // A switch sent outside a cycle stays in force for later requests. In rs the leftmost digit is
    // relay 0, so 1:0:1 reads back as 10100000.
    QTest::newRow("direct: switch") << "garden" << QStringList{direct + "1:0:1:0:0:0:0:0", direct + "-:-:-:-:-:-:-:-"}
                                    << 200 << QStringList{"rs: 10100000<br>"} << QStringList{};
    // The first request leaves 11000000. The second turns relay 0 off and its dashes keep the
    // rest, so relay 1 stays on and rs becomes 01000000.
    QTest::newRow("direct: dash leaves a relay")
        << "garden" << QStringList{direct + "1:1:0:0:0:0:0:0", direct + "0:-:-:-:-:-:-:-"} << 200
        << QStringList{"rs: 01000000<br>"} << QStringList{};
    QTest::newRow("direct: rain input") << "blank" << QStringList{"/direct.cgi?lu=admin&lp=&xd=-:-:-:-:-:-:-:-"}
                                        << 200 << QStringList{"rn: 1<br>"} << QStringList{};
    QTest::newRow("direct: wrong password") << "garden" << QStringList{"/direct.cgi?lu=admin&lp=zz&xd=1:1:1:1:1:1:1:1"}
                                            << 200 << pw << QStringList{"rs:"};
    QTest::newRow("direct: refused switch changes nothing")
        << "garden" << QStringList{"/direct.cgi?lu=admin&lp=zz&xd=1:1:1:1:1:1:1:1", direct + "-:-:-:-:-:-:-:-"}
        << 200 << QStringList{"rs: 00000000<br>"} << QStringList{};
    QTest::newRow("direct: field other than 1, 0, -") << "garden" << QStringList{direct + "2:0:0:0:0:0:0:0"} << 200
                                                     << er << QStringList{};
    // A direct switch is refused while a cycle is active, even during WT, when no relay is on yet.
    // The zeros in rs show that the refused ones had no effect.
    QTest::newRow("direct: busy during a cycle") << "garden" << QStringList{irrigate, direct + "1:1:1:1:1:1:1:1"}
                                                 << 200 << QStringList{"cs: BZ<br>", "os: WT<br>", "rs: 00000000<br>"}
                                                 << QStringList{};
    QTest::newRow("direct: old firmware") << "shed" << QStringList{direct + "-:-:-:-:-:-:-:-"} << 404
                                          << QStringList{"Not Found"} << QStringList{"rs:"};

    // tchek.php
    QTest::newRow("tchek: access") << "host" << QStringList{"/tchek.php"} << 200 << QStringList{">>device test:"}
                                   << QStringList{">>a:yak"};
    // The line ">>a:yak" appears only when account and name match a configured controller; the
    // test line alone shows just that the host can be reached.
    QTest::newRow("tchek: known account and name")
        << "host" << QStringList{"/tchek.php?a=1234567890&n=Garden"} << 200
        << QStringList{">>device test:", ">>a:yak"} << QStringList{};
    QTest::newRow("tchek: unknown account") << "host" << QStringList{"/tchek.php?a=0000000000&n=Garden"} << 200
                                            << QStringList{">>device test:"} << QStringList{">>a:yak"};
    QTest::newRow("tchek: other resource") << "host" << QStringList{"/other.php"} << 404 << QStringList{"Not Found"}
                                           << QStringList{">>device test:"};

    // requests that are not for any resource
    QTest::newRow("other: unknown resource") << "garden" << QStringList{"/index.html"} << 404
                                             << QStringList{"Not Found"} << QStringList{};
    QTest::newRow("other: POST") << "garden" << QStringList{"POST " + login} << 405 << QStringList{}
                                 << QStringList{"ur:"};
    QTest::newRow("other: not HTTP") << "garden" << QStringList{"RAW hello there"} << 400 << QStringList{}
                                     << QStringList{"ur:"};
    // Only the second reply is checked. The row shows that 20000 characters of password neither
    // stop the server nor disturb the next request, and the log must still count both.
    QTest::newRow("other: over-long request, then a normal one")
        << "garden" << QStringList{cfg + "lp=" + QString(20000, 'x'), login} << 200 << admin << QStringList{};
}

void tst_SimHttp::resources()
{
    QFETCH(QString, server);
    QFETCH(QStringList, requests);
    QFETCH(int, status);
    QFETCH(QStringList, contains);
    QFETCH(QStringList, lacks);

    // Started anew for every row, so changed passwords, logins and relay states can't reach the
    // next one.
    LabSim sim;
    QVERIFY2(sim.start(resourceConfig()), qPrintable(sim.error()));
    const QString address = server == "garden" ? garden : server == "shed" ? shed : server == "blank" ? blank : host;
    const quint16 port = server == "garden" ? gardenPort
                         : server == "shed" ? shedPort
                         : server == "blank" ? blankPort
                                             : hostPort;
    // Overwritten by each request. The earlier requests of a row only prepare the state, and their
    // replies are not checked.
    SimClient::RawReply reply;
    for (const QString &request : requests) {
        // Latin-1 gives one byte per character, which keeps a character such as U+00E9 a single
        // raw byte where UTF-8 would send two.
        const QByteArray bytes = request.toLatin1();
        if (bytes.startsWith("RAW "))
            reply = SimClient::raw(address, port, bytes.mid(4) + "\r\n\r\n");
        else if (bytes.startsWith("POST "))
            reply = SimClient::raw(address, port, bytes + " HTTP/1.0\r\n\r\n");
        else
            reply = SimClient::get(address, port, bytes);
    }
    // The server must have closed the connection itself; a reply that merely ran into the client's
    // time limit fails here.
    QVERIFY(reply.complete);
    QCOMPARE(reply.status, status);
    for (const QString &text : contains)
        QVERIFY2(reply.body.contains(text.toLatin1()), reply.body.left(400).constData());
    for (const QString &text : lacks)
        QVERIFY2(!reply.body.contains(text.toLatin1()), reply.body.left(400).constData());
    // Every request is in the log, in order, exactly as sent.
    const QStringList logged = sim.httpTargets();
    // Refused, malformed and over-long requests count as well, so a request missing from the log
    // fails the row even when its reply was right.
    QCOMPARE(logged.size(), requests.size());
    // POST and RAW rows are checked by count alone, since their text is not a bare target. A
    // target longer than 4096 characters would have to be logged cut to that length.
    if (requests.last().startsWith('/'))
        QCOMPARE(logged.last(), requests.last().left(4096));
}

void tst_SimHttp::cycle_data()
{
    // Given to the simulator as its resultCode setting and expected back in rz once the cycle is
    // over.
    QTest::addColumn<QString>("resultCode");
    QTest::addColumn<QString>("relayTimes");
    // The relays with a non-zero on-time, in the order they must run, counted from 0.
    QTest::addColumn<QList<int>>("relaysRun");
    // The sum of the on-times divided by the time scale. Two relays of one minute make 120 s, and
    // 120 s / 120 is 1000 ms; two relays of 60 seconds give the same.
    QTest::addColumn<int>("minimumMs");

    // Time scale 120: a cycle minute is half a second, a cycle second 8 ms.
    QTest::newRow("minutes, complete") << "OK" << "0:1:0:1:0:0:0:0:0" << QList<int>{0, 2} << 1000;
    QTest::newRow("seconds, rain") << "RN" << "255:60:0:0:0:0:0:0:60" << QList<int>{0, 7} << 1000;
    QTest::newRow("short") << "SH" << "0:0:1:0:0:0:0:0:0" << QList<int>{1} << 500;
    QTest::newRow("reset seen") << "NC" << "0:1:0:0:0:0:0:0:0" << QList<int>{0} << 500;
}

// Starts a cycle and polls its status until it is ready again. The state may only be WT (waiting),
// BZ (a relay runs) or RD (done), and the relays seen during BZ must match the expected list.
void tst_SimHttp::cycle()
{
    QFETCH(QString, resultCode);
    QFETCH(QString, relayTimes);
    QFETCH(QList<int>, relaysRun);
    QFETCH(int, minimumMs);

    LabSim sim;
    QVERIFY2(sim.start(oneController({{QStringLiteral("resultCode"), resultCode}}, 120)), qPrintable(sim.error()));
    const QByteArray command = "/result.cgi?lu=admin&lp=qz&xi=" + relayTimes.toLatin1();
    QElapsedTimer clock;
    // Started before the command is sent, so the measured time includes the whole cycle and can't
    // fall short of it.
    clock.start();
    const SimClient::RawReply started = SimClient::get(garden, gardenPort, command);
    QCOMPARE(field(started.body, "cs"), QByteArray("OK"));

    QList<int> seen;
    QByteArray last;
    // The two limits keep a stuck cycle from hanging the test. When either is reached, the last
    // state is not RD and the check after the loop fails.
    for (int i = 0; i < 200 && clock.elapsed() < 10000; ++i) {
        last = SimClient::get(garden, gardenPort, "/result.cgi?lu=admin&lp=qz&xs").body;
        const QByteArray os = field(last, "os");
        if (os == "RD")
            break;
        QVERIFY2(os == "WT" || os == "BZ", last.constData());
        const int ri = field(last, "ri").toInt();
        // Many polls see the same relay, so ri is noted only when it differs from the last one
        // noted. It is ignored during WT, where it already names a relay that is not on yet.
        if (os == "BZ" && (seen.isEmpty() || seen.last() != ri))
            seen << ri;
        // Must stay well below the 500 ms that the shortest on-time lasts, or a poll could miss a
        // relay altogether.
        QThread::msleep(40);
    }
    QCOMPARE(field(last, "os"), QByteArray("RD"));
    QVERIFY2(clock.elapsed() >= minimumMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(seen, relaysRun);
    QCOMPARE(field(last, "rz"), resultCode.toLatin1());
    // After a finished cycle ri is 8, one past the last relay index, while a controller that has
    // not run a cycle reports 0.
    QCOMPARE(field(last, "ri"), QByteArray("8"));
}

void tst_SimHttp::restart_data()
{
    QTest::addColumn<int>("newPort"); // 0: the port stays
    QTest::newRow("new name and port") << 18165;
    QTest::newRow("new name, same port") << 0;
}

// Changes the name, and in one row the port, restarts the controller and follows it through three
// stages: taken, down and back. The stages depend on the 2 s restart time, so the checks made
// while it is down have to be quick.
void tst_SimHttp::restart()
{
    QFETCH(int, newPort);
    const quint16 port = newPort ? quint16(newPort) : gardenPort;

    LabSim sim;
    QVERIFY2(sim.start(oneController({{QStringLiteral("restartSeconds"), 2.0}})), qPrintable(sim.error()));
    // The login has to come first, because a change or a restart without one is answered with PW.
    QCOMPARE(SimClient::get(garden, gardenPort, "/ergetcfg.cgi?lu=admin&lp=qz").status, 200);
    QByteArray change = "/ergetcfg.cgi?ld=Lawn";
    if (newPort)
        change += "&lh=" + QByteArray::number(newPort);
    QCOMPARE(field(SimClient::get(garden, gardenPort, change).body, "cs"), QByteArray("OK"));
    QElapsedTimer clock;
    // Runs from just before the restart request, so the later check for at least 2000 ms can't
    // fail merely because the request took time.
    clock.start();
    QCOMPARE(field(SimClient::get(garden, gardenPort, "/ergetcfg.cgi?m=r").body, "cs"), QByteArray("OK"));

    // Down: a request is taken but not answered, discovery is not answered.
    QTcpSocket waiting;
    // This connection is opened while the controller is down and kept until the end, to see what
    // becomes of a request held across the restart.
    waiting.connectToHost(garden, gardenPort);
    QVERIFY(waiting.waitForConnected(2000));
    waiting.write("GET /ergetcfg.cgi HTTP/1.0\r\n\r\n");
    QVERIFY(discover(garden, 300).isEmpty());
    QVERIFY(!waiting.waitForReadyRead(200));
    // The two silent checks take about 500 ms together. If a slow machine stretched them past 2 s,
    // they would no longer say anything about the down time, so the test fails here.
    QVERIFY(clock.elapsed() < 2000); // still within the restart

    // Back: the new name (and port); the old port is gone.
    QTRY_VERIFY_WITH_TIMEOUT(SimClient::get(garden, port, "/ergetcfg.cgi", 500).status == 200, 5000);
    QVERIFY(clock.elapsed() >= 2000);
    const QByteArray config = SimClient::get(garden, port, "/ergetcfg.cgi?lu=admin&lp=qz").body;
    QCOMPARE(field(config, "un"), QByteArray("Lawn"));
    QCOMPARE(field(config, "hp"), QByteArray::number(port));
    // The whole list is compared, so the controller must answer exactly once, with the new name
    // and the port it now serves.
    QCOMPARE(discover(garden, 300), QList<QByteArray>{"obrin t=VD8 n=Lawn p=" + QByteArray::number(port) +
                                                       " a=00:04:A3:01:02:FF"});
    if (newPort) {
        QVERIFY(!SimClient::get(garden, gardenPort, "/ergetcfg.cgi", 1000).connected);
        QVERIFY(!waiting.waitForReadyRead(200)); // held on a port it no longer serves
    } else {
        // The reply may have been buffered already while the retry loop above processed events.
        // waitForReadyRead() waits for new data only and would then run into its time limit, so
        // the buffer is looked at first.
        QVERIFY(waiting.bytesAvailable() > 0 || waiting.waitForReadyRead(1000));
        QVERIFY(waiting.readAll().contains("Lawn"));
    }
    // The log is asked for by controller name. Under the new name it must begin with a bare
    // configuration request, the held one or one of the retries, and not with the login sent while
    // the controller was still Garden.
    QCOMPARE(sim.httpTargets(QStringLiteral("Lawn")).first(), QStringLiteral("/ergetcfg.cgi"));
}

void tst_SimHttp::faults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<QString>("target");
    // Together with lateMs this decides the outcome: 3000 ms late against a limit of 800 is a
    // timeout, 600 against 5000 is a reply.
    QTest::addColumn<int>("clientTimeoutMs");
    QTest::addColumn<QString>("seen"); // "timeout", "error" or "reply"
    QTest::addColumn<QString>("contains");
    QTest::addColumn<int>("minimumBytes");

    const QString login = QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz");
    QTest::newRow("late: the tool times out") << "late" << 3000 << login << 800 << "timeout" << "" << 0;
    QTest::newRow("late: a patient tool gets it") << "late" << 600 << login << 5000 << "reply" << "ur: admin<br>" << 0;
    QTest::newRow("silent") << "silent" << 0 << login << 800 << "timeout" << "" << 0;
    QTest::newRow("closeMidReply") << "closeMidReply" << 0 << login << 3000 << "error" << "" << 0;
    QTest::newRow("garbage") << "garbage" << 0 << login << 3000 << "reply" << "" << 0;
    // The body must hold at least 4 MiB and still contain the login answer, so the client gets a
    // longer limit than in the other rows.
    QTest::newRow("hugeBody") << "hugeBody" << 0 << login << 10000 << "reply" << "ur: admin<br>" << 4 * 1024 * 1024;
    // The password in the request is the right one. The fault turns the answer into "ur: none",
    // still with status 200.
    QTest::newRow("refusePassword") << "refusePassword" << 0 << login << 3000 << "reply" << "ur: none<br>" << 0;
    QTest::newRow("busy: status") << "busy" << 0 << "/result.cgi?lu=admin&lp=qz&xs" << 3000 << "reply"
                                  << "os: BZ<br>" << 0;
    QTest::newRow("busy: irrigate refused") << "busy" << 0 << "/result.cgi?lu=admin&lp=qz&xi=0:1:0:0:0:0:0:0:0"
                                            << 3000 << "reply" << "cs: BZ<br>" << 0;
}

// Uses fetch() and not get(), because the point is how QNetworkAccessManager reports each fault:
// as a timeout, a network error or a normal reply.
void tst_SimHttp::faults()
{
    QFETCH(QString, fault);
    QFETCH(int, lateMs);
    QFETCH(QString, target);
    QFETCH(int, clientTimeoutMs);
    QFETCH(QString, seen);
    QFETCH(QString, contains);
    QFETCH(int, minimumBytes);

    LabSim sim;
    QVERIFY2(sim.start(oneController({{QStringLiteral("fault"), fault}, {QStringLiteral("lateMs"), lateMs}})),
             qPrintable(sim.error()));
    const SimClient::Fetched f =
        SimClient::fetch(QStringLiteral("http://%1:%2%3").arg(garden).arg(gardenPort).arg(target), clientTimeoutMs);
    // Checked in both directions, so an unexpected timeout fails the error and reply rows too.
    QCOMPARE(f.timedOut, seen == "timeout");
    if (seen == "error")
        QVERIFY2(f.error != QNetworkReply::NoError, "a cut reply must fail");
    if (seen == "reply") {
        QCOMPARE(f.error, QNetworkReply::NoError);
        QCOMPARE(f.status, 200);
        QVERIFY2(f.body.contains(contains.toLatin1()), f.body.left(200).constData());
        QVERIFY(f.body.size() >= minimumBytes);
        // Leaves 50 ms of tolerance: with lateMs 600 a reply after 550 ms passes. With lateMs 0
        // the bound is negative and always met.
        QVERIFY(f.elapsedMs >= lateMs - 50);
    }
    if (fault == "garbage")
        QVERIFY(!f.body.contains("ur:"));
    // The request is logged even when it is never answered, and exactly once, so a repeated
    // request would fail here.
    QCOMPARE(sim.httpTargets(), QStringList{target});
}

// With faultAfter set to 2, two requests get normal answers and the third meets the silence. The
// log counts all three.
void tst_SimHttp::faultAfter_answersTheFirstRequests()
{
    LabSim sim;
    QVERIFY2(sim.start(oneController({{QStringLiteral("fault"), QStringLiteral("silent")},
                                      {QStringLiteral("faultAfter"), 2}})),
             qPrintable(sim.error()));
    const QString url = QStringLiteral("http://%1:%2/ergetcfg.cgi?lu=admin&lp=qz").arg(garden).arg(gardenPort);
    for (int i = 0; i < 2; ++i) {
        const SimClient::Fetched answered = SimClient::fetch(url, 3000);
        QVERIFY(!answered.timedOut);
        QVERIFY2(answered.body.contains("ur: admin<br>"), answered.body.constData());
    }
    QVERIFY(SimClient::fetch(url, 800).timedOut);
    QCOMPARE(sim.httpTargets().size(), 3);
}

void tst_SimHttp::startUp_data()
{
    QTest::addColumn<QStringList>("arguments");
    // When true, the test itself listens on Garden's address and port before the simulator starts.
    QTest::addColumn<bool>("blockPort");
    QTest::addColumn<QString>("expected"); // in the output; "" = it starts

    const QString gardenArgument = QStringLiteral("Garden@%1:%2").arg(garden).arg(gardenPort);
    const QString port = QString::number(discoveryPort);
    QTest::newRow("controller on the command line")
        << QStringList{"--controller", gardenArgument + ",password=abc,fault=refusePassword", "--discovery-port", port} << false
        << "";
    QTest::newRow("HTTP port taken") << QStringList{"--controller", gardenArgument, "--discovery-port", port} << true
                                     << "in use by another program";
    QTest::newRow("unknown fault") << QStringList{"--controller", gardenArgument + ",fault=sleepy"} << false
                                   << "\"fault\" must be one of";
    QTest::newRow("address missing") << QStringList{"--controller", "Garden@"} << false << "NAME@ADDRESS";
    QTest::newRow("count of none") << QStringList{"--controller", "Unit@127.0.0.11,count=0"} << false
                                   << "\"count\" must be 1 to 1024";
    // Seven addresses from .250 would end at .256. Six would just fit, ending at .255.
    QTest::newRow("count past the last address")
        << QStringList{"--controller", "Unit@255.255.255.250,count=7"} << false << "runs past 255.255.255.255";
    // Three units from .11 take .11, .12 and .13, and the last is also Lone's. Neither argument
    // names a port, so the clash is reported on port 80.
    QTest::newRow("count runs into another controller")
        << QStringList{"--controller", "Unit@127.0.0.11,count=3", "--controller", "Lone@127.0.0.13"} << false
        << "127.0.0.13:80 is taken";
    QTest::newRow("nothing to run") << QStringList{} << false << "configuration file or --controller";
}

// Runs the program directly, without LabSim's start(), to see its output and exit code. Rows with
// an expected message must end by themselves with an error; the others must get ready, serve a
// request and stop when asked.
void tst_SimHttp::startUp()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, blockPort);
    QFETCH(QString, expected);

    // Declared outside the condition so that it keeps the port taken until the test function ends.
    QTcpServer blocker;
    if (blockPort)
        QVERIFY(blocker.listen(QHostAddress(garden), gardenPort));
    QProcess process;
    // Joins standard error to standard output, so a message is found whichever of the two it is
    // written to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(LabSim::binary(), arguments);
    QVERIFY(process.waitForStarted(5000));
    if (expected.isEmpty()) {
        QByteArray output;
        QElapsedTimer clock;
        clock.start();
        // Ends on the ready line, on an early exit of the process or after 5 s. The output is
        // collected across reads because the line may arrive in pieces.
        while (!output.contains("verdaline-sim ready") && process.state() == QProcess::Running &&
               clock.elapsed() < 5000) {
            process.waitForReadyRead(100);
            output += process.readAll();
        }
        QVERIFY2(output.contains("verdaline-sim ready"), output.constData());
        QCOMPARE(process.state(), QProcess::Running);
        // The command line's settings are in force: abc is refused by the fault.
        const QByteArray body = SimClient::get(garden, gardenPort, "/ergetcfg.cgi?lu=admin&lp=abc").body;
        QCOMPARE(field(body, "ur"), QByteArray("none"));
        process.terminate(); // SIGTERM: a clean stop
        QVERIFY(process.waitForFinished(3000));
        // A process killed by an unhandled signal would report CrashExit, so the simulator has to
        // handle the request to stop and then return 0.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        return;
    }
    QVERIFY(process.waitForFinished(5000));
    const QByteArray output = process.readAll();
    QVERIFY(process.exitCode() != 0);
    QVERIFY2(output.contains(expected.toLatin1()), output.constData());
    // A start that fails must not announce itself as ready first, since the ready line is what a
    // waiting caller such as the loop above goes by.
    QVERIFY2(!output.contains("ready"), output.constData());
}

// Creates a QCoreApplication, which the sockets, processes and timers used here need, without
// requiring a display.
QTEST_GUILESS_MAIN(tst_SimHttp)
#include "tst_simhttp.moc"
