/*
 * Turns each exchange with the controller into a coroutine that builds a URL from the session,
 * awaits request() and hands back the reply or a result made from it. request() is the one way
 * out: it sends through m_send and parses the body. logIn() and changePassword() rebuild the
 * session's base URL, while applyUpdate() uses the one it finds there. Time-outs are set on the
 * shared fetch, so they also hold for requests that follow.
 */
#include "device/controllerclient.h"

#include "config/passwordchange.h"
#include "state/devicesession.h"
#include "testing/irrigationcommands.h"
#include "testing/directrelay.h"

ControllerClient::ControllerClient(HttpFetch &fetch, DeviceSession &session, Send send)
    : m_fetch(fetch)
    , m_session(session)
    , m_send(std::move(send))
{
    // The default send captures this, so a copy of the client would still call the original
    // object.
    if (!m_send)
        m_send = [this](QString url, QString) { return m_fetch.fetch(std::move(url)); };
}

QCoro::Task<ControllerClient::Reply> ControllerClient::request(QString url, QString step)
{
    Reply reply;
    reply.result = co_await m_send(std::move(url), std::move(step));
    // Parsed whether or not the fetch succeeded, so callers check result before they rely on the
    // records.
    reply.records = DeviceRecordSet(reply.result.body);
    co_return reply;
}

QCoro::Task<ControllerClient::Login> ControllerClient::logIn(QString step)
{
    DeviceProtocol::buildBaseUrl(m_session);
    Login login;
    login.reply = co_await request(DeviceProtocol::loginUrl(m_session), std::move(step));
    login.outcome = DeviceProtocol::classifyLogin(login.reply.result, login.reply.records);
    co_return login;
}

QCoro::Task<ControllerClient::ConfigurationRead> ControllerClient::readConfiguration(QString step)
{
    ConfigurationRead read;
    read.login = co_await logIn(std::move(step));
    if (read.login.accepted())
        read.configuration = ConfigRules::readConfiguration(read.login.reply.records);
    co_return read;
}

QCoro::Task<ControllerClient::Reply> ControllerClient::logOut(QString step)
{
    co_return co_await request(DeviceProtocol::logoutUrl(m_session), std::move(step));
}

QCoro::Task<ControllerClient::UpdateResult> ControllerClient::applyUpdate(QList<ConfigRules::UpdateStep> plan,
    UpdateHooks hooks, QString loginStep, QString sendStep, QString restartStep, QString waitStep)
{
    UpdateResult update;
    // Cleared first so that a flag left by an earlier update cannot ask for a restart now.
    m_session.changesSent = false;
    Login login;
    // logIn() is not used here because it would rebuild the base URL, and the steps must go to the
    // address the session already has.
    login.reply = co_await request(DeviceProtocol::loginUrl(m_session), loginStep);
    login.outcome = DeviceProtocol::classifyLogin(login.reply.result, login.reply.records);
    if (login.outcome == DeviceProtocol::LoginOutcome::TransportFailure) {
        update.outcome = UpdateResult::Failed;
        update.error = login.reply.result.error;
        co_return update;
    }
    update.answered = login.answered();
    // No answer counts as refused: nothing was changed either way.
    if (!login.accepted()) {
        update.outcome = UpdateResult::Refused;
        co_return update;
    }
    update.loggedIn = true;

    for (const ConfigRules::UpdateStep &step : std::as_const(plan)) {
        const Reply sent = co_await request(m_session.baseUrl + step.query, sendStep);
        if (sent.transportFailure()) {
            update.outcome = UpdateResult::Failed;
            update.error = sent.result.error;
            update.restarted = m_session.changesSent;
            co_return update;
        }
        if (hooks.stepSent)
            hooks.stepSent(step);
        // Reached only when the step had no transport failure. If the second of three steps takes
        // a restart and the third fails, the result is Failed with restarted true; if the second
        // itself fails, restarted stays false.
        if (step.restart)
            m_session.changesSent = true;
    }
    update.restarted = m_session.changesSent;
    if (!m_session.changesSent)
        co_return update;

    update.restarting = true;
    if (hooks.restarting)
        hooks.restarting();
    m_fetch.setTimeout(restartTimeout);
    // The controller restarts; then a request waits for it to come back.
    for (const auto &[url, step] : { std::pair { DeviceProtocol::restartUrl(m_session), restartStep },
             std::pair { m_session.baseUrl, waitStep } }) {
        const Reply sent = co_await request(url, step);
        if (sent.transportFailure()) {
            update.outcome = UpdateResult::Failed;
            update.error = sent.result.error;
            co_return update;
        }
    }
    m_fetch.setTimeout(idleTimeout);
    co_return update;
}

QCoro::Task<ControllerClient::Reply> ControllerClient::changePassword(QString step)
{
    // The session's passwords stay as they are here; PasswordChange::applyAccepted() changes them
    // once the reply is judged.
    DeviceProtocol::buildBaseUrl(m_session);
    co_return co_await request(
        m_session.baseUrl + PasswordChange::changeQuery(m_session.password, m_session.newPassword), std::move(step));
}

QCoro::Task<ControllerClient::Reply> ControllerClient::status(QString step)
{
    co_return co_await request(IrrigationCommands::statusUrl(m_session), std::move(step));
}

QCoro::Task<ControllerClient::Reply> ControllerClient::reset(QString step)
{
    co_return co_await request(IrrigationCommands::resetUrl(m_session), std::move(step));
}

QCoro::Task<ControllerClient::Reply> ControllerClient::irrigate(QString relayTimes, QString step)
{
    co_return co_await request(IrrigationCommands::irrigateUrl(m_session, relayTimes), std::move(step));
}

QCoro::Task<ControllerClient::Reply> ControllerClient::direct(QString relayString, QString step)
{
    co_return co_await request(DirectRelay::requestUrl(m_session, relayString), std::move(step));
}

QCoro::Task<> ControllerClient::switchRelaysOff(DirectRelay::RelayFlags on, std::function<void(const Reply &)> failed)
{
    // Only a reply that is not busy and shows states replaces the flags; otherwise the ones kept
    // here go on deciding which relay is next.
    const auto takeStates = [&on](const Reply &reply) {
        const DirectRelay::Display display = DirectRelay::statusUpdate(reply.body().toLower());
        if (!display.busy && display.showsStates)
            on = display.on;
    };
    DirectRelay::ClosingSequence sequence;
    for (int relay = sequence.next(on); relay >= 0; relay = sequence.next(on)) {
        // Cleared before the string is built, so the request carries this relay as off and the
        // others as last known. With flags 2 and 5 set, 5 goes first and its string still has 2
        // on.
        on[std::size_t(relay)] = false;
        m_fetch.setTimeout(DirectRelay::updateTimeout);
        const Reply switched = co_await direct(DirectRelay::switchString(on));
        if (switched.ok()) {
            takeStates(switched);
            m_fetch.setTimeout(DirectRelay::afterUpdateTimeout);
        } else if (failed) {
            failed(switched);
        }
        m_fetch.setTimeout(DirectRelay::statusTimeout);
        const Reply status = co_await direct(DirectRelay::statusString());
        if (status.ok())
            takeStates(status);
        else if (failed)
            failed(status);
    }
}
