/*
 * Drives the inventory window with simulated clicks and keys over a real inventory file in a
 * temporary directory, then checks the table's rows and, where a test changes something, what the
 * store or an exported file holds. Every test builds its own Fixture, so nothing carries over from
 * one test or data row to the next. Dialogs, questions and file choices are answered from queues
 * in TestPlatform, which a test has to fill before the click that needs them. Work that must wait
 * until the window is gone is collected from afterClose() and run by the test itself.
 */
#include "discovery/devicerows.h"
#include "fakes.h"
#include "config/configurationfile.h"
#include "inventory/frmInventory.h"
#include "inventory/inventoryexport.h"
#include "inventory/inventorysession.h"
#include "state/modbrowserlink.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Type, port and kind of finding are the same for every sighting made here. The port sort relies
// on it: Barn, Garden and Pump House tie on 80, and Cabin alone differs with 8081.
InventoryStore::Sighting sighting(const QString &name, const QString &address)
{
    return { name, QStringLiteral("VD8"), address, 80, InventoryStore::foundBroadcast() };
}

// ISO text without a zone is read as local time, with a trailing Z as UTC. The audit test uses the
// Z form because its expected CSV spells the time in UTC.
QDateTime at(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

// A real inventory file: Greenfield Farm with Garden (answering in this run),
// Barn (three days silent) and Pump House (silent since 2026-11-02), and
// Orchard Lane with Cabin, a remote entry never heard. Now is 2026-12-12
// 10:00.
struct Fixture
{
    // The order matters: the file is opened and filled, then the discovery result is handed to the
    // session, and the window is built last, so it opens on finished data.
    Fixture()
        : session(dir.filePath(InventoryStore::fileName()), test.clock)
    {
        QVERIFY(session.open() == InventoryStore::OpenResult::Opened);
        InventoryStore &store = session.store();
        const QString farm = QStringLiteral("Greenfield Farm");
        // Garden and Pump House start with the same old date. What sets them apart is the reply
        // handed in below, which makes Garden answer while Pump House stays 40 days silent.
        QVERIFY(store.recordSightings(farm,
            { sighting(QStringLiteral("Garden"), QStringLiteral("198.18.0.11")),
                sighting(QStringLiteral("Pump House"), QStringLiteral("198.18.0.21")) },
            at(QStringLiteral("2026-11-02T10:00:00"))));
        // Three days before the clock's 2026-12-12 10:00, which gives Barn the words "Not seen for
        // 3 days".
        QVERIFY(store.recordSightings(
            farm, { sighting(QStringLiteral("Barn"), QStringLiteral("198.18.0.22")) }, at(QStringLiteral("2026-12-09T10:00:00"))));
        // Cabin is listed, not sighted: the time passed here does not count as having been heard,
        // and its status stays "Never seen".
        QVERIFY(store.recordListed(QStringLiteral("Orchard Lane"),
            { { QStringLiteral("Cabin"), QStringLiteral("VD8"), QStringLiteral("198.18.0.14"), 8081,
                InventoryStore::foundRemote() } },
            at(QStringLiteral("2026-12-01T10:00:00"))));
        // Gives Garden the MAC that the filter test finds with "33:44"; no other controller in the
        // file has one. A result of 0 would mean that nothing was recorded.
        QVERIFY(store.recordConfiguration(farm, sighting(QStringLiteral("Garden"), QStringLiteral("198.18.0.11")),
                    QStringLiteral("00:11:22:33:44:55"), QStringLiteral("5.10"), QStringLiteral("2.7"),
                    at(QStringLiteral("2026-11-02T10:05:00")))
            != 0);
        // A reply in the text form that devices send, parsed as if it had come from Garden's
        // address. Ending the discovery with this one row is what makes Garden count as answering
        // in this run.
        DeviceRows rows;
        rows.appendReply(*Discovery::readReply("obrin t=VD8 n=Garden p=80 a=", QStringLiteral("198.18.0.11")));
        QVERIFY(session.discoveryEnded(rows));
        window = std::make_unique<frmInventory>(session, test.platform, link);
        window->show();
        // The helpers below click at positions computed from the table's and header's geometry, so
        // the window has to be on screen and laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        table = window->findChild<QTableView *>(QStringLiteral("tblInventory"));
    }

    QPushButton *button(const char *name) const { return window->findChild<QPushButton *>(QLatin1String(name)); }

    // The names of the rows shown, top to bottom.
    QStringList names() const
    {
        // Read through the view's own model, so sorting and filtering are already applied and
        // hidden rows are missing from the list.
        QStringList out;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            out << table->model()->index(row, frmInventory::Name).data().toString();
        return out;
    }

    // Gives -1 for a name that is not shown. Look the row up again after anything that can reorder
    // or reload the table, as a number kept from before may point at another controller.
    int rowOf(const QString &name) const { return int(names().indexOf(name)); }

    void clickRow(const QString &name) const
    {
        // visualRect() is in viewport coordinates, so the click goes to the viewport and not to
        // the table itself. The name must be shown: row -1 gives an invalid index and an empty
        // rectangle.
        const QModelIndex index = table->model()->index(rowOf(name), frmInventory::Name);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
    }

    void clickHeader(int column) const
    {
        QHeaderView *header = table->horizontalHeader();
        // The middle of the section keeps clear of its edges, where a press would start resizing
        // the column. A section at 200 that is 120 wide is clicked at 260.
        const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    }

    // Names in the store's own order, without the window. forget() compares them with the same
    // list as the rows shown, so it relies on that order matching the window's opening order.
    QStringList storedNames()
    {
        QStringList out;
        for (const InventoryStore::Controller &c : session.store().controllers())
            out << c.name;
        return out;
    }

    // Declaration order is part of the setup. The session is built from dir and test.clock, so
    // both must come before it. Destruction runs backwards: the window goes before the session it
    // refers to, and the directory is removed last, after the session is gone.
    QTemporaryDir dir;
    TestPlatform test;
    modbrowserlink link;
    InventorySession session;
    std::unique_ptr<frmInventory> window;
    // Borrowed: the table belongs to the window and is valid only as long as the window exists.
    QTableView *table = nullptr;
};

// Expects the dialog to have a QDialogButtonBox with an Ok button; the click goes through the
// button, so the dialog's own accept handling runs.
void clickOk(QDialog &dialog)
{
    QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each row
// that one adds, so the names of the two must stay in step.
class tst_InventoryWindow : public QObject
{
    Q_OBJECT

private slots:
    void statusWords_data();
    void statusWords();
    void sort_data();
    void sort();
    void filter_data();
    void filter();
    void editNotes_storedAndShownAsText();
    void moveToSite();
    void forget_data();
    void forget();
    void exportShown_data();
    void exportShown();
    void siteReport_ofTheSelectedRowsSite();
    void auditLog_showsTheEntriesAndExportsThem();
    void escapeCloses();
    void rowActions_data();
    void rowActions();
    void history_repeatsSaveAndLoad();
    void teamRecordsCameIn_readAgainKeepingSelection();
};

void tst_InventoryWindow::statusWords_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("status");

    QTest::newRow("answered this run") << "Garden" << "Answering";
    QTest::newRow("three days silent") << "Barn" << "Not seen for 3 days";
    // At 40 days the words switch from a count of days to the date last seen.
    QTest::newRow("silent for weeks") << "Pump House" << "Not seen since 2026-11-02";
    QTest::newRow("remote entry never heard") << "Cabin" << "Never seen";
}

void tst_InventoryWindow::statusWords()
{
    QFETCH(QString, name);
    QFETCH(QString, status);

    Fixture f;
    // The row is found by name because its number depends on the sort order.
    const QModelIndex cell = f.table->model()->index(f.rowOf(name), frmInventory::Status);
    QCOMPARE(cell.data().toString(), status);
    // Never colour alone: each status word has its icon beside it.
    QVERIFY(!cell.data(Qt::DecorationRole).value<QIcon>().isNull());
}

void tst_InventoryWindow::sort_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("expected");

    // No click: the window opens sorted by site and then by name, so Cabin of Orchard Lane comes
    // after the three of Greenfield Farm.
    QTest::newRow("site, as opened") << int(frmInventory::Site) << 0
                                     << QStringList { "Barn", "Garden", "Pump House", "Cabin" };
    QTest::newRow("name") << int(frmInventory::Name) << 1
                          << QStringList { "Barn", "Cabin", "Garden", "Pump House" };
    // The second click on the same header turns the order round.
    QTest::newRow("name, reversed") << int(frmInventory::Name) << 2
                                    << QStringList { "Pump House", "Garden", "Cabin", "Barn" };
    // By time, not by the text's order; never seen first.
    QTest::newRow("last seen") << int(frmInventory::LastSeen) << 1
                               << QStringList { "Cabin", "Pump House", "Barn", "Garden" };
    // Numbers as numbers: 8081 after 80.
    QTest::newRow("port, reversed") << int(frmInventory::Port) << 2
                                    << QStringList { "Cabin", "Barn", "Garden", "Pump House" };
    // Not the order of the words: "Not seen for 3 days" would come before "Not seen since
    // 2026-11-02" by letter, yet Pump House, silent for longer, stands before Barn.
    QTest::newRow("status") << int(frmInventory::Status) << 1
                            << QStringList { "Garden", "Cabin", "Pump House", "Barn" };
}

