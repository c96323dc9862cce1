/*
 * Drives the configuration window through loading, updating, cancelling and closing with scripted
 * HTTP answers, and compares the boxes, the messages and the exact list of URLs sent. A test
 * builds a ConfigFixture, queues the login password and sets the answers before it opens the
 * window, because the login goes out during the opening. It then acts on the controls, and
 * waitIdle lets the chain of requests end before the recorded URLs, prompts and signal counts are
 * compared. The window also changes the session and the saved devices reached through f.link, so
 * several tests check those after the window has closed.
 */
#include "config/configmessages.h"
#include "configfixture.h"
#include "configupdatecases.h"
#include "probes.h"
#include "settings/settingsfile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QtTest>

// Lets a fetch result travel in a test data column: addColumn and QFETCH pass values through
// QVariant, which needs the type declared here.
Q_DECLARE_METATYPE(HttpFetch::Result)

namespace {

// The password in this query is the one the tests queue with typePassword("qz"); the two must
// change together or the URL comparisons fail.
const QString login = QStringLiteral("?lu=admin&lp=qz");

// Answers every login with the configuration and everything else with an
// empty page; a query in failures fails with its error instead.
void answerAsController(
    ConfigFixture &f, const QMap<QString, int> &failures = {}, const QString &updateLoginReply = QString())
{
    // The count lives behind a shared pointer because the responder outlives this call and
    // captures by value. Copies of the responder share it too, so the count goes on when update()
    // wraps the responder in another one.
    auto logins = std::make_shared<int>(0);
    const QString base = f.base();
    f.test.http->responder = [=](const QString &url) {
        // What is left after the base address is the query, and it may be empty: the wait for a
        // restarted controller asks for the bare address, so a failure under the key "" hits that
        // request.
        const QString query = url.mid(base.size());
        // Failures are looked up before the login is recognised, so a login can be made to fail as
        // well; such a login is not counted.
        if (failures.contains(query))
            return FakeHttpFetch::failure(failures.value(query));
        if (query.startsWith(QStringLiteral("?lu=admin"))) {
            ++*logins;
            // The first login is the window's opening and a later one is the update's own. A null
            // updateLoginReply means the usual configuration is sent again, while an empty string
            // that is not null goes out as an empty page.
            if (*logins > 1 && !updateLoginReply.isNull())
                return FakeHttpFetch::body(updateLoginReply);
            return FakeHttpFetch::body(configReply());
        }
        return FakeHttpFetch::body(QString());
    };
}

// Expects exactly one message box. A failed QCOMPARE returns from this helper alone, so the
// calling test is marked as failed but runs on. The size is compared first because the lines after
// it index shown[0].
void verifyMessage(const RecordingPrompt &prompt, const QString &text, Prompt::Icon icon)
{
    QCOMPARE(prompt.shown.size(), 1);
    QCOMPARE(prompt.shown[0].text, text);
    QCOMPARE(prompt.shown[0].icon, icon);
    QCOMPARE(prompt.shown[0].buttons, Prompt::Ok);
    QCOMPARE(prompt.shown[0].title, QStringLiteral("Verdaline Admin"));
}

} // namespace

// Qt Test runs the private slots by name: a slot ending in _data fills the table for the test of
// the same name, and that test runs once for each row.
class tst_ConfigWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void loadFillsWindow_data();
    void loadFillsWindow();
    void loadRefused_data();
    void loadRefused();
    void cancelEndsSessionTwice();
    void cancelSilentControllerAsksOnce_data();
    void cancelSilentControllerAsksOnce();
    void update_data();
    void update();
    void validationSendsNothing();
    void refusedOctet_focusedAndDigitsOnly_data();
    void refusedOctet_focusedAndDigitsOnly();
    void cutValuesSentOnlyWhenEdited_data();
    void cutValuesSentOnlyWhenEdited();
    void renameSavesSettings();
    void renameSaveFailureReported();
};

