// The command-line program run as a user runs it, inside the lab: it lists
// the remote controllers of the data folder, the controllers that answer the
// broadcast and those behind the router that answer the probe.
#include "labsim.h"
#include "settings/settingsfile.h"

#include "cliuser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

namespace {

// Garden answers at once, Orchard 100 ms later (so the order of arrival is
// known), Barn sits behind the router; Cabin is a remote device.
QJsonObject labConfig()
{
    // Garden sets no httpPort, and the expected tables list it on port 80. Orchard is set to reply
    // twice, yet each expected listing holds one row for it, so repeated answers must collapse
    // into one. Names, ports and order here are pinned in the expected texts of list() and the
    // inventory tests; change them together.
    return QJsonObject { { "controllers",
        QJsonArray { QJsonObject { { "name", "Garden" }, { "address", Lab::device(1) } },
            QJsonObject { { "name", "Orchard" }, { "address", Lab::device(2) }, { "httpPort", 8080 },
                { "replies", 2 }, { "replyDelayMs", 100 } },
            // A MAC of its own: the inventory takes controllers with one MAC for one controller.
            QJsonObject { { "name", "Barn" }, { "address", Lab::routedDevice(5) }, { "httpPort", 8080 },
                { "ma", "0.4.163.1.2.5" } } } } };
}

// Tab-separated: name, type, the four address numbers in fields of their own, the port and an
// empty last field, ended by CRLF. No controller of labConfig() has this address, so a Cabin row
// can only come from the file in the data folder, not from an answer.
const QByteArray cabinLine = "Cabin\tVD8\t198\t18\t0\t14\t8081\t\r\n";

} // namespace

// The class keeps no state of its own. Each test builds its own CliUser, and its own LabSim where
// controllers are needed, so no test relies on the files of another. Qt Test runs a slot once per
// row of the slot with the same name and the suffix _data.
class tst_VerdalineLab : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and again for each data row. When it fails or
    // skips, that test or row does not run.
    void init() { REQUIRE_LAB(); }
    void list_data();
    void list();
    void portTaken_exitsWithTwo();
    void usageError_data();
    void usageError();
    void helpAndVersion_data();
    void helpAndVersion();
    void backup_savesEachAndTellsFailures();
    void backup_exitStatus_data();
    void backup_exitStatus();
    void inventory_recordsListingAndBackups();
    void inventory_freshAccount_data();
    void inventory_freshAccount();
    void drift_data();
    void drift();
};

