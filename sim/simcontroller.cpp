#include "simcontroller.h"

#include "httpendpoint.h"
#include "requestlog.h"

#include <QTimer>

namespace {

// Upper limit on requests held during a restart; beyond it the oldest entry is dropped from the
// list without a reply.
const int maxHeld = 100;

QByteArray noise(int size)
{
    // Fixed noise: the same garbage every time, no "key:" records in it.
    QByteArray out;
    out.reserve(size);
    // The xorshift state must start non-zero, because zero would only ever produce zero.
    quint32 x = 0x2545F491u;
    for (int i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        char c = char(x & 0xFF);
        if (c == ':')
            c = '#';
        out.append(c);
    }
    return out;
}

} // namespace

SimController::SimController(const ControllerConfig &config, double timeScale, RequestLog *log, QObject *parent)
    : QObject(parent)
    , m_state(config, timeScale)
    , m_log(log)
{
}

bool SimController::start(QString *error)
{
    m_endpoint = new HttpEndpoint(this);
    if (!m_endpoint->listen(address(), m_state.httpPort(), error))
        return false;
    connect(m_endpoint, &HttpEndpoint::request, this, &SimController::onRequest);
    connect(m_endpoint, &HttpEndpoint::rejected, this,
            [this](const QString &source, const QByteArray &target) { m_log->http(name(), source, target); });
    return true;
}

void SimController::onRequest(HttpExchange *exchange)
{
    m_log->http(name(), exchange->source(), exchange->target());
    if (m_restarting) {
        if (m_held.size() >= maxHeld)
            m_held.removeFirst();
        m_held.append(exchange);
        return;
    }
    answer(exchange);
}

void SimController::answer(HttpExchange *exchange)
{
    // Refused methods never reach the state, so they change nothing, and the 405 bypasses
    // deliver(), so no fault applies to it.
    if (exchange->method() != "GET" && exchange->method() != "HEAD") {
        exchange->reply(405, "<html><body>Only GET here.</body></html>");
        return;
    }
    QByteArray path = exchange->path();
    if (path.startsWith('/'))
        path.remove(0, 1);
    const HttpReply reply = m_state.handle(path, exchange->rawQuery());
    // Delivery comes before the restart check, so the request that triggers a restart still gets
    // its own reply instead of being held.
    deliver(exchange, reply);
    if (m_state.takeRestartRequest())
        beginRestart();
}

void SimController::deliver(HttpExchange *exchange, const HttpReply &reply)
{
    const ControllerConfig &c = m_state.config();
    if (m_delivered++ < c.faultAfter) {
        exchange->reply(reply.status, reply.body);
        return;
    }
    switch (c.fault) {
    case Fault::Silent:
        return; // read, logged, never answered
    case Fault::Late: {
        QPointer<HttpExchange> later(exchange);
        QTimer::singleShot(c.lateMs, Qt::PreciseTimer, this, [later, reply] {
            if (later)
                later->reply(reply.status, reply.body);
        });
        return;
    }
    case Fault::CloseMidReply: {
        // Promise the whole body, send the head and half of it, then cut.
        const QByteArray body = reply.body.size() < 16 ? reply.body + QByteArray(16, ' ') : reply.body;
        QByteArray head = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
        exchange->replyAndCut(head + body.left(body.size() / 2));
        return;
    }
    case Fault::Garbage:
        exchange->reply(200, noise(512));
        return;
    case Fault::HugeBody: {
        QByteArray body = reply.body;
        const qint64 filler = qMax<qint64>(0, c.hugeBytes - body.size());
        QByteArray line(99, 'x');
        line.append('\n');
        body.reserve(int(c.hugeBytes));
        for (qint64 n = 0; n < filler; n += line.size())
            body.append(line.left(int(qMin<qint64>(line.size(), filler - n))));
        exchange->reply(reply.status, body);
        return;
    }
    case Fault::None:
    case Fault::RefusePassword:
    case Fault::Busy:
        break;
    }
    exchange->reply(reply.status, reply.body);
}

// The delay is real time, not scaled by timeScale: 3.0 seconds gives a 3000 ms timer.
void SimController::beginRestart()
{
    m_restarting = true;
    RequestLog::note(QStringLiteral("%1 restarting for %2 s").arg(name()).arg(m_state.config().restartSeconds));
    QTimer::singleShot(int(m_state.config().restartSeconds * 1000), Qt::PreciseTimer, this, &SimController::finishRestart);
}

void SimController::finishRestart()
{
    // Port and address are read before applyPending(), which may change what the state reports.
    const quint16 oldPort = m_state.httpPort();
    const QHostAddress oldAddress = address();
    m_state.applyPending();
    QHostAddress newAddress = oldAddress;
    // A "dh" value that is not a number also converts to 0 and so counts as off. An "ip" that does
    // not parse leaves the address as it was.
    if (m_state.config().movesWithAddress && m_state.value(QStringLiteral("dh")).toInt() == 0) {
        const QHostAddress staticAddress(m_state.value(QStringLiteral("ip")));
        if (!staticAddress.isNull())
            newAddress = staticAddress;
    }
    bool samePort = m_state.httpPort() == oldPort && newAddress == oldAddress;
    if (!samePort) {
        // The new endpoint is bound while the old one still listens, so a failed bind leaves the
        // controller reachable where it was.
        auto *endpoint = new HttpEndpoint(this);
        QString error;
        if (endpoint->listen(newAddress, m_state.httpPort(), &error)) {
            m_address = newAddress;
            // The old port is closed; requests held on it stay unanswered.
            m_endpoint->stopListening();
            disconnect(m_endpoint, nullptr, this, nullptr);
            m_endpoint = endpoint;
            connect(m_endpoint, &HttpEndpoint::request, this, &SimController::onRequest);
            connect(m_endpoint, &HttpEndpoint::rejected, this,
                    [this](const QString &source, const QByteArray &target) { m_log->http(name(), source, target); });
            m_held.clear();
        } else {
            RequestLog::note(QStringLiteral("%1: %2; staying on port %3").arg(name(), error).arg(oldPort));
            delete endpoint;
            // The state goes back to the port that is still being served, and m_address was not
            // touched on this path.
            m_state.keepHttpPort(oldPort);
            samePort = true;
        }
    }
    m_restarting = false;
    RequestLog::note(QStringLiteral("%1 back on %2:%3").arg(name(), address().toString()).arg(m_state.httpPort()));
    // Held requests are replayed in order of arrival from a copy, so the member list can take new
    // entries meanwhile. Entries whose exchange was deleted during the wait are null and skipped.
    const QList<QPointer<HttpExchange>> held = m_held;
    m_held.clear();
    for (const QPointer<HttpExchange> &exchange : held) {
        if (exchange)
            answer(exchange);
    }
}
