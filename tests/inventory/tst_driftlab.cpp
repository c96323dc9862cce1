// Check for Changes and Check All in the inventory window, against the
// simulated controllers through the real HTTP adapter: what each controller
// received, what the window shows and what the audit log keeps.
#include "config/configbackup.h"
#include "config/configmessages.h"
#include "config/configurationfile.h"
#include "device/controllerclient.h"
#include "fakes.h"
#include "inventory/frmInventory.h"
#include "inventory/inventoryrecorder.h"
#include "inventory/inventorysession.h"
#include "labsim.h"
#include "platform/qthttpfetch.h"
#include "state/devicesession.h"
#include "state/modbrowserlink.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Both stores and audit checks use this one site name; audit() marks an entry that carries
// another.
const QString site = QStringLiteral("Greenfield Farm");
// The request target as the simulator records it. Its lp value is the password that backUp gives
// its session, so the two have to be changed together.
const QString login = QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz");
// A complete read of a controller costs exactly two requests, login and then this one, which is
// why the pair is compared as a list.
const QString logout = QStringLiteral("/ergetcfg.cgi?m=o");

// Garden, Barn and Locked (which refuses every password), each with a
// backup taken from the simulator as it was; Cabin is known but was never
// backed up. extra is added to Garden's simulator entry.
QJsonObject simConfig(const QJsonObject &gardenExtra)
{
    QJsonObject garden { { "name", "Garden" }, { "address", Lab::device(1) }, { "ma", "0.4.163.1.2.1" } };
    for (auto it = gardenExtra.begin(); it != gardenExtra.end(); ++it)
        garden.insert(it.key(), it.value());
    // Locked is not in this list. openWindow appends it, so no simulated controller answers for it
    // while init takes the backups; Lab::device(3) is left free for it here.
    return QJsonObject { { "controllers",
        QJsonArray { garden,
            QJsonObject { { "name", "Barn" }, { "address", Lab::device(2) }, { "ma", "0.4.163.1.2.2" } },
            QJsonObject { { "name", "Cabin" }, { "address", Lab::device(4) }, { "ma", "0.4.163.1.2.4" } } } } };
}

// A backup of the controller, as Backup All takes it, recorded in the store.
void backUp(InventoryStore &store, const QString &name, const QString &address, const QDateTime &when)
{
    // The password and port are those the simulator accepts for a plain controller. A failing
    // QVERIFY in this function returns from backUp alone: the test counts as failed, but init goes
    // on with its next line.
    DeviceSession session;
    session.deviceIp = address;
    session.devicePort = 80;
    session.deviceName = name;
    session.deviceType = QStringLiteral("VD8");
    session.password = QStringLiteral("qz");
    QtHttpFetch fetch;
    fetch.setTimeout(ConfigBackup::requestTimeout);
    // Declared after fetch and session, which it is built from, so it is destroyed before either.
    ControllerClient client(fetch, session);
    auto task = client.readConfiguration();
    // waitFor runs an event loop until the coroutine ends, so the read is complete when the next
    // line looks at it.
    const ControllerClient::ConfigurationRead read = QCoro::waitFor(task);
    QVERIFY(read.login.accepted());
    QCoro::waitFor(client.logOut());
    // The date is the caller's, not the clock's: init passes a day 30 days back, so the backups
    // are older than any check.
    const ConfigurationFile file = ConfigurationFile::fromRead(session, read.configuration, when);
    QVERIFY(InventoryRecorder::recordBackup(store,
        site, { name, QStringLiteral("VD8"), address, 80, InventoryStore::foundBroadcast() }, file, when));
}

} // namespace

// Two simulators take part in each test. init runs the first to take the backups and stops it;
// openWindow starts the second, changed as the test wants. The requests counted in a test are
// therefore those the window caused.
class tst_DriftLab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void checkForChanges_showsWhatChangedSinceTheBackup();
    void checkAll_checksEveryRowShown();
    void checkAll_checksTheSelectedRows();
    void checkAll_cancelStartsNoMore();

