// verdaline audit, run as a user runs it. It sends nothing: it reads the
// audit log of the inventory in the per-user data folder.
#include "inventory/inventorystore.h"

#include "cliuser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QDateTime at(const char *text)
{
    // The trailing Z makes the value UTC, so the stored times and the printed ones do not depend
    // on the machine's time zone.
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// Fills the entry by position, so the values must keep the order of AuditEntry's members. User and
// workstation are fixed, which is why the expected lines all say pat and van-2. The old and new
// values come in as QString because null (unknown) and empty (known to be empty) must stay apart.
InventoryStore::AuditEntry entry(const char *time, const char *site, const char *name, const char *mac,
    const char *address, int port, const char *action, const char *field, const QString &oldValue,
    const QString &newValue, const char *result)
{
    return { 0, at(time), QStringLiteral("pat"), QStringLiteral("van-2"), QString::fromUtf8(site),
        QString::fromUtf8(name), QString::fromUtf8(mac), QString::fromUtf8(address), port,
        QString::fromUtf8(action), QString::fromUtf8(field), oldValue, newValue, QString::fromUtf8(result) };
}

// Greenfield Farm: a drift check of Garden that found the scheduling host
// changed, a password rotation of "Pump, ""North""" on port 8080; Depot: an
// apply to Cabin, never read, so its old value is unknown.
void seed(const QString &path)
{
    InventoryStore store(path);
    // On failure QCOMPARE and QVERIFY return from seed() alone: the running test is marked as
    // failed, but its function goes on after the call.
    QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
    QVERIFY(store.addAuditEntries({
        entry("2026-11-02T08:00:00Z", "Greenfield Farm", "Garden", "00:04:A3:01:02:FF", "198.18.0.11", 80, "drift",
            "schedulingHost", QStringLiteral("sched.example"), QStringLiteral("10.0.0.9"), "Changed since backup"),
        entry("2026-11-02T08:01:00Z", "Greenfield Farm", "Pump, \"North\"", "00:04:A3:01:02:AA", "198.18.0.13", 8080,
            "rotate-password", "password", InventoryStore::passwordMask(), InventoryStore::passwordMask(),
            "applied and verified"),
    }));
    // The old value is null and the new one empty. JSON keeps them apart as null and "", while
    // text prints - for both and CSV leaves both cells empty. The MAC is empty as well, yet JSON
    // prints null for it.
    QVERIFY(store.addAuditEntries({ entry("2026-11-03T09:00:00Z", "Depot", "Cabin", "", "10.0.0.5", 8081, "apply",
        "account", QString(), QStringLiteral(""), "not reachable") }));
}

} // namespace

// Qt Test runs formats() and usageError() once for each row of the _data slot of the same name.
// Each run makes its own CliUser and so its own empty home, so no test sees the files of another
// and their order does not matter.
class tst_AuditCommand : public QObject
{
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void noInventoryYet_printsNoneAndMakesNone();
    void corrupt_exitsWithFiveAndLeavesTheFile();
    void usageError_data();
    void usageError();
};