void tst_InventoryWindow::sort()
{
    QFETCH(int, column);
    QFETCH(int, clicks);
    QFETCH(QStringList, expected);

    Fixture f;
    for (int i = 0; i < clicks; ++i)
        f.clickHeader(column);
    // Comparing the whole list pins the ties as well: with the port order reversed, Cabin moves to
    // the top, but the three on port 80 still run Barn, Garden, Pump House.
    QCOMPARE(f.names(), expected);
}

void tst_InventoryWindow::filter_data()
{
    QTest::addColumn<QString>("typed");
    // How many times Down is pressed in the status box, counted from its first entry: 0 leaves
    // every status shown, 1 is answering, 2 not answering, 3 never seen.
    QTest::addColumn<int>("statusDowns");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("everything") << "" << 0 << QStringList { "Barn", "Garden", "Pump House", "Cabin" };
    QTest::newRow("name, any case") << "pump" << 0 << QStringList { "Pump House" };
    QTest::newRow("address") << "0.22" << 0 << QStringList { "Barn" };
    QTest::newRow("MAC") << "33:44" << 0 << QStringList { "Garden" };
    QTest::newRow("site") << "orchard" << 0 << QStringList { "Cabin" };
    // The words may match in different fields: "farm" in the site keeps three rows, "pump" in the
    // name then leaves one.
    QTest::newRow("every word must match") << "farm pump" << 0 << QStringList { "Pump House" };
    // All four controllers are of this type, so a search that looked at the type would show every
    // row instead of none.
    QTest::newRow("type is not searched") << "VD8" << 0 << QStringList {};
    QTest::newRow("answering") << "" << 1 << QStringList { "Garden" };
    // Cabin was never heard and therefore counts as not answering too, besides having an entry of
    // its own.
    QTest::newRow("not answering") << "" << 2 << QStringList { "Barn", "Pump House", "Cabin" };
    QTest::newRow("never seen") << "" << 3 << QStringList { "Cabin" };
    // "arden" is found inside Garden, but Garden answers. Text and status must both match, so
    // nothing is left.
    QTest::newRow("not answering, by name") << "arden" << 2 << QStringList {};
}

