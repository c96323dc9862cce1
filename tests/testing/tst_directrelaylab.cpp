/*
 * Drives the direct relay window over real HTTP against simulated controllers and compares the
 * request targets that the simulator logged. Each test gets its own LabSim from init() and picks a
 * controller by the address it hands to Fixture, then opens, clicks and closes the window. The log
 * grows through a test, so later checks skip the part already compared. The last test runs a
 * helper program as a separate process and ends it by a signal or by leaving its event loop.
 */
#include "state/modbrowserlink.h"
#include "fakes.h"
#include "garden.h"
#include "labsim.h"
#include "probes.h"
#include "screenshots.h"
#include "sequences.h"
#include "testing/directrelaymessages.h"
#include "testing/frmDirectRelayTest.h"

#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>

namespace {

const QString login = QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz");
const QString direct = QStringLiteral("/direct.cgi?lu=admin&lp=qz&xd=");
// Eight fields, relay 1 first. Dashes in place of 0 and 1 make it a pure status request.
const QString status = direct + QStringLiteral("-:-:-:-:-:-:-:-");

// The address a test passes to Fixture decides what it meets: normal switching, firmware without
// direct mode, or late answers.
QJsonObject simConfig()
{
    const QJsonObject garden { { "name", "Garden" }, { "address", Lab::device(1) }, { "rain", 1 } };
    const QJsonObject shed { { "name", "Shed" }, { "address", Lab::device(3) }, { "firmware", "old" } };
    // Answers every request one and a half seconds late.
    const QJsonObject slow { { "name", "Slow" }, { "address", Lab::device(2) }, { "fault", "late" },
        { "lateMs", 1500 } };
    return QJsonObject { { "controllers", QJsonArray { garden, shed, slow } } };
}

struct Fixture
{
    explicit Fixture(const QString &address)
    {
        tp.useRealHttp();
        Garden::select(link.session, address);
        tp.modal.scripts << typePassword(QStringLiteral("qz"));
        window = std::make_unique<frmDirectRelayTest>(link, tp.platform);
    }
    // Opens the window as the main window does; true when it opened with
    // switching.
    bool open()
    {
        // The spy must exist before open() to catch the signal, and its count is read only once
        // the window is idle.
        QSignalSpy opened(window.get(), &ControllerWindow::opened);
        window->open();
        return waitIdle(*window, 30000) && opened.count() == 1;
    }
    // Clicks relay's option and waits until its switching has ended.
    void click(const char *array, int relay)
    {
        clickOnly(array, relay);
        if (!waitIdle(*window, 30000))
            qWarning("switching did not end");
    }
    void clickOnly(const char *array, int relay)
    {
        // Relays count from 1 here but the option names from 0, so relay 5 is optON_4.
        QTest::mouseClick(window->findChild<QRadioButton *>(
                              QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(relay - 1)),
            Qt::LeftButton);
    }
    bool close()
    {
        window->close();
        return waitIdle(*window, 30000);
    }

    // Members are destroyed in reverse order: window goes first, while the tp and link it was
    // built on still exist.
    TestPlatform tp;
    modbrowserlink link;
    std::unique_ptr<frmDirectRelayTest> window;
};

} // namespace

// The direct relay test against the simulated controllers, through the real
// HTTP adapter; each test asserts the request targets the simulator logged.
class tst_DirectRelayLab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void switchingAndClosing();
    void oldFirmware();
    void closeDuringSlowSwitching_switchesOff();
    void programEnd_switchesRelaysOff_data();
    void programEnd_switchesRelaysOff();

private:
    std::unique_ptr<LabSim> m_sim;
};

void tst_DirectRelayLab::init()
{
    REQUIRE_LAB();
    // A new simulator for each test and data row, so the target log starts empty.
    m_sim = std::make_unique<LabSim>();
    QVERIFY2(m_sim->start(simConfig()), qPrintable(m_sim->error()));
}

void tst_DirectRelayLab::cleanup()
{
    m_sim.reset();
    VERIFY_NO_WINDOW_LEFT();
}

