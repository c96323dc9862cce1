/*
 * Checks the rules behind the host test as plain functions, without a window or network: the
 * warnings before a test, the addresses requested, the refusal of unusable account data, and the
 * reading of a reply. Most checks are data tables, each paired with a short function that calls
 * the rule and compares the result. The tables reuse the ServiceMessages texts as expected values,
 * so their exact wording is pinned once, in messages().
 */
#include "state/configsnapshot.h"
#include "service/servicehosttest.h"
#include "service/servicemessages.h"

#include <QtTest>

class tst_ServiceRules : public QObject
{
    Q_OBJECT

private slots:
    void messages();
    void hostWarnings_data();
    void hostWarnings();
    void urls_data();
    void urls();
    void accountTestRefusal_data();
    void accountTestRefusal();
    void verdicts_data();
    void verdicts();
};

void tst_ServiceRules::messages()
{
    QCOMPARE(
        ServiceMessages::hostNotSent(), QStringLiteral("Please Update Device Before Testing Service Access"));
    QCOMPARE(ServiceMessages::hostTooShort(),
        QStringLiteral("Please Enter a Valid Scheduling Host Name before Testing Service Access"));
    // The comparison is exact, so the double space between the sentences and the blank at the end
    // are part of the text.
    QCOMPARE(ServiceMessages::hostNotResolved(),
        QStringLiteral(
            "No IP Address Found for Service Host.  Check DNS Server IP or Scheduling Host Name. "));
    QCOMPARE(ServiceMessages::accessDescription(),
        QStringLiteral("Click this button to confirm access to your Service Host from this network.  "
                       "(Requests resource: tchek.php)"));
    QCOMPARE(ServiceMessages::accountDescription(),
        QStringLiteral(
            "Click this button to confirm that the Service Account Number and Device Name that you "
            "entered into the device is currently valid on the Service Host.  Please run Test 1, "
            "above, first."));
    QCOMPARE(ServiceMessages::invalidDeviceName(), QStringLiteral("Invalid Device Name. Can't Check."));
    QCOMPARE(ServiceMessages::invalidAccount(), QStringLiteral("Invalid Account Number. Can't Check."));
    QCOMPARE(ServiceMessages::accessPassed(), QStringLiteral("Passed. OK"));
    QCOMPARE(ServiceMessages::accessFailed(), QStringLiteral("No Access"));
    QCOMPARE(ServiceMessages::accountPassed(), QStringLiteral("Account/Device Confirmed"));
    QCOMPARE(ServiceMessages::accountFailed(), QStringLiteral("Account/Device Not Found"));
}

void tst_ServiceRules::hostWarnings_data()
{
    QTest::addColumn<QString>("hostBox");
    QTest::addColumn<QString>("storedHost");
    QTest::addColumn<QString>("resolved");
    QTest::addColumn<QStringList>("warnings");

    QTest::newRow("none") << "sched.example.net"
                          << "sched.example.net"
                          << "198.18.0.50" << QStringList {};
    // The box and the stored host differ here only in letter case and outer blanks, and that must
    // not count as an unsent edit.
    QTest::newRow("case and blanks do not count") << "  Sched.Example.NET "
                                                  << "sched.example.net "
                                                  << "198.18.0.50" << QStringList {};
    QTest::newRow("edited, not sent") << "other.example.net"
                                      << "sched.example.net"
                                      << "198.18.0.50" << QStringList { ServiceMessages::hostNotSent() };
    // Without its outer blanks the host has three characters. The blanks would bring it to five,
    // so they are there to show what is measured.
    QTest::newRow("short host") << " a.b "
                                << "a.b"
                                << "198.18.0.50" << QStringList { ServiceMessages::hostTooShort() };
    QTest::newRow("six characters pass") << "ab.com"
                                         << "ab.com"
                                         << "10.0.0.1" << QStringList {};
    // A resolved address made only of blanks counts as none.
    QTest::newRow("not resolved") << "sched.example.net"
                                  << "sched.example.net"
                                  << "  " << QStringList { ServiceMessages::hostNotResolved() };
    // The stored host is 17 characters long, so the "too short" warning must come from the box's
    // "x". The list order matters, because the whole list is compared.
    QTest::newRow("all three, in order")
        << "x"
        << "sched.example.net"
        << ""
        << QStringList { ServiceMessages::hostNotSent(), ServiceMessages::hostTooShort(),
               ServiceMessages::hostNotResolved() };
}

void tst_ServiceRules::hostWarnings()
{
    QFETCH(QString, hostBox);
    QFETCH(QString, storedHost);
    QFETCH(QString, resolved);
    QFETCH(QStringList, warnings);

    // The host and its resolved address are the only snapshot fields set; the warnings have to be
    // worked out from these and the box text.
    ConfigSnapshot snapshot;
    snapshot.host = storedHost;
    snapshot.resolvedHost = resolved;
    QCOMPARE(ServiceHostTest::hostWarnings(hostBox, snapshot), warnings);
}

