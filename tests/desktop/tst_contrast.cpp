/*
 * Checks that labels painting their own background reach a contrast of at least 4.5 to 1 under the
 * standard palette and under a dark one. The formula is tried on known colour pairs first; then
 * two real windows are built, and each such label is drawn into an image whose pixels give the
 * background and text colours. The palette belongs to the whole application, so it is set before
 * the windows are created and put back in cleanup().
 */
#include "app/frmOBlink.h"
#include "state/modbrowserlink.h"
#include "config/frmVD8Config.h"
#include "contrast.h"
#include "fakes.h"
#include "probes.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QtTest>

// Texts on a background of their own (section bars, the discovery badge)
// stay readable in the light and in a dark palette.
class tst_Contrast : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void ratio_knownPairs_data();
    void ratio_knownPairs();
    void labelsWithBackground_data();
    void labelsWithBackground();

private:
    QPalette m_original;
};

namespace {

QPalette darkPalette()
{
    // What a dark desktop theme hands a Qt program: dark surfaces, light text,
    // the bevel shades derived from the button colour.
    QPalette p(QColor(0x3a, 0x3a, 0x3a), QColor(0x2d, 0x2d, 0x2d));
    // The constructor takes the button and window colours and works out the other roles from them;
    // the calls below replace some of these, so they must come after it.
    const QColor light(0xee, 0xee, 0xee);
    p.setColor(QPalette::WindowText, light);
    p.setColor(QPalette::Text, light);
    p.setColor(QPalette::ButtonText, light);
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::BrightText, Qt::white);
    return p;
}

// The labels of a window that paint a background of their own.
QList<QLabel *> barLabels(QWidget &window)
{
    QList<QLabel *> found;
    for (QLabel *label : window.findChildren<QLabel *>()) {
        // A label without text shows a single colour and would measure 1:1, failing for no reason.
        if (label->text().trimmed().isEmpty())
            continue;
        // A background set by a parent's style sheet isn't noticed; the label must carry it
        // itself.
        if (label->styleSheet().contains(QLatin1String("background")) || label->autoFillBackground())
            found << label;
    }
    return found;
}

} // namespace

void tst_Contrast::cleanup()
{
    // Runs after a failed row too, so the dark palette can't leak into the next one.
    QApplication::setPalette(QApplication::style()->standardPalette());
    VERIFY_NO_WINDOW_LEFT();
}

void tst_Contrast::ratio_knownPairs_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("expected");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("same colour") << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << 1.0;
    // Pure red has a luminance of 0.2126, so the ratio is 1.05 / 0.2626, about 3.998 and within
    // the 0.01 allowed.
    QTest::newRow("white on pure red") << QColor(Qt::white) << QColor(Qt::red) << 4.0;
    QTest::newRow("white on #767676") << QColor(Qt::white) << QColor(0x76, 0x76, 0x76) << 4.54;
}

void tst_Contrast::ratio_knownPairs()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, expected);
    QVERIFY2(std::abs(Contrast::ratio(a, b) - expected) < 0.01,
        qPrintable(QString::number(Contrast::ratio(a, b))));
    // ratio() puts the lighter colour on top itself, so the order of the arguments must not
    // matter.
    QCOMPARE(Contrast::ratio(a, b), Contrast::ratio(b, a));
}

void tst_Contrast::labelsWithBackground_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

void tst_Contrast::labelsWithBackground()
{
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());

    TestPlatform tp;
    modbrowserlink state;
    frmOBlink main(state, tp.platform);
    frmVD8Config config(state, tp.platform, nullptr);

    QStringList checked;
    for (QWidget *window : { static_cast<QWidget *>(&main), static_cast<QWidget *>(&config) }) {
        for (QLabel *label : barLabels(*window)) {
            // The windows are never shown, so the label is polished here to have its style applied
            // before it is drawn.
            label->ensurePolished();
            const Contrast::Rendered r = Contrast::measure(label->grab().toImage());
            QVERIFY2(r.contrast() >= 4.5,
                qPrintable(
                    QStringLiteral("%1 in %2: %3 on %4 is %5:1")
                        .arg(label->objectName(), window->objectName(), r.text.name(), r.background.name())
                        .arg(r.contrast(), 0, 'f', 2)));
            // The names are kept for the check after the loops: if barLabels() found nothing, no
            // contrast would be measured and the test would otherwise pass.
            checked << label->objectName();
        }
    }
    // The discovery badge and the configuration window's section bars were among them.
    QVERIFY2(
        checked.contains(QStringLiteral("lbldisco")) && checked.size() >= 4, qPrintable(checked.join(u' ')));
}

QTEST_MAIN(tst_Contrast)
#include "tst_contrast.moc"
