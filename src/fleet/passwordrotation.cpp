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
    bool keepGoing = false;
    bool cancelled = false;
    bool started = false;
    bool finished = false;
    QList<Outcome> outcomes;
    QList<Check> checks;
    // The name and MAC of each controller's first accepted login reply.
    QList<Controller> given;
};

PasswordRotation::PasswordRotation(QList<Controller> controllers, QString newPassword, StagedRun::NewFetch newFetch,
    SavedDeviceTable &settings, const QString &dataDir, const QString &defaultPassword, int jobs, QObject *parent)
    : QObject(parent)
    , m_state(std::make_shared<State>())
{
    State &s = *m_state;
    s.owner = this;
    s.outcomes.resize(controllers.size());
    s.checks.resize(controllers.size());
    s.given.resize(controllers.size());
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
    // Destroyed while this object is still whole, because the run's end callback captures this.
    m_run.reset();
}

void PasswordRotation::setKeepGoing(bool keepGoing)
{
    m_state->keepGoing = keepGoing;
}

void PasswordRotation::start()
{
    run(false);
}

void PasswordRotation::startCheck()
{
    run(true);
}

void PasswordRotation::run(bool checking)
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
    // A check changes nothing: no controller need go first, and one that
    // refuses stops nothing.
    options.oneFirst = !checking;
    options.stopAtFailure = !checking && !s.keepGoing;
    options.timeout = ProfileApply::requestTimeout;
    StagedRun::Work work = checking
        ? StagedRun::Work([state](int index, HttpFetch &fetch) { return check(state, index, fetch); })
        : StagedRun::Work([state](int index, HttpFetch &fetch) { return rotate(state, index, fetch); });
    m_run = std::make_unique<StagedRun>(all, s.newFetch, std::move(work), options, [this] { ended(); });
    m_run->start();
}

void PasswordRotation::noteLogin(State &s, int index, const ControllerClient::Login &login)
{
    if (!login.accepted() || !s.given.at(index).address.isEmpty())
        return;
    const ConfigSnapshot config = ConfigRules::readConfiguration(login.reply.records);
    Controller &given = s.given[index];
    given.address = s.controllers.at(index).address;
    given.name = config.name;
    given.mac = config.macText;
}

QCoro::Task<ControllerClient::Login> PasswordRotation::logInAndOut(
    State &s, int index, HttpFetch &fetch, DeviceSession &session)
{
    ControllerClient client(fetch, session);
    const ControllerClient::Login login = co_await client.logIn();
    if (login.answered())
        co_await client.logOut();
    noteLogin(s, index, login);
    co_return login;
}

QCoro::Task<bool> PasswordRotation::check(std::shared_ptr<State> state, int index, HttpFetch &fetch)
{
    State &s = *state;
    Check result;
    const Controller &controller = s.controllers.at(index);
    DeviceSession session = StagedRun::sessionFor(controller, s.before, s.defaultPassword);
    const std::optional<int> entry = findSettingsIndex(s.before, session);
    result.source = entry && !s.before.at(*entry).savedPassword.isEmpty() ? PasswordSource::Saved
                                                                         : PasswordSource::Default;
    if (session.devicePort < 1 || session.devicePort > 65535) {
        result.result = CheckResult::NotReachable;
        result.reason = ConfigMessages::noUsablePort();
    } else {
        const ControllerClient::Login login = co_await logInAndOut(s, index, fetch, session);
        if (login.accepted()) {
            result.result = CheckResult::Accepted;
        } else if (login.outcome == DeviceProtocol::LoginOutcome::Refused) {
            result.result = CheckResult::Refused;
        } else {
            result.result = CheckResult::NotReachable;
            result.reason = login.outcome == DeviceProtocol::LoginOutcome::TransportFailure
                ? ApplyMessages::requestFailed(login.reply.result.error)
                : ApplyMessages::noAnswer();
        }
    }
    s.checks[index] = result;
    if (s.owner)
        emit s.owner->controllerFinished(index);
    co_return result.result == CheckResult::Accepted;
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
        const ControllerClient::Login login = co_await logInAndOut(s, index, fetch, session);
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
            noteLogin(s, index, login);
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
    for (Check &check : s.checks) {
        if (check.result != CheckResult::Pending)
            continue;
        check.result = CheckResult::NotReachable;
        check.reason = ApplyMessages::cancelled();
    }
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
    // Set before the run is cancelled, so a rotation resumed by that already sees it.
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

QList<PasswordRotation::Check> PasswordRotation::checks() const
{
    return m_state->checks;
}

PasswordRotation::Controller PasswordRotation::identified(int index) const
{
    Controller c = m_state->controllers.at(index);
    const Controller &given = m_state->given.at(index);
    // The inventory's record wins; the login fills in only what it lacks.
    if (c.name.isEmpty() && c.type.isEmpty() && c.mac.isEmpty()) {
        c.name = given.name;
        c.mac = given.mac;
    }
    return c;
}

QString PasswordRotation::passwordSourceText(PasswordSource source)
{
    return source == PasswordSource::Saved ? ApplyMessages::savedPassword() : ApplyMessages::defaultPassword();
}

QString PasswordRotation::checkResultText(CheckResult result)
{
    switch (result) {
    case CheckResult::Pending: return QString();
    case CheckResult::Accepted: return ApplyMessages::loginAccepted();
    case CheckResult::Refused: return ApplyMessages::loginRefused();
    case CheckResult::NotReachable: return ApplyMessages::notReachable();
    }
    return QString();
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
        const Controller c = identified(i);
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