// The expected texts pin the order too: the remote device first, then the controllers as they were
// heard. Text columns are as wide as their longest cell plus two spaces: with Orchard (7 letters)
// the type starts after 9 characters, without it Garden (6) brings that down to 8.
void tst_VerdalineLab::list_data()
{
    // Only what follows the word "list"; the test puts the command in front.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("gardenHeard"); // datagrams Garden received
    QTest::addColumn<int>("orchardHeard");

    // Garden is probed too: with the broadcast it answered that first.
    const QStringList probe { "--probe", Lab::routedNetwork, "--probe", Lab::device(1), "--wait", "0.5" };
    // The probes name the routed network and Garden alone. Without the broadcast nothing reaches
    // Orchard, so it is missing from the last three rows and its count there is 0.
    const QStringList noBroadcast = probe + QStringList { "--no-broadcast" };
    // Twice the limited and the directed broadcast, then the probe.
    const int allRequests = 2 * 2 + 1;

    // Garden gets 5 datagrams, four broadcasts and its probe; Orchard gets only the four
    // broadcasts. Garden is still listed once, as "broadcast", because the first way it was found
    // is the one kept.
    QTest::newRow("text") << probe
                          << "name     type  address      port  found\n"
                             "Cabin    VD8   198.18.0.14  8081  remote\n"
                             "Garden   VD8   198.18.0.11  80    broadcast\n"
                             "Orchard  VD8   198.18.0.12  8080  broadcast\n"
                             "Barn     VD8   198.18.2.5   8080  probe\n"
                          << allRequests << 4;
    // CSV ends its lines with CRLF where the text table uses a bare LF, and it pads nothing.
    QTest::newRow("csv") << probe + QStringList { "--format", "csv" }
                         << "name,type,address,port,found\r\n"
                            "Cabin,VD8,198.18.0.14,8081,remote\r\n"
                            "Garden,VD8,198.18.0.11,80,broadcast\r\n"
                            "Orchard,VD8,198.18.0.12,8080,broadcast\r\n"
                            "Barn,VD8,198.18.2.5,8080,probe\r\n"
                         << allRequests << 4;
    // The port is a JSON number, not a string, and the last record has no comma after it. The
    // comparison is by exact text, so a change of key order or spacing fails here even if the JSON
    // means the same.
    QTest::newRow("json")
        << probe + QStringList { "--format", "json" }
        << "[\n"
           "  {\"name\": \"Cabin\", \"type\": \"VD8\", \"address\": \"198.18.0.14\", \"port\": 8081, "
           "\"found\": \"remote\"},\n"
           "  {\"name\": \"Garden\", \"type\": \"VD8\", \"address\": \"198.18.0.11\", \"port\": 80, "
           "\"found\": \"broadcast\"},\n"
           "  {\"name\": \"Orchard\", \"type\": \"VD8\", \"address\": \"198.18.0.12\", \"port\": "
           "8080, \"found\": \"broadcast\"},\n"
           "  {\"name\": \"Barn\", \"type\": \"VD8\", \"address\": \"198.18.2.5\", \"port\": 8080, "
           "\"found\": \"probe\"}\n"
           "]\n"
        << allRequests << 4;
    // Only the probe: Barn (198.18.2.5) is asked before Garden.
    QTest::newRow("text, no broadcast") << noBroadcast
                                        << "name    type  address      port  found\n"
                                           "Cabin   VD8   198.18.0.14  8081  remote\n"
                                           "Barn    VD8   198.18.2.5   8080  probe\n"
                                           "Garden  VD8   198.18.0.11  80    probe\n"
                                        << 1 << 0;
    // Garden's way of being found turns to "probe" here, since no broadcast answer came before it.
    QTest::newRow("csv, no broadcast") << noBroadcast + QStringList { "--format", "csv" }
                                       << "name,type,address,port,found\r\n"
                                          "Cabin,VD8,198.18.0.14,8081,remote\r\n"
                                          "Barn,VD8,198.18.2.5,8080,probe\r\n"
                                          "Garden,VD8,198.18.0.11,80,probe\r\n"
                                       << 1 << 0;
    QTest::newRow("json, no broadcast") << noBroadcast + QStringList { "--format", "json" }
                                        << "[\n"
                                           "  {\"name\": \"Cabin\", \"type\": \"VD8\", \"address\": "
                                           "\"198.18.0.14\", \"port\": 8081, \"found\": "
                                           "\"remote\"},\n"
                                           "  {\"name\": \"Barn\", \"type\": \"VD8\", \"address\": "
                                           "\"198.18.2.5\", \"port\": 8080, \"found\": "
                                           "\"probe\"},\n"
                                           "  {\"name\": \"Garden\", \"type\": \"VD8\", \"address\": "
                                           "\"198.18.0.11\", \"port\": 80, \"found\": "
                                           "\"probe\"}\n"
                                           "]\n"
                                        << 1 << 0;
}

// Runs one row against a fresh simulator, then checks both sides: what the program printed, and
// what the controllers received.
void tst_VerdalineLab::list()
{
    QFETCH(QStringList, options);
    QFETCH(QString, expected);
    QFETCH(int, gardenHeard);
    QFETCH(int, orchardHeard);

    LabSim sim;
    QVERIFY2(sim.start(labConfig()), qPrintable(sim.error()));
    CliUser user;
    // The file must be in place before the run, as the listing takes the remote devices from it.
    QVERIFY(user.write(QStringLiteral("remotedevices.dat"), cabinLine));

    const CliRun run = user.run(QStringList { "list" } + options);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, expected);
    QCOMPARE(run.err, QString());

    QCOMPARE(sim.udpCount(QStringLiteral("Garden")), gardenHeard);
    QCOMPARE(sim.udpCount(QStringLiteral("Orchard")), orchardHeard);
    // No broadcast reaches the router's side: Barn heard its probe only.
    QCOMPARE(sim.udpCount(QStringLiteral("Barn")), 1);
    // Listing may only ask controllers to identify themselves. Any other text in the simulator's
    // log fails the row, even when the counts are right.
    for (const LabSim::Entry &e : sim.log())
        QCOMPARE(e.text, QStringLiteral("obrin_id_request1"));
}

