// The rules of a restore, with no controller: which backups need a
// question, and what counts as restored when read back.
#include "fleet/restore.h"

#include <QtTest>

namespace {

// The common starting point: each test alters a few fields of a copy, so whatever Restore reports
// must come from those fields. Expected queries further down repeat values from here, such as
// ld=Garden, li=5550001234 and the last octet 11, so a change here must be carried into them.
ConfigSnapshot garden()
{
    ConfigSnapshot c;
    c.name = "Garden";
    c.port = "80";
    c.ip = { 198, 18, 0, 11 };
    c.mask = { 255, 255, 255, 0 };
    c.gateway = { 198, 18, 0, 1 };
    c.dns = { 198, 18, 0, 1 };
    c.macText = "00:04:A3:01:02:01";
    c.host = "sched.example.net";
    c.account = "5550001234";
    c.mode = "P";
    c.stackVersion = "2.31";
    c.applicationVersion = "3.40";
    return c;
}

} // namespace

// Qt Test runs the private slots; a slot ending in _data fills the table for the slot of the same
// name, which then runs once per row, so the two names must stay paired. There are no members, so
// no test depends on another having run.
class tst_Restore : public QObject
{
    Q_OBJECT

private slots:
    void newerFirmware_data();
    void newerFirmware();
    void sameController_data();
    void sameController();
    void mismatches_data();
    void mismatches();
    void keepAddress_writesNoAddress();
    void noOperatingMode_neitherSentNorCompared();
};

void tst_Restore::newerFirmware_data()
{
    QTest::addColumn<QString>("liveStack");
    QTest::addColumn<QString>("liveApplication");
    QTest::addColumn<QString>("backupStack");
    QTest::addColumn<QString>("backupApplication");
    QTest::addColumn<bool>("newer");
    QTest::newRow("the same firmware") << "2.31" << "3.40" << "2.31" << "3.40" << false;
    QTest::newRow("an older backup") << "2.31" << "3.40" << "2.30" << "3.39" << false;
    QTest::newRow("a newer stack") << "2.31" << "3.40" << "2.32" << "3.40" << true;
    // One higher part is enough: the stacks are equal and only 3.41 against 3.40 decides.
    QTest::newRow("a newer application alone") << "2.31" << "3.40" << "2.31" << "3.41" << true;
    // Compared as text, "2.10" would sort below "2.9" because '1' comes before '9'; compared part
    // by part as numbers, 10 is above 9.
    QTest::newRow("numbers, not text: 2.10 is above 2.9") << "2.9" << "3.40" << "2.10" << "3.40" << true;
    QTest::newRow("a missing part counts as 0") << "2" << "3.40" << "2.0" << "3.40" << false;
    // With the missing part taken as 0, this is 2.31.0 against 2.31.1, so the third part decides.
    QTest::newRow("a longer version is newer") << "2.31" << "3.40" << "2.31.1" << "3.40" << true;
}

void tst_Restore::newerFirmware()
{
    QFETCH(QString, liveStack);
    QFETCH(QString, liveApplication);
    QFETCH(QString, backupStack);
    QFETCH(QString, backupApplication);
    QFETCH(bool, newer);
    // Both sides start from the same snapshot, leaving the two version fields as the only possible
    // difference.
    ConfigSnapshot live = garden();
    live.stackVersion = liveStack;
    live.applicationVersion = liveApplication;
    ConfigSnapshot backup = garden();
    backup.stackVersion = backupStack;
    backup.applicationVersion = backupApplication;
    QCOMPARE(Restore::newerFirmware(live, backup), newer);
}

void tst_Restore::sameController_data()
{
    QTest::addColumn<QString>("live");
    QTest::addColumn<QString>("backup");
    QTest::addColumn<bool>("same");
    QTest::newRow("equal") << "00:04:A3:01:02:01" << "00:04:A3:01:02:01" << true;
    QTest::newRow("case differs") << "00:04:a3:01:02:01" << "00:04:A3:01:02:01" << true;
    QTest::newRow("another controller") << "00:04:A3:01:02:02" << "00:04:A3:01:02:01" << false;
    QTest::newRow("a backup without a MAC is another") << "00:04:A3:01:02:01" << "" << false;
}

void tst_Restore::sameController()
{
    QFETCH(QString, live);
    QFETCH(QString, backup);
    QFETCH(bool, same);
    QCOMPARE(Restore::sameController(live, backup), same);
}

