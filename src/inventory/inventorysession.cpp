/*
 * Keeps the state of one run around an InventoryStore: the current site, the reason it was picked
 * and the ids that answered. open() comes first and loads the last used site; the first discovery,
 * or currentSite() when something else needs a site earlier, then makes the pick and sets
 * m_picked, after which the site changes by the user's choice. Discoveries, configuration reads
 * and backups are written to that site and report success without an inventory. The
 * InventoryStatus functions put a controller's last sighting into words.
 */
#include "inventory/inventorysession.h"

#include "config/configbackup.h"
#include "config/configurationfile.h"
#include "discovery/devicerows.h"
#include "common/languages.h"
#include "inventory/inventoryrecorder.h"
#include "platform/services.h"

#include <QDir>

InventorySession::InventorySession(const QString &path, Clock &clock)
    : m_store(path)
    , m_clock(clock)
{
}

InventoryStore::OpenResult InventorySession::open()
{
    m_openResult = m_store.open();
    // Provisional: m_picked stays false, so the first discovery still makes its own pick.
    if (m_openResult == InventoryStore::OpenResult::Opened)
        m_site = m_store.lastUsedSite();
    return m_openResult;
}

std::optional<QString> InventorySession::setAside()
{
    const std::optional<QString> aside = m_store.setAside(m_clock.now());
    if (aside)
        m_openResult = InventoryStore::OpenResult::Opened;
    return aside;
}

QString InventorySession::siteLine() const
{
    if (m_site.isEmpty())
        return QString();
    const QString line = tr("Site: %1").arg(m_site);
    return m_reason.isEmpty() ? line : line + QStringLiteral(" \u2014 ") + m_reason;
}

bool InventorySession::discoveryEnded(const DeviceRows &rows)
{
    if (!isAvailable())
        return true;
    QList<InventoryStore::Sighting> heard, listed;
    InventoryRecorder::sightingsOf(rows, &heard, &listed);
    if (!m_picked || m_site.isEmpty()) {
        const InventoryStore::SitePick pick = InventoryRecorder::siteFor(m_store, heard);
        m_site = pick.site;
        m_reason = pick.reason;
        m_picked = true;
    }
    QList<qint64> ids;
    const QDateTime now = m_clock.now();
    if (!m_store.recordDiscovery(m_site, heard, listed, now, &ids))
        return false;
    // The ids are added only after the write succeeded, and to those of earlier discoveries: a
    // controller silent in this one still counts as answering until refreshStarted() clears the
    // set.
    for (const qint64 id : std::as_const(ids))
        m_answered.insert(id);
    m_store.setLastUsedSite(m_site);
    return true;
}

bool InventorySession::switchSite(const QString &name)
{
    if (!isAvailable() || name.trimmed().isEmpty())
        return false;
    if (m_store.ensureSite(name) == 0 || !m_store.setLastUsedSite(name))
        return false;
    m_site = name;
    m_reason.clear();
    m_picked = true;
    return true;
}

bool InventorySession::saveSite(
    const QString &was, int version, const QString &name, const QString &probeRanges, const QString &notes)
{
    if (!isAvailable() || name.trimmed().isEmpty())
        return false;
    const auto siteNamed = [this](const QString &wanted) -> std::optional<InventoryStore::Site> {
        for (const InventoryStore::Site &s : m_store.sites()) {
            if (s.name == wanted)
                return s;
        }
        return std::nullopt;
    };
    // Each step below opens a level of its own in the store. The batch joins them, so a rename is
    // not kept when the details after it are refused.
    if (!m_store.beginBatch())
        return false;
    std::optional<InventoryStore::Site> site;
    bool ok = true;
    if (was.isEmpty()) {
        ok = m_store.ensureSite(name) != 0;
        site = ok ? siteNamed(name) : std::nullopt;
    } else {
        site = siteNamed(was);
        if (!site) {
            m_store.rollbackBatch();
            return false;
        }
        // The edit is of the site as the dialog read it: the store refuses
        // it when the site has changed since.
        site->version = version;
        if (name != was) {
            // A rename raises the stored version by one, and the copy follows it: for a site read
            // at version 3, the rename is checked against 3 and the details after it against 4.
            ok = m_store.renameSite(site->id, name, site->version);
            ++site->version;
        }
    }
    ok = ok && site;
    if (ok && (site->notes != notes || site->probeRanges != probeRanges))
        ok = m_store.setSiteDetails(site->id, notes, probeRanges, site->version);
    // A new site, or the current one edited, becomes the last used site; editing another site
    // leaves the current and the last used one alone.
    const bool current = was.isEmpty() || was == m_site;
    if (ok && current)
        ok = m_store.setLastUsedSite(name);
    // A failed commit has rolled back by itself, so only a failed step needs rollbackBatch().
    if (!ok || !m_store.commitBatch()) {
        if (!ok)
            m_store.rollbackBatch();
        return false;
    }
    if (was.isEmpty())
        m_picked = true;
    // The pick's reason names the site as it was.
    if (current && m_site != name) {
        m_reason.clear();
        m_site = name;
    }
    return true;
}

