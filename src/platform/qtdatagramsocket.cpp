#include "platform/qtdatagramsocket.h"

#include <QDateTime>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

#include <cstdio>
#include <ctime>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcDiscovery, "verdaline.discovery", QtInfoMsg)

void traceDiscovery(const char *event, int rows, const QString &text)
{
    if (!lcDiscovery().isDebugEnabled())
        return;
    // Wall time (to compare with the moment the program was started) and the
    // process's CPU time, both in seconds; the resident memory in KiB where
    // the system tells it (/proc), else 0.
    const double at = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    const double cpu = double(std::clock()) / CLOCKS_PER_SEC;
    long rssKiB = 0;
    if (std::FILE *statm = std::fopen("/proc/self/statm", "r")) {
        long size = 0;
        long resident = 0;
        if (std::fscanf(statm, "%ld %ld", &size, &resident) == 2)
            rssKiB = resident * (sysconf(_SC_PAGESIZE) / 1024);
        std::fclose(statm);
    }
    qCDebug(lcDiscovery, "%s rows=%d at=%.3f cpu=%.6f rss=%ld%s%s", event, rows, at, cpu, rssKiB,
        text.isEmpty() ? "" : " text=", qPrintable(text));
}

QtDatagramSocket::QtDatagramSocket()
    : m_socket(std::make_unique<QUdpSocket>())
{
    // While held, Qt stops asking after the first unread notice; reading
    // (deliverHeld) turns the notices on again.
    QObject::connect(m_socket.get(), &QUdpSocket::readyRead, m_socket.get(), [this] {
        if (!m_held)
            drain();
    });
}

QtDatagramSocket::~QtDatagramSocket() = default;

bool QtDatagramSocket::bind(quint16 localPort)
{
    m_socket->abort();
    // No address sharing: a port that another program holds must fail here.
    if (!m_socket->bind(QHostAddress::AnyIPv4, localPort, QAbstractSocket::DontShareAddress))
        return false;
    m_localPort = localPort;
    // The kernel may grant less (net.core.rmem_max); the discovery works
    // either way, a burst of answers is just more likely to lose some.
    m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, receiveBufferBytes);
    qCDebug(lcDiscovery) << "receive buffer asked" << receiveBufferBytes << "granted"
                         << m_socket->socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt();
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

void QtDatagramSocket::hold(bool on)
{
    m_held = on;
    if (!on)
        drain();
}

void QtDatagramSocket::deliverHeld()
{
    drain();
}

QStringList QtDatagramSocket::directedBroadcasts() const
{
    QStringList addresses;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : interfaces) {
        const auto flags = i.flags();
        if (!(flags & QNetworkInterface::IsUp) || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &e : i.addressEntries()) {
            const QHostAddress b = e.broadcast();
            // A host address (/32) or a point-to-point pair (/31) has no
            // broadcast address, whatever Qt works out for it.
            if (e.ip().protocol() != QAbstractSocket::IPv4Protocol || b.isNull() || e.prefixLength() >= 31)
                continue;
            const QString text = b.toString();
            if (!addresses.contains(text))
                addresses << text;
        }
    }
    return addresses;
}

void QtDatagramSocket::drain()
{
    while (m_socket->hasPendingDatagrams()) {
        // The size is known before the datagram is read: an oversized one is
        // dropped by a read of no bytes and never copied.
        const qint64 size = m_socket->pendingDatagramSize();
        if (size < 0 || size > maxDatagramBytes) {
            m_socket->readDatagram(nullptr, 0);
            continue;
        }
        const QNetworkDatagram datagram = m_socket->receiveDatagram(size);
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
