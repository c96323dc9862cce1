/*
 * Converts the relay names and on-times to and from a one-line text record and stores that record
 * in a controller's settings entry. saveParamRec builds the line with makeParamRec, puts it into
 * the table and writes the file; parseParamRec is the way back when the test window opens.
 */
#include "testing/relaytables.h"

#include "common/textrules.h"
#include "state/devicesession.h"
#include "settings/settingsfile.h"

#include <algorithm>
#include <limits>

QString cleanRelayName(const QString &name)
{
    QString clean = name;
    for (QChar &c : clean) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return TextRules::trimBlanks(clean);
}

// Commas are not replaced, so names must come without them: "A,B" with time 5 would be read back
// as name "A" and time 0. An empty name is written as ",5" and comes back as "Relay 1" for the
// first relay.
QString makeParamRec(const RelayTables &relays)
{
    QString record = QStringLiteral("<r>");
    for (int i = 0; i < 8; ++i) {
        if (i > 0)
            record += QLatin1Char('\t');
        record += cleanRelayName(relays.relayNames[i]) + QLatin1Char(',')
            + QString::number(relays.relayTimes[i]);
    }
    return record;
}

bool parseParamRec(const QString &record, RelayTables &relays)
{
    if (!record.contains(QLatin1String("<r>")))
        return false;

    QString remainder = record.mid(3);
    QString item;
    bool finished = false;
    // "<r>A,5" followed by a tab and "B,6" sets relays 1 and 2 and then ends the loop, leaving
    // relays 3 to 8 as the caller had them.
    for (int k = 1; k <= 8 && !finished; ++k) {
        const qsizetype tab = remainder.indexOf(QLatin1Char('\t'));
        if (tab >= 0) {
            item = remainder.left(tab);
            remainder = remainder.mid(tab + 1);
        } else if (!remainder.isEmpty()) {
            item = remainder;
            remainder.clear();
            finished = true;
        } // else: the record is used up; the previous item is used again

        const qsizetype comma = item.indexOf(QLatin1Char(','));
        // The relay number still advances, so the items that follow stay with their own relays.
        if (comma < 0)
            continue;
        relays.relayNames[k - 1]
            = comma == 0 ? QStringLiteral("Relay ") + QString::number(k) : item.left(comma);
        const QString time = TextRules::trimBlanks(item.mid(comma + 1));
        // Clamped before the cast: 40000 is kept as 32767 instead of wrapping to a negative time.
        relays.relayTimes[k - 1] = qint16(std::clamp<qint64>(TextRules::leadingInteger(time),
            std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
    }
    return true;
}

bool saveParamRec(const RelayTables &relays, SavedDeviceTable &table, const DeviceSession &session,
    std::optional<int> &settingsIndex, const QString &dataDir)
{
    const QString record = makeParamRec(relays);
    if (!settingsIndex || *settingsIndex < 0 || *settingsIndex >= table.count()) {
        SavedDevice entry;
        entry.type = session.deviceType;
        entry.name = session.deviceName;
        entry.parameterRecord = record;
        settingsIndex = table.append(entry);
    } else {
        table.at(*settingsIndex).parameterRecord = record;
    }
    return saveSettings(dataDir, table);
}
