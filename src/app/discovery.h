#pragma once

#include "remote/remotedevice.h"

#include <QByteArray>
#include <QString>

// The discovery exchange: a one-line request broadcast on UDP and one-line
// replies that become rows of the main window's device list. A row is the
// only place a device's data lives; it is parsed back when the row is used.
namespace Discovery {

inline constexpr quint16 defaultPortBase = 8089; // controllers listen here
inline QByteArray request()
{
    return QByteArrayLiteral("obrin_id_request1");
}
inline QString broadcastAddress()
{
    return QStringLiteral("255.255.255.255");
}

// The local row for a reply received from sourceAddress, or an empty text
// when the datagram is not a discovery reply. The payload is read byte for
// byte (Latin-1).
QString localRow(const QByteArray &payload, const QString &sourceAddress);

// The row of a remote device entered by the user.
QString remoteRow(const RemoteDevice &device);

// One device as a row stands for it.
struct DeviceEntry
{
    enum Origin { Local, Remote };

    QString name;
    QString type;
    QString ipAddress;
    qint32 httpPort = 0;
    Origin origin = Local;
};

// Parses a row back. On failure gives false and the message to show.
// The address group is taken from the end of the row (the last "(" and the
// ")" after it), so a name or type holding "(", ":" or ")" cannot move it.
bool parseRow(const QString &row, DeviceEntry *entry, QString *message);

} // namespace Discovery
