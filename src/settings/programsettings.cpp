/*
 * Reads and writes single keys of the settings file, opening it anew in each function. No value is
 * kept here between calls, so the caller holds what it has read. The save functions call sync() to
 * write at once.
 */
#include "settings/programsettings.h"

#include "common/languages.h"
#include "state/modbrowserlink.h"

#include <QDir>
#include <QSettings>

QString readDefaultPassword(const QString &dir)
{
    const QSettings settings(QDir(dir).filePath(programSettingsFileName), QSettings::IniFormat);
    // The factory password stands in only when the key is absent; a key with an empty value gives
    // an empty password. An unquoted a,b is read as the list "a" and "b" and joined back to "a,b".
    const QVariant value = settings.value(QStringLiteral("defaultPassword"), factoryDefaultPassword);
    // An unquoted value with commas comes back as a list: take it whole.
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

QString readProbeRanges(const QString &dir)
{
    const QSettings settings(QDir(dir).filePath(programSettingsFileName), QSettings::IniFormat);
    const QVariant value = settings.value(QStringLiteral("probeRanges"));
    // QSettings quotes a text with commas when it writes it, so saved ranges come back as one
    // string; the list case serves a line typed by hand without quotes.
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

void saveProbeRanges(const QString &dir, const QString &ranges)
{
    QSettings settings(QDir(dir).filePath(programSettingsFileName), QSettings::IniFormat);
    settings.setValue(QStringLiteral("probeRanges"), ranges);
    settings.sync();
}

QString readLanguage(const QString &dir)
{
    const QSettings settings(QDir(dir).filePath(programSettingsFileName), QSettings::IniFormat);
    const QString code = settings.value(QStringLiteral("language")).toString();
    // A code that Languages::known() turns down reads as empty, just like a missing key, so
    // callers have one case for the system's language.
    return Languages::known(code) ? code : QString();
}

bool saveLanguage(const QString &dir, const QString &code)
{
    QSettings settings(QDir(dir).filePath(programSettingsFileName), QSettings::IniFormat);
    // Removing the key keeps "absent" as the one stored form of the system's language.
    if (code.isEmpty())
        settings.remove(QStringLiteral("language"));
    else
        settings.setValue(QStringLiteral("language"), code);
    // The write happens in sync(), so the status must be asked after it; asked before, it would
    // miss a file that cannot be written.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString readTeamInventory(const QString &dir)
{
    const QSettings settings(QDir(dir).filePath(programSettingsFileName), QSettings::IniFormat);
    return settings.value(QStringLiteral("teamInventory")).toString();
}

bool saveTeamInventory(const QString &dir, const QString &url)
{
    QSettings settings(QDir(dir).filePath(programSettingsFileName), QSettings::IniFormat);
    if (url.isEmpty())
        settings.remove(QStringLiteral("teamInventory"));
    else
        settings.setValue(QStringLiteral("teamInventory"), url);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// Until this runs, the shared state offers its built-in initial password.
void loadProgramSettings(const QString &dir, modbrowserlink &link)
{
    link.defaultPassword = readDefaultPassword(dir);
}
