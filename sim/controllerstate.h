#pragma once

#include "simconfig.h"
#include "simquery.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QString>

// One reply to an HTTP request: status code and body.
struct HttpReply
{
    int status = 200;
    QByteArray body;
};

// What one simulated controller knows and does, without any network: its
// configuration, the login session, changes waiting for a restart, the
// relays and the irrigation cycle. SimController puts it on the network.
//
// The cycle is worked out from the clock at every request (no timers):
// after an accepted irrigate command the controller waits one cycle second
// (status WT), then runs each relay with a non-zero on-time for that time
// (status BZ, "ri" the relay from 0), then reports RD with the configured
// result. Cycle time runs timeScale times faster than real time.
class ControllerState
{
public:
    ControllerState(const ControllerConfig &config, double timeScale);

    QString name() const { return m_name; }
    QString type() const { return m_config.type; }
    quint16 httpPort() const { return m_httpPort; }
    QString account() const { return m_values.value(QStringLiteral("ac")); }
    // A configuration value by reply key.
    QString value(const QString &key) const { return m_values.value(key); }
    const ControllerConfig &config() const { return m_config; }

    // Handles a request for resource (the path without the leading "/").
    HttpReply handle(const QByteArray &resource, const QByteArray &rawQuery);

    // True once after a request accepted "?m=r": the caller takes the
    // controller down for its restart time and then calls applyPending().
    bool takeRestartRequest();
    // The end of a restart: the waiting changes take effect, the session ends
    // and a running cycle is gone.
    void applyPending();
    bool hasPending() const { return !m_pending.isEmpty(); }
    // The new port could not be served: the controller stays on this one.
    void keepHttpPort(quint16 port) { m_httpPort = port; }

    // The discovery answer.
    QByteArray discoveryPayload() const;

private:
    HttpReply config(const SimQuery &q);
    HttpReply result(const SimQuery &q);
    HttpReply direct(const SimQuery &q);

    QByteArray configRecords(bool accepted) const;
    bool passwordAccepted(const SimQuery &q) const;
    bool validChange(const QByteArray &key, const QByteArray &value) const;

    // Cycle
    void updateCycle();
    QByteArray operatingStatus();
    QByteArray statusRecords(const QByteArray &cs);
    qint64 cycleMs(qint64 cycleSeconds) const;

    ControllerConfig m_config;
    double m_timeScale;
    QString m_name;
    quint16 m_httpPort;
    QString m_password;
    QMap<QString, QString> m_values;

    bool m_loggedIn = false;
    bool m_restartRequested = false;
    QMap<QByteArray, QByteArray> m_pending; // change key -> value, applied at restart

    // Relays switched through direct.cgi, relay 1 first.
    QByteArray m_relays = QByteArray(8, '0');

    // Irrigation cycle
    QElapsedTimer m_clock;
    bool m_running = false;
    qint64 m_cycleStart = 0;
    QList<qint64> m_onTimes; // cycle seconds per relay
    bool m_waiting = false;  // in the start wait (WT)
    int m_relayIndex = 0;    // "ri"
    QByteArray m_lastResult = "OK";
};
