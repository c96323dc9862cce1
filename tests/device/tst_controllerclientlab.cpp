// The controller client against the simulated controllers, through the real
// HTTP adapter: what each call sends, byte for byte, and what it gives back.
#include "device/controllerclient.h"
#include "labsim.h"
#include "platform/qthttpfetch.h"
#include "state/devicesession.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {

// Shared by simConfig() and the data rows, so an address in a row always reaches the controller
// set up with that behaviour.
const QString garden = Lab::device(1);
const QString mute = Lab::device(2);
const QString locked = Lab::device(3);
const QString old = Lab::device(4);

// Gives each controller one behaviour, so the address in a row selects what the client meets: a
// normal one, one that never answers, one that refuses passwords and one with old firmware. The
// scheduling host is no controller; the rows use it as a server that answers a login with an error
// page.
QJsonObject simConfig()
{
    const QJsonArray controllers {
        QJsonObject { { "name", "Garden" }, { "address", garden }, { "restartSeconds", 0.5 } },
        QJsonObject { { "name", "Mute" }, { "address", mute }, { "fault", "silent" } },
        QJsonObject { { "name", "Locked" }, { "address", locked }, { "fault", "refusePassword" } },
        QJsonObject { { "name", "Old" }, { "address", old }, { "firmware", "old" } },
    };
    return QJsonObject { { "controllers", controllers },
        { "schedulingHost", QJsonObject { { "address", Lab::schedulingHost } } } };
}

// Selects the branch that run() takes in exchange(). The switch there has no default, so a value
// added here without a case would send nothing and leave the reply untouched.
enum class Call { LogIn, ReadConfiguration, LogInThenOut, ChangePassword, Status, Reset, Irrigate, Direct, Update, UpdateRestart };

using Outcome = DeviceProtocol::LoginOutcome;

} // namespace

// Needed for addColumn and QFETCH to carry these types. It specialises a Qt template, so it has to
// stand at global scope, after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(DeviceProtocol::LoginOutcome)

class tst_ControllerClientLab : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every data row, not once for the whole table. Each
    // row therefore has its own simulator, and its request log holds that row's requests alone.
    void init();
    void cleanup();
    void exchange_data();
    void exchange();

private:
    std::unique_ptr<LabSim> m_sim;
};

void tst_ControllerClientLab::init()
{
    REQUIRE_LAB();
    m_sim = std::make_unique<LabSim>();
    QVERIFY2(m_sim->start(simConfig()), qPrintable(m_sim->error()));
}

void tst_ControllerClientLab::cleanup()
{
    // Ends this row's simulator before the next init() starts another with the same addresses.
    // Resetting an empty pointer does nothing, so this also holds when no simulator was created.
    m_sim.reset();
}

