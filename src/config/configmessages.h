#pragma once

#include <QCoreApplication>
#include <QString>

// The messages of the configuration window, in one place.
namespace ConfigMessages {

inline QString noResponse()
{
    return QCoreApplication::translate(
        "ConfigMessages", "No Response from Selected Device.  Check Device IP Address. Re-broadcast");
}
inline QString passwordRefused()
{
    return QCoreApplication::translate("ConfigMessages", "Password Not Accepted.");
}
inline QString passwordRefusedAtUpdate()
{
    return QCoreApplication::translate(
        "ConfigMessages", "Password Not Accepted. Try again, or try Power-cycling the Device.");
}
inline QString unexpectedError(int error)
{
    return QCoreApplication::translate(
               "ConfigMessages", "An Unexpected Error Occurred while Updating. Error= ")
        + QString::number(error);
}

inline QString invalidName()
{
    return QCoreApplication::translate(
        "ConfigMessages", "Device Name contains Invalid Character(s).  Use only Alphanumeric and _ - .");
}
inline QString invalidPort()
{
    return QCoreApplication::translate("ConfigMessages", "HTTP Port not a Valid Port Number.");
}
inline QString invalidIp()
{
    return QCoreApplication::translate(
        "ConfigMessages", "An IP Address Field is Invalid.  Max field value is 255.");
}
inline QString invalidMask()
{
    return QCoreApplication::translate(
        "ConfigMessages", "A Network Mask Field is Invalid.  Max field value is 255.");
}
inline QString invalidGateway()
{
    return QCoreApplication::translate(
        "ConfigMessages", "A Gateway Address Field is Invalid.  Max field value is 255.");
}
inline QString invalidDns()
{
    return QCoreApplication::translate(
        "ConfigMessages", "A DNS Address Field is Invalid.  Max field value is 255.");
}

inline QString updateComplete()
{
    return QCoreApplication::translate("ConfigMessages", "Update Complete.");
}
inline QString updateCompleteReset()
{
    return QCoreApplication::translate(
        "ConfigMessages", "Update Complete.  Device Has Been Reset to Assume New Configuration.");
}

// The settings file could not be written after a rename: names the file and
// the reason.
inline QString settingsNotSaved(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("ConfigMessages", "The settings file ") + path
        + QCoreApplication::translate("ConfigMessages", " could not be saved: ") + reason;
}

// A configuration file that could not be read or was refused, and one that
// could not be written: each names the file and the reason.
inline QString fileNotRead(const QString &path, const QString &reason)
{
    return QCoreApplication::translate(
        "ConfigMessages", "The configuration file \"%1\" cannot be loaded: %2.")
        .arg(path, reason);
}
inline QString fileNotWritten(const QString &path, const QString &reason)
{
    return QCoreApplication::translate(
        "ConfigMessages", "The configuration file \"%1\" could not be saved: %2.")
        .arg(path, reason);
}

inline QString resetting()
{
    return QCoreApplication::translate("ConfigMessages", "Resetting...");
}
inline QString updating()
{
    return QCoreApplication::translate("ConfigMessages", "Updating...");
}

inline QString dhcpAssigned()
{
    return QCoreApplication::translate("ConfigMessages", "  (Assigned by DHCP)");
}
inline QString dhcpStatic()
{
    return QCoreApplication::translate("ConfigMessages", "  (Static)");
}

} // namespace ConfigMessages
