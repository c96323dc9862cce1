// The restore window, opened from the inventory window and clicked as a user
// clicks it, inside the lab against the simulator: onto the same controller,
// onto a replacement that keeps its address, and a backup from newer
// firmware that the user declines. The simulator's log shows what was sent.
#include "config/configurationfile.h"
#include "controls.h"
#include "fakes.h"
#include "inventory/frmInventory.h"
#include "inventory/frmRestore.h"
#include "inventory/inventoryrecorder.h"
#include "inventory/inventorysession.h"
#include "labsim.h"
#include "platform/uioutsidetext.h"
#include "probes.h"
#include "state/modbrowserlink.h"

#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// These targets are compared as whole strings with the simulator's log, so even the order of the
// query parameters counts.
const QString site = QStringLiteral("Greenfield Farm");
const QString login = QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz");
const QString logout = QStringLiteral("/ergetcfg.cgi?m=o");
// The simulator is given the same address in dotted decimal: A3 is 163, so 00:04:A3:01:02:01 is
// passed as 0.4.163.1.2.1. The two spellings must be changed together.
const QString gardenMac = QStringLiteral("00:04:A3:01:02:01");
const QString spareMac = QStringLiteral("00:04:A3:01:02:02");

ConfigSnapshot::Octets octets(const QString &dotted)
{
    ConfigSnapshot::Octets out {};
    const QStringList parts = dotted.split(QLatin1Char('.'));
    // value(i) yields an empty string past the end of the list, so a short address needs no length
    // check.
    for (int i = 0; i < 4; ++i)
        out[std::size_t(i)] = qint16(parts.value(i).toInt());
    return out;
}

// A backup of Garden at Lab::device(1): polling mode, another host and
// account than the simulator's own, the simulator's firmware unless given.
ConfigurationFile gardenBackup(const QString &stack = QStringLiteral("2.31"),
    const QString &application = QStringLiteral("3.40"))
{
    ConfigurationFile file;
    file.controller = { "Garden", "VD8", Lab::device(1), 80, gardenMac };
    // A fixed time in UTC keeps the file the same whatever the machine's clock and time zone.
    file.saved = QDateTime(QDate(2026, 11, 2), QTime(8, 0), QTimeZone::utc());
    ConfigSnapshot &c = file.configuration;
    c.name = "Garden";
    c.port = "80";
    // This is the address the controller itself is listed under. The replacement test relies on
    // it: there it is the address that must not be written.
    c.ip = octets(Lab::device(1));
    c.mask = octets("255.255.255.0");
    c.gateway = octets("198.18.0.1");
    c.dns = octets("198.18.0.1");
    c.macText = gardenMac;
    // Host, account and mode are the three values that differ from the simulator's, and so the
    // three rows the preview must mark "Will change".
    c.host = "sched.example.net";
    c.account = "5550001234";
    c.mode = "P";
    // The versions are shown and compared but never written. The declined test passes 9.2 and 9.5
    // here to get the newer firmware question.
    c.stackVersion = stack;
    c.applicationVersion = application;
    return file;
}

// One controller entry for LabSim. The address in ma is dotted decimal, and the one-second restart
// keeps the wait for a verified restore well inside its 30 seconds.
QJsonObject simController(const QString &name, const QString &address, const QString &ma)
{
    return QJsonObject { { "name", name }, { "address", address }, { "ma", ma }, { "restartSeconds", 1 } };
}

} // namespace

class tst_RestoreWindowLab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sameController_restoredAndVerified();
    void historyEntry_ontoReplacementKeepingItsAddress();
    void newerFirmwareDeclined_sendsNothing();

private:
    // The simulator with these controllers; the inventory with Garden and
    // the backup in its history.
    void start(const QJsonArray &controllers, const ConfigurationFile &backup);
    // The inventory window with the row of Garden selected; script runs on
    // the restore window that Restore… (or the history's) opens.
    void restoreFromRow(bool viaHistory, const std::function<void(frmRestore &)> &script);
    // Looks Garden up by name, so it still finds the entry after a restore has given it another
    // MAC address. Returns 0 when there is none.
    qint64 gardenId();

    // Declaration order matters on destruction, which runs backwards: the session goes before the
    // platform whose clock it was built with, and before the directory that holds its file.
    std::unique_ptr<LabSim> m_sim;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestPlatform> m_test;
    // The one member that init() does not rebuild; every inventory window opened here is given the
    // same one.
    modbrowserlink m_link;
    std::unique_ptr<InventorySession> m_session;
};

