#pragma once

#include "controllerstate.h"
#include "simconfig.h"

#include <QList>
#include <QObject>
#include <QPointer>

class HttpEndpoint;
class HttpExchange;
class RequestLog;

// One simulated controller on the network: its HTTP endpoint with the
// configured fault, and the restart. While restarting it answers nothing:
// HTTP requests are held (a request to the same port is answered when the
// controller is back; one to a port it no longer serves is never answered)
// and discovery requests go unheard.
class SimController : public QObject
{
    Q_OBJECT
public:
    SimController(const ControllerConfig &config, double timeScale, RequestLog *log, QObject *parent = nullptr);

    // Binds the HTTP port. False with a reason in error.
    bool start(QString *error);

    QString name() const { return m_state.name(); }
    // Where it serves HTTP: the configured address, or the static one it
    // moved to (movesWithAddress).
    QHostAddress address() const { return m_address.isNull() ? m_state.config().address : m_address; }
    bool isUp() const { return !m_restarting; }
    const ControllerState &state() const { return m_state; }
    ControllerState &state() { return m_state; }

private:
    void onRequest(HttpExchange *exchange);
    void answer(HttpExchange *exchange);
    void deliver(HttpExchange *exchange, const HttpReply &reply);
    void beginRestart();
    void finishRestart();
    QHostAddress m_address;

    ControllerState m_state;
    RequestLog *m_log;
    HttpEndpoint *m_endpoint = nullptr;
    bool m_restarting = false;
    QList<QPointer<HttpExchange>> m_held;
    int m_delivered = 0; // replies delivered so far, for faultAfter
};
