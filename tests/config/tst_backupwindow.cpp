// "Back Up All…": the folder question, the progress window and the final
// message, with scripted controllers.
#include "state/modbrowserlink.h"
#include "config/configmessages.h"
#include "config/frmBackupAll.h"
#include "controls.h"
#include "fakes.h"
#include "probes.h"
#include "scriptedfetch.h"

#include <QDialog>
#include <QDir>
#include <QtTest>

using Controllers = QList<ConfigBackup::Controller>;

namespace {

// The last part of the address is 10 + n, so controller("Garden", 1) sits at 198.18.0.11. The
// scripted answers below pick the controller by that address.
ConfigBackup::Controller controller(const QString &name, int n)
{
    return { name, QStringLiteral("VD8"), QStringLiteral("198.18.0.%1").arg(10 + n), 80, QString() };
}

struct Fixture
{
    // The folder path is only composed here, not created. A test hands it to the folder question
    // through files.answers.
    Fixture()
    {
        folder = test.files.documents.filePath(QStringLiteral("backup"));
        // Silent controllers keep their requests until cancelled.
        shared->msPerSecond = 1000;
    }

    // Gives false when no backup was started, because the folder question was cancelled or the
    // folder could not be made. Controllers that failed or were cancelled still give true. The
    // factory holds its own reference to the shared script, so a fetch made later finds the same
    // state that the test reads afterwards.
    bool run(const Controllers &controllers)
    {
        return backUpAll(
            controllers, [s = shared] { return std::make_unique<ScriptedFetch>(s); }, link, test.platform);
    }

    TestPlatform test;
    modbrowserlink link;
    QString folder;
    std::shared_ptr<ScriptedFetch::Shared> shared = std::make_shared<ScriptedFetch::Shared>();
};

// The progress window's part: waits until it closes by itself.
void waitForEnd(QDialog &window)
{
    // Polls with the event loop running, so the backup goes on while the script waits inside the
    // window.
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);
}

} // namespace

class tst_BackupWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void folderCancelled();
    void folderNotWritable();
    void backsUpWithoutQuestions();
    void allSaved();
    void cancel_data();
    void cancel();
};

void tst_BackupWindow::cleanup()
{
    // Runs after each test and each data row, so a window left open is charged to the row that
    // opened it.
    VERIFY_NO_WINDOW_LEFT();
}

void tst_BackupWindow::folderCancelled()
{
    // No answer is queued for the folder question, which counts as cancelling it. Nothing may
    // follow: no request, no message, no progress window.
    Fixture f;
    QVERIFY(!f.run({ controller("Garden", 1) }));
    QCOMPARE(f.test.files.asked.size(), 1);
    QCOMPARE(f.test.files.asked[0].kind, QStringLiteral("folder"));
    QCOMPARE(f.test.files.asked[0].caption, ConfigMessages::backupFolderCaption());
    QCOMPARE(f.test.files.asked[0].start, f.test.files.documentsFolder());
    QVERIFY(f.shared->urls.isEmpty());
    QVERIFY(f.test.prompt.shown.isEmpty());
    QVERIFY(f.test.modal.ran.isEmpty());
}

