/*
 * Checks InventoryStore and its exchange with a team server, on an SQLite file or, with --engine
 * postgresql, on a new database for every case. Many cases are tables of short text steps: play()
 * and edit() turn them into store calls, and dump() turns the records back into lines to compare.
 * Statements that go behind the store's back are run by execute() or a raw connection. In the
 * exchange cases two workstation files queue edits and the store at location() acts as the server.
 * The program also starts itself as a helper process, which main() has to recognise before QTest
 * sees the arguments.
 */
#include "inventory/inventorystore.h"
#include "inventory/teamsync.h"
#include "testpostgres.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

using Sighting = InventoryStore::Sighting;

namespace {

// A trailing Z makes the time UTC, so the texts that dump() gives back do not depend on the
// machine's time zone.
QDateTime at(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

Sighting sighting(const QString &fields)
{
    // name|type|address|port|found
    const QStringList f = fields.split(QLatin1Char('|'));
    // value() gives an empty text for a missing field, so a short line yields empty fields and
    // port 0 instead of an access out of range.
    return Sighting { f.value(0), f.value(1), f.value(2), f.value(3).toInt(), f.value(4) };
}

// One line per controller: site|name|type|address|port|mac|found|first|last|stack|application
QStringList dump(InventoryStore &store)
{
    QStringList out;
    // The lines follow the order of controllers(), which the expected lists therefore fix as well.
    // An unknown MAC or version leaves its field empty, seen as "||", while a controller that
    // never answered has "-" as last seen.
    for (const InventoryStore::Controller &c : store.controllers()) {
        out << QStringList { c.site, c.name, c.type, c.address, QString::number(c.port), c.mac, c.found,
                   InventoryStore::timeText(c.firstSeen),
                   c.lastSeen.isValid() ? InventoryStore::timeText(c.lastSeen) : QStringLiteral("-"),
                   c.stackVersion, c.applicationVersion }
                   .join(QLatin1Char('|'));
    }
    return out;
}

// Runs the steps of a table row on the store:
//   heard SITE TIME name|type|address|port|found
//   listed SITE TIME name|type|address|port|found
//   read SITE TIME MAC name|type|address|port|found
//   backup SITE TIME MAC DOCUMENT name|type|address|port|found (version 2.1 8.40)
//   read-as SITE TIME MAC STACK name|type|address|port|found
bool play(InventoryStore &store, const QStringList &steps)
{
    for (const QString &step : steps) {
        // Empty parts are kept: two blanks in a row after the time make an empty MAC and leave the
        // sighting at its usual index. The "read that gives no MAC" row depends on this.
        QStringList w = step.split(QLatin1Char(' '));
        // The blanks are put back after the split, so "Pump%20House" stays one word until here and
        // then becomes "Pump House".
        for (QString &word : w)
            word.replace(QLatin1String("%20"), QLatin1String(" "));
        const QString verb = w.value(0);
        if (verb == QLatin1String("heard") || verb == QLatin1String("listed")) {
            const QList<Sighting> one { sighting(w.value(3)) };
            // Both calls take the same arguments but mean different things: a heard controller
            // gets a last seen time, a listed one is merely known.
            const bool ok = verb == QLatin1String("heard") ? store.recordSightings(w.value(1), one, at(w.value(2)))
                                                           : store.recordListed(w.value(1), one, at(w.value(2)));
            if (!ok)
                return false;
        } else if (verb == QLatin1String("read") || verb == QLatin1String("read-as")) {
            // read-as has the stack version as an extra word at index 4, which moves the sighting
            // to index 5; a plain read uses 2.1.
            const bool as = verb == QLatin1String("read-as");
            // The call returns the controller's id, and 0 means that nothing was stored.
            if (store.recordConfiguration(w.value(1), sighting(w.value(as ? 5 : 4)), w.value(3),
                    as ? w.value(4) : QStringLiteral("2.1"), QStringLiteral("8.40"), at(w.value(2)))
                == 0)
                return false;
        } else if (verb == QLatin1String("backup")) {
            const QByteArray document = w.value(4).toUtf8();
            // The same bytes serve as the document to keep and as the content that is compared
            // with the previous backup.
            if (store.recordBackup(w.value(1), sighting(w.value(5)), w.value(3), QStringLiteral("2.1"),
                    QStringLiteral("8.40"), document, document, at(w.value(2)))
                == 0)
                return false;
        } else {
            // An unknown verb ends the run, so a misspelt step fails its test and is not passed
            // over.
            return false;
        }
    }
    return true;
}

// An audit entry: site|name|action|field|old|new|result, "~" for an unknown
// value. The rest is fixed.
InventoryStore::AuditEntry entry(const QString &fields)
{
    const QStringList f = fields.split(QLatin1Char('|'));
    // Keeps unknown and empty apart: "~" becomes a null QString, while an empty field becomes a
    // text that is empty but not null. The audit test turns null back into "~" when it compares.
    const auto value = [](const QString &v) {
        if (v == QLatin1String("~"))
            return QString();
        return v.isEmpty() ? QStringLiteral("") : v;
    };
    InventoryStore::AuditEntry e;
    // Time, user, workstation, MAC, address and port are the same for every entry; audit() checks
    // them with literals that have to match these.
    e.time = at(QStringLiteral("2026-11-04T09:30:00Z"));
    e.user = QStringLiteral("pat");
    e.workstation = QStringLiteral("van-2");
    e.site = f.value(0);
    e.name = f.value(1);
    e.mac = QStringLiteral("00:04:A3:01:02:FF");
    e.address = QStringLiteral("198.18.0.11");
    e.port = 8080;
    e.action = f.value(2);
    e.field = f.value(3);
    e.oldValue = value(f.value(4));
    e.newValue = value(f.value(5));
    e.result = f.value(6);
    return e;
}

// The helper process: this test program started again with one of these
// first arguments, so that a second process holds the file.
//   --hold-lock PATH [MS]: takes the write lock, writes a site, says "held",
//     and commits after MS milliseconds, or when a line arrives on stdin.
//   --record PATH: records one sighting; exit 0 when stored, 3 when the write
//     failed, 4 when the file could not be opened; the reason on stdout.
int helperMain(int argc, char *argv[])
{
    // Qt needs an application object to load the SQLite driver plugin. The helper makes its own,
    // since it returns before main() builds the one for the tests.
    QCoreApplication app(argc, argv);
    // Reading argv[1] and argv[2] relies on main(), which calls this with at least three
    // arguments.
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    QTextStream out(stdout);
    if (mode == QLatin1String("--hold-lock")) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        db.setDatabaseName(path);
        if (!db.open())
            return 4;
        QSqlQuery query(db);
        // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
        // first write. The inserted site later shows that this transaction was committed.
        if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))
            || !query.exec(QStringLiteral("INSERT INTO sites (name) VALUES ('Held')")))
            return 3;
        // endl flushes, so the waiting parent reads "held" while the lock is in force. A line left
        // in the buffer would keep the parent waiting.
        out << "held" << Qt::endl;
        if (argc > 3) {
            QThread::msleep(QByteArray(argv[3]).toULong());
        } else {
            QTextStream in(stdin);
            // Blocks until the parent writes a line. A closed stdin ends the wait too, so the
            // helper does not outlive its parent holding the lock.
            in.readLine();
        }
        return query.exec(QStringLiteral("COMMIT")) ? 0 : 3;
    }
    InventoryStore store(path);
    if (store.open() != InventoryStore::OpenResult::Opened) {
        // The reason goes to stdout because readOnlyFolder() reads it there and looks for the
        // file's path in it.
        out << store.errorText() << Qt::endl;
        return 4;
    }
    if (!store.recordSightings(QStringLiteral("Greenfield Farm"),
            { sighting(QStringLiteral("Helper|VD8|198.18.0.40|80|broadcast")) }, at(QStringLiteral("2026-11-03T08:00:00Z")))) {
        out << store.errorText() << Qt::endl;
        return 3;
    }
    return 0;
}

} // namespace

// The whole table runs on each engine: on an SQLite file, and (started
// with --engine postgresql) on a fresh database of the test server per case.
// The cases about the file itself (its journal, lock, permissions, damage)
// are the file's alone.
class tst_InventoryStore : public QObject
{
    Q_OBJECT

public:
    // The engine is fixed for the whole run. Taking it as an argument is why main() builds the
    // object by hand and uses no QTest main macro.
    explicit tst_InventoryStore(bool server)
        : m_server(server)
    {
    }

private slots:
    void initTestCase();
    // QTest calls init() and cleanup() around every data row, so rows do not see each other's
    // folder or database.
    void init();
    void cleanup();
    void record_data();
    void record();
    void merge_keepsTheOlderRecordsNotesAndBackups();
    void journalIsWal();
    void history_keepsChangesOfKnownMac();
    void sites_editsMustMatchTheirVersion();
    void nullTexts_clearNotesAndRanges();
    void pickSite_data();
    void pickSite();
    void backups_data();
    void backups();
    void backups_storedSmall_olderOnesStillRead();
    void forget_takesHistoryAlong();
    void textStaysText();
    void migrations_data();
    void migrations();
    void replacement_keepsHistoryAndNotes();
    void audit_data();
    void audit();
    void audit_failedWriteAddsNone();
    void newerSchema_leftAlone();
    void corrupt_data();
    void corrupt();
    void readOnlyFolder_data();
    void readOnlyFolder();
    void writeLock_waitedForThenWritten();
    void writeLock_heldTooLong_failsWholeAndTells();
    void fetch_keepsLocalIdsOnTheirControllers();
    void editOverNewer_refusedWithBothTexts_data();
    void editOverNewer_refusedWithBothTexts();
    void editsBeforeFirstExchange_notRefused();
    void lateOlderChange_changesNothing_data();
    void lateOlderChange_changesNothing();

private:
    // A workstation's file in the case's folder, queueing for the team
    // server (the store under test: location()).
    QString workstation(const QString &name) const { return m_dir->filePath(name + QStringLiteral(".sqlite")); }
    // One exchange of the workstation with the store under test; its report.
    TeamSync::Report exchange(InventoryStore &local) const { return TeamSync::run(local, location(), QString()); }
    // The file's path, or the case's database on the server.
    QString location() const { return m_server ? m_database : path(); }
    // Valid with either engine, as the folder is made in both cases, but on the server the store
    // under test is not there; tests that are open to both engines use location().
    QString path() const { return m_dir->filePath(InventoryStore::fileName()); }
    // Runs statements on the store's database behind the store's back.
    bool execute(const QStringList &statements, QString *error);
    // Chosen once in the constructor; location(), execute() and the file-only cases branch on it.
    bool m_server = false;
    // Name of the current case's database. It is empty when running on the file and between cases,
    // which cleanup() uses to tell whether there is something to drop.
    QString m_database;
    // Replaced by init() for every case, which deletes the previous case's folder with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The store opens; else the reason is shown.
#define QCOMPARE_OPENED(store)                                                                                      \
    do {                                                                                                           \
        const InventoryStore::OpenResult opened = (store).open();                                                  \
        QVERIFY2(opened == InventoryStore::OpenResult::Opened, qPrintable((store).errorText()));                   \
    } while (false)

// QSKIP returns from the function it stands in, so this has to be a macro and be used directly in
// a test function, ahead of its set-up. The do-while makes it act as a single statement.
#define FILE_ONLY()                                                                                                 \
    do {                                                                                                           \
        if (m_server)                                                                                              \
            QSKIP("a property of the SQLite file");                                                                \
    } while (false)

bool tst_InventoryStore::execute(const QStringList &statements, QString *error)
{
    if (m_server)
        return TestPostgres::execute(m_database, statements, error);
    bool ok = true;
    {
        // Opened under a name of its own, so the store's connection is neither reused nor
        // replaced.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("behind"));
        db.setDatabaseName(path());
        QSqlQuery query(db);
        ok = db.open();
        for (const QString &statement : statements) {
            // After the first failure the remaining statements are skipped, and the error kept is
            // that of the statement that failed.
            if (ok && !query.exec(statement)) {
                *error = query.lastError().text();
                ok = false;
            }
        }
        // Assigning an empty query releases the statement before the database is closed. The
        // handle itself goes at the end of the block, which has to happen before removeDatabase().
        query = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("behind"));
    return ok;
}

void tst_InventoryStore::initTestCase()
{
    // A skip here skips the whole run, so a machine without a configured server gives a skip with
    // its reason and not a row of failures.
    if (m_server && TestPostgres::url().isEmpty())
        QSKIP(qPrintable(TestPostgres::notSetReason()));
}

void tst_InventoryStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    if (m_server) {
        QString error;
        // The database is new and empty for every row; a failure to make it is reported with the
        // server's reason.
        const std::optional<QString> database = TestPostgres::freshDatabase(&error);
        QVERIFY2(database.has_value(), qPrintable(error));
        m_database = *database;
    }
}

