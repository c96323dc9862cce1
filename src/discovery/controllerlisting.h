#pragma once

#include <QObject>
#include <QTimer>
#include <QVector>

class DeviceDiscovery;
class RemoteDeviceStore;

// One listing of the controllers, as the command line makes it: the remote
// devices first, then every controller that answers, in arrival order. It
// sends the request to 255.255.255.255 and to the directed broadcasts (twice,
// 0.9 s apart, as the window does) unless told not to, probes the addresses
// given, and takes answers until the wait has passed after the last request
// of the probe (after the start when there is no probe). The probe starts
// probeDelayMs after the first broadcast, so that a controller that hears
// both answers the broadcast first and is found by it.
//
// The rows are the discovery's; read them after finished().
class ControllerListing : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        bool broadcast = true;
        QVector<quint32> probe; // IPv4 addresses, host order
        int waitMs = 2000;
    };

    static constexpr int secondBroadcastMs = 900;
    static constexpr int probeDelayMs = 300;

    // The discovery must outlive the listing.
    ControllerListing(DeviceDiscovery &discovery, Options options, QObject *parent = nullptr);

    // Binds the discovery's socket, lists the remote devices and starts
    // sending. False when the local port is taken: nothing is sent and
    // finished() never comes.
    bool start(const RemoteDeviceStore &remotes);
    bool isFinished() const { return m_finished; }

signals:
    void finished();

private:
    void startProbe();
    void finish();

    DeviceDiscovery &m_discovery;
    Options m_options;
    QTimer m_end;
    bool m_finished = false;
};
