#include "discovery/devicediscovery.h"

#include "common/dottedquad.h"
#include "platform/datagramsocket.h"

#include <QTimer>

#include <algorithm>

namespace {
// The probe's step: a few requests each, and the answers read.
constexpr int probeTickMs = 5;
}

DeviceDiscovery::DeviceDiscovery(std::unique_ptr<DatagramSocket> socket, QObject *parent)
    : QObject(parent)
    , m_socket(std::move(socket))
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("Timer1"));
    connect(m_timer, &QTimer::timeout, this, &DeviceDiscovery::tick);
    m_probeTimer = new QTimer(this);
    m_probeTimer->setTimerType(Qt::PreciseTimer);
    m_probeTimer->setSingleShot(true);
    connect(m_probeTimer, &QTimer::timeout, this, &DeviceDiscovery::sendProbes);
    m_socket->setHandler(
        [this](const QByteArray &payload, const QString &source) { datagram(payload, source); });
}

DeviceDiscovery::~DeviceDiscovery() = default;

bool DeviceDiscovery::bindport()
{
    m_socketBound = m_socket->bind(quint16(localPort()));
    return m_socketBound;
}

bool DeviceDiscovery::socketOpen() const
{
    return m_socket->isOpen();
}

void DeviceDiscovery::closeSocket()
{
    m_socket->close();
}

void DeviceDiscovery::startSequence()
{
    m_step = Step::FirstRequest;
    m_timer->setInterval(400);
    m_timer->start();
}

void DeviceDiscovery::tick()
{
    switch (m_step) {
    case Step::FirstRequest:
        m_timer->setInterval(900);
        m_step = Step::SecondRequest;
        broadcast();
        break;
    case Step::SecondRequest:
        m_timer->setInterval(500);
        broadcast();
        m_step = Step::EndListening;
        emit secondRequestSent();
        break;
    case Step::EndListening:
        closeSocket();
        m_timer->setInterval(50);
        m_step = Step::Verdict;
        emit listeningEnded();
        break;
    case Step::Verdict: {
        m_timer->stop();
        m_step = Step::Idle;
        traceDiscovery("verdict", m_rows.count());
        const bool nothing = m_rows.isEmpty();
        emit verdict(nothing);
        if (nothing)
            closeSocket();
        break;
    }
    case Step::Idle:
        break;
    }
}

// A request to 255.255.255.255 leaves by one interface only (the default
// route's); the same request to each interface's directed broadcast address
// reaches the controllers behind the others. A controller that hears more
// than one copy is listed once all the same.
void DeviceDiscovery::broadcast()
{
    if (!m_socketBound)
        return;
    const quint16 port = quint16(m_discoveryPort);
    m_socket->send(Discovery::request(), Discovery::broadcastAddress(), port);
    const QStringList directed = m_socket->directedBroadcasts();
    for (const QString &address : directed)
        m_socket->send(Discovery::request(), address, port);
    traceDiscovery("sent", m_rows.count());
}

void DeviceDiscovery::clearRows()
{
    m_rows.clear();
    emit rowsCleared();
}

void DeviceDiscovery::appendRemote(const RemoteDevice &device)
{
    m_rows.appendRemote(device);
    emit rowAdded(m_rows.count() - 1);
}

bool DeviceDiscovery::probe(const QVector<quint32> &addresses)
{
    cancelProbe();
    if (!m_socketBound)
        return false;
    m_probeAddresses = addresses;
    m_probeIndex.clear();
    m_probeIndex.reserve(size_t(addresses.size()));
    for (int i = 0; i < addresses.size(); ++i)
        m_probeIndex.emplace_back(addresses.at(i), i);
    std::sort(m_probeIndex.begin(), m_probeIndex.end());
    m_probeSent = 0;
    m_probing = true;
    traceDiscovery("probe", m_rows.count(), QString::number(addresses.size()));
    // The answers come in while the requests go out: they are read a batch at
    // each step, not one wake-up each.
    m_socket->hold(true);
    m_probeClock.start();
    sendProbes();
    return true;
}

void DeviceDiscovery::endProbe(bool cancelled)
{
    m_probing = false;
    m_probeTimer->stop();
    traceDiscovery("probed", m_rows.count(), QString::number(m_probeSent));
    m_socket->hold(false);
    emit probeEnded(cancelled);
}

void DeviceDiscovery::cancelProbe()
{
    if (m_probing)
        endProbe(true);
}

bool DeviceDiscovery::probing() const
{
    return m_probing;
}

bool DeviceDiscovery::probes(const QString &address) const
{
    const std::optional<quint32> value = DottedQuad::read(address);
    return value && probePosition(*value) >= 0;
}

int DeviceDiscovery::probePosition(quint32 address) const
{
    const auto found = std::lower_bound(m_probeIndex.begin(), m_probeIndex.end(), std::make_pair(address, 0));
    return found != m_probeIndex.end() && found->first == address ? found->second : -1;
}

// One step: the answers that came since the last step are read first (they
// came before any request of this step), then the requests that are due go.
// Request k is due k / probeRate seconds after the start, and none goes while
// the probeBurst requests before it went less than probeWindowMs ago: a late
// step catches up without ever crowding a window. Each request's time is
// taken after it has been handed to the socket, so that the rule holds for
// any clock that watches the sending from outside. The next step comes
// probeTickMs later, or as soon as the window lets the next request go.
void DeviceDiscovery::sendProbes()
{
    m_socket->deliverHeld();
    if (!m_probing)
        return; // an answer's handler cancelled the probe
    const int total = int(m_probeAddresses.size());
    const qint64 windowNs = qint64(probeWindowMs) * 1000000;
    const quint16 port = quint16(m_discoveryPort);
    const qint64 due = m_probeClock.nsecsElapsed() * probeRate / 1000000000 + 1;
    qint64 waitNs = -1; // the window holds the next request back this long
    while (m_probeSent < total && m_probeSent < due) {
        qint64 &slot = m_probeTimes[size_t(m_probeSent % probeBurst)];
        if (m_probeSent >= probeBurst) {
            const qint64 since = m_probeClock.nsecsElapsed() - slot;
            if (since < windowNs) {
                waitNs = windowNs - since;
                break;
            }
        }
        m_socket->send(Discovery::request(), DottedQuad::text(m_probeAddresses.at(m_probeSent)), port);
        slot = m_probeClock.nsecsElapsed();
        ++m_probeSent;
    }
    emit probeProgress(m_probeSent, total);
    if (m_probeSent == total) {
        endProbe(false);
        return;
    }
    const int nextMs
        = waitNs >= 0 ? int(std::clamp<qint64>(waitNs / 1000000 + 1, 1, probeTickMs)) : probeTickMs;
    m_probeTimer->start(nextMs);
}

void DeviceDiscovery::datagram(const QByteArray &payload, const QString &sourceAddress)
{
    std::optional<Discovery::LocalReply> reply = Discovery::readReply(payload, sourceAddress);
    if (!reply)
        return;
    if (!m_probeIndex.empty()) {
        const std::optional<quint32> source = DottedQuad::read(sourceAddress);
        const int position = source ? probePosition(*source) : -1;
        reply->entry.probed = position >= 0 && position < m_probeSent;
    }
    emit replyReceived(*reply);
    // Whole-text comparison, case-sensitive, against every row; a burst of
    // answers from many controllers stays cheap.
    if (!m_rows.appendReply(*reply))
        return;
    traceDiscovery("listed", m_rows.count(), reply->row);
    emit rowAdded(m_rows.count() - 1);
}
