/*
 * Tests how OutsideText prepares strings for labels and list rows, then opens whole windows filled
 * with such strings. The window test opens each named window twice, first with a six-character
 * value and then with 10,000 characters, and takes the first opening as the measure for the
 * second. No sizes are written down here, so a layout may change freely as long as both openings
 * agree. After the geometry it looks into the controls that carry the value, as labels, tables or
 * lists.
 */
#include "platform/uioutsidetext.h"
#include "probes.h"
#include "windowset.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

// Texts from controllers, discovery replies and data files may be of any
// length: a window shows them within the room it has and keeps its shape.
namespace {

// 10,000 characters with a control character in them, as a controller could
// give them.
QString longValue()
{
    // The parts add up to 4 + 1 + 9995 = 10,000 characters. The run of W has no blank, so word
    // wrapping finds no place to break it.
    return QStringLiteral("Long") + QChar(0x07) + QString(9995, QLatin1Char('W'));
}

const QString shortValue = QStringLiteral("Garden");

// Where every visible button of the window is, in window coordinates.
QMap<QString, QRect> buttons(QWidget &window)
{
    // Keyed by object name, so buttons without a name share the empty key and the last one found
    // replaces the others. QMap keeps its keys sorted, which lets two key lists be compared
    // directly.
    QMap<QString, QRect> out;
    for (QAbstractButton *b : window.findChildren<QAbstractButton *>()) {
        // isVisibleTo() asks whether the button would show if the window did, so the window itself
        // need not be on screen.
        if (b->isVisibleTo(&window))
            out.insert(b->objectName(), QRect(b->mapTo(&window, QPoint(0, 0)), b->size()));
    }
    return out;
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class tst_OutsideText : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void shownText_data();
    void shownText();
    void longValue_keepsTheWindow_data();
    void longValue_keepsTheWindow();
};

void tst_OutsideText::cleanup()
{
    VERIFY_NO_WINDOW_LEFT();
}

void tst_OutsideText::shownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QStringLiteral("Garden (198.18.0.11)")
                           << QStringLiteral("Garden (198.18.0.11)");
    // One blank per character, not one per line break: CR and LF give two, so six characters stay
    // six.
    QTest::newRow("tab CR LF") << QStringLiteral("a\tb\r\nc") << QStringLiteral("a b  c");
    QTest::newRow("NUL and DEL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") + QChar(0x7f)
                                 << QStringLiteral("a b ");
    // The explicit QString makes the additions a string concatenation, as the first operands are
    // all QChar.
    QTest::newRow("C1 and separators") << QString(QChar(0x85)) + QChar(0x2028) + QChar(0x2029)
            + QStringLiteral("x") << QStringLiteral("   x");
    QTest::newRow("markup stays text") << QStringLiteral("<b>Pump</b>") << QStringLiteral("<b>Pump</b>");
}

// The whole text as the tooltip and the description give it, and a label's
// text while it is not on screen.
void tst_OutsideText::shownText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(OutsideText::shown(text), shown);
    QLabel label;
    OutsideText::setText(label, text);
    QCOMPARE(label.toolTip(), shown);
    QCOMPARE(label.accessibleDescription(), shown);
    QCOMPARE(label.text(), shown);
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QListWidget list;
    // Set up before the row is added. The list passed to the constructor takes ownership of the
    // item, so it is not deleted here.
    OutsideText::boundRows(list);
    auto *row = new QListWidgetItem(&list);
    OutsideText::setRow(*row, text);
    // The row's text is the raw string while its tooltip is the cleaned one, so "a\tb\r\nc" still
    // has its tab in text() and reads "a b  c" in the tooltip.
    QCOMPARE(row->text(), text); // kept as given
    QCOMPARE(row->toolTip(), shown);
    QCOMPARE(row->data(Qt::AccessibleDescriptionRole).toString(), shown);
}

void tst_OutsideText::longValue_keepsTheWindow_data()
{
    // The controls that show the outside text; a list shows it in a row.
    QTest::addColumn<QString>("name");
    // Object names looked up inside the window; the test tries each as a label, then a table, then
    // a list.
    QTest::addColumn<QStringList>("carriers");
    QTest::newRow("main") << "main" << QStringList { "lstdevices" };
    QTest::newRow("login") << "login" << QStringList { "Label2" };
    QTest::newRow("config") << "config" << QStringList { "lblsversion", "lblaversion" };
    QTest::newRow("controllertest") << "controllertest"
                                    << QStringList { "lblDevName", "lblRelayName_0", "lblRelayName_7" };
    QTest::newRow("systemtest") << "systemtest" << QStringList { "lblDevName" };
    QTest::newRow("remotelist") << "remotelist" << QStringList { "lstRD" };
    QTest::newRow("servicetest") << "servicetest"
                                 << QStringList { "lblHostName", "lbldevname", "lblaccount" };
    QTest::newRow("backuphistory") << "backuphistory" << QStringList { "lblController" };
    QTest::newRow("restore") << "restore" << QStringList { "lblBackup", "tblPreview" };
    QTest::newRow("driftchanges") << "driftchanges" << QStringList { "lblSummary", "tblChanges" };
    QTest::newRow("audithistory") << "audithistory" << QStringList { "tblHistory" };
    QTest::newRow("applyprofile") << "applyprofile" << QStringList { "tblPreview" };
    QTest::newRow("rotatepassword") << "rotatepassword" << QStringList { "tblResults" };
    QTest::newRow("makeprofile") << "makeprofile" << QStringList { "lblSource", "lblValue_0", "lblValue_1" };
}

