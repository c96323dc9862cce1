// Walks every window of the program as a keyboard and screen-reader user
// meets it: every control has a name a screen reader can say, the window
// reports its role, Tab visits the controls in the order of the layout, Esc
// closes a window the way its Cancel (or close) button does, and Enter on a
// device row does what a double-click does.
#include "state/modbrowserlink.h"
#include "probes.h"
#include "windowset.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

namespace {

// What each window is expected to do with the keyboard.
struct Expected
{
    QString window;
    // The controls Tab visits, in order, starting from the first; the chain
    // closes after the last. Option buttons that exclude each other are one
    // stop, written "a|b": Tab visits one of them (Qt's rule: the one that
    // last had the focus) and the arrow keys move within the group.
    QStringList tabOrder;
    // The control that has the focus when the window opens; empty: not checked.
    QString focusOnOpen;
    // The window's default button (Enter); empty: the window has none.
    QString defaultButton;
    // Esc closes the window. escapeButton: the button whose click Esc stands
    // for; empty for a dialog (Esc rejects it, as its Cancel does) or a window
    // whose only way out is the close box.
    bool closesOnEscape = true;
    QString escapeButton;
};

QStringList numbered(const QString &pattern, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << pattern.arg(i);
    return out;
}

QStringList octetBoxes()
{
    QStringList out;
    for (const char *row : { "txtipaddress_%1", "txtnm_%1", "txtgw_%1", "txtdns_%1" })
        out << numbered(QString::fromLatin1(row), 4);
    return out;
}

QStringList relaySwitches()
{
    QStringList out;
    for (int i = 0; i < 8; ++i)
        out << QStringLiteral("optON_%1|optOFF_%1").arg(i);
    return out;
}

const QList<Expected> &expectations()
{
    static const QList<Expected> list {
        { QStringLiteral("main"),
            { QStringLiteral("lstdevices"), QStringLiteral("cmdAction_2"), QStringLiteral("cmdAction_3"),
                QStringLiteral("cmdAction_5"), QStringLiteral("cmdAction_1"), QStringLiteral("cmdShowRemote"),
                QStringLiteral("cmdbc") },
            QStringLiteral("cmdAction_2"), {}, false, {} },
        { QStringLiteral("login"),
            { QStringLiteral("txtPassword"), QStringLiteral("cmdOK"), QStringLiteral("cmdCancel") },
            QStringLiteral("txtPassword"), QStringLiteral("cmdOK"), true, {} },
        { QStringLiteral("config"),
            QStringList { QStringLiteral("txtdname"), QStringLiteral("optOpMode_0|optOpMode_1|optOpMode_2"),
                QStringLiteral("txthost"), QStringLiteral("txtaccount"), QStringLiteral("chkdhcp"),
                QStringLiteral("txthport") }
                + octetBoxes()
                + QStringList { QStringLiteral("cmdAction_0"), QStringLiteral("cmdAction_3"),
                    QStringLiteral("cmdAction_1"), QStringLiteral("cmdAction_4"),
                    QStringLiteral("cmdSaveFile"), QStringLiteral("cmdLoadFile"), QStringLiteral("cmdAction_2") },
            QStringLiteral("txtdname"), {}, true, QStringLiteral("cmdAction_2") },
        { QStringLiteral("changepassword"),
            { QStringLiteral("txtPassword_0"), QStringLiteral("txtPassword_1"), QStringLiteral("cmdAction_0"),
                QStringLiteral("cmdAction_1") },
            QStringLiteral("txtPassword_0"), QStringLiteral("cmdAction_1"), true, {} },
        { QStringLiteral("controllertest"),
            QStringList { QStringLiteral("optmins|optsecs"), QStringLiteral("cmdAct_3") }
                + numbered(QStringLiteral("txtRtime_%1"), 8)
                + QStringList { QStringLiteral("cmdAct_4"), QStringLiteral("cmdAct_5"),
                    QStringLiteral("cmdAct_0"), QStringLiteral("cmdAct_1"), QStringLiteral("cmdAct_2") },
            {}, {}, true, QStringLiteral("cmdAct_3") },
        { QStringLiteral("namerelays"),
            numbered(QStringLiteral("txtRname_%1"), 8)
                + QStringList { QStringLiteral("cmdAction_0"), QStringLiteral("cmdAction_1") },
            QStringLiteral("txtRname_0"), QStringLiteral("cmdAction_0"), true, {} },
        { QStringLiteral("directrelay"), QStringList { QStringLiteral("cmdAction_1") } + relaySwitches(), {},
            {}, true, {} },
        { QStringLiteral("systemtest"),
            { QStringLiteral("txtZones"), QStringLiteral("txtCycles"), QStringLiteral("txtminOn"),
                QStringLiteral("cmdRun"), QStringLiteral("cmdCancel"), QStringLiteral("txtLog"),
                QStringLiteral("cmdfinished") },
            {}, {}, true, QStringLiteral("cmdfinished") },
        { QStringLiteral("remotelist"),
            { QStringLiteral("lstRD"), QStringLiteral("cmdAction_0"), QStringLiteral("cmdAction_1"),
                QStringLiteral("cmdAction_2"), QStringLiteral("cmdAction_3"), QStringLiteral("cmdFind") },
            {}, {}, true, {} },
        { QStringLiteral("remotedialog"),
            { QStringLiteral("txta1"), QStringLiteral("txta2"), QStringLiteral("txta3"),
                QStringLiteral("txta4"), QStringLiteral("txtPort"), QStringLiteral("txtName"),
                QStringLiteral("txtType"), QStringLiteral("cmdAction_0"), QStringLiteral("cmdAction_1") },
            QStringLiteral("txta1"), QStringLiteral("cmdAction_0"), true, {} },
        { QStringLiteral("findbyaddress"),
            { QStringLiteral("txtRanges"), QStringLiteral("cmdFind"), QStringLiteral("cmdCancel"),
                QStringLiteral("lstFound"), QStringLiteral("cmdAdd") },
            QStringLiteral("txtRanges"), QStringLiteral("cmdFind"), true, {} },
        { QStringLiteral("servicetest"),
            { QStringLiteral("cmdAction_0"), QStringLiteral("cmdAction_1"), QStringLiteral("cmdAction_4") },
            {}, {}, true, {} },
        { QStringLiteral("backupall"), { QStringLiteral("cmdCancel") }, QStringLiteral("cmdCancel"), {}, true, {} },
        // The row buttons wait for a row, so Tab passes them.
        { QStringLiteral("inventory"),
            { QStringLiteral("txtFilter"), QStringLiteral("cboStatus"), QStringLiteral("tblInventory"),
                QStringLiteral("cmdCheckAll"), QStringLiteral("cmdApplyProfile"),
                QStringLiteral("cmdRotatePassword"), QStringLiteral("cmdRestore"), QStringLiteral("cmdSiteReport"), QStringLiteral("cmdAuditLog"),
                QStringLiteral("cmdExport"), QStringLiteral("cmdClose") },
            QStringLiteral("txtFilter"), {}, true, {} },
        // The newest backup is selected, so its buttons are live.
        { QStringLiteral("backuphistory"),
            { QStringLiteral("tblBackups"), QStringLiteral("cmdSaveFile"), QStringLiteral("cmdLoad"),
                QStringLiteral("cmdRestore"), QStringLiteral("cmdClose") },
            QStringLiteral("tblBackups"), {}, true, {} },
        { QStringLiteral("driftchanges"), { QStringLiteral("tblChanges"), QStringLiteral("cmdClose") },
            QStringLiteral("tblChanges"), QStringLiteral("cmdClose"), true, {} },
        { QStringLiteral("audithistory"),
            { QStringLiteral("tblHistory"), QStringLiteral("cmdExport"), QStringLiteral("cmdClose") },
            QStringLiteral("tblHistory"), {}, true, {} },
        { QStringLiteral("applyprofile"),
            { QStringLiteral("cmdChoose"), QStringLiteral("tblPreview"), QStringLiteral("chkStopAtFailure"),
                QStringLiteral("cmdApply"), QStringLiteral("cmdCancel") },
            {}, {}, true, {} },
        { QStringLiteral("rotatepassword"),
            { QStringLiteral("txtPassword_0"), QStringLiteral("txtPassword_1"), QStringLiteral("tblResults"),
                QStringLiteral("chkStopAtFailure"), QStringLiteral("cmdChange"), QStringLiteral("cmdCancel") },
            QStringLiteral("txtPassword_0"), {}, true, {} },
        // Save waits for a ticked field, so Tab passes it.
        { QStringLiteral("makeprofile"),
            { QStringLiteral("chkField_0"), QStringLiteral("chkField_1"), QStringLiteral("chkField_2"),
                QStringLiteral("chkField_3"), QStringLiteral("chkField_4"), QStringLiteral("chkField_5"),
                QStringLiteral("cmdCancel") },
            {}, {}, true, {} },
        // Read: the preview and the address choice, which has no default,
        // so Restore waits for it and Tab passes it.
        { QStringLiteral("restore"),
            { QStringLiteral("cmdFile"), QStringLiteral("txtAddress"), QStringLiteral("txtPort"),
                QStringLiteral("cmdRead"), QStringLiteral("tblPreview"),
                QStringLiteral("optKeepAddress|optTakeAddress"), QStringLiteral("cmdCancel") },
            {}, {}, true, {} },
        { QStringLiteral("site"),
            { QStringLiteral("txtName"), QStringLiteral("txtRanges"), QStringLiteral("txtNotes"),
                QStringLiteral("cmdOK"), QStringLiteral("cmdCancel") },
            QStringLiteral("txtName"), QStringLiteral("cmdOK"), true, {} },
        { QStringLiteral("teaminventory"),
            { QStringLiteral("txtUrl"), QStringLiteral("cmdOK"), QStringLiteral("cmdCancel") },
            QStringLiteral("txtUrl"), QStringLiteral("cmdOK"), true, {} },
        { QStringLiteral("quitwait"), { QStringLiteral("cmdQuitNow") }, QStringLiteral("cmdQuitNow"),
            QStringLiteral("cmdQuitNow"), true, QStringLiteral("cmdQuitNow") },
    };
    return list;
}

const Expected &expected(const QString &window)
{
    for (const Expected &e : expectations()) {
        if (e.window == window)
            return e;
    }
    qFatal("no expectations for window %s", qPrintable(window));
}

// The widgets a user works with: everything that takes input, plus the
// relay indicators, which show a state.
bool isControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QPlainTextEdit *>(w)
        || qobject_cast<const QTextEdit *>(w) || w->inherits("RelayIndicator");
}

