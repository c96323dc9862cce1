/*
 * Tests the relay test window of a VD8 controller over a fake HTTP layer, a settable clock and
 * scripted dialogs. A Fixture makes the window late, so a test can first fill the settings or
 * change the platform; open() then loads and shows it without a login, and startCycle() brings it
 * into the running state. Replies are queued before the click or tick that uses them. What the
 * window shows is gathered by shown() and turned by describe() into one line that the tests
 * compare. The last tests hold a request open and stop, close or destroy the window meanwhile.
 */
#include "state/modbrowserlink.h"
#include "controls.h"
#include "fakes.h"
#include "garden.h"
#include "probes.h"
#include "sequences.h"
#include "settings/settingsfile.h"
#include "testing/frmNameRelays.h"
#include "testing/frmVD8TestSetup.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// Lets openLogsIn_data use a whole fetch result, body or failure, as a table column.
Q_DECLARE_METATYPE(HttpFetch::Result)

namespace {

// A data folder that cannot be written.
class BrokenPaths : public AppPaths
{
public:
    // The folder does not exist, so writing the settings file there fails. saveFailureKeepsValues
    // puts this in place of the fixture's own paths.
    QString dataDir() const override { return QStringLiteral("/nonexistent/verdaline"); }
};

// Reads the eight controls named prefix0 to prefix7, so that a whole column of names or times is
// compared at once and a difference shows its position.
QStringList column(QWidget &window, const QString &prefix)
{
    QStringList out;
    for (int i = 0; i < 8; ++i)
        out << text(window, prefix + QString::number(i));
    return out;
}

// Sets as many entries as there are values and leaves the others alone: { "5" } changes txtRtime_0
// and nothing else. More than eight values would name controls outside the numbered column.
void setEntries(QWidget &window, const QStringList &values)
{
    for (int i = 0; i < values.size(); ++i)
        control<QLineEdit>(window, QStringLiteral("txtRtime_%1").arg(i))->setText(values[i]);
}

// The common start of the command URLs. Tests add &xs to ask for the status, &xi=... to irrigate
// and &xr to reset.
const QString base = QStringLiteral("http://198.18.0.11:80/result.cgi?lu=admin&lp=qz");
const QString accepted = QStringLiteral("cs: OK<br>");

// The test window for Garden (VD8) at 198.18.0.11:80, logged in with "qz".
struct Fixture
{
    Fixture()
    {
        // With a password already in the session, commands can go out without the login dialog.
        // openLogsIn clears it again to test that path.
        Garden::select(link.session);
        link.session.password = QStringLiteral("qz");
    }

    // The window, made on first use; not loaded.
    frmVD8TestSetup &window()
    {
        if (!form) {
            form = std::make_unique<frmVD8TestSetup>(link, test.platform);
            // Counts across reopenings, since the same window object is used for the life of the
            // fixture.
            QObject::connect(form.get(), &ControllerWindow::closed, [this] { ++closed; });
        }
        return *form;
    }

    // Calls Form_Load() itself, before show(), and so skips the login that the window's own open()
    // makes. A second call after closing loads the same object again, which is how tests check
    // that no old state is left.
    frmVD8TestSetup &open()
    {
        window();
        form->Form_Load();
        form->show();
        return *form;
    }

    // The bodies are used up in order, one for each request, so the list must match the order in
    // which the test causes requests.
    void answer(const QStringList &bodies)
    {
        for (const QString &body : bodies)
            test.http->answers << FakeHttpFetch::body(body);
    }

    // Start accepted with relay 1 at 5 minutes.
    void startCycle()
    {
        // The window must exist already, as form is used directly. The other seven entries keep
        // their values, which are 0 after a load without stored times.
        setEntries(*form, { "5" });
        answer({ accepted });
        click(*form, QStringLiteral("cmdAct_0"));
        // Forgets the Start request, so that tests compare just the URLs they cause themselves.
        test.http->urls.clear();
    }

    TestPlatform test;
    modbrowserlink link;
    int closed = 0; // closed() signals
    // Last member, so it goes first: the link, the platform and the counter used by the closed()
    // connection are still there while the window is destroyed.
    std::unique_ptr<frmVD8TestSetup> form;
};

struct Shown
{
    QString lastCommand, commandStatus, active, result, relay;
    bool extras; // the automatic-update line
    bool elapsed; // the elapsed-time line with its values
    bool startEnabled;
    bool timer;
};

// Must be called while the window is shown, because isVisible() is false for a label in a hidden
// window, whatever the label's own setting. The values are listed in the order of the fields in
// Shown.
Shown shown(frmVD8TestSetup &w)
{
    // The three elapsed-time labels count as one: if any of them is hidden, the whole line is
    // reported as hidden.
    return Shown { text(w, "lbllastcmd"), text(w, "lblcmdstatus"), text(w, "lblirActive"),
        text(w, "lblirResult"), text(w, "lblcurRelay"), control<QLabel>(w, "lblmsg")->isVisible(),
        control<QLabel>(w, "lblet")->isVisible() && control<QLabel>(w, "lblmins")->isVisible()
            && control<QLabel>(w, "lblsecs")->isVisible(),
        control<QPushButton>(w, "cmdAct_0")->isEnabled(), w.timer()->isActive() };
}

// Order of the parts: last command, its status, active, result, relay, update line, elapsed line,
// Start button, timer. A freshly loaded window gives "None sent | -- | No | -- | 0 | - | - | start
// | -", and a "-" in the last four places means hidden, disabled or stopped.
QString describe(const Shown &s)
{
    return QStringList { s.lastCommand, s.commandStatus, s.active, s.result, s.relay,
        s.extras ? "update line" : "-", s.elapsed ? "elapsed line" : "-", s.startEnabled ? "start" : "-",
        s.timer ? "timer" : "-" }
        .join(QLatin1String(" | "));
}

} // namespace

