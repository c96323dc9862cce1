/*
 * Start-up runs in a fixed order: log, controllers, scheduling host, discovery. The controllers
 * come first because the other two are constructed with the list of them, and all share the one
 * log. The first failure ends the start; whatever was already created stays alive as a child of
 * this object until it is destroyed.
 */
#include "simulator.h"

#include "discovery.h"
#include "schedulinghost.h"
#include "simcontroller.h"

Simulator::Simulator(const SimConfig &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
{
}

bool Simulator::start(const QString &logPath, QString *error)
{
    if (!logPath.isEmpty() && !m_log.open(logPath, error))
        return false;
    for (const ControllerConfig &c : std::as_const(m_config.controllers)) {
        auto *controller = new SimController(c, m_config.timeScale, &m_log, this);
        if (!controller->start(error))
            return false;
        // Only controllers that are already listening enter the list.
        m_controllers.append(controller);
    }
    if (m_config.schedulingHost.enabled) {
        m_host = new SchedulingHost(m_config.schedulingHost, m_controllers, &m_log, this);
        if (!m_host->start(error))
            return false;
    }
    // With no controllers nothing could answer a discovery request, so that port stays unbound.
    if (!m_controllers.isEmpty()) {
        m_discovery = new DiscoveryResponder(m_config.discoveryPort, m_controllers, &m_log, this);
        if (!m_discovery->start(error))
            return false;
    }
    // The summary is written only once every socket is bound.
    for (const SimController *c : std::as_const(m_controllers)) {
        const ControllerConfig &cfg = c->state().config();
        RequestLog::note(QStringLiteral("controller %1 (%2) on %3:%4, fault %5")
                             .arg(c->name(), cfg.type, c->address().toString())
                             .arg(cfg.httpPort)
                             .arg(SimConfigReader::faultName(cfg.fault)));
    }
    if (m_host)
        RequestLog::note(QStringLiteral("scheduling host on %1:%2")
                             .arg(m_config.schedulingHost.address.toString())
                             .arg(m_config.schedulingHost.port));
    return true;
}
