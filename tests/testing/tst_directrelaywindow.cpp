/*
 * Runs the direct relay test window against a scripted controller and checks the exact URLs it
 * sends, their time-outs, and what the window then shows. Most tests go through Fixture, which
 * logs in, opens the window and gives names to its controls; a click leads to a request,
 * FakeController or a listed reply answers it, and the indicators, options and pictures are read
 * back. The controller's relay text is shared state: tests change it to act as someone else
 * switching, and read it to see what reached the controller. Tests call forget() after opening so
 * that only the requests of the step under test are compared. Later tests close or destroy the
 * window while a request is held open.
 */
#include "app/frmOBlink.h"
#include "state/modbrowserlink.h"
#include "controls.h"
#include "device/loginmessages.h"
#include "device/uiwaitfeedback.h"
#include "fakes.h"
#include "garden.h"
#include "probes.h"
#include "sequences.h"
#include "testing/directrelaymessages.h"
#include "testing/frmDirectRelayTest.h"
#include "testing/irrigationcommands.h"
#include "testing/uirelayindicator.h"
#include "testing/uistatuspicture.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace Text = DirectRelayMessages;

namespace {

// The password in it is the one Fixture::open() types by default; with another one the comparison
// in open() would fail.
const QString loginUrl = QStringLiteral("http://198.18.0.11:80/ergetcfg.cgi?lu=admin&lp=qz");
// The tests append eight fields joined by colons, relay 1 first: "1" for on, "0" for off, "-" to
// leave the relay as it is.
const QString direct = QStringLiteral("http://198.18.0.11:80/direct.cgi?lu=admin&lp=qz&xd=");
// Eight "-" fields change nothing in FakeController::answer(), so this request only reads the
// states.
const QString status = direct + QStringLiteral("-:-:-:-:-:-:-:-");
const QString notFoundPage
    = QStringLiteral("<html><head><title>404 Not Found</title></head><body>Not Found</body></html>");

// A controller with direct mode: applies each "&xd=" and answers with its
// relay states and rain input.
struct FakeController
{
    // Eight characters, relay 1 first. answer() overwrites them by index, so a test that sets this
    // text must give all eight.
    QString relays = QStringLiteral("00000000");
    // "1" makes the window show the wet picture, "0" the dry one, unless the controller is busy.
    QString rain = QStringLiteral("0");
    // With "RD" the window takes over relay states and rain; with "WT" the tests expect the busy
    // picture alone and an unchanged relay display.
    QString operating = QStringLiteral("RD");

    // Tells the two kinds of request apart by the page name. A login gets a fixed reply and leaves
    // the relays alone; every other URL is read as a direct command, applied first and then
    // answered with the resulting states.
    HttpFetch::Result answer(const QString &url)
    {
        if (url.contains(QLatin1String("ergetcfg.cgi")))
            return FakeHttpFetch::body(QStringLiteral("ur:admin<br>un:Garden<br>"));
        // Takes what follows "&xd=" and cuts it at the colons: "0:1:0:1:0:0:0:0" gives eight
        // fields, and field 0 belongs to relay 1.
        const QStringList fields = url.section(QStringLiteral("&xd="), 1).split(QLatin1Char(':'));
        // Fields after the eighth are ignored, and a shorter list leaves the remaining relays as
        // they were.
        for (int i = 0; i < fields.size() && i < 8; ++i) {
            if (fields[i] != QLatin1String("-"))
                relays[i] = fields[i].at(0);
        }
        // Built after the loop, so the reply already holds the new states: "01000000" with
        // "0:1:0:1:0:0:0:0" applied answers "rs: 01010000".
        return FakeHttpFetch::body(
            QStringLiteral("cs: OK<br>os: %1<br>rn: %2<br>rs: %3<br>").arg(operating, rain, relays));
    }
};

// Sets up one window with its fakes for one test. The window is built but neither loaded nor
// shown, so each test decides how it opens.
struct Fixture
{
    Fixture()
    {
        // The session has to name the controller before the window opens, since the expected URLs
        // all start with its address and port.
        Garden::select(link.session);
        // The lambda goes through this on every request, so a test can change the controller's
        // fields between two clicks and the next reply shows it. Replies put into the answers list
        // are used before this responder is asked.
        tp.http->responder = [this](const QString &url) { return controller.answer(url); };
        window = std::make_unique<frmDirectRelayTest>(link, tp.platform);
        closed = std::make_unique<QSignalSpy>(window.get(), &ControllerWindow::closed);
    }
    ~Fixture()
    {
        // destroyedDuringSlowRequest() destroys the window itself, and then there is nothing to
        // close here.
        if (!window)
            return;
        // Whatever a test left on, the window ends without requests of its own.
        tp.http->hangs = nullptr;
        // Closing sends a switch-off for each relay still shown on, so with all eight at OFF it
        // has nothing to send. setChecked() emits no clicked signal, unlike the mouse clicks of
        // the tests.
        for (int i = 0; i < 8; ++i)
            radio("optOFF", i)->setChecked(true);
        window->close();
        if (!waitIdle(*window))
            qWarning("the window did not close");
    }