void tst_ControllerClientLab::exchange_data()
{
    // The rows below stream their values in exactly this order and with these types; a new column
    // needs a value in every row and a QFETCH in exchange().
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("password");
    // The request targets the simulator logged, in order.
    QTest::addColumn<QStringList>("targets");
    // The login's outcome (login and update calls: an update is done when
    // its login is accepted, refused when it is refused or has no answer,
    // failed on a transport failure), and whether the last reply is ok.
    QTest::addColumn<Outcome>("outcome");
    // For update rows this is compared with whether the update was done, because those calls leave
    // the reply empty.
    QTest::addColumn<bool>("ok");
    // A record ("key:value") or a piece of the body the reply holds.
    QTest::addColumn<QString>("holds");

    const QString login = QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz");
    // Fills the outcome column for calls that keep no login result. exchange() does not compare it
    // for them, so the value has no effect there.
    const Outcome none = Outcome::NoResponse;

    QTest::newRow("login accepted") << Call::LogIn << garden << 80 << "qz" << QStringList { login }
                                    << Outcome::Accepted << true << "un:Garden";
    // The outcome is Refused yet ok is true: ok tells whether a reply arrived properly, not
    // whether the controller accepted the password.
    QTest::newRow("login with a wrong password is refused")
        << Call::LogIn << garden << 80 << "qq" << QStringList { "/ergetcfg.cgi?lu=admin&lp=qq" } << Outcome::Refused
        << true << "ur:none";
    QTest::newRow("an empty password goes out as one blank")
        << Call::LogIn << garden << 80 << "" << QStringList { "/ergetcfg.cgi?lu=admin&lp=%20" } << Outcome::Refused
        << true << "ur:none";
    QTest::newRow("a controller that refuses every password")
        << Call::LogIn << locked << 80 << "qz" << QStringList { login } << Outcome::Refused << true << "ur:none";
    // The simulator logs the request even though it never answers, so the target is still expected
    // here, unlike in the row for port 81.
    QTest::newRow("a silent controller is no response")
        << Call::LogIn << mute << 80 << "qz" << QStringList { login } << Outcome::NoResponse << false << "";
    QTest::newRow("an error page is an answer, and refused")
        << Call::LogIn << Lab::schedulingHost << 80 << "qz" << QStringList { login } << Outcome::Refused << true
        << "Not Found";
    QTest::newRow("no server on the port is a transport failure")
        << Call::LogIn << garden << 81 << "qz" << QStringList {} << Outcome::TransportFailure << false << "";
    // Unescaped, the & would end the lp value and start another parameter. Escaped, a&b=c travels
    // as a%26b%3Dc and stays one value.
    QTest::newRow("password with characters that change a query")
        << Call::LogIn << garden << 80 << "a&b=c" << QStringList { "/ergetcfg.cgi?lu=admin&lp=a%26b%3Dc" }
        << Outcome::Refused << true << "ur:none";

    // One request is enough: the configuration is read from the reply to the login itself.
    QTest::newRow("read the configuration") << Call::ReadConfiguration << garden << 80 << "qz"
                                            << QStringList { login } << Outcome::Accepted << true << "sv:2.31";
    QTest::newRow("log in, then out") << Call::LogInThenOut << garden << 80 << "qz"
                                      << QStringList { login, "/ergetcfg.cgi?m=o" } << none << true << "";
    QTest::newRow("change the password") << Call::ChangePassword << garden << 80 << "qz"
                                         << QStringList { "/ergetcfg.cgi?lu=admin&lp=qz&lb=abc" } << none << true
                                         << "ur:admin";
    // "cs:" is a key with no value after it, so the row checks that the record is present and
    // accepts whatever it contains.
    QTest::newRow("status") << Call::Status << garden << 80 << "qz"
                            << QStringList { "/result.cgi?lu=admin&lp=qz&xs" } << none << true << "cs:";
    QTest::newRow("reset") << Call::Reset << garden << 80 << "qz" << QStringList { "/result.cgi?lu=admin&lp=qz&xr" }
                           << none << true << "cs:";
    QTest::newRow("irrigate") << Call::Irrigate << garden << 80 << "qz"
                              << QStringList { "/result.cgi?lu=admin&lp=qz&xi=0:1:0:0:0:0:0:0:2" } << none << true
                              << "cs:";
    // Differs from the login, which turns an empty password into a blank (%20). Here lp= stays
    // empty.
    QTest::newRow("a command with an empty password sends it empty")
        << Call::Status << garden << 80 << "" << QStringList { "/result.cgi?lu=admin&lp=&xs" } << none << true << "";
    QTest::newRow("direct") << Call::Direct << garden << 80 << "qz"
                            << QStringList { "/direct.cgi?lu=admin&lp=qz&xd=-:-:-:-:-:-:-:-" } << none << true
                            << "rs:";
    QTest::newRow("direct on firmware without it gives the error page")
        << Call::Direct << old << 80 << "qz" << QStringList { "/direct.cgi?lu=admin&lp=qz&xd=-:-:-:-:-:-:-:-" }
        << none << true << "Not Found";
    QTest::newRow("a silent controller fails a command with the time-out")
        << Call::Reset << mute << 80 << "qz" << QStringList { "/result.cgi?lu=admin&lp=qz&xr" } << none << false
        << "";

    // The login appears twice because run() logs in first and applyUpdate() logs in again before
    // it sends a step. The two steps of the plan then follow in order.
    QTest::newRow("update without a restart")
        << Call::Update << garden << 80 << "qz"
        << QStringList { login, login, "/ergetcfg.cgi?ld=Orchard", "/ergetcfg.cgi?la=5550001" } << Outcome::Accepted
        << true << "";
    // Six requests, but only two are plan steps. The m=r request and the bare /ergetcfg.cgi after
    // it come from applyUpdate() itself and are not reported through stepSent.
    QTest::newRow("update with a restart, then the wait for the controller")
        << Call::UpdateRestart << garden << 80 << "qz"
        << QStringList { login, login, "/ergetcfg.cgi?ld=Orchard", "/ergetcfg.cgi?k16=1", "/ergetcfg.cgi?m=r",
               "/ergetcfg.cgi" }
        << Outcome::Accepted << true << "";
    QTest::newRow("update refused sends no step") << Call::Update << locked << 80 << "qz"
                                                  << QStringList { login, login } << Outcome::Refused << false << "";
    // Shares the Refused result with the row above; the two are told apart by the answered flag,
    // which is false here.
    QTest::newRow("update of a silent controller is refused, sends no step")
        << Call::Update << mute << 80 << "qz" << QStringList { login, login } << Outcome::NoResponse << false << "";
    QTest::newRow("update with no server on the port fails")
        << Call::Update << garden << 81 << "qz" << QStringList {} << Outcome::TransportFailure << false << "";
}