void tst_BackupWindow::folderNotWritable()
{
    Fixture f;
    QFile plain(f.test.files.documents.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // A path below a plain file can't be created whatever rights the user has, so the failure
    // doesn't depend on the account running the test.
    const QString folder = plain.fileName() + QStringLiteral("/backup");
    f.test.files.answers << folder;

    QVERIFY(!f.run({ controller("Garden", 1) }));
    QCOMPARE(f.test.prompt.texts(),
        QStringList { ConfigMessages::backupFolderNotWritable(folder, ConfigMessages::folderNotCreated()) });
    QCOMPARE(f.test.prompt.shown[0].icon, Prompt::Exclamation);
    QVERIFY(f.shared->urls.isEmpty());
}

void tst_BackupWindow::backsUpWithoutQuestions()
{
    // Garden has a saved password, Locked refuses, Mute never answers, and Shed has no saved entry
    // and falls back to the default password. That makes two saved and two failed.
    Fixture f;
    f.test.files.answers << f.folder;
    // The saved entry is spelled "garden" while the controller is listed as "Garden", so the
    // lookup has to ignore case.
    f.link.defaultPassword = QStringLiteral("factory1");
    f.link.settings.append({ QStringLiteral("VD8"), QStringLiteral("garden"), QStringLiteral("gpw1"),
        QString(), false, QString() });
    // Shortens the scripted second from the fixture's 1000 ms to 10 ms, so Mute's time-out passes
    // quickly.
    f.shared->msPerSecond = 10;
    f.shared->controllers = [](const QString &url) -> ControllerAnswer {
        const bool isLogin = url.contains(QStringLiteral("?lu="));
        if (url.contains(QStringLiteral("198.18.0.11:")))
            return isLogin && url.endsWith(QStringLiteral("lp=gpw1")) ? configuration("Garden", 20) : page();
        if (url.contains(QStringLiteral("198.18.0.12:")))
            return { FakeHttpFetch::body(QStringLiteral("ur: none<br>")), 20, false };
        if (url.contains(QStringLiteral("198.18.0.13:")))
            return { {}, 0, true };
        return isLogin && url.endsWith(QStringLiteral("lp=factory1")) ? configuration("Shed", 20) : page();
    };
    QStringList seen;
    // The title and total are read while the backup runs, the other counts after the window has
    // closed. The window object still exists then, because the script has not returned.
    f.test.modal.scripts << [&seen](QDialog &window) {
        seen << window.windowTitle() << text(window, "lblTotal");
        waitForEnd(window);
        seen << text(window, "lblDone") << text(window, "lblFailed");
    };

    QVERIFY(f.run(
        { controller("Garden", 1), controller("Locked", 2), controller("Mute", 3), controller("Shed", 4) }));

    QCOMPARE(seen, (QStringList { "Back Up All Controllers", "4", "4", "2" }));
    // Only the progress window came up: no login window, no other question.
    QCOMPARE(f.test.modal.ran, QStringList { "frmBackupAll" });
    QCOMPARE(f.test.prompt.shown.size(), 1);
    const RecordingPrompt::Shown &end = f.test.prompt.shown[0];
    QCOMPARE(end.text, QStringLiteral("2 saved, 2 failed"));
    // The reasons follow the order of the controller list, one line for each failure.
    QCOMPARE(end.informative,
        QStringLiteral("Locked (198.18.0.12): Password Not Accepted.\n"
                       "Mute (198.18.0.13): No Response from Selected Device.  Check Device IP Address. "
                       "Re-broadcast"));
    QCOMPARE(end.icon, Prompt::Exclamation);
    QCOMPARE(end.title, QStringLiteral("Verdaline Admin"));
    // A failed controller leaves no file of its own, but summary.csv is written all the same.
    QCOMPARE(QDir(f.folder).entryList(QDir::Files, QDir::Name),
        (QStringList { "Garden 198.18.0.11.json", "Shed 198.18.0.14.json", "summary.csv" }));
}

void tst_BackupWindow::allSaved()
{
    Fixture f;
    f.test.files.answers << f.folder;
    f.shared->controllers = [](const QString &url) {
        return url.contains(QStringLiteral("?lu=")) ? configuration("Unit") : page();
    };
    f.test.modal.scripts << waitForEnd;
    QVERIFY(f.run({ controller("A", 1), controller("B", 2) }));
    QCOMPARE(f.test.prompt.shown.size(), 1);
    QCOMPARE(f.test.prompt.shown[0].text, QStringLiteral("2 saved, 0 failed"));
    // With no failure there is no list of reasons, and the icon changes from Exclamation to
    // Information.
    QCOMPARE(f.test.prompt.shown[0].informative, QString());
    QCOMPARE(f.test.prompt.shown[0].icon, Prompt::Information);
}

void tst_BackupWindow::cancel_data()
{
    // Both ways out of the window run through the same checks in cancel().
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Esc") << true;
}

void tst_BackupWindow::cancel()
{
    QFETCH(bool, escape);

    Fixture f;
    f.test.files.answers << f.folder;
    // Neither controller answers, so the requests are still open when the script cancels.
    f.shared->controllers = [](const QString &) { return ControllerAnswer { {}, 0, true }; };
    // The script gets its own reference to the shared state instead of capturing the fixture.
    auto shared = f.shared;
    f.test.modal.scripts << [escape, shared](QDialog &window) {
        // Once the requests are out.
        QTRY_VERIFY_WITH_TIMEOUT(shared->underWay > 0, 5000);
        if (escape)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            click(window, "cmdCancel");
        waitForEnd(window);
    };

    // Cancelling in the progress window still counts as a backup that ran, unlike cancelling the
    // folder question.
    QVERIFY(f.run({ controller("A", 1), controller("B", 2) }));

    // No request may be left open once backUpAll has returned.
    QCOMPARE(f.shared->underWay, 0);
    QCOMPARE(f.test.prompt.shown.size(), 1);
    QCOMPARE(f.test.prompt.shown[0].text, QStringLiteral("0 saved, 2 failed"));
    const QString cancelled = ConfigMessages::backupCancelled();
    // arg() replaces both %1 marks with the one text. Both controllers count as failed, with the
    // cancellation as their reason.
    QCOMPARE(f.test.prompt.shown[0].informative,
        QStringLiteral("A (198.18.0.11): %1\nB (198.18.0.12): %1").arg(cancelled));
    QVERIFY(QFile::exists(QDir(f.folder).filePath(QStringLiteral("summary.csv"))));
}

QTEST_MAIN(tst_BackupWindow)
#include "tst_backupwindow.moc"