    // Opens the window as the main window does; true when it opened (shown
    // with switching; a controller without direct mode shows it without).
    bool open(const QString &password = QStringLiteral("qz"))
    {
        // The answer to the login dialog has to be queued first, because openWithoutLogin()
        // returns only after the login and the first status request are over.
        tp.modal.scripts << typePassword(password);
        return openWithoutLogin();
    }
    // Opens without queuing an answer for the login dialog. The result is true only if the window
    // went idle in time and reported opened exactly once; old firmware therefore gives false
    // although the window stays visible.
    bool openWithoutLogin()
    {
        // Made anew for each call and before open(), so a signal sent during the call is counted
        // and a second opening of the same window starts again from zero.
        QSignalSpy opened(window.get(), &ControllerWindow::opened);
        window->open();
        return waitIdle(*window) && opened.count() == 1;
    }

    // Finds an option by array name and index from 0: "optON" with 3 is "optON_3", the ON button
    // of relay 4.
    QRadioButton *radio(const char *array, int index)
    {
        auto *b
            = window->findChild<QRadioButton *>(QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index));
        // A wrong name ends the whole test program here with the name in the message, where a null
        // pointer would crash later in the caller.
        if (!b)
            qFatal("no option %s_%d", array, index);
        return b;
    }
    // Sends mouse events to the button, so a disabled option ignores them as it would a user's
    // click; disabledControlsDuringRequest_haveNoEffectLater() depends on this.
    void clickOption(const char *array, int index) { QTest::mouseClick(radio(array, index), Qt::LeftButton); }
    void clickStatus() { click(*window, QStringLiteral("cmdAction_1")); }

    // "1" where the indicator is filled, relay 1 first.
    QString indicators() const
    {
        QString out;
        for (int i = 0; i < 8; ++i)
            out += window->findChild<RelayIndicator *>(QStringLiteral("shpLed_%1").arg(i))->isFilled()
                ? QLatin1Char('1')
                : QLatin1Char('0');
        return out;
    }
    // Per relay: "1" ON selected, "0" OFF selected, "-" neither.
    QString options()
    {
        QString out;
        for (int i = 0; i < 8; ++i)
            out += radio("optON", i)->isChecked()
                ? QLatin1Char('1')
                : (radio("optOFF", i)->isChecked() ? QLatin1Char('0') : QLatin1Char('-'));
        return out;
    }
    // Which of the three pictures show: "busy", "wet", "dry", joined by "+".
    QString pictures() const
    {
        QStringList out;
        for (const char *name : { "imgBusy", "imgWet", "imgDry" }) {
            // isVisible() is also false when the window itself is hidden, so the result says
            // something only while the window is shown. The name loses its first three letters:
            // "imgBusy" becomes "busy".
            if (window->findChild<StatusPicture *>(QLatin1String(name))->isVisible())
                out << QString::fromLatin1(name + 3).toLower();
        }
        // Two pictures at once give a text such as "busy+wet", so a picture that was not taken
        // away fails the comparison.
        return out.join(QLatin1Char('+'));
    }
    // True only if the Status button and all sixteen options are enabled. A mixture returns false
    // like a fully disabled window, and the warning is what tells the two apart.
    bool switchingEnabled()
    {
        bool all = window->findChild<QPushButton *>(QStringLiteral("cmdAction_1"))->isEnabled();
        bool any = all;
        for (int i = 0; i < 8; ++i) {
            for (const char *array : { "optON", "optOFF" }) {
                all = all && radio(array, i)->isEnabled();
                any = any || radio(array, i)->isEnabled();
            }
        }
        if (all != any)
            qWarning("switching partly enabled");
        return all;
    }
    // Drops what the fakes recorded so far, usually the login and the first status request. The
    // count of cancels is not reset, which is why tests note it before they act and compare
    // against that value.
    void forget()
    {
        tp.http->urls.clear();
        tp.http->timeouts.clear();
        tp.prompt.clear();
    }

    // The order of the members matters: they are destroyed from last to first, so the spy goes
    // first, then the window, and only then the controller, session and platform that the window
    // was built on.
    TestPlatform tp;
    modbrowserlink link;
    FakeController controller;
    std::unique_ptr<frmDirectRelayTest> window;
    std::unique_ptr<QSignalSpy> closed; // the main window shows itself again
};

// Wraps a fixed text for the answers list, where FakeController::answer() works its reply out from
// the URL.
HttpFetch::Result answer(const QString &body)
{
    return FakeHttpFetch::body(body);
}

} // namespace

// Needed to hold a list of these results in a test data column. It has to stand outside the
// unnamed namespace, because the macro specialises a template of Qt's.
Q_DECLARE_METATYPE(HttpFetch::Result)

