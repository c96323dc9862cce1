#pragma once

#include <QString>

// The texts of the password change window and of the change itself.
namespace PasswordMessages {

inline const QString caption = QStringLiteral("Change Password");
inline const QString title = QStringLiteral("Obrin Password Update");

inline const QString empty = QStringLiteral("Password Must Contain at Least One Character.");
inline const QString notAlphanumeric
    = QStringLiteral("Only alphanumeric characters are allowed. Please Re-enter.");
inline const QString notEqual = QStringLiteral("Password Fields Not Equal. Please Re-enter.");

inline const QString changed = QStringLiteral("The Device Password has been Changed.");
inline const QString changedNotSaved
    = QStringLiteral("The Device Password has been Changed, but it could not be Saved in the Settings File.");
inline const QString refused = QStringLiteral("Password Not Accepted.");
inline QString unexpectedError(int error)
{
    return QStringLiteral("An Unexpected Error Occurred while Updating. Error= ") + QString::number(error);
}

} // namespace PasswordMessages
