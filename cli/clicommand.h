#pragma once

#include "discovery/controllerlisting.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class DeviceRows;
class InventoryStore;
class QCommandLineParser;

// The subcommands of verdaline. Each is one entry of the table that
// cliCommands() gives (main.cpp): a name, the line the program's help shows
// for it and the function that runs it. A new subcommand is a new entry.
namespace Cli {

// The command line's texts: Texts::tr() translates in the context "Cli".
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

enum ExitCode {
    Ran = 0, // it ran, whatever it found
    UsageError = 1, // the message and the help went to stderr
    PortTaken = 2, // UDP 8088 is taken (nothing was sent), or the folder cannot be written
    SomeFailed = 3, // backup: a controller could not be saved (see summary.csv); drift: one could not be read
    SomeChanged = 4, // drift: a controller changed since its backup
    InventoryUnreadable = 5, // inventory: the inventory file cannot be read
    ServerUnreachable = 6, // sync: the team server cannot be reached
};

struct Command
{
    QString name;
    QString summary;
    // arguments: the command's own name first ("list"), then its options.
    std::function<int(const QStringList &arguments)> run;
};

const QList<Command> &commands();

// Text for a terminal or a pipe, in UTF-8.
void writeOut(const QByteArray &bytes);
void writeError(const QString &text);

// The command's help: parser's options under a usage line naming the command.
QString helpText(const QCommandLineParser &parser, const QString &command);
// The message and the command's help on stderr; gives UsageError.
int usageError(const QString &message, const QString &help);

// The command's -h, --help; parseArguments() answers it.
void addHelpOption(QCommandLineParser &parser);
// Parses the command's arguments (its own name first). GoOn when the
// command is to run; else it is done, with this status: its help printed
// (Ran), or a usage error told (UsageError).
constexpr int GoOn = -1;
int parseArguments(QCommandLineParser &parser, const QStringList &arguments);

// The options every command that lists controllers takes: --probe RANGES
// (repeatable), --no-broadcast and --wait SECONDS.
void addListingOptions(QCommandLineParser &parser);
// False, with the message, when a value cannot be used.
bool readListingOptions(
    const QCommandLineParser &parser, ControllerListing::Options *options, QString *message);

// How a command prints its records: --format text|csv|json.
enum class Shape { Text, Csv, Json };

// Adds --format FORMAT (default text); description names the columns.
QCommandLineOption addFormatOption(QCommandLineParser &parser, const QString &description);
// The shape --format asks for; nothing, with the usage message, when it
// names none of the three.
std::optional<Shape> readFormat(
    const QCommandLineParser &parser, const QCommandLineOption &format, QString *message);
// One of the three renderings, as shape asks.
template <typename Text, typename Csv, typename Json>
QByteArray shaped(Shape shape, Text text, Csv csv, Json json)
{
    switch (shape) {
    case Shape::Csv:
        return csv();
    case Shape::Json:
        return json();
    case Shape::Text:
        break;
    }
    return text();
}

// The window program's data folder: its own folder when that holds a data
// file (a portable copy beside this one), else the per-user one. Only read.
QString dataFolder();
// The inventory file of the data folder, to record into: the folder is made
// when it is missing (an account where the window program never ran), so
// that the file can be created.
QString inventoryToRecordInto();

// Lists the controllers as `verdaline list` does, the remote devices from
// the program's data folder first. Gives Ran with the rows in rows, or
// PortTaken after telling so on stderr. rows must stay alive until then.
int listControllers(const ControllerListing::Options &options, DeviceRows *rows);

// Opens the window program's inventory. False, after telling why on stderr,
// when it cannot be used; a damaged file is left as it is (the window offers
// to set it aside).
bool openInventory(InventoryStore &store);

// The team server's URL: --inventory before the command (main() puts it in
// VERDALINE_INVENTORY for the run), else VERDALINE_INVENTORY, else the
// settings; empty when the inventory is this workstation's alone.
QString teamInventory();
// Asks for the team server's password on the terminal, without echo; empty
// when there is no terminal.
QString askServerPassword(const QString &url);

// --site NAME of the commands that record what they hear.
void addSiteOption(QCommandLineParser &parser);
// Records the rows into the inventory, in the --site given, else in the site
// the window would pick. A failure is told on stderr and changes nothing
// else: the command goes on. rows are those listControllers() gave.
void recordListing(const QCommandLineParser &parser, const DeviceRows &rows, QString *site);

} // namespace Cli
