#include "app/frmOBlink.h"
#include "state/modbrowserlink.h"
#include "controls.h"
#include "fakes.h"
#include "probes.h"
#include "remote/frmRemoteDev.h"
#include "remote/remotemessages.h"
#include "screenshots.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using Script = std::function<void(QDialog &)>;

namespace {

// A file that can't be opened gives "<missing>" rather than an empty array, so a failed comparison
// tells an absent file from an empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    // QVERIFY returns from this helper only. The test is marked as failed, but the caller carries
    // on with its next statement.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray line(const char *name, const char *type, const char *address, const char *port)
{
    QByteArray out = QByteArray(name) + '\t' + type + '\t';
    for (const QByteArray &part : QByteArray(address).split('.'))
        out += part + '\t';
    return out + port + "\t\r\n";
}

// Charlie's type is the word "None", which is also what an empty type box is saved as. The ports
// differ so that a row mixed up with another shows in the comparison.
const QByteArray threeDevices = line("Alpha", "VD8", "10.0.0.1", "80")
    + line("Bravo", "VD8", "10.0.0.2", "8080") + line("Charlie", "None", "10.0.0.3", "81");

// The dialog's part: fill the boxes given by object name, then click a button.
Script dialogScript(const QMap<QString, QString> &boxes, const char *button = "cmdAction_0")
{
    // The map is captured by value because the script runs long after this call has returned. The
    // button name is only a pointer, so pass a string literal or another string that outlives the
    // script.
    return [boxes, button](QDialog &dialog) {
        // Boxes are filled in the map's key order, not in the order written by the caller.
        // setText() obeys each box's length limit, so a longer value would be cut.
        for (auto it = boxes.begin(); it != boxes.end(); ++it)
            dialog.findChild<QLineEdit *>(it.key())->setText(it.value());
        // A null button only fills the boxes and leaves the dialog open; the caller must then
        // close it.
        if (button)
            QTest::mouseClick(dialog.findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    };
}

// Holds one test's platform, link and list window. The window is created on first use, which
// leaves time to write the store or set a finder beforehand.
struct Fixture
{
    explicit Fixture(const QByteArray &file = QByteArray())
    {
        // Null and empty differ here: the default argument writes no file at all, while an empty
        // but non-null array would create an empty store.
        if (!file.isNull())
            writeAll(path(), file);
    }
    QString path() const { return test.paths.filePath(QStringLiteral("remotedevices.dat")); }
    frmRemoteDev &window()
    {
        // The finder is handed over at construction, so a test that needs one sets it before its
        // first call to window(), rows(), select() or click(), all of which create the window.
        if (!list)
            list = std::make_unique<frmRemoteDev>(link, test.platform, nullptr, finder);
        return *list;
    }
    QListWidget *rows() { return window().findChild<QListWidget *>(QStringLiteral("lstRD")); }
    void select(int row) { rows()->setCurrentRow(row); }
    // Buttons by index: 0 Add, 1 Edit, 2 Remove, 3 Done. The leading :: is needed because this
    // member hides the free helper of the same name.
    void click(int index) { ::click(window(), QStringLiteral("cmdAction_%1").arg(index)); }
    // A folder where the backup must go: every save fails.
    void blockSaving()
    {
        // The inner folder keeps the outer one from being empty, so a plain rmdir can't clear the
        // way for the backup. mkpath() fails if a backup file already has that name, so such a
        // file must be removed first.
        QVERIFY(QDir(test.paths.dataDir()).mkpath(QStringLiteral("remotedevices.bak/blocked")));
    }

    // Members are destroyed in reverse order, so the list window, declared last, goes before the
    // link, platform and finder it was built with. Keep it last.
    TestPlatform test;
    modbrowserlink link;
    frmRemoteDev::AddressFinder finder;
    std::unique_ptr<frmRemoteDev> list;
};

} // namespace

class tst_RemoteWindows : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void listShowsStore();
    void oddEntriesListAndEdit();
    void addWithInitialTexts();
    void findByAddress_addsWhatWasChosen();
    void findByAddress_hiddenWithoutFinder();
    void refusedEntryKeepsDialogOpen_data();
    void refusedEntryKeepsDialogOpen();
    void rowsStayTiedToTheirDevices();
    void actOnDeviceJustAdded();
    void answeringNoKeepsDevice();
    void editThenCancelChangesNothing();
    void noSelection_data();
    void noSelection();
    void failedSave_data();
    void failedSave();
    void dialogLayout();
    void backgroundBands();
    void mainWindowListsStoreAfterDone();
};