void tst_VerdalineLab::portTaken_exitsWithTwo()
{
    LabSim sim;
    QVERIFY2(sim.start(labConfig()), qPrintable(sim.error()));
    // DontShareAddress makes the bind exclusive, so the program cannot open the port beside it.
    // The socket has to be bound before the run and stay alive until the run is over, because its
    // destructor frees the port.
    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, 8088, QAbstractSocket::DontShareAddress));
    CliUser user;

    const CliRun run = user.run({ "list", "--probe", Lab::routedNetwork, "--wait", "0.2" });
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err,
        QStringLiteral(
            "verdaline: UDP port 8088 is taken, so no controller's answer can be received. A running "
            "Verdaline Admin window holds it: quit Verdaline Admin, then try again.\n"));
    // qWait() keeps the event loop turning, so a datagram sent by mistake gets the time to arrive
    // and be counted. Without the pause a count of 0 would prove little.
    QTest::qWait(300);
    QCOMPARE(sim.udpCount(), 0);
}

// The third column tells whose help follows the message. Until a command is recognised it is the
// program's help, afterwards that command's own: "--fast list" gives the first, "list --fast" the
// second, and the wording of the message differs as well.
void tst_VerdalineLab::usageError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("usage"); // the help's first line

    const QString list = QStringLiteral("Usage: verdaline list [options]");
    const QString program = QStringLiteral("Usage: verdaline COMMAND [options]");
    QTest::newRow("no command") << QStringList {} << "verdaline: no command given." << program;
    QTest::newRow("unknown command") << QStringList { "scan" } << "verdaline: unknown command \"scan\"."
                                     << program;
    QTest::newRow("unknown option before the command")
        << QStringList { "--fast", "list" } << "verdaline: unknown option \"--fast\"." << program;
    QTest::newRow("unknown option") << QStringList { "list", "--fast" } << "verdaline: Unknown option 'fast'."
                                    << list;
    QTest::newRow("unknown format") << QStringList { "list", "--format", "xml" }
                                    << "verdaline: --format takes text, csv or json, not \"xml\"." << list;
    // Just under the lower limit of 0.1, so a check that only refuses zero or negative numbers
    // would not pass.
    QTest::newRow("wait too short") << QStringList { "list", "--wait",
        "0.05" } << "verdaline: --wait takes a number of seconds from 0.1 to 60, not \"0.05\"."
                                    << list;
    QTest::newRow("wait not a number")
        << QStringList { "list", "--wait", "two" }
        << "verdaline: --wait takes a number of seconds from 0.1 to 60, not \"two\"." << list;
    // A prefix of /8 spans 16,777,216 addresses; the widest one accepted, /16, spans 65,536.
    QTest::newRow("bad range")
        << QStringList { "list", "--probe", "198.18.2.0/8" }
        << "verdaline: --probe: Cannot read \"198.18.2.0/8\": a network's prefix runs from "
           "/16 to /32."
        << list;
    QTest::newRow("argument") << QStringList { "list", "198.18.2.5" }
                              << "verdaline: unexpected argument \"198.18.2.5\"." << list;
    const QString backup = QStringLiteral("Usage: verdaline backup [options] FOLDER");
    QTest::newRow("backup without a folder") << QStringList { "backup" } << "verdaline: no FOLDER given." << backup;
    // The first bare argument is taken as FOLDER, so the message has to name the second, "b".
    QTest::newRow("backup, two folders") << QStringList { "backup", "a", "b" }
                                         << "verdaline: unexpected argument \"b\"." << backup;
    // This row and the next sit one step outside each end of the range 1 to 32.
    QTest::newRow("backup, no jobs") << QStringList { "backup", "a", "--jobs", "0" }
                                     << "verdaline: --jobs takes a number from 1 to 32, not \"0\"." << backup;
    QTest::newRow("backup, too many jobs") << QStringList { "backup", "a", "--jobs", "33" }
                                           << "verdaline: --jobs takes a number from 1 to 32, not \"33\"." << backup;
    QTest::newRow("backup, bad range") << QStringList { "backup", "a", "--probe", "198.18.2.0/8" }
                                       << "verdaline: --probe: Cannot read \"198.18.2.0/8\": a network's "
                                          "prefix runs from /16 to /32."
                                       << backup;
}

