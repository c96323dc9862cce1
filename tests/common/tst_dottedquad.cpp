#include "common/dottedquad.h"

#include <QTest>

// The one reader of IPv4 address text: the address ranges, the configuration
// file and the discovery probe all read through it.
class tst_DottedQuad : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void textReadsBack_data();
    void textReadsBack();
};

void tst_DottedQuad::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<quint32>("address");

    QTest::newRow("an address") << "198.18.2.7" << true << 0xC6120207u;
    // Zero is a valid address, so a failed read has to be told from it by the empty optional, not
    // by the number.
    QTest::newRow("all zeros") << "0.0.0.0" << true << 0u;
    QTest::newRow("all 255") << "255.255.255.255" << true << 0xFFFFFFFFu;
    // Read as octal, 010 would be 8 and 018 an error; here they are 10 and 18.
    QTest::newRow("leading zeros are decimal") << "198.018.002.010" << true << 0xC612020Au;
    QTest::newRow("three zeros") << "000.0.0.0" << true << 0u;

    QTest::newRow("empty") << "" << false << 0u;
    QTest::newRow("part over 255") << "198.18.2.256" << false << 0u;
    // The value would be 10, so it is the length of the part that makes it invalid.
    QTest::newRow("four digits even when small") << "198.18.2.0010" << false << 0u;
    QTest::newRow("three parts") << "198.18.2" << false << 0u;
    QTest::newRow("shortened form") << "127.1" << false << 0u;
    QTest::newRow("five parts") << "198.18.2.1.5" << false << 0u;
    QTest::newRow("empty part") << "198..2.1" << false << 0u;
    QTest::newRow("trailing dot") << "198.18.2.1." << false << 0u;
    QTest::newRow("leading dot") << ".198.18.2.1" << false << 0u;
    QTest::newRow("sign") << "+198.18.2.1" << false << 0u;
    QTest::newRow("minus") << "198.18.-2.1" << false << 0u;
    QTest::newRow("hexadecimal") << "0x7f.0.0.1" << false << 0u;
    QTest::newRow("leading blank") << " 198.18.2.1" << false << 0u;
    QTest::newRow("trailing blank") << "198.18.2.1 " << false << 0u;
    QTest::newRow("trailing line end") << "198.18.2.1\n" << false << 0u;
    QTest::newRow("blank inside") << "198.18. 2.1" << false << 0u;
    QTest::newRow("host name") << "garden.local" << false << 0u;
    QTest::newRow("IPv6") << "fe80::1" << false << 0u;
    QTest::newRow("IPv4 inside IPv6") << "::ffff:198.18.2.1" << false << 0u;
    // QChar::isDigit() accepts digits of other scripts, so a reader relying on it would let this
    // row and the next one through.
    QTest::newRow("digits from another script") << QString::fromUtf8("198.18.2.\u0661") << false << 0u;
    QTest::newRow("full-width digits") << QString::fromUtf8("198.18.2.\uFF11") << false << 0u;
}

void tst_DottedQuad::read()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(quint32, address);

    const std::optional<quint32> got = DottedQuad::read(text);
    QCOMPARE(got.has_value(), valid);
    // In the invalid rows the address is a filler and is not compared.
    if (valid)
        QCOMPARE(*got, address);
}

void tst_DottedQuad::textReadsBack_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0u << "0.0.0.0";
    // Four different bytes reveal any swapped order, which the rows with equal bytes cannot.
    QTest::newRow("each part in its place") << 0x01020304u << "1.2.3.4";
    QTest::newRow("all 255") << 0xFFFFFFFFu << "255.255.255.255";
}

void tst_DottedQuad::textReadsBack()
{
    QFETCH(quint32, address);
    QFETCH(QString, text);

    QCOMPARE(DottedQuad::text(address), text);
    QCOMPARE(DottedQuad::read(text), std::optional<quint32>(address));
}

QTEST_GUILESS_MAIN(tst_DottedQuad)
#include "tst_dottedquad.moc"
