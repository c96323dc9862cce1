// verdaline: Verdaline Admin from a terminal. No display, no widgets: it
// links the core, and QtGui for the one command that draws (report), which
// runs on the offscreen platform when there is no display. Lab only when it
// sends: it broadcasts.
#include "clicommand.h"
#include "common/programidentity.h"

#include "common/languages.h"
#include "inventory/inventorystore.h"
#include "inventory/teamserver.h"
#include "inventory/teamsync.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <memory>

namespace Cli {

Command listCommand();
Command backupCommand();
Command inventoryCommand();
Command reportCommand();
Command auditCommand();
Command applyCommand();
Command profileCommand();
Command rotateCommand();
Command restoreCommand();
Command driftCommand();
Command syncCommand();

const QList<Command> &commands()
{
    static const QList<Command> table { listCommand(), backupCommand(), inventoryCommand(), reportCommand(),
        auditCommand(), driftCommand(), profileCommand(), applyCommand(), rotateCommand(), restoreCommand(), syncCommand() };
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
        "  --lang CODE    Speak the language CODE: en, es, de or fr (else the locale's).\n"
        "  --inventory postgresql://USER@HOST[:PORT]/DB\n"
        "                 Keep the inventory with the team's server too (else VERDALINE_INVENTORY,\n"
        "                 else the settings). The password comes from ~/.pgpass or is asked for.\n\n"
        "\"verdaline COMMAND --help\" shows the options of a command.\n");
    return text;
}

// Whether the command draws: the first argument that is none of the
// program's own options is "report".
bool drawsPages(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--lang" || argument == "--inventory")
            ++i;
        else if (argument == "--")
            return i + 1 < argc && QByteArray(argv[i + 1]) == "report";
        else if (!argument.startsWith('-'))
            return argument == "report";
    }
    return false;
}

// The commands that only show what the inventory holds: with a team server
// set they show the team's records, fetched before they print.
bool readsInventory(const QStringList &positional)
{
    static const QStringList readers { QStringLiteral("inventory"), QStringLiteral("audit"),
        QStringLiteral("report"), QStringLiteral("drift") };
    if (!readers.contains(positional.value(0)))
        return false;
    return !positional.contains(QLatin1String("-h")) && !positional.contains(QLatin1String("--help"));
}

// One exchange with the team server: what waits here goes there, and the
// team's records come here. The password comes from ~/.pgpass, else it is
// asked for on the terminal once per run and kept in memory only. Edits the
// server refused are told on stderr with both texts.
TeamSync::Report exchangeWithTeam(InventoryStore &local, const QString &url)
{
    static QString password;
    static bool asked = false;
    TeamSync::Report report = TeamSync::run(local, url, password);
    if (!report.reached && report.passwordNeeded && !asked) {
        asked = true;
        password = Cli::askServerPassword(url);
        if (!password.isEmpty())
            report = TeamSync::run(local, url, password);
    }
    for (const InventoryStore::Refusal &r : report.refused)
        Cli::writeError(Cli::Texts::tr("verdaline: the team inventory refused a change made here, it was changed "
                                       "meanwhile: %1 of %2. Yours: \"%3\"; the team's: \"%4\".\n")
                            .arg(TeamSync::whatText(r.what), r.subject, r.mine, r.theirs));
    return report;
}

QString inventoryPath()
{
    return Cli::dataFolder() + QLatin1Char('/') + InventoryStore::fileName();
}

// Before a command that shows the inventory: the team's records are fetched
// into the inventory here. A server that cannot be reached is told, and the
// command shows what this workstation holds. False when the server was
// asked and did not take part: it is not asked again in this run.
bool fetchFromTeam()
{
    const QString url = Cli::teamInventory();
    if (url.isEmpty())
        return true;
    // A workstation new to the team starts with an empty inventory.
    InventoryStore local(Cli::inventoryToRecordInto());
    if (local.open() != InventoryStore::OpenResult::Opened)
        return true; // the command itself tells why
    const TeamSync::Report report = exchangeWithTeam(local, url);
    if (!report.reached)
        Cli::writeError(
            Cli::Texts::tr("verdaline: the team inventory cannot be reached (%1); shown is the inventory kept "
                           "here, changes waiting: %2.\n")
                .arg(report.error, QString::number(report.waiting)));
    else if (!report.error.isEmpty())
        Cli::writeError(Cli::Texts::tr("verdaline: the team inventory: %1; shown is the inventory kept here.\n")
                            .arg(report.error));
    return report.reached && report.error.isEmpty();
}

