// verdaline restore, run as a user runs it, inside the lab against the
// simulator: onto the same controller, onto replacements (keeping the
// address, and taking the backup's), a field the controller refuses, the
// dry run and the refusals. The simulator's log shows what was sent.
#include "config/configurationfile.h"
#include "inventory/inventorystore.h"
#include "labsim.h"

#include "cliuser.h"

#include <QtTest>

namespace {

// A plain read appears in the simulator's log as these two targets in this order, so a test that
// expects no changes compares the whole log with them.
const QString login = QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz");
const QString logout = QStringLiteral("/ergetcfg.cgi?m=o");

ConfigSnapshot::Octets octets(const QString &dotted)
{
    ConfigSnapshot::Octets out {};
    const QStringList parts = dotted.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        out[std::size_t(i)] = qint16(parts.value(i).toInt());
    return out;
}

// A backup of Garden at Lab::device(1) with the MAC mac: polling mode,
// another host and account than the simulator's own.
ConfigurationFile backup(const QString &mac, const QString &address = Lab::device(1))
{
    ConfigurationFile file;
    // The address and the MAC each go into the file twice: here for the controller the backup was
    // made of, and below in its configuration. They have to agree, since the refusal messages and
    // the preview are both checked against them.
    file.controller = { "Garden", "VD8", address, 80, mac };
    file.saved = QDateTime(QDate(2026, 11, 2), QTime(8, 0), QTimeZone::utc());
    ConfigSnapshot &c = file.configuration;
    c.name = "Garden";
    c.port = "80";
    c.ip = octets(address);
    c.mask = octets("255.255.255.0");
    c.gateway = octets("198.18.0.1");
    c.dns = octets("198.18.0.1");
    c.macText = mac;
    c.host = "sched.example.net";
    c.account = "5550001234";
    c.mode = "P";
    c.stackVersion = "2.31";
    c.applicationVersion = "3.40";
    return file;
}

// The third argument is the MAC in dotted decimals, while the backup and the program's output
// spell it in hex: 0.4.163.1.2.1 is 00:04:A3:01:02:01, because 163 is A3.
QJsonObject controller(const QString &name, const QString &address, const QString &ma)
{
    return QJsonObject { { "name", name }, { "address", address }, { "ma", ma }, { "restartSeconds", 1 } };
}

// What one test needs: a user with a home folder of their own, the simulator, and the path of the
// backup to restore. Each test makes its own, so logs and inventories don't carry over from one
// test to the next.
struct Fixture
{
    CliUser user;
    LabSim sim;
    QString file;

    // Writes the backup first and starts the simulator only if that worked, so a true result means
    // that both are ready. It must be called before a run, because the path in file is empty until
    // then.
    bool start(const QJsonArray &controllers, const ConfigurationFile &saved)
    {
        file = user.home() + QStringLiteral("/backup.json");
        QString message;
        return saved.write(file, &message) && sim.start(QJsonObject { { "controllers", controllers } });
    }
    // The requests after the first read (its login and logout).
    QStringList afterRead(const QString &name) const { return sim.httpTargets(name).mid(2); }
};

} // namespace

class tst_RestoreLab : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before every test function and every data row, so the lab is asked for
    // ahead of each of them.
    void init() { REQUIRE_LAB(); }
    void sameController_restoredAndVerified();
    void replacement_keepsItsAddress();
    void replacement_takesTheBackupsAddress();
    void refusedField_failsWithWhatWasSent();
    void silentOrCut_data();
    void silentOrCut();
    void answeredNo_sendsNothingAndExitsZero();
    void unreadableInventory_refusedBeforeTheRead();
    void dryRun_sendsNothingAfterTheRead();
    void refusals_data();
    void refusals();
};

