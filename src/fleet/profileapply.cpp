/*
 * Compares a list of controllers with one profile, sends an update to those that differ and checks
 * the result by reading them back. Both phases hand a StagedRun a list of indices and a coroutine;
 * an index means the same controller in controllers, previews and outcomes. preview() stores the
 * configuration it read and the fields that differ, toChange() picks from those, and apply() plans
 * its requests from that stored reading. All of this sits in a State shared with the coroutines,
 * and startApply() does nothing until previewFinished is set there.
 */
#include "fleet/profileapply.h"

#include "config/configmessages.h"
#include "device/controllerclient.h"
#include "fleet/applymessages.h"

#include <QPointer>

// Held by shared pointer from the object and from its workers, so a worker suspended in a request
// still has valid data after the ProfileApply is gone. It must not own m_run: the run keeps
// lambdas that hold this State, and the two would keep each other alive.
struct ProfileApply::State
{
    QPointer<ProfileApply> owner;
    QList<Controller> controllers;
    Profile profile;
    StagedRun::NewFetch newFetch;
    SavedDeviceTable saved;
    QString defaultPassword;
    int jobs = defaultJobs;
    bool keepGoing = false;
    bool cancelled = false;

    // Both lists get one entry per controller in the constructor and keep that length, so a worker
    // can write at its own index.
    QList<Preview> previews;
    QList<Outcome> outcomes;
    bool previewStarted = false;
    bool previewFinished = false;
    bool applyStarted = false;
    bool finished = false;
    bool stoppedEarly = false;
};

namespace {

// Why a controller could not be read, as the backup tells it.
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
    // Reached for an accepted login, which has no reason to tell; preview() asks only when the
    // login was not accepted.
    return QString();
}

// The fields a sent request stands for.
QStringList fieldsOf(const ConfigRules::UpdateStep &step, const QList<ProfileApply::FieldChange> &changes)
{
    QStringList names;
    for (const ProfileApply::FieldChange &change : changes) {
        // One Addresses step stands for all three address fields, but only those in changes are
        // named: with account, gateway and dns changed, it yields gateway and dns, and an Account
        // step yields account alone.
        const bool address = change.field == Profile::Netmask || change.field == Profile::Gateway
            || change.field == Profile::Dns;
        const bool sentBy = (step.kind == ConfigRules::UpdateStep::Host && change.field == Profile::SchedulingHost)
            || (step.kind == ConfigRules::UpdateStep::Account && change.field == Profile::Account)
            || (step.kind == ConfigRules::UpdateStep::Mode && change.field == Profile::Mode)
            || (step.kind == ConfigRules::UpdateStep::Addresses && address);
        if (sentBy)
            names << Profile::key(change.field);
    }
    return names;
}

} // namespace

ProfileApply::ProfileApply(QList<Controller> controllers, Profile profile, StagedRun::NewFetch newFetch,
    const SavedDeviceTable &saved, const QString &defaultPassword, int jobs, QObject *parent)
    : QObject(parent)
    , m_state(std::make_shared<State>())
{
    State &s = *m_state;
    s.owner = this;
    // The lists are sized before controllers is moved from, since its size cannot be relied on
    // afterwards.
    s.previews.resize(controllers.size());
    s.outcomes.resize(controllers.size());
    s.controllers = std::move(controllers);
    s.profile = std::move(profile);
    s.newFetch = std::move(newFetch);
    s.saved = saved;
    s.defaultPassword = defaultPassword;
    // Asking for 0 jobs gives 1, asking for 100 gives 32.
    s.jobs = qBound(1, jobs, maxJobs);
}

// The QPointer would clear itself only in the QObject destructor, after this body, so the owner is
// cleared by hand first.
ProfileApply::~ProfileApply()
{
    // A worker that resumes after this sends nothing more and tells no one.
    m_state->owner = nullptr;
    m_state->cancelled = true;
    // The run goes last, when the marks above are already in place for a worker that still looks
    // at the State.
    m_run.reset();
}

// The value is read once, in startApply(); a later call does not alter an apply already running.
void ProfileApply::setKeepGoing(bool keepGoing)
{
    m_state->keepGoing = keepGoing;
}

void ProfileApply::startPreview()
{
    State &s = *m_state;
    if (s.previewStarted)
        return;
    s.previewStarted = true;
    QList<int> all;
    for (int i = 0; i < s.controllers.size(); ++i)
        all << i;
    // The lambdas capture this copy and not the object, which keeps the State alive for as long as
    // the run or a worker needs it.
    std::shared_ptr<State> state = m_state;
    StagedRun::Options options;
    options.jobs = s.jobs;
    options.timeout = requestTimeout;
    m_run = std::make_unique<StagedRun>(
        all, s.newFetch,
        [state](int index, HttpFetch &fetch) { return preview(state, index, fetch); }, options,
        [state] {
            // Set before the signal, so a slot that asks isPreviewFinished() gets true.
            state->previewFinished = true;
            if (state->owner)
                emit state->owner->previewFinished();
        });
    m_run->start();
}

