// The site dialog over a real inventory file: New Site… and Edit Site… as
// the main window's Sites menu opens them, clicked and typed into as a user
// does.
#include "controls.h"
#include "fakes.h"
#include "inventory/frmSite.h"
#include "inventory/inventorysession.h"
#include "probes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Greenfield Farm (the current site) with Garden, and Depot with Well.
struct Fixture
{
    // Recording a sighting creates the site and its controller, each site at version 1. The switch
    // comes last so that every test starts with Greenfield Farm as the current site, whichever was
    // recorded last.
    Fixture()
        : session(dir.filePath(InventoryStore::fileName()), test.clock)
    {
        QVERIFY(session.open() == InventoryStore::OpenResult::Opened);
        QVERIFY(session.store().recordSightings(QStringLiteral("Greenfield Farm"),
            { { "Garden", "VD8", "198.18.0.11", 80, "broadcast" } }, test.clock.now()));
        QVERIFY(session.store().recordSightings(QStringLiteral("Depot"),
            { { "Well", "VD8", "198.18.0.20", 80, "broadcast" } }, test.clock.now()));
        QVERIFY(session.switchSite(QStringLiteral("Greenfield Farm")));
    }

    // Every site as "name|ranges|notes|version".
    QStringList sites()
    {
        // A site without ranges and notes reads "Depot|||1". The order is the store's own, and the
        // expected lists depend on it.
        QStringList out;
        for (const InventoryStore::Site &s : session.store().sites())
            out << QStringList { s.name, s.probeRanges, s.notes, QString::number(s.version) }.join(u'|');
        return out;
    }

    // Members are initialized in this order, and the session needs the directory's path and the
    // platform's clock, so it must stay last. It is also destroyed first, before its file is
    // removed.
    QTemporaryDir dir;
    TestPlatform test;
    InventorySession session;
};

// Replaces a box's text the way a user does: select all, type.
void retype(QWidget *box, const QString &text)
{
    // Works through key events alone, so it serves any text box. Typing an empty text would send
    // no keys and leave the old text selected, hence the Delete.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

} // namespace

// Each test builds its own Fixture as a local variable, so nothing is shared between them. It is
// already destroyed when cleanup() looks for windows left open.
class tst_SiteDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VERIFY_NO_WINDOW_LEFT(); }
    void editSite_renamesAndSavesRangesAndNotes();
    void newSite_becomesCurrentWithItsRanges();
    void refused_data();
    void refused();
};

// The current site renamed, with ranges and notes: the site keeps its
// controllers and stays current under its new name.
void tst_SiteDialog::editSite_renamesAndSavesRangesAndNotes()
{
    Fixture f;
    QStringList shown;
    // The script runs inside editSite() below, so it may capture the locals by reference.
    f.test.modal.scripts << [&](QDialog &dialog) {
        shown << dialog.windowTitle() << text(dialog, QStringLiteral("txtName"))
              << text(dialog, QStringLiteral("txtRanges"));
        retype(control<QLineEdit>(dialog, QStringLiteral("txtName")), QStringLiteral("Greenfield North"));
        // Plain typing is enough here, since the boxes start empty; the check of shown confirms it
        // for the ranges.
        QTest::keyClicks(
            control<QLineEdit>(dialog, QStringLiteral("txtRanges")), QStringLiteral("198.18.2.5-6"));
        // The notes look like markup on purpose: they must be stored and shown again as the very
        // characters typed.
        QTest::keyClicks(
            control<QPlainTextEdit>(dialog, QStringLiteral("txtNotes")), QStringLiteral("<b>Gate</b> 4711"));
        click(dialog, QStringLiteral("cmdOK"));
    };
    QVERIFY(editSite(f.session, QStringLiteral("Greenfield Farm"), f.test.platform, nullptr));
    QCOMPARE(f.test.modal.ran, QStringList { "frmSite" });
    QCOMPARE(shown, (QStringList { "Edit Site", "Greenfield Farm", "" }));
    QVERIFY(f.test.prompt.shown.isEmpty());
    // Renamed, then its details: two edits, each over the version before.
    QCOMPARE(f.sites(), (QStringList { "Depot|||1", "Greenfield North|198.18.2.5-6|<b>Gate</b> 4711|3" }));
    QCOMPARE(f.session.site(), QStringLiteral("Greenfield North"));
    QCOMPARE(f.session.siteLine(), QStringLiteral("Site: Greenfield North"));
    QCOMPARE(f.session.siteProbeRanges(), QStringLiteral("198.18.2.5-6"));
    QCOMPARE(f.session.siteControllers().size(), 1);
    QCOMPARE(f.session.store().lastUsedSite(), QStringLiteral("Greenfield North"));

    // Opened again, the boxes hold what was saved; OK with nothing changed
    // writes nothing.
    f.test.modal.scripts << [&](QDialog &dialog) {
        // Assigned, not appended, so the three values of the first opening are dropped.
        shown = QStringList { text(dialog, QStringLiteral("txtRanges")),
            control<QPlainTextEdit>(dialog, QStringLiteral("txtNotes"))->toPlainText() };
        click(dialog, QStringLiteral("cmdOK"));
    };
    // OK counts as accepted even without a change, so this is true as well; that nothing was
    // written shows in the version, which stays at 3.
    QVERIFY(editSite(f.session, QStringLiteral("Greenfield North"), f.test.platform, nullptr));
    QCOMPARE(shown, (QStringList { "198.18.2.5-6", "<b>Gate</b> 4711" }));
    QCOMPARE(f.sites(), (QStringList { "Depot|||1", "Greenfield North|198.18.2.5-6|<b>Gate</b> 4711|3" }));
}

