/*
 * Pins down how the table of saved devices is read from and written to OBAdmin.dat, byte for byte,
 * and how the earlier file is kept as OBAdmin.bak. Each test works in its own temporary folder,
 * prepares files with writeAll() or rows with entry(), calls loadSettings() or saveSettings(), and
 * inspects the files with readAll(). Row lookup by type and name, the default password from the
 * ini file and the file permissions are covered as well. Saving depends on what is already in the
 * folder, so the order of writes, loads and saves within a test matters.
 */
#include "state/modbrowserlink.h"
#include "state/devicesession.h"
#include "settings/programsettings.h"
#include "settings/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An unopenable file yields a marker text instead of an empty array, so a comparison tells a
// missing file from an empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

void writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    // QVERIFY leaves just this helper when it fails; the test is marked as failed, but its body
    // goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The data is flushed and the file closed when f goes out of scope, so callers can read it at
    // once.
    f.write(data);
}

// Password and record may be left out; they then become empty fields, and entry("VD8", "first") is
// saved as VD8, first and two empty fields, with three tabs.
SavedDevice entry(const QString &type, const QString &name, const QString &password = QString(),
                  const QString &record = QString())
{
    SavedDevice d;
    d.type = type;
    d.name = name;
    d.savedPassword = password;
    d.parameterRecord = record;
    return d;
}

// Sets the two values that the lookup tests vary, type and name; the rest keeps its defaults.
DeviceSession listed(const QString &type, const QString &name)
{
    DeviceSession s;
    s.deviceType = type;
    s.deviceName = name;
    return s;
}

} // namespace

Q_DECLARE_METATYPE(SavedDevice)

class tst_SettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void noFileGivesEmptyTable();
    void loadSplitsFields_data();
    void loadSplitsFields();
    void roundTrip_data();
    void roundTrip();
    void firstSaveMakesNoBackup();
    void secondSaveReplacesBackup();
    void onlyBackupExists();
    void emptyTableWritesNothing();
    void handEditedLinesSurvive();
    void failedSaveKeepsFile();
    void savedFilesAreOwnerOnly_data();
    void savedFilesAreOwnerOnly();
    void unreadableFileIsNotOverwritten();
    void lookup_data();
    void lookup();
    void defaultPassword_data();
    void defaultPassword();
};

void tst_SettingsFile::noFileGivesEmptyTable()
{
    QTemporaryDir dir;
    SavedDeviceTable table;
    // A row put in beforehand shows that loading empties the table even if there is no file.
    table.append(entry("x", "y"));
    QCOMPARE(loadSettings(dir.path(), table), 0);
    QCOMPARE(table.count(), 0);
}

void tst_SettingsFile::loadSplitsFields_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("plain") << QByteArray("VD8\tgarden\tpw\trecord") << QStringList{"VD8", "garden", "pw", "record"};
    // The first three tabs separate fields and later ones belong to the record: after VD8, garden
    // and an empty password, the rest "a, tab, b, tab, c" stays in one piece.
    QTest::newRow("record with tabs") << QByteArray("VD8\tgarden\t\ta\tb\tc")
                                      << QStringList{"VD8", "garden", "", "a\tb\tc"};
    // Loading trims nothing; blanks are removed when saving, as roundTrip shows.
    QTest::newRow("blanks kept at load") << QByteArray(" VD8 \t garden \t pw \t rec ")
                                         << QStringList{" VD8 ", " garden ", " pw ", " rec "};
    QTest::newRow("empty fields") << QByteArray("\t\t\t") << QStringList{"", "", "", ""};
    // Bytes are read as Latin-1, one character per byte, so even bytes that are not valid UTF-8
    // come through.
    QTest::newRow("8-bit bytes") << QByteArray("VD8\tgr\xfcn\t\t\xff") << QStringList{"VD8", QString::fromLatin1("gr\xfcn"), "", QString::fromLatin1("\xff")};
}

void tst_SettingsFile::loadSplitsFields()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, fields);
    QTemporaryDir dir;
    // The line end is added here and must not turn up in the fourth field.
    writeAll(dir.filePath("OBAdmin.dat"), line + "\r\n");
    SavedDeviceTable table;
    QCOMPARE(loadSettings(dir.path(), table), 1);
    const SavedDevice &d = table.at(0);
    // The extra parentheses keep the commas in the braces from being taken as separators of macro
    // arguments.
    QCOMPARE((QStringList{d.type, d.name, d.savedPassword, d.parameterRecord}), fields);
}

