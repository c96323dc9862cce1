#pragma once

#include "state/remotedevice.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <optional>

// The discovery exchange: a one-line request broadcast on UDP and one-line
// replies that become rows of the main window's device list. Each row keeps
// the device it stands for beside its text; the text is for showing.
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

// A datagram longer than this is not a discovery reply (a reply is a few
// dozen bytes) and is ignored.
inline constexpr qsizetype maxReplyBytes = 1024;
// The device list takes no more local rows than this.
inline constexpr int maxLocalRows = 4096;

// One device as a row stands for it.
struct DeviceEntry
{
    enum Origin { Local, Remote };

    QString name;
    QString type;
    QString ipAddress;
    qint32 httpPort = 0;
    Origin origin = Local;
    // A local entry whose controller answered only the unicast probe of its
    // address (it had not answered a broadcast before its probe went out).
    bool probed = false;
    // A reply that gave no name or no type: its row shows "???" for it, and
    // acting on the row fails as the row parse would.
    bool hasName = true;
    bool hasType = true;
};

// A discovery reply as the list keeps it: the row text that is shown, and
// beside it the device it came from. The entry's address is the datagram's
// source address and its port the reply's port text read as digits only (a
// port text holding anything else gives port 0), so nothing in the payload
// can change where the device is reached.
struct LocalReply
{
    QString row;
    DeviceEntry entry;
};

// The reply in a datagram received from sourceAddress; nothing when the
// datagram is not a discovery reply (no "obrin t=", or longer than
// maxReplyBytes). The payload is read byte for byte (Latin-1).
std::optional<LocalReply> readReply(const QByteArray &payload, const QString &sourceAddress);

// The local row alone; an empty text when the datagram is not a reply.
QString localRow(const QByteArray &payload, const QString &sourceAddress);

// The row of a remote device entered by the user.
QString remoteRow(const RemoteDevice &device);
// The device a remote row stands for, from its store record: the address
// parts joined with ".", the port as the row parse reads it.
DeviceEntry remoteEntry(const RemoteDevice &device);

// A controller that answered, as the remote device the user may keep: the
// address split into its parts, the port in decimal (0 without a usable
// one), the name ("Remote" when the answer gave none) and the type ("None"
// when it gave none).
RemoteDevice remoteDeviceOf(const DeviceEntry &device);

// Parses a row back. On failure gives false and the message to show.
// The address group is taken from the end of the row (the last "(" and the
// ")" after it). Used only for a row that keeps no device of its own.
bool parseRow(const QString &row, DeviceEntry *entry, QString *message);

// The device a command acts on for a row: the device the row keeps when it
// keeps one (kept may be null), with the row parse's messages for a missing
// name or type; otherwise the row parse of the text. On failure gives false
// and the message to show.
bool deviceFor(const QString &row, const DeviceEntry *kept, DeviceEntry *entry, QString *message);

} // namespace Discovery

Q_DECLARE_METATYPE(Discovery::DeviceEntry)