void tst_RemoteWindows::cleanup()
{
    // Qt Test calls this after each test function and each data row, so a window left open is
    // reported against the case that left it.
    VERIFY_NO_WINDOW_LEFT();
}

void tst_RemoteWindows::listShowsStore()
{
    Fixture f(threeDevices);
    frmRemoteDev &w = f.window();
    QCOMPARE(w.windowTitle(), QStringLiteral("Remote Device List"));
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
        QStringLiteral("This is an Advanced Function"));
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblInstructions"))->text(),
        QStringLiteral(
            "Remote devices can be managed by entering the IP address and port number of the remote "
            "device. This function is provided mainly for testing router port configuration. "
            "\r\n\r\nA remote device is a device that exists on a different network than the Admin "
            "program and so cannot be automatically discovered by name. The remote device can be "
            "added below; entries are required in all fields."));
    QStringList captions;
    for (int i = 0; i < 4; ++i)
        captions << w.findChild<QPushButton *>(QStringLiteral("cmdAction_%1").arg(i))->text();
    QCOMPARE(captions, (QStringList { "Add", "Edit", "Remove", "Done" }));
    QCOMPARE(Probe::rows(f.rows()),
        (QStringList { "Name: Alpha  Type: VD8  (10.0.0.1:80)", "Name: Bravo  Type: VD8  (10.0.0.2:8080)",
            "Name: Charlie  Type: None  (10.0.0.3:81)" }));
    // Creating the window is enough to load the store into the link; no button has been pressed
    // yet.
    QCOMPARE(f.link.remotes.count(), 3);
    QCOMPARE(w.size(), QSize(456, 347));
}

// Entries the dialog would refuse still list and open for editing; saving
// another change keeps them as they were.
void tst_RemoteWindows::oddEntriesListAndEdit()
{
    // The record has an empty name and the address parts 300, x, nothing and 012. They are kept as
    // text, so 012 must keep its leading zero and the empty part shows as two dots in a row.
    const QByteArray file
        = QByteArray("\tVD8\t300\tx\t\t012\t80\t\r\n") + line("Bravo", "VD8", "10.0.0.2", "80");
    Fixture f(file);
    QCOMPARE(Probe::rows(f.rows()),
        (QStringList { "Name:   Type: VD8  (300.x..012:80)", "Name: Bravo  Type: VD8  (10.0.0.2:80)" }));
    QStringList shown;
    f.test.modal.scripts << [&shown](QDialog &dialog) {
        for (const char *box : { "txta1", "txta2", "txta3", "txta4", "txtPort", "txtName", "txtType" })
            shown << dialog.findChild<QLineEdit *>(QLatin1String(box))->text();
        // OK is refused and leaves the dialog open, so Cancel has to follow or the modal call
        // would not return. The single prompt checked below comes from this OK.
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdAction_0")), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdAction_1")), Qt::LeftButton);
    };
    f.select(0);
    f.click(1);
    QCOMPARE(shown, (QStringList { "300", "x", "", "012", "80", "", "VD8" }));
    QCOMPARE(f.test.prompt.texts(), QStringList { RemoteMessages::invalidEntry() });

    // Saving Bravo's new name rewrites the whole file, and the odd first record must come back
    // byte for byte.
    f.test.modal.scripts << dialogScript({ { "txtName", "Bravo2" } });
    f.select(1);
    f.click(1);
    QCOMPARE(readAll(f.path()),
        QByteArray("\tVD8\t300\tx\t\t012\t80\t\r\n") + line("Bravo2", "VD8", "10.0.0.2", "80"));
}

void tst_RemoteWindows::addWithInitialTexts()
{
    Fixture f;
    // An empty map changes no box, so OK accepts the texts the dialog starts with. The type box
    // starts empty and is stored as "None".
    f.test.modal.scripts << dialogScript({});
    f.click(0);
    QCOMPARE(f.test.modal.ran, QStringList { "frmRemoteDeviceDialog" });
    QVERIFY(f.test.prompt.shown.isEmpty());
    QCOMPARE(Probe::rows(f.rows()), QStringList { "Name: Remote  Type: None  (0.0.0.0:80)" });
    QCOMPARE(readAll(f.path()), QByteArray("Remote\tNone\t0\t0\t0\t0\t80\t\r\n"));
    // There was no store before this save, so no backup may appear.
    QVERIFY(!QFile::exists(f.test.paths.filePath(QStringLiteral("remotedevices.bak"))));
}

