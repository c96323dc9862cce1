/*
 * Runs the command line program from separate home folders against one PostgreSQL database and
 * checks how their local inventories converge. A test usually prepares a workstation's own file
 * through withStore(), lets sync() or another command exchange changes with the server, then reads
 * the output or opens the file again. The order of the sync calls matters, since it decides whose
 * change reaches the server first and who has fetched what. Some tests open the server's database
 * directly as an InventoryStore to play the part of an earlier send. All need a PostgreSQL server
 * for tests, and the address of the current database is shared through m_server.
 */
#include "cliuser.h"
#include "inventory/inventorystore.h"
#include "testpostgres.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QtTest>

using Sighting = InventoryStore::Sighting;

namespace {

// Reads ISO text; the trailing Z makes the result UTC, so the tests don't depend on the time zone
// of the machine.
QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// Both workstations record this same sighting, which is what lets the server see one controller in
// two reports. Only the time passed beside it differs.
const Sighting garden { QStringLiteral("Garden"), QStringLiteral("VD8"), QStringLiteral("198.18.0.11"), 80,
    QStringLiteral("broadcast") };

// An audit entry made on this workstation by user.
InventoryStore::AuditEntry entry(const QString &user, const QString &field)
{
    // Every entry gets the same fixed time, so entries can't be put in order by time and the order
    // checks rest on something else. The tests tell entries apart by user and field.
    InventoryStore::AuditEntry e;
    e.time = at("2026-11-04T09:30:00Z");
    e.user = user;
    // The real host name, so two simulated workstations on one machine share it.
    e.workstation = InventoryStore::localWorkstation();
    e.site = QStringLiteral("Farm");
    e.name = QStringLiteral("Garden");
    e.address = QStringLiteral("198.18.0.11");
    e.port = 80;
    e.action = InventoryStore::actionDrift();
    e.field = field;
    e.result = QStringLiteral("changed");
    return e;
}

} // namespace

// Two workstations (two data folders, the verdaline program) against one
// team server: a fresh database of the test run's server per case.
class tst_TeamSync : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sameController_lastSeenIsTheLater();
    void bothEditOneNote_secondRefusedAndShown();
    void auditEntriesOfBoth_nameHostAndUser();
    void serverStopped_changesWaitThenArriveOnceInOrder();
    void resentChange_appliedOnce();
    void auditRun_eachOnceInOrder_data();
    void auditRun_eachOnceInOrder();
    void newerServerSchema_refused();
    void passwordInUrl_refused_data();
    void passwordInUrl_refused();
    void readingCommands_showTheTeamsRecords_data();
    void readingCommands_showTheTeamsRecords();
    void readingCommand_serverAway_showsTheLocalCopy();
    void refusalOfAnotherCommand_toldOnStderr();
    void passwordAskedOnTheTerminal_notEchoedNorKept();

private:
    // Runs verdaline as the workstation with the team server set.
    CliRun sync(const CliUser &user) const
    {
        return user.run({ QStringLiteral("--inventory"), m_server, QStringLiteral("sync") });
    }
    // The workstation's own file, opened by the test.
    static bool withStore(const CliUser &user, const std::function<bool(InventoryStore &)> &work)
    {
        InventoryStore store(user.filePath(InventoryStore::fileName()));
        return store.open() == InventoryStore::OpenResult::Opened && work(store);
    }
    // Address of the current case's database. Empty means that there is none to drop.
    QString m_server;
};

// A skip in initTestCase() skips every test of the class, so a machine without a test server
// reports a reason instead of a row of failures.
void tst_TeamSync::initTestCase()
{
    if (TestPostgres::url().isEmpty())
        QSKIP(qPrintable(TestPostgres::notSetReason()));
}

void tst_TeamSync::init()
{
    QString error;
    const std::optional<QString> database = TestPostgres::freshDatabase(&error);
    // On failure this returns before m_server is set, so cleanup() finds it empty and has nothing
    // to drop.
    QVERIFY2(database, qPrintable(error));
    m_server = *database;
}

void tst_TeamSync::cleanup()
{
    QString error;
    if (!m_server.isEmpty())
        QVERIFY2(TestPostgres::dropDatabase(m_server, &error), qPrintable(error));
    // Cleared so that a later init() that fails can't leave cleanup() with a database that is
    // already gone.
    m_server.clear();
}