// Runs before each test. It builds an empty inventory in a fresh directory but no simulator,
// because each test names its own controllers in start().
void tst_RestoreWindowLab::init()
{
    REQUIRE_LAB();
    m_dir = std::make_unique<QTemporaryDir>();
    m_test = std::make_unique<TestPlatform>();
    // The restore window's requests must really go out over HTTP, or the simulator would have
    // nothing in its log to compare.
    m_test->useRealHttp();
    m_session = std::make_unique<InventorySession>(m_dir->filePath(InventoryStore::fileName()), m_test->clock);
    QCOMPARE(m_session->open(), InventoryStore::OpenResult::Opened);
}

// Runs after each test. Resetting an empty pointer does nothing, so this also works when a test
// ended before start() made the simulator. The directory stays until the next init() replaces it.
void tst_RestoreWindowLab::cleanup()
{
    // The session goes first because it was built with the clock inside m_test.
    m_session.reset();
    m_test.reset();
    m_sim.reset();
    VERIFY_NO_WINDOW_LEFT();
}

// Must run before restoreFromRow(), which expects exactly one row in the inventory and a backup to
// restore.
void tst_RestoreWindowLab::start(const QJsonArray &controllers, const ConfigurationFile &backup)
{
    m_sim = std::make_unique<LabSim>();
    QVERIFY2(m_sim->start(QJsonObject { { "controllers", controllers } }), qPrintable(m_sim->error()));
    // The entry is dated 30 days before the test clock, independently of the saved time inside the
    // backup itself.
    QVERIFY(InventoryRecorder::recordBackup(m_session->store(), site,
        { "Garden", "VD8", Lab::device(1), 80, InventoryStore::foundBroadcast() }, backup,
        m_test->clock.now().addDays(-30)));
    // The notes are written over the version just read from the store. They serve as a marker: the
    // replacement test finds them again to show that the entry was continued and not made anew.
    QVERIFY(m_session->store().setNotes(gardenId(), "by the gate", m_session->store().controller(gardenId())->version));
}

qint64 tst_RestoreWindowLab::gardenId()
{
    // Goes through the controllers of the store and takes the first with the name; the site is not
    // looked at.
    for (const InventoryStore::Controller &c : m_session->store().controllers()) {
        if (c.name == QLatin1String("Garden"))
            return c.id;
    }
    return 0;
}

// The scripts are queued before the click, because the dialogs open and close while click() is
// still running. When this returns, the script has finished and what it captured can be checked.
void tst_RestoreWindowLab::restoreFromRow(bool viaHistory, const std::function<void(frmRestore &)> &script)
{
    frmInventory window(*m_session, m_test->platform, m_link);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *table = control<QTableView>(window, QStringLiteral("tblInventory"));
    QCOMPARE(table->model()->rowCount(), 1);
    // A table view takes mouse events on its viewport, and visualRect() gives viewport
    // coordinates, so the click must go there and not to the table itself.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 1)).center());
    // Queued first because the history dialog opens first; its own restore button then leads to
    // the restore window.
    if (viaHistory)
        m_test->modal.scripts << [](QDialog &history) { click(history, QStringLiteral("cmdRestore")); };
    m_test->modal.scripts << [script](QDialog &dialog) {
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The cast is unchecked and rests on the queue order: this script must meet the restore
        // window and no other dialog.
        script(static_cast<frmRestore &>(dialog));
    };
    click(window, viaHistory ? QStringLiteral("cmdHistory") : QStringLiteral("cmdRestore"));
    window.close();
}