void tst_InventoryWindow::filter()
{
    QFETCH(QString, typed);
    QFETCH(int, statusDowns);
    QFETCH(QStringList, expected);

    Fixture f;
    QTest::keyClicks(f.window->findChild<QLineEdit *>(QStringLiteral("txtFilter")), typed);
    auto *status = f.window->findChild<QComboBox *>(QStringLiteral("cboStatus"));
    status->setFocus();
    for (int i = 0; i < statusDowns; ++i)
        QTest::keyClick(status, Qt::Key_Down);
    QCOMPARE(f.names(), expected);
}

void tst_InventoryWindow::editNotes_storedAndShownAsText()
{
    Fixture f;
    // Nothing is selected when the window opens, and notes need a row.
    QVERIFY(!f.button("cmdEditNotes")->isEnabled());
    // A line break and markup in one text: the store has to keep both as typed, while the table
    // shows the break as a space and the tags as plain characters.
    const QString notes = QStringLiteral("Gate code 4711\n<b>valve 3</b> leaks");
    // Queued before the click, because the dialog is opened and finished within it. The script
    // plays the user's part: it fills in the text and presses Ok.
    f.test.modal.scripts << [&](QDialog &dialog) {
        auto *edit = dialog.findChild<QPlainTextEdit *>();
        QVERIFY(edit);
        edit->setPlainText(notes);
        clickOk(dialog);
    };
    f.clickRow(QStringLiteral("Barn"));
    QTest::mouseClick(f.button("cmdEditNotes"), Qt::LeftButton);
    QCOMPARE(f.test.modal.ran, QStringList { QStringLiteral("dlgEditNotes") });

    // Checks every controller, so notes written to the wrong row would show as well: Barn has the
    // full text with its line break, the others have none.
    for (const InventoryStore::Controller &c : f.session.store().controllers())
        QCOMPARE(c.notes, c.name == QLatin1String("Barn") ? notes : QString());
    // On one line, the markup as written.
    QCOMPARE(f.table->model()->index(f.rowOf(QStringLiteral("Barn")), frmInventory::Notes).data().toString(),
        QStringLiteral("Gate code 4711 <b>valve 3</b> leaks"));
}

