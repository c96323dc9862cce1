#include "clicommand.h"

#include "config/configbackup.h"
#include "config/configurationfile.h"
#include "discovery/devicerows.h"
#include "discovery/listexport.h"
#include "inventory/inventoryrecorder.h"
#include "inventory/inventorystore.h"
#include "platform/qthttpfetch.h"
#include "platform/qtservices.h"
#include "settings/programsettings.h"
#include "settings/settingsfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QLocale>

namespace Cli {

namespace {

    // "saved   Garden (198.18.1.2): Garden 198.18.1.2.json" or
    // "failed  Shed (198.18.1.3): Password Not Accepted."
    QString progressLine(const ConfigBackup &backup, int index)
    {
        // The count is of controllers finished so far, not the index: with several read at once,
        // index 7 may end third and print "[3/10]". "saved" carries a trailing blank to be as wide
        // as "failed", which keeps the names in one column.
        const ConfigBackup::Controller &c = backup.controllers().at(index);
        const ConfigBackup::Outcome outcome = backup.outcomes().at(index);
        return QStringLiteral("[%1/%2] %3 %4 (%5): %6\n")
            .arg(backup.done())
            .arg(backup.total())
            .arg(outcome.saved ? QStringLiteral("saved ") : QStringLiteral("failed"), c.name, c.address,
                outcome.saved ? outcome.fileName : outcome.reason);
    }

    // Each controller saved goes into the inventory's backup history, from
    // the file just written. A failure is told; the backup stands.
    void recordBackups(const ConfigBackup &backup, const DeviceRows &rows, const QString &folder, const QString &site)
    {
        InventoryStore store(inventoryToRecordInto());
        if (site.isEmpty() || !openInventory(store))
            return;
        const QList<ConfigBackup::Outcome> outcomes = backup.outcomes();
        for (int i = 0; i < outcomes.size() && i < rows.count(); ++i) {
            if (!outcomes.at(i).saved)
                continue;
            ConfigurationFile file;
            QString message;
            if (!ConfigurationFile::read(QDir(folder).filePath(outcomes.at(i).fileName), &file, &message)) {
                writeError(QStringLiteral("verdaline: ") + message + QLatin1Char('\n'));
                continue;
            }
            const ListExport::Record r = ListExport::recordOf(rows.at(i).device);
            if (!InventoryRecorder::recordBackup(
                    store, site, InventoryStore::Sighting { r.name, r.type, r.address, r.port, r.found }, file,
                    file.saved.isValid() ? file.saved : QDateTime::currentDateTimeUtc())) {
                writeError(QStringLiteral("verdaline: ") + store.errorText() + QLatin1Char('\n')
                    + Texts::tr("verdaline: the backups are not recorded in the inventory.\n"));
                return;
            }
        }
    }

    int runBackup(const QStringList &arguments)
    {
        QCommandLineParser parser;
        parser.setApplicationDescription(Texts::tr(
            "Backs up the configuration of every controller into FOLDER: the controllers are listed as\n"
            "\"verdaline list\" lists them, then each is read with the password saved for it in Verdaline\n"
            "Admin, else the default password of Verdaline Admin's settings. One file per controller,\n"
            "\"<device name> <address>.json\", and summary.csv with the result of each. No password is\n"
            "written, and none is read from the command line.\n\n"
            "Exit status: 0 when every controller was saved, 3 when any failed, 1 on a usage error,\n"
            "2 when UDP port 8088 is taken or the folder cannot be written."));
        addHelpOption(parser);
        addListingOptions(parser);
        addSiteOption(parser);
        const QCommandLineOption jobs(QStringLiteral("jobs"),
            Texts::tr("Read at most N controllers at once (1 to 32, default 8)."), QStringLiteral("N"),
            QString::number(ConfigBackup::defaultJobs));
        parser.addOption(jobs);
        parser.addPositionalArgument(QStringLiteral("FOLDER"),
            Texts::tr("The folder the files are written into; "
                      "it is created when needed."));

        const QString command = arguments.value(0);
        if (const int status = parseArguments(parser, arguments); status != GoOn)
            return status;
        const QStringList positional = parser.positionalArguments();
        if (positional.isEmpty())
            return usageError(Texts::tr("no FOLDER given."), helpText(parser, command));
        if (positional.size() > 1)
            return usageError(
                Texts::tr("unexpected argument \"%1\".").arg(positional.at(1)), helpText(parser, command));
        bool ok = false;
        const int jobCount = QLocale::c().toInt(parser.value(jobs), &ok);
        // The limit comes from ConfigBackup::maxJobs, while the message and the help write out 32
        // and the default 8; keep them in step.
        if (!ok || jobCount < 1 || jobCount > ConfigBackup::maxJobs)
            return usageError(
                Texts::tr("--jobs takes a number from 1 to 32, not \"%1\".").arg(parser.value(jobs)),
                helpText(parser, command));
        ControllerListing::Options options;
        QString message;
        if (!readListingOptions(parser, &options, &message))
            return usageError(message, helpText(parser, command));

        // Made absolute once, so that writing the files and reading them back for the inventory
        // use the same path.
        const QString folder = QDir(positional.first()).absolutePath();
        // Done before the discovery, so a folder that cannot be written is told at once and not
        // after the wait for answers. It shares its exit status with the taken port, as the help
        // says.
        if (!ConfigBackup::prepareFolder(folder, &message)) {
            writeError(QStringLiteral("verdaline: ") + message + QLatin1Char('\n'));
            return PortTaken;
        }

        DeviceRows rows;
        // Blocks until the listing has ended. The discovery and its socket are local to that call,
        // so the port is no longer held while the backup runs.
        const int status = listControllers(options, &rows);
        if (status != Ran)
            return status;
        QString site;
        // Must come before the job's results are recorded, as it fills in the site they go under.
        // A failure here leaves the backup itself to go on.
        recordListing(parser, rows, &site);

        const QString dataDir = dataFolder();
        SavedDeviceTable saved;
        loadSettings(dataDir, saved);
        QtClock clock;
        ConfigBackup backup(ConfigBackup::controllersOf(rows), [] { return std::make_unique<QtHttpFetch>(); },
            saved, readDefaultPassword(dataDir), folder, jobCount, clock);
        // Both connections are made before start(), so that controllers which end inside that call
        // are reported too.
        QObject::connect(&backup, &ConfigBackup::controllerFinished, &backup,
            [&backup](int index) { writeError(progressLine(backup, index)); });
        QEventLoop loop;
        QObject::connect(&backup, &ConfigBackup::finished, &loop, &QEventLoop::quit);
        backup.start();
        // The job may end inside start(), for instance with no controllers to read. A quit() sent
        // before exec() has no effect, so entering the loop then would wait without end.
        if (!backup.isFinished())
            loop.exec();

        recordBackups(backup, rows, folder, site);
        writeError(backup.resultText() + QLatin1Char('\n'));
        // A summary that could not be written outranks failed controllers: the status is PortTaken
        // even if some failed as well.
        if (!backup.summaryError().isEmpty()) {
            writeError(QStringLiteral("verdaline: ") + backup.summaryError() + QLatin1Char('\n'));
            return PortTaken;
        }
        return backup.failed() == 0 ? Ran : SomeFailed;
    }

} // namespace

Command backupCommand()
{
    return { QStringLiteral("backup"),
        Texts::tr("Back up the configuration of every controller listed into a folder."), runBackup };
}

} // namespace Cli
