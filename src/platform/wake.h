#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <coroutine>
#include <utility>

// A one-shot event that one coroutine awaits: `co_await wake.wait();`
// suspends until fire() (or goes on at once when it has fired already).
//
// fire() never resumes the waiting coroutine from inside the caller: the
// resumption is posted to the event loop with context as its owner. When
// context is destroyed before the event loop gets to it, the coroutine is
// never resumed, so no code of a coroutine runs after the object it works
// on has gone. The Wake itself may live in the coroutine's frame.
class Wake
{
public:
    Wake() = default;
    Wake(const Wake &) = delete;
    Wake &operator=(const Wake &) = delete;

    bool fired() const { return m_fired; }

    void fire(QObject *context)
    {
        if (m_fired)
            return;
        m_fired = true;
        // The waiting frame, and this with it, lives until it is resumed.
        if (m_waiting)
            QTimer::singleShot(0, context, [this] { resumeWaiting(); });
    }

    // Resumes the waiting coroutine here and now, inside the caller, also
    // when fire() has posted its resumption and the event loop has not run
    // it yet. Only for the owner of context, as it goes away and lets its
    // waiting callers unwind first: the posted resumption goes with context.
    void fireNow()
    {
        m_fired = true;
        resumeWaiting();
    }

    struct Waiter
    {
        Wake *wake;
        bool await_ready() const noexcept { return wake->m_fired; }
        void await_suspend(std::coroutine_handle<> waiting) noexcept { wake->m_waiting = waiting; }
        void await_resume() const noexcept {}
    };
    Waiter wait() { return Waiter { this }; }

private:
    void resumeWaiting()
    {
        if (const std::coroutine_handle<> waiting = std::exchange(m_waiting, {}))
            waiting.resume();
    }

    bool m_fired = false;
    std::coroutine_handle<> m_waiting;
};
