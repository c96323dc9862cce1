#include "state/modbrowserlink.h"
#include "device/controllerwindow.h"
#include "device/frmLogin.h"
#include "device/loginmessages.h"
#include "device/uiwaitfeedback.h"
#include "fakes.h"
#include "garden.h"
#include "probes.h"
#include "screenshots.h"
#include "sequences.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The smallest controller window: a reply box and a Cancel button. Opening
// it logs in with the given texts and shows it once the password was
// accepted.
class TestTarget : public ControllerWindow
{
public:
    TestTarget(modbrowserlink &link, Platform &platform, LoginTexts texts)
        : ControllerWindow(link.session, link.defaultPassword, platform)
        , m_texts(std::move(texts))
    {
        auto *layout = new QVBoxLayout(this);
        cancel = new QPushButton(QStringLiteral("Cancel"), this);
        layout->addWidget(cancel);
        connect(this, &ControllerWindow::opened, this, [this] { ++opens; });
        connect(this, &ControllerWindow::closed, this, [this] { ++closes; });
    }

    void open() override
    {
        run([this] { return logInAndShow(); });
    }

    QPushButton *cancel;
    // Assigned only after logIn has finished; until then it keeps its default value, so read it
    // once the sequence is idle.
    LoginReply login; // how the last login ended
    int opens = 0;
    int closes = 0;

private:
    QCoro::Task<> logInAndShow()
    {
        // The texts are a member, so they live as long as the window and not just until the
        // coroutine first suspends.
        login = co_await logIn(m_texts);
        // Without acceptance showOpened is skipped, so opens stays 0 and the window is never
        // shown.
        if (login.accepted())
            showOpened();
    }

    LoginTexts m_texts;
};

// The test windows' login texts.
LoginTexts loginTexts()
{
    return testWindowLoginTexts();
}

// A login window script: optionally types a password, then clicks a button.
std::function<void(QDialog &)> clickLogin(const char *button, const QString *password = nullptr)
{
    // Copies the text now, so the script does not depend on the caller's string when it runs
    // later. The button name is kept as a bare pointer, which suits the literals passed here.
    QString typed = password ? *password : QString();
    // A null pointer leaves the box as the dialog filled it, while a pointer to an empty string
    // clears it. Both give an empty typed text, so this flag has to tell them apart.
    const bool type = password != nullptr;
    return [button, typed, type](QDialog &dialog) {
        if (type)
            dialog.findChild<QLineEdit *>(QStringLiteral("txtPassword"))->setText(typed);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    };
}

void selectController(modbrowserlink &link)
{
    Garden::select(link.session);
}

} // namespace

// Lets the reply table carry a fetch result as a column; addColumn and QFETCH need the type known
// to the meta-type system.
Q_DECLARE_METATYPE(HttpFetch::Result)

class tst_Login : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row, so a window left behind is
    // reported against the row that left it.
    void cleanup();
    void loginWindowOffersDefaultPassword();
    void cancelSendsNothing();
    void emptyPasswordIsOneBlank();
    void reply_data();
    void reply();
    void slowLogin_panelCancelIsNoResponse();
    void messages_data();
    void messages();
};

void tst_Login::cleanup()
{
    VERIFY_NO_WINDOW_LEFT();
}

void tst_Login::loginWindowOffersDefaultPassword()
{
    modbrowserlink link;
    link.defaultPassword = QStringLiteral("tulip");
    frmLogin login(link.session, link.defaultPassword);
    auto *box = login.findChild<QLineEdit *>(QStringLiteral("txtPassword"));
    QCOMPARE(login.windowTitle(), QStringLiteral("Login"));
    QCOMPARE(box->text(), QStringLiteral("tulip"));
    // The whole default is selected, so the first key typed replaces it.
    QCOMPARE(box->selectedText(), QStringLiteral("tulip"));
    QCOMPARE(box->echoMode(), QLineEdit::Password);
    QCOMPARE(login.findChild<QLabel *>(QStringLiteral("Label2"))->text(),
        QStringLiteral("The default password is: tulip"));
    QVERIFY(login.findChild<QPushButton *>(QStringLiteral("cmdOK"))->isDefault());
    Screenshot::take(login, QStringLiteral("frmLogin"));
}

