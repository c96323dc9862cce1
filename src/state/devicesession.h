#pragma once

#include <QString>

// The conversation with the selected controller. The main window fills the
// four device fields from the selected row just before it opens a window;
// the login and the configuration windows own the rest.
struct DeviceSession
{
    QString deviceIp;
    qint32 devicePort = 0;
    QString deviceName;
    QString deviceType;
    QString password;
    QString newPassword;
    bool LoginSucceeded = false;
    bool configRead = false;
    bool changesSent = false;
    QString baseUrl;
};
