/*
 * Follows a password through real requests and checks that the controller, the session and the
 * settings file agree afterwards. The simulator is started afresh for every test with one
 * controller whose password is "qz", and a ConfigFixture for the same address opens the window on
 * it. Dialogs are still scripted, in the order they will appear: the login first, then the change.
 * The simulator's log grows through a test, so later checks either skip the earlier part or list
 * it all.
 */
#include "config/passwordmessages.h"
#include "configfixture.h"
#include "labsim.h"
#include "platform/qthttpfetch.h"
#include "probes.h"
#include "screenshots.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {

const QString garden = QStringLiteral("198.18.0.11");

// Address and port have to match the ones given to ConfigFixture in the tests, and the password
// the one typed at the first login.
QJsonObject simConfig()
{
    QJsonObject controller { { "name", "Garden" }, { "address", garden }, { "httpPort", 80 },
        { "password", "qz" } };
    return QJsonObject { { "controllers", QJsonArray { controller } } };
}

// Returns a marker when the file cannot be opened, so that a failed comparison tells an absent
// file from an empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Types the new password into both boxes of the change-password window and
// confirms it.
std::function<void(QDialog &)> newPassword(const QString &password)
{
    // The password is captured by value because the script runs later, when the dialog opens and
    // newPassword has long returned.
    return [password](QDialog &dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("txtPassword_0")), password);
        QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("txtPassword_1")), password);
        // Taken before the click, which may close the dialog.
        Screenshot::take(dialog, QStringLiteral("frmChangePW"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdAction_0")), Qt::LeftButton);
    };
}

// The file's mode bits, without the duplicate "user" bits Qt adds for the
// current user: 0600 gives ReadOwner | WriteOwner.
QFileDevice::Permissions modeOf(const QString &path)
{
    const QFileDevice::Permissions user
        = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    return QFile::permissions(path) & ~user;
}

const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

// The password change against the simulated controller, through the real
// HTTP adapter, asserting the request targets the simulator logged.
class tst_PasswordLab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void changeThenLogInWithNewPassword();
    void refusedOldPasswordChangesNothing();

private:
    std::unique_ptr<LabSim> m_sim;
};

void tst_PasswordLab::init()
{
    REQUIRE_LAB();
    // A new simulator for each test: a password changed by one test and its logged requests must
    // not reach the next.
    m_sim = std::make_unique<LabSim>();
    QVERIFY2(m_sim->start(simConfig()), qPrintable(m_sim->error()));
}

void tst_PasswordLab::cleanup()
{
    // Stopped first, so the simulator is gone even if the window check ends this function early.
    m_sim.reset();
    VERIFY_NO_WINDOW_LEFT();
}