class tst_DirectRelayWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test and every data row. The test's own Fixture is destroyed
    // by then, so a window still on screen was left behind.
    void cleanup() { VERIFY_NO_WINDOW_LEFT(); }
    void load_textsAndInitialDisplay();
    void open_data();
    void open();
    void open_cancelledLogin_sendsNothing();
    void switching_data();
    void switching();
    void status_readsWithoutChanging();
    void busyReply_keepsRelayDisplay();
    void failure_data();
    void failure();
    void close_switchesOffShownRelays_data();
    void close_switchesOffShownRelays();
    void close_failedSwitchOff_stillCloses();
    void reopen_afterOldFirmware_isUsableAgain();
    void mainWindow_opensAndClosingItSwitchesRelaysOff();
    void closedDuringSlowRequest_data();
    void closedDuringSlowRequest();
    void destroyedDuringSlowRequest_data();
    void destroyedDuringSlowRequest();
    void disabledControlsDuringRequest_haveNoEffectLater();
};

void tst_DirectRelayWindow::load_textsAndInitialDisplay()
{
    // Form_Load() is called directly, so the texts and the start display are checked without a
    // login and without showing the window.
    Fixture f;
    f.window->Form_Load();
    QWidget &w = *f.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Direct Relay Test"));
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblInstructions"))->text(),
        QStringLiteral(
            "To update Verdaline relays: click the radio buttons to select the desired state and then "
            "click the Update button.  The indicators will reflect actual relay state when the update "
            "command has completed.  A green indicator signifies that the corresponding relay is ON "
            "(active/closed)."));
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblWarning"))->text(),
        QStringLiteral(
            "WARNING: ACTIVATE MAX of 4 Relays on controllers with Serial number below 600.\r\nDirect "
            "relay mode is intended for custom control applications.  See API for interface."));
    QCOMPARE(
        w.findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), QStringLiteral("Current Relay Status"));
    QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("cmdAction_1"))->text(), QStringLiteral("Status"));
    QCOMPARE(
        w.findChild<QPushButton *>(QStringLiteral("cmdAction_0"))->text(), QStringLiteral("Update Relays"));
    // isHidden() rather than isVisible(): in a window that was never shown no child is visible,
    // but only a child that was hidden on purpose reports isHidden().
    QVERIFY(w.findChild<QPushButton *>(QStringLiteral("cmdAction_0"))->isHidden());
    QVERIFY(w.findChildren<QPlainTextEdit *>().isEmpty()); // no hidden reply box
    // Object names count from 0 and the printed relay numbers from 1, so "lblLED_0" reads "1".
    for (int i = 0; i < 8; ++i)
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblLED_%1").arg(i))->text(), QString::number(i + 1));
    for (const char *name : { "Label1", "Label3" })
        QCOMPARE(w.findChild<QLabel *>(QLatin1String(name))->text(), QStringLiteral("ON"));
    for (const char *name : { "Label2", "Label4" })
        QCOMPARE(w.findChild<QLabel *>(QLatin1String(name))->text(), QStringLiteral("OFF"));
    QCOMPARE(f.indicators(), QStringLiteral("00000000"));
    // OFF has to be selected for every relay after loading; a "-" here would mean that a relay has
    // neither option selected.
    QCOMPARE(f.options(), QStringLiteral("00000000"));
    // Centred, 500 twips above the middle of the 1280 x 1024 screen.
    QCOMPARE(w.pos(), QPoint((1280 - w.width()) / 2, (1024 - w.height()) / 2 - 33));
    QVERIFY(f.tp.http->urls.isEmpty());
}

void tst_DirectRelayWindow::open_data()
{
    // Given out in the order of the requests: the login's reply first, then that of the first
    // status request.
    QTest::addColumn<QList<HttpFetch::Result>>("answers");
    QTest::addColumn<bool>("result");
    // Kept apart from the result because old firmware makes open() fail and yet leaves the window
    // on screen.
    QTest::addColumn<bool>("shown");
    // Looked at only when the window is shown; in the rows where it closes, the value has no
    // effect.
    QTest::addColumn<bool>("switching");
    QTest::addColumn<QString>("message");
    // How many of the two requests go out: 1 when the login itself fails, 2 once the status
    // request has been sent.
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("indicators");
    QTest::addColumn<QString>("pictures");

    const HttpFetch::Result login = answer(QStringLiteral("ur:admin<br>un:Garden<br>"));
    const HttpFetch::Result timeout = FakeHttpFetch::failure(HttpFetch::TimeoutError);
    const HttpFetch::Result refused = FakeHttpFetch::failure(HttpFetch::ConnectionRefusedError);
    const QString none;

    QTest::newRow("supported: states and rain shown")
        << QList { login, answer("cs: OK<br>os: RD<br>rn: 1<br>rs: 11000000<br>") } << true << true << true
        << none << 2 << "11000000"
        << "wet";
    QTest::newRow("old firmware: window stays, switching disabled")
        << QList { login, answer(notFoundPage) } << false << true << false << Text::notSupported() << 2
        << "00000000"
        << "";
    QTest::newRow("not found in capitals") << QList { login, answer("ERROR: NOT FOUND") } << false << true
                                           << false << Text::notSupported() << 2 << "00000000"
                                           << "";
    // The reply reports relay 3 on and rain, yet zeros and the busy picture alone are expected:
    // states in a busy reply are not taken over.
    QTest::newRow("busy controller") << QList { login,
        answer("cs: OK<br>os: BZ<br>rn: 1<br>rs: 00100000<br>") }
                                     << true << true << true << none << 2 << "00000000"
                                     << "busy";
    // A time-out of the status request is let pass without a message and the window opens with its
    // loaded display, whereas a refused connection in the next row closes it.
    QTest::newRow("probe times out: opens as loaded")
        << QList { login, timeout } << true << true << true << none << 2 << "00000000"
        << "";
    QTest::newRow("probe refused: error, closed") << QList { login, refused } << false << false << true
                                                  << Text::unexpectedError(35762) << 2 << "00000000"
                                                  << "";
    // A reply of blanks counts as no answer and gives the same message as a login that times out.
    QTest::newRow("login unanswered")
        << QList { answer("  ") } << false << false << true << LoginMessages::noResponse() << 1 << "00000000"
        << "";
    QTest::newRow("login times out") << QList { timeout } << false << false << true
                                     << LoginMessages::noResponse() << 1 << "00000000"
                                     << "";
    QTest::newRow("password refused") << QList { answer("ur:none<br>") } << false << false << true
                                      << LoginMessages::passwordRefused() << 1 << "00000000"
                                      << "";
    QTest::newRow("login refused connection")
        << QList { refused } << false << false << true << Text::unexpectedError(35762) << 1 << "00000000"
        << "";
}

