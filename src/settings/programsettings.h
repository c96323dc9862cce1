#pragma once

#include <QString>

struct modbrowserlink;

// The program's own settings, kept in "VerdalineAdmin.ini" in the data
// folder beside the data files. Only one key so far:
//
//   defaultPassword   the password the login window offers; "qz" when the
//                     file or the key is absent
//
// The file is only read, never written, by the program.

inline const QString programSettingsFileName = QStringLiteral("VerdalineAdmin.ini");
inline const QString factoryDefaultPassword = QStringLiteral("qz");

// The password the login window offers, from the settings in dir.
QString readDefaultPassword(const QString &dir);

// Reads the settings in dir into the shared state (defaultPassword).
void loadProgramSettings(const QString &dir, modbrowserlink &link);
