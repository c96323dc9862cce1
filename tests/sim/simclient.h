#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QString>

// Two ways to ask the simulator over HTTP, both bounded in time.
namespace SimClient {

struct RawReply
{
    bool connected = false;
    bool complete = false; // the server closed the connection after its reply
    int status = 0;
    QByteArray body;
};

// Sends requestHead exactly as given (bytes, no escaping) and reads until the
// server closes the connection or timeoutMs pass.
RawReply raw(const QString &address, quint16 port, const QByteArray &requestHead, int timeoutMs = 3000);

// "GET target HTTP/1.0" with the target bytes exactly as given.
RawReply get(const QString &address, quint16 port, const QByteArray &target, int timeoutMs = 3000);

// What the tool's own HTTP layer (QNetworkAccessManager) sees.
struct Fetched
{
    bool timedOut = false;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    qint64 elapsedMs = 0;
};
Fetched fetch(const QString &url, int timeoutMs);

} // namespace SimClient
