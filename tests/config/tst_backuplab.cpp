// Backing up every controller against the simulated ones, through the real
// HTTP adapter: what each controller received, the files and the summary.
#include "config/configbackup.h"
#include "config/configmessages.h"
#include "config/configurationfile.h"
#include "fakes.h"
#include "labsim.h"
#include "platform/qthttpfetch.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

struct SimController
{
    QString name;
    int n; // Lab::device(n)
    QJsonObject extra;
};

// Each entry is a case of its own: a saved password, a refused login, no answer, plain defaults,
// another port and an empty password. The order matters, as the summary is expected in it.
const QList<SimController> controllers {
    { "Garden", 1, { { "password", "gpw1" } } },
    { "Locked", 2, { { "fault", "refusePassword" } } },
    { "Mute", 3, { { "fault", "silent" } } },
    { "Pump", 4, {} },
    { "Shed", 5, { { "httpPort", 8080 } } },
    { "Orchard", 6, { { "password", "" } } },
};

// Starts from a copy of extra and adds name and address, so a key of either name in extra would be
// overwritten.
QJsonObject simConfig()
{
    QJsonArray list;
    for (const SimController &c : controllers) {
        QJsonObject o = c.extra;
        o.insert("name", c.name);
        o.insert("address", Lab::device(c.n));
        list << o;
    }
    return QJsonObject { { "controllers", list } };
}

} // namespace

class tst_BackupLab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void backsUpEveryController();

private:
    // Created anew by init() and destroyed by cleanup(), so the record of requests starts empty
    // for each test.
    std::unique_ptr<LabSim> m_sim;
};

void tst_BackupLab::init()
{
    REQUIRE_LAB();
    m_sim = std::make_unique<LabSim>();
    QVERIFY2(m_sim->start(simConfig()), qPrintable(m_sim->error()));
}

void tst_BackupLab::cleanup()
{
    // Qt Test also calls this after a failed test; resetting an empty pointer does nothing.
    m_sim.reset();
}

void tst_BackupLab::backsUpEveryController()
{
    QList<ConfigBackup::Controller> list;
    // The backup gets the same port as the simulator: 8080 for Shed, and 80 where extra has none.
    for (const SimController &c : controllers)
        list << ConfigBackup::Controller { c.name, QStringLiteral("VD8"), Lab::device(c.n),
            c.extra.value("httpPort").toInt(80), QString() };
    SavedDeviceTable saved;
    // The name is saved in lower case while the list says Garden; the login with gpw1 expected
    // below shows that the two are matched regardless of case.
    saved.append({ QStringLiteral("VD8"), QStringLiteral("garden"), QStringLiteral("gpw1"), QString(), false,
        QString() });
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("backup"));
    QString message;
    QVERIFY2(ConfigBackup::prepareFolder(folder, &message), qPrintable(message));
    FixedClock clock;
    // Controllers without a saved entry are tried with the default password qz. The function
    // passed in makes a new HTTP adapter at each call.
    ConfigBackup backup(
        list, [] { return std::make_unique<QtHttpFetch>(); }, saved, QStringLiteral("qz"), folder, 8, clock);
    // The spy has to be connected before start(), or a signal sent early would be missed.
    QSignalSpy finished(&backup, &ConfigBackup::finished);
    backup.start();
    // The silent controller is given up after the request time-out (12 s).
    QVERIFY(finished.wait(30000));

    const QString login = QStringLiteral("/ergetcfg.cgi?lu=admin&lp=");
    const QString logout = QStringLiteral("/ergetcfg.cgi?m=o");
    QCOMPARE(m_sim->httpTargets("Garden"), (QStringList { login + "gpw1", logout }));
    // A refused login is still followed by a logout.
    QCOMPARE(m_sim->httpTargets("Locked"), (QStringList { login + "qz", logout }));
    // Without an answer to the login, no logout is sent.
    QCOMPARE(m_sim->httpTargets("Mute"), QStringList { login + "qz" });
    QCOMPARE(m_sim->httpTargets("Pump"), (QStringList { login + "qz", logout }));
    QCOMPARE(m_sim->httpTargets("Shed"), (QStringList { login + "qz", logout }));
    // Orchard wants no password and refuses the default one.
    QCOMPARE(m_sim->httpTargets("Orchard"), (QStringList { login + "qz", logout }));

    // Garden, Pump and Shed are saved; Locked and Orchard refuse the password, and Mute does not
    // answer.
    QCOMPARE(backup.resultText(), QStringLiteral("3 saved, 3 failed"));
    // Failed controllers leave no file behind, just their line in the summary.
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
        (QStringList {
            "Garden 198.18.0.11.json", "Pump 198.18.0.14.json", "Shed 198.18.0.15.json", "summary.csv" }));
    QFile summary(QDir(folder).filePath(QStringLiteral("summary.csv")));
    QVERIFY(summary.open(QIODevice::ReadOnly));
    // The lines follow the order of the list, not that in which the controllers finish, and end in
    // CR LF. %1 stands for the refused password in two lines, %2 for the missing answer.
    QCOMPARE(QString::fromUtf8(summary.readAll()),
        QStringLiteral("name,address,port,result,reason\r\n"
                       "Garden,198.18.0.11,80,saved,\r\n"
                       "Locked,198.18.0.12,80,failed,%1\r\n"
                       "Mute,198.18.0.13,80,failed,%2\r\n"
                       "Pump,198.18.0.14,80,saved,\r\n"
                       "Shed,198.18.0.15,8080,saved,\r\n"
                       "Orchard,198.18.0.16,80,failed,%1\r\n")
            .arg(ConfigMessages::passwordRefused(), ConfigMessages::noResponse()));

    // Reading a saved file back shows that it is complete enough for the program's own reader. The
    // port is kept twice: as text in the configuration and as a number with the controller's
    // address.
    ConfigurationFile shed;
    QVERIFY2(ConfigurationFile::read(QDir(folder).filePath("Shed 198.18.0.15.json"), &shed, &message),
        qPrintable(message));
    QCOMPARE(shed.configuration.name, QStringLiteral("Shed"));
    QCOMPARE(shed.configuration.port, QStringLiteral("8080"));
    QCOMPARE(shed.controller.port, 8080);

    // Neither the saved nor the default password may appear in any file of the folder, the summary
    // included.
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        QFile in(QDir(folder).filePath(name));
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray text = in.readAll();
        QVERIFY2(!text.contains("gpw1") && !text.contains("qz"), qPrintable(name));
    }
}

QTEST_MAIN(tst_BackupLab)
#include "tst_backuplab.moc"
