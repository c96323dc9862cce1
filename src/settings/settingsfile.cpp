/*
 * Moves the saved controllers between the tab-separated settings file and the table, and looks
 * them up for a session. loadSettings() splits each line into an entry or keeps it whole as
 * unsplit, and saveSettings() joins the entries again in table order. Lookups go through
 * findSettingsIndex(), on which savedPasswordOr() builds.
 */
#include "settings/settingsfile.h"

#include "common/datafile.h"
#include "common/textrules.h"
#include "state/devicesession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

QString settingsPath(const QString &dir)
{
    return QDir(dir).filePath(settingsFileName);
}

// type \t name \t password \t record; false when the line has fewer than
// three tabs.
bool splitLine(const QString &line, SavedDevice *entry)
{
    // With "R\tA\tpw\tx\ty" the tabs are found at 1, 3 and 6, giving type "R", name "A", password
    // "pw" and record "x\ty"; the later tab stays in the record. The entry is filled after all
    // three are found, so a false result leaves it untouched.
    const qsizetype p1 = line.indexOf(QLatin1Char('\t'));
    if (p1 < 0)
        return false;
    const qsizetype p2 = line.indexOf(QLatin1Char('\t'), p1 + 1);
    if (p2 < 0)
        return false;
    const qsizetype p3 = line.indexOf(QLatin1Char('\t'), p2 + 1);
    if (p3 < 0)
        return false;
    entry->type = line.left(p1);
    entry->name = line.mid(p1 + 1, p2 - p1 - 1);
    entry->savedPassword = line.mid(p2 + 1, p3 - p2 - 1);
    entry->parameterRecord = line.mid(p3 + 1);
    return true;
}

QString joinLine(const SavedDevice &entry)
{
    // An unsplit entry has empty fields; joining those would replace the hand-edited line with
    // bare tabs.
    if (entry.unsplit)
        return DataFile::lastField(entry.line);
    return DataFile::oneField(TextRules::trimBlanks(entry.type)) + QLatin1Char('\t')
        + DataFile::oneField(TextRules::trimBlanks(entry.name)) + QLatin1Char('\t')
        + DataFile::oneField(TextRules::trimBlanks(entry.savedPassword)) + QLatin1Char('\t')
        + DataFile::lastField(entry.parameterRecord);
}

} // namespace

int loadSettings(const QString &dir, SavedDeviceTable &table)
{
    table.clear();
    QStringList lines;
    // A result of 0 does not tell a missing file from an unreadable one, which is why
    // saveSettings() reads the file again before it writes.
    if (DataFile::readLines(settingsPath(dir), &lines) != DataFile::ReadStatus::Read)
        return 0;
    for (const QString &line : lines) {
        SavedDevice entry;
        if (!splitLine(line, &entry)) {
            entry.unsplit = true;
            entry.line = line;
        }
        table.append(entry);
    }
    return table.count();
}

bool saveSettings(const QString &dir, const SavedDeviceTable &table, QString *errorText)
{
    if (table.count() == 0)
        return true;
    const QString path = settingsPath(dir);
    // The lines read here are dropped; just the status matters. A file that does not exist yet
    // does not stop the first save.
    QStringList existing;
    if (DataFile::readLines(path, &existing) == DataFile::ReadStatus::Unreadable) {
        if (errorText)
            *errorText = QCoreApplication::translate("SettingsFile", "Cannot read ") + path;
        return false;
    }
    QStringList lines;
    for (const SavedDevice &entry : table.entries())
        lines << joinLine(entry);
    // It holds controller passwords.
    return DataFile::writeWithBackup(path, lines, errorText, DataFile::Access::OwnerOnly);
}

std::optional<int> findSettingsIndex(const SavedDeviceTable &table, const DeviceSession &session)
{
    const QString name = session.deviceName.toLower();
    const QString type = session.deviceType.toLower();
    for (int index = 0; index < table.count(); ++index) {
        const SavedDevice &entry = table.at(index);
        // Without the unsplit test, a session with empty name and type would match a line kept
        // whole, whose fields are empty too. Names and types are compared untrimmed.
        if (!entry.unsplit && entry.name.toLower() == name && entry.type.toLower() == type)
            return index;
    }
    return std::nullopt;
}

QString savedPasswordOr(const SavedDeviceTable &table, const DeviceSession &session, const QString &fallback)
{
    const std::optional<int> index = findSettingsIndex(table, session);
    // The first match decides: if its password is empty the fallback is used, even when a later
    // duplicate holds one.
    if (index && !table.at(*index).savedPassword.isEmpty())
        return table.at(*index).savedPassword;
    return fallback;
}