// Where a slot has a partner ending in _data, it runs once for each row of that table. The state
// lives in a local Fixture, so rows and tests do not influence each other.
class tst_TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void load_data();
    void load();
    void commands_data();
    void commands();
    void automaticUpdateRunsToTheEnd();
    void startChecks_data();
    void startChecks();
    void entriesTakeDigitsOnly();
    void endedKeepsStartDisabledUntilStop();
    void tickSkippedWhileBusy();
    void requestFailure_data();
    void requestFailure();
    void saveTimeValuesCreatesEntry();
    void saveFailureKeepsValues();
    void nameRelays_data();
    void nameRelays();
    void closingShowsMainWindow();
    void openLogsIn_data();
    void openLogsIn();
    void stopDuringSlowTick_resetFollowsStatus();
    void stopThenClose_resetStillSent_data();
    void stopThenClose_resetStillSent();
    void closedDuringSlowRequest_data();
    void closedDuringSlowRequest();
    void destroyedDuringSlowRequest();
    void disabledControlsDuringRequest_haveNoEffectLater();
};

void tst_TestWindow::cleanup()
{
    // The fixture of the finished test or row is already destroyed here, so no window should
    // remain for the next one to run into.
    VERIFY_NO_WINDOW_LEFT();
}

void tst_TestWindow::load_data()
{
    QTest::addColumn<QString>("entries"); // lines of the settings file, "|" for a tab
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("times");

    // Captions with a colon stand for relays without any stored item. A stored item with a blank
    // name gives the caption without it, as the rows below show: "Relay 3" against "Relay 3:".
    const QStringList numbered {
        "Relay 1:", "Relay 2:", "Relay 3:", "Relay 4:", "Relay 5:", "Relay 6:", "Relay 7:", "Relay 8:"
    };
    const QStringList zeros { "0", "0", "0", "0", "0", "0", "0", "0" };
    QTest::newRow("no entry") << "" << numbered << zeros;
    QTest::newRow("another controller's entry") << "VD8|Orchard||<r>Lawn,10" << numbered << zeros;
    // The entry is found although its type and name are in another case. The third item has no
    // name and becomes "Relay 3", and the negative time of Roses is taken as 0.
    QTest::newRow("stored names and times, some 0")
        << "vd8|GARDEN||<r>Lawn,10|Beds,0|,5|Roses,-2|,0|,0|,0|Drip,30"
        << QStringList { "Lawn", "Beds", "Relay 3", "Roses", "Relay 5", "Relay 6", "Relay 7", "Drip" }
        << QStringList { "10", "0", "5", "0", "0", "0", "0", "30" };
    QTest::newRow("entry without a record") << "VD8|Garden|secret|" << numbered << zeros;
    // The record covers relays 1 to 3. Relay 2 has an item without a name and loses the colon,
    // while relays 4 to 8 have no item and keep the default caption and time 0.
    QTest::newRow("record of three items") << "VD8|Garden||<r>Lawn,10|,0|Beds,7"
                                           << QStringList { "Lawn", "Relay 2", "Beds",
                                                  "Relay 4:", "Relay 5:", "Relay 6:", "Relay 7:", "Relay 8:" }
                                           << QStringList { "10", "0", "7", "0", "0", "0", "0", "0" };
}

void tst_TestWindow::load()
{
    QFETCH(QString, entries);
    Fixture f;
    if (!entries.isEmpty()) {
        // The first three fields are type, name and password; the rest belong to the record and
        // are joined again with tabs. "VD8|Garden||<r>Lawn,10|,0" thus gives the record
        // "<r>Lawn,10", a tab and ",0".
        const QStringList fields = entries.split(u'|');
        SavedDevice entry;
        entry.type = fields[0];
        entry.name = fields[1];
        entry.savedPassword = fields[2];
        entry.parameterRecord = fields.mid(3).join(u'\t');
        f.link.settings.append(entry);
    }
    // What an earlier opening left behind is gone.
    f.window().relays().relayNames.fill(QStringLiteral("stale"));
    // The window exists at this point but is not loaded. Loading has to overwrite these values,
    // otherwise "stale" or 99 would turn up in the columns.
    f.window().relays().relayTimes.fill(99);

    frmVD8TestSetup &w = f.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("VD8 Device Test"));
    QCOMPARE(text(w, "lblDevName"), QStringLiteral("Garden  (198.18.0.11:80)"));
    QTEST(column(w, "lblRelayName_"), "captions");
    QTEST(column(w, "txtRtime_"), "times");
    QVERIFY(control<QRadioButton>(w, "optmins")->isChecked());
    QCOMPARE(text(w, "lbltimetype"), QStringLiteral("Minutes On"));
    QCOMPARE(describe(shown(w)), QStringLiteral("None sent | -- | No | -- | 0 | - | - | start | -"));
    // Loading the window sends nothing; the first request needs a click or a tick.
    QCOMPARE(f.test.http->urls, QStringList());

    control<QRadioButton>(w, "optsecs")->click();
    QCOMPARE(text(w, "lbltimetype"), QStringLiteral("Seconds On"));
    control<QRadioButton>(w, "optmins")->click();
    QCOMPARE(text(w, "lbltimetype"), QStringLiteral("Minutes On"));
    w.close();
}