// The van's sighting at 15:00 is sent first and the office's at 10:00 after it. The late arrival
// must not turn lastSeen back to 10:00, yet it has to move firstSeen back from 15:00 to 10:00. A
// server that just kept the last report would get both wrong.
void tst_TeamSync::sameController_lastSeenIsTheLater()
{
    CliUser van, office;
    // The van heard it later, but sends last.
    QVERIFY(withStore(office,
        [](InventoryStore &s) { return s.recordSightings("Farm", { garden }, at("2026-11-05T10:00:00Z")); }));
    QVERIFY(withStore(van,
        [](InventoryStore &s) { return s.recordSightings("Farm", { garden }, at("2026-11-05T15:00:00Z")); }));
    const CliRun first = sync(van);
    QVERIFY2(first.exitCode == 0, qPrintable(first.err));
    const CliRun second = sync(office);
    QVERIFY2(second.exitCode == 0, qPrintable(second.err));
    QVERIFY2(second.out.contains(QLatin1String("Fetched from the team inventory: controllers: 1,")),
        qPrintable(second.out));

    // The van last synced before the office sent anything, so it needs another sync to get the
    // merged times. After it both files must hold the same single record.
    for (const CliUser *user : { &van, &office }) {
        QVERIFY(sync(*user).exitCode == 0);
        QList<InventoryStore::Controller> seen;
        QVERIFY(withStore(*user, [&seen](InventoryStore &s) {
            seen = s.controllers();
            return true;
        }));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(InventoryStore::timeText(seen.first().lastSeen), QStringLiteral("2026-11-05T15:00:00Z"));
        QCOMPARE(InventoryStore::timeText(seen.first().firstSeen), QStringLiteral("2026-11-05T10:00:00Z"));
    }
}

void tst_TeamSync::bothEditOneNote_secondRefusedAndShown()
{
    CliUser van, office;
    QVERIFY(withStore(van,
        [](InventoryStore &s) { return s.recordSightings("Farm", { garden }, at("2026-11-05T10:00:00Z")); }));
    QCOMPARE(sync(van).exitCode, 0);
    QCOMPARE(sync(office).exitCode, 0);
    // Both read the same version, and both write over it.
    const auto edit = [](const QString &notes) {
        return [notes](InventoryStore &s) {
            const InventoryStore::Controller c = s.controllers().value(0);
            return s.setNotes(c.id, notes, c.version);
        };
    };
    QVERIFY(withStore(van, edit(QStringLiteral("Gate code 4711"))));
    // There must be no sync between the two edits. Had the office fetched the van's note first,
    // its edit would build on the new version and there would be no conflict.
    QVERIFY(withStore(office, edit(QStringLiteral("Key under the stone"))));
    const CliRun first = sync(van);
    QCOMPARE(first.exitCode, 0);
    QVERIFY2(!first.out.contains(QLatin1String("Refused")), qPrintable(first.out));
    const CliRun second = sync(office);
    // A refused edit isn't a failed sync: the exit code stays 0 and the refusal is told in the
    // output.
    QCOMPARE(second.exitCode, 0);
    QVERIFY2(
        second.out.contains(QLatin1String("Refused, it was changed meanwhile: the notes of Garden. "
                                          "Yours: \"Key under the stone\"; the team's: \"Gate code 4711\".")),
        qPrintable(second.out));

    // Nothing was overwritten: the team keeps the first, the office keeps
    // its refused text beside it.
    QList<InventoryStore::Refusal> refused;
    QString notes;
    QVERIFY(withStore(office, [&](InventoryStore &s) {
        refused = s.refusals();
        notes = s.controllers().value(0).notes;
        return true;
    }));
    QCOMPARE(notes, QStringLiteral("Gate code 4711"));
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first().mine, QStringLiteral("Key under the stone"));
    QCOMPARE(refused.first().theirs, QStringLiteral("Gate code 4711"));
    // Sent again, it stays refused once.
    const CliRun again = sync(office);
    // The refusal is told by the run in which it happens. The text stays in refusals(), but the
    // change isn't offered to the server again.
    QVERIFY(!again.out.contains(QLatin1String("Refused")));
}

