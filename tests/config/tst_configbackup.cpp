// The backup of many controllers, against scripted controllers that answer
// after a while, refuse, fail or never answer.
#include "config/configbackup.h"
#include "config/configmessages.h"
#include "config/configurationfile.h"
#include "fakes.h"
#include "scriptedfetch.h"

#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using Controllers = QList<ConfigBackup::Controller>;
Q_DECLARE_METATYPE(Controllers)

namespace {

// The host part is 10 + n, so n = 6 gives 198.18.0.16. The port can be set to try an odd one, an
// unusable 0, or two controllers behind one address.
ConfigBackup::Controller controller(const QString &name, int n, int port = 80)
{
    return { name, QStringLiteral("VD8"), QStringLiteral("198.18.0.%1").arg(10 + n), port, QString() };
}

// Surroundings for one backup: target folder, scripted network, saved passwords and clock. The
// tests declare it before the backup, so the backup is destroyed first and these objects outlive
// it.
struct Run
{
    Run()
    {
        folder = dir.filePath(QStringLiteral("backup"));
        // The folder has to exist before the backup starts, as these tests don't go through
        // prepareFolder.
        QDir().mkpath(folder);
    }

    // Runs the backup to its end (bounded).
    std::unique_ptr<ConfigBackup> backUp(const Controllers &controllers, int jobs = 8)
    {
        // "qz" is the default password, used for a controller without a saved one. The login
        // constant below contains the same text.
        auto backup = std::make_unique<ConfigBackup>(
            controllers, [s = shared] { return std::make_unique<ScriptedFetch>(s); }, saved,
            QStringLiteral("qz"), folder, jobs, clock);
        // The spy is attached before start(), so a signal sent during start() isn't lost to it.
        QSignalSpy finished(backup.get(), &ConfigBackup::finished);
        backup->start();
        // A backup that ended inside start() has already sent its signal, and waiting for another
        // would use up the ten seconds. qFatal ends the program because QVERIFY can't be used in a
        // function that returns a value.
        if (!backup->isFinished() && !finished.wait(10000))
            qFatal("the backup did not finish");
        return backup;
    }

    // Gives the path and query of the requests to one address, in the order they were sent and
    // whatever the port.
    QStringList urlsOf(const QString &address) const
    {
        QStringList urls;
        const QString prefix = QStringLiteral("http://%1:").arg(address);
        for (const QString &url : shared->urls) {
            if (url.startsWith(prefix))
                urls << url.mid(url.indexOf(QLatin1Char('/'), int(prefix.size())));
        }
        return urls;
    }

