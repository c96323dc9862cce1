#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <functional>

// A UDP socket for the discovery exchange. Bound without address sharing, so
// a port that another program holds is reported by bind().
class DatagramSocket
{
public:
    using Handler = std::function<void(const QByteArray &payload, const QString &sourceAddress)>;

    // The longest datagram handed to the handler; a longer one is discarded
    // unread. Discovery replies are a few dozen bytes.
    static constexpr qint64 maxDatagramBytes = 1024;

    virtual ~DatagramSocket() = default;

    // Binds to the local port; false on any error (the port is taken, ...).
    virtual bool bind(quint16 localPort) = 0;
    // Sends one datagram with the broadcast flag set. When the socket is
    // closed it is opened again on the last bound port first. False on error.
    virtual bool send(const QByteArray &payload, const QString &host, quint16 port) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Called once per datagram of up to maxDatagramBytes received while the
    // socket is open, on the thread that owns the socket.
    virtual void setHandler(Handler handler) = 0;
    // While held, arriving datagrams wait in the system's receive buffer and
    // reach the handler only through deliverHeld(); ending the hold delivers
    // what waits. A sender that expects a stream of answers reads them in
    // batches this way, instead of waking up for each.
    virtual void hold(bool on) = 0;
    virtual void deliverHeld() = 0;
    // The directed broadcast address (dotted quad) of every IPv4 interface
    // that is up, is not loopback and has one, each once, looked up anew on
    // every call: a request to 255.255.255.255 leaves by one interface only.
    virtual QStringList directedBroadcasts() const = 0;
};

// Diagnostics of the discovery exchange, off unless enabled with
// QT_LOGGING_RULES="verdaline.discovery.debug=true": what the socket was
// granted, and a timestamped line per event that scripts/bench reads: "sent"
// (a broadcast), "probe" and "probed" (a probe's start and the end of its
// sending, with the count), "listed" (a new row), "verdict" (the end).
Q_DECLARE_LOGGING_CATEGORY(lcDiscovery)
void traceDiscovery(const char *event, int rows, const QString &text = QString());