QString accessibleText(QWidget *w, QAccessible::Text which)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(which) : QString();
}

// The stop of an expected tab order that a control belongs to: the control
// itself, or the group of options it is one of.
QString stopOf(const QStringList &order, const QString &control)
{
    for (const QString &stop : order) {
        if (stop.split(QLatin1Char('|')).contains(control))
            return stop;
    }
    return control;
}

// The first control of a stop.
QString firstOf(const QString &stop)
{
    return stop.section(QLatin1Char('|'), 0, 0);
}

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

} // namespace

class WindowWalk : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void controlsNamedAndWindowRole_data() { everyWindow(); }
    void controlsNamedAndWindowRole();
    void relayIndicatorsTellTheirState();
    void tabOrderFollowsLayout_data() { everyWindow(); }
    void tabOrderFollowsLayout();
    void openingFocusAndDefaultButton_data() { everyWindow(); }
    void openingFocusAndDefaultButton();
    void escapeActsAsCancel_data() { everyWindow(); }
    void escapeActsAsCancel();
    void enterOnDeviceRow_data();
    void enterOnDeviceRow();

private:
    void everyWindow();
    // Opens the named window and makes it the active window.
    QWidget *openActive(const QString &name);

    std::unique_ptr<WindowSet> m_set;
};

void WindowWalk::everyWindow()
{
    QTest::addColumn<QString>("window");
    for (const QString &name : WindowSet::names())
        QTest::newRow(qPrintable(name)) << name;
}

