/*
 * Checks the functions behind sending relay run times to a controller, with no network or window:
 * decoding and wording its text replies, building command URLs, checking typed times, rounding
 * elapsed time, and writing and reading the tab-separated relay record. Where a test has a table,
 * its _data slot declares typed columns and adds rows; the test slot then runs once for each row,
 * takes the inputs with QFETCH and compares results with the expected columns. Column names and
 * types must agree between the two slots. The tests share no state, so each can run alone.
 */
#include "state/devicesession.h"
#include "testing/irrigationcommands.h"
#include "testing/relaytables.h"
#include "testing/resultfields.h"

#include <QtTest>

using IrrigationCommands::RelayTimeCheck;

// Qt Test calls the private slots as tests, but takes a name ending in _data as the table for the
// slot with the name in front of it. A table whose name does not match its test exactly is not
// used. makeParamRec and paramRecRoundTrip check one fixed case each and need no table.
class tst_IrrigationCommands : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void displayTexts_data();
    void displayTexts();
    void commandUrls_data();
    void commandUrls();
    void relayTimeString_data();
    void relayTimeString();
    void onTimeEntry_data();
    void onTimeEntry();
    void elapsedTime_data();
    void elapsedTime();
    void makeParamRec();
    void parseParamRec_data();
    void parseParamRec();
    void paramRecRoundTrip();
};

// A value is the two characters that begin four places after the start of its key, so the colon
// and one blank are skipped. A key that is not found leaves "?" in cs, os and rz, and "0" in ri.
// accepted needs cs to be exactly OK and running needs os to be WT or BZ; neither depends on the
// other.
void tst_IrrigationCommands::decode_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("fields"); // cs, os, rz, ri
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("relay");

    // Values are two characters: a one-digit ri carries the "<" of "<br>",
    // which its numeric value ignores.
    using L = QStringList;
    QTest::newRow("running, relay 4")
        << "cs: OK<br>os: WT<br>rz: OK<br>ri: 3<br>" << L { "OK", "WT", "OK", "3<" } << true << true << 4;
    QTest::newRow("busy, keys in another order")
        << "ri: 5<br>rz: SH<br>os: BZ<br>cs: OK<br>" << L { "OK", "BZ", "SH", "5<" } << true << true << 6;
    // ri counts from zero, so the relay is ri plus one: 7 gives 8. The value 8 is the exception in
    // the next row and also gives 8, while 9 goes back to the plain sum and gives 10.
    QTest::newRow("ri 7 is relay 8") << "cs: OK<br>os: BZ<br>ri: 7<br>" << L { "OK", "BZ", "?", "7<" } << true
                                     << true << 8;
    QTest::newRow("ri 8 is relay 8") << "cs: OK<br>os: RD<br>rz: OK<br>ri: 8<br>"
                                     << L { "OK", "RD", "OK", "8<" } << true << false << 8;
    QTest::newRow("ri 9 only adds one") << "ri: 9<br>" << L { "?", "?", "?", "9<" } << false << false << 10;
    QTest::newRow("ri at the end of the text") << "ri: 3" << L { "?", "?", "?", "3" } << false << false << 4;
    // Text that is no number counts as 0 and so gives relay 1, the same as a reply without ri.
    // Relay 1 alone therefore does not show that the reply named a relay. The result is not held
    // within 1 to 8 either: -1 gives 0.
    QTest::newRow("ri non-numeric") << "ri: x1<br>" << L { "?", "?", "?", "x1" } << false << false << 1;
    QTest::newRow("ri negative") << "ri: -1" << L { "?", "?", "?", "-1" } << false << false << 0;
    QTest::newRow("refused") << "cs: PW<br>" << L { "PW", "?", "?", "0" } << false << false << 1;
    QTest::newRow("empty reply") << "" << L { "?", "?", "?", "0" } << false << false << 1;
    QTest::newRow("error page") << "<html><body>404 Not Found</body></html>" << L { "?", "?", "?", "0" }
                                << false << false << 1;
    QTest::newRow("keys in another case")
        << "CS: OK<br>OS: WT<br>Rz: OK<br>RI: 3<br>" << L { "?", "?", "?", "0" } << false << false << 1;
    QTest::newRow("first occurrence counts")
        << "cs: ER<br>cs: OK<br>" << L { "ER", "?", "?", "0" } << false << false << 1;
    // Only one character follows "cs: ", so cs is "O", which is not OK. os is still read in full,
    // so a reply can be running without being accepted.
    QTest::newRow("text ends early") << "os: WT<br>cs: O" << L { "O", "WT", "?", "0" } << false << true << 1;
    // The key is found here but nothing follows it, so cs is empty and not the "?" of a missing
    // key.
    QTest::newRow("key at the very end") << "cs:" << L { "", "?", "?", "0" } << false << false << 1;
    // The four places skipped are c, s, the colon and the O, which leaves "K<" as the value and
    // the reply not accepted.
    QTest::newRow("no blank after the colon")
        << "cs:OK<br>" << L { "K<", "?", "?", "0" } << false << false << 1;
    // 1 << 20 puts 1,048,576 filler characters before the first key, so a decoder that looked only
    // at the start of a reply would fail here.
    QTest::newRow("huge reply, keys late") << QString(1 << 20, QLatin1Char('x')) + "cs: OK<br>os: BZ<br>ri: 2"
                                           << L { "OK", "BZ", "?", "2" } << true << true << 3;
}

