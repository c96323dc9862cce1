/*
 * Prints the controllers held in the inventory file, all of them or those of one site, as text,
 * csv or json. It only reads: the options are checked, the store is opened if its file exists, and
 * the list is copied out before the store closes. A missing file therefore prints an empty list
 * with status 0, while a file that cannot be read ends with status 5 and no records.
 */
#include "clicommand.h"

#include "inventory/inventoryexport.h"
#include "inventory/inventorystore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace Cli {

namespace {

    int runInventory(const QStringList &arguments)
    {
        QCommandLineParser parser;
        parser.setApplicationDescription(Texts::tr(
            "Prints the inventory: every controller Verdaline Admin and this command have heard from or\n"
            "talked to, by site, with where and how it was last found, when it was first and last seen,\n"
            "its versions, its last backup and its notes. Nothing is sent.\n\n"
            "Exit status: 0 when it was printed, 1 on a usage error, 5 when the inventory cannot be read."));
        addHelpOption(parser);
        const QCommandLineOption site(QStringLiteral("site"),
            Texts::tr("Only the controllers of the site NAME."), QStringLiteral("NAME"));
        parser.addOption(site);
        const QCommandLineOption format = addFormatOption(parser,
            Texts::tr(
                "Print as text (aligned columns, the default), csv (RFC 4180, header site,name,type,address,"
                "port,mac,found,firstSeen,lastSeen,stackVersion,applicationVersion,lastBackup,notes) or json "
                "(an array of objects with those keys, null where a value is unknown)."));

        // value(0) gives an empty string for an empty list, where first() would need at least one
        // entry.
        const QString command = arguments.value(0);
        if (const int status = parseArguments(parser, arguments); status != GoOn)
            return status;
        if (!parser.positionalArguments().isEmpty())
            return usageError(
                Texts::tr("unexpected argument \"%1\".").arg(parser.positionalArguments().first()),
                helpText(parser, command));
        QString message;
        const std::optional<Shape> shape = readFormat(parser, format, &message);
        if (!shape)
            return usageError(message, helpText(parser, command));
        // An empty name is refused because controllers() gets an empty string when --site is
        // absent; the two requests would look alike.
        if (parser.isSet(site) && parser.value(site).isEmpty())
            return usageError(Texts::tr("--site takes the name of a site."), helpText(parser, command));

        // Declared outside the block below, since the list is printed after the store is gone.
        QList<InventoryStore::Controller> controllers;
        const QString path = dataFolder() + QLatin1Char('/') + InventoryStore::fileName();
        // No inventory yet is an empty one; reading it does not make one.
        if (QFileInfo::exists(path)) {
            InventoryStore store(path);
            if (!openInventory(store))
                return InventoryUnreadable;
            controllers = store.controllers(parser.isSet(site) ? parser.value(site) : QString());
            // An empty list alone does not tell a failed read from an inventory without
            // controllers; errorText() does, so it is asked before anything is printed.
            if (!store.errorText().isEmpty()) {
                writeError(QStringLiteral("verdaline: ") + store.errorText() + QLatin1Char('\n'));
                return InventoryUnreadable;
            }
        }
        // shaped() calls just one of the three functions, so only the rendering asked for is
        // built.
        writeOut(shaped(
            *shape, [&] { return InventoryExport::text(controllers); },
            [&] { return InventoryExport::csv(controllers); },
            [&] { return InventoryExport::json(controllers); }));
        return Ran;
    }

} // namespace

Command inventoryCommand()
{
    return { QStringLiteral("inventory"),
        Texts::tr("Print the controllers Verdaline Admin remembers, by site."), runInventory };
}

} // namespace Cli
