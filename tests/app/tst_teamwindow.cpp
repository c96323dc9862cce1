// The main window with a team server, against the test run's PostgreSQL
// server: the team line while the server cannot be reached, what the window
// records going out soon, a refused edit shown with both texts, and the
// password asked for and kept in memory only, a server the window cannot
// work with told once.
#include "app/frmOBlink.h"
#include "discovery/devicediscovery.h"
#include "fakes.h"
#include "inventory/inventorysession.h"
#include "inventory/teamlink.h"
#include "mainlines.h"
#include "probes.h"
#include "state/modbrowserlink.h"
#include "testpostgres.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray garden("obrin t=VD8 n=Garden p=80 a=x");
const QByteArray shed("obrin t=VD8 n=Shed p=8080 a=x");
const InventoryStore::Sighting gardenSeen { QStringLiteral("Garden"), QStringLiteral("VD8"),
    QStringLiteral("192.168.1.20"), 80, QStringLiteral("broadcast") };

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

// The test run's password, from its pgpass file (host:port:db:user:password).
QString runPassword()
{
    QFile file(qEnvironmentVariable("PGPASSFILE"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readLine().trimmed()).section(QLatin1Char(':'), -1);
}

// Every file under folder that holds the bytes.
QStringList filesHolding(const QString &folder, const QByteArray &bytes)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(bytes))
            out << file.fileName();
    }
    return out;
}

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
    void refusedEdit_shownWithBothTexts();
    void passwordAsked_keptInMemoryOnly();
    void newerServer_toldOnce();
    void storeWrites_afterWindowAndLinkGo_data();
    void storeWrites_afterWindowAndLinkGo();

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
            return inventory.open() == InventoryStore::OpenResult::Opened
                && inventory.store().startQueueing();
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
            for (const auto &[reply, from] :
                { std::pair { garden, "192.168.1.20" }, std::pair { shed, "192.168.1.21" } })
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

// Another workstation changed the notes first: the window says so once,
// with both texts, and the team's notes stay.
void tst_TeamWindow::refusedEdit_shownWithBothTexts()
{
    QTemporaryDir otherDir;
    InventoryStore other(otherDir.filePath(InventoryStore::fileName()));
    QCOMPARE(other.open(), InventoryStore::OpenResult::Opened);
    QVERIFY(other.recordSightings(QStringLiteral("Farm"), { gardenSeen }, QDateTime::currentDateTimeUtc()));
    QVERIFY(TeamSync::run(other, m_server, QString()).fetched);

    Fixture f;
    QVERIFY(f.open());
    QVERIFY(TeamSync::run(f.inventory.store(), m_server, QString()).fetched);
    const auto edit = [](InventoryStore &s, const QString &notes) {
        const InventoryStore::Controller c = s.controllers().value(0);
        return s.setNotes(c.id, notes, c.version);
    };
    QVERIFY(edit(other, QStringLiteral("Gate code 4711")));
    QVERIFY(TeamSync::run(other, m_server, QString()).error.isEmpty());
    QVERIFY(edit(f.inventory.store(), QStringLiteral("Key under the stone")));

    f.start(m_server, 3600 * 1000);
    QTRY_COMPARE_WITH_TIMEOUT(f.tp.prompt.shown.size(), 1, 30000);
    const RecordingPrompt::Shown shown = f.tp.prompt.shown.first();
    QVERIFY2(shown.text.contains(QLatin1String("Yours:\nKey under the stone")), qPrintable(shown.text));
    QVERIFY2(shown.text.contains(QLatin1String("The team's:\nGate code 4711")), qPrintable(shown.text));
    QCOMPARE(shown.icon, Prompt::Exclamation);
    QCOMPARE(shown.title, QStringLiteral("Verdaline Admin"));

    // Said once; the team's notes are what both now hold.
    QSignalSpy exchanged(f.link.get(), &TeamLink::exchanged);
    f.link->syncNow();
    QTRY_VERIFY_WITH_TIMEOUT(exchanged.count() >= 1, 30000);
    QCOMPARE(f.tp.prompt.shown.size(), 1);
    QCOMPARE(f.inventory.store().controllers().value(0).notes, QStringLiteral("Gate code 4711"));
}

