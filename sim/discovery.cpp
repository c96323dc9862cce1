/*
 * Receives discovery datagrams and answers them for the simulated controllers. start() prepares
 * everything the rest depends on: the sockets, the interface of each controller and the known
 * broadcast addresses. After that each socket hands its arrivals to drain(), which works out the
 * controllers that hear a datagram, logs it for each of them and calls answer() for a proper
 * request. The answers go out through the socket bound to the controller's address, at once or
 * from a timer.
 */
#include "discovery.h"

#include "httpendpoint.h"
#include "requestlog.h"
#include "simcontroller.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QPointer>
#include <QTimer>
#include <QUdpSocket>

namespace {

const QByteArray request = "obrin_id_request1";
// Larger datagrams are cut to this before they are looked at.
const int maxDatagramBytes = 2048;
// Gap between the copies of a controller that answers more than once.
const int repeatGapMs = 20;

// Every socket here takes the same port, so each has to ask for sharing. The error text is written
// only on failure, and error must point to a string then.
bool bindShared(QUdpSocket *socket, const QHostAddress &address, quint16 port, QString *error)
{
    if (socket->bind(address, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return true;
    *error = QStringLiteral("cannot take discovery requests on %1:%2: %3")
                 .arg(address.toString())
                 .arg(port)
                 .arg(bindFailure(socket->error(), socket->errorString()));
    return false;
}

// The interface that carries address: the one holding it exactly, else the
// one whose subnet holds it (127.0.0.11 on loopback); 0 when none does.
int interfaceOf(const QHostAddress &address)
{
    int subnetMatch = 0;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : interfaces) {
        for (const QNetworkAddressEntry &e : i.addressEntries()) {
            if (e.ip() == address)
                return i.index();
            // The first subnet match is kept while the search goes on, as a later entry may still
            // hold the address exactly. A prefix length of 0 would match every address, and a
            // negative one means that it is unknown.
            if (subnetMatch == 0 && e.ip().protocol() == QAbstractSocket::IPv4Protocol && e.prefixLength() > 0
                && address.isInSubnet(e.ip(), e.prefixLength()))
                subnetMatch = i.index();
        }
    }
    return subnetMatch;
}

} // namespace

DiscoveryResponder::DiscoveryResponder(quint16 port, const QList<SimController *> &controllers, RequestLog *log,
                                       QObject *parent)
    : QObject(parent)
    , m_port(port)
    , m_controllers(controllers)
    , m_log(log)
{
}

bool DiscoveryResponder::start(QString *error)
{
    m_any = new QUdpSocket(this);
    if (!bindShared(m_any, QHostAddress::AnyIPv4, m_port, error))
        return false;
    connect(m_any, &QUdpSocket::readyRead, this, [this] { drain(m_any, true); });

    // One entry is added per controller, 0 included, because hears() looks the interface up by the
    // controller's position.
    for (SimController *c : std::as_const(m_controllers))
        m_interfaces.append(interfaceOf(c->address()));
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry &e : i.addressEntries()) {
            // A host address (/32) or a point-to-point pair (/31) has no
            // broadcast address, whatever Qt works out for it.
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.broadcast().isNull()
                && e.prefixLength() < 31)
                m_broadcasts.append(e.broadcast());
        }
    }

    for (SimController *c : std::as_const(m_controllers)) {
        // Controllers with the same address share one socket; drain() still offers a datagram on
        // it to each of them.
        if (socketFor(c->address()))
            continue;
        auto *socket = new QUdpSocket(this);
        if (!bindShared(socket, c->address(), m_port, error))
            return false;
        connect(socket, &QUdpSocket::readyRead, this, [this, socket] { drain(socket, false); });
        m_sockets.append({c->address(), socket});
    }
    return true;
}

QUdpSocket *DiscoveryResponder::socketFor(const QHostAddress &address) const
{
    for (const AddressSocket &s : m_sockets) {
        if (s.address == address)
            return s.socket;
    }
    return nullptr;
}

bool DiscoveryResponder::hears(int controller, int arrivalInterface) const
{
    const int own = m_interfaces.value(controller, 0);
    // Unknown on either side: heard, as before the interface was looked at.
    return own == 0 || arrivalInterface <= 0 || own == arrivalInterface;
}

bool DiscoveryResponder::isBroadcast(const QHostAddress &destination) const
{
    // Also the way out for a datagram that came without its destination: it is treated as heard
    // rather than dropped.
    if (destination.isNull())
        return true;
    const quint32 d = destination.toIPv4Address();
    return d == 0xFFFFFFFFu || m_broadcasts.contains(QHostAddress(d));
}

void DiscoveryResponder::drain(QUdpSocket *socket, bool everyController)
{
    // Bounded: a flood is taken in slices, the rest at the next readyRead.
    for (int n = 0; n < 256 && socket->hasPendingDatagrams(); ++n) {
        const QNetworkDatagram datagram = socket->receiveDatagram(maxDatagramBytes);
        // Rebuilt from the IPv4 number, so a sender given in IPv4-mapped form is logged and
        // answered as plain IPv4.
        const QHostAddress from(datagram.senderAddress().toIPv4Address());
        const quint16 fromPort = quint16(datagram.senderPort());
        const QByteArray payload = datagram.data();
        // Only the sockets of single addresses need this. On the shared socket the destination is
        // judged by isBroadcast() below.
        const QHostAddress to = everyController ? QHostAddress() : socket->localAddress();
        const int arrival = int(datagram.interfaceIndex());
        // A unicast to an address no controller holds: nobody is there.
        if (everyController && !isBroadcast(datagram.destinationAddress()))
            continue;
        for (int i = 0; i < m_controllers.size(); ++i) {
            SimController *c = m_controllers.at(i);
            if (!c->isUp())
                continue; // restarting: hears nothing
            if (!everyController && c->address() != to)
                continue;
            if (everyController && !hears(i, arrival))
                continue; // arrived on another network's interface
            // Logged before the payload is compared, so other datagrams show up as well, once for
            // each controller that hears them.
            m_log->udp(c->name(), from.toString(), payload);
            // The whole payload must match: a request with a trailing newline gets no answer.
            if (payload == request)
                answer(c, from, fromPort);
        }
    }
}

void DiscoveryResponder::answer(SimController *controller, const QHostAddress &to, quint16 port)
{
    const ControllerConfig &config = controller->state().config();
    // A delayed answer may come due after the controller is gone; the guarded pointer is null by
    // then and the answer is skipped.
    QPointer<SimController> c(controller);
    QUdpSocket *socket = socketFor(controller->address());
    for (int i = 0; i < config.replies; ++i) {
        auto send = [c, socket, to, port] {
            // Asked again at sending time, so a controller that went down for a restart during the
            // delay stays silent. The payload is also built then and carries the name and port of
            // that moment.
            if (!c || !c->isUp())
                return;
            const ControllerConfig &cfg = c->state().config();
            const QByteArray payload = cfg.malformedReply.isEmpty() ? c->state().discoveryPayload() : cfg.malformedReply;
            if (socket->writeDatagram(payload, to, port) < 0)
                RequestLog::note(QStringLiteral("%1: discovery answer not sent: %2").arg(c->name(), socket->errorString()));
        };
        // With a delay of 100 ms and three replies the copies leave at 100, 120 and 140 ms. With
        // no delay the first goes out at once and the others follow from timers. Having this
        // object as context, the timers do not fire after it is destroyed, so the socket it owns
        // is still there when they run.
        const int delay = config.replyDelayMs + i * repeatGapMs;
        if (delay == 0)
            send();
        else
            QTimer::singleShot(delay, Qt::PreciseTimer, this, send);
    }
}