void tst_TestWindow::commands_data()
{
    QTest::addColumn<bool>("running"); // a cycle started first
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("after");

    const QString status = base + "&xs";
    const QString reset = base + "&xr";
    // Nine numbers: the first tells the unit, 0 for minutes here and 255 in the seconds row of
    // startChecks_data, and the other eight are the times of relays 1 to 8.
    const QString irrigate = base + "&xi=0:5:0:0:0:0:0:0:0";

    QTest::newRow("status, running WT")
        << true << "cmdAct_2"
        << "cs: OK<br>os: WT<br>rz: OK<br>ri: 0<br>" << status
        << "Status | OK | Yes (WT) | Running... | 1 | update line | elapsed line | - | timer";
    // The controller counts relays from 0 and the window from 1, so ri: 3 is shown as relay 4.
    QTest::newRow("status, running BZ relay 4")
        << true << "cmdAct_2"
        << "cs: OK<br>os: BZ<br>rz: OK<br>ri: 3<br>" << status
        << "Status | OK | Yes (BZ) | Running... | 4 | update line | elapsed line | - | timer";
    // Once the cycle is over, ri is not used: it is 8 here, yet relay 1 stays on display. The
    // timer stops, but Start stays disabled until a reset is accepted.
    QTest::newRow("status, cycle over: rain")
        << true << "cmdAct_2"
        << "cs: OK<br>os: RD<br>rz: RN<br>ri: 8<br>" << status
        << "Status | OK | No | Rain | 1 | - | elapsed line | - | -";
    QTest::newRow("status, cycle over: NC") << true << "cmdAct_2"
                                            << "cs: OK<br>os: RD<br>rz: NC<br>" << status
                                            << "Status | OK | No | NC | 1 | - | elapsed line | - | -";
    // A reply without the expected fields also ends the updates. The status and the result become
    // "?", while the window goes on saying "Yes" for active, since it has not been told that the
    // cycle is over.
    QTest::newRow("status, error page ends the cycle")
        << true << "cmdAct_2"
        << "<html>404 Not Found</html>" << status << "Status | ? | Yes | ? | 1 | - | elapsed line | - | -";
    QTest::newRow("status, idle, complete") << false << "cmdAct_2"
                                            << "cs: OK<br>os: RD<br>rz: OK<br>" << status
                                            << "Status | OK | No | Complete | 0 | - | - | start | -";
    QTest::newRow("status, idle, refused")
        << false << "cmdAct_2"
        << "cs: PW<br>" << status << "Status | PW | No | ? | 0 | - | - | start | -";
    QTest::newRow("irrigate accepted")
        << false << "cmdAct_0"
        << "cs: OK<br>" << irrigate
        << "Irrigate | OK | Yes | Running... | 1 | update line | elapsed line | - | timer";
    // A refused Start leaves "None sent" and the idle state, although the relay display has
    // already moved from 0 to 1.
    QTest::newRow("irrigate refused")
        << false << "cmdAct_0"
        << "cs: BZ<br>" << irrigate << "None sent | BZ | No | -- | 1 | - | - | start | -";
    QTest::newRow("irrigate, empty reply")
        << false << "cmdAct_0"
        << "" << irrigate << "None sent | ? | No | -- | 1 | - | - | start | -";
    QTest::newRow("reset accepted") << true << "cmdAct_1"
                                    << "cs: OK<br>" << reset
                                    << "Reset | OK | No | Reset by User | 0 | - | - | start | -";
    // A refused Stop changes the command status and nothing else; the cycle is still shown as
    // running and the timer goes on.
    QTest::newRow("reset refused")
        << true << "cmdAct_1"
        << "cs: PW<br>" << reset
        << "Irrigate | PW | Yes | Running... | 1 | update line | elapsed line | - | timer";
    QTest::newRow("reset while idle")
        << false << "cmdAct_1"
        << "cs: OK<br>" << reset << "Reset | OK | No | Reset by User | 0 | - | - | start | -";
}

void tst_TestWindow::commands()
{
    QFETCH(bool, running);
    QFETCH(QString, button);
    QFETCH(QString, reply);
    QFETCH(QString, url);

    Fixture f;
    frmVD8TestSetup &w = f.open();
    // Needed by the irrigate rows that do not start a cycle first: they click Start with relay 1
    // at 5 minutes.
    setEntries(w, { "5" });
    if (running)
        f.startCycle();
    f.answer({ reply });
    click(w, button);
    // startCycle() has cleared the list, so in all rows just the URL of the clicked button is
    // left.
    QCOMPARE(f.test.http->urls, QStringList { url });
    QTEST(describe(shown(w)), "after");
    QCOMPARE(f.test.http->timeouts.last(), 30);
    QCOMPARE(f.test.prompt.shown.size(), 0);
    QVERIFY(!control<QLabel>(w, "lblupdate")->isVisible());
    // Checked for the rows that leave a cycle running; in the others the timer is stopped.
    if (w.timer()->isActive())
        QCOMPARE(w.timer()->interval(), 10000);
    w.close();
}

void tst_TestWindow::automaticUpdateRunsToTheEnd()
{
    Fixture f;
    frmVD8TestSetup &w = f.open();
    f.startCycle();
    QCOMPARE(f.form->relays().relayTimeString, QStringLiteral("0:5:0:0:0:0:0:0:0"));

    // Each tick asks for the status; the elapsed time is measured on the
    // monotonic clock (the time of day may jump) and rounded, halves to even.
    f.test.clock.time = f.test.clock.time.addSecs(-3600);
    f.test.clock.advance(75500);
    f.answer({ "cs: OK<br>os: BZ<br>rz: OK<br>ri: 2<br>" });
    // The timer's slot is called directly, so the test need not wait the ten seconds between real
    // ticks.
    w.Timer1_Timer();
    QCOMPARE(text(w, "lblcurRelay"), QStringLiteral("3"));
    QCOMPARE(text(w, "lblmins"), QStringLiteral("1"));
    // 75.5 seconds round to 76, shown as 1 minute and 16 seconds.
    QCOMPARE(text(w, "lblsecs"), QStringLiteral("16"));
    QVERIFY(w.timer()->isActive());

    f.test.clock.advance(10000);
    // The status now says that the cycle is over, so the tick stops the timer. The 85.5 seconds
    // passed by now are not shown, and ri: 8 does not replace relay 3.
    f.answer({ "cs: OK<br>os: RD<br>rz: SH<br>ri: 8<br>" });
    w.Timer1_Timer();
    QCOMPARE(f.test.http->urls, QStringList({ base + "&xs", base + "&xs" }));
    QCOMPARE(describe(shown(w)), QStringLiteral("Status | OK | No | Short | 3 | - | elapsed line | - | -"));
    // The last elapsed time stays.
    QCOMPARE(text(w, "lblmins"), QStringLiteral("1"));
    QCOMPARE(text(w, "lblsecs"), QStringLiteral("16"));
    w.close();
}

void tst_TestWindow::startChecks_data()
{
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("entriesAfter");
    QTest::addColumn<QStringList>("urls");

    const QString total = QStringLiteral("Total Relay Minutes/Seconds Must Be Greater than Zero");
    const QString maximum
        = QStringLiteral("Relay On-Time is limited to a Maximum of 30 Minutes in this Program.");
    QTest::newRow("all zero") << false << QStringList { "0", "0", "0", "0", "0", "0", "0", "0" } << total
                              << QStringList { "0", "0", "0", "0", "0", "0", "0", "0" } << QStringList();
    QTest::newRow("all empty") << true << QStringList { "", "", "", "", "", "", "", "" } << total
                               << QStringList { "", "", "", "", "", "", "", "" } << QStringList();
    // The first time above the limit is cut to 30 and the check ends there: the 40 of relay 8
    // stays as typed, and nothing is sent. The user has to click Start again.
    QTest::newRow("45 minutes") << false << QStringList { "5", "0", "45", "0", "0", "0", "0", "40" }
                                << maximum << QStringList { "5", "0", "30", "0", "0", "0", "0", "40" }
                                << QStringList();
    // In seconds the limit of 30 does not apply, so 45 goes through. A blank entry is sent as 0,
    // while "05" is sent just as it was typed.
    QTest::newRow("45 seconds") << true << QStringList { "5", "", "45", "0", "0", "0", "0", "05" }
                                << QString() << QStringList { "5", "", "45", "0", "0", "0", "0", "05" }
                                << QStringList { base + "&xi=255:5:0:45:0:0:0:0:05" };
}

