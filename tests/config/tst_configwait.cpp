// Clicks go to the window first, as a user's do, not straight to the widget.
#define QTEST_QPA_MOUSE_HANDLING

#include "config/configmessages.h"
#include "config/configsnapshot.h"
#include "configfixture.h"
#include "configupdatecases.h"
#include "device/uiwaitfeedback.h"
#include "probes.h"
#include "service/frmServiceTest.h"
#include "service/servicemessages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

// Feedback during a wait: the wait panel of the configuration window and of
// the scheduling host test, its Cancel, and input made during the wait.

namespace {

const QString login = QStringLiteral("?lu=admin&lp=qz");

// The answers of a controller called Garden; the first request for hangOn
// (a query on ergetcfg.cgi) hangs until cancelled.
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

// The close a window manager sends when the user clicks the title bar's X.
void closeFromWindowManager(QWidget &window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(window.windowHandle(), &event);
}

enum class CancelBy { Click, Escape };

void pressCancel(WaitPanel &panel, CancelBy by)
{
    if (by == CancelBy::Click)
        QTest::mouseClick(panel.cancelButton(), Qt::LeftButton);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

} // namespace

Q_DECLARE_METATYPE(CancelBy)

class tst_ConfigWait : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void cancel_actsAsTimeout_data();
    void cancel_actsAsTimeout();
    void inputDuringWait_isDropped();
    void serviceTest_cancelIsNoConnection_closeDropped();
    void quickRequest_showsNoPanel();
};

void tst_ConfigWait::cleanup()
{
    QVERIFY2(Probe::visibleWindows().isEmpty(), qPrintable(Probe::visibleWindows().join(u' ')));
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
    QTest::addColumn<bool>("opened");

    const Edit renameAndPort = [](QWidget &w) {
        setText(w, "txtdname", "Orchard");
        setText(w, "txthport", "8080");
    };
    // As "a time-out goes on" of the update cases: the update carries on
    // with its next step.
    const QStringList update { login, login, "?ld=Orchard", "?lh=8080", "?m=r", "" };
    QTest::newRow("update step, Cancel clicked")
        << renameAndPort << "?ld=Orchard" << CancelBy::Click << "Sending the update" << false << update
        << ConfigMessages::updateCompleteReset() << false;
    QTest::newRow("update step, Escape")
        << renameAndPort << "?ld=Orchard" << CancelBy::Escape << "Sending the update" << false << update
        << ConfigMessages::updateCompleteReset() << false;
    const Edit mask = [](QWidget &w) { setText(w, "txtnm_2", "255"); };
    QTest::newRow("restart") << mask << "?m=r" << CancelBy::Click << "Restarting the controller" << false
                             << QStringList { login, login, "?k0A=255&k0B=255&k0C=255&k0D=0", "?m=r", "" }
                             << ConfigMessages::updateCompleteReset() << false;
    // The window is not on screen yet: the panel is a window of its own, and
    // the window stays closed as after a login that timed out.
    QTest::newRow("login before the window opens")
        << Edit() << login << CancelBy::Click << "Reading the configuration" << true << QStringList { login }
        << ConfigMessages::noResponse() << false;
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
    bool checked = false;
    f.test.http->whileHanging = [&] {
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
        pressCancel(panel, cancelBy);
        checked = true;
    };
    answerAndHangOnce(f, hangOn);

    if (edit) {
        QVERIFY(w.loadConfiguration());
        edit(w);
        click(w, "cmdAction_0");
    } else {
        QVERIFY(!w.loadConfiguration());
    }

    QVERIFY(checked);
    QStringList urls;
    for (const QString &q : queries)
        urls << f.url(q);
    QCOMPARE(f.test.http->urls, urls);
    QCOMPARE(f.test.prompt.texts(), QStringList { message });
    QVERIFY(!w.isVisible());
    QCOMPARE(panelCount(), 0);
    QVERIFY(!QApplication::overrideCursor());
}

