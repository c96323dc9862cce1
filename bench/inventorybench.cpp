// inventory-bench: the inventory at the size it is built for, measured for
// scripts/bench. It fills FOLDER/inventory.sqlite, unless it is there
// already, with 50 sites of 500 controllers, each with its MAC and versions
// and 5 different backups (configuration files as a backup writes them, in
// the history as a backup records them), then prints one line per figure:
//   fill-seconds F                 (0 when the file was there)
//   read-ms R cpu-ms C rows N      the store's rows read alone
//   open-ms O cpu-ms C rows R      the inventory window built, shown and
//                                  painted with every row (wall clock and
//                                  CPU time: on a busy machine the second
//                                  says more)
//   keystroke-ms median M max X    typing a filter and erasing it, one key at
//                                  a time, each with its repaint
//   discovery-cpu-ms first F again A
//                                  the CPU time of recording a discovery of
//                                  254 known controllers (the first one of a
//                                  run also picks the site)
//   size-kib S                     the database file after a checkpoint
// With a team server's URL (a private one: scripts/bench starts it), then
// the same with a copy of the file whose workstation has the team server
// set, as the window program runs it: queueing on, and its TeamLink
// exchanging with the server on its worker thread.
//   team-queue-seconds Q changes N the file's records queued for the server
//   team-push-seconds P sent N     the link's first exchanges, until nothing
//                                  waits (everything sent, the team's
//                                  records fetched)
//   team-discovery-cpu-ms first F again A exchange-ms E behind-cpu-ms B
//                                  the window thread's CPU time recording the
//                                  discovery (the first also picks the
//                                  site), the exchange it started (wall
//                                  clock, until the link reports it), and
//                                  the window thread's CPU meanwhile
// No network otherwise; the server listens on its socket and 127.0.0.1.
//   inventory-bench FOLDER [TEAM-URL]
#include "config/configurationfile.h"
#include "discovery/devicerows.h"
#include "discovery/discovery.h"
#include "inventory/frmInventory.h"
#include "inventory/inventoryrecorder.h"
#include "inventory/inventorysession.h"
#include "inventory/teamlink.h"
#include "platform/qtplatform.h"
#include "platform/services.h"
#include "state/modbrowserlink.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr int sites = 50;
constexpr int perSite = 500;
constexpr int backupsEach = 5;
constexpr int heard = 254;

