#pragma once

#include "common/commonmessages.h"

#include <QCoreApplication>
#include <QString>

// The messages of the login exchange (loginAndOpen).
namespace LoginMessages {

inline QString noResponse()
{
    return QCoreApplication::translate(
        "LoginMessages", "No Response from Selected Device.  Check Device. Re-broadcast");
}
using CommonMessages::passwordRefused;

// The login window offers the default password under the box.
inline QString defaultPasswordHint()
{
    return QCoreApplication::translate("LoginMessages", "The default password is: ");
}

// The wait panel's step for a login request.
inline QString loggingIn()
{
    return QCoreApplication::translate("LoginMessages", "Logging in");
}

// A transport failure other than a time-out: names the failure.
inline QString transportFailure(int error, const QString &errorText)
{
    QString text
        = QCoreApplication::translate("LoginMessages", "Could Not Connect to the Selected Device. Error= ")
        + QString::number(error);
    if (!errorText.isEmpty())
        text += QStringLiteral("  (") + errorText + QLatin1Char(')');
    return text;
}

} // namespace LoginMessages
