/*
 * Checks the configuration printout without a printer: a page is built from a session, a
 * configuration snapshot, two version texts and a fixed time, then drawn on a recording surface
 * that logs each drawing step as a line of text. The tests compare those lines, or the texts held
 * in the page, with what a reader should see on paper. The last test goes through the whole print
 * call with a recording setup and prompt, to cover copies, cancelling and printer failures. No
 * state is shared between tests; each builds its own session, page and log.
 */
#include "config/configprintout.h"
#include "state/configsnapshot.h"
#include "state/devicesession.h"
#include "fakes.h"

#include <QtTest>

namespace {

// Only the mode and the DHCP text vary; the rest is constant because the layout test spells out
// these values. The date and time have single-digit parts, so 7 March 2026 at 9:05:04 must come
// out zero-padded as 03-07-2026 and 09:05:04.
ConfigPrintout::Page samplePage(
    const QString &mode = QStringLiteral("L"), const QString &dhcp = QStringLiteral("1"))
{
    DeviceSession session;
    session.deviceIp = QStringLiteral("198.18.0.11");
    session.devicePort = 80;
    session.deviceName = QStringLiteral("garden");
    session.deviceType = QStringLiteral("VD8");
    session.password = QStringLiteral("qz");
    ConfigSnapshot config;
    config.macText = QStringLiteral("00:04:A3:01:02:FF");
    config.host = QStringLiteral("sched.example.net");
    config.account = QStringLiteral("1234567");
    config.mode = mode;
    config.dhcpText = dhcp;
    config.ipText = QStringLiteral("198.18.0.11");
    config.maskText = QStringLiteral("255.255.255.0");
    config.gatewayText = QStringLiteral("198.18.0.1");
    config.dnsText = QStringLiteral("198.18.0.53");
    config.port = QStringLiteral("80");
    return ConfigPrintout::page(session, config, QStringLiteral("4.21"), QStringLiteral("2.07"),
        QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4)));
}

} // namespace

// QTest runs each private slot as a test and pairs a slot with the one of the same name ending in
// _data, so the two must be renamed together.
class tst_ConfigPrintout : public QObject
{
    Q_OBJECT

private slots:
    void layout_stepByStep();
    void modeAndDhcp_data();
    void modeAndDhcp();
    void oddValues();
    void longValues_wrappedWhole_data();
    void longValues_wrappedWhole();
    void print_data();
    void print();
};

void tst_ConfigPrintout::layout_stepByStep()
{
    RecordingPageSurface::Log log;
    RecordingPageSurface surface(log);
    ConfigPrintout::drawPage(surface, samplePage());

    // 10 pt lines are 200 twips high, 12 pt lines 240; the printable width is
    // 11520, so a centred text of n characters at 12 pt starts at (11520 - 120 n) / 2.
    const QStringList expected {
        "font arial 10",
        "width 3",
        "line 1800,1080 10440,1080",
        "font arial 12 bold",
        "text 4200,1440 Obrin Server Configuration",
        "text 5100,1680 Verdaline 8",
        "font arial 10",
        "text 1800,2640 Date:  03-07-2026",
        "text 1800,2840 Time:  09:05:04",
        "line 1800,3240 7560,3240",
        "text 1800,3440 Device Name:  garden",
        "text 1800,3640 Device Type:  VD8",
        "text 1800,3840 MAC Address:  00:04:A3:01:02:FF",
        "text 1800,4040 Scheduling Service URL/Address:  sched.example.net",
        "text 1800,4240 Scheduling Service Account Number:  1234567",
        "text 1800,4440 Operating Mode:  (L) Local Mode",
        "line 1800,4840 7560,4840",
        "text 1800,5040 DHCP Status:  Active",
        "text 1800,5240 Current IP Address:  198.18.0.11",
        "text 1800,5440 Default/Static IP Address:  198.18.0.11",
        "text 1800,5640 Default/Static Net Mask:  255.255.255.0",
        "text 1800,5840 Gateway Address:  198.18.0.1",
        "text 1800,6040 DNS Address:  198.18.0.53",
        "text 1800,6240 HTTP Port:  80",
        "text 1800,6440 Device Password:  qz",
        "text 1800,6640 Network Stack Version:  4.21",
        "text 1800,6840 Application Version:  2.07",
        "line 1800,7240 10440,7240",
        "end page",
    };
    // The whole list is compared, so an extra, missing or reordered step fails too, as does a font
    // or line width set at the wrong moment. For the 26-character title, (11520 - 3120) / 2 gives
    // the expected x of 4200.
    QCOMPARE(log.steps, expected);
}