// Exit status 1, the message and the help on stderr, nothing sent.
void tst_VerdalineLab::usageError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(QString, usage);

    // No simulator runs here. This socket stands in for the controllers' side, and a request sent
    // to its port would wait in its queue until the check at the end. It must be bound before the
    // program starts, or an early datagram would be lost.
    QUdpSocket listener;
    QVERIFY(listener.bind(QHostAddress::AnyIPv4, 8089));
    CliUser user;
    const CliRun run = user.run(arguments);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    // Message, one empty line, then the usage line. The rest of the help is left open, apart from
    // the -h, --help entry checked next, so new options do not break these rows.
    QVERIFY2(run.err.startsWith(message + QStringLiteral("\n\n") + usage + QLatin1Char('\n')),
        qPrintable(run.err));
    QVERIFY(run.err.contains(QLatin1String("-h, --help")));
    QTest::qWait(100);
    QVERIFY(!listener.hasPendingDatagrams());
}

// As the window program's: the text on stdout, status 0, nothing sent, even
// with the port taken.
void tst_VerdalineLab::helpAndVersion_data()
{
    // The second column is only the beginning of the output; the test compares with startsWith().
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");

    QTest::newRow("--help") << QStringList { "--help" } << "Usage: verdaline COMMAND [options]\n";
    QTest::newRow("-h") << QStringList { "-h" } << "Usage: verdaline COMMAND [options]\n";
    // The version option comes first here and the help is still what gets printed, so precedence
    // does not depend on the order of the arguments.
    QTest::newRow("help wins over version")
        << QStringList { "--version", "--help" } << "Usage: verdaline COMMAND [options]\n";
    QTest::newRow("list --help") << QStringList { "list", "--help" } << "Usage: verdaline list [options]\n";
    QTest::newRow("backup --help") << QStringList { "backup", "--help" }
                                   << "Usage: verdaline backup [options] FOLDER\n";
    QTest::newRow("--version") << QStringList { "--version" } << "Verdaline Admin 0.1.0\n";
    QTest::newRow("-v") << QStringList { "-v" } << "Verdaline Admin 0.1.0\n";
}

void tst_VerdalineLab::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);

    QUdpSocket listener;
    QVERIFY(listener.bind(QHostAddress::AnyIPv4, 8089));
    // With this port held, "list" ends with status 2. Status 0 below therefore shows that help and
    // version are answered before the program tries to open the port.
    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, 8088, QAbstractSocket::DontShareAddress));
    CliUser user;
    const CliRun run = user.run(arguments);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(says), qPrintable(run.out));
    QCOMPARE(run.err, QString());
    QTest::qWait(100);
    QVERIFY(!listener.hasPendingDatagrams());
}

