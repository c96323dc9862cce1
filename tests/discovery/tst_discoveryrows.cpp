/*
 * Checks the text rows that stand for found devices, and the way back from a row to a device. A
 * reply payload becomes a row through localRow or, with its parsed device kept beside it, through
 * readReply; a saved device goes through remoteRow and remoteEntry. On the way back parseRow works
 * from the row's text alone, while deviceFor is also handed the kept device and falls back to
 * parsing when that pointer is null. The tests share no state: each one builds its own input and
 * calls the functions directly, with no socket.
 */
#include "discovery/discovery.h"

#include <QtTest>

// QTest pairs a slot with the one of the same name plus _data, runs that one first and then the
// test once per row it added. Renaming one of a pair without the other leaves QFETCH with no data
// to fetch.
class tst_DiscoveryRows : public QObject
{
    Q_OBJECT

private slots:
    void localRow_data();
    void localRow();
    void remoteRow();
    void parseRow_data();
    void parseRow();
    void parseRow_failures_data();
    void parseRow_failures();
    void hostileReplies_data();
    void hostileReplies();
    void remoteEntry();
    void deviceFor_withoutKeptDevice();
};

void tst_DiscoveryRows::localRow_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("row");

    // The address comes from localRow's second argument and the port from the payload, so the rows
    // with a readable port 80 share this ending.
    const QString tail = QStringLiteral("  (192.168.1.20:80) -- [Local]");
    QTest::newRow("well formed") << QByteArray("obrin t=VD8 n=Garden p=80 a=x")
                                 << QStringLiteral("Name: Garden  Type: VD8") + tail;
    // The reply's opening word may stand anywhere in the payload, not just at its start.
    QTest::newRow("literal after other text") << QByteArray("##obrin t=VD8 n=Garden p=80 a=00:04")
                                              << QStringLiteral("Name: Garden  Type: VD8") + tail;
    // Here n= is at offset 12 and p= at 14, with no blank between value and next key, so the name
    // counts as missing. In "empty name" below p= is at 15, and the name is present but empty.
    QTest::newRow("name key without value") << QByteArray("obrin t=VD8 n=p=80 a=x")
                                            << QStringLiteral("???  Type: VD8") + tail;
    // Without n= nothing ends the type, so both fields are lost.
    QTest::newRow("no name key") << QByteArray("obrin t=VD8 p=80 a=x") << QStringLiteral("???  ???") + tail;
    QTest::newRow("empty type, T + 3 = N") << QByteArray("obrin t= n=Garden p=80 a=x")
                                           << QStringLiteral("Name: Garden  ???") + tail;
    QTest::newRow("empty name") << QByteArray("obrin t=VD8 n= p=80 a=x") << QStringLiteral("Name:   Type: VD8") + tail;
    QTest::newRow("no port") << QByteArray("obrin t=VD8 n=Garden a=x")
                             << QStringLiteral("???  Type: VD8  (192.168.1.20:) -- [Local]");
    QTest::newRow("no end marker") << QByteArray("obrin t=VD8 n=Garden p=80")
                                   << QStringLiteral("Name: Garden  Type: VD8  (192.168.1.20:) -- [Local]");
    // Each byte is taken as one Latin-1 character, so 0xE4 becomes U+00E4. Read as UTF-8 the lone
    // byte would be invalid and the letter lost.
    QTest::newRow("8-bit name kept byte for byte") << QByteArray("obrin t=VD8 n=G\xe4rten p=80 a=")
                                                   << QStringLiteral("Name: G\u00e4rten  Type: VD8") + tail;
    // The request shares its first word with a reply but gives no row, so hearing a request does
    // not list a device.
    QTest::newRow("not a reply") << QByteArray("obrin_id_request1") << QString();
    QTest::newRow("literal in another case") << QByteArray("OBRIN t=VD8 n=Garden p=80 a=x") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    // The text before the filler is 28 bytes long, so 28 + 996 = 1024 bytes is the longest payload
    // accepted. The next row has 28 + 997 = 1025 and gives an empty result.
    QTest::newRow("longest reply") << QByteArray("obrin t=VD8 n=Garden p=80 a=") + QByteArray(1024 - 28, 'x')
                                   << QStringLiteral("Name: Garden  Type: VD8") + tail;
    QTest::newRow("one byte too long")
        << QByteArray("obrin t=VD8 n=Garden p=80 a=") + QByteArray(1025 - 28, 'x') << QString();
    QTest::newRow("2 KB") << QByteArray("obrin t=VD8 n=Hostile p=80(198.18.0.66:8080 a=")
            + QByteArray(2048, '(')
                          << QString();
}

