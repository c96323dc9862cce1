#pragma once

#include "config/configsnapshot.h"
#include "device/devicesession.h"
#include "remote/remotedevice.h"
#include "settings/saveddevice.h"
#include "testing/relaytables.h"

// The state that the windows share for the whole run. main() owns the one
// instance and hands it to every window by reference; a test builds its own.
struct modbrowserlink
{
    DeviceSession session;
    ConfigSnapshot config;
    SavedDeviceTable settings;
    RemoteDeviceStore remotes;
    RemoteDevice editBuffer;
    RelayTables relays;

    // The factory password offered by the login window, from the program's
    // settings ("qz" when not set).
    QString defaultPassword = QStringLiteral("qz");
};
