/*
 * Finds controllers, records them in the inventory and prints them. Format and listing options are
 * both checked before listControllers() runs, so a usage error sends nothing. The rows it fills
 * feed two consumers in turn, recordListing() and the export, and the status stays 0 even if the
 * recording fails.
 */
#include "clicommand.h"

#include "discovery/devicerows.h"
#include "discovery/listexport.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace Cli {

namespace {

    int runList(const QStringList &arguments)
    {
        QCommandLineParser parser;
        parser.setApplicationDescription(Texts::tr(
            "Lists the controllers: the remote controllers of Verdaline Admin's remote device list first,\n"
            "then every controller that answers the discovery request (UDP, port 8088 in, 8089 out),\n"
            "in the order the answers arrive. Each is printed with its name, type, address, HTTP port\n"
            "and how it was found: broadcast, probe or remote."));
        addHelpOption(parser);
        addListingOptions(parser);
        addSiteOption(parser);
        const QCommandLineOption format = addFormatOption(parser,
            Texts::tr("Print as text (aligned columns, the default), csv (RFC 4180, header "
                      "name,type,address,port,found) or json (an array of objects with those keys)."));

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
        ControllerListing::Options options;
        // Shares message with readFormat() above: each fills it only on its own failure, and that
        // failure returns at once.
        if (!readListingOptions(parser, &options, &message))
            return usageError(message, helpText(parser, command));

        // Has to outlive the listControllers() call, which fills it through the pointer.
        DeviceRows rows;
        const int status = listControllers(options, &rows);
        // The reason is already on stderr, so the status is passed on; nothing is recorded or
        // printed.
        if (status != Ran)
            return status;
        // The null pointer stands for the site's name, which this command has no use for.
        recordListing(parser, rows, nullptr);
        const QList<ListExport::Record> records = ListExport::recordsOf(rows);
        writeOut(shaped(
            *shape, [&] { return ListExport::text(records); }, [&] { return ListExport::csv(records); },
            [&] { return ListExport::json(records); }));
        return Ran;
    }

} // namespace

Command listCommand()
{
    return { QStringLiteral("list"),
        Texts::tr("List the controllers that answer, and the remote controllers."), runList };
}

} // namespace Cli