// The controllers the finder gives are added as Add adds one: after the
// rows already there, the last one selected, the file written once.
void tst_RemoteWindows::findByAddress_addsWhatWasChosen()
{
    Fixture f(line("Alpha", "VD8", "10.0.0.1", "80"));
    QList<RemoteDevice> give { RemoteDevice { "198", "18", "2", "5", "8080", "Barn", "VD8" },
        RemoteDevice { "198", "18", "2", "6", "80", "Shed", "" } };
    QWidget *owner = nullptr;
    // give is captured by reference, so the later changes to it decide what the next click on the
    // button receives.
    f.finder = [&](QWidget *o) {
        owner = o;
        return give;
    };
    QPushButton *find = f.window().findChild<QPushButton *>(QStringLiteral("cmdFind"));
    QCOMPARE(find->text(), QString::fromUtf8("Find by Address\u2026"));
    // isHidden() tells whether the button itself was hidden, whereas isVisible() would also be
    // false just because its window isn't shown.
    QVERIFY(!find->isHidden());
    QTest::mouseClick(find, Qt::LeftButton);
    QCOMPARE(owner, &f.window());
    QCOMPARE(Probe::rows(f.rows()),
        (QStringList { "Name: Alpha  Type: VD8  (10.0.0.1:80)", "Name: Barn  Type: VD8  (198.18.2.5:8080)",
            "Name: Shed  Type: None  (198.18.2.6:80)" }));
    // Alpha is row 0, Barn row 1 and Shed row 2, so the last device added is the current one. Shed
    // came with an empty type and is listed and saved as "None".
    QCOMPARE(f.rows()->currentRow(), 2);
    QCOMPARE(readAll(f.path()),
        line("Alpha", "VD8", "10.0.0.1", "80") + line("Barn", "VD8", "198.18.2.5", "8080")
            + line("Shed", "None", "198.18.2.6", "80"));
    QCOMPARE(f.link.remotes.count(), 3);
    QVERIFY(f.test.prompt.shown.isEmpty());

    // Nothing chosen: nothing changes, nothing is written.
    give.clear();
    // With the file deleted first, any save would bring it back, so its absence shows that an
    // empty choice writes nothing.
    QFile::remove(f.path());
    QTest::mouseClick(find, Qt::LeftButton);
    QCOMPARE(f.rows()->count(), 3);
    QVERIFY(!QFile::exists(f.path()));

    // A save that fails is told as after Add.
    give = { RemoteDevice { "198", "18", "2", "7", "80", "Pump", "VD8" } };
    // The first save left a backup file here, and blockSaving() can't create a folder under a name
    // that a file holds.
    QFile::remove(f.test.paths.filePath(QStringLiteral("remotedevices.bak")));
    f.blockSaving();
    // The store was deleted above; this puts one back so that the save has something to back up
    // and runs into the blocked place.
    writeAll(f.path(), line("Alpha", "VD8", "10.0.0.1", "80"));
    QTest::mouseClick(find, Qt::LeftButton);
    QCOMPARE(f.test.prompt.texts(), QStringList { QStringLiteral("No Records were saved.  Possible file error.") });
    QCOMPARE(f.test.prompt.shown[0].title, QStringLiteral("Add Remote Device"));
}

void tst_RemoteWindows::findByAddress_hiddenWithoutFinder()
{
    Fixture f;
    QVERIFY(f.window().findChild<QPushButton *>(QStringLiteral("cmdFind"))->isHidden());
}

// Each row spoils one box and leaves the rest at their starting texts, so the refusal can only
// come from that box. 70000 has five digits and fits the port box, yet lies above the highest
// port, 65535.
void tst_RemoteWindows::refusedEntryKeepsDialogOpen_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");

    QTest::newRow("address part 300") << "txta1"
                                      << "300";
    QTest::newRow("address part x") << "txta3"
                                    << "x";
    QTest::newRow("port 70000") << "txtPort"
                                << "70000";
    QTest::newRow("empty port") << "txtPort"
                                << "";
    QTest::newRow("blanks-only name") << "txtName"
                                      << "   ";
}

