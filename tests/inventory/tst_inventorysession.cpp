/*
 * Drives InventorySession against real SQLite files in temporary folders, with a fixed clock so
 * that dates in status texts and file names can be compared literally. A typical test opens a
 * session, hands it a device list built by rowsOf() through discoveryEnded(), and compares the
 * stored result as "site:name" lines from sitesOf(). The session has to be opened before a
 * discovery can reach the store. Faults are planted from outside: junk bytes in the file, a
 * trigger that aborts an insert, or a change made directly on the store between reading a site and
 * saving it.
 */
#include "discovery/devicerows.h"
#include "fakes.h"
#include "inventory/inventoryrecorder.h"
#include "inventory/inventorysession.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A device list: the replies of the named controllers, then the remote entries.
DeviceRows rowsOf(const QStringList &answering, const QList<RemoteDevice> &remotes = {})
{
    // The remote entries are appended before the replies, so a reply meets them already listed.
    DeviceRows rows;
    for (const RemoteDevice &r : remotes)
        rows.appendRemote(r);
    for (const QString &entry : answering) {
        // "Name@address"
        const QStringList parts = entry.split(QLatin1Char('@'));
        // Each answer is turned into the reply text a controller would send, with type VD8 and
        // port 80; the address is passed separately, as the sender's.
        const std::optional<Discovery::LocalReply> reply
            = Discovery::readReply("obrin t=VD8 n=" + parts.at(0).toLatin1() + " p=80 a=", parts.at(1));
        // A text that does not parse adds no row, so a bad entry shows up later as a controller
        // missing from the comparison.
        if (reply)
            rows.appendReply(*reply);
    }
    return rows;
}

// The lines keep the order of controllers(), and the tests compare whole lists, so the order by
// site and then by name is checked too.
QStringList sitesOf(InventoryStore &store)
{
    QStringList out;
    for (const InventoryStore::Controller &c : store.controllers())
        out << c.site + QLatin1Char(':') + c.name;
    return out;
}

} // namespace

class tst_InventorySession : public QObject
{
    Q_OBJECT

private slots:
    void status_data();
    void status();
    void startUp_picksThenRecordsInTheSite();
    void switchSite_newControllersGoThereKnownOnesStay();
    void noInventory_discoveryGoesOn();
    void remoteEntryAnswering_data();
    void remoteEntryAnswering();
    void discovery_failedPart_storesNoneOfIt_data();
    void discovery_failedPart_storesNoneOfIt();
    void saveSite_changedMeanwhile_isRefused_data();
    void saveSite_changedMeanwhile_isRefused();
};

void tst_InventorySession::status_data()
{
    QTest::addColumn<QString>("lastSeen");
    QTest::addColumn<bool>("answering");
    QTest::addColumn<QString>("expected");

    // Now is 2026-12-12 10:00 local time.
    QTest::newRow("answered this run") << "2026-12-12T09:59:00" << true << "Answering";
    // A sighting from the current day is told by its time alone.
    QTest::newRow("earlier today") << "2026-12-12T08:30:00" << false << "Not seen since 08:30";
    // Calendar days are counted, not spans of 24 hours: 23:00 is only 11 hours before 10:00, yet
    // it reads as 1 day.
    QTest::newRow("yesterday") << "2026-12-11T23:00:00" << false << "Not seen for 1 day";
    QTest::newRow("three days ago") << "2026-12-09T10:00:00" << false << "Not seen for 3 days";
    // Seven days is the largest distance tested that is still given as a count; the 40 days of the
    // next row give a date.
    QTest::newRow("a week ago") << "2026-12-05T10:00:00" << false << "Not seen for 7 days";
    QTest::newRow("longer ago") << "2026-11-02T10:00:00" << false << "Not seen since 2026-11-02";
    QTest::newRow("listed, never heard") << "" << false << "Never seen";
}

void tst_InventorySession::status()
{
    QFETCH(QString, lastSeen);
    QFETCH(bool, answering);
    QFETCH(QString, expected);

    // An empty text stands for a controller that never answered and becomes an invalid QDateTime.
    // The other texts carry no zone, so they are read as local time like the clock's.
    const QDateTime seen = lastSeen.isEmpty() ? QDateTime() : QDateTime::fromString(lastSeen, Qt::ISODate);
    QCOMPARE(InventoryStatus::text(seen, answering, FixedClock().time), expected);
}

