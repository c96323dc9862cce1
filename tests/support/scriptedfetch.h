#pragma once

#include "config/configbackup.h"
#include "fakes.h"

#include <QCoro/QCoroTimer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

// How a scripted controller answers one request.
struct ControllerAnswer
{
    HttpFetch::Result result;
    int delayMs = 0;
    bool silent = false; // no answer: the request times out
};

// Answers from a script after the answer's delay; a silent controller keeps
// the request until its time-out, which passes here in msPerSecond
// milliseconds per second. Every URL is recorded, and how many requests
// were under way at once at most.
class ScriptedFetch : public HttpFetch
{
public:
    struct Shared
    {
        std::function<ControllerAnswer(const QString &url)> controllers;
        QStringList urls;
        int underWay = 0;
        int mostUnderWay = 0;
        int msPerSecond = 10;
        std::function<void()> onRequest; // after a request has been recorded
    };

    explicit ScriptedFetch(std::shared_ptr<Shared> shared)
        : m_shared(std::move(shared))
    {
        m_timer.setSingleShot(true);
    }

    QCoro::Task<HttpFetch::Result> fetch(QString url) override
    {
        Shared &s = *m_shared;
        s.urls << url;
        s.mostUnderWay = qMax(s.mostUnderWay, ++s.underWay);
        const ControllerAnswer answer = s.controllers(url);
        m_cancelled = false;
        m_timer.start(answer.silent ? m_timeout * s.msPerSecond : answer.delayMs);
        if (s.onRequest)
            s.onRequest();
        if (m_timer.isActive())
            co_await m_timer;
        --s.underWay;
        if (m_cancelled)
            co_return FakeHttpFetch::failure(HttpFetch::CancelledError);
        co_return answer.silent ? HttpFetch::timedOut() : answer.result;
    }
    void setTimeout(int seconds) override { m_timeout = seconds; }
    int timeout() const override { return m_timeout; }
    bool busy() const override { return m_timer.isActive(); }
    void cancel() override
    {
        if (!m_timer.isActive())
            return;
        m_cancelled = true;
        m_timer.start(0);
    }

private:
    std::shared_ptr<Shared> m_shared;
    QTimer m_timer;
    int m_timeout = 60;
    bool m_cancelled = false;
};

// The short page a controller gives for a request it does not answer with
// records.
inline ControllerAnswer page()
{
    return { FakeHttpFetch::body(QStringLiteral("<html>ok</html>")), 1, false };
}

// The configuration reply of a controller that calls itself name.
inline ControllerAnswer configuration(const QString &name, int delayMs = 5)
{
    return { FakeHttpFetch::body(configReply(name)), delayMs, false };
}