void tst_InventoryStore::cleanup()
{
    // The stores are locals of the test functions, so their connections are gone by the time the
    // database is dropped.
    if (m_server && !m_database.isEmpty()) {
        QString error;
        QVERIFY2(TestPostgres::dropDatabase(m_database, &error), qPrintable(error));
        // Cleared so that a later init() that fails does not leave this name to be dropped a
        // second time.
        m_database.clear();
    }
}

void tst_InventoryStore::record_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");

    const QString garden = QStringLiteral("Garden|VD8|198.18.0.11|80|broadcast");
    // The same address and port are the match as long as no MAC is known. First seen stays at 1
    // November and last seen moves to 2 November.
    QTest::newRow("a controller heard twice is one record whose last seen moves")
        << QStringList { "heard Farm 2026-11-01T10:00:00Z " + garden, "heard Farm 2026-11-02T10:00:00Z " + garden }
        << QStringList { "Farm|Garden|VD8|198.18.0.11|80||broadcast|2026-11-01T10:00:00Z|2026-11-02T10:00:00Z||" };
    // The latest way of being found replaces the earlier one, so the record says probe although it
    // began with a broadcast.
    QTest::newRow("a probe after a broadcast is noted as the way it was found")
        << QStringList { "heard Farm 2026-11-01T10:00:00Z " + garden,
               "heard Farm 2026-11-02T10:00:00Z Garden|VD8|198.18.0.11|80|probe" }
        << QStringList { "Farm|Garden|VD8|198.18.0.11|80||probe|2026-11-01T10:00:00Z|2026-11-02T10:00:00Z||" };
    // The read finds the heard record by its address and completes it. It also counts as a
    // sighting: last seen moves from 10:00 to 10:05.
    QTest::newRow("a configuration read gives the record its MAC and versions")
        << QStringList { "heard Farm 2026-11-01T10:00:00Z " + garden,
               "read Farm 2026-11-01T10:05:00Z 00:04:A3:01:02:FF " + garden }
        << QStringList {
               "Farm|Garden|VD8|198.18.0.11|80|00:04:A3:01:02:FF|broadcast|2026-11-01T10:00:00Z|2026-11-01T10:05:00Z|2.1|8.40"
           };
    // The third step makes a second record at .12, since without a MAC nothing ties it to the
    // first. The read in the fourth step does: one record remains, with the new address and the
    // first seen of 1 November.
    QTest::newRow("a known MAC at a new address merges the two records")
        << QStringList { "heard Farm 2026-11-01T10:00:00Z " + garden,
               "read Farm 2026-11-01T10:05:00Z 00:04:A3:01:02:FF " + garden,
               "heard Farm 2026-11-05T09:00:00Z Garden|VD8|198.18.0.12|80|broadcast",
               "read Farm 2026-11-05T09:01:00Z 00:04:A3:01:02:FF Garden|VD8|198.18.0.12|80|broadcast" }
        << QStringList {
               "Farm|Garden|VD8|198.18.0.12|80|00:04:A3:01:02:FF|broadcast|2026-11-01T10:00:00Z|2026-11-05T09:01:00Z|2.1|8.40"
           };
    // Hearing it under Depot moves last seen but not the site; changing sites takes moveToSite().
    QTest::newRow("a controller known in one site stays there when heard in another")
        << QStringList { "heard Farm 2026-11-01T10:00:00Z " + garden, "heard Depot 2026-11-02T10:00:00Z " + garden }
        << QStringList { "Farm|Garden|VD8|198.18.0.11|80||broadcast|2026-11-01T10:00:00Z|2026-11-02T10:00:00Z||" };
    QTest::newRow("the same name at two addresses is two controllers until a MAC joins them")
        << QStringList { "heard Farm 2026-11-01T10:00:00Z " + garden,
               "heard Farm 2026-11-01T10:00:00Z Garden|VD8|198.18.0.12|80|broadcast" }
        << QStringList { "Farm|Garden|VD8|198.18.0.11|80||broadcast|2026-11-01T10:00:00Z|2026-11-01T10:00:00Z||",
               "Farm|Garden|VD8|198.18.0.12|80||broadcast|2026-11-01T10:00:00Z|2026-11-01T10:00:00Z||" };
    // Listing sets the first seen time but leaves last seen unset, shown as "-", because nobody
    // has answered yet.
    QTest::newRow("a remote entry is listed with no last seen until it answers")
        << QStringList { "listed Farm 2026-11-01T10:00:00Z Cabin|VD8|10.0.0.5|8080|remote" }
        << QStringList { "Farm|Cabin|VD8|10.0.0.5|8080||remote|2026-11-01T10:00:00Z|-||" };
    // The second listing changes nothing: first seen stays at 1 November, and last seen comes from
    // the read alone.
    QTest::newRow("a remote entry that is read is seen")
        << QStringList { "listed Farm 2026-11-01T10:00:00Z Cabin|VD8|10.0.0.5|8080|remote",
               "listed Farm 2026-11-02T10:00:00Z Cabin|VD8|10.0.0.5|8080|remote",
               "read Farm 2026-11-02T10:01:00Z 00:04:A3:0A:0B:0C Cabin|VD8|10.0.0.5|8080|remote" }
        << QStringList {
               "Farm|Cabin|VD8|10.0.0.5|8080|00:04:A3:0A:0B:0C|remote|2026-11-01T10:00:00Z|2026-11-02T10:01:00Z|2.1|8.40"
           };
    // The third step has two blanks after the time, which play() passes on as an empty MAC. The
    // record is found by its address and keeps the MAC it had.
    QTest::newRow("a read that gives no MAC keeps the one known")
        << QStringList { "heard Farm 2026-11-01T10:00:00Z " + garden,
               "read Farm 2026-11-01T10:05:00Z 00:04:A3:01:02:FF " + garden,
               "read Farm 2026-11-02T10:00:00Z  " + garden }
        << QStringList {
               "Farm|Garden|VD8|198.18.0.11|80|00:04:A3:01:02:FF|broadcast|2026-11-01T10:00:00Z|2026-11-02T10:00:00Z|2.1|8.40"
           };
    // An all-zero MAC is treated like a missing one, so it must not replace the real one.
    QTest::newRow("a read that gives an all-zero MAC keeps the one known")
        << QStringList { "heard Farm 2026-11-01T10:00:00Z " + garden,
               "read Farm 2026-11-01T10:05:00Z 00:04:A3:01:02:FF " + garden,
               "read Farm 2026-11-02T10:00:00Z 00:00:00:00:00:00 " + garden }
        << QStringList {
               "Farm|Garden|VD8|198.18.0.11|80|00:04:A3:01:02:FF|broadcast|2026-11-01T10:00:00Z|2026-11-02T10:00:00Z|2.1|8.40"
           };
    // If all zeros were stored as a MAC, the second read would match the first controller by it
    // and merge two separate units. Both therefore stay without a MAC.
    QTest::newRow("two controllers read with an all-zero MAC stay two")
        << QStringList { "heard Farm 2026-11-01T10:00:00Z " + garden,
               "heard Farm 2026-11-01T10:00:00Z Orchard|VD8|198.18.0.12|80|broadcast",
               "read Farm 2026-11-01T10:05:00Z 00:00:00:00:00:00 " + garden,
               "read Farm 2026-11-01T10:06:00Z 00:00:00:00:00:00 Orchard|VD8|198.18.0.12|80|broadcast" }
        << QStringList { "Farm|Garden|VD8|198.18.0.11|80||broadcast|2026-11-01T10:00:00Z|2026-11-01T10:05:00Z|2.1|8.40",
               "Farm|Orchard|VD8|198.18.0.12|80||broadcast|2026-11-01T10:00:00Z|2026-11-01T10:06:00Z|2.1|8.40" };
    QTest::newRow("a read of a controller never heard adds it")
        << QStringList { "read Farm 2026-11-01T10:00:00Z 00:04:A3:01:02:FF " + garden }
        << QStringList {
               "Farm|Garden|VD8|198.18.0.11|80|00:04:A3:01:02:FF|broadcast|2026-11-01T10:00:00Z|2026-11-01T10:00:00Z|2.1|8.40"
           };
}

void tst_InventoryStore::record()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);

    InventoryStore store(location());
    QCOMPARE_OPENED(store);
    // On a failed step the store's own error text is shown, as play() returns just true or false.
    QVERIFY2(play(store, steps), qPrintable(store.errorText()));
    QCOMPARE(dump(store), expected);

    // It is all in the file, not only in this connection.
    store.close();
    // A second store reads the same place after the first has closed, so the comparison rests on
    // what was really committed.
    InventoryStore again(location());
    QCOMPARE_OPENED(again);
    QCOMPARE(dump(again), expected);
}