void tst_SettingsFile::roundTrip_data()
{
    QTest::addColumn<SavedDevice>("written");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<SavedDevice>("read");

    QTest::newRow("plain") << entry("VD8", "garden", "pw", "r1") << QByteArray("VD8\tgarden\tpw\tr1")
                           << entry("VD8", "garden", "pw", "r1");
    // Outer blanks are cut from type, name and password, while the record is written with its
    // blanks.
    QTest::newRow("blanks around first three go, field 4 keeps them")
        << entry(" VD8 ", " garden ", " pw ", "  r1 ") << QByteArray("VD8\tgarden\tpw\t  r1 ")
        << entry("VD8", "garden", "pw", "  r1 ");
    QTest::newRow("record with tabs") << entry("VD8", "garden", "", "a\tb") << QByteArray("VD8\tgarden\t\ta\tb")
                                      << entry("VD8", "garden", "", "a\tb");
    // Each tab, CR and LF in the first three fields becomes one blank, so "gar, tab, den, CR, LF,
    // x" turns into "gar den" and x with two blanks between. In the record, line breaks are
    // replaced in the same way but tabs stay, since loading does not split there.
    QTest::newRow("name from the network cannot break the line")
        << entry("VD8", "gar\tden\r\nx", "p\tw", "r\r\n1") << QByteArray("VD8\tgar den  x\tp w\tr  1")
        << entry("VD8", "gar den  x", "p w", "r  1");
}

void tst_SettingsFile::roundTrip()
{
    QFETCH(SavedDevice, written);
    QFETCH(QByteArray, line);
    QFETCH(SavedDevice, read);
    QTemporaryDir dir;
    SavedDeviceTable table;
    // A row in front puts the tested one at index 1 and shows that neither line disturbs the
    // other.
    table.append(entry("VD8", "first"));
    table.append(written);
    QVERIFY(saveSettings(dir.path(), table));
    QCOMPARE(readAll(dir.filePath("OBAdmin.dat")), QByteArray("VD8\tfirst\t\t\r\n") + line + "\r\n");

    SavedDeviceTable loaded;
    QCOMPARE(loadSettings(dir.path(), loaded), 2);
    const SavedDevice &d = loaded.at(1);
    QCOMPARE((QStringList{d.type, d.name, d.savedPassword, d.parameterRecord}),
             (QStringList{read.type, read.name, read.savedPassword, read.parameterRecord}));
}

void tst_SettingsFile::firstSaveMakesNoBackup()
{
    QTemporaryDir dir;
    SavedDeviceTable table;
    table.append(entry("VD8", "garden", "", "rec"));
    QVERIFY(saveSettings(dir.path(), table));
    QCOMPARE(readAll(dir.filePath("OBAdmin.dat")), QByteArray("VD8\tgarden\t\trec\r\n"));
    QVERIFY(!QFile::exists(dir.filePath("OBAdmin.bak")));
}

void tst_SettingsFile::secondSaveReplacesBackup()
{
    QTemporaryDir dir;
    writeAll(dir.filePath("OBAdmin.bak"), "very old\r\n");
    SavedDeviceTable table;
    table.append(entry("VD8", "one"));
    // There is no data file yet, so this save has nothing to back up; the second one moves the
    // state with just "one" into the backup, in place of the very old text.
    QVERIFY(saveSettings(dir.path(), table));
    table.append(entry("VD8", "two"));
    QVERIFY(saveSettings(dir.path(), table));
    QCOMPARE(readAll(dir.filePath("OBAdmin.bak")), QByteArray("VD8\tone\t\t\r\n"));
    QCOMPARE(readAll(dir.filePath("OBAdmin.dat")), QByteArray("VD8\tone\t\t\r\nVD8\ttwo\t\t\r\n"));
}

void tst_SettingsFile::onlyBackupExists()
{
    QTemporaryDir dir;
    writeAll(dir.filePath("OBAdmin.bak"), "old backup\r\n");
    SavedDeviceTable table;
    // The backup is not used as a substitute for a missing data file: the table stays empty.
    QCOMPARE(loadSettings(dir.path(), table), 0);
    table.append(entry("VD8", "garden"));
    QVERIFY(saveSettings(dir.path(), table));
    QCOMPARE(readAll(dir.filePath("OBAdmin.dat")), QByteArray("VD8\tgarden\t\t\r\n"));
    // Without a data file to preserve, the save leaves the existing backup as it is.
    QCOMPARE(readAll(dir.filePath("OBAdmin.bak")), QByteArray("old backup\r\n"));
}