QWidget *WindowWalk::openActive(const QString &name)
{
    m_set = std::make_unique<WindowSet>();
    QWidget *window = m_set->open(name);
    if (!window)
        return nullptr;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

void WindowWalk::cleanup()
{
    m_set.reset();
    VERIFY_NO_WINDOW_LEFT();
}

void WindowWalk::controlsNamedAndWindowRole()
{
    QFETCH(QString, window);
    QWidget *w = openActive(window);
    QVERIFY(w);

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    QVERIFY(iface);
    const QAccessible::Role role = qobject_cast<QDialog *>(w) ? QAccessible::Dialog : QAccessible::Window;
    QCOMPARE(iface->role(), role);
    QVERIFY(!iface->text(QAccessible::Name).isEmpty());

    QStringList unnamed;
    int controls = 0;
    for (QWidget *child : w->findChildren<QWidget *>()) {
        if (!isControl(child) || !child->isVisibleTo(w))
            continue;
        ++controls;
        if (accessibleText(child, QAccessible::Name).trimmed().isEmpty())
            unnamed << child->objectName();
    }
    QVERIFY(controls > 0);
    QVERIFY2(unnamed.isEmpty(),
        qPrintable(QStringLiteral("no accessible name: ") + unnamed.join(QLatin1Char(' '))));
}

void WindowWalk::relayIndicatorsTellTheirState()
{
    QWidget *w = openActive(QStringLiteral("directrelay"));
    QVERIFY(w);
    // The controller reports relays 1 and 3 on.
    m_set->test.http->answers << FakeHttpFetch::body(
        QStringLiteral("cs: OK<br>os: RD<br>rn: 0<br>rs: 10100000<br>"));
    auto *status = w->findChild<QAbstractButton *>(QStringLiteral("cmdAction_1"));
    QVERIFY(status);
    status->click();

    QStringList said;
    for (int i = 0; i < 8; ++i) {
        auto *led = w->findChild<QWidget *>(QStringLiteral("shpLed_%1").arg(i));
        QVERIFY(led);
        said << accessibleText(led, QAccessible::Name) + QStringLiteral(", ")
                + accessibleText(led, QAccessible::Description);
    }
    const QStringList expected {
        QStringLiteral("Relay 1, on"),
        QStringLiteral("Relay 2, off"),
        QStringLiteral("Relay 3, on"),
        QStringLiteral("Relay 4, off"),
        QStringLiteral("Relay 5, off"),
        QStringLiteral("Relay 6, off"),
        QStringLiteral("Relay 7, off"),
        QStringLiteral("Relay 8, off"),
    };
    QCOMPARE(said, expected);
}

void WindowWalk::tabOrderFollowsLayout()
{
    QFETCH(QString, window);
    QWidget *w = openActive(window);
    QVERIFY(w);
    const QStringList order = expected(window).tabOrder;

    QWidget *first = w->findChild<QWidget *>(firstOf(order.first()));
    QVERIFY(first);
    first->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), first->objectName());

    // Around the chain once: back at the first control.
    QStringList visited { order.first() };
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << stopOf(order, focusName());
    }
    QCOMPARE(visited, order + QStringList { order.first() });

    // Shift+Tab walks it backwards.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(stopOf(order, focusName()), order.last());
}