    QString summary() const
    {
        // Opened without text mode, so the \r\n line ends reach the comparisons unchanged. A
        // missing file gives a null string.
        QFile in(QDir(folder).filePath(QStringLiteral("summary.csv")));
        if (!in.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(in.readAll());
    }

    // Sorted by name, so the expected lists don't depend on the order in which controllers
    // finished.
    QStringList files() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir;
    QString folder;
    // Shared with the fetches, because an abandoned request can outlive the backup that started
    // it.
    std::shared_ptr<ScriptedFetch::Shared> shared = std::make_shared<ScriptedFetch::Shared>();
    SavedDeviceTable saved;
    // A fixed time lets a test compare the time stamp in a saved file exactly.
    FixedClock clock;
};

const QString login = QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz");
const QString logout = QStringLiteral("/ergetcfg.cgi?m=o");

} // namespace

class tst_ConfigBackup : public QObject
{
    Q_OBJECT

private slots:
    void everyKindOfController();
    void atMostJobsAtOnce_data();
    void atMostJobsAtOnce();
    void sameNameAndAddressKeepsBothFiles();
    void emptyListWritesSummary();
    void cancelAbandonsRequests();
    void destroyedWhileRunning();
    void summaryFields_data();
    void summaryFields();
    void prepareFolder();
};

void tst_ConfigBackup::everyKindOfController()
{
    // One controller for each way a backup can end: saved with its own password, refused, silent,
    // connection refused, saved with the default password, saved on another port, and no usable
    // port.
    Run run;
    // The entry says "GARDEN" and the controller "Garden"; the password must be found in spite of
    // the case.
    run.saved.append({ QStringLiteral("VD8"), QStringLiteral("GARDEN"), QStringLiteral("gpw1"), QString(),
        false, QString() });
    // An entry without a password: the default one is used.
    run.saved.append({ QStringLiteral("VD8"), QStringLiteral("Pump"), QString(), QStringLiteral("1:2:3"),
        false, QString() });
    run.shared->controllers = [](const QString &url) -> ControllerAnswer {
        const bool isLogin = url.contains(QStringLiteral("?lu=admin"));
        // Any other password gets a plain page instead of a configuration, so Garden is saved only
        // if gpw1 was used.
        if (url.contains(QStringLiteral("198.18.0.11:")))
            return isLogin && url.endsWith(QStringLiteral("lp=gpw1")) ? configuration("Garden") : page();
        if (url.contains(QStringLiteral("198.18.0.12:")))
            return { FakeHttpFetch::body(QStringLiteral("ur: none<br>")), 5, false };
        if (url.contains(QStringLiteral("198.18.0.13:")))
            return { {}, 0, true };
        if (url.contains(QStringLiteral("198.18.0.14:")))
            return { FakeHttpFetch::failure(HttpFetch::ConnectionRefusedError), 1, false };
        if (url.contains(QStringLiteral("198.18.0.15:")))
            return isLogin ? configuration("Pump") : page();
        // Serves the controller listed as Shed, which reports the name "Shed-2" after a short
        // delay. The two names differ on purpose, to show below which one is used where.
        return isLogin ? configuration("Shed-2", 30) : page();
    };
    const Controllers controllers { controller("Garden", 1), controller("Locked", 2), controller("Mute", 3),
        controller("Gone", 4), controller("Pump", 5), controller("Shed", 6, 8080), controller("Odd", 7, 0) };

    auto backup = run.backUp(controllers);

    // Each controller saw the login of the configuration window, then its
    // logout when it answered.
    QCOMPARE(run.urlsOf("198.18.0.11"), (QStringList { "/ergetcfg.cgi?lu=admin&lp=gpw1", logout }));
    // Locked refused the login but did answer, so it still gets a logout. Mute and Gone gave no
    // answer and get none.
    QCOMPARE(run.urlsOf("198.18.0.12"), (QStringList { login, logout }));
    QCOMPARE(run.urlsOf("198.18.0.13"), QStringList { login });
    QCOMPARE(run.urlsOf("198.18.0.14"), QStringList { login });
    QCOMPARE(run.urlsOf("198.18.0.15"), (QStringList { login, logout }));
    QCOMPARE(run.urlsOf("198.18.0.16"), (QStringList { login, logout }));
    // No usable port: nothing sent.
    QCOMPARE(run.urlsOf("198.18.0.17"), QStringList {});

    QCOMPARE(backup->total(), 7);
    QCOMPARE(backup->done(), 7);
    // Locked, Mute, Gone and Odd. Odd counts as done and failed although no request was sent to
    // it.
    QCOMPARE(backup->failed(), 4);
    QCOMPARE(backup->resultText(), QStringLiteral("3 saved, 4 failed"));
    QCOMPARE(backup->summaryError(), QString());
    // File names use the name the controller reports, "Shed-2", while the summary below keeps the
    // listed name, "Shed".
    QCOMPARE(run.files(),
        (QStringList {
            "Garden 198.18.0.11.json", "Pump 198.18.0.15.json", "Shed-2 198.18.0.16.json", "summary.csv" }));
    // Rows stand in list order, even though Shed answers later than the others and up to eight run
    // at once. Only Odd's reason contains a comma, so only that field is quoted.
    QCOMPARE(run.summary(),
        QStringLiteral(
            "name,address,port,result,reason\r\n"
            "Garden,198.18.0.11,80,saved,\r\n"
            "Locked,198.18.0.12,80,failed,Password Not Accepted.\r\n"
            "Mute,198.18.0.13,80,failed,No Response from Selected Device.  Check Device IP Address. "
            "Re-broadcast\r\n"
            "Gone,198.18.0.14,80,failed,An Unexpected Error Occurred while Updating. Error= 35762\r\n"
            "Pump,198.18.0.15,80,saved,\r\n"
            "Shed,198.18.0.16,8080,saved,\r\n"
            "Odd,198.18.0.17,0,failed,\"This controller did not report a usable HTTP port. Discover again, "
            "or enter it with Edit Remote.\"\r\n"));

    ConfigurationFile shed;
    QString message;
    // Reads the file back with the program's own reader. It keeps both names: the listed one under
    // controller, the reported one under configuration.
    QVERIFY2(ConfigurationFile::read(QDir(run.folder).filePath("Shed-2 198.18.0.16.json"), &shed, &message),
        qPrintable(message));
    QCOMPARE(shed.controller.name, QStringLiteral("Shed"));
    QCOMPARE(shed.controller.port, 8080);
    QCOMPARE(shed.configuration.name, QStringLiteral("Shed-2"));
    // The time is stored in UTC, so the clock's value is converted before comparing.
    QCOMPARE(shed.saved, run.clock.time.toUTC());

    // No password in any file.
    for (const QString &name : run.files()) {
        QFile in(QDir(run.folder).filePath(name));
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray text = in.readAll();
        QVERIFY2(!text.contains("gpw1") && !text.contains("qz"), qPrintable(name));
    }
}

void tst_ConfigBackup::atMostJobsAtOnce_data()
{
    QTest::addColumn<int>("controllers");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<int>("atOnce");

    // The number at once is the smaller of the controller count and the job count, after the job
    // count is brought into 1 to 32. So 3 controllers with 8 jobs give 3, and 0 jobs still run one
    // at a time. The last row needs 40 controllers, since with fewer than 32 the upper limit would
    // never show.
    QTest::newRow("5 by 2") << 5 << 2 << 2;
    QTest::newRow("one after another") << 4 << 1 << 1;
    QTest::newRow("fewer controllers than jobs") << 3 << 8 << 3;
    QTest::newRow("0 jobs counts as 1") << 3 << 0 << 1;
    QTest::newRow("at most 32") << 40 << 99 << 32;
}

void tst_ConfigBackup::atMostJobsAtOnce()
{
    QFETCH(int, controllers);
    QFETCH(int, jobs);
    QFETCH(int, atOnce);

    Run run;
    run.shared->controllers = [](const QString &url) {
        // The delay keeps a login open long enough for others to overlap it; mostUnderWay records
        // the highest number seen.
        return url.contains(QStringLiteral("?lu=")) ? configuration("Unit", 20) : page();
    };
    Controllers list;
    for (int i = 1; i <= controllers; ++i)
        list << ConfigBackup::Controller { QStringLiteral("Unit%1").arg(i), QStringLiteral("VD8"),
            QStringLiteral("198.18.1.%1").arg(i), 80, QString() };

    auto backup = run.backUp(list, jobs);

    QCOMPARE(run.shared->mostUnderWay, atOnce);
    QCOMPARE(backup->failed(), 0);
    // One file for each controller plus summary.csv. They all report the name "Unit", so the
    // address alone keeps the file names apart.
    QCOMPARE(run.files().size(), controllers + 1);
}

void tst_ConfigBackup::sameNameAndAddressKeepsBothFiles()
{
    Run run;
    run.shared->controllers = [](const QString &url) {
        return url.contains(QStringLiteral("?lu=")) ? configuration("Unit") : page();
    };
    // The file name has no port in it, so both controllers ask for "Unit 198.18.0.11.json". The
    // second must get " (2)" instead of overwriting the first. One job at a time makes the second
    // start after the first is done.
    auto backup = run.backUp({ controller("Unit", 1, 8001), controller("Unit", 1, 8002) }, 1);
    // The numbered file sorts first because a space comes before a dot.
    QCOMPARE(
        run.files(), (QStringList { "Unit 198.18.0.11 (2).json", "Unit 198.18.0.11.json", "summary.csv" }));
}

void tst_ConfigBackup::emptyListWritesSummary()
{
    Run run;
    // There is no request to wait for, yet the backup must still finish and write the header line.
    auto backup = run.backUp({});
    QVERIFY(backup->isFinished());
    QCOMPARE(run.summary(), QStringLiteral("name,address,port,result,reason\r\n"));
    QCOMPARE(backup->resultText(), QStringLiteral("0 saved, 0 failed"));
}

void tst_ConfigBackup::cancelAbandonsRequests()
{
    Run run;
    // Silent controllers, each keeping its request for its whole time-out.
    run.shared->msPerSecond = 1000;
    run.shared->controllers = [](const QString &) { return ControllerAnswer { {}, 0, true }; };
    const Controllers list { controller("A", 1), controller("B", 2), controller("C", 3), controller("D", 4) };
    // Built here and not with Run::backUp, because the hook below needs the backup object before
    // it starts.
    ConfigBackup backup(
        list, [s = run.shared] { return std::make_unique<ScriptedFetch>(s); }, run.saved,
        QStringLiteral("qz"), run.folder, 2, run.clock);
    QSignalSpy finished(&backup, &ConfigBackup::finished);
    // Cancelled once both jobs are waiting.
    run.shared->onRequest = [&backup, &run] {
        // Cancelling is put off to the event loop, so it doesn't happen inside the call that is
        // just sending a request. With two jobs, the count of 2 means A and B are waiting while C
        // and D have not begun.
        if (run.shared->underWay == 2)
            QTimer::singleShot(0, &backup, &ConfigBackup::cancel);
    };

    backup.start();
    QVERIFY(finished.wait(5000));

    // C and D were never contacted, but they are reported as failed with the same reason as A and
    // B.
    QCOMPARE(run.shared->urls.size(), 2);
    QCOMPARE(run.shared->underWay, 0);
    QCOMPARE(backup.failed(), 4);
    const QString cancelled = ConfigMessages::backupCancelled();
    QCOMPARE(run.summary(),
        QStringLiteral("name,address,port,result,reason\r\n"
                       "A,198.18.0.11,80,failed,%1\r\n"
                       "B,198.18.0.12,80,failed,%1\r\n"
                       "C,198.18.0.13,80,failed,%1\r\n"
                       "D,198.18.0.14,80,failed,%1\r\n")
            .arg(cancelled));
}

void tst_ConfigBackup::destroyedWhileRunning()
{
    Run run;
    run.shared->msPerSecond = 1000;
    run.shared->controllers = [](const QString &) { return ControllerAnswer { {}, 0, true }; };
    auto backup = std::make_unique<ConfigBackup>(
        Controllers { controller("A", 1), controller("B", 2) },
        [s = run.shared] { return std::make_unique<ScriptedFetch>(s); }, run.saved, QStringLiteral("qz"),
        run.folder, 8, run.clock);
    backup->start();
    // Checked before the event loop has run, so start() itself must have sent both requests.
    QCOMPARE(run.shared->underWay, 2);
    backup.reset();
    // The abandoned requests end, and their workers with them.
    QTRY_COMPARE_WITH_TIMEOUT(run.shared->underWay, 0, 5000);
    // Still the two logins: destroying the backup must not lead to a logout or any other new
    // request.
    QCOMPARE(run.shared->urls.size(), 2);
}

void tst_ConfigBackup::summaryFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");

