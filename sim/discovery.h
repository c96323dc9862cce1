#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>

class QUdpSocket;
class RequestLog;
class SimController;

// The discovery side: answers "obrin_id_request1" on the discovery port.
//
// One socket bound to 0.0.0.0 takes broadcasts, which every controller hears
// (below), and unicasts to addresses that have no socket of their own, which
// no controller hears: a request probing an address nobody holds goes
// unanswered. One socket per controller address takes unicasts to that
// address and sends that address's answers, so each answer leaves from its
// controller's own address. All of them share the port (address reuse), as
// do several simulators.
//
// A broadcast is heard only by the controllers whose address is on the
// interface it arrived on (IP_PKTINFO, through QNetworkDatagram), as a
// controller on a separate network would: in the lab the workstation and
// every controller share one namespace, so every socket would see it.
class DiscoveryResponder : public QObject
{
    Q_OBJECT
public:
    DiscoveryResponder(quint16 port, const QList<SimController *> &controllers, RequestLog *log,
                       QObject *parent = nullptr);

    bool start(QString *error);

private:
    struct AddressSocket
    {
        QHostAddress address;
        QUdpSocket *socket;
    };

    bool hears(int controller, int arrivalInterface) const;
    // 255.255.255.255 or the broadcast address of an interface; an unknown
    // destination counts as a broadcast.
    bool isBroadcast(const QHostAddress &destination) const;

    void drain(QUdpSocket *socket, bool everyController);
    void answer(SimController *controller, const QHostAddress &to, quint16 port);
    QUdpSocket *socketFor(const QHostAddress &address) const;

    quint16 m_port;
    QList<SimController *> m_controllers;
    RequestLog *m_log;
    QUdpSocket *m_any = nullptr;
    QList<AddressSocket> m_sockets;
    // Per controller (same order as m_controllers): the index of the
    // interface that carries its address; 0 when none does.
    QList<int> m_interfaces;
    // The directed broadcast addresses of the interfaces at start-up.
    QList<QHostAddress> m_broadcasts;
};