// Garden has its password saved in the program's settings table, Locked
// refuses the default one, Barn answers behind the router and Cabin is a
// remote device that is nowhere: every one is read, the failures are in
// summary.csv with the window's messages, and the status is 3.
void tst_VerdalineLab::backup_savesEachAndTellsFailures()
{
    LabSim sim;
    QVERIFY2(sim.start(QJsonObject { { "controllers",
                 QJsonArray { QJsonObject { { "name", "Garden" }, { "address", Lab::device(1) },
                                  { "password", "gpw1" } },
                     QJsonObject { { "name", "Locked" }, { "address", Lab::device(2) },
                         { "fault", "refusePassword" } },
                     QJsonObject { { "name", "Barn" }, { "address", Lab::routedDevice(5) },
                         { "httpPort", 8080 } } } } }),
        qPrintable(sim.error()));
    CliUser user;
    // Nothing listens at Cabin's address: the connection is refused at once.
    QVERIFY(user.write(QStringLiteral("remotedevices.dat"), "Cabin\tVD8\t198\t18\t0\t40\t8081\t\r\n"));
    // The saved name is in capitals while the controller calls itself Garden. The login checked
    // further down uses the saved password, so the lookup has to ignore case.
    SavedDeviceTable saved;
    saved.append({ QStringLiteral("VD8"), QStringLiteral("GARDEN"), QStringLiteral("gpw1"), QString(), false,
        QString() });
    QVERIFY(saveSettings(user.dataDir(), saved));
    QTemporaryDir out;
    // Neither "site" nor "backup" exists yet; the program has to create both levels.
    const QString folder = out.filePath(QStringLiteral("site/backup"));

    // Two jobs run side by side, so the progress lines may come in either order. That is why they
    // are searched for with contains() and only the last line is checked by position.
    const CliRun run = user.run(
        { "backup", folder, "--probe", Lab::routedDevice(5), "--wait", "0.5", "--jobs", "2" });
    // The run finished but some controllers failed. Status 2 is kept for a run that could not
    // begin, and 1 for wrong usage.
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.out, QString());
    // One progress line per controller, then the result.
    const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Four controllers and the result line make five.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.last(), QStringLiteral("2 saved, 2 failed"));
    QVERIFY2(run.err.contains(QStringLiteral("saved  Garden (198.18.0.11): Garden 198.18.0.11.json\n")),
        qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("failed Locked (198.18.0.12): Password Not Accepted.\n")),
        qPrintable(run.err));

    // A controller that failed leaves no file, not even an empty one; only summary.csv tells of
    // it.
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
        (QStringList { "Barn 198.18.2.5.json", "Garden 198.18.0.11.json", "summary.csv" }));
    QFile summary(QDir(folder).filePath(QStringLiteral("summary.csv")));
    QVERIFY(summary.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(summary.readAll()).split(QStringLiteral("\r\n"));
    // The header, four controllers and the empty string that split() yields after the final CRLF
    // make six.
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows.at(0), QStringLiteral("name,address,port,result,reason"));
    // The reason is not pinned for Cabin; only its being marked as failed is.
    QVERIFY2(rows.at(1).startsWith(QStringLiteral("Cabin,198.18.0.40,8081,failed,")), qPrintable(rows.at(1)));
    // The summary keeps the order of the listing, remote device first, whichever job finished
    // first.
    QCOMPARE(rows.mid(2),
        (QStringList { "Garden,198.18.0.11,80,saved,", "Locked,198.18.0.12,80,failed,Password Not Accepted.",
            "Barn,198.18.2.5,8080,saved,", "" }));

    // The exact requests each controller may see: one login, then one logout. Locked gets its
    // logout too, although its login was refused.
    const QString login = QStringLiteral("/ergetcfg.cgi?lu=admin&lp=");
    const QString logout = QStringLiteral("/ergetcfg.cgi?m=o");
    QCOMPARE(sim.httpTargets("Garden"), (QStringList { login + "gpw1", logout }));
    QCOMPARE(sim.httpTargets("Locked"), (QStringList { login + "qz", logout }));
    QCOMPARE(sim.httpTargets("Barn"), (QStringList { login + "qz", logout }));
    // Neither password may end up in what the backup writes. The loop takes in summary.csv as well
    // as the controllers' files.
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        QFile in(QDir(folder).filePath(name));
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray text = in.readAll();
        QVERIFY2(!text.contains("gpw1") && !text.contains("qz"), qPrintable(name));
    }
}

// The two obstacles are tried one at a time, against one good run that shows the same setup
// succeeds without them.
void tst_VerdalineLab::backup_exitStatus_data()
{
    QTest::addColumn<bool>("portTaken");
    QTest::addColumn<bool>("folderIsAFile");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");

    QTest::newRow("every one saved") << false << false << 0 << "1 saved, 0 failed\n";
    QTest::newRow("port taken") << true << false << 2 << "verdaline: UDP port 8088 is taken";
    QTest::newRow("folder not writable") << false << true << 2 << "verdaline: No backup can be written into";
}