// Runs after each row, when the row's local ConfigFixture has already been destroyed, so a window
// found here has outlived its fixture.
void tst_ConfigWindow::cleanup()
{
    VERIFY_NO_WINDOW_LEFT();
}

// The rows pair the reported dh and om values with what the window shows. An odd dh (1 or 3) ticks
// the DHCP box and an even one (0 or 2) does not. A mode of -1 stands for no radio button checked,
// since it equals none of the indexes 0 to 2.
void tst_ConfigWindow::loadFillsWindow_data()
{
    QTest::addColumn<QString>("dh");
    QTest::addColumn<QString>("om");
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("mode");

    const QString ip = QStringLiteral("198.18.0.11");
    QTest::newRow("static, poll") << "0"
                                  << "80" << false << ip + ConfigMessages::dhcpStatic() << 1;
    QTest::newRow("dhcp 3, local") << "3"
                                   << "76" << true << ip + ConfigMessages::dhcpAssigned() << 0;
    QTest::newRow("dhcp 2, direct") << "2"
                                    << "83" << false << ip + ConfigMessages::dhcpStatic() << 2;
    QTest::newRow("dhcp 1, no mode") << "1"
                                     << "0" << true << ip + ConfigMessages::dhcpAssigned() << -1;
}

void tst_ConfigWindow::loadFillsWindow()
{
    QFETCH(QString, dh);
    QFETCH(QString, om);
    QFETCH(bool, dhcp);
    QFETCH(QString, address);
    QFETCH(int, mode);

    ConfigFixture f;
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    QString reply = configReply();
    // Edits the stock reply in place, so it must contain exactly dh:0 and om:80 for a row to take
    // effect. For the row "dhcp 3, local" the reply then carries dh:3 and om:76.
    reply.replace(QStringLiteral("dh:0"), QStringLiteral("dh:") + dh)
        .replace(QStringLiteral("om:80"), QStringLiteral("om:") + om);
    f.test.http->answers << FakeHttpFetch::body(reply);
    frmVD8Config &w = f.window();

    QVERIFY(openWindow(w));
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("Verdaline Configuration"));
    QCOMPARE(f.test.http->urls, QStringList { f.url(login) });
    // One entry proves two things: the opening made a single request, and that request ran with
    // the 12-second limit.
    QCOMPARE(f.test.http->timeouts, QList<int> { 12 });
    QVERIFY(f.test.prompt.shown.isEmpty());
    QVERIFY(f.link.session.configRead);

    QCOMPARE(text(w, "txtdname"), QStringLiteral("Garden"));
    QCOMPARE(text(w, "txthport"), QStringLiteral("80"));
    QCOMPARE(text(w, "lbldiscoPort"), QStringLiteral("8089"));
    QCOMPARE(control<QCheckBox>(w, "chkdhcp")->isChecked(), dhcp);
    QCOMPARE(text(w, "lbldhcpIP"), address);
    // Listed in the order the loop below reads the boxes: address, mask, gateway, DNS, four parts
    // each. The gateway's last part is therefore entry 2 * 4 + 3 = 11, which is 254.
    const QStringList octets { "192", "168", "1", "20", "255", "255", "0", "0", "192", "168", "1", "254", "8",
        "8", "8", "8" };
    QStringList shown;
    for (const char *group : { "txtipaddress", "txtnm", "txtgw", "txtdns" }) {
        for (int i = 0; i < 4; ++i)
            shown << text(w, QStringLiteral("%1_%2").arg(QLatin1String(group)).arg(i));
    }
    QCOMPARE(shown, octets);
    QCOMPARE(text(w, "lblmacA"), QStringLiteral("00:04:A3:01:02:FF"));
    QCOMPARE(text(w, "txthost"), QStringLiteral("sched.example.net"));
    QCOMPARE(text(w, "txtaccount"), QStringLiteral("1234567"));
    QCOMPARE(text(w, "lblsversion"), QStringLiteral("Rev. 3.1"));
    QCOMPARE(text(w, "lblaversion"), QStringLiteral("Rev. 1.07"));
    // Checks the unselected buttons as well as the selected one, so a second checked button or a
    // leftover default would fail.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(control<QRadioButton>(w, QStringLiteral("optOpMode_%1").arg(i))->isChecked(), i == mode);
    QVERIFY(!control<QLabel>(w, "lblustat")->isVisible());
    // No reply is kept in a hidden box.
    QVERIFY(w.findChildren<QPlainTextEdit *>().isEmpty());

    // The snapshot keeps more than the boxes show: dhcpFlags holds the whole number, 3 for
    // example, where the check box only tells on or off.
    const ConfigSnapshot &c = f.window().configuration();
    QCOMPARE(c.name, QStringLiteral("Garden"));
    QCOMPARE(c.dhcpFlags, qint16(dh.toInt()));
    QCOMPARE(c.gateway, (ConfigSnapshot::Octets { 192, 168, 1, 254 }));
    QCOMPARE(c.gatewayText, QStringLiteral("192.168.1.254"));
    QCOMPARE(c.macText, QStringLiteral("00:04:A3:01:02:FF"));
    QCOMPARE(c.resolvedHost, QStringLiteral("198.18.0.50"));

    // Closing ends the session with a request of its own; waiting for it keeps the fixture alive
    // until the window is idle.
    w.close();
    QVERIFY(waitIdle(w));
    QCOMPARE(f.closed->count(), 1);
}