void tst_TestWindow::startChecks()
{
    QFETCH(bool, seconds);
    QFETCH(QStringList, entries);
    QFETCH(QString, message);

    Fixture f;
    frmVD8TestSetup &w = f.open();
    // The unit is chosen before Start is clicked, since it decides both the limit check and the
    // first number of the command.
    if (seconds)
        control<QRadioButton>(w, "optsecs")->click();
    setEntries(w, entries);
    // A refusal, so no cycle runs in the row that does send. The rows that end in a message leave
    // this reply unused.
    f.answer({ "cs: BZ<br>" });
    click(w, "cmdAct_0");

    QTEST(f.test.http->urls, "urls");
    QTEST(column(w, "txtRtime_"), "entriesAfter");
    if (message.isEmpty()) {
        QCOMPARE(f.test.prompt.shown.size(), 0);
    } else {
        QCOMPARE(f.test.prompt.texts(), QStringList { message });
        QCOMPARE(f.test.prompt.shown[0].icon, Prompt::Information);
        QCOMPARE(f.test.prompt.shown[0].title, QStringLiteral("Verdaline Test"));
        // A rejected Start must leave no trace; even the relay display, which a refusal by the
        // controller moves to 1, is still 0.
        QCOMPARE(describe(shown(w)), QStringLiteral("None sent | -- | No | -- | 0 | - | - | start | -"));
    }
    w.close();
}

void tst_TestWindow::entriesTakeDigitsOnly()
{
    Fixture f;
    frmVD8TestSetup &w = f.open();
    auto *entry = control<QLineEdit>(w, "txtRtime_0");
    QCOMPARE(entry->maxLength(), 2);
    // Which font is really found depends on the system, so a fixed pitch, the style hint or the
    // family name is enough.
    QVERIFY(entry->font().fixedPitch() || entry->font().styleHint() == QFont::Monospace
        || entry->font().family() == QLatin1String("Monospace"));
    for (const char *typed : { "-5", "&x", "#1", " 7", "1.5", "123" }) {
        entry->clear();
        // Typed key by key, because setText() would go past a validator on the entry.
        QTest::keyClicks(entry, QLatin1String(typed));
        QVERIFY2(entry->text().size() <= 2, typed);
        for (const QChar c : entry->text())
            QVERIFY2(c.isDigit(), typed);
    }
    entry->clear();
    // A leading zero is kept, which matters since startChecks expects "05" to be sent unchanged.
    QTest::keyClicks(entry, QStringLiteral("05"));
    QCOMPARE(entry->text(), QStringLiteral("05"));
    w.close();
}

void tst_TestWindow::endedKeepsStartDisabledUntilStop()
{
    Fixture f;
    frmVD8TestSetup &w = f.open();
    f.startCycle();
    // One reply for each of the steps below: the tick, Get Status, the refused Stop and the
    // accepted Stop.
    f.answer({ "cs: OK<br>os: RD<br>rz: OK<br>", "cs: OK<br>os: RD<br>rz: OK<br>", "cs: PW<br>", accepted });

    w.Timer1_Timer(); // the cycle has ended by itself
    QVERIFY(!w.timer()->isActive());
    QVERIFY(!control<QPushButton>(w, "cmdAct_0")->isEnabled());
    click(w, "cmdAct_2"); // Get Status only refreshes
    QVERIFY(!control<QPushButton>(w, "cmdAct_0")->isEnabled());
    click(w, "cmdAct_1"); // a refused Stop changes nothing
    QVERIFY(!control<QPushButton>(w, "cmdAct_0")->isEnabled());
    // The accepted reset is what enables Start again; neither the end of the cycle nor a new
    // status did so.
    click(w, "cmdAct_1");
    QCOMPARE(describe(shown(w)), QStringLiteral("Reset | OK | No | Reset by User | 0 | - | - | start | -"));
    QCOMPARE(f.test.http->urls, QStringList({ base + "&xs", base + "&xs", base + "&xr", base + "&xr" }));

    // Reopening starts from the first state again.
    f.startCycle();
    f.answer({ "cs: OK<br>os: RD<br>rz: OK<br>" });
    w.Timer1_Timer();
    // Closed with Start still disabled, so that loading the window again has something to undo.
    w.close();
    QVERIFY(!w.timer()->isActive());
    f.open();
    QCOMPARE(describe(shown(w)), QStringLiteral("None sent | -- | No | -- | 0 | - | - | start | -"));
    w.close();
}

void tst_TestWindow::tickSkippedWhileBusy()
{
    Fixture f;
    frmVD8TestSetup &w = f.open();
    f.startCycle();

    // A tick while a request is out is dropped.
    f.test.http->hangs = [](const QString &) { return true; };
    click(w, "cmdAct_2");
    QCOMPARE(f.test.http->held.size(), 1);
    // If this tick were queued or sent instead of dropped, the list of URLs below would hold a
    // second status request.
    w.Timer1_Timer();
    f.test.http->hangs = nullptr;
    QVERIFY(f.test.http->release(FakeHttpFetch::body(QStringLiteral("cs: OK<br>os: BZ<br>ri: 1<br>"))));
    QVERIFY(waitIdle(w));
    QCOMPARE(f.test.http->urls, QStringList({ base + "&xs" }));
    QCOMPARE(text(w, "lblcurRelay"), QStringLiteral("2"));

    // So is a tick while a message box waits for the user.
    f.test.http->urls.clear();
    // The tick comes from inside the message box, while the outer tick has not returned yet.
    // Without the guard it would send another request from there.
    f.test.prompt.onShow = [&](const RecordingPrompt::Shown &) { w.Timer1_Timer(); };
    f.test.http->answers << FakeHttpFetch::failure(HttpFetch::ConnectionRefusedError);
    w.Timer1_Timer();
    QCOMPARE(f.test.http->urls, QStringList({ base + "&xs" }));
    QCOMPARE(f.test.prompt.shown.size(), 1);

    // The next tick asks again.
    f.test.prompt.onShow = nullptr;
    f.answer({ "cs: OK<br>os: BZ<br>ri: 2<br>" });
    w.Timer1_Timer();
    QCOMPARE(f.test.http->urls.size(), 2);
    QCOMPARE(text(w, "lblcurRelay"), QStringLiteral("3"));
    w.close();
}