void tst_IrrigationCommands::decode()
{
    QFETCH(QString, reply);
    const ResultFields fields = ResultFields::decode(reply);
    // The extra parentheses keep the commas between the braces from being read as separators of
    // the macro's arguments.
    QTEST((QStringList { fields.cs, fields.os, fields.rz, fields.ri }), "fields");
    QTEST(fields.accepted(), "accepted");
    QTEST(fields.cycleRunning(), "running");
    QTEST(fields.currentRelay(), "relay");
}

// Only known codes are reworded. For os, RD gives "No", WT and BZ give "Yes" with the code in
// brackets, and anything else gives an empty text. For rz, OK, RN and SH become words and other
// codes are shown unchanged. The command status is cs as it came.
void tst_IrrigationCommands::displayTexts_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("commandStatus");
    QTest::addColumn<QString>("active"); // empty: the indicator keeps its text
    QTest::addColumn<QString>("result");

    QTest::newRow("accepted, idle, complete") << "cs: OK<br>os: RD<br>rz: OK<br>"
                                              << "OK"
                                              << "No"
                                              << "Complete";
    QTest::newRow("waiting, rain") << "cs: OK<br>os: WT<br>rz: RN<br>"
                                   << "OK"
                                   << "Yes (WT)"
                                   << "Rain";
    QTest::newRow("busy, short") << "cs: OK<br>os: BZ<br>rz: SH<br>"
                                 << "OK"
                                 << "Yes (BZ)"
                                 << "Short";
    QTest::newRow("reset seen") << "cs: OK<br>os: RD<br>rz: NC<br>"
                                << "OK"
                                << "No"
                                << "NC";
    QTest::newRow("unknown codes shown as they are") << "cs: ER<br>os: XX<br>rz: zz<br>"
                                                     << "ER"
                                                     << ""
                                                     << "zz";
    QTest::newRow("codes compared case-sensitively") << "cs: ok<br>os: wt<br>rz: ok<br>"
                                                     << "ok"
                                                     << ""
                                                     << "ok";
    QTest::newRow("nothing decoded") << "garbage"
                                     << "?"
                                     << ""
                                     << "?";
}

void tst_IrrigationCommands::displayTexts()
{
    QFETCH(QString, reply);
    const ResultFields fields = ResultFields::decode(reply);
    QTEST(fields.commandStatusText(), "commandStatus");
    QTEST(fields.activeText(), "active");
    QTEST(fields.resultText(), "result");
}

