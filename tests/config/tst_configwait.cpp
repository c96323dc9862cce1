// Clicks go to the window first, as a user's do, not straight to the widget.
#define QTEST_QPA_MOUSE_HANDLING

#include "config/configmessages.h"
#include "state/configsnapshot.h"
#include "configfixture.h"
#include "configupdatecases.h"
#include "device/uiwaitfeedback.h"
#include "probes.h"
#include "service/frmServiceTest.h"
#include "service/servicemessages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>
#include <QtTest>

// Feedback during a wait: the wait panel of the configuration window and of
// the scheduling host test, its Cancel, the controls disabled during the
// wait and the window closed or destroyed in the middle of a request.

namespace {

const QString login = QStringLiteral("?lu=admin&lp=qz");

// The answers of a controller called Garden; the first request for hangOn
// (a query on ergetcfg.cgi) is held until released or cancelled.
void answerAndHangOnce(ConfigFixture &f, const QString &hangOn)
{
    const QString base = f.base();
    auto logins = std::make_shared<int>(0);
    f.test.http->responder = [=](const QString &url) {
        const QString query = url.mid(base.size());
        if (query.startsWith(QStringLiteral("?lu=admin"))) {
            ++*logins;
            return FakeHttpFetch::body(configReply());
        }
        return FakeHttpFetch::body(QString());
    };
    auto hung = std::make_shared<bool>(false);
    f.test.http->hangs = [=](const QString &url) {
        if (*hung || url != base + hangOn)
            return false;
        *hung = true;
        return true;
    };
}

// The wait panel on screen, or null.
WaitPanel *shownPanel()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *panel = qobject_cast<WaitPanel *>(widget);
        if (panel && panel->isVisible())
            return panel;
    }
    return nullptr;
}

int panelCount()
{
    int count = 0;
    for (QWidget *widget : QApplication::allWidgets())
        count += qobject_cast<WaitPanel *>(widget) ? 1 : 0;
    return count;
}

QString labelText(const QWidget &panel, const char *name)
{
    return panel.findChild<QLabel *>(QLatin1String(name))->text();
}

// Everything the panel shows or tells a screen reader.
QStringList panelTexts(const WaitPanel &panel)
{
    QStringList texts { panel.windowTitle(), panel.accessibleName(), panel.accessibleDescription() };
    for (const QLabel *label : panel.findChildren<QLabel *>())
        texts << label->text();
    texts << panel.cancelButton()->text() << panel.cancelButton()->accessibleName()
          << panel.cancelButton()->accessibleDescription();
    return texts;
}

enum class CancelBy { Click, Escape };

void pressCancel(WaitPanel &panel, CancelBy by)
{
    if (by == CancelBy::Click)
        QTest::mouseClick(panel.cancelButton(), Qt::LeftButton);
    else
        QTest::keyClick(panel.cancelButton(), Qt::Key_Escape);
}

// True once everything posted to the event loop so far has been delivered
// (a resumption the fake fetch posted, for one).
bool postedEventsDelivered()
{
    bool delivered = false;
    QTimer::singleShot(0, [&delivered] { delivered = true; });
    return QTest::qWaitFor([&delivered] { return delivered; }, 5000);
}

// Another window of the program: the wait must not block it.
struct OtherWindow
{
    OtherWindow()
    {
        button = new QPushButton(QStringLiteral("Other"), &window);
        window.setObjectName(QStringLiteral("otherWindow"));
        window.show();
        clicks = std::make_unique<QSignalSpy>(button, &QPushButton::clicked);
    }
    QWidget window;
    QPushButton *button;
    std::unique_ptr<QSignalSpy> clicks;
};

} // namespace

Q_DECLARE_METATYPE(CancelBy)

class tst_ConfigWait : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void cancel_actsAsTimeout_data();
    void cancel_actsAsTimeout();
    void clickOnDisabledControl_hasNoEffect();
    void closedMidRequest_sendsNothingMore_data();
    void closedMidRequest_sendsNothingMore();
    void closedWithSilentController_goesAtOnce_data();
    void closedWithSilentController_goesAtOnce();
    void destroyedMidRequest_data();
    void destroyedMidRequest();
    void serviceTest_duringWait_data();
    void serviceTest_duringWait();
    void quickRequest_showsNoPanel();
};

