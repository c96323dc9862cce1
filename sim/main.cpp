// verdaline-sim: simulated controllers and a simulated scheduling host for
// Verdaline Admin's tests, its demo and for trying the tool without hardware.
// README.md in this folder describes the configuration.

#include "requestlog.h"
#include "simconfig.h"
#include "simulator.h"
#include "stopsignal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <cstdio>

namespace {

// Returns the exit status, so a caller can report and leave in one statement. Errors go to stderr,
// which keeps them apart from the ready line on stdout.
int fail(const QString &text)
{
    std::fprintf(stderr, "verdaline-sim: %s\n", text.toLocal8Bit().constData());
    return 1;
}

} // namespace

// Merges the file and the command line into one JSON object before anything is checked, so both
// pass through the same reader and get the same error messages. The simulator starts only after
// that reader has accepted the whole configuration.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("verdaline-sim"));
    // A peer that goes away mid-reply must not end the program.
    std::signal(SIGPIPE, SIG_IGN);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated Verdaline controllers and scheduling host (see sim/README.md)."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("CONFIG.json"), QStringLiteral("Configuration file (optional with --controller)."));
    const QCommandLineOption logOption(QStringLiteral("log"),
                                       QStringLiteral("Append one JSON line per request received to FILE."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption controllerOption(
        QStringLiteral("controller"),
        QStringLiteral("Add a controller: NAME@ADDRESS[:HTTPPORT][,key=value...] with the keys of a controller "
                       "in the file, e.g. Garden@127.0.0.11:8080,fault=late,lateMs=5000. May be repeated."),
        QStringLiteral("CONTROLLER"));
    const QCommandLineOption scaleOption(QStringLiteral("time-scale"),
                                         QStringLiteral("Cycle time runs N times faster (overrides the file)."),
                                         QStringLiteral("N"));
    const QCommandLineOption portOption(QStringLiteral("discovery-port"),
                                        QStringLiteral("UDP port for discovery requests (default 8089)."),
                                        QStringLiteral("PORT"));
    parser.addOption(logOption);
    parser.addOption(controllerOption);
    parser.addOption(scaleOption);
    parser.addOption(portOption);
    // process() ends the program itself for --help and for unknown options, so the code below sees
    // only options declared above.
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return fail(QStringLiteral("one configuration file at most"));
    if (positional.isEmpty() && !parser.isSet(controllerOption))
        return fail(QStringLiteral("give a configuration file or --controller (see --help)"));

    QJsonObject root;
    if (!positional.isEmpty()) {
        QFile file(positional.first());
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
        QJsonParseError parseError;
        // Reads at most 4 MiB; a longer file is cut off there and its JSON normally no longer
        // parses.
        const QJsonDocument doc = QJsonDocument::fromJson(file.read(4 * 1024 * 1024), &parseError);
        if (!doc.isObject())
            return fail(QStringLiteral("%1 is not a JSON object: %2").arg(file.fileName(), parseError.errorString()));
        root = doc.object();
    }
    QJsonArray controllers = root.value(QStringLiteral("controllers")).toArray();
    // Command-line controllers are appended after those of the file, and error messages count them
    // together: with two entries in the file, the first --controller is reported as
    // controllers[2].
    for (const QString &argument : parser.values(controllerOption)) {
        QJsonObject c;
        QString error;
        if (!SimConfigReader::controllerFromArgument(argument, &c, &error))
            return fail(error);
        controllers.append(c);
    }
    root.insert(QStringLiteral("controllers"), controllers);
    // insert() replaces a value from the file, which is how the option wins. The value goes in as
    // text, and the reader accepts a number written as text.
    if (parser.isSet(scaleOption))
        root.insert(QStringLiteral("timeScale"), parser.value(scaleOption));
    if (parser.isSet(portOption))
        root.insert(QStringLiteral("discoveryPort"), parser.value(portOption));

    SimConfig config;
    QString error;
    QStringList warnings;
    const bool ok = SimConfigReader::read(root, &config, &error, &warnings);
    // Printed before the result is checked, so a mistyped key is shown even when the configuration
    // is then refused.
    for (const QString &w : std::as_const(warnings))
        RequestLog::note(w);
    if (!ok)
        return fail(error);

    // The handlers go in before the simulator starts, so a failure here ends the program before
    // start() is called.
    StopSignal stop;
    if (!stop.install())
        return fail(QStringLiteral("cannot install the stop signal handlers"));

    Simulator simulator(config);
    if (!simulator.start(parser.value(logOption), &error))
        return fail(error);

    // Comes after start() has succeeded, since a waiting program takes this line as its cue. The
    // flush matters when stdout is a pipe: the line would otherwise sit in the buffer while the
    // event loop runs.
    std::fprintf(stdout, "verdaline-sim ready\n");
    std::fflush(stdout);
    const int code = app.exec();
    RequestLog::note(QStringLiteral("stopped"));
    return code;
}
