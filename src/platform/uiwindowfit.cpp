/*
 * Scales forms drawn for 96 dots per inch and keeps their windows within the screen. prepare()
 * enlarges a window once, then leaves a watcher on it that acts each time the window is shown: it
 * fits the window into the available area and, unless the window already has a place, centres it.
 * Fitting first lets a layout shrink and only then moves the content into a scroll area, which
 * later fits find by its object name and use again.
 */
#include "platform/uiwindowfit.h"

#include "platform/services.h"

#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace {

constexpr double designDpi = 96.0;
const char contentName[] = "windowFitContent";

// Searches nested layouts too, but not the layouts of child widgets, since those place only their
// own children.
bool inLayout(const QLayout *layout, const QWidget *w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w)
            return true;
        if (item->layout() && inLayout(item->layout(), w))
            return true;
    }
    return false;
}

// A control inside a layout must not be given a geometry by hand, as the layout would overwrite
// it.
bool placedByLayout(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    return parent && parent->layout() && inLayout(parent->layout(), w);
}

int scaled(int v, double r)
{
    return int(std::lround(v * r));
}

QRect scaled(const QRect &rect, double r)
{
    // Edges are scaled, not sizes, so that controls that touched still touch.
    const int left = scaled(rect.x(), r);
    const int top = scaled(rect.y(), r);
    // At ratio 1.25 a control at x 5, width 5, gets its left edge at 6 and its right edge at 13,
    // so width 7. A neighbour that began at 10 now begins at 13 and still touches; scaling the
    // width alone would give 6 and leave a gap.
    return QRect(
        left, top, scaled(rect.x() + rect.width(), r) - left, scaled(rect.y() + rect.height(), r) - top);
}

int scaledLimit(int v, double r)
{
    // QWIDGETSIZE_MAX is Qt's value for "no limit" and has to stay exactly that.
    return v >= QWIDGETSIZE_MAX ? v : qMin(QWIDGETSIZE_MAX, scaled(v, r));
}

void scaleLimits(QWidget &w, double r)
{
    const QSize min = w.minimumSize();
    const QSize max = w.maximumSize();
    // The ratio is above 1 here, so raising the maximum first keeps the minimum from passing it in
    // between.
    w.setMaximumSize(scaledLimit(max.width(), r), scaledLimit(max.height(), r));
    w.setMinimumSize(scaled(min.width(), r), scaled(min.height(), r));
}

// The frame the window system puts around the window; nothing before the
// window has been shown once.
QSize frameExtra(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    if (!handle)
        return QSize();
    const QMargins m = handle->frameMargins();
    return QSize(m.left() + m.right(), m.top() + m.bottom());
}

// The window's content moves into a scroll area that fills the window.
QScrollArea *wrapInScrollArea(QWidget &window)
{
    auto *content = new QWidget;
    content->setObjectName(QLatin1String(contentName));
    const QSize designed = window.size();
    if (QLayout *layout = window.layout()) {
        // Takes the layout and the controls it places.
        content->setLayout(layout);
    }
    const QList<QWidget *> children = window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // Child windows such as dialogs stay with the window; only controls move.
        if (child->isWindow() || child == content)
            continue;
        // Before the first show every control counts as hidden, so only one hidden by an explicit
        // call is kept hidden. This is read before setParent(), which hides the control.
        const bool hidden = child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide);
        const QRect geometry = child->geometry();
        child->setParent(content);
        child->setGeometry(geometry);
        child->setVisible(!hidden);
    }
    // Without a layout nothing tells the scroll area how much room the controls need. The minimum
    // size does, and makes the area scroll where it would otherwise shrink the content.
    if (!content->layout())
        content->setMinimumSize(designed);
    content->resize(designed.expandedTo(content->minimumSizeHint()));

    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("windowFitScroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    auto *box = new QVBoxLayout(&window);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(area);
    // The old limits were meant for the bare content and could keep the window larger than the
    // screen.
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // A child added to a window already on screen stays hidden until it is shown.
    if (window.isVisible())
        area->show();
    return area;
}