void tst_ConfigWait::cleanup()
{
    VERIFY_NO_WINDOW_LEFT();
    QCOMPARE(panelCount(), 0);
}

void tst_ConfigWait::cancel_actsAsTimeout_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("hangOn");
    QTest::addColumn<CancelBy>("cancelBy");
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("ownWindow");
    QTest::addColumn<QStringList>("queries");
    QTest::addColumn<QString>("message");

    const Edit renameAndPort = [](QWidget &w) {
        setText(w, "txtdname", "Orchard");
        setText(w, "txthport", "8080");
    };
    // As "a time-out goes on" of the update cases: the update carries on
    // with its next step.
    const QStringList update { login, login, "?ld=Orchard", "?lh=8080", "?m=r", "" };
    QTest::newRow("update step, Cancel clicked")
        << renameAndPort << "?ld=Orchard" << CancelBy::Click << "Sending the update" << false << update
        << ConfigMessages::updateCompleteReset();
    QTest::newRow("update step, Escape")
        << renameAndPort << "?ld=Orchard" << CancelBy::Escape << "Sending the update" << false << update
        << ConfigMessages::updateCompleteReset();
    const Edit mask = [](QWidget &w) { setText(w, "txtnm_2", "255"); };
    QTest::newRow("restart") << mask << "?m=r" << CancelBy::Click << "Restarting the controller" << false
                             << QStringList { login, login, "?k0A=255&k0B=255&k0C=255&k0D=0", "?m=r", "" }
                             << ConfigMessages::updateCompleteReset();
    // The window is not on screen yet: the panel is a window of its own, and
    // the window stays closed as after a login that timed out.
    QTest::newRow("login before the window opens")
        << Edit() << login << CancelBy::Click << "Reading the configuration" << true << QStringList { login }
        << ConfigMessages::noResponse();
    QTest::newRow("login before the window opens, Escape")
        << Edit() << login << CancelBy::Escape << "Reading the configuration" << true << QStringList { login }
        << ConfigMessages::noResponse();
}

void tst_ConfigWait::cancel_actsAsTimeout()
{
    QFETCH(Edit, edit);
    QFETCH(QString, hangOn);
    QFETCH(CancelBy, cancelBy);
    QFETCH(QString, step);
    QFETCH(bool, ownWindow);
    QFETCH(QStringList, queries);
    QFETCH(QString, message);

    ConfigFixture f;
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    frmVD8Config &w = f.window();
    answerAndHangOnce(f, hangOn);
    OtherWindow other;
    if (edit) {
        QVERIFY(openWindow(w));
        edit(w);
        click(w, "cmdAction_0");
    } else {
        w.open();
    }

    QTRY_VERIFY_WITH_TIMEOUT(shownPanel(), 5000);
    WaitPanel &panel = *shownPanel();
    QCOMPARE(labelText(panel, "lblWaitSubject"), QStringLiteral("Waiting for Garden (198.18.0.11)"));
    QCOMPARE(labelText(panel, "lblWaitStep"), step + QStringLiteral("…"));
    QCOMPARE(panel.isWindow(), ownWindow);
    if (!ownWindow)
        QCOMPARE(panel.window(), &w);
    QCOMPARE(panel.cancelButton()->accessibleName(), QStringLiteral("Cancel"));
    QVERIFY(!panel.accessibleName().isEmpty());
    QTRY_COMPARE(QApplication::focusWidget(), panel.cancelButton());
    // The URL carries the password: none of it is shown.
    for (const QString &text : panelTexts(panel)) {
        QVERIFY2(!text.contains(QLatin1String("qz")) && !text.contains(QLatin1String("http"))
                && !text.contains(QLatin1String("ergetcfg")),
            qPrintable(text));
    }
    // The panel blocks no other window.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!panel.window()->isModal());
    QTest::mouseClick(other.button, Qt::LeftButton);
    QCOMPARE(other.clicks->count(), 1);

    pressCancel(panel, cancelBy);
    QVERIFY(waitIdle(w));
    QStringList urls;
    for (const QString &q : queries)
        urls << f.url(q);
    QCOMPARE(f.test.http->urls, urls);
    QCOMPARE(f.test.prompt.texts(), QStringList { message });
    QVERIFY(!w.isVisible());
    QCOMPARE(f.closed->count(), 1);
    QCOMPARE(panelCount(), 0);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
}

