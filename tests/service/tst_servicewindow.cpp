/*
 * Checks the service window alone, with a fake HTTP fetch and a recording prompt in place of
 * network and message boxes. snapshot() supplies the configuration the window is built from, and
 * seen() captures the look of one result label together with the state of the test buttons.
 * runTest() takes such captures inside the fake's callbacks, so it can compare the window during a
 * request, at a message and after the end. The remaining tests cover the freshly built window and
 * values that must stop Test 2 before a request goes out.
 */
#include "controls.h"
#include "fakes.h"
#include "probes.h"
#include "service/frmServiceTest.h"
#include "service/servicemessages.h"
#include "state/configsnapshot.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// Lets a reply travel through the test table: addColumn() and QFETCH need the type known to the
// meta-type system.
Q_DECLARE_METATYPE(HttpFetch::Result)

namespace {

ConfigSnapshot snapshot()
{
    ConfigSnapshot s;
    s.host = QStringLiteral("sched.example.net");
    s.account = QStringLiteral("5550001234");
    // The blank and the ampersand are deliberate test material: both need escaping in a URL, and
    // an ampersand also has a special meaning in some widget captions.
    s.name = QStringLiteral("Back Yard&1");
    // Differs from the host name so that a URL built from the wrong field would show up in
    // runTest().
    s.resolvedHost = QStringLiteral("198.18.0.50");
    return s;
}

// What the window shows of one test while and after it runs.
struct Seen
{
    QString caption;
    // Whether the label paints its own background, which is expected just while a test is running.
    bool opaque = false;
    QColor text;
    bool buttonsEnabled = true;
};

Seen seen(frmServiceTest &w, int index)
{
    const QLabel *label = w.findChild<QLabel *>(QStringLiteral("lblResult_%1").arg(index));
    Seen s;
    s.caption = label->text();
    s.opaque = label->autoFillBackground();
    s.text = label->palette().color(QPalette::WindowText);
    // True if both test buttons can be pressed; a single disabled one makes it false.
    s.buttonsEnabled = w.findChild<QPushButton *>(QStringLiteral("cmdAction_0"))->isEnabled()
        && w.findChild<QPushButton *>(QStringLiteral("cmdAction_1"))->isEnabled();
    return s;
}

} // namespace

class tst_ServiceWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    // An ordinary test function, not a hook: Qt Test gives special treatment to init, cleanup and
    // their TestCase variants, not to this name.
    void setUp();
    void runTest_data();
    void runTest();
    void accountTestNeedsValues_data();
    void accountTestNeedsValues();
};

void tst_ServiceWindow::cleanup()
{
    VERIFY_NO_WINDOW_LEFT();
}

void tst_ServiceWindow::setUp()
{
    TestPlatform test;
    // Declared before the window, so it is destroyed after it.
    const ConfigSnapshot config = snapshot();
    frmServiceTest w(config, test.platform);
    QCOMPARE(w.windowTitle(), QStringLiteral("Scheduling Host Connection"));
    QCOMPARE(w.inet().timeout(), 40);
    const auto label = [&w](const char *name) { return w.findChild<QLabel *>(QLatin1String(name))->text(); };
    QCOMPARE(label("Label1"), QStringLiteral("Service Host:"));
    QCOMPARE(label("lblHostName"), QStringLiteral("sched.example.net"));
    QCOMPARE(label("Label2"), QStringLiteral("Device Name:"));
    QCOMPARE(label("lbldevname"), QStringLiteral("Back Yard&1"));
    QCOMPARE(label("Label3"), QStringLiteral("Account Number:"));
    QCOMPARE(label("lblaccount"), QStringLiteral("5550001234"));
    QCOMPARE(label("lbltest1_0"), ServiceMessages::accessDescription());
    QCOMPARE(label("lbltest1_1"), ServiceMessages::accountDescription());
    QCOMPARE(label("lblResult_0"), QStringLiteral("Not Tested"));
    QCOMPARE(label("lblResult_1"), QStringLiteral("Not Tested"));
    QCOMPARE(
        w.findChild<QGroupBox *>(QStringLiteral("fraTest_0"))->title(), QStringLiteral("Test 1.  Access  "));
    // The doubled ampersand displays as one; a single one would be taken as the mark of a shortcut
    // key. The plain label for the device name above holds its ampersand undoubled.
    QCOMPARE(w.findChild<QGroupBox *>(QStringLiteral("fraTest_1"))->title(),
        QStringLiteral("Test 2.  Account && Name  "));
    QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("cmdAction_0"))->text(),
        QStringLiteral("Test Service Access"));
    QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("cmdAction_1"))->text(),
        QStringLiteral("Test Account && Name"));
    QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("cmdAction_4"))->text(), QStringLiteral("Cancel"));
    QVERIFY(w.findChildren<QPlainTextEdit *>().isEmpty()); // no hidden reply box
    for (int i = 0; i < 2; ++i) {
        const Seen s = seen(w, i);
        QVERIFY(!s.opaque);
        QCOMPARE(s.text, QColor(Qt::black));
        const QLabel *result = w.findChild<QLabel *>(QStringLiteral("lblResult_%1").arg(i));
        QVERIFY(result->font().bold());
        QCOMPARE(result->alignment(), Qt::AlignCenter);
    }
    // Building the window must not contact the host; requests start with a button.
    QVERIFY(test.http->urls.isEmpty());
}

