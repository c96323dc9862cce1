#pragma once

#include <QCoreApplication>
#include <QString>

// What one HTTP GET gives back: the body, or the transport failure that kept
// it from coming. HttpFetch delivers it; the rules that read replies take it
// from here, so they need none of the coroutine machinery of the fetch.
class HttpOutcome
{
public:
    enum Error {
        NoError = 0,
        TimeoutError = 35761,
        ConnectionRefusedError = 35762,
        HostUnreachableError = 35763,
        ConnectionClosedError = 35764,
        CancelledError = 35765,
        InvalidUrlError = 35766,
        ReplyTooLargeError = 35767,
        OtherError = 35769,
    };

    // Controllers answer with a few hundred bytes; no reply is longer than this.
    static constexpr qint64 maxBodyBytes = 1024 * 1024;

    struct Result
    {
        bool ok = false;
        QString body; // Latin-1, byte for byte; empty on failure
        int error = NoError;
        QString errorText; // the transport's own words, for messages
    };

    // What a request that found no complete answer within its time-out gives.
    static Result timedOut()
    {
        Result result;
        result.error = TimeoutError;
        result.errorText = QCoreApplication::translate("HttpFetch", "The request timed out");
        return result;
    }
};
