#include "common/languages.h"
#include "platform/uiwindowfit.h"
#include "probes.h"
#include "windowset.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QtTest>
#include <algorithm>

// Runs with large text (font DPI 144 without scaling, set by the build's
// test entry); windowSizes also runs at the default font. The build's entries
// pin the fonts to DejaVu; with other fonts only what does not depend on
// them is asserted.
namespace {

// Only DejaVu is installed: the fonts the window sizes were measured with.
bool pinnedFonts()
{
    const QStringList families = QFontDatabase::families();
    return !families.isEmpty()
        && std::all_of(families.begin(), families.end(),
            [](const QString &family) { return family.startsWith(QLatin1String("DejaVu ")); });
}

// The windows that take their screen from the platform; the others (small
// dialogs without one) use the screen they are on.
const QStringList onPlatformScreen { "main", "config", "controllertest", "namerelays", "directrelay",
    "systemtest", "remotelist", "servicetest", "inventory", "backuphistory", "applyprofile",
    "rotatepassword", "makeprofile", "restore" };

QString describe(const QWidget *w)
{
    const QRect g = w->geometry();
    return QStringLiteral("%1 \"%2\" %3,%4 %5x%6")
        .arg(w->objectName(), w->property("text").toString())
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height());
}

QString plain(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// The room the text of a label, button or option needs.
QSize textNeed(const QWidget *w, const QString &text, bool wrap, bool rich, int width)
{
    const QFontMetrics fm = w->fontMetrics();
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(w->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (wrap)
            doc.setTextWidth(width);
        return QSize(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height())));
    }
    if (wrap)
        return fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).size();
    return fm.boundingRect(QRect(0, 0, 100000, 100000), 0, text).size();
}

// Every visible caption whose text does not fit its control.
QStringList clipped(QWidget &window)
{
    QStringList out;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window))
            continue;
        QSize room;
        QSize need;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().isEmpty())
                continue;
            const bool rich = label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            const QRect inside = label->contentsRect();
            const int indent = label->indent() > 0 ? label->indent() : 0;
            room = QSize(inside.width() - indent, inside.height());
            need = textNeed(label, label->text(), label->wordWrap(), rich, room.width());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (button->text().isEmpty())
                continue;
            need = textNeed(button, plain(button->text()), false, false, 0);
            room = button->size();
            const QStyle *style = button->style();
            if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)) {
                const bool check = qobject_cast<QCheckBox *>(button);
                room.rwidth() -= style->pixelMetric(
                                     check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                     nullptr, button)
                    + style->pixelMetric(
                        check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr,
                        button);
            } else {
                // The button's bevel on either side.
                room -= QSize(4, 2) * 2;
            }
        } else {
            continue;
        }
        if (need.width() > room.width() || need.height() > room.height())
            out << QStringLiteral("%1 needs %2x%3").arg(describe(w)).arg(need.width()).arg(need.height());
    }
    return out;
}

bool isControl(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QComboBox *>(w)
        || (qobject_cast<const QAbstractScrollArea *>(w) && !qobject_cast<const QScrollArea *>(w));
}

// Every pair of visible sibling controls that overlap.
QStringList overlaps(QWidget &window)
{
    QStringList out;
    QList<QWidget *> parents { &window };
    parents += window.findChildren<QWidget *>();
    for (QWidget *parent : parents) {
        QList<QWidget *> controls;
        for (QWidget *w : parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->isVisibleTo(&window) && isControl(w))
                controls << w;
        }
        for (int i = 0; i < controls.size(); ++i) {
            for (int j = i + 1; j < controls.size(); ++j) {
                if (controls[i]->geometry().intersects(controls[j]->geometry()))
                    out << describe(controls[i]) + QStringLiteral(" / ") + describe(controls[j]);
            }
        }
    }
    return out;
}

void addWindowRows()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : WindowSet::names())
        QTest::newRow(qPrintable(name)) << name;
}

} // namespace

class tst_WindowFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyWindowOpens_data();
    void everyWindowOpens();
    void textNotCut_data();
    void textNotCut();
    void controlsApart_data();
    void controlsApart();
    void windowSizes_data();
    void windowSizes();
    void largerThanScreenScrolls_data();
    void largerThanScreenScrolls();
    void centredOnAvailableArea_data();
    void centredOnAvailableArea();
};

// VERDALINE_TEST_LANGUAGE (set by the build's test entry) walks the windows
// in that language.
void tst_WindowFit::initTestCase()
{
    const QString language = qEnvironmentVariable("VERDALINE_TEST_LANGUAGE");
    if (!language.isEmpty()) {
        QVERIFY2(Languages::known(language), qPrintable(language));
        Languages::apply(language);
    }
}