void tst_InventoryStore::history_keepsChangesOfKnownMac()
{
    InventoryStore store(location());
    QCOMPARE_OPENED(store);
    // The first read creates the record and the second repeats it; neither is a change. The third
    // alters name, address and port and gives three entries with one time, and the fourth gives
    // one for the address.
    QVERIFY(play(store,
        { "read Farm 2026-11-01T10:00:00Z 00:04:A3:01:02:FF Garden|VD8|198.18.0.11|80|broadcast",
            "read Farm 2026-11-02T10:00:00Z 00:04:A3:01:02:FF Garden|VD8|198.18.0.11|80|broadcast",
            "read Farm 2026-11-03T10:00:00Z 00:04:A3:01:02:FF Orchard|VD8|198.18.0.20|8080|broadcast",
            "read Farm 2026-11-04T10:00:00Z 00:04:A3:01:02:FF Orchard|VD8|198.18.0.21|8080|broadcast" }));
    const QList<InventoryStore::Controller> all = store.controllers();
    QCOMPARE(all.size(), 1);
    QStringList seen;
    for (const InventoryStore::Change &c : store.changes(all.first().id))
        seen << QStringList { c.what, c.from, c.to, InventoryStore::timeText(c.when) }.join(QLatin1Char('|'));
    // The history comes oldest first, and the fields changed by one read come in the order name,
    // address, port.
    QCOMPARE(seen,
        QStringList({ "name|Garden|Orchard|2026-11-03T10:00:00Z", "address|198.18.0.11|198.18.0.20|2026-11-03T10:00:00Z",
            "port|80|8080|2026-11-03T10:00:00Z", "address|198.18.0.20|198.18.0.21|2026-11-04T10:00:00Z" }));
}

// A text never filled in (null, not just empty) clears a site's notes and
// ranges and a controller's notes like an empty one.
void tst_InventoryStore::nullTexts_clearNotesAndRanges()
{
    InventoryStore store(location());
    QCOMPARE_OPENED(store);
    const qint64 farm = store.ensureSite(QStringLiteral("Farm"));
    QVERIFY(farm != 0);
    // A new site has version 1, and a successful edit raises it by one, so the next call passes 2.
    QVERIFY(store.setSiteDetails(farm, QStringLiteral("Gate code 4711"), QStringLiteral("198.18.0.0/24"), 1));
    QVERIFY2(store.setSiteDetails(farm, QString(), QString(), 2), qPrintable(store.errorText()));
    const InventoryStore::Site site = store.sites().first();
    // QString() compares equal to an empty text, so this accepts a null or an empty value, as long
    // as nothing of the old notes remains.
    QCOMPARE(site.notes, QString());
    QCOMPARE(site.probeRanges, QString());

    QVERIFY(play(store, { "heard Farm 2026-11-01T10:00:00Z Pump|VD8|198.18.0.30|80|broadcast" }));
    const InventoryStore::Controller pump = store.controllers().first();
    QVERIFY(store.setNotes(pump.id, QStringLiteral("Behind the shed"), pump.version));
    // The notes set just before raised the version by one, hence the + 1 on the copy read earlier.
    QVERIFY2(store.setNotes(pump.id, QString(), pump.version + 1), qPrintable(store.errorText()));
    QCOMPARE(store.controllers().first().notes, QString());
}

void tst_InventoryStore::sites_editsMustMatchTheirVersion()
{
    InventoryStore store(location());
    QCOMPARE_OPENED(store);
    const qint64 farm = store.ensureSite(QStringLiteral("Greenfield Farm"));
    QVERIFY(farm != 0);
    // Asking for a site that exists returns its id and creates nothing, so callers may repeat the
    // call.
    QCOMPARE(store.ensureSite(QStringLiteral("Greenfield Farm")), farm);
    QVERIFY(store.ensureSite(QStringLiteral("Depot")) != farm);

    QVERIFY(store.setSiteDetails(farm, QStringLiteral("Gate code 4711"), QStringLiteral("198.18.0.0/24"), 1));
    // A second edit made from the same reading is refused: it would undo the first.
    QVERIFY(!store.setSiteDetails(farm, QStringLiteral("stale"), QString(), 1));
    QVERIFY(!store.errorText().isEmpty());
    // Version 2 is still right here: the refused edit did not raise it.
    QVERIFY(store.renameSite(farm, QStringLiteral("Greenfield"), 2));

    QList<QStringList> seen;
    for (const InventoryStore::Site &s : store.sites())
        seen << QStringList { s.name, s.notes, s.probeRanges, QString::number(s.version) };
    // Greenfield is at 3 after one edit of its details and one rename, counted from 1. Depot was
    // never edited and stays at 1.
    QCOMPARE(seen,
        (QList<QStringList> { { "Depot", "", "", "1" }, { "Greenfield", "Gate code 4711", "198.18.0.0/24", "3" } }));

    // Before any site was used the name is empty and not an error.
    QCOMPARE(store.lastUsedSite(), QString());
    QVERIFY(store.setLastUsedSite(QStringLiteral("Depot")));
    QVERIFY(store.setLastUsedSite(QStringLiteral("Greenfield")));
    QCOMPARE(store.lastUsedSite(), QStringLiteral("Greenfield"));

    // Notes and moves of a controller follow the same rule.
    QVERIFY(play(store, { "heard Depot 2026-11-01T10:00:00Z Pump|VD8|198.18.0.30|80|broadcast" }));
    const InventoryStore::Controller pump = store.controllers().first();
    QVERIFY(store.setNotes(pump.id, QStringLiteral("Behind the shed"), pump.version));
    // The notes already raised the version, so a move made from the older reading is refused,
    // though it touches another field. The version covers the whole record.
    QVERIFY(!store.moveToSite(pump.id, QStringLiteral("Greenfield"), pump.version));
    QVERIFY(store.moveToSite(pump.id, QStringLiteral("Greenfield"), pump.version + 1));
    // The move changes the site and leaves the notes alone.
    QCOMPARE(store.controller(pump.id)->site, QStringLiteral("Greenfield"));
    QCOMPARE(store.controller(pump.id)->notes, QStringLiteral("Behind the shed"));
}

void tst_InventoryStore::pickSite_data()
{
    QTest::addColumn<QString>("lastUsed");
    QTest::addColumn<QStringList>("answering"); // names of the controllers that answer now
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("reason");

    // Greenfield Farm: North, South, Pump House (last heard 2026-11-02);
    // Depot: Gate, Yard.
    QTest::newRow("the site whose controllers answered most wins over the last used")
        << "Depot" << QStringList { "North", "South", "Gate" } << "Greenfield Farm"
        << "2 of 3 known controllers of Greenfield Farm answered; Pump House not seen since 2026-11-02";
    // With every controller answering, the reason ends after the count; there is no silent one to
    // name.
    QTest::newRow("every known controller answered")
        << "" << QStringList { "Gate", "Yard" } << "Depot" << "2 of 2 known controllers of Depot answered";
    // One controller answers in either site, North in Greenfield Farm and Gate in Depot, so the
    // last used site decides.
    QTest::newRow("a tie goes to the last used site")
        << "Depot" << QStringList { "North", "Gate" } << "Depot"
        << "1 of 2 known controllers of Depot answered; Yard not seen since 2026-11-02";
    // The same tie without a last used site: Depot comes before Greenfield Farm by name.
    QTest::newRow("a tie between sites not used last goes to the first by name")
        << "" << QStringList { "North", "Gate" } << "Depot"
        << "1 of 2 known controllers of Depot answered; Yard not seen since 2026-11-02";
    // With no answer at all there is no count to give, so the reason says instead that the site
    // was used last.
    QTest::newRow("nothing answered: the last used site")
        << "Depot" << QStringList {} << "Depot" << "No known controller answered; Depot was used last.";
    // Site and reason are both empty, which leaves the choice of a site to the caller.
    QTest::newRow("nothing answered and no site used before") << "" << QStringList {} << "" << "";
}

void tst_InventoryStore::pickSite()
{
    QFETCH(QString, lastUsed);
    QFETCH(QStringList, answering);
    QFETCH(QString, site);
    QFETCH(QString, reason);

    InventoryStore store(location());
    QCOMPARE_OPENED(store);
    const QString first = QStringLiteral("2026-11-01T10:00:00Z"), second = QStringLiteral("2026-11-02T10:00:00Z");
    // The times differ so that the "not seen since" part can be told apart: Pump House and Yard
    // were heard on the second day, the others on the first.
    QVERIFY(play(store,
        { "heard Greenfield%20Farm " + first + " North|VD8|198.18.0.11|80|broadcast",
            "heard Greenfield%20Farm " + first + " South|VD8|198.18.0.12|80|broadcast",
            "heard Greenfield%20Farm " + second + " Pump%20House|VD8|198.18.0.13|80|broadcast",
            "heard Depot " + first + " Gate|VD8|198.18.1.11|80|broadcast",
            "heard Depot " + second + " Yard|VD8|198.18.1.12|80|broadcast" }));
    // An empty column leaves the last used site unset, as in an inventory where none was ever
    // chosen.
    if (!lastUsed.isEmpty())
        QVERIFY(store.setLastUsedSite(lastUsed));
    // pickSite() works on ids, which are given out while the rows are stored, so the names in the
    // table are looked up here.
    QList<qint64> answered;
    for (const InventoryStore::Controller &c : store.controllers()) {
        if (answering.contains(c.name))
            answered << c.id;
    }
    const InventoryStore::SitePick pick = store.pickSite(answered);
    QCOMPARE(pick.site, site);
    QCOMPARE(pick.reason, reason);
}

void tst_InventoryStore::backups_data()
{
    QTest::addColumn<QByteArrayList>("contents"); // one backup a day, in this order
    QTest::addColumn<QByteArrayList>("kept"); // newest first
    QTest::addColumn<QString>("newestNoted");

    // The second backup adds no document but moves the noted time to 2 November, the last day on
    // which the configuration was confirmed.
    QTest::newRow("a backup equal to the previous one is noted, not stored")
        << QByteArrayList { "A", "A" } << QByteArrayList { "A" } << "2026-11-02T10:00:00Z";
    // The comparison is with the newest backup alone: the third content equals the first, but B
    // lies between them, so it is stored again.
    QTest::newRow("a backup equal to an older one than the previous is stored")
        << QByteArrayList { "A", "B", "A" } << QByteArrayList { "A", "B", "A" } << "2026-11-03T10:00:00Z";
    QByteArrayList many, newest;
    for (int i = 1; i <= 25; ++i)
        many << "config " + QByteArray::number(i);
    // Runs from 25 down to 6, which is 20 entries; the five oldest, 1 to 5, are expected to be
    // gone.
    for (int i = 25; i > 5; --i)
        newest << "config " + QByteArray::number(i);
    QTest::newRow("the newest 20 different ones are kept") << many << newest << "2026-11-25T10:00:00Z";
}