void tst_ServiceRules::urls_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("access");
    QTest::addColumn<QString>("accountTest");

    QTest::newRow("plain") << "198.18.0.50"
                           << "1234567890"
                           << "Garden"
                           << "http://198.18.0.50/tchek.php"
                           << "http://198.18.0.50/tchek.php?a=1234567890&n=Garden";
    // The host goes in unchanged, capitals and port included. The characters - _ . ~ need no
    // encoding in a query value and must stay as they are.
    QTest::newRow("host as stored") << "Sched.Example.net:8080"
                                    << "1234567890"
                                    << "my-dev_1.x~"
                                    << "http://Sched.Example.net:8080/tchek.php"
                                    << "http://Sched.Example.net:8080/tchek.php?a=1234567890&n=my-dev_1.x~";
    // A raw & would start a new parameter, # would cut off the rest of the address, and + may be
    // read as a blank, so all of these must be encoded. "12345 &=89" becomes 12345%20%26%3D89,
    // with the blank as %20.
    QTest::newRow("values encoded")
        << "198.18.0.50"
        << "12345 &=89"
        << "Back Yard&x#1?%+"
        << "http://198.18.0.50/tchek.php"
        << "http://198.18.0.50/tchek.php?a=12345%20%26%3D89&n=Back%20Yard%26x%231%3F%25%2B";
    // Letters outside ASCII are encoded byte by byte from UTF-8: the one letter after J is the two
    // bytes C3 A4 and becomes %C3%A4.
    QTest::newRow("non-ascii name") << "198.18.0.50"
                                    << "1234567890" << QString::fromUtf8("J\xc3\xa4rdin")
                                    << "http://198.18.0.50/tchek.php"
                                    << "http://198.18.0.50/tchek.php?a=1234567890&n=J%C3%A4rdin";
}

void tst_ServiceRules::urls()
{
    QFETCH(QString, host);
    QFETCH(QString, account);
    QFETCH(QString, name);
    QFETCH(QString, access);
    QFETCH(QString, accountTest);
    QCOMPARE(ServiceHostTest::accessUrl(host), access);
    QCOMPARE(ServiceHostTest::accountUrl(host, account, name), accountTest);
}

void tst_ServiceRules::accountTestRefusal_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");

    // An empty refusal means that the test may go ahead.
    QTest::newRow("usable") << "1234567890"
                            << "Garden"
                            << "";
    // Nine here and eleven in the next row enclose the one accepted length, ten.
    QTest::newRow("nine characters") << "123456789"
                                     << "Garden" << ServiceMessages::invalidAccount();
    QTest::newRow("eleven characters") << "12345678901"
                                       << "Garden" << ServiceMessages::invalidAccount();
    QTest::newRow("empty account") << ""
                                   << "Garden" << ServiceMessages::invalidAccount();
    // Account and name are both unusable, yet only the name is reported, so the name has to be
    // checked before the account.
    QTest::newRow("empty name first") << "123"
                                      << "" << ServiceMessages::invalidDeviceName();
}

void tst_ServiceRules::accountTestRefusal()
{
    QFETCH(QString, account);
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    QCOMPARE(ServiceHostTest::accountTestRefusal(account, name), refusal);
}

void tst_ServiceRules::verdicts_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("access");
    QTest::addColumn<bool>("account");

    // Each marker directly follows the > of a tag, so three of these signs stand in a row, and the
    // search must still find it.
    QTest::newRow("both markers") << "<html><body>>>device test: OK<br>>>a:yak<br></body></html>" << true
                                  << true;
    QTest::newRow("device marker only") << ">>device test: OK<br>" << true << false;
    // The marker counts anywhere in the reply, after a control character too, and without the "OK"
    // behind it.
    QTest::newRow("marker amid noise") << "xx\x01>>device test:yy" << true << false;
    // The account marker alone proves nothing: the account passes only if the device marker is
    // there as well.
    QTest::newRow("account marker only") << ">>a:yak" << false << false;
    // Both markers are present but in other letter case, so the search must be case-sensitive.
    QTest::newRow("other case") << ">>Device Test: OK<br>>>a:YAK" << false << false;
    QTest::newRow("error page") << "<html><h1>404 Not Found</h1></html>" << false << false;
    // This is the text the reply box holds when a host does not answer; it is judged like any
    // other reply and passes neither test.
    QTest::newRow("no connection") << "No Connection" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void tst_ServiceRules::verdicts()
{
    QFETCH(QString, reply);
    QFETCH(bool, access);
    QFETCH(bool, account);
    // Both verdicts are taken from the same reply, so each row also shows how one marker affects
    // the other verdict.
    QCOMPARE(ServiceHostTest::accessPassed(reply), access);
    QCOMPARE(ServiceHostTest::accountPassed(reply), account);
}

// No application object is created, which suffices because these rules need neither widgets nor an
// event loop. A test that needs either would have to use another main macro.
QTEST_APPLESS_MAIN(tst_ServiceRules)
#include "tst_servicerules.moc"