void tst_WindowFit::cleanup()
{
    VERIFY_NO_WINDOW_LEFT();
}

void tst_WindowFit::everyWindowOpens_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("objectName");
    const QStringList objects { "frmOBlink", "frmLogin", "frmVD8Config", "frmChangePW", "frmVD8TestSetup",
        "frmNameRelays", "frmDirectRelayTest", "frmSystemTest", "frmRemoteDev", "frmRemoteDeviceDialog",
        "frmFindByAddress", "frmServiceTest", "frmBackupAll", "frmInventory",
        "frmDriftChanges", "frmAuditHistory", "frmBackupHistory", "frmApplyProfile", "frmRotatePassword",
        "frmMakeProfile", "frmRestore", "frmSite", "frmTeamInventory", "quitWaitNote" };
    const QStringList names = WindowSet::names();
    QCOMPARE(names.size(), objects.size());
    for (int i = 0; i < names.size(); ++i)
        QTest::newRow(qPrintable(names[i])) << names[i] << objects[i];
}

// Each window comes up filled, without a message, as the only window.
void tst_WindowFit::everyWindowOpens()
{
    QFETCH(QString, name);
    QFETCH(QString, objectName);
    WindowSet set;
    QWidget *w = set.open(name);
    QVERIFY(w);
    QCOMPARE(w->objectName(), objectName);
    QCOMPARE(Probe::visibleWindows(), QStringList { objectName });
    QVERIFY2(set.test.prompt.shown.isEmpty(), qPrintable(set.test.prompt.texts().join(u'|')));
    QVERIFY(set.test.http->answers.isEmpty()); // every scripted reply was asked for
    QVERIFY(set.test.modal.scripts.isEmpty());
    if (auto *list = w->findChild<QListWidget *>())
        QVERIFY(list->count() > 0);
}

void tst_WindowFit::textNotCut_data()
{
    addWindowRows();
}

// With text half as large again as designed (and at the default font), no
// caption is cut.
void tst_WindowFit::textNotCut()
{
    QFETCH(QString, name);
    WindowSet set;
    QWidget *w = set.open(name);
    QVERIFY(w);
    if (w->logicalDpiY() == 144)
        QCOMPARE(UiWindowFit::textScale(*w), 1.5);
    const QStringList cut = clipped(*w);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
}

void tst_WindowFit::controlsApart_data()
{
    addWindowRows();
}

// With text half as large again as designed (and at the default font), no
// control covers another.
void tst_WindowFit::controlsApart()
{
    QFETCH(QString, name);
    WindowSet set;
    QWidget *w = set.open(name);
    QVERIFY(w);
    if (w->logicalDpiY() == 144)
        QCOMPARE(UiWindowFit::textScale(*w), 1.5);
    const QStringList covered = overlaps(*w);
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QStringLiteral("\n"))));
}

void tst_WindowFit::windowSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("designed");
    QTest::addColumn<bool>("laidOut"); // placed by layouts: grows at least
    QTest::newRow("main") << "main" << QSize(567, 355) << false;
    QTest::newRow("login") << "login" << QSize(420, 224) << false;
    QTest::newRow("config") << "config" << QSize(920, 560) << true;
    QTest::newRow("changepassword") << "changepassword" << QSize(300, 168) << false;
    QTest::newRow("directrelay") << "directrelay" << QSize(612, 300) << false;
    QTest::newRow("systemtest") << "systemtest" << QSize(560, 520) << true;
    QTest::newRow("remotelist") << "remotelist" << QSize(456, 347) << false;
    QTest::newRow("remotedialog") << "remotedialog" << QSize(464, 177) << false;
    QTest::newRow("findbyaddress") << "findbyaddress" << QSize(480, 380) << true;
    QTest::newRow("servicetest") << "servicetest" << QSize(496, 404) << false;
    QTest::newRow("backupall") << "backupall" << QSize(420, 190) << true;
    QTest::newRow("driftchanges") << "driftchanges" << QSize(520, 300) << true;
    QTest::newRow("backuphistory") << "backuphistory" << QSize(520, 320) << true;
    QTest::newRow("applyprofile") << "applyprofile" << QSize(640, 400) << true;
    QTest::newRow("rotatepassword") << "rotatepassword" << QSize(560, 340) << true;
    QTest::newRow("makeprofile") << "makeprofile" << QSize(480, 300) << true;
    QTest::newRow("restore") << "restore" << QSize(600, 520) << true;
}

