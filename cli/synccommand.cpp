/*
 * Runs the sync command: it checks the command line and the team server's URL, opens the local
 * inventory, lets TeamSync exchange records with the server and turns the report into an exit
 * status. The checks that need no data come first, so a usage error ends the run before the
 * inventory is opened. syncCommand hands runSync to the caller together with the command's name
 * and description.
 */
#include "clicommand.h"

#include "inventory/inventorystore.h"
#include "inventory/teamserver.h"
#include "inventory/teamsync.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace Cli {

namespace {

    int runSync(const QStringList &arguments)
    {
        QCommandLineParser parser;
        parser.setApplicationDescription(Texts::tr(
            "Sends what this workstation recorded to the team inventory now, in the order it was recorded,\n"
            "and fetches the team's records into the inventory here. The team server is the one given with\n"
            "--inventory before the command, else in VERDALINE_INVENTORY, else in the settings. The "
            "password\n"
            "comes from ~/.pgpass, else it is asked for.\n\n"
            "Exit status: 0 when it was done, 1 on a usage error, 5 when the inventory cannot be read, 6 "
            "when\n"
            "the team server cannot be reached (the changes stay waiting)."));
        addHelpOption(parser);
        // value(0) gives an empty string when the list is empty, where at(0) would be out of
        // range.
        const QString command = arguments.value(0);
        // Any status but GoOn is already the exit status of the command, so it goes back to the
        // caller as it is.
        if (const int status = parseArguments(parser, arguments); status != GoOn)
            return status;
        if (!parser.positionalArguments().isEmpty())
            return usageError(
                Texts::tr("unexpected argument \"%1\".").arg(parser.positionalArguments().first()),
                helpText(parser, command));
        const QString url = teamInventory();
        if (url.isEmpty())
            return usageError(
                Texts::tr("no team inventory is set: give --inventory postgresql://USER@HOST[:PORT]/DB "
                          "before the command, or set VERDALINE_INVENTORY."),
                helpText(parser, command));
        QString message;
        // Only the success of the parse matters here; TeamSync::run gets the URL as text again.
        if (!TeamServer::parse(url, &message))
            return usageError(message, helpText(parser, command));

        // A workstation new to the team starts with an empty inventory.
        InventoryStore local(inventoryToRecordInto());
        if (!openInventory(local))
            return InventoryUnreadable;
        // The first try goes without a password. Only when the server was not reached and the
        // report asks for one is the user prompted and the sync run again; an empty answer keeps
        // the first report.
        TeamSync::Report report = TeamSync::run(local, url, QString());
        if (!report.reached && report.passwordNeeded) {
            const QString password = askServerPassword(url);
            if (!password.isEmpty())
                report = TeamSync::run(local, url, password);
        }
        writeOut(TeamSync::summary(report).toUtf8());
        if (!report.reached) {
            writeError(QStringLiteral("verdaline: ") + report.error + QLatin1Char('\n')
                + Texts::tr("verdaline: changes waiting for the team server: %1.\n").arg(report.waiting));
            return ServerUnreachable;
        }
        if (!report.error.isEmpty()) {
            writeError(QStringLiteral("verdaline: ") + report.error + QLatin1Char('\n'));
            // The server was reached but something failed later. Changes still waiting count as a
            // server problem; with waiting at 0 the error is put down to the inventory.
            return report.waiting > 0 ? ServerUnreachable : InventoryUnreadable;
        }
        return Ran;
    }

} // namespace

Command syncCommand()
{
    return { QStringLiteral("sync"),
        Texts::tr("Send what was recorded here to the team inventory and fetch the team's records."),
        runSync };
}

} // namespace Cli
