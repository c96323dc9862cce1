#pragma once

#include "platform/httpoutcome.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>

// One HTTP GET at a time per instance, awaited: each window that talks to a
// controller or to the scheduling host owns its own instance, and instances
// run side by side.
//
// fetch() gives a task that completes when the whole body is in, the
// time-out has passed, or cancel() was called. Nothing waits in a nested
// event loop: the caller's coroutine is suspended and the program goes on.
// Destroying the instance while a fetch is under way abandons the transfer
// and completes the task as cancelled (35765): the waiting caller is resumed
// inside the destructor, before any part of the instance has gone, and its
// frames can unwind and be freed. A caller that may see its instance go
// therefore checks, before anything else, whether what it works on is still
// there when the task completes (WindowSequence does).
//
// A reply with any HTTP status is a success: an error page (404 and the like)
// comes back with its body unchanged, because callers look for words such as
// "not found" in it. Only transport failures fail, with these numbers:
//
//   35761  no complete answer within the time-out
//   35762  connection refused
//   35763  host or network unreachable, host not found
//   35764  connection closed or reset before the reply was complete
//   35765  the transfer was cancelled
//   35766  the URL cannot be used
//   35767  the reply body is longer than maxBodyBytes: the transfer is
//          abandoned as soon as that is known (a declared length over the
//          bound, or the bytes received so far), so no more than about the
//          bound is ever held
//   35769  any other transport failure
//
// The URL text is sent as built by the caller; characters that a request line
// cannot carry (a blank) are escaped by the HTTP layer only.
class HttpFetch : public HttpOutcome
{
public:
    virtual ~HttpFetch() = default;

    // A second fetch() while one is under way fails at once (35769).
    virtual QCoro::Task<Result> fetch(QString url) = 0;
    // Request time-out in whole seconds (the controllers' 16-bit value).
    virtual void setTimeout(int seconds) = 0;
    virtual int timeout() const = 0;
    // Abandons the transfer under way, if any; harmless when idle.
    virtual void cancel() = 0;
    // True while a fetch() of this instance is under way. A timer tick of the
    // owning window that arrives meanwhile is skipped, never run beside it.
    virtual bool busy() const = 0;
};

// Deletes fetch once control is back in the event loop: for an instance whose
// last request may have ended inside one of its own signals, which must be
// over before it goes. Like every deferred deletion, it also happens when a
// test function ends, so a job that ended just before is not reported as a
// leak.
inline void deleteFetchLater(std::unique_ptr<HttpFetch> fetch)
{
    struct Holder : QObject
    {
        std::unique_ptr<HttpFetch> fetch;
    };
    auto *holder = new Holder;
    holder->fetch = std::move(fetch);
    holder->deleteLater();
}
