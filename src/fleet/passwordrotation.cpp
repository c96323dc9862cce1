#include "fleet/passwordrotation.h"

#include "config/configmessages.h"
#include "config/passwordchange.h"
#include "device/controllerclient.h"
#include "fleet/applymessages.h"
#include "settings/settingsfile.h"

#include <QPointer>

struct PasswordRotation::State
{
    QPointer<PasswordRotation> owner;
    QList<Controller> controllers;
    QString newPassword;
    StagedRun::NewFetch newFetch;
    SavedDeviceTable *settings = nullptr;
    // The table as the run began: each controller's current password comes
    // from here, never from the live table, which an accepted change has
    // already given the new password (controllers without a name or type,
    // or sharing one, share its entry).
    SavedDeviceTable before;
    QString dataDir;
    QString defaultPassword;
    int jobs = ProfileApply::defaultJobs;
    bool cancelled = false;
    bool started = false;
    bool finished = false;
    QList<Outcome> outcomes;
};

PasswordRotation::PasswordRotation(QList<Controller> controllers, QString newPassword, StagedRun::NewFetch newFetch,
    SavedDeviceTable &settings, const QString &dataDir, const QString &defaultPassword, int jobs, QObject *parent)
    : QObject(parent)
    , m_state(std::make_shared<State>())
{
    State &s = *m_state;
    s.owner = this;
    s.outcomes.resize(controllers.size());
    s.controllers = std::move(controllers);
    s.newPassword = std::move(newPassword);
    s.newFetch = std::move(newFetch);
    s.settings = &settings;
    s.before = settings;
    s.dataDir = dataDir;
    s.defaultPassword = defaultPassword;
    s.jobs = qBound(1, jobs, ProfileApply::maxJobs);
}

PasswordRotation::~PasswordRotation()
{
    // A worker that resumes after this sends nothing more and tells no one.
    m_state->owner = nullptr;
    m_state->cancelled = true;
    m_run.reset();
}

void PasswordRotation::start()
{
    State &s = *m_state;
    if (s.started)
        return;
    s.started = true;
    QList<int> all;
    for (int i = 0; i < s.controllers.size(); ++i)
        all << i;
    std::shared_ptr<State> state = m_state;
    StagedRun::Options options;
    options.jobs = s.jobs;
    options.oneFirst = true;
    options.stopAtFailure = true;
    options.timeout = ProfileApply::requestTimeout;
    m_run = std::make_unique<StagedRun>(
        all, s.newFetch, [state](int index, HttpFetch &fetch) { return rotate(state, index, fetch); }, options,
        [this] { ended(); });
    m_run->start();
}

