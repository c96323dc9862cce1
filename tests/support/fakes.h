#pragma once

#include "platform/datagramsocket.h"
#include "platform/filechooser.h"
#include "platform/httpfetch.h"
#include "platform/modalrunner.h"
#include "platform/platform.h"
#include "platform/printing.h"
#include "platform/prompt.h"
#include "platform/services.h"

#include <QElapsedTimer>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

class QObject;
class QTimer;
class Wake;

// Answers requests from a script and records every URL. A request with no
// scripted answer left fails as a time-out. An answer comes at once (the
// awaiting sequence goes on without suspending), or, for a held URL, when
// the test releases it.
class FakeHttpFetch : public HttpFetch
{
public:
    struct Shared
    {
        QStringList urls; // every URL fetched, by every instance, in order
        QList<Result> answers; // taken from the front
        std::function<Result(const QString &url)> responder; // used when answers is empty
        QList<int> timeouts; // the time-out in force at each fetch
        int cancels = 0;
        bool busy = false; // every instance reports busy while this is set
        // A URL for which this is true is held, as a slow or silent
        // controller does: the fetch waits until the test releases it
        // (release(), which answers it as an unheld fetch would be, or with
        // the given result), until cancel() (35765, as the real adapter
        // does) or until hangLimitMs have passed (35761), so that a test
        // never hangs for good. whileHanging, when set, is called once from
        // the event loop after each held fetch began.
        std::function<bool(const QString &url)> hangs;
        int hangLimitMs = 10000;
        std::function<void()> whileHanging;
        // The fetches held now, oldest first.
        QList<FakeHttpFetch *> held;

        // Releases the oldest held fetch; false when none is held.
        bool release();
        bool release(const Result &result);
    };

    explicit FakeHttpFetch(std::shared_ptr<Shared> shared);
    ~FakeHttpFetch() override;

    QCoro::Task<Result> fetch(QString url) override;
    void setTimeout(int seconds) override { m_timeout = seconds; }
    int timeout() const override { return m_timeout; }
    void cancel() override;
    // True inside a responder's call, while held and while Shared::busy is set.
    bool busy() const override { return m_inFetch || m_shared->busy; }

    static Result body(const QString &text);
    static Result failure(int error);

private:
    Result answer(const QString &url);
    void wake();

    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<QObject> m_context; // resumes a held fetch; goes with this
    std::unique_ptr<QTimer> m_limit;
    int m_timeout = 60;
    bool m_inFetch = false;
    bool m_cancelled = false;
    std::optional<Result> m_released;
    bool m_releasedAsScripted = false;
    Wake *m_wake = nullptr;
};

// A controller's full configuration reply for the controller listed as name.
QString configReply(const QString &name = QStringLiteral("Garden"));

// A discovery socket without a network: records what would be sent and
// delivers datagrams that a test hands in.
class FakeDatagramSocket : public DatagramSocket
{
public:
    struct Shared
    {
        bool bindSucceeds = true;
        QList<quint16> binds;
        struct Sent
        {
            QByteArray payload;
            QString host;
            quint16 port;
            qint64 atNs; // when it was handed over, on sendClock()
        };
        QList<Sent> sent;
        bool open = false;
        Handler handler;
        QStringList directedBroadcasts; // what the interfaces would give
        bool held = false;
    };

    explicit FakeDatagramSocket(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}

    bool bind(quint16 localPort) override
    {
        m_shared->binds << localPort;
        m_shared->open = m_shared->bindSucceeds;
        m_bound = m_shared->bindSucceeds;
        return m_bound;
    }
    bool send(const QByteArray &payload, const QString &host, quint16 port) override
    {
        if (!m_bound)
            return false;
        m_shared->open = true;
        m_shared->sent.append({payload, host, port, sendClock().nsecsElapsed()});
        return true;
    }
    // A monotonic clock, started once per process.
    static const QElapsedTimer &sendClock()
    {
        static const QElapsedTimer clock = [] {
            QElapsedTimer c;
            c.start();
            return c;
        }();
        return clock;
    }
    void close() override { m_shared->open = false; }
    bool isOpen() const override { return m_shared->open; }
    void setHandler(Handler handler) override { m_shared->handler = std::move(handler); }
    // No system buffer here: a datagram a test hands in is delivered at once.
    void hold(bool on) override { m_shared->held = on; }
    void deliverHeld() override {}
    QStringList directedBroadcasts() const override { return m_shared->directedBroadcasts; }