void tst_DirectRelayWindow::open()
{
    QFETCH(QList<HttpFetch::Result>, answers);
    QFETCH(bool, result);
    QFETCH(bool, shown);
    QFETCH(bool, switching);
    QFETCH(QString, message);
    QFETCH(int, requests);
    QFETCH(QString, indicators);
    QFETCH(QString, pictures);

    Fixture f;
    f.tp.http->answers = answers;
    // Takes the controller out of play, so the row's list is the only source of replies.
    f.tp.http->responder = nullptr;
    QCOMPARE(f.open(), result);
    QCOMPARE(f.window->isVisible(), shown);
    // Cuts the full sequence to the expected length: with 1 only the login URL is left, with 2 the
    // status request follows it.
    QCOMPARE(f.tp.http->urls, (QStringList { loginUrl, status }.mid(0, requests)));
    // The first entry belongs to the login, which is given a longer time-out than the status (15)
    // and switching (12) requests.
    QCOMPARE(f.tp.http->timeouts.value(0), 60);
    if (message.isEmpty()) {
        QVERIFY2(f.tp.prompt.shown.isEmpty(), qPrintable(f.tp.prompt.texts().join(u'|')));
    } else {
        QCOMPARE(f.tp.prompt.texts(), QStringList { message });
        QCOMPARE(f.tp.prompt.shown[0].icon, Prompt::Exclamation);
        QCOMPARE(f.tp.prompt.shown[0].buttons, Prompt::Ok);
        QCOMPARE(f.tp.prompt.shown[0].title, QStringLiteral("Verdaline Admin"));
    }
    if (shown) {
        QCOMPARE(f.switchingEnabled(), switching);
        QCOMPARE(f.indicators(), indicators);
        QCOMPARE(f.pictures(), pictures);
    }
}

void tst_DirectRelayWindow::open_cancelledLogin_sendsNothing()
{
    Fixture f;
    QVERIFY(!f.openWithoutLogin());
    QVERIFY(!f.window->isVisible());
    // The window reports closed even though it never appeared; the main window waits for this
    // signal to show itself again.
    QCOMPARE(f.closed->count(), 1);
    QVERIFY(f.tp.http->urls.isEmpty());
    QVERIFY(f.tp.prompt.shown.isEmpty());
    QCOMPARE(f.link.session.password, QString());
}

void tst_DirectRelayWindow::switching_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("index");
    // The whole state of all eight relays, not only the clicked one: with relays 1 and 2 on, index
    // 4 gives "1:1:0:0:1:0:0:0".
    QTest::addColumn<QString>("sent");

    QTest::newRow("relay 5 on while 1 and 2 are on") << "11000000"
                                                     << "optON" << 4 << "1:1:0:0:1:0:0:0";
    QTest::newRow("relay 1 off") << "11000000"
                                 << "optOFF" << 0 << "0:1:0:0:0:0:0:0";
    QTest::newRow("relay 8 on from all off") << "00000000"
                                             << "optON" << 7 << "0:0:0:0:0:0:0:1";
    // Relay 3 is already on and its ON option selected, but the click still sends a command, so a
    // user can repeat one.
    QTest::newRow("ON clicked again is sent again") << "00100000"
                                                    << "optON" << 2 << "0:0:1:0:0:0:0:0";
}

