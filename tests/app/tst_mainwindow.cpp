#include "app/frmOBlink.h"
#include "app/uiquitwaitnote.h"
#include "device/deviceprotocol.h"
#include "device/pendingexchanges.h"
#include "garden.h"
#include "state/modbrowserlink.h"
#include "device/controllerwindow.h"
#include "discovery/devicediscovery.h"
#include "fakes.h"
#include "mainlines.h"
#include "inventory/inventorysession.h"
#include "settings/programsettings.h"
#include "probes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// A reply starts with "obrin" and carries the type after t=, the name after n= and the port after
// p=. It holds no address: that is the sender's, given when the reply is delivered.
const QByteArray garden("obrin t=VD8 n=Garden p=80 a=x");
const QByteArray shed("obrin t=VD8 n=Shed p=8080 a=x");
const QString gardenRow = QStringLiteral("Name: Garden  Type: VD8  (192.168.1.20:80) -- [Local]");
const QString shedRow = QStringLiteral("Name: Shed  Type: VD8  (192.168.1.21:8080) -- [Local]");
// Comes from the file line with the tab-separated fields Cabin, VD8, 10, 0, 0, 5 and 8080: name,
// type, the four parts of the address and the port.
const QString cabinRow = QStringLiteral("Name: Cabin Type: VD8  (10.0.0.5:8080) -- [Remote]");
const QString noUsablePort = QStringLiteral(
    "This controller did not report a usable HTTP port. Discover again, or enter it with Edit Remote.");

