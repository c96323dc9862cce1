/*
 * Supplies the wording of the password change as functions, so each call to
 * QCoreApplication::translate() uses the translator installed at that moment. A text kept from
 * before a language change stays in the old language.
 */
#pragma once

#include "common/commonmessages.h"

#include <QCoreApplication>
#include <QString>

// The texts of the password change window and of the change itself.
namespace PasswordMessages {

inline QString caption()
{
    return QCoreApplication::translate("PasswordMessages", "Change Password");
}
inline QString title()
{
    return QCoreApplication::translate("PasswordMessages", "Obrin Password Update");
}

// Also the answer to a box of blanks, because checkEntry() trims before it tests for empty.
inline QString empty()
{
    return QCoreApplication::translate("PasswordMessages", "Password Must Contain at Least One Character.");
}
// Returned for a password over the length limit too, such as the nine letters "abcdefghi".
inline QString notAlphanumeric()
{
    return QCoreApplication::translate(
        "PasswordMessages", "Only alphanumeric characters are allowed. Please Re-enter.");
}
inline QString notEqual()
{
    return QCoreApplication::translate("PasswordMessages", "Password Fields Not Equal. Please Re-enter.");
}

// The wait panel's step for the change.
inline QString changingStep()
{
    return QCoreApplication::translate("PasswordMessages", "Changing the password");
}

inline QString changed()
{
    return QCoreApplication::translate("PasswordMessages", "The Device Password has been Changed.");
}
inline QString changedNotSaved()
{
    return QCoreApplication::translate("PasswordMessages",
        "The Device Password has been Changed, but it could not be Saved in the Settings File.");
}
// Takes the shared wording, so a change there shows here as well.
inline QString refused()
{
    return CommonMessages::passwordRefused();
}
using CommonMessages::unexpectedError;

} // namespace PasswordMessages
