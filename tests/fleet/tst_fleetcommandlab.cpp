// verdaline apply, rotate-password and profile against simulated
// controllers, run as a user runs it:
// what it prints, its exit status, and what each controller was sent.
#include "../cli/cliuser.h"
#include "config/configurationfile.h"
#include "device/controllerclient.h"
#include "fleet/profile.h"
#include "inventory/inventorystore.h"
#include "labsim.h"
#include "platform/qthttpfetch.h"
#include "settings/settingsfile.h"
#include "state/devicesession.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {

// One address per simulated controller. simConfig() gives each to the controller of the same name,
// so a test passes the address to the command and then asks m_sim by name what that controller
// heard.
const QString garden = Lab::device(1);
const QString shed = Lab::device(2);
const QString stubborn = Lab::device(3);
const QString locked = Lab::device(4);
const QString gone = Lab::device(5);
const QString vault = Lab::device(6);

// Each controller plays one part. Garden takes changes; Shed already has the DNS server that the
// profile of writeProfile() sets; Stubborn takes a change and keeps its old value; Locked refuses
// the password; Gone stays away after a restart; Vault has a password of its own. The expected
// requests and audit rows below rest on these values.
QJsonObject simConfig()
{
    const QJsonArray controllers {
        QJsonObject { { "name", "Garden" }, { "address", garden }, { "restartSeconds", 0.3 } },
        QJsonObject { { "name", "Shed" }, { "address", shed }, { "dn", "198.18.0.53" } },
        QJsonObject { { "name", "Stubborn" }, { "address", stubborn }, { "ignoreChanges", true },
            { "restartSeconds", 0.3 } },
        QJsonObject { { "name", "Locked" }, { "address", locked }, { "fault", "refusePassword" } },
        // Never back within the wait after its restart.
        QJsonObject { { "name", "Gone" }, { "address", gone }, { "restartSeconds", 3600 } },
        QJsonObject { { "name", "Vault" }, { "address", vault }, { "password", "k7vault9" },
            { "restartSeconds", 0.3 } },
    };
    return QJsonObject { { "controllers", controllers } };
}

// The login with the password a controller has when simConfig() names none. Vault needs its own
// login string.
const QString login = QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz");
const QString logout = QStringLiteral("/ergetcfg.cgi?m=o");
// What a controller hears when it is read and not changed. The values come with the login, so no
// further request stands between the two.
const QStringList readOnly { login, logout };

} // namespace

// The tests tell three exit statuses apart: 0 when the run did what was asked, 1 when the command
// line or the input was refused, 3 when a controller could not be read or changed. Simulator and
// user are new for each test and each table row, so the recorded requests, the inventory and the
// settings file all start empty.
class tst_FleetCommandLab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void apply_dryRun();
    void apply_site();
    void apply_firstFails();
    void apply_firstNotBackAfterRestart();
    void apply_passwordNowhereButSettings();
    void rotate_passwordNowhereButSettings();
    void rotate_targetsSharingAnEntry_data();
    void rotate_targetsSharingAnEntry();
    void rotate_firstRefused();
    void rotate_unusablePassword();
    void rotate_dryRun();
    void rotate_keepGoing_data();
    void rotate_keepGoing();
    void profile_data();
    void profile();
    void profile_fromBackup();

private:
    QString writeProfile();
    // Neither the run's output nor any file of the home folder but the
    // settings file holds secret.
    void expectNowhereButSettings(const CliRun &run, const QByteArray &secret);
    QStringList auditRows();
    std::unique_ptr<LabSim> m_sim;
    std::unique_ptr<CliUser> m_user;
};

void tst_FleetCommandLab::init()
{
    REQUIRE_LAB();
    m_sim = std::make_unique<LabSim>();
    // Started anew each time, because the tests compare the complete list of requests a controller
    // heard; requests left from an earlier test would break them.
    QVERIFY2(m_sim->start(simConfig()), qPrintable(m_sim->error()));
    m_user = std::make_unique<CliUser>();
}

// Drops the simulator and the user before the next init() makes new ones. Resetting a null pointer
// does nothing, so it does not matter how far init() got.
void tst_FleetCommandLab::cleanup()
{
    m_sim.reset();
    m_user.reset();
}

