/*
 * Gives the subcommands their common steps. A command fills a parser through the add functions,
 * hands it to parseArguments() and goes on only at GoOn; the read functions then look values up
 * among the options registered earlier, so adding comes before parsing and parsing before reading.
 * The rows listControllers() collects can go on to recordListing(). Messages and prompts go to
 * stderr, so piped output holds none of them.
 */
#include "clicommand.h"

#include "discovery/addressranges.h"
#include "discovery/devicediscovery.h"
#include "inventory/inventoryrecorder.h"
#include "inventory/inventorystore.h"
#include "platform/qtdatagramsocket.h"
#include "platform/qtservices.h"
#include "settings/programsettings.h"
#include "state/remotedevice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QLocale>
#include <QStandardPaths>

#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace Cli {

namespace {

    QCommandLineOption probeOption()
    {
        return QCommandLineOption(QStringLiteral("probe"),
            Texts::tr(
                "Also send the request to each address of RANGES (unicast; for controllers behind a router): "
                "addresses, ranges such as 192.168.2.10-20 or 192.168.2.10-192.168.3.40, networks such as "
                "192.168.2.0/24 (/16 to /32), separated by blanks or commas; at most 65,536 addresses in "
                "all. "
                "May be given more than once."),
            QStringLiteral("RANGES"));
    }

    QCommandLineOption noBroadcastOption()
    {
        return QCommandLineOption(QStringLiteral("no-broadcast"),
            Texts::tr("Send no broadcast: only the addresses given with --probe are asked."));
    }

    QCommandLineOption waitOption()
    {
        return QCommandLineOption(QStringLiteral("wait"),
            Texts::tr("Take answers for SECONDS (0.1 to 60, default 2) after the last request of a probe, or "
                      "after the start."),
            QStringLiteral("SECONDS"), QStringLiteral("2"));
    }

} // namespace

