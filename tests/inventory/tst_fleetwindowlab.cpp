// Apply Profile…, Make Profile… and Rotate Password… in the inventory window, against the simulated controllers
// through the real HTTP adapter: the buttons a user clicks, what each
// controller received, what the window shows and what the audit log keeps.
#include "config/configrules.h"
#include "config/configurationfile.h"
#include "config/passwordmessages.h"
#include "device/devicerecordset.h"
#include "controls.h"
#include "fakes.h"
#include "fleet/profile.h"
#include "inventory/frmApplyProfile.h"
#include "inventory/frmInventory.h"
#include "inventory/frmMakeProfile.h"
#include "inventory/frmRotatePassword.h"
#include "inventory/inventorysession.h"
#include "labsim.h"
#include "platform/uioutsidetext.h"
#include "probes.h"
#include "state/modbrowserlink.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString site = QStringLiteral("Greenfield Farm");
// The password qz is the one the window uses for a controller that has no saved one; the rotate
// test with a wrong saved password shows another here.
const QString login = QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz");
const QString logout = QStringLiteral("/ergetcfg.cgi?m=o");
// The same words appear as the result in the windows' tables and in the audit log, so both are
// compared with this text.
const QString applied = QStringLiteral("applied and verified");

// Alder answers every change "cs: OK" and keeps its old values; Aspen
// answers each request 1.5 s late; Garden and Orchard take what they are
// sent; Shed has the profile's values already. The inventory lists them by
// name, so Alder and Aspen come first.
const QStringList names { "Alder", "Aspen", "Garden", "Orchard", "Shed" };

// Position in names plus one: Alder is Lab::device(1) and Shed Lab::device(5). The order of names
// therefore fixes the addresses. A name that is not in the list would give device 0, so Ghost gets
// its address in its own test.
QString addressOf(const QString &name)
{
    return Lab::device(int(names.indexOf(name)) + 1);
}

// How the windows name a controller in their tables and questions.
QString shownName(const QString &name)
{
    return QStringLiteral("%1 (%2)").arg(name, addressOf(name));
}

QJsonObject simConfig()
{
    QJsonArray controllers;
    for (const QString &name : names) {
        // A controller restarts to take changes, and the applying tests wait for that, so the
        // restart is kept short.
        QJsonObject c { { "name", name }, { "address", addressOf(name) }, { "restartSeconds", 0.3 },
            { "ma", QStringLiteral("0.4.163.1.2.%1").arg(names.indexOf(name) + 1) } };
        // These are the two values the preview test puts in its profile. If one of them changed
        // here alone, Shed would no longer be skipped.
        if (name == QLatin1String("Shed")) {
            c.insert("sh", "new.example.net");
            c.insert("dn", "198.18.0.53");
        } else if (name == QLatin1String("Alder")) {
            c.insert("ignoreChanges", true);
        } else if (name == QLatin1String("Aspen")) {
            // The delay holds for each request, the preview's included. It leaves enough time to
            // click Cancel while an answer is still due.
            c.insert("fault", "late");
            c.insert("lateMs", 1500);
        }
        controllers.append(c);
    }
    return QJsonObject { { "controllers", controllers } };
}

} // namespace

// The simulator runs all five controllers in every test, while the window lists those the test
// names. A request to a controller that was not meant is therefore recorded and can be checked.
// Dialogs are driven by scripts queued in m_test->modal before the click that opens them; file
// choices and message answers are queued in the same way.
class tst_FleetWindowLab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusedProfile_asksNoController_data();
    void refusedProfile_asksNoController();
    void apply_previewSkipsMatchingAndConfirmationNamesTheControllers();
    void apply_firstFailingSendsNothingElse();
    void apply_cancelWhileASlowControllerKeepsARequestOut();
    void rotate_mismatchThenMatch_passwordOnlyInTheSettingsFile();
    void rotate_firstRefusedStopsEvenWhenGoingOn();
    void makeProfile_ofTheTickedFields_data();
    void makeProfile_ofTheTickedFields();

