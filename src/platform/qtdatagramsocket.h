#pragma once

#include "platform/datagramsocket.h"

#include <memory>

class QUdpSocket;

// DatagramSocket over QUdpSocket. Every pending datagram is drained on each
// readyRead; one of up to maxDatagramBytes is handed on whole, a larger one
// is discarded unread (its size is asked first). The socket asks for
// a large receive buffer, so that a burst of answers from many controllers
// waits in the kernel instead of being dropped.
class QtDatagramSocket : public DatagramSocket
{
public:
    QtDatagramSocket();
    ~QtDatagramSocket() override;

    bool bind(quint16 localPort) override;
    bool send(const QByteArray &payload, const QString &host, quint16 port) override;
    void close() override;
    bool isOpen() const override;
    void setHandler(Handler handler) override;
    void hold(bool on) override;
    void deliverHeld() override;
    QStringList directedBroadcasts() const override;

    static constexpr int receiveBufferBytes = 4 * 1024 * 1024;

private:
    void drain();

    std::unique_ptr<QUdpSocket> m_socket;
    Handler m_handler;
    quint16 m_localPort = 0;
    bool m_held = false;
};