void tst_InventoryStore::backups()
{
    QFETCH(QByteArrayList, contents);
    QFETCH(QByteArrayList, kept);
    QFETCH(QString, newestNoted);

    InventoryStore store(location());
    QCOMPARE_OPENED(store);
    const Sighting garden = sighting(QStringLiteral("Garden|VD8|198.18.0.11|80|broadcast"));
    qint64 id = 0;
    QDateTime last;
    // One backup a day from 1 November, so 25 contents end on 25 November.
    for (int day = 0; day < contents.size(); ++day) {
        last = at(QStringLiteral("2026-11-01T10:00:00Z")).addDays(day);
        // The document carries its own time; the content does not.
        const QByteArray document = contents.at(day) + " saved " + InventoryStore::timeText(last).toLatin1();
        // The document differs every day by its time while the content may not. Equality has to be
        // judged by the content, or the repeated "A" would be stored twice.
        id = store.recordBackup(QStringLiteral("Farm"), garden, QStringLiteral("00:04:A3:01:02:FF"),
            QStringLiteral("2.1"), QStringLiteral("8.40"), document, contents.at(day), last);
        QVERIFY2(id != 0, qPrintable(store.errorText()));
    }
    QByteArrayList seen;
    const QList<InventoryStore::Backup> history = store.backups(id);
    // Cuts off the time that the loop added, leaving the content to compare with the expected
    // list.
    for (const InventoryStore::Backup &b : history)
        seen << b.document.left(b.document.indexOf(" saved "));
    QCOMPARE(seen, kept);
    QCOMPARE(InventoryStore::timeText(history.first().noted), newestNoted);
    // The last backup time moves even when the content was equal and no new document was kept.
    QCOMPARE(store.controller(id)->lastBackup, last);
}

// A backup takes far less room than its document, and a document stored as
// plain text by an earlier version is read as it is, beside the new ones.
void tst_InventoryStore::backups_storedSmall_olderOnesStillRead()
{
    QByteArray document = "{\n    \"configuration\": {\n";
    // Many similar lines, as in a real configuration, give the document the repetition that lets
    // it be stored in much less room.
    for (const char *key : { "account", "applicationVersion", "deviceName", "dhcp", "dns", "gateway", "httpPort",
             "netmask", "operatingMode", "schedulingHost", "stackVersion", "staticAddress" })
        document += "        \"" + QByteArray(key) + "\": \"value of " + QByteArray(key) + "\",\n";
    document += "    },\n    \"format\": \"verdaline-configuration\",\n    \"version\": 1\n}\n";
    // Differs from the newer document in the account value alone, so the two count as different
    // contents and both are kept.
    const QByteArray older = QByteArray(document).replace("value of account", "5550001234");
    qint64 id = 0;
    {
        // Uses path() and not location(): this case works on the SQLite file whichever engine was
        // chosen, because it edits the stored bytes with a raw connection.
        InventoryStore store(path());
        QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
        id = store.recordBackup(QStringLiteral("Farm"), sighting(QStringLiteral("Garden|VD8|198.18.0.11|80|probe")),
            QStringLiteral("00:04:A3:01:02:FF"), QString(), QString(), older, older,
            at(QStringLiteral("2026-11-01T10:00:00Z")));
        QVERIFY(id != 0);
        store.close();
    }
    {
        // The first backup as an earlier version stored it, then a newer one.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path());
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT length(document) FROM backups")) && query.next());
        const qint64 stored = query.value(0).toLongLong();
        // The stored length has to be below half of the document's. The stored one is the older
        // text, just a few bytes shorter than the one measured against.
        QVERIFY2(stored * 2 < document.size(), qPrintable(QString::number(stored)));
        // Puts the plain text in place of the stored form, as an earlier version would have left
        // it. There is one backup so far, so no condition is needed.
        query.prepare(QStringLiteral("UPDATE backups SET document = ?"));
        query.addBindValue(older);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        // Query and database handle are both emptied first, because the connection is removed
        // while their variables are still in scope.
        query = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    }
    InventoryStore store(path());
    QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
    // The MAC leads to the same controller, so the new backup joins the history that holds the
    // plain-text one.
    QCOMPARE(store.recordBackup(QStringLiteral("Farm"), sighting(QStringLiteral("Garden|VD8|198.18.0.11|80|probe")),
                 QStringLiteral("00:04:A3:01:02:FF"), QString(), QString(), document, document,
                 at(QStringLiteral("2026-11-02T10:00:00Z"))),
        id);
    const QList<InventoryStore::Backup> history = store.backups(id);
    QCOMPARE(history.size(), qsizetype(2));
    // The newest comes first, and either document has to come back byte for byte whatever its
    // stored form.
    QCOMPARE(history.at(0).document, document);
    QCOMPARE(history.at(1).document, older);
}

void tst_InventoryStore::forget_takesHistoryAlong()
{
    InventoryStore store(location());
    QCOMPARE_OPENED(store);
    const Sighting garden = sighting(QStringLiteral("Garden|VD8|198.18.0.11|80|broadcast"));
    const qint64 id = store.recordBackup(QStringLiteral("Farm"), garden, QStringLiteral("00:04:A3:01:02:FF"),
        QString(), QString(), "doc", "doc", at(QStringLiteral("2026-11-01T10:00:00Z")));
    QVERIFY(id != 0);
    // Edited since it was read: it stays.
    QVERIFY(store.setNotes(id, QStringLiteral("by the gate"), 1));
    QVERIFY(!store.forget(id, 1));
    QCOMPARE(store.controllers().size(), 1);
    QVERIFY(store.forget(id, 2));
    QVERIFY(store.controllers().isEmpty());
    // The backups have to go with the controller, not merely become unreachable through it.
    QVERIFY(store.backups(id).isEmpty());
    // Heard again, it is a new controller with a history of its own.
    QVERIFY(play(store, { "heard Farm 2026-11-03T10:00:00Z Garden|VD8|198.18.0.11|80|broadcast" }));
    // Should the new record be given the old id, any backup left behind would turn up here as its
    // own.
    QVERIFY(store.backups(store.controllers().first().id).isEmpty());
}

void tst_InventoryStore::textStaysText()
{
    // Names and notes with SQL and markup in them are stored as written.
    InventoryStore store(location());
    QCOMPARE_OPENED(store);
    // Pasted into a statement as text, the quote would end the value and the rest would run as
    // SQL. Stored as a bound value it is just a name.
    const QString name = QStringLiteral("x'); DROP TABLE controllers; --");
    // The sighting is built directly, because play() would split this name at its blanks.
    QVERIFY(store.recordSightings(QStringLiteral("<b>Farm</b>"),
        { Sighting { name, QStringLiteral("VD8"), QStringLiteral("198.18.0.11"), 80, QStringLiteral("broadcast") } },
        at(QStringLiteral("2026-11-01T10:00:00Z"))));
    const InventoryStore::Controller c = store.controllers().first();
    QVERIFY(store.setNotes(c.id, QStringLiteral("<img src=x> \"quoted\""), c.version));
    QCOMPARE(store.controllers().first().name, name);
    // The markup has to come back unescaped: the store keeps text as it is and leaves escaping to
    // whatever displays it.
    QCOMPARE(store.controllers().first().site, QStringLiteral("<b>Farm</b>"));
    QCOMPARE(store.controllers().first().notes, QStringLiteral("<img src=x> \"quoted\""));
}

// Garden, read at 198.18.0.11, moves to .12: heard there it is a record of
// its own, which gets notes and a backup that gave no MAC. The read at .12
// joins the two; the notes, the backup and the first seen stay.
void tst_InventoryStore::merge_keepsTheOlderRecordsNotesAndBackups()
{
    InventoryStore store(location());
    QCOMPARE_OPENED(store);
    const QString mac = QStringLiteral("00:04:A3:01:02:FF");
    const Sighting moved = sighting(QStringLiteral("Garden|VD8|198.18.0.12|80|broadcast"));
    // The record that has the MAC. It is the one expected to survive, so ids handed out for it
    // stay valid.
    const qint64 known = store.recordConfiguration(QStringLiteral("Farm"),
        sighting(QStringLiteral("Garden|VD8|198.18.0.11|80|broadcast")), mac, "2.1", "8.40", at("2026-11-01T10:00:00Z"));
    QVERIFY(known != 0);
    QList<qint64> ids;
    // Heard at .12 with a time before the first read, so the merge has to take its first seen from
    // this record and not from the one that survives.
    QVERIFY(store.recordSightings(QStringLiteral("Farm"), { moved }, at("2026-10-20T10:00:00Z"), &ids));
    const qint64 twin = ids.value(0);
    QVERIFY(twin != 0 && twin != known);
    QVERIFY(store.setNotes(twin, QStringLiteral("by the gate"), store.controller(twin)->version));
    // Without a MAC the backup is filed by address, which is why it lands on the twin and not on
    // the known record.
    QCOMPARE(store.recordBackup(QStringLiteral("Farm"), moved, QString(), "2.1", "8.40", "doc at .12", "doc at .12",
                 at("2026-11-03T10:00:00Z")),
        twin);

    // This read brings the known MAC together with the twin's address, which is what shows that
    // the two are one controller.
    QCOMPARE(store.recordConfiguration(QStringLiteral("Farm"), moved, mac, "2.1", "8.40", at("2026-11-04T10:00:00Z")),
        known);
    const QList<InventoryStore::Controller> all = store.controllers();
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.first().id, known);
    QCOMPARE(all.first().address, QStringLiteral("198.18.0.12"));
    QCOMPARE(all.first().mac, mac);
    QCOMPARE(all.first().notes, QStringLiteral("by the gate"));
    // The earlier of the two first seen times wins: 20 October from the twin over 1 November.
    QCOMPARE(InventoryStore::timeText(all.first().firstSeen), QStringLiteral("2026-10-20T10:00:00Z"));
    const QList<InventoryStore::Backup> backups = store.backups(known);
    QCOMPARE(backups.size(), 1);
    QCOMPARE(backups.first().document, QByteArray("doc at .12"));
    // The one entry is the address going from .11 to .12; joining the records adds no other
    // change.
    QCOMPARE(store.changes(known).size(), 1);
    QCOMPARE(store.changes(known).first().to, QStringLiteral("198.18.0.12"));
}

