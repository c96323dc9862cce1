#include "device/pendingexchanges.h"

#include "platform/wake.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <exception>

Q_LOGGING_CATEGORY(lcPending, "verdaline.pending")

namespace {
// Thrown out of a request once the keeper has gone.
struct Abandoned
{
};

QString keyOf(const QString &address, int port)
{
    return address + QLatin1Char(':') + QString::number(port);
}

// A fetch that lets the keeper's work for the URL's controller end first.
class WaitingFetch : public HttpFetch
{
public:
    WaitingFetch(std::unique_ptr<HttpFetch> inner, QPointer<PendingExchanges> keeper, int pollMs)
        : m_inner(std::move(inner))
        , m_keeper(std::move(keeper))
        , m_context(std::make_unique<QObject>())
    {
        m_poll.setInterval(pollMs);
        QObject::connect(&m_poll, &QTimer::timeout, m_context.get(), [this] {
            if (m_wake && !waitsFor(m_url))
                m_wake->fire(m_context.get());
        });
    }
    ~WaitingFetch() override
    {
        m_poll.stop();
        if (Wake *waiting = std::exchange(m_wake, nullptr)) {
            m_cancelled = true;
            waiting->fireNow();
        }
    }

    QCoro::Task<Result> fetch(QString url) override
    {
        if (m_wake) {
            Result busy;
            busy.error = OtherError;
            co_return busy;
        }
        if (waitsFor(url)) {
            Wake wake;
            m_wake = &wake;
            m_url = url;
            m_cancelled = false;
            m_poll.start();
            co_await wake.wait();
            // Resumed through m_context or by the destructor: this is whole.
            m_wake = nullptr;
            m_poll.stop();
            if (m_cancelled) {
                Result cancelled;
                cancelled.error = CancelledError;
                co_return cancelled;
            }
        }
        co_return co_await m_inner->fetch(std::move(url));
    }
    void setTimeout(int seconds) override { m_inner->setTimeout(seconds); }
    int timeout() const override { return m_inner->timeout(); }
    void cancel() override
    {
        if (m_wake) {
            m_cancelled = true;
            m_wake->fire(m_context.get());
        }
        m_inner->cancel();
    }
    bool busy() const override { return m_wake || m_inner->busy(); }

private:
    bool waitsFor(const QString &url) const
    {
        const QUrl parsed(url);
        return m_keeper && m_keeper->pendingWith(parsed.host(), parsed.port(80));
    }

    std::unique_ptr<HttpFetch> m_inner;
    QPointer<PendingExchanges> m_keeper;
    std::unique_ptr<QObject> m_context; // resumes a waiting fetch; goes with this
    QTimer m_poll;
    Wake *m_wake = nullptr;
    QString m_url;
    bool m_cancelled = false;
};
} // namespace

// What a piece of work talks through. Its frames hold it too (see runner),
// so a frame that abandon() finds running rather than suspended in a request
// (inside a message box's loop) keeps its fetch and client until it ends.
struct PendingExchanges::Parts
{
    DeviceSession session;
    std::unique_ptr<HttpFetch> fetch;
    std::unique_ptr<ControllerClient> client;
};

struct PendingExchanges::Entry
{
    QString key;
    QString label;
    DeviceSession session;
    int timeout = 0;
    Work work;
    std::shared_ptr<Parts> parts;
    std::optional<QCoro::Task<>> task;
    bool started = false;
    bool done = false; // ended; the entry goes on the next turn of the loop
};

PendingExchanges::PendingExchanges(NewFetch newFetch, QObject *parent)
    : QObject(parent)
    , m_newFetch(std::move(newFetch))
    , m_alive(std::make_shared<Alive>())
{
}

PendingExchanges::~PendingExchanges()
{
    abandon();
}

void PendingExchanges::add(const DeviceSession &session, int timeoutSeconds, const QString &label, Work work)
{
    if (!work)
        return;
    auto entry = std::make_unique<Entry>();
    entry->key = keyOf(session.deviceIp, session.devicePort);
    entry->label = label;
    entry->session = session;
    entry->timeout = timeoutSeconds;
    entry->work = std::move(work);
    // Asked before the entry joins the list; afterwards it would find itself and wait forever.
    const bool waits = pendingWith(session.deviceIp, session.devicePort);
    Entry &added = *entry;
    m_entries.push_back(std::move(entry));
    if (!waits)
        start(added);
    emit changed();
}

