/*
 * Answers the platform interfaces from scripts that a test fills in, and records what the program
 * asked for. TestPlatform wires the fakes into one platform; a fetch, socket or print setup made
 * through its factories shares its state with the test. Most calls answer at once. A held fetch
 * instead suspends on a Wake until release, cancel, the time limit or destruction resumes it, and
 * flags set beforehand tell the resumed coroutine which result to return.
 */
#include "fakes.h"

#include "platform/qtdatagramsocket.h"
#include "platform/qthttpfetch.h"
#include "platform/wake.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

FakeHttpFetch::FakeHttpFetch(std::shared_ptr<Shared> shared)
    : m_shared(std::move(shared))
    , m_context(std::make_unique<QObject>())
    , m_limit(std::make_unique<QTimer>())
{
    m_limit->setSingleShot(true);
    QObject::connect(m_limit.get(), &QTimer::timeout, m_context.get(), [this] { wake(); });
}

FakeHttpFetch::~FakeHttpFetch()
{
    // As the real adapter: a held fetch completes as cancelled, now.
    m_shared->held.removeAll(this);
    m_limit->stop();
    if (Wake *held = std::exchange(m_wake, nullptr)) {
        // Set before fireNow(), because the coroutine resumes inside that call and reads the flag
        // to choose CancelledError.
        m_cancelled = true;
        held->fireNow();
    }
}

HttpFetch::Result FakeHttpFetch::answer(const QString &url)
{
    // Queued answers go first, then the responder; with neither, the request times out.
    if (!m_shared->answers.isEmpty())
        return m_shared->answers.takeFirst();
    if (!m_shared->responder)
        return failure(TimeoutError);
    // Lets code that the responder calls see busy() as true.
    m_inFetch = true;
    const Result result = m_shared->responder(url);
    m_inFetch = false;
    return result;
}

void FakeHttpFetch::wake()
{
    // Shared ending of release(), cancel() and the time limit. Leaving the held list here makes
    // the next release() reach the next oldest fetch.
    m_limit->stop();
    m_shared->held.removeAll(this);
    if (m_wake)
        m_wake->fire(m_context.get());
}

QCoro::Task<HttpFetch::Result> FakeHttpFetch::fetch(QString url)
{
    m_shared->urls << url;
    m_shared->timeouts << m_timeout;
    if (!m_shared->hangs || !m_shared->hangs(url))
        co_return answer(url);

    Wake held;
    // The Wake lives in this coroutine's frame, so the pointer is valid only until the fetch
    // finishes and must be cleared on resuming.
    m_wake = &held;
    // Clears the outcome of an earlier held fetch on the same instance, which would otherwise
    // decide this one.
    m_cancelled = false;
    m_released.reset();
    m_releasedAsScripted = false;
    m_inFetch = true;
    m_shared->held << this;
    m_limit->start(m_shared->hangLimitMs);
    // With m_context as the receiver, the call is dropped if this object is destroyed first.
    if (m_shared->whileHanging)
        QTimer::singleShot(0, m_context.get(), m_shared->whileHanging);
    co_await held.wait();
    // Resumed through m_context, or by the destructor: this instance is
    // still whole.
    m_wake = nullptr;
    m_inFetch = false;
    // A release wins over a cancel. When no flag was set, the limit ran out and the result is
    // TimeoutError.
    if (m_releasedAsScripted)
        co_return answer(url);
    if (m_released)
        co_return *m_released;
    co_return failure(m_cancelled ? CancelledError : TimeoutError);
}

bool FakeHttpFetch::Shared::release()
{
    if (held.isEmpty())
        return false;
    // Not taken off the list here, since wake() removes it. The flag must be set before waking.
    FakeHttpFetch *fetch = held.first();
    fetch->m_releasedAsScripted = true;
    fetch->wake();
    return true;
}

bool FakeHttpFetch::Shared::release(const Result &result)
{
    if (held.isEmpty())
        return false;
    FakeHttpFetch *fetch = held.first();
    fetch->m_released = result;
    fetch->wake();
    return true;
}

void FakeHttpFetch::cancel()
{
    // Counts every call, even when no fetch is held.
    ++m_shared->cancels;
    if (m_wake) {
        m_cancelled = true;
        wake();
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

QString configReply(const QString &name)
{
    return QStringLiteral("ur:admin<br>un:") + name
        + QStringLiteral("<br>hp:80<br>dh:0<br>ip:192.168.1.20<br>nm:255.255.0.0<br>gw:192.168.1.254<br>"
                         "dn:8.8.8.8<br>ma:0.4.163.1.2.255<br>sh:sched.example.net<br>ac:1234567<br>"
                         "sv:Rev. 3.1<br>av:Rev. 1.07<br>om:80<br>si:198.18.0.50<br>");
}

// The script keeps its own copy of the password. The dialog must contain both txtPassword and
// cmdOK, as neither lookup is checked.
std::function<void(QDialog &)> typePassword(const QString &password)
{
    return [password](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("txtPassword"))->setText(password);
        QTest::mouseClick(dialog.findChild<QAbstractButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    };
}

Prompt::Answer RecordingPrompt::show(const QString &text, Icon icon, Buttons buttons, const QString &title,
                                     const QString &informative)
{
    const Shown s{text, icon, buttons, title, informative};
    // Recorded before onShow runs, so the callback finds this box last in shown. Answers are read
    // afterwards, so it can still queue the reply.
    shown << s;
    if (onShow)
        onShow(s);
    if (!answers.isEmpty())
        return answers.takeFirst();
    // With no answer queued, boxes offering Yes get Yes and all others get OK.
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
    // Taken off the list before it runs, so a dialog opened from within the script gets the next
    // one.
    auto script = scripts.takeFirst();
    script(dialog);
    dialog.hide();
    return dialog.result();
}

void RecordingPageSurface::setFont(const QString &family, double points, bool bold, bool italic)
{
    // Kept because textWidth() and textHeight() scale with the current size.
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
    // Values 0.1 and 0.9 give 0.1, 0.9, 0.1 and so on, as index keeps counting and wraps by the
    // remainder.
    const double v = values.at(index % values.size());
    ++index;
    return v;
}

TestPlatform::TestPlatform()
{
    // The factories capture the shared pointer rather than this, so what they make keeps the state
    // alive by itself.
    auto shared = http;
    platform.newFetch = [shared] { return std::make_unique<FakeHttpFetch>(shared); };
    auto udpShared = udp;
    platform.newDiscoverySocket = [udpShared] { return std::make_unique<FakeDatagramSocket>(udpShared); };
    auto printShared = print;
    platform.newPrintSetup = [printShared] { return std::make_unique<RecordingPrintSetup>(printShared); };
    // These point at members, so platform is usable only while this object exists.
    platform.prompt = &prompt;
    platform.modal = &modal;
    platform.clock = &clock;
    platform.random = &random;
    platform.shell = &shell;
    platform.screen = &screen;
    platform.paths = &paths;
    platform.instance = &instance;
    platform.files = &files;
}

void TestPlatform::useRealHttp()
{
    // Affects only fetches made afterwards; those bypass the script and records in http.
    platform.newFetch = [] { return std::make_unique<QtHttpFetch>(); };
}

void TestPlatform::useRealSocket()
{
    platform.newDiscoverySocket = [] { return std::make_unique<QtDatagramSocket>(); };
}