void tst_RemoteWindows::refusedEntryKeepsDialogOpen()
{
    QFETCH(QString, box);
    QFETCH(QString, value);

    Fixture f(threeDevices);
    bool openAfterOk = false;
    QString kept;
    f.test.modal.scripts << [&](QDialog &dialog) {
        QLineEdit *edit = dialog.findChild<QLineEdit *>(box);
        edit->setText(value);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdAction_0")), Qt::LeftButton);
        // This must be read before Cancel is clicked. A dialog's result is Rejected until it is
        // accepted, so visible and Rejected together mean that OK did not close it.
        openAfterOk = dialog.isVisible() && dialog.result() == QDialog::Rejected;
        kept = edit->text();
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdAction_1")), Qt::LeftButton);
    };
    f.click(0);
    QVERIFY(openAfterOk);
    // The refused text must stay in the box for correcting. The cut follows the length limits of
    // the port box (5) and the name box (14); the present values all fit, so it leaves them whole.
    QCOMPARE(kept, value.left(box == QLatin1String("txtPort") ? 5 : 14));
    QCOMPARE(f.test.prompt.shown.size(), 1);
    QCOMPARE(f.test.prompt.shown[0].text,
        QStringLiteral("Please enter a value in each field.  IP address and Port must be numerical."));
    QCOMPARE(f.test.prompt.shown[0].icon, Prompt::Exclamation);
    QCOMPARE(f.test.prompt.shown[0].title, QStringLiteral("Verdaline Admin"));
    // Nothing was added: the list keeps its three rows and the file its bytes.
    QCOMPARE(f.rows()->count(), 3);
    QCOMPARE(readAll(f.path()), threeDevices);
}

// Three devices; remove the second, then edit the row that was third: the
// same device is edited, and the file follows every step.
void tst_RemoteWindows::rowsStayTiedToTheirDevices()
{
    Fixture f(threeDevices);
    f.select(1);
    // No answer is queued, and the removal goes ahead, so the recording prompt's default counts as
    // a yes here.
    f.click(2);
    QCOMPARE(f.test.prompt.shown.size(), 1);
    QCOMPARE(f.test.prompt.shown[0].text, QStringLiteral("Remove device named: Bravo"));
    QCOMPARE(f.test.prompt.shown[0].buttons, Prompt::YesNo);
    QCOMPARE(f.test.prompt.shown[0].icon, Prompt::Exclamation);
    QCOMPARE(f.test.prompt.shown[0].title, QStringLiteral("Remote Device Admin"));
    QCOMPARE(readAll(f.path()),
        line("Alpha", "VD8", "10.0.0.1", "80") + line("Charlie", "None", "10.0.0.3", "81"));
    // The backup holds the store as it was before this save, with all three devices.
    QCOMPARE(readAll(f.test.paths.filePath(QStringLiteral("remotedevices.bak"))), threeDevices);
    QCOMPARE(f.link.remotes.count(), 2);

    QString shownName;
    f.test.modal.scripts << [&shownName](QDialog &dialog) {
        shownName = dialog.findChild<QLineEdit *>(QStringLiteral("txtName"))->text();
        // The shown name is read before it is overwritten. The new name with its blanks is exactly
        // 14 characters, the box's limit, so "Charlie Two" results from trimming and not from
        // cutting.
        dialogScript({ { "txtName", "  Charlie Two " }, { "txtPort", "8081" }, { "txtType", "" } })(dialog);
    };
    // Row 1 is now Charlie, who was third when the store was loaded. A window that took the row
    // for the original store position would open the removed Bravo.
    f.select(1);
    f.click(1);
    QCOMPARE(shownName, QStringLiteral("Charlie"));
    QCOMPARE(Probe::rows(f.rows()),
        (QStringList {
            "Name: Alpha  Type: VD8  (10.0.0.1:80)", "Name: Charlie Two  Type: None  (10.0.0.3:8081)" }));
    QCOMPARE(readAll(f.path()),
        line("Alpha", "VD8", "10.0.0.1", "80") + line("Charlie Two", "None", "10.0.0.3", "8081"));

    // Removing the first row now leaves the edited device, still tied.
    f.select(0);
    f.click(2);
    f.test.modal.scripts << dialogScript({ { "txta4", "33" } });
    f.select(0);
    f.click(1);
    QCOMPARE(Probe::rows(f.rows()), QStringList { "Name: Charlie Two  Type: None  (10.0.0.33:8081)" });
    QCOMPARE(readAll(f.path()), line("Charlie Two", "None", "10.0.0.33", "8081"));
    QCOMPARE(
        f.test.prompt.texts(), (QStringList { "Remove device named: Bravo", "Remove device named: Alpha" }));
}