void tst_Restore::mismatches_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("readBack");
    QTest::addColumn<bool>("mismatch");
    // As the update sends them: the host in lower case, name and host trimmed.
    QTest::newRow("host in lower case") << "schedulingHost" << "SCHED.example.net" << false;
    QTest::newRow("another host") << "schedulingHost" << "sched.example.org" << true;
    QTest::newRow("name in another case") << "deviceName" << "garden" << false;
    QTest::newRow("a shorter name") << "deviceName" << "Gard" << true;
    // The read-back is the first nine of the ten digits, so a matching beginning must not pass as
    // equal.
    QTest::newRow("an account cut short") << "account" << "555000123" << true;
    QTest::newRow("the port") << "httpPort" << "8080" << true;
}

void tst_Restore::mismatches()
{
    QFETCH(QString, key);
    QFETCH(QString, readBack);
    QFETCH(bool, mismatch);
    ConfigSnapshot read = garden();
    // The row's key picks the one field to overwrite. A row for a further key needs its own
    // branch, because the last else writes to the port.
    if (key == "schedulingHost")
        read.host = readBack;
    else if (key == "deviceName")
        read.name = readBack;
    else if (key == "account")
        read.account = readBack;
    else
        read.port = readBack;
    // Comparing the whole list also proves that no untouched field is reported beside the expected
    // key.
    QCOMPARE(Restore::mismatches(read, garden()), mismatch ? QStringList { key } : QStringList {});
}

// A replacement that keeps its address gets no address request, and the MAC
// is never among what is sent.
void tst_Restore::keepAddress_writesNoAddress()
{
    ConfigSnapshot live = garden();
    live.ip = { 198, 18, 0, 12 };
    live.macText = "00:04:A3:01:02:02";
    live.name = "Spare";
    // The live snapshot goes first and the backup second. With Keep, the address and MAC stay
    // those of the live controller while the name comes from the backup.
    const ConfigSnapshot kept = Restore::target(live, garden(), Restore::Address::Keep);
    QCOMPARE(kept.ip, live.ip);
    QCOMPARE(kept.macText, live.macText);
    QStringList queries;
    for (const ConfigRules::UpdateStep &step : Restore::plan(live, kept))
        queries << step.query;
    QCOMPARE(queries, QStringList { "?ld=Garden" });

    const ConfigSnapshot taken = Restore::target(live, garden(), Restore::Address::Take);
    // The list is reused, so without this the name query of the first plan would be counted again.
    queries.clear();
    for (const ConfigRules::UpdateStep &step : Restore::plan(live, taken))
        queries << step.query;
    // Only the last octet differs, 12 against 11, yet all four go out in one query, after the
    // name. QCOMPARE on the lists checks that order too.
    QCOMPARE(queries, QStringList({ "?ld=Garden", "?k00=198&k01=18&k02=0&k03=11" }));
}

// A backup with no operating mode set: the update sends none, so the
// controller's own mode is no mismatch; every other field still counts.
void tst_Restore::noOperatingMode_neitherSentNorCompared()
{
    ConfigSnapshot backup = garden();
    backup.mode.clear();
    ConfigSnapshot live = garden();
    // Differs from the "P" in garden(), so a mode taken from anywhere but the live controller
    // would show up in the plan or the comparison.
    live.mode = "L";
    live.account = "1234567890";
    const ConfigSnapshot target = Restore::target(live, backup, Restore::Address::Keep);
    QStringList queries;
    for (const ConfigRules::UpdateStep &step : Restore::plan(live, target))
        queries << step.query;
    QCOMPARE(queries, QStringList { "?li=5550001234" });

    // Simulates the controller after the update: the account has arrived and the mode is still its
    // own "L".
    ConfigSnapshot readBack = live;
    readBack.account = backup.account;
    QCOMPARE(Restore::mismatches(readBack, target), QStringList {});
    // The counter-check: before the update the account is still 1234567890, so the empty mode must
    // not silence the comparison of other fields.
    QCOMPARE(Restore::mismatches(live, target), QStringList { "account" });
    for (const Restore::Field &f : Restore::preview(live, backup, Restore::Address::Keep)) {
        if (f.key == QLatin1String("operatingMode"))
            QVERIFY(!f.differs);
    }
}

// Runs with a QCoreApplication, so no display is needed. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_Restore)
#include "tst_restore.moc"