private:
    // The window over the inventory, with the simulator changed as given
    // since the backups.
    // extra: more simulated controllers.
    void openWindow(const QJsonObject &gardenNow, const QJsonArray &extra = {});
    void clickRow(const QString &name, Qt::KeyboardModifiers modifiers = {});
    // Looks the button up by object name and gives null when the window has none of that name.
    QPushButton *button(const char *name) const { return m_window->findChild<QPushButton *>(QLatin1String(name)); }
    int rowOf(const QString &name) const;
    // Empty for a row that no check has reached, and also for a name that is not in the table.
    QString changesOf(const QString &name) const;
    void waitForCheck();
    QStringList audit();

    std::unique_ptr<LabSim> m_sim;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestPlatform> m_test;
    modbrowserlink m_link;
    std::unique_ptr<InventorySession> m_session;
    // Built from the session, the platform and the link, and declared after them, so it goes first
    // when members are destroyed.
    std::unique_ptr<frmInventory> m_window;
    // Owned by the window. It is set by openWindow and must not be used after cleanup.
    QTableView *m_table = nullptr;
};

void tst_DriftLab::init()
{
    REQUIRE_LAB();
    m_dir = std::make_unique<QTemporaryDir>();
    m_test = std::make_unique<TestPlatform>();
    m_test->useRealHttp();
    // The inventory file lies in this test's own temporary folder, so nothing recorded by one test
    // shows up in the next.
    m_session = std::make_unique<InventorySession>(m_dir->filePath(InventoryStore::fileName()), m_test->clock);
    QCOMPARE(m_session->open(), InventoryStore::OpenResult::Opened);
    // The backups, from the controllers as they were.
    m_sim = std::make_unique<LabSim>();
    QVERIFY2(m_sim->start(simConfig({})), qPrintable(m_sim->error()));
    const QDateTime taken = m_test->clock.now().addDays(-30);
    InventoryStore &store = m_session->store();
    backUp(store, QStringLiteral("Garden"), Lab::device(1), taken);
    backUp(store, QStringLiteral("Barn"), Lab::device(2), taken);
    // A sighting alone puts a controller in the inventory without a backup. That is all Cabin ever
    // gets, and it is what leads to "No backup" later.
    QVERIFY(store.recordSightings(site,
        { { QStringLiteral("Cabin"), QStringLiteral("VD8"), Lab::device(4), 80, InventoryStore::foundBroadcast() },
            { QStringLiteral("Locked"), QStringLiteral("VD8"), Lab::device(3), 80, InventoryStore::foundBroadcast() } },
        taken));
    // Locked's backup is Barn's document: it is refused before any compare.
    const qint64 barn = store.controllers().value(0).id;
    // value(0) on an empty list gives a default object instead of failing, so a missing backup
    // shows up as an empty document on the next line.
    const QByteArray document = store.backups(barn).value(0).document;
    QVERIFY(!document.isEmpty());
    // Without a backup Locked would be passed over like Cabin, and its refused password would
    // never be seen.
    QVERIFY(store.recordBackup(site,
        { QStringLiteral("Locked"), QStringLiteral("VD8"), Lab::device(3), 80, InventoryStore::foundBroadcast() },
        QString(), QString(), QString(), document, document, taken));
    // The next simulator answers at the same addresses, so this one has to be gone before
    // openWindow. Its record of the backups' requests goes with it.
    m_sim.reset();
}

void tst_DriftLab::cleanup()
{
    // The window goes first because it was built on the session, the platform and the link; the
    // folder goes last because the inventory file is in it. Resetting an empty pointer does
    // nothing, so a test that never opened a window ends here too.
    m_window.reset();
    m_sim.reset();
    m_session.reset();
    m_test.reset();
    m_dir.reset();
}

void tst_DriftLab::openWindow(const QJsonObject &gardenNow, const QJsonArray &extra)
{
    QJsonObject config = simConfig(gardenNow);
    // toArray gives a copy, so the list has to be inserted again below once Locked and the extra
    // controllers are in it.
    QJsonArray list = config.value("controllers").toArray();
    list << QJsonObject { { "name", "Locked" }, { "address", Lab::device(3) }, { "fault", "refusePassword" },
        { "ma", "0.4.163.1.2.3" } };
    for (const QJsonValue &c : extra)
        list << c;
    config.insert("controllers", list);
    m_sim = std::make_unique<LabSim>();
    QVERIFY2(m_sim->start(config), qPrintable(m_sim->error()));
    m_window = std::make_unique<frmInventory>(*m_session, m_test->platform, m_link);
    m_window->show();
    // The tests click at real positions in the table, which needs a window that is laid out and on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_table = m_window->findChild<QTableView *>(QStringLiteral("tblInventory"));
}

