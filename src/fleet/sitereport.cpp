#include "fleet/sitereport.h"

#include "common/languages.h"
#include "config/configprintout.h"
#include "config/configurationfile.h"
#include "inventory/inventorysession.h"
#include "inventory/inventorystore.h"
#include "settings/settingsfile.h"
#include "state/devicesession.h"
#include "state/saveddevice.h"
#include "testing/relaytables.h"

#include <algorithm>

namespace {

QString shownTime(const QDateTime &time)
{
    // A time that was not set gives an empty cell instead of a made-up date.
    return time.isValid() ? Languages::shownDateTime(time.toLocalTime()) : QString();
}

QString addressText(const InventoryStore::Controller &c)
{
    // A port of 0 or less counts as unknown and is left off; port 8080 adds ":8080" to the
    // address.
    return c.port > 0 ? c.address + QLatin1Char(':') + QString::number(c.port) : c.address;
}

QString versionsText(const QString &stack, const QString &application)
{
    // Empty only when both are unknown. With one missing the slash stays, so a stack of 1.2 alone
    // reads "1.2 / " and cannot be taken for the application's version.
    if (stack.isEmpty() && application.isEmpty())
        return QString();
    return stack + QStringLiteral(" / ") + application;
}

// The last backup's configuration, when there is one this program can read.
std::optional<ConfigurationFile> lastBackup(InventoryStore &store, qint64 id)
{
    const QList<InventoryStore::Backup> backups = store.backups(id);
    if (backups.isEmpty())
        return std::nullopt;
    ConfigurationFile file;
    QString reason;
    // Relies on the store listing the newest backup first. When that one does not parse, older
    // ones are not tried and the caller goes on as if there were no backup.
    if (!ConfigurationFile::parse(backups.first().document, &file, &reason))
        return std::nullopt;
    return file;
}

} // namespace

QStringList SiteReport::columns()
{
    // The order is shared: build() fills its rows in it, and the PDF's table has one width per
    // entry. Change all three together.
    return { tr("Name"), tr("Address and port"), tr("MAC address"), tr("Type"), tr("Versions"),
        tr("Operating mode"), tr("Scheduling host"), tr("Account"), tr("Status"), tr("Last seen"),
        tr("Last backup") };
}

QString SiteReport::title() const
{
    return tr("Site report: %1").arg(site);
}

QString SiteReport::pageText(int page, int pages)
{
    return tr("Page %1 of %2").arg(page).arg(pages);
}

QString SiteReport::dateLine() const
{
    return tr("Date: %1").arg(date);
}

QString SiteReport::countLine() const
{
    return tr("Controllers: %1 (answering: %2, not seen: %3)").arg(answering + notSeen).arg(answering).arg(notSeen);
}

std::optional<SiteReport> SiteReport::build(InventoryStore &store, const QString &site,
    const QSet<qint64> &answering, const SavedDeviceTable &saved, const QDateTime &now, QString *message)
{
    // The store keeps its last error until the next one: only a new one
    // counts.
    const QString earlier = store.errorText();
    const auto failed = [&] { return store.errorText() != earlier && !store.errorText().isEmpty(); };
    const QList<InventoryStore::Site> sites = store.sites();
    if (failed()) {
        *message = store.errorText();
        return std::nullopt;
    }
    const auto found = std::find_if(
        sites.begin(), sites.end(), [&](const InventoryStore::Site &s) { return s.name == site; });
    if (found == sites.end()) {
        *message = tr("There is no site \"%1\" in the inventory.").arg(site);
        return std::nullopt;
    }

    SiteReport report;
    report.site = found->name;
    report.notes = found->notes;
    report.date = Languages::shownDate(now.toLocalTime().date());
    const QString password = QCoreApplication::translate("ConfigPrintout", "Device Password:  ");
    for (const InventoryStore::Controller &c : store.controllers(site)) {
        const bool answered = answering.contains(c.id);
        answered ? ++report.answering : ++report.notSeen;
        const std::optional<ConfigurationFile> file = lastBackup(store, c.id);
        const ConfigSnapshot config = file ? file->configuration : ConfigSnapshot {};
        const QString stack = c.stackVersion.isEmpty() ? config.stackVersion : c.stackVersion;
        const QString application = c.applicationVersion.isEmpty() ? config.applicationVersion : c.applicationVersion;
        report.rows << QStringList { c.name, addressText(c), c.mac, c.type, versionsText(stack, application),
            ConfigPrintout::modeText(config.mode), config.host, config.account,
            InventoryStatus::text(c.lastSeen, answered, now), shownTime(c.lastSeen), shownTime(c.lastBackup) };

        Section section;
        section.heading = c.name.isEmpty() ? addressText(c) : c.name;
        DeviceSession session;
        session.deviceName = c.name;
        session.deviceType = c.type;
        session.deviceIp = c.address;
        if (file) {
            ConfigSnapshot shown = config;
            if (shown.macText.isEmpty())
                shown.macText = c.mac;
            const ConfigPrintout::Page page = ConfigPrintout::page(session, shown, stack, application, now);
            for (const QList<ConfigPrintout::Line> *part : { &page.identity, &page.network }) {
                for (const ConfigPrintout::Line &l : *part) {
                    if (l.label != password)
                        section.configuration << Line { l.label.trimmed(), l.value };
                }
            }
        }
        if (const std::optional<int> index = findSettingsIndex(saved, session)) {
            RelayTables relays;
            if (parseParamRec(saved.at(*index).parameterRecord, relays)) {
                for (const QString &name : relays.relayNames)
                    section.relayNames << name;
            }
        }
        report.sections << section;
    }
    if (failed()) {
        *message = store.errorText();
        return std::nullopt;
    }
    return report;
}
