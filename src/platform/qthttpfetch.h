#pragma once

#include "platform/httpfetch.h"

#include <QByteArray>
#include <QPointer>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class Wake;

// HttpFetch over QNetworkAccessManager. fetch() suspends its caller until the
// reply has finished; the time-out is a timer that abandons the transfer. No
// proxy is used: controllers sit on the local network.
//
// The task resumes its caller from the event loop; destroying the instance
// mid-request resumes it at once with 35765, inside the destructor.
class QtHttpFetch : public HttpFetch
{
public:
    explicit QtHttpFetch(int timeoutSeconds = 60);
    ~QtHttpFetch() override;

    QCoro::Task<Result> fetch(QString url) override;
    void setTimeout(int seconds) override;
    int timeout() const override { return m_timeoutSeconds; }
    void cancel() override;
    bool busy() const override { return m_busy; }

private:
    // Reads what has arrived; abandons a body over the bound.
    void takeBody();
    void abandonIfTooLarge();

    std::unique_ptr<QNetworkAccessManager> m_manager;
    std::unique_ptr<QTimer> m_timer;
    // The transfer under way and what it has gathered so far.
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    Wake *m_finished = nullptr; // lives in the frame of the fetch under way
    int m_timeoutSeconds;
    bool m_busy = false;
    bool m_cancelled = false;
    bool m_timedOut = false;
    bool m_tooLarge = false;
};