// Read, then Restore: the preview marks what changes, the question names the
// controller, and the outcome is verified after the restart.
void tst_RestoreWindowLab::sameController_restoredAndVerified()
{
    start({ simController("Garden", Lab::device(1), "0.4.163.1.2.1") }, gardenBackup());
    QString outcome;
    QStringList changes;
    // Starts as the opposite of what is expected, so the check below fails if the script never
    // reaches the line that sets it.
    bool addressChoiceShown = true;
    restoreFromRow(false, [&](frmRestore &w) {
        QCOMPARE(text(w, "txtAddress"), Lab::device(1));
        QCOMPARE(text(w, "txtPort"), QStringLiteral("80"));
        click(w, "cmdRead");
        // The read goes over the network, so the stage is polled while events are processed, for
        // up to 10 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), frmRestore::Stage::Previewed, 10000);
        addressChoiceShown = control<QGroupBox>(w, "grpAddress")->isVisible();
        auto *preview = control<QTableWidget>(w, "tblPreview");
        for (int row = 0; row < preview->rowCount(); ++row) {
            // Column 3 is empty for a field that stays as it is. The others are collected as
            // "field:effect", for example "Account:Will change".
            if (!preview->item(row, 3)->text().isEmpty())
                changes << preview->item(row, 0)->text() + QLatin1Char(':') + preview->item(row, 3)->text();
        }
        click(w, "cmdRestore");
        // The longer limit has to cover the writes, the controller's restart and the read that
        // verifies them.
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), frmRestore::Stage::Done, 30000);
        outcome = text(w, "lblOutcome");
        click(w, "cmdCancel");
        QVERIFY(!w.isVisible());
    });
    QCOMPARE(m_test->modal.ran, QStringList { "frmRestore" });
    QVERIFY(!addressChoiceShown);
    QCOMPARE(changes,
        (QStringList { "Scheduling host:Will change", "Account:Will change", "Operating mode:Will change",
            "MAC address:Never written", "Stack version:Never written", "Application version:Never written" }));
    QCOMPARE(m_test->prompt.texts(),
        QStringList { QStringLiteral("Restore the backup of Garden onto Garden at %1?").arg(Lab::device(1)) });
    QCOMPARE(outcome, Lab::device(1) + QStringLiteral(":80: restored and verified"));
    // The first two targets are the login and logout of the read before the preview. After them
    // come a login, the writes and the restart, and at the end the same login and logout pair
    // again for verification.
    const QStringList sent = m_sim->httpTargets("Garden").mid(2);
    const QStringList expected { login, "/ergetcfg.cgi?ls=sched.example.net", "/ergetcfg.cgi?li=5550001234",
        "/ergetcfg.cgi?k8F=80", "/ergetcfg.cgi?m=r", "/ergetcfg.cgi", login, logout };
    QVERIFY2(sent == expected, qPrintable(sent.join('\n')));
    // The audit log: one entry per written field.
    const QList<InventoryStore::AuditEntry> audit = m_session->store().auditEntries();
    // Ten entries against three changed fields: the log is not limited to the rows marked "Will
    // change".
    QCOMPARE(audit.size(), qsizetype(10));
    for (const InventoryStore::AuditEntry &e : audit) {
        QCOMPARE(e.action, QStringLiteral("restore"));
        QCOMPARE(e.result, QStringLiteral("restored and verified"));
    }
}

// From the history: a spare unit at another address. The address choice has
// no default and Restore waits for it; the question names both controllers;
// the inventory's Garden continues with the spare's MAC and keeps its notes.
void tst_RestoreWindowLab::historyEntry_ontoReplacementKeepingItsAddress()
{
    // Only the spare answers, at the second address; nothing runs at the address in the backup.
    start({ simController("Spare", Lab::device(2), "0.4.163.1.2.2") }, gardenBackup());
    bool restoreBeforeChoice = true;
    bool choiceMade = true;
    QString outcome;
    QStringList addressRow;
    restoreFromRow(true, [&](frmRestore &w) {
        auto *address = control<QLineEdit>(w, "txtAddress");
        // The box already holds the backup's address, so it is selected first for the typed one to
        // replace it.
        address->selectAll();
        QTest::keyClicks(address, Lab::device(2));
        click(w, "cmdRead");
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), frmRestore::Stage::Previewed, 10000);
        QVERIFY(control<QGroupBox>(w, "grpAddress")->isVisible());
        // Both buttons and the state of Restore are captured before the click below, which makes
        // the choice.
        choiceMade = control<QRadioButton>(w, "optKeepAddress")->isChecked()
            || control<QRadioButton>(w, "optTakeAddress")->isChecked();
        restoreBeforeChoice = control<QPushButton>(w, "cmdRestore")->isEnabled();
        click(w, "optKeepAddress");
        auto *preview = control<QTableWidget>(w, "tblPreview");
        for (int row = 0; row < preview->rowCount(); ++row) {
            // The row is found by its label, so its position in the preview does not matter. It is
            // read after the choice, because its last column tells the result of that choice.
            if (preview->item(row, 0)->text() == QLatin1String("Static address"))
                addressRow = { preview->item(row, 1)->text(), preview->item(row, 2)->text(),
                    preview->item(row, 3)->text() };
        }
        click(w, "cmdRestore");
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), frmRestore::Stage::Done, 30000);
        outcome = text(w, "lblOutcome");
        click(w, "cmdCancel");
    });
    QCOMPARE(m_test->modal.ran, (QStringList { "frmBackupHistory", "frmRestore" }));
    QVERIFY(!choiceMade);
    QVERIFY(!restoreBeforeChoice);
    // Both addresses are shown: the backup's is not taken.
    QCOMPARE(addressRow, (QStringList { Lab::device(2), Lab::device(1), "Kept: not taken from the backup" }));
    // The names alone do not identify the units here, so the question carries both MAC addresses,
    // the backup's first.
    QCOMPARE(m_test->prompt.texts(),
        QStringList { QStringLiteral("Restore the backup of Garden (MAC address %1) onto the replacement Spare (MAC "
                                     "address %2)?")
                          .arg(gardenMac, spareMac) });
    QCOMPARE(outcome, Lab::device(2) + QStringLiteral(":80: restored and verified"));
    const QStringList sent = m_sim->httpTargets("Spare").mid(2);
    QVERIFY2(sent.contains("/ergetcfg.cgi?ld=Garden"), qPrintable(sent.join('\n')));
    // Every request after the read is checked, not just one: the backup's address must not appear
    // in any of them, whatever the parameter.
    for (const QString &target : sent)
        QVERIFY2(!target.contains("k00=") && !target.contains("ma=") && !target.contains(Lab::device(1)), qPrintable(target));
    const std::optional<InventoryStore::Controller> garden = m_session->store().controller(gardenId());
    QVERIFY(garden);
    QCOMPARE(garden->mac, spareMac);
    QCOMPARE(garden->notes, QStringLiteral("by the gate"));
    // The old address is not lost: it is kept as a replaced one under the same entry.
    QCOMPARE(m_session->store().replacedMacs(garden->id), QStringList { gardenMac });
}

