#include "clicommand.h"
#include "fleettargets.h"

#include "config/configurationfile.h"
#include "device/controllerclient.h"
#include "fleet/applymessages.h"
#include "fleet/profile.h"
#include "fleet/profileapply.h"
#include "fleet/stagedrun.h"
#include "inventory/inventorystore.h"
#include "platform/qthttpfetch.h"
#include "settings/programsettings.h"
#include "settings/settingsfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace Cli {

namespace {

    // Why the controller could not be read, as the apply tells it.
    QString unreadableReason(const ControllerClient::Login &login)
    {
        switch (login.outcome) {
        case DeviceProtocol::LoginOutcome::TransportFailure:
            return ApplyMessages::requestFailed(login.reply.result.error);
        case DeviceProtocol::LoginOutcome::NoResponse:
            return ApplyMessages::noAnswer();
        case DeviceProtocol::LoginOutcome::Refused:
            return ApplyMessages::passwordRefused();
        case DeviceProtocol::LoginOutcome::Accepted:
            break;
        }
        return QString();
    }

    // The controller's newest backup in the inventory, by address and port.
    // False, with the reason, when there is none; *unreadable when the
    // inventory cannot be read.
    bool newestBackup(const ControllerRecord &target, ConfigSnapshot *configuration, QString *reason, bool *unreadable)
    {
        *unreadable = false;
        const QString path = dataFolder() + QLatin1Char('/') + InventoryStore::fileName();
        if (!QFileInfo::exists(path)) {
            *reason = Texts::tr("it has no backup in the inventory");
            return false;
        }
        InventoryStore store(path);
        if (!openInventory(store)) {
            *unreadable = true;
            return false;
        }
        for (const InventoryStore::Controller &c : store.controllers()) {
            if (c.address != target.address || c.port != target.port)
                continue;
            const QList<InventoryStore::Backup> backups = store.backups(c.id);
            if (backups.isEmpty())
                continue;
            ConfigurationFile file;
            QString why;
            if (!ConfigurationFile::parse(backups.first().document, &file, &why)) {
                *reason = Texts::tr("its backup cannot be used: %1").arg(why);
                return false;
            }
            *configuration = file.configuration;
            return true;
        }
        *reason = Texts::tr("it has no backup in the inventory");
        return false;
    }

    int runProfile(const QStringList &arguments)
    {
        QCommandLineParser parser;
        parser.setApplicationDescription(Texts::tr(
            "Writes a profile, for verdaline apply, of the settings FIELDS of one controller: read from the\n"
            "controller (the login and the logout the configuration window sends), or with --from-backup\n"
            "from its newest backup in the inventory. The fields are schedulingHost, account,\n"
            "operatingMode, dns, gateway and netmask.\n\n"
            "Exit status: 0 when the profile was written, 3 when the controller could not be read (or has no\n"
            "backup), 1 on a usage error or a file that cannot be written, 5 when the inventory cannot be\n"
            "read."));
        addHelpOption(parser);
        parser.addOption(QCommandLineOption(QStringLiteral("address"),
            Texts::tr("The controller at address A, HTTP port PORT (default 80)."), QStringLiteral("A[:PORT]")));
        // Known, so that readTargets() can ask for it, but refused below.
        QCommandLineOption site(QStringLiteral("site"), QString(), QStringLiteral("NAME"));
        site.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(site);
        const QCommandLineOption fields(QStringLiteral("fields"),
            Texts::tr("The settings the profile holds, separated by commas."), QStringLiteral("FIELDS"));
        const QCommandLineOption fromBackup(QStringLiteral("from-backup"),
            Texts::tr("Take the values from the controller's newest backup; the controller is not asked."));
        parser.addOptions({ fields, fromBackup });
        parser.addPositionalArgument(QStringLiteral("OUT.json"), Texts::tr("The profile file to write."));

        const QString command = arguments.value(0);
        if (const int status = parseArguments(parser, arguments); status != GoOn)
            return status;
        const QStringList positional = parser.positionalArguments();
        if (positional.isEmpty())
            return usageError(Texts::tr("no OUT.json given."), helpText(parser, command));
        if (positional.size() > 1)
            return usageError(
                Texts::tr("unexpected argument \"%1\".").arg(positional.at(1)), helpText(parser, command));
        if (parser.isSet(QStringLiteral("site")) || parser.values(QStringLiteral("address")).size() != 1)
            return usageError(
                Texts::tr("a profile is made from one controller: give --address A[:PORT] once."),
                helpText(parser, command));
        if (!parser.isSet(fields))
            return usageError(Texts::tr("no --fields given."), helpText(parser, command));
        QList<Profile::Field> picked;
        for (const QString &name : parser.value(fields).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const std::optional<Profile::Field> field = Profile::fieldOf(name.trimmed());
            if (!field)
                return usageError(Texts::tr("\"%1\" is not a setting a profile can hold (schedulingHost, account, "
                                            "operatingMode, dns, gateway, netmask).")
                                      .arg(name.trimmed()),
                    helpText(parser, command));
            if (!picked.contains(*field))
                picked << *field;
        }
        if (picked.isEmpty())
            return usageError(Texts::tr("no --fields given."), helpText(parser, command));

        QList<ControllerRecord> targets;
        QStringList sites;
        QString message;
        bool unreadable = false;
        if (!readTargets(parser, &targets, &sites, &message, &unreadable))
            return unreadable ? int(InventoryUnreadable) : usageError(message, helpText(parser, command));
        const ControllerRecord target = targets.first();

        ConfigSnapshot configuration;
        if (parser.isSet(fromBackup)) {
            QString reason;
            if (!newestBackup(target, &configuration, &reason, &unreadable)) {
                if (unreadable)
                    return InventoryUnreadable;
                writeError(QStringLiteral("verdaline: %1: %2.\n").arg(targetName(target), reason));
                return SomeFailed;
            }
        } else {
            const QString dataDir = dataFolder();
            SavedDeviceTable saved;
            loadSettings(dataDir, saved);
            DeviceSession session = StagedRun::sessionFor(target, saved, readDefaultPassword(dataDir));
            QtHttpFetch fetch(ProfileApply::requestTimeout);
            ControllerClient client(fetch, session);
            const ControllerClient::ConfigurationRead read = QCoro::waitFor(client.readConfiguration());
            if (read.login.answered())
                QCoro::waitFor(client.logOut());
            if (!read.login.accepted()) {
                writeError(QStringLiteral("verdaline: %1: %2: %3.\n")
                               .arg(targetName(target), ApplyMessages::unreadable(), unreadableReason(read.login)));
                return SomeFailed;
            }
            configuration = read.configuration;
        }

        // Only a file that reads back as a profile is written.
        const Profile profile = Profile::fromConfiguration(configuration, picked);
        Profile check;
        QString reason;
        if (!Profile::parse(profile.toJson(), &check, &reason)) {
            writeError(Texts::tr("verdaline: %1: these values do not make a profile: %2.\n")
                           .arg(targetName(target), reason));
            return SomeFailed;
        }
        if (!profile.write(positional.first(), &message)) {
            writeError(QStringLiteral("verdaline: ") + message + QLatin1Char('\n'));
            return UsageError;
        }
        return Ran;
    }

} // namespace

Command profileCommand()
{
    return { QStringLiteral("profile"), Texts::tr("Write a profile of one controller's settings, for apply."),
        runProfile };
}

} // namespace Cli