// The backup's MAC and address are those of the live controller, so neither --replacement nor a
// choice of address is needed here. The --yes stands in for the question that a run without a
// terminal can't ask.
void tst_RestoreLab::sameController_restoredAndVerified()
{
    Fixture f;
    QVERIFY2(f.start({ controller("Garden", Lab::device(1), "0.4.163.1.2.1") }, backup("00:04:A3:01:02:01")),
        qPrintable(f.sim.error()));
    const CliRun run = f.user.run({ "restore", f.file, "--to", Lab::device(1), "--yes" });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));
    QVERIFY2(run.out.contains(Lab::device(1) + ":80: restored and verified\n"), qPrintable(run.out));
    // The preview marks the three fields that differ.
    QVERIFY2(run.out.contains(QRegularExpression("\\* schedulingHost +\\S+ +sched.example.net\\n")), qPrintable(run.out));
    QVERIFY(run.out.contains(QRegularExpression("\\* account +1234567890 +5550001234\\n")));
    QVERIFY(run.out.contains(QRegularExpression("\\* operatingMode +local +poll\\n")));
    // A field that agrees is printed with two spaces in place of the asterisk, so this also proves
    // that the MAC isn't marked.
    QVERIFY(run.out.contains(QRegularExpression("\n  mac +00:04:A3:01:02:01 +00:04:A3:01:02:01\\n")));
    // What the update sends, then the restart, then the read-back.
    const QStringList sent = f.afterRead("Garden");
    // The whole list is compared, so an extra request or another order fails as well. Three fields
    // differ and three changes go out; name, port and addresses already agree and cause no
    // request.
    const QStringList expected { login, "/ergetcfg.cgi?ls=sched.example.net", "/ergetcfg.cgi?li=5550001234",
        "/ergetcfg.cgi?k8F=80", "/ergetcfg.cgi?m=r", "/ergetcfg.cgi", login, logout };
    QVERIFY2(sent == expected, qPrintable(sent.join('\n')));

    // Read again: nothing differs now.
    const CliRun again = f.user.run({ "restore", f.file, "--to", Lab::device(1), "--dry-run" });
    QCOMPARE(again.exitCode, 0);
    // The line break is part of the pattern because the mark stands at the start of a line.
    QVERIFY2(!again.out.contains(QLatin1String("\n* ")), qPrintable(again.out));
}

void tst_RestoreLab::replacement_keepsItsAddress()
{
    Fixture f;
    QVERIFY(f.start({ controller("Spare", Lab::device(2), "0.4.163.1.2.2") }, backup("00:04:A3:01:02:01")));
    // The inventory knows the old unit, with a note.
    const QString inventory = f.user.filePath(InventoryStore::fileName());
    qint64 garden = 0;
    {
        // The store lives in a block of its own so that it is closed before the program opens the
        // same inventory. The id in garden outlives it and finds the record again after the run.
        InventoryStore store(inventory);
        QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
        garden = store.recordConfiguration("Farm", { "Garden", "VD8", Lab::device(1), 80, "probe" },
            "00:04:A3:01:02:01", "2.31", "3.40", QDateTime(QDate(2026, 11, 2), QTime(8, 0), QTimeZone::utc()));
        QVERIFY(garden != 0);
        // setNotes() is given the version of the record it is meant to change, so the version is
        // read right before the call.
        QVERIFY(store.setNotes(garden, "by the gate", store.controller(garden)->version));
    }
    const CliRun run = f.user.run(
        { "restore", f.file, "--to", Lab::device(2), "--replacement", "--keep-address", "--yes" });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));
    QVERIFY2(run.out.contains(Lab::device(2) + ":80: restored and verified\n"), qPrintable(run.out));
    // The name is restored, the address kept, the MAC never written.
    const QStringList sent = f.afterRead("Spare");
    QVERIFY2(sent.contains("/ergetcfg.cgi?ld=Garden"), qPrintable(sent.join('\n')));
    // The request that writes a static address starts with k00=, as
    // replacement_takesTheBackupsAddress() shows, so its absence proves that the address was left
    // alone.
    for (const QString &target : sent) {
        QVERIFY2(!target.contains("k00=") && !target.contains("ma="), qPrintable(target));
    }
    // A dry run afterwards shows what the controller now holds: the preview prints the live value
    // first and the backup's second. An asterisk is expected only where the two still differ and
    // the difference isn't explained, as for the MAC of a replacement.
    const CliRun again = f.user.run({ "restore", f.file, "--to", Lab::device(2), "--dry-run", "--replacement",
        "--keep-address" });
    QVERIFY2(again.out.contains(QRegularExpression("\n  deviceName +Garden +Garden\\n")), qPrintable(again.out));
    // The kept address: the backup's own is shown beside the live one.
    QVERIFY2(again.out.contains(QRegularExpression(
                 "\n  staticAddress +198.18.0.12 +198.18.0.11 \\(not taken: 198.18.0.12 is kept\\)\\n")),
        qPrintable(again.out));
    QVERIFY(again.out.contains(QRegularExpression("\n\\* mac +00:04:A3:01:02:02 +00:04:A3:01:02:01\\n")));

    // The inventory: the new MAC continues the old record, notes kept, and
    // an audit entry per written field.
    InventoryStore store(inventory);
    QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
    // Looked up by the old record's id, not by MAC, which proves that the replacement took over
    // the record instead of getting a new one.
    const std::optional<InventoryStore::Controller> record = store.controller(garden);
    QVERIFY(record);
    QCOMPARE(record->mac, QStringLiteral("00:04:A3:01:02:02"));
    QCOMPARE(record->notes, QStringLiteral("by the gate"));
    QCOMPARE(store.replacedMacs(garden), QStringList { "00:04:A3:01:02:01" });
    const QList<InventoryStore::AuditEntry> entries = store.auditEntries();
    // Ten doesn't mean ten differences: silentOrCut() expects ten entries too, for a backup that
    // differs from the controller in three fields.
    QCOMPARE(entries.size(), 10);
    for (const InventoryStore::AuditEntry &e : entries) {
        QCOMPARE(e.action, InventoryStore::actionRestore());
        QCOMPARE(e.result, QStringLiteral("restored and verified"));
    }
    QCOMPARE(entries.first().field, QStringLiteral("deviceName"));
    QCOMPARE(entries.first().oldValue, QStringLiteral("Spare"));
    QCOMPARE(entries.first().newValue, QStringLiteral("Garden"));
    // The kept address: the controller holds its own one afterwards.
    QCOMPARE(entries.at(4).field, QStringLiteral("staticAddress"));
    QCOMPARE(entries.at(4).newValue, Lab::device(2));
}

