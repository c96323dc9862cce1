/*
 * Checks on real files how a data file is saved with a backup of its predecessor, and how the
 * remote device list is loaded and saved as tab-separated lines. Each test that touches the disk
 * works in a temporary folder of its own, so no state passes from one test to the next. Input goes
 * in as raw bytes through writeAll or as records appended to a store, and saved files are compared
 * byte for byte through readAll, so that tabs, line ends and 8-bit characters count.
 */
#include "common/datafile.h"
#include "state/remotedevice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file that cannot be opened reads as "<missing>", which keeps it apart from an empty file and
// shows up in the output of a failed comparison.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Opened without the Text flag, so \r\n and \n reach the disk as given on every platform. The file
// is closed when f goes out of scope, before the code under test opens it.
void writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Every field is text, the octets and the port too. Each call gives a fresh record, so a test may
// change its copy freely.
RemoteDevice cabin()
{
    RemoteDevice d;
    d.name = QStringLiteral("Cabin");
    d.type = QStringLiteral("VD8");
    d.octet1 = QStringLiteral("10");
    d.octet2 = QStringLiteral("0");
    d.octet3 = QStringLiteral("0");
    d.octet4 = QStringLiteral("5");
    d.port = QStringLiteral("8080");
    return d;
}

} // namespace

class tst_DataFile : public QObject
{
    Q_OBJECT

private slots:
    void backupPath_data();
    void backupPath();
    void saveKeepsBackupOfPreviousFile();
    void failedSaveKeepsOldFile();

    void remoteLoad_data();
    void remoteLoad();
    void remoteSaveLine();
    void remoteRoundTrip();
    void remoteRemoved();
    void remoteMissingFile();
    void remoteFieldsNeverBreakALine();
};

void tst_DataFile::backupPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("backup");
    QTest::newRow("settings") << "/d/OBAdmin.dat" << "/d/OBAdmin.bak";
    QTest::newRow("remote") << "/d/remotedevices.dat" << "/d/remotedevices.bak";
    // The name is cut at its first dot, not its last: a.b.dat gives a.bak and not a.b.bak. Files
    // that share the part before the first dot therefore share one backup.
    QTest::newRow("two dots") << "/d/a.b.dat" << "/d/a.bak";
}

void tst_DataFile::backupPath()
{
    QFETCH(QString, path);
    QTEST(DataFile::backupPath(path), "backup");
}

void tst_DataFile::saveKeepsBackupOfPreviousFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("remotedevices.dat"));
    const QString bak = dir.filePath(QStringLiteral("remotedevices.bak"));

    // Only a backup exists: the first save leaves it alone.
    writeAll(bak, "old backup\r\n");
    QVERIFY(DataFile::writeWithBackup(path, {QStringLiteral("one")}));
    QCOMPARE(readAll(path), QByteArray("one\r\n"));
    QCOMPARE(readAll(bak), QByteArray("old backup\r\n"));

    // The next save moves the previous file to the backup, replacing it.
    QVERIFY(DataFile::writeWithBackup(path, {QStringLiteral("two"), QStringLiteral("2")}));
    QCOMPARE(readAll(path), QByteArray("two\r\n2\r\n"));
    QCOMPARE(readAll(bak), QByteArray("one\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2); // no stray temporaries
}

void tst_DataFile::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("remotedevices.dat"));
    writeAll(path, "keep me\r\n");
    // A folder where the backup must go: the save cannot complete.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("remotedevices.bak/blocked")));
    // The inner folder keeps remotedevices.bak from being empty, so a plain folder removal could
    // not clear the way for the backup either.
    QString why;
    QVERIFY(!DataFile::writeWithBackup(path, {QStringLiteral("new")}, &why));
    QVERIFY(!why.isEmpty());
    QCOMPARE(readAll(path), QByteArray("keep me\r\n"));

    // A file in a folder that does not exist cannot be written at all.
    QVERIFY(!DataFile::writeWithBackup(dir.filePath(QStringLiteral("nope/remotedevices.dat")), {}));
}

// The three lists hold one entry for each record expected to load, in file order; a skipped line
// has no entry.
void tst_DataFile::remoteLoad_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("ports");

    QTest::newRow("one record, CRLF") << QByteArray("Cabin\tVD8\t10\t0\t0\t5\t8080\t\r\n") << QStringList{"Cabin"}
                                      << QStringList{"VD8"} << QStringList{"8080"};
    QTest::newRow("LF line ends") << QByteArray("A\tVD8\t1\t2\t3\t4\t80\t\nB\tVD8\t1\t2\t3\t5\t81\t\n")
                                  << QStringList{"A", "B"} << QStringList{"VD8", "VD8"} << QStringList{"80", "81"};
    QTest::newRow("empty type becomes None") << QByteArray("A\t\t1\t2\t3\t4\t80\t\r\n") << QStringList{"A"}
                                             << QStringList{"None"} << QStringList{"80"};
    // A record needs seven tabs, one after each field including the port. "six" lacks the port and
    // "nolasttab" the closing tab, so both have only six and are dropped, as is the empty line.
    QTest::newRow("bad lines skipped, neighbours kept")
        << QByteArray("A\tVD8\t1\t2\t3\t4\t80\t\r\n"
                      "six\tVD8\t1\t2\t3\t4\t\r\n"
                      "\r\n"
                      "nolasttab\tVD8\t1\t2\t3\t4\t80\r\n"
                      "B\tVD8\t1\t2\t3\t5\t81\t\r\n")
        << QStringList{"A", "B"} << QStringList{"VD8", "VD8"} << QStringList{"80", "81"};
    QTest::newRow("text after the seventh tab ignored") << QByteArray("A\tVD8\t1\t2\t3\t4\t80\textra\r\n")
                                                        << QStringList{"A"} << QStringList{"VD8"}
                                                        << QStringList{"80"};
    // Loading neither trims nor checks ranges: the octet 300, the leading zero of 012 and the port
    // " 80x" are no reason to refuse a record.
    QTest::newRow("values kept as text") << QByteArray(" A \tVD8\t300\t012\t3\t4\t 80x\t\r\n") << QStringList{" A "}
                                         << QStringList{"VD8"} << QStringList{" 80x"};
    // The seventh tab completes the record, so the line end may be absent.
    QTest::newRow("last line without line end") << QByteArray("A\tVD8\t1\t2\t3\t4\t80\t") << QStringList{"A"}
                                                << QStringList{"VD8"} << QStringList{"80"};
}