// An empty message column means that no box may appear. The queries column tells the two kinds of
// refusal apart: without a usable reply the login is the only request, while a reply that was read
// but refused is followed by the logout "?m=o".
void tst_ConfigWindow::loadRefused_data()
{
    QTest::addColumn<bool>("loginOk");
    QTest::addColumn<HttpFetch::Result>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("queries");

    QTest::newRow("login cancelled") << false << HttpFetch::Result() << "" << QStringList {};
    // A body of blanks counts as no answer and gives the same message as a time-out, not the
    // refused password.
    QTest::newRow("blanks only") << true << FakeHttpFetch::body("   ") << ConfigMessages::noResponse()
                                 << QStringList { login };
    QTest::newRow("time-out") << true << FakeHttpFetch::failure(HttpFetch::TimeoutError)
                              << ConfigMessages::noResponse() << QStringList { login };
    // Unlike a time-out, a refused connection is reported as an unexpected error with its number.
    QTest::newRow("connection refused") << true << FakeHttpFetch::failure(HttpFetch::ConnectionRefusedError)
                                        << ConfigMessages::unexpectedError(35762) << QStringList { login };
    // The reply counts as read: closing ends the session.
    QTest::newRow("wrong password") << true << FakeHttpFetch::body("ur:<br>un:Garden<br>")
                                    << ConfigMessages::passwordRefused() << QStringList { login, "?m=o" };
    // The body is 2 << 20 = 2,097,152 filler characters behind a user other than admin. It must
    // end in the ordinary refusal, with the session closed as for a short reply.
    QTest::newRow("huge body") << true
                               << FakeHttpFetch::body(
                                      QStringLiteral("ur:guest<br>") + QString(2 << 20, QLatin1Char('x')))
                               << ConfigMessages::passwordRefused() << QStringList { login, "?m=o" };
    QTest::newRow("html error page") << true << FakeHttpFetch::body("<html><h1>404 Not Found</h1></html>")
                                     << ConfigMessages::passwordRefused() << QStringList { login, "?m=o" };
}

void tst_ConfigWindow::loadRefused()
{
    QFETCH(bool, loginOk);
    QFETCH(HttpFetch::Result, answer);
    QFETCH(QString, message);
    QFETCH(QStringList, queries);

    ConfigFixture f;
    // The row "login cancelled" queues no password, and then no request may go out at all.
    if (loginOk)
        f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    f.test.http->answers << answer;
    frmVD8Config &w = f.window();

    QVERIFY(!openWindow(w));
    QVERIFY(!w.isVisible());
    QStringList urls;
    for (const QString &q : queries)
        urls << f.url(q);
    QCOMPARE(f.test.http->urls, urls);
    if (message.isEmpty())
        QVERIFY(f.test.prompt.shown.isEmpty());
    else
        verifyMessage(f.test.prompt, message, Prompt::Exclamation);
    // Holds for the refused replies too: the session was open for a moment, but the close that
    // follows clears the flag.
    QVERIFY(!f.link.session.configRead);
}