private:
    // The inventory window over the controllers named, with the simulator.
    void openWindow(const QStringList &listed);
    // Selects the rows of the controllers named (none: no row selected).
    void select(const QStringList &chosen);
    // Clicks Apply Profile…; the script runs in the window it opens.
    void applyProfile(const std::function<void(frmApplyProfile &)> &script);
    // Gives the path, for the test to queue as the answer to the file choice.
    QString profileFile(const QByteArray &text);
    // The preview table, one "controller|field|live|new|result" per row.
    static QStringList rowsOf(frmApplyProfile &window);
    static void chooseAndWait(frmApplyProfile &window);
    QStringList audit();

    std::unique_ptr<LabSim> m_sim;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestPlatform> m_test;
    // Holds the saved passwords in its settings, which the rotate tests fill and read.
    modbrowserlink m_link;
    std::unique_ptr<InventorySession> m_session;
    std::unique_ptr<frmInventory> m_window;
};

void tst_FleetWindowLab::init()
{
    REQUIRE_LAB();
    m_dir = std::make_unique<QTemporaryDir>();
    m_test = std::make_unique<TestPlatform>();
    m_test->useRealHttp();
    // A fresh link for each test, so that passwords saved by one rotate test are not used by the
    // next.
    m_link = modbrowserlink();
    m_session = std::make_unique<InventorySession>(m_dir->filePath(InventoryStore::fileName()), m_test->clock);
    QCOMPARE(m_session->open(), InventoryStore::OpenResult::Opened);
    m_sim = std::make_unique<LabSim>();
    QVERIFY2(m_sim->start(simConfig()), qPrintable(m_sim->error()));
}

void tst_FleetWindowLab::cleanup()
{
    // The window was built on the session, the platform and the link, so it goes before them, and
    // the folder with the inventory file goes last.
    m_window.reset();
    m_sim.reset();
    m_session.reset();
    m_test.reset();
    m_dir.reset();
    // Comes after the inventory window is destroyed, which would otherwise count as left over.
    VERIFY_NO_WINDOW_LEFT();
}

void tst_FleetWindowLab::openWindow(const QStringList &listed)
{
    QList<InventoryStore::Sighting> heard;
    for (const QString &name : listed)
        heard << InventoryStore::Sighting { name, QStringLiteral("VD8"), addressOf(name), 80,
            InventoryStore::foundBroadcast() };
    // Recorded before the window is built, so its table has the rows from the start. An empty list
    // is fine when the store already knows the controller, as in the Make Profile test.
    QVERIFY(m_session->store().recordSightings(site, heard, m_test->clock.now()));
    m_window = std::make_unique<frmInventory>(*m_session, m_test->platform, m_link);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_FleetWindowLab::select(const QStringList &chosen)
{
    auto *table = control<QTableView>(*m_window, QStringLiteral("tblInventory"));
    // The first click carries no modifier and so replaces an earlier selection; the ones after it
    // carry Control and add to it.
    Qt::KeyboardModifiers modifiers;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QModelIndex index = table->model()->index(row, frmInventory::Name);
        // Rows are taken in the table's order, whatever the order in chosen.
        if (!chosen.contains(index.data().toString()))
            continue;
        QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, table->visualRect(index).center());
        modifiers = Qt::ControlModifier;
    }
    // Catches a name that is not in the table, and a row left selected when none was asked for.
    QCOMPARE(table->selectionModel()->selectedRows().size(), chosen.size());
}

void tst_FleetWindowLab::applyProfile(const std::function<void(frmApplyProfile &)> &script)
{
    bool ran = false;
    // The lambda refers to locals of this function. That holds because it runs inside the click
    // below, which returns after the dialog has ended.
    m_test->modal.scripts << [&](QDialog &dialog) {
        // The script itself has to show the dialog before it can click in it or ask whether it is
        // visible.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The cast is unchecked; the name of the window that ran is compared after the click.
        script(static_cast<frmApplyProfile &>(dialog));
        // A failed check in the script returns from the script alone, so this line is still
        // reached. ran tells that the window opened, not that the script passed.
        ran = true;
        // Whatever the script left, the window ends as Cancel ends it.
        if (dialog.isVisible())
            dialog.reject();
    };
    auto *button = control<QPushButton>(*m_window, QStringLiteral("cmdApplyProfile"));
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // Expects this to be the first and only dialog since init, so a test can use this helper once.
    QCOMPARE(m_test->modal.ran, QStringList { QStringLiteral("frmApplyProfile") });
    QVERIFY(ran);
}