void tst_RemoteWindows::actOnDeviceJustAdded()
{
    Fixture f(threeDevices);
    f.test.modal.scripts << dialogScript({ { "txta1", "192" }, { "txta2", "168" }, { "txta3", "5" },
        { "txta4", "9" }, { "txtPort", "8088" }, { "txtName", "Delta" }, { "txtType", "VD8" } });
    f.click(0);
    // The new device becomes the current row, so the Edit and Remove below need no select() and
    // must act on it.
    QCOMPARE(f.rows()->currentRow(), 3);
    f.test.modal.scripts << dialogScript({ { "txtName", "Echo" } });
    f.click(1);
    QCOMPARE(f.rows()->item(3)->text(), QStringLiteral("Name: Echo  Type: VD8  (192.168.5.9:8088)"));
    f.click(2);
    QCOMPARE(f.test.prompt.texts(), QStringList { "Remove device named: Echo" });
    // Add, edit and remove cancel out, so the file ends with the very bytes it began with.
    QCOMPARE(readAll(f.path()), threeDevices);
    QCOMPARE(f.rows()->count(), 3);
}

void tst_RemoteWindows::answeringNoKeepsDevice()
{
    Fixture f(threeDevices);
    f.test.prompt.answers << Prompt::AnswerNo;
    f.select(0);
    f.click(2);
    QCOMPARE(f.test.prompt.texts(), QStringList { "Remove device named: Alpha" });
    QCOMPARE(f.rows()->count(), 3);
    QCOMPARE(f.link.remotes.count(), 3);
    QVERIFY(!f.link.remotes.at(0).removed);
    QCOMPARE(readAll(f.path()), threeDevices);
    QVERIFY(!QFile::exists(f.test.paths.filePath(QStringLiteral("remotedevices.bak"))));
}

void tst_RemoteWindows::editThenCancelChangesNothing()
{
    Fixture f(threeDevices);
    f.test.modal.scripts << dialogScript({ { "txtName", "Changed" }, { "txta1", "1" } }, "cmdAction_1");
    f.select(2);
    f.click(1);
    QCOMPARE(f.rows()->item(2)->text(), QStringLiteral("Name: Charlie  Type: None  (10.0.0.3:81)"));
    QCOMPARE(f.link.remotes.at(2).name, QStringLiteral("Charlie"));
    QCOMPARE(readAll(f.path()), threeDevices);
    QVERIFY(f.test.prompt.shown.isEmpty());
}

void tst_RemoteWindows::noSelection_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("edit") << 1;
    QTest::newRow("remove") << 2;
}

void tst_RemoteWindows::noSelection()
{
    QFETCH(int, button);
    Fixture f(threeDevices);
    // In Qt, clearSelection() drops the selection but leaves any current row as it was, so the
    // refusal has to depend on the selection.
    f.rows()->clearSelection();
    f.click(button);
    QCOMPARE(f.test.prompt.shown.size(), 1);
    QCOMPARE(f.test.prompt.shown[0].text, QStringLiteral("Please select a device."));
    // Both buttons use this same title, Remove included.
    QCOMPARE(f.test.prompt.shown[0].title, QStringLiteral("Edit Remote Device"));
    QVERIFY(f.test.modal.ran.isEmpty());
    QCOMPARE(readAll(f.path()), threeDevices);
}

void tst_RemoteWindows::failedSave_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("rows");

    const QString a = QStringLiteral("Name: Alpha  Type: VD8  (10.0.0.1:80)");
    const QString b = QStringLiteral("Name: Bravo  Type: VD8  (10.0.0.2:8080)");
    const QString c = QStringLiteral("Name: Charlie  Type: None  (10.0.0.3:81)");
    // Add and Edit keep the change in the list; a removal that could not be
    // saved leaves the device listed, as the file still holds it.
    QTest::newRow("add") << 0 << "Add Remote Device"
                         << QStringList { a, b, c, QStringLiteral("Name: Zulu  Type: None  (0.0.0.0:80)") };
    // Only the name box is filled, so Bravo keeps its type, address and port. The failure title
    // differs for each button, which is why it is a column.
    QTest::newRow("edit") << 1 << "Verdaline Admin"
                          << QStringList { a, QStringLiteral("Name: Zulu  Type: VD8  (10.0.0.2:8080)"), c };
    QTest::newRow("remove") << 2 << "Remote Device Admin" << QStringList { a, b, c };
}

