#pragma once

#include <QString>

// The messages of the login exchange (loginAndOpen).
namespace LoginMessages {

inline const QString noResponse = QStringLiteral("No Response from Selected Device.  Check Device. Re-broadcast");
inline const QString passwordRefused = QStringLiteral("Password Not Accepted.");

// A transport failure other than a time-out: names the failure.
inline QString transportFailure(int error, const QString &errorText)
{
    QString text = QStringLiteral("Could Not Connect to the Selected Device. Error= ") + QString::number(error);
    if (!errorText.isEmpty())
        text += QStringLiteral("  (") + errorText + QLatin1Char(')');
    return text;
}

} // namespace LoginMessages
