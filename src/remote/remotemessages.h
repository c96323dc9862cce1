/*
 * Supplies the captions, questions and errors of the remote device windows as functions, so that
 * each text is looked up in the installed translations at the time of the call. The English text
 * is also the lookup key, so changing it, even in its spacing, detaches an existing translation.
 */
#pragma once

#include "common/commonmessages.h"

#include <QCoreApplication>
#include <QString>

// The texts of the remote device list and its add/edit dialog, in one place.
namespace RemoteMessages {

inline QString listCaption()
{
    return QCoreApplication::translate("RemoteMessages", "Remote Device List");
}
inline QString dialogCaption()
{
    return QCoreApplication::translate("RemoteMessages", "Add or Edit Remote Device");
}

inline QString instructions()
{
    // The adjacent literals join into one key, line breaks included.
    return QCoreApplication::translate("RemoteMessages",
        "Remote devices can be managed by entering the "
        "IP address and port number of the remote device. "
        "This function is provided mainly for testing router port configuration. "
        "\r\n\r\n"
        "A remote device is a device that exists on a different "
        "network than the Admin program and so cannot be automatically discovered by name. "
        "The remote device can be added below; entries are required in all fields.");
}

// One text for every refusal by RemoteDeviceRules::valid, so an address part of 300 brings it up
// as well as an empty box.
inline QString invalidEntry()
{
    return QCoreApplication::translate(
        "RemoteMessages", "Please enter a value in each field.  IP address and Port must be numerical.");
}
inline QString selectDevice()
{
    return QCoreApplication::translate("RemoteMessages", "Please select a device.");
}
inline QString notSaved()
{
    return QCoreApplication::translate("RemoteMessages", "No Records were saved.  Possible file error.");
}
inline QString removeQuestion(const QString &name)
{
    // The name is added after the lookup, since a key containing it would match no translation.
    return QCoreApplication::translate("RemoteMessages", "Remove device named: ") + name;
}

// The dialog uses this title when it refuses an entry.
inline QString defaultTitle()
{
    return CommonMessages::programTitle();
}
inline QString addTitle()
{
    return QCoreApplication::translate("RemoteMessages", "Add Remote Device");
}
inline QString editTitle()
{
    return QCoreApplication::translate("RemoteMessages", "Edit Remote Device");
}
inline QString adminTitle()
{
    return QCoreApplication::translate("RemoteMessages", "Remote Device Admin");
}

} // namespace RemoteMessages