QCoro::Task<bool> PasswordRotation::rotate(std::shared_ptr<State> state, int index, HttpFetch &fetch)
{
    State &s = *state;
    Outcome outcome;
    DeviceSession session = StagedRun::sessionFor(s.controllers.at(index), s.before, s.defaultPassword);
    session.newPassword = s.newPassword;
    // As after the password window was confirmed.
    session.LoginSucceeded = true;
    if (session.devicePort < 1 || session.devicePort > 65535) {
        outcome.result = Result::NotReachable;
        outcome.reason = ConfigMessages::noUsablePort();
    } else if (!PasswordChange::changeWanted(session)) {
        // Nothing to send, but "no change" is claimed only when the
        // controller takes the new password.
        ControllerClient client(fetch, session);
        const ControllerClient::Login login = co_await client.logIn();
        if (login.answered())
            co_await client.logOut();
        if (login.accepted()) {
            outcome.result = Result::NoChange;
        } else if (login.outcome == DeviceProtocol::LoginOutcome::Refused) {
            outcome.result = Result::Failed;
            outcome.reason = ApplyMessages::newPasswordNotTaken();
        } else {
            outcome.result = Result::NotReachable;
            outcome.reason = ApplyMessages::noAnswer();
        }
    } else {
        ControllerClient client(fetch, session);
        const ControllerClient::Reply reply = co_await client.changePassword();
        switch (PasswordChange::outcome(reply.ok(), reply.records)) {
        case PasswordChange::Outcome::Failed:
            outcome.result = reply.transportFailure() ? Result::NotReachable : Result::Failed;
            outcome.reason = ApplyMessages::requestFailed(reply.result.error);
            break;
        case PasswordChange::Outcome::Refused:
            outcome.result = reply.records.isBlank() ? Result::NotReachable : Result::Failed;
            outcome.reason = reply.records.isBlank() ? ApplyMessages::noAnswer() : ApplyMessages::passwordRefused();
            break;
        case PasswordChange::Outcome::Accepted: {
            outcome.sent << QStringLiteral("password");
            PasswordChange::applyAccepted(session, *s.settings);
            QString reason;
            if (!saveSettings(s.dataDir, *s.settings, &reason)) {
                outcome.result = Result::Failed;
                outcome.reason = ApplyMessages::passwordNotStored(reason);
                break;
            }
            if (s.cancelled) {
                outcome.result = Result::Failed;
                outcome.reason = ApplyMessages::cancelled();
                break;
            }
            // The check: a login with the new password.
            const ControllerClient::Login login = co_await client.logIn();
            if (login.answered())
                co_await client.logOut();
            if (login.accepted()) {
                outcome.result = Result::AppliedVerified;
            } else {
                outcome.result = Result::Failed;
                outcome.reason = login.outcome == DeviceProtocol::LoginOutcome::Refused
                    ? ApplyMessages::readBackRefused()
                    : ApplyMessages::readBackNoAnswer();
            }
            break;
        }
        }
    }
    s.outcomes[index] = outcome;
    if (s.owner)
        emit s.owner->controllerFinished(index);
    co_return outcome.result == Result::AppliedVerified || outcome.result == Result::NoChange;
}

void PasswordRotation::ended()
{
    State &s = *m_state;
    for (Outcome &outcome : s.outcomes) {
        if (outcome.result != Result::Pending)
            continue;
        outcome.result = Result::NotSent;
        outcome.reason = s.cancelled ? ApplyMessages::cancelled() : ApplyMessages::stoppedEarlier();
    }
    s.finished = true;
    emit finished();
}

void PasswordRotation::cancel()
{
    m_state->cancelled = true;
    if (m_run)
        m_run->cancel();
}

const QList<PasswordRotation::Controller> &PasswordRotation::controllers() const
{
    return m_state->controllers;
}

QList<PasswordRotation::Outcome> PasswordRotation::outcomes() const
{
    return m_state->outcomes;
}

bool PasswordRotation::isFinished() const
{
    return m_state->finished;
}

int PasswordRotation::count(Result result) const
{
    int n = 0;
    for (const Outcome &outcome : m_state->outcomes)
        n += outcome.result == result ? 1 : 0;
    return n;
}

QList<InventoryStore::AuditEntry> PasswordRotation::auditEntries(
    const QStringList &sites, const ApplyAudit::Who &who) const
{
    QList<InventoryStore::AuditEntry> list;
    for (int i = 0; i < m_state->controllers.size(); ++i) {
        const Controller &c = m_state->controllers.at(i);
        InventoryStore::AuditEntry e = ApplyAudit::entry(who, sites.value(i), c.name, c.mac, c.address, c.port);
        e.action = InventoryStore::actionRotatePassword();
        e.field = QStringLiteral("password");
        e.oldValue = InventoryStore::passwordMask();
        e.newValue = InventoryStore::passwordMask();
        // The reasons never hold the password.
        const Outcome &outcome = m_state->outcomes.at(i);
        e.result = ApplyAudit::resultWord(int(outcome.result));
        if (!outcome.reason.isEmpty())
            e.result += QStringLiteral(": ") + outcome.reason;
        list << e;
    }
    return list;
}