// A backup file from newer firmware, chosen in the window after a file of
// another format was refused: the question names both versions, No sends
// nothing past the read, and Cancel then closes the window.
void tst_RestoreWindowLab::newerFirmwareDeclined_sendsNothing()
{
    start({ simController("Garden", Lab::device(1), "0.4.163.1.2.1") }, gardenBackup());
    const QString other = m_dir->filePath("other.json");
    const QString newer = m_dir->filePath("newer.json");
    {
        // The block closes the file, and so flushes it, before the window opens it.
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray text = gardenBackup().toJson();
        // replace() does nothing when the text is not found, so the check after it guards against
        // a change in how toJson() spaces its output.
        text.replace("\"version\": 1", "\"version\": 7");
        QVERIFY(text.contains("\"version\": 7"));
        file.write(text);
    }
    QString message;
    QVERIFY(gardenBackup("9.2", "9.5").write(newer, &message));
    // One answer for each click on cmdFile, in this order: the refused file, then the one that is
    // used.
    m_test->files.answers << other << newer;
    // Answers are taken in the order the prompts appear. The first closes the refusal of
    // other.json and the last declines the newer firmware.
    m_test->prompt.answers << Prompt::AnswerOk << Prompt::AnswerYes << Prompt::AnswerNo;
    QString backupLine;
    bool closed = false;
    // Starts at a stage other than the expected one, so a script that stopped early cannot pass.
    frmRestore::Stage after = frmRestore::Stage::NoBackup;
    restoreFromRow(false, [&](frmRestore &w) {
        click(w, "cmdFile");
        click(w, "cmdFile");
        backupLine = OutsideText::wholeText(*control<QLabel>(w, "lblBackup"));
        click(w, "cmdRead");
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), frmRestore::Stage::Previewed, 10000);
        click(w, "cmdRestore");
        // No wait is needed: the question is asked and answered within the click, and No leaves
        // the window at the preview.
        after = w.stage();
        QTest::keyClick(&w, Qt::Key_Escape);
        closed = !w.isVisible();
    });
    QCOMPARE(m_test->prompt.shown.size(), qsizetype(3));
    QVERIFY2(m_test->prompt.shown.at(0).text.contains("other.json")
            && m_test->prompt.shown.at(0).text.contains("file version 7"),
        qPrintable(m_test->prompt.shown.at(0).text));
    QCOMPARE(m_test->prompt.shown.at(0).icon, Prompt::Exclamation);
    QCOMPARE(m_test->prompt.shown.at(2).text,
        QStringLiteral("The backup comes from newer firmware (stack 9.2, application 9.5) than the controller's "
                       "(stack 2.31, application 3.40). Restore anyway?"));
    QVERIFY2(backupLine.contains(gardenMac), qPrintable(backupLine));
    QCOMPARE(after, frmRestore::Stage::Previewed);
    QVERIFY(closed);
    // The read's login and logout, and nothing after them.
    QCOMPARE(m_sim->httpTargets("Garden"), (QStringList { login, logout }));
    // This also shows that start() leaves no audit entries, so the ten in the first test come from
    // the restore alone.
    QVERIFY(m_session->store().auditEntries().isEmpty());
}

// The .moc file must be included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(tst_RestoreWindowLab)
#include "tst_restorewindowlab.moc"