void tst_SettingsFile::emptyTableWritesNothing()
{
    QTemporaryDir dir;
    // An empty table counts as a successful save, yet no file is created.
    QVERIFY(saveSettings(dir.path(), SavedDeviceTable()));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

void tst_SettingsFile::handEditedLinesSurvive()
{
    QTemporaryDir dir;
    // Five lines of different kinds: a full one, a note without tabs, an empty one, one with two
    // tabs that ends in a bare LF, and a full one without a line end.
    const QByteArray original = "VD8\tgarden\t\trec\r\n"
                                "just a note\r\n"
                                "\r\n"
                                "VD8\tshort\tline\n"
                                "VD8\tlawn\tpw\tr2";
    writeAll(dir.filePath("OBAdmin.dat"), original);
    SavedDeviceTable table;
    // Each line takes a row, even the empty one, so row numbers follow line numbers: "lawn" on the
    // fifth line is row 4.
    QCOMPARE(loadSettings(dir.path(), table), 5);
    // A short line never matches, even where its first fields would.
    QCOMPARE(findSettingsIndex(table, listed("VD8", "short")), std::nullopt);
    QCOMPARE(findSettingsIndex(table, listed("vd8", "LAWN")), std::optional<int>(4));

    table.at(4).parameterRecord = QStringLiteral("r3");
    table.append(entry("VD8", "new"));
    QVERIFY(saveSettings(dir.path(), table));
    // Lines that are not complete entries come back unpadded: "short" still has two tabs, not
    // three. Line ends, however, become CRLF throughout, also for the line that had LF and the one
    // that had none.
    QCOMPARE(readAll(dir.filePath("OBAdmin.dat")), QByteArray("VD8\tgarden\t\trec\r\n"
                                                              "just a note\r\n"
                                                              "\r\n"
                                                              "VD8\tshort\tline\r\n"
                                                              "VD8\tlawn\tpw\tr3\r\n"
                                                              "VD8\tnew\t\t\r\n"));
    // The backup is the earlier file unchanged, with its mixed line ends.
    QCOMPARE(readAll(dir.filePath("OBAdmin.bak")), original);
}

void tst_SettingsFile::failedSaveKeepsFile()
{
    QTemporaryDir dir;
    const QByteArray original = "VD8\tgarden\t\trec\r\n";
    writeAll(dir.filePath("OBAdmin.dat"), original);
    // A folder where the backup should go: the backup cannot be made.
    QVERIFY(QDir(dir.path()).mkdir("OBAdmin.bak"));
    SavedDeviceTable table;
    QCOMPARE(loadSettings(dir.path(), table), 1);
    // The table now differs from the file, so a save that went through despite the failed backup
    // would be noticed.
    table.at(0).name = QStringLiteral("orchard");
    QString error;
    QVERIFY(!saveSettings(dir.path(), table, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(dir.filePath("OBAdmin.dat")), original);
    // No half-written or temporary file may remain. The filter lists files, so the folder standing
    // in for the backup is not counted.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"OBAdmin.dat"});
}

void tst_SettingsFile::unreadableFileIsNotOverwritten()
{
    QTemporaryDir dir;
    // A folder in the file's place cannot be read as the file.
    QVERIFY(QDir(dir.path()).mkdir("OBAdmin.dat"));
    SavedDeviceTable table;
    // Gives 0, the same as for a missing file; the difference shows when saving, which has to fail
    // here.
    QCOMPARE(loadSettings(dir.path(), table), 0);
    table.append(entry("VD8", "garden"));
    QVERIFY(!saveSettings(dir.path(), table));
    QVERIFY(QFileInfo(dir.filePath("OBAdmin.dat")).isDir());
}

void tst_SettingsFile::lookup_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    // lookup() turns a negative number into an empty optional, the answer for "not found".
    QTest::addColumn<int>("index"); // -1: none

    QTest::newRow("case ignored on both") << "vd8" << "Garden" << 0;
    // Rows 1 and 2 both match once case is ignored, and the earlier one wins.
    QTest::newRow("first of two") << "VD8" << "LAWN" << 1;
    QTest::newRow("type must match") << "VD4" << "garden" << -1;
    // The blank at the end makes it a different name, because the lookup does not trim.
    QTest::newRow("no trimming") << "VD8" << "garden " << -1;
    QTest::newRow("unknown") << "VD8" << "orchard" << -1;
}

void tst_SettingsFile::lookup()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(int, index);
    SavedDeviceTable table;
    table.append(entry("VD8", "garden"));
    table.append(entry("VD8", "lawn", "first"));
    table.append(entry("vd8", "Lawn", "second"));
    QCOMPARE(findSettingsIndex(table, listed(type, name)), index < 0 ? std::nullopt : std::optional<int>(index));
}

