/*
 * Drives the password change and the host test from an open configuration window, with fake HTTP
 * answers, and checks the requests, messages, session password and settings file. openOnGarden
 * logs in through a scripted password window and then clears the recorded requests and windows, so
 * what a test reads later comes from its own clicks. A script for a window must be queued before
 * the click that opens it. Results are compared after waitIdle, when the configuration window has
 * finished its work. Settings files are prepared and loaded before the window opens.
 */
#include "config/passwordmessages.h"
#include "configfixture.h"
#include "probes.h"
#include "service/servicemessages.h"
#include "settings/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using Script = std::function<void(QDialog &)>;
// Lets scripts and HTTP results be used as columns of a data table and fetched by QFETCH.
Q_DECLARE_METATYPE(Script)
Q_DECLARE_METATYPE(HttpFetch::Result)

namespace {

const QString login = QStringLiteral("?lu=admin&lp=qz");
// The change request is the login query with the new password added as lb. The tests type "Ab1"
// and expect "ab1", because the password is sent in lower case.
const QString change = QStringLiteral("?lu=admin&lp=qz&lb=ab1");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // The marker tells a file that was never written from one that is empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeAll(const QString &path, const QByteArray &data)
{
    // The file is closed when the function returns, so the data is on disk before the settings are
    // loaded.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// The change-password window's part: type into both boxes, click a button.
Script typeTwice(const QString &box0, const QString &box1, const char *button = "cmdAction_0")
{
    // Captures by copy, because the script runs after typeTwice has returned. By default it clicks
    // cmdAction_0 to accept; cmdAction_1 cancels.
    return [=](QDialog &dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("txtPassword_0")), box0);
        QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("txtPassword_1")), box1);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    };
}

// Opens the configuration window on the controller listed as Garden; the
// change request gets changeReply.
void openOnGarden(ConfigFixture &f, const HttpFetch::Result &changeReply)
{
    const QString base = f.base();
    // Captures by copy too: the responder stays in use after this function ends, when the caller's
    // changeReply may be gone.
    f.test.http->responder = [=](const QString &url) {
        const QString query = url.mid(base.size());
        // Must come before the login check. A change request also starts with "?lu=admin" and
        // would otherwise be answered with the configuration.
        if (query.contains(QStringLiteral("&lb=")))
            return changeReply;
        if (query.startsWith(QStringLiteral("?lu=admin")))
            return FakeHttpFetch::body(configReply());
        return FakeHttpFetch::body(QString());
    };
    // The login window that comes up during opening takes this script, so a test queues its own
    // scripts after calling openOnGarden.
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    QVERIFY(openWindow(f.window()));
    // Forgets the login traffic and its window, so the tests can compare whole lists and count
    // from index 0.
    f.test.http->urls.clear();
    f.test.http->timeouts.clear();
    f.test.modal.ran.clear();
}

} // namespace

class tst_ConfigDialogs : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void changePassword_data();
    void changePassword();
    void changedPasswordReplacesSavedOne();
    void changedPasswordNotSaved();
    void testHostAccess_data();
    void testHostAccess();
};

void tst_ConfigDialogs::cleanup()
{
    VERIFY_NO_WINDOW_LEFT();
}

void tst_ConfigDialogs::changePassword_data()
{
    QTest::addColumn<Script>("window");
    QTest::addColumn<HttpFetch::Result>("reply");
    QTest::addColumn<QStringList>("queries");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("password"); // the session's afterwards
    QTest::addColumn<QByteArray>("settingsFile");

    // Expected wherever the password did not change: the settings file must not even be created.
    const QByteArray none("<missing>");
    const auto accepted = FakeHttpFetch::body(QStringLiteral("ur: admin<br>un: Garden<br>pw: changed<br>"));
    // The typed "Ab1" is sent, kept in the session and saved as "ab1". The new line has four
    // fields separated by tabs, the last one empty.
    QTest::newRow("accepted") << typeTwice("Ab1", "Ab1") << accepted << QStringList { change }
                              << PasswordMessages::changed() << int(Prompt::Information) << "ab1"
                              << QByteArray("VD8\tGarden\tab1\t\r\n");
    // The controller answered but did not accept the login, so the session keeps "qz". The next
    // two rows fail without an answer and differ in the error number shown.
    QTest::newRow("old password refused")
        << typeTwice("Ab1", "Ab1") << FakeHttpFetch::body("ur: none<br>") << QStringList { change }
        << PasswordMessages::refused() << int(Prompt::Exclamation) << "qz" << none;
    QTest::newRow("no answer") << typeTwice("Ab1", "Ab1") << FakeHttpFetch::failure(HttpFetch::TimeoutError)
                               << QStringList { change }
                               << "An Unexpected Error Occurred while Updating. Error= 35761"
                               << int(Prompt::Exclamation) << "qz" << none;
    QTest::newRow("connection refused")
        << typeTwice("Ab1", "Ab1") << FakeHttpFetch::failure(HttpFetch::ConnectionRefusedError)
        << QStringList { change } << "An Unexpected Error Occurred while Updating. Error= 35762"
        << int(Prompt::Exclamation) << "qz" << none;
    // "QZ" becomes "qz", which is already the password, so nothing is sent and no message appears.
    // The accepting reply is there to expose a request sent by mistake.
    QTest::newRow("same password, other case")
        << typeTwice("QZ", "QZ") << accepted << QStringList {} << "" << 0 << "qz" << none;
    QTest::newRow("cancelled") << typeTwice("Ab1", "Ab1", "cmdAction_1") << accepted << QStringList {} << ""
                               << 0 << "qz" << none;
}

