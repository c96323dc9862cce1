#include "config/configmessages.h"
#include "configfixture.h"
#include "configupdatecases.h"
#include "labsim.h"
#include "probes.h"
#include "screenshots.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {

const QString garden = QStringLiteral("198.18.0.11");
const QString login = QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz");
// A controller that holds back every reply for two seconds.
const QString slow = QStringLiteral("198.18.0.12");
// A controller whose network stack version runs to 10,000 characters.
const QString verbose = QStringLiteral("198.18.0.13");
const QString longVersion = QStringLiteral("Rev. 3.1 build 2026.11.30-rc4 ").repeated(334).left(10000);

QJsonObject simConfig()
{
    QJsonObject controller {
        { "name", "Garden" },
        { "address", garden },
        { "httpPort", 80 },
        { "password", "qz" },
        { "dh", "0" },
        { "nm", "255.255.0.0" },
        { "ip", garden },
        { "restartSeconds", 2 },
    };
    QJsonObject late { { "name", "Slow" }, { "address", slow }, { "fault", "late" }, { "lateMs", 2000 } };
    QJsonObject wordy { { "name", "Wordy" }, { "address", verbose }, { "sv", longVersion } };
    return QJsonObject { { "controllers", QJsonArray { controller, late, wordy } }, { "timeScale", 60 } };
}

} // namespace

// The configuration window against the simulated controller, through the
// real HTTP adapter. Each test asserts the request targets the simulator
// logged.
class tst_ConfigLab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wrongEmptyPasswordStillEndsSession();
    void update_data();
    void update();
    void renamedControllerAnswersWithNewName();
    void closedMidRequest_sendsNothingMore_data();
    void closedMidRequest_sendsNothingMore();
    void closedWhileSlow_goesAtOnce_nextLoginWaits();
    void longVersion_printedWhole();

private:
    std::unique_ptr<LabSim> m_sim;
};

void tst_ConfigLab::init()
{
    REQUIRE_LAB();
    m_sim = std::make_unique<LabSim>();
    QVERIFY2(m_sim->start(simConfig()), qPrintable(m_sim->error()));
}

void tst_ConfigLab::cleanup()
{
    m_sim.reset();
    VERIFY_NO_WINDOW_LEFT();
}

void tst_ConfigLab::wrongEmptyPasswordStillEndsSession()
{
    ConfigFixture f(garden, 80);
    f.test.useRealHttp();
    f.test.modal.scripts << typePassword(QString());
    QVERIFY(!openWindow(f.window()));
    QCOMPARE(f.test.prompt.texts(), QStringList { ConfigMessages::passwordRefused() });
    // The logout goes out behind the closed window.
    QTRY_COMPARE(m_sim->httpTargets(), (QStringList { "/ergetcfg.cgi?lu=admin&lp=%20", "/ergetcfg.cgi?m=o" }));
}

void tst_ConfigLab::update_data()
{
    configUpdateCases();
}

void tst_ConfigLab::update()
{
    QFETCH(Edit, edit);
    QFETCH(QStringList, queries);
    QFETCH(QString, message);
    QFETCH(bool, restarted);
    QFETCH(bool, lab);
    if (!lab)
        QSKIP("played by the window test only");

    // The load's login, then the update's requests.
    QStringList targets { login };
    for (const QString &query : queries)
        targets << QStringLiteral("/ergetcfg.cgi") + query;

    ConfigFixture f(garden, 80);
    f.test.useRealHttp();
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    frmVD8Config &w = f.window();
    QVERIFY(openWindow(w));
    edit(w);
    click(w, "cmdAction_0");
    QVERIFY(waitIdle(w, 30000));

    QCOMPARE(f.test.prompt.texts(), QStringList { message });
    QTRY_COMPARE(m_sim->httpTargets(), targets);
    QVERIFY(!w.isVisible());
    QCOMPARE(f.restarted->count(), message == ConfigMessages::updateCompleteReset() ? 1 : 0);
    QCOMPARE(f.restarted->count(), restarted ? 1 : 0);
}