// Moves Barn out of Greenfield Farm and checks the result twice, in the row the window shows and
// in the store.
void tst_InventoryWindow::moveToSite()
{
    Fixture f;
    f.test.modal.scripts << [](QDialog &dialog) {
        auto *sites = dialog.findChild<QComboBox *>();
        QVERIFY(sites);
        sites->setCurrentText(QStringLiteral("Orchard Lane"));
        clickOk(dialog);
    };
    f.clickRow(QStringLiteral("Barn"));
    QTest::mouseClick(f.button("cmdMoveToSite"), Qt::LeftButton);

    QCOMPARE(f.table->model()->index(f.rowOf(QStringLiteral("Barn")), frmInventory::Site).data().toString(),
        QStringLiteral("Orchard Lane"));
    // Cabin, which was there before, and Barn.
    QCOMPARE(f.session.store().controllers(QStringLiteral("Orchard Lane")).size(), 2);
}

void tst_InventoryWindow::forget_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("remaining");

    // Both lists are in the window's opening order, by site and then by name, since the test
    // neither sorts nor filters.
    QTest::newRow("confirmed") << int(Prompt::AnswerYes) << QStringList { "Barn", "Garden", "Cabin" };
    QTest::newRow("declined") << int(Prompt::AnswerNo) << QStringList { "Barn", "Garden", "Pump House", "Cabin" };
}

void tst_InventoryWindow::forget()
{
    QFETCH(int, answer);
    QFETCH(QStringList, remaining);

    Fixture f;
    // The question comes up during the click on Forget, so its answer must be waiting already.
    f.test.prompt.answers << Prompt::Answer(answer);
    f.clickRow(QStringLiteral("Pump House"));
    QTest::mouseClick(f.button("cmdForget"), Qt::LeftButton);

    // Asked exactly once, and the question names the controller, so the user can tell which one is
    // about to go.
    QCOMPARE(f.test.prompt.shown.size(), 1);
    QVERIFY(f.test.prompt.shown.constFirst().text.contains(QLatin1String("Pump House")));
    // Window and store must agree: after Yes the row is gone from both, after No both are
    // unchanged.
    QCOMPARE(f.names(), remaining);
    QCOMPARE(f.storedNames(), remaining);
}