void tst_TestWindow::requestFailure_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");

    // A time-out has a message of its own. The other two failures share their text and differ just
    // in the number at the end.
    QTest::newRow("status time-out") << "cmdAct_2" << int(HttpFetch::TimeoutError)
                                     << "An Unexpected Timeout Occurred.  Check controller. Error= 35761";
    QTest::newRow("status refused") << "cmdAct_2" << int(HttpFetch::ConnectionRefusedError)
                                    << "An Unexpected Error Occurred while Updating. Error= 35762";
    QTest::newRow("stop reset by peer") << "cmdAct_1" << int(HttpFetch::ConnectionClosedError)
                                        << "An Unexpected Error Occurred while Updating. Error= 35764";
}

void tst_TestWindow::requestFailure()
{
    QFETCH(QString, button);
    QFETCH(int, error);
    QFETCH(QString, message);

    Fixture f;
    frmVD8TestSetup &w = f.open();
    f.startCycle();
    // The state of the running cycle, against which the window is compared after the failure: a
    // request that failed must not change any of it.
    const QString before = describe(shown(w));
    f.test.http->answers << FakeHttpFetch::failure(error);
    click(w, button);
    QCOMPARE(f.test.prompt.texts(), QStringList { message });
    QCOMPARE(f.test.prompt.shown[0].icon, Prompt::Exclamation);
    QCOMPARE(f.test.prompt.shown[0].title, QStringLiteral("Verdaline Admin"));
    QCOMPARE(describe(shown(w)), before);
    QVERIFY(!control<QLabel>(w, "lblupdate")->isVisible());
    QVERIFY(!QGuiApplication::overrideCursor());

    // A failed Start leaves the window as it was, too.
    f.answer({ accepted });
    // Start is disabled while a cycle runs, so an accepted Stop is needed before the failing Start
    // can be clicked.
    click(w, "cmdAct_1");
    f.test.prompt.clear();
    f.test.http->answers << FakeHttpFetch::failure(error);
    click(w, "cmdAct_0");
    QCOMPARE(f.test.prompt.shown.size(), 1);
    // Still the state left by the Stop; a failed Start is not shown as the last command.
    QCOMPARE(describe(shown(w)), QStringLiteral("Reset | OK | No | Reset by User | 0 | - | - | start | -"));
    w.close();
}

void tst_TestWindow::saveTimeValuesCreatesEntry()
{
    Fixture f;
    SavedDevice other;
    other.type = QStringLiteral("VD8");
    other.name = QStringLiteral("Orchard");
    other.savedPassword = QStringLiteral("pw");
    f.link.settings.append(other);

    frmVD8TestSetup &w = f.open();
    // Orchard has the same type but another name, so no entry belongs to Garden yet.
    QCOMPARE(w.settingsIndex(), std::nullopt);
    setEntries(w, { "5", "", "12", "05", "0", "0", "0", "99" });
    click(w, "cmdAct_5");
    QCOMPARE(f.test.prompt.texts(), QStringList { "Time Values Have Been Saved" });
    QCOMPARE(f.test.prompt.shown[0].icon, Prompt::Information);
    QCOMPARE(f.test.prompt.shown[0].title, QStringLiteral("Verdaline Admin"));
    // The new entry is appended after Orchard, at index 1, and the window remembers it for the
    // next save.
    QCOMPARE(w.settingsIndex(), std::optional<int>(1));
    QCOMPARE(f.test.http->urls, QStringList());
    w.close();

    // The file holds both entries; a fresh start finds Garden's times.
    modbrowserlink restarted;
    QCOMPARE(loadSettings(f.test.paths.dataDir(), restarted.settings), 2);
    const SavedDevice &saved = restarted.settings.at(1);
    QCOMPARE(saved.type, QStringLiteral("VD8"));
    QCOMPARE(saved.name, QStringLiteral("Garden"));
    // The session's password is not copied into the new entry; the user has not asked for it to be
    // kept.
    QCOMPARE(saved.savedPassword, QString());
    // Times are stored as numbers: "05" becomes 5 and a blank becomes 0. The limit of 30 minutes
    // is a matter of starting a cycle, so 99 is stored as it is. The names are blank because none
    // has been given.
    QCOMPARE(saved.parameterRecord, QStringLiteral("<r>,5\t,0\t,12\t,5\t,0\t,0\t,0\t,99"));
    QCOMPARE(restarted.settings.at(0).savedPassword, QStringLiteral("pw"));

    f.link.settings = restarted.settings;
    f.open();
    QCOMPARE(w.settingsIndex(), std::optional<int>(1));
    QCOMPARE(column(w, "txtRtime_"), QStringList({ "5", "0", "12", "5", "0", "0", "0", "99" }));
    // The colon is gone, since each relay now has a stored item, if one with a blank name.
    QCOMPARE(column(w, "lblRelayName_"),
        QStringList(
            { "Relay 1", "Relay 2", "Relay 3", "Relay 4", "Relay 5", "Relay 6", "Relay 7", "Relay 8" }));

    // A second save replaces the record only.
    setEntries(w, { "7" });
    click(w, "cmdAct_5");
    QCOMPARE(f.link.settings.count(), 2);
    // Replacing the record writes the captions just loaded as names, "Relay 1" instead of a blank,
    // and the count shows that no second entry was added.
    QVERIFY(f.link.settings.at(1).parameterRecord.startsWith(QLatin1String("<r>Relay 1,7\tRelay 2,0\t")));
    w.close();
}

