#include "clicommand.h"
#include "fleettargets.h"

#include "config/passwordchange.h"
#include "fleet/passwordrotation.h"
#include "platform/qthttpfetch.h"
#include "settings/programsettings.h"
#include "settings/settingsfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>

namespace Cli {

namespace {

    QString resultLine(const PasswordRotation &job, int index)
    {
        const PasswordRotation::Outcome outcome = job.outcomes().at(index);
        QString line = targetName(job.identified(index)) + QStringLiteral(": ")
            + ProfileApply::resultText(outcome.result);
        if (!outcome.reason.isEmpty())
            line += QStringLiteral(" (") + outcome.reason + QLatin1Char(')');
        return line + QLatin1Char('\n');
    }

    // The check of --dry-run: the password each controller would be changed
    // with (never the password itself) and how its login went.
    QString checkLine(const PasswordRotation &job, int index)
    {
        const PasswordRotation::Check check = job.checks().at(index);
        QString line = QStringLiteral("%1: %2: %3")
                           .arg(targetName(job.identified(index)), PasswordRotation::passwordSourceText(check.source),
                               PasswordRotation::checkResultText(check.result));
        if (!check.reason.isEmpty())
            line += QStringLiteral(" (") + check.reason + QLatin1Char(')');
        return line + QLatin1Char('\n');
    }

    int runRotate(const QStringList &arguments)
    {
        QCommandLineParser parser;
        parser.setApplicationDescription(Texts::tr(
            "Gives many controllers a new password. It is read twice from the terminal, without being\n"
            "shown, or once from standard input; never from the command line. One controller is changed\n"
            "alone first; only when it takes the new password are the others changed, a few at a time,\n"
            "stopping at the first failure unless --keep-going is given. Each new password is saved in\n"
            "Verdaline Admin's settings file, as the Change Password window saves it; it is written\n"
            "nowhere else. The current passwords are those saved in Verdaline Admin, else its default\n"
            "password. With --dry-run no password is asked for and nothing is changed: each controller\n"
            "is sent a login with its current password and its logout, and the result is shown.\n\n"
            "Exit status: 0 when every controller has the new password (or with --dry-run), 3 when any\n"
            "failed or could not be reached, 1 on a usage error, a password that cannot be used, or a\n"
            "question that cannot be asked (no terminal and no --yes), 5 when the inventory cannot be\n"
            "read."));
        addHelpOption(parser);
        addTargetOptions(parser);
        const QCommandLineOption dryRun(QStringLiteral("dry-run"),
            Texts::tr("Ask for no password and change nothing: try a login with each controller's current "
                      "password, show the result and end."));
        const QCommandLineOption yes(QStringLiteral("yes"), Texts::tr("Ask no question: change the controllers."));
        const QCommandLineOption jobs(QStringLiteral("jobs"),
            Texts::tr("Change at most N controllers at once after the first (1 to 32, default 8)."),
            QStringLiteral("N"), QString::number(ProfileApply::defaultJobs));
        const QCommandLineOption keepGoing(QStringLiteral("keep-going"),
            Texts::tr("Go on with the other controllers after one has failed (never after the first)."));
        parser.addOptions({ dryRun, yes, jobs, keepGoing });

        const QString command = arguments.value(0);
        if (const int status = parseArguments(parser, arguments); status != GoOn)
            return status;
        if (!parser.positionalArguments().isEmpty())
            // Not repeated: it may be the password itself.
            return usageError(Texts::tr("unexpected argument; the password is never given on the command line, "
                                        "it is read from the terminal or standard input."),
                helpText(parser, command));
        bool ok = false;
        const int jobCount = QLocale::c().toInt(parser.value(jobs), &ok);
        if (!ok || jobCount < 1 || jobCount > ProfileApply::maxJobs)
            return usageError(Texts::tr("--jobs takes a number from 1 to 32, not \"%1\".").arg(parser.value(jobs)),
                helpText(parser, command));
        QList<ControllerRecord> targets;
        QStringList sites;
        QString message;
        bool unreadable = false;
        if (!readTargets(parser, &targets, &sites, &message, &unreadable))
            return unreadable ? int(InventoryUnreadable) : usageError(message, helpText(parser, command));
        const QString dataDir = dataFolder();
        SavedDeviceTable settings;
        loadSettings(dataDir, settings);
        const auto newFetch = [] { return std::make_unique<QtHttpFetch>(); };

        if (parser.isSet(dryRun)) {
            PasswordRotation job(targets, QString(), newFetch, settings, dataDir, readDefaultPassword(dataDir), jobCount);
            QEventLoop loop;
            QObject::connect(&job, &PasswordRotation::finished, &loop, &QEventLoop::quit);
            job.startCheck();
            if (!job.isFinished())
                loop.exec();
            QString text;
            for (int i = 0; i < targets.size(); ++i)
                text += checkLine(job, i);
            writeOut(text.toUtf8());
            return Ran;
        }

        const bool terminal = terminalAvailable();
        if (!parser.isSet(yes) && !terminal) {
            writeError(Texts::tr("verdaline: no terminal to ask on: nothing was changed. Give --yes to change the "
                                 "controllers without a question.\n"));
            return UsageError;
        }

        PasswordChange::Entry entry;
        if (terminal) {
            const QString first = readHiddenLine(Texts::tr("New password: "));
            entry = PasswordChange::checkEntry(first, readHiddenLine(Texts::tr("Repeat the new password: ")));
        } else {
            const QString line = readPlainLine();
            entry = PasswordChange::checkEntry(line, line);
        }
        if (!entry.accepted) {
            writeError(QStringLiteral("verdaline: ") + entry.message + QLatin1Char('\n'));
            return UsageError;
        }

        if (!parser.isSet(yes)) {
            QStringList names;
            for (const ControllerRecord &target : targets)
                names << targetName(target);
            const QString question
                = Texts::tr("Change the password of %n controller(s): %1?", nullptr, int(targets.size()))
                      .arg(names.join(QStringLiteral(", ")));
            if (!confirmOnTerminal(question)) {
                writeError(Texts::tr("verdaline: nothing was changed.\n"));
                return Ran;
            }
        }

        PasswordRotation job(
            targets, entry.newPassword, newFetch, settings, dataDir, readDefaultPassword(dataDir), jobCount);
        entry = PasswordChange::Entry();
        job.setKeepGoing(parser.isSet(keepGoing));
        QObject::connect(&job, &PasswordRotation::controllerFinished, &job,
            [&job](int index) { writeError(resultLine(job, index)); });
        QEventLoop loop;
        QObject::connect(&job, &PasswordRotation::finished, &loop, &QEventLoop::quit);
        job.start();
        if (!job.isFinished())
            loop.exec();
        for (int i = 0; i < targets.size(); ++i) {
            if (job.outcomes().at(i).result == PasswordRotation::Result::NotSent)
                writeError(resultLine(job, i));
        }
        writeAudit(job.auditEntries(sites, ApplyAudit::current()));
        const int done = job.count(PasswordRotation::Result::AppliedVerified)
            + job.count(PasswordRotation::Result::NoChange);
        writeError(Texts::tr("verdaline: %1 of %2 controllers have the new password.\n").arg(done).arg(targets.size()));
        return done == targets.size() ? Ran : SomeFailed;
    }

} // namespace

Command rotateCommand()
{
    return { QStringLiteral("rotate-password"), Texts::tr("Give many controllers a new password, one first."),
        runRotate };
}

} // namespace Cli