void tst_DirectRelayWindow::switching()
{
    QFETCH(QString, before);
    QFETCH(QString, array);
    QFETCH(int, index);
    QFETCH(QString, sent);

    Fixture f;
    f.controller.relays = before;
    QVERIFY(f.open());
    QCOMPARE(f.indicators(), before);
    f.forget();

    f.clickOption(qPrintable(array), index);
    QCOMPARE(f.tp.http->urls, QStringList { direct + sent });
    QCOMPARE(f.tp.http->timeouts, QList<int> { 12 });
    // The 12 holds for the switching request alone; afterwards the window's connection is back at
    // 30.
    QCOMPARE(f.window->inet().timeout(), 30);
    QCOMPARE(f.window->directRelayString(), sent);
    // Without its colons the sent text is the expected display: "1:1:0:0:1:0:0:0" becomes
    // "11001000", as the controller applied it and reported it back.
    QString after = sent;
    after.remove(QLatin1Char(':'));
    QCOMPARE(f.indicators(), after);
    QCOMPARE(f.options(), after);
    QVERIFY(f.tp.prompt.shown.isEmpty());
}

void tst_DirectRelayWindow::status_readsWithoutChanging()
{
    Fixture f;
    QVERIFY(f.open());
    f.controller.relays = QStringLiteral("00010000"); // switched by someone else
    f.controller.rain = QStringLiteral("1");
    f.forget();
    f.clickStatus();
    QCOMPARE(f.tp.http->urls, QStringList { status });
    QCOMPARE(f.tp.http->timeouts, QList<int> { 15 });
    QCOMPARE(f.indicators(), QStringLiteral("00010000"));
    // The options follow the reply too. The next command is built from them, so options left
    // behind would switch relay 4 off again.
    QCOMPARE(f.options(), QStringLiteral("00010000"));
    QCOMPARE(f.pictures(), QStringLiteral("wet"));
    // Back to dry: the wet picture goes.
    f.controller.rain = QStringLiteral("0");
    f.clickStatus();
    QCOMPARE(f.pictures(), QStringLiteral("dry"));
}

void tst_DirectRelayWindow::busyReply_keepsRelayDisplay()
{
    Fixture f;
    f.controller.relays = QStringLiteral("10100000");
    f.controller.rain = QStringLiteral("1");
    QVERIFY(f.open());
    f.controller.operating = QStringLiteral("WT");
    // Differs from the display on purpose: if the busy reply were taken over, relay 8 would light
    // up and relays 1 and 3 go out.
    f.controller.relays = QStringLiteral("00000001");
    f.clickStatus();
    // The wet picture from the opening has to give way, although this reply reports rain as well.
    QCOMPARE(f.pictures(), QStringLiteral("busy"));
    QCOMPARE(f.indicators(), QStringLiteral("10100000"));
    QCOMPARE(f.options(), QStringLiteral("10100000"));
    // The cycle over: the busy picture goes, the states show again.
    f.controller.operating = QStringLiteral("RD");
    f.clickStatus();
    QCOMPARE(f.pictures(), QStringLiteral("wet"));
    QCOMPARE(f.indicators(), QStringLiteral("00000001"));
}

void tst_DirectRelayWindow::failure_data()
{
    QTest::addColumn<bool>("update");
    // In the two cancelled rows the 0 is never used, since failure() makes a failed reply from it
    // only when no step is given.
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");
    // Set: the request hangs and the wait panel's Cancel ends it, with this
    // step shown; it counts as the time-out.
    QTest::addColumn<QString>("cancelledStep");

    QTest::newRow("update cancelled during the wait")
        << true << 0 << "An Unexpected Timeout Occurred.  Check controller. Error= 35761"
        << "Switching relay 4…";
    QTest::newRow("status cancelled during the wait")
        << false << 0 << "An Unexpected Timeout Occurred.  Check controller. Error= 35761"
        << "Asking the relay status…";
    QTest::newRow("update times out")
        << true << 35761 << "An Unexpected Timeout Occurred.  Check controller. Error= 35761"
        << "";
    QTest::newRow("update refused") << true << 35762
                                    << "An Unexpected Error Occurred while Updating. Error= 35762"
                                    << "";
    QTest::newRow("status times out")
        << false << 35761 << "An Unexpected Timeout Occurred.  Check controller. Error= 35761"
        << "";
    // Any error other than the time-out gets the text about updating, even when only the status
    // was asked for.
    QTest::newRow("status cut off") << false << 35764
                                    << "An Unexpected Error Occurred while Updating. Error= 35764"
                                    << "";
}

