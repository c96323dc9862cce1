#pragma once

#include <QString>

// The texts of the remote device list and its add/edit dialog, in one place.
namespace RemoteMessages {

inline const QString listCaption = QStringLiteral("Remote Device List");
inline const QString dialogCaption = QStringLiteral("Add or Edit Remote Device");

inline const QString instructions = QStringLiteral("Remote devices can be managed by entering the ")
    + QStringLiteral("IP address and port number of the remote device. ")
    + QStringLiteral("This function is provided mainly for testing router port configuration. ")
    + QStringLiteral("\r\n\r\n") + QStringLiteral("A remote device is a device that exists on a different ")
    + QStringLiteral("network than the Admin program and so cannot be automatically discovered by name. ")
    + QStringLiteral("The remote device can be added below; entries are required in all fields.");

inline const QString invalidEntry
    = QStringLiteral("Please enter a value in each field.  IP address and Port must be numerical.");
inline const QString selectDevice = QStringLiteral("Please select a device.");
inline const QString notSaved = QStringLiteral("No Records were saved.  Possible file error.");
inline QString removeQuestion(const QString &name)
{
    return QStringLiteral("Remove device named: ") + name;
}

inline const QString defaultTitle = QStringLiteral("Verdaline Admin");
inline const QString addTitle = QStringLiteral("Add Remote Device");
inline const QString editTitle = QStringLiteral("Edit Remote Device");
inline const QString adminTitle = QStringLiteral("Remote Device Admin");

} // namespace RemoteMessages
