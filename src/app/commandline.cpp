#include "app/commandline.h"

#include "common/programidentity.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace CommandLine {

Outcome evaluate(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return {};
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
        "Finds Verdaline 8 irrigation controllers on the local network, reads and writes their\n"
        "configuration and tests their relays. Started without options it opens its main\n"
        "window and broadcasts a discovery request (UDP port 8088 in, 8089 out)."));
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
        QCoreApplication::translate("CommandLine", "Show this help and end."));
    const QCommandLineOption version({ QStringLiteral("v"), QStringLiteral("version") },
        QCoreApplication::translate("CommandLine", "Show the program's version and end."));
    parser.addOption(help);
    parser.addOption(version);
    // Qt's own options (-style, -platform ...) and anything unknown are not
    // ours to refuse.
    // "-reverse" is Qt's option, not -r -e -v ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.parse(arguments);

    Outcome out;
    const QString program = QFileInfo(arguments.first()).fileName();
    if (parser.isSet(help)) {
        out.exit = true;
        QString text = parser.helpText();
        // The usage line names the program by its file name alone, as it
        // was started (Qt writes the whole path, or a placeholder when there
        // is no application object yet).
        const QString written = QCoreApplication::instance() ? QCoreApplication::arguments().value(0)
                                                             : QStringLiteral("<executable_name>");
        if (const qsizetype at = written.isEmpty() ? -1 : text.indexOf(written); at >= 0)
            text.replace(at, written.size(), program);
        out.text = text;
    } else if (parser.isSet(version)) {
        out.exit = true;
        out.text = ProgramIdentity::versionLine();
    }
    return out;
}

} // namespace CommandLine