void tst_InventorySession::startUp_picksThenRecordsInTheSite()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(InventoryStore::fileName());
    FixedClock clock;
    {
        // The seeding store lives in its own block, so it is gone before the session opens the
        // same file.
        InventoryStore seed(path);
        QCOMPARE(seed.open(), InventoryStore::OpenResult::Opened);
        // 40 days before 12 December is 2 November, the date expected in the site line below.
        const QDateTime before = clock.time.addDays(-40);
        QVERIFY(seed.recordSightings("Greenfield Farm",
            { { "North", "VD8", "198.18.0.11", 80, "broadcast" }, { "Pump", "VD8", "198.18.0.13", 80, "broadcast" } },
            before));
        QVERIFY(seed.recordSightings("Depot", { { "Gate", "VD8", "198.18.1.11", 80, "broadcast" } }, before));
        // Depot is made the last used site so that the pick of Greenfield Farm can come only from
        // the controllers that answer.
        QVERIFY(seed.setLastUsedSite("Depot"));
    }
    InventorySession session(path, clock);
    QCOMPARE(session.open(), InventoryStore::OpenResult::Opened);
    QCOMPARE(session.site(), QStringLiteral("Depot")); // until the first discovery ends

    // North belongs to Greenfield Farm and nothing of Depot answers, so Greenfield Farm is picked.
    // Shed is unknown and is recorded in the picked site.
    QVERIFY(session.discoveryEnded(rowsOf({ "North@198.18.0.11", "Shed@198.18.0.20" })));
    QCOMPARE(session.site(), QStringLiteral("Greenfield Farm"));
    // The count is of controllers known before this discovery: North and Pump make 2, and the
    // newly added Shed is left out.
    QCOMPARE(session.siteLine(),
        QStringLiteral("Site: Greenfield Farm \u2014 1 of 2 known controllers of Greenfield Farm answered; "
                       "Pump not seen since 2026-11-02"));
    // A later discovery stays in the site, even when Depot's controller answers it.
    QVERIFY(session.discoveryEnded(rowsOf({ "Gate@198.18.1.11", "Barn@198.18.0.30" })));
    QCOMPARE(session.site(), QStringLiteral("Greenfield Farm"));
    // The extra parentheses keep the macro from taking the commas inside the braces as separate
    // arguments.
    QCOMPARE(sitesOf(session.store()),
        (QStringList { "Depot:Gate", "Greenfield Farm:Barn", "Greenfield Farm:North", "Greenfield Farm:Pump",
            "Greenfield Farm:Shed" }));
    QCOMPARE(session.store().lastUsedSite(), QStringLiteral("Greenfield Farm"));
    // Answers add up over the session: North and Shed answered only the first discovery, Gate and
    // Barn only the second, and all four count. Pump answered neither.
    for (const InventoryStore::Controller &c : session.store().controllers())
        QCOMPARE(session.answered(c.id), c.name != QLatin1String("Pump"));
}

void tst_InventorySession::switchSite_newControllersGoThereKnownOnesStay()
{
    QTemporaryDir dir;
    FixedClock clock;
    InventorySession session(dir.filePath(InventoryStore::fileName()), clock);
    QCOMPARE(session.open(), InventoryStore::OpenResult::Opened);
    // The address is given as four separate parts, followed by port, name and type.
    const RemoteDevice cabin { "10", "0", "0", "5", "8081", "Cabin", "VD8" };
    QVERIFY(session.discoveryEnded(rowsOf({ "North@198.18.0.11" }, { cabin })));
    // An empty inventory has no site to pick, so the first discovery creates one under this
    // default name.
    QCOMPARE(session.site(), QStringLiteral("My Site"));

    QVERIFY(session.switchSite(QStringLiteral("Depot")));
    // After a switch by hand the line names the site without a reason, since nothing was counted.
    QCOMPARE(session.siteLine(), QStringLiteral("Site: Depot"));
    QVERIFY(session.discoveryEnded(rowsOf({ "North@198.18.0.11", "Gate@198.18.1.11" }, { cabin })));
    QCOMPARE(session.site(), QStringLiteral("Depot"));
    // Gate is new and lands in Depot; North and Cabin were recorded before the switch and keep
    // their site although they are in the list again.
    QCOMPARE(sitesOf(session.store()), (QStringList { "Depot:Gate", "My Site:Cabin", "My Site:North" }));
    QCOMPARE(session.store().lastUsedSite(), QStringLiteral("Depot"));
    // A name made of blanks alone is refused.
    QVERIFY(!session.switchSite(QStringLiteral("  ")));
}