// The backup's address is device(4), where no simulated controller stands at the start. The run is
// pointed at device(3) and has to report its success under the other address.
void tst_RestoreLab::replacement_takesTheBackupsAddress()
{
    Fixture f;
    QJsonObject spare = controller("Spare", Lab::device(3), "0.4.163.1.2.3");
    // Makes the simulated controller answer at its new address after the change; the final check
    // at device(4) depends on it.
    spare.insert("movesWithAddress", true);
    QVERIFY(f.start({ spare }, backup("00:04:A3:01:02:01", Lab::device(4))));
    const CliRun run = f.user.run(
        { "restore", f.file, "--to", Lab::device(3), "--replacement", "--take-address", "--yes" });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));
    // Found again at its new address after the restart.
    QVERIFY2(run.out.contains(Lab::device(4) + ":80: restored and verified\n"), qPrintable(run.out));
    const QStringList sent = f.afterRead("Spare");
    // The address travels as four octets in one request, the last one being 14 for device(4). Two
    // contains() calls show that the address and the restart were both sent, but not in which
    // order.
    QVERIFY2(sent.contains("/ergetcfg.cgi?k00=198&k01=18&k02=0&k03=14") && sent.contains("/ergetcfg.cgi?m=r"),
        qPrintable(sent.join('\n')));
}

void tst_RestoreLab::refusedField_failsWithWhatWasSent()
{
    Fixture f;
    ConfigurationFile file = backup("00:04:A3:01:02:01");
    // The controller answers the request for this value without taking it, so the refusal comes to
    // light only at the read-back, which still finds the old account. That is why the report lists
    // the change as sent and the run still fails.
    file.configuration.account = "55500012345"; // eleven digits: the controller takes ten
    QVERIFY(f.start({ controller("Garden", Lab::device(1), "0.4.163.1.2.1") }, file));
    const CliRun run = f.user.run({ "restore", f.file, "--to", Lab::device(1), "--yes" });
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.out.contains(Lab::device(1) + ":80: failed\n"), qPrintable(run.out));
    // endsWith() pins the report down as the last output, so nothing may be printed after the
    // mismatch.
    QVERIFY2(run.out.endsWith(Lab::device(1)
                 + ":80: failed\n  sent: ?ls=sched.example.net\n  sent: ?li=55500012345\n  sent: ?k8F=80\n"
                   "  sent: ?m=r\n  read back: account is \"1234567890\", not \"55500012345\"\n"),
        qPrintable(run.out));
}

