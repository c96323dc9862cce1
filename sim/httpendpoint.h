#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class QTimer;

// One request on one connection, from the moment its head has been read.
// The handler decides how (and whether) it is answered; the exchange is owned
// by its socket and is gone when the peer closes the connection.
class HttpExchange : public QObject
{
    Q_OBJECT
public:
    HttpExchange(QTcpSocket *socket, const QByteArray &method, const QByteArray &target);

    QByteArray method() const { return m_method; }
    // The request target exactly as received: path and raw query.
    QByteArray target() const { return m_target; }
    QByteArray path() const;
    QByteArray rawQuery() const;
    QString source() const;

    // A complete HTTP/1.0 reply, then the connection is closed.
    void reply(int status, const QByteArray &body);
    // These bytes as they are, then the connection is closed.
    void replyRaw(const QByteArray &bytes);
    // These bytes, then the connection is cut without completing the reply.
    void replyAndCut(const QByteArray &bytes);
    bool answered() const { return m_answered; }

    static QByteArray statusText(int status);

private:
    QTcpSocket *m_socket;
    QByteArray m_method;
    QByteArray m_target;
    bool m_answered = false;
};

// An HTTP/1.0 listener on one address and port: reads each request head
// (one request per connection), answers malformed ones itself and hands the
// rest to the owner through request().
class HttpEndpoint : public QObject
{
    Q_OBJECT
public:
    explicit HttpEndpoint(QObject *parent = nullptr);

    // False with a reason that names address and port when it cannot listen.
    bool listen(const QHostAddress &address, quint16 port, QString *error);
    // Stops taking connections; open ones stay as they are.
    void stopListening();
    quint16 port() const { return m_port; }

signals:
    void request(HttpExchange *exchange);
    // A request that was answered here (too long, not HTTP): for the log.
    void rejected(const QString &source, const QByteArray &target);

private:
    void accept();
    void readHead(QTcpSocket *socket);

    QTcpServer m_server;
    quint16 m_port = 0;
    int m_open = 0;
};

// A reason for a failed bind in words of our own (no word that a watcher of
// the output could take for the ready line).
QString bindFailure(QAbstractSocket::SocketError error, const QString &qtText);
