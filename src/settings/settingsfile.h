#pragma once

#include "state/saveddevice.h"

#include <QString>

#include <optional>

struct DeviceSession;

// The per-controller settings file "OBAdmin.dat" in the data folder, with its
// backup "OBAdmin.bak". One entry per line: type, name, saved password and
// the relay parameter record, separated by tabs; the last field runs to the
// end of the line and may hold tabs.
//
// A line with fewer than three tabs (a file edited by hand) is kept in the
// table as read and written back unchanged by every save; it never matches a
// lookup.

inline const QString settingsFileName = QStringLiteral("OBAdmin.dat");

// Reads the file into the table (which is emptied first) and gives the number
// of entries: one per line. A missing or unreadable file gives 0.
int loadSettings(const QString &dir, SavedDeviceTable &table);

// Writes the whole table; the previous file becomes "OBAdmin.bak". Both are
// readable and writable by their owner only (0600). The first
// three fields are written trimmed of blanks, the last one as it is; none of
// them can break its line. True on success or when the table is empty (then
// nothing is written). False on any file error, with the previous file left
// in place; also false, writing nothing, when the file exists but cannot be
// read, so that entries that were never loaded are not overwritten.
bool saveSettings(const QString &dir, const SavedDeviceTable &table, QString *errorText = nullptr);

// The index of the first entry whose type and name equal the session's
// deviceType and deviceName, ignoring case; none when there is none.
std::optional<int> findSettingsIndex(const SavedDeviceTable &table, const DeviceSession &session);

// The password saved for the session's controller (its entry as
// findSettingsIndex finds it), else fallback: also when the entry holds none.
QString savedPasswordOr(const SavedDeviceTable &table, const DeviceSession &session, const QString &fallback);