void tst_SettingsFile::defaultPassword_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("password");

    // A null array means that no ini file is written at all, which is not the same as an empty
    // file.
    QTest::newRow("no file") << QByteArray() << "qz";
    QTest::newRow("no key") << QByteArray("other=1\n") << "qz";
    QTest::newRow("set") << QByteArray("defaultPassword=tulip\n") << "tulip";
    // The key counts the same with or without the General heading above it.
    QTest::newRow("in General section") << QByteArray("[General]\ndefaultPassword=rose\n") << "rose";
    // The comma is part of the password and must not split the value into a list.
    QTest::newRow("with a comma") << QByteArray("defaultPassword=a,b\n") << "a,b";
}

void tst_SettingsFile::defaultPassword()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, password);
    QTemporaryDir dir;
    if (!ini.isNull())
        writeAll(dir.filePath("VerdalineAdmin.ini"), ini);
    modbrowserlink link;
    loadProgramSettings(dir.path(), link);
    QCOMPARE(link.defaultPassword, password);
}

void tst_SettingsFile::savedFilesAreOwnerOnly_data()
{
    QTest::addColumn<bool>("existing"); // a file readable by everyone is there already
    QTest::newRow("new file") << false;
    QTest::newRow("file from before, readable by all") << true;
}

// The file holds controller passwords: it and its backup are 0600.
void tst_SettingsFile::savedFilesAreOwnerOnly()
{
    QFETCH(bool, existing);
    // Qt may report the rights of the current user in these extra flags beside those of the owner.
    // They are masked out so that the comparison covers owner, group and others.
    const QFileDevice::Permissions user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QTemporaryDir dir;
    const QString path = dir.filePath("OBAdmin.dat");
    const QString backup = dir.filePath("OBAdmin.bak");
    SavedDeviceTable table;
    if (existing) {
        writeAll(path, "VD8\tgarden\tqz\trec\r\n");
        writeAll(backup, "VD8\tgarden\told\trec\r\n");
        // Read and write for the owner plus read for group and others, which is 0644.
        const QFileDevice::Permissions everyone = ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(path, everyone));
        QVERIFY(QFile::setPermissions(backup, everyone));
        // Fills row 0 from the file; the other branch appends it, so the change of password below
        // finds a row either way.
        QCOMPARE(loadSettings(dir.path(), table), 1);
    } else {
        table.append(entry("VD8", "garden"));
    }
    table.at(0).savedPassword = QStringLiteral("ab1");
    QVERIFY(saveSettings(dir.path(), table));
    // The loaded row brings its record along, while the new one ends with an empty field after the
    // third tab.
    QCOMPARE(readAll(path), QByteArray("VD8\tgarden\tab1\t") + (existing ? "rec" : "") + "\r\n");
    QCOMPARE(QFile::permissions(path) & ~user, ownerOnly);
    if (existing) {
        QCOMPARE(readAll(backup), QByteArray("VD8\tgarden\tqz\trec\r\n"));
        // The backup holds the content of a file that was 0644, but it must not take over those
        // rights, nor keep those of the earlier backup.
        QCOMPARE(QFile::permissions(backup) & ~user, ownerOnly);
    }
    // The next save makes the backup from the private file.
    QVERIFY(saveSettings(dir.path(), table));
    QCOMPARE(QFile::permissions(path) & ~user, ownerOnly);
    QCOMPARE(QFile::permissions(backup) & ~user, ownerOnly);
}

// No application object is created, as these tests need neither widgets nor an event loop.
QTEST_APPLESS_MAIN(tst_SettingsFile)
#include "tst_settingsfile.moc"
