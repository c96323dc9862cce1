#pragma once

#include "state/devicesession.h"

#include <QString>

// The controller most suites talk to: Garden, a VD8 at 198.18.0.11:80 (the
// lab's first device address, where the simulator puts it).
namespace Garden {

inline const QString name = QStringLiteral("Garden");
inline const QString type = QStringLiteral("VD8");
inline const QString address = QStringLiteral("198.18.0.11");
inline constexpr qint32 port = 80;

// Selects Garden in the session, as the main window does for its row: the
// address and port (Garden's own unless given), the name and the type. The
// password and the login state stay as they were.
inline void select(DeviceSession &session, const QString &ip = address, qint32 httpPort = port)
{
    session.deviceIp = ip;
    session.devicePort = httpPort;
    session.deviceName = name;
    session.deviceType = type;
}

// A fresh session with Garden selected.
inline DeviceSession session(const QString &ip = address, qint32 httpPort = port)
{
    DeviceSession s;
    select(s, ip, httpPort);
    return s;
}

} // namespace Garden