void tst_DriftLab::clickRow(const QString &name, Qt::KeyboardModifiers modifiers)
{
    // An unknown name gives row -1, and with it an invalid index that the next line catches.
    const QModelIndex index = m_table->model()->index(rowOf(name), frmInventory::Name);
    QVERIFY(index.isValid());
    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
    // table itself.
    QTest::mouseClick(m_table->viewport(), Qt::LeftButton, modifiers, m_table->visualRect(index).center());
}

int tst_DriftLab::rowOf(const QString &name) const
{
    for (int row = 0; row < m_table->model()->rowCount(); ++row) {
        if (m_table->model()->index(row, frmInventory::Name).data().toString() == name)
            return row;
    }
    return -1;
}

QString tst_DriftLab::changesOf(const QString &name) const
{
    return m_table->model()->index(rowOf(name), frmInventory::Changes).data().toString();
}

void tst_DriftLab::waitForCheck()
{
    // Polls while events are processed, so the check can go on meanwhile. The limit of 30 s is
    // half the delay of the slow controllers in the cancel test.
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->runningCheck(), 30000);
}

QStringList tst_DriftLab::audit()
{
    // Entries stay in the order the store gives them; callers sort where that order can vary. An
    // entry with an unexpected user, workstation, site or port, or with no address, gets a suffix,
    // so it fails a comparison with the plain text and shows why.
    QStringList out;
    for (const InventoryStore::AuditEntry &e : m_session->store().auditEntries()) {
        // A null value is written as "~" to tell it from an empty one: a controller that matches
        // its backup reads "Barn|drift|-|~|~|same".
        out << QStringList { e.name, e.action, e.field, e.oldValue.isNull() ? QStringLiteral("~") : e.oldValue,
                   e.newValue.isNull() ? QStringLiteral("~") : e.newValue, e.result }
                   .join(QLatin1Char('|'));
        // Who did it, from where, and the controller as the inventory knows it.
        if (e.user != InventoryStore::localUser() || e.workstation != InventoryStore::localWorkstation()
            || e.site != site || e.address.isEmpty() || e.port != 80)
            out.last() += QStringLiteral(" (as %1 on %2, %3 %4:%5)").arg(e.user, e.workstation, e.site, e.address).arg(e.port);
    }
    return out;
}

void tst_DriftLab::checkForChanges_showsWhatChangedSinceTheBackup()
{
    // Someone changed Garden's scheduling host and DNS server since.
    openWindow({ { "sh", "other.example" }, { "dn", "198.18.0.53" } });
    // simConfig sets no "sh" for Garden, so this is the simulator's own value, the one the backup
    // holds.
    const QString shBefore = QStringLiteral("sched.verdaline.example");
    QStringList dialogRows;
    // Queued before the click, since the window opens the dialog by itself when the check finds
    // changes. The script closes it again; the rows it collected are compared afterwards.
    m_test->modal.scripts << [&](QDialog &dialog) {
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tblChanges"));
        QVERIFY(table);
        for (int row = 0; row < table->rowCount(); ++row)
            dialogRows << table->item(row, 0)->text() + QLatin1Char('|') + table->item(row, 1)->text()
                    + QLatin1Char('|') + table->item(row, 2)->text();
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdClose")), Qt::LeftButton);
    };
    const QModelIndex garden = m_table->model()->index(rowOf(QStringLiteral("Garden")), frmInventory::Name);
    QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {}, m_table->visualRect(garden).center());
    QVERIFY(button("cmdCheckChanges")->isEnabled());
    QTest::mouseClick(button("cmdCheckChanges"), Qt::LeftButton);
    waitForCheck();

    // The backup's login and its logout, nothing else, and only to Garden.
    QCOMPARE(m_sim->httpTargets("Garden"), (QStringList { login, logout }));
    QCOMPARE(m_sim->httpTargets("Barn"), QStringList {});
    QCOMPARE(changesOf(QStringLiteral("Garden")), QStringLiteral("Changed since backup (2 values)"));
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("lblCheck"))->text(),
        QStringLiteral("Garden: Changed since backup (2 values)"));
    QCOMPARE(m_test->modal.ran, QStringList { QStringLiteral("frmDriftChanges") });
    QCOMPARE(dialogRows.size(), 2);
    QCOMPARE(dialogRows.first(), "schedulingHost|" + shBefore + "|other.example");
    QVERIFY2(dialogRows.last().startsWith(QLatin1String("dns|")) && dialogRows.last().endsWith("|198.18.0.53"),
        qPrintable(dialogRows.last()));
    const QString dnsBefore = dialogRows.last().section(QLatin1Char('|'), 1, 1);
    // One entry for each changed field, in the dialog's order and with the same old and new
    // values.
    QCOMPARE(audit(),
        (QStringList { "Garden|drift|schedulingHost|" + shBefore + "|other.example|changed",
            "Garden|drift|dns|" + dnsBefore + "|198.18.0.53|changed" }));
}

