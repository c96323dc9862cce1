#include "fakes.h"

#include "platform/qtdatagramsocket.h"
#include "platform/qthttpfetch.h"

#include <QDialog>
#include <QEventLoop>
#include <QTimer>

HttpFetch::Result FakeHttpFetch::fetch(const QString &url)
{
    m_shared->urls << url;
    m_shared->timeouts << m_timeout;
    if (m_shared->hangs && m_shared->hangs(url)) {
        QEventLoop loop;
        m_hang = &loop;
        m_cancelled = false;
        m_inFetch = true;
        QTimer::singleShot(m_shared->hangLimitMs, &loop, &QEventLoop::quit);
        if (m_shared->whileHanging)
            QTimer::singleShot(0, &loop, m_shared->whileHanging);
        loop.exec();
        m_inFetch = false;
        m_hang = nullptr;
        return failure(m_cancelled ? CancelledError : TimeoutError);
    }
    if (!m_shared->answers.isEmpty())
        return m_shared->answers.takeFirst();
    if (!m_shared->responder)
        return failure(TimeoutError);
    m_inFetch = true;
    const Result result = m_shared->responder(url);
    m_inFetch = false;
    return result;
}

void FakeHttpFetch::cancel()
{
    ++m_shared->cancels;
    if (m_hang) {
        m_cancelled = true;
        m_hang->quit();
    }
}

HttpFetch::Result FakeHttpFetch::body(const QString &text)
{
    Result r;
    r.ok = true;
    r.body = text;
    return r;
}

HttpFetch::Result FakeHttpFetch::failure(int error)
{
    Result r;
    r.error = error;
    r.errorText = QStringLiteral("scripted failure %1").arg(error);
    return r;
}

Prompt::Answer RecordingPrompt::show(const QString &text, Icon icon, Buttons buttons, const QString &title,
                                     const QString &informative)
{
    const Shown s{text, icon, buttons, title, informative};
    shown << s;
    if (onShow)
        onShow(s);
    if (!answers.isEmpty())
        return answers.takeFirst();
    return buttons == YesNo || buttons == YesNoCancel ? AnswerYes : AnswerOk;
}

QStringList RecordingPrompt::texts() const
{
    QStringList out;
    for (const Shown &s : shown)
        out << s.text;
    return out;
}

int ScriptedModalRunner::run(QDialog &dialog)
{
    ran << dialog.objectName();
    if (scripts.isEmpty()) {
        dialog.reject();
        return QDialog::Rejected;
    }
    // A script acts on the dialog as a user would; the dialog closes itself
    // through its own buttons and sets its result.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    auto script = scripts.takeFirst();
    script(dialog);
    dialog.hide();
    return dialog.result();
}

void RecordingPageSurface::setFont(const QString &family, double points, bool bold, bool italic)
{
    m_points = points;
    m_log.steps << QStringLiteral("font %1 %2%3%4")
                       .arg(family)
                       .arg(points)
                       .arg(bold ? QStringLiteral(" bold") : QString())
                       .arg(italic ? QStringLiteral(" italic") : QString());
}

double FixedRandom::next()
{
    if (values.isEmpty())
        return 0.5;
    const double v = values.at(index % values.size());
    ++index;
    return v;
}

TestPlatform::TestPlatform()
{
    auto shared = http;
    platform.newFetch = [shared] { return std::make_unique<FakeHttpFetch>(shared); };
    auto udpShared = udp;
    platform.newDiscoverySocket = [udpShared] { return std::make_unique<FakeDatagramSocket>(udpShared); };
    auto printShared = print;
    platform.newPrintSetup = [printShared] { return std::make_unique<RecordingPrintSetup>(printShared); };
    platform.prompt = &prompt;
    platform.modal = &modal;
    platform.clock = &clock;
    platform.random = &random;
    platform.shell = &shell;
    platform.screen = &screen;
    platform.paths = &paths;
    platform.instance = &instance;
}

void TestPlatform::useRealHttp()
{
    platform.newFetch = [] { return std::make_unique<QtHttpFetch>(); };
}

void TestPlatform::useRealSocket()
{
    platform.newDiscoverySocket = [] { return std::make_unique<QtDatagramSocket>(); };
}