// Keys, clicks and a close made during an update act neither during the wait
// nor after it.
void tst_ConfigWait::inputDuringWait_isDropped()
{
    ConfigFixture f;
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    frmVD8Config &w = f.window();
    answerAndHangOnce(f, QStringLiteral("?ld=Orchard"));
    QVERIFY(w.loadConfiguration());
    setText(w, "txtdname", "Orchard");
    auto *name = control<QLineEdit>(w, "txtdname");
    auto *testHost = control<QPushButton>(w, "cmdAction_4");

    bool checked = false;
    f.test.http->whileHanging = [&] {
        // Before the panel shows and while it does.
        QTest::keyClicks(name, QStringLiteral("xy"));
        QTest::mouseClick(testHost, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(shownPanel(), 5000);
        WaitPanel &panel = *shownPanel();
        QTest::mouseClick(testHost, Qt::LeftButton);
        QTest::keyClick(name, Qt::Key_Backspace);
        QTest::keyClick(testHost, Qt::Key_Space);
        closeFromWindowManager(w);
        QVERIFY(w.isVisible());
        QCOMPARE(panel.cancelButton(), QApplication::focusWidget());
        QCOMPARE(name->text(), QStringLiteral("Orchard"));
        QTest::mouseClick(panel.cancelButton(), Qt::LeftButton);
        checked = true;
    };
    click(w, "cmdAction_0");
    QVERIFY(checked);
    // Whatever was left over has had its chance to act.
    QTest::qWait(50);

    QCOMPARE(name->text(), QStringLiteral("Orchard"));
    QCOMPARE(f.test.modal.ran, QStringList { QStringLiteral("frmLogin") });
    QCOMPARE(f.test.http->urls,
        (QStringList { f.url(login), f.url(login), f.url("?ld=Orchard"), f.url("?m=r"), f.url("") }));
    QCOMPARE(f.test.prompt.texts(), QStringList { ConfigMessages::updateCompleteReset() });
    // The update's own close, once.
    QCOMPARE(f.closed->count(), 1);
}

// The scheduling host test: Cancel gives its time-out verdict; a close or a
// click on its Cancel during the wait does not close it, then or later.
void tst_ConfigWait::serviceTest_cancelIsNoConnection_closeDropped()
{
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
    bool checked = false;
    test.http->whileHanging = [&] {
        QTRY_VERIFY_WITH_TIMEOUT(shownPanel(), 5000);
        WaitPanel &panel = *shownPanel();
        QCOMPARE(panel.window(), &w);
        QCOMPARE(labelText(panel, "lblWaitSubject"), QStringLiteral("Waiting for sched.example.net"));
        QCOMPARE(labelText(panel, "lblWaitStep"), QStringLiteral("Testing the scheduling host…"));
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cmdAction_4")), Qt::LeftButton);
        closeFromWindowManager(w);
        QVERIFY(w.isVisible());
        QTest::mouseClick(panel.cancelButton(), Qt::LeftButton);
        checked = true;
    };
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cmdAction_0")), Qt::LeftButton);
    QVERIFY(checked);
    QTest::qWait(50);

    QVERIFY(w.isVisible());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblResult_0"))->text(), QStringLiteral("No Access"));
    QCOMPARE(w.findChild<QPlainTextEdit *>(QStringLiteral("txthttp"))->toPlainText(),
        ServiceMessages::noConnection());
    QVERIFY(test.prompt.shown.isEmpty());
    QCOMPARE(test.http->urls.size(), 1);
    w.close();
}

// A request that answers within the second shows nothing.
void tst_ConfigWait::quickRequest_showsNoPanel()
{
    ConfigFixture f;
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    frmVD8Config &w = f.window();
    int panelsSeen = 0;
    f.test.http->responder = [&](const QString &url) {
        // The event loop runs during the request, as it does on a network.
        QTest::qWait(100);
        panelsSeen += panelCount();
        return FakeHttpFetch::body(url.contains(QLatin1String("?lu=")) ? configReply() : QString());
    };
    QVERIFY(w.loadConfiguration());
    setText(w, "txtaccount", "42");
    click(w, "cmdAction_0");
    QCOMPARE(f.test.http->urls.size(), 4);
    QCOMPARE(panelsSeen, 0);
    QCOMPARE(panelCount(), 0);
}

QTEST_MAIN(tst_ConfigWait)
#include "tst_configwait.moc"