// Cancel sends a logout and the close it causes sends another, so "?m=o" is expected twice. The
// main window is not told of a restart, as nothing was changed.
void tst_ConfigWindow::cancelEndsSessionTwice()
{
    ConfigFixture f;
    // An empty password goes out as a single space, which is why the expected login below ends in
    // "lp= ".
    f.test.modal.scripts << typePassword(QString());
    answerAsController(f);
    frmVD8Config &w = f.window();
    QVERIFY(openWindow(w));

    click(w, "cmdAction_2");
    QVERIFY(waitIdle(w));
    QVERIFY(!w.isVisible());
    QCOMPARE(f.test.http->urls, (QStringList { f.url("?lu=admin&lp= "), f.url("?m=o"), f.url("?m=o") }));
    QVERIFY(f.test.prompt.shown.isEmpty());
    QCOMPARE(f.closed->count(), 1);
    QCOMPARE(f.restarted->count(), 0);
    QVERIFY(!f.link.session.configRead);
}

void tst_ConfigWindow::cancelSilentControllerAsksOnce_data()
{
    // The error is kept as an int because the failures map that answerAsController looks it up in
    // stores ints.
    QTest::addColumn<int>("error");
    QTest::newRow("time-out") << int(HttpFetch::TimeoutError);
    QTest::newRow("connection refused") << int(HttpFetch::ConnectionRefusedError);
}

// The first session end got no answer: closing does not wait for a second.
void tst_ConfigWindow::cancelSilentControllerAsksOnce()
{
    QFETCH(int, error);
    ConfigFixture f;
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    // The failure applies to "?m=o" however often it is asked, so a second logout would show up as
    // a third URL below.
    answerAsController(f, Failures { { "?m=o", error } });
    frmVD8Config &w = f.window();
    QVERIFY(openWindow(w));

    click(w, "cmdAction_2");
    QVERIFY(waitIdle(w));
    QVERIFY(!w.isVisible());
    QCOMPARE(f.test.http->urls, (QStringList { f.url(login), f.url("?m=o") }));
    QVERIFY(f.test.prompt.shown.isEmpty());
    QCOMPARE(f.closed->count(), 1);
    QVERIFY(!f.link.session.configRead);
}

// The shared case table must add columns whose names and types match the QFETCH lines of update(),
// or the test stops there.
void tst_ConfigWindow::update_data()
{
    configUpdateCases();
}