void writeOut(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void writeError(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

QString helpText(const QCommandLineParser &parser, const QString &command)
{
    QString text = parser.helpText();
    // Qt's usage line (in the language in force) names the program by the
    // path it was started with; it names the command too.
    const QString started = QCoreApplication::arguments().value(0);
    // Only the first line is searched, so the same path further down is left alone. With
    // "/opt/bin/verdaline" and the command "list", "Usage: /opt/bin/verdaline [options]" becomes
    // "Usage: verdaline list [options]". An empty name would be found at 0, hence the check before
    // replacing.
    const qsizetype at = text.left(text.indexOf(QLatin1Char('\n'))).indexOf(started);
    if (!started.isEmpty() && at >= 0)
        text.replace(at, started.size(), QStringLiteral("verdaline ") + command);
    return text;
}

int usageError(const QString &message, const QString &help)
{
    writeError(QStringLiteral("verdaline: ") + message + QStringLiteral("\n\n") + help);
    return UsageError;
}

void addHelpOption(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(
        { QStringLiteral("h"), QStringLiteral("help") }, Texts::tr("Show this help and end.")));
}

int parseArguments(QCommandLineParser &parser, const QStringList &arguments)
{
    const QString command = arguments.value(0);
    // parse() takes the first entry for the program's name, so "verdaline" replaces the command's
    // name there. Errors are answered before --help: an unknown option beside --help gives
    // UsageError.
    if (!parser.parse(QStringList { QStringLiteral("verdaline") } + arguments.mid(1)))
        return usageError(parser.errorText(), helpText(parser, command));
    if (parser.isSet(QStringLiteral("help"))) {
        writeOut(helpText(parser, command).toUtf8());
        return Ran;
    }
    return GoOn;
}

void addListingOptions(QCommandLineParser &parser)
{
    parser.addOption(probeOption());
    parser.addOption(noBroadcastOption());
    parser.addOption(waitOption());
}

bool readListingOptions(
    const QCommandLineParser &parser, ControllerListing::Options *options, QString *message)
{
    const QStringList probes = parser.values(QStringLiteral("probe"));
    // Without --probe the list ends up empty, whatever it held before. Repeated --probe values are
    // joined by blanks and so parsed, or refused, as one list.
    options->probe.clear();
    if (!probes.isEmpty()) {
        QString rangeMessage;
        if (!AddressRanges::parse(probes.join(QLatin1Char(' ')), &options->probe, &rangeMessage)) {
            *message = QStringLiteral("--probe: ") + rangeMessage;
            return false;
        }
    }
    options->broadcast = !parser.isSet(QStringLiteral("no-broadcast"));
    const QString wait = parser.value(QStringLiteral("wait"));
    bool ok = false;
    // The C locale keeps "0.5" valid where the user's language writes a decimal comma.
    const double seconds = QLocale::c().toDouble(wait, &ok);
    // Written as a negated range so that "nan", which compares false with both bounds, is refused
    // too. By now probe and broadcast are already set, so after a false the options are only
    // partly filled.
    if (!ok || !(seconds >= 0.1 && seconds <= 60)) {
        *message = Texts::tr("--wait takes a number of seconds from 0.1 to 60, not \"%1\".").arg(wait);
        return false;
    }
    // Adding 0.5 before the cast rounds to the nearest millisecond: 0.1236 gives 124.1 and so 124,
    // where the cast alone would give 123. The check above keeps the result between 100 and 60000.
    options->waitMs = int(seconds * 1000 + 0.5);
    return true;
}

QString dataFolder()
{
    return QtAppPaths::choose(QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString inventoryToRecordInto()
{
    const QString folder = dataFolder();
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + InventoryStore::fileName();
}

int listControllers(const ControllerListing::Options &options, DeviceRows *rows)
{
    RemoteDeviceStore remotes;
    RemoteDevice buffer;
    remotes.loadRemoteDevices(dataFolder(), buffer);

    DeviceDiscovery discovery(std::make_unique<QtDatagramSocket>());
    ControllerListing listing(discovery, options);
    if (!listing.start(remotes)) {
        writeError(
            Texts::tr("verdaline: UDP port %1 is taken, so no controller's answer can be received. A running "
                      "Verdaline Admin window holds it: quit Verdaline Admin, then try again.\n")
                .arg(discovery.localPort()));
        return PortTaken;
    }
    QEventLoop loop;
    QObject::connect(&listing, &ControllerListing::finished, &loop, &QEventLoop::quit);
    // Should the listing have finished within start(), its signal went by before the connection
    // was made, and entering the loop would wait for it forever.
    if (!listing.isFinished())
        loop.exec();
    *rows = discovery.rows();
    return Ran;
}

QString teamInventory()
{
    const QString given = qEnvironmentVariable("VERDALINE_INVENTORY");
    // A variable set to nothing counts as unset: the settings decide then too.
    return given.isEmpty() ? readTeamInventory(dataFolder()) : given;
}

QString askServerPassword(const QString &url)
{
    // Without a terminal nothing is prompted or read, so input piped to the command is not taken
    // for a password.
    if (!::isatty(STDIN_FILENO))
        return QString();
    writeError(Texts::tr("Password for the team inventory %1: ").arg(url));
    termios before {};
    const bool quiet = ::tcgetattr(STDIN_FILENO, &before) == 0;
    // Echo is a setting of the terminal, not of this process, and would stay off after the program
    // ends; it is changed only when the old state was read and can be put back.
    if (quiet) {
        termios silent = before;
        silent.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    std::string line;
    std::getline(std::cin, line);
    if (quiet)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &before);
    writeError(QStringLiteral("\n"));
    return QString::fromStdString(line);
}

bool openInventory(InventoryStore &store)
{
    const InventoryStore::OpenResult result = store.open();
    if (result == InventoryStore::OpenResult::Opened)
        return true;
    QString message = QStringLiteral("verdaline: ") + store.errorText() + QLatin1Char('\n');
    if (result == InventoryStore::OpenResult::Corrupt)
        message += Texts::tr(
            "verdaline: the file is left as it is. The Verdaline Admin window offers to set it aside "
            "under a dated name and start a new inventory.\n");
    writeError(message);
    return false;
}

QCommandLineOption addFormatOption(QCommandLineParser &parser, const QString &description)
{
    // The default makes value() give "text" when --format is absent, so readFormat() needs no case
    // for that. The option is returned because readFormat() looks it up by this object, not by
    // name.
    const QCommandLineOption format(
        QStringLiteral("format"), description, QStringLiteral("FORMAT"), QStringLiteral("text"));
    parser.addOption(format);
    return format;
}

std::optional<Shape> readFormat(
    const QCommandLineParser &parser, const QCommandLineOption &format, QString *message)
{
    const QString shape = parser.value(format);
    if (shape == QLatin1String("text"))
        return Shape::Text;
    if (shape == QLatin1String("csv"))
        return Shape::Csv;
    if (shape == QLatin1String("json"))
        return Shape::Json;
    *message = Texts::tr("--format takes text, csv or json, not \"%1\".").arg(shape);
    return std::nullopt;
}

// Has no default value, so without --site recordListing() passes on an empty name and
// InventoryRecorder makes the choice. addTargetOptions() registers the same name with another
// meaning, and a parser takes a name only once: a command can use one of the two, not both.
void addSiteOption(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(QStringLiteral("site"),
        Texts::tr(
            "Record the controllers heard in the site NAME of the inventory (a controller that already "
            "belongs "
            "to another site stays there). Default: the site whose known controllers answered most, else the "
            "one used last."),
        QStringLiteral("NAME")));
}

void recordListing(const QCommandLineParser &parser, const DeviceRows &rows, QString *site)
{
    InventoryStore store(inventoryToRecordInto());
    // openInventory() has told the reason already; the line here adds what it means for the
    // command. site keeps the value the caller gave it.
    if (!openInventory(store)) {
        writeError(Texts::tr("verdaline: the controllers are not recorded in the inventory.\n"));
        return;
    }
    const QString chosen = parser.value(QStringLiteral("site"));
    if (!InventoryRecorder::recordListing(store, rows, chosen, QDateTime::currentDateTimeUtc(), site))
        writeError(QStringLiteral("verdaline: ") + store.errorText() + QLatin1Char('\n')
            + Texts::tr("verdaline: the controllers are not recorded in the inventory.\n"));
}

} // namespace Cli