QString tst_FleetCommandLab::writeProfile()
{
    const QString path = m_user->home() + QStringLiteral("/dns.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(R"({"format": "verdaline-profile", "version": 1, "dns": "198.18.0.53"})");
    return path;
}

// The secret must be given in lower case: file contents are lowered before the search, the secret
// is not, so "Neu2pw" would never be found in a file. A failed check leaves only this helper; the
// failure is recorded and the calling test goes on.
void tst_FleetCommandLab::expectNowhereButSettings(const CliRun &run, const QByteArray &secret)
{
    QVERIFY2(!run.out.contains(QString::fromLatin1(secret), Qt::CaseInsensitive), qPrintable(run.out));
    QVERIFY2(!run.err.contains(QString::fromLatin1(secret), Qt::CaseInsensitive), qPrintable(run.err));
    // The iterator leaves out hidden files and does not descend into folders unless asked, and a
    // password left there would go unnoticed.
    QDirIterator files(m_user->home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // Counts the files read, because a walk that finds none would otherwise pass without having
    // checked anything.
    int looked = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        // These two may hold the password: the settings file and the .bak beside it.
        if (path.endsWith(QLatin1String("/OBAdmin.dat")) || path.endsWith(QLatin1String("/OBAdmin.bak")))
            continue;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().toLower().contains(secret), qPrintable(path));
        ++looked;
    }
    QVERIFY(looked > 0); // the inventory and its journal at least
}

// Reads the log once the command has ended. Time, user and workstation are left out, since they
// differ from run to run and machine to machine.
QStringList tst_FleetCommandLab::auditRows()
{
    InventoryStore store(m_user->dataDir() + QLatin1Char('/') + InventoryStore::fileName());
    // An inventory that does not open gives a row of its own rather than an empty list, because
    // rotate_dryRun() expects an empty list and would pass on it.
    if (store.open() != InventoryStore::OpenResult::Opened)
        return { QStringLiteral("the inventory cannot be opened") };
    QStringList entries;
    for (const InventoryStore::AuditEntry &e : store.auditEntries()) {
        entries << QStringList { e.site, e.name, e.mac, e.address, e.action, e.field, e.oldValue, e.newValue,
            e.result }.join(QLatin1Char('|'));
    }
    return entries;
}

// A dry run needs no --yes and writes its findings to the standard output, in the order of the
// arguments. Shed is given with ":80" and printed without it, as 80 is the usual port; another
// port is shown, as in rotate_dryRun().
void tst_FleetCommandLab::apply_dryRun()
{
    const CliRun run
        = m_user->run({ "apply", writeProfile(), "--address", garden, "--address", shed + ":80", "--dry-run" });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("%1: dns: 198.18.0.1 -> 198.18.0.53\n%2: no change\n").arg(garden, shed));
    QCOMPARE(m_sim->httpTargets("Garden"), readOnly);
    QCOMPARE(m_sim->httpTargets("Shed"), readOnly);
}

void tst_FleetCommandLab::apply_site()
{
    {
        // The store lives in a block of its own, so it is closed before the command opens the same
        // inventory in its turn.
        InventoryStore store(m_user->dataDir() + QLatin1Char('/') + InventoryStore::fileName());
        QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
        QVERIFY(store.recordSightings("Greenfield Farm",
            { { "Garden", "VD8", garden, 80, "broadcast" }, { "Shed", "VD8", shed, 80, "broadcast" } },
            QDateTime::currentDateTimeUtc()));
        // A controller in a second site shows that --site picks by name and does not simply take
        // the whole inventory.
        QVERIFY(store.recordSightings("Depot", { { "Stubborn", "VD8", stubborn, 80, "broadcast" } },
            QDateTime::currentDateTimeUtc()));
    }
    const CliRun run = m_user->run({ "apply", writeProfile(), "--site", "Greenfield Farm", "--yes" });
    QCOMPARE(run.exitCode, 0);
    // The name comes before the address because the inventory knows the controller. Runs of apply
    // given only --address print the address alone.
    QVERIFY2(run.err.contains(QStringLiteral("Garden (%1): applied and verified\n").arg(garden)), qPrintable(run.err));
    QCOMPARE(m_sim->httpTargets("Garden"),
        (QStringList { login, logout, login, "/ergetcfg.cgi?k57=198&k58=18&k59=0&k5A=53", "/ergetcfg.cgi?m=r",
            "/ergetcfg.cgi", login, logout }));
    // Shed was found equal to the profile in the preview, so the apply does not contact it a
    // second time.
    QCOMPARE(m_sim->httpTargets("Shed"), readOnly);
    // Another site's controller is not touched.
    QCOMPARE(m_sim->httpTargets("Stubborn"), QStringList());

    // One audit entry per controller and field, the whole controller's when
    // nothing changed.
    InventoryStore store(m_user->dataDir() + QLatin1Char('/') + InventoryStore::fileName());
    QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
    QStringList entries;
    for (const InventoryStore::AuditEntry &e : store.auditEntries()) {
        // These differ by machine and moment, so the test only asks that they are filled in.
        QVERIFY(!e.user.isEmpty() && !e.workstation.isEmpty() && e.time.isValid());
        entries << QStringList { e.site, e.name, e.mac, e.address, e.action, e.field, e.oldValue, e.newValue,
            e.result }.join(QLatin1Char('|'));
    }
    QCOMPARE(entries,
        (QStringList {
            QStringLiteral("Greenfield Farm|Garden|00:04:A3:01:02:FF|%1|apply|dns|198.18.0.1|198.18.0.53|"
                           "applied and verified").arg(garden),
            QStringLiteral("Greenfield Farm|Shed|00:04:A3:01:02:FF|%1|apply|-|||no change").arg(shed) }));
}

