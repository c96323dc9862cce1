/*
 * Checks how found devices are turned into records and how records are written as CSV, JSON and
 * aligned text. recordOf flattens a device entry into a record with a word for how it was found;
 * csv, json and text each turn a list of records into the complete output bytes. The expected
 * output is compared byte for byte, so line ends, quoting and padding are all part of what is
 * fixed here. A port of 0 means none, and each format shows that in its own way.
 */
#include "discovery/listexport.h"

#include <QtTest>

using ListExport::Record;

// Lets a Record be stored in a test data column and fetched again. It must stand outside any
// namespace and before the first use; QList<Record> then needs no declaration of its own.
Q_DECLARE_METATYPE(Record)

namespace {

// Keeps the address the same throughout, so that a row of test data names just what it varies.
Record record(const QString &name, const QString &type = QStringLiteral("VD8"), int port = 80,
    const QString &found = QStringLiteral("broadcast"))
{
    return Record { { name, type, QStringLiteral("198.18.0.11"), port, {} }, found };
}

} // namespace

class tst_ListExport : public QObject
{
    Q_OBJECT

private slots:
    void recordOf_data();
    void recordOf();
    void csvLine_data();
    void csvLine();
    void json_data();
    void json();
    void text_alignedAndPrintable();
};

void tst_ListExport::recordOf_data()
{
    QTest::addColumn<QByteArray>("reply"); // empty: the remote device Cabin
    QTest::addColumn<bool>("probed");
    QTest::addColumn<Record>("expected");

    QTest::newRow("broadcast") << QByteArray("obrin t=VD8 n=Garden p=80 a=") << false
                               << Record { { "Garden", "VD8", "192.168.1.20", 80, {} }, "broadcast" };
    QTest::newRow("probe") << QByteArray("obrin t=VD8 n=Garden p=80 a=") << true
                           << Record { { "Garden", "VD8", "192.168.1.20", 80, {} }, "probe" };
    QTest::newRow("no name, no type, no port")
        << QByteArray("obrin t= p=x a=") << false << Record { { "", "", "192.168.1.20", 0, {} }, "broadcast" };
    // 70000 is over 65535, so the port is 0.
    QTest::newRow("port out of range") << QByteArray("obrin t=VD8 n=G p=70000 a=") << false
                                       << Record { { "G", "VD8", "192.168.1.20", 0, {} }, "broadcast" };
    QTest::newRow("remote") << QByteArray() << false << Record { { "Cabin", "VD8", "10.0.0.5", 8080, {} }, "remote" };
}

void tst_ListExport::recordOf()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, probed);
    QFETCH(Record, expected);

    Discovery::DeviceEntry entry;
    if (reply.isEmpty()) {
        // The values are in the order of RemoteDevice's members: four octets, port, name, type.
        entry = Discovery::remoteEntry(RemoteDevice { "10", "0", "0", "5", "8080", "Cabin", "VD8" });
    } else {
        const std::optional<Discovery::LocalReply> read
            = Discovery::readReply(reply, QStringLiteral("192.168.1.20"));
        QVERIFY(read);
        entry = read->entry;
        // Set by hand here, since readReply is given only the payload and the sender. It alone
        // decides between "probe" and "broadcast" for a local device.
        entry.probed = probed;
    }
    const Record got = ListExport::recordOf(entry);
    // Comparing field by field makes a failure name the field. The fifth value in the inner braces
    // is not compared.
    QCOMPARE(got.name, expected.name);
    QCOMPARE(got.type, expected.type);
    QCOMPARE(got.address, expected.address);
    QCOMPARE(got.port, expected.port);
    QCOMPARE(got.found, expected.found);
}

