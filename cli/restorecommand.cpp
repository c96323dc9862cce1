#include "clicommand.h"
#include "fleettargets.h"

#include "common/dottedquad.h"
#include "config/configurationfile.h"
#include "device/controllerclient.h"
#include "fleet/restore.h"
#include "inventory/inventorystore.h"
#include "platform/qthttpfetch.h"
#include "settings/programsettings.h"
#include "settings/settingsfile.h"
#include "state/devicesession.h"
#include "state/saveddevice.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <QCoro/QCoroTask>

#include <memory>

namespace Cli {

namespace {

    // Restoring is refused, or the controller did not end as the backup.
    constexpr int Failed = SomeFailed;

    // For exits before Restore::run only: the help text promises that status 1 means nothing was
    // sent. A failure after that point has to return Failed instead.
    int refuse(const QString &message)
    {
        writeError(QStringLiteral("verdaline: ") + message + QLatin1Char('\n'));
        return UsageError;
    }

    QString previewText(const QList<Restore::Field> &fields)
    {
        qsizetype keyWidth = QStringLiteral("field").size();
        qsizetype liveWidth = QStringLiteral("live").size();
        for (const Restore::Field &f : fields) {
            keyWidth = std::max(keyWidth, f.key.size());
            liveWidth = std::max(liveWidth, f.live.size());
        }
        QString out = QStringLiteral("  ") + QStringLiteral("field").leftJustified(keyWidth + 2)
            + QStringLiteral("live").leftJustified(liveWidth + 2) + QStringLiteral("backup\n");
        for (const Restore::Field &f : fields) {
            const QString backup
                = f.kept ? Texts::tr("%1 (not taken: %2 is kept)").arg(f.backup, f.live) : f.backup;
            out += (f.differs ? QStringLiteral("* ") : QStringLiteral("  ")) + f.key.leftJustified(keyWidth + 2)
                + f.live.leftJustified(liveWidth + 2) + backup + QLatin1Char('\n');
        }
        return out;
    }

    // The audit entries and the replacement, in the inventory opened before
    // the controller was read (none: there is no inventory). A failure is
    // told and changes nothing else.
    void audit(InventoryStore *store, const ConfigurationFile &file, const DeviceSession &session,
        const ConfigSnapshot &live, const QList<Restore::Field> &fields, const Restore::Result &result)
    {
        if (!store)
            return;
        QString error;
        if (!Restore::record(*store, file.configuration, live, session.deviceIp, session.devicePort, fields, result,
                QDateTime::currentDateTimeUtc(), &error)) {
            writeError(QStringLiteral("verdaline: ") + error + QLatin1Char('\n'));
            writeError(Texts::tr("verdaline: the audit log could not be written.\n"));
        }
    }

