#include "device/uiwindowsequence.h"

#include "device/uiwaitfeedback.h"
#include "platform/wake.h"

#include <QApplication>
#include <QEvent>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <exception>
#include <utility>

Q_LOGGING_CATEGORY(lcSequence, "verdaline.sequence")

// What a suspended frame may still look at after the window has gone.
struct WindowSequence::State
{
    WindowSequence *owner = nullptr;
    bool alive = true;
    // Sequences are numbered as they start; every one up to `stopped` has
    // been stopped.
    quint64 current = 0;
    quint64 stopped = 0;
    Wake *pause = nullptr; // the pause under way, if any

    bool isStopped(quint64 generation) const { return !alive || generation <= stopped; }
};

WindowSequence::WindowSequence(QWidget &window, std::unique_ptr<HttpFetch> fetch)
    : QObject(&window)
    , m_window(window)
    , m_fetch(std::move(fetch))
    , m_state(std::make_shared<State>())
{
    m_state->owner = this;
    m_panelDelay.setSingleShot(true);
    connect(&m_panelDelay, &QTimer::timeout, this, &WindowSequence::showPanel);
    m_window.installEventFilter(this);
}

WindowSequence::~WindowSequence()
{
    m_state->alive = false;
    m_state->owner = nullptr;
    m_next = {};
    m_panelDelay.stop();
    delete m_panel;
    if (m_running)
        m_window.unsetCursor();
    // A sequence suspended in a pause or a request unwinds now, while every
    // part of this and of the window is still in place: the pause ends here,
    // and the fetch completes its request as cancelled as it goes.
    if (Wake *pause = std::exchange(m_state->pause, nullptr))
        pause->fireNow();
    m_fetch.reset();
    // The sequence has ended; its frames go with its task.
    m_task.reset();
}

bool WindowSequence::run(Sequence sequence)
{
    if (m_running)
        return false;
    begin();
    // The runner ends the sequence; its task is kept until the next one
    // starts or this goes. (The task of the runner that called finish() may
    // be replaced here: its frame then goes once it has returned.)
    m_task = runner(m_state, std::move(sequence));
    return true;
}

void WindowSequence::runNext(Sequence sequence)
{
    if (!m_running) {
        run(std::move(sequence));
        return;
    }
    m_next = std::move(sequence);
}

void WindowSequence::stop()
{
    m_next = {};
    if (!m_running)
        return;
    m_state->stopped = m_state->current;
    if (m_fetch->busy())
        m_fetch->cancel();
    if (m_state->pause)
        m_state->pause->fire(this);
}

QCoro::Task<> WindowSequence::runner(std::shared_ptr<State> state, Sequence sequence)
{
    try {
        co_await sequence();
    } catch (const Stopped &) {
        // Stopped: the frames have unwound, nothing more is done.
    } catch (const std::exception &error) {
        qCWarning(lcSequence) << "a window's sequence ended with an error:" << error.what();
    }
    if (state->alive && state->owner)
        state->owner->finish();
}

void WindowSequence::begin()
{
    m_running = true;
    ++m_state->current;
    for (Control &control : m_controls) {
        if (!control.widget)
            continue;
        control.idleEnabled = !control.widget->testAttribute(Qt::WA_ForceDisabled);
        control.widget->setEnabled(false);
    }
}

void WindowSequence::finish()
{
    m_running = false;
    for (const Control &control : std::as_const(m_controls)) {
        if (control.widget)
            control.widget->setEnabled(control.idleEnabled);
    }
    if (m_next) {
        run(std::exchange(m_next, {}));
        return;
    }
    emit ended();
}

void WindowSequence::addRequestControl(QWidget *control)
{
    m_controls << Control { control, !control->testAttribute(Qt::WA_ForceDisabled) };
    if (m_running)
        control->setEnabled(false);
}

void WindowSequence::setIdleEnabled(QWidget *control, bool enabled)
{
    for (Control &known : m_controls) {
        if (known.widget == control && m_running) {
            known.idleEnabled = enabled;
            return;
        }
    }
    control->setEnabled(enabled);
}

QCoro::Task<HttpFetch::Result> WindowSequence::request(QString url, QString subject, QString step)
{
    const std::shared_ptr<State> state = m_state;
    const quint64 generation = state->current;
    if (state->isStopped(generation))
        throw Stopped {};

    m_subject = subject;
    m_step = step;
    m_waitCancelled = false;
    m_panelDelay.start(panelDelayMs);
    m_window.setCursor(Qt::BusyCursor);
    HttpFetch::Result result = co_await m_fetch->fetch(url);
    // Resumed by the destructor: nothing of this is touched any more.
    if (!state->alive)
        throw Stopped {};
    m_panelDelay.stop();
    m_window.unsetCursor();
    hidePanel();
    if (state->isStopped(generation))
        throw Stopped {};
    if (m_waitCancelled && !result.ok)
        result = HttpFetch::timedOut();
    m_waitCancelled = false;
    co_return result;
}

QCoro::Task<> WindowSequence::pause(int ms)
{
    const std::shared_ptr<State> state = m_state;
    const quint64 generation = state->current;
    if (state->isStopped(generation))
        throw Stopped {};
    Wake wake;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, [this, &wake] { wake.fire(this); });
    state->pause = &wake;
    timer.start(ms);
    co_await wake.wait();
    if (!state->alive)
        throw Stopped {};
    state->pause = nullptr;
    if (state->isStopped(generation))
        throw Stopped {};
}

void WindowSequence::endPause()
{
    if (m_state->pause)
        m_state->pause->fire(this);
}

void WindowSequence::cancelWait()
{
    if (!m_panel || m_waitCancelled)
        return;
    m_waitCancelled = true;
    m_panel->cancelButton()->setEnabled(false);
    m_fetch->cancel();
}

void WindowSequence::showPanel()
{
    if (m_panel || !m_fetch->busy())
        return;
    m_focusBefore = QApplication::focusWidget();
    QWidget *host = m_window.isVisible() ? &m_window : nullptr;
    auto *panel = new WaitPanel(m_subject, m_step, host);
    m_panel = panel;
    connect(panel, &WaitPanel::cancelRequested, this, &WindowSequence::cancelWait);
    if (host) {
        placePanel();
        panel->raise();
        panel->show();
    } else {
        // The window is not on screen yet (the login before it opens): a
        // small window of its own over the active one. It blocks nothing.
        panel->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        panel->setWindowTitle(
            !m_window.windowTitle().isEmpty() ? m_window.windowTitle() : QApplication::applicationDisplayName());
        panel->setFrameShape(QFrame::NoFrame);
        panel->resize(WaitPanel::fittedSize(*panel, QWIDGETSIZE_MAX));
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
}

void WindowSequence::hidePanel()
{
    if (!m_panel)
        return;
    const bool hadFocus = m_panel->isAncestorOf(QApplication::focusWidget());
    delete m_panel;
    if (hadFocus && m_focusBefore)
        m_focusBefore->setFocus(Qt::OtherFocusReason);
}

void WindowSequence::placePanel()
{
    // Over the middle of the window, as wide as its text needs and the
    // window allows.
    const int margin = 8;
    const QSize size = WaitPanel::fittedSize(*m_panel, qMax(120, m_window.width() - 2 * margin));
    m_panel->setGeometry((m_window.width() - size.width()) / 2,
        qMax(0, (m_window.height() - size.height()) / 2), size.width(), size.height());
}

bool WindowSequence::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::Resize && m_panel && m_panel->parentWidget() == &m_window)
        placePanel();
    return QObject::eventFilter(watched, event);
}
