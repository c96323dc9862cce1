#include "discovery/controllerlisting.h"

#include "discovery/devicediscovery.h"
#include "platform/datagramsocket.h"
#include "state/remotedevice.h"

ControllerListing::ControllerListing(DeviceDiscovery &discovery, Options options, QObject *parent)
    : QObject(parent)
    , m_discovery(discovery)
    , m_options(std::move(options))
{
    m_end.setSingleShot(true);
    m_end.setTimerType(Qt::PreciseTimer);
    connect(&m_end, &QTimer::timeout, this, &ControllerListing::finish);
}

bool ControllerListing::start(const RemoteDeviceStore &remotes)
{
    if (!m_discovery.bindport())
        return false;
    m_discovery.clearRows();
    for (int i = 0; i < remotes.count(); ++i)
        m_discovery.appendRemote(remotes.at(i));

    if (m_options.broadcast) {
        m_discovery.broadcast();
        QTimer::singleShot(secondBroadcastMs, Qt::PreciseTimer, this, [this] {
            if (!m_finished)
                m_discovery.broadcast();
        });
    }
    if (m_options.probe.isEmpty()) {
        m_end.start(m_options.waitMs);
        return true;
    }
    connect(&m_discovery, &DeviceDiscovery::probeEnded, this, [this] {
        if (!m_finished)
            m_end.start(m_options.waitMs);
    });
    if (m_options.broadcast)
        QTimer::singleShot(probeDelayMs, Qt::PreciseTimer, this, &ControllerListing::startProbe);
    else
        startProbe();
    return true;
}

void ControllerListing::startProbe()
{
    m_discovery.probe(m_options.probe);
}

void ControllerListing::finish()
{
    // Set first: if cancelProbe() ends a running probe, probeEnded comes at once and its handler
    // must not restart m_end.
    m_finished = true;
    m_discovery.cancelProbe();
    m_discovery.closeSocket();
    traceDiscovery("verdict", m_discovery.rows().count());
    emit finished();
}