// Keys and clicks on the controls that are disabled during an update act
// neither during the wait nor after it; the update goes on as without them.
void tst_ConfigWait::clickOnDisabledControl_hasNoEffect()
{
    ConfigFixture f;
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    frmVD8Config &w = f.window();
    answerAndHangOnce(f, QStringLiteral("?ld=Orchard"));
    QVERIFY(openWindow(w));
    setText(w, "txtdname", "Orchard");
    auto *name = control<QLineEdit>(w, "txtdname");
    const QList<QPushButton *> buttons { control<QPushButton>(w, "cmdAction_0"),
        control<QPushButton>(w, "cmdAction_1"), control<QPushButton>(w, "cmdAction_2"),
        control<QPushButton>(w, "cmdAction_3"), control<QPushButton>(w, "cmdAction_4") };
    const auto actOnEverything = [&] {
        QTest::keyClicks(name, QStringLiteral("xy"));
        QTest::keyClick(name, Qt::Key_Backspace);
        for (QPushButton *button : buttons) {
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::keyClick(button, Qt::Key_Space);
        }
    };

    click(w, "cmdAction_0");
    QCOMPARE(f.test.http->held.size(), 1);
    QVERIFY(!name->isEnabled());
    for (QPushButton *button : buttons)
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
    // Before the panel shows and while it does.
    actOnEverything();
    QTRY_VERIFY_WITH_TIMEOUT(shownPanel(), 5000);
    actOnEverything();
    QCOMPARE(name->text(), QStringLiteral("Orchard"));
    QCOMPARE(f.test.http->urls.size(), 3);

    QVERIFY(f.test.http->release());
    QVERIFY(waitIdle(w));
    QVERIFY(postedEventsDelivered());
    QCOMPARE(name->text(), QStringLiteral("Orchard"));
    QCOMPARE(f.test.modal.ran, QStringList { QStringLiteral("frmLogin") });
    QCOMPARE(f.test.print->dialogs, 0);
    QCOMPARE(f.test.http->urls,
        (QStringList { f.url(login), f.url(login), f.url("?ld=Orchard"), f.url("?m=r"), f.url("") }));
    QCOMPARE(f.test.prompt.texts(), QStringList { ConfigMessages::updateCompleteReset() });
    // The update's own close, once.
    QCOMPARE(f.closed->count(), 1);
    QCOMPARE(f.restarted->count(), 1);
}

void tst_ConfigWait::closedMidRequest_sendsNothingMore_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("button"); // null: the opening's login
    QTest::addColumn<QString>("hangOn");
    QTest::addColumn<QStringList>("queries");
    QTest::addColumn<bool>("restarted");

    const Edit none = [](QWidget &) {};
    const Edit rename = [](QWidget &w) { setText(w, "txtdname", "Orchard"); };
    QTest::newRow("update step") << rename << "cmdAction_0"
                                 << "?ld=Orchard" << QStringList { login, login, "?ld=Orchard" } << false;
    // The controller was told to restart: the main window looks for it again.
    QTest::newRow("waiting for the restart")
        << rename << "cmdAction_0"
        << "" << QStringList { login, login, "?ld=Orchard", "?m=r", "" } << true;
    QTest::newRow("login before the window opens")
        << none << QString() << login << QStringList { login } << false;
}

// The window closed while a request is out: the request is abandoned, the
// window sends nothing after it (no logout either), hides and says closed.
void tst_ConfigWait::closedMidRequest_sendsNothingMore()
{
    QFETCH(Edit, edit);
    QFETCH(QString, button);
    QFETCH(QString, hangOn);
    QFETCH(QStringList, queries);
    QFETCH(bool, restarted);

    ConfigFixture f;
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    frmVD8Config &w = f.window();
    answerAndHangOnce(f, hangOn);
    if (button.isNull()) {
        w.open();
    } else {
        QVERIFY(openWindow(w));
        edit(w);
        click(w, button);
    }
    QCOMPARE(f.test.http->held.size(), 1);
    QVERIFY(w.running());
    const int cancels = f.test.http->cancels;

    // The close box of the window on screen; the program's close of the
    // window that is still logging in.
    if (w.isVisible())
        closeFromWindowManager(w);
    else
        w.close();
    QVERIFY(f.test.http->held.isEmpty());
    QCOMPARE(f.test.http->cancels, cancels + 1);
    QVERIFY(waitIdle(w));
    QVERIFY(postedEventsDelivered());

    QStringList urls;
    for (const QString &q : queries)
        urls << f.url(q);
    QCOMPARE(f.test.http->urls, urls);
    QVERIFY(f.test.prompt.shown.isEmpty());
    QVERIFY(!w.isVisible());
    QCOMPARE(f.closed->count(), 1);
    QCOMPARE(f.restarted->count(), restarted ? 1 : 0);
    QVERIFY(!f.link.session.configRead);
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);

    // The window opens again as before.
    f.test.http->hangs = {};
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    QVERIFY(openWindow(w));
    QVERIFY(control<QPushButton>(w, "cmdAction_0")->isEnabled());
    w.close();
    QVERIFY(waitIdle(w));
    QCOMPARE(f.test.http->urls.mid(urls.size()), (QStringList { f.url(login), f.url("?m=o") }));
}