void tst_RemoteWindows::failedSave()
{
    QFETCH(int, button);
    QFETCH(QString, title);
    QFETCH(QStringList, rows);

    Fixture f(threeDevices);
    f.window();
    f.blockSaving();
    f.test.modal.scripts << dialogScript({ { "txtName", "Zulu" } });
    f.select(1);
    f.click(button);

    const RecordingPrompt::Shown failure = f.test.prompt.shown.last();
    QCOMPARE(failure.text, QStringLiteral("No Records were saved.  Possible file error."));
    QCOMPARE(failure.icon, Prompt::Exclamation);
    QCOMPARE(failure.buttons, Prompt::Ok);
    QCOMPARE(failure.title, title);
    QCOMPARE(Probe::rows(f.rows()), rows);
    QCOMPARE(f.link.remotes.count(), rows.size());
    for (int i = 0; i < f.link.remotes.count(); ++i)
        QVERIFY(!f.link.remotes.at(i).removed);
    QCOMPARE(readAll(f.path()), threeDevices);

    // Once saving works again, the next change writes the whole list.
    QDir(f.test.paths.dataDir()).rmpath(QStringLiteral("remotedevices.bak/blocked"));
    QDir(f.test.paths.dataDir()).rmdir(QStringLiteral("remotedevices.bak"));
    f.test.prompt.answers << Prompt::AnswerNo;
    f.test.modal.scripts << dialogScript({});
    f.select(0);
    f.click(1);
    QCOMPARE(readAll(f.path()).count("\r\n"), rows.size());
}

void tst_RemoteWindows::dialogLayout()
{
    Fixture f(threeDevices);
    QStringList chain;
    QMap<QString, int> limits;
    QStringList texts;
    QString frame;
    QSize size;
    // Values are only gathered here and compared after the dialog has closed. A failed QCOMPARE
    // inside the script would return before reject() and leave the dialog open.
    f.test.modal.scripts << [&](QDialog &dialog) {
        size = dialog.size();
        frame = dialog.findChild<QGroupBox *>(QStringLiteral("fraadd"))->title();
        for (QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
            limits[edit->objectName()] = edit->maxLength();
            texts << edit->objectName() + QLatin1Char('=') + edit->text();
        }
        QWidget *w = dialog.findChild<QWidget *>(QStringLiteral("txta1"));
        // Nine stops make up the tab order: seven boxes and two buttons. The chain also contains
        // widgets that take no focus, which the inner loop passes over.
        for (int i = 0; i < 9; ++i, w = w->nextInFocusChain()) {
            while (w->focusPolicy() == Qt::NoFocus)
                w = w->nextInFocusChain();
            chain << w->objectName();
        }
        dialog.reject();
    };
    f.click(0);
    QCOMPARE(size, QSize(464, 177));
    QCOMPARE(frame, QStringLiteral("Add Device"));
    QCOMPARE(chain,
        (QStringList { "txta1", "txta2", "txta3", "txta4", "txtPort", "txtName", "txtType", "cmdAction_0",
            "cmdAction_1" }));
    QCOMPARE(limits,
        (QMap<QString, int> { { "txta1", 3 }, { "txta2", 3 }, { "txta3", 3 }, { "txta4", 3 },
            { "txtPort", 5 }, { "txtName", 14 }, { "txtType", 5 } }));
    // findChildren() follows the object tree, not the screen, so the texts are sorted. Capitals
    // sort before small letters, which puts txtName ahead of txta1.
    texts.sort();
    QCOMPARE(texts,
        (QStringList {
            "txtName=Remote", "txtPort=80", "txtType=", "txta1=0", "txta2=0", "txta3=0", "txta4=0" }));
}