QCoro::Task<bool> ProfileApply::preview(std::shared_ptr<State> state, int index, HttpFetch &fetch)
{
    State &s = *state;
    Preview result;
    DeviceSession session = StagedRun::sessionFor(s.controllers.at(index), s.saved, s.defaultPassword);
    // A port such as 0 or 70000 ends here as unreadable, without a request.
    if (session.devicePort < 1 || session.devicePort > 65535) {
        result.reason = ConfigMessages::noUsablePort();
    } else {
        ControllerClient client(fetch, session);
        const ControllerClient::ConfigurationRead read = co_await client.readConfiguration();
        // The logout depends on an answer, not on an accepted password, so it also follows a login
        // that was answered but refused.
        if (read.login.answered())
            co_await client.logOut();
        if (read.login.accepted()) {
            result.readable = true;
            result.live = read.configuration;
            for (Profile::Field field : s.profile.differences(read.configuration)) {
                result.changes << FieldChange { field, Profile::valueText(field, read.configuration),
                    s.profile.valueText(field) };
            }
        } else {
            result.reason = unreadableReason(read.login);
        }
    }
    // After a cancel this replaces whatever reason was found; a controller that was read in time
    // keeps its result.
    if (s.cancelled && !result.readable)
        result.reason = ApplyMessages::cancelled();
    result.finished = true;
    s.previews[index] = result;
    // A controller that differs gets no result here. It stays Pending, which is how applyEnded()
    // later recognises one that never had its turn.
    Outcome &outcome = s.outcomes[index];
    if (!result.readable) {
        outcome.result = Result::Unreadable;
        outcome.reason = result.reason;
    } else if (result.changes.isEmpty()) {
        outcome.result = Result::NoChange;
    }
    if (s.owner)
        emit s.owner->controllerPreviewed(index);
    // An unreadable controller returns true as well: its reason is in the outcome, and it is no
    // failure of the preview run.
    co_return true;
}

void ProfileApply::startApply()
{
    State &s = *m_state;
    if (!s.previewFinished || s.applyStarted)
        return;
    s.applyStarted = true;
    std::shared_ptr<State> state = m_state;
    StagedRun::Options options;
    options.jobs = s.jobs;
    options.oneFirst = true;
    options.stopAtFailure = !s.keepGoing;
    options.timeout = requestTimeout;
    m_run = std::make_unique<StagedRun>(
        toChange(), s.newFetch, [state](int index, HttpFetch &fetch) { return apply(state, index, fetch); },
        options, [this] { applyEnded(); });
    m_run->start();
}

QCoro::Task<bool> ProfileApply::apply(std::shared_ptr<State> state, int index, HttpFetch &fetch)
{
    State &s = *state;
    const Preview preview = s.previews.at(index);
    DeviceSession session = StagedRun::sessionFor(s.controllers.at(index), s.saved, s.defaultPassword);
    DeviceProtocol::buildBaseUrl(session);
    ControllerClient client(fetch, session);
    Outcome outcome;

    // The hook refers to outcome and preview while applyUpdate() is suspended. Both are locals of
    // this coroutine and live until its co_return, so they must stay declared outside any inner
    // block.
    ControllerClient::UpdateHooks hooks;
    hooks.stepSent = [&outcome, &preview](const ConfigRules::UpdateStep &step) {
        outcome.sent << fieldsOf(step, preview.changes);
    };
    const ControllerClient::UpdateResult update = co_await client.applyUpdate(s.profile.plan(preview.live), hooks);
    // The logout and the read-back below use this timeout, whatever value the update left behind.
    fetch.setTimeout(requestTimeout);
    // A failure also tells which fields had gone out, since the controller may now hold part of
    // the profile.
    const auto fail = [&outcome](const QString &reason) {
        outcome.result = Result::Failed;
        outcome.reason = reason + QStringLiteral("; ") + ApplyMessages::sentSoFar(outcome.sent);
    };
    bool readBack = false;
    switch (update.outcome) {
    case ControllerClient::UpdateResult::Refused:
        if (!update.answered) {
            outcome.result = Result::NotReachable;
            outcome.reason = ApplyMessages::noAnswer();
        } else {
            fail(ApplyMessages::passwordRefused());
        }
        break;
    case ControllerClient::UpdateResult::Failed:
        // Tested before loggedIn, because a controller lost during its restart has already been
        // sent requests and must not be reported as not reachable.
        if (update.restarting) {
            fail(ApplyMessages::noAnswerAfterRestart());
        } else if (!update.loggedIn) {
            outcome.result = Result::NotReachable;
            outcome.reason = ApplyMessages::requestFailed(update.error);
        } else {
            fail(ApplyMessages::requestFailed(update.error));
        }
        break;
    case ControllerClient::UpdateResult::Done:
        // Without a restart the update's session is still open: it ends as
        // the window's closing ends it.
        if (!update.restarted)
            co_await client.logOut();
        readBack = true;
        break;
    }

    // A cancel that arrives once the update is done skips the read-back. The values may well be in
    // place, but unchecked they count as failed, with the sent fields listed.
    if (readBack && !s.cancelled) {
        const ControllerClient::ConfigurationRead read = co_await client.readConfiguration();
        if (read.login.answered())
            co_await client.logOut();
        if (read.login.accepted()) {
            QStringList missing;
            // Only the fields that differed in the preview are checked. If account and dns were
            // changed and dns still shows its old value, the reason names dns alone and the result
            // is Failed.
            for (const FieldChange &change : preview.changes) {
                if (!s.profile.matches(change.field, read.configuration)) {
                    missing << ApplyMessages::stillReads(
                        Profile::key(change.field), Profile::valueText(change.field, read.configuration));
                }
            }
            if (missing.isEmpty())
                outcome.result = Result::AppliedVerified;
            else
                fail(missing.join(QStringLiteral("; ")));
        } else if (read.login.outcome == DeviceProtocol::LoginOutcome::Refused) {
            fail(ApplyMessages::readBackRefused());
        } else {
            fail(update.restarted ? ApplyMessages::noAnswerAfterRestart() : ApplyMessages::readBackNoAnswer());
        }
    } else if (readBack) {
        fail(ApplyMessages::cancelled());
    }

    // Stored before the signal, so a slot that calls outcomes() sees the final result.
    s.outcomes[index] = outcome;
    if (s.owner)
        emit s.owner->controllerFinished(index);
    // Not reachable returns false just like failed, so either can stop the run when stopAtFailure
    // is set.
    co_return outcome.result == Result::AppliedVerified;
}

