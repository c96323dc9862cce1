/*
 * Checks the text side of the controller protocol without a network: building the login address,
 * escaping query values, reading records from a reply and judging a login. Each test takes its
 * input and expected result from the rows of its _data slot and builds its own session or reply,
 * so rows share no state. A reply can be read for one key or once as a whole set, and recordSet
 * compares the two ways so that they cannot drift apart. The login tests build on such sets.
 */
#include "device/deviceprotocol.h"
#include "state/devicesession.h"

#include <QtTest>

class tst_DeviceProtocol : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a test with the slot of the same name ending in _data and runs it once for
    // each row.
    void loginUrl_data();
    void loginUrl();
    void queryValue_data();
    void queryValue();
    void recordValue_data();
    void recordValue();
    void recordSet_data();
    void recordSet();
    void loginAccepted_data();
    void loginAccepted();
    void classifyLogin_data();
    void classifyLogin();
};

// Lets whole HTTP results and outcomes be stored in test columns, which hold QVariants.
Q_DECLARE_METATYPE(HttpOutcome::Result)
Q_DECLARE_METATYPE(DeviceProtocol::LoginOutcome)

void tst_DeviceProtocol::loginUrl_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("login");

    // The port is written out even when it is 80, the default for HTTP.
    QTest::newRow("factory password") << "198.18.0.11" << 80 << "qz" << "http://198.18.0.11:80/ergetcfg.cgi"
                                      << "http://198.18.0.11:80/ergetcfg.cgi?lu=admin&lp=qz";
    // The address ends in a real blank, which is easy to lose when editing. Turning it into %20 is
    // left to the HTTP layer.
    QTest::newRow("empty password is one blank")
        << "10.0.0.7" << 8888 << "" << "http://10.0.0.7:8888/ergetcfg.cgi"
        << "http://10.0.0.7:8888/ergetcfg.cgi?lu=admin&lp= ";
    // Blanks at both ends belong to the password and are not trimmed, unlike those around a
    // record's value in a reply.
    QTest::newRow("blanks as typed, request characters escaped")
        << "10.0.0.7" << 8888 << " A&b=c " << "http://10.0.0.7:8888/ergetcfg.cgi"
        << "http://10.0.0.7:8888/ergetcfg.cgi?lu=admin&lp= A%26b%3Dc ";
    // Left unescaped, this password would add an lb parameter, the one that carries a new password
    // when it is changed.
    QTest::newRow("a password cannot add a parameter")
        << "198.18.0.11" << 80 << "qz&lb=x" << "http://198.18.0.11:80/ergetcfg.cgi"
        << "http://198.18.0.11:80/ergetcfg.cgi?lu=admin&lp=qz%26lb%3Dx";
}

void tst_DeviceProtocol::loginUrl()
{
    QFETCH(QString, ip);
    QFETCH(int, port);
    QFETCH(QString, password);
    QFETCH(QString, base);
    QFETCH(QString, login);

    DeviceSession session;
    session.deviceIp = ip;
    session.devicePort = port;
    session.password = password;
    QCOMPARE(DeviceProtocol::buildBaseUrl(session), base);
    // buildBaseUrl also stores its result in the session, so this check has to follow the call
    // above.
    QCOMPARE(session.baseUrl, base);
    QCOMPARE(DeviceProtocol::loginUrl(session), login);
}

void tst_DeviceProtocol::queryValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("sent");

    // Letters, digits, the marks - . _ ~ and the colon pass through unchanged.
    QTest::newRow("plain") << "Garden-2.b_c~d:80" << "Garden-2.b_c~d:80";
    QTest::newRow("blank left to the HTTP layer") << "a b" << "a b";
    QTest::newRow("ampersand and equals") << "qz&lb=x" << "qz%26lb%3Dx";
    // The percent sign is escaped too, so a typed "%26" is not taken for an ampersand at the other
    // end.
    QTest::newRow("hash, percent, plus, question") << "#%+?" << "%23%25%2B%3F";
    // Each control character becomes two hex digits: tab 09, carriage return 0D, line feed 0A,
    // delete 7F.
    QTest::newRow("control characters") << QStringLiteral("a\tb\r\n\x7f") << "a%09b%0D%0A%7F";
    // Escaping works on UTF-8 bytes, not characters: the single U+00E9 is the two bytes C3 A9 and
    // gives two escapes.
    QTest::newRow("non-ASCII as UTF-8") << QStringLiteral("\u00e9") << "%C3%A9";
    QTest::newRow("empty") << "" << "";
}

