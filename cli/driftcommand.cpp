/*
 * Compares the inventory's controllers with their last backups and prints one record per differing
 * field. The options are settled first, so a usage error returns before the inventory is opened.
 * The inventory then gives the targets, and a DriftCheck works through them under a local event
 * loop; each finished target writes a progress line and its audit entries through the store that
 * is still open. After the loop the outcomes become rows, which are printed in one go, and the
 * counts decide the exit status.
 */
#include "clicommand.h"

#include "fleet/driftcheck.h"
#include "inventory/auditexport.h"
#include "inventory/inventoryexport.h"
#include "inventory/inventorystore.h"
#include "platform/qthttpfetch.h"
#include "settings/programsettings.h"
#include "settings/settingsfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>

namespace Cli {

namespace {

    // The column names, in the order runDrift() fills each row: a column added or moved here has
    // to change there too.
    const QStringList &driftKeys()
    {
        static const QStringList keys { QStringLiteral("site"), QStringLiteral("name"), QStringLiteral("address"),
            QStringLiteral("mac"), QStringLiteral("field"), QStringLiteral("backup"), QStringLiteral("live") };
        return keys;
    }

    QString knownOrNull(const QString &value)
    {
        // An empty value becomes a null QString, the mark of an unknown one, for which the help
        // promises null in json.
        return value.isEmpty() ? QString() : value;
    }

    // "[2/5] Garden (198.18.1.2): Changed since backup (2 values)"
    QString progressLine(const DriftCheck &check, int index)
    {
        const InventoryStore::Controller &c = check.targets().at(index).controller;
        // The first number is done(), not index + 1. The last three texts share one arg() call,
        // which replaces them in a single pass, so a name that holds "%5" is printed as it stands.
        return QStringLiteral("[%1/%2] %3 (%4): %5\n")
            .arg(check.done())
            .arg(check.total())
            .arg(c.name, AuditExport::addressOf(c.address, c.port), check.outcomes().at(index).text());
    }

