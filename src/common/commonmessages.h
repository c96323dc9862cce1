#pragma once

#include <QCoreApplication>
#include <QString>

// The texts that several areas show alike, defined here once: the program's
// own title, the refused password and the request failure by its number. An
// area's message header names them among its own.
namespace CommonMessages {

// The title of every message box that names no other.
inline QString programTitle()
{
    return QCoreApplication::translate("CommonMessages", "Verdaline Admin");
}

inline QString passwordRefused()
{
    return QCoreApplication::translate("CommonMessages", "Password Not Accepted.");
}

// A request that failed, by its error number.
inline QString unexpectedError(int error)
{
    return QCoreApplication::translate(
               "CommonMessages", "An Unexpected Error Occurred while Updating. Error= ")
        + QString::number(error);
}

// A controller listed without a port that can be reached: nothing is sent.
inline QString noUsablePort()
{
    return QCoreApplication::translate("CommonMessages",
        "This controller did not report a usable HTTP port. "
        "Discover again, or enter it with Edit Remote.");
}

} // namespace CommonMessages