// Three syncs are needed: the van sends, the office sends and fetches the van's entry, and the van
// comes back for the office's. With only two, the van would show one entry.
void tst_TeamSync::auditEntriesOfBoth_nameHostAndUser()
{
    CliUser van, office;
    QVERIFY(withStore(van, [](InventoryStore &s) { return s.addAuditEntries({ entry("pat", "dns") }); }));
    QVERIFY(withStore(
        office, [](InventoryStore &s) { return s.addAuditEntries({ entry("sam", "schedulingHost") }); }));
    QCOMPARE(sync(van).exitCode, 0);
    QCOMPARE(sync(office).exitCode, 0);
    QCOMPARE(sync(van).exitCode, 0);
    for (const CliUser *user : { &van, &office }) {
        const CliRun audit
            = user->run({ QStringLiteral("audit"), QStringLiteral("--format"), QStringLiteral("csv") });
        QCOMPARE(audit.exitCode, 0);
        // trimmed() removes the final line break, which would otherwise give split() an empty
        // extra line. The size is checked before at() is used, as at() needs a valid index.
        const QStringList lines = audit.out.trimmed().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3); // the header and both entries
        const QString host = InventoryStore::localWorkstation();
        // The host is the same in both lines because both folders are on one machine, so the user
        // is what sets the entries apart. The commas around the values make sure that whole CSV
        // fields match.
        QVERIFY2(
            lines.at(1).contains(QLatin1String(",pat,") + host + QLatin1Char(',')), qPrintable(lines.at(1)));
        QVERIFY2(lines.at(1).contains(QLatin1String(",dns,")), qPrintable(lines.at(1)));
        QVERIFY2(
            lines.at(2).contains(QLatin1String(",sam,") + host + QLatin1Char(',')), qPrintable(lines.at(2)));
    }
}

void tst_TeamSync::serverStopped_changesWaitThenArriveOnceInOrder()
{
    CliUser van;
    // The workstation has to meet the server once while it is up, so that the later changes are
    // made by one that already belongs to the team.
    QCOMPARE(sync(van).exitCode, 0);
    QString error;
    QVERIFY2(TestPostgres::halt(&error), qPrintable(error));
    // A failing check returns from the test at once, so the server is started again in a
    // destructor. Otherwise the cases after this one would find it stopped. When the test succeeds
    // this is a second resume, and its result is ignored.
    struct Resume
    {
        ~Resume()
        {
            QString ignored;
            TestPostgres::resume(&ignored);
        }
    } resumeAtTheEnd;

    // The workstation works on: each change is recorded here and waits.
    for (const char *field : { "first", "second", "third" })
        QVERIFY(withStore(
            van, [field](InventoryStore &s) { return s.addAuditEntries({ entry("pat", field) }); }));
    const CliRun offline = sync(van);
    // For sync, reaching the server is the whole job, so being offline gives an exit code of its
    // own. The other commands below still do their work and exit with 0.
    QCOMPARE(offline.exitCode, 6);
    QVERIFY2(offline.err.contains(QLatin1String("changes waiting for the team server: 3.")),
        qPrintable(offline.err));
    // Another command on its way out tries once and says so.
    const CliRun other
        = van.run({ QStringLiteral("--inventory"), m_server, QStringLiteral("profile"), QStringLiteral("--help") });
    QCOMPARE(other.exitCode, 0);
    QVERIFY2(other.err.contains(QLatin1String("offline, changes waiting: 3 (")), qPrintable(other.err));
    // Counting the program's prefix shows that there was one message in all, not one for each
    // waiting change or each attempt.
    QVERIFY2(other.err.count(QLatin1String("verdaline:")) == 1, qPrintable(other.err));
    // A reading command tries before it shows, and not again after it.
    const CliRun reading = van.run({ QStringLiteral("--inventory"), m_server, QStringLiteral("inventory") });
    QCOMPARE(reading.exitCode, 0);
    QVERIFY2(reading.err.contains(QLatin1String("cannot be reached")), qPrintable(reading.err));
    // The server's reason is repeated as it is: its "%2F" stays.
    QVERIFY2(reading.err.contains(m_server), qPrintable(reading.err));
    QVERIFY2(reading.err.count(QLatin1String("verdaline:")) == 1, qPrintable(reading.err));

    QVERIFY2(TestPostgres::resume(&error), qPrintable(error));
    // A new run of the program (the queue is in the file) sends them.
    const CliRun online = sync(van);
    QVERIFY2(online.exitCode == 0, qPrintable(online.err));
    QVERIFY2(
        online.out.contains(QLatin1String("Changes sent to the team inventory: 3.")), qPrintable(online.out));
    const CliRun audit
        = van.run({ QStringLiteral("audit"), QStringLiteral("--format"), QStringLiteral("csv") });
    const QStringList lines = audit.out.trimmed().split(QLatin1Char('\n'));
    // The header and three entries. All three have the same time, so their order shows the order
    // in which they were made.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(1).contains(QLatin1String(",first,")));
    QVERIFY(lines.at(2).contains(QLatin1String(",second,")));
    QVERIFY(lines.at(3).contains(QLatin1String(",third,")));
}