// The window program and the command line share the file: it keeps a WAL
// journal, which a second connection finds.
void tst_InventoryStore::journalIsWal()
{
    FILE_ONLY();
    {
        // The store is closed at the end of this block. WAL mode is kept in the file itself, so a
        // plain connection opened afterwards still reports it.
        InventoryStore store(location());
        QCOMPARE_OPENED(store);
        QVERIFY(store.ensureSite(QStringLiteral("Farm")) != 0);
    }
    QString mode;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("behind"));
        db.setDatabaseName(path());
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
        mode = query.value(0).toString();
        // The finished query is released before the close, so that no statement is still active on
        // the connection.
        query = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("behind"));
    QCOMPARE(mode, QStringLiteral("wal"));
}

void tst_InventoryStore::migrations_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QStringList>("rows"); // written in the older schema's own terms

    // Version 1 has sites and controllers here; the later rows add a change from version 2 on and
    // a backup from version 3 on.
    QTest::newRow("from version 1")
        << 1
        << QStringList { "INSERT INTO sites (id, name, notes) VALUES (1, 'Farm', 'gate 4711')",
               "INSERT INTO controllers (site_id, name, type, address, port, mac, found, first_seen, last_seen) "
               "VALUES (1, 'Garden', 'VD8', '198.18.0.11', 80, '00:04:A3:01:02:FF', 'probe', "
               "'2026-11-01T10:00:00Z', '2026-11-02T10:00:00Z')" };
    // The change refers to controller 1, relying on the controller inserted just before being the
    // first row of a new table.
    QTest::newRow("from version 2")
        << 2
        << QStringList { "INSERT INTO sites (id, name, notes) VALUES (1, 'Farm', 'gate 4711')",
               "INSERT INTO controllers (site_id, name, type, address, port, mac, found, first_seen, last_seen) "
               "VALUES (1, 'Garden', 'VD8', '198.18.0.11', 80, '00:04:A3:01:02:FF', 'probe', "
               "'2026-11-01T10:00:00Z', '2026-11-02T10:00:00Z')",
               "INSERT INTO changes (controller_id, what, old_value, new_value, changed_at) "
               "VALUES (1, 'address', '198.18.0.10', '198.18.0.11', '2026-11-02T10:00:00Z')" };
    // The backup row carries a placeholder digest and a plain-text document, so it equals no later
    // backup.
    QTest::newRow("from version 3")
        << 3
        << QStringList { "INSERT INTO sites (id, name, notes) VALUES (1, 'Farm', 'gate 4711')",
               "INSERT INTO controllers (site_id, name, type, address, port, mac, found, first_seen, last_seen) "
               "VALUES (1, 'Garden', 'VD8', '198.18.0.11', 80, '00:04:A3:01:02:FF', 'probe', "
               "'2026-11-01T10:00:00Z', '2026-11-02T10:00:00Z')",
               "INSERT INTO changes (controller_id, what, old_value, new_value, changed_at) "
               "VALUES (1, 'address', '198.18.0.10', '198.18.0.11', '2026-11-02T10:00:00Z')",
               "INSERT INTO backups (controller_id, taken_at, noted_at, digest, document) "
               "VALUES (1, '2026-11-02T10:00:00Z', '2026-11-02T10:00:00Z', 'x', 'old doc')" };
    // The rows for versions 3, 4 and 5 hold the same data; what differs is the schema they are
    // written into, and so the migration steps they go through.
    QTest::newRow("from version 4")
        << 4
        << QStringList { "INSERT INTO sites (id, name, notes) VALUES (1, 'Farm', 'gate 4711')",
               "INSERT INTO controllers (site_id, name, type, address, port, mac, found, first_seen, last_seen) "
               "VALUES (1, 'Garden', 'VD8', '198.18.0.11', 80, '00:04:A3:01:02:FF', 'probe', "
               "'2026-11-01T10:00:00Z', '2026-11-02T10:00:00Z')",
               "INSERT INTO changes (controller_id, what, old_value, new_value, changed_at) "
               "VALUES (1, 'address', '198.18.0.10', '198.18.0.11', '2026-11-02T10:00:00Z')",
               "INSERT INTO backups (controller_id, taken_at, noted_at, digest, document) "
               "VALUES (1, '2026-11-02T10:00:00Z', '2026-11-02T10:00:00Z', 'x', 'old doc')" };
    QTest::newRow("from version 5")
        << 5
        << QStringList { "INSERT INTO sites (id, name, notes) VALUES (1, 'Farm', 'gate 4711')",
               "INSERT INTO controllers (site_id, name, type, address, port, mac, found, first_seen, last_seen) "
               "VALUES (1, 'Garden', 'VD8', '198.18.0.11', 80, '00:04:A3:01:02:FF', 'probe', "
               "'2026-11-01T10:00:00Z', '2026-11-02T10:00:00Z')",
               "INSERT INTO changes (controller_id, what, old_value, new_value, changed_at) "
               "VALUES (1, 'address', '198.18.0.10', '198.18.0.11', '2026-11-02T10:00:00Z')",
               "INSERT INTO backups (controller_id, taken_at, noted_at, digest, document) "
               "VALUES (1, '2026-11-02T10:00:00Z', '2026-11-02T10:00:00Z', 'x', 'old doc')" };
}

void tst_InventoryStore::migrations()
{
    QFETCH(int, from);
    QFETCH(QStringList, rows);

    {
        InventoryStore old(location());
        // Opening with a version builds the schema just up to it, so the old layouts come from the
        // store's own migration steps and not from copies kept here.
        QCOMPARE(old.open(from), InventoryStore::OpenResult::Opened);
        QCOMPARE(old.schemaVersion(), from);
        // Closed before the rows are written from outside, so no connection of the store is open
        // on the old schema meanwhile.
        old.close();
        QString error;
        QVERIFY2(execute(rows, &error), qPrintable(error));
    }

    InventoryStore store(location());
    QCOMPARE_OPENED(store);
    QCOMPARE(store.schemaVersion(), InventoryStore::currentSchemaVersion);
    // Stack and application versions are empty, as the inserted rows do not set them; the other
    // fields come through unchanged.
    QCOMPARE(dump(store),
        QStringList { "Farm|Garden|VD8|198.18.0.11|80|00:04:A3:01:02:FF|probe|2026-11-01T10:00:00Z|2026-11-02T10:00:00Z||" });
    QCOMPARE(store.sites().first().notes, QStringLiteral("gate 4711"));
    const qint64 id = store.controllers().first().id;
    // The version 1 data has no change row, so its history starts empty; from version 2 on the
    // inserted change has to survive.
    QCOMPARE(store.changes(id).size(), from >= 2 ? 1 : 0);
    // What the later versions added works on the migrated file.
    QVERIFY(store.recordBackup(QStringLiteral("Farm"), sighting(QStringLiteral("Garden|VD8|198.18.0.11|80|probe")),
                QStringLiteral("00:04:A3:01:02:FF"), QString(), QString(), "doc", "doc",
                at(QStringLiteral("2026-11-03T10:00:00Z")))
        == id);
    // From version 3 on the old backup is there beside the new one, making 2; for older files the
    // new one is alone.
    QCOMPARE(store.backups(id).size(), from >= 3 ? 2 : 1);
    QVERIFY(store.auditEntries().isEmpty());
    QVERIFY2(store.addAuditEntries({ entry(QStringLiteral("Farm|Garden|drift|-|-|-|same")) }),
        qPrintable(store.errorText()));
    // Audit entries can be added and read back whatever version the file started from.
    QCOMPARE(store.auditEntries().size(), 1);
    // A replacement on the migrated file.
    QCOMPARE(store.recordReplacement(QStringLiteral("00:04:A3:01:02:FF"), QStringLiteral("00:04:A3:01:02:01"),
                 at(QStringLiteral("2026-11-04T10:00:00Z"))),
        id);
    // The replaced MAC stays known after the record has taken the new one.
    QCOMPARE(store.replacedMacs(id), QStringList { "00:04:A3:01:02:FF" });
}

// The replacement continues the old unit's record: site, name, notes,
// history and backups stay, the MAC becomes the new one, and a record the new
// unit had of its own goes. An unknown old MAC changes nothing.
void tst_InventoryStore::replacement_keepsHistoryAndNotes()
{
    InventoryStore store(location());
    QCOMPARE_OPENED(store);
    const QString oldMac = QStringLiteral("00:04:A3:01:02:FF");
    const QString newMac = QStringLiteral("00:04:A3:01:02:01");
    const qint64 garden = store.recordBackup(QStringLiteral("Farm"),
        sighting(QStringLiteral("Garden|VD8|198.18.0.11|80|probe")), oldMac, "2.31", "3.40", "doc", "doc",
        at(QStringLiteral("2026-11-02T10:00:00Z")));
    QVERIFY(garden != 0);
    QVERIFY(store.setNotes(garden, QStringLiteral("by the gate"), store.controller(garden)->version));
    // The new unit already has a record of its own, in another site and under another name, which
    // the replacement has to remove.
    const qint64 spare = store.recordConfiguration(QStringLiteral("Depot"),
        sighting(QStringLiteral("Spare|VD8|198.18.0.12|80|probe")), newMac, "2.31", "3.40",
        at(QStringLiteral("2026-11-03T10:00:00Z")));
    QVERIFY(spare != 0 && spare != garden);

    // With no record under the old MAC the call returns 0 and names that MAC in the error; both
    // controllers are still there.
    QCOMPARE(store.recordReplacement(QStringLiteral("00:04:A3:09:09:09"), newMac, at("2026-11-04T10:00:00Z")), 0);
    QVERIFY(store.errorText().contains(QLatin1String("00:04:A3:09:09:09")));
    QCOMPARE(store.controllers().size(), 2);

    // The old unit's id is kept, so notes, backups and history hang on the same record as before.
    QCOMPARE(store.recordReplacement(oldMac, newMac, at("2026-11-04T10:00:00Z")), garden);
    const QList<InventoryStore::Controller> left = store.controllers();
    // The Spare record is gone. Were it left, two records would claim the new MAC.
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.first().id, garden);
    QCOMPARE(left.first().site, QStringLiteral("Farm"));
    QCOMPARE(left.first().name, QStringLiteral("Garden"));
    QCOMPARE(left.first().mac, newMac);
    QCOMPARE(left.first().notes, QStringLiteral("by the gate"));
    QCOMPARE(store.backups(garden).size(), 1);
    const QList<InventoryStore::Change> history = store.changes(garden);
    QVERIFY(!history.isEmpty());
    // The exchange of units is itself a history entry, from the old MAC to the new, and comes last
    // as the latest change.
    QCOMPARE(history.last().what, QStringLiteral("mac"));
    QCOMPARE(history.last().from, oldMac);
    QCOMPARE(history.last().to, newMac);
    QCOMPARE(store.replacedMacs(garden), QStringList { oldMac });
}

