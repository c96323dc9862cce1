/*
 * Provides HTTP requests for tests at two levels. raw() works on a blocking socket and picks the
 * status and body out of the bytes itself, and get() only builds the request text for it. fetch()
 * goes through QNetworkAccessManager and waits in a local event loop.
 */
#include "simclient.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>

SimClient::RawReply SimClient::raw(const QString &address, quint16 port, const QByteArray &requestHead,
                                   int timeoutMs)
{
    RawReply r;
    QTcpSocket socket;
    socket.connectToHost(address, port);
    if (!socket.waitForConnected(timeoutMs))
        return r;
    r.connected = true;
    socket.write(requestHead);
    QByteArray all;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        // Time may run out between the loop test and this call. Without the lower limit of 1 the
        // wait could become -1, which Qt takes as no time limit.
        if (socket.waitForReadyRead(int(qMax<qint64>(1, timeoutMs - clock.elapsed()))))
            all += socket.readAll();
        if (socket.state() != QAbstractSocket::ConnectedState) {
            // The last bytes can arrive together with the close, so the buffer is emptied once
            // more.
            all += socket.readAll();
            r.complete = true;
            break;
        }
    }
    // Without a blank line the body stays empty. "HTTP/1.0 200 OK" splits into three parts, and
    // the second gives status 200.
    const int headEnd = all.indexOf("\r\n\r\n");
    const QList<QByteArray> statusLine = all.left(all.indexOf("\r\n")).split(' ');
    if (statusLine.size() >= 2 && statusLine.first().startsWith("HTTP/"))
        r.status = statusLine.at(1).toInt();
    r.body = headEnd < 0 ? QByteArray() : all.mid(headEnd + 4);
    return r;
}

SimClient::RawReply SimClient::get(const QString &address, quint16 port, const QByteArray &target, int timeoutMs)
{
    return raw(address, port, "GET " + target + " HTTP/1.0\r\nHost: " + address.toLatin1() + "\r\n\r\n", timeoutMs);
}

SimClient::Fetched SimClient::fetch(const QString &url, int timeoutMs)
{
    Fetched f;
    QNetworkAccessManager nam;
    QNetworkRequest request(QUrl::fromEncoded(url.toLatin1()));
    QElapsedTimer clock;
    clock.start();
    QNetworkReply *reply = nam.get(request);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        f.timedOut = true;
        loop.quit();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    loop.exec();
    f.elapsedMs = clock.elapsed();
    if (f.timedOut) {
        // After a time-out, error, status and body keep their defaults, so callers must look at
        // timedOut first.
        reply->abort();
    } else {
        f.error = reply->error();
        f.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        f.body = reply->readAll();
    }
    delete reply;
    return f;
}
