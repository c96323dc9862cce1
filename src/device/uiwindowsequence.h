#pragma once

#include "platform/httpfetch.h"

#include "device/uiwaitfeedback.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QWidget;
class WaitPanel;

// The requests of one window, awaited one after the other in a coroutine
// (the window's running sequence), never in a nested event loop.
//
// The window owns one WindowSequence and hands it its fetch instance. While
// a sequence runs:
// - the controls registered with addRequestControl() are disabled, so that
//   nothing the user does can start a second request or change what the
//   running one sends; every other control (the window's stop controls)
//   stays live;
// - a request that has taken longer than a second shows the wait panel in
//   the window (or in a small window of its own while the window is not on
//   screen yet): whom the window waits for, for what, and Cancel. Cancel (or
//   Escape) abandons the request, which then gives the time-out's result.
//
// stop() ends the running sequence: the request under way is abandoned and
// the sequence does not go on past it. request() and pause() then throw
// Stopped, which unwinds the sequence's frames up to the runner here.
// Sequences therefore keep no object in their frames whose destructor
// touches the window.
//
// Lifetime: the WindowSequence keeps the task of the sequence it runs.
// Destroying it (with its window) stops the sequence for good: a sequence
// suspended in a request or a pause unwinds there and then (Stopped), before
// any part of the window has gone and without running any more of its code,
// and its frames are freed with the task.
class WindowSequence : public QObject
{
    Q_OBJECT

public:
    // Thrown out of request() and pause() once the sequence was stopped.
    struct Stopped
    {
    };

    using Sequence = std::function<QCoro::Task<>()>;

    static constexpr int panelDelayMs = 1000;

    WindowSequence(QWidget &window, std::unique_ptr<HttpFetch> fetch);
    ~WindowSequence() override;

    HttpFetch &fetch() { return *m_fetch; }

    // Starts sequence at once unless one is running; false then (a timer
    // tick that comes meanwhile is skipped). The function is called once and
    // must return the task of a coroutine that is not itself a lambda with
    // captures (a member coroutine called from a lambda is fine).
    bool run(Sequence sequence);
    // Starts sequence once the running one has ended, or at once. A later
    // call replaces a sequence still waiting. For stop controls: a stop
    // takes effect at the latest when the request in flight ends.
    void runNext(Sequence sequence);
    bool running() const { return m_running; }
    // The running sequence ends at its request or pause under way; a
    // sequence waiting in runNext() is dropped. ended() follows once it has
    // unwound.
    void stop();

    // One GET through the window's fetch instance, with the window's wait
    // feedback. subject names whom the request goes to and step what it is
    // for; neither may hold the URL (it carries the password).
    QCoro::Task<HttpFetch::Result> request(QString url, QString subject, QString step);
    // Waits ms milliseconds of the event loop.
    QCoro::Task<> pause(int ms);
    // The pause under way, if any, ends now and the sequence goes on: a stop
    // control that waits for no request takes effect at once.
    void endPause();

    // A control disabled while a sequence runs. Its state outside sequences
    // is what it is when added or what setIdleEnabled() last said.
    void addRequestControl(QWidget *control);
    void setIdleEnabled(QWidget *control, bool enabled);

    // The wait panel, while one is shown.
    WaitPanel *panel() const { return m_panel; }
    // The panel's Cancel: abandons the request under way (given the
    // time-out's result). Does nothing when no panel is shown.
    void cancelWait();

signals:
    // A sequence started by run() or runNext() has ended, whichever way.
    void ended();

private:
    struct Control
    {
        QPointer<QWidget> widget;
        bool idleEnabled = true;
    };
    struct State;

    static QCoro::Task<> runner(std::shared_ptr<State> state, Sequence sequence);
    void begin();
    void finish();
    void showPanel();
    void hidePanel();
    void placePanel();
    bool eventFilter(QObject *watched, QEvent *event) override;

    QWidget &m_window;
    std::unique_ptr<HttpFetch> m_fetch;
    std::shared_ptr<State> m_state;
    // The running sequence, or the last one (done).
    std::optional<QCoro::Task<>> m_task;
    QList<Control> m_controls;
    Sequence m_next;
    bool m_running = false;

    // The request under way.
    QTimer m_panelDelay;
    QPointer<WaitPanel> m_panel;
    QPointer<QWidget> m_focusBefore;
    QString m_subject;
    QString m_step;
    bool m_waitCancelled = false;
};