// Runs one edit through a whole update. It opens the window, makes the edit, wraps the responder
// so that the window can be inspected at the moment of a request, presses cmdAction_0 and compares
// the requests, the message and the state left behind.
void tst_ConfigWindow::update()
{
    QFETCH(Edit, edit);
    QFETCH(Failures, failures);
    QFETCH(QString, updateLogin);
    QFETCH(QStringList, queries);
    QFETCH(QString, message);
    QFETCH(bool, restarted);

    ConfigFixture f;
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    answerAsController(f, failures, updateLogin);
    frmVD8Config &w = f.window();
    QVERIFY(openWindow(w));
    edit(w);

    // During every request the window shows the busy pointer and no button
    // can start another request (the close box stays live).
    bool busyDuringRequests = true;
    // Both flags start true and are only ever and-ed, so one request with a wrong pointer or an
    // enabled button leaves its flag false to the end.
    bool buttonsDisabled = true;
    const QString base = f.base();
    // This has to be a copy. The responder is replaced just below, and a reference to it would
    // make the new one call itself without end.
    auto answer = f.test.http->responder;
    // The opening's login is already recorded; this count cuts it off, so the queries column
    // starts with the update's own login.
    const int loadRequests = f.test.http->urls.size();
    // Captures by reference so that the flags checked after the update are the ones changed here.
    f.test.http->responder = [&](const QString &url) {
        // The logout after the update goes out behind the closed window.
        if (!w.isVisible())
            return answer(url);
        busyDuringRequests = busyDuringRequests && w.cursor().shape() == Qt::BusyCursor;
        for (int i = 0; i <= 4; ++i)
            buttonsDisabled = buttonsDisabled
                && !control<QPushButton>(w, QStringLiteral("cmdAction_%1").arg(i))->isEnabled();
        return answer(url);
    };
    click(w, "cmdAction_0");
    QVERIFY(waitIdle(w));

    QStringList urls;
    for (const QString &q : queries)
        urls << f.url(q);
    QCOMPARE(f.test.http->urls.mid(loadRequests), urls);
    // The icon follows from the text: a message beginning with updateComplete() is a success and
    // gets the information icon, and other outcomes get the exclamation mark.
    verifyMessage(f.test.prompt, message,
        message.startsWith(ConfigMessages::updateComplete()) ? Prompt::Information : Prompt::Exclamation);
    QCOMPARE(f.link.session.changesSent, restarted);
    QCOMPARE(f.restarted->count(), restarted ? 1 : 0);
    // The window closes once whether the update succeeded or failed; only a refused input, tested
    // further down, keeps it open.
    QCOMPARE(f.closed->count(), 1);
    QVERIFY(!w.isVisible());
    QVERIFY(busyDuringRequests);
    QVERIFY(buttonsDisabled);
    // The busy pointer belongs to the window itself. An override cursor would cover the whole
    // application and stay after the window had gone.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    // The window is hidden, not destroyed, so its buttons must be usable again for the next
    // opening.
    QVERIFY(control<QPushButton>(w, "cmdAction_0")->isEnabled());
    if (restarted) {
        // The restart and the wait for the controller run with 8 s.
        const QList<int> timeouts = f.test.http->timeouts.mid(f.test.http->timeouts.size() - 2);
        // The slice takes the last two requests, "?m=r" and the bare address; of five recorded
        // time-outs it takes entries 3 and 4. It works because no logout follows a restart.
        QCOMPARE(timeouts, (QList<int> { 8, 8 }));
        // The short limit must not stick to the fetcher: after the update its time-out reads 60 s.
        QCOMPARE(w.inet().timeout(), 60);
    }
}

// The port 16001 is refused although the new name beside it is fine. Validation comes before the
// update's login, so one bad box holds back the valid changes too. The URLs are compared again
// after closing, which shows that nothing was sent late.
void tst_ConfigWindow::validationSendsNothing()
{
    ConfigFixture f;
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    answerAsController(f);
    frmVD8Config &w = f.window();
    QVERIFY(openWindow(w));
    setText(w, "txthport", "16001");
    setText(w, "txtdname", "Orchard");

    click(w, "cmdAction_0");
    QCOMPARE(f.test.http->urls, QStringList { f.url(login) });
    verifyMessage(f.test.prompt, ConfigMessages::invalidPort(), Prompt::Exclamation);
    QVERIFY(w.isVisible());

    w.close();
    QVERIFY(waitIdle(w));
    QCOMPARE(f.test.http->urls, (QStringList { f.url(login), f.url("?m=o") }));
}

// Box names count from 0 and the row names from 1, so "ip, part 4" is txtipaddress_3. The four
// groups have separate messages, hence a row for each group.
void tst_ConfigWindow::refusedOctet_focusedAndDigitsOnly_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");
    QTest::newRow("ip, part 4") << "txtipaddress_3"
                                << "An IP Address Field is Invalid.  Max field value is 255.";
    QTest::newRow("mask, part 1") << "txtnm_0"
                                  << "A Network Mask Field is Invalid.  Max field value is 255.";
    QTest::newRow("gateway, part 3") << "txtgw_2"
                                     << "A Gateway Address Field is Invalid.  Max field value is 255.";
    QTest::newRow("dns, part 2") << "txtdns_1"
                                 << "A DNS Address Field is Invalid.  Max field value is 255.";
}