// An empty site name passed to editSite() asks for a new site. The title and the empty name box
// confirm that this path was taken.
void tst_SiteDialog::newSite_becomesCurrentWithItsRanges()
{
    Fixture f;
    QString title;
    f.test.modal.scripts << [&](QDialog &dialog) {
        title = dialog.windowTitle();
        QCOMPARE(text(dialog, QStringLiteral("txtName")), QString());
        // The spaces are deliberate: "  Orchard   Lane " must be saved as "Orchard Lane", with the
        // ends trimmed and the inner run reduced to one space.
        QTest::keyClicks(
            control<QLineEdit>(dialog, QStringLiteral("txtName")), QStringLiteral("  Orchard   Lane "));
        QTest::keyClicks(control<QLineEdit>(dialog, QStringLiteral("txtRanges")),
            QStringLiteral("198.18.3.0/24 198.18.2.7"));
        // Enter takes the default button, OK.
        QTest::keyClick(control<QLineEdit>(dialog, QStringLiteral("txtRanges")), Qt::Key_Return);
    };
    QVERIFY(editSite(f.session, QString(), f.test.platform, nullptr));
    QCOMPARE(title, QStringLiteral("New Site"));
    // The new site already stands at version 2, one more than the sites that were only recorded,
    // and the other two are untouched.
    QCOMPARE(f.sites(),
        (QStringList { "Depot|||1", "Greenfield Farm|||1", "Orchard Lane|198.18.3.0/24 198.18.2.7||2" }));
    QCOMPARE(f.session.site(), QStringLiteral("Orchard Lane"));
    QCOMPARE(f.session.store().lastUsedSite(), QStringLiteral("Orchard Lane"));
}

// Each row is one input that OK must refuse, with the exact message and the name of the box that
// must then have the focus.
void tst_SiteDialog::refused_data()
{
    QTest::addColumn<QString>("site"); // empty: New Site…
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // Three spaces count as no name.
    QTest::newRow("a new site without a name") << ""
                                               << "   "
                                               << ""
                                               << "Give the site a name."
                                               << "txtName";
    QTest::newRow("a new site with another site's name") << ""
                                                         << "Depot"
                                                         << ""
                                                         << "There is a site named \"Depot\" already."
                                                         << "txtName";
    // The same rule as for a new site, reached through the rename.
    QTest::newRow("a rename to another site's name") << "Greenfield Farm"
                                                     << "Depot"
                                                     << ""
                                                     << "There is a site named \"Depot\" already."
                                                     << "txtName";
    QTest::newRow("a range that cannot be read is named")
        << "Greenfield Farm"
        << "Greenfield Farm"
        << "198.18.2.5, 198.18.2.300"
        << "The probe ranges cannot be saved. Cannot read \"198.18.2.300\": give an address such as "
           "192.168.2.7, "
           "a range such as 192.168.2.10-20 or 192.168.2.10-192.168.3.40, or a network such as "
           "192.168.2.0/24."
        << "txtRanges";
    QTest::newRow("a range that ends before it starts")
        << "Greenfield Farm"
        << "Greenfield Farm"
        << "198.18.2.20-10"
        << "The probe ranges cannot be saved. Cannot read \"198.18.2.20-10\": the range ends before it "
           "starts."
        << "txtRanges";
    // The prefix 8 lies below the lowest allowed, 16; the /24 in the new site test is accepted.
    QTest::newRow("a network too wide") << ""
                                        << "Orchard Lane"
                                        << "10.0.0.0/8"
                                        << "The probe ranges cannot be saved. Cannot read \"10.0.0.0/8\": a "
                                           "network's prefix runs from /16 to /32."
                                        << "txtRanges";
}

// OK refuses with a message and the box to mend focused; the dialog stays
// open, and Escape then closes it as Cancel does: nothing is written.
void tst_SiteDialog::refused()
{
    QFETCH(QString, site);
    QFETCH(QString, name);
    QFETCH(QString, ranges);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    // Built anew for every row, so no row sees what another left behind.
    Fixture f;
    const QStringList before = f.sites();
    QString focused;
    bool stayedOpen = false;
    f.test.modal.scripts << [&](QDialog &dialog) {
        // The name box is filled when an existing site is edited, so it is retyped; the ranges box
        // starts empty in both cases.
        retype(control<QLineEdit>(dialog, QStringLiteral("txtName")), name);
        QTest::keyClicks(control<QLineEdit>(dialog, QStringLiteral("txtRanges")), ranges);
        click(dialog, QStringLiteral("cmdOK"));
        // Accepting would hide the dialog and set its result to Accepted, so both are checked.
        // They must be read before Escape, which closes the dialog.
        stayedOpen = dialog.isVisible() && dialog.result() == QDialog::Rejected;
        // focusWidget() is null when no child has had the focus; the empty name then fails the
        // comparison below instead of crashing.
        focused = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    QVERIFY(!editSite(f.session, site, f.test.platform, nullptr));
    QVERIFY(stayedOpen);
    // The whole list is compared, so there is exactly one message: leaving with Escape asks
    // nothing, even with typed text in the boxes.
    QCOMPARE(f.test.prompt.texts(), QStringList { message });
    QCOMPARE(f.test.prompt.shown.first().icon, Prompt::Exclamation);
    QCOMPARE(f.test.prompt.shown.first().title,
        site.isEmpty() ? QStringLiteral("New Site") : QStringLiteral("Edit Site"));
    QCOMPARE(focused, focus);
    QCOMPARE(f.sites(), before);
    // A refused new site must not become the current one either.
    QCOMPARE(f.session.site(), QStringLiteral("Greenfield Farm"));
}

QTEST_MAIN(tst_SiteDialog)
#include "tst_sitedialog.moc"
