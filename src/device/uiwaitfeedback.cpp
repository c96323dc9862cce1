#include "device/uiwaitfeedback.h"

#include "device/uibusycursor.h"
#include "platform/uioutsidetext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// Events that start something where they land; the rest follow them.
bool startsAtPosition(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel
        || type == QEvent::ContextMenu;
}

bool isEscape(const QEvent *event)
{
    if (event->type() == QEvent::Shortcut)
        return static_cast<const QShortcutEvent *>(event)->key() == QKeySequence(Qt::Key_Escape);
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
}

QWidget *topLevelOf(QObject *object)
{
    if (object->isWidgetType())
        return static_cast<QWidget *>(object)->window();
    if (object->isWindowType()) {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == object)
                return widget;
        }
    }
    return nullptr;
}

bool insidePanel(QObject *object)
{
    if (!object->isWidgetType())
        return false;
    for (QWidget *widget = static_cast<QWidget *>(object); widget; widget = widget->parentWidget()) {
        if (qobject_cast<WaitPanel *>(widget))
            return true;
    }
    return false;
}

// Where an event that arrives at a window would land, in window coordinates.
bool eventPosition(QEvent *event, QPoint *position)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        *position = static_cast<QSinglePointEvent *>(event)->position().toPoint();
        return true;
    case QEvent::ContextMenu:
        *position = static_cast<QContextMenuEvent *>(event)->pos();
        return true;
    default:
        return false;
    }
}

// The widest the panel's first line grows; a longer line ends in "…".
constexpr int subjectMaxWidth = 480;

// As wide as the panel's text needs, so that the controller's name and
// address keep to one line, at least 320 and at most maxWidth; as high as
// that width needs.
QSize panelSize(const QWidget &panel, int maxWidth)
{
    const int width = qMin(qMax(panel.sizeHint().width(), 320), maxWidth);
    return QSize(width, panel.hasHeightForWidth() ? panel.heightForWidth(width) : panel.sizeHint().height());
}

} // namespace

WaitPanel::WaitPanel(const QString &subject, const QString &step, QWidget *parent)
    : QFrame(parent)
    , m_subject(new QLabel(this))
    , m_step(new QLabel(this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("waitPanel"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    const QString waitingFor = tr("Waiting for %1").arg(subject);
    m_subject->setObjectName(QStringLiteral("lblWaitSubject"));
    QFont bold = m_subject->font();
    bold.setBold(true);
    m_subject->setFont(bold);
    // The controller's name came with its discovery reply: one line, as wide
    // as it needs up to a bound, elided beyond.
    OutsideText::setText(*m_subject, waitingFor);
    m_subject->setMinimumWidth(qMin(m_subject->fontMetrics().horizontalAdvance(waitingFor), subjectMaxWidth));

    m_step->setObjectName(QStringLiteral("lblWaitStep"));
    m_step->setTextFormat(Qt::PlainText);
    m_step->setWordWrap(true);
    m_step->setText(tr("%1…").arg(step));

    m_cancel->setObjectName(QStringLiteral("cmdWaitCancel"));
    m_cancel->setAccessibleName(tr("Cancel"));
    m_cancel->setAccessibleDescription(tr("Stops waiting for %1").arg(subject));
    m_cancel->setAutoDefault(true);
    m_cancel->setDefault(true);
    connect(m_cancel, &QPushButton::clicked, this, &WaitPanel::cancelRequested);

    setAccessibleName(waitingFor);
    setAccessibleDescription(step);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(m_subject);
    layout->addWidget(m_step);
    layout->addLayout(buttons);
}

void WaitPanel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit cancelRequested();
        return;
    }
    QFrame::keyPressEvent(event);
}

void WaitPanel::closeEvent(QCloseEvent *event)
{
    // Closing the panel's own window is its Cancel; the panel goes when the
    // request has ended.
    event->ignore();
    emit cancelRequested();
}

WaitFeedback::WaitFeedback(QWidget *window, HttpFetch &fetch, const QString &subject, const QString &step)
    : m_window(window)
    , m_fetch(fetch)
    , m_subject(subject)
    , m_step(step)
{
    // Windows opened during the wait (a message box from a timer) take input
    // as usual: they would otherwise wait for a request that waits for them.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            m_blocked << widget;
    }
    qApp->installEventFilter(this);
    m_delay.setSingleShot(true);
    connect(&m_delay, &QTimer::timeout, this, &WaitFeedback::showPanel);
    m_delay.start(delayMs);
}

