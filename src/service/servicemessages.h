/*
 * Gives each text through a small inline function that asks QCoreApplication::translate() at the
 * moment of the call. A text therefore follows the translators installed at that time, and one
 * already set on a label stays in its old language until it is fetched again. The English literal
 * is also the lookup key within the "ServiceMessages" context: changing it, even by a blank, loses
 * its translation until the translation files are updated too.
 */
#pragma once

#include "common/commonmessages.h"

#include <QCoreApplication>
#include <QString>

// The texts of the scheduling host test and of the warnings that come
// before it, in one place.
namespace ServiceMessages {

inline QString caption()
{
    return QCoreApplication::translate("ServiceMessages", "Scheduling Host Connection");
}
// Title of the box that refuses Test 2; the box for an unexpected error is shown without it.
inline QString testTitle()
{
    return QCoreApplication::translate("ServiceMessages", "Scheduling Host Test");
}

// Warnings of "Test Host Access" in the configuration window.
inline QString hostNotSent()
{
    return QCoreApplication::translate(
        "ServiceMessages", "Please Update Device Before Testing Service Access");
}
inline QString hostTooShort()
{
    return QCoreApplication::translate(
        "ServiceMessages", "Please Enter a Valid Scheduling Host Name before Testing Service Access");
}
// The double blank and the blank at the end belong to the lookup key.
inline QString hostNotResolved()
{
    return QCoreApplication::translate("ServiceMessages",
        "No IP Address Found for Service Host.  Check DNS Server IP or Scheduling Host Name. ");
}

// The resource name is joined on after translation, so a translator cannot alter it. It has to
// match ServiceHostTest::resource, and it brings the bracket that closes the one opened in the
// translated part.
inline QString accessDescription()
{
    return QCoreApplication::translate("ServiceMessages",
               "Click this button to confirm access to your Service Host "
               "from this network.  (Requests resource: ")
        + QStringLiteral("tchek.php)");
}
inline QString accountDescription()
{
    return QCoreApplication::translate("ServiceMessages",
        "Click this button to confirm that the Service Account Number "
        "and Device Name that you entered into the device is currently valid "
        "on the Service Host.  Please run Test 1, above, first.");
}

// The wait panel's steps; the wait names the host, never the URL.
inline QString accessStep()
{
    return QCoreApplication::translate("ServiceMessages", "Testing the scheduling host");
}
inline QString accountStep()
{
    return QCoreApplication::translate("ServiceMessages", "Checking the account");
}

inline QString invalidDeviceName()
{
    return QCoreApplication::translate("ServiceMessages", "Invalid Device Name. Can't Check.");
}
inline QString invalidAccount()
{
    return QCoreApplication::translate("ServiceMessages", "Invalid Account Number. Can't Check.");
}

inline QString notTested()
{
    return QCoreApplication::translate("ServiceMessages", "Not Tested");
}
inline QString pleaseWait()
{
    return QCoreApplication::translate("ServiceMessages", "Please Wait...");
}

inline QString accessPassed()
{
    return QCoreApplication::translate("ServiceMessages", "Passed. OK");
}
// Shown for a failed request as well as for a reply without the expected marker.
inline QString accessFailed()
{
    return QCoreApplication::translate("ServiceMessages", "No Access");
}
inline QString accountPassed()
{
    return QCoreApplication::translate("ServiceMessages", "Account/Device Confirmed");
}
// This too covers a request that got no reply, so it does not prove that the host looked the
// account up.
inline QString accountFailed()
{
    return QCoreApplication::translate("ServiceMessages", "Account/Device Not Found");
}

using CommonMessages::unexpectedError;

} // namespace ServiceMessages
