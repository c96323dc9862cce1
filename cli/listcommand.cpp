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
        const QCommandLineOption format(QStringLiteral("format"),
            Texts::tr("Print as text (aligned columns, the default), csv (RFC 4180, header "
                      "name,type,address,port,found) or json (an array of objects with those keys)."),
            QStringLiteral("FORMAT"), QStringLiteral("text"));
        parser.addOption(format);

        const QString command = arguments.value(0);
        if (const int status = parseArguments(parser, arguments); status != GoOn)
            return status;
        if (!parser.positionalArguments().isEmpty())
            return usageError(
                Texts::tr("unexpected argument \"%1\".").arg(parser.positionalArguments().first()),
                helpText(parser, command));
        const QString shape = parser.value(format);
        if (shape != QLatin1String("text") && shape != QLatin1String("csv") && shape != QLatin1String("json"))
            return usageError(Texts::tr("--format takes text, csv or json, not \"%1\".").arg(shape),
                helpText(parser, command));
        ControllerListing::Options options;
        QString message;
        if (!readListingOptions(parser, &options, &message))
            return usageError(message, helpText(parser, command));

        DeviceRows rows;
        const int status = listControllers(options, &rows);
        if (status != Ran)
            return status;
        recordListing(parser, rows, nullptr);
        const QList<ListExport::Record> records = ListExport::recordsOf(rows);
        if (shape == QLatin1String("csv"))
            writeOut(ListExport::csv(records));
        else if (shape == QLatin1String("json"))
            writeOut(ListExport::json(records));
        else
            writeOut(ListExport::text(records));
        return Ran;
    }

} // namespace

Command listCommand()
{
    return { QStringLiteral("list"),
        Texts::tr("List the controllers that answer, and the remote controllers."), runList };
}

} // namespace Cli
