#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What the simulator is told to be: read once from the configuration file
// (and --controller options) at start-up, then copied into the objects that
// act on it. Nothing here changes while the simulator runs.

enum class Fault {
    None,
    Late,           // every HTTP reply is held back for lateMs
    Silent,         // requests are read and logged, never answered
    CloseMidReply,  // the reply is cut off and the connection closed
    Garbage,        // a 200 reply whose body is noise without records
    HugeBody,       // the normal reply followed by hugeBytes of filler
    RefusePassword, // every password is refused
    Busy,           // always busy with a cycle: status BZ, commands refused
};

struct ControllerConfig
{
    QString name;
    QString type = QStringLiteral("VD8");
    QHostAddress address;
    quint16 httpPort = 80;
    QString password = QStringLiteral("qz");
    bool oldFirmware = false;
    int replies = 1;          // discovery answers per request
    int replyDelayMs = 0;     // discovery answers sent this late
    QByteArray malformedReply; // non-empty: sent instead of the discovery answer
    double restartSeconds = 3.0;
    // After a restart, serve HTTP on the static address (ip) when DHCP is
    // off, as a real controller takes its new address.
    bool movesWithAddress = false;
    // Configuration values by reply key (dh, ip, nm, gw, dn, ma, sh, ac, sv,
    // av, om, si), every one filled in.
    QMap<QString, QString> values;
    bool rain = false;
    // Change requests are answered "cs: OK" and then forgotten: the
    // configuration never changes.
    bool ignoreChanges = false;
    QString resultCode = QStringLiteral("OK");
    Fault fault = Fault::None;
    // The first faultAfter HTTP requests are answered as usual; the delivery
    // faults (late, silent, closeMidReply, garbage, hugeBody) start with the
    // next one, as a controller that fails in the middle of a conversation.
    int faultAfter = 0;
    int lateMs = 20000;
    qint64 hugeBytes = 4 * 1024 * 1024;
};

struct AccountEntry
{
    QString account;
    QString name;
};

struct SchedulingHostConfig
{
    bool enabled = false;
    QHostAddress address;
    quint16 port = 80;
    bool accountsGiven = false; // false: the controllers' own accounts and names
    QList<AccountEntry> accounts;
};

struct SimConfig
{
    QList<ControllerConfig> controllers;
    SchedulingHostConfig schedulingHost;
    double timeScale = 1.0;
    quint16 discoveryPort = 8089;
};

namespace SimConfigReader {

// The configuration keys a controller reports, in reply order after "ur"/"un"/"hp".
QStringList valueKeys();

// Fills config from a parsed configuration file. False with a one-line reason
// in error when something cannot be used; unknown keys only add a warning.
bool read(const QJsonObject &root, SimConfig *config, QString *error, QStringList *warnings);

// Turns "NAME@ADDRESS[:PORT][,key=value...]" into a controller object of the
// configuration file's form. False with a reason in error.
bool controllerFromArgument(const QString &argument, QJsonObject *controller, QString *error);

QString faultName(Fault fault);

} // namespace SimConfigReader