void tst_DirectRelayLab::switchingAndClosing()
{
    Fixture f(Lab::device(1));
    QVERIFY(f.open());
    f.click("optON", 1);
    f.click("optON", 2);
    f.click("optON", 5);
    // Each switching request carries the state of all eight relays, not just the clicked one:
    // relay 5 goes out with 1 and 2 still on.
    QCOMPARE(m_sim->httpTargets(),
        (QStringList { login, status, direct + "1:0:0:0:0:0:0:0", direct + "1:1:0:0:0:0:0:0",
            direct + "1:1:0:0:1:0:0:0" }));
    // Relays 2 and 6 on.
    f.click("optOFF", 1);
    f.click("optOFF", 5);
    f.click("optON", 6);
    QCOMPARE(m_sim->httpTargets().mid(5),
        (QStringList { direct + "0:1:0:0:1:0:0:0", direct + "0:1:0:0:0:0:0:0", direct + "0:1:0:0:0:1:0:0" }));
    QVERIFY(f.tp.prompt.shown.isEmpty());

    Screenshot::take(*f.window, QStringLiteral("frmDirectRelayTest"));

    // The highest relay goes first: with 2 and 6 on, the first request drops 6 and keeps 2, the
    // second drops 2, and a status follows each. Eight targets were logged before the close.
    QVERIFY(f.close());
    // The relays are switched off behind the closed window.
    QTRY_COMPARE(m_sim->httpTargets().mid(8),
        (QStringList { direct + "0:1:0:0:0:0:0:0", status, direct + "0:0:0:0:0:0:0:0", status }));
    QVERIFY(f.tp.prompt.shown.isEmpty());
}

void tst_DirectRelayLab::oldFirmware()
{
    Fixture f(Lab::device(3));
    // open() is false because opened() was not emitted, yet the window stays visible with its
    // switching disabled.
    QVERIFY(!f.open());
    QCOMPARE(f.tp.prompt.texts(), QStringList { DirectRelayMessages::notSupported() });
    QVERIFY(f.window->isVisible());
    QVERIFY(!f.window->findChild<QPushButton *>(QStringLiteral("cmdAction_1"))->isEnabled());
    QVERIFY(!f.window->findChild<QRadioButton *>(QStringLiteral("optON_0"))->isEnabled());
    QVERIFY(f.close());
    QCOMPARE(m_sim->httpTargets(), (QStringList { login, status }));
}

// The window closed while a switching request waits for a slow controller:
// the request is abandoned, and the relay it switched on is switched off.
void tst_DirectRelayLab::closeDuringSlowSwitching_switchesOff()
{
    Fixture f(Lab::device(2));
    QVERIFY(f.open());
    f.clickOnly("optON", 3);
    // The third target in the log proves that the switching request has arrived; its answer is
    // still up to 1.5 seconds away, so the window must be busy.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->httpTargets().size(), 3, 10000);
    QVERIFY(f.window->inet().busy());
    QVERIFY(f.close());
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->httpTargets(),
        (QStringList { login, status, direct + "0:0:1:0:0:0:0:0", direct + "0:0:0:0:0:0:0:0", status }), 10000);
    QVERIFY(f.tp.prompt.shown.isEmpty());
    QVERIFY(!f.window->isVisible());
}

void tst_DirectRelayLab::programEnd_switchesRelaysOff_data()
{
    QTest::addColumn<QString>("how");

    // The value selects the way to end the program; one that starts with "--" is also passed to it
    // as an argument.
    QTest::newRow("SIGTERM") << "SIGTERM";
    QTest::newRow("SIGHUP") << "SIGHUP";
    QTest::newRow("event loop left (end of session)") << "--quit";
}

// The program ends while relays 2 and 6 are shown on: they are switched off
// first, as the window's close does.
void tst_DirectRelayLab::programEnd_switchesRelaysOff()
{
    QFETCH(QString, how);

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args { Lab::device(1), QStringLiteral("80"), "2", "6" };
    if (how.startsWith(QLatin1String("--")))
        args.prepend(how);
    program.start(QStringLiteral(DIRECT_END_HELPER), args);
    QVERIFY(program.waitForStarted(10000));
    QByteArray out;
    QDeadlineTimer deadline(30000);
    // Output can arrive in pieces, so it is collected in slices of 200 ms until the ready line is
    // complete, the program exits or 30 seconds have passed.
    while (!out.contains("ready\n") && !deadline.hasExpired() && program.state() == QProcess::Running) {
        if (program.waitForReadyRead(200))
            out += program.readAllStandardOutput();
    }
    QVERIFY2(out.contains("ready\n"), out.constData());
    QCOMPARE(m_sim->httpTargets().mid(0, 4),
        (QStringList { login, status, direct + "0:1:0:0:0:0:0:0", direct + "0:1:0:0:0:1:0:0" }));

    // With "--quit" no signal is sent; the program ends by itself.
    if (how == QLatin1String("SIGTERM"))
        program.terminate();
    else if (how == QLatin1String("SIGHUP"))
        ::kill(pid_t(program.processId()), SIGHUP);
    // A process killed by an unhandled signal would be reported as CrashExit, so a normal exit
    // with code 0 shows that the signal led to an orderly end.
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(m_sim->httpTargets().mid(4),
        (QStringList { direct + "0:1:0:0:0:0:0:0", status, direct + "0:0:0:0:0:0:0:0", status }));
}

QTEST_MAIN(tst_DirectRelayLab)
#include "tst_directrelaylab.moc"