void tst_InventorySession::noInventory_discoveryGoesOn()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(InventoryStore::fileName());
    {
        // The block closes the file and so flushes the junk before the session opens it.
        QFile junk(path);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray("junk\n").repeated(1000));
    }
    FixedClock clock;
    InventorySession session(path, clock);
    QCOMPARE(session.open(), InventoryStore::OpenResult::Corrupt);
    QVERIFY(!session.isAvailable());
    // Without an inventory there is nothing to store, and that counts as success: the discovery
    // must not be reported as failed.
    QVERIFY(session.discoveryEnded(rowsOf({ "North@198.18.0.11" })));
    QCOMPARE(session.siteLine(), QString());
    QVERIFY(!session.switchSite(QStringLiteral("Depot")));

    // The user agreed: the file goes aside, a new inventory starts.
    const std::optional<QString> aside = session.setAside();
    QVERIFY2(aside.has_value(), qPrintable(session.store().errorText()));
    // The name put aside carries the fixed clock's time, 2026-12-12 10:00:00.
    QCOMPARE(*aside, path + QStringLiteral(".20261212-100000.bad"));
    QVERIFY(session.isAvailable());
    QVERIFY(session.discoveryEnded(rowsOf({ "North@198.18.0.11" })));
    QCOMPARE(sitesOf(session.store()), QStringList { "My Site:North" });
}

void tst_InventorySession::remoteEntryAnswering_data()
{
    QTest::addColumn<QByteArray>("reply"); // from the entry's address, 198.18.2.7
    QTest::addColumn<QStringList>("recorded"); // name:found:seen, and whether it answered

    // The remote entry: Cabin gate, VD8, 198.18.2.7:8081.
    QTest::newRow("at its address and port, under another name")
        << QByteArray("obrin t=VD8-2 n=Cabin p=8081 a=") << QStringList { "Cabin gate:remote:seen:answered" };
    // The address is the same but port 80 is not the entry's 8081, so the reply becomes a record
    // of its own and the entry stays unseen.
    QTest::newRow("at its address, another port: another controller")
        << QByteArray("obrin t=VD8 n=Cabin p=80 a=")
        << QStringList { "Cabin:probe:seen:answered", "Cabin gate:remote:unseen:silent" };
    QTest::newRow("no answer") << QByteArray() << QStringList { "Cabin gate:remote:unseen:silent" };
}

// A remote entry that answers is the entry answering: one record, found as
// a remote entry, matched by address and port only.
void tst_InventorySession::remoteEntryAnswering()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, recorded);
    QTemporaryDir dir;
    FixedClock clock;
    InventorySession session(dir.filePath(InventoryStore::fileName()), clock);
    QCOMPARE(session.open(), InventoryStore::OpenResult::Opened);
    const RemoteDevice cabin { "198", "18", "2", "7", "8081", "Cabin gate", "VD8" };
    // Listed first, as the start-up discovery lists it before anyone answers.
    QVERIFY(session.discoveryEnded(rowsOf({}, { cabin })));
    DeviceRows rows = rowsOf({}, { cabin });
    if (!reply.isEmpty()) {
        std::optional<Discovery::LocalReply> answer = Discovery::readReply(reply, QStringLiteral("198.18.2.7"));
        QVERIFY(answer);
        // Marks the answer as found by a probe. The first row still expects "remote", so the
        // entry's own way of being found wins over the probe.
        answer->entry.probed = true;
        QVERIFY(rows.appendReply(*answer));
    }
    session.refreshStarted();
    QVERIFY(session.discoveryEnded(rows));
    QStringList out;
    for (const InventoryStore::Controller &c : session.store().controllers()) {
        out << QStringList { c.name, c.found,
                   c.lastSeen.isValid() ? QStringLiteral("seen") : QStringLiteral("unseen"),
                   session.answered(c.id) ? QStringLiteral("answered") : QStringLiteral("silent") }
                   .join(u':');
    }
    QCOMPARE(out, recorded);
}

void tst_InventorySession::discovery_failedPart_storesNoneOfIt_data()
{
    QTest::addColumn<bool>("window"); // else the command line's listing
    QTest::newRow("the window's discovery") << true;
    QTest::newRow("verdaline list") << false;
}