void tst_ConfigWindow::refusedOctet_focusedAndDigitsOnly()
{
    QFETCH(QString, box);
    QFETCH(QString, message);
    ConfigFixture f;
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    answerAsController(f);
    frmVD8Config &w = f.window();
    QVERIFY(openWindow(w));

    // Typing takes the digits only.
    auto *edit = control<QLineEdit>(w, box);
    // Of the seven typed characters only 2, 5 and 6 are kept. They make 256, one above the limit,
    // so the box accepts the typing and the refusal has to come from Update.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("2a-5 6."));
    QCOMPARE(edit->text(), QStringLiteral("256"));

    // Moves the focus away first; otherwise the focus check below would pass even if the refusal
    // did not bring it back.
    control<QLineEdit>(w, "txtdname")->setFocus();
    click(w, "cmdAction_0");
    verifyMessage(f.test.prompt, message, Prompt::Exclamation);
    // Asks the window for its focus widget, not the application, so the check does not depend on
    // the window being the active one.
    QCOMPARE(w.focusWidget(), edit);
    QCOMPARE(edit->selectedText(), QStringLiteral("256"));
    // A screen reader tells which box it is.
    const int part = box.right(1).toInt() + 1;
    // For txtipaddress_3 the last character 3 gives part 4, so the name must end in ", part 4 of
    // 4".
    QVERIFY2(edit->accessibleName().endsWith(QStringLiteral(", part %1 of 4").arg(part)),
        qPrintable(edit->accessibleName()));
    QVERIFY(!edit->accessibleName().contains(QLatin1Char(':')));
    QCOMPARE(f.test.http->urls, QStringList { f.url(login) });
    w.close();
}

// A controller reporting a 10,000-character host and account: the boxes show
// them cut, and Update sends them only when the user edits the box.
void tst_ConfigWindow::cutValuesSentOnlyWhenEdited_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed"); // null: nothing typed
    QTest::addColumn<QStringList>("sent"); // after the two logins

    QTest::newRow("untouched") << "" << QString() << QStringList {};
    QTest::newRow("host edited") << "txthost"
                                 << "sched.example.org" << QStringList { "?ls=sched.example.org" };
    // The typed "&" and "=" must arrive as %26 and %3D. Sent as they are, they would split the
    // value and add an lb field to the request.
    QTest::newRow("account edited") << "txtaccount"
                                    << "42&lb=x" << QStringList { "?li=42%26lb%3Dx" };
    // The box shows 24 characters, and typing the same 24 leaves its text as it was. That counts
    // as unedited, so the cut host is not written back over the long one.
    QTest::newRow("host typed back as shown") << "txthost" << QString(24, QLatin1Char('h')) << QStringList {};
}

void tst_ConfigWindow::cutValuesSentOnlyWhenEdited()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QStringList, sent);
    ConfigFixture f;
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    const QString reply = QStringLiteral("ur:admin<br>un:Garden<br>hp:80<br>dh:0<br>ip:192.168.1.20<br>"
                                         "nm:255.255.0.0<br>gw:192.168.1.254<br>dn:8.8.8.8<br>sh:")
        + QString(10000, QLatin1Char('h')) + QStringLiteral("<br>ac:") + QString(10000, QLatin1Char('7'))
        + QStringLiteral("<br>om:80<br>");
    const QString base = f.base();
    f.test.http->responder = [=](const QString &url) {
        // Both logins get the long values, so the configuration read again by the update is as
        // long as the first.
        return FakeHttpFetch::body(
            url.mid(base.size()).startsWith(QStringLiteral("?lu=")) ? reply : QString());
    };
    frmVD8Config &w = f.window();
    QVERIFY(openWindow(w));
    // The boxes cut at different lengths: 24 characters for the host and 10 for the account.
    QCOMPARE(text(w, "txthost"), QString(24, QLatin1Char('h')));
    QCOMPARE(text(w, "txtaccount"), QString(10, QLatin1Char('7')));
    // The row "untouched" has an empty box name along with its null text, so setText must be
    // skipped for it.
    if (!typed.isNull())
        setText(w, box, typed);

    click(w, "cmdAction_0");
    QVERIFY(waitIdle(w));
    QStringList expected { f.url(login), f.url(login) };
    for (const QString &query : sent)
        expected << f.url(query);
    // Even with nothing to send, the update logs in, logs out and reports success.
    expected << f.url("?m=o");
    QCOMPARE(f.test.http->urls, expected);
    verifyMessage(f.test.prompt, ConfigMessages::updateComplete(), Prompt::Information);
    QVERIFY(!w.isVisible());
}