void tst_FleetCommandLab::apply_firstFails()
{
    const CliRun run
        = m_user->run({ "apply", writeProfile(), "--address", stubborn, "--address", garden, "--yes" });
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains(QStringLiteral("%1: failed (dns still reads \"198.18.0.1\"; already sent: dns)")
                                  .arg(stubborn)),
        qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("%1: not sent").arg(garden)), qPrintable(run.err));
    QCOMPARE(m_sim->httpTargets("Garden"), readOnly);
}

// Gone takes the change and restarts, but does not answer again: nothing
// more is sent, the user is told, and the audit log keeps why and what went
// out.
void tst_FleetCommandLab::apply_firstNotBackAfterRestart()
{
    // Two fields, so that the test sees both updates go out and the reason list them in order:
    // account, then dns.
    const QString path = m_user->home() + QStringLiteral("/two.json");
    {
        // The file is closed at the end of this block. Without that, the text might still sit in
        // the buffer when the command reads the profile.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": "verdaline-profile", "version": 1, "account": "5550001234", "dns": "198.18.0.53"})");
    }
    const CliRun run = m_user->run({ "apply", path, "--address", gone, "--address", garden, "--yes" });
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains(
                 QStringLiteral("%1: failed (it did not answer after its restart; already sent: account, dns)")
                     .arg(gone)),
        qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("%1: not sent (the run stopped at an earlier failure)").arg(garden)),
        qPrintable(run.err));
    // The preview's read; the update, its restart and the wait; the
    // read-back's login, which no answer comes to.
    QCOMPARE(m_sim->httpTargets("Gone"),
        (QStringList { login, logout, login, "/ergetcfg.cgi?li=5550001234", "/ergetcfg.cgi?k57=198&k58=18&k59=0&k5A=53",
            "/ergetcfg.cgi?m=r", "/ergetcfg.cgi", login }));
    // Only the preview's read.
    QCOMPARE(m_sim->httpTargets("Garden"), readOnly);

    // Both of Gone's rows say "failed" and not "not sent", because both fields had gone out before
    // the restart. The site column is empty, since the addresses are in no inventory; name and MAC
    // come from the preview's read.
    const QString reason = QStringLiteral("it did not answer after its restart; already sent: account, dns");
    QCOMPARE(auditRows(),
        (QStringList {
            QStringLiteral("|Gone|00:04:A3:01:02:FF|%1|apply|account|1234567890|5550001234|failed: %2").arg(gone, reason),
            QStringLiteral("|Gone|00:04:A3:01:02:FF|%1|apply|dns|198.18.0.1|198.18.0.53|failed: %2").arg(gone, reason),
            QStringLiteral("|Garden|00:04:A3:01:02:FF|%1|apply|account|1234567890|5550001234|"
                           "not sent: the run stopped at an earlier failure").arg(garden),
            QStringLiteral("|Garden|00:04:A3:01:02:FF|%1|apply|dns|198.18.0.1|198.18.0.53|"
                           "not sent: the run stopped at an earlier failure").arg(garden) }));
}