void tst_Login::cancelSendsNothing()
{
    TestPlatform test;
    modbrowserlink link;
    selectController(link);
    // Leftovers of an earlier login: cancelling must clear both the password and the changesSent
    // mark, as checked below.
    link.session.password = QStringLiteral("left over");
    link.session.changesSent = true;
    TestTarget target(link, test.platform, loginTexts());
    test.modal.scripts << clickLogin("cmdCancel");

    QVERIFY(!openWindow(target));
    QVERIFY(target.login.cancelled);
    QVERIFY(!target.login.accepted());
    QVERIFY(!target.login.answered());
    QCOMPARE(test.modal.ran, QStringList { QStringLiteral("frmLogin") });
    QVERIFY(test.http->urls.isEmpty());
    QVERIFY(test.prompt.shown.isEmpty());
    QCOMPARE(link.session.password, QString());
    QVERIFY(!link.session.LoginSucceeded);
    QVERIFY(!link.session.changesSent);
    QCOMPARE(target.opens, 0);
    // The window counts as closed once although it never opened, so code waiting for closed still
    // hears of a cancelled login.
    QCOMPARE(target.closes, 1);
    QVERIFY(!target.isVisible());
}

void tst_Login::emptyPasswordIsOneBlank()
{
    TestPlatform test;
    modbrowserlink link;
    selectController(link);
    TestTarget target(link, test.platform, loginTexts());
    // Passed by pointer to clear the box, which differs from passing no password at all.
    const QString empty;
    test.modal.scripts << clickLogin("cmdOK", &empty);
    test.http->answers << FakeHttpFetch::body(QStringLiteral("ur:admin<br>"));

    QVERIFY(openWindow(target));
    // The URL ends in a single blank after lp=, which is what an empty password is sent as.
    QCOMPARE(
        test.http->urls, QStringList { QStringLiteral("http://198.18.0.11:80/ergetcfg.cgi?lu=admin&lp= ") });
    QCOMPARE(link.session.baseUrl, QStringLiteral("http://198.18.0.11:80/ergetcfg.cgi"));
    target.close();
    QVERIFY(waitIdle(target));
}

// An empty message column means that no prompt may appear. The opened and answered columns differ
// on purpose: a refused password is still an answer, while a time-out is none.
void tst_Login::reply_data()
{
    QTest::addColumn<HttpFetch::Result>("answer");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("message");

    const QString noResponse = LoginMessages::noResponse();
    const QString refused = LoginMessages::passwordRefused();
    // Blanks around the name after ur: are ignored, but its case counts: " admin " is accepted
    // here and "Admin" is refused below.
    const auto accepted = FakeHttpFetch::body(QStringLiteral("un:Garden<br>ur: admin <br>"));

    QTest::newRow("accepted") << accepted << true << true << "";
    QTest::newRow("wrong password")
        << FakeHttpFetch::body(QStringLiteral("ur:<br>")) << false << true << refused;
    QTest::newRow("other case refused")
        << FakeHttpFetch::body(QStringLiteral("ur:Admin<br>")) << false << true << refused;
    // A body of nothing but blanks is treated like a time-out, not like a refusal.
    QTest::newRow("blanks only")
        << FakeHttpFetch::body(QStringLiteral("    ")) << false << false << noResponse;
    QTest::newRow("time-out")
        << FakeHttpFetch::failure(HttpFetch::TimeoutError) << false << false << noResponse;
    // A page without the ur: field still counts as an answer, so the user is told of a refused
    // password and not of a missing response.
    QTest::newRow("html error page")
        << FakeHttpFetch::body(QStringLiteral("<html><h1>404 Not Found</h1></html>")) << false
        << true << refused;
    QTest::newRow("connection refused")
        << FakeHttpFetch::failure(HttpFetch::ConnectionRefusedError) << false << false
        << LoginMessages::transportFailure(35762, QStringLiteral("scripted failure 35762"));
}