void tst_ConfigWait::closedWithSilentController_goesAtOnce_data()
{
    QTest::addColumn<QString>("how"); // "close box" or the Cancel button's name
    QTest::addColumn<QStringList>("behind"); // what goes out once the logout is answered

    QTest::newRow("close box") << QString() << QStringList();
    // Cancel ends the session, and the close ends it again.
    QTest::newRow("Cancel") << QStringLiteral("cmdAction_2") << QStringList { QStringLiteral("?m=o") };
}

// The logout of a closed window goes on behind it: the window is gone at
// once, and the next login to that controller waits for the logout.
void tst_ConfigWait::closedWithSilentController_goesAtOnce()
{
    QFETCH(QString, how);
    QFETCH(QStringList, behind);

    ConfigFixture f;
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    frmVD8Config &w = f.window();
    answerAndHangOnce(f, QStringLiteral("?m=o"));
    QVERIFY(openWindow(w));
    if (how.isEmpty())
        closeFromWindowManager(w);
    else
        QTest::mouseClick(control<QPushButton>(w, how), Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(f.closed->count(), 1);
    QCOMPARE(f.test.http->held.size(), 1);
    QVERIFY(!w.running());

    QStringList urls { f.url(login), f.url("?m=o") };
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    w.open();
    QTest::qWait(300);
    QCOMPARE(f.test.http->urls, urls);
    QVERIFY(!w.isVisible());

    QVERIFY(f.test.http->release());
    QVERIFY(waitIdle(w));
    QVERIFY(w.isVisible());
    for (const QString &q : behind)
        urls << f.url(q);
    urls << f.url(login);
    QCOMPARE(f.test.http->urls, urls);
    w.close();
    QTRY_COMPARE(f.test.http->urls.size(), urls.size() + 1);
    QCOMPARE(f.test.http->urls.last(), f.url("?m=o"));
}

void tst_ConfigWait::destroyedMidRequest_data()
{
    QTest::addColumn<QString>("hangOn");
    QTest::addColumn<bool>("panelUp");

    QTest::newRow("update step") << "?ld=Orchard" << false;
    QTest::newRow("update step, wait panel up") << "?ld=Orchard" << true;
    QTest::newRow("login") << login << false;
    QTest::newRow("login, wait panel up in its own window") << login << true;
}

// The window destroyed while its request is out: nothing of it runs later,
// and its wait panel goes with it.
void tst_ConfigWait::destroyedMidRequest()
{
    QFETCH(QString, hangOn);
    QFETCH(bool, panelUp);

    ConfigFixture f;
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    frmVD8Config &w = f.window();
    answerAndHangOnce(f, hangOn);
    if (hangOn == login) {
        w.open();
    } else {
        QVERIFY(openWindow(w));
        setText(w, "txtdname", "Orchard");
        click(w, "cmdAction_0");
    }
    QCOMPARE(f.test.http->held.size(), 1);
    if (panelUp)
        QTRY_VERIFY_WITH_TIMEOUT(shownPanel(), 5000);
    const int sent = f.test.http->urls.size();

    f.form.reset();
    QVERIFY(f.test.http->held.isEmpty());
    QCOMPARE(panelCount(), 0);
    QVERIFY(postedEventsDelivered());
    QCOMPARE(f.test.http->urls.size(), sent);
    QVERIFY(f.test.prompt.shown.isEmpty());
    QCOMPARE(f.closed->count(), 0);
    QVERIFY(!QApplication::overrideCursor());
}

void tst_ConfigWait::serviceTest_duringWait_data()
{
    QTest::addColumn<QString>("stop"); // how the wait ends

    QTest::newRow("wait panel's Cancel") << "panel";
    QTest::newRow("close box") << "close box";
    QTest::newRow("the window's Cancel") << "cmdAction_4";
}

// The scheduling host test: the wait panel's Cancel gives the time-out's
// verdict; the window's close box and its Cancel stay live and end the test
// with the window.
void tst_ConfigWait::serviceTest_duringWait()
{
    QFETCH(QString, stop);
    TestPlatform test;
    ConfigSnapshot config;
    config.host = QStringLiteral("sched.example.net");
    config.account = QStringLiteral("5550001234");
    config.name = QStringLiteral("Garden");
    frmServiceTest w(config, test.platform);
    QSignalSpy finished(&w, &QDialog::finished);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    test.http->hangs = [](const QString &) { return true; };
    auto *test2 = w.findChild<QPushButton *>(QStringLiteral("cmdAction_1"));

    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cmdAction_0")), Qt::LeftButton);
    QCOMPARE(test.http->held.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(shownPanel(), 5000);
    WaitPanel &panel = *shownPanel();
    QCOMPARE(panel.window(), &w);
    QCOMPARE(labelText(panel, "lblWaitSubject"), QStringLiteral("Waiting for sched.example.net"));
    QCOMPARE(labelText(panel, "lblWaitStep"), QStringLiteral("Testing the scheduling host…"));
    // The other test cannot start meanwhile, then or later.
    QVERIFY(!test2->isEnabled());
    QTest::mouseClick(test2, Qt::LeftButton);

    if (stop == QLatin1String("panel"))
        QTest::mouseClick(panel.cancelButton(), Qt::LeftButton);
    else if (stop == QLatin1String("close box"))
        closeFromWindowManager(w);
    else
        QTest::mouseClick(w.findChild<QPushButton *>(stop), Qt::LeftButton);
    QVERIFY(test.http->held.isEmpty());
    QTRY_VERIFY(!w.sequence().running());
    QVERIFY(postedEventsDelivered());

    QCOMPARE(test.http->urls.size(), 1);
    QVERIFY(test.prompt.shown.isEmpty());
    QCOMPARE(panelCount(), 0);
    if (stop == QLatin1String("panel")) {
        QVERIFY(w.isVisible());
        QCOMPARE(finished.count(), 0);
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblResult_0"))->text(), QStringLiteral("No Access"));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblResult_1"))->text(), QStringLiteral("Not Tested"));
        w.close();
    } else {
        QVERIFY(!w.isVisible());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(w.result(), int(QDialog::Rejected));
    }
    QVERIFY(test2->isEnabled());
}