// The saved login password is sent to the controller and kept nowhere else.
void tst_FleetCommandLab::apply_passwordNowhereButSettings()
{
    // The settings entry is found by type and name, so these two must match the sighting recorded
    // below. The password must be the one simConfig() gives Vault, or the login is refused.
    SavedDeviceTable table;
    SavedDevice entry;
    entry.type = QStringLiteral("VD8");
    entry.name = QStringLiteral("Vault");
    entry.savedPassword = QStringLiteral("k7vault9");
    table.append(entry);
    QVERIFY(saveSettings(m_user->dataDir(), table));
    {
        InventoryStore store(m_user->dataDir() + QLatin1Char('/') + InventoryStore::fileName());
        QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
        QVERIFY(store.recordSightings(
            "Vaults", { { "Vault", "VD8", vault, 80, "broadcast" } }, QDateTime::currentDateTimeUtc()));
    }
    // The dry run is checked on its own first, so that a password it left behind is not put down
    // to the apply that follows.
    const CliRun preview = m_user->run({ "apply", writeProfile(), "--site", "Vaults", "--dry-run" });
    QCOMPARE(preview.exitCode, 0);
    expectNowhereButSettings(preview, "k7vault9");
    const CliRun run = m_user->run({ "apply", writeProfile(), "--site", "Vaults", "--yes" });
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains(QStringLiteral("Vault (%1): applied and verified\n").arg(vault)), qPrintable(run.err));
    // The dry run's read, then the apply's.
    const QString vaultLogin = QStringLiteral("/ergetcfg.cgi?lu=admin&lp=k7vault9");
    // The simulator's list runs over both commands: two requests from the dry run, two from the
    // second run's preview and six from the change, ten in all.
    QCOMPARE(m_sim->httpTargets("Vault"),
        (QStringList { vaultLogin, logout, vaultLogin, logout, vaultLogin, "/ergetcfg.cgi?k57=198&k58=18&k59=0&k5A=53",
            "/ergetcfg.cgi?m=r", "/ergetcfg.cgi", vaultLogin, logout }));
    expectNowhereButSettings(run, "k7vault9");
    // Two runs, one entry: the dry run adds nothing to the audit log.
    QCOMPARE(auditRows().size(), 1);
}