void tst_ServiceWindow::runTest_data()
{
    QTest::addColumn<int>("test");
    QTest::addColumn<HttpFetch::Result>("reply");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");

    // The first > of the three closes the body tag, so the text of the page begins with >>device
    // test. This reply has the device line and the account line, the next one just the device
    // line.
    const QString both = QStringLiteral("<html><body>>>device test: OK<br>>>a:yak<br></body></html>");
    const QString deviceOnly = QStringLiteral("<html><body>>>device test: OK<br></body></html>");
    const QString notFound = QStringLiteral("<html><h1>404 Not Found</h1></html>");
    // 4 << 20 is 4,194,304 characters, none of which form a marker.
    const QString huge = QString(4 << 20, QLatin1Char('x'));
    const QString unexpected = QStringLiteral("An Unexpected Error Occurred while Updating. Error= 35762");

    QTest::newRow("1 passed") << 0 << FakeHttpFetch::body(deviceOnly) << "Passed. OK"
                              << "";
    QTest::newRow("1 error page") << 0 << FakeHttpFetch::body(notFound) << "No Access"
                                  << "";
    QTest::newRow("1 huge body") << 0 << FakeHttpFetch::body(huge) << "No Access"
                                 << "";
    QTest::newRow("1 time-out") << 0 << FakeHttpFetch::failure(HttpFetch::TimeoutError) << "No Access"
                                << "";
    // A refused connection gives the same caption as a time-out, but it also raises a message; the
    // time-out rows expect none.
    QTest::newRow("1 refused") << 0 << FakeHttpFetch::failure(HttpFetch::ConnectionRefusedError)
                               << "No Access" << unexpected;
    QTest::newRow("2 confirmed") << 1 << FakeHttpFetch::body(both) << "Account/Device Confirmed"
                                 << "";
    QTest::newRow("2 device marker only")
        << 1 << FakeHttpFetch::body(deviceOnly) << "Account/Device Not Found"
        << "";
    // The account text alone does not confirm: here control bytes stand before it, a question mark
    // follows it and the device line is absent.
    QTest::newRow("2 garbage") << 1 << FakeHttpFetch::body(QStringLiteral("\x01\x02>>a:yak?"))
                               << "Account/Device Not Found"
                               << "";
    QTest::newRow("2 time-out") << 1 << FakeHttpFetch::failure(HttpFetch::TimeoutError)
                                << "Account/Device Not Found"
                                << "";
    QTest::newRow("2 refused") << 1 << FakeHttpFetch::failure(HttpFetch::ConnectionRefusedError)
                               << "Account/Device Not Found" << unexpected;
}

