#pragma once

#include <QString>

// The messages of the configuration window, in one place.
namespace ConfigMessages {

inline const QString noResponse
    = QStringLiteral("No Response from Selected Device.  Check Device IP Address. Re-broadcast");
inline const QString passwordRefused = QStringLiteral("Password Not Accepted.");
inline const QString passwordRefusedAtUpdate
    = QStringLiteral("Password Not Accepted. Try again, or try Power-cycling the Device.");
inline QString unexpectedError(int error)
{
    return QStringLiteral("An Unexpected Error Occurred while Updating. Error= ") + QString::number(error);
}

inline const QString invalidName
    = QStringLiteral("Device Name contains Invalid Character(s).  Use only Alphanumeric and _ - .");
inline const QString invalidPort = QStringLiteral("HTTP Port not a Valid Port Number.");
inline const QString invalidIp = QStringLiteral("An IP Address Field is Invalid.  Max field value is 255.");
inline const QString invalidMask = QStringLiteral("A Network Mask Field is Invalid.  Max field value is 255.");
inline const QString invalidGateway
    = QStringLiteral("A Gateway Address Field is Invalid.  Max field value is 255.");
inline const QString invalidDns = QStringLiteral("A DNS Address Field is Invalid.  Max field value is 255.");

inline const QString updateComplete = QStringLiteral("Update Complete.");
inline const QString updateCompleteReset
    = QStringLiteral("Update Complete.  Device Has Been Reset to Assume New Configuration.");

// The settings file could not be written after a rename: names the file and
// the reason.
inline QString settingsNotSaved(const QString &path, const QString &reason)
{
    return QStringLiteral("The settings file ") + path + QStringLiteral(" could not be saved: ") + reason;
}

inline const QString resetting = QStringLiteral("Resetting...");
inline const QString updating = QStringLiteral("Updating...");

inline const QString dhcpAssigned = QStringLiteral("  (Assigned by DHCP)");
inline const QString dhcpStatic = QStringLiteral("  (Static)");

} // namespace ConfigMessages