// Without a password in ~/.pgpass the window asks for it (a password box
// with a name a screen reader says); the answer lets the link in and is
// written nowhere.
void tst_TeamWindow::passwordAsked_keptInMemoryOnly()
{
    const QString password = runPassword();
    QVERIFY(!password.isEmpty());
    QTemporaryDir home;
    const QString emptyPass = home.filePath(QStringLiteral("pgpass"));
    {
        QFile file(emptyPass);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QByteArray runPass = qgetenv("PGPASSFILE");
    qputenv("PGPASSFILE", emptyPass.toLocal8Bit());
    struct RestorePass
    {
        QByteArray value;
        ~RestorePass() { qputenv("PGPASSFILE", value); }
    } restore { runPass };

    Fixture f;
    QVERIFY(f.open());
    QString echo;
    f.tp.modal.scripts << [&password, &echo](QDialog &dialog) {
        auto *box = dialog.findChild<QLineEdit *>();
        if (!box || box->accessibleName().isEmpty())
            return;
        echo = box->echoMode() == QLineEdit::Password ? QStringLiteral("password") : QStringLiteral("clear");
        QTest::keyClicks(box, password);
        QTest::mouseClick(
            dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    };
    f.start(m_server, 3600 * 1000);
    QSignalSpy exchanged(f.link.get(), &TeamLink::exchanged);
    QTRY_VERIFY_WITH_TIMEOUT(
        !exchanged.isEmpty() && exchanged.last().first().value<TeamSync::Report>().fetched, 30000);
    QCOMPARE(f.tp.modal.ran, QStringList { QStringLiteral("dlgTeamPassword") });
    QCOMPARE(echo, QStringLiteral("password"));
    QVERIFY(!f.link->isOffline());
    // The next exchange needs no asking.
    f.discover();
    QTRY_COMPARE_WITH_TIMEOUT(serverControllers(password), 2, 30000);
    QCOMPARE(f.tp.modal.ran.size(), 1);
    QVERIFY2(f.tp.prompt.shown.isEmpty(), qPrintable(f.tp.prompt.texts().join(u'|')));
    f.w->close();
    f.link.reset();
    f.inventory.store().close();
    const QStringList holding = filesHolding(f.tp.paths.dir.path(), password.toUtf8());
    QVERIFY2(holding.isEmpty(), qPrintable(holding.join(u' ')));
}

// A server at a newer schema answers but takes nothing: the window says so
// once, however often the link tries again, and the changes wait.
void tst_TeamWindow::newerServer_toldOnce()
{
    {
        Fixture first;
        QVERIFY(first.open());
        QVERIFY(TeamSync::run(first.inventory.store(), m_server, QString()).fetched);
    }
    QString error;
    QVERIFY2(TestPostgres::execute(m_server,
                 { QStringLiteral("UPDATE meta SET value = '99' WHERE key = 'schema_version'") }, &error),
        qPrintable(error));
    Fixture f;
    QVERIFY(f.open());
    f.start(m_server, 200);
    QSignalSpy exchanged(f.link.get(), &TeamLink::exchanged);
    f.discover();
    QTRY_VERIFY_WITH_TIMEOUT(exchanged.count() >= 4, 30000);
    QCOMPARE(f.tp.prompt.shown.size(), 1);
    const RecordingPrompt::Shown shown = f.tp.prompt.shown.first();
    QVERIFY2(shown.text.startsWith(QLatin1String("The team inventory did not take the changes made here:\n")),
        qPrintable(shown.text));
    QVERIFY2(shown.text.contains(QLatin1String("99")), qPrintable(shown.text));
    QCOMPARE(shown.icon, Prompt::Exclamation);
    QVERIFY(f.inventory.store().waitingCount() > 0);
    QVERIFY(!child<QLabel>(*f.w, "lblTeam")->isVisible());
}

void tst_TeamWindow::storeWrites_afterWindowAndLinkGo_data()
{
    QTest::addColumn<bool>("linkFirst");
    QTest::newRow("the window goes, then the link (the program's order)") << false;
    QTest::newRow("the link goes, then the window") << true;
}

// The session outlives the window and the link; what is recorded after
// either went calls neither (the sanitizer build sees a call into one gone).
void tst_TeamWindow::storeWrites_afterWindowAndLinkGo()
{
    QFETCH(bool, linkFirst);
    Fixture f;
    QVERIFY(f.open());
    f.start(m_server, 60000);
    int written = 0;
    const auto write = [&] {
        return f.inventory.store().recordSightings(QStringLiteral("Farm"),
            { { QStringLiteral("Valve %1").arg(++written), QStringLiteral("VD8"), QStringLiteral("198.18.0.11"), 80,
                QStringLiteral("broadcast") } },
            QDateTime::currentDateTimeUtc());
    };
    if (linkFirst) {
        f.link.reset();
        QVERIFY(write());
        QCoreApplication::processEvents();
    }
    f.w->close();
    f.w.reset();
    QVERIFY(write());
    f.link.reset();
    QVERIFY(write());
}

QTEST_MAIN(tst_TeamWindow)
#include "tst_teamwindow.moc"
