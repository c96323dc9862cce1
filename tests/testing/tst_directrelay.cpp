/*
 * Checks the text side of the direct relay mode from tables: building and recognising relay
 * strings, the request URL, reading a reply, turning it into what the window displays, and the
 * order in which a close switches relays off. Each test slot runs once for each row its _data slot
 * adds. Relay patterns stand in the tables as eight characters of 0 and 1, relay 1 first, and
 * flags() and bits() convert them. Requests are only built as text and replies are literals, so
 * neither a controller nor a window is needed.
 */
#include "state/devicesession.h"
#include "testing/directrelay.h"

#include <QtTest>

using Shown = DirectRelay::Display;
using DirectRelay::RelayFlags;

// Lets the enum travel in a QVariant, as a test column does. It has to stand outside any namespace
// and before the first use as a column.
Q_DECLARE_METATYPE(Shown::Rain)

namespace {

// "10100000" -> relays 1 and 3.
RelayFlags flags(const char *bits)
{
    RelayFlags out {};
    // Reads relayCount characters without looking for the end, so a pattern must be at least that
    // long. Any character but '1' counts as off.
    for (int i = 0; i < DirectRelay::relayCount; ++i)
        out[size_t(i)] = bits[i] == '1';
    return out;
}

// The reverse of flags(), so that a failed comparison prints two readable patterns instead of two
// arrays.
QString bits(const RelayFlags &on)
{
    QString out;
    for (bool b : on)
        out += QLatin1Char(b ? '1' : '0');
    return out;
}

} // namespace

// Qt Test runs the private slots in the order declared here and pairs each with the slot of the
// same name ending in _data.
class tst_DirectRelay : public QObject
{
    Q_OBJECT

private slots:
    void relayStrings_data();
    void relayStrings();
    void grammar_data();
    void grammar();
    void requestUrl_data();
    void requestUrl();
    void readReply_data();
    void readReply();
    void statusUpdate_data();
    void statusUpdate();
    void lacksDirectMode_data();
    void lacksDirectMode();
    void closingSequence_data();
    void closingSequence();
};

// Pattern and expected string have the same order: character 5 of "11001000" becomes the fifth
// field.
void tst_DirectRelay::relayStrings_data()
{
    QTest::addColumn<QString>("onSelected");
    QTest::addColumn<QString>("sent");

    QTest::newRow("relay 5 on with 1 and 2") << "11001000"
                                             << "1:1:0:0:1:0:0:0";
    QTest::newRow("all off") << "00000000"
                             << "0:0:0:0:0:0:0:0";
    QTest::newRow("all on") << "11111111"
                            << "1:1:1:1:1:1:1:1";
    QTest::newRow("relay 8 only") << "00000001"
                                  << "0:0:0:0:0:0:0:1";
}

void tst_DirectRelay::relayStrings()
{
    QFETCH(QString, onSelected);
    QFETCH(QString, sent);
    const QString made = DirectRelay::switchString(flags(qPrintable(onSelected)));
    QCOMPARE(made, sent);
    // What switchString() makes must also pass the grammar check, so the two cannot drift apart.
    QVERIFY(DirectRelay::isRelayString(made));
}

// A valid string is exactly eight one-character fields, each 0, 1 or a dash, with seven colons
// between them: 15 characters.
void tst_DirectRelay::grammar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    // The status query consists of dashes only and must pass the same check as a switch string.
    QTest::newRow("status") << DirectRelay::statusString() << true;
    QTest::newRow("mixed fields") << "1:0:-:-:1:0:-:1" << true;
    QTest::newRow("seven fields") << "1:0:0:0:0:0:0" << false;
    QTest::newRow("nine fields") << "1:0:0:0:0:0:0:0:0" << false;
    // A colon at either end would add an empty ninth field, so it is refused even though the eight
    // real fields are right.
    QTest::newRow("colon at the end") << "1:0:0:0:0:0:0:0:" << false;
    QTest::newRow("colon at the start") << ":1:0:0:0:0:0:0:0" << false;
    QTest::newRow("field 2") << "2:0:0:0:0:0:0:0" << false;
    QTest::newRow("two-character field") << "10:0:0:0:0:0:0" << false;
    QTest::newRow("other separator") << "1,0,0,0,0,0,0,0" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_DirectRelay::grammar()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(DirectRelay::isRelayString(text), valid);
}

