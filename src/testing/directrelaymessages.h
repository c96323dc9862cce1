#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of the direct relay test window.
namespace DirectRelayMessages {

inline QString instructions()
{
    return QCoreApplication::translate("DirectRelayMessages",
        "To update Verdaline relays: click the radio buttons to select the desired state "
        "and then click the Update button.  The indicators will reflect "
        "actual relay state when the update command has completed.  "
        "A green indicator signifies that the corresponding relay is ON (active/closed).");
}

inline QString warning()
{
    return QCoreApplication::translate("DirectRelayMessages",
        "WARNING: ACTIVATE MAX of 4 Relays on controllers with Serial number below 600."
        "\r\n"
        "Direct relay mode is intended for custom control applications.  See API for interface.");
}

inline QString notSupported()
{
    return QCoreApplication::translate(
        "DirectRelayMessages", "The firmware in this controller does not support this function.");
}

inline QString unexpectedError(int error)
{
    return QCoreApplication::translate(
               "DirectRelayMessages", "An Unexpected Error Occurred while Updating. Error= ")
        + QString::number(error);
}

// The pictures' tool tips.
inline QString busyTip()
{
    return QCoreApplication::translate("DirectRelayMessages", "Busy with an irrigation cycle");
}
inline QString wetTip()
{
    return QCoreApplication::translate("DirectRelayMessages", "Rain input: wet");
}
inline QString dryTip()
{
    return QCoreApplication::translate("DirectRelayMessages", "Rain input: dry");
}

} // namespace DirectRelayMessages
