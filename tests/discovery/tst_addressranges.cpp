#include "discovery/addressranges.h"

#include <QHostAddress>
#include <QtTest>

namespace {

// Text that is not an IPv4 address gives 0, so a typing error in a row shows up as 0.0.0.0.
quint32 ip(const char *text)
{
    return QHostAddress(QLatin1String(text)).toIPv4Address();
}

// first..last inclusive, as addresses.
QVector<quint32> span(const char *first, const char *last)
{
    QVector<quint32> out;
    for (quint32 a = ip(first); a <= ip(last); ++a)
        out << a;
    return out;
}

} // namespace

class tst_AddressRanges : public QObject
{
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void largest_data();
    void largest();
    void refused_data();
    void refused();
    void readableParts_data();
    void readableParts();
};

void tst_AddressRanges::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<quint32>>("addresses");

    QTest::newRow("one address") << "198.18.2.7" << QVector<quint32> { ip("198.18.2.7") };
    QTest::newRow("last part range") << "198.18.2.10-13" << span("198.18.2.10", "198.18.2.13");
    QTest::newRow("last part range of one") << "198.18.2.10-10" << QVector<quint32> { ip("198.18.2.10") };
    // A range keeps .255 and .0, unlike a network: the result is 2.254, 2.255, 3.0 and 3.1.
    QTest::newRow("full range across a /24")
        << "198.18.2.254-198.18.3.1" << span("198.18.2.254", "198.18.3.1");
    QTest::newRow("/24 without network and broadcast")
        << "198.18.2.0/24" << span("198.18.2.1", "198.18.2.254");
    // The block is .4 to .7; dropping its first and last address leaves .5 and .6.
    QTest::newRow("/30") << "198.18.2.4/30" << span("198.18.2.5", "198.18.2.6");
    // Dropping the ends of a two-address block would leave nothing, so /31 and /32 keep all they
    // cover.
    QTest::newRow("/31 keeps both") << "198.18.2.4/31" << span("198.18.2.4", "198.18.2.5");
    QTest::newRow("/32 is the address") << "198.18.2.9/32" << QVector<quint32> { ip("198.18.2.9") };
    // 77 with its two host bits cleared is 76, so the block is .76 to .79 and .77 and .78 remain.
    QTest::newRow("host bits in a network are dropped")
        << "198.18.2.77/30" << span("198.18.2.77", "198.18.2.78");
    QTest::newRow("0 and 255 in an address")
        << "0.0.0.0 255.255.255.255" << QVector<quint32> { 0u, 0xFFFFFFFFu };
    // Separators may be mixed and repeated; the empty pieces between them are skipped.
    QTest::newRow("blanks, commas, tabs and line ends")
        << " 198.18.2.1,198.18.2.3 ,\t198.18.2.5\n198.18.2.7 ,, "
        << QVector<quint32> { ip("198.18.2.1"), ip("198.18.2.3"), ip("198.18.2.5"), ip("198.18.2.7") };
    // The first mention fixes the place: .9, then .1 to .3, after which the repeated .2 and .9 add
    // nothing.
    QTest::newRow("order as given, each address once")
        << "198.18.2.9 198.18.2.1-3 198.18.2.2 198.18.2.9"
        << QVector<quint32> { ip("198.18.2.9"), ip("198.18.2.1"), ip("198.18.2.2"), ip("198.18.2.3") };
    // An octal reading would turn 010 into 8; here it has to be 10.
    QTest::newRow("leading zeros are decimal") << "198.018.002.010" << QVector<quint32> { ip("198.18.2.10") };
}

void tst_AddressRanges::accepted()
{
    QFETCH(QString, text);
    QVector<quint32> addresses;
    QString message;
    QVERIFY2(AddressRanges::parse(text, &addresses, &message), qPrintable(message));
    // QTEST fetches the expected column by name, so that column needs no QFETCH.
    QTEST(addresses, "addresses");
}

// The limit is 65,536 addresses in all, however they are written.
void tst_AddressRanges::largest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    QTest::newRow("/16") << "10.7.0.0/16" << 65534 << "10.7.0.1"
                         << "10.7.255.254";
    // 65,534 from the network plus 2 makes exactly 65,536, which is still allowed.
    QTest::newRow("/16 and two more") << "10.7.0.0/16 10.8.0.1-2" << 65536 << "10.7.0.1"
                                      << "10.8.0.2";
    QTest::newRow("range of exactly 65536") << "10.7.0.0-10.7.255.255" << 65536 << "10.7.0.0"
                                            << "10.7.255.255";
    QTest::newRow("overlapping parts count each time") << "10.7.0.0/16 10.7.0.1" << 65534 << "10.7.0.1"
                                                       << "10.7.255.254";
}

void tst_AddressRanges::largest()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QVector<quint32> addresses;
    QString message;
    QVERIFY2(AddressRanges::parse(text, &addresses, &message), qPrintable(message));
    // Comes before first() and last(), because a failed comparison returns and so keeps them off
    // an empty list.
    QCOMPARE(addresses.size(), count);
    QCOMPARE(QHostAddress(addresses.first()).toString(), first);
    QCOMPARE(QHostAddress(addresses.last()).toString(), last);
}

