#include "clicommand.h"

#include "discovery/addressranges.h"
#include "discovery/devicediscovery.h"
#include "platform/qtdatagramsocket.h"
#include "platform/qtservices.h"
#include "state/remotedevice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QStandardPaths>

#include <cstdio>

namespace Cli {

namespace {

    QString tr(const char *text)
    {
        return QCoreApplication::translate("Cli", text);
    }

    QCommandLineOption probeOption()
    {
        return QCommandLineOption(QStringLiteral("probe"),
            tr("Also send the request to each address of RANGES (unicast; for controllers behind a router): "
               "addresses, ranges such as 192.168.2.10-20 or 192.168.2.10-192.168.3.40, networks such as "
               "192.168.2.0/24 (/16 to /32), separated by blanks or commas; at most 65,536 addresses in all. "
               "May be given more than once."),
            QStringLiteral("RANGES"));
    }

    QCommandLineOption noBroadcastOption()
    {
        return QCommandLineOption(QStringLiteral("no-broadcast"),
            tr("Send no broadcast: only the addresses given with --probe are asked."));
    }

    QCommandLineOption waitOption()
    {
        return QCommandLineOption(QStringLiteral("wait"),
            tr("Take answers for SECONDS (0.1 to 60, default 2) after the last request of a probe, or "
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
    // Qt names only the program in the usage line.
    const qsizetype options = text.indexOf(QLatin1String(" [options]"));
    if (text.startsWith(QLatin1String("Usage: ")) && options > 0)
        text.replace(0, options, QStringLiteral("Usage: verdaline ") + command);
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
        { QStringLiteral("h"), QStringLiteral("help") }, tr("Show this help and end.")));
}

int parseArguments(QCommandLineParser &parser, const QStringList &arguments)
{
    const QString command = arguments.value(0);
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
    const double seconds = QLocale::c().toDouble(wait, &ok);
    if (!ok || !(seconds >= 0.1 && seconds <= 60)) {
        *message = tr("--wait takes a number of seconds from 0.1 to 60, not \"%1\".").arg(wait);
        return false;
    }
    options->waitMs = int(seconds * 1000 + 0.5);
    return true;
}

QString dataFolder()
{
    return QtAppPaths::choose(QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

int listControllers(const ControllerListing::Options &options, DeviceRows *rows)
{
    RemoteDeviceStore remotes;
    RemoteDevice buffer;
    remotes.loadRemoteDevices(dataFolder(), buffer);

    DeviceDiscovery discovery(std::make_unique<QtDatagramSocket>());
    ControllerListing listing(discovery, options);
    if (!listing.start(remotes)) {
        writeError(tr("verdaline: UDP port %1 is taken, so no controller's answer can be received. A running "
                      "Verdaline Admin window holds it: quit Verdaline Admin, then try again.\n")
                       .arg(discovery.localPort()));
        return PortTaken;
    }
    QEventLoop loop;
    QObject::connect(&listing, &ControllerListing::finished, &loop, &QEventLoop::quit);
    if (!listing.isFinished())
        loop.exec();
    *rows = discovery.rows();
    return Ran;
}

} // namespace Cli