void tst_Login::reply()
{
    QFETCH(HttpFetch::Result, answer);
    QFETCH(bool, opened);
    QFETCH(bool, answered);
    QFETCH(QString, message);

    TestPlatform test;
    modbrowserlink link;
    selectController(link);
    TestTarget target(link, test.platform, loginTexts());
    // The trailing blank is deliberate: it must reach both the URL and the session untrimmed.
    const QString password = QStringLiteral("Secret ");
    test.modal.scripts << clickLogin("cmdOK", &password);
    test.http->answers << answer;

    QCOMPARE(openWindow(target), opened);
    QCOMPARE(test.http->urls,
        QStringList { QStringLiteral("http://198.18.0.11:80/ergetcfg.cgi?lu=admin&lp=Secret ") });
    QCOMPARE(link.session.password, password);
    // The raw body is kept whatever the outcome, so a refused reply can still be examined.
    QCOMPARE(target.login.login.reply.body(), answer.body);
    QCOMPARE(target.login.accepted(), opened);
    QCOMPARE(target.login.answered(), answered);
    QCOMPARE(target.isVisible(), opened);
    QCOMPARE(target.opens, opened ? 1 : 0);
    QCOMPARE(target.closes, opened ? 0 : 1);
    if (message.isEmpty()) {
        QVERIFY(test.prompt.shown.isEmpty());
    } else {
        QCOMPARE(test.prompt.shown.size(), 1);
        QCOMPARE(test.prompt.shown[0].text, message);
        QCOMPARE(test.prompt.shown[0].icon, Prompt::Exclamation);
        QCOMPARE(test.prompt.shown[0].buttons, Prompt::Ok);
        QCOMPARE(test.prompt.shown[0].title, QStringLiteral("Verdaline Admin"));
    }
    // Only the accepted row still has a window on screen here; the wait lets its sequence end
    // before the target is destroyed.
    target.close();
    QVERIFY(waitIdle(target));
    QVERIFY(!target.isVisible());
}

// A login that takes over a second: the window is not on screen yet, so the
// wait panel is a small window of its own; its Cancel ends the login as a
// time-out would.
void tst_Login::slowLogin_panelCancelIsNoResponse()
{
    TestPlatform test;
    modbrowserlink link;
    selectController(link);
    TestTarget target(link, test.platform, loginTexts());
    test.modal.scripts << clickLogin("cmdOK");
    test.http->answers << FakeHttpFetch::body(QStringLiteral("ur:admin<br>"));
    // Holds every request, so the queued answer stays unused and the login can end only by the
    // cancel.
    test.http->hangs = [](const QString &) { return true; };

    // Opened directly, because the test has to act while the login is still running.
    target.open();
    QCOMPARE(test.http->held.size(), 1);
    QVERIFY(target.running());
    WaitPanel *panel = nullptr;
    // The panel appears only after a delay, so the condition fetches it again on each poll, for up
    // to five seconds.
    QTRY_VERIFY_WITH_TIMEOUT((panel = target.sequence().panel()), 5000);
    QVERIFY(panel->isWindow());
    QVERIFY(!panel->isModal());
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("lblWaitSubject"))->text(),
        QStringLiteral("Waiting for Garden (198.18.0.11)"));
    QCOMPARE(
        panel->findChild<QLabel *>(QStringLiteral("lblWaitStep"))->text(), QStringLiteral("Logging in…"));
    QTest::mouseClick(panel->cancelButton(), Qt::LeftButton);

    QVERIFY(waitIdle(target));
    QVERIFY(!target.sequence().panel());
    QCOMPARE(test.prompt.texts(), QStringList { LoginMessages::noResponse() });
    QVERIFY(!target.login.answered());
    QCOMPARE(target.closes, 1);
    QVERIFY(!target.isVisible());
    // The scripted answer was never taken: nothing was answered after the cancel.
    QCOMPARE(test.http->answers.size(), 1);
    // Still one request: the cancel did not lead to a second try.
    QCOMPARE(test.http->urls.size(), 1);
}

// Every message of the login exchange, letter for letter; the other tests
// compare against the constants.
void tst_Login::messages_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");

    using namespace LoginMessages;
    QTest::newRow("noResponse") << noResponse()
                                << "No Response from Selected Device.  Check Device. Re-broadcast";
    QTest::newRow("passwordRefused") << passwordRefused() << "Password Not Accepted.";
    QTest::newRow("transportFailure")
        << transportFailure(35762, QStringLiteral("Connection refused"))
        << "Could Not Connect to the Selected Device. Error= 35762  (Connection refused)";
    // With an empty text the two blanks and the parentheses are left out as well, so the message
    // ends at the number.
    QTest::newRow("transportFailure, no text")
        << transportFailure(35761, QString()) << "Could Not Connect to the Selected Device. Error= 35761";
}

void tst_Login::messages()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(message, text);
}

QTEST_MAIN(tst_Login)
#include "tst_login.moc"