// The saved name GARDEN must be matched with the controller's Garden regardless of case. The typed
// name is trimmed and put in lower case before it reaches the session, the list and the file: "
// Orchard " becomes "orchard".
void tst_ConfigWindow::renameSavesSettings()
{
    ConfigFixture f;
    SavedDevice garden;
    garden.type = QStringLiteral("vd8");
    garden.name = QStringLiteral("GARDEN");
    garden.parameterRecord = QStringLiteral("rec");
    f.link.settings.append(garden);
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    answerAsController(f);
    frmVD8Config &w = f.window();
    QVERIFY(openWindow(w));
    setText(w, "txtdname", " Orchard ");

    click(w, "cmdAction_0");
    QVERIFY(waitIdle(w));
    QCOMPARE(f.link.session.deviceName, QStringLiteral("orchard"));
    QCOMPARE(f.link.settings.at(0).name, QStringLiteral("orchard"));
    QFile file(f.test.paths.dir.filePath(QStringLiteral("OBAdmin.dat")));
    // Opened without the Text flag, so the line ending is compared byte for byte. The two tabs in
    // a row in the expected line enclose a field this device leaves empty.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("vd8\torchard\t\trec\r\n"));
}

// The settings file cannot be written (a folder holds its name): the update
// still completes, then one box names the file and the reason.
void tst_ConfigWindow::renameSaveFailureReported()
{
    ConfigFixture f;
    SavedDevice garden;
    garden.type = QStringLiteral("VD8");
    garden.name = QStringLiteral("Garden");
    f.link.settings.append(garden);
    const QString path = f.test.paths.dir.filePath(QStringLiteral("OBAdmin.dat"));
    // Creates the settings path as a folder with another folder inside. Since it is not empty, it
    // cannot simply be removed or replaced by a file of that name.
    QVERIFY(QDir().mkpath(path + QStringLiteral("/blocked")));
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    answerAsController(f);
    frmVD8Config &w = f.window();
    QVERIFY(openWindow(w));
    setText(w, "txtdname", "Orchard");

    click(w, "cmdAction_0");
    QVERIFY(waitIdle(w));
    // The failed save does not undo the rename in memory.
    QCOMPARE(f.link.settings.at(0).name, QStringLiteral("orchard"));
    // The order matters: the update's success first, then the failed save. verifyMessage does not
    // fit here because it insists on a single box.
    QCOMPARE(f.test.prompt.shown.size(), 2);
    QVERIFY(f.test.prompt.shown[0].text.startsWith(ConfigMessages::updateComplete()));
    QCOMPARE(f.test.prompt.shown[0].icon, Prompt::Information);
    const RecordingPrompt::Shown failure = f.test.prompt.shown[1];
    QCOMPARE(failure.icon, Prompt::Exclamation);
    // Built with an empty reason, the message gives the beginning that names the path. The size
    // check after it makes sure that a reason really follows.
    QVERIFY2(
        failure.text.startsWith(ConfigMessages::settingsNotSaved(path, QString())), qPrintable(failure.text));
    QVERIFY2(failure.text.size() > ConfigMessages::settingsNotSaved(path, QString()).size(),
        qPrintable(failure.text));
    QVERIFY(!w.isVisible());
}

// Supplies main() with the application object that the widgets need. The moc output is included
// after the class because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_ConfigWindow)
#include "tst_configwindow.moc"
