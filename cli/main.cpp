// verdaline: Verdaline Admin from a terminal. No display, no widgets: it
// links the core only. Lab only when it sends: it broadcasts.
#include "clicommand.h"
#include "common/programidentity.h"

#include <QCoreApplication>

namespace Cli {

Command listCommand();
Command backupCommand();

const QList<Command> &commands()
{
    static const QList<Command> table { listCommand(), backupCommand() };
    return table;
}

} // namespace Cli

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Cli", text);
}

QString programHelp()
{
    QString text
        = tr("Usage: verdaline COMMAND [options]\n"
             "Verdaline Admin from a terminal: finds Verdaline 8 irrigation controllers on the local\n"
             "network and at the addresses given, without a window.\n\n"
             "Commands:\n");
    qsizetype width = 0;
    for (const Cli::Command &c : Cli::commands())
        width = std::max(width, c.name.size());
    for (const Cli::Command &c : Cli::commands())
        text += QStringLiteral("  ") + c.name.leftJustified(width + 2) + c.summary + QLatin1Char('\n');
    text += tr("\nOptions:\n"
               "  -h, --help     Show this help and end.\n"
               "  -v, --version  Show the program's version and end.\n\n"
               "\"verdaline COMMAND --help\" shows the options of a command.\n");
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The window program's names: the same per-user data folder.
    ProgramIdentity::apply();

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // The program's own options stand before the command; --help wins.
    qsizetype commandAt = 0;
    while (commandAt < arguments.size() && arguments.at(commandAt).startsWith(QLatin1Char('-')))
        ++commandAt;
    const QStringList own = arguments.mid(0, commandAt);
    const auto has = [&own](const char *shortName, const char *longName) {
        return own.contains(QLatin1String(shortName)) || own.contains(QLatin1String(longName));
    };
    if (has("-h", "--help")) {
        Cli::writeOut(programHelp().toUtf8());
        return Cli::Ran;
    }
    if (has("-v", "--version")) {
        Cli::writeOut(ProgramIdentity::versionLine().toUtf8());
        return Cli::Ran;
    }
    if (!own.isEmpty())
        return Cli::usageError(tr("unknown option \"%1\".").arg(own.first()), programHelp());
    if (commandAt >= arguments.size())
        return Cli::usageError(tr("no command given."), programHelp());
    const QString name = arguments.at(commandAt);
    for (const Cli::Command &c : Cli::commands()) {
        if (c.name == name)
            return c.run(arguments.mid(commandAt));
    }
    return Cli::usageError(tr("unknown command \"%1\".").arg(name), programHelp());
}
