// The inventory as the window program fills it, inside the lab: what the
// main window hears and what its windows read or back up goes into the
// inventory, in the site the program works in.
#include "app/frmOBlink.h"
#include "controls.h"
#include "discovery/frmFindByAddress.h"
#include "fakes.h"
#include "inventory/inventorysession.h"
#include "labmain.h"
#include "labsim.h"
#include "probes.h"
#include "sequences.h"
#include "state/modbrowserlink.h"

#include <QDir>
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

} // namespace

class tst_InventoryLab : public QObject
{
    Q_OBJECT

private slots:
    void init() { REQUIRE_LAB(); }
    void cleanup() { VERIFY_NO_WINDOW_LEFT(); }
    void windowPaths_recordProbeConfigurationAndBackup();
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

QTEST_MAIN(tst_InventoryLab)
#include "tst_inventorylab.moc"