void tst_TeamSync::resentChange_appliedOnce()
{
    // The reply to a change was lost: the workstation sends it again.
    CliUser van;
    // No sync has run yet, so queueing is switched on by hand, and before the entry is added, so
    // that the entry goes into the queue. The change can then be taken out and applied without the
    // program.
    QVERIFY(withStore(van,
        [](InventoryStore &s) { return s.startQueueing() && s.addAuditEntries({ entry("pat", "dns") }); }));
    QList<InventoryStore::QueuedChange> waiting;
    QVERIFY(withStore(van, [&waiting](InventoryStore &s) {
        waiting = s.waitingChanges(10);
        return true;
    }));
    QCOMPARE(waiting.size(), 1);
    // Opened with the server's address, the same class works on the team's database. The test
    // applies the change there itself while the workstation's queue still holds it, which is the
    // state after a lost reply.
    InventoryStore server(m_server);
    QVERIFY2(server.open() == InventoryStore::OpenResult::Opened, qPrintable(server.errorText()));
    InventoryStore::Refusal refusal;
    QCOMPARE(server.apply(waiting.first(), &refusal), InventoryStore::Applied::Applied);
    // The same change is given twice on purpose: the server must recognise it and add no second
    // entry. The sync that follows makes the third delivery.
    QCOMPARE(server.apply(waiting.first(), &refusal), InventoryStore::Applied::AlreadyThere);
    const CliRun resent = sync(van);
    QCOMPARE(resent.exitCode, 0);
    QVERIFY2(resent.out.contains(
                 QLatin1String("Changes sent to the team inventory: 0 (and 1 that were there already).")),
        qPrintable(resent.out));
    QCOMPARE(server.auditEntries().size(), 1);
}

void tst_TeamSync::auditRun_eachOnceInOrder_data()
{
    // Ten audit changes in one batch; "before": the ones the server had
    // already; "bad": the one whose entry has no action (-1: none).
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("bad");
    QTest::newRow("all new") << QList<int> {} << -1;
    QTest::newRow("some there already") << QList<int> { 0, 4, 9 } << -1;
    QTest::newRow("one the server cannot take") << QList<int> {} << 6;
    QTest::newRow("there already, then one it cannot take") << QList<int> { 2, 3 } << 5;
}