void ProfileApply::applyEnded()
{
    State &s = *m_state;
    // toChange() depends on the previews alone, so it gives the same list as at the start. With
    // five controllers to change and a stop after the first, the other four are still Pending and
    // become NotSent. A cancel sets stoppedEarly in the same way.
    for (int index : toChange()) {
        Outcome &outcome = s.outcomes[index];
        if (outcome.result != Result::Pending)
            continue;
        outcome.result = Result::NotSent;
        outcome.reason = s.cancelled ? ApplyMessages::cancelled() : ApplyMessages::stoppedEarlier();
        s.stoppedEarly = true;
    }
    s.finished = true;
    emit finished();
}

void ProfileApply::cancel()
{
    // The flag goes first, so a worker that resumes because of the run's cancel already finds it
    // set. Before startPreview() there is no run, only the flag.
    m_state->cancelled = true;
    if (m_run)
        m_run->cancel();
}

const QList<ProfileApply::Controller> &ProfileApply::controllers() const
{
    return m_state->controllers;
}

const Profile &ProfileApply::profile() const
{
    return m_state->profile;
}

QList<ProfileApply::Preview> ProfileApply::previews() const
{
    // Returned by value, so the caller's list does not change when a worker stores its next
    // result.
    return m_state->previews;
}

QList<ProfileApply::Outcome> ProfileApply::outcomes() const
{
    return m_state->outcomes;
}

bool ProfileApply::isPreviewFinished() const
{
    return m_state->previewFinished;
}

bool ProfileApply::isFinished() const
{
    return m_state->finished;
}

// Works from whatever previews exist so far: the list is empty before the preview and can grow
// until it ends.
QList<int> ProfileApply::toChange() const
{
    QList<int> indices;
    for (int i = 0; i < m_state->previews.size(); ++i) {
        if (m_state->previews.at(i).needsChange())
            indices << i;
    }
    return indices;
}

bool ProfileApply::restartsAny() const
{
    // Builds the same plans apply() will send, from the stored readings, so asking costs no
    // request.
    for (int index : toChange()) {
        for (const ConfigRules::UpdateStep &step : m_state->profile.plan(m_state->previews.at(index).live)) {
            if (step.restart)
                return true;
        }
    }
    return false;
}

bool ProfileApply::stoppedEarly() const
{
    return m_state->stoppedEarly;
}

int ProfileApply::count(Result result) const
{
    // Controllers that wait for the apply count as Pending too, not only those still being
    // previewed.
    int n = 0;
    for (const Outcome &outcome : m_state->outcomes)
        n += outcome.result == result ? 1 : 0;
    return n;
}

QString ProfileApply::resultText(Result result)
{
    switch (result) {
    case Result::Pending: return QString();
    case Result::NoChange: return ApplyMessages::noChange();
    case Result::Unreadable: return ApplyMessages::unreadable();
    case Result::AppliedVerified: return ApplyMessages::appliedVerified();
    case Result::Failed: return ApplyMessages::failed();
    case Result::NotReachable: return ApplyMessages::notReachable();
    case Result::NotSent: return ApplyMessages::notSent();
    }
    return QString();
}