// Nothing is sent when the backup cannot be received or written.
void tst_VerdalineLab::backup_exitStatus()
{
    QFETCH(bool, portTaken);
    QFETCH(bool, folderIsAFile);
    QFETCH(int, exitCode);
    QFETCH(QString, says);

    LabSim sim;
    QVERIFY2(sim.start(QJsonObject { { "controllers",
                 QJsonArray { QJsonObject { { "name", "Garden" }, { "address", Lab::device(1) } } } } }),
        qPrintable(sim.error()));
    // Declared outside the if, so that the port stays held during the run and not just within the
    // branch.
    QUdpSocket holder;
    if (portTaken)
        QVERIFY(holder.bind(QHostAddress::AnyIPv4, 8088, QAbstractSocket::DontShareAddress));
    CliUser user;
    QTemporaryDir out;
    QString folder = out.filePath(QStringLiteral("backup"));
    // A plain file takes the place of the parent folder, so making "taken/backup" fails whatever
    // the user's rights are. A folder without write permission would not stop an administrator's
    // account.
    if (folderIsAFile) {
        QFile file(out.filePath(QStringLiteral("taken")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        folder = file.fileName() + QStringLiteral("/backup");
    }

    const CliRun run = user.run({ "backup", folder, "--wait", "0.3" });
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(says), qPrintable(run.err));
    // Checks both ways in one line: Garden was contacted over HTTP when the status is 0, and not
    // at all otherwise.
    QCOMPARE(sim.httpTargets("Garden").isEmpty(), exitCode != 0);
    // The folder is thus tried before the first request goes out, not once the controllers have
    // answered.
    if (exitCode != 0)
        QCOMPARE(sim.udpCount(), 0);
}

// The fields of the inventory's CSV that do not depend on the time, one line per controller:
// site,name,address,port,mac,found,seen (whether lastSeen is set),backedUp.
QStringList inventoryLines(const CliUser &user)
{
    // Runs as the same user, so it reads what that user's earlier commands recorded.
    const CliRun run = user.run({ "inventory", "--format", "csv" });
    // The error text is returned as the only line, so the caller's comparison fails and shows the
    // reason.
    if (run.exitCode != 0)
        return { run.err };
    QStringList out;
    const QStringList lines = run.out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString &line : lines.mid(1)) {
        // A plain split is enough while no name or site in these tests contains a comma; a quoted
        // field with one would shift the columns after it.
        const QStringList f = line.split(QLatin1Char(','));
        // value() gives an empty string for a column that is not there, so a short line turns into
        // "unseen" and "-" instead of stopping the test.
        out << QStringList { f.value(0), f.value(1), f.value(3), f.value(4), f.value(5), f.value(6),
                   f.value(8).isEmpty() ? "unseen" : "seen", f.value(11).isEmpty() ? "-" : "backed up" }
                   .join(QLatin1Char(','));
    }
    return out;
}

void tst_VerdalineLab::inventory_recordsListingAndBackups()
{
    LabSim sim;
    QVERIFY2(sim.start(labConfig()), qPrintable(sim.error()));
    CliUser user;
    QVERIFY(user.write(QStringLiteral("remotedevices.dat"), cabinLine));

    CliRun run = user.run({ "list", "--probe", Lab::routedNetwork, "--wait", "0.5", "--site", "Greenfield Farm" });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    // Sorted by name here, not by the order of arrival. The MAC is empty because listing does not
    // learn it, and Cabin is "unseen" since it was read from the file and never answered.
    QCOMPARE(inventoryLines(user),
        (QStringList { "Greenfield Farm,Barn,198.18.2.5,8080,,probe,seen,-",
            "Greenfield Farm,Cabin,198.18.0.14,8081,,remote,unseen,-",
            "Greenfield Farm,Garden,198.18.0.11,80,,broadcast,seen,-",
            "Greenfield Farm,Orchard,198.18.0.12,8080,,broadcast,seen,-" }));

    // With no site given, the backup goes where the controllers that answer are known.
    QTemporaryDir out;
    // Only Barn is probed and no broadcast goes out, so Barn is the one simulated controller this
    // run reads.
    run = user.run({ "backup", out.path(), "--no-broadcast", "--probe", Lab::routedDevice(5), "--wait", "0.5" });
    QCOMPARE(run.exitCode, 3); // Cabin is not there
    const QStringList after = inventoryLines(user);
    // Still four: a controller already known is updated, not added a second time.
    QVERIFY2(after.size() == 4, qPrintable(after.join(QLatin1Char('\n')) + QLatin1Char('\n') + run.err));
    QVERIFY2(after.first().startsWith(QLatin1String("Greenfield Farm,Barn,198.18.2.5,8080,")), qPrintable(after.first()));
    QVERIFY2(after.first().endsWith(QLatin1String(",probe,seen,backed up")), qPrintable(after.first()));
    // An empty MAC would leave two commas right before "probe".
    QVERIFY2(!after.first().contains(QLatin1String(",,probe")), qPrintable(after.first())); // the MAC was learned
}