void tst_ConfigPrintout::modeAndDhcp_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("dhcp");
    QTest::addColumn<QString>("modeLine");
    QTest::addColumn<QString>("dhcpLine");

    QTest::newRow("local, dhcp 1") << "L"
                                   << "1"
                                   << "Operating Mode:  (L) Local Mode"
                                   << "DHCP Status:  Active";
    QTest::newRow("polling, dhcp 0") << "P"
                                     << "0"
                                     << "Operating Mode:  (P) Polling Mode"
                                     << "DHCP Status:  Not Active";
    QTest::newRow("service, dhcp 2") << "S"
                                     << "2"
                                     << "Operating Mode:  (S) Service Initiated Direct Mode"
                                     << "DHCP Status:  Not Active";
    // A mode other than the capitals L, P and S leaves the label with nothing after it, and a DHCP
    // text other than 1 reads as Not Active, the empty text included.
    QTest::newRow("unknown mode, dhcp 3") << "X"
                                          << "3"
                                          << "Operating Mode:  "
                                          << "DHCP Status:  Not Active";
    QTest::newRow("lower case mode, empty dhcp") << "l"
                                                 << ""
                                                 << "Operating Mode:  "
                                                 << "DHCP Status:  Not Active";
    // The text 76 is not one of the three letters, so the mode line stays blank here as well.
    QTest::newRow("mode code after an update") << "76"
                                               << "1"
                                               << "Operating Mode:  "
                                               << "DHCP Status:  Active";
}

void tst_ConfigPrintout::modeAndDhcp()
{
    QFETCH(QString, mode);
    QFETCH(QString, dhcp);
    QFETCH(QString, modeLine);
    QFETCH(QString, dhcpLine);

    const ConfigPrintout::Page page = samplePage(mode, dhcp);
    // Relies on the order of the page's lines: the mode closes the identity block and the DHCP
    // status opens the network block. A line added after the one or before the other breaks this
    // test.
    QCOMPARE(page.identity.last().text(), modeLine);
    QCOMPARE(page.network.first().text(), dhcpLine);
}

void tst_ConfigPrintout::oddValues()
{
    DeviceSession session;
    // The tab, the carriage return and the line feed are each to become one blank, which gives "a
    // b  c" with two blanks before the c. A control character left in would split or shift the
    // printed line.
    session.password = QStringLiteral("a\tb\r\nc");
    ConfigSnapshot config;
    config.host = QString::fromUtf8("h\xc3\xa9te-\xe2\x82\xac");
    const ConfigPrintout::Page page = ConfigPrintout::page(
        session, config, QString(), QString(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));

    RecordingPageSurface::Log log;
    RecordingPageSurface surface(log);
    ConfigPrintout::drawPage(surface, page);

    // The host and the password sit at the same heights as in the layout test although most other
    // values are empty, so an empty value must still take up its line.
    QVERIFY(log.steps.contains(
        QString::fromUtf8("text 1800,4040 Scheduling Service URL/Address:  h\xc3\xa9te-\xe2\x82\xac")));
    QVERIFY(log.steps.contains(QStringLiteral("text 1800,6440 Device Password:  a b  c")));
    QCOMPARE(log.steps.last(), QStringLiteral("end page"));
}

void tst_ConfigPrintout::longValues_wrappedWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("next");

    // The repeated piece has 21 characters, so 476 of them make 9996 and left() has nothing to
    // cut. The value therefore ends in a blank, which has to survive the wrapping too.
    const QString words = QStringLiteral("build 2026.11.30-rc4 ").repeated(476).left(10000);
    const QString unbroken = QStringLiteral("9").repeated(10000);
    const QString name = QStringLiteral("x").repeated(100000);
    // An empty "next" means that no text follows the value on the printout, so collecting runs to
    // the end of the log.
    QTest::newRow("version of words") << "garden" << words << "Application Version:  " << words << QString();
    QTest::newRow("version without blanks")
        << "garden" << unbroken << "Application Version:  " << unbroken << QString();
    QTest::newRow("name") << name << "2.07"
                          << "Device Name:  " << name << "Device Type:  VD8";
}