QString tst_FleetWindowLab::profileFile(const QByteArray &text)
{
    const QString path = m_test->files.documents.filePath(QStringLiteral("profile.json"));
    QFile file(path);
    // The function returns a value, so QVERIFY, which returns nothing, cannot be used here. A
    // short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    // The file is closed as the function returns, so its text is on disk before the window reads
    // it.
    return path;
}

QStringList tst_FleetWindowLab::rowsOf(frmApplyProfile &window)
{
    auto *table = control<QTableWidget>(window, QStringLiteral("tblPreview"));
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        // A cell without an item becomes an empty string, which keeps the number of separators
        // fixed: a controller with nothing to change reads "name||||no change", five cells with
        // three of them empty.
        for (int column = 0; column < table->columnCount(); ++column)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

void tst_FleetWindowLab::chooseAndWait(frmApplyProfile &window)
{
    // The window takes the file from the queued answers, so the path has to be there before this
    // call.
    click(window, QStringLiteral("cmdChoose"));
    // After the file is accepted the window reads the controllers for its preview; the table is
    // complete once it is no longer busy.
    QTRY_VERIFY_WITH_TIMEOUT(!window.busy(), 30000);
}

QStringList tst_FleetWindowLab::audit()
{
    QStringList out;
    // Shorter than the windows' rows: old and new values are left out. Sorting makes the
    // comparison independent of the order in which controllers finish.
    for (const InventoryStore::AuditEntry &e : m_session->store().auditEntries())
        out << QStringList { e.name, e.action, e.field, e.result }.join(QLatin1Char('|'));
    out.sort();
    return out;
}

void tst_FleetWindowLab::refusedProfile_asksNoController_data()
{
    QTest::addColumn<QByteArray>("file");
    // A part of the message that has to appear, not the whole text.
    QTest::addColumn<QString>("reason");
    // The DNS server in this file is valid, so the refusal comes from deviceName alone.
    QTest::newRow("a field that must differ per controller")
        << QByteArray(R"({"format": "verdaline-profile", "version": 1, "dns": "198.18.0.53", "deviceName": "X"})")
        << QStringLiteral("deviceName");
    QTest::newRow("not a profile")
        << QByteArray(R"({"format": "verdaline-config", "version": 1, "dns": "198.18.0.53"})")
        << QStringLiteral("not a Verdaline profile");
    // 300 does not fit in an octet, which ends at 255.
    QTest::newRow("a bad value")
        << QByteArray(R"({"format": "verdaline-profile", "version": 1, "dns": "198.18.0.300"})")
        << QStringLiteral("dns");
}

// The file is told, with its reason, and no controller hears a thing.
void tst_FleetWindowLab::refusedProfile_asksNoController()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    openWindow({ "Garden", "Orchard" });
    m_test->files.answers << profileFile(file);
    applyProfile([&](frmApplyProfile &window) {
        click(window, QStringLiteral("cmdChoose"));
        // The file is judged within the click, so there is nothing to wait for.
        QVERIFY(!window.busy());
        // With no accepted profile there is nothing to apply, and the preview stays empty.
        QVERIFY(!control<QPushButton>(window, QStringLiteral("cmdApply"))->isEnabled());
        QCOMPARE(rowsOf(window), QStringList {});
        click(window, QStringLiteral("cmdCancel"));
        QVERIFY(!window.isVisible());
    });
    QCOMPARE(m_test->prompt.shown.size(), 1);
    QCOMPARE(m_test->prompt.shown.first().icon, Prompt::Exclamation);
    QVERIFY2(m_test->prompt.shown.first().text.contains(reason), qPrintable(m_test->prompt.shown.first().text));
    // Without a name this covers the requests to all the controllers, not just the two listed.
    QCOMPARE(m_sim->httpTargets(), QStringList {});
    // A refused file leaves no trace in the log either.
    QCOMPARE(audit(), QStringList {});
}