// Replaces the whole file, as WriteOnly truncates it. Written before the start, its rows are
// listed at start-up; written later, they appear once Edit Remote has read the file again.
void writeRemoteFile(const QString &dir, const QByteArray &data)
{
    QFile f(dir + QStringLiteral("/remotedevices.dat"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// The directed broadcasts of the test's network interfaces.
const QStringList directed{QStringLiteral("192.168.1.255"), QStringLiteral("10.1.255.255")};

// Where the datagrams sent so far went, in order ("host:port"); each must be
// the discovery request.
QStringList destinations(const FakeDatagramSocket::Shared &udp)
{
    QStringList out;
    for (const FakeDatagramSocket::Shared::Sent &s : udp.sent) {
        // A wrong payload adds an entry that request() never gives, so the comparison fails and
        // its output shows what was sent.
        if (s.payload != "obrin_id_request1")
            out << QStringLiteral("not a request: ") + QString::fromLatin1(s.payload);
        out << s.host + QLatin1Char(':') + QString::number(s.port);
    }
    return out;
}

// One request: the limited broadcast first, then each directed broadcast.
QStringList request(const QStringList &directedBroadcasts)
{
    QStringList out{QStringLiteral("255.255.255.255:8089")};
    for (const QString &d : directedBroadcasts)
        out << d + QStringLiteral(":8089");
    return out;
}

QStringList rows(const frmOBlink &w)
{
    return Probe::rows(w.deviceList());
}

// Finds a control by type and object name. A missing one ends the run at once with its name,
// because callers use the reference without a check.
template<typename T>
T *child(QWidget &w, const char *name)
{
    T *c = w.findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// Clicks the command's button, as a user would (hidden ones included).
void command(frmOBlink &w, int index)
{
    // click() works on a hidden button too, unlike a mouse click at a place on the screen. The
    // temporary strings live until the end of the statement, so the pointer stays valid during the
    // search.
    child<QPushButton>(w, QStringLiteral("cmdAction_%1").arg(index).toLatin1().constData())->click();
}

// A stand-in controller window: it stays closed when the command opens it,
// so that a test can show it (or several) itself.
class StubWindow : public ControllerWindow
{
public:
    StubWindow(DeviceSession &session, Platform &platform)
        : ControllerWindow(session, m_password, platform)
    {
    }
    void open() override { }

private:
    const QString m_password;
};

// A top-level window that is not one of the main window's own.
struct OpenWindowStub
{
    // Shows the widget at once under the given object name; it is destroyed with the stub at the
    // end of the test.
    explicit OpenWindowStub(const char *name)
    {
        widget.setObjectName(QLatin1String(name));
        widget.show();
    }
    QWidget widget;
};

} // namespace

// Makes the enum usable as a test data column. The macro has to stand at global scope, ahead of
// the first function that adds or fetches such a column.
Q_DECLARE_METATYPE(frmOBlink::Command)

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VERIFY_NO_WINDOW_LEFT(); }
    void startUp_controlsAndTimer();
    void startUp_sequenceListsEachControllerOnce();
    void requests_destinations_data();
    void requests_destinations();
    void startUp_nothingResponding();
    void startUp_remoteRowsFirst_noVerdict();
    void startUp_onlyRemoteRows_noVerdict();
    void startUp_portConflict();
    void startUp_alreadyRunning();
    void secondStart_bringsWindowForward();
    void discover_afterStartUp_receivesReplies();
    void editRemote_rebuildsList();
    void noSelection_data();
    void noSelection();
    void formOpenTest_data();
    void formOpenTest();
    void systemTest_ownCheck();
    void configure_remoteCautionAndParse();
    void configure_localNamedRemote_noCaution();
    void cycleTest_remoteRow_noCaution();
    void configure_rowWithoutName();
    void doubleClick_isConfigure();
    void configure_hidesMainUntilConfigCloses();
    void cycleTest_opensTestWindowForRow();
    void linkViaBrowser();
    void hostileRows_reachTheSender_data();
    void hostileRows_reachTheSender();
    void rowWithoutUsablePort_sendsNothing_data();
    void rowWithoutUsablePort_sendsNothing();
    void localRows_stopAt4096();
    void close_closesOtherWindows();
    void quit_waitEnds_data();
    void quit_waitEnds();
    void contextMenu_opens_data();
    void contextMenu_opens();
    void contextMenu_commandsActOnTheRow();
    void contextMenu_copyAddress();
    void exportList_writesCsv();
    void exportList_failureTold();
    void backUpAll_readsEveryRow();
    void inventory_startUpRecordsInThePickedSite();
    void inventory_damaged_setAsideOnlyWhenAgreed_data();
    void inventory_damaged_setAsideOnlyWhenAgreed();
    void teamInventory_chosenInTheSettings_data();
    void teamInventory_chosenInTheSettings();

private:
    // The window works on references to the fake platform and the state, so both are declared
    // before it and outlive it.
    struct Fixture
    {
        TestPlatform tp;
        modbrowserlink state;
        std::unique_ptr<frmOBlink> w;
        // Set before the window exists, so its first request already finds the two test networks.
        // A test can change the list again before it calls start().
        Fixture() { tp.udp->directedBroadcasts = directed; }
        void start()
        {
            w = std::make_unique<frmOBlink>(state, tp.platform);
            QVERIFY(w->Form_Load());
            w->timer()->stop(); // ticks are driven by hand
        }
        // Walks the whole discovery in four ticks. The first two each send a request, the third
        // closes the socket, and the last ends the search, selects the first row and gives the
        // verdict if nobody answered. The replies come after both requests, as from controllers
        // that hear each one, so every test using this also relies on a repeated reply adding no
        // second row.
        void runSequence(const QList<QPair<QByteArray, QString>> &replies)
        {
            w->Timer1_Timer(); // 5
            for (const auto &r : replies)
                FakeDatagramSocket::deliver(*tp.udp, r.first, r.second);
            w->Timer1_Timer(); // 0
            for (const auto &r : replies)
                FakeDatagramSocket::deliver(*tp.udp, r.first, r.second);
            w->Timer1_Timer(); // 1
            w->Timer1_Timer(); // 2
        }
        void select(int row) { w->deviceList()->setCurrentRow(row); }
        // Makes the command's window a stub through the command (row 0),
        // hidden; the test shows it.
        ControllerWindow &makeStub(frmOBlink::Command which)
        {
            // The factory keeps a pointer to the fixture, which owns the window and therefore
            // outlives it.
            w->setWindowFactory(which, [this] { return std::make_unique<StubWindow>(state.session, tp.platform); });
            // The command needs a usable row 0, so a reply must have been listed before. The
            // enum's value is also the number of the command's button.
            select(0);
            command(*w, int(which));
            ControllerWindow *made = w->controllerWindow(which);
            if (!made)
                qFatal("the command made no window");
            // Making the window has filled the session and may have left prompts. Both are reset,
            // so what a test finds afterwards comes from its own next command.
            tp.prompt.clear();
            state.session.deviceIp.clear();
            return *made;
        }
    };
};

void tst_MainWindow::startUp_controlsAndTimer()
{
    Fixture f;
    // The current folder is compared before and after the start, as loading the data files must
    // not change it.
    const QString startFolder = QDir::currentPath();
    f.start();
    // The data files are read by their full path: the process stays in its folder.
    QCOMPARE(QDir::currentPath(), startFolder);
    QWidget &w = *f.w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Verdaline Admin"));
    QCOMPARE(child<QLabel>(w, "lblLport")->text(), QStringLiteral("8088"));
    QCOMPARE(child<QLabel>(w, "lblRport")->text(), QStringLiteral("8089"));
    QCOMPARE(child<QLabel>(w, "lbldiscocmd")->text(), QStringLiteral("obrin_id_request1"));
    QVERIFY(child<QLabel>(w, "lblVersion")->text().endsWith(QStringLiteral("  Rev. 0.1.0")));
    QCOMPARE(child<QPushButton>(w, "cmdbc")->text(), QStringLiteral("Discover "));
    QCOMPARE(child<QLabel>(w, "lblmode")->text(), QStringLiteral("Sending Discovery Packets... Please Wait..."));
    // Buttons 0 and 4, the browser link and the System Test, are hidden but still there; command()
    // reaches them. isHidden() tells that the control itself was hidden, not just that a parent is
    // not shown.
    for (const char *hidden : {"cmdAction_0", "cmdAction_4", "lblport_1", "lbldiscocmd"})
        QVERIFY2(child<QWidget>(w, hidden)->isHidden(), hidden);
    for (const char *shown : {"cmdAction_1", "cmdAction_2", "cmdAction_3", "cmdAction_5", "cmdShowRemote", "lbldisco"})
        QVERIFY2(child<QWidget>(w, shown)->isVisible(), shown);
    // Replies are received on 8088, bound exactly once, while requests go out to 8089; the two
    // ports must not be mixed up.
    QCOMPARE(f.tp.udp->binds, QList<quint16>{8088});
    QVERIFY(f.w->socketBound());
    QCOMPARE(f.w->discovery().portBase(), 8089);

    // Armed at 400 ms; nothing sent before the first tick.
    QCOMPARE(f.w->timer()->interval(), 400);
    QVERIFY(f.tp.udp->sent.isEmpty());
    f.w->close();
}

void tst_MainWindow::startUp_sequenceListsEachControllerOnce()
{
    Fixture f;
    f.start();
    QTimer *t = f.w->timer();
    auto *disco = child<QLabel>(*f.w, "lbldisco");

    // The first tick sends a request and sets a longer interval, the time in which controllers can
    // answer.
    f.w->Timer1_Timer();
    QCOMPARE(t->interval(), 900);
    QCOMPARE(destinations(*f.tp.udp), request(directed));
    FakeDatagramSocket::deliver(*f.tp.udp, garden, QStringLiteral("192.168.1.20"));
    // A datagram that does not start like a controller's reply gives no row; the final list proves
    // it, having only Garden and Shed.
    FakeDatagramSocket::deliver(*f.tp.udp, "hello", QStringLiteral("192.168.1.99"));
    // The first row that arrives becomes the current one without waiting for the sequence to end.
    QCOMPARE(f.w->deviceList()->currentRow(), 0);

    f.w->Timer1_Timer();
    QCOMPARE(t->interval(), 500);
    QCOMPARE(disco->text(), QStringLiteral("1 Second"));
    // The second tick repeats the complete request, for controllers that missed the first. Six
    // datagrams have gone out by now, three for each request.
    QCOMPARE(destinations(*f.tp.udp), request(directed) + request(directed));
    // The same controller answers again; a second one answers once.
    FakeDatagramSocket::deliver(*f.tp.udp, shed, QStringLiteral("192.168.1.21"));
    FakeDatagramSocket::deliver(*f.tp.udp, garden, QStringLiteral("192.168.1.20"));

    f.w->Timer1_Timer();
    QCOMPARE(t->interval(), 50);
    // The third tick closes the socket, and only then does the status line ask for a choice.
    QVERIFY(!f.tp.udp->open);
    QVERIFY(disco->isHidden());
    QCOMPARE(child<QLabel>(*f.w, "lblmode")->text(),
             QStringLiteral("Select a Device from the List then Click Configure or Test"));
    // Replies while the socket is closed are lost.
    FakeDatagramSocket::deliver(*f.tp.udp, "obrin t=VD8 n=Late p=80 a=", QStringLiteral("192.168.1.30"));

    // The selection is moved away from row 0 so that the comparison below shows the last tick
    // putting it back.
    f.w->deviceList()->setCurrentRow(1);
    // The fixture stopped the timer at the start. It is started again here, because otherwise
    // finding it inactive would say nothing about the last tick.
    t->start();
    f.w->Timer1_Timer();
    QVERIFY(!t->isActive());
    QCOMPARE(f.w->discovery().step(), DeviceDiscovery::Step::Idle);
    QCOMPARE(rows(*f.w), (QStringList{gardenRow, shedRow}));
    QCOMPARE(f.w->deviceList()->currentRow(), 0);
    QVERIFY(f.tp.prompt.shown.isEmpty());
    // The last two ticks sent nothing: two requests of three datagrams remain the total.
    QCOMPARE(f.tp.udp->sent.size(), 2 * request(directed).size());
    f.w->close();
}

// Every request, timed or the Discover command's, goes to 255.255.255.255 and
// to the directed broadcast of each interface, looked up for each request.
void tst_MainWindow::requests_destinations_data()
{
    QTest::addColumn<QStringList>("atStart");
    QTest::addColumn<QStringList>("later");

    QTest::newRow("no other interface") << QStringList{} << QStringList{};
    QTest::newRow("one interface") << QStringList{"192.168.1.255"} << QStringList{"192.168.1.255"};
    QTest::newRow("two interfaces") << directed << directed;
    // The interfaces may change between two requests. A list read only once at start-up would fail
    // this row and the next one.
    QTest::newRow("cable plugged in after start-up")
        << QStringList{"192.168.1.255"} << QStringList{"192.168.1.255", "172.16.0.255"};
    QTest::newRow("interface gone") << directed << QStringList{};
}

void tst_MainWindow::requests_destinations()
{
    QFETCH(QStringList, atStart);
    QFETCH(QStringList, later);

    Fixture f;
    // Replaces the fixture's two networks before the window starts.
    f.tp.udp->directedBroadcasts = atStart;
    f.start();
    f.w->Timer1_Timer(); // 5
    QCOMPARE(destinations(*f.tp.udp), request(atStart));
    // Changed between the first and the second tick, so the second request has to show the later
    // list while the first keeps the earlier one.
    f.tp.udp->directedBroadcasts = later;
    f.w->Timer1_Timer(); // 0
    f.w->Timer1_Timer(); // 1
    f.w->Timer1_Timer(); // 2
    QCOMPARE(destinations(*f.tp.udp), request(atStart) + request(later));
    f.tp.prompt.clear();
    // Drops the timed requests, leaving only what the Discover button sends.
    f.tp.udp->sent.clear();
    child<QPushButton>(*f.w, "cmdbc")->click();
    QCOMPARE(destinations(*f.tp.udp), request(later));
    f.w->close();
}

void tst_MainWindow::startUp_nothingResponding()
{
    Fixture f;
    f.start();
    // Without replies the list stays empty through all four ticks, which is the case that ends
    // with a verdict.
    f.runSequence({});
    QCOMPARE(child<QLabel>(*f.w, "lblmode")->text(), QStringLiteral("No Devices Found"));
    QCOMPARE(f.tp.prompt.shown.size(), 1);
    QCOMPARE(f.tp.prompt.shown[0].text, QStringLiteral("No Obrin Devices are Currently Responding."));
    QCOMPARE(f.tp.prompt.shown[0].icon, Prompt::Stop);
    QCOMPARE(f.tp.prompt.shown[0].title, QStringLiteral("Obrin Device Discovery"));
    // What to check: same network, the firewall and UDP 8088, power.
    const QString help = f.tp.prompt.shown[0].informative;
    // Only key pieces of the help text are compared, so its wording can change around them; a
    // failure prints the whole text.
    for (const char *piece : {"same network", "firewall lets UDP port 8088 in", "powered", "Edit Remote", "Discover"})
        QVERIFY2(help.contains(QLatin1String(piece)), qPrintable(help));
    QVERIFY(!f.tp.udp->open);
    f.w->close();
}

void tst_MainWindow::startUp_remoteRowsFirst_noVerdict()
{
    Fixture f;
    // The second line has an empty type field, which the row shows as None. Each line ends with a
    // carriage return and a line feed.
    writeRemoteFile(f.tp.paths.dataDir(), "Cabin\tVD8\t10\t0\t0\t5\t8080\t\r\nLodge\t\t10\t0\t0\t6\t80\t\r\n");
    f.start();
    QCOMPARE(f.state.remotes.count(), 2);
    // The remote rows are there before the first tick, as they come from the file and need no
    // answer.
    QCOMPARE(rows(*f.w), (QStringList{cabinRow, QStringLiteral("Name: Lodge Type: None  (10.0.0.6:80) -- [Remote]")}));
    f.runSequence({{garden, QStringLiteral("192.168.1.20")}});
    // Replies are appended, so the remote rows keep their places at the top and the first of them
    // is the current row at the end.
    QCOMPARE(rows(*f.w).size(), 3);
    QCOMPARE(rows(*f.w).last(), gardenRow);
    QCOMPARE(f.w->deviceList()->currentRow(), 0);
    QVERIFY(f.tp.prompt.shown.isEmpty());
    f.w->close();
}

// Only remote rows and nobody answering: still no verdict message.
void tst_MainWindow::startUp_onlyRemoteRows_noVerdict()
{
    Fixture f;
    writeRemoteFile(f.tp.paths.dataDir(), "Cabin\tVD8\t10\t0\t0\t5\t8080\t\r\n");
    f.start();
    f.runSequence({});
    QVERIFY(f.tp.prompt.shown.isEmpty());
    // The sequence still selects the first row, although it came from the file and nobody
    // answered.
    QCOMPARE(f.w->deviceList()->currentItem()->text(), cabinRow);
    f.w->close();
}

void tst_MainWindow::startUp_portConflict()
{
    Fixture f;
    f.tp.udp->bindSucceeds = false;
    writeRemoteFile(f.tp.paths.dataDir(), "Cabin\tVD8\t10\t0\t0\t5\t8080\t\r\n");
    f.w = std::make_unique<frmOBlink>(f.state, f.tp.platform);
    // Form_Load() is called directly, since start() would stop the timer and hide whether it was
    // ever armed. It returns true: without the port the window still opens, for the remote rows.
    QVERIFY(f.w->Form_Load());
    QVERIFY(!f.w->socketBound());
    QVERIFY(!f.w->timer()->isActive());
    QCOMPARE(f.tp.prompt.texts(),
             QStringList{QStringLiteral("Local Port Conflict Found. (Port: 8088)\r\nClick the Setup to enter a different Port.")});
    QCOMPARE(f.tp.prompt.shown[0].icon, Prompt::Exclamation);
    QCOMPARE(f.tp.prompt.shown[0].title, QStringLiteral("Verdaline Admin"));
    // Which port is taken and what to do; there is no Setup window to go to.
    const QString help = f.tp.prompt.shown[0].informative;
    for (const char *piece : {"UDP port 8088", "Close that program", "start it again"})
        QVERIFY2(help.contains(QLatin1String(piece)), qPrintable(help));
    QVERIFY(!help.contains(QLatin1String("Setup")));
    // Nothing is being discovered: the badge goes and the status line rests.
    QVERIFY(child<QLabel>(*f.w, "lbldisco")->isHidden());
    QCOMPARE(child<QLabel>(*f.w, "lblmode")->text(),
             QStringLiteral("Select a Device from the List then Click Configure or Test"));

    // Discover sends nothing in this run; the remote rows stay usable.
    child<QPushButton>(*f.w, "cmdbc")->click();
    // The failed bind holds for the whole run, so the button neither sends nor brings the badge
    // back, and the list keeps its row.
    QVERIFY(f.tp.udp->sent.isEmpty());
    QVERIFY(child<QLabel>(*f.w, "lbldisco")->isHidden());
    QCOMPARE(rows(*f.w), QStringList{cabinRow});
    f.select(0);
    // Commands reach a controller over HTTP and do not need the UDP port, so Cycle Test still
    // takes the address of the remote row into the session.
    command(*f.w, 3);
    QCOMPARE(f.state.session.deviceIp, QStringLiteral("10.0.0.5"));
    f.w->close();
}

void tst_MainWindow::startUp_alreadyRunning()
{
    Fixture f;
    // Stands for a program instance that is already running.
    f.tp.instance.free = false;
    f.w = std::make_unique<frmOBlink>(f.state, f.tp.platform);
    // False tells the caller not to go on with this window; it was never shown.
    QVERIFY(!f.w->Form_Load());
    QVERIFY(!f.w->isVisible());
    QCOMPARE(f.tp.prompt.texts(), QStringList{QStringLiteral("Verdaline Admin is Already Running on your Computer")});
    QCOMPARE(f.tp.prompt.shown[0].icon, Prompt::Exclamation);
    // The check for a running instance comes before the bind. In the other order the second start
    // would run into the port held by the first and report a conflict instead.
    QVERIFY(f.tp.udp->binds.isEmpty());
    // The running instance was asked to come forward; this one does not listen.
    QCOMPARE(f.tp.instance.asked, 1);
    QVERIFY(!f.tp.instance.show);
}

void tst_MainWindow::secondStart_bringsWindowForward()
{
    Fixture f;
    f.start();
    // The first instance leaves a callback here during Form_Load(); calling it plays the part of a
    // second start.
    QVERIFY(f.tp.instance.show);
    QCOMPARE(f.tp.instance.asked, 0);

    // The main window, minimized, comes back and is active.
    f.w->showMinimized();
    QVERIFY(f.w->isMinimized());
    f.tp.instance.show();
    QVERIFY(!f.w->isMinimized());
    QTRY_COMPARE(QApplication::activeWindow(), f.w.get());

    // While a controller window hides the main window, that one comes forward.
    f.runSequence({{garden, QStringLiteral("192.168.1.20")}});
    // Presses OK in the login window that Configure is about to open. Script and answer must be
    // queued before the command, because the modal window runs inside it.
    f.tp.modal.scripts << [](QDialog &login) { login.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click(); };
    // The user line "ur: admin" makes the login succeed; cycleTest_opensTestWindowForRow() shows
    // the refusal with "ur: none".
    f.tp.http->answers << FakeHttpFetch::body(QStringLiteral("ur: admin<br>un: Garden<br>hp: 80<br>"));
    command(*f.w, 2);
    QWidget *config = Probe::visibleWindow("frmVD8Config");
    QVERIFY(config);
    QWidget other; // another program's window has the focus
    other.show();
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    f.tp.instance.show();
    // The main window must stay hidden here: bringing it forward would put it beside the
    // controller window it is waiting for.
    QVERIFY(!f.w->isVisible());
    // Activation comes through the windowing system's events, so it is waited for and not compared
    // at once.
    QTRY_COMPARE(QApplication::activeWindow(), config);
    other.close();
    config->close();
    f.w->close();
}

void tst_MainWindow::discover_afterStartUp_receivesReplies()
{
    Fixture f;
    f.start();
    f.runSequence({{garden, QStringLiteral("192.168.1.20")}});
    f.tp.prompt.clear();
    // The sequence has closed the socket. Discover opens it again, empties the list and sends one
    // request, the third in all.
    child<QPushButton>(*f.w, "cmdbc")->click();
    QCOMPARE(destinations(*f.tp.udp), request(directed) + request(directed) + request(directed));
    QVERIFY(f.w->deviceList()->count() == 0);
    FakeDatagramSocket::deliver(*f.tp.udp, shed, QStringLiteral("192.168.1.21"));
    QCOMPARE(rows(*f.w), QStringList{shedRow});
    // The emptied list forgets its rows: Garden, listed before, is listed
    // again, once.
    FakeDatagramSocket::deliver(*f.tp.udp, garden, QStringLiteral("192.168.1.20"));
    // Both controllers have been listed since the button was pressed, so these two replies are
    // repeats and add no row.
    FakeDatagramSocket::deliver(*f.tp.udp, shed, QStringLiteral("192.168.1.21"));
    FakeDatagramSocket::deliver(*f.tp.udp, garden, QStringLiteral("192.168.1.20"));
    QCOMPARE(rows(*f.w), (QStringList{shedRow, gardenRow}));
    // The command selects nothing besides the first reply's row, and leaves
    // the status line alone.
    QCOMPARE(child<QLabel>(*f.w, "lblmode")->text(),
             QStringLiteral("Select a Device from the List then Click Configure or Test"));
    // A single request started by the button ends without a verdict, so no message is due.
    QVERIFY(f.tp.prompt.shown.isEmpty());
    f.w->close();
}

void tst_MainWindow::editRemote_rebuildsList()
{
    Fixture f;
    f.start();
    f.runSequence({{garden, QStringLiteral("192.168.1.20")}});
    // The file changed: the list window reads it when it opens.
    writeRemoteFile(f.tp.paths.dataDir(), "Cabin\tVD8\t10\t0\t0\t5\t8080\t\r\n");
    child<QPushButton>(*f.w, "cmdShowRemote")->click();
    QCOMPARE(f.tp.modal.ran, QStringList{"frmRemoteDev"});
    // After the list window closes, the main window discovers again by itself: a third request
    // follows the two of the sequence.
    QCOMPARE(f.tp.udp->sent.size(), 3 * request(directed).size());
    FakeDatagramSocket::deliver(*f.tp.udp, garden, QStringLiteral("192.168.1.20"));
    // The rebuilt list puts the remote row first although Garden had been listed before it.
    QCOMPARE(rows(*f.w), (QStringList{cabinRow, gardenRow}));
    f.w->close();
}

void tst_MainWindow::noSelection_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::newRow("Configure") << 2 << "Please Select a Server from the List" << "Verdaline Admin";
    QTest::newRow("Cycle Test") << 3 << "Please Select a Server from the List" << "Verdaline Admin";
    QTest::newRow("System Test") << 4 << "Please Select a Server from the List" << "Verdaline Admin";
    // This command says Device where the others say Server, and the browser link has a title of
    // its own, so each row carries its own texts.
    QTest::newRow("Direct Relay Test") << 5 << "Please Select a Device from the List" << "Verdaline Admin";
    QTest::newRow("Link via Browser") << 0 << "Please Select a Server from the List" << "Obrin Linker";
}

