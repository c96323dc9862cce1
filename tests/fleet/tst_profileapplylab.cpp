// Applying a profile to simulated controllers through the real HTTP
// adapter: the preview, one controller first, the stop at a failure, the
// read-back, and exactly what each controller was sent.
#include "fleet/profileapply.h"
#include "labsim.h"
#include "platform/qthttpfetch.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>
#include <QtTest>

namespace {

// Garden and Orchard take what they are sent; Shed has the profile's
// values already; Stubborn answers every change "cs: OK" and keeps its old
// values; Locked refuses the password.
const QStringList names { "Garden", "Orchard", "Shed", "Stubborn", "Locked" };

QString addressOf(const QString &name)
{
    return Lab::device(int(names.indexOf(name)) + 1);
}

QJsonObject simConfig()
{
    QJsonArray controllers;
    for (const QString &name : names) {
        QJsonObject c { { "name", name }, { "address", addressOf(name) }, { "restartSeconds", 0.3 } };
        if (name == QLatin1String("Shed")) {
            c.insert("sh", "new.example.net");
            c.insert("dn", "198.18.0.53");
        } else if (name == QLatin1String("Stubborn")) {
            c.insert("ignoreChanges", true);
        } else if (name == QLatin1String("Locked")) {
            c.insert("fault", "refusePassword");
        }
        controllers.append(c);
    }
    return QJsonObject { { "controllers", controllers } };
}

Profile dnsAndHost()
{
    Profile profile;
    profile.schedulingHost = QStringLiteral("New.Example.net");
    profile.dns = ConfigSnapshot::Octets { 198, 18, 0, 53 };
    return profile;
}

QList<ControllerRecord> controllersOf(const QStringList &order)
{
    QList<ControllerRecord> list;
    for (const QString &name : order)
        list << ControllerRecord { name, QStringLiteral("VD8"), addressOf(name), 80, QString() };
    return list;
}

// Runs the preview and, when apply, the apply; false when either did not end in time.
bool run(ProfileApply &job, bool apply)
{
    QEventLoop loop;
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    QObject::connect(&job, &ProfileApply::previewFinished, &loop, &QEventLoop::quit);
    QObject::connect(&job, &ProfileApply::finished, &loop, &QEventLoop::quit);
    job.startPreview();
    if (!job.isPreviewFinished())
        loop.exec();
    if (!job.isPreviewFinished() || !apply)
        return job.isPreviewFinished();
    job.startApply();
    if (!job.isFinished())
        loop.exec();
    return job.isFinished();
}

const QString login = QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz");
const QString logout = QStringLiteral("/ergetcfg.cgi?m=o");

} // namespace

class tst_ProfileApplyLab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void results_data();
    void results();
    void exactRequests();
    void preview_sendsNothingButTheRead();

private:
    std::unique_ptr<LabSim> m_sim;
};

void tst_ProfileApplyLab::init()
{
    REQUIRE_LAB();
    m_sim = std::make_unique<LabSim>();
    QVERIFY2(m_sim->start(simConfig()), qPrintable(m_sim->error()));
}

void tst_ProfileApplyLab::cleanup()
{
    m_sim.reset();
}

void tst_ProfileApplyLab::results_data()
{
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<bool>("keepGoing");
    // The result of each controller, in the order given.
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<bool>("stoppedEarly");

    const QString applied = QStringLiteral("applied and verified");
    QTest::newRow("a controller that matches already is skipped")
        << QStringList { "Garden", "Shed", "Orchard" } << 8 << false
        << QStringList { applied, "no change", applied } << false;
    QTest::newRow("the first failing stops the rest before anything is sent")
        << QStringList { "Stubborn", "Garden", "Orchard" } << 8 << false
        << QStringList { "failed", "not sent", "not sent" } << true;
    QTest::newRow("a later failure stops the controllers not started yet")
        << QStringList { "Garden", "Stubborn", "Orchard" } << 1 << false
        << QStringList { applied, "failed", "not sent" } << true;
    QTest::newRow("keep going past a failure")
        << QStringList { "Garden", "Stubborn", "Orchard" } << 1 << true
        << QStringList { applied, "failed", applied } << false;
    QTest::newRow("an unreadable controller is left out with its reason")
        << QStringList { "Locked", "Garden" } << 8 << false << QStringList { "cannot be read", applied } << false;
}