void tst_InventoryWindow::exportShown_data()
{
    QTest::addColumn<QString>("fileName");

    QTest::newRow("csv") << "farm.csv";
    // Capitals in the extension still choose JSON.
    QTest::newRow("json") << "farm.JSON";
}

void tst_InventoryWindow::exportShown()
{
    QFETCH(QString, fileName);

    Fixture f;
    // Leaves the three rows of Greenfield Farm; Cabin must then be missing from the exported file.
    QTest::keyClicks(f.window->findChild<QLineEdit *>(QStringLiteral("txtFilter")), QStringLiteral("farm"));
    f.clickHeader(frmInventory::Name);
    const QString path = f.dir.filePath(fileName);
    f.test.files.answers << path;
    QTest::mouseClick(f.button("cmdExport"), Qt::LeftButton);

    // What is shown, in its order.
    QList<InventoryStore::Controller> shown;
    // The outer loop runs over the names, so the expected list has the order of the window, Barn,
    // Garden, Pump House, whatever order the store returns.
    for (const char *name : { "Barn", "Garden", "Pump House" }) {
        for (const InventoryStore::Controller &c : f.session.store().controllers())
            if (c.name == QLatin1String(name))
                shown << c;
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte with the exporter's own output for the same list. This proves which
    // rows are written, in which order and format, not the format itself.
    QCOMPARE(file.readAll(),
        fileName.endsWith(QLatin1String("csv")) ? InventoryExport::csv(shown) : InventoryExport::json(shown));
}

// The report of the selected row's site, with Garden answering in this run;
// the file is read back with poppler.
void tst_InventoryWindow::siteReport_ofTheSelectedRowsSite()
{
    Fixture f;
    f.clickRow(QStringLiteral("Cabin"));
    const QString path = f.dir.filePath(QStringLiteral("orchard.pdf"));
    f.test.files.answers << path;
    QTest::mouseClick(f.button("cmdSiteReport"), Qt::LeftButton);
    // pdfinfo, and pdftotext further down, must be installed and on the path; if one cannot be
    // started, waitForFinished() returns false and the test fails.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { path });
    QVERIFY(info.waitForFinished(60000));
    QVERIFY2(info.readAllStandardOutput().contains("Title:           Site report: Orchard Lane"), qPrintable(path));

    f.clickRow(QStringLiteral("Garden"));
    // The same path again: the second report replaces the first, so what is read next must come
    // from Garden's site.
    f.test.files.answers << path;
    QTest::mouseClick(f.button("cmdSiteReport"), Qt::LeftButton);
    QProcess text;
    // From page 1 to page 1, written to standard output: the name of the site and the counts have
    // to be on the first page.
    text.start(QStringLiteral("pdftotext"), { QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                QStringLiteral("1"), path, QStringLiteral("-") });
    QVERIFY(text.waitForFinished(60000));
    // Compatibility normalization turns ligatures back into letters, such as the "fi" in
    // Greenfield, and simplified() makes line breaks and runs of spaces one space. Without them
    // the searches below could miss text that is there.
    const QString first
        = QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC).simplified();
    QVERIFY2(first.contains(QLatin1String("Greenfield Farm")), qPrintable(first));
    // Three controllers at the site: Garden answers; Barn and Pump House do not.
    QVERIFY2(first.contains(QLatin1String("Controllers: 3 (answering: 1, not seen: 2)")), qPrintable(first));
}