// No row selected: every row shown. Shed has the values already: it is read
// and left alone; the question names the two others.
void tst_FleetWindowLab::apply_previewSkipsMatchingAndConfirmationNamesTheControllers()
{
    openWindow({ "Garden", "Orchard", "Shed" });
    // The two fields set here are the whole profile; the controllers' other settings are neither
    // previewed nor sent.
    Profile profile;
    profile.schedulingHost = QStringLiteral("new.example.net");
    profile.dns = ConfigSnapshot::Octets { 198, 18, 0, 53 };
    m_test->files.answers << profileFile(profile.toJson());
    // Answers the question that Apply asks; the preview itself asks nothing, as the script checks
    // before it clicks.
    m_test->prompt.answers << Prompt::AnswerYes;
    QStringList preview;
    QStringList results;
    applyProfile([&](frmApplyProfile &window) {
        chooseAndWait(window);
        preview = rowsOf(window);
        QVERIFY(m_test->prompt.shown.isEmpty());
        click(window, QStringLiteral("cmdApply"));
        // The question is answered inside the click on Apply, so the job exists by the time it is
        // asked for here.
        QTRY_VERIFY_WITH_TIMEOUT(window.job()->isFinished(), 30000);
        results = rowsOf(window);
        QCOMPARE(control<QLabel>(window, QStringLiteral("lblStatus"))->text(),
            QStringLiteral("2 of 2 applied and verified."));
        click(window, QStringLiteral("cmdCancel"));
        QVERIFY(!window.isVisible());
    });
    const QString garden = shownName("Garden");
    const QString orchard = shownName("Orchard");
    const QString shed = shownName("Shed");
    // Two rows each for Garden and Orchard, one for each field, and a single row for Shed: 2 + 2 +
    // 1. Rows 0 and 1 are Garden's, 2 and 3 Orchard's, 4 Shed's.
    QCOMPARE(preview.size(), 5);
    QCOMPARE(preview.at(0), garden + "|schedulingHost|sched.verdaline.example|new.example.net|");
    QVERIFY2(preview.at(1).startsWith(garden + "|dns|") && preview.at(1).endsWith("|198.18.0.53|"),
        qPrintable(preview.at(1)));
    QCOMPARE(preview.at(4), shed + "||||no change");
    QCOMPARE(m_test->prompt.shown.size(), 1);
    QCOMPARE(m_test->prompt.shown.first().text,
        "Apply the profile to 2 controller(s): " + garden + ", " + orchard
            + "? Each one restarts to take the changes.");
    QCOMPARE(m_test->prompt.shown.first().buttons, Prompt::YesNo);
    // Section 4 is the fifth cell, the result. Row 0 is Garden's first field and row 3 Orchard's
    // last.
    QCOMPARE(results.at(0).section(QLatin1Char('|'), 4), applied);
    QCOMPARE(results.at(3).section(QLatin1Char('|'), 4), applied);
    QCOMPARE(results.at(4), shed + "||||no change");

    // Shed hears the preview's read and nothing after it.
    QCOMPARE(m_sim->httpTargets("Shed"), (QStringList { login, logout }));
    // The preview's login and logout, and seven more requests for the change and its check.
    QCOMPARE(m_sim->httpTargets("Garden").size(), 9);
    // One entry for each field applied, but a single one with "-" as the field for a controller
    // that needed no change.
    QCOMPARE(audit(),
        (QStringList { "Garden|apply|dns|" + applied, "Garden|apply|schedulingHost|" + applied,
            "Orchard|apply|dns|" + applied, "Orchard|apply|schedulingHost|" + applied, "Shed|apply|-|no change" }));
}

