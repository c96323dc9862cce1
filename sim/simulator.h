#pragma once

#include "requestlog.h"
#include "simconfig.h"

#include <QList>
#include <QObject>

class DiscoveryResponder;
class SchedulingHost;
class SimController;

// Everything one run of the simulator serves, built from its configuration.
class Simulator : public QObject
{
    Q_OBJECT
public:
    explicit Simulator(const SimConfig &config, QObject *parent = nullptr);

    // Opens the log (when logPath is not empty) and binds every socket.
    // False with a reason in error at the first one that fails.
    bool start(const QString &logPath, QString *error);

private:
    SimConfig m_config;
    RequestLog m_log;
    QList<SimController *> m_controllers;
    SchedulingHost *m_host = nullptr;
    DiscoveryResponder *m_discovery = nullptr;
};