// Both controllers are in the inventory, so each has a name and type and gets its own settings
// entry. Targets without them share one, as rotate_targetsSharingAnEntry() shows.
void tst_FleetCommandLab::rotate_passwordNowhereButSettings()
{
    {
        InventoryStore store(m_user->dataDir() + QLatin1Char('/') + InventoryStore::fileName());
        QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
        QVERIFY(store.recordSightings("Greenfield Farm",
            { { "Garden", "VD8", garden, 80, "broadcast" }, { "Shed", "VD8", shed, 80, "broadcast" } },
            QDateTime::currentDateTimeUtc()));
    }
    // Typed with a capital letter and a line end. The requests and the settings file below hold
    // "neu2pw", so the command lowers the password and drops the line end before using it.
    const CliRun run = m_user->run({ "rotate-password", "--site", "Greenfield Farm", "--yes" }, "Neu2pw\n");
    QCOMPARE(run.exitCode, 0);
    // The change with the current password, then a login with the new one.
    for (const QString &name : { QStringLiteral("Garden"), QStringLiteral("Shed") }) {
        // lp carries the current password and lb the new one. Unlike a changed profile field, a
        // new password asks for no restart: the next login can use it at once.
        QCOMPARE(m_sim->httpTargets(name),
            (QStringList { "/ergetcfg.cgi?lu=admin&lp=qz&lb=neu2pw", "/ergetcfg.cgi?lu=admin&lp=neu2pw", logout }));
    }

    // The settings file keeps it, as the password window keeps it...
    QFile settings(m_user->dataDir() + QStringLiteral("/OBAdmin.dat"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray saved = settings.readAll();
    // No settings were saved before the run, so it made both entries itself. The tabs around the
    // password make sure that the whole field matches and not just a part of it.
    QVERIFY2(saved.contains("VD8\tGarden\tneu2pw\t") && saved.contains("VD8\tShed\tneu2pw\t"), saved.constData());
    // ... and nothing else does: no output, no other file written.
    expectNowhereButSettings(run, "neu2pw");

    InventoryStore store(m_user->dataDir() + QLatin1Char('/') + InventoryStore::fileName());
    QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
    QStringList entries;
    for (const InventoryStore::AuditEntry &e : store.auditEntries())
        entries << QStringList { e.name, e.action, e.field, e.oldValue, e.newValue, e.result }.join(QLatin1Char('|'));
    // The old password has two characters and the new one six, yet both show as eight asterisks:
    // the log gives away neither the password nor its length.
    QCOMPARE(entries,
        (QStringList { "Garden|rotate-password|password|********|********|applied and verified",
            "Shed|rotate-password|password|********|********|applied and verified" }));
}

// Addresses the inventory does not know have no name or type, so they
// share one settings entry: the first accepted change gives it the new
// password. Each controller's current password is the one saved as the run
// began, and a controller is "no change" only when it takes the new one.
void tst_FleetCommandLab::rotate_targetsSharingAnEntry_data()
{
    QTest::addColumn<QString>("saved"); // the shared entry's password before the run, "" when none
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("gardenHeard");
    QTest::addColumn<QStringList>("shedHeard");
    QTest::addColumn<QStringList>("lines"); // what stderr says, in part
    QTest::addColumn<QString>("password"); // what both controllers take afterwards

    // The requests of a change that went through: change, login with the new password, logout.
    const QStringList changed { "/ergetcfg.cgi?lu=admin&lp=qz&lb=neu2pw", "/ergetcfg.cgi?lu=admin&lp=neu2pw",
        logout };
    QTest::newRow("both are changed from the factory password")
        << "" << 0 << changed << changed
        // Named as their login with the new password named them.
        << QStringList { QStringLiteral("Garden (%1): applied and verified\n").arg(garden),
               QStringLiteral("Shed (%1): applied and verified\n").arg(shed),
               "2 of 2 controllers have the new password" }
        << "neu2pw";
    // Saved and new password are equal, so there is nothing to change and the command only tries a
    // login, without lb. Garden still has "qz" and refuses it. That counts as a failure and not as
    // "no change", so Shed is never asked. Garden's line shows only the address, as the refused
    // login told no name.
    QTest::newRow("a saved password that already is the new one, on a controller that has another")
        << "neu2pw" << 3 << QStringList { "/ergetcfg.cgi?lu=admin&lp=neu2pw", logout } << QStringList()
        << QStringList { QStringLiteral("%1: failed (its saved password is already the new one, but it refused a "
                                        "login with it)\n")
                             .arg(garden),
               QStringLiteral("%1: not sent").arg(shed), "0 of 2 controllers have the new password" }
        << "qz";
}

void tst_FleetCommandLab::rotate_targetsSharingAnEntry()
{
    QFETCH(QString, saved);
    QFETCH(int, exitCode);
    QFETCH(QStringList, gardenHeard);
    QFETCH(QStringList, shedHeard);
    QFETCH(QStringList, lines);
    QFETCH(QString, password);
    // An empty value leaves the settings file out altogether, so the command has to fall back on
    // the factory password.
    if (!saved.isEmpty()) {
        SavedDeviceTable table;
        SavedDevice entry;
        // Type and name stay empty, which is what makes this the entry for every address the
        // inventory does not know.
        entry.savedPassword = saved;
        table.append(entry);
        QVERIFY(saveSettings(m_user->dataDir(), table));
    }
    const CliRun run
        = m_user->run({ "rotate-password", "--address", garden, "--address", shed, "--yes" }, "neu2pw\n");
    QCOMPARE(run.exitCode, exitCode);
    for (const QString &line : lines)
        QVERIFY2(run.err.contains(line), qPrintable(run.err));
    // Both lists have to be compared before the logins below, which add requests of their own.
    QCOMPARE(m_sim->httpTargets("Garden"), gardenHeard);
    QCOMPARE(m_sim->httpTargets("Shed"), shedHeard);

    // Each controller takes the password the run says it has, and only that.
    for (const QString &address : { garden, shed }) {
        // The test logs in itself, so the outcome rests on what the controller accepts and not on
        // what the run printed. In the second row that is still "qz", although "neu2pw" is what
        // the settings hold.
        DeviceSession session;
        session.deviceIp = address;
        session.devicePort = 80;
        session.password = password;
        QtHttpFetch fetch;
        ControllerClient client(fetch, session);
        // waitFor() runs an event loop until the coroutine has finished, so the test can go on in
        // order without being a coroutine itself.
        const ControllerClient::Login login = QCoro::waitFor(client.logIn());
        QVERIFY2(login.accepted(), qPrintable(address));
        QCoro::waitFor(client.logOut());
    }
}

// Changing a password has no preview, so Garden hears nothing at all here; in apply_firstFails()
// it still gets the preview's read.
void tst_FleetCommandLab::rotate_firstRefused()
{
    const CliRun run
        = m_user->run({ "rotate-password", "--address", locked, "--address", garden, "--yes" }, "neu2pw\n");
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains(QStringLiteral("%1: failed (Password Not Accepted.)").arg(locked)), qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("%1: not sent").arg(garden)), qPrintable(run.err));
    QCOMPARE(m_sim->httpTargets("Garden"), QStringList());
    // A password is saved only once a controller has accepted it. With none accepted, not even an
    // empty settings file appears.
    QVERIFY(!QFile::exists(m_user->dataDir() + QStringLiteral("/OBAdmin.dat")));
    // Site, name and MAC are empty for both: neither is in the inventory, Locked's refused login
    // gave no details, and Garden was never asked.
    QCOMPARE(auditRows(),
        (QStringList { QStringLiteral("|||%1|rotate-password|password|********|********|failed: Password Not "
                                      "Accepted.").arg(locked),
            QStringLiteral("|||%1|rotate-password|password|********|********|not sent: the run stopped at an "
                           "earlier failure").arg(garden) }));
}