void tst_VerdalineLab::inventory_freshAccount_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("recorded");

    // With no site given and none known yet, the record goes under "My Site".
    QTest::newRow("list") << "list" << 0 << "My Site,Barn,198.18.2.5,8080,,probe,seen,-";
    // Backup fills in the MAC that listing leaves empty. The simulator holds it in decimal,
    // 0.4.163.1.2.5, and the inventory shows it in hexadecimal: 163 becomes A3.
    QTest::newRow("backup") << "backup" << 0 << "My Site,Barn,198.18.2.5,8080,00:04:A3:01:02:05,probe,seen,backed up";
}

// On an account where the window program never ran there is no data folder:
// the command makes it, and records what it heard.
void tst_VerdalineLab::inventory_freshAccount()
{
    QFETCH(QString, command);
    QFETCH(int, exitCode);
    QFETCH(QString, recorded);
    LabSim sim;
    QVERIFY2(sim.start(labConfig()), qPrintable(sim.error()));
    // Passing false leaves the data folder out; the next line makes sure of it, as the test would
    // mean nothing if the folder were there.
    const CliUser user(false);
    QVERIFY(!QFileInfo::exists(user.dataDir()));

    QTemporaryDir out;
    QStringList arguments { command };
    // Only backup takes a folder; list would refuse it as an unexpected argument.
    if (command == QLatin1String("backup"))
        arguments << out.path();
    arguments << QStringList { "--no-broadcast", "--probe", Lab::routedDevice(5), "--wait", "0.5" };
    const CliRun run = user.run(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(!run.err.contains(QLatin1String("not recorded")), qPrintable(run.err));
    QVERIFY(QFileInfo::exists(user.filePath(QStringLiteral("inventory.sqlite"))));
    QCOMPARE(inventoryLines(user), QStringList { recorded });
}

void tst_VerdalineLab::drift_data()
{
    QTest::addColumn<QJsonObject>("gardenNow"); // added to Garden's simulator entry
    QTest::addColumn<QJsonObject>("orchardNow");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("audit"); // verdaline audit --format csv, without time, user and workstation

    // With nothing to report the field is "-", old and new stay empty and the result is "same".
    // The address carries the port only for Orchard, on 8080; Garden on port 80 stands bare.
    const QString gardenSame = "Farm,Garden,00:04:A3:01:02:01,198.18.0.11,drift,-,,,same";
    const QString orchardSame = "Farm,Orchard,00:04:A3:01:02:02,198.18.0.12:8080,drift,-,,,same";
    QTest::newRow("nothing changed: 0") << QJsonObject {} << QJsonObject {} << 0 << "[]\n"
                                        << gardenSame + "\n" + orchardSame;
    // The simulator's keys come back under the program's field names, "sh" as schedulingHost and
    // "ac" as account, in the program's order and not that of the keys.
    QTest::newRow("a value changed: 4, one record per field")
        << QJsonObject { { "sh", "other.example" }, { "ac", "42" } } << QJsonObject {} << 4
        << "[\n"
           "  {\"site\": \"Farm\", \"name\": \"Garden\", \"address\": \"198.18.0.11\", \"mac\": \"00:04:A3:01:02:01\", "
           "\"field\": \"schedulingHost\", \"backup\": \"sched.verdaline.example\", \"live\": \"other.example\"},\n"
           "  {\"site\": \"Farm\", \"name\": \"Garden\", \"address\": \"198.18.0.11\", \"mac\": \"00:04:A3:01:02:01\", "
           "\"field\": \"account\", \"backup\": \"1234567890\", \"live\": \"42\"}\n"
           "]\n"
        << "Farm,Garden,00:04:A3:01:02:01,198.18.0.11,drift,schedulingHost,sched.verdaline.example,other.example,changed\n"
           "Farm,Garden,00:04:A3:01:02:01,198.18.0.11,drift,account,1234567890,42,changed\n"
           + orchardSame;
    // Garden has changed, which alone gives 4, but a controller that could not be read takes
    // precedence and the status is 3. Orchard is absent from the JSON; only the audit tells why.
    QTest::newRow("one changed, one not read: 3")
        << QJsonObject { { "ac", "42" } } << QJsonObject { { "fault", "refusePassword" } } << 3
        << "[\n"
           "  {\"site\": \"Farm\", \"name\": \"Garden\", \"address\": \"198.18.0.11\", \"mac\": \"00:04:A3:01:02:01\", "
           "\"field\": \"account\", \"backup\": \"1234567890\", \"live\": \"42\"}\n"
           "]\n"
        << "Farm,Garden,00:04:A3:01:02:01,198.18.0.11,drift,account,1234567890,42,changed\n"
           "Farm,Orchard,00:04:A3:01:02:02,198.18.0.12:8080,drift,-,,,not read: Password Not Accepted.";
}

// Backed up as the simulator was, then checked against it as it is now.
void tst_VerdalineLab::drift()
{
    QFETCH(QJsonObject, gardenNow);
    QFETCH(QJsonObject, orchardNow);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, audit);

    // Builds the same two controllers for both runs, with the extra keys laid over them; insert()
    // replaces a key that is already there. The MACs stay fixed, so both runs describe the same
    // devices.
    const auto config = [](const QJsonObject &garden, const QJsonObject &orchard) {
        QJsonObject g { { "name", "Garden" }, { "address", Lab::device(1) }, { "ma", "0.4.163.1.2.1" } };
        QJsonObject o { { "name", "Orchard" }, { "address", Lab::device(2) }, { "httpPort", 8080 },
            { "ma", "0.4.163.1.2.2" } };
        for (auto it = garden.begin(); it != garden.end(); ++it)
            g.insert(it.key(), it.value());
        for (auto it = orchard.begin(); it != orchard.end(); ++it)
            o.insert(it.key(), it.value());
        return QJsonObject { { "controllers", QJsonArray { g, o } } };
    };
    // The user and the folder outlive the block below: drift is given no folder, so it depends on
    // what the backup left for this user.
    CliUser user;
    QTemporaryDir folder;
    {
        // This simulator has to be gone before the next one starts, since both use the same
        // addresses and ports. The closing brace sees to that.
        LabSim before;
        QVERIFY2(before.start(config({}, {})), qPrintable(before.error()));
        const CliRun backup = user.run({ "backup", folder.path(), "--wait", "0.5", "--site", "Farm" });
        QVERIFY2(backup.exitCode == 0, qPrintable(backup.err));
    }
    LabSim sim;
    QVERIFY2(sim.start(config(gardenNow, orchardNow)), qPrintable(sim.error()));
    const CliRun run = user.run({ "drift", "--format", "json", "--site", "Farm" });
    QVERIFY2(run.exitCode == exitCode, qPrintable(QString::number(run.exitCode) + QLatin1Char(' ') + run.err));
    QCOMPARE(run.out, out);
    // The backup's login and logout, nothing more.
    QCOMPARE(sim.httpTargets("Garden"),
        (QStringList { "/ergetcfg.cgi?lu=admin&lp=qz", "/ergetcfg.cgi?m=o" }));

    const CliRun log = user.run({ "audit", "--format", "csv" });
    QCOMPARE(log.exitCode, 0);
    QStringList lines = log.out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.takeFirst(), QStringLiteral("time,user,workstation,site,name,mac,address,action,field,old,new,result"));
    // Drops time, user and workstation, which differ from run to run; what remains starts at the
    // site.
    for (QString &line : lines)
        line = line.section(QLatin1Char(','), 3);
    // The controllers are checked side by side: each one's entries in their
    // order, the controllers in any.
    QStringList expected = audit.split(QLatin1Char('\n'));
    // Sorts by the name, the second field once the first three are gone. It has to be stable:
    // Garden's two entries compare equal, and their order, schedulingHost before account, is part
    // of what is checked.
    std::stable_sort(lines.begin(), lines.end(),
        [](const QString &a, const QString &b) { return a.section(QLatin1Char(','), 1, 1) < b.section(QLatin1Char(','), 1, 1); });
    // The whole log is compared, so an entry left by the earlier backup would fail here too.
    QCOMPARE(lines, expected);
}

// Runs on QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_VerdalineLab)
#include "tst_verdalinelab.moc"