void tst_MainWindow::noSelection()
{
    QFETCH(int, index);
    Fixture f;
    f.start();
    f.runSequence({{garden, QStringLiteral("192.168.1.20")}});
    f.w->deviceList()->clearSelection();
    // clearSelection() leaves the current item in place. Both calls are needed to get a list
    // without any chosen row.
    f.w->deviceList()->setCurrentItem(nullptr);
    // Set to true as a marker: the window commands reset it before they look for a row, and the
    // browser link leaves it as it was.
    f.state.session.configRead = true;
    command(*f.w, index);
    QCOMPARE(f.tp.prompt.shown.size(), 1);
    QTEST(f.tp.prompt.shown[0].text, "message");
    QTEST(f.tp.prompt.shown[0].title, "title");
    QCOMPARE(f.tp.prompt.shown[0].icon, Prompt::Exclamation);
    QCOMPARE(f.state.session.configRead, index == 0); // only the browser link keeps it
    // The refusal comes before anything is taken from a row.
    QVERIFY(f.state.session.deviceIp.isEmpty());
    f.w->close();
}

void tst_MainWindow::formOpenTest_data()
{
    QTest::addColumn<frmOBlink::Command>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    using C = frmOBlink::Command;
    QTest::newRow("configuration") << C::Configure << "frmVD8Config"
                                   << "A Configuration Window is Open and Must be Closed before Proceeding.";
    QTest::newRow("cycle test") << C::CycleTest << "frmVD8TestSetup" << "A Cycle Test Window is Already Open.";
    QTest::newRow("system test") << C::SystemTest << "frmSystemTest" << "A System Test Window is Already Open.";
    QTest::newRow("direct relay test") << C::DirectRelayTest << "frmDirectRelayTest"
                                       << "A Direct Relay Test Window is Already Open.";
}