// The space and the exclamation mark make it unusable. The status is 1 and not 3, because the
// input is refused before any controller is contacted.
void tst_FleetCommandLab::rotate_unusablePassword()
{
    const CliRun run = m_user->run({ "rotate-password", "--address", garden, "--yes" }, "no way!\n");
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("Only alphanumeric characters are allowed.")), qPrintable(run.err));
    QCOMPARE(m_sim->httpTargets("Garden"), QStringList());
}

// A dry run asks for no password and changes nothing: a login with each
// controller's current password and its logout, nothing else, and no audit
// entry. It names the controller as the inventory knows it, else as its
// login reply does.
void tst_FleetCommandLab::rotate_dryRun()
{
    {
        InventoryStore store(m_user->dataDir() + QLatin1Char('/') + InventoryStore::fileName());
        QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
        // Only Vault is recorded, so its name comes from the inventory while Garden's has to come
        // from its login reply.
        QVERIFY(store.recordSightings("Greenfield Farm", { { "Vault", "VD8", vault, 80, "broadcast" } },
            QDateTime::currentDateTimeUtc()));
        SavedDeviceTable table;
        SavedDevice entry;
        entry.type = QStringLiteral("VD8");
        entry.name = QStringLiteral("Vault");
        // With a saved entry for Vault and none for the others, the output has to tell "saved
        // password" from "default password".
        entry.savedPassword = QStringLiteral("k7vault9");
        table.append(entry);
        QVERIFY(saveSettings(m_user->dataDir(), table));
    }
    // No terminal and no --yes: a dry run asks nothing, so it runs. Standard
    // input holds a password it must not read.
    const CliRun run = m_user->run({ "rotate-password", "--address", garden, "--address", vault, "--address", locked,
                                       "--address", garden + ":81", "--dry-run" },
        "neu2pw\n");
    // Two of the four targets fail to log in and the status is still 0: a dry run reports what it
    // finds and does not count it as a failed run.
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    // Four lines, each with a line end, split into five parts. The last part is empty, which also
    // shows that nothing follows the fourth line.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(0), QStringLiteral("Garden (%1): default password: login accepted").arg(garden));
    QCOMPARE(lines.at(1), QStringLiteral("Vault (%1): saved password: login accepted").arg(vault));
    QCOMPARE(lines.at(2), QStringLiteral("%1: default password: login refused").arg(locked));
    // Only the start is compared, as the text in the brackets is the reason for the failed
    // connection and is not fixed here. Garden itself answers on port 80.
    QVERIFY2(lines.at(3).startsWith(QStringLiteral("%1:81: default password: not reachable (").arg(garden)),
        qPrintable(lines.at(3)));
    QCOMPARE(lines.at(4), QString());
    QCOMPARE(m_sim->httpTargets("Garden"), readOnly);
    QCOMPARE(m_sim->httpTargets("Vault"), (QStringList { "/ergetcfg.cgi?lu=admin&lp=k7vault9", logout }));
    // The logout is sent even after a refused login.
    QCOMPARE(m_sim->httpTargets("Locked"), readOnly);
    // The output may say that a saved password was used, but not which one.
    QVERIFY2(!run.out.contains("k7vault9") && !run.err.contains("k7vault9"), qPrintable(run.out + run.err));
    QCOMPARE(auditRows(), QStringList());
}