    int runDrift(const QStringList &arguments)
    {
        QCommandLineParser parser;
        parser.setApplicationDescription(Texts::tr(
            "Checks the controllers of the inventory for changes since their last backup: each controller\n"
            "with a backup is read as the backup reads it, with the password saved for it in Verdaline\n"
            "Admin, else the default password, 8 at once, and compared field by field with that backup.\n"
            "Prints one record per changed field; the progress goes to stderr. Every check is written to\n"
            "the inventory's audit log.\n\n"
            "Exit status: 0 when nothing changed, 4 when anything changed, 3 when any controller could not\n"
            "be read, 1 on a usage error, 5 when the inventory cannot be read."));
        addHelpOption(parser);
        const QCommandLineOption site(QStringLiteral("site"), Texts::tr("Only the controllers of the site NAME."),
            QStringLiteral("NAME"));
        parser.addOption(site);
        const QCommandLineOption format(QStringLiteral("format"),
            Texts::tr("Print as text (aligned columns, the default), csv (RFC 4180, header site,name,address,mac,"
                      "field,backup,live) or json (an array of objects with those keys, null where a value is "
                      "unknown)."),
            QStringLiteral("FORMAT"), QStringLiteral("text"));
        parser.addOption(format);

        const QString command = arguments.value(0);
        if (const int status = parseArguments(parser, arguments); status != GoOn)
            return status;
        if (!parser.positionalArguments().isEmpty())
            return usageError(Texts::tr("unexpected argument \"%1\".").arg(parser.positionalArguments().first()),
                helpText(parser, command));
        const QString shape = parser.value(format);
        // The match is exact, so "CSV" is refused. Since other words end here, the last branch at
        // the end can take what is left as text.
        if (shape != QLatin1String("text") && shape != QLatin1String("csv") && shape != QLatin1String("json"))
            return usageError(
                Texts::tr("--format takes text, csv or json, not \"%1\".").arg(shape), helpText(parser, command));
        if (parser.isSet(site) && parser.value(site).isEmpty())
            return usageError(Texts::tr("--site takes the name of a site."), helpText(parser, command));

        const QString dataDir = dataFolder();
        const QString path = dataDir + QLatin1Char('/') + InventoryStore::fileName();
        QList<QStringList> rows;
        int status = Ran;
        // No inventory yet: nothing to check, and nothing is made.
        if (QFileInfo::exists(path)) {
            InventoryStore store(path);
            if (!openInventory(store))
                return InventoryUnreadable;
            const QList<InventoryStore::Controller> controllers
                = store.controllers(parser.isSet(site) ? parser.value(site) : QString());
            // controllers() gives only a list, so a failed read shows in errorText() alone.
            // Without this test it could pass for an inventory with nothing to check.
            if (!store.errorText().isEmpty()) {
                writeError(QStringLiteral("verdaline: ") + store.errorText() + QLatin1Char('\n'));
                return InventoryUnreadable;
            }
            SavedDeviceTable saved;
            loadSettings(dataDir, saved);
            // The factory makes a new QtHttpFetch at each call and hands over its ownership.
            DriftCheck check(DriftCheck::targetsOf(store, controllers),
                [] { return std::make_unique<QtHttpFetch>(); }, saved, readDefaultPassword(dataDir));
            const QString user = InventoryStore::localUser();
            const QString workstation = InventoryStore::localWorkstation();
            bool recorded = true;
            // Connected before start(), because a check may finish inside that call. The handler
            // refers to locals of this block, so it has to run while the block does.
            QObject::connect(&check, &DriftCheck::controllerFinished, &check, [&](int index) {
                writeError(progressLine(check, index));
                const QList<InventoryStore::AuditEntry> entries = DriftCheck::auditEntries(check.targets().at(index),
                    check.outcomes().at(index), QDateTime::currentDateTimeUtc(), user, workstation);
                // The first failed write clears recorded: later entries are not tried and the
                // message appears once. The checks go on, and the exit status does not depend on
                // it.
                if (recorded && !entries.isEmpty() && !store.addAuditEntries(entries)) {
                    recorded = false;
                    writeError(QStringLiteral("verdaline: ") + store.errorText() + QLatin1Char('\n')
                        + Texts::tr("verdaline: the checks are not recorded in the audit log.\n"));
                }
            });
            QEventLoop loop;
            QObject::connect(&check, &DriftCheck::finished, &loop, &QEventLoop::quit);
            check.start();
            // When start() has already finished everything, quit() came before exec() and had no
            // effect on it; entering the loop then would wait for a signal that is past.
            if (!check.isFinished())
                loop.exec();

            const QList<DriftCheck::Outcome> outcomes = check.outcomes();
            // Targets and outcomes share their index, so rows follow the order of the targets, not
            // that of finishing. A controller with two differences gives two rows, one with none
            // gives no row.
            for (qsizetype i = 0; i < outcomes.size(); ++i) {
                const InventoryStore::Controller &c = check.targets().at(i).controller;
                for (const Drift::Difference &d : outcomes.at(i).result.differences)
                    rows << QStringList { c.site, knownOrNull(c.name), AuditExport::addressOf(c.address, c.port),
                        knownOrNull(c.mac), d.field, d.backup, d.live };
            }
            // An unread controller outranks a changed one: with one unread and two changed the
            // status is 3, not 4, and the changed fields are still printed.
            status = check.notRead() > 0 ? SomeFailed : check.changed() > 0 ? SomeChanged : Ran;
        }
        if (shape == QLatin1String("csv"))
            writeOut(InventoryExport::csv(driftKeys(), rows));
        else if (shape == QLatin1String("json"))
            writeOut(InventoryExport::json(driftKeys(), rows));
        else
            writeOut(InventoryExport::text(driftKeys(), rows));
        return status;
    }

} // namespace

// The summary is translated when this runs. commands() keeps its table from the first call on, so
// the language has to be applied before that.
Command driftCommand()
{
    return { QStringLiteral("drift"),
        Texts::tr("Check the inventory's controllers for changes since their last backup."), runDrift };
}

} // namespace Cli