void tst_MainWindow::formOpenTest()
{
    QFETCH(frmOBlink::Command, window);
    Fixture f;
    f.start();
    f.runSequence({{garden, QStringLiteral("192.168.1.20")}});
    // With no controller window open the check gives false and shows nothing.
    QVERIFY(!f.w->formOpenTest());
    QVERIFY(f.tp.prompt.shown.isEmpty());

    // The stub is made by its own command while nothing is open, and shown only afterwards.
    f.makeStub(window).show();
    QTEST(f.w->controllerWindow(window)->objectName(), "name");
    QVERIFY(f.w->formOpenTest());
    QTEST(f.tp.prompt.texts().value(0), "message");
    QCOMPARE(f.tp.prompt.shown[0].icon, Prompt::Exclamation);

    // Each command that opens a controller window stops there.
    f.tp.prompt.clear();
    // Cycle Test is used for every row: the message names the window that is open, not the one
    // asked for.
    command(*f.w, 3);
    QTEST(f.tp.prompt.texts().value(0), "message");
    // The open window is noticed before the row is read; otherwise a refused command could change
    // the controller the open window works with.
    QVERIFY(f.state.session.deviceIp.isEmpty());
    f.w->close();
    // Closing the main window takes its controller windows along.
    QVERIFY(!f.w->controllerWindow(window)->isVisible());
}

void tst_MainWindow::systemTest_ownCheck()
{
    Fixture f;
    f.start();
    f.runSequence({{garden, QStringLiteral("192.168.1.20")}});
    using C = frmOBlink::Command;
    // An open direct relay test does not stop the System Test command.
    f.makeStub(C::DirectRelayTest).show();
    // formOpenTest() would stop at the direct relay test window. System Test has a check of its
    // own that lets it pass, and the filled address shows that the command went on to the row.
    command(*f.w, 4);
    QVERIFY(f.tp.prompt.shown.isEmpty());
    QCOMPARE(f.state.session.deviceIp, QStringLiteral("192.168.1.20"));
    f.w->controllerWindow(C::DirectRelayTest)->close();

    // With several open, the configuration window's message comes first.
    ControllerWindow &system = f.makeStub(C::SystemTest);
    // Both stubs are made before either is shown, because a visible one would refuse the command
    // that makes the other.
    ControllerWindow &config = f.makeStub(C::Configure);
    system.show();
    config.show();
    // Both windows would give a message; only the one about the configuration window appears, so
    // the checks have a fixed order.
    command(*f.w, 4);
    QCOMPARE(f.tp.prompt.texts(),
             QStringList{QStringLiteral("A Configuration Window is Open and Must be Closed before Proceeding.")});
    f.w->close();
}

void tst_MainWindow::configure_remoteCautionAndParse()
{
    Fixture f;
    writeRemoteFile(f.tp.paths.dataDir(), "Cabin\tVD8\t10\t0\t0\t5\t8080\t\r\n");
    f.start();
    f.runSequence({});
    f.select(0);
    command(*f.w, 2);
    // The caution informs and does not stop anything: the session below holds the row's name,
    // type, address and port.
    QCOMPARE(f.tp.prompt.texts(), QStringList{QStringLiteral("Use care in configuring a remote device.  "
                                                              "Misconfiguration could cause loss of communication.")});
    QCOMPARE(f.tp.prompt.shown[0].icon, Prompt::Information);
    QCOMPARE(f.tp.prompt.shown[0].title, QStringLiteral("Verdaline Admin"));
    QCOMPARE(f.state.session.deviceIp, QStringLiteral("10.0.0.5"));
    QCOMPARE(f.state.session.devicePort, 8080);
    QCOMPARE(f.state.session.deviceName, QStringLiteral("Cabin"));
    QCOMPARE(f.state.session.deviceType, QStringLiteral("VD8"));
    f.w->close();
}

// The caution follows where the row came from: a local controller whose
// name reads like a remote row gets none.
void tst_MainWindow::configure_localNamedRemote_noCaution()
{
    Fixture f;
    f.start();
    f.runSequence({{QByteArray("obrin t=VD8 n=Shed[Remote] p=80 a=x"), QStringLiteral("192.168.1.21")}});
    f.select(0);
    // Makes sure the row does show the misleading text; without it the missing caution would prove
    // nothing.
    QVERIFY(rows(*f.w).value(0).contains(QLatin1String("[Remote]")));
    command(*f.w, 2);
    QVERIFY2(f.tp.prompt.shown.isEmpty(), qPrintable(f.tp.prompt.texts().join(u'|')));
    QCOMPARE(f.state.session.deviceName, QStringLiteral("Shed[Remote]"));
    f.w->close();
}

void tst_MainWindow::cycleTest_remoteRow_noCaution()
{
    Fixture f;
    writeRemoteFile(f.tp.paths.dataDir(), "Cabin\tVD8\t10\t0\t0\t5\t8080\t\r\n");
    f.start();
    f.runSequence({});
    // Cycle Test and Direct Relay Test change no configuration, so neither warns about a remote
    // controller.
    for (int index : {3, 5}) {
        f.select(0);
        command(*f.w, index);
        QVERIFY(f.tp.prompt.shown.isEmpty());
        QCOMPARE(f.state.session.deviceIp, QStringLiteral("10.0.0.5"));
        // Emptied so that the second pass has to fill the address itself.
        f.state.session.deviceIp.clear();
    }
    f.w->close();
}

void tst_MainWindow::configure_rowWithoutName()
{
    Fixture f;
    f.start();
    // A reply without n= is still listed. The missing name is noticed only when a command uses the
    // row, and the command then stops with the session untouched.
    f.runSequence({{"obrin t=VD8 p=80 a=x", QStringLiteral("192.168.1.20")}});
    command(*f.w, 2);
    QCOMPARE(f.tp.prompt.texts(), QStringList{QStringLiteral("Invalid Response, No Device Name Found")});
    QCOMPARE(f.tp.prompt.shown[0].icon, Prompt::Exclamation);
    QVERIFY(f.state.session.deviceIp.isEmpty());
    QVERIFY(f.w->isVisible());
    f.w->close();
}

void tst_MainWindow::doubleClick_isConfigure()
{
    Fixture f;
    f.start();
    f.runSequence({{garden, QStringLiteral("192.168.1.20")}, {shed, QStringLiteral("192.168.1.21")}});
    f.state.session.configRead = true;
    // The second row is chosen, so a command that merely took the first would show up in the name
    // and the port.
    f.select(1);
    QListWidget *list = f.w->deviceList();
    // The list's signal is emitted directly, which tests the connection to Configure without
    // depending on click timing.
    emit list->itemDoubleClicked(list->item(1));
    QCOMPARE(f.state.session.deviceName, QStringLiteral("Shed"));
    QCOMPARE(f.state.session.devicePort, 8080);
    // Configure forgets an earlier reading, because it belonged to whichever controller was open
    // before.
    QVERIFY(!f.state.session.configRead);
    f.w->close();
}