void tst_InventoryStore::audit_data()
{
    QTest::addColumn<QStringList>("added"); // one call per item, entries split by ';'
    QTest::addColumn<QString>("site"); // "*": every site
    QTest::addColumn<QStringList>("expected");

    // The first item holds two entries joined by ';' and goes to the store in one call; the other
    // two are calls of their own.
    const QStringList twoSites { "Farm|Garden|apply|schedulingHost|10.0.0.1|10.0.0.2|applied and verified;"
                                 "Farm|Barn|apply|schedulingHost|10.0.0.1|10.0.0.2|failed",
        "Orchard|Well|drift|-|-|-|Same as backup", "Farm|Garden|drift|dns|10.0.0.53|10.0.0.54|changed" };
    QTest::newRow("every site, oldest first in the order added")
        << twoSites << QStringLiteral("*")
        << QStringList { "Farm|Garden|apply|schedulingHost|10.0.0.1|10.0.0.2|applied and verified",
               "Farm|Barn|apply|schedulingHost|10.0.0.1|10.0.0.2|failed", "Orchard|Well|drift|-|-|-|Same as backup",
               "Farm|Garden|drift|dns|10.0.0.53|10.0.0.54|changed" };
    QTest::newRow("one site") << twoSites << QStringLiteral("Farm")
                              << QStringList { "Farm|Garden|apply|schedulingHost|10.0.0.1|10.0.0.2|applied and verified",
                                     "Farm|Barn|apply|schedulingHost|10.0.0.1|10.0.0.2|failed",
                                     "Farm|Garden|drift|dns|10.0.0.53|10.0.0.54|changed" };
    QTest::newRow("a site with no entries") << twoSites << QStringLiteral("Meadow") << QStringList {};
    // Taken as a LIKE pattern, "F%" would match Farm as well, and two entries would come back in
    // place of one.
    QTest::newRow("a site name is compared as written, not as a pattern")
        << QStringList { "Farm|Garden|drift|-|-|-|same", "F%|Gate|drift|-|-|-|same" } << QStringLiteral("F%")
        << QStringList { "F%|Gate|drift|-|-|-|same" };
    // The first entry has both values unknown, the second an empty old value: "not known" must not
    // turn into "was empty" in the record.
    QTest::newRow("unknown and empty values stay apart")
        << QStringList { "Farm|Garden|apply|account|~|~|not reachable;Farm|Garden|apply|account||bob|failed" }
        << QStringLiteral("*")
        << QStringList { "Farm|Garden|apply|account|~|~|not reachable", "Farm|Garden|apply|account||bob|failed" };
    // The quote and the comment dashes in the site name, like the quotes in the values, must
    // neither end the statement nor be altered.
    QTest::newRow("quotes and markup stored as written")
        << QStringList { "x') OR 1=1 --|<b>G</b>|apply|account|\"a\"|b'|failed" } << QStringLiteral("*")
        << QStringList { "x') OR 1=1 --|<b>G</b>|apply|account|\"a\"|b'|failed" };
}

void tst_InventoryStore::audit()
{
    QFETCH(QStringList, added);
    QFETCH(QString, site);
    QFETCH(QStringList, expected);

    InventoryStore store(location());
    QCOMPARE_OPENED(store);
    for (const QString &call : added) {
        // A new list for every item, so entries of one item are written together and the order
        // across calls is tested too.
        QList<InventoryStore::AuditEntry> entries;
        for (const QString &one : call.split(QLatin1Char(';')))
            entries << entry(one);
        QVERIFY2(store.addAuditEntries(entries), qPrintable(store.errorText()));
    }
    store.close();
    // Read back from the file, not from anything the store kept.
    InventoryStore again(location());
    QCOMPARE_OPENED(again);
    // A null site name asks for every site, which is what "*" in the table stands for.
    const QList<InventoryStore::AuditEntry> got
        = again.auditEntries(site == QLatin1String("*") ? QString() : site);
    // An empty list can also be the result of a failed read, so the error text is checked before
    // the list is trusted.
    QVERIFY(again.errorText().isEmpty());
    QStringList seen;
    for (const InventoryStore::AuditEntry &e : got) {
        // Null becomes "~" again and an empty text stays empty, so a mix-up of the two shows in
        // the comparison.
        seen << QStringList { e.site, e.name, e.action, e.field, e.oldValue.isNull() ? QStringLiteral("~") : e.oldValue,
                    e.newValue.isNull() ? QStringLiteral("~") : e.newValue, e.result }
                    .join(QLatin1Char('|'));
        QCOMPARE(e.user, QStringLiteral("pat"));
        QCOMPARE(e.workstation, QStringLiteral("van-2"));
        QCOMPARE(e.mac, QStringLiteral("00:04:A3:01:02:FF"));
        QCOMPARE(e.address, QStringLiteral("198.18.0.11"));
        QCOMPARE(e.port, 8080);
        QCOMPARE(InventoryStore::timeText(e.time), QStringLiteral("2026-11-04T09:30:00Z"));
    }
    QCOMPARE(seen, expected);
}

void tst_InventoryStore::audit_failedWriteAddsNone()
{
    // A write that fails half way keeps none of its entries: here the second
    // entry of three breaks a NOT NULL rule of the table.
    InventoryStore store(location());
    QCOMPARE_OPENED(store);
    // Stored by an earlier call, so it has to outlive the failure of the next one.
    QVERIFY(store.addAuditEntries({ entry(QStringLiteral("Farm|Garden|drift|-|-|-|same")) }));
    InventoryStore::AuditEntry broken = entry(QStringLiteral("Farm|Barn|apply|dns|1|2|failed"));
    // A null QString is bound as NULL, which the column refuses; an empty but non-null text would
    // have been accepted.
    broken.result = QString();
    QVERIFY(!store.addAuditEntries(
        { entry(QStringLiteral("Farm|Well|apply|dns|1|2|failed")), broken, entry(QStringLiteral("Farm|Gate|apply|dns|1|2|failed")) }));
    QVERIFY(!store.errorText().isEmpty());
    const QList<InventoryStore::AuditEntry> kept = store.auditEntries();
    QCOMPARE(kept.size(), 1);
    // Well stood before the broken entry and was valid, and still must not be there: the three are
    // one transaction.
    QCOMPARE(kept.first().name, QStringLiteral("Garden"));
}

void tst_InventoryStore::newerSchema_leftAlone()
{
    {
        InventoryStore store(location());
        QCOMPARE_OPENED(store);
    }
    QString error;
    // 99 is above any version the program knows, so the store sees a file written by a later
    // program.
    QVERIFY2(execute({ QStringLiteral("UPDATE meta SET value = '99' WHERE key = 'schema_version'") }, &error),
        qPrintable(error));
    InventoryStore store(location());
    // Opening has to stop without touching the file, because this program cannot know what the
    // later schema means.
    QCOMPARE(store.open(), InventoryStore::OpenResult::Newer);
    QVERIFY(store.errorText().contains(QLatin1String("later version")));
    QVERIFY(!store.isOpen());
}

void tst_InventoryStore::corrupt_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("a text file") << QByteArray("name,address\r\nGarden,198.18.0.11\r\n").repeated(200);
    // The length is given because the header contains a NUL, which would otherwise end the text.
    // 16 + 4080 bytes make 4096, so the header looks right and the content does not.
    QTest::newRow("an SQLite header over garbage")
        << QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\xa5');
}

void tst_InventoryStore::corrupt()
{
    FILE_ONLY();
    QFETCH(QByteArray, bytes);

    {
        // The block closes the file, so its bytes are on disk before the store opens it and before
        // they are compared.
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    InventoryStore store(location());
    QCOMPARE(store.open(), InventoryStore::OpenResult::Corrupt);
    QVERIFY(store.errorText().contains(path()));
    QVERIFY(!store.isOpen());
    // A store that did not open refuses writes and reads as empty, so a caller can go on without
    // an inventory.
    QVERIFY(!store.recordSightings(QStringLiteral("Farm"),
        { sighting(QStringLiteral("Garden|VD8|198.18.0.11|80|broadcast")) }, at(QStringLiteral("2026-11-01T10:00:00Z"))));
    QVERIFY(store.controllers().isEmpty());
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes); // left as it was until the user agrees
    }

    const std::optional<QString> aside = store.setAside(at(QStringLiteral("2026-12-13T19:24:03Z")));
    QVERIFY2(aside.has_value(), qPrintable(store.errorText()));
    // The stamp is the time passed in, 19:24:03 on 13 December, added to the full file name.
    QCOMPARE(*aside, path() + QStringLiteral(".20261213-192403.bad"));
    QFile kept(*aside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), bytes);
    // Setting aside also opens a new, empty inventory at the old path, so the next write works
    // without another open().
    QVERIFY(store.isOpen());
    QVERIFY(play(store, { "heard Farm 2026-12-13T19:25:00Z Garden|VD8|198.18.0.11|80|broadcast" }));
    QCOMPARE(store.controllers().size(), 1);
}

void tst_InventoryStore::readOnlyFolder_data()
{
    QTest::addColumn<bool>("written"); // a file was written before the folder became read-only
    QTest::newRow("no file yet") << false;
    QTest::newRow("a file written before") << true;
}

void tst_InventoryStore::readOnlyFolder()
{
    FILE_ONLY();
    QFETCH(bool, written);

    if (written) {
        // The store is closed at the end of the block, so the permissions change while no
        // connection of this process is open.
        InventoryStore store(location());
        QCOMPARE_OPENED(store);
        QVERIFY(play(store, { "heard Farm 2026-11-01T10:00:00Z Garden|VD8|198.18.0.11|80|broadcast" }));
    }
    // The folder and file may be read, not written. As root, permissions do
    // not hold: the helper then drops to the unprivileged user.
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::ExeOther);
    // The file is made read-only too; a read-only folder alone would not stop writes to a file
    // that already exists.
    if (written)
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QProcess helper;
    if (::geteuid() == 0) {
        // The modifier runs in the child before the program is started, so the test itself keeps
        // its rights.
        helper.setChildProcessModifier([] {
            // The group is changed first, since after setuid the process may no longer change it.
            // _exit leaves without running the parent's exit handlers, and 9 differs from the
            // helper's own codes.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(9);
        });
    }
    helper.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--record"), path() });
    QVERIFY(helper.waitForFinished(20000));
    const QString told = QString::fromUtf8(helper.readAllStandardOutput());
    // Write permission comes back before the results are compared, as a failed check returns at
    // once and the temporary folder could then not be deleted.
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Either is right: 4 when the file could not be opened, 3 when it opened but the write failed.
    // An exit code of 0 would mean that the write went through.
    QVERIFY2(helper.exitCode() == 3 || helper.exitCode() == 4, qPrintable(QString::number(helper.exitCode())));
    QVERIFY2(told.contains(path()), qPrintable(told));

    InventoryStore store(location());
    if (!written) {
        // The failed attempt may not leave an empty file behind. The store above has just been
        // constructed, and that alone does not create one.
        QVERIFY(!QFile::exists(path()));
        return;
    }
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE_OPENED(store);
    // The record from before is complete and the helper's sighting is absent.
    QCOMPARE(dump(store),
        QStringList { "Farm|Garden|VD8|198.18.0.11|80||broadcast|2026-11-01T10:00:00Z|2026-11-01T10:00:00Z||" });
}

