#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Lab addresses: the workstation side and the simulated devices. They exist
// only inside the lab network namespace (scripts/lab).
namespace Lab {
inline const QString workstation = QStringLiteral("198.18.0.1");
// Device addresses 198.18.0.11 to 198.18.0.30.
inline QString device(int n)
{
    return QStringLiteral("198.18.0.%1").arg(10 + n);
}
inline const QString schedulingHost = QStringLiteral("198.18.0.50");
// Room for many controllers: 198.18.1.1 to 198.18.1.254.
inline QString manyDevice(int n)
{
    return QStringLiteral("198.18.1.%1").arg(n);
}
// The workstation's second interface and the controllers behind it
// (198.19.0.11 to 198.19.0.20); the default route stays on the first.
inline const QString secondWorkstation = QStringLiteral("198.19.0.1");
inline QString secondDevice(int n)
{
    return QStringLiteral("198.19.0.%1").arg(10 + n);
}
// Behind a router (198.18.2.1 to 198.18.2.254): reached only through a
// route, never by a broadcast.
inline QString routedDevice(int n)
{
    return QStringLiteral("198.18.2.%1").arg(n);
}
inline const QString routedNetwork = QStringLiteral("198.18.2.0/24");

// True inside scripts/lab: the lab interface is up. Lab tests skip otherwise
// and never send anything.
bool inside();
} // namespace Lab

#define REQUIRE_LAB()                                                                                   \
    do {                                                                                                \
        if (!Lab::inside())                                                                             \
            QSKIP("needs the lab network (run through scripts/lab)");                                   \
    } while (0)

// Runs verdaline-sim with a configuration and reads its request log.
class LabSim
{
public:
    struct Entry
    {
        QString kind; // "udp" or "http"
        QString controller;
        QString source;
        QString text;
    };

    LabSim() = default;
    ~LabSim();

    // Writes config to a file, starts the simulator and waits until it says
    // it is ready ("verdaline-sim ready"). False (with the reason in error()) when it did not start.
    bool start(const QJsonObject &config);
    void stop();
    // Stops the simulator where it is (SIGSTOP), as a controller that has
    // gone silent: connections are still accepted by the system, nothing is
    // read or answered, nothing is logged. resume() lets it go on; it then
    // reads and logs what came meanwhile.
    void silence();
    void resume();

    // Every logged request so far, in order.
    QList<Entry> log() const;
    // The request targets of the HTTP requests to one controller.
    QStringList httpTargets(const QString &controller = QString()) const;
    int udpCount(const QString &controller = QString()) const;

    QString error() const { return m_error; }

    static QString binary();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    bool m_silenced = false;
    QString m_error;
};
