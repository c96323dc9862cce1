/*
 * Runs the report subcommand, a one-way path from the arguments to a PDF file. The site is looked
 * up in the inventory, SiteReport::build gathers inventory and settings data into one value, and
 * SiteReportPdf::write puts that value on paper. A stage that fails writes its reason and ends the
 * run with its own exit status. The PDF step is reached only with a complete report, so the
 * earlier failures leave FILE.pdf as it was.
 */
#include "clicommand.h"

#include "fleet/sitereport.h"
#include "fleet/sitereportpdf.h"
#include "inventory/inventorystore.h"
#include "settings/settingsfile.h"
#include "state/saveddevice.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QFileInfo>

namespace Cli {

namespace {

    int runReport(const QStringList &arguments)
    {
        QCommandLineParser parser;
        parser.setApplicationDescription(Texts::tr(
            "Writes the site report into FILE.pdf: the site's name, notes and counts, a table of its\n"
            "controllers, and for each one its configuration as last backed up and its relay names.\n"
            "Nothing is sent: a controller counts as answering only when heard during this run, so none\n"
            "does here. No display is needed.\n\n"
            "Exit status: 0 when it was written, 1 on a usage error or a site the inventory does not know,\n"
            "2 when the file cannot be written, 5 when the inventory cannot be read."));
        addHelpOption(parser);
        const QCommandLineOption site(QStringLiteral("site"),
            Texts::tr("The site NAME (else the site Verdaline Admin used last)."), QStringLiteral("NAME"));
        parser.addOption(site);
        parser.addPositionalArgument(QStringLiteral("FILE.pdf"), Texts::tr("The report's file."));

        const QString command = arguments.value(0);
        if (const int status = parseArguments(parser, arguments); status != GoOn)
            return status;
        const QStringList files = parser.positionalArguments();
        if (files.isEmpty())
            return usageError(Texts::tr("no file given for the report."), helpText(parser, command));
        if (files.size() > 1)
            return usageError(Texts::tr("unexpected argument \"%1\".").arg(files.at(1)), helpText(parser, command));
        // Further down an empty name means that --site was not given. Without this check, --site
        // "" would quietly report on the site used last.
        if (parser.isSet(site) && parser.value(site).isEmpty())
            return usageError(Texts::tr("--site takes the name of a site."), helpText(parser, command));

        const QString path = dataFolder() + QLatin1Char('/') + InventoryStore::fileName();
        // No inventory yet knows no site; reading it does not make one.
        if (!QFileInfo::exists(path)) {
            writeError(Texts::tr("verdaline: the inventory holds no site yet.\n"));
            return UsageError;
        }
        InventoryStore store(path);
        if (!openInventory(store))
            return InventoryUnreadable;
        QString name = parser.value(site);
        if (name.isEmpty()) {
            name = store.lastUsedSite();
            if (name.isEmpty()) {
                writeError(Texts::tr("verdaline: no site was used yet: give --site NAME.\n"));
                return UsageError;
            }
        }
        SavedDeviceTable saved;
        loadSettings(dataFolder(), saved);
        QString message;
        // On failure build leaves the reason in message, and the store's error text then tells the
        // two cases apart: empty means the inventory was read and the request was at fault,
        // anything else means that reading failed after a good open.
        const std::optional<SiteReport> report
            = SiteReport::build(store, name, {}, saved, QDateTime::currentDateTimeUtc(), &message);
        if (!report) {
            writeError(QStringLiteral("verdaline: ") + message + QLatin1Char('\n'));
            return store.errorText().isEmpty() ? UsageError : InventoryUnreadable;
        }
        // The page size follows the system's locale, not an option.
        if (!SiteReportPdf::write(*report, files.first(), SiteReportPdf::pageSizeFor(QLocale::system()), &message)) {
            writeError(QStringLiteral("verdaline: ") + message + QLatin1Char('\n'));
            // No port is involved here: this constant serves as the status the help text gives for
            // a file that cannot be written.
            return PortTaken;
        }
        return Ran;
    }

} // namespace

Command reportCommand()
{
    return { QStringLiteral("report"), Texts::tr("Write a site's report to hand over, as a PDF file."), runReport };
}

} // namespace Cli
