// A configuration saved to a file and loaded back, against the simulated
// controller through the real HTTP adapter: the simulator's request log shows
// exactly what Update Device sent.
#include "config/configmessages.h"
#include "config/configurationfile.h"
#include "configfixture.h"
#include "labsim.h"
#include "probes.h"
#include "sequences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <functional>

using Change = std::function<void(ConfigSnapshot &)>;
// Qt Test stores row values by metatype, so a function type has to be declared here before
// addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(Change)

namespace {

const QString garden = QStringLiteral("198.18.0.11");
const QString login = QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz");
const QString logout = QStringLiteral("/ergetcfg.cgi?m=o");

QJsonObject simConfig()
{
    const QJsonObject controller {
        { "name", "Garden" },
        { "address", garden },
        { "password", "qz" },
        { "dh", "0" },
        { "om", "76" },
        { "sh", "sched.example.net" },
        { "ac", "1234567" },
        { "restartSeconds", 1 },
    };
    return QJsonObject { { "controllers", QJsonArray { controller } } };
}

// A configuration window on the simulated controller, opened with the
// factory password.
struct LabWindow : ConfigFixture
{
    // A window takes its password from the queued script when it opens. One script is queued, so a
    // LabWindow is good for one opening; a second needs another typePassword first. The switch to
    // real HTTP also has to come before openWindow.
    LabWindow()
        : ConfigFixture(garden, 80)
    {
        test.useRealHttp();
        test.modal.scripts << typePassword(QStringLiteral("qz"));
    }
};

} // namespace

class tst_ConfigFileLab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();

private:
    std::unique_ptr<LabSim> m_sim;
};

// Runs before each data row, so a row starts with a new simulator, an empty request log and the
// settings above, whatever an earlier row changed on the controller.
void tst_ConfigFileLab::init()
{
    REQUIRE_LAB();
    m_sim = std::make_unique<LabSim>();
    QVERIFY2(m_sim->start(simConfig()), qPrintable(m_sim->error()));
}

void tst_ConfigFileLab::cleanup()
{
    m_sim.reset();
    VERIFY_NO_WINDOW_LEFT();
}

void tst_ConfigFileLab::roundTrip_data()
{
    QTest::addColumn<Change>("change"); // made to the saved file
    QTest::addColumn<QStringList>("sent"); // by Update Device after its login
    QTest::addColumn<int>("loaded"); // values the load reported as differing

    QTest::newRow("as saved: nothing sent") << Change([](ConfigSnapshot &) {}) << QStringList {} << 0;
    QTest::newRow("host and account") << Change([](ConfigSnapshot &c) {
        c.host = QStringLiteral("other.example.org");
        c.account = QStringLiteral("5550001234");
    }) << QStringList { "/ergetcfg.cgi?ls=other.example.org", "/ergetcfg.cgi?li=5550001234" }
                                      << 2;
    // The mode letter goes out as its character code, P as 80. The four netmask octets share one
    // request, and the two settings count as one difference each. The restart request and the bare
    // one after it take the place of the logout.
    QTest::newRow("mode and netmask: restart")
        << Change([](ConfigSnapshot &c) {
               c.mode = QStringLiteral("P");
               c.mask = { 255, 255, 0, 0 };
           })
        << QStringList { "/ergetcfg.cgi?k8F=80", "/ergetcfg.cgi?k0A=255&k0B=255&k0C=0&k0D=0",
               "/ergetcfg.cgi?m=r", "/ergetcfg.cgi" }
        << 2;
}

void tst_ConfigFileLab::roundTrip()
{
    QFETCH(Change, change);
    QFETCH(QStringList, sent);
    QFETCH(int, loaded);

    // Read and save.
    QString path;
    {
        LabWindow f;
        frmVD8Config &w = f.window();
        QVERIFY(openWindow(w));
        path = f.test.files.documents.filePath(QStringLiteral("Garden.json"));
        // The folder outlives this window.
        f.test.files.documents.setAutoRemove(false);
        f.test.files.answers << path;
        click(w, "cmdSaveFile");
        QCOMPARE(f.test.prompt.texts(), QStringList { ConfigMessages::fileSaved(path) });
        click(w, "cmdAction_2");
        // The log is polled until both logouts are in. They must arrive before the size is taken
        // for the next window, or a late one would be counted among that window's requests.
        QVERIFY(waitIdle(w));
        // The logouts go on behind the closed window.
        QTRY_COMPARE(m_sim->httpTargets(), (QStringList { login, logout, logout }));
    }

    ConfigurationFile file;
    QString message;
    QVERIFY2(ConfigurationFile::read(path, &file, &message), qPrintable(message));
    // The edited file goes back to the same path, and the object stays in memory as the expected
    // value for the last comparison.
    change(file.configuration);
    QVERIFY2(file.write(path, &message), qPrintable(message));

    // Load into a fresh window and update.
    const int before = int(m_sim->httpTargets().size());
    {
        LabWindow f;
        frmVD8Config &w = f.window();
        QVERIFY(openWindow(w));
        f.test.files.answers << path;
        click(w, "cmdLoadFile");
        QCOMPARE(f.test.prompt.texts(), QStringList { ConfigMessages::fileLoaded(loaded) });
        click(w, "cmdAction_0");
        QVERIFY(waitIdle(w));
        QVERIFY(!w.isVisible());
        // The first login belongs to opening the window, the second to the update. For host and
        // account this gives login, login, two changes and logout, five requests; the restart row
        // gives six and ends without a logout.
        const bool restarted = sent.contains(QStringLiteral("/ergetcfg.cgi?m=r"));
        QTRY_COMPARE(m_sim->httpTargets().mid(before),
            (QStringList { login, login } + sent + (restarted ? QStringList {} : QStringList { logout })));
    }

    // The controller now holds the file's values: read back, they save to
    // the same configuration.
    {
        LabWindow f;
        frmVD8Config &w = f.window();
        QVERIFY2(openWindow(w), qPrintable(f.test.prompt.texts().join(QLatin1Char('|'))));
        const QString again = f.test.files.documents.filePath(QStringLiteral("again.json"));
        f.test.files.answers << again;
        click(w, "cmdSaveFile");
        ConfigurationFile reread;
        QVERIFY2(ConfigurationFile::read(again, &reread, &message), qPrintable(message));
        // Only the configuration part is compared. The files were saved at different moments, so
        // their save times may differ although the settings agree.
        const auto configuration = [](const ConfigurationFile &f) {
            return QJsonDocument::fromJson(f.toJson())
                .object()
                .value(QStringLiteral("configuration"))
                .toObject();
        };
        QCOMPARE(configuration(reread), configuration(file));
        // Counted after the save, so the check sees just what closing sends: two logouts and no
        // further login.
        const int open = int(m_sim->httpTargets().size());
        click(w, "cmdAction_2");
        QVERIFY(waitIdle(w));
        QTRY_COMPARE(m_sim->httpTargets().mid(open), (QStringList { logout, logout }));
    }
    // Automatic removal was switched off in the first block so that the file outlived its window,
    // which leaves deleting the folder to the test.
    QDir(QFileInfo(path).path()).removeRecursively();
}

// The moc file is included after this because the Q_OBJECT class is declared in a .cpp file and
// not in a header.
QTEST_MAIN(tst_ConfigFileLab)
#include "tst_configfilelab.moc"