// The heard rows and the remote entries of one discovery are one write: when
// the remote entry cannot be stored, the answer that came before it is not
// stored either, nor the site it would have made.
void tst_InventorySession::discovery_failedPart_storesNoneOfIt()
{
    QFETCH(bool, window);
    QTemporaryDir dir;
    const QString path = dir.filePath(InventoryStore::fileName());
    FixedClock clock;
    InventorySession session(path, clock);
    // The open creates the tables; the trigger below needs the controllers table to exist.
    QCOMPARE(session.open(), InventoryStore::OpenResult::Opened);
    {
        // The write of Cabin fails as a full disk would make it fail.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("behind"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY2(query.exec(QStringLiteral("CREATE TRIGGER no_room BEFORE INSERT ON controllers "
                                           "WHEN NEW.name = 'Cabin' BEGIN SELECT RAISE(ABORT, 'no room'); END")),
            qPrintable(query.lastError().text()));
        db.close();
    }
    // The connection is removed after the block, when the query and database handles that use it
    // are gone, as Qt asks.
    QSqlDatabase::removeDatabase(QStringLiteral("behind"));
    const RemoteDevice cabin { "10", "0", "0", "5", "8081", "Cabin", "VD8" };
    const DeviceRows rows = rowsOf({ "North@198.18.0.11" }, { cabin });
    QString used;
    // Both ways into the store get the same rows. The listing names its site itself, while the
    // session chooses one.
    const bool recorded = window
        ? session.discoveryEnded(rows)
        : InventoryRecorder::recordListing(session.store(), rows, QStringLiteral("Depot"), clock.now(), &used);
    QVERIFY(!recorded);
    QVERIFY2(session.store().errorText().contains(QLatin1String("no room")), qPrintable(session.store().errorText()));
    QCOMPARE(sitesOf(session.store()), QStringList());
    // The site is made within the same write, so neither "My Site" nor "Depot" may remain after
    // the failure.
    QVERIFY(session.store().sites().isEmpty());
    // The next discovery without the failing row is whole.
    QVERIFY(session.discoveryEnded(rowsOf({ "North@198.18.0.11" })));
    // The trigger is still in the file but fires for Cabin alone. The site is "My Site" in both
    // rows, so the failed listing's "Depot" left no trace.
    QCOMPARE(sitesOf(session.store()), QStringList { "My Site:North" });
    for (const InventoryStore::Controller &c : session.store().controllers())
        QVERIFY(session.answered(c.id));
}


void tst_InventorySession::saveSite_changedMeanwhile_isRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<QString>("notes");

    QTest::newRow("renamed") << "Depot East" << "" << "gate code 4711";
    QTest::newRow("notes edited") << "Depot" << "" << "my notes";
    QTest::newRow("ranges edited") << "Depot" << "198.18.1.0/24" << "gate code 4711";
    // Even a save that alters nothing is refused, because the version decides and not a comparison
    // of the texts.
    QTest::newRow("unchanged") << "Depot" << "" << "gate code 4711";
}

// The site dialog shows the site as it was when it opened; a change made
// since (a team fetch) must not be overwritten by saving it.
void tst_InventorySession::saveSite_changedMeanwhile_isRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, ranges);
    QFETCH(QString, notes);

    QTemporaryDir dir;
    FixedClock clock;
    InventorySession session(dir.filePath(InventoryStore::fileName()), clock);
    QCOMPARE(session.open(), InventoryStore::OpenResult::Opened);
    // An empty old name with version 0 creates the site. Ranges come before notes here, while
    // setSiteDetails() below takes the notes first.
    QVERIFY(session.saveSite(QString(), 0, QStringLiteral("Depot"), QString(), QStringLiteral("gate code 4711")));
    // Returns a copy, so what was read at opening stays as it was while the store changes. A
    // missing site gives a blank one, which the id check catches.
    const auto depot = [&session]() {
        for (const InventoryStore::Site &s : session.store().sites()) {
            if (s.name == QLatin1String("Depot"))
                return s;
        }
        return InventoryStore::Site {};
    };
    const InventoryStore::Site opened = depot(); // as the dialog read it
    QVERIFY(opened.id != 0);

    // Meanwhile the teammate's change arrives.
    QVERIFY(session.store().setSiteDetails(
        opened.id, QStringLiteral("teammate's notes"), QStringLiteral("198.18.9.0/24"), opened.version));

    // The version is the one from before the teammate's change, which raised it.
    QVERIFY(!session.saveSite(QStringLiteral("Depot"), opened.version, name, ranges, notes));
    QCOMPARE(session.store().errorText(), QStringLiteral("The site was changed or removed meanwhile; look again."));
    const InventoryStore::Site now = depot();
    QCOMPARE(now.notes, QStringLiteral("teammate's notes"));
    QCOMPARE(now.probeRanges, QStringLiteral("198.18.9.0/24"));

    // Looked at again, the same edit goes through.
    QVERIFY(session.saveSite(QStringLiteral("Depot"), now.version, name, ranges, notes));
    // Still one site: saving under "Depot East" renames the record and does not add a second.
    QCOMPARE(session.store().sites().size(), 1);
    QCOMPARE(session.store().sites().first().name, name);
    QCOMPARE(session.store().sites().first().notes, notes);
    QCOMPARE(session.store().sites().first().probeRanges, ranges);
}

// Supplies a main() with a QCoreApplication, so the tests run without a display. The moc output is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_InventorySession)
#include "tst_inventorysession.moc"