void tst_IrrigationCommands::commandUrls_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("relayTimes");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("reset");
    QTest::addColumn<QString>("irrigate");

    QTest::newRow("factory password")
        << "qz"
        << "0:5:0:12:0:0:0:0:0"
        << "http://198.18.0.11:8080/result.cgi?lu=admin&lp=qz&xs"
        << "http://198.18.0.11:8080/result.cgi?lu=admin&lp=qz&xr"
        << "http://198.18.0.11:8080/result.cgi?lu=admin&lp=qz&xi=0:5:0:12:0:0:0:0:0";
    QTest::newRow("empty password sent empty")
        << ""
        << "255:5:0:7:0:0:0:0:0"
        << "http://198.18.0.11:8080/result.cgi?lu=admin&lp=&xs"
        << "http://198.18.0.11:8080/result.cgi?lu=admin&lp=&xr"
        << "http://198.18.0.11:8080/result.cgi?lu=admin&lp=&xi=255:5:0:7:0:0:0:0:0";
    // An ampersand in the password or the times would start a new parameter, and a hash would cut
    // off the rest of the URL. They must go out as %26 and %23, so "a&xr" stays one value and
    // cannot turn a status request into a reset.
    QTest::newRow("values cannot add parameters")
        << "a&xr"
        << "0:5&xr#"
        << "http://198.18.0.11:8080/result.cgi?lu=admin&lp=a%26xr&xs"
        << "http://198.18.0.11:8080/result.cgi?lu=admin&lp=a%26xr&xr"
        << "http://198.18.0.11:8080/result.cgi?lu=admin&lp=a%26xr&xi=0:5%26xr%23";
}

void tst_IrrigationCommands::commandUrls()
{
    QFETCH(QString, password);
    QFETCH(QString, relayTimes);
    DeviceSession session;
    session.deviceIp = QStringLiteral("198.18.0.11");
    session.devicePort = 8080;
    session.password = password;
    QTEST(IrrigationCommands::statusUrl(session), "status");
    QTEST(IrrigationCommands::resetUrl(session), "reset");
    QTEST(IrrigationCommands::irrigateUrl(session, relayTimes), "irrigate");
}

// The string has nine fields: a leading 0 for minutes or 255 for seconds, then the eight entries
// in relay order. overRelay is a zero-based index, or -1 when no entry is over the limit, and the
// string stays empty unless the outcome is Ready.
void tst_IrrigationCommands::relayTimeString_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("overRelay");
    QTest::addColumn<QString>("relayTimeString");

    const auto ready = int(RelayTimeCheck::Ready);
    const auto zero = int(RelayTimeCheck::TotalZero);
    const auto over = int(RelayTimeCheck::OverMaximum);
    QTest::newRow("minutes") << QStringList { "5", "0", "12", "0", "0", "0", "0", "0" } << false << ready
                             << -1 << "0:5:0:12:0:0:0:0:0";
    QTest::newRow("seconds, an empty entry is 0") << QStringList { "5", "", "7", "0", "0", "0", "0", "0" }
                                                  << true << ready << -1 << "255:5:0:7:0:0:0:0:0";
    // The entry is put in as text and not rewritten from its number, so the zero in front
    // survives.
    QTest::newRow("05 sent as typed") << QStringList { "05", "0", "0", "0", "0", "0", "0", "0" } << false
                                      << ready << -1 << "0:05:0:0:0:0:0:0:0";
    QTest::newRow("blanks trimmed") << QStringList { " 5 ", "  ", "0", "0", "0", "0", "0", "1" } << false
                                    << ready << -1 << "0:5:0:0:0:0:0:0:1";
    QTest::newRow("30 minutes is allowed") << QStringList { "0", "0", "0", "0", "0", "0", "0", "30" } << false
                                           << ready << -1 << "0:0:0:0:0:0:0:0:30";
    // Relays 4 and 6 are both over 30 minutes; the first one found is reported, with index 3 for
    // relay 4.
    QTest::newRow("31 minutes on relay 4")
        << QStringList { "5", "0", "0", "31", "0", "45", "0", "0" } << false << over << 3 << "";
    // The limit of 30 applies to minutes only, so 31 and even 99 seconds are accepted.
    QTest::newRow("31 seconds is sent") << QStringList { "0", "0", "0", "31", "0", "99", "0", "0" } << true
                                        << ready << -1 << "255:0:0:0:31:0:99:0:0";
    QTest::newRow("all zero") << QStringList { "0", "0", "0", "0", "0", "0", "0", "0" } << false << zero << -1
                              << "";
    QTest::newRow("all empty, seconds")
        << QStringList { "", "", "", "", "", "", "", "" } << true << zero << -1 << "";
    // 40 and -40 add up to 0, and the total is looked at before the single entries, so the outcome
    // is TotalZero although 40 is over the limit.
    QTest::newRow("zero total before the limit")
        << QStringList { "40", "-40", "0", "0", "0", "0", "0", "0" } << false << zero << -1 << "";
}