void tst_ConfigDialogs::changePassword()
{
    QFETCH(Script, window);
    QFETCH(HttpFetch::Result, reply);
    QFETCH(QStringList, queries);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(QString, password);
    QFETCH(QByteArray, settingsFile);

    ConfigFixture f;
    openOnGarden(f, reply);
    // Queued after openOnGarden, whose own script has been used up by then.
    f.test.modal.scripts << window;
    click(f.window(), "cmdAction_3");
    QVERIFY(waitIdle(f.window()));

    QCOMPARE(f.test.modal.ran, QStringList { "frmChangePW" });
    QStringList sent;
    // Cuts off the base address, so the rows can list just the queries.
    for (const QString &url : f.test.http->urls)
        sent << url.mid(f.base().size());
    QCOMPARE(sent, queries);
    // An empty message in the row means that no message may appear at all.
    if (message.isEmpty()) {
        QVERIFY(f.test.prompt.shown.isEmpty());
    } else {
        QCOMPARE(f.test.prompt.shown.size(), 1);
        QCOMPARE(f.test.prompt.shown[0].text, message);
        QCOMPARE(int(f.test.prompt.shown[0].icon), icon);
        QCOMPARE(f.test.prompt.shown[0].title, QStringLiteral("Obrin Password Update"));
    }
    QCOMPARE(f.link.session.password, password);
    QCOMPARE(readAll(f.test.paths.filePath(QStringLiteral("OBAdmin.dat"))), settingsFile);
    QVERIFY(f.window().isVisible());

    // The update that follows logs in with the password now in force.
    f.test.http->urls.clear();
    f.test.prompt.clear();
    click(f.window(), "cmdAction_0");
    QVERIFY(waitIdle(f.window()));
    // value(0) gives an empty string if nothing was sent, so a missing request fails the
    // comparison instead of reading past the end.
    QCOMPARE(f.test.http->urls.value(0), f.url(QStringLiteral("?lu=admin&lp=") + password));
}

void tst_ConfigDialogs::changedPasswordReplacesSavedOne()
{
    ConfigFixture f;
    const QString path = f.test.paths.filePath(QStringLiteral("OBAdmin.dat"));
    // The second row is the same controller in other case. Its password must be replaced in place,
    // while its spelling, its last field and the Orchard row stay as they are.
    writeAll(path, "VD8\tOrchard\tx1\tr1\r\nvd8\tgarden\told\tr2\r\n");
    // The rows must be in memory before the change, as the file is written again from them.
    QCOMPARE(loadSettings(f.test.paths.dataDir(), f.link.settings), 2);
    // This reply has no space after "ur:", unlike the one in the data table, and must be accepted
    // too.
    openOnGarden(f, FakeHttpFetch::body(QStringLiteral("ur:admin<br>")));
    f.test.modal.scripts << typeTwice("Ab1", "Ab1");
    click(f.window(), "cmdAction_3");
    QVERIFY(waitIdle(f.window()));
    QCOMPARE(f.test.prompt.texts(), QStringList { PasswordMessages::changed() });
    QCOMPARE(readAll(path), QByteArray("VD8\tOrchard\tx1\tr1\r\nvd8\tgarden\tab1\tr2\r\n"));
    click(f.window(), "cmdAction_2");
    QVERIFY(waitIdle(f.window()));
}