void tst_TeamSync::auditRun_eachOnceInOrder()
{
    QFETCH(QList<int>, before);
    QFETCH(int, bad);
    QList<InventoryStore::QueuedChange> changes;
    for (int i = 0; i < 10; ++i) {
        // Builds the change by hand, so that one can be made faulty. The field, f0 to f9, is the
        // label by which the entries are recognised at the end.
        QJsonObject e { { "time", "2026-11-04T09:30:00Z" }, { "user", "pat" }, { "workstation", "van-2" },
            { "site", "Farm" }, { "name", "Garden" }, { "mac", "" }, { "address", "198.18.0.11" }, { "port", 80 },
            { "action", "drift" }, { "field", QStringLiteral("f%1").arg(i) }, { "oldValue", QJsonValue() },
            { "newValue", QJsonValue() }, { "result", "same" } };
        if (i == bad)
            e.remove("action");
        // The number counts from 1 and the id from 0, so the change at index 6 has number 7 and id
        // "change-6". The id stays the same when a change is sent again, and each payload holds an
        // array with a single entry.
        changes << InventoryStore::QueuedChange { i + 1, QStringLiteral("change-%1").arg(i), QStringLiteral("audit"),
            QJsonDocument(QJsonObject { { "entries", QJsonArray { e } } }).toJson(QJsonDocument::Compact),
            at("2026-11-04T09:30:00Z") };
    }
    InventoryStore server(m_server);
    QVERIFY2(server.open() == InventoryStore::OpenResult::Opened, qPrintable(server.errorText()));
    InventoryStore::Refusal refusal;
    for (const int i : before)
        QCOMPARE(server.apply(changes.at(i), &refusal), InventoryStore::Applied::Applied);

    QVERIFY(server.beginBatch());
    const QList<InventoryStore::Outcome> outcomes = server.applyAll(changes);
    // The commit has to succeed even after a change has failed, because the ones applied before it
    // are expected to stay.
    QVERIFY(server.commitBatch());

    // Up to the one it cannot take, each is applied or was there; it fails
    // and the rest are not tried.
    const int tried = bad < 0 ? 10 : bad + 1;
    QCOMPARE(outcomes.size(), tried);
    for (int i = 0; i < tried; ++i) {
        const InventoryStore::Applied wanted = i == bad ? InventoryStore::Applied::Failed
            : before.contains(i)                       ? InventoryStore::Applied::AlreadyThere
                                                       : InventoryStore::Applied::Applied;
        QCOMPARE(outcomes.at(i).applied, wanted);
    }
    if (bad >= 0)
        QVERIFY(!server.errorText().isEmpty());
    // Every entry once: the ones there before first, then the others in order.
    QStringList wanted;
    for (const int i : before)
        wanted << QStringLiteral("f%1").arg(i);
    for (int i = 0; i < (bad < 0 ? 10 : bad); ++i) {
        if (!before.contains(i))
            wanted << QStringLiteral("f%1").arg(i);
    }
    QStringList fields;
    for (const InventoryStore::AuditEntry &e : server.auditEntries())
        fields << e.field;
    QCOMPARE(fields, wanted);
    // What failed, and what came after it, is applied when sent again.
    if (bad >= 0) {
        QVERIFY(server.beginBatch());
        // The slice begins after the failed change, which still has no action. With bad at 6 these
        // are indexes 7 to 9, so 10 - 6 - 1 = 3 outcomes.
        const QList<InventoryStore::Outcome> again = server.applyAll(changes.mid(bad + 1));
        QVERIFY(server.commitBatch());
        QCOMPARE(again.size(), 10 - bad - 1);
        qsizetype applied = 0;
        for (const InventoryStore::Outcome &o : again) {
            QVERIFY(o.applied != InventoryStore::Applied::Failed);
            applied += o.applied == InventoryStore::Applied::Applied ? 1 : 0;
        }
        // Only changes newly applied may add entries. With bad at 6 that is 6 + 3 = 9, with bad at
        // 5 it is 5 + 4 = 9, so the faulty one is the only one absent.
        QCOMPARE(server.auditEntries().size(), wanted.size() + applied);
    }
}

void tst_TeamSync::newerServerSchema_refused()
{
    CliUser van;
    // This first sync sets up the tables in the fresh database; without it there would be no meta
    // row to change below.
    QCOMPARE(sync(van).exitCode, 0);
    QString error;
    QVERIFY2(TestPostgres::execute(m_server,
                 { QStringLiteral("UPDATE meta SET value = '99' WHERE key = 'schema_version'") }, &error),
        qPrintable(error));
    QVERIFY(withStore(van, [](InventoryStore &s) { return s.addAuditEntries({ entry("pat", "dns") }); }));
    const CliRun run = sync(van);
    QVERIFY(run.exitCode != 0);
    QVERIFY2(
        run.err.contains(QLatin1String("later version of Verdaline Admin (schema 99")), qPrintable(run.err));
    int waiting = 0;
    QVERIFY(withStore(van, [&waiting](InventoryStore &s) {
        waiting = s.waitingCount();
        return true;
    }));
    // The refused run must leave the change in the queue, so that it isn't lost and can be sent
    // later.
    QCOMPARE(waiting, 1);
}

void tst_TeamSync::passwordInUrl_refused_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("with a database") << "postgresql://pat:hunter2@db/inv";
    QTest::newRow("without a database") << "postgresql://pat:hunter2@db";
}

void tst_TeamSync::passwordInUrl_refused()
{
    QFETCH(QString, url);
    CliUser van;
    const CliRun run = van.run({ QStringLiteral("--inventory"), url, QStringLiteral("sync") });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QLatin1String("must not hold a password")), qPrintable(run.err));
    // The message has to explain the refusal without repeating the password, as error output may
    // end up in logs. The missing settings file shows that the address wasn't saved either.
    QVERIFY(!run.err.contains(QLatin1String("hunter2")));
    QVERIFY(!QFile::exists(van.filePath(QStringLiteral("VerdalineAdmin.ini"))));
}