void tst_InventoryStore::writeLock_waitedForThenWritten()
{
    FILE_ONLY();
    InventoryStore store(location());
    QCOMPARE_OPENED(store);
    QProcess holder;
    // The holder lets go after 300 ms, while this write waits for it.
    holder.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--hold-lock"), path(), "300" });
    // Waiting for "held" makes sure the lock is taken before the store tries to write; otherwise
    // the write could simply come first.
    QVERIFY(holder.waitForReadyRead(20000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
    // The call has to block and then succeed, so the store's default waiting time must be longer
    // than the 300 ms of the holder.
    QVERIFY2(store.recordSightings(QStringLiteral("Farm"),
                 { sighting(QStringLiteral("Garden|VD8|198.18.0.11|80|broadcast")) },
                 at(QStringLiteral("2026-11-01T10:00:00Z"))),
        qPrintable(store.errorText()));
    QVERIFY(holder.waitForFinished(20000));
    QCOMPARE(holder.exitCode(), 0);
    QStringList names;
    for (const InventoryStore::Site &s : store.sites())
        names << s.name;
    // Both writes are there: Held from the other process and Farm from the write that waited.
    QCOMPARE(names, QStringList({ "Farm", "Held" }));
    QCOMPARE(store.controllers().size(), 1);
}

void tst_InventoryStore::writeLock_heldTooLong_failsWholeAndTells()
{
    FILE_ONLY();
    InventoryStore store(location());
    // Set before the open and kept short, so the failing write gives up after about 200 ms.
    store.setBusyTimeout(200);
    QCOMPARE_OPENED(store);
    QVERIFY(play(store, { "heard Farm 2026-11-01T10:00:00Z Garden|VD8|198.18.0.11|80|broadcast" }));
    QProcess holder;
    // Without a time the holder keeps the lock until it gets a line, so the write below cannot
    // succeed by luck.
    holder.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--hold-lock"), path() });
    QVERIFY(holder.waitForReadyRead(20000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));

    // One known and one new controller in the same call: a partial write would show as a moved
    // last seen or as an extra record.
    QVERIFY(!store.recordSightings(QStringLiteral("Farm"),
        { sighting(QStringLiteral("Garden|VD8|198.18.0.11|80|broadcast")),
            sighting(QStringLiteral("Orchard|VD8|198.18.0.12|80|broadcast")) },
        at(QStringLiteral("2026-11-05T10:00:00Z"))));
    QVERIFY2(store.errorText().contains(QLatin1String("busy")), qPrintable(store.errorText()));
    // The holder is waiting for this line; it commits and exits, and the lock is free again.
    holder.write("\n");
    QVERIFY(holder.waitForFinished(20000));
    QCOMPARE(holder.exitCode(), 0);
    // None of the discovery was stored, and what was there before is.
    QCOMPARE(dump(store),
        QStringList { "Farm|Garden|VD8|198.18.0.11|80||broadcast|2026-11-01T10:00:00Z|2026-11-01T10:00:00Z||" });
}

// Every exchange fetches the team's records; the ids the workstation handed
// out (to the inventory window, to the session's answered set) go on
// naming the same controllers, and an edit by id reaches the right one.
void tst_InventoryStore::fetch_keepsLocalIdsOnTheirControllers()
{
    InventoryStore van(workstation(QStringLiteral("van")));
    InventoryStore office(workstation(QStringLiteral("office")));
    QCOMPARE_OPENED(van);
    QCOMPARE_OPENED(office);
    // From here on the store notes its edits for the team server; an exchange sends them and then
    // fetches the team's records.
    QVERIFY(van.startQueueing());
    QVERIFY(office.startQueueing());
    // A complete exchange: no error, records fetched, nothing refused and nothing left in the
    // queue.
    const auto sent = [this](InventoryStore &local) {
        const TeamSync::Report report = exchange(local);
        return report.error.isEmpty() && report.fetched && report.refused.isEmpty() && report.waiting == 0;
    };

    // The office's controller reaches the server first, so the server's ids
    // are not the van's.
    QVERIFY(play(office, { "read Barn 2026-11-01T09:00:00Z 00:04:A3:00:00:02 Cellar|VD8|198.18.0.12|80|broadcast" }));
    QVERIFY(sent(office));
    QVERIFY(play(van,
        { "read Farm 2026-11-01T10:00:00Z 00:04:A3:00:00:01 Garden|VD8|198.18.0.11|80|broadcast",
            "heard Farm 2026-11-01T10:00:00Z Pump|VD8|198.18.0.13|80|broadcast" }));
    // By name Garden comes before Pump, so the two ids can be taken by position.
    QList<InventoryStore::Controller> mine = van.controllers();
    QCOMPARE(mine.size(), 2);
    const qint64 garden = mine.at(0).id;
    const qint64 pump = mine.at(1).id;
    // This exchange also brings the office's Cellar into the van's file, where it needs a local id
    // of its own.
    QVERIFY(sent(van));
    QCOMPARE(van.controller(garden)->name, QStringLiteral("Garden"));
    QCOMPARE(van.controller(pump)->name, QStringLiteral("Pump"));
    std::optional<qint64> cellar;
    for (const InventoryStore::Controller &c : van.controllers()) {
        if (c.name == QLatin1String("Cellar"))
            cellar = c.id;
    }
    QVERIFY(cellar);
    // The fetched controller gets an id above those already given out, so it does not take over
    // one that a window may still hold.
    QVERIFY(*cellar > garden && *cellar > pump);

    // The office reads the pump's MAC and forgets the garden controller.
    QVERIFY(sent(office));
    // The pump was known by address alone; this read finds it there and adds the MAC, so the van
    // has to recognise a record whose identity has grown.
    QVERIFY(play(office, { "read Farm 2026-11-02T09:00:00Z 00:04:A3:00:00:03 Pump|VD8|198.18.0.13|80|broadcast" }));
    for (const InventoryStore::Controller &c : office.controllers()) {
        if (c.name == QLatin1String("Garden"))
            QVERIFY(office.forget(c.id, c.version));
    }
    QVERIFY(sent(office));

    // The van's pump keeps its id and has the MAC now; the garden is gone.
    const TeamSync::Report fetched = exchange(van);
    QVERIFY2(fetched.fetched, qPrintable(fetched.error));
    QVERIFY(fetched.changed);
    // The forgotten controller's id leads to nothing now; it must not lead to another controller.
    QVERIFY(!van.controller(garden));
    QCOMPARE(van.controller(pump)->mac, QStringLiteral("00:04:A3:00:00:03"));
    QCOMPARE(van.controller(*cellar)->name, QStringLiteral("Cellar"));
    // Nothing new: nothing changed.
    QVERIFY(!exchange(van).changed);

    // Edits by the ids read before the fetches hit their own controllers.
    const InventoryStore::Controller p = *van.controller(pump);
    QVERIFY2(van.setNotes(pump, QStringLiteral("By the well"), p.version), qPrintable(van.errorText()));
    QVERIFY(van.forget(*cellar, van.controller(*cellar)->version));
    QVERIFY(sent(van));
    // The server's store is opened directly, so what the team sees is checked and not what the van
    // believes it sent.
    InventoryStore server(location());
    QCOMPARE_OPENED(server);
    const QList<InventoryStore::Controller> team = server.controllers();
    // Garden was forgotten by the office and Cellar by the van, which leaves Pump.
    QCOMPARE(team.size(), 1);
    QCOMPARE(team.first().name, QStringLiteral("Pump"));
    QCOMPARE(team.first().notes, QStringLiteral("By the well"));
    QCOMPARE(van.controllers().size(), 1);
    QCOMPARE(van.controllers().first().id, pump);
}

// Two workstations edit the same thing from the same reading; the second
// to arrive is refused with both texts, and nothing of it reaches the
// server (no site made under an old name).
//   edit: move NAME SITE | notes NAME NOTES | rename SITE NAME | details SITE NOTES
//   ("%20" stands for a blank)
void tst_InventoryStore::editOverNewer_refusedWithBothTexts_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("refusal"); // what|subject|mine|theirs
    QTest::addColumn<QStringList>("sites"); // on the server afterwards
    // Shown as the other side's text when the site the edit names no longer exists on the server
    // under that name.
    const QString gone = QStringLiteral("(no site of this name now)");

    // Shed is missing from the expected sites: a refused move must not create its target.
    QTest::newRow("a move over a newer move") << "move Garden Barn" << "move Garden Shed"
                                              << QStringList { "move", "Garden", "Shed", "Barn" }
                                              << QStringList { "Barn", "Farm" };
    QTest::newRow("notes over newer notes")
        << "notes Garden By%20the%20gate" << "notes Garden Near%20the%20pump"
        << QStringList { "notes", "Garden", "Near the pump", "By the gate" } << QStringList { "Farm" };
    // The subject is the name both started from, since that is how the second user knows the site.
    QTest::newRow("a rename over a newer rename")
        << "rename Farm Farm%20North" << "rename Farm Farm%20South"
        << QStringList { "site-name", "Farm", "Farm South", gone } << QStringList { "Farm North" };
    // The rename is refused although just the notes had changed, because the version covers the
    // whole site. The server's name is still Farm, which is what the refusal shows.
    QTest::newRow("a rename over newer details")
        << "details Farm Gate%20code%204711" << "rename Farm Farm%20South"
        << QStringList { "site-name", "Farm", "Farm South", "Farm" } << QStringList { "Farm" };
    QTest::newRow("details over newer details")
        << "details Farm Gate%20code%204711" << "details Farm Gate%20code%200000"
        << QStringList { "site-details", "Farm", "Gate code 0000", "Gate code 4711" } << QStringList { "Farm" };
    // The office edits under the old name. Creating Farm anew to hold the notes would leave two
    // sites, so the expected list has one.
    QTest::newRow("details of a site renamed meanwhile")
        << "rename Farm Farm%20North" << "details Farm Gate%20code%200000"
        << QStringList { "site-details", "Farm", "Gate code 0000", gone } << QStringList { "Farm North" };
}

namespace {

bool edit(InventoryStore &store, const QString &step)
{
    QStringList w = step.split(QLatin1Char(' '));
    // As in play(), "%20" is turned into a blank after the split, so a note of several words
    // arrives as one.
    for (QString &word : w)
        word.replace(QLatin1String("%20"), QLatin1String(" "));
    const QString verb = w.value(0);
    if (verb == QLatin1String("move") || verb == QLatin1String("notes")) {
        // The version comes from the same reading as the id, so the local store accepts the edit;
        // a conflict can show up only at the exchange.
        for (const InventoryStore::Controller &c : store.controllers()) {
            if (c.name == w.value(1))
                return verb == QLatin1String("move") ? store.moveToSite(c.id, w.value(2), c.version)
                                                     : store.setNotes(c.id, w.value(2), c.version);
        }
        // No controller of that name: the caller's check fails, and a wrong row does not pass as
        // an edit that did nothing.
        return false;
    }
    for (const InventoryStore::Site &s : store.sites()) {
        // Details are set with empty ranges, so the step replaces the notes and clears any ranges
        // the site had.
        if (s.name == w.value(1))
            return verb == QLatin1String("rename") ? store.renameSite(s.id, w.value(2), s.version)
                                                   : store.setSiteDetails(s.id, w.value(2), QString(), s.version);
    }
    return false;
}

QStringList siteNames(InventoryStore &store)
{
    QStringList out;
    for (const InventoryStore::Site &s : store.sites())
        out << s.name;
    return out;
}

} // namespace

void tst_InventoryStore::editOverNewer_refusedWithBothTexts()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, refusal);
    QFETCH(QStringList, sites);

    InventoryStore van(workstation(QStringLiteral("van")));
    InventoryStore office(workstation(QStringLiteral("office")));
    QCOMPARE_OPENED(van);
    QCOMPARE_OPENED(office);
    QVERIFY(van.startQueueing());
    QVERIFY(office.startQueueing());
    QVERIFY(play(van, { "read Farm 2026-11-01T10:00:00Z 00:04:A3:00:00:01 Garden|VD8|198.18.0.11|80|broadcast" }));
    // The van sends first and the office fetches after it, so both hold Garden in the same state
    // before the edits.
    QVERIFY(exchange(van).fetched);
    QVERIFY(exchange(office).fetched);

    QVERIFY2(edit(van, first), qPrintable(van.errorText()));
    // Accepted locally: the office cannot know yet that the van has changed the same record.
    QVERIFY2(edit(office, second), qPrintable(office.errorText()));
    // The order of the exchanges decides who wins; the van arrives first and goes through.
    QVERIFY(exchange(van).refused.isEmpty());
    const TeamSync::Report report = exchange(office);
    // A refusal is a normal outcome and not an error of the exchange, so the error text has to be
    // empty.
    QVERIFY2(report.error.isEmpty(), qPrintable(report.error));
    QCOMPARE(report.refused.size(), 1);
    const InventoryStore::Refusal &r = report.refused.first();
    QCOMPARE((QStringList { r.what, r.subject, r.mine, r.theirs }), refusal);
    // The refusal is kept in the office's file as well, so it can still be shown after this report
    // is gone.
    QCOMPARE(office.refusals().size(), 1);

    InventoryStore server(location());
    QCOMPARE_OPENED(server);
    QCOMPARE(siteNames(server), sites);
    // The office's file shows the team's records again.
    QCOMPARE(siteNames(office), sites);
}