bool PendingExchanges::pendingWith(const QString &address, int port) const
{
    const QString key = keyOf(address, port);
    for (const auto &entry : m_entries) {
        if (!entry->done && entry->key == key)
            return true;
    }
    return false;
}

bool PendingExchanges::empty() const
{
    for (const auto &entry : m_entries) {
        if (!entry->done)
            return false;
    }
    return true;
}

QStringList PendingExchanges::labels() const
{
    QStringList labels;
    for (const auto &entry : m_entries) {
        // Duplicates are judged by label text, not by address and port.
        if (!entry->done && !labels.contains(entry->label))
            labels << entry->label;
    }
    return labels;
}

void PendingExchanges::abandon()
{
    m_alive->alive = false;
    // A request under way completes as cancelled as its fetch goes, and its
    // work unwinds there and then (Abandoned); then the frames go. Work that
    // is not in a request is running further up the stack (a failure's
    // message box, whose loop ended the wait): its fetch stays with its frame,
    // which ends at its next request and then frees itself and its parts.
    for (auto &entry : m_entries) {
        if (entry->parts && entry->parts->fetch && entry->parts->fetch->busy())
            entry->parts->fetch.reset();
    }
    m_entries.clear();
    m_alive = std::make_shared<Alive>();
}

PendingExchanges::NewFetch PendingExchanges::waitingFetches(NewFetch newFetch)
{
    QPointer<PendingExchanges> keeper(this);
    return [newFetch = std::move(newFetch), keeper]() -> std::unique_ptr<HttpFetch> {
        return std::make_unique<WaitingFetch>(newFetch(), keeper, waitPollMs);
    };
}

PendingExchanges::Work PendingExchanges::chain(Work first, Work second)
{
    if (!first)
        return second;
    if (!second)
        return first;
    // This lambda is no coroutine itself; it passes copies to chained(), whose frame then owns
    // both pieces of work.
    return [first, second](ControllerClient &client) { return chained(first, second, client); };
}

QCoro::Task<> PendingExchanges::chained(Work first, Work second, ControllerClient &client)
{
    // An exception from first leaves here at once, so second is then not sent.
    co_await first(client);
    co_await second(client);
}

void PendingExchanges::start(Entry &entry)
{
    entry.started = true;
    auto parts = std::make_shared<Parts>();
    parts->session = entry.session;
    parts->fetch = m_newFetch();
    parts->fetch->setTimeout(entry.timeout);
    HttpFetch *fetch = parts->fetch.get();
    const std::shared_ptr<Alive> alive = m_alive;
    parts->client = std::make_unique<ControllerClient>(*fetch, parts->session,
        [alive, fetch](QString url, QString) { return send(alive, fetch, std::move(url)); });
    entry.parts = parts;
    entry.task = runner(m_alive, this, &entry, entry.work, parts);
}

QCoro::Task<HttpFetch::Result> PendingExchanges::send(std::shared_ptr<Alive> alive, HttpFetch *fetch, QString url)
{
    if (!alive->alive)
        throw Abandoned {};
    HttpFetch::Result result = co_await fetch->fetch(url);
    // Resumed as the fetch went: nothing of the keeper is touched any more.
    if (!alive->alive)
        throw Abandoned {};
    co_return result;
}

QCoro::Task<> PendingExchanges::runner(
    std::shared_ptr<Alive> alive, PendingExchanges *self, Entry *entry, Work work, std::shared_ptr<Parts> parts)
{
    // entry is only touched while alive says the keeper still holds it.
    try {
        co_await work(*parts->client);
    } catch (const Abandoned &) {
        co_return;
    } catch (const std::exception &error) {
        qCWarning(lcPending) << "work sent after a window closed ended with an error:" << error.what();
    }
    if (!alive->alive)
        co_return;
    entry->done = true;
    // Not from inside this task, which the entry holds.
    QTimer::singleShot(0, self, [self, entry] { self->finished(entry); });
}

void PendingExchanges::finished(Entry *entry)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->get() != entry || !(*it)->done)
            continue;
        m_entries.erase(it);
        break;
    }
    startWaiting();
    emit changed();
    if (empty())
        emit drained();
}

void PendingExchanges::startWaiting()
{
    QStringList running;
    for (const auto &entry : m_entries) {
        if (entry->started)
            running << entry->key;
    }
    for (auto &entry : m_entries) {
        if (entry->started || running.contains(entry->key))
            continue;
        // Claims the key for the rest of the loop. With A, A and B all waiting, the first A and B
        // start, and the second A stays until the first is removed.
        running << entry->key;
        start(*entry);
    }
}
