#pragma once

#include "config/configrules.h"
#include "device/deviceprotocol.h"
#include "device/devicerecordset.h"
#include "testing/directrelay.h"
#include "platform/httpfetch.h"
#include "state/configsnapshot.h"

#include <QList>
#include <QString>

#include <functional>

#include <QCoro/QCoroTask>

struct DeviceSession;

// The whole conversation with one controller, with no window: the login,
// the configuration, an update, the password change, the commands of
// "result.cgi" and "direct.cgi", and the logout. Each call is a coroutine
// that gives a plain result: the reply's body and its records, or the
// transport failure. No caller builds a URL or judges a login reply itself.
//
// The client works on one fetch instance and on the session of the
// controller, both owned by the caller and outliving the client and every
// task it gives. The session gives the address, the port and the password;
// logIn() sets its base URL (the configuration resource), which the later
// configuration requests use, so an update that changes the port goes on
// to the address it started with.
//
// Requests go out one at a time through send, which by default is the fetch
// itself; a window hands its own request path (its wait panel, its stop),
// which may throw to end the caller's sequence.
class ControllerClient
{
public:
    // One GET: url is sent as given; step says in a few words what it is for.
    using Send = std::function<QCoro::Task<HttpFetch::Result>(QString url, QString step)>;

    // A reply: the fetch result with its body, and the body's records.
    struct Reply
    {
        HttpFetch::Result result;
        DeviceRecordSet records;

        bool ok() const { return result.ok; }
        const QString &body() const { return result.body; }
        // A failure in transport other than a time-out.
        bool transportFailure() const { return DeviceProtocol::isTransportFailure(result); }
    };

    // How a login ended.
    struct Login
    {
        DeviceProtocol::LoginOutcome outcome = DeviceProtocol::LoginOutcome::NoResponse;
        Reply reply;

        bool accepted() const { return outcome == DeviceProtocol::LoginOutcome::Accepted; }
        // The controller answered (before the password is checked): its
        // configuration session is open and ends with logOut().
        bool answered() const
        {
            return outcome == DeviceProtocol::LoginOutcome::Accepted
                || outcome == DeviceProtocol::LoginOutcome::Refused;
        }
    };

    // A login that was accepted gives the configuration: its reply holds it.
    struct ConfigurationRead
    {
        Login login;
        ConfigSnapshot configuration; // as read, when login.accepted()
    };

    // How an update ended.
    struct UpdateResult
    {
        enum Outcome {
            Done, // every step sent (and the controller restarted, when asked)
            Refused, // the update's login was refused or had no answer: nothing was changed
            Failed, // a request failed in transport (error)
        };
        Outcome outcome = Done;
        int error = 0;
        bool restarted = false; // changes that take a restart were sent
        bool answered = false; // the login had an answer (not blank, no failure)
        bool loggedIn = false; // the login was accepted
        bool restarting = false; // the restart was asked for
    };

    // What the update tells its caller as it goes.
    struct UpdateHooks
    {
        // The step has been sent (its reply, if any, is in).
        std::function<void(const ConfigRules::UpdateStep &)> stepSent;
        // The restart is about to be asked for.
        std::function<void()> restarting;
    };

    // The time-outs of an update's restart and of the wait after it, in
    // seconds; the fetch is left with idleTimeout when the update is done.
    static constexpr int restartTimeout = 8;
    static constexpr int idleTimeout = 60;

    ControllerClient(HttpFetch &fetch, DeviceSession &session, Send send = {});

    HttpFetch &fetch() { return m_fetch; }
    DeviceSession &session() { return m_session; }

    // Sets the session's base URL and sends the login with the session's
    // password. The reply of an accepted login is the configuration.
    QCoro::Task<Login> logIn(QString step = QString());
    // logIn(), and the configuration from its reply.
    QCoro::Task<ConfigurationRead> readConfiguration(QString step = QString());
    // Ends the configuration session ("?m=o"). The controller's answer does
    // not matter; a failure is given back for the caller to note.
    QCoro::Task<Reply> logOut(QString step = QString());

    // The update of a configuration window: a login of its own, then each
    // step of the plan in order, then, when a step asked for it, the restart
    // ("?m=r", restartTimeout) and a request of the configuration resource
    // that waits for the controller to come back. A time-out counts as
    // sent; a refused login sends nothing more. The session's changesSent
    // is set once a step that takes a restart has gone out.
    QCoro::Task<UpdateResult> applyUpdate(QList<ConfigRules::UpdateStep> plan, UpdateHooks hooks = {},
        QString loginStep = QString(), QString sendStep = QString(), QString restartStep = QString(),
        QString waitStep = QString());

    // Sets the base URL again and sends the session's newPassword with its
    // password. The reply's records say whether it was taken.
    QCoro::Task<Reply> changePassword(QString step = QString());

    // The commands of "result.cgi".
    QCoro::Task<Reply> status(QString step = QString());
    QCoro::Task<Reply> reset(QString step = QString());
    QCoro::Task<Reply> irrigate(QString relayTimes, QString step = QString());
    // A request of "direct.cgi" with its relay string.
    QCoro::Task<Reply> direct(QString relayString, QString step = QString());
    // What the direct relay test sends as it closes, with no window: relay 8
    // down to relay 1, every relay on (by on, then by each reply's states) is
    // switched off, each switch followed by a status request, with the
    // test's time-outs. A request that fails is told to failed (if given),
    // changes nothing, and the next relay follows.
    QCoro::Task<> switchRelaysOff(DirectRelay::RelayFlags on, std::function<void(const Reply &)> failed = {});

    // One request through send, read into a reply.
    QCoro::Task<Reply> request(QString url, QString step);

private:
    HttpFetch &m_fetch;
    DeviceSession &m_session;
    Send m_send;
};