void tst_InventoryWindow::auditLog_showsTheEntriesAndExportsThem()
{
    Fixture f;
    InventoryStore::AuditEntry e;
    e.time = at(QStringLiteral("2026-12-12T09:00:00Z"));
    e.user = QStringLiteral("pat");
    e.workstation = QStringLiteral("van-2");
    e.site = QStringLiteral("Greenfield Farm");
    // A comma, quotes, a line break and markup in one name: what CSV must quote, and what a table
    // cell must neither break over lines nor render.
    e.name = QStringLiteral("Garden, \"east\"\n<b>");
    e.address = QStringLiteral("198.18.0.11");
    e.port = 80;
    e.action = InventoryStore::actionDrift();
    e.field = QStringLiteral("dns");
    e.oldValue = QStringLiteral("8.8.4.4");
    e.newValue = QStringLiteral("8.8.8.8");
    e.result = QStringLiteral("changed");
    // Has the same time as the first entry, so the order checked below for these two is the order
    // in which they were added.
    InventoryStore::AuditEntry same = e;
    same.name = QStringLiteral("Barn");
    same.field = InventoryStore::noField();
    same.oldValue = QString();
    same.newValue = QString();
    same.result = QStringLiteral("same");
    QVERIFY(f.session.store().addAuditEntries({ e, same }));

    const QString path = f.dir.filePath(QStringLiteral("history.csv"));
    f.test.files.answers << path;
    QStringList shown;
    f.test.modal.scripts << [&](QDialog &dialog) {
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tblHistory"));
        QVERIFY(table);
        // The columns follow the CSV header below, counted from 0: 4 is the name, 8 the field and
        // 11 the result.
        for (int row = 0; row < table->rowCount(); ++row)
            shown << table->item(row, 4)->text() + QLatin1Char('|') + table->item(row, 8)->text()
                    + QLatin1Char('|') + table->item(row, 11)->text();
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdExport")), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdClose")), Qt::LeftButton);
    };
    // No row has been clicked: the audit log opens without a selection.
    QTest::mouseClick(f.button("cmdAuditLog"), Qt::LeftButton);

    QCOMPARE(f.test.modal.ran, QStringList { QStringLiteral("frmAuditHistory") });
    // Oldest first; a name from outside on one line, its markup as written.
    QCOMPARE(shown, (QStringList { "Garden, \"east\" <b>|dns|changed", "Barn|-|same" }));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Records end in CR LF, while the break inside the name stays a bare LF within quotes and its
    // quotes are doubled. A missing MAC or value is an empty field, and an entry without a field
    // shows "-".
    QCOMPARE(file.readAll(),
        QByteArray("time,user,workstation,site,name,mac,address,action,field,old,new,result\r\n"
                   "2026-12-12T09:00:00Z,pat,van-2,Greenfield Farm,\"Garden, \"\"east\"\"\n<b>\",,198.18.0.11,drift,dns,"
                   "8.8.4.4,8.8.8.8,changed\r\n"
                   "2026-12-12T09:00:00Z,pat,van-2,Greenfield Farm,Barn,,198.18.0.11,drift,-,,,same\r\n"));
}

void tst_InventoryWindow::escapeCloses()
{
    Fixture f;
    // Sent to the table and not to the window, so the test also holds the table to letting the key
    // through.
    QTest::keyClick(f.table, Qt::Key_Escape);
    QVERIFY(!f.window->isVisible());
}

void tst_InventoryWindow::rowActions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("configurable");

    QTest::newRow("answering: Configure offered") << "Garden" << true;
    QTest::newRow("silent for days: not offered") << "Barn" << false;
    QTest::newRow("remote entry never heard: not offered") << "Cabin" << false;
}