void tst_DataFile::remoteLoad()
{
    QFETCH(QByteArray, file);
    QTemporaryDir dir;
    writeAll(dir.filePath(RemoteDeviceStore::fileName()), file);
    RemoteDeviceStore store;
    RemoteDevice buffer;
    const int n = store.loadRemoteDevices(dir.path(), buffer);
    QStringList names, types, ports;
    for (int i = 0; i < store.count(); ++i) {
        names << store.at(i).name;
        types << store.at(i).type;
        ports << store.at(i).port;
        QVERIFY(!store.at(i).removed);
    }
    // The returned number is the count of records now in the store, without the skipped lines.
    QCOMPARE(n, store.count());
    QTEST(names, "names");
    QTEST(types, "types");
    QTEST(ports, "ports");
}

void tst_DataFile::remoteSaveLine()
{
    QTemporaryDir dir;
    RemoteDeviceStore store;
    store.append(cabin());
    QVERIFY(store.saveRemoteDevices(dir.path()));
    QCOMPARE(readAll(dir.filePath(RemoteDeviceStore::fileName())), QByteArray("Cabin\tVD8\t10\t0\t0\t5\t8080\t\r\n"));
}

// The octets 300 and 012 come back unchanged, which shows that they never pass through a number.
// The byte \xe4 followed by "r" is not valid UTF-8, so reading the file as UTF-8 would lose it.
void tst_DataFile::remoteRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(RemoteDeviceStore::fileName());
    writeAll(path, "A\t\t300\t012\t3\t4\t80\textra\r\nG\xe4rten\tVD8\t1\t2\t3\t4\t81\t\r\n");
    RemoteDeviceStore store;
    RemoteDevice buffer;
    QCOMPARE(store.loadRemoteDevices(dir.path(), buffer), 2);
    QVERIFY(store.saveRemoteDevices(dir.path()));
    // "None" is written for the empty type, the extra text is dropped, and
    // 8-bit bytes survive.
    QCOMPARE(readAll(path), QByteArray("A\tNone\t300\t012\t3\t4\t80\t\r\nG\xe4rten\tVD8\t1\t2\t3\t4\t81\t\r\n"));
    // The backup is the previous file byte for byte, with the empty type and the extra text that
    // the new file no longer has.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("remotedevices.bak"))),
             QByteArray("A\t\t300\t012\t3\t4\t80\textra\r\nG\xe4rten\tVD8\t1\t2\t3\t4\t81\t\r\n"));
}

void tst_DataFile::remoteRemoved()
{
    QTemporaryDir dir;
    RemoteDeviceStore store;
    RemoteDevice buffer;
    RemoteDevice a = cabin(), b = cabin(), c = cabin();
    a.name = QStringLiteral("A");
    b.name = QStringLiteral("B");
    c.name = QStringLiteral("C");
    store.append(a);
    store.append(b);
    store.append(c);
    QVERIFY(store.saveRemoteDevices(dir.path()));
    // Marking a record leaves it in the store; the next save is what omits it from the file.
    store.at(1).removed = true;
    QVERIFY(store.saveRemoteDevices(dir.path()));
    // Loading replaces the store's content instead of adding to it, so C moves from index 2 to
    // index 1. An index held from before the load may then mean another device.
    QCOMPARE(store.loadRemoteDevices(dir.path(), buffer), 2);
    QCOMPARE(store.at(0).name, QStringLiteral("A"));
    QCOMPARE(store.at(1).name, QStringLiteral("C"));
}

void tst_DataFile::remoteMissingFile()
{
    QTemporaryDir dir;
    RemoteDeviceStore store;
    RemoteDevice buffer;
    // The record appended here proves that loading from a folder without the file empties the
    // store rather than leaving the old list in place.
    store.append(cabin());
    QCOMPARE(store.loadRemoteDevices(dir.path(), buffer), 0);
    QCOMPARE(store.count(), 0);
    // An empty store writes nothing and reports success.
    QVERIFY(store.saveRemoteDevices(dir.path()));
    QVERIFY(!QFile::exists(dir.filePath(RemoteDeviceStore::fileName())));
}

// Tab, CR and LF each become one blank on saving, so "\r\n" turns into two. Left in the name, the
// tab would shift the later fields by one and the line end would split the record. The port is
// checked because it is the last field and would show such a shift.
void tst_DataFile::remoteFieldsNeverBreakALine()
{
    QTemporaryDir dir;
    RemoteDeviceStore store;
    RemoteDevice d = cabin();
    d.name = QStringLiteral("Ca\tb\r\nin");
    store.append(d);
    QVERIFY(store.saveRemoteDevices(dir.path()));
    RemoteDevice buffer;
    QCOMPARE(store.loadRemoteDevices(dir.path(), buffer), 1);
    QCOMPARE(store.at(0).name, QStringLiteral("Ca b  in"));
    QCOMPARE(store.at(0).port, QStringLiteral("8080"));
}

QTEST_GUILESS_MAIN(tst_DataFile)
#include "tst_datafile.moc"