void tst_AuditCommand::formats_data()
{
    // The column names and types must match the QFETCH lines of formats().
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("expected");

    QTest::newRow("text, oldest first")
        << QStringList {}
        << "time                  user  workstation  site             name           mac                address           action           field           old            new       result\n"
           "2026-11-02T08:00:00Z  pat   van-2        Greenfield Farm  Garden         00:04:A3:01:02:FF  198.18.0.11       drift            schedulingHost  sched.example  10.0.0.9  Changed since backup\n"
           "2026-11-02T08:01:00Z  pat   van-2        Greenfield Farm  Pump, \"North\"  00:04:A3:01:02:AA  198.18.0.13:8080  rotate-password  password        ********       ********  applied and verified\n"
           "2026-11-03T09:00:00Z  pat   van-2        Depot            Cabin          -                  10.0.0.5:8081     apply            account         -              -         not reachable\n";
    // Lines end in CR LF. Only the cell with a comma and quotes is quoted, its inner quotes
    // doubled.
    QTest::newRow("csv")
        << QStringList { "--format", "csv" }
        << "time,user,workstation,site,name,mac,address,action,field,old,new,result\r\n"
           "2026-11-02T08:00:00Z,pat,van-2,Greenfield Farm,Garden,00:04:A3:01:02:FF,198.18.0.11,drift,schedulingHost,"
           "sched.example,10.0.0.9,Changed since backup\r\n"
           "2026-11-02T08:01:00Z,pat,van-2,Greenfield Farm,\"Pump, \"\"North\"\"\",00:04:A3:01:02:AA,198.18.0.13:8080,"
           "rotate-password,password,********,********,applied and verified\r\n"
           "2026-11-03T09:00:00Z,pat,van-2,Depot,Cabin,,10.0.0.5:8081,apply,account,,,not reachable\r\n";
    QTest::newRow("json, one site: unknown is null, empty is empty")
        << QStringList { "--format", "json", "--site", "Depot" }
        << "[\n"
           "  {\"time\": \"2026-11-03T09:00:00Z\", \"user\": \"pat\", \"workstation\": \"van-2\", \"site\": \"Depot\", "
           "\"name\": \"Cabin\", \"mac\": null, \"address\": \"10.0.0.5:8081\", \"action\": \"apply\", "
           "\"field\": \"account\", \"old\": null, \"new\": \"\", \"result\": \"not reachable\"}\n"
           "]\n";
    // A site without entries is no error: formats() still expects exit code 0 and an empty stderr.
    QTest::newRow("json, a site with no entries") << QStringList { "--format", "json", "--site", "Barn" } << "[]\n";
}

void tst_AuditCommand::formats()
{
    QFETCH(QStringList, options);
    QFETCH(QString, expected);

    CliUser user;
    seed(user.filePath(InventoryStore::fileName()));
    const CliRun run = user.run(QStringList { "audit" } + options);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    // Compared line by line, so that a failure names the first line that differs. The CR of the
    // CSV lines stays in the pieces and is compared too.
    QCOMPARE(run.out.split(QLatin1Char('\n')), expected.split(QLatin1Char('\n')));
}

void tst_AuditCommand::noInventoryYet_printsNoneAndMakesNone()
{
    CliUser user;
    const CliRun run = user.run({ "audit", "--format", "json" });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("[]\n"));
    // CliUser makes the data folder but no inventory, so a file found here would come from the
    // command, which must only read.
    QVERIFY(!QFile::exists(user.filePath(InventoryStore::fileName())));
}

void tst_AuditCommand::corrupt_exitsWithFiveAndLeavesTheFile()
{
    CliUser user;
    const QByteArray junk = QByteArray("not an inventory\n").repeated(300);
    {
        // The block closes the file before the program starts; without it the junk could still sit
        // in QFile's buffer.
        QFile file(user.filePath(InventoryStore::fileName()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(junk);
    }
    const CliRun run = user.run({ "audit" });
    // 5 tells an unreadable inventory from a usage error, which exits with 1.
    QCOMPARE(run.exitCode, 5);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(user.filePath(InventoryStore::fileName())), qPrintable(run.err));
    QFile file(user.filePath(InventoryStore::fileName()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), junk);
}

void tst_AuditCommand::usageError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // Unlike in formats_data(), the arguments here include the command itself.
    QTest::newRow("unknown format") << QStringList { "audit", "--format", "xml" }
                                    << "verdaline: --format takes text, csv or json, not \"xml\".";
    QTest::newRow("an argument") << QStringList { "audit", "Depot" } << "verdaline: unexpected argument \"Depot\".";
    // An empty name is refused, not taken as "all sites".
    QTest::newRow("site without a name") << QStringList { "audit", "--site", "" }
                                         << "verdaline: --site takes the name of a site.";
}

void tst_AuditCommand::usageError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    // Nothing is seeded: the refusal must come from the arguments alone.
    CliUser user;
    const CliRun run = user.run(arguments);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    // The message must open stderr, followed by a blank line and the usage line. The list of
    // options after that is left open, so a new option does not break this test.
    QVERIFY2(run.err.startsWith(message + QStringLiteral("\n\nUsage: verdaline audit [options]")),
        qPrintable(run.err));
}

QTEST_GUILESS_MAIN(tst_AuditCommand)
#include "tst_auditcommand.moc"
