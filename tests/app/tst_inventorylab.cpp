// The inventory as the window program fills it, inside the lab: what the
// main window hears and what its windows read or back up goes into the
// inventory, in the site the program works in.
#include "app/frmOBlink.h"
#include "controls.h"
#include "device/pendingexchanges.h"
#include "discovery/frmFindByAddress.h"
#include "fakes.h"
#include "inventory/inventorysession.h"
#include "labmain.h"
#include "labsim.h"
#include "probes.h"
#include "sequences.h"
#include "state/modbrowserlink.h"

#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTableWidget>
#include <QInputDialog>
#include <QTimeZone>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

QJsonObject controller(const QString &name, const QString &address, const QString &mac)
{
    return QJsonObject { { "name", name }, { "address", address }, { "ma", mac } };
}

// The controllers as the inventory holds them: "site:name:found:mac".
QStringList recorded(InventorySession &inventory)
{
    QStringList out;
    for (const InventoryStore::Controller &c : inventory.store().controllers())
        out << QStringList { c.site, c.name, c.found, c.mac }.join(QLatin1Char(':'));
    return out;
}

void choose(frmOBlink &main, const char *objectName)
{
    QListWidget *list = main.deviceList();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    QMenu *menu = main.deviceMenu();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QAction *action = menu->findChild<QAction *>(QLatin1String(objectName));
    QVERIFY(action);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

// Clicks the site button and, in its menu, the entry named objectName or
// captioned caption.
void chooseSite(frmOBlink &main, const QString &entry)
{
    bool chosen = false;
    QTimer::singleShot(0, &main, [&] {
        QMenu *menu = main.siteMenu();
        if (!menu || !QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000))
            return;
        for (QAction *action : menu->actions()) {
            if (action->objectName() == entry || action->text() == entry) {
                chosen = true;
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
        menu->close();
    });
    QTest::mouseClick(control<QToolButton>(main, QStringLiteral("cmdSite")), Qt::LeftButton);
    QVERIFY2(chosen, qPrintable(entry));
}

// Two sites as an earlier run left them, all last heard on 2026-11-02.
// Greenfield Farm: Garden (answers the broadcast), Pump House (gone), six
// more that answer and, when asked for, Cabin (behind the router, found by
// a probe). Depot: Well, gone too, and the last used site.
void seedTwoSites(const QString &path, bool withCabin)
{
    InventoryStore store(path);
    QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
    const QDateTime before(QDate(2026, 11, 2), QTime(9, 0), QTimeZone::utc());
    const QString farm = QStringLiteral("Greenfield Farm");
    QList<InventoryStore::Sighting> heard { { "Garden", "VD8", Lab::device(1), 80, "broadcast" },
        { "Pump House", "VD8", Lab::device(19), 80, "broadcast" } };
    for (int n = 2; n <= 7; ++n)
        heard << InventoryStore::Sighting { QStringLiteral("Bed %1").arg(n), "VD8", Lab::device(n), 80, "broadcast" };
    QVERIFY(store.recordSightings(farm, heard, before));
    if (withCabin)
        QVERIFY(store.recordSightings(farm, { { "Cabin", "VD8", Lab::routedDevice(7), 80, "probe" } }, before));
    QVERIFY(store.recordSightings(QStringLiteral("Depot"), { { "Well", "VD8", Lab::device(20), 80, "broadcast" } }, before));
    QVERIFY(store.setLastUsedSite(QStringLiteral("Depot")));
}

// The simulator: Garden, Bed 2 to Bed 7 on the lab network, Cabin and Barn
// behind the router.
QJsonObject farmControllers()
{
    QJsonArray controllers { controller(QStringLiteral("Garden"), Lab::device(1), QStringLiteral("0.4.163.1.2.1")) };
    for (int n = 2; n <= 7; ++n)
        controllers << controller(QStringLiteral("Bed %1").arg(n), Lab::device(n), QStringLiteral("0.4.163.1.2.%1").arg(n));
    controllers << controller(QStringLiteral("Cabin"), Lab::routedDevice(7), QStringLiteral("0.4.163.1.3.7"))
                << controller(QStringLiteral("Barn"), Lab::routedDevice(5), QStringLiteral("0.4.163.1.3.5"));
    return QJsonObject { { "controllers", controllers } };
}

} // namespace

class tst_InventoryLab : public QObject
{
    Q_OBJECT

private slots:
    void init() { REQUIRE_LAB(); }
    void cleanup() { VERIFY_NO_WINDOW_LEFT(); }
    void windowPaths_recordProbeConfigurationAndBackup();
    void startUp_picksTheSiteThatAnsweredMost();
    void refreshSite_asksRangesAndKnownOnes_thenSitesSwitch();
    void refreshSite_remoteEntryAnswers_badRangeLeftOut();
    void rowActions_backUpThenLoadFromHistory();
    void backUpRightAfterConfigure_logsInAfterTheLogout();
};

// Garden answers the broadcast; Barn, behind the router, answers the probe
// of Find by Address (cancelled, so it is not added to the remote list).
// Configure reads Garden's MAC and versions; Back Up All puts both into
// their backup history.
void tst_InventoryLab::windowPaths_recordProbeConfigurationAndBackup()
{
    LabSim sim;
    QJsonObject barn = controller(QStringLiteral("Barn"), Lab::routedDevice(5), QStringLiteral("0.4.163.1.2.5"));
    barn.insert(QStringLiteral("httpPort"), 8080);
    const QJsonObject config { { "controllers",
        QJsonArray { controller(QStringLiteral("Garden"), Lab::device(1), QStringLiteral("0.4.163.1.2.1")), barn } } };
    QVERIFY2(sim.start(config), qPrintable(sim.error()));

    TestPlatform tp;
    InventorySession inventory(tp.paths.filePath(InventoryStore::fileName()), tp.clock);
    QCOMPARE(inventory.open(), InventoryStore::OpenResult::Opened);
    LabMain lab(tp, LabMain::RealHttp);
    frmOBlink &main = lab.window();
    main.setInventory(&inventory);
    QVERIFY(lab.start());
    QCOMPARE(recorded(inventory), QStringList { "My Site:Garden:broadcast:" });

    // Edit Remote, Find by Address over the routed network, Cancel, Done.
    tp.modal.scripts << [](QDialog &list) {
        click(list, QStringLiteral("cmdFind"));
        click(list, QStringLiteral("cmdAction_3"));
    };
    tp.modal.scripts << [](QDialog &dialog) {
        dialog.show();
        auto &find = static_cast<frmFindByAddress &>(dialog);
        QTest::keyClicks(control<QLineEdit>(dialog, QStringLiteral("txtRanges")), Lab::routedNetwork);
        click(dialog, QStringLiteral("cmdFind"));
        QVERIFY(QTest::qWaitFor([&] { return !find.busy(); }, 10000));
        click(dialog, QStringLiteral("cmdCancel"));
    };
    click(main, QStringLiteral("cmdShowRemote"));
    QCOMPARE(tp.modal.ran, (QStringList { "frmRemoteDev", "frmFindByAddress" }));
    QCOMPARE(recorded(inventory), (QStringList { "My Site:Barn:probe:", "My Site:Garden:broadcast:" }));

    // Configure Garden: the login window's OK, then Cancel in the window.
    QTRY_COMPARE_WITH_TIMEOUT(main.deviceList()->count(), 1, 3000);
    main.deviceList()->setCurrentRow(0);
    tp.modal.scripts << [](QDialog &login) { click(login, QStringLiteral("cmdOK")); };
    click(main, QStringLiteral("cmdAction_2"));
    QVERIFY(waitAllIdle());
    QWidget *window = Probe::visibleWindow("frmVD8Config");
    QVERIFY(window);
    const QString mac = text(*window, QStringLiteral("lblmacA"));
    QCOMPARE(mac, QStringLiteral("00:04:A3:01:02:01"));
    const QString versions
        = text(*window, QStringLiteral("lblsversion")) + QLatin1Char('/') + text(*window, QStringLiteral("lblaversion"));
    click(*window, QStringLiteral("cmdAction_2"));
    QVERIFY(waitAllIdle());
    QTRY_VERIFY(main.isVisible());
    std::optional<InventoryStore::Controller> garden;
    for (const InventoryStore::Controller &c : inventory.store().controllers()) {
        if (c.name == QLatin1String("Garden"))
            garden = c;
    }
    QVERIFY(garden);
    QCOMPARE(garden->mac, mac);
    QCOMPARE(garden->stackVersion + QLatin1Char('/') + garden->applicationVersion, versions);
    QVERIFY(!garden->stackVersion.isEmpty());

    // Back Up All: Garden (listed by the broadcast) is saved and recorded.
    const QString folder = tp.files.documents.filePath(QStringLiteral("backups"));
    tp.files.answers << folder;
    tp.modal.scripts << [](QDialog &progress) { QTRY_VERIFY_WITH_TIMEOUT(!progress.isVisible(), 10000); };
    choose(main, "actBackUpAll");
    QCOMPARE(tp.modal.ran.last(), QStringLiteral("frmBackupAll"));
    QCOMPARE(tp.prompt.texts().last(), QStringLiteral("1 saved, 0 failed"));
    const QList<InventoryStore::Backup> backups = inventory.store().backups(garden->id);
    QCOMPARE(backups.size(), 1);
    QVERIFY(backups.first().document.contains("00:04:A3:01:02:01"));
    QVERIFY(inventory.store().controller(garden->id)->lastBackup.isValid());
    main.close();
}

// Seven of Greenfield Farm's eight broadcast controllers answer, none of
// Depot's: the farm is picked over the last used site, and the site line
// says why.
void tst_InventoryLab::startUp_picksTheSiteThatAnsweredMost()
{
    LabSim sim;
    QVERIFY2(sim.start(farmControllers()), qPrintable(sim.error()));
    TestPlatform tp;
    const QString path = tp.paths.filePath(InventoryStore::fileName());
    seedTwoSites(path, false);
    InventorySession inventory(path, tp.clock);
    QCOMPARE(inventory.open(), InventoryStore::OpenResult::Opened);
    QCOMPARE(inventory.site(), QStringLiteral("Depot"));
    LabMain lab(tp);
    frmOBlink &main = lab.window();
    main.setInventory(&inventory);
    QVERIFY(lab.start());

    QCOMPARE(main.deviceList()->count(), 7);
    QCOMPARE(inventory.site(), QStringLiteral("Greenfield Farm"));
    auto *line = control<QLabel>(main, QStringLiteral("lblSite"));
    QCOMPARE(line->text(),
        QStringLiteral("Site: Greenfield Farm \u2014 7 of 8 known controllers of Greenfield Farm answered; "
                       "Pump House not seen since 2026-11-02"));
    QVERIFY(tp.prompt.shown.isEmpty());
    main.close();
}

// The site's probe range is typed into the site dialog; Refresh Site then
// asks the broadcast, that range (Barn, new) and Cabin, which only a probe
// reaches; every answer is recorded in the farm and only Pump House is left
// not answering. Then a new site is made and Depot chosen from the same menu.
void tst_InventoryLab::refreshSite_asksRangesAndKnownOnes_thenSitesSwitch()
{
    LabSim sim;
    QVERIFY2(sim.start(farmControllers()), qPrintable(sim.error()));
    TestPlatform tp;
    const QString path = tp.paths.filePath(InventoryStore::fileName());
    seedTwoSites(path, true);
    InventorySession inventory(path, tp.clock);
    QCOMPARE(inventory.open(), InventoryStore::OpenResult::Opened);
    LabMain lab(tp);
    frmOBlink &main = lab.window();
    main.setInventory(&inventory);
    QVERIFY(lab.start());
    QCOMPARE(inventory.site(), QStringLiteral("Greenfield Farm"));

    // Edit Site…: the farm's probe range typed into the site dialog.
    tp.modal.scripts << [](QDialog &dialog) {
        QCOMPARE(text(dialog, QStringLiteral("txtName")), QStringLiteral("Greenfield Farm"));
        QTest::keyClicks(control<QLineEdit>(dialog, QStringLiteral("txtRanges")), QStringLiteral("198.18.2.5-6"));
        click(dialog, QStringLiteral("cmdOK"));
    };
    chooseSite(main, QStringLiteral("actEditSite"));
    QCOMPARE(tp.modal.ran.last(), QStringLiteral("frmSite"));
    QCOMPARE(inventory.siteProbeRanges(), QStringLiteral("198.18.2.5-6"));

    chooseSite(main, QStringLiteral("actRefreshSite"));
    QVERIFY(main.refreshing());
    QVERIFY(QTest::qWaitFor([&] { return !main.refreshing(); }, 10000));
    QStringList answering, silent;
    for (const InventoryStore::Controller &c : inventory.store().controllers(QStringLiteral("Greenfield Farm")))
        (inventory.answered(c.id) ? answering : silent) << c.name + QLatin1Char(':') + c.found;
    QCOMPARE(answering,
        (QStringList { "Barn:probe", "Bed 2:broadcast", "Bed 3:broadcast", "Bed 4:broadcast", "Bed 5:broadcast",
            "Bed 6:broadcast", "Bed 7:broadcast", "Cabin:probe", "Garden:broadcast" }));
    QCOMPARE(silent, QStringList { "Pump House:broadcast" });
    // Each address of the range and Cabin were asked once; 198.18.2.6 is nobody.
    QCOMPARE(sim.udpCount(QStringLiteral("Barn")), 1);
    QCOMPARE(sim.udpCount(QStringLiteral("Cabin")), 1);
    QCOMPARE(control<QLabel>(main, QStringLiteral("lblSite"))->text(),
        QStringLiteral("Site: Greenfield Farm \u2014 9 of 10 known controllers of Greenfield Farm answered; "
                       "Pump House not seen since 2026-11-02"));

    // New Site…: typed and confirmed; it becomes the current site.
    tp.modal.scripts << [](QDialog &dialog) {
        auto *box = control<QLineEdit>(dialog, QStringLiteral("txtName"));
        QTest::keyClicks(box, QStringLiteral("Orchard Lane"));
        QTest::keyClick(box, Qt::Key_Return);
    };
    chooseSite(main, QStringLiteral("actNewSite"));
    QCOMPARE(tp.modal.ran.last(), QStringLiteral("frmSite"));
    QCOMPARE(inventory.site(), QStringLiteral("Orchard Lane"));
    QCOMPARE(control<QLabel>(main, QStringLiteral("lblSite"))->text(), QStringLiteral("Site: Orchard Lane"));
    chooseSite(main, QStringLiteral("Depot"));
    QCOMPARE(inventory.site(), QStringLiteral("Depot"));
    QCOMPARE(inventory.store().lastUsedSite(), QStringLiteral("Depot"));
    // A Discover now: the known ones stay in their sites.
    click(main, QStringLiteral("cmdbc"));
    QTest::qWait(frmOBlink::discoverRecordMs + 200);
    QCOMPARE(inventory.store().controllers(QStringLiteral("Depot")).size(), 1);
    main.close();
}

// Greenfield Farm's ranges as another workstation of the team wrote them,
// one of them unreadable, and a remote entry for the controller at
// 198.18.2.7 (Cabin, behind the router). Refresh Site says which range it
// leaves out and asks the other; the remote entry answers the probe of its
// address and stays one record, found as a remote entry.
void tst_InventoryLab::refreshSite_remoteEntryAnswers_badRangeLeftOut()
{
    LabSim sim;
    QVERIFY2(sim.start(farmControllers()), qPrintable(sim.error()));
    TestPlatform tp;
    const QString path = tp.paths.filePath(InventoryStore::fileName());
    const QString farm = QStringLiteral("Greenfield Farm");
    {
        InventoryStore store(path);
        QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
        QVERIFY(store.recordSightings(farm, { { "Garden", "VD8", Lab::device(1), 80, "broadcast" } }, tp.clock.now()));
        const InventoryStore::Site site = store.sites().first();
        QVERIFY(store.setSiteDetails(site.id, QString(), QStringLiteral("198.18.2.300, 198.18.2.5"), site.version));
    }
    {
        QFile remotes(tp.paths.filePath(QStringLiteral("remotedevices.dat")));
        QVERIFY(remotes.open(QIODevice::WriteOnly));
        remotes.write("Cabin gate\tVD8\t198\t18\t2\t7\t80\t\r\n");
    }
    InventorySession inventory(path, tp.clock);
    QCOMPARE(inventory.open(), InventoryStore::OpenResult::Opened);
    LabMain lab(tp);
    frmOBlink &main = lab.window();
    main.setInventory(&inventory);
    QVERIFY(lab.start());
    QCOMPARE(inventory.site(), farm);
    QVERIFY(tp.prompt.shown.isEmpty());

    chooseSite(main, QStringLiteral("actRefreshSite"));
    QVERIFY(QTest::qWaitFor([&] { return !main.refreshing(); }, 10000));
    QCOMPARE(tp.prompt.texts(),
        QStringList { "Refresh Site leaves out the probe ranges of Greenfield Farm that cannot be read (Edit Site… "
                      "mends them):\nCannot read \"198.18.2.300\": give an address such as 192.168.2.7, a range such "
                      "as 192.168.2.10-20 or 192.168.2.10-192.168.3.40, or a network such as 192.168.2.0/24." });
    QCOMPARE(sim.udpCount(QStringLiteral("Barn")), 1);
    QCOMPARE(sim.udpCount(QStringLiteral("Cabin")), 1);
    QStringList rows;
    for (const InventoryStore::Controller &c : inventory.store().controllers(farm))
        rows << QStringList { c.name, c.found, inventory.answered(c.id) ? "answered" : "silent" }.join(u':');
    QStringList expected { "Barn:probe:answered" };
    for (int n = 2; n <= 7; ++n)
        expected << QStringLiteral("Bed %1:broadcast:answered").arg(n);
    expected << "Cabin gate:remote:answered" << "Garden:broadcast:answered";
    QCOMPARE(rows, expected);
    main.close();
}

// The inventory window's rows: Configure only for a controller that
// answers; Back Up stores Garden's backup in its history; the history saves
// it to a file and loads it into Garden's configuration window, which says
// the values are those shown.
void tst_InventoryLab::rowActions_backUpThenLoadFromHistory()
{
    LabSim sim;
    QVERIFY2(sim.start(QJsonObject { { "controllers",
                 QJsonArray { controller(QStringLiteral("Garden"), Lab::device(1), QStringLiteral("0.4.163.1.2.1")) } } }),
        qPrintable(sim.error()));
    TestPlatform tp;
    const QString path = tp.paths.filePath(InventoryStore::fileName());
    {
        InventoryStore store(path);
        QCOMPARE(store.open(), InventoryStore::OpenResult::Opened);
        QVERIFY(store.recordSightings(QStringLiteral("Greenfield Farm"),
            { { "Pump House", "VD8", Lab::device(19), 80, "broadcast" } }, tp.clock.time.addDays(-40)));
    }
    InventorySession inventory(path, tp.clock);
    QCOMPARE(inventory.open(), InventoryStore::OpenResult::Opened);
    LabMain lab(tp, LabMain::RealHttp);
    frmOBlink &main = lab.window();
    main.setInventory(&inventory);
    QVERIFY(lab.start());
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    const QString folder = tp.files.documents.filePath(QStringLiteral("one"));
    const QString saved = tp.files.documents.filePath(QStringLiteral("garden.json"));
    tp.files.answers << folder << saved;
    QStringList enabled;
    int historyRows = -1;
    // The inventory: each row's Configure, then Garden's Back Up and History.
    tp.modal.scripts << [&](QDialog &window) {
        window.show();
        auto *table = control<QTableView>(window, QStringLiteral("tblInventory"));
        QModelIndex garden;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QModelIndex name = table->model()->index(row, 1);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(name).center());
            enabled << name.data().toString() + QLatin1Char(':')
                    + (control<QPushButton>(window, QStringLiteral("cmdConfigure"))->isEnabled() ? "yes" : "no");
            if (name.data().toString() == QLatin1String("Garden"))
                garden = name;
        }
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(garden).center());
        click(window, QStringLiteral("cmdBackUp"));
        // The table is read again: Garden is selected anew.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(garden).center());
        click(window, QStringLiteral("cmdHistory"));
    };
    tp.modal.scripts << [](QDialog &progress) { QTRY_VERIFY_WITH_TIMEOUT(!progress.isVisible(), 10000); };
    // The history: the one backup saved to a file, then loaded.
    tp.modal.scripts << [&](QDialog &history) {
        history.show();
        historyRows = control<QTableWidget>(history, QStringLiteral("tblBackups"))->rowCount();
        click(history, QStringLiteral("cmdSaveFile"));
        click(history, QStringLiteral("cmdLoad"));
    };
    tp.modal.scripts << [](QDialog &login) { click(login, QStringLiteral("cmdOK")); };
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(&main, Qt::Key_I, Qt::ControlModifier);
    QVERIFY(waitAllIdle());

    QCOMPARE(tp.modal.ran, (QStringList { "frmInventory", "frmBackupAll", "frmBackupHistory", "frmLogin" }));
    QCOMPARE(enabled, (QStringList { "Garden:yes", "Pump House:no" }));
    QCOMPARE(historyRows, 1);
    QWidget *config = Probe::visibleWindow("frmVD8Config");
    QVERIFY(config);
    QCOMPARE(tp.prompt.texts(),
        (QStringList { QStringLiteral("1 saved, 0 failed"),
            QStringLiteral("The file holds the values shown already. Nothing was changed.") }));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("00:04:A3:01:02:01"));
    click(*config, QStringLiteral("cmdAction_2"));
    QVERIFY(waitAllIdle());
    main.close();
}

