/*
 * Serves one HTTP/1.0 request per TCP connection. The endpoint takes in sockets and collects bytes
 * until a blank line ends the request head, then wraps the socket in an exchange. The exchange
 * either gets an error reply right here or goes out through the request signal, and its answer
 * travels over that same socket before the connection closes. Partial heads, the mark for a
 * finished head and the timeout timer are stored on the socket, so they vanish with it.
 */
#include "httpendpoint.h"

#include <QTimer>

namespace {

// A request head larger than this is refused.
const int maxHeadBytes = 8192;
// Connections open at once per endpoint; more are closed at once (floods).
const int maxOpenConnections = 200;
// A connection that has not sent a complete head in this time is closed.
const int headTimeoutMs = 15000;

} // namespace

QString bindFailure(QAbstractSocket::SocketError error, const QString &qtText)
{
    switch (error) {
    case QAbstractSocket::AddressInUseError:
        return QStringLiteral("address and port in use by another program");
    case QAbstractSocket::SocketAddressNotAvailableError:
        return QStringLiteral("address does not belong to this machine (lab addresses exist only inside scripts/lab)");
    case QAbstractSocket::SocketAccessError:
        return QStringLiteral("permission denied (ports below 1024 need root)");
    default: {
        QString text = qtText;
        // "already" contains "ready", so a search for the ready line would match it; "still" keeps
        // the sentence readable.
        return text.replace(QStringLiteral("already"), QStringLiteral("still"), Qt::CaseInsensitive);
    }
    }
}

// ---------------------------------------------------------------- exchange

HttpExchange::HttpExchange(QTcpSocket *socket, const QByteArray &method, const QByteArray &target)
    : QObject(socket)
    , m_socket(socket)
    , m_method(method)
    , m_target(target)
{
}

QByteArray HttpExchange::path() const
{
    const int q = m_target.indexOf('?');
    return q < 0 ? m_target : m_target.left(q);
}

// Returned undecoded from the first '?' on: "/a?b=1?c" gives "b=1?c". Without a '?' the result is
// empty.
QByteArray HttpExchange::rawQuery() const
{
    const int q = m_target.indexOf('?');
    return q < 0 ? QByteArray() : m_target.mid(q + 1);
}

QString HttpExchange::source() const
{
    QHostAddress a = m_socket->peerAddress();
    bool ok = false;
    const quint32 v4 = a.toIPv4Address(&ok);
    return ok ? QHostAddress(v4).toString() : a.toString();
}

QByteArray HttpExchange::statusText(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 414: return "URI Too Long";
    case 431: return "Request Header Fields Too Large";
    default: return "Error";
    }
}

void HttpExchange::reply(int status, const QByteArray &body)
{
    QByteArray head = "HTTP/1.0 " + QByteArray::number(status) + ' ' + statusText(status) + "\r\n";
    head += "Content-Type: text/html\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    // HEAD still gets the Content-Length of the body it leaves out.
    replyRaw(m_method == "HEAD" ? head : head + body);
}

void HttpExchange::replyRaw(const QByteArray &bytes)
{
    // Only the first answer is sent; a later one would land after the close.
    if (m_answered)
        return;
    m_answered = true;
    m_socket->write(bytes);
    m_socket->disconnectFromHost(); // after everything is written
}

void HttpExchange::replyAndCut(const QByteArray &bytes)
{
    if (m_answered)
        return;
    m_answered = true;
    m_socket->write(bytes);
    QTcpSocket *socket = m_socket;
    // abort() throws away unsent bytes, so the cut waits until the write buffer is empty.
    auto cut = [socket] {
        if (socket->bytesToWrite() == 0)
            socket->abort();
    };
    connect(m_socket, &QTcpSocket::bytesWritten, socket, cut);
    // If the flush empties the buffer, the direct call below can cut at once; otherwise
    // bytesWritten triggers it later.
    m_socket->flush();
    cut();
}

// ---------------------------------------------------------------- endpoint

HttpEndpoint::HttpEndpoint(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpEndpoint::accept);
}

bool HttpEndpoint::listen(const QHostAddress &address, quint16 port, QString *error)
{
    if (!m_server.listen(address, port)) {
        *error = QStringLiteral("cannot serve HTTP on %1:%2: %3")
                     .arg(address.toString())
                     .arg(port)
                     .arg(bindFailure(m_server.serverError(), m_server.errorString()));
        return false;
    }
    // Read back from the server because a requested port of 0 lets the system choose.
    m_port = m_server.serverPort();
    return true;
}

void HttpEndpoint::stopListening()
{
    m_server.close();
}

void HttpEndpoint::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        if (m_open >= maxOpenConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_open;
        socket->setParent(this);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Counted down when the object is destroyed, not on disconnect, so each accepted socket
        // lowers the count exactly once.
        connect(socket, &QObject::destroyed, this, [this] { --m_open; });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readHead(socket); });
        // A peer that never completes its request head is let go.
        auto *timer = new QTimer(socket);
        timer->setSingleShot(true);
        timer->setObjectName(QStringLiteral("headTimer"));
        connect(timer, &QTimer::timeout, socket, [socket] { socket->abort(); socket->deleteLater(); });
        timer->start(headTimeoutMs);
        // Bytes that came in before readyRead was connected would not be announced again, so they
        // are read here.
        if (socket->bytesAvailable() > 0)
            readHead(socket);
    }
}

void HttpEndpoint::readHead(QTcpSocket *socket)
{
    if (socket->property("headRead").toBool()) {
        socket->readAll(); // one request per connection; the rest is ignored
        return;
    }
    // A head may arrive split anywhere, even inside its blank line, so the search runs over all
    // bytes so far.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    int end = head.indexOf("\r\n\r\n");
    if (end < 0)
        end = head.indexOf("\n\n");
    const int lineEnd = head.indexOf('\n');
    // With no blank line, 8192 bytes still wait for more; at 8193 the code goes on and refuses the
    // request below.
    if (end < 0 && head.size() <= maxHeadBytes) {
        socket->setProperty("head", head);
        return;
    }
    // Set before the exchange exists, so that further bytes cannot start a second request on this
    // socket.
    socket->setProperty("headRead", true);
    socket->setProperty("head", QVariant());
    if (QTimer *timer = socket->findChild<QTimer *>(QStringLiteral("headTimer")))
        timer->stop();

    const QByteArray line = (lineEnd < 0 ? head : head.left(lineEnd)).trimmed();
    const QList<QByteArray> words = line.split(' ');
    const QByteArray target = words.size() >= 2 ? words.at(1) : line.left(maxHeadBytes);
    auto *exchange = new HttpExchange(socket, words.value(0), target);
    if (end < 0) {
        emit rejected(exchange->source(), target);
        // Without any line break the request line itself is too long (414); otherwise the header
        // lines are (431).
        exchange->reply(lineEnd < 0 ? 414 : 431, "<html><body>Request too long.</body></html>");
        return;
    }
    // Splitting is strict: two spaces after GET produce an empty fourth word and therefore a 400.
    if (words.size() != 3 || !words.at(2).startsWith("HTTP/") || !target.startsWith('/')) {
        emit rejected(exchange->source(), target);
        exchange->reply(400, "<html><body>Bad request.</body></html>");
        return;
    }
    emit request(exchange);
}