    int runRestore(const QStringList &arguments)
    {
        QCommandLineParser parser;
        parser.setApplicationDescription(Texts::tr(
            "Restores the configuration FILE (a backup) onto the controller at ADDRESS: it reads the\n"
            "controller, prints each field with its live value and the backup's (* where they differ),\n"
            "asks, then sends the changes the configuration window's update would send, restarts the\n"
            "controller and reads every field back. The MAC address is never written. The password is\n"
            "the one saved in Verdaline Admin for the backup's controller, else the default password.\n\n"
            "Exit status: 0 when every field was restored and verified (or with --dry-run, or when the\n"
            "question is answered no), 3 when the restore failed or the controller was not reachable, 1 on\n"
            "a usage error, a refusal or a question that cannot be asked (no terminal and no --yes; nothing\n"
            "was sent then), 5 when the inventory cannot be read."));
        addHelpOption(parser);
        const QCommandLineOption to(QStringLiteral("to"),
            Texts::tr("The controller to restore onto, at ADDRESS (port 80 unless given)."),
            QStringLiteral("ADDRESS[:PORT]"));
        const QCommandLineOption dryRun(QStringLiteral("dry-run"),
            Texts::tr("Read the controller and print the preview; send nothing after the read."));
        const QCommandLineOption yes(QStringLiteral("yes"), Texts::tr("Do not ask: restore."));
        const QCommandLineOption replacement(QStringLiteral("replacement"),
            Texts::tr("The controller replaces the backup's: restore although its MAC address differs."));
        const QCommandLineOption keepAddress(QStringLiteral("keep-address"),
            Texts::tr("Keep the controller's static address where it differs from the backup's."));
        const QCommandLineOption takeAddress(QStringLiteral("take-address"),
            Texts::tr("Give the controller the backup's static address, and find it there after the restart."));
        parser.addOptions({ to, dryRun, yes, replacement, keepAddress, takeAddress });
        parser.addPositionalArgument(QStringLiteral("FILE"), Texts::tr("The backup: a configuration file."));

        const QString command = arguments.value(0);
        if (const int status = parseArguments(parser, arguments); status != GoOn)
            return status;
        const QStringList files = parser.positionalArguments();
        if (files.isEmpty())
            return usageError(Texts::tr("no FILE given."), helpText(parser, command));
        if (files.size() > 1)
            return usageError(Texts::tr("unexpected argument \"%1\".").arg(files.at(1)), helpText(parser, command));
        if (!parser.isSet(to))
            return usageError(Texts::tr("--to ADDRESS[:PORT] is required."), helpText(parser, command));
        if (parser.isSet(keepAddress) && parser.isSet(takeAddress))
            return usageError(
                Texts::tr("give --keep-address or --take-address, not both."), helpText(parser, command));
        const QString target = parser.value(to);
        const QString host = target.section(QLatin1Char(':'), 0, 0);
        const QString portText = target.contains(QLatin1Char(':')) ? target.section(QLatin1Char(':'), 1) : QStringLiteral("80");
        bool portOk = false;
        const int port = portText.toInt(&portOk);
        if (!DottedQuad::read(host) || !portOk || port < 1 || port > 65535)
            return usageError(Texts::tr("--to takes ADDRESS[:PORT], not \"%1\".").arg(target), helpText(parser, command));

        ConfigurationFile file;
        QString message;
        if (!ConfigurationFile::read(files.first(), &file, &message))
            return refuse(message);

        // Everything that can refuse the run does so before the controller
        // is asked: the question that cannot be asked, and the inventory
        // (kept open for the audit entries) that cannot be read. No
        // inventory yet is none: a restore does not make one.
        const bool ask = !parser.isSet(dryRun) && !parser.isSet(yes);
        if (ask && !terminalAvailable())
            return refuse(Texts::tr("no terminal to ask on: nothing was restored. Give --yes to restore without a "
                                    "question, or --dry-run to see the preview."));
        const QString inventoryPath = dataFolder() + QLatin1Char('/') + InventoryStore::fileName();
        std::unique_ptr<InventoryStore> store;
        if (QFileInfo::exists(inventoryPath)) {
            store = std::make_unique<InventoryStore>(inventoryPath);
            if (!openInventory(*store))
                return InventoryUnreadable;
        }

        // The controller as it is now.
        const QString dataDir = dataFolder();
        SavedDeviceTable saved;
        loadSettings(dataDir, saved);
        DeviceSession session;
        session.deviceIp = host;
        session.devicePort = port;
        session.deviceName = file.controller.name;
        session.deviceType = file.controller.type;
        session.password = savedPasswordOr(saved, session, readDefaultPassword(dataDir));
        QtHttpFetch fetch(ControllerClient::restartTimeout);
        ControllerClient client(fetch, session);
        const ControllerClient::ConfigurationRead read = QCoro::waitFor(client.readConfiguration());
        if (read.login.answered())
            QCoro::waitFor(client.logOut());
        if (!read.login.accepted()) {
            writeError(read.login.answered()
                    ? Texts::tr("verdaline: %1:%2 refused the password.\n").arg(host, QString::number(port))
                    : Texts::tr("verdaline: %1:%2: %3.\n")
                          .arg(host, QString::number(port), Restore::outcomeText(Restore::Outcome::NotReachable)));
            return Failed;
        }
        const ConfigSnapshot live = read.configuration;
        const ConfigSnapshot &backup = file.configuration;

        // The refusals, before anything is asked or sent.
        const bool replacing = !Restore::sameController(live.macText, backup.macText);
        if (replacing && !parser.isSet(replacement))
            return refuse(Texts::tr("the controller at %1 has the MAC address %2, the backup's has %3: "
                                    "give --replacement to restore onto a replacement.")
                              .arg(host, live.macText, backup.macText));
        const bool addressChoice = Restore::addressesDiffer(live, backup);
        if (addressChoice && !parser.isSet(keepAddress) && !parser.isSet(takeAddress))
            return refuse(Texts::tr("the controller's static address is %1, the backup's is %2: "
                                    "give --keep-address or --take-address.")
                              .arg(Restore::valueText(QStringLiteral("staticAddress"), live),
                                  Restore::valueText(QStringLiteral("staticAddress"), backup)));
        const Restore::Address address = parser.isSet(takeAddress) ? Restore::Address::Take : Restore::Address::Keep;
        const QList<Restore::Field> fields = Restore::preview(live, backup, address);
        writeOut(previewText(fields).toUtf8());
        if (parser.isSet(dryRun))
            return Ran;

        QStringList questions;
        if (replacing)
            questions << Texts::tr("Restore the backup of %1 (MAC address %2) onto the replacement %3 (MAC address %4)?")
                             .arg(file.displayName(), backup.macText, live.name, live.macText);
        else
            questions << Texts::tr("Restore the backup of %1 onto %2 at %3?").arg(file.displayName(), live.name, host);
        if (Restore::newerFirmware(live, backup))
            questions << Texts::tr("The backup comes from newer firmware (stack %1, application %2) than the "
                                   "controller's (stack %3, application %4). Restore anyway?")
                             .arg(backup.stackVersion, backup.applicationVersion, live.stackVersion,
                                 live.applicationVersion);
        if (ask) {
            for (const QString &question : questions) {
                if (!confirmOnTerminal(question)) {
                    writeError(Texts::tr("verdaline: nothing was restored.\n"));
                    return Ran;
                }
            }
        }

        const ConfigSnapshot wanted = Restore::target(live, backup, address);
        DeviceSession restoring = session;
        const Restore::Result result = QCoro::waitFor(Restore::run(fetch, restoring, live, wanted));
        audit(store.get(), file, session, live, fields, result);
        QString report = QStringLiteral("%1:%2: %3\n").arg(result.address, QString::number(result.port), Restore::outcomeText(result.outcome));
        if (result.outcome == Restore::Outcome::Failed) {
            if (result.sent.isEmpty() && result.unanswered.isEmpty())
                report += Texts::tr("  nothing was sent\n");
            for (const QString &sent : result.sent)
                report += Texts::tr("  sent: %1\n").arg(sent);
            if (!result.unanswered.isEmpty())
                report += Texts::tr("  no answer to: %1\n").arg(result.unanswered);
            for (const QString &key : result.mismatched)
                report += Texts::tr("  read back: %1 is \"%2\", not \"%3\"\n")
                              .arg(key, Restore::valueText(key, result.readBack), Restore::valueText(key, wanted));
        }
        writeOut(report.toUtf8());
        return result.outcome == Restore::Outcome::Verified ? Ran : Failed;
    }

} // namespace

Command restoreCommand()
{
    return { QStringLiteral("restore"),
        Texts::tr("Restore a backup onto its controller or onto a replacement."), runRestore };
}

} // namespace Cli