void tst_PasswordLab::changeThenLogInWithNewPassword()
{
    ConfigFixture f(garden, 80);
    f.test.useRealHttp();
    // "Ab1" is typed with a capital but kept, sent and saved as "ab1", as the checks below show.
    f.test.modal.scripts << typePassword(QStringLiteral("qz")) << newPassword(QStringLiteral("Ab1"));
    frmVD8Config &w = f.window();
    QVERIFY(openWindow(w));
    click(w, "cmdAction_3");
    QVERIFY(waitIdle(w, 30000));
    QCOMPARE(f.test.prompt.texts(), QStringList { PasswordMessages::changed() });
    QCOMPARE(f.link.session.password, QStringLiteral("ab1"));
    click(w, "cmdAction_2");
    QVERIFY(waitIdle(w, 30000));
    // Retried for a while, since the simulator logs in its own time. The list is the login, the
    // change with the new password in "lb", and the two session ends of Cancel.
    QTRY_COMPARE(m_sim->httpTargets(),
        (QStringList { "/ergetcfg.cgi?lu=admin&lp=qz", "/ergetcfg.cgi?lu=admin&lp=qz&lb=ab1",
            "/ergetcfg.cgi?m=o", "/ergetcfg.cgi?m=o" }));

    const QString settings = f.test.paths.filePath(QStringLiteral("OBAdmin.dat"));
    // No entry was saved before, so the accepted change adds one: type, name, password and an
    // empty record, which leaves a tab just before the line end.
    QCOMPARE(readAll(settings), QByteArray("VD8\tGarden\tab1\t\r\n"));
    QCOMPARE(modeOf(settings), ownerOnly);

    // A fresh login with the new password reads the configuration; a second
    // change leaves the first file as the backup, owner-only as well.
    f.test.prompt.clear();
    f.test.modal.scripts << typePassword(QStringLiteral("ab1")) << newPassword(QStringLiteral("cd2"));
    // The same window is opened again. If that fails, the texts of the boxes shown are printed,
    // which usually name the reason.
    QVERIFY2(openWindow(w), qPrintable(f.test.prompt.texts().join(u'|')));
    QCOMPARE(text(w, "txtdname"), QStringLiteral("Garden"));
    click(w, "cmdAction_3");
    QVERIFY(waitIdle(w, 30000));
    QCOMPARE(f.test.prompt.texts(), QStringList { PasswordMessages::changed() });
    click(w, "cmdAction_2");
    QVERIFY(waitIdle(w, 30000));
    // Skips the four requests of the first round.
    QTRY_COMPARE(m_sim->httpTargets().mid(4),
        (QStringList { "/ergetcfg.cgi?lu=admin&lp=ab1", "/ergetcfg.cgi?lu=admin&lp=ab1&lb=cd2",
            "/ergetcfg.cgi?m=o", "/ergetcfg.cgi?m=o" }));
    QCOMPARE(readAll(settings), QByteArray("VD8\tGarden\tcd2\t\r\n"));
    const QString backup = f.test.paths.filePath(QStringLiteral("OBAdmin.bak"));
    // The backup holds the content before the last save: "ab1" here, while the settings file
    // already has "cd2".
    QCOMPARE(readAll(backup), QByteArray("VD8\tGarden\tab1\t\r\n"));
    QCOMPARE(modeOf(settings), ownerOnly);
    QCOMPARE(modeOf(backup), ownerOnly);
}

// Someone else changed the password after this window logged in: the change
// is refused and nothing changes here.
void tst_PasswordLab::refusedOldPasswordChangesNothing()
{
    ConfigFixture f(garden, 80);
    f.test.useRealHttp();
    f.test.modal.scripts << typePassword(QStringLiteral("qz")) << newPassword(QStringLiteral("ab1"));
    frmVD8Config &w = f.window();
    QVERIFY(openWindow(w));

    // A second client, independent of the window, changes the password from "qz" to "zz9". The
    // window goes on holding "qz", so its own change is sent with an old password that is no
    // longer valid.
    QtHttpFetch other(5);
    QVERIFY(QCoro::waitFor(other.fetch(f.url(QStringLiteral("?lu=admin&lp=qz&lb=zz9"))))
                .body.contains(QLatin1String("ur: admin")));

    click(w, "cmdAction_3");
    QVERIFY(waitIdle(w, 30000));
    QCOMPARE(f.test.prompt.shown.size(), 1);
    QCOMPARE(f.test.prompt.shown[0].text, QStringLiteral("Password Not Accepted."));
    QCOMPARE(f.test.prompt.shown[0].icon, Prompt::Exclamation);
    QCOMPARE(f.link.session.password, QStringLiteral("qz"));
    // Only an accepted change is saved, so no settings file may have been created.
    QVERIFY(!QFile::exists(f.test.paths.filePath(QStringLiteral("OBAdmin.dat"))));
    click(w, "cmdAction_2");
    QVERIFY(waitIdle(w, 30000));
    // The second request is the other client's; the third is the window's refused attempt. A
    // refused change does not end the session early: both session ends still come from Cancel.
    QTRY_COMPARE(m_sim->httpTargets(),
        (QStringList { "/ergetcfg.cgi?lu=admin&lp=qz", "/ergetcfg.cgi?lu=admin&lp=qz&lb=zz9",
            "/ergetcfg.cgi?lu=admin&lp=qz&lb=ab1", "/ergetcfg.cgi?m=o", "/ergetcfg.cgi?m=o" }));
    // The controller still has the password someone else set.
    QVERIFY(QCoro::waitFor(other.fetch(f.url(QStringLiteral("?lu=admin&lp=zz9"))))
                .body.contains(QLatin1String("ur: admin")));
}

QTEST_MAIN(tst_PasswordLab)
#include "tst_passwordlab.moc"