void tst_TestWindow::saveFailureKeepsValues()
{
    Fixture f;
    BrokenPaths broken;
    f.test.platform.paths = &broken;
    frmVD8TestSetup &w = f.open();
    setEntries(w, { "8" });
    click(w, "cmdAct_5");
    QCOMPARE(f.test.prompt.texts(), QStringList { "Problem Occured.  Values Not Saved" });
    QCOMPARE(f.test.prompt.shown[0].icon, Prompt::Information);
    // A failed write undoes nothing in memory: the new time stays in the relays, and the entry
    // added for Garden stays in the list.
    QCOMPARE(f.form->relays().relayTimes[0], qint16(8));
    QCOMPARE(f.link.settings.count(), 1);

    f.test.prompt.clear();
    f.test.modal.scripts << [](QDialog &dialog) {
        control<QLineEdit>(dialog, "txtRname_0")->setText(QStringLiteral("Lawn"));
        click(dialog, "cmdAction_0");
    };
    click(w, "cmdAct_4");
    QCOMPARE(f.test.prompt.texts(), QStringList { "Problem Occured.  Relay Names Not Saved" });
    QCOMPARE(f.test.prompt.shown[0].icon, Prompt::Information);
    QCOMPARE(f.form->relays().relayNames[0], QStringLiteral("Lawn"));
    // The new name is kept in the relays, but the caption is not refreshed when saving fails.
    QCOMPARE(text(w, "lblRelayName_0"), QStringLiteral("Relay 1:"));
    w.close();
}

using Script = std::function<void(QDialog &)>;
// Lets a table row carry a function, so that each row of nameRelays_data can handle the dialog in
// its own way.
Q_DECLARE_METATYPE(Script)

void tst_TestWindow::nameRelays_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QStringList>("message");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("record"); // empty: nothing saved

    // What the window shows for the record set up in nameRelays(). Rows that save nothing expect
    // it unchanged.
    const QStringList before { "Lawn", "Relay 2", "Relay 3", "Relay 4", "Relay 5", "Relay 6", "Relay 7",
        "Relay 8" };
    const auto type = [](QDialog &dialog, int relay, const QString &name) {
        control<QLineEdit>(dialog, QStringLiteral("txtRname_%1").arg(relay))->setText(name);
    };

    QTest::newRow("cancel after editing") << Script([=](QDialog &d) {
        type(d, 1, QStringLiteral("Beds"));
        click(d, "cmdAction_1");
    }) << QStringList() << before << QString();
    QTest::newRow("close box") << Script([=](QDialog &d) {
        type(d, 1, QStringLiteral("Beds"));
        d.reject();
    }) << QStringList() << before
                               << QString();
    // The comma separates name and time in the record, so it cannot be part of a name. The refusal
    // leaves the dialog open with the text in it, and the script has to cancel it to let the test
    // go on.
    QTest::newRow("comma refused, then cancel")
        << Script([=](QDialog &d) {
               type(d, 5, QStringLiteral("Back, left"));
               click(d, "cmdAction_0");
               QVERIFY(d.isVisible());
               click(d, "cmdAction_1");
           })
        << QStringList { "The comma character (,) is not Allowed within a Relay Name.  Please Remove Commas "
                         "and try Again." }
        << before << QString();
    // Tabs separate the items of the record, so one pasted into a name must not reach it.
    // "Beds\tnorth\r\n" is stored as "Beds north", with the line break at its end trimmed away.
    QTest::newRow("saved, trimmed, pasted line breaks")
        << Script([=](QDialog &d) {
               type(d, 0, QStringLiteral("  Front lawn "));
               type(d, 1, QStringLiteral("Beds\tnorth\r\n"));
               click(d, "cmdAction_0");
           })
        << QStringList()
        << QStringList { "Front lawn", "Beds north", "Relay 3", "Relay 4", "Relay 5", "Relay 6", "Relay 7",
               "Relay 8" }
        << "<r>Front lawn,4\tBeds north,0\tRelay 3,0\tRelay 4,0\tRelay 5,0\tRelay 6,0\tRelay 7,0\tRelay 8,0";
    // Blank names are allowed and bring back the default captions with the colon. The stored time
    // of relay 1 stays 4.
    QTest::newRow("all emptied") << Script([=](QDialog &d) {
        for (int i = 0; i < 8; ++i)
            type(d, i, QString());
        click(d, "cmdAction_0");
    }) << QStringList()
                                 << QStringList { "Relay 1:", "Relay 2:", "Relay 3:", "Relay 4:", "Relay 5:",
                                        "Relay 6:", "Relay 7:", "Relay 8:" }
                                 << "<r>,4\t,0\t,0\t,0\t,0\t,0\t,0\t,0";
}

void tst_TestWindow::nameRelays()
{
    QFETCH(Script, script);
    QFETCH(QString, record);

    Fixture f;
    SavedDevice entry;
    entry.type = QStringLiteral("VD8");
    entry.name = QStringLiteral("Garden");
    // Relay 1 has a name and a time, the other relays have neither, so a save that lost the stored
    // times would show in the record.
    entry.parameterRecord = QStringLiteral("<r>Lawn,4\t,0\t,0\t,0\t,0\t,0\t,0\t,0");
    f.link.settings.append(entry);
    frmVD8TestSetup &w = f.open();
    // Entries typed but not saved: the names save keeps the stored times.
    setEntries(w, { "9", "9" });

    QStringList offered;
    // Runs while the dialog is open, inside the click on cmdAct_4 below, so it must be queued
    // before that click. The names offered are copied out here because the dialog is finished when
    // the click returns.
    f.test.modal.scripts << [&](QDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Name Relays"));
        QCOMPARE(text(dialog, "lblinfo"),
            QStringLiteral(
                "Relay 1 is located next to the network connector on the Verdaline enclosure.  Tip: Name "
                "the Relays after the area being irrigated.  If a relay is not being used, enter NC for "
                "the name."));
        QCOMPARE(control<QLineEdit>(dialog, "txtRname_0")->maxLength(), 28);
        offered = column(dialog, "txtRname_");
        script(dialog);
    };
    click(w, "cmdAct_4");
    QCOMPARE(f.test.modal.ran, QStringList { "frmNameRelays" });
    QCOMPARE(offered,
        QStringList({ "Lawn", "Relay 2", "Relay 3", "Relay 4", "Relay 5", "Relay 6", "Relay 7", "Relay 8" }));
    QTEST(f.test.prompt.texts(), "message");
    for (const RecordingPrompt::Shown &s : f.test.prompt.shown) {
        QCOMPARE(s.icon, Prompt::Exclamation);
        QCOMPARE(s.title, QStringLiteral("Verdaline Admin"));
    }
    QTEST(column(w, "lblRelayName_"), "captions");
    QCOMPARE(f.form->relays().relayNamesSaved, !record.isEmpty());
    QFile file(f.test.paths.filePath(settingsFileName));
    // An empty record column means that the row saves nothing: there must be no settings file, and
    // the edited "Beds" must not have reached the relays.
    if (record.isEmpty()) {
        QVERIFY(!file.exists());
        QCOMPARE(f.form->relays().relayNames[1], QStringLiteral("Relay 2"));
    } else {
        QCOMPARE(f.link.settings.at(0).parameterRecord, record);
        QVERIFY(file.exists());
    }
    w.close();
}

