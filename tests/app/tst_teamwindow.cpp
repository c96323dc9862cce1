// The main window with a team server, against the test run's PostgreSQL
// server: the team line while the server cannot be reached, what the window
// records counted on it and going out soon, and the line gone once the
// server answers.
#include "app/frmOBlink.h"
#include "discovery/devicediscovery.h"
#include "fakes.h"
#include "inventory/inventorysession.h"
#include "inventory/teamlink.h"
#include "mainlines.h"
#include "probes.h"
#include "state/modbrowserlink.h"
#include "testpostgres.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QByteArray garden("obrin t=VD8 n=Garden p=80 a=x");
const QByteArray shed("obrin t=VD8 n=Shed p=8080 a=x");
template <typename T> T *child(QWidget &w, const char *name)
{
    T *c = w.findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// Starts the server again however the test ends.
struct ResumeAtTheEnd
{
    ~ResumeAtTheEnd()
    {
        QString ignored;
        TestPostgres::resume(&ignored);
    }
};

} // namespace

class tst_TeamWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void offline_lineStaysCountsAndGoes();
    void recorded_reachesTheServerSoon();

private:
    // The window program as main() puts it together, with the team server.
    struct Fixture
    {
        TestPlatform tp;
        modbrowserlink state;
        QString path = tp.paths.dir.filePath(InventoryStore::fileName());
        InventorySession inventory { path, tp.clock };
        std::unique_ptr<frmOBlink> w;
        std::unique_ptr<TeamLink> link;

        bool open()
        {
            return inventory.open() == InventoryStore::OpenResult::Opened && inventory.store().startQueueing();
        }
        // intervalMs: the link's own exchanges besides those the window asks for.
        void start(const QString &server, int intervalMs)
        {
            w = std::make_unique<frmOBlink>(state, tp.platform);
            w->setInventory(&inventory);
            link = std::make_unique<TeamLink>(path, server);
            w->setTeamLink(link.get());
            QVERIFY(w->Form_Load());
            w->timer()->stop(); // ticks are driven by hand
            link->start(intervalMs);
        }
        // The start-up discovery: Garden and Shed answer.
        void discover()
        {
            w->Timer1_Timer();
            for (const auto &[reply, from] : { std::pair { garden, "192.168.1.20" }, std::pair { shed, "192.168.1.21" } })
                FakeDatagramSocket::deliver(*tp.udp, reply, QLatin1String(from));
            w->Timer1_Timer();
            w->Timer1_Timer();
            w->Timer1_Timer();
        }
        ~Fixture()
        {
            if (w)
                w->close();
            w.reset();
            link.reset();
        }
    };
    // The controllers the team server holds.
    int serverControllers(const QString &password = QString())
    {
        InventoryStore team(m_server);
        team.setPassword(password);
        return team.open() == InventoryStore::OpenResult::Opened ? int(team.controllers().size()) : -1;
    }
    QString m_server;
};

void tst_TeamWindow::initTestCase()
{
    if (TestPostgres::url().isEmpty())
        QSKIP(qPrintable(TestPostgres::notSetReason()));
}

void tst_TeamWindow::init()
{
    QString error;
    const std::optional<QString> database = TestPostgres::freshDatabase(&error);
    QVERIFY2(database, qPrintable(error));
    m_server = *database;
}

void tst_TeamWindow::cleanup()
{
    QString error;
    if (!m_server.isEmpty())
        QVERIFY2(TestPostgres::dropDatabase(m_server, &error), qPrintable(error));
    m_server.clear();
    VERIFY_NO_WINDOW_LEFT();
}

// The team line has a line of its own under the site line: it stays while
// the server is away, counts what the window records meanwhile, and goes
// once the server has taken it all.
void tst_TeamWindow::offline_lineStaysCountsAndGoes()
{
    QString error;
    QVERIFY2(TestPostgres::halt(&error), qPrintable(error));
    ResumeAtTheEnd resume;
    Fixture f;
    QVERIFY(f.open());
    f.start(m_server, 500);
    auto *team = child<QLabel>(*f.w, "lblTeam");
    auto *site = child<QLabel>(*f.w, "lblSite");
    QTRY_VERIFY_WITH_TIMEOUT(team->isVisible(), 30000);
    QCOMPARE(team->textFormat(), Qt::PlainText);
    QCOMPARE(team->text(), TeamLink::offlineLine(f.link->offlineSince(), 0));
    const QString since = team->text().section(QLatin1Char(','), 0, 0);
    QVERIFY2(since.startsWith(QLatin1String("Team inventory: offline since ")), qPrintable(since));

    // The discovery's site line does not take its place, and the count
    // follows what was recorded.
    f.discover();
    QVERIFY2(site->text().startsWith(QLatin1String("Site: ")), qPrintable(site->text()));
    const int waiting = f.inventory.store().waitingCount();
    QVERIFY(waiting > 0);
    QTRY_COMPARE(team->text(), TeamLink::offlineLine(f.link->offlineSince(), waiting));
    QCOMPARE(team->text().section(QLatin1Char(','), 0, 0), since);
    QVERIFY(team->isVisible());
    {
        frmOBlink designed(f.state, f.tp.platform);
        const QStringList wrong = MainLines::problems(*f.w, designed);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
    const QSize offlineSize = f.w->size();

    // Back: everything goes out, and the line with it.
    QVERIFY2(TestPostgres::resume(&error), qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(!team->isVisible(), 30000);
    QCOMPARE(f.inventory.store().waitingCount(), 0);
    QCOMPARE(serverControllers(), 2);
    QVERIFY(f.w->height() < offlineSize.height());
    {
        frmOBlink designed(f.state, f.tp.platform);
        const QStringList wrong = MainLines::problems(*f.w, designed);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
    QVERIFY2(f.tp.prompt.shown.isEmpty(), qPrintable(f.tp.prompt.texts().join(u'|')));
}

// What the window records goes to the server soon after, not at the link's
// next interval (an hour away here).
void tst_TeamWindow::recorded_reachesTheServerSoon()
{
    Fixture f;
    QVERIFY(f.open());
    f.start(m_server, 3600 * 1000);
    QSignalSpy exchanged(f.link.get(), &TeamLink::exchanged);
    QTRY_VERIFY_WITH_TIMEOUT(exchanged.count() >= 1, 30000);
    QCOMPARE(serverControllers(), 0);
    f.discover();
    QTRY_COMPARE_WITH_TIMEOUT(serverControllers(), 2, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(f.inventory.store().waitingCount(), 0, 30000);
    QVERIFY(!child<QLabel>(*f.w, "lblTeam")->isVisible());
}

QTEST_MAIN(tst_TeamWindow)
#include "tst_teamwindow.moc"
