/*
 * Runs the "audit" command, which prints the entries of the inventory's audit log, for one site if
 * asked, as text, CSV or JSON. The options are checked before the inventory is touched; then the
 * entries are read into a list and handed to the exporter for the chosen format. Output starts
 * only after the whole read has succeeded, so standard output holds either a complete log or none
 * of it.
 */
#include "clicommand.h"

#include "inventory/auditexport.h"
#include "inventory/inventorystore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace Cli {

namespace {

    int runAudit(const QStringList &arguments)
    {
        QCommandLineParser parser;
        parser.setApplicationDescription(Texts::tr(
            "Prints the audit log of the inventory, oldest first: every profile applied, password rotated,\n"
            "check for changes and restore, one entry per controller and field, with when, who, from which\n"
            "workstation, the old and the new value and the result. Passwords show as ********. Nothing\n"
            "is sent.\n\n"
            "Exit status: 0 when it was printed, 1 on a usage error, 5 when the inventory cannot be read."));
        addHelpOption(parser);
        const QCommandLineOption site(QStringLiteral("site"), Texts::tr("Only the entries of the site NAME."),
            QStringLiteral("NAME"));
        parser.addOption(site);
        const QCommandLineOption format(QStringLiteral("format"),
            Texts::tr("Print as text (aligned columns, the default), csv (RFC 4180, header time,user,workstation,"
                      "site,name,mac,address,action,field,old,new,result) or json (an array of objects with those "
                      "keys, null where a value is unknown)."),
            QStringLiteral("FORMAT"), QStringLiteral("text"));
        parser.addOption(format);

        const QString command = arguments.value(0);
        // Handled before the other checks, so --help works even beside an argument that they would
        // refuse.
        if (const int status = parseArguments(parser, arguments); status != GoOn)
            return status;
        if (!parser.positionalArguments().isEmpty())
            return usageError(Texts::tr("unexpected argument \"%1\".").arg(parser.positionalArguments().first()),
                helpText(parser, command));
        const QString shape = parser.value(format);
        if (shape != QLatin1String("text") && shape != QLatin1String("csv") && shape != QLatin1String("json"))
            return usageError(
                Texts::tr("--format takes text, csv or json, not \"%1\".").arg(shape), helpText(parser, command));
        // An empty name is refused because a missing --site is passed on below as a null string,
        // which compares equal to an empty one; the two could not be told apart.
        if (parser.isSet(site) && parser.value(site).isEmpty())
            return usageError(Texts::tr("--site takes the name of a site."), helpText(parser, command));

        QList<InventoryStore::AuditEntry> entries;
        const QString path = dataFolder() + QLatin1Char('/') + InventoryStore::fileName();
        // No inventory yet is an empty one; reading it does not make one.
        if (QFileInfo::exists(path)) {
            InventoryStore store(path);
            if (!openInventory(store))
                return InventoryUnreadable;
            entries = store.auditEntries(parser.isSet(site) ? parser.value(site) : QString());
            // An empty list can mean a log without entries or a read that failed; only the store's
            // error text tells which.
            if (!store.errorText().isEmpty()) {
                writeError(QStringLiteral("verdaline: ") + store.errorText() + QLatin1Char('\n'));
                return InventoryUnreadable;
            }
        }
        // The format was checked above, so the last branch is reached only for text. With no
        // inventory file the list is empty and still goes through the exporter, and the status is
        // Ran.
        if (shape == QLatin1String("csv"))
            writeOut(AuditExport::csv(entries));
        else if (shape == QLatin1String("json"))
            writeOut(AuditExport::json(entries));
        else
            writeOut(AuditExport::text(entries));
        return Ran;
    }

} // namespace

Command auditCommand()
{
    return { QStringLiteral("audit"),
        Texts::tr("Print the audit log: what was applied, rotated, checked and restored, and by whom."), runAudit };
}

} // namespace Cli
