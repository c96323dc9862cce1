// verdaline inventory, run as a user runs it. It sends nothing: it reads the
// inventory of the per-user data folder.
#include "inventory/inventorystore.h"

#include "cliuser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QDateTime at(const char *text)
{
    // With the Z at its end the text is read as UTC, and the program prints the same text back on
    // any machine.
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// Greenfield Farm: Garden, read and backed up; "Pump, ""North""" heard with
// no port and a note with a comma. Depot: Cabin, a remote entry never heard.
void seed(const QString &path)
{
    InventoryStore store(path);
    QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
    // Used for both the sighting and the backup, so that both land on one controller: the expected
    // output has a single Garden line.
    const InventoryStore::Sighting garden { "Garden", "VD8", "198.18.0.11", 80, "broadcast" };
    // Port 0 stands for an unknown port: text prints it as - and CSV as an empty cell.
    QVERIFY(store.recordSightings("Greenfield Farm",
        { garden, { "Pump, \"North\"", "VD8", "198.18.0.13", 0, "probe" } }, at("2026-11-02T08:00:00Z")));
    // The backup also counts as a sighting. Garden's lastSeen moves from 08:00 to 08:05 while
    // firstSeen stays at 08:00, and the MAC and both versions printed for it come from this call.
    QVERIFY(store.recordBackup("Greenfield Farm", garden, "00:04:A3:01:02:FF", "2.1", "8.40", "{}", "{}",
        at("2026-11-02T08:05:00Z")));
    // Listing sets firstSeen but not lastSeen, which stays unknown: - in text, null in JSON.
    QVERIFY(store.recordListed("Depot", { { "Cabin", "VD8", "10.0.0.5", 8081, "remote" } }, at("2026-11-01T07:00:00Z")));
    // The id and the version are the store's own, so the controllers are read back before the
    // notes can be set; setNotes() gets the version that was read along with the id.
    for (const InventoryStore::Controller &c : store.controllers()) {
        if (c.name.startsWith(QLatin1String("Pump")))
            QVERIFY(store.setNotes(c.id, "by the well, left side", c.version));
    }
}

} // namespace

// The _data slots only fill tables; the slots named after them run once for each row. All runs
// start the real program in a fresh home, so what one leaves behind cannot reach the next.
class tst_InventoryCommand : public QObject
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

void tst_InventoryCommand::formats_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("expected");

    // Lines are ordered by site, then by name: Depot comes first although seed() records it last.
    // Unlike in the audit log, the port has a column of its own and 80 is printed.
    QTest::newRow("text")
        << QStringList {}
        << "site             name           type  address      port  mac                found      firstSeen             lastSeen              stackVersion  applicationVersion  lastBackup            notes\n"
           "Depot            Cabin          VD8   10.0.0.5     8081  -                  remote     2026-11-01T07:00:00Z  -                     -             -                   -                     -\n"
           "Greenfield Farm  Garden         VD8   198.18.0.11  80    00:04:A3:01:02:FF  broadcast  2026-11-02T08:00:00Z  2026-11-02T08:05:00Z  2.1           8.40                2026-11-02T08:05:00Z  -\n"
           "Greenfield Farm  Pump, \"North\"  VD8   198.18.0.13  -     -                  probe      2026-11-02T08:00:00Z  2026-11-02T08:00:00Z  -             -                   -                     by the well, left side\n";
    // Unknown cells stay empty but keep their commas, so that each line has 13 cells: Cabin's ends
    // in five commas, for lastSeen to notes. The pump's notes are quoted because of their comma.
    QTest::newRow("csv")
        << QStringList { "--format", "csv" }
        << "site,name,type,address,port,mac,found,firstSeen,lastSeen,stackVersion,applicationVersion,lastBackup,notes\r\n"
           "Depot,Cabin,VD8,10.0.0.5,8081,,remote,2026-11-01T07:00:00Z,,,,,\r\n"
           "Greenfield Farm,Garden,VD8,198.18.0.11,80,00:04:A3:01:02:FF,broadcast,2026-11-02T08:00:00Z,"
           "2026-11-02T08:05:00Z,2.1,8.40,2026-11-02T08:05:00Z,\r\n"
           "Greenfield Farm,\"Pump, \"\"North\"\"\",VD8,198.18.0.13,,,probe,2026-11-02T08:00:00Z,"
           "2026-11-02T08:00:00Z,,,,\"by the well, left side\"\r\n";
    // The port is a number, without quotes. Notes that were never set are "" and not null, unlike
    // the other values Cabin lacks.
    QTest::newRow("json, one site")
        << QStringList { "--format", "json", "--site", "Depot" }
        << "[\n"
           "  {\"site\": \"Depot\", \"name\": \"Cabin\", \"type\": \"VD8\", \"address\": \"10.0.0.5\", "
           "\"port\": 8081, \"mac\": null, \"found\": \"remote\", \"firstSeen\": \"2026-11-01T07:00:00Z\", "
           "\"lastSeen\": null, \"stackVersion\": null, \"applicationVersion\": null, \"lastBackup\": null, "
           "\"notes\": \"\"}\n"
           "]\n";
    QTest::newRow("json, a site with no controller") << QStringList { "--format", "json", "--site", "Barn" }
                                                     << "[]\n";
}