double cpuMs(clockid_t which = CLOCK_PROCESS_CPUTIME_ID)
{
    timespec t {};
    clock_gettime(which, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

// The calling thread's alone: the window thread's, while the team link
// works on its own thread.
double threadCpuMs()
{
    return cpuMs(CLOCK_THREAD_CPUTIME_ID);
}

QString siteName(int s)
{
    return QStringLiteral("Site %1").arg(s, 2, 10, QLatin1Char('0'));
}
QString unitName(int s, int u)
{
    return QStringLiteral("S%1 Unit %2").arg(s, 2, 10, QLatin1Char('0')).arg(u, 3, 10, QLatin1Char('0'));
}
QString unitAddress(int s, int u)
{
    return QStringLiteral("10.%1.%2.%3").arg(s).arg(u / 250).arg(u % 250 + 1);
}

// The n-th backup of a controller: the values a controller holds, a little
// different each time (the account and the host), as Save to File writes
// them.
ConfigurationFile backupOf(int s, int u, int n, const QDateTime &saved)
{
    ConfigurationFile f;
    f.controller = { unitName(s, u), QStringLiteral("VD8"), unitAddress(s, u), 80,
        QStringLiteral("00:04:A3:%1:%2:%3")
            .arg(s, 2, 16, QLatin1Char('0'))
            .arg(u / 256, 2, 16, QLatin1Char('0'))
            .arg(u % 256, 2, 16, QLatin1Char('0'))
            .toUpper() };
    f.saved = saved;
    ConfigSnapshot &c = f.configuration;
    c.name = f.controller.name;
    c.port = QStringLiteral("80");
    c.ip = { 10, qint16(s), qint16(u / 250), qint16(u % 250 + 1) };
    c.mask = { 255, 255, 0, 0 };
    c.gateway = { 10, qint16(s), 0, 1 };
    c.dns = { 10, qint16(s), 0, 2 };
    c.macText = f.controller.mac;
    c.host = QStringLiteral("sched%1.greenfield-irrigation.example.net").arg(n % 2 + 1);
    c.account = QString::number(5550000000LL + s * 100000 + u * 10 + n);
    c.mode = n % 2 ? QStringLiteral("P") : QStringLiteral("L");
    c.stackVersion = QStringLiteral("2.31");
    c.applicationVersion = QStringLiteral("3.4%1").arg(n);
    return f;
}

bool fill(const QString &path)
{
    InventoryStore store(path);
    if (store.open() != InventoryStore::OpenResult::Opened) {
        std::fprintf(stderr, "%s\n", qPrintable(store.errorText()));
        return false;
    }
    const QDateTime start(QDate(2026, 6, 1), QTime(8, 0), QTimeZone::utc());
    for (int s = 1; s <= sites; ++s) {
        QList<InventoryStore::Sighting> seen;
        for (int u = 1; u <= perSite; ++u)
            seen << InventoryStore::Sighting { unitName(s, u), QStringLiteral("VD8"), unitAddress(s, u), 80,
                InventoryStore::foundBroadcast() };
        if (!store.recordSightings(siteName(s), seen, start)) {
            std::fprintf(stderr, "%s\n", qPrintable(store.errorText()));
            return false;
        }
        for (int n = 0; n < backupsEach; ++n) {
            const QDateTime when = start.addDays(30 * n);
            for (int u = 1; u <= perSite; ++u) {
                if (!InventoryRecorder::recordBackup(store, siteName(s), seen.at(u - 1), backupOf(s, u, n, when), when)) {
                    std::fprintf(stderr, "%s\n", qPrintable(store.errorText()));
                    return false;
                }
            }
        }
    }
    return true;
}

// The discovery's rows: 254 controllers of site 7 answering.
DeviceRows answers()
{
    DeviceRows rows;
    for (int u = 1; u <= heard; ++u) {
        const QByteArray payload = "obrin t=VD8 n=" + unitName(7, u).toLatin1() + " p=80 a=x";
        if (const std::optional<Discovery::LocalReply> reply = Discovery::readReply(payload, unitAddress(7, u)))
            rows.appendReply(*reply);
    }
    return rows;
}

void checkpoint(const QString &path)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
}

// Runs the event loop until the link reports an exchange that leaves
// nothing waiting (or any exchange, when anyExchange), at most timeoutMs.
// Gives the last report, or nothing on time-out.
std::optional<TeamSync::Report> waitForExchange(TeamLink &link, bool anyExchange, int timeoutMs)
{
    std::optional<TeamSync::Report> last;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    int sent = 0;
    const QMetaObject::Connection c
        = QObject::connect(&link, &TeamLink::exchanged, &loop, [&](const TeamSync::Report &report) {
              sent += report.sent;
              if (!report.error.isEmpty())
                  std::fprintf(stderr, "team: %s\n", qPrintable(report.error));
              if (anyExchange || (report.waiting == 0 && report.fetched) || !report.reached) {
                  last = report;
                  last->sent = sent;
                  loop.quit();
              } else {
                  link.syncNow();
              }
          });
    limit.start(timeoutMs);
    loop.exec();
    QObject::disconnect(c);
    return last;
}

// The team case: the file copied to teamPath, the team server set.
int teamCase(const QString &teamPath, const QString &url, Clock &clock, const DeviceRows &rows)
{
    InventorySession session(teamPath, clock);
    if (session.open() != InventoryStore::OpenResult::Opened) {
        std::fprintf(stderr, "%s\n", qPrintable(session.store().errorText()));
        return 1;
    }
    QElapsedTimer wall;
    wall.start();
    if (!session.store().startQueueing()) {
        std::fprintf(stderr, "%s\n", qPrintable(session.store().errorText()));
        return 1;
    }
    std::printf("team-queue-seconds %.1f changes %d\n", double(wall.elapsed()) / 1000,
        session.store().waitingCount());
    std::fflush(stdout);

    // As the window program links them (main.cpp, frmOBlink::setTeamLink).
    TeamLink link(teamPath, url);
    session.store().setChangeQueued([&link] { link.sendSoon(); });
    wall.restart();
    link.start();
    const std::optional<TeamSync::Report> pushed = waitForExchange(link, false, 1500 * 1000);
    if (!pushed || !pushed->reached || pushed->waiting != 0) {
        std::fprintf(stderr, "team: the first exchanges did not end (%s)\n",
            pushed ? qPrintable(pushed->error) : "time-out");
        return 1;
    }
    std::printf("team-push-seconds %.1f sent %d\n", double(wall.elapsed()) / 1000, pushed->sent);
    std::fflush(stdout);

    double firstMs = 0, againMs = 0, exchangeMs = 0, behindMs = 0;
    for (int run = 0; run < 2; ++run) {
        const double before = threadCpuMs();
        if (!session.discoveryEnded(rows)) {
            std::fprintf(stderr, "%s\n", qPrintable(session.store().errorText()));
            return 1;
        }
        (run == 0 ? firstMs : againMs) = threadCpuMs() - before;
        // The exchange the discovery asked for, behind the window.
        wall.restart();
        const double behind = threadCpuMs();
        const std::optional<TeamSync::Report> report = waitForExchange(link, true, 600 * 1000);
        if (!report || !report->reached) {
            std::fprintf(stderr, "team: the exchange after the discovery did not end\n");
            return 1;
        }
        if (run == 0) {
            exchangeMs = double(wall.elapsed());
            behindMs = threadCpuMs() - behind;
        }
    }
    std::printf("team-discovery-cpu-ms first %.1f again %.1f exchange-ms %.0f behind-cpu-ms %.1f\n", firstMs, againMs,
        exchangeMs, behindMs);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: inventory-bench FOLDER [TEAM-URL]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/") + InventoryStore::fileName();
    QElapsedTimer clock;
    clock.start();
    if (!QFileInfo::exists(path) && !fill(path))
        return 1;
    std::printf("fill-seconds %.1f\n", double(clock.elapsed()) / 1000);

    QtPlatform qt;
    modbrowserlink state;
    {
        InventorySession session(path, *qt.platform.clock);
        if (session.open() != InventoryStore::OpenResult::Opened) {
            std::fprintf(stderr, "%s\n", qPrintable(session.store().errorText()));
            return 1;
        }

        clock.restart();
        double cpu = cpuMs();
        const qsizetype stored = session.store().controllers().size();
        std::printf("read-ms %lld cpu-ms %.0f rows %lld\n", clock.elapsed(), cpuMs() - cpu, qint64(stored));

        clock.restart();
        cpu = cpuMs();
        auto window = std::make_unique<frmInventory>(session, qt.platform, state);
        const qint64 built = clock.elapsed();
        window->show();
        QCoreApplication::processEvents();
        const qint64 shownAt = clock.elapsed();
        window->grab();
        const qint64 open = clock.elapsed();
        std::fprintf(stderr, "built %lld shown %lld painted %lld\n", built, shownAt, open);
        auto *table = window->findChild<QTableView *>(QStringLiteral("tblInventory"));
        std::printf("open-ms %lld cpu-ms %.0f rows %d\n", open, cpuMs() - cpu, table->model()->rowCount());

        auto *filter = window->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
        QList<double> keys;
        const QString typed = QStringLiteral("s07 unit 12");
        const auto key = [&](Qt::Key k) {
            clock.restart();
            QTest::keyClick(filter, k, Qt::NoModifier);
            QCoreApplication::processEvents();
            table->viewport()->repaint();
            keys << double(clock.nsecsElapsed()) / 1e6;
        };
        for (const QChar ch : typed)
            key(Qt::Key(ch.toUpper().unicode()));
        for (qsizetype i = 0; i < typed.size(); ++i)
            key(Qt::Key_Backspace);
        const int shown = table->model()->rowCount();
        std::sort(keys.begin(), keys.end());
        std::printf("keystroke-ms median %.1f max %.1f rows-after %d\n", keys.at(keys.size() / 2), keys.last(), shown);
        window.reset();

        const DeviceRows rows = answers();
        double before = cpuMs();
        const bool first = session.discoveryEnded(rows);
        const double firstMs = cpuMs() - before;
        before = cpuMs();
        const bool again = session.discoveryEnded(rows);
        const double againMs = cpuMs() - before;
        if (!first || !again) {
            std::fprintf(stderr, "%s\n", qPrintable(session.store().errorText()));
            return 1;
        }
        std::printf("discovery-cpu-ms first %.1f again %.1f rows %d\n", firstMs, againMs, rows.count());
    }
    checkpoint(path);
    std::printf("size-kib %lld\n", QFileInfo(path).size() / 1024);
    if (argc < 3)
        return 0;
    std::fflush(stdout);
    // A copy as it was before this run's discoveries were recorded would
    // take a second fill; the copy of the file as it is now differs from it
    // in the last seen times alone.
    const QString teamPath = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/team-") + InventoryStore::fileName();
    QFile::remove(teamPath);
    if (!QFile::copy(path, teamPath)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(path));
        return 1;
    }
    return teamCase(teamPath, QString::fromLocal8Bit(argv[2]), *qt.platform.clock, answers());
}