    // Expected CSV rules: a field with a comma, a quote or a line break is put in quotes, and
    // quotes inside it are doubled. A name without these stays as it is.
    QTest::newRow("plain") << "Garden"
                           << "Garden,198.18.0.11,80,failed,why";
    QTest::newRow("comma") << "North, East"
                           << "\"North, East\",198.18.0.11,80,failed,why";
    QTest::newRow("quote") << "The \"Big\" One"
                           << "\"The \"\"Big\"\" One\",198.18.0.11,80,failed,why";
    QTest::newRow("line break") << "a\nb"
                                << "\"a\nb\",198.18.0.11,80,failed,why";
    // A spreadsheet would take a leading =, @ or - as the start of a formula. The apostrophe in
    // front makes it plain text.
    QTest::newRow("formula") << "=HYPERLINK(1)"
                             << "'=HYPERLINK(1),198.18.0.11,80,failed,why";
    // Both rules apply here. The apostrophe is added to the text first, so it ends up inside the
    // quotes.
    QTest::newRow("formula with comma") << "@SUM(1,2)"
                                        << "\"'@SUM(1,2)\",198.18.0.11,80,failed,why";
    QTest::newRow("leading minus") << "-x"
                                   << "'-x,198.18.0.11,80,failed,why";
}

void tst_ConfigBackup::summaryFields()
{
    QFETCH(QString, name);
    QFETCH(QString, line);
    ConfigBackup::Outcome outcome;
    // Finished with a reason, and the rest left at its defaults, is printed as "failed".
    outcome.finished = true;
    outcome.reason = QStringLiteral("why");
    // The two lists belong together by position: the first outcome is that of the first
    // controller. No backup object is needed.
    const QStringList lines = ConfigBackup::summaryLines({ controller(name, 1) }, { outcome });
    QCOMPARE(lines, (QStringList { "name,address,port,result,reason", line }));
}

void tst_ConfigBackup::prepareFolder()
{
    QTemporaryDir dir;
    // None of the three levels exists yet, so the missing parents have to be created too.
    const QString nested = dir.filePath(QStringLiteral("a/b/c"));
    QString message;
    QVERIFY2(ConfigBackup::prepareFolder(nested, &message), qPrintable(message));
    QVERIFY(QDir(nested).exists());
    // Checking that the folder can be written must leave nothing behind. Hidden files are listed
    // as well, so a leftover with a leading dot would be noticed.
    QCOMPARE(QDir(nested).entryList(QDir::Files | QDir::Hidden), QStringList {});

    QFile file(dir.filePath(QStringLiteral("plain")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The parent is a plain file, so the folder can't be created, and the message has to name the
    // full path asked for.
    const QString underFile = dir.filePath(QStringLiteral("plain/backup"));
    QVERIFY(!ConfigBackup::prepareFolder(underFile, &message));
    QCOMPARE(message, ConfigMessages::backupFolderNotWritable(underFile, ConfigMessages::folderNotCreated()));
}

// The backup needs an event loop but no windows, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_ConfigBackup)
#include "tst_configbackup.moc"
