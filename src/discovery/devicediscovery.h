#pragma once

#include "discovery/devicerows.h"
#include "discovery/discovery.h"

#include <QElapsedTimer>
#include <QObject>
#include <QVector>
#include <array>
#include <memory>
#include <utility>
#include <vector>

class DatagramSocket;
class QTimer;

// The discovery exchange over one UDP socket. It owns the socket (bound to
// the local port, one below the controllers' port), the timed start-up
// sequence, the request sent to 255.255.255.255 and to the directed broadcast
// of every interface, and the rows the answers make: each row stands for the
// datagram's sender, a row already listed is not listed again, and answers
// beyond Discovery::maxLocalRows are dropped. Whoever shows the rows follows
// the signals; nothing here knows of a window.
//
// The probe sends the same request by unicast to every address of a list,
// for controllers that no broadcast reaches (behind a router). It is paced:
// no more than probeRate datagrams a second and never more than
// probeBurst within any probeWindowMs. Its answers are read exactly as
// broadcast answers are. An answer from a probed address that arrives after
// its request went out is marked probed; one that came first answered a
// broadcast.
//
// Failures: a port that another program holds makes bindport() false, and
// nothing is ever sent afterwards; errors while sending or reading are
// ignored, as a lost datagram would be.
class DeviceDiscovery : public QObject
{
    Q_OBJECT

public:
    // The socket is owned from here on.
    explicit DeviceDiscovery(std::unique_ptr<DatagramSocket> socket, QObject *parent = nullptr);
    ~DeviceDiscovery() override;

    // The controllers' port (8089) and the local port the answers come to.
    qint32 portBase() const { return m_portBase; }
    qint32 localPort() const { return m_portBase - 1; }
    qint32 discoveryPort() const { return m_discoveryPort; }

    // Binds the socket to the local port. The outcome is kept: while it is
    // false no request is ever sent.
    bool bindport();
    bool socketBound() const { return m_socketBound; }
    bool socketOpen() const;
    // Closes the socket; a later request opens it again on the same port.
    void closeSocket();

    // Arms the timed start-up sequence: a request after 400 ms and another
    // 900 ms later, the answers taken for 500 ms more, the verdict 50 ms
    // after that.
    void startSequence();
    // What the sequence's next tick does.
    enum class Step {
        Idle, // nothing: no sequence is running
        FirstRequest, // sends the first request
        SecondRequest, // sends the second request
        EndListening, // closes the socket: no more answers are taken
        Verdict, // gives the verdict and ends the sequence
    };
    // One step of the sequence (the timer's tick).
    void tick();
    Step step() const { return m_step; }
    QTimer *timer() const { return m_timer; }

    // One request to 255.255.255.255 and to the directed broadcast of every
    // interface that is up, looked up anew. Nothing while not bound.
    void broadcast();

    const DeviceRows &rows() const { return m_rows; }
    // Empties the rows (rowsCleared).
    void clearRows();
    // Lists a remote device entered by the user (rowAdded).
    void appendRemote(const RemoteDevice &device);

    static constexpr int probeRate = 2000; // datagrams a second
    static constexpr int probeBurst = 200; // at most this many ...
    static constexpr int probeWindowMs = 100; // ... within any such span

    // Starts sending the request to each address (IPv4, host order), paced;
    // a probe under way is cancelled first. False, with nothing sent, while
    // the socket is not bound.
    bool probe(const QVector<quint32> &addresses);
    // Stops the sending at once (probeEnded follows); answers still count.
    void cancelProbe();
    bool probing() const;
    // The address (dotted quad) is one the last probe was to send to.
    bool probes(const QString &address) const;

signals:
    void rowsCleared();
    // A row was appended at index (a remote device's or an answer's).
    void rowAdded(int index);
    // Every datagram recognised as an answer, listed or not.
    void replyReceived(const Discovery::LocalReply &reply);
    // The sequence's second request has gone.
    void secondRequestSent();
    // The sequence stopped taking answers (the socket is closed).
    void listeningEnded();
    // The sequence's end: nothing is listed, not even a remote device.
    void verdict(bool nothingListed);
    // Requests of the probe sent so far, of total.
    void probeProgress(int sent, int total);
    // The probe's last request has gone, or it was cancelled.
    void probeEnded(bool cancelled);

private:
    void datagram(const QByteArray &payload, const QString &sourceAddress);
    void sendProbes();
    void endProbe(bool cancelled);
    // The probe's position of an address; -1 when it is not probed.
    int probePosition(quint32 address) const;

    // The probe: the addresses in sending order, the same sorted with their
    // positions (to look up an answer's sender), how many have gone, and
    // when the last probeBurst of them went (nanoseconds on m_probeClock).
    QVector<quint32> m_probeAddresses;
    std::vector<std::pair<quint32, int>> m_probeIndex;
    int m_probeSent = 0;
    std::array<qint64, probeBurst> m_probeTimes {};
    QElapsedTimer m_probeClock;
    QTimer *m_probeTimer = nullptr;
    bool m_probing = false;

    std::unique_ptr<DatagramSocket> m_socket;
    QTimer *m_timer = nullptr;
    DeviceRows m_rows;
    qint32 m_portBase = Discovery::defaultPortBase;
    qint32 m_discoveryPort = Discovery::defaultPortBase;
    Step m_step = Step::Idle;
    bool m_socketBound = false;
};
