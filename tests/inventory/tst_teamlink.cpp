#include "inventory/teamlink.h"
#include "testpostgres.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <utility>

// The window's link to the team server, against the test run's server:
// offline is said once with the waiting count, and the queue goes out when
// the server answers again.
class tst_TeamLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void offlineSaidOnce_thenQueueSent();
    void queuedDuringExchange_noFailure_andArrives();
    void offlineLine_data();
    void offlineLine();
};

void tst_TeamLink::initTestCase()
{
    if (TestPostgres::url().isEmpty())
        QSKIP(qPrintable(TestPostgres::notSetReason()));
}

void tst_TeamLink::offlineSaidOnce_thenQueueSent()
{
    QString error;
    const std::optional<QString> server = TestPostgres::freshDatabase(&error);
    QVERIFY2(server, qPrintable(error));
    QTemporaryDir dir;
    const QString path = dir.filePath(InventoryStore::fileName());
    InventoryStore local(path);
    QCOMPARE(local.open(), InventoryStore::OpenResult::Opened);
    QVERIFY(local.startQueueing());

    QVERIFY2(TestPostgres::halt(&error), qPrintable(error));
    struct Resume
    {
        ~Resume()
        {
            QString ignored;
            TestPostgres::resume(&ignored);
        }
    } resumeAtTheEnd;
    for (const char *name : { "North", "South" })
        QVERIFY(local.recordSightings(QStringLiteral("Farm"),
            { { QLatin1String(name), QStringLiteral("VD8"), QStringLiteral("198.18.0.11"), 80,
                QStringLiteral("broadcast") } },
            QDateTime::currentDateTimeUtc()));

    TeamLink link(path, *server);
    QSignalSpy offline(&link, &TeamLink::offline);
    QSignalSpy online(&link, &TeamLink::online);
    QSignalSpy exchanged(&link, &TeamLink::exchanged);
    link.start(100);
    QTRY_VERIFY_WITH_TIMEOUT(exchanged.count() >= 3, 30000);
    QCOMPARE(offline.count(), 1);
    const QString line = offline.first().first().toString();
    QVERIFY2(line.startsWith(QLatin1String("Team inventory: offline since ")), qPrintable(line));
    QVERIFY2(line.endsWith(QLatin1String(", 2 changes waiting")), qPrintable(line));
    QVERIFY(link.isOffline());

    QVERIFY2(TestPostgres::resume(&error), qPrintable(error));
    QTRY_COMPARE_WITH_TIMEOUT(online.count(), 1, 30000);
    QCOMPARE(offline.count(), 1);
    QCOMPARE(local.waitingCount(), 0);
    InventoryStore team(*server);
    QCOMPARE(team.open(), InventoryStore::OpenResult::Opened);
    QCOMPARE(team.controllers().size(), 2);
    team.close();
    QVERIFY2(TestPostgres::dropDatabase(*server, &error), qPrintable(error));
}

namespace {

// Records a controller in the file once, from the exchange's own thread,
// when the exchange says it is done sending: between its sending and its
// fetch, as the window would at that moment.
QString g_recordInto;
QtMessageHandler g_previous = nullptr;

void recordAfterSending(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!g_recordInto.isEmpty() && qstrcmp(context.category, "verdaline.team") == 0
        && message.startsWith(QLatin1String("sent "))) {
        const QString path = std::exchange(g_recordInto, QString());
        InventoryStore window(path);
        if (window.open() == InventoryStore::OpenResult::Opened && window.startQueueing())
            window.recordSightings(QStringLiteral("Farm"),
                { { QStringLiteral("Late"), QStringLiteral("VD8"), QStringLiteral("198.18.0.12"), 80,
                    QStringLiteral("broadcast") } },
                QDateTime::currentDateTimeUtc());
        return;
    }
    g_previous(type, context, message);
}

} // namespace

// A change recorded between an exchange's sending and its fetch holds the
// fetch back: no failure is told, and the next exchange takes it to the
// server.
void tst_TeamLink::queuedDuringExchange_noFailure_andArrives()
{
    QString error;
    const std::optional<QString> server = TestPostgres::freshDatabase(&error);
    QVERIFY2(server, qPrintable(error));
    QTemporaryDir dir;
    const QString path = dir.filePath(InventoryStore::fileName());
    {
        InventoryStore local(path);
        QCOMPARE(local.open(), InventoryStore::OpenResult::Opened);
        QVERIFY(local.startQueueing());
        QVERIFY(local.recordSightings(QStringLiteral("Farm"),
            { { QStringLiteral("North"), QStringLiteral("VD8"), QStringLiteral("198.18.0.11"), 80,
                QStringLiteral("broadcast") } },
            QDateTime::currentDateTimeUtc()));
    }

    QLoggingCategory::setFilterRules(QStringLiteral("verdaline.team.debug=true"));
    g_recordInto = path;
    g_previous = qInstallMessageHandler(recordAfterSending);
    struct Restore
    {
        ~Restore()
        {
            qInstallMessageHandler(g_previous);
            QLoggingCategory::setFilterRules(QString());
            g_recordInto.clear();
        }
    } restore;

    TeamLink link(path, *server);
    QSignalSpy failed(&link, &TeamLink::failed);
    QSignalSpy exchanged(&link, &TeamLink::exchanged);
    link.start(60000);
    QTRY_VERIFY_WITH_TIMEOUT(!exchanged.isEmpty() && exchanged.constLast().first().value<TeamSync::Report>().fetched,
        30000);
    QVERIFY(g_recordInto.isEmpty());
    QVERIFY(exchanged.first().first().value<TeamSync::Report>().deferred);
    QVERIFY2(failed.isEmpty(), qPrintable(failed.isEmpty() ? QString() : failed.first().first().toString()));

    InventoryStore team(*server);
    QCOMPARE(team.open(), InventoryStore::OpenResult::Opened);
    QStringList names;
    for (const auto &c : team.controllers())
        names << c.name;
    names.sort();
    QCOMPARE(names, (QStringList { "Late", "North" }));
    team.close();
    QVERIFY2(TestPostgres::dropDatabase(*server, &error), qPrintable(error));
}

void tst_TeamLink::offlineLine_data()
{
    QTest::addColumn<QTime>("since");
    QTest::addColumn<int>("waiting");
    QTest::addColumn<QString>("line");
    QTest::newRow("hours and minutes of the local time")
        << QTime(10, 42) << 37 << "Team inventory: offline since 10:42, 37 changes waiting";
    QTest::newRow("a morning hour keeps its zero")
        << QTime(8, 5) << 0 << "Team inventory: offline since 08:05, 0 changes waiting";
}

void tst_TeamLink::offlineLine()
{
    QFETCH(QTime, since);
    QFETCH(int, waiting);
    QFETCH(QString, line);
    QCOMPARE(TeamLink::offlineLine(QDateTime(QDate(2026, 12, 14), since), waiting), line);
}

QTEST_GUILESS_MAIN(tst_TeamLink)
#include "tst_teamlink.moc"