// A controller other than the first refusing the change stops the rest
// unless --keep-going. Each audit entry names the controller: the
// inventory's record, else what its login reply gave, else nothing.
void tst_FleetCommandLab::rotate_keepGoing_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("shedHeard");
    QTest::addColumn<QString>("shedResult");

    // The second target is the one that refuses, so Garden is already changed when the run stops;
    // only the third depends on the option.
    QTest::newRow("stops at the failure")
        << QStringList() << QStringList() << "not sent: the run stopped at an earlier failure";
    QTest::newRow("goes on with --keep-going")
        << QStringList { "--keep-going" }
        << QStringList { "/ergetcfg.cgi?lu=admin&lp=qz&lb=neu2pw", "/ergetcfg.cgi?lu=admin&lp=neu2pw", logout }
        << "applied and verified";
}

void tst_FleetCommandLab::rotate_keepGoing()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, shedHeard);
    QFETCH(QString, shedResult);

    // The simulator reports 00:04:A3:01:02:FF and the name Shed at this address. Another MAC and
    // the name Barn in the inventory therefore show that its record wins over the login reply.
    const QString barnMac = QStringLiteral("00:04:A3:0B:0B:0B");
    {
        InventoryStore store(m_user->dataDir() + QLatin1Char('/') + InventoryStore::fileName());
        QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
        // Recorded as a configuration and not as a sighting, because the entries given to
        // recordSightings() carry no MAC.
        QVERIFY(store.recordConfiguration("Greenfield Farm", { "Barn", "VD8", shed, 80, "broadcast" }, barnMac,
            "2.31", "3.40", QDateTime::currentDateTimeUtc()));
    }
    // One at a time, so that the failure comes before the third is started.
    const CliRun run = m_user->run(QStringList { "rotate-password", "--address", garden, "--address", locked,
                                       "--address", shed, "--yes", "--jobs", "1" }
            + options,
        "neu2pw\n");
    // The same status in both rows: --keep-going lets the remaining controllers have their turn,
    // but the run still counts as failed.
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains(QStringLiteral("Garden (%1): applied and verified\n").arg(garden)), qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("%1: failed (Password Not Accepted.)\n").arg(locked)), qPrintable(run.err));
    // The audit log puts the reason after a colon and stderr puts it in brackets, so only the part
    // before the colon is looked for: "not sent: the run stopped at an earlier failure" gives "not
    // sent". "applied and verified" has no colon and stays whole.
    QVERIFY2(run.err.contains(QStringLiteral("Barn (%1): %2").arg(shed, shedResult.section(QLatin1Char(':'), 0, 0))),
        qPrintable(run.err));
    QCOMPARE(m_sim->httpTargets("Shed"), shedHeard);
    // The three sources in one run: Garden has no site, but the name and MAC of its login reply;
    // Locked has only its address; Barn has everything from the inventory.
    QCOMPARE(auditRows(),
        (QStringList { QStringLiteral("|Garden|00:04:A3:01:02:FF|%1|rotate-password|password|********|********|"
                                      "applied and verified")
                           .arg(garden),
            QStringLiteral("|||%1|rotate-password|password|********|********|failed: Password Not Accepted.")
                .arg(locked),
            QStringLiteral("Greenfield Farm|Barn|%1|%2|rotate-password|password|********|********|%3")
                .arg(barnMac, shed, shedResult) }));
}

void tst_FleetCommandLab::profile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("written"); // the file's fields and values, "" when none is written
    QTest::addColumn<QStringList>("gardenHeard");
    QTest::addColumn<QString>("error"); // a part of what stderr says

    // Asked for as "dns, schedulingHost" and written the other way round: the order is the
    // profile's own and not that of the option. The space after the comma does no harm.
    QTest::newRow("the picked fields, read live")
        << QStringList { "--address", garden, "--fields", "dns, schedulingHost" } << 0
        << "schedulingHost=sched.verdaline.example dns=198.18.0.1" << readOnly << "";
    // The field names are checked before the controller is contacted, hence status 1 and nothing
    // heard by Garden.
    QTest::newRow("a field a profile may not hold")
        << QStringList { "--address", garden, "--fields", "dns,deviceName" } << 1 << "" << QStringList {}
        << "\"deviceName\" is not a setting a profile can hold";
    QTest::newRow("more than one controller")
        << QStringList { "--address", garden, "--address", shed, "--fields", "dns" } << 1 << "" << QStringList {}
        << "give --address A[:PORT] once";
    // The fault lies with the controller and not with the command line, so the status is 3.
    QTest::newRow("a controller that refuses the password")
        << QStringList { "--address", locked, "--fields", "dns" } << 3 << "" << QStringList {}
        << QStringLiteral("%1: cannot be read: Password Not Accepted.").arg(locked);
    // Garden would answer, but it hears nothing: without a backup the command fails and does not
    // fall back on a live read.
    QTest::newRow("no backup to take it from")
        << QStringList { "--address", garden, "--fields", "dns", "--from-backup" } << 3 << "" << QStringList {}
        << "it has no backup in the inventory";
}