// The controller answers the read, then falls silent or cuts a reply in the
// middle of the update: the outcome says whether anything reached it, and
// "sent" lists only what went out and was answered.
void tst_RestoreLab::silentOrCut_data()
{
    QTest::addColumn<QString>("fault");
    // Counts from the start of the simulator, so the first read's login and logout are included.
    // With 2, the update's own login is the first request without an answer; with 4, that login
    // and the first change are answered and the second change is cut.
    QTest::addColumn<int>("faultAfter"); // requests answered first
    QTest::addColumn<QString>("report"); // after the address
    QTest::addColumn<QStringList>("afterRead"); // what reached the controller after the read
    QTest::addColumn<QString>("audit"); // the result of every audit entry

    QTest::newRow("silent from the update's login: not reachable")
        << "silent" << 2 << ":80: not reachable\n" << QStringList { login } << "not reachable";
    // The cut request is in the simulator's log although its reply never arrived whole, so the
    // list ends with it. Neither the third change nor the restart may follow.
    QTest::newRow("the second change cut: failed with the first")
        << "closeMidReply" << 4 << ":80: failed\n  sent: ?ls=sched.example.net\n  no answer to: ?li=5550001234\n"
        << QStringList { login, "/ergetcfg.cgi?ls=sched.example.net", "/ergetcfg.cgi?li=5550001234" } << "failed";
}

void tst_RestoreLab::silentOrCut()
{
    QFETCH(QString, fault);
    QFETCH(int, faultAfter);
    QFETCH(QString, report);
    QFETCH(QStringList, afterRead);
    QFETCH(QString, audit);

    Fixture f;
    QJsonObject garden = controller("Garden", Lab::device(1), "0.4.163.1.2.1");
    garden.insert("fault", fault);
    garden.insert("faultAfter", faultAfter);
    QVERIFY2(f.start({ garden }, backup("00:04:A3:01:02:01")), qPrintable(f.sim.error()));
    {
        // Opening the store on a home without an inventory creates one, so the run has a place for
        // its audit entries. The block closes it again before the program starts.
        InventoryStore store(f.user.filePath(InventoryStore::fileName()));
        QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
    }
    const CliRun run = f.user.run({ "restore", f.file, "--to", Lab::device(1), "--yes" });
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.out.endsWith(Lab::device(1) + report), qPrintable(run.out));
    QCOMPARE(f.afterRead("Garden"), afterRead);
    InventoryStore store(f.user.filePath(InventoryStore::fileName()));
    QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
    const QList<InventoryStore::AuditEntry> entries = store.auditEntries();
    // All ten entries carry the outcome of the run as a whole, even when one change was answered
    // before the failure.
    QCOMPARE(entries.size(), 10);
    for (const InventoryStore::AuditEntry &e : entries)
        QCOMPARE(e.result, audit);
}

// Asked on a terminal, No: nothing is sent after the read, and the exit is
// that of a run that did what it was told.
void tst_RestoreLab::answeredNo_sendsNothingAndExitsZero()
{
    Fixture f;
    QVERIFY(f.start({ controller("Garden", Lab::device(1), "0.4.163.1.2.1") }, backup("00:04:A3:01:02:01")));
    const CliRun run = f.user.runOnTerminal({ "restore", f.file, "--to", Lab::device(1) }, "n\n");
    QVERIFY2(run.exitCode == 0, qPrintable(run.out));
    QVERIFY2(run.out.contains(
                 QStringLiteral("Restore the backup of Garden onto Garden at %1? [y/N] ").arg(Lab::device(1))),
        qPrintable(run.out));
    QVERIFY2(run.out.contains("verdaline: nothing was restored.\n"), qPrintable(run.out));
    // The full log is compared here, not afterRead(): the read comes before the question, and its
    // two requests must remain the only ones.
    QCOMPARE(f.sim.httpTargets("Garden"), QStringList({ login, logout }));
}