void tst_DirectRelayWindow::failure()
{
    QFETCH(bool, update);
    QFETCH(int, error);
    QFETCH(QString, message);
    QFETCH(QString, cancelledStep);

    Fixture f;
    f.controller.relays = QStringLiteral("01000000");
    QVERIFY(f.open());
    f.forget();
    // Noted after the opening, so that the check further down sees only the cancels of this
    // request.
    const int cancels = f.tp.http->cancels;
    const bool cancelled = !cancelledStep.isEmpty();
    // Set before the click, so the request stays out and the wait panel has time to appear. In the
    // other rows the failure is the reply itself.
    if (cancelled)
        f.tp.http->hangs = [](const QString &) { return true; };
    else
        f.tp.http->answers = { FakeHttpFetch::failure(error) };
    if (update)
        f.clickOption("optON", 3);
    else
        f.clickStatus();
    if (cancelled) {
        // After a second the wait panel names the controller and the step.
        QTRY_VERIFY_WITH_TIMEOUT(
            f.window->sequence().panel() && f.window->sequence().panel()->isVisible(), 5000);
        WaitPanel *panel = f.window->sequence().panel();
        QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("lblWaitSubject"))->text(),
            QStringLiteral("Waiting for Garden (198.18.0.11)"));
        QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("lblWaitStep"))->text(), cancelledStep);
        QTest::mouseClick(panel->cancelButton(), Qt::LeftButton);
    }
    // The Cancel click only starts the end of the request; message, panel and cursor are checked
    // once the window is idle.
    QVERIFY(waitIdle(*f.window));

    QCOMPARE(f.tp.prompt.texts(), QStringList { message });
    QCOMPARE(f.tp.prompt.shown[0].icon, Prompt::Exclamation);
    QCOMPARE(f.tp.prompt.shown[0].title, QStringLiteral("Verdaline Admin"));
    QVERIFY(!f.window->sequence().panel());
    f.tp.http->hangs = nullptr;
    // Only the panel's Cancel abandons a request: a request that has
    // failed is not cancelled again.
    QCOMPARE(f.tp.http->cancels, cancels + (cancelled ? 1 : 0));
    // The wait must not leave an application-wide cursor behind, whichever way the request ended.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    // The indicators keep their states; the clicked option stays selected.
    QCOMPARE(f.indicators(), QStringLiteral("01000000"));
    // The failed click on relay 4 remains as an option while its indicator stays off: the options
    // show what was asked for, the indicators what the controller last reported.
    QCOMPARE(f.options(), update ? QStringLiteral("01010000") : QStringLiteral("01000000"));
    QVERIFY(f.window->isVisible());
    QVERIFY(f.switchingEnabled());

    // The window stays usable: the next click goes through.
    f.forget();
    f.clickOption("optOFF", 1);
    // Shows that a command is built from the options: relay 2 is now off, and relay 4 goes out as
    // on because its failed click is still selected, although its indicator is dark.
    QCOMPARE(f.tp.http->urls, QStringList { direct + (update ? "0:0:0:1:0:0:0:0" : "0:0:0:0:0:0:0:0") });
    QVERIFY(f.tp.prompt.shown.isEmpty());
}

void tst_DirectRelayWindow::close_switchesOffShownRelays_data()
{
    QTest::addColumn<QString>("on");
    QTest::addColumn<QStringList>("sent");

    // The relays go off one at a time from the highest number down. Relay 6 goes first, so the
    // first command still holds relay 2 on, and the second is all zeros.
    QTest::newRow("relays 2 and 6: 6 first, each with a status")
        << "01000100"
        << QStringList { direct + "0:1:0:0:0:0:0:0", status, direct + "0:0:0:0:0:0:0:0", status };
    QTest::newRow("nothing on: nothing sent") << "00000000" << QStringList {};
    QTest::newRow("relay 1 only") << "10000000" << QStringList { direct + "0:0:0:0:0:0:0:0", status };
}

void tst_DirectRelayWindow::close_switchesOffShownRelays()
{
    QFETCH(QString, on);
    QFETCH(QStringList, sent);

    Fixture f;
    f.controller.relays = on;
    QVERIFY(f.open());
    f.forget();
    f.window->close();
    QCOMPARE(f.tp.http->urls, sent);
    QVERIFY(!f.window->isVisible());
    // Exactly one closed signal, however many switch-offs the close had to send.
    QCOMPARE(f.closed->count(), 1);
    QCOMPARE(f.controller.relays, QStringLiteral("00000000"));
    QVERIFY(f.tp.prompt.shown.isEmpty());
    // Each switch-off has a time-out of 12 and the status after it 15, so the list is cut to the
    // number of requests: four for two relays, two for one.
    if (!sent.isEmpty())
        QCOMPARE(f.tp.http->timeouts, (QList<int> { 12, 15, 12, 15 }.mid(0, sent.size())));
}

void tst_DirectRelayWindow::close_failedSwitchOff_stillCloses()
{
    Fixture f;
    f.controller.relays = QStringLiteral("01000100");
    QVERIFY(f.open());
    f.forget();
    // Relay 6's switch-off and its status time out; relay 2's goes through
    // and takes relay 6 with it (every relay not shown on is sent as off).
    f.tp.http->answers = { FakeHttpFetch::failure(HttpFetch::TimeoutError),
        FakeHttpFetch::failure(HttpFetch::TimeoutError) };
    f.window->close();
    QCOMPARE(f.tp.http->urls,
        (QStringList { direct + "0:1:0:0:0:0:0:0", status, direct + "0:0:0:0:0:0:0:0", status }));
    // One message for each of the two time-outs. Neither stops the close, which goes on to relay
    // 2.
    QCOMPARE(f.tp.prompt.texts(), (QStringList(2, IrrigationCommands::requestFailureMessage(35761))));
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.closed->count(), 1);
    QCOMPARE(f.controller.relays, QStringLiteral("00000000"));
}