void tst_IrrigationCommands::relayTimeString()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, seconds);
    std::array<QString, 8> array;
    // The copy does not check the array's size, so a row must not have more than eight entries.
    std::copy(entries.begin(), entries.end(), array.begin());
    const RelayTimeCheck check = IrrigationCommands::buildRelayTimeString(array, seconds);
    QTEST(int(check.outcome), "outcome");
    QTEST(check.overRelay, "overRelay");
    QTEST(check.relayTimeString, "relayTimeString");
}

// An entry may be empty or have one or two digits from 0 to 9. A blank is refused here although
// buildRelayTimeString() would trim it.
void tst_IrrigationCommands::onTimeEntry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("empty") << "" << true;
    QTest::newRow("one digit") << "5" << true;
    QTest::newRow("leading zero") << "05" << true;
    QTest::newRow("99") << "99" << true;
    QTest::newRow("three digits") << "100" << false;
    QTest::newRow("negative") << "-5" << false;
    QTest::newRow("ampersand") << "&x" << false;
    QTest::newRow("hash") << "#" << false;
    QTest::newRow("blank") << " 5" << false;
    QTest::newRow("decimal") << "1." << false;
    // U+0665 is a decimal digit in Unicode, so a check with QChar::isDigit() would let it through;
    // only the ASCII digits may pass.
    QTest::newRow("other script digit") << QStringLiteral("\u0665") << false;
}

void tst_IrrigationCommands::onTimeEntry()
{
    QFETCH(QString, text);
    QTEST(IrrigationCommands::isOnTimeEntry(text), "valid");
}

void tst_IrrigationCommands::elapsedTime_data()
{
    QTest::addColumn<qint64>("startMs");
    QTest::addColumn<qint64>("nowMs");
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<qint64>("seconds");

    QTest::newRow("just started") << qint64(5000) << qint64(5000) << qint64(0) << qint64(0);
    QTest::newRow("below a half") << qint64(0) << qint64(10499) << qint64(0) << qint64(10);
    // The time is rounded to whole seconds first, with a half going to the even neighbour, and
    // split into minutes afterwards. 10.5 s becomes 10, while 59.5 s becomes 60 and so shows as 1
    // minute 0 seconds, never as 0 minutes 60.
    QTest::newRow("half to even, down") << qint64(0) << qint64(10500) << qint64(0) << qint64(10);
    QTest::newRow("half to even, up") << qint64(0) << qint64(59500) << qint64(1) << qint64(0);
    QTest::newRow("over a half") << qint64(0) << qint64(61501) << qint64(1) << qint64(2);
    // 3725 s is 62 minutes and 5 seconds: minutes run on past 59, as there is no field for hours.
    QTest::newRow("an hour and more") << qint64(1000) << qint64(1000 + 3725000) << qint64(62) << qint64(5);
    // A clock that was set back would give a negative time; the result is held at zero.
    QTest::newRow("clock behind the start") << qint64(90000) << qint64(1000) << qint64(0) << qint64(0);
}