// Alder, changed alone first, keeps its values: the read-back finds it,
// Garden is sent nothing but the preview's read, and the user is told.
void tst_FleetWindowLab::apply_firstFailingSendsNothingElse()
{
    openWindow({ "Alder", "Garden", "Orchard" });
    // Orchard is listed but not selected, so it must not even be read for the preview.
    select({ "Alder", "Garden" });
    Profile profile;
    profile.dns = ConfigSnapshot::Octets { 198, 18, 0, 53 };
    m_test->files.answers << profileFile(profile.toJson());
    m_test->prompt.answers << Prompt::AnswerYes;
    QStringList results;
    applyProfile([&](frmApplyProfile &window) {
        chooseAndWait(window);
        // Unticked or not, a failure of the first one stops the run.
        QCheckBox *stop = control<QCheckBox>(window, QStringLiteral("chkStopAtFailure"));
        // Stopping at a failure is the default; the test switches it off to show that the first
        // controller is not covered by that choice.
        QVERIFY(stop->isChecked());
        // On the box itself: the check box is as wide as the window, and
        // only its box and caption take a click.
        QTest::mouseClick(stop, Qt::LeftButton, {}, QPoint(stop->height() / 2, stop->height() / 2));
        QVERIFY(!stop->isChecked());
        click(window, QStringLiteral("cmdApply"));
        QTRY_VERIFY_WITH_TIMEOUT(window.job()->isFinished(), 30000);
        results = rowsOf(window);
        // Escape closes the window once the run is over, as its button does.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    });
    // One field in the profile, so one row for each of the two selected controllers.
    QCOMPARE(results.size(), 2);
    // Alder said OK to the change, so the failure can come only from reading the value again. The
    // row also names what had been sent by then.
    QVERIFY2(results.at(0).contains("|failed: dns still reads"), qPrintable(results.at(0)));
    QVERIFY2(results.at(0).endsWith("already sent: dns"), qPrintable(results.at(0)));
    QVERIFY2(results.at(1).endsWith("|not sent: the run stopped at an earlier failure"), qPrintable(results.at(1)));
    QCOMPARE(m_sim->httpTargets("Garden"), (QStringList { login, logout }));
    QCOMPARE(m_sim->httpTargets("Orchard"), QStringList {});
    // The question before the run and the report after it; the run that stops does not end
    // silently.
    QCOMPARE(m_test->prompt.shown.size(), 2);
    QCOMPARE(m_test->prompt.shown.last().text,
        QStringLiteral("The run stopped at a failure: nothing more was sent. 0 of 2 controllers were changed."));
    QCOMPARE(m_test->prompt.shown.last().icon, Prompt::Exclamation);
    // Garden gets an entry although nothing was changed on it, so the log accounts for each
    // controller that was chosen. The address quoted for Alder is its old DNS server.
    QCOMPARE(audit(),
        (QStringList { "Alder|apply|dns|failed: dns still reads \"198.18.0.1\"; already sent: dns",
            "Garden|apply|dns|not sent: the run stopped at an earlier failure" }));
}

// Aspen, changed first, answers late; Cancel while its request is out
// leaves the others as the preview left them.
void tst_FleetWindowLab::apply_cancelWhileASlowControllerKeepsARequestOut()
{
    // Nothing is selected, so the three listed controllers are all in the run, with Aspen first by
    // name.
    openWindow({ "Aspen", "Garden", "Orchard" });
    Profile profile;
    profile.dns = ConfigSnapshot::Octets { 198, 18, 0, 53 };
    m_test->files.answers << profileFile(profile.toJson());
    m_test->prompt.answers << Prompt::AnswerYes;
    QStringList results;
    applyProfile([&](frmApplyProfile &window) {
        chooseAndWait(window);
        click(window, QStringLiteral("cmdApply"));
        // The update's login is out.
        QTRY_COMPARE_WITH_TIMEOUT(m_sim->httpTargets("Aspen").size(), 3, 10000);
        // Aspen holds back its answer for 1.5 s, so the login is still unanswered at this point
        // and the Cancel below falls in the middle of the update.
        QVERIFY(window.busy());
        // One button has two roles: it reads Cancel while the run goes on and ends the run, and
        // reads Close afterwards and ends the window.
        QCOMPARE(control<QPushButton>(window, QStringLiteral("cmdCancel"))->text(), QStringLiteral("Cancel"));
        click(window, QStringLiteral("cmdCancel"));
        QTRY_VERIFY_WITH_TIMEOUT(window.job()->isFinished(), 10000);
        // The window stays to show what happened.
        QVERIFY(window.isVisible());
        results = rowsOf(window);
        QCOMPARE(control<QPushButton>(window, QStringLiteral("cmdCancel"))->text(), QStringLiteral("Close"));
        click(window, QStringLiteral("cmdCancel"));
    });
    QCOMPARE(results.size(), 3);
    // Rows 1 and 2 are Garden and Orchard, one field each. Aspen's own row is not compared.
    QVERIFY2(results.at(1).endsWith("|not sent: cancelled"), qPrintable(results.at(1)));
    QVERIFY2(results.at(2).endsWith("|not sent: cancelled"), qPrintable(results.at(2)));
    // Both were read for the preview before the run began, and hear nothing more.
    for (const QString &name : { QStringLiteral("Garden"), QStringLiteral("Orchard") })
        QCOMPARE(m_sim->httpTargets(name), (QStringList { login, logout }));
}

// A mismatch is told as the password window tells it and sends nothing;
// the match goes to both controllers. The password ends up in the settings
// table and its file (with the file's .bak), in no other file the program
// wrote.
void tst_FleetWindowLab::rotate_mismatchThenMatch_passwordOnlyInTheSettingsFile()
{
    openWindow({ "Garden", "Orchard" });
    // In the order the messages come: OK for the mismatch, then Yes for the question. The boxes
    // are filled twice, but the question comes once.
    m_test->prompt.answers << Prompt::AnswerOk << Prompt::AnswerYes;
    const QString password = QStringLiteral("newpw1");
    QStringList results;
    QStringList sentAfterMismatch;
    bool ran = false;
    m_test->modal.scripts << [&](QDialog &dialog) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto &window = static_cast<frmRotatePassword &>(dialog);
        auto *first = control<QLineEdit>(window, QStringLiteral("txtPassword_0"));
        auto *second = control<QLineEdit>(window, QStringLiteral("txtPassword_1"));
        QTest::keyClicks(first, QStringLiteral("abc1"));
        QTest::keyClicks(second, QStringLiteral("abc2"));
        click(window, QStringLiteral("cmdChange"));
        // A mismatch empties both boxes, so the second attempt is typed into clean fields and not
        // after the old text.
        QCOMPARE(first->text(), QString());
        QCOMPARE(second->text(), QString());
        // No job means that nothing was started; the requests are noted here, before the second
        // attempt adds its own.
        QVERIFY(!window.job());
        sentAfterMismatch = m_sim->httpTargets();
        QTest::keyClicks(first, password);
        QTest::keyClicks(second, password);
        click(window, QStringLiteral("cmdChange"));
        QVERIFY(window.job());
        // The boxes do not keep it.
        QCOMPARE(first->text(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(window.job()->isFinished(), 30000);
        auto *table = control<QTableWidget>(window, QStringLiteral("tblResults"));
        for (int row = 0; row < table->rowCount(); ++row)
            results << table->item(row, 0)->text() + QLatin1Char('|') + table->item(row, 1)->text();
        click(window, QStringLiteral("cmdCancel"));
        QVERIFY(!window.isVisible());
        ran = true;
    };
    // The script closes the window, so the click returns only after both passwords have been
    // changed and checked.
    QTest::mouseClick(control<QPushButton>(*m_window, QStringLiteral("cmdRotatePassword")), Qt::LeftButton);
    QVERIFY(ran);
    QCOMPARE(m_test->modal.ran, QStringList { QStringLiteral("frmRotatePassword") });

    QCOMPARE(sentAfterMismatch, QStringList {});
    QCOMPARE(m_test->prompt.shown.size(), 2);
    QCOMPARE(m_test->prompt.shown.at(0).text, PasswordMessages::notEqual());
    QCOMPARE(m_test->prompt.shown.at(0).title, PasswordMessages::title());
    QCOMPARE(m_test->prompt.shown.at(1).text,
        "Change the password of 2 controller(s): " + shownName("Garden") + ", " + shownName("Orchard") + "?");
    QCOMPARE(results, (QStringList { shownName("Garden") + "|" + applied, shownName("Orchard") + "|" + applied }));
    // The change, then the check: a login with the new password.
    for (const QString &name : { QStringLiteral("Garden"), QStringLiteral("Orchard") }) {
        const QStringList targets = m_sim->httpTargets(name);
        // There is no read beforehand: one request for the change and two for the check. The first
        // is left out of the comparison below, which starts at the second.
        QCOMPARE(targets.size(), 3);
        QCOMPARE(targets.mid(1), (QStringList { "/ergetcfg.cgi?lu=admin&lp=" + password, logout }));
    }
    // The settings keep the new password for both controllers, so later logins use it. The order
    // of saving is not fixed, hence the sort.
    QStringList saved;
    for (int n = 0; n < m_link.settings.count(); ++n)
        saved << m_link.settings.at(n).name + QLatin1Char('|') + m_link.settings.at(n).savedPassword;
    saved.sort();
    QCOMPARE(saved, (QStringList { "Garden|" + password, "Orchard|" + password }));
    QCOMPARE(audit(),
        (QStringList { "Garden|rotate-password|password|" + applied, "Orchard|rotate-password|password|" + applied }));

    QStringList holding;
    // The program's data folder, the documents folder and the folder with the inventory file, so
    // the audit log's storage is searched too.
    for (const QString &folder : { m_test->paths.dataDir(), m_test->files.documentsFolder(), m_dir->path() }) {
        // Hidden files and subfolders are included, so that a side file left by a save is not
        // missed.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The content is lowered before the search and the password is already in lower case,
            // so a copy in capitals would be found as well.
            if (file.readAll().toLower().contains(password.toLatin1()))
                holding << QFileInfo(file).fileName();
        }
    }
    // The settings file, and the one it replaced, which the second save
    // keeps beside it.
    holding.sort();
    // The first save writes a file that holds one controller's new password. The second save turns
    // that file into the .bak and writes the new one, so both hold it.
    QCOMPARE(holding, (QStringList { QStringLiteral("OBAdmin.bak"), QStringLiteral("OBAdmin.dat") }));
}

// Unticking "Stop at the first failure" lets later failures pass, never
// the first: Garden, changed alone first with a saved password it does not
// have, refuses, and Orchard is sent nothing. The choice is locked once the
// run has started.
void tst_FleetWindowLab::rotate_firstRefusedStopsEvenWhenGoingOn()
{
    // Type and name are those Garden is listed with, so the window takes this password for it
    // instead of the usual one.
    SavedDevice wrong;
    wrong.type = QStringLiteral("VD8");
    wrong.name = QStringLiteral("Garden");
    wrong.savedPassword = QStringLiteral("wrong1");
    m_link.settings.append(wrong);
    openWindow({ "Garden", "Orchard" });
    // The two entries are equal this time, so the question is the one message that needs an answer
    // before the run.
    m_test->prompt.answers << Prompt::AnswerYes;
    QStringList results;
    bool lockedWhileRunning = false;
    m_test->modal.scripts << [&](QDialog &dialog) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto &window = static_cast<frmRotatePassword &>(dialog);
        auto *stop = control<QCheckBox>(window, QStringLiteral("chkStopAtFailure"));
        QVERIFY(stop->isChecked());
        // On its box: the row is wider than the part that takes a click.
        QTest::mouseClick(stop, Qt::LeftButton, {}, QPoint(stop->height() / 2, stop->height() / 2));
        QVERIFY(!stop->isChecked());
        QTest::keyClicks(control<QLineEdit>(window, QStringLiteral("txtPassword_0")), QStringLiteral("newpw1"));
        QTest::keyClicks(control<QLineEdit>(window, QStringLiteral("txtPassword_1")), QStringLiteral("newpw1"));
        click(window, QStringLiteral("cmdChange"));
        QVERIFY(window.job());
        // Taken right after the click, while Garden's answer is still due, and checked once the
        // window has closed.
        lockedWhileRunning = !stop->isEnabled();
        QTRY_VERIFY_WITH_TIMEOUT(window.job()->isFinished(), 30000);
        auto *table = control<QTableWidget>(window, QStringLiteral("tblResults"));
        for (int row = 0; row < table->rowCount(); ++row)
            results << table->item(row, 0)->text() + QLatin1Char('|') + table->item(row, 1)->text();
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    };
    QTest::mouseClick(control<QPushButton>(*m_window, QStringLiteral("cmdRotatePassword")), Qt::LeftButton);
    QVERIFY(lockedWhileRunning);
    QCOMPARE(results,
        (QStringList { shownName("Garden") + "|failed: Password Not Accepted.",
            shownName("Orchard") + "|not sent: the run stopped at an earlier failure" }));
    // The change is a login with the old password in lp and the new one in lb. When it is refused
    // nothing follows, neither a logout nor a second try.
    QCOMPARE(m_sim->httpTargets("Garden"), QStringList { "/ergetcfg.cgi?lu=admin&lp=wrong1&lb=newpw1" });
    // Orchard would have accepted the change, so its silence comes from the stop alone.
    QCOMPARE(m_sim->httpTargets("Orchard"), QStringList {});
}

void tst_FleetWindowLab::makeProfile_ofTheTickedFields_data()
{
    QTest::addColumn<QString>("controller");
    // The start of the text only: for Ghost a reason follows the bracket, and its wording is not
    // fixed here.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("dns");
    // Garden answers: its values now, whatever its backup says.
    QTest::newRow("live") << "Garden" << "The values Garden has now." << "sched.verdaline.example" << "198.18.0.1";
    // Nothing answers at Ghost's address: its backup.
    QTest::newRow("from the backup") << "Ghost" << "Ghost cannot be read (" << "backup.example.net" << "198.18.0.77";
}

// Two of the six fields ticked: the file holds those two, with the values
// the window showed.
void tst_FleetWindowLab::makeProfile_ofTheTickedFields()
{
    QFETCH(QString, controller);
    QFETCH(QString, source);
    QFETCH(QString, host);
    QFETCH(QString, dns);
    // The simulator has devices 1 to 5, so nothing answers at 9.
    const QString ghostAddress = Lab::device(9);
    // A full configuration made from a canned reply, through the same rules that read a
    // controller's answer.
    ConfigurationFile backup = ConfigurationFile::fromRead(
        m_link.session, ConfigRules::readConfiguration(DeviceRecordSet(configReply(controller))), m_test->clock.now());
    // Host and DNS server are set to values Garden does not have, so the "live" row would fail if
    // the window showed the backup instead.
    backup.configuration.host = QStringLiteral("backup.example.net");
    backup.configuration.dns = { 198, 18, 0, 77 };
    const QString address = controller == QLatin1String("Ghost") ? ghostAddress : addressOf(controller);
    // This also enters the controller in the inventory, which is why openWindow is called with no
    // names below.
    QVERIFY(m_session->store().recordBackup(site,
        { controller, QStringLiteral("VD8"), address, 80, InventoryStore::foundBroadcast() }, QString(), QString(),
        QString(), backup.toJson(), backup.toJson(), m_test->clock.now()));
    openWindow({});
    select({ controller });
    const QString path = m_test->files.documents.filePath(QStringLiteral("made.json"));
    m_test->files.answers << path;
    QString shownSource;
    QStringList values;
    bool ran = false;
    m_test->modal.scripts << [&](QDialog &dialog) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto &window = static_cast<frmMakeProfile &>(dialog);
        // The window starts to read the controller without a click. For Ghost the wait lasts until
        // that attempt has failed and the backup has been taken.
        QTRY_VERIFY_WITH_TIMEOUT(!window.busy(), 30000);
        shownSource = OutsideText::wholeText(*control<QLabel>(window, QStringLiteral("lblSource")));
        // There is nothing to save until a field is ticked.
        QVERIFY(!control<QPushButton>(window, QStringLiteral("cmdSave"))->isEnabled());
        // Labels and check boxes share their numbering: 0 is the scheduling host and 5 the DNS
        // server, the first and last of the six.
        for (int i = 0; i < 6; ++i)
            values << OutsideText::wholeText(*control<QLabel>(window, QStringLiteral("lblValue_%1").arg(i)));
        QTest::mouseClick(control<QCheckBox>(window, QStringLiteral("chkField_0")), Qt::LeftButton);
        QTest::mouseClick(control<QCheckBox>(window, QStringLiteral("chkField_5")), Qt::LeftButton);
        // The path comes from the queued answer, and the window closes itself as accepted once the
        // file is written.
        click(window, QStringLiteral("cmdSave"));
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));
        ran = true;
    };
    QTest::mouseClick(control<QPushButton>(*m_window, QStringLiteral("cmdMakeProfile")), Qt::LeftButton);
    QVERIFY(ran);
    QVERIFY2(shownSource.startsWith(source), qPrintable(shownSource));
    QCOMPARE(values.value(0), host);
    QCOMPARE(values.value(5), dns);
    Profile made;
    QString message;
    // Reading the file as a profile shows that it is well formed; message holds the reason if it
    // is not.
    QVERIFY2(Profile::read(path, &made, &message), qPrintable(message));
    // Exactly the ticked fields: the four others had values on show too, but must not reach the
    // file.
    QCOMPARE(made.fields(), (QList<Profile::Field> { Profile::SchedulingHost, Profile::Dns }));
    QCOMPARE(made.valueText(Profile::SchedulingHost), host);
    QCOMPARE(made.valueText(Profile::Dns), dns);
    // The read, and nothing else.
    if (controller == QLatin1String("Garden"))
        QCOMPARE(m_sim->httpTargets("Garden"), (QStringList { login, logout }));
    // A controller that cannot be read is told in the window's source line and not in a message.
    QCOMPARE(m_test->prompt.shown.size(), 0);
}

// The windows need an application object, which this main creates. The moc file is included after
// it because the class is declared in this source file.
QTEST_MAIN(tst_FleetWindowLab)
#include "tst_fleetwindowlab.moc"