// Configure is offered for a controller that answers; it runs once the
// window has closed. Back Up runs over the window for the row's controller.
void tst_InventoryWindow::rowActions()
{
    QFETCH(QString, name);
    QFETCH(bool, configurable);

    Fixture f;
    QStringList done;
    frmInventory::RowActions actions;
    // Answers from the session's record of this run, so of the three rows tested only Garden is
    // reachable.
    actions.reachable = [&f](const InventoryStore::Controller &c) { return f.session.answered(c.id); };
    actions.configure = [&done](const InventoryStore::Controller &c) { done << QStringLiteral("configure ") + c.name; };
    actions.backUp = [&done, &f](const InventoryStore::Controller &c, QWidget *over) {
        // The window passes itself as the widget that the backup runs over.
        QCOMPARE(over, static_cast<QWidget *>(f.window.get()));
        done << QStringLiteral("back up ") + c.name;
    };
    f.window->setRowActions(actions);
    // Setting the actions is not enough: without a selected row both buttons stay disabled.
    QVERIFY(!f.button("cmdConfigure")->isEnabled());
    QVERIFY(!f.button("cmdBackUp")->isEnabled());

    f.clickRow(name);
    QCOMPARE(f.button("cmdConfigure")->isEnabled(), configurable);
    QTest::mouseClick(f.button("cmdBackUp"), Qt::LeftButton);
    // Back Up does not depend on reachable: it runs for Barn and Cabin as well, at once and with
    // the window left open.
    QCOMPARE(done, QStringList { QStringLiteral("back up ") + name });
    QVERIFY(f.window->isVisible());

    f.clickRow(name);
    QTest::mouseClick(f.button("cmdConfigure"), Qt::LeftButton);
    // For Garden the click closes the window and leaves the action in afterClose(). For the other
    // two the button is disabled, so the click does nothing, the window stays and afterClose() is
    // empty.
    QCOMPARE(f.window->isVisible(), !configurable);
    QCOMPARE(bool(f.window->afterClose()), configurable);
    if (configurable) {
        // Nothing runs while the window is up.
        QCOMPARE(done.size(), 1);
        f.window->afterClose()();
        QCOMPARE(done.last(), QStringLiteral("configure ") + name);
    }
}

// Garden's backups, newest first: one found unchanged two days after it was
// taken shows when. A backup saved where no file can be written is told;
// one saved elsewhere is the stored document; Load hands the chosen one on.
void tst_InventoryWindow::history_repeatsSaveAndLoad()
{
    Fixture f;
    InventoryStore &store = f.session.store();
    const InventoryStore::Sighting garden = sighting(QStringLiteral("Garden"), QStringLiteral("198.18.0.11"));
    QList<QByteArray> documents;
    // Two documents that differ in the stack version alone, so the store sees them as different
    // configurations.
    for (const QString &version : { QStringLiteral("5.10"), QStringLiteral("5.11") }) {
        ConfigurationFile file;
        file.controller = { QStringLiteral("Garden"), QStringLiteral("VD8"), QStringLiteral("198.18.0.11"), 80,
            QStringLiteral("00:11:22:33:44:55") };
        file.configuration.macText = file.controller.mac;
        file.configuration.stackVersion = version;
        file.configuration.applicationVersion = QStringLiteral("2.7");
        file.saved = at(QStringLiteral("2026-12-01T08:00:00"));
        documents << file.toJson();
    }
    const auto backUp = [&](int document, const QString &when) {
        QVERIFY(store.recordBackup(QStringLiteral("Greenfield Farm"), garden, QStringLiteral("00:11:22:33:44:55"),
                    QStringLiteral("5.10"), QStringLiteral("2.7"), documents.at(document), documents.at(document),
                    at(when))
            != 0);
    };
    // Three calls make two backups: the second brings the same document two days later and only
    // marks the first as found unchanged, while the third brings another document and adds a row.
    backUp(0, QStringLiteral("2026-12-01T08:00:00"));
    backUp(0, QStringLiteral("2026-12-03T08:00:00"));
    backUp(1, QStringLiteral("2026-12-10T08:00:00"));

    QList<QByteArray> loaded;
    frmInventory::RowActions actions;
    // Every row counts as reachable here, so the test of Load does not hang on the discovery
    // result.
    actions.reachable = [](const InventoryStore::Controller &) { return true; };
    actions.load = [&loaded](const InventoryStore::Controller &, const QByteArray &document) { loaded << document; };
    f.window->setRowActions(actions);
    f.clickRow(QStringLiteral("Garden"));

    QStringList rows;
    const QString unwritable = f.dir.filePath(QStringLiteral("missing/garden.json"));
    const QString saved = f.dir.filePath(QStringLiteral("garden.json"));
    // Used in this order: the first save goes into a directory that does not exist and fails, the
    // second succeeds.
    f.test.files.answers << unwritable << saved;
    f.test.modal.scripts << [&](QDialog &history) {
        // The script shows the dialog itself, since the click on a table row below needs laid-out
        // geometry.
        history.show();
        auto *table = history.findChild<QTableWidget *>(QStringLiteral("tblBackups"));
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column)
                cells << table->item(row, column)->text();
            rows << cells.join(QLatin1Char('|'));
        }
        // Row 0 is the newest backup, so row 1 is the older document, documents.at(0). Both saves
        // and the load must use this selection, not the top row.
        const QRect older = table->visualItemRect(table->item(1, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, older.center());
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(history.findChild<QPushButton *>(QStringLiteral("cmdSaveFile")), Qt::LeftButton);
        QTest::mouseClick(history.findChild<QPushButton *>(QStringLiteral("cmdLoad")), Qt::LeftButton);
    };
    QTest::mouseClick(f.button("cmdHistory"), Qt::LeftButton);

    QCOMPARE(f.test.modal.ran, QStringList { "frmBackupHistory" });
    // The middle cell is empty for a backup that has not been found unchanged since it was taken.
    QCOMPARE(rows,
        (QStringList { "2026-12-10 08:00||5.11 / 2.7", "2026-12-01 08:00|2026-12-03 08:00|5.10 / 2.7" }));
    // Only the failed save is reported; the one that worked brings up no message.
    QCOMPARE(f.test.prompt.shown.size(), 1);
    QVERIFY2(f.test.prompt.shown.constFirst().text.startsWith(
                 QStringLiteral("The backup could not be saved to ") + QDir::toNativeSeparators(unwritable)),
        qPrintable(f.test.prompt.shown.constFirst().text));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), documents.at(0));
    // Load takes the same path as Configure: the window closes first, and the action waits in
    // afterClose() until it is called.
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.window->afterClose());
    f.window->afterClose()();
    QCOMPARE(loaded, QList<QByteArray> { documents.at(0) });
}