void tst_MainWindow::configure_hidesMainUntilConfigCloses()
{
    Fixture f;
    f.start();
    f.runSequence({{garden, QStringLiteral("192.168.1.20")}, {shed, QStringLiteral("192.168.1.21")}});
    const QStringList before = rows(*f.w);
    f.tp.modal.scripts << [](QDialog &login) { login.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click(); };
    f.tp.http->answers << FakeHttpFetch::body(QStringLiteral("ur: admin<br>un: Garden<br>hp: 80<br>"));
    command(*f.w, 2);
    // Only the first address is compared, as the configuration window may fetch more once it is
    // open.
    QCOMPARE(f.tp.http->urls.value(0), QStringLiteral("http://192.168.1.20:80/ergetcfg.cgi?lu=admin&lp=qz"));
    QWidget *config = Probe::visibleWindow("frmVD8Config");
    QVERIFY(config);
    QVERIFY(!f.w->isVisible());

    // A second controller window is refused while this one is open.
    f.w->show();
    command(*f.w, 3);
    QCOMPARE(f.tp.prompt.texts().value(0),
             QStringLiteral("A Configuration Window is Open and Must be Closed before Proceeding."));
    // Hidden again, so that finding it visible below is the work of the closing configuration
    // window.
    f.w->hide();

    config->close();
    QVERIFY(f.w->isVisible());
    // Coming back starts no new discovery that would empty the list: the rows are the same as
    // before.
    QCOMPARE(rows(*f.w), before);
    f.w->close();
}

void tst_MainWindow::cycleTest_opensTestWindowForRow()
{
    Fixture f;
    f.start();
    f.runSequence({{garden, QStringLiteral("192.168.1.20")}, {shed, QStringLiteral("192.168.1.21")}});
    f.select(1);
    f.tp.modal.scripts << [](QDialog &login) { login.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click(); };
    f.tp.http->answers << FakeHttpFetch::body(QStringLiteral("ur: admin<br>un: Shed<br>"));
    command(*f.w, 3);
    // The whole list is compared here: one request, to Shed's own port, is all that opening this
    // window takes.
    QCOMPARE(f.tp.http->urls, QStringList{QStringLiteral("http://192.168.1.21:8080/ergetcfg.cgi?lu=admin&lp=qz")});
    QWidget *test = Probe::visibleWindow("frmVD8TestSetup");
    QVERIFY(test);
    QCOMPARE(test->windowTitle(), QStringLiteral("VD8 Device Test"));
    QCOMPARE(child<QLabel>(*test, "lblDevName")->text(), QStringLiteral("Shed  (192.168.1.21:8080)"));
    QVERIFY(!f.w->isVisible());

    // The window's own button closes it, and the main window comes back just as after closing the
    // configuration window.
    child<QPushButton>(*test, "cmdAct_3")->click();
    QVERIFY(!test->isVisible());
    QVERIFY(f.w->isVisible());

    // The window is reused: a refused password leaves it closed.
    f.tp.modal.scripts << [](QDialog &login) { login.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click(); };
    // The answer "ur: none" means the password was refused. The pointer to the test window from
    // before is used again below, which relies on the main window keeping that window when it
    // closes.
    f.tp.http->answers << FakeHttpFetch::body(QStringLiteral("ur: none<br>"));
    command(*f.w, 3);
    QCOMPARE(f.tp.prompt.texts(), QStringList{QStringLiteral("Password Not Accepted.")});
    QVERIFY(!test->isVisible());
    // The main window must not stay hidden after a refused login, or no window would be left on
    // the screen.
    QVERIFY(f.w->isVisible());
    f.w->close();
}

void tst_MainWindow::linkViaBrowser()
{
    Fixture f;
    f.start();
    f.runSequence({{shed, QStringLiteral("192.168.1.21")}});
    // The hidden button opens the controller's own page from the row's address and port, with no
    // login before it.
    command(*f.w, 0);
    QCOMPARE(f.tp.shell.opened, QStringList{QStringLiteral("http://192.168.1.21:8080")});
    QVERIFY(f.tp.prompt.shown.isEmpty());
    QVERIFY(f.w->isVisible());

    f.tp.shell.result = false;
    child<QPushButton>(*f.w, "cmdbc")->click(); // opens the socket again
    // Discover emptied the list, so Shed has to answer again before there is a row to open.
    FakeDatagramSocket::deliver(*f.tp.udp, shed, QStringLiteral("192.168.1.21"));
    QVERIFY(f.tp.udp->open);
    command(*f.w, 0);
    QCOMPARE(f.tp.prompt.texts(), QStringList{QStringLiteral("Could Not Open Browser Link to Search Server")});
    QCOMPARE(f.tp.prompt.shown[0].title, QStringLiteral("Obrin Linker"));
    // The command closes the socket even when the browser cannot be started.
    QVERIFY(!f.tp.udp->open);
    f.w->close();
}

// Whatever a reply holds, a command on its row reaches the host that sent it,
// on the port the reply gave as digits, or nowhere when it gave anything else.
void tst_MainWindow::hostileRows_reachTheSender_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("url"); // empty: nothing opened, the port is refused

    const QString sender = QStringLiteral("http://192.168.1.20:");
    QTest::newRow("address group in the port")
        << QByteArray("obrin t=VD8 n=Hostile p=80(192.168.1.66:8080 a=1") << QString();
    QTest::newRow("address group in the name") << QByteArray("obrin t=VD8 n=Pump (192.168.1.66:8080) p=80 a=")
                                               << sender + QStringLiteral("80");
    QTest::newRow("address group in the type") << QByteArray("obrin t=VD8 (192.168.1.66:81) n=Pump p=81 a=")
                                               << sender + QStringLiteral("81");
    QTest::newRow("colons and parentheses") << QByteArray("obrin t=):( n=(:) p=8080 a=)")
                                            << sender + QStringLiteral("8080");
    // An array and its size are used because a plain C string would end at the first NUL. One is
    // subtracted for the terminator the compiler adds; the NUL written at the end stays part of
    // the payload.
    static const char withNuls[] = "obrin t=V\0D8 n=\0(192.168.1.66:1) p=80 a=\0";
    QTest::newRow("NULs") << QByteArray(withNuls, sizeof withNuls - 1) << sender + QStringLiteral("80");
    // The high byte right after 80 belongs to the port field, so this port is refused too.
    QTest::newRow("high bytes") << QByteArray("obrin t=\xff( n=\xe4(192.168.1.66:1 p=80\xb9 a=") << QString();
}

void tst_MainWindow::hostileRows_reachTheSender()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, url);
    Fixture f;
    f.start();
    f.runSequence({{payload, QStringLiteral("192.168.1.20")}});
    // The payload was delivered twice and gives one row, so the repeat is recognised even with
    // such contents.
    QCOMPARE(f.w->deviceList()->count(), 1);
    command(*f.w, 0);
    if (url.isEmpty()) {
        QCOMPARE(f.tp.prompt.texts(), QStringList { noUsablePort });
        QCOMPARE(f.tp.shell.opened, QStringList {});
        // The port is checked before the session takes the row, so a refusal leaves no address
        // behind.
        QCOMPARE(f.state.session.deviceIp, QString());
    } else {
        QVERIFY(f.tp.prompt.shown.isEmpty());
        QCOMPARE(f.tp.shell.opened, QStringList { url });
        QCOMPARE(f.state.session.deviceIp, QStringLiteral("192.168.1.20"));
    }
    f.w->close();
}

// A reply whose port is no number from 1 to 65535 still gives its row; a
// command on it sends nothing and says what to do instead.
void tst_MainWindow::rowWithoutUsablePort_sendsNothing_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("button"); // empty: a double-click on the row

    const QByteArray notANumber("obrin t=VD8 n=Garden p=80(x a=1");
    const QByteArray zero("obrin t=VD8 n=Garden p=0 a=1");
    // The row shows the port as it was sent, so the user can see why the command is refused.
    const QString notANumberRow = QStringLiteral("Name: Garden  Type: VD8  (192.168.1.20:80(x) -- [Local]");
    const QString zeroRow = QStringLiteral("Name: Garden  Type: VD8  (192.168.1.20:0) -- [Local]");
    QTest::newRow("80(x, Configure") << notANumber << notANumberRow << QStringLiteral("cmdAction_2");
    QTest::newRow("80(x, Cycle Test") << notANumber << notANumberRow << QStringLiteral("cmdAction_3");
    QTest::newRow("80(x, double-click") << notANumber << notANumberRow << QString();
    // Zero is made of digits but lies below the range, which tests the lower bound apart from the
    // digits.
    QTest::newRow("0, Configure") << zero << zeroRow << QStringLiteral("cmdAction_2");
    QTest::newRow("0, Direct Relay Test") << zero << zeroRow << QStringLiteral("cmdAction_5");
}