void tst_DeviceProtocol::queryValue()
{
    QFETCH(QString, value);
    QFETCH(QString, sent);
    QCOMPARE(DeviceProtocol::queryValue(value), sent);
}

void tst_DeviceProtocol::recordValue_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // A record is a key of two letters and a colon, then its value up to the next <br>.
    const QString reply = QStringLiteral("ur:admin<br>un:Garden<br>hp:80<br>");
    QTest::newRow("first record") << reply << "ur:" << "admin";
    QTest::newRow("middle record") << reply << "un:" << "Garden";
    QTest::newRow("name before user") << "un:Garden<br>ur:admin<br>" << "un:" << "Garden";
    QTest::newRow("blanks trimmed") << "ur:  admin  <br>" << "ur:" << "admin";
    QTest::newRow("tabs are not blanks") << "ur:\tadmin<br>" << "ur:" << "\tadmin";
    QTest::newRow("empty value") << "ac:<br>sh:x<br>" << "ac:" << "";
    // A missing key reads the same as an empty value; only contains on a record set tells them
    // apart.
    QTest::newRow("missing key") << reply << "sh:" << "";
    QTest::newRow("key is case-sensitive") << "UR:admin<br>" << "ur:" << "";
    // The last record may lack its <br>. Its value then runs to the end of the text and is still
    // trimmed.
    QTest::newRow("no closing br: rest of text") << "ur:admin<br>un: Garden  " << "un:" << "Garden";
    QTest::newRow("first occurrence wins") << "un:One<br>un:Two<br>" << "un:" << "One";
    // The key is searched for as plain text, not only at the start of a record. "un:" is first
    // found inside "run:x", so the value is "x" and the real record is not reached.
    QTest::newRow("key inside a value") << "sh:run:x<br>un:Real<br>" << "un:" << "x";
    QTest::newRow("html error page")
        << "<html><body><h1>404 Not Found</h1></body></html>" << "ur:" << "";
    // fromLatin1 makes one character of each byte, so FC and FF come back unchanged. A hex escape
    // in C++ runs on as long as hex digits follow; here n and < end it.
    QTest::newRow("bytes outside ASCII") << QString::fromLatin1("un:Gr\xfcn\xff<br>") << "un:"
                                         << QString::fromLatin1("Gr\xfcn\xff");
    QTest::newRow("empty reply") << "" << "ur:" << "";
}

void tst_DeviceProtocol::recordValue()
{
    QFETCH(QString, reply);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(DeviceProtocol::recordValue(reply, key), value);
}

// A reply read once: its keys in the order they first stand, each with its
// value by the rules of recordValue.
void tst_DeviceProtocol::recordSet_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("records"); // "key=value", in order
    QTest::addColumn<bool>("blank");

    QTest::newRow("configuration") << "ur:admin<br>un: Garden <br>hp:80<br>"
                                   << QStringList { "ur:=admin", "un:=Garden", "hp:=80" } << false;
    // The second un: neither replaces the value nor adds another key, and the order is that of
    // first appearance.
    QTest::newRow("repeated key keeps its first value")
        << "un:One<br>hp:80<br>un:Two<br>" << QStringList { "un:=One", "hp:=80" } << false;
    // The set finds un: inside the value of sh: as recordValue does. Both records are kept, and
    // the later un: counts as a repeat.
    QTest::newRow("key inside a value")
        << "sh:run:x<br>un:Real<br>" << QStringList { "sh:=run:x", "un:=x" } << false;
    QTest::newRow("empty value, last record open")
        << "ac:<br>sv: 3.1" << QStringList { "ac:=", "sv:=3.1" } << false;
    QTest::newRow("key at the very end") << "un:" << QStringList { "un:=" } << false;
    // Blank describes the text, not the lack of records: an error page has no keys but is not
    // blank.
    QTest::newRow("no records") << "<html>404 Not Found</html>" << QStringList {} << false;
    QTest::newRow("blanks only") << "   " << QStringList {} << true;
    QTest::newRow("empty") << "" << QStringList {} << true;
}

