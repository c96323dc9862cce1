#pragma once

#include <QString>
#include <array>
#include <optional>

// The relay tables of the controller whose test window is open: entry 0 is
// relay 1. The test window reloads them from the settings file each time it
// opens.
struct RelayTables
{
    std::array<qint16, 8> relayTimes {};
    std::array<QString, 8> relayNames;
    bool relayNamesSaved = false;
    QString relayTimeString;
};

// The relay parameter record kept per controller in the settings file:
// "<r>", then eight items "name,time" (relay 1 first) separated by single
// tabs, no tab after the last. The name is trimmed of blanks, the time is a
// decimal integer. Names never hold a comma (the names window refuses it).
QString makeParamRec(const RelayTables &relays);

// Fills relayNames and relayTimes from a record; false, changing nothing,
// when the text holds no "<r>". The first three characters are dropped, then
// items are taken one by one up to the eighth:
// - an item runs to the next tab; the last one (no tab after it) ends the
//   record; when the record is used up before the eighth relay, the previous
//   item is used again (so a record ending in a tab repeats its last item);
// - an item without a comma leaves its relay unchanged;
// - the name is the text before the first comma, as it is, or "Relay k" when
//   the comma comes first; the time is the number after the comma (rounded,
//   halves to even, kept within 16 bits), 0 when nothing follows it.
bool parseParamRec(const QString &record, RelayTables &relays);

// A relay name as it is kept: tabs, CR and LF become blanks (they would break
// the record or the file), then leading and trailing blanks are removed.
QString cleanRelayName(const QString &name);

class SavedDeviceTable;
struct DeviceSession;

// Keeps the record of the relay tables in the controller's settings entry and
// writes the settings file into dataDir. Without an entry (no settingsIndex,
// or an index the table no longer has) one is appended with the session's
// type and name and an empty saved password, and settingsIndex becomes its
// index; otherwise only the entry's record is replaced. Gives whether the
// file was written; the table keeps the new record either way.
bool saveParamRec(const RelayTables &relays, SavedDeviceTable &table, const DeviceSession &session,
    std::optional<int> &settingsIndex, const QString &dataDir);
