#pragma once

#include "state/devicesession.h"
#include "state/remotedevice.h"
#include "state/saveddevice.h"

// The state that the windows share for the whole run. main() owns the one
// instance and hands it to every window by reference; a test builds its own.
struct modbrowserlink
{
    DeviceSession session;
    SavedDeviceTable settings;
    RemoteDeviceStore remotes;

    // The factory password offered by the login window, from the program's
    // settings ("qz" when not set).
    QString defaultPassword = QStringLiteral("qz");
};
