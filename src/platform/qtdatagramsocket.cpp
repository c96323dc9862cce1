#include "platform/qtdatagramsocket.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>

QtDatagramSocket::QtDatagramSocket()
    : m_socket(std::make_unique<QUdpSocket>())
{
    QObject::connect(m_socket.get(), &QUdpSocket::readyRead, m_socket.get(), [this] { drain(); });
}

QtDatagramSocket::~QtDatagramSocket() = default;

bool QtDatagramSocket::bind(quint16 localPort)
{
    m_socket->abort();
    // No address sharing: a port that another program holds must fail here.
    if (!m_socket->bind(QHostAddress::AnyIPv4, localPort, QAbstractSocket::DontShareAddress))
        return false;
    m_localPort = localPort;
    return true;
}

bool QtDatagramSocket::send(const QByteArray &payload, const QString &host, quint16 port)
{
    if (m_socket->state() != QAbstractSocket::BoundState) {
        if (m_localPort == 0 || !bind(m_localPort))
            return false;
    }
    const QHostAddress target(host);
    if (target.isNull())
        return false;
    // QUdpSocket sets SO_BROADCAST on every UDP socket, so 255.255.255.255 works.
    return m_socket->writeDatagram(payload, target, port) == payload.size();
}

void QtDatagramSocket::close()
{
    m_socket->abort();
}

bool QtDatagramSocket::isOpen() const
{
    return m_socket->state() == QAbstractSocket::BoundState;
}

void QtDatagramSocket::setHandler(Handler handler)
{
    m_handler = std::move(handler);
}

void QtDatagramSocket::drain()
{
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        if (!datagram.isValid())
            continue;
        QHostAddress source = datagram.senderAddress();
        bool isV4 = false;
        const quint32 v4 = source.toIPv4Address(&isV4);
        const QString sourceText = isV4 ? QHostAddress(v4).toString() : source.toString();
        if (m_handler)
            m_handler(datagram.data(), sourceText);
        if (m_socket->state() != QAbstractSocket::BoundState)
            break; // the handler closed the socket
    }
}