void tst_ServiceWindow::runTest()
{
    QFETCH(int, test);
    QFETCH(HttpFetch::Result, reply);
    QFETCH(QString, caption);
    QFETCH(QString, message);

    TestPlatform test_;
    const ConfigSnapshot config = snapshot();
    frmServiceTest w(config, test_.platform);
    // Shown so that the visibility check at the end can tell that Cancel closed the window.
    w.show();
    Seen during;
    // Runs when the window asks for the page, which is the moment to see its busy state; the reply
    // is handed back afterwards.
    test_.http->responder = [&](const QString &) {
        during = seen(w, test);
        return reply;
    };
    Seen atMessage;
    test_.prompt.onShow = [&](const RecordingPrompt::Shown &) { atMessage = seen(w, test); };

    // No wait follows, so the whole test, reply included, has to be finished when the click
    // returns.
    click(w, QStringLiteral("cmdAction_%1").arg(test));

    // In the query "Back Yard&1" becomes Back%20Yard%261. An unescaped ampersand would end the
    // value of n after "Back Yard" and start another parameter.
    const QString url = test == 0
        ? QStringLiteral("http://sched.example.net/tchek.php")
        : QStringLiteral("http://sched.example.net/tchek.php?a=5550001234&n=Back%20Yard%261");
    // Comparing whole lists also proves that one click sends exactly one request.
    QCOMPARE(test_.http->urls, QStringList { url });
    QCOMPARE(test_.http->timeouts, QList<int> { 40 });
    QCOMPARE(during.caption, QStringLiteral("Please Wait..."));
    QVERIFY(during.opaque);
    QCOMPARE(during.text, QColor(255, 255, 255));
    QVERIFY(!during.buttonsEnabled);

    const Seen after = seen(w, test);
    QCOMPARE(after.caption, caption);
    QVERIFY(!after.opaque);
    // The two success captions decide the expected colour: green for them, dark red for the rest.
    const bool passed
        = caption == QLatin1String("Passed. OK") || caption == QLatin1String("Account/Device Confirmed");
    QCOMPARE(after.text, passed ? QColor(0, 128, 0) : QColor(192, 0, 0));
    QVERIFY(after.buttonsEnabled);
    // 1 - test is the index of the other test, whose result must stay untouched.
    QCOMPARE(seen(w, 1 - test).caption, QStringLiteral("Not Tested"));

    if (message.isEmpty()) {
        QVERIFY(test_.prompt.shown.isEmpty());
    } else {
        QCOMPARE(test_.prompt.shown.size(), 1);
        QCOMPARE(test_.prompt.shown[0].text, message);
        QCOMPARE(test_.prompt.shown[0].icon, Prompt::Exclamation);
        QCOMPARE(test_.prompt.shown[0].title, QStringLiteral("Verdaline Admin"));
        // The message comes while the test is still under way.
        QCOMPARE(atMessage.caption, QStringLiteral("Please Wait..."));
    }
    click(w, QStringLiteral("cmdAction_4"));
    QVERIFY(!w.isVisible());
}

void tst_ServiceWindow::accountTestNeedsValues_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    // One character short of the ten-character account that runTest() uses with success.
    QTest::newRow("nine-character account") << "123456789"
                                            << "Garden"
                                            << "Invalid Account Number. Can't Check.";
    // Both values are bad here, and the message about the name is expected, so the name takes
    // precedence over the account.
    QTest::newRow("empty name, wrong account too") << "12"
                                                   << ""
                                                   << "Invalid Device Name. Can't Check.";
}

void tst_ServiceWindow::accountTestNeedsValues()
{
    QFETCH(QString, account);
    QFETCH(QString, name);
    QFETCH(QString, message);

    TestPlatform test;
    // Starts from valid values and replaces the two under test before the window is built from
    // them.
    ConfigSnapshot config = snapshot();
    config.account = account;
    config.name = name;
    frmServiceTest w(config, test.platform);
    click(w, QStringLiteral("cmdAction_1"));
    QCOMPARE(test.prompt.shown.size(), 1);
    QCOMPARE(test.prompt.shown[0].text, message);
    QCOMPARE(test.prompt.shown[0].icon, Prompt::Exclamation);
    QCOMPARE(test.prompt.shown[0].title, QStringLiteral("Scheduling Host Test"));
    // The refusal comes before any request, and the result label does not change to a failure.
    QVERIFY(test.http->urls.isEmpty());
    QCOMPARE(seen(w, 1).caption, QStringLiteral("Not Tested"));
}

QTEST_MAIN(tst_ServiceWindow)
#include "tst_servicewindow.moc"
