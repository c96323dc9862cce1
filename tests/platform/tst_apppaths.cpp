#include "platform/qtservices.h"
#include "state/remotedevice.h"
#include "settings/programsettings.h"
#include "settings/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Where the data files live, with injected program and per-user folders.
class tst_AppPaths : public QObject
{
    Q_OBJECT

private slots:
    void dataFileNames_areTheStoresFiles();
    void choice_data();
    void choice();
    void userFolder_createdWhenChosen();
};

void tst_AppPaths::dataFileNames_areTheStoresFiles()
{
    QStringList names = QtAppPaths::dataFileNames();
    QStringList stores { RemoteDeviceStore::fileName(), settingsFileName, programSettingsFileName };
    names.sort();
    stores.sort();
    QCOMPARE(names, stores);
}

void tst_AppPaths::choice_data()
{
    QTest::addColumn<QStringList>("files"); // files in the program's folder
    QTest::addColumn<QStringList>("folders"); // folders in the program's folder
    QTest::addColumn<bool>("programFolder"); // true: the program's folder is used

    QTest::newRow("portable copy with remote devices")
        << QStringList { QStringLiteral("verdaline-admin"), QStringLiteral("remotedevices.dat") }
        << QStringList {} << true;
    QTest::newRow("existing install with settings file")
        << QStringList { QStringLiteral("OBAdmin.dat") } << QStringList {} << true;
    QTest::newRow("program settings only")
        << QStringList { QStringLiteral("VerdalineAdmin.ini") } << QStringList {} << true;
    QTest::newRow("build tree: binary and build files")
        << QStringList { QStringLiteral("verdaline-admin"), QStringLiteral("CMakeCache.txt") }
        << QStringList {} << false;
    QTest::newRow("empty folder") << QStringList {} << QStringList {} << false;
    QTest::newRow("only backups") << QStringList { QStringLiteral("OBAdmin.bak"),
        QStringLiteral("remotedevices.bak") }
                                  << QStringList {} << false;
    QTest::newRow("name taken by a folder")
        << QStringList {} << QStringList { QStringLiteral("OBAdmin.dat") } << false;
    QTest::newRow("name in other case")
        << QStringList { QStringLiteral("obadmin.DAT") } << QStringList {} << false;
}

void tst_AppPaths::choice()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(bool, programFolder);

    QTemporaryDir program;
    QTemporaryDir home;
    const QString user = home.filePath(QStringLiteral("Verdaline/Verdaline Admin"));
    for (const QString &name : files) {
        QFile f(program.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    for (const QString &name : folders)
        QVERIFY(QDir(program.path()).mkdir(name));

    const QtAppPaths paths(program.path(), user);
    QCOMPARE(paths.dataDir(), programFolder ? program.path() : user);
    QCOMPARE(paths.filePath(QStringLiteral("OBAdmin.dat")),
        (programFolder ? program.path() : user) + QStringLiteral("/OBAdmin.dat"));
    // The per-user folder is made only when it is the one used.
    QCOMPARE(QFileInfo(user).isDir(), !programFolder);
}

void tst_AppPaths::userFolder_createdWhenChosen()
{
    QTemporaryDir program;
    QTemporaryDir home;
    const QString user = home.filePath(QStringLiteral("a/b/c"));
    const QtAppPaths paths(program.path(), user);
    QCOMPARE(paths.dataDir(), user);
    QVERIFY(QFileInfo(user).isDir());
    // The program's folder got nothing.
    QVERIFY(QDir(program.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // A file saved there now lands in the per-user folder.
    QFile f(paths.filePath(QStringLiteral("remotedevices.dat")));
    QVERIFY(f.open(QIODevice::WriteOnly));
}

QTEST_GUILESS_MAIN(tst_AppPaths)
#include "tst_apppaths.moc"