void tst_TeamSync::readingCommands_showTheTeamsRecords_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("shown"); // in what the command prints
    QTest::newRow("inventory") << QStringList { "inventory", "--format", "csv" } << "Farm,Garden,VD8,198.18.0.11";
    QTest::newRow("audit") << QStringList { "audit", "--format", "csv" } << ",pat,";
}

// A workstation new to the team shows the team's records: they are fetched
// before the command prints, not after.
void tst_TeamSync::readingCommands_showTheTeamsRecords()
{
    QFETCH(QStringList, command);
    QFETCH(QString, shown);
    CliUser van, office;
    QVERIFY(withStore(van, [](InventoryStore &s) {
        return s.recordSightings("Farm", { garden }, at("2026-11-05T10:00:00Z"))
            && s.addAuditEntries({ entry("pat", "dns") });
    }));
    QCOMPARE(sync(van).exitCode, 0);
    // The office has no inventory of its own before the run, so whatever the command prints must
    // have come from the server.
    QVERIFY(!QFile::exists(office.filePath(InventoryStore::fileName())));
    const CliRun run = office.run(QStringList { QStringLiteral("--inventory"), m_server } + command);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains(shown), qPrintable(run.out));
    // A successful fetch adds nothing to stderr, so scripts that read the CSV see no notice.
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
}

// The server cannot be reached: the command says so and shows what this
// workstation holds.
void tst_TeamSync::readingCommand_serverAway_showsTheLocalCopy()
{
    // Listening without a port number lets the system choose a free one. Once the socket is closed
    // nobody listens there and a connection is refused at once. The port must be read before
    // close(), because serverPort() gives 0 afterwards.
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::LocalHost));
    const QString away = QStringLiteral("postgresql://verdaline@127.0.0.1:%1/inv").arg(taken.serverPort());
    taken.close();
    CliUser van;
    QVERIFY(withStore(
        van, [](InventoryStore &s) { return s.recordSightings("Farm", { garden }, at("2026-11-05T10:00:00Z")); }));
    const CliRun run = van.run(
        { QStringLiteral("--inventory"), away, QStringLiteral("inventory"), QStringLiteral("--format"), QStringLiteral("csv") });
    // Being offline isn't an error for a command that only shows records, so the exit code is 0,
    // while sync gives 6 in the same situation.
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QLatin1String("Farm,Garden,VD8,198.18.0.11")), qPrintable(run.out));
    QVERIFY2(run.err.contains(QLatin1String("the team inventory cannot be reached")), qPrintable(run.err));
    // Waiting: the site and the controller, queued when the file first met
    // a team server.
    QVERIFY2(run.err.contains(QLatin1String("shown is the inventory kept here, changes waiting: 2")),
        qPrintable(run.err));
    // Told once: the server is not tried a second time after the command.
    QVERIFY2(run.err.count(QLatin1String("verdaline:")) == 1, qPrintable(run.err));
}

// An edit refused when another command than sync sends it (here one the
// window made, sent by the next command) is told on stderr, once.
void tst_TeamSync::refusalOfAnotherCommand_toldOnStderr()
{
    CliUser van, office;
    QVERIFY(withStore(van,
        [](InventoryStore &s) { return s.recordSightings("Farm", { garden }, at("2026-11-05T10:00:00Z")); }));
    QCOMPARE(sync(van).exitCode, 0);
    QCOMPARE(sync(office).exitCode, 0);
    const auto edit = [](const QString &notes) {
        return [notes](InventoryStore &s) {
            const InventoryStore::Controller c = s.controllers().value(0);
            return s.setNotes(c.id, notes, c.version);
        };
    };
    QVERIFY(withStore(van, edit(QStringLiteral("Gate code 4711"))));
    // The office edits a version that the van's sync is about to outdate. Its change then waits in
    // the file until the audit command below sends it.
    QVERIFY(withStore(office, edit(QStringLiteral("Key under the stone"))));
    QCOMPARE(sync(van).exitCode, 0);
    const QStringList audit { QStringLiteral("--inventory"), m_server, QStringLiteral("audit") };
    const CliRun run = office.run(audit);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains(QLatin1String("verdaline: the team inventory refused a change made here, it was "
                                            "changed meanwhile: the notes of Garden. Yours: \"Key under the "
                                            "stone\"; the team's: \"Gate code 4711\".")),
        qPrintable(run.err));
    // The notice belongs on stderr alone, so that the audit list on stdout can still be processed
    // as it is.
    QVERIFY(!run.out.contains(QLatin1String("Key under the stone")));
    const CliRun again = office.run(audit);
    QVERIFY2(!again.err.contains(QLatin1String("refused")), qPrintable(again.err));
}