WaitFeedback::~WaitFeedback()
{
    qApp->removeEventFilter(this);
    m_delay.stop();
    if (!m_panel)
        return;
    const bool hadFocus = m_panel->isAncestorOf(QApplication::focusWidget());
    delete m_panel;
    if (hadFocus && m_focusBefore)
        m_focusBefore->setFocus(Qt::OtherFocusReason);
}

HttpFetch::Result WaitFeedback::result(const HttpFetch::Result &fetched) const
{
    if (m_cancelled && !fetched.ok)
        return HttpFetch::timedOut();
    return fetched;
}

HttpFetch::Result WaitFeedback::fetch(
    QWidget *window, HttpFetch &fetch, const QString &url, const QString &subject, const QString &step)
{
    BusyCursor busy;
    WaitFeedback feedback(window, fetch, subject, step);
    return feedback.result(fetch.fetch(url));
}

void WaitFeedback::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    if (m_panel)
        m_panel->cancelButton()->setEnabled(false);
    m_fetch.cancel();
}

void WaitFeedback::placePanel()
{
    // Over the middle of the window, as wide as its text needs and the
    // window allows.
    QWidget *host = m_panel->parentWidget();
    const int margin = 8;
    const QSize size = panelSize(*m_panel, qMax(120, host->width() - 2 * margin));
    m_panel->setGeometry((host->width() - size.width()) / 2, qMax(0, (host->height() - size.height()) / 2),
        size.width(), size.height());
}

void WaitFeedback::showPanel()
{
    if (m_cancelled || m_panel)
        return;
    m_focusBefore = QApplication::focusWidget();
    QWidget *host = m_window && m_window->isVisible() ? m_window->window() : nullptr;
    WaitPanel *panel = new WaitPanel(m_subject, m_step, host);
    m_panel = panel;
    connect(panel, &WaitPanel::cancelRequested, this, &WaitFeedback::cancel);

    if (host) {
        placePanel();
        panel->raise();
        panel->show();
    } else {
        // The waiting window is not on screen yet (the login before a
        // window opens): a small window of its own over the active one.
        panel->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        panel->setWindowModality(Qt::ApplicationModal);
        panel->setWindowTitle(m_window && !m_window->windowTitle().isEmpty()
                ? m_window->windowTitle()
                : QApplication::applicationDisplayName());
        panel->setFrameShape(QFrame::NoFrame);
        panel->resize(panelSize(*panel, QWIDGETSIZE_MAX));
        const QWidget *over = QApplication::activeWindow();
        QRect area;
        if (over && over != panel)
            area = over->frameGeometry();
        else if (const QScreen *screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
        if (area.isValid())
            panel->move(area.center() - panel->rect().center());
        panel->show();
        panel->activateWindow();
    }
    panel->cancelButton()->setFocus(Qt::OtherFocusReason);
    // Over the panel the pointer says that a click still counts.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Qt::BusyCursor);
}

bool WaitFeedback::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize && m_panel && watched == m_panel->parentWidget())
        placePanel();
    if (!isUserInput(type))
        return false;
    // The program's own close() is no input; the window manager's close is.
    if (type == QEvent::Close && !event->spontaneous())
        return false;
    if (insidePanel(watched))
        return false;

    QWidget *topLevel = topLevelOf(watched);
    if (!topLevel && type != QEvent::Shortcut)
        return false;
    if (!topLevel)
        topLevel = QApplication::activeWindow();
    const QWidget *waiting = m_window ? m_window->window() : nullptr;
    if (qobject_cast<WaitPanel *>(topLevel)
        || (topLevel && topLevel != waiting && !m_blocked.contains(topLevel)))
        return false;

    // Escape is the panel's Cancel wherever the focus is, and before any
    // Escape shortcut of the window.
    if (m_panel && m_panel->isVisible() && isEscape(event)) {
        cancel();
        return true;
    }

    if (watched->isWindowType()) {
        // A window hands an event on to the widget it lands on; what lands
        // on the wait panel goes through, the rest stops here, before the
        // widget under the pointer takes the focus.
        if (type == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (!startsAtPosition(type))
            return false;
        QPoint position;
        if (m_panel && m_panel->isVisible() && m_panel->window() == topLevel
            && eventPosition(event, &position)) {
            const QRect panelArea(m_panel->mapTo(topLevel, QPoint(0, 0)), m_panel->size());
            if (panelArea.contains(position))
                return false;
        }
        return true;
    }
    // A dropped close must not count as accepted: the window stays.
    event->ignore();
    return true;
}