// Filled with a 10,000-character value, a window has the size and the
// buttons it has with a short one, every button inside it; the whole value
// is in the tooltip of the control that shows it.
void tst_OutsideText::longValue_keepsTheWindow()
{
    QFETCH(QString, name);
    QFETCH(QStringList, carriers);

    QSize shortSize;
    QMap<QString, QRect> shortButtons;
    {
        // The inner scope ends the first set before the second is built, so the size and the
        // button places are copied out of it.
        WindowSet set(shortValue);
        QWidget *w = set.open(name);
        QVERIFY(w);
        shortSize = w->size();
        shortButtons = buttons(*w);
    }
    // With no buttons in either window, the comparisons below would pass without checking
    // anything.
    QVERIFY(!shortButtons.isEmpty());

    const QString value = longValue();
    QCOMPARE(value.size(), 10000);
    const QString whole = OutsideText::shown(value);
    WindowSet set(value);
    QWidget *w = set.open(name);
    QVERIFY(w);
    // Opening the window must not have raised a message; if it did, the texts appear in the
    // failure.
    QVERIFY2(set.test.prompt.shown.isEmpty(), qPrintable(set.test.prompt.texts().join(u'|')));
    QCOMPARE(w->size(), shortSize);
    QVERIFY(!w->findChild<QScrollArea *>(QStringLiteral("windowFitScroll")));
    const QMap<QString, QRect> longButtons = buttons(*w);
    // Compared before the loop because value() would return an empty rectangle for a button
    // missing from the first opening.
    QCOMPARE(longButtons.keys(), shortButtons.keys());
    for (auto it = longButtons.cbegin(); it != longButtons.cend(); ++it) {
        const QRect before = shortButtons.value(it.key());
        QVERIFY2(it.value() == before,
            qPrintable(
                QStringLiteral("%1 at %2, was %3").arg(it.key(), describe(it.value()), describe(before))));
        QVERIFY2(
            w->rect().contains(it.value()), qPrintable(it.key() + QStringLiteral(" outside the window")));
    }

    for (const QString &carrier : carriers) {
        if (auto *label = w->findChild<QLabel *>(carrier)) {
            // contains() and not equality, so a control may put other words around the value.
            QVERIFY2(label->toolTip().contains(whole), qPrintable(carrier));
            QVERIFY2(label->accessibleDescription().contains(whole), qPrintable(carrier));
            // What fits, ended by an ellipsis, within the label.
            QVERIFY2(label->text().endsWith(QChar(0x2026)),
                qPrintable(carrier + QLatin1Char(' ') + label->text() + describe(label->geometry())));
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
            continue;
        }
        if (auto *table = w->findChild<QTableWidget *>(carrier)) {
            // A cell holds it, elided within a column narrower than the
            // view.
            bool found = false;
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column = 0; column < table->columnCount(); ++column) {
                    const QTableWidgetItem *cell = table->item(row, column);
                    // item() is null for a cell that was never filled.
                    if (!cell || !cell->toolTip().contains(whole))
                        continue;
                    found = true;
                    QVERIFY2(table->columnWidth(column) < table->viewport()->width(),
                        qPrintable(QStringLiteral("%1 column %2 is %3 wide")
                                       .arg(carrier)
                                       .arg(column)
                                       .arg(table->columnWidth(column))));
                }
            }
            // Without this, a table in which no cell carries the value would pass.
            QVERIFY2(found, qPrintable(carrier));
            continue;
        }
        auto *list = w->findChild<QListWidget *>(carrier);
        QVERIFY2(list, qPrintable(carrier));
        // A maximum of 0 means there is nothing to scroll to sideways, so no row is wider than the
        // view.
        QVERIFY(list->horizontalScrollBar()->maximum() == 0);
        bool found = false;
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem *row = list->item(i);
            if (row->toolTip().contains(whole)) {
                found = true;
                QVERIFY(row->data(Qt::AccessibleDescriptionRole).toString().contains(whole));
                QVERIFY(list->visualItemRect(row).right() <= list->viewport()->rect().right());
            }
        }
        QVERIFY2(found, qPrintable(carrier));
    }
}

// Creates a QApplication, which the widgets here need.
QTEST_MAIN(tst_OutsideText)
#include "tst_outsidetext.moc"