    // Hands a datagram to the program as if it had arrived (only while open).
    static void deliver(Shared &shared, const QByteArray &payload, const QString &source)
    {
        if (shared.open && shared.handler)
            shared.handler(payload, source);
    }

private:
    std::shared_ptr<Shared> m_shared;
    bool m_bound = false;
};

// Records every message box and answers from a script (OK when it runs dry).
class RecordingPrompt : public Prompt
{
public:
    struct Shown
    {
        QString text;
        Icon icon;
        Buttons buttons;
        QString title;
        QString informative;
    };

    Answer show(const QString &text, Icon icon, Buttons buttons, const QString &title,
                const QString &informative = QString()) override;

    QList<Shown> shown;
    QList<Answer> answers;
    std::function<void(const Shown &)> onShow; // runs while the box would be up

    QStringList texts() const;
    void clear() { shown.clear(); }
};

// Runs a script against the real dialog instead of blocking, then gives the
// dialog's result. Without a script the dialog is rejected.
class ScriptedModalRunner : public ModalRunner
{
public:
    int run(QDialog &dialog) override;

    // Each run takes the next script; a script usually fills boxes by object
    // name and clicks a button.
    QList<std::function<void(QDialog &)>> scripts;
    QStringList ran; // object names of the dialogs run
};

// The login window's part: type a password and click OK.
std::function<void(QDialog &)> typePassword(const QString &password);

class FixedClock : public Clock
{
public:
    QDateTime now() const override { return time; }
    qint64 monotonicMs() const override { return monotonic; }
    // Moves both readings on.
    void advance(qint64 ms)
    {
        time = time.addMSecs(ms);
        monotonic += ms;
    }
    QDateTime time = QDateTime(QDate(2026, 12, 12), QTime(10, 0, 0));
    qint64 monotonic = 0;
};

class FixedRandom : public Random
{
public:
    double next() override;
    QList<double> values; // cycled; 0.5 when empty
    int index = 0;
};

class FakeShell : public Shell
{
public:
    bool openUrl(const QString &url) override
    {
        opened << url;
        return result;
    }
    QStringList opened;
    bool result = true;
};

class FakeScreen : public Screen
{
public:
    QSize size() const override { return QSize(1280, 1024); }
    QRect availableArea() const override { return area; }
    QRect area { 0, 0, 1280, 1024 };
};

class FakeInstanceGuard : public InstanceGuard
{
public:
    bool tryAcquire() override { return free; }
    bool askRunningToShow() override
    {
        ++asked;
        return true;
    }
    void listenForShow(std::function<void()> callback) override { show = std::move(callback); }
    bool free = true;
    int asked = 0;              // later starts that asked the running one to come forward
    std::function<void()> show; // what such a request calls
};

class TempPaths : public AppPaths
{
public:
    QString dataDir() const override { return dir.path(); }
    QTemporaryDir dir;
};

// A page surface that writes down every drawing step. Text measures 10 twips
// per character and point, lines are 20 twips per point high; the printable
// area is 11520 twips (8 inches) wide and 14400 (10 inches) high.
class RecordingPageSurface : public PageSurface
{
public:
    struct Log
    {
        QStringList steps;
        int failAfterPages = -1; // the printer fails once this many pages ended
        bool failAtStart = false;
        int pages = 0;
    };
    explicit RecordingPageSurface(Log &log) : m_log(log) {}