// White at the top, pale green at the bottom, in bands.
void tst_RemoteWindows::backgroundBands()
{
    Fixture f;
    const QImage image = f.window().grab().toImage();
    const int h = image.height();
    QCOMPARE(image.pixelColor(2, 0), QColor(255, 255, 255));
    // At a height of 347 this is 64 * 346 / 347 = 63 in whole numbers, so the bottom line has red
    // and blue at 255 - 63 = 192, with green staying at 255.
    const int last = 255 - (64 * (h - 1)) / h;
    QCOMPARE(image.pixelColor(2, h - 1), QColor(last, 255, last));
    // Whole-number division: at 173 of 347 the step is 31.
    QCOMPARE(h, 347);
    // 64 * 173 / 347 is 31.9 and is cut to 31, giving 255 - 31 = 224. Rounding would give 223, so
    // this line tells the two apart.
    QCOMPARE(image.pixelColor(2, 173), QColor(224, 255, 224));
}

// "Edit Remote" in the main window: the list opens over it, and after Done
// the main window lists the remote rows in store order, then discovers.
void tst_RemoteWindows::mainWindowListsStoreAfterDone()
{
    Fixture f(threeDevices);
    // The main window shares the fixture's link and platform but opens its own list window; the
    // fixture's window() is not called here, so no second list exists.
    frmOBlink main(f.link, f.test.platform);
    QVERIFY(main.Form_Load());
    // Stopping the timer keeps its ticks out of the broadcast count taken on the next line.
    main.timer()->stop();
    const int broadcasts = int(f.test.udp->sent.size());

    QStringList listed;
    // Scripts run in queue order and nest: this one handles the list, and its click on Add opens
    // the device dialog, which takes the second script. Queuing them the other way round would
    // hand each dialog the wrong one.
    f.test.modal.scripts << [&listed](QDialog &list) {
        auto *rows = list.findChild<QListWidget *>(QStringLiteral("lstRD"));
        const auto button
            = [&list](int i) { return list.findChild<QPushButton *>(QStringLiteral("cmdAction_%1").arg(i)); };
        rows->setCurrentRow(0);
        QTest::mouseClick(button(2), Qt::LeftButton); // remove Alpha
        QTest::mouseClick(button(0), Qt::LeftButton); // add
        // The click on Add returns only once the device dialog has closed, so Delta is already
        // listed.
        listed = Probe::rows(rows);
        Screenshot::take(list, QStringLiteral("frmRemoteDev"));
        QTest::mouseClick(button(3), Qt::LeftButton); // Done
    };
    f.test.modal.scripts << [](QDialog &dialog) {
        // The null button keeps the dialog open for the screenshot. The type is shown filled in
        // and then cleared, so Delta is saved with type "None"; address parts two and three keep
        // their starting 0, giving 172.0.0.9.
        dialogScript({ { "txta1", "172" }, { "txta4", "9" }, { "txtName", "Delta" }, { "txtType", "VD8" } },
            nullptr)(dialog);
        Screenshot::take(dialog, QStringLiteral("frmRemoteDeviceDialog"));
        dialog.findChild<QLineEdit *>(QStringLiteral("txtType"))->clear();
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdAction_0")), Qt::LeftButton);
    };
    QTest::mouseClick(main.findChild<QPushButton *>(QStringLiteral("cmdShowRemote")), Qt::LeftButton);

    QCOMPARE(f.test.modal.ran, (QStringList { "frmRemoteDev", "frmRemoteDeviceDialog" }));
    QCOMPARE(listed,
        (QStringList { "Name: Bravo  Type: VD8  (10.0.0.2:8080)", "Name: Charlie  Type: None  (10.0.0.3:81)",
            "Name: Delta  Type: None  (172.0.0.9:80)" }));
    // The main window words its rows differently from the list: one space before "Type:" and a
    // "[Remote]" mark at the end.
    QCOMPARE(Probe::rows(main.deviceList()),
        (QStringList { "Name: Bravo Type: VD8  (10.0.0.2:8080) -- [Remote]",
            "Name: Charlie Type: None  (10.0.0.3:81) -- [Remote]",
            "Name: Delta Type: None  (172.0.0.9:80) -- [Remote]" }));
    // Closing the list must start exactly one discovery.
    QCOMPARE(f.test.udp->sent.size(), broadcasts + 1);
    main.close();
}

// Widgets need a QApplication, which this macro creates. The moc output is included after it
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_RemoteWindows)
#include "tst_remotewindows.moc"
