#pragma once

#include "version.h"

#include <QCoreApplication>
#include <QString>

// Who the program is, for both programs (the window program and the command
// line). The application and organisation names choose the per-user data
// folder and settings, so both programs use the same ones; they are never
// translated. The message boxes' title is a caption (CommonMessages).
namespace ProgramIdentity {

inline QString name()
{
    return QStringLiteral("Verdaline Admin");
}

inline QString organisation()
{
    return QStringLiteral("Verdaline");
}

// "1.4.0"
inline QString version()
{
    return QLatin1String(VERDALINE_VERSION_STRING);
}

// "Verdaline Admin 1.4.0" and a line end: what --version prints.
inline QString versionLine()
{
    return name() + QLatin1Char(' ') + version() + QLatin1Char('\n');
}

// Gives the application object the program's names; call once it exists.
inline void apply()
{
    QCoreApplication::setApplicationName(name());
    QCoreApplication::setOrganizationName(organisation());
}

} // namespace ProgramIdentity