    void setFont(const QString &family, double points, bool bold, bool italic) override;
    void setLineWidth(int w) override { m_log.steps << QStringLiteral("width %1").arg(w); }
    void drawLine(int x1, int y1, int x2, int y2) override
    {
        m_log.steps << QStringLiteral("line %1,%2 %3,%4").arg(x1).arg(y1).arg(x2).arg(y2);
    }
    void drawText(int x, int y, const QString &text) override
    {
        m_log.steps << QStringLiteral("text %1,%2 ").arg(x).arg(y) + text;
    }
    int textWidth(const QString &text) const override { return int(text.size() * 10 * m_points); }
    int textHeight(const QString &) const override { return int(20 * m_points); }
    int printableWidth() const override { return 11520; }
    int printableHeight() const override { return 14400; }
    void endPage() override
    {
        ++m_log.pages;
        m_log.steps << QStringLiteral("end page");
    }
    void endDocument() override { m_log.steps << QStringLiteral("end document"); }
    bool printerError() const override
    {
        return m_log.failAtStart || (m_log.failAfterPages >= 0 && m_log.pages >= m_log.failAfterPages);
    }

private:
    Log &m_log;
    double m_points = 10;
};

// The print dialog answered from a script, printing on a recording surface.
class RecordingPrintSetup : public PrintSetup
{
public:
    struct Shared
    {
        RecordingPageSurface::Log log;
        bool cancel = false;
        int copies = 1;
        int dialogs = 0;
        int jobs = 0;
        QString documentName;
    };
    explicit RecordingPrintSetup(std::shared_ptr<Shared> shared = std::make_shared<Shared>())
        : state(std::move(shared))
    {
    }

    bool showPrinter() override
    {
        ++state->dialogs;
        return !state->cancel;
    }
    void setDocumentName(const QString &name) override { state->documentName = name; }
    int copies() const override { return state->copies; }
    std::unique_ptr<PageSurface> startJob() override
    {
        ++state->jobs;
        return std::make_unique<RecordingPageSurface>(state->log);
    }

    std::shared_ptr<Shared> state;
};

// Answers the file dialogs from a script and records what was asked. The
// documents folder is a fresh temporary folder.
class ScriptedFileChooser : public FileChooser
{
public:
    struct Asked
    {
        QString kind; // "save", "open" or "folder"
        QString caption;
        QString start; // the suggested path or the starting folder
    };

    QString documentsFolder() const override { return documents.path(); }
    QString saveFile(const QString &caption, const QString &suggestedPath, const QString &) override
    {
        return answer(QStringLiteral("save"), caption, suggestedPath);
    }
    QString openFile(const QString &caption, const QString &folder, const QString &) override
    {
        return answer(QStringLiteral("open"), caption, folder);
    }
    QString chooseFolder(const QString &caption, const QString &folder) override
    {
        return answer(QStringLiteral("folder"), caption, folder);
    }

    QList<Asked> asked;
    // Taken from the front; a question with no answer left is cancelled.
    QStringList answers;
    QTemporaryDir documents;

private:
    QString answer(const QString &kind, const QString &caption, const QString &start)
    {
        asked.append({ kind, caption, start });
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

// A whole platform of fakes, with a fresh data folder.
struct TestPlatform
{
    TestPlatform();

    std::shared_ptr<FakeHttpFetch::Shared> http = std::make_shared<FakeHttpFetch::Shared>();
    std::shared_ptr<FakeDatagramSocket::Shared> udp = std::make_shared<FakeDatagramSocket::Shared>();
    std::shared_ptr<RecordingPrintSetup::Shared> print = std::make_shared<RecordingPrintSetup::Shared>();
    RecordingPrompt prompt;
    ScriptedModalRunner modal;
    FixedClock clock;
    FixedRandom random;
    FakeShell shell;
    FakeScreen screen;
    TempPaths paths;
    FakeInstanceGuard instance;
    ScriptedFileChooser files;
    Platform platform;

    // Use the real HTTP adapter instead of the scripted one.
    void useRealHttp();
    // Use the real UDP socket for discovery (lab tests only).
    void useRealSocket();
};