// The port is expected in the URL even when it is 80, and the parameters in the order lu, lp, xd.
void tst_DirectRelay::requestUrl_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("relays");
    QTest::addColumn<QString>("url");

    QTest::newRow("status, factory password")
        << "198.18.0.11" << 80 << "qz" << DirectRelay::statusString()
        << "http://198.18.0.11:80/direct.cgi?lu=admin&lp=qz&xd=-:-:-:-:-:-:-:-";
    QTest::newRow("switch, other port")
        << "198.18.0.12" << 8080 << "Ab1"
        << "1:1:0:0:1:0:0:0"
        << "http://198.18.0.12:8080/direct.cgi?lu=admin&lp=Ab1&xd=1:1:0:0:1:0:0:0";
    QTest::newRow("empty password stays empty")
        << "10.0.0.7" << 80 << ""
        << "0:0:0:0:0:0:0:0"
        << "http://10.0.0.7:80/direct.cgi?lu=admin&lp=&xd=0:0:0:0:0:0:0:0";
    // The & and = of the password must arrive as %26 and %3D, so all of it stays the value of lp
    // and the only xd is the one asked for. Colons are left as they are.
    QTest::newRow("a password cannot change the relays")
        << "198.18.0.11" << 80 << "qz&xd=1:1:1:1:1:1:1:1"
        << "0:0:0:0:0:0:0:0"
        << "http://198.18.0.11:80/direct.cgi?lu=admin&lp=qz%26xd%3D1:1:1:1:1:1:1:1&xd=0:0:0:0:0:0:0:0";
}

void tst_DirectRelay::requestUrl()
{
    QFETCH(QString, ip);
    QFETCH(int, port);
    QFETCH(QString, password);
    QFETCH(QString, relays);
    QFETCH(QString, url);

    // Only address, port and password are set; the user name admin in the URL does not come from
    // the test.
    DeviceSession session;
    session.deviceIp = ip;
    session.devicePort = port;
    session.password = password;
    QCOMPARE(DirectRelay::requestUrl(session, relays), url);
}

// Expected values are in lower case whatever the reply uses: "RD" is read as "rd".
void tst_DirectRelay::readReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("rain");
    QTest::addColumn<QString>("states");

    // A null QString in a column: the key is absent.
    const QString absent;
    QTest::newRow("controller reply") << "cs: OK<br>os: RD<br>rn: 0<br>rs: 10100000<br>"
                                      << "rd"
                                      << "0"
                                      << "10100000";
    QTest::newRow("keys in capitals") << "CS: OK<BR>OS: BZ<BR>RN: 1<BR>RS: 00000001<BR>"
                                      << "bz"
                                      << "1"
                                      << "00000001";
    // The value starts four characters after the start of the key: in "os:=wt" that skips "os:="
    // and leaves "wt".
    QTest::newRow("value taken four after the key, whatever the separator") << "os:=wt rn:-1 rs:x11111111"
                                                                            << "wt"
                                                                            << "1"
                                                                            << "11111111";
    // The lengths are fixed too: two characters for os, one for rn, eight for rs. From "os:bz<br>"
    // the two at position 4 are "z<", and from "rn:1<br>" the one there is "<".
    QTest::newRow("no separator: the value loses its first character") << "os:bz<br>rn:1<br>rs:10100000<br>"
                                                                       << "z<"
                                                                       << "<"
                                                                       << "0100000<";
    QTest::newRow("first occurrence counts")
        << "rs: 11111111<br>rs: 00000000<br>" << absent << absent << "11111111";
    // A value cut off by the end of the reply is returned as short as it is, without padding.
    QTest::newRow("short states at the end") << "os: rd<br>rs: 101"
                                             << "rd" << absent << "101";
    // The key is there but nothing follows it: the states count as present and empty, unlike the
    // null string of an absent key in the next row.
    QTest::newRow("key at the very end") << "rs:" << absent << absent << "";
    QTest::newRow("empty reply") << "" << absent << absent << absent;
    QTest::newRow("error page") << "<html><body>404 Not Found</body></html>" << absent << absent << absent;
}