// A request that answers within the second shows nothing.
void tst_ConfigWait::quickRequest_showsNoPanel()
{
    ConfigFixture f;
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    f.test.http->responder = [](const QString &url) {
        return FakeHttpFetch::body(url.contains(QLatin1String("?lu=")) ? configReply() : QString());
    };
    f.test.http->hangs = [](const QString &) { return true; };
    frmVD8Config &w = f.window();
    int panelsSeen = 0;
    // The event loop runs during the request, as it does on a network.
    const auto answerAfterAWhile = [&] {
        QVERIFY(QTest::qWaitFor([&] { return !f.test.http->held.isEmpty(); }, 5000));
        QTest::qWait(100);
        panelsSeen += panelCount();
        QVERIFY(f.test.http->release());
    };
    w.open();
    answerAfterAWhile();
    QVERIFY(waitIdle(w));
    QVERIFY(w.isVisible());
    setText(w, "txtaccount", "42");
    click(w, "cmdAction_0");
    for (int i = 0; i < 3; ++i)
        answerAfterAWhile();
    QVERIFY(waitIdle(w));
    QCOMPARE(f.test.http->urls, (QStringList { f.url(login), f.url(login), f.url("?li=42"), f.url("?m=o") }));
    QCOMPARE(panelsSeen, 0);
    QCOMPARE(panelCount(), 0);
}

QTEST_MAIN(tst_ConfigWait)
#include "tst_configwait.moc"