// QCOMPARE treats a null and an empty QString as equal, so the rows that expect QString() require
// an empty result, not a null one.
void tst_DiscoveryRows::localRow()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, row);
    QCOMPARE(Discovery::localRow(payload, QStringLiteral("192.168.1.20")), row);
}

// A remote row has one blank between name and "Type:" where a local row has two; parseRow has to
// accept both.
void tst_DiscoveryRows::remoteRow()
{
    RemoteDevice cabin;
    cabin.name = QStringLiteral("Cabin");
    cabin.type = QStringLiteral("VD8");
    cabin.octet1 = QStringLiteral("10");
    cabin.octet2 = QStringLiteral("0");
    cabin.octet3 = QStringLiteral("0");
    cabin.octet4 = QStringLiteral("5");
    cabin.port = QStringLiteral("8080");
    QCOMPARE(Discovery::remoteRow(cabin), QStringLiteral("Name: Cabin Type: VD8  (10.0.0.5:8080) -- [Remote]"));
}

void tst_DiscoveryRows::parseRow_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");

    QTest::newRow("local") << QStringLiteral("Name: Garden  Type: VD8  (192.168.1.20:80) -- [Local]")
                           << "192.168.1.20" << 80 << "Garden" << "VD8";
    QTest::newRow("remote") << QStringLiteral("Name: Cabin Type: VD8  (10.0.0.5:8080) -- [Remote]") << "10.0.0.5"
                            << 8080 << "Cabin" << "VD8";
    // A row without a port can still be parsed; the port is then 0.
    QTest::newRow("no port") << QStringLiteral("Name: Garden  Type: VD8  (192.168.1.20:) -- [Local]")
                             << "192.168.1.20" << 0 << "Garden" << "VD8";
    // In a row's text the port is read leniently: a fraction is rounded, 80.6 to 81, and in the
    // next row the blank before 81x is skipped and the letter after it dropped. The port in a
    // reply is held to stricter rules, see hostileReplies_data.
    QTest::newRow("port with a fraction") << QStringLiteral("Name: A Type: VD8  (10.0.0.5:80.6) -- [Remote]")
                                          << "10.0.0.5" << 81 << "A" << "VD8";
    QTest::newRow("port with letters") << QStringLiteral("Name: A Type: VD8  (10.0.0.5: 81x) -- [Remote]")
                                       << "10.0.0.5" << 81 << "A" << "VD8";
    QTest::newRow("empty name") << QStringLiteral("Name:   Type: VD8  (192.168.1.20:80) -- [Local]")
                                << "192.168.1.20" << 80 << "" << "VD8";
    // A name from the network cannot move the address the row stands for.
    QTest::newRow("name with parentheses and colon")
        << QStringLiteral("Name: Pump (1.2.3.4:99)  Type: VD8  (192.168.1.20:80) -- [Local]") << "192.168.1.20"
        << 80 << "Pump (1.2.3.4:99)" << "VD8";
    // The last parenthesis opens the address group, so the one inside V(D8 stays part of the type.
    QTest::newRow("type with parenthesis") << QStringLiteral("Name: A  Type: V(D8  (192.168.1.20:80) -- [Local]")
                                           << "192.168.1.20" << 80 << "A" << "V(D8";
}

// QTEST finds the expected value by column name and needs the column's exact type, hence the cast
// of the port to int.
void tst_DiscoveryRows::parseRow()
{
    QFETCH(QString, row);
    Discovery::DeviceEntry entry;
    QString message;
    QVERIFY(Discovery::parseRow(row, &entry, &message));
    QTEST(entry.ipAddress, "ip");
    QTEST(int(entry.httpPort), "port");
    QTEST(entry.name, "name");
    QTEST(entry.type, "type");
}

