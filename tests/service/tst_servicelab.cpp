/*
 * Runs the two tests of the service window end to end: simConfig() describes a small simulated
 * network, init() starts a fresh simulator with it for each data row, and cleanup() takes it down
 * again. hostTests() opens the configuration window for one controller, and a queued script then
 * works the modal service dialog while the test body is still inside its clicks. What the dialog
 * showed and which requests reached which simulated host are compared afterwards.
 */
#include "../config/configfixture.h"
#include "device/uiwindowsequence.h"
#include "labsim.h"
#include "probes.h"
#include "screenshots.h"
#include "service/frmServiceTest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

// Garden's account is known to the scheduling host, Orchard's is not; Shed
// names a controller as its host (which has no test resource); Slow names
// a host that takes requests and never answers.
QJsonObject simConfig()
{
    const QString host = Lab::schedulingHost;
    QJsonArray controllers {
        QJsonObject {
            { "name", "Garden" }, { "address", Lab::device(1) }, { "ac", "5550001234" }, { "sh", host } },
        QJsonObject {
            { "name", "Orchard" }, { "address", Lab::device(2) }, { "ac", "5550009999" }, { "sh", host } },
        QJsonObject { { "name", "Shed" }, { "address", Lab::device(3) }, { "ac", "5550001234" },
            { "sh", Lab::device(1) } },
        QJsonObject { { "name", "Slow" }, { "address", Lab::device(4) }, { "ac", "5550001234" },
            { "sh", Lab::device(19) } },
        QJsonObject { { "name", "Mute" }, { "address", Lab::device(19) }, { "fault", "silent" } },
    };
    // This list decides the outcome of Test 2: it holds 5550001234 but not 5550009999, so Orchard
    // reaches the host and is still answered with "Account/Device Not Found".
    QJsonObject scheduling { { "address", host },
        { "accounts", QJsonArray { QJsonObject { { "account", "5550001234" }, { "name", "Garden" } } } } };
    return QJsonObject { { "controllers", controllers }, { "schedulingHost", scheduling } };
}

} // namespace

// "Test Host Access" against the simulated scheduling host, through the
// configuration window and the real HTTP adapter.
class tst_ServiceLab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hostTests_data();
    void hostTests();

private:
    std::unique_ptr<LabSim> m_sim;
};

void tst_ServiceLab::init()
{
    REQUIRE_LAB();
    m_sim = std::make_unique<LabSim>();
    QVERIFY2(m_sim->start(simConfig()), qPrintable(m_sim->error()));
}

void tst_ServiceLab::cleanup()
{
    // Stops the simulator by destroying it; reset() also accepts a pointer that was not filled.
    m_sim.reset();
    VERIFY_NO_WINDOW_LEFT();
}

void tst_ServiceLab::hostTests_data()
{
    // The number goes through Lab::device(), so it has to agree with the addresses in simConfig():
    // 3 selects Shed.
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("both"); // run Test 2 as well
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("hostLog"); // where the requests arrive
    QTest::addColumn<QStringList>("targets");

    QTest::newRow("both pass") << 1 << true << QStringList { "Passed. OK", "Account/Device Confirmed" }
                               << "schedulingHost"
                               << QStringList { "/tchek.php", "/tchek.php?a=5550001234&n=Garden" };
    QTest::newRow("account unknown") << 2 << true << QStringList { "Passed. OK", "Account/Device Not Found" }
                                     << "schedulingHost"
                                     << QStringList { "/tchek.php", "/tchek.php?a=5550009999&n=Orchard" };
    QTest::newRow("host without the test resource")
        << 3 << true << QStringList { "No Access", "Account/Device Not Found" } << "Garden"
        << QStringList { "/tchek.php", "/tchek.php?a=5550001234&n=Shed" };
    // The one real time-out: 40 seconds.
    QTest::newRow("host never answers")
        << 4 << false << QStringList { "No Access", "Not Tested" } << "Mute" << QStringList { "/tchek.php" };
}

void tst_ServiceLab::hostTests()
{
    QFETCH(int, device);
    QFETCH(bool, both);
    QFETCH(QStringList, results);
    QFETCH(QString, hostLog);
    QFETCH(QStringList, targets);

    // The fixture comes after the simulator from init() and is gone before cleanup() destroys it.
    ConfigFixture f(Lab::device(device), 80);
    f.test.useRealHttp();
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    frmVD8Config &w = f.window();
    QVERIFY(openWindow(w));

    // Filled by the script below through a reference and read once the clicks on the configuration
    // window are over.
    QStringList shown;
    f.test.modal.scripts << [&](QDialog &dialog) {
        const auto button = [&dialog](int i) {
            return dialog.findChild<QPushButton *>(QStringLiteral("cmdAction_%1").arg(i));
        };
        // A test ends with its answer, or with its 40-second time-out.
        WindowSequence &tests = static_cast<frmServiceTest &>(dialog).sequence();
        // The limit of 60 seconds lies above the 40-second time-out, so a silent host ends the
        // test through the time-out itself and not through this wait.
        const auto testEnded
            = [&tests] { return QTest::qWaitFor([&tests] { return !tests.running(); }, 60000); };
        QTest::mouseClick(button(0), Qt::LeftButton);
        QVERIFY(testEnded());
        if (both) {
            QTest::mouseClick(button(1), Qt::LeftButton);
            QVERIFY(testEnded());
        }
        // Both labels are read even if just Test 1 ran; the second then adds "Not Tested", as the
        // last row expects.
        for (int i = 0; i < 2; ++i)
            shown << dialog.findChild<QLabel *>(QStringLiteral("lblResult_%1").arg(i))->text();
        if (device == 2)
            Screenshot::take(dialog, QStringLiteral("frmServiceTest"));
        // The dialog is modal, so it has to be closed here before the test body can go on.
        QTest::mouseClick(button(4), Qt::LeftButton);
    };
    // These names are looked up in the configuration window; the same names inside the script
    // belong to the dialog.
    click(w, "cmdAction_4");
    click(w, "cmdAction_2");
    QVERIFY(waitIdle(w, 30000));

    QVERIFY2(f.test.prompt.shown.isEmpty(), qPrintable(f.test.prompt.texts().join(u'|')));
    QCOMPARE(shown, results);
    // The filter keeps requests containing "tchek", so other traffic in the log does not count.
    // The order matters: the plain request of Test 1 comes before the one with account and name.
    QCOMPARE(m_sim->httpTargets(hostLog).filter(QStringLiteral("tchek")), targets);
}

QTEST_MAIN(tst_ServiceLab)
#include "tst_servicelab.moc"
