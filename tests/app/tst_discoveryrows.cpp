#include "app/discovery.h"

#include <QtTest>

// Qt Test pairs each test slot with the slot of the same name plus _data and runs the test once
// per table row.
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
};

void tst_DiscoveryRows::localRow_data()
{
    // Column names and types must match the QFETCH calls in localRow, and each row streams its
    // values in this order.
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("row");

    // Shared ending for replies whose port can be read. The address is the one passed in beside
    // the payload, and the a= value does not show in the row.
    const QString tail = QStringLiteral("  (192.168.1.20:80) -- [Local]");
    QTest::newRow("well formed") << QByteArray("obrin t=VD8 n=Garden p=80 a=x")
                                 << QStringLiteral("Name: Garden  Type: VD8") + tail;
    QTest::newRow("literal after other text") << QByteArray("##obrin t=VD8 n=Garden p=80 a=00:04")
                                              << QStringLiteral("Name: Garden  Type: VD8") + tail;
    QTest::newRow("name key without value") << QByteArray("obrin t=VD8 n=p=80 a=x")
                                            << QStringLiteral("???  Type: VD8") + tail;
    // The type is lost along with the name, although t=VD8 is there; the port still comes through.
    QTest::newRow("no name key") << QByteArray("obrin t=VD8 p=80 a=x") << QStringLiteral("???  ???") + tail;
    QTest::newRow("empty type, T + 3 = N") << QByteArray("obrin t= n=Garden p=80 a=x")
                                           << QStringLiteral("Name: Garden  ???") + tail;
    // Unlike an empty type, an empty name keeps its label: "Name: " followed directly by the two
    // spaces before "Type:".
    QTest::newRow("empty name") << QByteArray("obrin t=VD8 n= p=80 a=x") << QStringLiteral("Name:   Type: VD8") + tail;
    // Without p= the name is lost too, and the port stays blank after the colon.
    QTest::newRow("no port") << QByteArray("obrin t=VD8 n=Garden a=x")
                             << QStringLiteral("???  Type: VD8  (192.168.1.20:) -- [Local]");
    // A port not followed by a= is left blank, even though 80 was received; the name is
    // unaffected.
    QTest::newRow("no end marker") << QByteArray("obrin t=VD8 n=Garden p=80")
                                   << QStringLiteral("Name: Garden  Type: VD8  (192.168.1.20:) -- [Local]");
    // Byte E4 becomes U+00E4, the Latin-1 reading; decoded as UTF-8 it would be invalid.
    QTest::newRow("8-bit name kept byte for byte") << QByteArray("obrin t=VD8 n=G\xe4rten p=80 a=")
                                                   << QStringLiteral("Name: G\u00e4rten  Type: VD8") + tail;
    // Starting with the same five letters is not enough: the discovery request itself gives an
    // empty row.
    QTest::newRow("not a reply") << QByteArray("obrin_id_request1") << QString();
    QTest::newRow("literal in another case") << QByteArray("OBRIN t=VD8 n=Garden p=80 a=x") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
}

void tst_DiscoveryRows::localRow()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, row);
    QCOMPARE(Discovery::localRow(payload, QStringLiteral("192.168.1.20")), row);
}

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
    // One space separates name and type here, where localRow puts two, so parseRow has to accept
    // both.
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
    QTest::newRow("no port") << QStringLiteral("Name: Garden  Type: VD8  (192.168.1.20:) -- [Local]")
                             << "192.168.1.20" << 0 << "Garden" << "VD8";
    // The port is rounded, not cut off: 80.6 gives 81.
    QTest::newRow("port with a fraction") << QStringLiteral("Name: A Type: VD8  (10.0.0.5:80.6) -- [Remote]")
                                          << "10.0.0.5" << 81 << "A" << "VD8";
    // The leading space is skipped and reading stops at the letter, so " 81x" gives 81.
    QTest::newRow("port with letters") << QStringLiteral("Name: A Type: VD8  (10.0.0.5: 81x) -- [Remote]")
                                       << "10.0.0.5" << 81 << "A" << "VD8";
    QTest::newRow("empty name") << QStringLiteral("Name:   Type: VD8  (192.168.1.20:80) -- [Local]")
                                << "192.168.1.20" << 80 << "" << "VD8";
    // A name from the network cannot move the address the row stands for.
    QTest::newRow("name with parentheses and colon")
        << QStringLiteral("Name: Pump (1.2.3.4:99)  Type: VD8  (192.168.1.20:80) -- [Local]") << "192.168.1.20"
        << 80 << "Pump (1.2.3.4:99)" << "VD8";
    // The first "(" belongs to the type, so the address group cannot be found by taking the first
    // parenthesis.
    QTest::newRow("type with parenthesis") << QStringLiteral("Name: A  Type: V(D8  (192.168.1.20:80) -- [Local]")
                                           << "192.168.1.20" << 80 << "A" << "V(D8";
}

void tst_DiscoveryRows::parseRow()
{
    QFETCH(QString, row);
    Discovery::DeviceEntry entry;
    QString message;
    QVERIFY(Discovery::parseRow(row, &entry, &message));
    QTEST(entry.ipAddress, "ip");
    // The cast matches the int column, since QTEST needs the same type on both sides.
    QTEST(int(entry.httpPort), "port");
    QTEST(entry.name, "name");
    QTEST(entry.type, "type");
}

void tst_DiscoveryRows::parseRow_failures_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("message");

    // A row with no group at all gets the shorter message; a group lacking its ")" or colon gets
    // the one ending in "Found".
    QTest::newRow("no address group") << QStringLiteral("Name: A  Type: VD8") << "Invalid IP Address";
    QTest::newRow("no closing parenthesis") << QStringLiteral("Name: A  Type: VD8  (1.2.3.4:80") << "Invalid IP Address Found";
    QTest::newRow("no colon") << QStringLiteral("Name: A  Type: VD8  (1.2.3.4) -- [Local]") << "Invalid IP Address Found";
    QTest::newRow("no name") << QStringLiteral("???  Type: VD8  (192.168.1.20:80) -- [Local]")
                             << "Invalid Response, No Device Name Found";
    QTest::newRow("no type") << QStringLiteral("Name: Garden  ???  (192.168.1.20:80) -- [Local]")
                             << "Invalid Response, No Device Type Found";
}

void tst_DiscoveryRows::parseRow_failures()
{
    QFETCH(QString, row);
    QFETCH(QString, message);
    Discovery::DeviceEntry entry;
    QString shown;
    QVERIFY(!Discovery::parseRow(row, &entry, &shown));
    QCOMPARE(shown, message);
}

QTEST_GUILESS_MAIN(tst_DiscoveryRows)
#include "tst_discoveryrows.moc"