void tst_DirectRelay::readReply()
{
    QFETCH(QString, reply);
    QFETCH(QString, status);
    QFETCH(QString, rain);
    QFETCH(QString, states);

    const DirectRelay::Reply read = DirectRelay::readReply(reply);
    // The three flags are checked in each row; a value is compared only where its key is expected,
    // because the table says nothing about it otherwise.
    QCOMPARE(read.hasStatus, !status.isNull());
    QCOMPARE(read.hasRain, !rain.isNull());
    QCOMPARE(read.hasStates, !states.isNull());
    if (!status.isNull())
        QCOMPARE(read.status, status);
    if (!rain.isNull())
        QCOMPARE(read.rain, rain);
    if (!states.isNull())
        QCOMPARE(read.states, states);
}

// The column "on" is compared only in rows with showsStates true; in the others it is a filler.
void tst_DirectRelay::statusUpdate_data()
{
    QTest::addColumn<QString>("pageStr");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<Shown::Rain>("rain");
    QTest::addColumn<bool>("showsStates");
    QTest::addColumn<QString>("on");

    using Rain = Shown::Rain;
    // A busy reply decides alone: the rain and relay values it also carries must not reach the
    // display.
    QTest::newRow("busy: bz") << "cs: bz<br>os: bz<br>rn: 1<br>rs: 00100000<br>" << true << Rain::Unchanged
                              << false << "00000000";
    QTest::newRow("busy: wt") << "os: wt<br>rn: 0<br>rs: 11111111<br>" << true << Rain::Unchanged << false
                              << "00000000";
    QTest::newRow("wet, relays 1 and 3")
        << "cs: ok<br>os: rd<br>rn: 1<br>rs: 10100000<br>" << false << Rain::Wet << true << "10100000";
    QTest::newRow("dry, all off") << "os: rd<br>rn: 0<br>rs: 00000000<br>" << false << Rain::Dry << true
                                  << "00000000";
    // Read by position, "1-1-----" has relays 1 and 3 on and the six dashes off.
    QTest::newRow("dash means off") << "os: rd<br>rn: 0<br>rs: 1-1-----<br>" << false << Rain::Dry << true
                                    << "10100000";
    // Character by character, "a9 .x+50" has a digit other than 0 in places 2 and 7 only, so just
    // those relays are on.
    QTest::newRow("other characters are off, other digits on")
        << "os: rd<br>rs: a9 .x+50<br>" << false << Rain::Unchanged << true << "01000010";
    QTest::newRow("short states: missing relays off")
        << "os: rd<br>rn: 1<br>rs: 11" << false << Rain::Wet << true << "11000000";
    // Present but empty states count as a display with all relays off. The row without any rs key,
    // further down, shows no states at all.
    QTest::newRow("empty states: all off") << "rs:" << false << Rain::Unchanged << true << "00000000";
    // Only 0 and 1 say something about rain. With any other value the display keeps what it had,
    // while the relay states are still taken.
    QTest::newRow("rain other than 0 or 1 changes nothing")
        << "os: rd<br>rn: 2<br>rs: 00000001<br>" << false << Rain::Unchanged << true << "00000001";
    QTest::newRow("other operating status is not busy")
        << "os: rd<br>rn: 1<br>" << false << Rain::Wet << false << "00000000";
    QTest::newRow("busy in capitals") << "OS: BZ<br>" << true << Rain::Unchanged << false << "00000000";
    QTest::newRow("empty reply changes nothing") << "" << false << Rain::Unchanged << false << "00000000";
    QTest::newRow("garbage changes nothing")
        << "\x01\x02zz<<>>" << false << Rain::Unchanged << false << "00000000";
}

void tst_DirectRelay::statusUpdate()
{
    QFETCH(QString, pageStr);
    QFETCH(bool, busy);
    QFETCH(Shown::Rain, rain);
    QFETCH(bool, showsStates);
    QFETCH(QString, on);

    const Shown display = DirectRelay::statusUpdate(pageStr);
    QCOMPARE(display.busy, busy);
    QCOMPARE(display.rain, rain);
    QCOMPARE(display.showsStates, showsStates);
    // Without states in the reply the flags carry no meaning, so they are left unchecked.
    if (showsStates)
        QCOMPARE(bits(display.on), on);
}

// The sign is the phrase "not found" with a single space, in any mix of cases and anywhere in the
// page.
void tst_DirectRelay::lacksDirectMode_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("lacks");

    QTest::newRow("404 page") << "<html><head><title>404 Not Found</title></head></html>" << true;
    QTest::newRow("capitals") << "NOT FOUND" << true;
    QTest::newRow("mixed case") << "nOt FoUnD" << true;
    QTest::newRow("direct reply") << "cs: ok<br>os: rd<br>rn: 0<br>rs: 00000000<br>" << false;
    // An empty reply does not count as a missing direct mode.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("words apart") << "not  found" << false;
}