void tst_ControllerClientLab::exchange()
{
    QFETCH(Call, call);
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(QString, password);
    QFETCH(QStringList, targets);
    QFETCH(Outcome, outcome);
    QFETCH(bool, ok);
    QFETCH(QString, holds);

    // The client works on this same object, not on a copy: run() sets newPassword after the client
    // is built, and the checks read changesSent from it afterwards. Session and fetch are declared
    // before the client so that they outlive it.
    DeviceSession session;
    session.deviceIp = address;
    session.devicePort = port;
    session.password = password;
    QtHttpFetch fetch(1);
    ControllerClient client(fetch, session);

    ControllerClient::Reply reply;
    ConfigSnapshot configuration;
    QStringList sent; // the steps the update reported as sent
    // Whether login and update are set decides which checks run below. Calls that fill neither are
    // judged by their targets, reply.ok() and the holds column.
    std::optional<ControllerClient::Login> login;
    std::optional<ControllerClient::UpdateResult> update;
    // A coroutine that only collects results. The checks stay outside, since the Qt Test macros
    // leave with a plain return, which a coroutine does not allow. The captures live in the run
    // object, so it must exist until the coroutine has finished.
    auto run = [&]() -> QCoro::Task<> {
        switch (call) {
        case Call::LogIn:
            login = co_await client.logIn();
            reply = login->reply;
            break;
        case Call::ReadConfiguration: {
            const ControllerClient::ConfigurationRead read = co_await client.readConfiguration();
            login = read.login;
            reply = read.login.reply;
            configuration = read.configuration;
            break;
        }
        case Call::LogInThenOut:
            // The result is dropped on purpose of the row: login stays unset, and the reply that
            // gets checked is the one to the logout.
            co_await client.logIn();
            reply = co_await client.logOut();
            break;
        case Call::ChangePassword:
            session.newPassword = QStringLiteral("abc");
            reply = co_await client.changePassword();
            break;
        case Call::Status:
            reply = co_await client.status();
            break;
        case Call::Reset:
            reply = co_await client.reset();
            break;
        case Call::Irrigate:
            reply = co_await client.irrigate(QStringLiteral("0:1:0:0:0:0:0:0:2"));
            break;
        case Call::Direct:
            reply = co_await client.direct(QStringLiteral("-:-:-:-:-:-:-:-"));
            break;
        case Call::Update:
        case Call::UpdateRestart: {
            co_await client.logIn();
            // Both plans start with the same step. The second one differs, and its last field is
            // true only in the plan whose row expects a restart.
            QList<ConfigRules::UpdateStep> plan { { ConfigRules::UpdateStep::Name, "?ld=Orchard", false } };
            if (call == Call::UpdateRestart)
                plan << ConfigRules::UpdateStep { ConfigRules::UpdateStep::Port, "?k16=1", true };
            else
                plan << ConfigRules::UpdateStep { ConfigRules::UpdateStep::Account, "?la=5550001", false };
            ControllerClient::UpdateHooks hooks;
            hooks.stepSent = [&sent](const ConfigRules::UpdateStep &step) { sent << step.query; };
            // A recognisable value for the check further down: an update without a restart must
            // leave it at 5, while one with a restart must end at idleTimeout.
            fetch.setTimeout(5);
            update = co_await client.applyUpdate(plan, hooks);
            break;
        }
        }
    };
    // Runs the event loop until the coroutine is done, so everything it fills is complete before
    // the first check.
    QCoro::waitFor(run());

    // Compares the whole log, so a missing, additional or reordered request fails the row.
    QCOMPARE(m_sim->httpTargets(), targets);
    if (login)
        QCOMPARE(login->outcome, outcome);
    if (login && outcome == Outcome::TransportFailure) {
        // The failure's number and the transport's own words, for the message.
        QCOMPARE(reply.result.error, int(HttpFetch::ConnectionRefusedError));
        QVERIFY(!reply.result.errorText.isEmpty());
        QVERIFY(reply.body().isEmpty());
    }
    if (call == Call::ReadConfiguration) {
        QCOMPARE(configuration.name, QStringLiteral("Garden"));
        QCOMPARE(configuration.stackVersion, QStringLiteral("2.31"));
    }
    if (update) {
        using Result = ControllerClient::UpdateResult;
        // NoResponse has no result of its own and falls to Refused, as a refused login does.
        const Result::Outcome expected = outcome == Outcome::Accepted ? Result::Done
            : outcome == Outcome::TransportFailure                     ? Result::Failed
                                                                       : Result::Refused;
        QCOMPARE(update->outcome, expected);
        QCOMPARE(update->error, expected == Result::Failed ? int(HttpFetch::ConnectionRefusedError) : 0);
        QCOMPARE(update->answered, outcome == Outcome::Accepted || outcome == Outcome::Refused);
        QCOMPARE(update->loggedIn, expected == Result::Done);
        const bool done = update->outcome == Result::Done;
        QCOMPARE(done, ok);
        const bool restart = call == Call::UpdateRestart;
        QCOMPARE(update->restarted, done && restart);
        // A finished update without a restart leaves this false; being done is not enough to set
        // it.
        QCOMPARE(session.changesSent, done && restart);
        if (done) {
            QCOMPARE(sent.size(), 2);
            QCOMPARE(fetch.timeout(), restart ? ControllerClient::idleTimeout : 5);
        } else {
            // A login that is not accepted must stop the update before its first step.
            QVERIFY(sent.isEmpty());
        }
    } else {
        QCOMPARE(reply.ok(), ok);
    }
    // A record ("ur:none": its key, and the start of its value), or a
    // piece of the body.
    if (holds.size() >= 3 && holds.at(2) == QLatin1Char(':')) {
        // For "un:Garden" the key is "un:", colon included, and the value must start with
        // "Garden". "Not Found" has a t in third place, so it is searched for in the body instead.
        const QString key = holds.left(3);
        QVERIFY2(reply.records.contains(key), qPrintable(reply.body()));
        QVERIFY2(reply.records.value(key).startsWith(holds.mid(3)), qPrintable(reply.body()));
    } else if (!holds.isEmpty()) {
        QVERIFY2(reply.body().contains(holds), qPrintable(reply.body()));
    }
}

// Supplies main() with the application object that the event loop and the network access depend
// on.
QTEST_MAIN(tst_ControllerClientLab)
#include "tst_controllerclientlab.moc"