void tst_TestWindow::closingShowsMainWindow()
{
    Fixture f;
    frmVD8TestSetup &w = f.open();
    f.startCycle();
    // The Cancel button and the close box must both end in one closed() signal; the second half of
    // the test repeats this with the close box.
    click(w, "cmdAct_3");
    QVERIFY(!w.isVisible());
    QVERIFY(!w.timer()->isActive());
    QCOMPARE(f.closed, 1);

    f.open();
    w.close(); // the close box
    QCOMPARE(f.closed, 2);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_TestWindow::openLogsIn_data()
{
    QTest::addColumn<HttpFetch::Result>("loginReply");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QStringList>("messages");

    // The login counts as accepted when the reply names the user. A refusal and a missing answer
    // have different messages, and the window stays hidden in both cases.
    QTest::newRow("accepted") << FakeHttpFetch::body(QStringLiteral("ur: admin<br>un: Garden<br>")) << true
                              << QStringList();
    QTest::newRow("refused") << FakeHttpFetch::body(QStringLiteral("ur: none<br>")) << false
                             << QStringList { "Password Not Accepted." };
    QTest::newRow("no answer") << FakeHttpFetch::failure(HttpFetch::TimeoutError) << false
                               << QStringList {
                                      "No Response from Selected Device.  Check Device. Re-broadcast"
                                  };
}

void tst_TestWindow::openLogsIn()
{
    QFETCH(HttpFetch::Result, loginReply);
    QFETCH(bool, opened);

    Fixture f;
    f.link.session.password.clear();
    // Made here and not through window(), so closed() is not counted in this test.
    f.form = std::make_unique<frmVD8TestSetup>(f.link, f.test.platform);
    frmVD8TestSetup &w = *f.form;
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    f.test.http->answers << loginReply;
    QSignalSpy openedSignal(&w, &ControllerWindow::opened);
    // The window's own open(), with the password dialog and the login, in place of the fixture's
    // shortcut.
    w.open();
    QVERIFY(waitIdle(w));
    QCOMPARE(openedSignal.count(), opened ? 1 : 0);
    QCOMPARE(f.test.http->urls, QStringList { "http://198.18.0.11:80/ergetcfg.cgi?lu=admin&lp=qz" });
    QCOMPARE(f.test.http->timeouts, QList<int> { 30 });
    QTEST(f.test.prompt.texts(), "messages");
    QCOMPARE(w.isVisible(), opened);
    // The device name is filled in before the login is decided, so it is checked in the refused
    // rows too.
    QCOMPARE(text(w, "lblDevName"), QStringLiteral("Garden  (198.18.0.11:80)"));
    if (opened) {
        QCOMPARE(w.focusWidget(), control<QWidget>(w, "cmdAct_3"));
        // The commands go out with the password just given.
        f.answer({ "cs: OK<br>os: RD<br>rz: OK<br>" });
        click(w, "cmdAct_2");
        QCOMPARE(f.test.http->urls.last(), base + "&xs");
        w.close();
    }
}

// Stop clicked while a timer tick's status request waits for a slow
// controller: the reset goes out once the status request has ended.
void tst_TestWindow::stopDuringSlowTick_resetFollowsStatus()
{
    Fixture f;
    frmVD8TestSetup &w = f.open();
    f.startCycle();
    f.test.http->responder = [](const QString &url) {
        return FakeHttpFetch::body(
            url.endsWith(QLatin1String("&xs")) ? QStringLiteral("cs: OK<br>os: BZ<br>ri: 1<br>") : accepted);
    };
    // Holds status requests but not the reset, which can then go through as soon as the window
    // sends it.
    f.test.http->hangs = [](const QString &url) { return url.endsWith(QLatin1String("&xs")); };
    w.Timer1_Timer();
    QCOMPARE(f.test.http->held.size(), 1);

    // Stop and Cancel stay live; what would send or change a request waits.
    for (const char *name : { "cmdAct_1", "cmdAct_3" })
        QVERIFY2(control<QWidget>(w, name)->isEnabled(), name);
    for (const char *name : { "cmdAct_2", "cmdAct_4", "cmdAct_5", "optmins", "optsecs", "txtRtime_0" })
        QVERIFY2(!control<QWidget>(w, name)->isEnabled(), name);
    click(w, "cmdAct_1");
    // Stop has been noted but not sent: the window keeps to one request at a time.
    QCOMPARE(f.test.http->urls, QStringList { base + "&xs" });
    QVERIFY(f.test.http->release());

    QVERIFY(waitIdle(w));
    QCOMPARE(f.test.http->urls, QStringList({ base + "&xs", base + "&xr" }));
    // The status that came in after the click says the cycle is still running (os: BZ). The reset
    // follows it and decides what the window shows in the end.
    QCOMPARE(describe(shown(w)), QStringLiteral("Reset | OK | No | Reset by User | 0 | - | - | start | -"));
    QVERIFY(f.test.prompt.shown.isEmpty());
    QVERIFY(w.isVisible());
    w.close();
}

void tst_TestWindow::stopThenClose_resetStillSent_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cmdAct_3";
    QTest::newRow("close box") << "close box";
}