void tst_IrrigationCommands::elapsedTime()
{
    QFETCH(qint64, startMs);
    QFETCH(qint64, nowMs);
    const IrrigationCommands::ElapsedTime elapsed = IrrigationCommands::elapsedTime(startMs, nowMs);
    QTEST(elapsed.minutes, "minutes");
    QTEST(elapsed.seconds, "seconds");
}

void tst_IrrigationCommands::makeParamRec()
{
    RelayTables relays;
    // Tab separates the items of a record, so a tab inside a name has to become a blank, or the
    // reader would see one item too many. Blanks and line ends around a name are dropped.
    relays.relayNames = { "  Lawn ", "Beds", "", "", "", "", "Back\tfence\r\n", "" };
    relays.relayTimes = { 10, 5, 0, 0, 0, 0, -3, 32767 };
    // The leading :: is needed because the test slot of the same name hides the free function
    // inside this class.
    QCOMPARE(
        ::makeParamRec(relays), QStringLiteral("<r>Lawn,10\tBeds,5\t,0\t,0\t,0\t,0\tBack fence,-3\t,32767"));
}

// An item belongs to a relay by its position. A relay whose item is absent or has no comma keeps
// its old name and time, and an empty name before a comma becomes "Relay k" with the relay's own
// number.
void tst_IrrigationCommands::parseParamRec_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("times");

    // Before each call relay k is named "Old k" with time 100 + k.
    const QStringList old { "Old 1", "Old 2", "Old 3", "Old 4", "Old 5", "Old 6", "Old 7", "Old 8" };
    const QList<int> oldTimes { 101, 102, 103, 104, 105, 106, 107, 108 };

    QTest::newRow("eight items") << "<r>Lawn,10\tBeds,5\t,0\t,0\t,0\t,0\t,0\t,0" << true
                                 << QStringList { "Lawn", "Beds", "Relay 3", "Relay 4", "Relay 5", "Relay 6",
                                        "Relay 7", "Relay 8" }
                                 << QList<int> { 10, 5, 0, 0, 0, 0, 0, 0 };
    QTest::newRow("second item ,7") << "<r>A,1\t,7\tC,3\tD,4\tE,5\tF,6\tG,7\tH,8" << true
                                    << QStringList { "A", "Relay 2", "C", "D", "E", "F", "G", "H" }
                                    << QList<int> { 1, 7, 3, 4, 5, 6, 7, 8 };
    QTest::newRow("three items") << "<r>A,1\tB,2\tC,3" << true
                                 << QStringList { "A", "B", "C", "Old 4", "Old 5", "Old 6", "Old 7", "Old 8" }
                                 << QList<int> { 1, 2, 3, 104, 105, 106, 107, 108 };
    // A tab at the very end makes the last item fill all the relays that remain: B,2 goes to
    // relays 2 to 8. Without that tab, as in the row above, they keep their old values.
    QTest::newRow("trailing tab repeats the last item")
        << "<r>A,1\tB,2\t" << true << QStringList { "A", "B", "B", "B", "B", "B", "B", "B" }
        << QList<int> { 1, 2, 2, 2, 2, 2, 2, 2 };
    // Only the time 4 is repeated as it stands; the missing name is made anew for each relay, from
    // "Relay 2" to "Relay 8".
    QTest::newRow("trailing tab after an unnamed item")
        << "<r>A,1\t,4\t" << true
        << QStringList { "A", "Relay 2", "Relay 3", "Relay 4", "Relay 5", "Relay 6", "Relay 7", "Relay 8" }
        << QList<int> { 1, 4, 4, 4, 4, 4, 4, 4 };
    QTest::newRow("no <r>") << "Lawn,10\tBeds,5" << false << old << oldTimes;
    QTest::newRow("empty text") << "" << false << old << oldTimes;
    QTest::newRow("only <r>") << "<r>" << true << old << oldTimes;
    // "junk" and the empty item still take up positions 2 and 3, so D lands on relay 4. An empty
    // item in the middle does not repeat the one before it.
    QTest::newRow("items without commas")
        << "<r>A,1\tjunk\t\tD,4" << true
        << QStringList { "A", "Old 2", "Old 3", "D", "Old 5", "Old 6", "Old 7", "Old 8" }
        << QList<int> { 1, 102, 103, 4, 105, 106, 107, 108 };
    QTest::newRow("more than eight items")
        << "<r>A,1\tB,2\tC,3\tD,4\tE,5\tF,6\tG,7\tH,8\tI,9\tJ,10" << true
        << QStringList { "A", "B", "C", "D", "E", "F", "G", "H" } << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8 };
    // The time ends at a second comma, so "7,8" gives 7. Fractions round half to even, 2.5 to 2
    // and 3.5 to 4, and 99999 is held at 32767, the largest qint16. An empty or non-numeric time
    // gives 0.
    QTest::newRow("times: empty, blanks, fraction, sign, out of range")
        << "<r>A,\tB, 12 \tC,2.5\tD,3.5\tE,-3\tF,99999\tG,x\tH,7,8" << true
        << QStringList { "A", "B", "C", "D", "E", "F", "G", "H" }
        << QList<int> { 0, 12, 2, 4, -3, 32767, 0, 7 };
    QTest::newRow("names kept as written")
        << "<r> Front lawn ,5" << true
        << QStringList { " Front lawn ", "Old 2", "Old 3", "Old 4", "Old 5", "Old 6", "Old 7", "Old 8" }
        << QList<int> { 5, 102, 103, 104, 105, 106, 107, 108 };
}

