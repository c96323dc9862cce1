#pragma once

#include "platform/httpfetch.h"

#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

// HttpFetch over QNetworkAccessManager. fetch() spins a local event loop, so
// the window repaints and its wait panel works while a request is under way;
// user input is kept away by the calling window, which drops it rather than
// leaving it queued for afterwards. No proxy is used: controllers sit on the local network.
class QtHttpFetch : public HttpFetch
{
public:
    explicit QtHttpFetch(int timeoutSeconds = 60);
    ~QtHttpFetch() override;

    Result fetch(const QString &url) override;
    void setTimeout(int seconds) override;
    int timeout() const override { return m_timeoutSeconds; }
    void cancel() override;
    bool busy() const override { return m_busy; }

private:
    std::unique_ptr<QNetworkAccessManager> m_manager;
    QPointer<QNetworkReply> m_reply;
    int m_timeoutSeconds;
    bool m_busy = false;
    bool m_cancelled = false;
};