void tst_DirectRelay::lacksDirectMode()
{
    QFETCH(QString, reply);
    QFETCH(bool, lacks);
    QCOMPARE(DirectRelay::lacksDirectMode(reply), lacks);
}

void tst_DirectRelay::closingSequence_data()
{
    // The options before the close and, after each switch-off, the options
    // the following status reply shows ("" keeps them as the close left them).
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("afterStatus");
    // Relay numbers count from 0 here but from 1 in the row names: relays 2 and 6 are 1 and 5.
    QTest::addColumn<QList<int>>("relays");
    QTest::addColumn<QStringList>("sent");

    QTest::newRow("relays 2 and 6: 6 first") << "01000100" << QStringList { "", "" } << QList<int> { 5, 1 }
                                             << QStringList { "0:1:0:0:0:0:0:0", "0:0:0:0:0:0:0:0" };
    QTest::newRow("nothing on: nothing sent")
        << "00000000" << QStringList {} << QList<int> {} << QStringList {};
    QTest::newRow("all on: 8 down to 1")
        << "11111111" << QStringList(8, QString()) << QList<int> { 7, 6, 5, 4, 3, 2, 1, 0 }
        << QStringList { "1:1:1:1:1:1:1:0", "1:1:1:1:1:1:0:0", "1:1:1:1:1:0:0:0", "1:1:1:1:0:0:0:0",
               "1:1:1:0:0:0:0:0", "1:1:0:0:0:0:0:0", "1:0:0:0:0:0:0:0", "0:0:0:0:0:0:0:0" };
    // Relay 6 goes first and leaves only relay 2 on. The status then shows all off, so the
    // sequence ends after one request.
    QTest::newRow("status shows a relay off that was on: skipped")
        << "01000100" << QStringList { "00000000" } << QList<int> { 5 } << QStringList { "0:1:0:0:0:0:0:0" };
    // Switching off relay 6 sends all zeros. The status then shows relay 1 on, which still lies
    // ahead on the way down, so a second request follows with the same text.
    QTest::newRow("status shows a lower relay on: switched off too")
        << "00000100" << QStringList { "10000000", "" } << QList<int> { 5, 0 }
        << QStringList { "0:0:0:0:0:0:0:0", "0:0:0:0:0:0:0:0" };
    // The sequence only moves downwards. After relay 6 it has passed relay 8, so the close ends
    // with that relay still shown as on.
    QTest::newRow("status shows a higher relay on: not visited again")
        << "00000100" << QStringList { "00000001" } << QList<int> { 5 } << QStringList { "0:0:0:0:0:0:0:0" };
}

// Plays the window's part in a close: ask for the next relay, clear its option, build the request
// and take over what the status shows.
void tst_DirectRelay::closingSequence()
{
    QFETCH(QString, before);
    QFETCH(QStringList, afterStatus);
    QFETCH(QList<int>, relays);
    QFETCH(QStringList, sent);

    RelayFlags options = flags(qPrintable(before));
    // It remembers how far down it has come between calls to next(), so one object serves exactly
    // one close.
    DirectRelay::ClosingSequence sequence;
    QList<int> visited;
    QStringList requests;
    // A negative number from next() means that nothing is left to switch off.
    for (int relay = sequence.next(options); relay >= 0; relay = sequence.next(options)) {
        // Stops a sequence that never ends: a ninth visit fails the row instead of looping on.
        QVERIFY2(visited.size() < DirectRelay::relayCount, "the close visits each relay once at most");
        visited << relay;
        // Cleared before the string is built, so the request turns this relay off and repeats the
        // others as they are.
        options[size_t(relay)] = false;
        requests << DirectRelay::switchString(options);
        // The first visit uses entry 0. Past the end of the list value() gives an empty string,
        // which keeps the options unchanged.
        const QString shown = afterStatus.value(visited.size() - 1);
        if (!shown.isEmpty())
            options = flags(qPrintable(shown));
    }
    QCOMPARE(visited, relays);
    QCOMPARE(requests, sent);
}

// Runs under a QCoreApplication, so no display is needed. The moc output is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_DirectRelay)
#include "tst_directrelay.moc"