void tst_DriftLab::checkAll_checksEveryRowShown()
{
    openWindow({});
    QTest::mouseClick(button("cmdCheckAll"), Qt::LeftButton);
    // The click returns while the check is still going on, so the button can be seen disabled
    // before the wait.
    QVERIFY(!button("cmdCheckAll")->isEnabled());
    waitForCheck();

    QCOMPARE(m_sim->httpTargets("Garden"), (QStringList { login, logout }));
    QCOMPARE(m_sim->httpTargets("Barn"), (QStringList { login, logout }));
    // A refused login is followed by a logout as well, so Locked hears the same two requests as
    // the others.
    QCOMPARE(m_sim->httpTargets("Locked"), (QStringList { login, logout }));
    // No backup: nothing is sent.
    QCOMPARE(m_sim->httpTargets("Cabin"), QStringList {});
    QCOMPARE(changesOf(QStringLiteral("Garden")), QStringLiteral("Same as backup"));
    QCOMPARE(changesOf(QStringLiteral("Barn")), QStringLiteral("Same as backup"));
    QCOMPARE(changesOf(QStringLiteral("Cabin")), QStringLiteral("No backup"));
    QCOMPARE(changesOf(QStringLiteral("Locked")), ConfigMessages::passwordRefused());
    // Cabin counts as checked although nothing was sent to it; the one that could not be read is
    // Locked.
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("lblCheck"))->text(),
        QStringLiteral("4 of 4 checked: 0 changed, 1 could not be read."));
    // Controllers are asked several at a time, so the order in which they finish, and are logged,
    // is not fixed.
    QStringList entries = audit();
    entries.sort();
    QCOMPARE(entries,
        (QStringList { "Barn|drift|-|~|~|same", "Cabin|drift|-|~|~|no backup",
            "Garden|drift|-|~|~|same", "Locked|drift|-|~|~|not read: " + ConfigMessages::passwordRefused() }));
    QVERIFY(button("cmdCheckAll")->isEnabled());
}

// With rows selected, Check All checks those, as Apply Profile works on them.
void tst_DriftLab::checkAll_checksTheSelectedRows()
{
    openWindow({ { "dn", "198.18.0.53" } });
    clickRow(QStringLiteral("Garden"));
    // Control adds the row to the selection; a plain click would leave Locked as the only one.
    clickRow(QStringLiteral("Locked"), Qt::ControlModifier);
    QCOMPARE(m_table->selectionModel()->selectedRows().size(), 2);
    QTest::mouseClick(button("cmdCheckAll"), Qt::LeftButton);
    waitForCheck();

    QCOMPARE(m_sim->httpTargets("Garden"), (QStringList { login, logout }));
    QCOMPARE(m_sim->httpTargets("Locked"), (QStringList { login, logout }));
    QCOMPARE(m_sim->httpTargets("Barn"), QStringList {});
    QCOMPARE(changesOf(QStringLiteral("Garden")), QStringLiteral("Changed since backup (1 value)"));
    QCOMPARE(changesOf(QStringLiteral("Locked")), ConfigMessages::passwordRefused());
    // Rows outside the selection stay empty. Cabin shows no "No backup" here because it was not
    // looked at.
    QCOMPARE(changesOf(QStringLiteral("Barn")), QString());
    QCOMPARE(changesOf(QStringLiteral("Cabin")), QString());
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("lblCheck"))->text(),
        QStringLiteral("2 of 2 checked: 1 changed, 1 could not be read."));
    QStringList names;
    for (const InventoryStore::AuditEntry &e : m_session->store().auditEntries())
        names << e.name;
    // Garden has one changed value and so one entry; a second changed field would put its name in
    // this list twice.
    names.sort();
    QCOMPARE(names, (QStringList { "Garden", "Locked" }));
}