// Queueing starts on a file whose records were edited before: their edits
// are sent as the first ones on the server, and an edit made before the
// first exchange goes through as well.
void tst_InventoryStore::editsBeforeFirstExchange_notRefused()
{
    InventoryStore van(workstation(QStringLiteral("van")));
    QCOMPARE_OPENED(van);
    QVERIFY(play(van, { "read Farm 2026-11-01T10:00:00Z 00:04:A3:00:00:01 Garden|VD8|198.18.0.11|80|broadcast" }));
    // The controller is read again for every edit, since the first one raises the version that the
    // second has to pass.
    for (const QString &notes : { QStringLiteral("one"), QStringLiteral("two") })
        QVERIFY(van.setNotes(van.controllers().first().id, notes, van.controllers().first().version));
    const qint64 farm = van.sites().first().id;
    QVERIFY(van.setSiteDetails(farm, QStringLiteral("Gate"), QString(), 1));
    // The site is at version 3 after this, before any server has heard of it.
    QVERIFY(van.setSiteDetails(farm, QStringLiteral("Gate code"), QString(), 2));
    // Started after those edits, so they were not queued one by one; the records go over as they
    // stand.
    QVERIFY(van.startQueueing());

    QVERIFY(edit(van, QStringLiteral("notes Garden three")));
    QVERIFY(edit(van, QStringLiteral("details Farm Gate%20code%204711")));
    const TeamSync::Report report = exchange(van);
    QVERIFY2(report.fetched, qPrintable(report.error));
    // The server counts its versions from its own first write. Comparing them with the higher
    // local ones would refuse these edits, though nobody else has touched the records.
    QCOMPARE(report.refused.size(), 0);
    InventoryStore server(location());
    QCOMPARE_OPENED(server);
    // The edit made after queueing began arrives on top of the record as it was sent.
    QCOMPARE(server.controllers().first().notes, QStringLiteral("three"));
    QCOMPARE(server.sites().first().notes, QStringLiteral("Gate code 4711"));
}

// The office's changes arrive after the van's newer ones (it was offline):
// nothing of the record goes back in time.
void tst_InventoryStore::lateOlderChange_changesNothing_data()
{
    QTest::addColumn<QStringList>("newer"); // the van's
    QTest::addColumn<QStringList>("older"); // the office's
    // site|name|type|address|port|mac|found|first|last|stack|application, then
    // last backup, the history's length and the newest backup's document.
    QTest::addColumn<QStringList>("expected");

    // Address, stack version and way of being found stay as read on 5 November. The older read
    // contributes one thing, the earlier first seen of 3 November, and adds no history entry.
    QTest::newRow("a read at an old address")
        << QStringList { "read-as Farm 2026-11-05T10:00:00Z 00:04:A3:00:00:01 2.2 Garden|VD8|198.18.0.21|80|probe" }
        << QStringList { "read-as Farm 2026-11-03T10:00:00Z 00:04:A3:00:00:01 2.1 Garden|VD8|198.18.0.11|80|broadcast" }
        << QStringList { "Farm|Garden|VD8|198.18.0.21|80|00:04:A3:00:00:01|probe|2026-11-03T10:00:00Z|"
                         "2026-11-05T10:00:00Z|2.2|8.40",
               "-", "0", "-" };
    // The older backup must not count as the latest: the last backup stays at 5 November and the
    // newest document is still "new".
    QTest::newRow("a backup taken before the newest")
        << QStringList { "backup Farm 2026-11-05T10:00:00Z 00:04:A3:00:00:01 new Garden|VD8|198.18.0.11|80|broadcast" }
        << QStringList { "backup Farm 2026-11-03T10:00:00Z 00:04:A3:00:00:01 old Garden|VD8|198.18.0.11|80|broadcast" }
        << QStringList { "Farm|Garden|VD8|198.18.0.11|80|00:04:A3:00:00:01|broadcast|2026-11-03T10:00:00Z|"
                         "2026-11-05T10:00:00Z|2.1|8.40",
               "2026-11-05T10:00:00Z", "0", "new" };
    // No MAC here, so the two sightings meet by address. The way of being found follows the later
    // time, not the later arrival.
    QTest::newRow("a broadcast heard before the newest probe")
        << QStringList { "heard Farm 2026-11-05T10:00:00Z Pump|VD8|198.18.0.13|80|probe" }
        << QStringList { "heard Farm 2026-11-03T10:00:00Z Pump|VD8|198.18.0.13|80|broadcast" }
        << QStringList { "Farm|Pump|VD8|198.18.0.13|80||probe|2026-11-03T10:00:00Z|2026-11-05T10:00:00Z||", "-",
               "0", "-" };
}

void tst_InventoryStore::lateOlderChange_changesNothing()
{
    QFETCH(QStringList, newer);
    QFETCH(QStringList, older);
    QFETCH(QStringList, expected);

    InventoryStore van(workstation(QStringLiteral("van")));
    InventoryStore office(workstation(QStringLiteral("office")));
    QCOMPARE_OPENED(van);
    QCOMPARE_OPENED(office);
    QVERIFY(van.startQueueing());
    QVERIFY(office.startQueueing());
    // Both play their steps before any exchange, so neither file knows of the other's record.
    QVERIFY(play(van, newer));
    QVERIFY(play(office, older));
    // The newer state reaches the server first, which makes the office's change the late one.
    QVERIFY(exchange(van).error.isEmpty());
    QVERIFY(exchange(office).error.isEmpty());

    InventoryStore server(location());
    QCOMPARE_OPENED(server);
    // The office fetched after sending, so its own file must show the same state as the server and
    // no longer its older one.
    for (InventoryStore *store : { &server, &office }) {
        QCOMPARE(dump(*store), expected.mid(0, 1));
        const InventoryStore::Controller c = store->controllers().first();
        const QList<InventoryStore::Backup> kept = store->backups(c.id);
        // The remaining columns are built as texts, with "-" where there is no backup, to match
        // the end of the expected list.
        QCOMPARE((QStringList { c.lastBackup.isValid() ? InventoryStore::timeText(c.lastBackup) : "-",
                     QString::number(store->changes(c.id).size()),
                     kept.isEmpty() ? QStringLiteral("-") : QString::fromUtf8(kept.first().document) }),
            expected.mid(1));
    }
}

int main(int argc, char *argv[])
{
    // Checked before anything else, since QTest would not know these arguments. Requiring three of
    // them guarantees the path that helperMain() reads.
    if (argc >= 3
        && (qstrcmp(argv[1], "--hold-lock") == 0 || qstrcmp(argv[1], "--record") == 0))
        return helperMain(argc, argv);
    // --engine postgresql: the same table on the test server.
    bool server = false;
    // A list of the same pointers, from which arguments can be removed without changing argv.
    QList<char *> args(argv, argv + argc);
    // i > 0 passes over the program's own name, and the second condition makes sure that a value
    // follows the option.
    if (const qsizetype i = args.indexOf(QByteArray("--engine")); i > 0 && i + 1 < args.size()) {
        // Any value other than "postgresql" leaves the run on the SQLite file.
        server = qstrcmp(args.at(i + 1), "postgresql") == 0;
        // Both the option and its value are taken out, because QTest stops at arguments it does
        // not know.
        args.remove(i, 2);
    }
    int count = int(args.size());
    // QCoreApplication keeps a reference to the count, so it has to be a variable that lives as
    // long as the application; a temporary would not do.
    QCoreApplication app(count, args.data());
    tst_InventoryStore test(server);
    return QTest::qExec(&test, count, args.data());
}

#include "tst_inventorystore.moc"