// RFC 4180: a field with a comma, a double quote, CR or LF is quoted and its
// quotes doubled; lines end with CR LF; the text is UTF-8.
void tst_ListExport::csvLine_data()
{
    QTest::addColumn<Record>("record");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("plain") << record("Garden") << QByteArray("Garden,VD8,198.18.0.11,80,broadcast\r\n");
    QTest::newRow("comma") << record("Front, east")
                           << QByteArray("\"Front, east\",VD8,198.18.0.11,80,broadcast\r\n");
    QTest::newRow("quote") << record("The \"big\" one")
                           << QByteArray("\"The \"\"big\"\" one\",VD8,198.18.0.11,80,broadcast\r\n");
    QTest::newRow("line feed") << record("a\nb") << QByteArray("\"a\nb\",VD8,198.18.0.11,80,broadcast\r\n");
    QTest::newRow("carriage return") << record("a\rb")
                                     << QByteArray("\"a\rb\",VD8,198.18.0.11,80,broadcast\r\n");
    QTest::newRow("blanks kept, not quoted")
        << record(" Shed ") << QByteArray(" Shed ,VD8,198.18.0.11,80,broadcast\r\n");
    // The single byte 0xE4 is U+00E4 once read as Latin-1, and is written as the two bytes C3 A4.
    QTest::newRow("Latin-1 name as UTF-8") << record(QString::fromLatin1("G\xe4rten"))
                                           << QByteArray("G\xc3\xa4rten,VD8,198.18.0.11,80,broadcast\r\n");
    // A port of 0 leaves its field empty, but the comma stays, so the line still has five fields.
    QTest::newRow("no name, type or port") << record("", "", 0) << QByteArray(",,198.18.0.11,,broadcast\r\n");
    QTest::newRow("remote") << record("Cabin", "None", 8080, "remote")
                            << QByteArray("Cabin,None,198.18.0.11,8080,remote\r\n");
}

void tst_ListExport::csvLine()
{
    QFETCH(Record, record);
    QFETCH(QByteArray, line);
    // The heading line comes first, even for a single record.
    QCOMPARE(ListExport::csv({ record }), QByteArray("name,type,address,port,found\r\n") + line);
}

void tst_ListExport::json_data()
{
    QTest::addColumn<QList<Record>>("records");
    QTest::addColumn<QByteArray>("json");

    // An empty list is still valid JSON and ends with a line feed.
    QTest::newRow("empty") << QList<Record> {} << QByteArray("[]\n");
    // The missing port is written as null rather than 0, and the comma stands between records
    // only, not after the last.
    QTest::newRow("two, one without a port")
        << QList<Record> { record("Garden"), record("", "", 0, "probe") }
        << QByteArray(
               "[\n"
               "  {\"name\": \"Garden\", \"type\": \"VD8\", \"address\": \"198.18.0.11\", \"port\": 80, "
               "\"found\": \"broadcast\"},\n"
               "  {\"name\": \"\", \"type\": \"\", \"address\": \"198.18.0.11\", \"port\": null, "
               "\"found\": \"probe\"}\n"
               "]\n");
    QTest::newRow("escapes")
        << QList<Record> { record(QString::fromLatin1("\"a\\b\"\t\x01\xe4")) }
        << QByteArray("[\n  {\"name\": \"\\\"a\\\\b\\\"\\t\\u0001\xc3\xa4\", \"type\": \"VD8\", "
                      "\"address\": \"198.18.0.11\", \"port\": 80, \"found\": \"broadcast\"}\n]\n");
}

void tst_ListExport::json()
{
    QFETCH(QList<Record>, records);
    QFETCH(QByteArray, json);
    QCOMPARE(ListExport::json(records), json);
}

void tst_ListExport::text_alignedAndPrintable()
{
    // The escape character is replaced by a blank, so the [31m after it cannot change a terminal's
    // colour. That name is then 8 characters wide, the widest, so with a gap of two the type
    // column starts after 10. A missing port is shown as a dash, and the last column is not
    // padded.
    const QList<Record> records { record("Garden"), record(QStringLiteral("Es\x1b[31mc"), "VD8", 0, "probe"),
        record("Cabin", "None", 8081, "remote") };
    QCOMPARE(ListExport::text(records),
        QByteArray("name      type  address      port  found\n"
                   "Garden    VD8   198.18.0.11  80    broadcast\n"
                   "Es [31mc  VD8   198.18.0.11  -     probe\n"
                   "Cabin     None  198.18.0.11  8081  remote\n"));
}

// No window is needed, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(tst_ListExport)
#include "tst_listexport.moc"