// Ten slow controllers keep all eight requests out; Cancel ends those and
// starts no more.
void tst_DriftLab::checkAll_cancelStartsNoMore()
{
    // Two more than the eight requests that can be out at once, so two units are still waiting
    // when Cancel is clicked.
    const int slow = 10;
    {
        InventoryStore &store = m_session->store();
        const QByteArray document = store.backups(store.controllers().value(0).id).value(0).document;
        for (int i = 1; i <= slow; ++i) {
            // Each unit needs a backup, or the check would send it nothing. Names run from Unit01
            // to Unit10 and addresses from Lab::device(5) to Lab::device(14), clear of the four
            // controllers from init.
            QVERIFY(store.recordBackup(site,
                { QStringLiteral("Unit%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("VD8"), Lab::device(4 + i),
                    80, InventoryStore::foundBroadcast() },
                QString(), QString(), QString(), document, document, m_test->clock.now().addDays(-1)));
        }
    }
    // One entry with a count stands for all ten units, starting at the first one's address. They
    // answer after 60 s, longer than the waits here, so the check can end in time only because
    // Cancel ends the requests.
    openWindow({}, QJsonArray { QJsonObject { { "name", "Unit" }, { "address", Lab::device(5) }, { "count", slow },
                       { "fault", "late" }, { "lateMs", 60000 } } });
    QTest::mouseClick(button("cmdCheckAll"), Qt::LeftButton);
    const auto unitsAsked = [this] {
        int n = 0;
        for (int i = 1; i <= slow; ++i)
            n += m_sim->httpTargets(QStringLiteral("Unit%1").arg(i, 2, 10, QLatin1Char('0'))).isEmpty() ? 0 : 1;
        return n;
    };
    // Every worker waits on a slow one.
    QTRY_COMPARE_WITH_TIMEOUT(unitsAsked(), 8, 30000);
    // With eight units holding the eight requests, the four quick controllers are already done,
    // which the count of 4 below rests on.
    auto *cancel = button("cmdCancelCheck");
    QVERIFY(cancel->isVisible() && cancel->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    waitForCheck();

    // Still eight: the two waiting units were not asked when the cancelled requests made room.
    QCOMPARE(unitsAsked(), 8);
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("lblCheck"))->text(),
        QStringLiteral("Cancelled. 4 of 14 checked: 0 changed, 1 could not be read."));
    QVERIFY(!cancel->isVisible());
    QVERIFY(button("cmdCheckAll")->isEnabled());
    // The slow ones show nothing: they were not checked.
    QCOMPARE(changesOf(QStringLiteral("Unit01")), QString());
    // Only what was checked is in the log.
    QStringList names;
    for (const InventoryStore::AuditEntry &e : m_session->store().auditEntries())
        names << e.name;
    names.sort();
    QCOMPARE(names, (QStringList { "Barn", "Cabin", "Garden", "Locked" }));
    for (int i = 1; i <= slow; ++i) {
        const QStringList heard = m_sim->httpTargets(QStringLiteral("Unit%1").arg(i, 2, 10, QLatin1Char('0')));
        // A cancelled unit heard its login and no logout; one that was still waiting heard
        // nothing.
        QVERIFY2(heard.isEmpty() || heard == QStringList { login }, qPrintable(heard.join(' ')));
    }
}

// Supplies main with an application object, which the windows need. The moc file is included below
// because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(tst_DriftLab)
#include "tst_driftlab.moc"