// Fits or places its window at every show event. It is a child of the window and goes with it, but
// the Screen it is given is only pointed to and must outlive the window.
class ShowWatcher : public QObject
{
public:
    ShowWatcher(QWidget &window, const Screen *screen)
        : QObject(&window)
        , m_window(window)
        , m_screen(screen)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Show) {
            const QScreen *screen = m_window.screen();
            if (m_screen || screen) {
                const QRect area = m_screen ? m_screen->availableArea() : screen->availableGeometry();
                const bool owned = qobject_cast<QDialog *>(&m_window) && m_window.parentWidget();
                // WA_Moved is set once code has moved the window, so a position chosen before the
                // show is kept.
                if (m_window.testAttribute(Qt::WA_Moved) || owned)
                    UiWindowFit::fitInto(m_window, area);
                else
                    UiWindowFit::place(m_window, area);
            }
        }
        // The event is only observed; the window still gets it.
        return false;
    }

private:
    QWidget &m_window;
    const Screen *m_screen;
};

} // namespace

namespace UiWindowFit {

double textScale(const QWidget &window)
{
    // 120 dots per inch give 1.25; 72 would give 0.75 and are held at 1.
    return qMax(1.0, window.logicalDpiY() / designDpi);
}

void prepare(QWidget &window, const Screen *screen)
{
    const double r = textScale(window);
    if (r > 1.01) {
        for (QWidget *w : window.findChildren<QWidget *>()) {
            if (w->isWindow())
                continue;
            scaleLimits(*w, r);
            if (!placedByLayout(w))
                w->setGeometry(scaled(w->geometry(), r));
        }
        scaleLimits(window, r);
        if (!window.layout())
            window.resize(scaled(window.width(), r), scaled(window.height(), r));
    }
    // Installed at normal text size too, because a small screen alone can make fitting necessary.
    window.installEventFilter(new ShowWatcher(window, screen));
}

void fitInto(QWidget &window, const QRect &area)
{
    // Brings pending layout changes into the minimum size that is read below.
    if (QLayout *layout = window.layout())
        layout->activate();
    const QSize room = area.size() - frameExtra(window);
    QSize size = window.size().expandedTo(window.minimumSize());
    const auto fits
        = [&room](const QSize &s) { return s.width() <= room.width() && s.height() <= room.height(); };
    auto *scroll
        = window.findChild<QScrollArea *>(QStringLiteral("windowFitScroll"), Qt::FindDirectChildrenOnly);
    if (!scroll && fits(size))
        return;
    if (!scroll && window.layout() && fits(window.minimumSize())) {
        // The layout gives way.
        window.resize(size.boundedTo(room));
        return;
    }
    if (!scroll)
        scroll = wrapInScrollArea(window);
    // The content at full size and the scroll bars it needs, as far as the
    // area allows.
    const QSize content = scroll->widget()->size().expandedTo(scroll->widget()->minimumSizeHint());
    // A scroll bar takes room from the other direction. With room for 800 by 600, content of 700
    // by 900 and a bar of 15, the window asks for 715 by 900 and gets 715 by 600.
    const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
    size = content;
    if (content.height() > room.height())
        size.rwidth() += bar;
    if (content.width() > room.width())
        size.rheight() += bar;
    window.resize(size.boundedTo(room));
}

void place(QWidget &window, const QRect &area, int above)
{
    fitInto(window, area);
    const QSize frame = window.size() + frameExtra(window);
    int x = area.x() + (area.width() - frame.width()) / 2;
    int y = area.y() + (area.height() - frame.height()) / 2 - above;
    // The left and top limits are applied last, so a window too large for the area keeps its top
    // left corner in view. In an area 1000 high starting at 0, a frame 400 high with `above` 50
    // lands at y 250; with `above` 400 it stops at 0.
    x = qMax(area.left(), qMin(x, area.x() + area.width() - frame.width()));
    y = qMax(area.top(), qMin(y, area.y() + area.height() - frame.height()));
    window.move(x, y);
}

} // namespace UiWindowFit