void tst_IrrigationCommands::parseParamRec()
{
    QFETCH(QString, record);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, times);

    RelayTables relays;
    for (int i = 0; i < 8; ++i) {
        relays.relayNames[i] = QStringLiteral("Old %1").arg(i + 1);
        // The old values differ for each relay, so a value that was overwritten or moved by
        // mistake shows up, also in the rows where parsing fails and nothing may change.
        relays.relayTimes[i] = qint16(101 + i);
    }
    QTEST(::parseParamRec(record, relays), "ok");
    QCOMPARE(QStringList(relays.relayNames.begin(), relays.relayNames.end()), names);
    QCOMPARE(QList<int>(relays.relayTimes.begin(), relays.relayTimes.end()), times);
}

void tst_IrrigationCommands::paramRecRoundTrip()
{
    RelayTables written;
    written.relayNames = { " Lawn ", "", "Beds", "", "Roses", "", "", "NC" };
    written.relayTimes = { 10, 0, 5, 7, 0, 99, -1, 0 };

    RelayTables read;
    QVERIFY(::parseParamRec(::makeParamRec(written), read));
    // A round trip does not return every name as it was: blanks around a name are lost in writing,
    // and an empty name comes back as "Relay k". The times return unchanged, negative ones
    // included.
    QCOMPARE(read.relayNames,
        (std::array<QString, 8> {
            "Lawn", "Relay 2", "Beds", "Relay 4", "Roses", "Relay 6", "Relay 7", "NC" }));
    QCOMPARE(read.relayTimes, written.relayTimes);
}

// No application object is created, as the functions under test return directly and need no event
// loop. The moc file is included below because the Q_OBJECT class is declared in a source file and
// not in a header.
QTEST_APPLESS_MAIN(tst_IrrigationCommands)
#include "tst_irrigationcommands.moc"