void tst_MainWindow::rowWithoutUsablePort_sendsNothing()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, row);
    QFETCH(QString, button);
    Fixture f;
    f.start();
    f.runSequence({ { payload, QStringLiteral("192.168.1.20") } });
    QCOMPARE(rows(*f.w), QStringList { row });
    f.tp.prompt.clear();
    if (button.isEmpty()) {
        QListWidget *list = f.w->deviceList();
        // The place comes from the row's rectangle in viewport coordinates, and the events below
        // go to the viewport.
        const QPoint at = list->visualItemRect(list->item(0)).center();
        // A double-click is a press and release, then a press, the
        // double-click and a release.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    } else {
        QTest::mouseClick(child<QPushButton>(*f.w, button.toLatin1().constData()), Qt::LeftButton);
    }
    // Nothing left the program, not even a login request, and no login window asked for a password
    // that could not be used.
    QCOMPARE(f.tp.http->urls, QStringList {});
    QCOMPARE(f.tp.modal.ran, QStringList {}); // no login window
    QCOMPARE(f.tp.prompt.texts(), QStringList { noUsablePort });
    QCOMPARE(f.tp.prompt.shown[0].icon, Prompt::Exclamation);
    QCOMPARE(f.tp.prompt.shown[0].title, QStringLiteral("Verdaline Admin"));
    QVERIFY(f.w->isVisible());
    // The main window is the only one visible, so the refusal opened no controller window and did
    // not hide the main one.
    QCOMPARE(Probe::visibleWindows(), QStringList { QStringLiteral("frmOBlink") });
    f.w->close();
}

void tst_MainWindow::localRows_stopAt4096()
{
    Fixture f;
    writeRemoteFile(f.tp.paths.dataDir(), "Cabin\tVD8\t10\t0\t0\t5\t8080\t\r\n");
    f.start();
    f.w->Timer1_Timer(); // the first request opens the list to replies
    for (int i = 0; i < 4100; ++i) {
        // The address is the same for all replies and only the name differs. Each still gets its
        // row, so a controller is not told apart by its address alone.
        const QByteArray reply = "obrin t=VD8 n=C" + QByteArray::number(i) + " p=80 a=";
        FakeDatagramSocket::deliver(*f.tp.udp, reply, QStringLiteral("192.168.1.20"));
    }
    // The limit counts local rows only; the remote row comes on top. It has index 0 and C0 index
    // 1, so index 4096 holds C4095, and C4096 to C4099 are dropped.
    QCOMPARE(f.w->deviceList()->count(), 1 + 4096);
    QCOMPARE(f.w->deviceList()->item(4096)->text(),
             QStringLiteral("Name: C4095  Type: VD8  (192.168.1.20:80) -- [Local]"));

    // A new discovery starts counting again.
    child<QPushButton>(*f.w, "cmdbc")->click();
    FakeDatagramSocket::deliver(*f.tp.udp, garden, QStringLiteral("192.168.1.20"));
    // The remote row survives the new search, and Garden is accepted because the count began at
    // zero again.
    QCOMPARE(rows(*f.w), (QStringList{cabinRow, gardenRow}));
    f.w->close();
}

void tst_MainWindow::close_closesOtherWindows()
{
    Fixture f;
    f.start();
    // This window was not made by the main window and only bears a known name, so closing must
    // reach the program's other windows as well as its own.
    OpenWindowStub other("frmVD8TestSetup");
    // The socket is open before the window closes, so finding it shut afterwards is the work of
    // closing.
    child<QPushButton>(*f.w, "cmdbc")->click();
    QVERIFY(f.tp.udp->open);
    f.w->close();
    QVERIFY(!other.widget.isVisible());
    QVERIFY(!f.tp.udp->open);
}

namespace {

// The device list's context menu, as the user opens it: a right click on a
// row, the Menu key or Shift+F10 on the row with the focus.
enum class MenuBy { RightClick, MenuKey, ShiftF10 };

// A right click at a point of the list, sent to the window as the windowing
// system sends it: the context menu event comes from there.
void rightClick(frmOBlink &w, const QPoint &inList)
{
    // The click is sent to the native window, which must exist: callers wait until the window is
    // exposed. The point is mapped from the list's viewport to the window.
    const QPoint at = w.deviceList()->viewport()->mapTo(&w, inList);
    QTest::mouseClick(w.windowHandle(), Qt::RightButton, {}, at);
}

// Opens the menu for a row in one of the three ways and returns the window's menu. For a right
// click the row must lie in the visible part of the list, as the click goes to its centre.
QMenu *openMenu(frmOBlink &w, int row, MenuBy by)
{
    QListWidget *list = w.deviceList();
    switch (by) {
    case MenuBy::RightClick:
        rightClick(w, list->visualItemRect(list->item(row)).center());
        break;
    case MenuBy::MenuKey:
        // A key event concerns the row with the focus, so the list gets the focus and the row is
        // made current first. A right click has to select the row by itself.
        list->setFocus();
        list->setCurrentRow(row);
        QTest::keyClick(list, Qt::Key_Menu);
        break;
    case MenuBy::ShiftF10:
        list->setFocus();
        list->setCurrentRow(row);
        QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
        break;
    }
    return w.deviceMenu();
}

// Writes separators as "-" and marks disabled entries with " (off)", so one comparison covers
// order, grouping and state.
QStringList entries(QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? "" : " (off)"));
    return out;
}

// Clicks the centre of an entry found by object name. The menu has to be open, since the place is
// taken from its layout.
void choose(QMenu *menu, const char *objectName)
{
    QAction *action = menu->findChild<QAction *>(QLatin1String(objectName));
    if (!action)
        qFatal("no entry %s", objectName);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

} // namespace

// Needed for the data column below, as with the command enum above, and only possible after MenuBy
// is declared.
Q_DECLARE_METATYPE(MenuBy)

void tst_MainWindow::contextMenu_opens_data()
{
    QTest::addColumn<MenuBy>("by");
    QTest::newRow("right click") << MenuBy::RightClick;
    QTest::newRow("Menu key") << MenuBy::MenuKey;
    QTest::newRow("Shift+F10") << MenuBy::ShiftF10;
}

// The commands of the buttons, Copy Address and Export List..., for the
// row it was opened on.
void tst_MainWindow::contextMenu_opens()
{
    QFETCH(MenuBy, by);
    Fixture f;
    f.start();
    f.runSequence({{garden, QStringLiteral("192.168.1.20")}, {shed, QStringLiteral("192.168.1.21")}});
    f.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.w.get()));
    QMenu *menu = openMenu(*f.w, 1, by);
    QVERIFY(menu);
    // The menu comes up through events, so its visibility is waited for.
    QTRY_VERIFY(menu->isVisible());
    // System Test and Link via Browser, whose buttons are hidden, have no entry here either.
    QCOMPARE(entries(menu),
        (QStringList{"Configure", "Cycle Test", "Direct Relay Test", "-", "Copy Address", QString::fromUtf8("Export List\u2026"),
                     QString::fromUtf8("Back Up All\u2026"), QString::fromUtf8("Inventory\u2026"), "-", "Edit Remote", "Discover", "-",
                     "Language (from the next start)"}));
    // However it was opened, the menu makes its row the current and selected one; the commands
    // then act on that row.
    QCOMPARE(f.w->deviceList()->currentRow(), 1);
    QVERIFY(f.w->deviceList()->currentItem()->isSelected());
    // Escape closes the menu without running a command, so no message may appear.
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(!menu->isVisible());
    QVERIFY(f.tp.prompt.shown.isEmpty());
    f.w->close();
}

void tst_MainWindow::contextMenu_commandsActOnTheRow()
{
    Fixture f;
    f.start();
    f.runSequence({{garden, QStringLiteral("192.168.1.20")}, {shed, QStringLiteral("192.168.1.21")}});
    f.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.w.get()));
    // Direct Relay Test on Shed: the login window comes up for Shed, and is
    // cancelled.
    choose(openMenu(*f.w, 1, MenuBy::RightClick), "actDirectRelayTest");
    QCOMPARE(f.tp.modal.ran, QStringList{"frmLogin"});
    QCOMPARE(f.state.session.deviceIp, QStringLiteral("192.168.1.21"));
    QCOMPARE(f.state.session.devicePort, 8080);

    // Without a selected row: the button's own message; Copy Address is off.
    f.w->deviceList()->clearSelection();
    QMenu *menu = openMenu(*f.w, 0, MenuBy::MenuKey);
    f.w->deviceList()->clearSelection();
    menu->hide();
    f.w->deviceList()->setCurrentItem(nullptr);
    // Three pixels above the lower edge of the list is below its two rows, so the click hits no
    // row and must not select one.
    rightClick(*f.w, QPoint(5, f.w->deviceList()->viewport()->height() - 3));
    QTRY_VERIFY(menu->isVisible());
    // Copy Address needs a row and is disabled; the commands stay enabled and answer with the same
    // message as their buttons.
    QVERIFY(entries(menu).contains(QStringLiteral("Copy Address (off)")));
    choose(menu, "actCycleTest");
    QCOMPARE(f.tp.prompt.texts(), QStringList{QStringLiteral("Please Select a Server from the List")});

    // Discover from the menu sends a request, as the button does.
    const qsizetype sent = f.tp.udp->sent.size();
    choose(openMenu(*f.w, 0, MenuBy::ShiftF10), "actDiscover");
    QCOMPARE(f.tp.udp->sent.size(), sent + request(directed).size());
    f.w->close();
}

