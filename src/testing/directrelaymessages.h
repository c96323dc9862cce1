#pragma once

#include <QString>

// The texts of the direct relay test window.
namespace DirectRelayMessages {

inline const QString title = QStringLiteral("Verdaline Admin");

inline const QString instructions
    = QStringLiteral("To update Verdaline relays: click the radio buttons to select the desired state ")
    + QStringLiteral("and then click the Update button.  The indicators will reflect ")
    + QStringLiteral("actual relay state when the update command has completed.  ")
    + QStringLiteral("A green indicator signifies that the corresponding relay is ON (active/closed).");

inline const QString warning
    = QStringLiteral("WARNING: ACTIVATE MAX of 4 Relays on controllers with Serial number below 600.")
    + QStringLiteral("\r\n")
    + QStringLiteral(
        "Direct relay mode is intended for custom control applications.  See API for interface.");

inline const QString notSupported
    = QStringLiteral("The firmware in this controller does not support this function.");

inline QString timeout(int error)
{
    return QStringLiteral("An Unexpected Timeout Occurred.  Check controller. Error= ")
        + QString::number(error);
}

inline QString unexpectedError(int error)
{
    return QStringLiteral("An Unexpected Error Occurred while Updating. Error= ") + QString::number(error);
}

// The pictures' tool tips.
inline const QString busyTip = QStringLiteral("Busy with an irrigation cycle");
inline const QString wetTip = QStringLiteral("Rain input: wet");
inline const QString dryTip = QStringLiteral("Rain input: dry");

} // namespace DirectRelayMessages