void tst_AddressRanges::refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    const QString forms
        = QStringLiteral(": give an address such as 192.168.2.7, a range such as 192.168.2.10-20 "
                         "or 192.168.2.10-192.168.3.40, or a network such as 192.168.2.0/24.");
    auto unreadable = [&](const char *part) {
        return QStringLiteral("Cannot read \"%1\"").arg(QLatin1String(part)) + forms;
    };

    // Separators alone leave no part to quote, hence a message of its own.
    QTest::newRow("nothing") << " , "
                             << "Give one or more addresses, ranges or networks, for example 192.168.2.0/24.";
    // One bad part refuses the whole text, and the message quotes that part, not the good one
    // before it.
    QTest::newRow("octet over 255") << "198.18.2.1 198.18.2.256" << unreadable("198.18.2.256");
    QTest::newRow("three parts") << "198.18.2" << unreadable("198.18.2");
    QTest::newRow("five parts") << "198.18.2.1.5" << unreadable("198.18.2.1.5");
    QTest::newRow("empty part") << "198..2.1" << unreadable("198..2.1");
    QTest::newRow("sign") << "+198.18.2.1" << unreadable("+198.18.2.1");
    QTest::newRow("host name") << "garden.local" << unreadable("garden.local");
    QTest::newRow("IPv6") << "fe80::1" << unreadable("fe80::1");
    // Blanks separate parts, so the dash stands alone and is the first part that cannot be read.
    QTest::newRow("dash with blanks around it") << "198.18.2.1 - 9" << unreadable("-");
    QTest::newRow("last part over 255") << "198.18.2.1-300" << unreadable("198.18.2.1-300");
    QTest::newRow("range to nothing") << "198.18.2.1-" << unreadable("198.18.2.1-");
    QTest::newRow("two dashes") << "198.18.2.1-5-9" << unreadable("198.18.2.1-5-9");
    QTest::newRow("dash and slash") << "198.18.2.1-5/24" << unreadable("198.18.2.1-5/24");
    QTest::newRow("prefix not a number") << "198.18.2.0/x" << unreadable("198.18.2.0/x");
    QTest::newRow("prefix missing") << "198.18.2.0/" << unreadable("198.18.2.0/");
    QTest::newRow("backwards last part") << "198.18.2.9-3"
                                         << "Cannot read \"198.18.2.9-3\": the range ends before it starts.";
    // Whole addresses are compared: 3.0 comes directly after 2.255, so this range is backwards by
    // one.
    QTest::newRow("backwards full range")
        << "198.18.3.0-198.18.2.255"
        << "Cannot read \"198.18.3.0-198.18.2.255\": the range ends before it starts.";
    // A prefix that is a number but out of bounds gets its own message, while "/x" is reported as
    // unreadable.
    QTest::newRow("prefix 15") << "198.18.0.0/15"
                               << "Cannot read \"198.18.0.0/15\": a network's prefix runs from /16 to /32.";
    QTest::newRow("prefix 33") << "198.18.2.0/33"
                               << "Cannot read \"198.18.2.0/33\": a network's prefix runs from /16 to /32.";
    // The first range fills the limit exactly, so the message names the second part, which goes
    // one over.
    QTest::newRow("one over the limit")
        << "10.7.0.0-10.7.255.255 10.8.0.0"
        << "Cannot probe \"10.8.0.0\": that makes more than 65,536 addresses in all.";
    // Both ends count, which makes 65,537 addresses.
    QTest::newRow("range over the limit")
        << "10.7.0.0-10.8.0.0"
        << "Cannot probe \"10.7.0.0-10.8.0.0\": that makes more than 65,536 addresses in all.";
}

void tst_AddressRanges::refused()
{
    QFETCH(QString, text);
    // Starts with an entry, so the last check proves that a refusal empties the list and does not
    // merely leave it alone.
    QVector<quint32> addresses { 1u };
    QString message;
    QVERIFY(!AddressRanges::parse(text, &addresses, &message));
    QTEST(message, "message");
    QVERIFY(addresses.isEmpty());
}

void tst_AddressRanges::readableParts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<quint32>>("addresses");
    QTest::addColumn<QStringList>("skipped");

    QTest::newRow("nothing given") << "" << QVector<quint32> {} << QStringList {};
    QTest::newRow("every part read") << "198.18.2.5-6, 198.18.2.9" << (span("198.18.2.5", "198.18.2.6") << ip("198.18.2.9"))
                                     << QStringList {};
    QTest::newRow("a bad part between good ones leaves out only itself")
        << "198.18.2.5 198.18.2.300 198.18.2.9" << QVector<quint32> { ip("198.18.2.5"), ip("198.18.2.9") }
        << QStringList { "Cannot read \"198.18.2.300\": give an address such as 192.168.2.7, a range such as "
                         "192.168.2.10-20 or 192.168.2.10-192.168.3.40, or a network such as 192.168.2.0/24." };
    QTest::newRow("each bad part is told")
        << "198.18.2.9-1,198.18.2.7,10.0.0.0/8" << QVector<quint32> { ip("198.18.2.7") }
        << QStringList { "Cannot read \"198.18.2.9-1\": the range ends before it starts.",
               "Cannot read \"10.0.0.0/8\": a network's prefix runs from /16 to /32." };
    QTest::newRow("an address given twice is kept once")
        << "198.18.2.7 198.18.2.6-7" << QVector<quint32> { ip("198.18.2.7"), ip("198.18.2.6") } << QStringList {};
    QTest::newRow("the part past the limit is left out")
        << "10.7.0.0/16 10.8.0.0/30 10.9.0.1-3" << (span("10.7.0.1", "10.7.255.254") << span("10.8.0.1", "10.8.0.2"))
        << QStringList { "Cannot probe \"10.9.0.1-3\": that makes more than 65,536 addresses in all." };
}

// What Refresh Site asks of a site's ranges: the parts that read, while
// each part that does not is told.
void tst_AddressRanges::readableParts()
{
    QFETCH(QString, text);
    QFETCH(QVector<quint32>, addresses);
    QFETCH(QStringList, skipped);
    QStringList told;
    QCOMPARE(AddressRanges::readableParts(text, &told), addresses);
    QCOMPARE(told, skipped);
}

QTEST_GUILESS_MAIN(tst_AddressRanges)
#include "tst_addressranges.moc"