void tst_MainWindow::contextMenu_copyAddress()
{
    Fixture f;
    f.start();
    f.runSequence({{garden, QStringLiteral("192.168.1.20")}, {shed, QStringLiteral("192.168.1.21")}});
    f.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.w.get()));
    // Emptied first, so text left over from something else cannot pass for the copied address.
    QGuiApplication::clipboard()->clear();
    choose(openMenu(*f.w, 1, MenuBy::RightClick), "actCopyAddress");
    // The address is copied alone, without Shed's port 8080.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("192.168.1.21"));
    f.w->close();
}

// Export List... writes the rows as CSV to the file picked, the remote ones
// first; the file picker offers "Verdaline controllers.csv".
void tst_MainWindow::exportList_writesCsv()
{
    Fixture f;
    writeRemoteFile(f.tp.paths.dataDir(), "Cabin\tVD8\t10\t0\t0\t5\t8080\t\r\n");
    f.start();
    // The second reply has a comma and quotes in its name and a port that is no number, the cases
    // that need care in CSV.
    f.runSequence({{garden, QStringLiteral("192.168.1.20")},
                   {"obrin t=VD8 n=Front, \"east\" p=x a=", QStringLiteral("192.168.1.22")}});
    f.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.w.get()));
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("list.csv"));
    QString offered;
    // The script runs while choose() is still at work, so the local variables it refers to are
    // alive.
    f.tp.modal.scripts << [&](QDialog &d) {
        auto &picker = static_cast<QFileDialog &>(d);
        // The name the picker proposes is read before the test replaces it with a path in its own
        // temporary folder.
        offered = QFileInfo(picker.selectedFiles().value(0)).fileName();
        picker.selectFile(path);
        d.accept(); // QFileDialog's own accept checks the name, as the user's OK does
    };
    choose(openMenu(*f.w, 0, MenuBy::RightClick), "actExportList");
    QCOMPARE(f.tp.modal.ran, QStringList{"dlgExportList"});
    QCOMPARE(offered, QStringLiteral("Verdaline controllers.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The name with comma and quotes is put in quotes and its inner quotes are doubled. The port x
    // becomes an empty field. The last column tells rows of the remote file from those that
    // answered the broadcast.
    QCOMPARE(file.readAll(), QByteArray("name,type,address,port,found\r\n"
                                        "Cabin,VD8,10.0.0.5,8080,remote\r\n"
                                        "Garden,VD8,192.168.1.20,80,broadcast\r\n"
                                        "\"Front, \"\"east\"\"\",VD8,192.168.1.22,,broadcast\r\n"));
    QVERIFY(f.tp.prompt.shown.isEmpty());
    f.w->close();
}

// Back Up All... reads every row, the remote one too, each with the password
// saved for it or else the default one, and ends with its message; no login
// window comes up.
void tst_MainWindow::backUpAll_readsEveryRow()
{
    Fixture f;
    writeRemoteFile(f.tp.paths.dataDir(), "Cabin\tVD8\t10\t0\t0\t5\t8080\t\r\n");
    f.start();
    f.state.defaultPassword = QStringLiteral("factory1");
    // The saved entry has Garden's type and name. Cabin has none, so the default password has to
    // be used for it.
    f.state.settings.append({QStringLiteral("VD8"), QStringLiteral("Garden"), QStringLiteral("gpw1"), QString(), false,
                             QString()});
    f.runSequence({{garden, QStringLiteral("192.168.1.20")}});
    f.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.w.get()));
    // Every request fails, which lets the run end quickly and makes both controllers count as
    // failed.
    f.tp.http->responder = [](const QString &) { return FakeHttpFetch::failure(35761); };
    const QString folder = f.tp.files.documents.filePath(QStringLiteral("site"));
    f.tp.files.answers << folder;
    // The backup window closes by itself when it is done. The script only waits for that, up to
    // ten seconds, and a backup that hangs fails the test there.
    f.tp.modal.scripts << [](QDialog &window) { QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000); };

    choose(openMenu(*f.w, 0, MenuBy::RightClick), "actBackUpAll");

    QCOMPARE(f.tp.modal.ran, QStringList{"frmBackupAll"});
    // Only the login requests matter here. They are sorted because the order in which the
    // controllers are read is not part of the check.
    QStringList logins = f.tp.http->urls.filter(QStringLiteral("?lu="));
    logins.sort();
    QCOMPARE(logins, (QStringList{QStringLiteral("http://10.0.0.5:8080/ergetcfg.cgi?lu=admin&lp=factory1"),
                                  QStringLiteral("http://192.168.1.20:80/ergetcfg.cgi?lu=admin&lp=gpw1")}));
    QCOMPARE(f.tp.prompt.shown.size(), 1);
    QCOMPARE(f.tp.prompt.shown[0].text, QStringLiteral("0 saved, 2 failed"));
    // The summary is written even though nothing could be saved.
    QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("summary.csv"))));
    f.w->close();
}

void tst_MainWindow::exportList_failureTold()
{
    Fixture f;
    f.start();
    f.runSequence({{garden, QStringLiteral("192.168.1.20")}});
    QTemporaryDir out;
    // The folder "missing" does not exist, so the file cannot be created. The function is called
    // with the path directly, without the picker.
    const QString path = out.filePath(QStringLiteral("missing/list.csv"));
    QVERIFY(!f.w->exportList(path));
    QCOMPARE(f.tp.prompt.shown.size(), 1);
    // Only the beginning is compared, as the reason after the colon comes from the system and
    // differs between platforms.
    QVERIFY2(f.tp.prompt.shown[0].text.startsWith(
                 QStringLiteral("The list could not be saved to ") + QDir::toNativeSeparators(path) + QStringLiteral(": ")),
             qPrintable(f.tp.prompt.shown[0].text));
    QCOMPARE(f.tp.prompt.shown[0].icon, Prompt::Exclamation);
    QCOMPARE(f.tp.prompt.shown[0].title, QStringLiteral("Verdaline Admin"));
    QVERIFY(!QFile::exists(path));
    f.w->close();
}