// A value longer than the page is wide goes on over further lines and pages:
// read back in order, the lines give the whole value, and none runs past the
// printable width or into the bottom margin.
void tst_ConfigPrintout::longValues_wrappedWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(QString, label);
    QFETCH(QString, whole);
    QFETCH(QString, next);

    DeviceSession session;
    session.deviceName = name;
    session.deviceType = QStringLiteral("VD8");
    const ConfigPrintout::Page page = ConfigPrintout::page(
        session, ConfigSnapshot(), QStringLiteral("4.21"), version, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));

    RecordingPageSurface::Log log;
    RecordingPageSurface surface(log);
    ConfigPrintout::drawPage(surface, page);

    // The dot must match line breaks as well: otherwise a text with a line feed inside it would
    // not match, and the loop would skip it unchecked.
    static const QRegularExpression textStep(QStringLiteral("^text (\\d+),(\\d+) (.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    QString joined;
    bool inValue = false;
    int lastY = -1;
    for (const QString &step : std::as_const(log.steps)) {
        if (step == QLatin1String("end page")) {
            // Heights start again at the top of a new page, so the check for increasing y must
            // start again with them.
            lastY = -1;
            continue;
        }
        const QRegularExpressionMatch m = textStep.match(step);
        if (!m.hasMatch())
            continue;
        const int x = m.captured(1).toInt();
        const int y = m.captured(2).toInt();
        const QString text = m.captured(3);
        QVERIFY2(x + surface.textWidth(text) <= 11520, qPrintable(step.left(80)));
        // A 10 pt line is 200 twips high, so the lowest y allowed is 14400 - 1080 - 200 = 13120.
        QVERIFY2(y >= 1080 && y + 200 <= 14400 - 1080, qPrintable(step.left(80)));
        QVERIFY2(y > lastY, qPrintable(step.left(80)));
        lastY = y;
        // The line with the label starts the collecting and is itself collected. The line equal to
        // "next" ends it before the append below, so it is left out. Lines are joined with nothing
        // between them, which means a blank dropped at a wrap shows up as a missing character.
        if (text.startsWith(label))
            inValue = true;
        else if (inValue && (!next.isEmpty() ? text == next : false))
            inValue = false;
        if (inValue)
            joined += text;
    }
    // The sizes go first because a mismatch there reports two short numbers; QVERIFY then keeps
    // texts of up to 100,000 characters out of the failure message.
    QCOMPARE(joined.size(), label.size() + whole.size());
    QVERIFY(joined == label + whole);
    QVERIFY(log.pages > 1);
    QCOMPARE(log.steps.last(), QStringLiteral("end page"));
}

void tst_ConfigPrintout::print_data()
{
    // A failAfterPages of -1 stands for a printer that does not fail, and "pages" counts the pages
    // finished, over all copies. The outcome travels as an int, which QTest can store and print
    // without registering the enum.
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("failAtStart");
    QTest::addColumn<int>("failAfterPages");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("ended");

    using O = ConfigPrintout::Outcome;
    QTest::newRow("one copy") << false << 1 << false << -1 << int(O::Printed) << 1 << true;
    QTest::newRow("two copies, one job") << false << 2 << false << -1 << int(O::Printed) << 2 << true;
    QTest::newRow("no copies asked counts as one")
        << false << 0 << false << -1 << int(O::Printed) << 1 << true;
    QTest::newRow("cancelled") << true << 2 << false << -1 << int(O::Cancelled) << 0 << false;
    QTest::newRow("printer cannot start") << false << 1 << true << -1 << int(O::PrinterError) << 0 << false;
    // Three copies are asked for and the printer gives out after the first, so one page is counted
    // and the document is never ended.
    QTest::newRow("printer fails after a page")
        << false << 3 << false << 1 << int(O::PrinterError) << 1 << false;
}

void tst_ConfigPrintout::print()
{
    QFETCH(bool, cancel);
    QFETCH(int, copies);
    QFETCH(bool, failAtStart);
    QFETCH(int, failAfterPages);
    QFETCH(int, outcome);
    QFETCH(int, pages);
    QFETCH(bool, ended);

    RecordingPrintSetup setup;
    // A reference into the setup's own state: what is set here before the call steers the print,
    // and the same object holds the counts and the log afterwards.
    RecordingPrintSetup::Shared &state = *setup.state;
    state.cancel = cancel;
    state.copies = copies;
    state.log.failAtStart = failAtStart;
    state.log.failAfterPages = failAfterPages;
    RecordingPrompt prompt;

    QCOMPARE(int(ConfigPrintout::print(setup, prompt, [] { return samplePage(); })), outcome);
    QCOMPARE(state.dialogs, 1);
    // A job counts as soon as it is attempted, so the printer that cannot start still gives 1;
    // only cancelling the dialog gives 0.
    QCOMPARE(state.jobs, cancel ? 0 : 1);
    QCOMPARE(state.log.pages, pages);
    QCOMPARE(state.log.steps.contains(QStringLiteral("end document")), ended);
    // Cancelling is the user's choice and must stay silent, like success; only a printer error
    // shows a message.
    if (outcome == int(ConfigPrintout::Outcome::PrinterError)) {
        QCOMPARE(
            prompt.texts(), QStringList { "Printer Problem Detected. Check to Ensure Printer is Ready." });
        QCOMPARE(prompt.shown.first().icon, Prompt::Exclamation);
        QCOMPARE(prompt.shown.first().title, QStringLiteral("Verdaline Admin"));
    } else {
        QVERIFY(prompt.shown.isEmpty());
    }
    // The log holds both copies and then one "end document", hence the - 1 before halving. With
    // the 29 steps of the layout test for each copy, that is 59 steps and a half of 29.
    if (pages == 2) {
        // The second copy repeats the first step for step.
        const qsizetype half = (state.log.steps.size() - 1) / 2;
        QCOMPARE(state.log.steps.mid(half, half), state.log.steps.mid(0, half));
        QCOMPARE(state.log.steps.last(), QStringLiteral("end document"));
    }
}

// Runs with a QCoreApplication and so needs no display, which works as long as these tests create
// no widgets.
QTEST_GUILESS_MAIN(tst_ConfigPrintout)
#include "tst_configprintout.moc"