void tst_FleetCommandLab::profile()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, written);
    QFETCH(QStringList, gardenHeard);
    QFETCH(QString, error);
    const QString out = m_user->homeFile(QStringLiteral("made.json"));
    const CliRun run = m_user->run(QStringList { "profile" } + arguments + QStringList { out });
    QCOMPARE(run.exitCode, exitCode);
    // In the row that succeeds the expected text is empty, and every string contains an empty one,
    // so stderr goes unchecked there.
    QVERIFY2(run.err.contains(error), qPrintable(run.err));
    QCOMPARE(m_sim->httpTargets("Garden"), gardenHeard);
    // A run that fails must not leave a file behind, not even a partial one that a later apply
    // could pick up.
    if (written.isEmpty()) {
        QVERIFY(!QFile::exists(out));
        return;
    }
    Profile made;
    QString message;
    // Read back with the same class that apply's profiles use, so the file is shown to be a valid
    // profile and not just to hold the right text.
    QVERIFY2(Profile::read(out, &made, &message), qPrintable(message));
    QStringList values;
    for (Profile::Field field : made.fields())
        values << Profile::key(field) + QLatin1Char('=') + made.valueText(field);
    QCOMPARE(values.join(QLatin1Char(' ')), written);
}

// The newest backup's values; the controller is not asked.
void tst_FleetCommandLab::profile_fromBackup()
{
    // The test reads Garden itself, so that the backup it stores is a complete and genuine
    // configuration and not one made up by hand.
    DeviceSession session;
    session.deviceIp = garden;
    session.devicePort = 80;
    session.deviceName = QStringLiteral("Garden");
    session.deviceType = QStringLiteral("VD8");
    session.password = QStringLiteral("qz");
    QtHttpFetch fetch;
    ControllerClient client(fetch, session);
    const ControllerClient::ConfigurationRead read = QCoro::waitFor(client.readConfiguration());
    QVERIFY(read.login.accepted());
    QCoro::waitFor(client.logOut());
    ConfigurationFile file = ConfigurationFile::fromRead(session, read.configuration, QDateTime::currentDateTimeUtc());
    file.configuration.dns = { 198, 18, 0, 77 };
    {
        InventoryStore store(m_user->dataDir() + QLatin1Char('/') + InventoryStore::fileName());
        QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
        // The backup is stored under Garden's address, which is all the command is given to find
        // it by.
        QVERIFY(store.recordBackup("Greenfield Farm", { "Garden", "VD8", garden, 80, "broadcast" }, QString(),
            QString(), QString(), file.toJson(), file.toJson(), QDateTime::currentDateTimeUtc()));
    }
    const QString out = m_user->homeFile(QStringLiteral("made.json"));
    const CliRun run
        = m_user->run({ "profile", "--address", garden, "--fields", "dns", "--from-backup", out });
    QCOMPARE(run.exitCode, 0);
    // Only this test's own read.
    QCOMPARE(m_sim->httpTargets("Garden"), readOnly);
    Profile made;
    QString message;
    QVERIFY2(Profile::read(out, &made, &message), qPrintable(message));
    // The backup holds a whole configuration, but only the field named in --fields may end up in
    // the profile.
    QCOMPARE(made.fields(), QList<Profile::Field> { Profile::Dns });
    QCOMPARE(made.valueText(Profile::Dns), QStringLiteral("198.18.0.77"));
}

// The fetches and waitFor() need an application with an event loop, but no window.
QTEST_GUILESS_MAIN(tst_FleetCommandLab)
#include "tst_fleetcommandlab.moc"
