#pragma once

#include "simconfig.h"

#include <QList>
#include <QObject>

class HttpEndpoint;
class HttpExchange;
class RequestLog;
class SimController;

// The scheduling host's test resource "tchek.php": ">>device test:" for every
// request, ">>a:yak" as well when "a" and "n" name an account and device it
// knows. Without a configured account list it knows the simulated
// controllers' current accounts and names.
class SchedulingHost : public QObject
{
    Q_OBJECT
public:
    SchedulingHost(const SchedulingHostConfig &config, const QList<SimController *> &controllers, RequestLog *log,
                   QObject *parent = nullptr);

    bool start(QString *error);

private:
    void onRequest(HttpExchange *exchange);
    bool knows(const QString &account, const QString &name) const;

    SchedulingHostConfig m_config;
    QList<SimController *> m_controllers;
    RequestLog *m_log;
    HttpEndpoint *m_endpoint = nullptr;
};