void tst_ConfigLab::renamedControllerAnswersWithNewName()
{
    ConfigFixture f(garden, 80);
    f.test.useRealHttp();
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    frmVD8Config &w = f.window();
    QVERIFY(openWindow(w));
    setText(w, "txtdname", "Orchard");
    click(w, "optOpMode_2");
    setText(w, "txthport", "8080");
    click(w, "chkdhcp");
    click(w, "cmdAction_0");
    QVERIFY(waitIdle(w, 30000));

    QCOMPARE(f.test.prompt.texts(), QStringList { ConfigMessages::updateCompleteReset() });
    QCOMPARE(m_sim->httpTargets(),
        (QStringList { login, login, "/ergetcfg.cgi?ld=Orchard", "/ergetcfg.cgi?k8F=83",
            "/ergetcfg.cgi?lh=8080", "/ergetcfg.cgi?k16=1", "/ergetcfg.cgi?m=r", "/ergetcfg.cgi" }));
    QCOMPARE(f.restarted->count(), 1);
    QVERIFY(!w.isVisible());

    // The restarted controller answers on its new port with its new name.
    f.test.prompt.clear();
    f.link.session.devicePort = 8080;
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    QVERIFY2(openWindow(w), qPrintable(f.test.prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(text(w, "txtdname"), QStringLiteral("Orchard"));
    QCOMPARE(text(w, "txthport"), QStringLiteral("8080"));
    QVERIFY(control<QCheckBox>(w, "chkdhcp")->isChecked());
    QVERIFY(control<QRadioButton>(w, "optOpMode_2")->isChecked());
    Screenshot::take(w, QStringLiteral("frmVD8Config"));
    click(w, "cmdAction_2");
    QVERIFY(waitIdle(w, 30000));
}

void tst_ConfigLab::closedMidRequest_sendsNothingMore_data()
{
    QTest::addColumn<bool>("duringUpdate");
    QTest::newRow("login before the window opens") << false;
    QTest::newRow("update") << true;
}

// The window closed while its request waits for a slow controller: the
// request is abandoned and nothing follows it, not even the logout.
void tst_ConfigLab::closedMidRequest_sendsNothingMore()
{
    QFETCH(bool, duringUpdate);
    ConfigFixture f(slow, 80);
    f.test.useRealHttp();
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    frmVD8Config &w = f.window();
    QStringList sent { login };
    if (duringUpdate) {
        QVERIFY(openWindow(w));
        setText(w, "txtdname", "Orchard");
        click(w, "cmdAction_0");
        sent << login; // the update's own login
    } else {
        w.open();
    }
    QTRY_COMPARE(m_sim->httpTargets(QStringLiteral("Slow")), sent);
    QVERIFY(w.running());

    // The close box of the window on screen; the program's close of the
    // window that is still logging in.
    if (w.isVisible())
        closeFromWindowManager(w);
    else
        w.close();
    QVERIFY(waitIdle(w));
    QVERIFY(!w.isVisible());
    QCOMPARE(f.closed->count(), 1);
    QVERIFY2(f.test.prompt.shown.isEmpty(), qPrintable(f.test.prompt.texts().join(u'|')));
    QVERIFY(!w.inet().busy());
    QCOMPARE(m_sim->httpTargets(QStringLiteral("Slow")), sent);
}

// Cancel while the controller is slow to answer: the window is gone at once,
// its logout goes on behind it, and a second opening for that controller
// sends its login only once the controller has answered that logout.
void tst_ConfigLab::closedWhileSlow_goesAtOnce_nextLoginWaits()
{
    ConfigFixture f(slow, 80);
    f.test.useRealHttp();
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    frmVD8Config &w = f.window();
    QVERIFY(openWindow(w));

    // Hidden within the click itself, before its logout has even gone out
    // (how quickly is for scripts/bench close to say).
    QTest::mouseClick(control<QPushButton>(w, "cmdAction_2"), Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(f.closed->count(), 1);
    QTRY_COMPARE(m_sim->httpTargets(QStringLiteral("Slow")), (QStringList { login, QStringLiteral("/ergetcfg.cgi?m=o") }));

    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    w.open();
    // The controller takes two seconds with each answer: the new login
    // waits for the logout's.
    QTest::qWait(1000);
    QCOMPARE(m_sim->httpTargets(QStringLiteral("Slow")).size(), 2);
    QVERIFY(waitIdle(w));
    QVERIFY(w.isVisible());
    QCOMPARE(m_sim->httpTargets(QStringLiteral("Slow")),
        (QStringList { login, QStringLiteral("/ergetcfg.cgi?m=o"), QStringLiteral("/ergetcfg.cgi?m=o"), login }));
    w.close();
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->httpTargets(QStringLiteral("Slow")).size(), 5, 10000);
}

// The printout takes the versions from the configuration as the controller
// gave it: a 10,000-character version is on the page whole, over as many
// lines as it takes, though its label on screen shows it cut.
void tst_ConfigLab::longVersion_printedWhole()
{
    ConfigFixture f(verbose, 80);
    f.test.useRealHttp();
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    frmVD8Config &w = f.window();
    QVERIFY(openWindow(w));
    QVERIFY(control<QLabel>(w, "lblsversion")->text() != longVersion);

    QTest::mouseClick(control<QPushButton>(w, "cmdAction_1"), Qt::LeftButton);
    const QString label = QStringLiteral("Network Stack Version:  ");
    QString joined;
    bool inValue = false;
    for (const QString &step : std::as_const(f.test.print->log.steps)) {
        if (!step.startsWith(QLatin1String("text ")))
            continue;
        const QString text = step.section(QLatin1Char(' '), 2);
        if (text.startsWith(label))
            inValue = true;
        else if (text.startsWith(QLatin1String("Application Version:")))
            inValue = false;
        if (inValue)
            joined += text;
    }
    QCOMPARE(joined.size(), label.size() + longVersion.size());
    QVERIFY(joined == label + longVersion);
    QVERIFY2(f.test.prompt.shown.isEmpty(), qPrintable(f.test.prompt.texts().join(u'|')));
    w.close();
    QVERIFY(waitIdle(w));
}

QTEST_MAIN(tst_ConfigLab)
#include "tst_configlab.moc"