// With no opening parenthesis the message is "Invalid IP Address"; once there is one, a missing
// closing parenthesis or colon gives the wording with "Found".
void tst_DiscoveryRows::parseRow_failures_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("message");

    QTest::newRow("no address group") << QStringLiteral("Name: A  Type: VD8") << "Invalid IP Address";
    QTest::newRow("no closing parenthesis") << QStringLiteral("Name: A  Type: VD8  (1.2.3.4:80") << "Invalid IP Address Found";
    QTest::newRow("no colon") << QStringLiteral("Name: A  Type: VD8  (1.2.3.4) -- [Local]") << "Invalid IP Address Found";
    QTest::newRow("no name") << QStringLiteral("???  Type: VD8  (192.168.1.20:80) -- [Local]")
                             << "Invalid Response, No Device Name Found";
    QTest::newRow("no type") << QStringLiteral("Name: Garden  ???  (192.168.1.20:80) -- [Local]")
                             << "Invalid Response, No Device Type Found";
}

// Only the return value and the message are checked after a failure, so nothing here fixes what
// the entry then holds.
void tst_DiscoveryRows::parseRow_failures()
{
    QFETCH(QString, row);
    QFETCH(QString, message);
    Discovery::DeviceEntry entry;
    QString shown;
    QVERIFY(!Discovery::parseRow(row, &entry, &shown));
    QCOMPARE(shown, message);
}

// Replies a hostile or broken host might send. Whatever the payload holds,
// the device a row stands for is reached at the datagram's source address.
void tst_DiscoveryRows::hostileReplies_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("message"); // empty: the row can be used

    const QString noName = QStringLiteral("Invalid Response, No Device Name Found");
    const QString noType = QStringLiteral("Invalid Response, No Device Type Found");
    // The port text is more than plain digits, so the port is 0: neither the leading 80 nor the
    // 8080 after it is picked out.
    QTest::newRow("address group in the port")
        << QByteArray("obrin t=VD8 n=Hostile p=80(198.18.0.66:8080 a=1") << 0 << "Hostile"
        << "VD8"
        << "";
    QTest::newRow("address group closed in the port")
        << QByteArray("obrin t=VD8 n=Hostile p=80) (198.18.0.66:8080 a=1") << 0 << "Hostile"
        << "VD8"
        << "";
    QTest::newRow("address group in the name")
        << QByteArray("obrin t=VD8 n=Pump (198.18.0.66:8080) p=80 a=") << 80 << "Pump (198.18.0.66:8080)"
        << "VD8"
        << "";
    QTest::newRow("address group in the type")
        << QByteArray("obrin t=VD8(198.18.0.66:81) n=Pump p=80 a=") << 80 << "Pump"
        << "VD8(198.18.0.66:81)"
        << "";
    QTest::newRow("colon and parenthesis everywhere") << QByteArray("obrin t=:( n=): p=(: a=") << 0 << "):"
                                                      << ":("
                                                      << "";
    // A port in a reply must be digits and nothing else. A blank, a fraction or a sign gives 0
    // rather than a best guess, and the row stays usable.
    QTest::newRow("port with blank") << QByteArray("obrin t=VD8 n=A p= 80 a=") << 0 << "A"
                                     << "VD8"
                                     << "";
    QTest::newRow("port with fraction") << QByteArray("obrin t=VD8 n=A p=80.6 a=") << 0 << "A"
                                        << "VD8"
                                        << "";
    QTest::newRow("port with sign") << QByteArray("obrin t=VD8 n=A p=+80 a=") << 0 << "A"
                                    << "VD8"
                                    << "";
    // 65535 is the largest port that fits 16 bits. 65536 becomes 0 because it is refused; the next
    // row shows the limit itself is accepted.
    QTest::newRow("port over 65535") << QByteArray("obrin t=VD8 n=A p=65536 a=") << 0 << "A"
                                     << "VD8"
                                     << "";
    QTest::newRow("highest port") << QByteArray("obrin t=VD8 n=A p=65535 a=") << 65535 << "A"
                                  << "VD8"
                                  << "";
    // Twelve digits are refused for their length, although their value would be 80.
    QTest::newRow("long digit run") << QByteArray("obrin t=VD8 n=A p=000000000080 a=") << 0 << "A"
                                    << "VD8"
                                    << "";
    // The size is passed because building a QByteArray from the pointer alone would stop at the
    // first NUL; the - 1 drops the terminator the compiler adds. The NULs survive in name and
    // type, and the one after the 8 makes the port 0.
    static const char withNuls[] = "obrin t=V\0D8 n=G\0 p=8\0 a=\0";
    QTest::newRow("NULs") << QByteArray(withNuls, sizeof withNuls - 1) << 0 << QStringLiteral("G") + QChar(0)
                          << QStringLiteral("V") + QChar(0) + QStringLiteral("D8") << "";
    QTest::newRow("high bytes") << QByteArray("obrin t=\xff\xfe n=\xe4\xe9( p=8\xb9 a=") << 0
                                << "\u00e4\u00e9("
                                << "\u00ff\u00fe"
                                << "";
    // Without n= both fields are lost, and the missing name is reported first. The "Name:" inside
    // the type must not be mistaken for the name label. The port, name and type columns are not
    // compared in rows that expect a message.
    QTest::newRow("name key missing, Name: in the type") << QByteArray("obrin t=Name: X p=80 a=") << 80 << ""
                                                         << "" << noName;
    // The "Type:" inside the name must not stand in for the empty type.
    QTest::newRow("type key missing, Type: in the name")
        << QByteArray("obrin t= n=A Type: B p=80 a=") << 80 << ""
        << "" << noType;
}