void tst_MainWindow::inventory_startUpRecordsInThePickedSite()
{
    Fixture f;
    const QString path = f.tp.paths.dir.filePath(InventoryStore::fileName());
    {
        InventoryStore seed(path);
        QCOMPARE(seed.open(), InventoryStore::OpenResult::Opened);
        const QDateTime before = f.tp.clock.time.addDays(-40);
        QVERIFY(seed.recordSightings("Depot", { { "Pump", "VD8", "192.168.1.40", 80, "broadcast" } }, before));
        QVERIFY(seed.recordSightings("Greenfield <b>Farm</b>",
            { { "Garden", "VD8", "192.168.1.20", 80, "broadcast" }, { "Well", "VD8", "192.168.1.22", 80, "broadcast" } },
            before));
        QVERIFY(seed.setLastUsedSite("Depot"));
    }
    InventorySession inventory(path, f.tp.clock);
    QCOMPARE(inventory.open(), InventoryStore::OpenResult::Opened);
    f.w = std::make_unique<frmOBlink>(f.state, f.tp.platform);
    f.w->setInventory(&inventory);
    QVERIFY(f.w->Form_Load());
    f.w->timer()->stop();
    f.runSequence({ { garden, QStringLiteral("192.168.1.20") }, { shed, QStringLiteral("192.168.1.21") } });

    auto *line = child<QLabel>(*f.w, "lblSite");
    const QString expected = QStringLiteral("Site: Greenfield <b>Farm</b> \u2014 1 of 2 known controllers of "
                                            "Greenfield <b>Farm</b> answered; Well not seen since 2026-11-02");
    // The whole sentence is there to read, on as many lines as it takes;
    // every other control keeps its place relative to the others.
    QCOMPARE(line->text(), expected);
    QCOMPARE(line->textFormat(), Qt::PlainText);
    QVERIFY(line->isVisible());
    QVERIFY2(line->height() > line->fontMetrics().height() * 2, qPrintable(QString::number(line->height())));
    {
        frmOBlink designed(f.state, f.tp.platform);
        const QStringList wrong = MainLines::problems(*f.w, designed);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
    QStringList recorded;
    for (const InventoryStore::Controller &c : inventory.store().controllers())
        recorded << c.site + QLatin1Char(':') + c.name + QLatin1Char(':') + c.found;
    QCOMPARE(recorded,
        (QStringList { "Depot:Pump:broadcast", "Greenfield <b>Farm</b>:Garden:broadcast",
            "Greenfield <b>Farm</b>:Shed:broadcast", "Greenfield <b>Farm</b>:Well:broadcast" }));
    QVERIFY(f.tp.prompt.shown.isEmpty());
    // Ctrl+I shows what was recorded.
    f.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    QTest::keyClick(f.w.get(), Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(f.tp.modal.ran.value(f.tp.modal.ran.size() - 1), QStringLiteral("frmInventory"));
    f.w->close();
}

void tst_MainWindow::inventory_damaged_setAsideOnlyWhenAgreed_data()
{
    // The answer travels as an int, so the enum needs no declaration as a test data type.
    QTest::addColumn<int>("answer");
    QTest::newRow("agreed") << int(Prompt::AnswerYes);
    QTest::newRow("refused") << int(Prompt::AnswerNo);
}

void tst_MainWindow::inventory_damaged_setAsideOnlyWhenAgreed()
{
    QFETCH(int, answer);

    Fixture f;
    const QString path = f.tp.paths.dir.filePath(InventoryStore::fileName());
    const QByteArray junk = QByteArray("junk\n").repeated(1000);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(junk);
    }
    InventorySession inventory(path, f.tp.clock);
    QCOMPARE(inventory.open(), InventoryStore::OpenResult::Corrupt);
    f.tp.prompt.answers = { Prompt::Answer(answer) };
    f.w = std::make_unique<frmOBlink>(f.state, f.tp.platform);
    f.w->setInventory(&inventory);
    QVERIFY(f.w->Form_Load());
    f.w->timer()->stop();
    QCOMPARE(f.tp.prompt.shown.size(), 1);
    QVERIFY(f.tp.prompt.shown[0].text.contains(path));
    QVERIFY(f.tp.prompt.shown[0].text.contains(QLatin1String("Verdaline Admin goes on without the inventory")));
    QCOMPARE(f.tp.prompt.shown[0].icon, Prompt::Question);
    QCOMPARE(f.tp.prompt.shown[0].buttons, Prompt::YesNo);
    QCOMPARE(f.tp.prompt.shown[0].informative,
        QStringLiteral("Set the damaged file aside under a dated name and start a new, empty inventory?"));

    // Discovery is not affected either way, and nothing more is asked.
    f.runSequence({ { garden, QStringLiteral("192.168.1.20") } });
    QCOMPARE(rows(*f.w), QStringList { gardenRow });
    QCOMPARE(f.tp.prompt.shown.size(), 1);
    const QString aside = path + QStringLiteral(".20261212-100000.bad");
    QFile left(answer == Prompt::AnswerYes ? aside : path);
    QVERIFY(left.open(QIODevice::ReadOnly));
    QCOMPARE(left.readAll(), junk);
    if (answer == Prompt::AnswerYes) {
        QCOMPARE(inventory.store().controllers().size(), 1);
        QCOMPARE(child<QLabel>(*f.w, "lblSite")->text(), QStringLiteral("Site: My Site"));
    } else {
        QVERIFY(!QFile::exists(aside));
        QVERIFY(!inventory.isAvailable());
        QCOMPARE(child<QLabel>(*f.w, "lblSite")->text(), QString());
    }
    f.w->close();
}

void tst_MainWindow::teamInventory_chosenInTheSettings_data()
{
    QTest::addColumn<QString>("before"); // in the settings
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key"); // "ok" clicks OK, "escape" presses Esc
    QTest::addColumn<QString>("after"); // in the settings
    QTest::addColumn<QString>("told"); // a word of the message shown; empty: none

    const QString office = QStringLiteral("postgresql://pat@office.example.test/inventory");
    const QString depot = QStringLiteral("postgresql://pat@depot.example.test:6543/team?sslmode=require");
    QTest::newRow("a server is chosen") << QString() << depot << "ok" << depot << QString();
    QTest::newRow("another replaces it") << office << depot << "ok" << depot << QString();
    QTest::newRow("an empty box clears it") << office << QString() << "ok" << QString() << QString();
    QTest::newRow("a password is refused, the dialog stays")
        << office << QStringLiteral("postgresql://pat:secret@depot") << "ok" << office << "password";
    QTest::newRow("not a server URL") << office << QStringLiteral("depot.example.test") << "ok" << office
                                      << "USER@HOST";
    QTest::newRow("Esc leaves it as it was") << office << depot << "escape" << office << QString();
}

// Sites, Team Inventory…: the team server in the program's settings,
// checked before it is kept.
void tst_MainWindow::teamInventory_chosenInTheSettings()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QFETCH(QString, after);
    QFETCH(QString, told);

    Fixture f;
    const QString dir = f.tp.paths.dataDir();
    QVERIFY(saveTeamInventory(dir, before));
    InventorySession inventory(f.tp.paths.dir.filePath(InventoryStore::fileName()), f.tp.clock);
    QCOMPARE(inventory.open(), InventoryStore::OpenResult::Opened);
    f.w = std::make_unique<frmOBlink>(f.state, f.tp.platform);
    f.w->setInventory(&inventory);
    QVERIFY(f.w->Form_Load());
    f.w->timer()->stop();

    QString shownAtOpen;
    bool stayed = false;
    f.tp.modal.scripts << [&](QDialog &dialog) {
        auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("txtUrl"));
        if (!box)
            return;
        shownAtOpen = box->text();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, typed);
        if (key == QLatin1String("escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        stayed = dialog.isVisible();
        if (stayed)
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    };
    QTimer::singleShot(0, f.w.get(), [&f] {
        QMenu *menu = f.w->siteMenu();
        if (!menu || !QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000))
            return;
        choose(menu, "actTeamInventory");
    });
    QTest::mouseClick(child<QToolButton>(*f.w, "cmdSite"), Qt::LeftButton);

    QCOMPARE(f.tp.modal.ran, QStringList { QStringLiteral("frmTeamInventory") });
    QCOMPARE(shownAtOpen, before);
    QCOMPARE(readTeamInventory(dir), after);
    QCOMPARE(stayed, !told.isEmpty());
    if (told.isEmpty()) {
        QVERIFY2(f.tp.prompt.shown.isEmpty(), qPrintable(f.tp.prompt.texts().join(u'|')));
    } else {
        QCOMPARE(f.tp.prompt.shown.size(), 1);
        QVERIFY2(f.tp.prompt.shown[0].text.contains(told), qPrintable(f.tp.prompt.shown[0].text));
        QVERIFY2(!f.tp.prompt.shown[0].text.contains(QLatin1String("secret")), qPrintable(f.tp.prompt.shown[0].text));
        QCOMPARE(f.tp.prompt.shown[0].icon, Prompt::Exclamation);
    }
    f.w->close();
}

QTEST_MAIN(tst_MainWindow)
namespace {
QCoro::Task<> logOutTwice(ControllerClient &client)
{
    co_await client.logOut();
    co_await client.logOut();
}
} // namespace

void tst_MainWindow::quit_waitEnds_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("Quit Now clicked") << "click";
    QTest::newRow("Escape on the note") << "escape";
    QTest::newRow("the time limit, with no click") << "limit";
}

// Quit with a logout still out to a silent controller: the note names the
// controller, and each way of ending the wait ends the program's window
// then and there, with nothing more sent.
void tst_MainWindow::quit_waitEnds()
{
    QFETCH(QString, end);
    Fixture f;
    f.start();
    f.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.w.get()));
    f.tp.http->hangs = [](const QString &) { return true; };
    f.tp.http->hangLimitMs = 60000;
    if (end == QLatin1String("limit"))
        f.w->setQuitWaitMs(300);
    DeviceSession garden = Garden::session();
    DeviceProtocol::buildBaseUrl(garden);
    f.w->pendingExchanges().add(
        garden, 12, QStringLiteral("Garden (198.18.0.11)"), [](ControllerClient &c) { return logOutTwice(c); });
    const QStringList sent { QStringLiteral("http://198.18.0.11:80/ergetcfg.cgi?m=o") };
    QCOMPARE(f.tp.http->urls, sent);

    QTest::mouseClick(f.w->findChild<QPushButton *>(QStringLiteral("cmdAction_1")), Qt::LeftButton);
    QuitWaitNote *note = f.w->quitWaitNote();
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QCOMPARE(note->labelText(), QStringLiteral("Waiting for Garden (198.18.0.11) to take the last requests…"));
    QVERIFY(f.w->isVisible());

    if (end == QLatin1String("click")) {
        QTest::mouseClick(note->findChild<QPushButton *>(QStringLiteral("cmdQuitNow")), Qt::LeftButton);
    } else if (end == QLatin1String("escape")) {
        // Escape where the keyboard is in the note: on its one control.
        // (The offscreen platform leaves the main window active; a window
        // manager gives the note the keyboard.)
        QApplication::setActiveWindow(note);
        auto *quitNow = note->findChild<QPushButton *>(QStringLiteral("cmdQuitNow"));
        quitNow->setFocus(Qt::ActiveWindowFocusReason);
        QCOMPARE(QApplication::focusWidget(), quitNow);
        QTest::keyClick(quitNow, Qt::Key_Escape);
    }
    QTRY_VERIFY(!f.w->isVisible());
    QVERIFY(!f.w->quitWaitNote());
    QVERIFY(f.w->pendingExchanges().empty());
    QVERIFY(f.tp.http->held.isEmpty());
    QTest::qWait(50);
    QCOMPARE(f.tp.http->urls, sent);
}

#include "tst_mainwindow.moc"