void tst_DirectRelayWindow::reopen_afterOldFirmware_isUsableAgain()
{
    Fixture f;
    f.tp.http->answers = { answer("ur:admin<br>"), answer(notFoundPage) };
    // False here means that direct mode is not supported, not that the window is gone, as the next
    // line shows.
    QVERIFY(!f.open());
    QVERIFY(f.window->isVisible());
    QVERIFY(!f.switchingEnabled());
    f.window->close();
    // Both listed replies are used up, so the second opening is answered by the controller again.
    QVERIFY(f.tp.http->answers.isEmpty());

    // Another controller, with direct mode and relay 3 on (and a busy
    // picture left from before must not stay).
    f.controller.relays = QStringLiteral("00100000");
    QVERIFY(f.open());
    QVERIFY(f.switchingEnabled());
    QCOMPARE(f.indicators(), QStringLiteral("00100000"));
    QCOMPARE(f.pictures(), QStringLiteral("dry"));
}

// "Direct Relay Test" in the main window opens the window; the main window
// closed while relays are shown on (Quit, the end of the program) switches
// them off first.
void tst_DirectRelayWindow::mainWindow_opensAndClosingItSwitchesRelaysOff()
{
    // No Fixture here: the main window makes the relay test window itself, so the test has to find
    // it among the visible windows.
    TestPlatform tp;
    FakeController controller;
    tp.http->responder = [&](const QString &url) { return controller.answer(url); };
    {
        // The inner block destroys the QFile, which writes out and closes the file before
        // Form_Load() runs.
        QFile remote(tp.paths.filePath(QStringLiteral("remotedevices.dat")));
        QVERIFY(remote.open(QIODevice::WriteOnly));
        // One device per line, with tabs between the fields: name, type, the four parts of the
        // address, the port and a last field left empty.
        remote.write("Garden\tVD8\t198\t18\t0\t11\t80\t\r\n");
    }
    modbrowserlink state;
    frmOBlink main(state, tp.platform);
    QVERIFY(main.Form_Load());
    main.timer()->stop();
    main.deviceList()->setCurrentRow(0);
    // Queued before the click that opens the login. Only OK is pressed, yet the requests compared
    // below carry lp=qz, so the password has to come from what the program already holds.
    tp.modal.scripts << [](QDialog &dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    };
    QTest::mouseClick(main.findChild<QPushButton *>(QStringLiteral("cmdAction_5")), Qt::LeftButton);
    QWidget *window = Probe::visibleWindow("frmDirectRelayTest");
    QVERIFY(window);
    QVERIFY(!main.isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Direct Relay Test"));

    // Indexes 2 and 6 are relays 3 and 7, hence "00100010" below.
    QTest::mouseClick(window->findChild<QRadioButton *>(QStringLiteral("optON_2")), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QRadioButton *>(QStringLiteral("optON_6")), Qt::LeftButton);
    QCOMPARE(controller.relays, QStringLiteral("00100010"));
    // Leaves only the requests that closing the main window causes: relay 7 off, then relay 3,
    // each with its status.
    tp.http->urls.clear();

    main.close();
    QCOMPARE(tp.http->urls,
        (QStringList { direct + "0:0:1:0:0:0:0:0", status, direct + "0:0:0:0:0:0:0:0", status }));
    QCOMPARE(controller.relays, QStringLiteral("00000000"));
    QVERIFY(tp.prompt.shown.isEmpty());
    // Both windows have to be gone, so the main window must not come back when the relay test
    // closes.
    QVERIFY(Probe::visibleWindows().isEmpty());
}

void tst_DirectRelayWindow::closedDuringSlowRequest_data()
{
    QTest::addColumn<QString>("on"); // relays on when the request goes out
    QTest::addColumn<QString>("click"); // "optON_3" or "status"
    QTest::addColumn<QString>("how"); // "close box" or "Escape"
    QTest::addColumn<QStringList>("sent");

    // The first URL is the switching that hangs. Relay 4 counts as on although no reply came,
    // since the command may have reached the controller; it goes off first, then relay 2.
    QTest::newRow("switching relay 4 on, close box")
        << "01000000"
        << "optON_3"
        << "close box"
        << QStringList { direct + "0:1:0:1:0:0:0:0", direct + "0:1:0:0:0:0:0:0", status,
               direct + "0:0:0:0:0:0:0:0", status };
    QTest::newRow("status, Escape") << "00100000"
                                    << "status"
                                    << "Escape" << QStringList { status, direct + "0:0:0:0:0:0:0:0", status };
    // With no relay on, the abandoned status request stays the only one.
    QTest::newRow("status, nothing on") << "00000000"
                                        << "status"
                                        << "close box" << QStringList { status };
}

// The window closed while a request is out: the request is abandoned without
// a message, and the only requests after it are the switch-off of every relay
// shown on (the relay being switched on included), each with its status.
void tst_DirectRelayWindow::closedDuringSlowRequest()
{
    QFETCH(QString, on);
    QFETCH(QString, click);
    QFETCH(QString, how);
    QFETCH(QStringList, sent);

    Fixture f;
    f.controller.relays = on;
    QVERIFY(f.open());
    f.forget();
    int requests = 0;
    // Only the first request hangs. The switch-offs that follow the close are answered, or the
    // window could never finish closing.
    f.tp.http->hangs = [&requests](const QString &) { return requests++ == 0; };
    if (click == QLatin1String("status"))
        f.clickStatus();
    else
        QTest::mouseClick(f.window->findChild<QRadioButton *>(click), Qt::LeftButton);
    // Makes sure that the request really is out, as otherwise the close below would test an idle
    // window.
    QCOMPARE(f.tp.http->held.size(), 1);
    const int cancels = f.tp.http->cancels;

    if (how == QLatin1String("Escape")) {
        // A key press goes to the active window, so Escape is sent only once the window is active.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QTest::keyClick(f.window.get(), Qt::Key_Escape);
    } else
        f.window->close();
    // The close carries on after the call returns: the held request is given up first, then the
    // switch-offs run.
    QVERIFY(waitIdle(*f.window));
    QCOMPARE(f.tp.http->urls, sent);
    QVERIFY(f.tp.http->held.isEmpty());
    QVERIFY(f.tp.http->cancels > cancels);
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.closed->count(), 1);
    QCOMPARE(f.controller.relays, QStringLiteral("00000000"));
    QVERIFY(f.tp.prompt.shown.isEmpty());
    QVERIFY(f.window->cursor().shape() != Qt::BusyCursor);
}