// Stop, then the window closed before the request in flight has ended: the
// request is abandoned, but the reset Stop asked for still goes out as the
// window closes, so the controller does not go on irrigating.
void tst_TestWindow::stopThenClose_resetStillSent()
{
    QFETCH(QString, how);
    Fixture f;
    frmVD8TestSetup &w = f.open();
    f.startCycle();
    f.test.http->responder = [](const QString &) { return FakeHttpFetch::body(accepted); };
    f.test.http->hangs = [](const QString &url) { return url.endsWith(QLatin1String("&xs")); };
    w.Timer1_Timer();
    QCOMPARE(f.test.http->held.size(), 1);

    // This click makes the difference to closedDuringSlowRequest, where the window is closed
    // without a Stop and no reset follows.
    click(w, "cmdAct_1");
    if (how == QLatin1String("close box"))
        w.close();
    else
        click(w, how);
    QVERIFY(waitIdle(w));
    QVERIFY(!w.isVisible());
    QCOMPARE(f.closed, 1);
    QVERIFY(f.test.http->held.isEmpty());
    // The abandoned status request and then the reset, sent once although the window is already
    // hidden.
    QCOMPARE(f.test.http->urls, QStringList({ base + "&xs", base + "&xr" }));
    QVERIFY(f.test.prompt.shown.isEmpty());
    QVERIFY(!w.timer()->isActive());
}

void tst_TestWindow::closedDuringSlowRequest_data()
{
    QTest::addColumn<QString>("request"); // "status" (a tick) or "irrigate" (Start)
    QTest::addColumn<QString>("how");

    QTest::newRow("tick, Cancel") << "status"
                                  << "cmdAct_3";
    QTest::newRow("tick, close box") << "status"
                                     << "close box";
    QTest::newRow("Start, close box") << "irrigate"
                                      << "close box";
}

// The window closed while a request is out: the request is abandoned, no
// message comes, nothing more is sent, and the window opens again as new.
void tst_TestWindow::closedDuringSlowRequest()
{
    QFETCH(QString, request);
    QFETCH(QString, how);

    Fixture f;
    frmVD8TestSetup &w = f.open();
    const auto hangs = [](const QString &) { return true; };
    QString held;
    if (request == QLatin1String("status")) {
        // The cycle is started before the hook is set, or the Start request itself would be held
        // and there would be no running cycle for the tick.
        f.startCycle();
        f.test.http->hangs = hangs;
        w.Timer1_Timer();
        held = base + "&xs";
    } else {
        setEntries(w, { "5" });
        f.test.http->hangs = hangs;
        click(w, "cmdAct_0");
        held = base + "&xi=0:5:0:0:0:0:0:0:0";
    }
    QCOMPARE(f.test.http->held.size(), 1);
    // Compared as a difference below, so cancels made earlier do not matter.
    const int cancels = f.test.http->cancels;

    if (how == QLatin1String("close box"))
        w.close();
    else
        click(w, how);
    QVERIFY(waitIdle(w));
    QVERIFY(!w.isVisible());
    QCOMPARE(f.closed, 1);
    QVERIFY(f.test.http->held.isEmpty());
    QCOMPARE(f.test.http->cancels, cancels + 1);
    QCOMPARE(f.test.http->urls, QStringList { held });
    QVERIFY(f.test.prompt.shown.isEmpty());
    QVERIFY(!w.timer()->isActive());
    // The busy cursor must go together with the request, both the one of the application and the
    // one of the window.
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(w.cursor().shape() != Qt::BusyCursor);

    // Without this the status request at the end of the test would be held too, and no result
    // would appear.
    f.test.http->hangs = nullptr;
    f.open();
    QCOMPARE(describe(shown(w)), QStringLiteral("None sent | -- | No | -- | 0 | - | - | start | -"));
    f.answer({ "cs: OK<br>os: RD<br>rz: OK<br>" });
    click(w, "cmdAct_2");
    QCOMPARE(f.test.http->urls.last(), base + "&xs");
    QCOMPARE(text(w, "lblirResult"), QStringLiteral("Complete"));
    w.close();
}

// The window destroyed while a tick's request is out: nothing of it runs
// afterwards and nothing more is sent.
void tst_TestWindow::destroyedDuringSlowRequest()
{
    Fixture f;
    frmVD8TestSetup &w = f.open();
    f.startCycle();
    f.test.http->hangs = [](const QString &) { return true; };
    w.Timer1_Timer();
    QCOMPARE(f.test.http->held.size(), 1);
    click(w, "cmdAct_1"); // Stop waits for the request

    // Destroys the window with a Stop still waiting. In contrast to closing it, this sends no
    // reset, and w must not be used from here on.
    f.form.reset();
    QVERIFY(f.test.http->held.isEmpty());
    QVERIFY(!f.test.http->release());
    // Gives anything still queued the chance to run before the list is checked.
    QTest::qWait(50);
    QCOMPARE(f.test.http->urls, QStringList { base + "&xs" });
    QVERIFY(f.test.prompt.shown.isEmpty());
}

// Clicks on the disabled commands and options while a request is out do
// nothing, then or once the request has ended.
void tst_TestWindow::disabledControlsDuringRequest_haveNoEffectLater()
{
    Fixture f;
    frmVD8TestSetup &w = f.open();
    setEntries(w, { "5" });
    f.test.http->hangs = [](const QString &) { return true; };
    click(w, "cmdAct_2");
    QCOMPARE(f.test.http->held.size(), 1);

    // cmdAct_0 is among them although no cycle is running: Start was enabled until the status
    // request went out.
    for (const char *name : { "cmdAct_0", "cmdAct_2", "cmdAct_4", "cmdAct_5", "optsecs" })
        click(w, name);
    QTest::keyClicks(control<QLineEdit>(w, "txtRtime_1"), QStringLiteral("7"));
    f.test.http->hangs = nullptr;
    QVERIFY(f.test.http->release(FakeHttpFetch::body(QStringLiteral("cs: OK<br>os: RD<br>rz: OK<br>"))));
    QVERIFY(waitIdle(w));

    QCOMPARE(f.test.http->urls, QStringList { base + "&xs" });
    // No dialog was run, so the click on cmdAct_4 was not kept and carried out after the release.
    QVERIFY(f.test.modal.ran.isEmpty());
    QVERIFY(f.test.prompt.shown.isEmpty());
    QVERIFY(control<QRadioButton>(w, "optmins")->isChecked());
    QCOMPARE(text(w, "lbltimetype"), QStringLiteral("Minutes On"));
    QCOMPARE(text(w, "txtRtime_1"), QStringLiteral("0"));
    // The reply to the first click is shown as usual; the ignored clicks have left no mark on the
    // state.
    QCOMPARE(describe(shown(w)), QStringLiteral("Status | OK | No | Complete | 0 | - | - | start | -"));
    w.close();
}

QTEST_MAIN(tst_TestWindow)
#include "tst_testwindow.moc"