void WindowWalk::openingFocusAndDefaultButton()
{
    QFETCH(QString, window);
    QWidget *w = openActive(window);
    QVERIFY(w);
    const Expected &e = expected(window);
    if (!e.focusOnOpen.isEmpty())
        QCOMPARE(focusName(), e.focusOnOpen);

    QStringList defaults;
    for (QPushButton *button : w->findChildren<QPushButton *>()) {
        if (button->isDefault())
            defaults << button->objectName();
    }
    QCOMPARE(defaults, e.defaultButton.isEmpty() ? QStringList() : QStringList { e.defaultButton });
}

void WindowWalk::escapeActsAsCancel()
{
    QFETCH(QString, window);
    const Expected &e = expected(window);
    QWidget *w = openActive(window);
    QVERIFY(w);
    // Esc pressed in the first control of the window, a text box in most.
    QWidget *from = w->findChild<QWidget *>(firstOf(e.tabOrder.first()));
    QVERIFY(from);
    from->setFocus(Qt::TabFocusReason);

    std::unique_ptr<QSignalSpy> clicked;
    if (!e.escapeButton.isEmpty()) {
        auto *button = w->findChild<QAbstractButton *>(e.escapeButton);
        QVERIFY(button);
        clicked = std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
    }
    auto *dialog = qobject_cast<QDialog *>(w);
    if (dialog)
        dialog->setResult(QDialog::Accepted);

    QTest::keyClick(from, Qt::Key_Escape);

    if (!e.closesOnEscape) {
        QVERIFY(w->isVisible());
        return;
    }
    QVERIFY(!w->isVisible());
    if (clicked)
        QCOMPARE(clicked->count(), 1);
    if (dialog)
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void WindowWalk::enterOnDeviceRow_data()
{
    QTest::addColumn<int>("row"); // the selected row; -1: none selected
    QTest::addColumn<bool>("emptyList");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opened"); // the device whose window was asked for; empty: none

    QTest::newRow("Return on the second row")
        << 1 << false << int(Qt::Key_Return) << QStringLiteral("Orchard");
    QTest::newRow("keypad Enter on the first row")
        << 0 << false << int(Qt::Key_Enter) << QStringLiteral("Garden");
    // The list gives its first row the focus when it gets the focus itself.
    QTest::newRow("Return on the focused row, none selected")
        << -1 << false << int(Qt::Key_Return) << QStringLiteral("Garden");
    QTest::newRow("Return in an empty list") << -1 << true << int(Qt::Key_Return) << QString();
}

void WindowWalk::enterOnDeviceRow()
{
    QFETCH(int, row);
    QFETCH(bool, emptyList);
    QFETCH(int, key);
    QFETCH(QString, opened);
    QWidget *w = openActive(QStringLiteral("main"));
    QVERIFY(w);
    auto *list = w->findChild<QListWidget *>(QStringLiteral("lstdevices"));
    QVERIFY(list);
    QCOMPARE(list->count(), 2);
    if (emptyList)
        list->clear();
    list->setCurrentRow(row);
    list->setFocus(Qt::TabFocusReason);
    m_set->link.session.deviceName.clear();
    m_set->test.prompt.clear();

    // The configuration window opens through the login window, which the
    // fake runner cancels: the window closes again at once.
    QTest::keyClick(list, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    QCOMPARE(m_set->test.prompt.texts(), QStringList());
    if (opened.isEmpty()) {
        QCOMPARE(m_set->test.modal.ran, QStringList());
        return;
    }
    QCOMPARE(m_set->test.modal.ran, QStringList { QStringLiteral("frmLogin") });
    QCOMPARE(m_set->link.session.deviceName, opened);
    QVERIFY(w->isVisible());
}

QTEST_MAIN(WindowWalk)
#include "tst_windowwalk.moc"