// The controller took the new password, but the settings file could not be
// written: the session uses the new password and the user is told.
void tst_ConfigDialogs::changedPasswordNotSaved()
{
    ConfigFixture f;
    const QString path = f.test.paths.filePath(QStringLiteral("OBAdmin.dat"));
    const QByteArray before("VD8\tGarden\tqz\tr1\r\n");
    writeAll(path, before);
    QCOMPARE(loadSettings(f.test.paths.dataDir(), f.link.settings), 1);
    // A folder takes the name OBAdmin.bak, which makes saving fail although OBAdmin.dat itself
    // could be written.
    QVERIFY(QDir(f.test.paths.dataDir()).mkdir(QStringLiteral("OBAdmin.bak")));
    openOnGarden(f, FakeHttpFetch::body(QStringLiteral("ur:admin<br>")));
    f.test.modal.scripts << typeTwice("Ab1", "Ab1");
    click(f.window(), "cmdAction_3");
    QVERIFY(waitIdle(f.window()));
    QCOMPARE(f.test.prompt.shown.size(), 1);
    QCOMPARE(f.test.prompt.shown[0].text,
        QStringLiteral(
            "The Device Password has been Changed, but it could not be Saved in the Settings File."));
    QCOMPARE(f.test.prompt.shown[0].icon, Prompt::Exclamation);
    // The controller already demands the new password, so the session has to follow it even when
    // saving failed.
    QCOMPARE(f.link.session.password, QStringLiteral("ab1"));
    // A failed save must leave the old settings file unchanged, byte for byte.
    QCOMPARE(readAll(path), before);
    click(f.window(), "cmdAction_2");
    QVERIFY(waitIdle(f.window()));
}

void tst_ConfigDialogs::testHostAccess_data()
{
    QTest::addColumn<QString>("hostBox"); // null: as read
    QTest::addColumn<QString>("resolved");
    QTest::addColumn<QStringList>("warnings");

    QTest::newRow("nothing to warn about") << QString() << "198.18.0.50" << QStringList {};
    QTest::newRow("host edited, not sent") << "other.example.net"
                                           << "198.18.0.50" << QStringList { ServiceMessages::hostNotSent() };
    // "abc" differs from the host read from the controller and is too short, and the empty
    // resolved address adds the third warning. The order matters, as the whole list is compared.
    QTest::newRow("all three") << "abc"
                               << ""
                               << QStringList { ServiceMessages::hostNotSent(),
                                      ServiceMessages::hostTooShort(), ServiceMessages::hostNotResolved() };
}

void tst_ConfigDialogs::testHostAccess()
{
    QFETCH(QString, hostBox);
    QFETCH(QString, resolved);
    QFETCH(QStringList, warnings);

    ConfigFixture f;
    openOnGarden(f, FakeHttpFetch::body(QString()));
    // Set after the window has opened, so that it replaces what opening left there. An empty value
    // stands for a host that could not be resolved.
    f.window().configuration().resolvedHost = resolved;
    // Tests for null and not for empty: null leaves the box as it was read, while an empty text
    // would be typed in.
    if (!hostBox.isNull())
        setText(f.window(), "txthost", hostBox);
    QString shownHost;
    int timeout = 0;
    // Captures by reference, which works because the script has run before waitIdle returns and
    // these locals are still alive.
    f.test.modal.scripts << [&](QDialog &dialog) {
        shownHost = dialog.findChild<QLabel *>(QStringLiteral("lblHostName"))->text();
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdAction_0")), Qt::LeftButton);
        // Read directly after the click that starts the test; it stays 0 if no request was sent.
        timeout = f.test.http->timeouts.value(0);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdAction_4")), Qt::LeftButton);
    };
    click(f.window(), "cmdAction_4");
    QVERIFY(waitIdle(f.window()));

    // The warnings don't stop the test: frmServiceTest comes up in all three rows.
    QCOMPARE(f.test.prompt.texts(), warnings);
    for (const RecordingPrompt::Shown &shown : f.test.prompt.shown) {
        QCOMPARE(shown.icon, Prompt::Exclamation);
        QCOMPARE(shown.title, QStringLiteral("Verdaline Admin"));
    }
    QCOMPARE(f.test.modal.ran, QStringList { "frmServiceTest" });
    // The host read from the controller is tested, not the box.
    QCOMPARE(shownHost, QStringLiteral("sched.example.net"));
    QCOMPARE(f.test.http->urls, QStringList { "http://sched.example.net/tchek.php" });
    QCOMPARE(timeout, 40);
    QVERIFY(f.window().isVisible());
    click(f.window(), "cmdAction_2");
    QVERIFY(waitIdle(f.window()));
}

QTEST_MAIN(tst_ConfigDialogs)
#include "tst_configdialogs.moc"
