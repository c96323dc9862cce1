/*
 * Runs the "apply" command, which writes one profile's settings to a set of controllers and
 * reports the results. The command line, the profile and the targets are checked first; then a
 * ProfileApply job reads the controllers and the preview goes to standard output. Unless it is a
 * dry run or nothing differs, the question or --yes leads to a second phase on the same job, with
 * results on standard error and in the audit log. The job reports through signals, so each phase
 * is started and then waited for in a local event loop.
 */
#include "clicommand.h"
#include "fleettargets.h"

#include "fleet/applyaudit.h"
#include "fleet/applymessages.h"
#include "fleet/profileapply.h"
#include "platform/qthttpfetch.h"
#include "settings/programsettings.h"
#include "settings/settingsfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>

namespace Cli {

namespace {

    // The preview: one line per field to change, "no change", or why the
    // controller cannot be read.
    QString previewText(const ProfileApply &job)
    {
        QString text;
        // previews() and controllers() share one index, so entry i of each is the same controller.
        // A controller with three differing fields gives three lines, each with its name in front,
        // so that a line can be read or filtered alone.
        const QList<ProfileApply::Preview> previews = job.previews();
        for (int i = 0; i < previews.size(); ++i) {
            const ProfileApply::Preview &p = previews.at(i);
            const QString name = targetName(job.controllers().at(i));
            if (!p.readable) {
                text += QStringLiteral("%1: %2: %3\n").arg(name, ApplyMessages::unreadable(), p.reason);
                continue;
            }
            if (p.changes.isEmpty()) {
                text += QStringLiteral("%1: %2\n").arg(name, ApplyMessages::noChange());
                continue;
            }
            for (const ProfileApply::FieldChange &change : p.changes) {
                // The four-argument arg() fills all places in one pass. Chained calls could
                // replace a "%2" that came in with a controller's name or a live value.
                text += QStringLiteral("%1: %2: %3 -> %4\n")
                            .arg(name, Profile::key(change.field), change.live, change.wanted);
            }
        }
        return text;
    }

    // Gives the line for the controller at this index, with the reason in brackets when there is
    // one. It reads the job's outcome at the moment of the call, so call it only once that
    // controller's result is settled.
    QString resultLine(const ProfileApply &job, int index)
    {
        const ProfileApply::Outcome outcome = job.outcomes().at(index);
        QString line = targetName(job.controllers().at(index)) + QStringLiteral(": ")
            + ProfileApply::resultText(outcome.result);
        if (!outcome.reason.isEmpty())
            line += QStringLiteral(" (") + outcome.reason + QLatin1Char(')');
        return line + QLatin1Char('\n');
    }

    // Runs the event loop until the signal.
    template<typename Signal>
    void waitFor(ProfileApply &job, Signal signal, bool done)
    {
        // A job that ended inside its start call has already emitted the signal, and nothing would
        // then quit the loop. The caller works out "done" after that call, and no event is handled
        // between there and exec(), so a later signal is not missed.
        if (done)
            return;
        QEventLoop loop;
        QObject::connect(&job, signal, &loop, &QEventLoop::quit);
        loop.exec();
    }