void tst_DeviceProtocol::recordSet()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, records);
    QFETCH(bool, blank);

    const DeviceRecordSet set(reply);
    QStringList read;
    for (const QString &key : set.keys()) {
        QVERIFY(set.contains(key));
        // The single lookup is the yardstick here, so a change to the rules of one reader must be
        // made in the other too.
        QCOMPARE(set.value(key), DeviceProtocol::recordValue(reply, key));
        read << key + QLatin1Char('=') + set.value(key);
    }
    QCOMPARE(read, records);
    QCOMPARE(set.isBlank(), blank);
    // No row contains "zz:", so this checks that an absent key is reported as absent and reads as
    // empty.
    QVERIFY(!set.contains(QStringLiteral("zz:")));
    QCOMPARE(set.value(QStringLiteral("zz:")), QString());
}

void tst_DeviceProtocol::loginAccepted_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("admin") << "ur:admin<br>" << true;
    // The value is trimmed before it is compared, but its case must match exactly, as the next row
    // shows.
    QTest::newRow("admin with blanks") << "un:x<br>ur:  admin <br>" << true;
    QTest::newRow("other case refused") << "ur:Admin<br>" << false;
    QTest::newRow("other user refused") << "ur:guest<br>" << false;
    QTest::newRow("no user record") << "un:x<br>" << false;
    QTest::newRow("blanks only") << "   " << false;
}

void tst_DeviceProtocol::loginAccepted()
{
    QFETCH(QString, reply);
    QFETCH(bool, accepted);
    QCOMPARE(DeviceProtocol::loginAccepted(DeviceRecordSet(reply)), accepted);
}

void tst_DeviceProtocol::classifyLogin_data()
{
    using O = DeviceProtocol::LoginOutcome;
    QTest::addColumn<HttpOutcome::Result>("result");
    QTest::addColumn<O>("outcome");

    // A request that succeeded with this body. The error field keeps its default.
    auto answer = [](const char *body) {
        HttpOutcome::Result r;
        r.ok = true;
        r.body = QString::fromLatin1(body);
        return r;
    };
    // A failed request: only the error is set, and the body stays empty.
    auto failure = [](int error) {
        HttpOutcome::Result r;
        r.error = error;
        return r;
    };
    QTest::newRow("accepted") << answer("un:Garden<br>ur: admin <br>") << O::Accepted;
    QTest::newRow("other user") << answer("ur:guest<br>") << O::Refused;
    QTest::newRow("other case") << answer("ur:Admin<br>") << O::Refused;
    // Any text that is not blank counts as an answer, so a page without a ur: record is refused
    // rather than no response.
    QTest::newRow("error page") << answer("<html>404 Not Found</html>") << O::Refused;
    // The request itself succeeded, yet a blank body is treated like a time-out.
    QTest::newRow("empty") << answer("") << O::NoResponse;
    QTest::newRow("blanks") << answer("   ") << O::NoResponse;
    // A time-out is the one error here that means no response; the other three are transport
    // failures.
    QTest::newRow("time-out") << failure(HttpOutcome::TimeoutError) << O::NoResponse;
    QTest::newRow("refused") << failure(HttpOutcome::ConnectionRefusedError) << O::TransportFailure;
    QTest::newRow("reset") << failure(HttpOutcome::ConnectionClosedError) << O::TransportFailure;
    QTest::newRow("other") << failure(HttpOutcome::OtherError) << O::TransportFailure;
}

// QTEST compares with the named column directly, so the expected outcome needs no QFETCH.
void tst_DeviceProtocol::classifyLogin()
{
    QFETCH(HttpOutcome::Result, result);
    // The reply is read back from the reply box, which holds the body.
    QTEST(DeviceProtocol::classifyLogin(result, DeviceRecordSet(result.body)), "outcome");
}

// The functions under test work on text alone, so no application object or event loop is created.
QTEST_APPLESS_MAIN(tst_DeviceProtocol)
#include "tst_deviceprotocol.moc"
