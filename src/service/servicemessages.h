#pragma once

#include <QString>

// The texts of the scheduling host test and of the warnings that come
// before it, in one place.
namespace ServiceMessages {

inline const QString caption = QStringLiteral("Scheduling Host Connection");
inline const QString testTitle = QStringLiteral("Scheduling Host Test");

// Warnings of "Test Host Access" in the configuration window.
inline const QString hostNotSent = QStringLiteral("Please Update Device Before Testing Service Access");
inline const QString hostTooShort
    = QStringLiteral("Please Enter a Valid Scheduling Host Name before Testing Service Access");
inline const QString hostNotResolved
    = QStringLiteral("No IP Address Found for Service Host.  Check DNS Server IP or Scheduling Host Name. ");

inline const QString accessDescription
    = QStringLiteral("Click this button to confirm access to your Service Host ")
    + QStringLiteral("from this network.  (Requests resource: ") + QStringLiteral("tchek.php")
    + QStringLiteral(")");
inline const QString accountDescription
    = QStringLiteral("Click this button to confirm that the Service Account Number ")
    + QStringLiteral("and Device Name that you entered into the device is currently valid ")
    + QStringLiteral("on the Service Host.  Please run Test 1, above, first.");

inline const QString invalidDeviceName = QStringLiteral("Invalid Device Name. Can't Check.");
inline const QString invalidAccount = QStringLiteral("Invalid Account Number. Can't Check.");

inline const QString notTested = QStringLiteral("Not Tested");
inline const QString pleaseWait = QStringLiteral("Please Wait...");
inline const QString contacting = QStringLiteral("Contacting Host...");
inline const QString noConnection = QStringLiteral("No Connection");

inline const QString accessPassed = QStringLiteral("Passed. OK");
inline const QString accessFailed = QStringLiteral("No Access");
inline const QString accountPassed = QStringLiteral("Account/Device Confirmed");
inline const QString accountFailed = QStringLiteral("Account/Device Not Found");

inline QString unexpectedError(int error)
{
    return QStringLiteral("An Unexpected Error Occurred while Updating. Error= ") + QString::number(error);
}

} // namespace ServiceMessages