void tst_DiscoveryRows::hostileReplies()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, message);
    const QString sender = QStringLiteral("198.18.0.14");
    // The optional has to be checked before it is used, since a payload that is no reply has
    // neither row nor entry.
    const std::optional<Discovery::LocalReply> reply = Discovery::readReply(payload, sender);
    QVERIFY(reply);
    QCOMPARE(reply->row, Discovery::localRow(payload, sender));
    QVERIFY(reply->row.endsWith(QStringLiteral(" -- [Local]")));

    Discovery::DeviceEntry entry;
    QString shown;
    // The kept entry goes along with the row, so text in the row that looks like an address or a
    // label cannot change the result.
    const bool usable = Discovery::deviceFor(reply->row, &reply->entry, &entry, &shown);
    QCOMPARE(shown, message);
    QCOMPARE(usable, message.isEmpty());
    if (!usable)
        return;
    QCOMPARE(entry.ipAddress, sender);
    QTEST(int(entry.httpPort), "port");
    QTEST(entry.name, "name");
    QTEST(entry.type, "type");
    QCOMPARE(entry.origin, Discovery::DeviceEntry::Local);
}

// The name carries an address group of its own and blanks at both ends. The result must keep the
// octets' address and the saved port, with the name trimmed but otherwise whole.
void tst_DiscoveryRows::remoteEntry()
{
    RemoteDevice cabin;
    cabin.name = QStringLiteral(" Cabin (10.9.9.9:1) ");
    cabin.type = QStringLiteral("VD8");
    cabin.octet1 = QStringLiteral("10");
    cabin.octet2 = QStringLiteral("0");
    cabin.octet3 = QStringLiteral("0");
    cabin.octet4 = QStringLiteral("5");
    cabin.port = QStringLiteral("8080");
    const Discovery::DeviceEntry kept = Discovery::remoteEntry(cabin);
    Discovery::DeviceEntry entry;
    QString message;
    QVERIFY(Discovery::deviceFor(Discovery::remoteRow(cabin), &kept, &entry, &message));
    QCOMPARE(entry.ipAddress, QStringLiteral("10.0.0.5"));
    QCOMPARE(entry.httpPort, 8080);
    QCOMPARE(entry.name, QStringLiteral("Cabin (10.9.9.9:1)"));
    QCOMPARE(entry.type, QStringLiteral("VD8"));
    QCOMPARE(entry.origin, Discovery::DeviceEntry::Remote);
}

// A row that keeps nothing is parsed, with the parse's messages.
void tst_DiscoveryRows::deviceFor_withoutKeptDevice()
{
    Discovery::DeviceEntry entry;
    QString message;
    QVERIFY(Discovery::deviceFor(
        QStringLiteral("Name: Garden  Type: VD8  (192.168.1.20:80) -- [Local]"), nullptr, &entry, &message));
    QCOMPARE(entry.ipAddress, QStringLiteral("192.168.1.20"));
    QCOMPARE(entry.httpPort, 80);
    // The same entry and message are used again; the failed call must set the message itself.
    QVERIFY(!Discovery::deviceFor(
        QStringLiteral("???  Type: VD8  (192.168.1.20:80) -- [Local]"), nullptr, &entry, &message));
    QCOMPARE(message, QStringLiteral("Invalid Response, No Device Name Found"));
}

QTEST_GUILESS_MAIN(tst_DiscoveryRows)
#include "tst_discoveryrows.moc"