// The team link's exchange wrote the file on a connection of its own: the
// open window reads it again; the selected row, and the rows that answered
// in this run, stay what they were.
void tst_InventoryWindow::teamRecordsCameIn_readAgainKeepingSelection()
{
    Fixture f;
    f.clickRow(QStringLiteral("Barn"));
    {
        // A second store on the same file stands in for the exchange. The block ends its life
        // before the session is told to read again.
        InventoryStore other(f.dir.filePath(InventoryStore::fileName()));
        QVERIFY(other.open() == InventoryStore::OpenResult::Opened);
        QVERIFY(other.recordSightings(QStringLiteral("Greenfield Farm"),
            { sighting(QStringLiteral("Cellar"), QStringLiteral("198.18.0.23")) }, at(QStringLiteral("2026-12-12T09:00:00"))));
        for (const InventoryStore::Controller &c : other.controllers()) {
            if (c.name == QLatin1String("Barn"))
                QVERIFY(other.setNotes(c.id, QStringLiteral("Behind the shed"), c.version));
        }
    }
    // The write alone changes nothing in the open window; it must be told.
    QCOMPARE(f.rowOf(QStringLiteral("Cellar")), -1);

    f.session.changedElsewhere();
    QVERIFY(f.rowOf(QStringLiteral("Cellar")) >= 0);
    // Looked up afresh, as new rows can move the others: Cellar sorts between Barn and Garden and
    // pushes Garden from row 1 to row 2.
    const int barn = f.rowOf(QStringLiteral("Barn"));
    QCOMPARE(f.table->model()->index(barn, frmInventory::Notes).data().toString(), QStringLiteral("Behind the shed"));
    const QModelIndexList selected = f.table->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().row(), barn);
    // The buttons must follow the restored selection too, or the row would look selected while
    // nothing could be done with it.
    QVERIFY(f.button("cmdEditNotes")->isEnabled());
    // That Garden answers came from this run's discovery, so reading the records again must not
    // turn it back into a silent controller.
    QCOMPARE(f.table->model()->index(f.rowOf(QStringLiteral("Garden")), frmInventory::Status).data().toString(),
        QStringLiteral("Answering"));
}

// Creates the QApplication that widgets need and runs the slots. The .moc file is included because
// a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_InventoryWindow)
#include "tst_inventorywindow.moc"
