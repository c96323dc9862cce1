#pragma once

#include "common/commonmessages.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The texts of applying a profile or a new password to many controllers:
// the result of each controller and the reasons, as the window and the
// command line show them.
namespace ApplyMessages {

// The results.
inline QString noChange()
{
    return QCoreApplication::translate("ApplyMessages", "no change");
}
inline QString appliedVerified()
{
    return QCoreApplication::translate("ApplyMessages", "applied and verified");
}
inline QString failed()
{
    return QCoreApplication::translate("ApplyMessages", "failed");
}
inline QString notReachable()
{
    return QCoreApplication::translate("ApplyMessages", "not reachable");
}
inline QString notSent()
{
    return QCoreApplication::translate("ApplyMessages", "not sent");
}
inline QString unreadable()
{
    return QCoreApplication::translate("ApplyMessages", "cannot be read");
}

// Which password a controller is tried with, and how the login ended.
inline QString savedPassword()
{
    return QCoreApplication::translate("ApplyMessages", "saved password");
}
inline QString defaultPassword()
{
    return QCoreApplication::translate("ApplyMessages", "default password");
}
inline QString loginAccepted()
{
    return QCoreApplication::translate("ApplyMessages", "login accepted");
}
inline QString loginRefused()
{
    return QCoreApplication::translate("ApplyMessages", "login refused");
}

// The reasons.
inline QString noAnswer()
{
    return QCoreApplication::translate("ApplyMessages", "it did not answer");
}
inline QString passwordRefused()
{
    return CommonMessages::passwordRefused();
}
inline QString requestFailed(int error)
{
    return QCoreApplication::translate("ApplyMessages", "a request failed (error %1)").arg(error);
}
inline QString noAnswerAfterRestart()
{
    return QCoreApplication::translate("ApplyMessages", "it did not answer after its restart");
}
inline QString readBackRefused()
{
    return QCoreApplication::translate("ApplyMessages", "the read-back's login was refused");
}
inline QString readBackNoAnswer()
{
    return QCoreApplication::translate("ApplyMessages", "it did not answer the read-back");
}
// "dns still reads 8.8.4.4"
// A controller whose saved password already was the new one, yet which
// does not take it: its password was not changed.
inline QString newPasswordNotTaken()
{
    return QCoreApplication::translate("ApplyMessages", "its saved password is already the new one, but it refused a login with it");
}
inline QString stillReads(const QString &field, const QString &value)
{
    return QCoreApplication::translate("ApplyMessages", "%1 still reads \"%2\"").arg(field, value);
}
inline QString stoppedEarlier()
{
    return QCoreApplication::translate("ApplyMessages", "the run stopped at an earlier failure");
}
inline QString cancelled()
{
    return QCoreApplication::translate("ApplyMessages", "cancelled");
}
// What went out before a failure.
inline QString sentSoFar(const QStringList &fields)
{
    return fields.isEmpty() ? QCoreApplication::translate("ApplyMessages", "nothing was sent") : QCoreApplication::translate("ApplyMessages", "already sent: %1").arg(fields.join(QStringLiteral(", ")));
}
inline QString passwordNotStored(const QString &reason)
{
    return QCoreApplication::translate("ApplyMessages", "the password was changed, but the settings file could not be saved: %1").arg(reason);
}

} // namespace ApplyMessages