QString InventorySession::currentSite()
{
    if (!m_picked || m_site.isEmpty()) {
        // With no sightings to count, siteFor() falls back to the last used site, else to the
        // first one.
        const InventoryStore::SitePick pick = InventoryRecorder::siteFor(m_store, {});
        m_site = pick.site;
        m_reason = pick.reason;
        m_picked = true;
    }
    return m_site;
}

bool InventorySession::configurationRead(const InventoryStore::Sighting &as, const QString &mac,
    const QString &stackVersion, const QString &applicationVersion)
{
    if (!isAvailable())
        return true;
    const qint64 id
        = m_store.recordConfiguration(currentSite(), as, mac, stackVersion, applicationVersion, m_clock.now());
    if (id == 0)
        return false;
    m_answered.insert(id);
    return true;
}

bool InventorySession::backupEnded(const QList<InventoryStore::Sighting> &as, const ConfigBackup &backup,
    const QString &folder, QStringList *unread)
{
    if (!isAvailable())
        return true;
    const QList<ConfigBackup::Outcome> outcomes = backup.outcomes();
    // Outcome i and as[i] belong to one controller, so the loop ends with the shorter list. An
    // unreadable file is named and passed over, while a failed write ends the loop with the
    // backups stored before it kept.
    for (qsizetype i = 0; i < outcomes.size() && i < as.size(); ++i) {
        if (!outcomes.at(i).saved)
            continue;
        ConfigurationFile file;
        QString message;
        if (!ConfigurationFile::read(QDir(folder).filePath(outcomes.at(i).fileName), &file, &message)) {
            if (unread)
                *unread << message;
            continue;
        }
        // The time in the file dates the backup; the clock serves only when the file has no valid
        // one.
        const QDateTime when = file.saved.isValid() ? file.saved : m_clock.now();
        if (!InventoryRecorder::recordBackup(m_store, currentSite(), as.at(i), file, when))
            return false;
    }
    return true;
}

void InventorySession::refreshEnded()
{
    if (!isAvailable())
        return;
    QList<qint64> ids;
    // Only this site's controllers are passed on, so answers from other sites do not enter the
    // count. When none of them answered, the store's reason says that the site was used last.
    for (const InventoryStore::Controller &c : m_store.controllers(m_site)) {
        if (m_answered.contains(c.id))
            ids << c.id;
    }
    const InventoryStore::SitePick pick = m_store.pickSite(ids);
    m_reason = pick.site == m_site ? pick.reason : QString();
}

QList<InventoryStore::Controller> InventorySession::siteControllers()
{
    return isAvailable() ? m_store.controllers(currentSite()) : QList<InventoryStore::Controller>();
}

QString InventorySession::siteProbeRanges()
{
    if (!isAvailable())
        return QString();
    const QString site = currentSite();
    for (const InventoryStore::Site &s : m_store.sites()) {
        if (s.name == site)
            return s.probeRanges;
    }
    return QString();
}

void InventorySession::changedElsewhere()
{
    // A listener may remove itself (or another) while called.
    const std::map<int, std::function<void()>> listeners = m_listeners;
    // The loop runs over the copy while the lookup goes to the live map: a listener removed by an
    // earlier one is skipped, and one added meanwhile waits for the next change.
    for (const auto &[key, listener] : listeners) {
        if (m_listeners.count(key) != 0)
            listener();
    }
}

int InventorySession::addListener(std::function<void()> listener)
{
    const int key = ++m_nextListener;
    m_listeners.emplace(key, std::move(listener));
    return key;
}

void InventorySession::removeListener(int key)
{
    m_listeners.erase(key);
}

namespace InventoryStatus {

Kind kindOf(const QDateTime &lastSeen, bool answering)
{
    if (answering)
        return Kind::Answering;
    return lastSeen.isValid() ? Kind::Silent : Kind::Never;
}

QString text(const QDateTime &lastSeen, bool answering, const QDateTime &now)
{
    switch (kindOf(lastSeen, answering)) {
    case Kind::Answering:
        return QCoreApplication::translate("InventoryStatus", "Answering");
    case Kind::Never:
        return QCoreApplication::translate("InventoryStatus", "Never seen");
    case Kind::Silent:
        break;
    }
    const QDateTime seen = lastSeen.toLocalTime();
    // Days are counted between local calendar dates, not in spans of 24 hours: seen at 23:50 and
    // asked at 00:10 gives 1. Zero or less, as with a clock set back, shows the time of day, 2 to
    // 7 the number of days, and 8 or more the date.
    const qint64 days = seen.date().daysTo(now.toLocalTime().date());
    if (days <= 0)
        return QCoreApplication::translate("InventoryStatus", "Not seen since %1")
            .arg(Languages::listedTime(seen.time()));
    if (days == 1)
        return QCoreApplication::translate("InventoryStatus", "Not seen for 1 day");
    if (days <= 7)
        return QCoreApplication::translate("InventoryStatus", "Not seen for %1 days").arg(days);
    return QCoreApplication::translate("InventoryStatus", "Not seen since %1")
        .arg(Languages::listedDate(seen.date()));
}

} // namespace InventoryStatus