// At the default font every window keeps its given size; with larger text
// a window placed by coordinates grows by the text's ratio, one with
// layouts at least to its given size. A window with layouts takes the room
// its texts need, so its exact size holds only for the fonts it was measured
// with; with other fonts it is only at least its given size.
void tst_WindowFit::windowSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, designed);
    QFETCH(bool, laidOut);
    WindowSet set;
    QWidget *w = set.open(name);
    QVERIFY(w);
    const double scale = UiWindowFit::textScale(*w);
    const QSize grown(qRound(designed.width() * scale), qRound(designed.height() * scale));
    if (!laidOut || (scale == 1.0 && pinnedFonts()))
        QCOMPARE(w->size(), grown);
    else
        QVERIFY2(w->width() >= designed.width() && w->height() >= designed.height(),
            qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));
    QVERIFY(!w->findChild<QScrollArea *>(QStringLiteral("windowFitScroll")));
}

void tst_WindowFit::largerThanScreenScrolls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QString>("farControl"); // at the far end of the window
    QTest::newRow("configuration window (layouts)") << "config" << QRect(0, 0, 640, 400) << "cmdAction_4";
    QTest::newRow("main window (coordinates)") << "main" << QRect(40, 30, 400, 300) << "cmdAction_1";
    QTest::newRow("controller test, only too wide")
        << "controllertest" << QRect(0, 0, 600, 1000) << "cmdAct_3";
}

// A window larger than the available area takes the area and scrolls its
// content, which keeps its size; every control can be scrolled to.
void tst_WindowFit::largerThanScreenScrolls()
{
    QFETCH(QString, name);
    QFETCH(QRect, area);
    QFETCH(QString, farControl);
    WindowSet set;
    set.test.screen.area = area;
    QWidget *w = set.open(name);
    QVERIFY(w);
    QVERIFY2(area.contains(w->frameGeometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())));
    auto *scroll = w->findChild<QScrollArea *>(QStringLiteral("windowFitScroll"));
    QVERIFY(scroll);
    QVERIFY(scroll->isVisible());
    QWidget *content = scroll->widget();
    const QSize least = content->minimumSize().expandedTo(content->minimumSizeHint());
    QVERIFY(content->width() >= least.width());
    QVERIFY(content->height() >= least.height());
    QVERIFY(scroll->horizontalScrollBar()->maximum() > 0 || scroll->verticalScrollBar()->maximum() > 0);
    // A bar only where the area is too small.
    QCOMPARE(scroll->verticalScrollBar()->maximum() > 0, least.height() > w->height());
    QWidget *far = w->findChild<QWidget *>(farControl);
    QVERIFY(far);
    QVERIFY(far->isVisible());
    scroll->ensureWidgetVisible(far, 0, 0);
    const QRect shown(far->mapTo(scroll->viewport(), QPoint(0, 0)), far->size());
    QVERIFY2(scroll->viewport()->rect().contains(shown), qPrintable(describe(far)));
    // The same with content that keeps its state: the window still works.
    QCOMPARE(w->findChildren<QScrollArea *>(QStringLiteral("windowFitScroll")).size(), 1);
}

void tst_WindowFit::centredOnAvailableArea_data()
{
    addWindowRows();
}

// Each window comes up centred (across; down, at most a little above the
// middle) on the available area of the screen, left to it by a panel.
void tst_WindowFit::centredOnAvailableArea()
{
    QFETCH(QString, name);
    WindowSet set;
    QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (onPlatformScreen.contains(name)) {
        area = QRect(120, 48, 1280 - 120, 1024 - 48);
        set.test.screen.area = area;
    }
    QWidget *w = set.open(name);
    QVERIFY(w);
    const QRect frame = w->frameGeometry();
    const QString where = QStringLiteral("%1,%2 %3x%4 in %5,%6 %7x%8")
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(area.x())
                              .arg(area.y())
                              .arg(area.width())
                              .arg(area.height());
    QVERIFY2(area.contains(frame), qPrintable(where));
    // Within the few pixels of the frame the platform adds once shown.
    QVERIFY2(qAbs(frame.center().x() - area.center().x()) <= 4, qPrintable(where));
    const int above = area.center().y() - frame.center().y();
    QVERIFY2(above >= -4 && above <= 33 + 4, qPrintable(where));
}

QTEST_MAIN(tst_WindowFit)
#include "tst_windowfit.moc"
