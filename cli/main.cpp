// verdaline: Verdaline Admin from a terminal. No display, no widgets: it
// links the core only. Lab only when it sends: it broadcasts.
#include "clicommand.h"

#include "common/languages.h"

#include <QCoreApplication>

namespace Cli {

Command listCommand();
Command backupCommand();
Command inventoryCommand();

const QList<Command> &commands()
{
    static const QList<Command> table { listCommand(), backupCommand(), inventoryCommand() };
    return table;
}

} // namespace Cli

namespace {

QString programHelp()
{
    QString text = Cli::Texts::tr(
        "Usage: verdaline COMMAND [options]\n"
        "Verdaline Admin from a terminal: finds Verdaline 8 irrigation controllers on the local\n"
        "network and at the addresses given, without a window.\n\n"
        "Commands:\n");
    qsizetype width = 0;
    for (const Cli::Command &c : Cli::commands())
        width = std::max(width, c.name.size());
    for (const Cli::Command &c : Cli::commands())
        text += QStringLiteral("  ") + c.name.leftJustified(width + 2) + c.summary + QLatin1Char('\n');
    text += Cli::Texts::tr(
        "\nOptions:\n"
        "  -h, --help     Show this help and end.\n"
        "  -v, --version  Show the program's version and end.\n"
        "  --lang CODE    Speak the language CODE: en, es, de or fr (else the locale's).\n\n"
        "\"verdaline COMMAND --help\" shows the options of a command.\n");
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The window program's names: the same per-user data folder.
    QCoreApplication::setApplicationName(QStringLiteral("Verdaline Admin"));
    QCoreApplication::setOrganizationName(QStringLiteral("Verdaline"));

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // The program's own options stand before the command; --help wins.
    // --lang takes its code as the next argument or after "=".
    QStringList own;
    QString language;
    bool languageGiven = false;
    qsizetype commandAt = 0;
    while (commandAt < arguments.size() && arguments.at(commandAt).startsWith(QLatin1Char('-'))) {
        const QString &option = arguments.at(commandAt++);
        if (option == QLatin1String("--lang")) {
            languageGiven = true;
            language = arguments.value(commandAt++);
        } else if (option.startsWith(QLatin1String("--lang="))) {
            languageGiven = true;
            language = option.mid(7);
        } else {
            own << option;
        }
    }
    commandAt = std::min(commandAt, arguments.size());
    // Everything the program writes from here on is in its language: the
    // one asked for, else the locale's.
    const bool languageKnown = Languages::known(language);
    Languages::apply(languageKnown ? language : Languages::forLocale(QLocale::system()));
    if (languageGiven && !languageKnown) {
        return Cli::usageError(Cli::Texts::tr("unknown language \"%1\": --lang takes one of %2.")
                                   .arg(language, Languages::codes().join(QStringLiteral(", "))),
            programHelp());
    }
    const auto has = [&own](const char *shortName, const char *longName) {
        return own.contains(QLatin1String(shortName)) || own.contains(QLatin1String(longName));
    };
    if (has("-h", "--help")) {
        Cli::writeOut(programHelp().toUtf8());
        return Cli::Ran;
    }
    if (has("-v", "--version")) {
        Cli::writeOut(Cli::versionText().toUtf8());
        return Cli::Ran;
    }
    if (!own.isEmpty())
        return Cli::usageError(Cli::Texts::tr("unknown option \"%1\".").arg(own.first()), programHelp());
    if (commandAt >= arguments.size())
        return Cli::usageError(Cli::Texts::tr("no command given."), programHelp());
    const QString name = arguments.at(commandAt);
    for (const Cli::Command &c : Cli::commands()) {
        if (c.name == name)
            return c.run(arguments.mid(commandAt));
    }
    return Cli::usageError(Cli::Texts::tr("unknown command \"%1\".").arg(name), programHelp());
}