    int runApply(const QStringList &arguments)
    {
        QCommandLineParser parser;
        parser.setApplicationDescription(Texts::tr(
            "Applies the settings of the profile PROFILE.json to many controllers. Each controller is\n"
            "read first and the changes are shown, field by field; one that already matches is skipped.\n"
            "After the question is answered, one controller is changed alone first; only when it has\n"
            "taken every value (read back after its restart) are the others changed, a few at a time,\n"
            "stopping at the first failure. The passwords are those saved in Verdaline Admin, else its\n"
            "default password.\n\n"
            "Exit status: 0 when every change was applied and verified (or with --dry-run), 3 when any\n"
            "controller failed, could not be reached or could not be read, 1 on a usage error, a profile\n"
            "that cannot be used, or a question that cannot be asked (no terminal and no --yes), 5 when\n"
            "the inventory cannot be read."));
        addHelpOption(parser);
        addTargetOptions(parser);
        const QCommandLineOption dryRun(
            QStringLiteral("dry-run"), Texts::tr("Show what would change and end; nothing is changed."));
        const QCommandLineOption yes(QStringLiteral("yes"), Texts::tr("Ask no question: change the controllers."));
        const QCommandLineOption jobs(QStringLiteral("jobs"),
            Texts::tr("Change at most N controllers at once after the first (1 to 32, default 8)."),
            QStringLiteral("N"), QString::number(ProfileApply::defaultJobs));
        const QCommandLineOption keepGoing(QStringLiteral("keep-going"),
            Texts::tr("Go on with the other controllers after one has failed (never after the first)."));
        parser.addOptions({ dryRun, yes, jobs, keepGoing });
        parser.addPositionalArgument(QStringLiteral("PROFILE.json"), Texts::tr("The profile to apply."));

        const QString command = arguments.value(0);
        if (const int status = parseArguments(parser, arguments); status != GoOn)
            return status;
        const QStringList positional = parser.positionalArguments();
        if (positional.isEmpty())
            return usageError(Texts::tr("no PROFILE.json given."), helpText(parser, command));
        if (positional.size() > 1)
            return usageError(
                Texts::tr("unexpected argument \"%1\".").arg(positional.at(1)), helpText(parser, command));
        bool ok = false;
        // The C locale reads the number the same way whatever the user's language. Text that is no
        // number, or one too large for an int, leaves ok false.
        const int jobCount = QLocale::c().toInt(parser.value(jobs), &ok);
        // The limit comes from ProfileApply::maxJobs, but this message and the option's help write
        // 32 out, and the help also names the default 8. Change them together.
        if (!ok || jobCount < 1 || jobCount > ProfileApply::maxJobs)
            return usageError(Texts::tr("--jobs takes a number from 1 to 32, not \"%1\".").arg(parser.value(jobs)),
                helpText(parser, command));

        // Everything that can refuse the run does so before any controller
        // is asked.
        Profile profile;
        QString message;
        if (!Profile::read(positional.first(), &profile, &message)) {
            writeError(QStringLiteral("verdaline: ") + message + QLatin1Char('\n'));
            return UsageError;
        }
        QList<ControllerRecord> targets;
        QStringList sites;
        bool unreadable = false;
        // A failure has two kinds: an inventory that cannot be read has its own exit status, while
        // anything else is a usage error shown with the help.
        if (!readTargets(parser, &targets, &sites, &message, &unreadable))
            return unreadable ? int(InventoryUnreadable) : usageError(message, helpText(parser, command));
        // A dry run never asks, and it returns before the apply phase, so --dry-run given together
        // with --yes still changes nothing.
        const bool ask = !parser.isSet(dryRun) && !parser.isSet(yes);
        if (ask && !terminalAvailable()) {
            writeError(Texts::tr("verdaline: no terminal to ask on: nothing was changed. Give --yes to change the "
                                 "controllers without a question, or --dry-run to see what would change.\n"));
            return UsageError;
        }

        const QString dataDir = dataFolder();
        SavedDeviceTable saved;
        loadSettings(dataDir, saved);
        ProfileApply job(targets, profile, [] { return std::make_unique<QtHttpFetch>(); }, saved,
            readDefaultPassword(dataDir), jobCount);
        // Set before either phase starts, so that it is in force for the whole run.
        job.setKeepGoing(parser.isSet(keepGoing));
        job.startPreview();
        waitFor(job, &ProfileApply::previewFinished, job.isPreviewFinished());
        // The preview goes to standard output and the later result lines to standard error, so a
        // redirected preview holds only the changes.
        writeOut(previewText(job).toUtf8());
        // Taken from the preview, because these controllers are not among those to change and
        // would otherwise be missing from the totals and the exit status at the end.
        const int unreadableCount = job.count(ProfileApply::Result::Unreadable);
        if (parser.isSet(dryRun))
            return Ran;
        // The indices are kept from before the apply phase: the question, the lines for
        // controllers not reached and the final totals all refer to this same set.
        const QList<int> toChange = job.toChange();
        if (toChange.isEmpty()) {
            writeError(Texts::tr("verdaline: nothing to change.\n"));
            return unreadableCount == 0 ? Ran : SomeFailed;
        }

        if (ask) {
            QStringList names;
            for (int index : toChange)
                names << targetName(job.controllers().at(index));
            const QString question = Texts::tr("Change %n controller(s): %1?", nullptr, int(toChange.size()))
                                         .arg(names.join(QStringLiteral(", ")))
                + QLatin1Char(' ')
                + (job.restartsAny() ? Texts::tr("Each one restarts to take the changes.")
                                     : Texts::tr("They take the changes without a restart."));
            if (!confirmOnTerminal(question)) {
                writeError(Texts::tr("verdaline: nothing was changed.\n"));
                return Ran;
            }
        }

        // Connected before startApply(), else a controller that finished inside that call would
        // get no line. Results appear in the order the controllers finish, not in the order of the
        // preview.
        QObject::connect(&job, &ProfileApply::controllerFinished, &job,
            [&job](int index) { writeError(resultLine(job, index)); });
        job.startApply();
        waitFor(job, &ProfileApply::finished, job.isFinished());
        // Written once the job has finished and before the exit status is decided, so a run with
        // failures is recorded as well.
        writeAudit(ApplyAudit::entries(job, sites, ApplyAudit::current()));
        // Controllers the job did not get to, for example after it stopped at a failure, still
        // have the result NotSent and get their line here.
        for (int index : toChange) {
            if (job.outcomes().at(index).result == ProfileApply::Result::NotSent)
                writeError(resultLine(job, index));
        }
        // Unreadable controllers count as not applied; those that already matched count in neither
        // number. With 5 to change, 3 verified and 1 unreadable, the line says 3 applied and
        // verified, 5 - 3 + 1 = 3 not, and the status is SomeFailed.
        const int verified = job.count(ProfileApply::Result::AppliedVerified);
        writeError(Texts::tr("verdaline: %1 applied and verified, %2 not.\n")
                       .arg(verified)
                       .arg(toChange.size() - verified + unreadableCount));
        return verified == toChange.size() && unreadableCount == 0 ? Ran : SomeFailed;
    }

} // namespace

Command applyCommand()
{
    return { QStringLiteral("apply"), Texts::tr("Apply a profile's settings to many controllers, one first."),
        runApply };
}

} // namespace Cli