// With a team server set, what a command recorded goes to the server at
// once; when it does not answer, the changes wait for the next command or
// "verdaline sync", and this says so once.
void sendToTeam()
{
    const QString url = Cli::teamInventory();
    const QString path = inventoryPath();
    if (url.isEmpty() || !QFileInfo::exists(path))
        return;
    InventoryStore local(path);
    if (local.open() != InventoryStore::OpenResult::Opened || (local.isQueueing() && local.waitingCount() == 0))
        return;
    const TeamSync::Report report = exchangeWithTeam(local, url);
    if (!report.reached || !report.error.isEmpty())
        Cli::writeError(Cli::Texts::tr("verdaline: team inventory offline, changes waiting: %1 (%2)\n")
                            .arg(QString::number(report.waiting), report.error));
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing needs a GUI application, which needs a platform: with no
    // display, the offscreen one.
    std::unique_ptr<QCoreApplication> application;
    if (drawsPages(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
            && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The window program's names: the same per-user data folder.
    ProgramIdentity::apply();

    // The program's own options stand before the command; the command and
    // everything after it go to the command as they are. --help wins.
    // --lang takes its code as the next argument or after "=".
    const QStringList arguments = QCoreApplication::arguments();
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList { QStringLiteral("h"), QStringLiteral("help") });
    const QCommandLineOption version(QStringList { QStringLiteral("v"), QStringLiteral("version") });
    const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("CODE"));
    const QCommandLineOption inventory(QStringLiteral("inventory"), QString(), QStringLiteral("URL"));
    parser.addOptions({ help, version, lang, inventory });
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const bool parsed = parser.parse(arguments);
    const QStringList positional = parser.positionalArguments();
    const qsizetype commandAt = arguments.size() - positional.size();
    // "--lang" with nothing after it names no language.
    const bool languageGiven
        = parser.isSet(lang) || (positional.isEmpty() && arguments.last() == QLatin1String("--lang"));
    const QString language = parser.value(lang);
    // Everything the program writes from here on is in its language: the
    // one asked for, else the locale's.
    const bool languageKnown = Languages::known(language);
    Languages::apply(languageKnown ? language : Languages::forLocale(QLocale::system()));
    if (languageGiven && !languageKnown) {
        return Cli::usageError(Cli::Texts::tr("unknown language \"%1\": --lang takes one of %2.")
                                   .arg(language, Languages::codes().join(QStringLiteral(", "))),
            programHelp());
    }
    if (parser.isSet(help)) {
        Cli::writeOut(programHelp().toUtf8());
        return Cli::Ran;
    }
    if (parser.isSet(version)) {
        Cli::writeOut(ProgramIdentity::versionLine().toUtf8());
        return Cli::Ran;
    }
    if (!parsed) {
        // Named as given: the first argument before the command that is none
        // of the program's own options.
        const QStringList own { QStringLiteral("-h"), QStringLiteral("--help"), QStringLiteral("-v"),
            QStringLiteral("--version"), QStringLiteral("--") };
        QString given = parser.unknownOptionNames().value(0);
        for (qsizetype i = 1; i < commandAt; ++i) {
            const QString &option = arguments.at(i);
            if (option == QLatin1String("--lang") || option == QLatin1String("--inventory")) {
                ++i;
                continue;
            }
            if (!own.contains(option) && !option.startsWith(QLatin1String("--lang="))
                && !option.startsWith(QLatin1String("--inventory="))) {
                given = option;
                break;
            }
        }
        return Cli::usageError(Cli::Texts::tr("unknown option \"%1\".").arg(given), programHelp());
    }
    if (parser.isSet(inventory)) {
        // Checked here, before anything runs: a URL with a password in it
        // is refused whatever the command.
        QString message;
        if (!TeamServer::parse(parser.value(inventory), &message))
            return Cli::usageError(message, programHelp());
        qputenv("VERDALINE_INVENTORY", parser.value(inventory).toUtf8());
    } else if (const QString given = qEnvironmentVariable("VERDALINE_INVENTORY"); !given.isEmpty()) {
        QString message;
        if (!TeamServer::parse(given, &message))
            return Cli::usageError(QStringLiteral("VERDALINE_INVENTORY: ") + message, programHelp());
    }
    if (positional.isEmpty())
        return Cli::usageError(Cli::Texts::tr("no command given."), programHelp());
    const QString name = positional.first();
    for (const Cli::Command &c : Cli::commands()) {
        if (c.name != name)
            continue;
        // A server that failed the fetch is not tried again after the
        // command: that would wait out a second timeout and tell it twice.
        const bool teamTookPart = !readsInventory(positional) || fetchFromTeam();
        const int status = c.run(positional);
        if (name != QLatin1String("sync") && teamTookPart)
            sendToTeam();
        return status;
    }
    return Cli::usageError(Cli::Texts::tr("unknown command \"%1\".").arg(name), programHelp());
}
