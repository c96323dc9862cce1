#pragma once

#include <QString>

struct modbrowserlink;

// The program's own settings, kept in "VerdalineAdmin.ini" in the data
// folder beside the data files:
//
//   defaultPassword   the password the login window offers; "qz" when the
//                     file or the key is absent (only read, never written)
//   probeRanges       the address ranges of the last Find by Address,
//                     offered the next time; written by each Find
//   language          the language chosen in the main window: "en", "es",
//                     "de" or "fr"; absent (or anything else) follows the
//                     system's language. Read at start-up.
//   teamInventory     the team server's URL (postgresql://USER@HOST[:PORT]/DB,
//                     never with a password); absent: the inventory is this
//                     workstation's alone
//
// A settings file that cannot be written is left as it was: the ranges are
// then simply not offered next time.

inline const QString programSettingsFileName = QStringLiteral("VerdalineAdmin.ini");
inline const QString factoryDefaultPassword = QStringLiteral("qz");

// The password the login window offers, from the settings in dir.
QString readDefaultPassword(const QString &dir);

// The ranges of the last Find by Address; empty when none were kept.
QString readProbeRanges(const QString &dir);
void saveProbeRanges(const QString &dir, const QString &ranges);

// The language chosen: a known code, or empty for the system's language.
QString readLanguage(const QString &dir);
// Keeps code (empty: the system's language); false when the file cannot be
// written.
bool saveLanguage(const QString &dir, const QString &code);

// The team server's URL; empty when none was chosen.
QString readTeamInventory(const QString &dir);
// Keeps url (empty: none); false when the file cannot be written. The
// caller has checked the URL (TeamServer::parse()): it holds no password.
bool saveTeamInventory(const QString &dir, const QString &url);

// Reads the settings in dir into the shared state (defaultPassword).
void loadProgramSettings(const QString &dir, modbrowserlink &link);