void tst_ProfileApplyLab::results()
{
    QFETCH(QStringList, order);
    QFETCH(int, jobs);
    QFETCH(bool, keepGoing);
    QFETCH(QStringList, results);
    QFETCH(bool, stoppedEarly);

    ProfileApply job(controllersOf(order), dnsAndHost(), [] { return std::make_unique<QtHttpFetch>(); },
        SavedDeviceTable(), QStringLiteral("qz"), jobs);
    job.setKeepGoing(keepGoing);
    QVERIFY(run(job, true));
    QStringList got;
    for (const ProfileApply::Outcome &outcome : job.outcomes())
        got << ProfileApply::resultText(outcome.result);
    QCOMPARE(got, results);
    QCOMPARE(job.stoppedEarly(), stoppedEarly);

    // A controller that was not sent to got the preview's read and nothing else.
    for (int i = 0; i < order.size(); ++i) {
        const ProfileApply::Result result = job.outcomes().at(i).result;
        if (result == ProfileApply::Result::NotSent || result == ProfileApply::Result::NoChange)
            QCOMPARE(m_sim->httpTargets(order.at(i)), (QStringList { login, logout }));
    }
}

void tst_ProfileApplyLab::exactRequests()
{
    ProfileApply job(controllersOf({ "Garden", "Stubborn" }), dnsAndHost(),
        [] { return std::make_unique<QtHttpFetch>(); }, SavedDeviceTable(), QStringLiteral("qz"), 8);
    job.setKeepGoing(true);
    QVERIFY(run(job, true));

    // The preview's read; the configuration window's update for the two
    // fields (host first, the address group after, the restart and the
    // wait); the read-back.
    const QStringList update { login, logout, login, "/ergetcfg.cgi?ls=new.example.net",
        "/ergetcfg.cgi?k57=198&k58=18&k59=0&k5A=53", "/ergetcfg.cgi?m=r", "/ergetcfg.cgi", login, logout };
    QCOMPARE(m_sim->httpTargets("Garden"), update);
    QCOMPARE(m_sim->httpTargets("Stubborn"), update);

    const ProfileApply::Preview preview = job.previews().at(0);
    QVERIFY(preview.readable);
    QCOMPARE(preview.changes.size(), 2);
    QCOMPARE(preview.changes.at(1).live, QStringLiteral("198.18.0.1"));
    QCOMPARE(preview.changes.at(1).wanted, QStringLiteral("198.18.0.53"));

    // Stubborn said "cs: OK" to everything: only the read-back shows it kept
    // its values, and says what had gone out.
    const ProfileApply::Outcome stubborn = job.outcomes().at(1);
    QCOMPARE(stubborn.result, ProfileApply::Result::Failed);
    QCOMPARE(stubborn.reason,
        QStringLiteral("schedulingHost still reads \"sched.verdaline.example\"; dns still reads \"198.18.0.1\"; "
                       "already sent: schedulingHost, dns"));
}

void tst_ProfileApplyLab::preview_sendsNothingButTheRead()
{
    ProfileApply job(controllersOf({ "Garden", "Shed", "Locked" }), dnsAndHost(),
        [] { return std::make_unique<QtHttpFetch>(); }, SavedDeviceTable(), QStringLiteral("qz"), 8);
    QVERIFY(run(job, false));
    QCOMPARE(job.toChange(), QList<int> { 0 });
    QCOMPARE(job.previews().at(1).changes.size(), 0);
    QCOMPARE(job.outcomes().at(1).result, ProfileApply::Result::NoChange);
    QCOMPARE(job.previews().at(2).reason, QStringLiteral("Password Not Accepted."));
    QVERIFY(job.restartsAny());
    for (const QString &name : QStringList { "Garden", "Shed", "Locked" })
        QCOMPARE(m_sim->httpTargets(name), (QStringList { login, logout }));
}

QTEST_GUILESS_MAIN(tst_ProfileApplyLab)
#include "tst_profileapplylab.moc"