// The configuration window of a slow controller closed, and Back Up clicked
// in the inventory at once: the backup's login goes out only once the
// window's logout has been answered, so that late logout cannot end the
// backup's session.
void tst_InventoryLab::backUpRightAfterConfigure_logsInAfterTheLogout()
{
    LabSim sim;
    QJsonObject garden = controller(QStringLiteral("Garden"), Lab::device(1), QStringLiteral("0.4.163.1.2.1"));
    garden.insert("fault", "late");
    garden.insert("lateMs", 1500);
    QVERIFY2(sim.start(QJsonObject { { "controllers", QJsonArray { garden } } }), qPrintable(sim.error()));
    TestPlatform tp;
    const QString path = tp.paths.filePath(InventoryStore::fileName());
    InventorySession inventory(path, tp.clock);
    QCOMPARE(inventory.open(), InventoryStore::OpenResult::Opened);
    LabMain lab(tp, LabMain::RealHttp);
    frmOBlink &main = lab.window();
    main.setInventory(&inventory);
    QVERIFY(lab.start());
    QCOMPARE(main.deviceList()->count(), 1);

    tp.modal.scripts << [](QDialog &login) { click(login, QStringLiteral("cmdOK")); };
    QTest::mouseClick(control<QPushButton>(main, QStringLiteral("cmdAction_2")), Qt::LeftButton);
    QVERIFY(waitAllIdle());
    QWidget *config = Probe::visibleWindow("frmVD8Config");
    QVERIFY(config);
    const QString login = QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz");
    const QString logout = QStringLiteral("/ergetcfg.cgi?m=o");

    // What the controller had heard when the window's logouts were answered.
    QStringList heardAtLogout;
    connect(&main.pendingExchanges(), &PendingExchanges::drained, this,
        [&] { heardAtLogout = sim.httpTargets(QStringLiteral("Garden")); });
    QTest::mouseClick(control<QPushButton>(*config, QStringLiteral("cmdAction_2")), Qt::LeftButton);
    QVERIFY(!config->isVisible());
    QVERIFY(main.pendingExchanges().pendingWith(Lab::device(1), 80));

    tp.files.answers << tp.files.documents.filePath(QStringLiteral("now"));
    tp.modal.scripts << [&](QDialog &window) {
        window.show();
        auto *table = control<QTableView>(window, QStringLiteral("tblInventory"));
        QCOMPARE(table->model()->rowCount(), 1);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 1)).center());
        QTest::mouseClick(control<QPushButton>(window, QStringLiteral("cmdBackUp")), Qt::LeftButton);
    };
    tp.modal.scripts << [](QDialog &progress) { QTRY_VERIFY_WITH_TIMEOUT(!progress.isVisible(), 20000); };
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(&main, Qt::Key_I, Qt::ControlModifier);
    QVERIFY(waitAllIdle());

    QCOMPARE(tp.modal.ran, (QStringList { "frmLogin", "frmInventory", "frmBackupAll" }));
    // Cancel's logout, sent twice as the window's Cancel does, then the backup.
    QCOMPARE(heardAtLogout, (QStringList { login, logout, logout }));
    QCOMPARE(tp.prompt.texts(), QStringList { QStringLiteral("1 saved, 0 failed") });
    QTRY_COMPARE_WITH_TIMEOUT(sim.httpTargets(QStringLiteral("Garden")), (QStringList { login, logout, logout, login, logout }), 5000);
    main.close();
    QTRY_VERIFY_WITH_TIMEOUT(!main.quitWaitNote(), 5000);
}

QTEST_MAIN(tst_InventoryLab)
#include "tst_inventorylab.moc"