// pgpass gives no password: any command that talks to the server asks on
// the terminal, without echo, and keeps the answer nowhere.
void tst_TeamSync::passwordAskedOnTheTerminal_notEchoedNorKept()
{
    QFile pass(qEnvironmentVariable("PGPASSFILE"));
    QVERIFY(pass.open(QIODevice::ReadOnly));
    // A pgpass line has five fields separated by colons, the password last. Taking the part after
    // the last colon works for a password that has no colon in it.
    const QByteArray password = pass.readLine().trimmed().split(':').last();
    // An empty password would spoil the checks at the end, because contains() is true for an empty
    // text in any output and any file.
    QVERIFY(!password.isEmpty());
    CliUser van, office;
    QVERIFY(withStore(van,
        [](InventoryStore &s) { return s.recordSightings("Farm", { garden }, at("2026-11-05T10:00:00Z")); }));
    QCOMPARE(sync(van).exitCode, 0);
    QFile empty(office.homeFile(QStringLiteral("pgpass")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();

    // On a terminal of its own (script(1)); the password is typed once the
    // question is there.
    QProcessEnvironment env = office.environment();
    // Overrides the password file for this process alone. libpq finds no entry in the empty one,
    // so the program is left with asking, while the other runs keep the real file.
    env.insert(QStringLiteral("PGPASSFILE"), empty.fileName());
    QProcess terminal;
    terminal.setProcessEnvironment(env);
    terminal.setWorkingDirectory(office.home());
    // The question, the table and any error arrive in one stream, so the search for an echoed
    // password covers them all.
    terminal.setProcessChannelMode(QProcess::MergedChannels);
    // script takes the command as one string and hands it to a shell. The parts are joined without
    // quotes, so neither the program's path nor the server's address may contain a space.
    const QString line = QStringList { QStringLiteral(VERDALINE_CLI_PATH), QStringLiteral("--inventory"), m_server,
        QStringLiteral("inventory"), QStringLiteral("--format"), QStringLiteral("csv") }
                             .join(QLatin1Char(' '));
    // With -e, script exits with the code of the command it ran, which gives the exit code check
    // below its meaning; -q leaves out its own messages, and the recording goes to /dev/null.
    terminal.start(QStringLiteral("script"), { QStringLiteral("-qec"), line, QStringLiteral("/dev/null") });
    QVERIFY(terminal.waitForStarted());
    QByteArray seen;
    // The macro evaluates the expression again and again, and readAll() gives only what is new.
    // Adding to seen lets the question match even if it arrives in pieces.
    QTRY_VERIFY_WITH_TIMEOUT(
        (seen += terminal.readAll()).contains("Password for the team inventory " + m_server.toUtf8() + ": "), 60000);
    // Written only after the question is there: by then the program is reading without echo,
    // whereas text typed earlier could be echoed by the terminal itself.
    terminal.write(password + "\n");
    QVERIFY(terminal.waitForFinished(120000));
    seen += terminal.readAll();
    QCOMPARE(terminal.exitCode(), 0);
    QVERIFY2(seen.contains("Farm,Garden,VD8,198.18.0.11"), seen.constData());
    QVERIFY2(!seen.contains(password), "the password was echoed");
    QStringList holding;
    // Searches the whole home folder, hidden files included, so a password kept in the settings,
    // the inventory or a log would be found. The names are collected so that a failure says where
    // it was.
    QDirIterator it(office.home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(password))
            holding << file.fileName();
    }
    QVERIFY2(holding.isEmpty(), qPrintable(holding.join(u' ')));
}

// The program runs as a separate process and the test itself shows no window, so a
// QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_TeamSync)
#include "tst_teamsync.moc"