void tst_InventoryCommand::formats()
{
    QFETCH(QStringList, options);
    QFETCH(QString, expected);

    CliUser user;
    seed(user.filePath(InventoryStore::fileName()));
    const CliRun run = user.run(QStringList { "inventory" } + options);
    // Checked before the exit code, so that a failing run shows its error message first. A null
    // QString equals an empty one.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.split(QLatin1Char('\n')), expected.split(QLatin1Char('\n')));
}

void tst_InventoryCommand::noInventoryYet_printsNoneAndMakesNone()
{
    CliUser user;
    const CliRun run = user.run({ "inventory", "--format", "json" });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("[]\n"));
    // Looking at an inventory that does not exist must not create one, so this check comes after
    // the run.
    QVERIFY(!QFile::exists(user.filePath(InventoryStore::fileName())));
}

void tst_InventoryCommand::corrupt_exitsWithFiveAndLeavesTheFile()
{
    CliUser user;
    // 17 bytes, 300 times: 5100 bytes, compared in full at the end.
    const QByteArray junk = QByteArray("not an inventory\n").repeated(300);
    {
        QFile file(user.filePath(InventoryStore::fileName()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(junk);
    }
    const CliRun run = user.run({ "inventory" });
    QCOMPARE(run.exitCode, 5);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(user.filePath(InventoryStore::fileName())), qPrintable(run.err));
    // The command only reports the damage; the user is sent to the window to have the file moved.
    QVERIFY2(run.err.contains(QLatin1String("The Verdaline Admin window offers to set it aside")), qPrintable(run.err));
    QFile file(user.filePath(InventoryStore::fileName()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), junk);
    // The inventory must be the only file in the folder: no copy and no side file left by the
    // failed opening. QDir::Files alone does not list hidden files.
    QCOMPARE(QDir(user.dataDir()).entryList(QDir::Files), QStringList { InventoryStore::fileName() });
}

void tst_InventoryCommand::usageError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown format") << QStringList { "inventory", "--format", "xml" }
                                    << "verdaline: --format takes text, csv or json, not \"xml\".";
    QTest::newRow("an argument") << QStringList { "inventory", "Depot" } << "verdaline: unexpected argument \"Depot\".";
    // The option is given, but with an empty value. It must not fall back to listing the whole
    // inventory.
    QTest::newRow("site without a name") << QStringList { "inventory", "--site", "" }
                                         << "verdaline: --site takes the name of a site.";
}

void tst_InventoryCommand::usageError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    CliUser user;
    const CliRun run = user.run(arguments);
    // Usage errors exit with 1 and leave stdout empty, so a script that reads the output never
    // takes the help text for data.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    // Only the start is compared: message, blank line, usage line. The second argument prints the
    // whole stderr when the check fails.
    QVERIFY2(run.err.startsWith(message + QStringLiteral("\n\nUsage: verdaline inventory [options]")),
        qPrintable(run.err));
}

// Makes a QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(tst_InventoryCommand)
#include "tst_inventorycommand.moc"
