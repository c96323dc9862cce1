#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of the controller test window and of its relay names window, in
// one place. The texts of the command set itself (the entry checks, the
// request failures, the steps) are in irrigationcommands.h.
namespace ControllerTestMessages {

inline QString minutesOn()
{
    return QCoreApplication::translate("frmVD8TestSetup", "Minutes On");
}
inline QString secondsOn()
{
    return QCoreApplication::translate("frmVD8TestSetup", "Seconds On");
}
inline QString noneSent()
{
    return QCoreApplication::translate("frmVD8TestSetup", "None sent");
}
inline QString no()
{
    return QCoreApplication::translate("frmVD8TestSetup", "No");
}
inline QString yes()
{
    return QCoreApplication::translate("frmVD8TestSetup", "Yes");
}

// The last command sent.
inline QString status()
{
    return QCoreApplication::translate("frmVD8TestSetup", "Status");
}
inline QString irrigate()
{
    return QCoreApplication::translate("frmVD8TestSetup", "Irrigate");
}
inline QString reset()
{
    return QCoreApplication::translate("frmVD8TestSetup", "Reset");
}

// The result of the cycle.
inline QString running()
{
    return QCoreApplication::translate("frmVD8TestSetup", "Running...");
}
inline QString resetByUser()
{
    return QCoreApplication::translate("frmVD8TestSetup", "Reset by User");
}

// Saving the relay names and on-times (information icon).
inline QString namesNotSaved()
{
    return QCoreApplication::translate("frmVD8TestSetup", "Problem Occured.  Relay Names Not Saved");
}
inline QString timesSaved()
{
    return QCoreApplication::translate("frmVD8TestSetup", "Time Values Have Been Saved");
}
inline QString timesNotSaved()
{
    return QCoreApplication::translate("frmVD8TestSetup", "Problem Occured.  Values Not Saved");
}

// The elapsed-time line; the minutes and seconds stand after "Mins:" and "Secs:".
inline QString elapsedBeforeMinutes()
{
    return QCoreApplication::translate("frmVD8TestSetup", "  Elapsed Time:  Mins:");
}
// The caption of a relay without a name.
inline QString relayCaption(int relay)
{
    return QCoreApplication::translate("frmVD8TestSetup", "Relay %1:").arg(relay);
}

// The wait panel's step for an irrigate.
inline QString irrigateStep()
{
    return QCoreApplication::translate("frmVD8TestSetup", "Starting the irrigation");
}

// The relay names window.
inline QString relayNamesInfo()
{
    return QCoreApplication::translate("frmNameRelays",
        "Relay 1 is located next to the network connector on the "
        "Verdaline enclosure.  Tip: Name the Relays after "
        "the area being irrigated.  If a relay is not being "
        "used, enter NC for the name.");
}
inline QString commaRefused()
{
    return QCoreApplication::translate("frmNameRelays",
        "The comma character (,) is not Allowed within a Relay Name.  Please Remove Commas and try Again.");
}

} // namespace ControllerTestMessages