// An inventory that is there but cannot be read ends the run before the
// controller is asked, as apply does.
void tst_RestoreLab::unreadableInventory_refusedBeforeTheRead()
{
    Fixture f;
    QVERIFY(f.start({ controller("Garden", Lab::device(1), "0.4.163.1.2.1") }, backup("00:04:A3:01:02:01")));
    // Makes 17 times 300, or 5100, bytes of plain text. The comparison at the end proves that the
    // refused run neither replaced nor repaired the file.
    const QByteArray junk = QByteArray("not an inventory\n").repeated(300);
    QVERIFY(f.user.write(InventoryStore::fileName(), junk));
    const CliRun run = f.user.run({ "restore", f.file, "--to", Lab::device(1), "--yes" });
    QCOMPARE(run.exitCode, 5);
    QVERIFY2(!run.err.isEmpty(), "the reason is told");
    // Not even the login may have been sent, unlike in the refusals that need the controller's
    // values.
    QVERIFY(f.sim.httpTargets("Garden").isEmpty());
    QFile file(f.user.filePath(InventoryStore::fileName()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), junk);
}

void tst_RestoreLab::dryRun_sendsNothingAfterTheRead()
{
    Fixture f;
    QVERIFY(f.start({ controller("Spare", Lab::device(2), "0.4.163.1.2.2") }, backup("00:04:A3:01:02:01")));
    const CliRun run = f.user.run(
        { "restore", f.file, "--to", Lab::device(2), "--dry-run", "--replacement", "--take-address" });
    QCOMPARE(run.exitCode, 0);
    // With --take-address the differing address carries the mark, whereas with --keep-address the
    // same pair is shown unmarked with a note.
    QVERIFY2(run.out.contains(QRegularExpression("\\* staticAddress +198.18.0.12 +198.18.0.11\\n")), qPrintable(run.out));
    QVERIFY(run.out.contains(QRegularExpression("\\* deviceName +Spare +Garden\\n")));
    QCOMPARE(f.sim.httpTargets("Spare"), QStringList({ login, logout }));
}

void tst_RestoreLab::refusals_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("version"); // of the file
    QTest::addColumn<QString>("message");
    // Tells when the refusal falls. It is 2 if the program must first read the controller to
    // compare MAC or address, and 0 if the options or the file alone decide.
    QTest::addColumn<int>("requests"); // sent to the controller

    // The address differs in this row too, but --keep-address settles that, which leaves the MAC
    // as the one open point. The next row turns it round.
    QTest::newRow("another MAC without --replacement")
        << QStringList { "--keep-address", "--yes" } << 1
        << "the controller at 198.18.0.12 has the MAC address 00:04:A3:01:02:02, the backup's has "
           "00:04:A3:01:02:01: give --replacement"
        << 2;
    QTest::newRow("another address without a choice")
        << QStringList { "--replacement", "--yes" } << 1
        << "the controller's static address is 198.18.0.12, the backup's is 198.18.0.11: give --keep-address "
           "or --take-address."
        << 2;
    QTest::newRow("no terminal and no --yes")
        << QStringList { "--replacement", "--keep-address" } << 1
        << "no terminal to ask on: nothing was restored. Give --yes" << 0;
    QTest::newRow("a format version this program does not know")
        << QStringList { "--replacement", "--keep-address", "--yes" } << 2 << "version" << 0;
}

void tst_RestoreLab::refusals()
{
    QFETCH(QStringList, options);
    QFETCH(int, version);
    QFETCH(QString, message);
    QFETCH(int, requests);

    Fixture f;
    QVERIFY(f.start({ controller("Spare", Lab::device(2), "0.4.163.1.2.2") }, backup("00:04:A3:01:02:01")));
    if (version != 1) {
        QFile file(f.file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        // Relies on the exact spelling and spacing that the writer uses. If the text isn't found,
        // replace() changes nothing and the run isn't refused, so the exit code check below would
        // fail.
        text.replace("\"version\": 1", "\"version\": " + QByteArray::number(version));
        // The file was closed after reading because an open QFile can't be opened again. Leaving
        // this block destroys the object, which flushes the new text before the program reads it.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    const CliRun run = f.user.run(QStringList { "restore", f.file, "--to", Lab::device(2) } + options);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(f.sim.httpTargets("Spare").size(), requests);
}

// The tests need no window, so the guiless main creates a QCoreApplication. The class is declared
// in this .cpp, hence the moc include after it.
QTEST_GUILESS_MAIN(tst_RestoreLab)
#include "tst_restorelab.moc"