void tst_DirectRelayWindow::destroyedDuringSlowRequest_data()
{
    QTest::addColumn<bool>("closing"); // the switch-off of the close is out, else a switching

    QTest::newRow("switching") << false;
    QTest::newRow("switch-off of the close") << true;
}

// The window destroyed while a request is out: nothing of it runs
// afterwards and nothing more is sent.
void tst_DirectRelayWindow::destroyedDuringSlowRequest()
{
    QFETCH(bool, closing);

    Fixture f;
    f.controller.relays = QStringLiteral("01000000");
    QVERIFY(f.open());
    f.forget();
    // Every request hangs, so the one that is out is the switching or, when closing, the first
    // switch-off.
    f.tp.http->hangs = [](const QString &) { return true; };
    if (closing)
        f.window->close();
    else
        f.clickOption("optON", 3);
    QCOMPARE(f.tp.http->held.size(), 1);
    // A copy, compared again after the window is gone to show that nothing was added.
    const QStringList sent = f.tp.http->urls;
    QCOMPARE(sent, QStringList { direct + (closing ? "0:0:0:0:0:0:0:0" : "0:1:0:1:0:0:0:0") });

    // Destroys the window in the middle of its request. From here on f.window is null, so the
    // Fixture helpers that read the window must not be called.
    f.window.reset();
    QVERIFY(f.tp.http->held.isEmpty());
    // release() returns false because no request is held any more: destroying the window has
    // dropped it.
    QVERIFY(!f.tp.http->release());
    // Runs the event loop for a while, so that a timer or queued call left by the window would
    // show itself before the last checks.
    QTest::qWait(50);
    QCOMPARE(f.tp.http->urls, sent);
    QVERIFY(f.tp.prompt.shown.isEmpty());
}

// Clicks on the disabled options and Status while a request is out do
// nothing, then or once the request has ended.
void tst_DirectRelayWindow::disabledControlsDuringRequest_haveNoEffectLater()
{
    Fixture f;
    QVERIFY(f.open());
    f.forget();
    f.tp.http->hangs = [](const QString &) { return true; };
    f.clickStatus();
    QCOMPARE(f.tp.http->held.size(), 1);
    QVERIFY(!f.switchingEnabled());

    // None of these three clicks may be stored and carried out later; the checks after the release
    // would then find more URLs or a changed option.
    f.clickOption("optON", 2);
    f.clickOption("optON", 7);
    f.clickStatus();
    // Cleared before the release, so a request sent by mistake afterwards would go through and
    // appear in the list of URLs.
    f.tp.http->hangs = nullptr;
    QVERIFY(f.tp.http->release());
    QVERIFY(waitIdle(*f.window));

    // The status request from before the clicks is the only one, and its reply leaves all relays
    // off.
    QCOMPARE(f.tp.http->urls, QStringList { status });
    QCOMPARE(f.options(), QStringLiteral("00000000"));
    QCOMPARE(f.indicators(), QStringLiteral("00000000"));
    QVERIFY(f.switchingEnabled());
    QVERIFY(f.tp.prompt.shown.isEmpty());
}

// Provides main() with a QApplication, which the widgets need. The class with Q_OBJECT is defined
// in a .cpp file, so its moc output has to be included after it, or the meta-object code would be
// missing at link time.
QTEST_MAIN(tst_DirectRelayWindow)
#include "tst_directrelaywindow.moc"
