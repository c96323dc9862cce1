#pragma once

#include "inventory/inventorystore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <functional>
#include <map>

class Clock;
class ConfigBackup;
class DeviceRows;

// The inventory as the window program uses it for one run: the store, the
// current site and which controllers answered during this run.
//
// The first discovery of the run picks the site (the one whose known
// controllers answered most, else the last used one, else a first site) and
// says why; every discovery is then recorded in the current site, in one
// transaction. A store that could not be opened leaves the session without
// an inventory: it records nothing and discovery goes on as before.
class InventorySession
{
    Q_DECLARE_TR_FUNCTIONS(InventorySession)

public:
    // The clock must outlive the session.
    InventorySession(const QString &path, Clock &clock);

    // Opens the store; the reason of a failure is in store().errorText().
    InventoryStore::OpenResult open();
    InventoryStore::OpenResult openResult() const { return m_openResult; }
    bool isAvailable() const { return m_store.isOpen(); }
    // Only when the user agreed: moves a damaged file aside under a dated
    // name and starts a new inventory. Gives the name it was moved to.
    std::optional<QString> setAside();
    InventoryStore &store() { return m_store; }

    QString site() const { return m_site; }
    // Why the site was picked at start-up; empty once the user chose one.
    QString pickReason() const { return m_reason; }
    // The main window's site line: "Site: Greenfield Farm" and, after the
    // start-up pick, why.
    QString siteLine() const;

    // A discovery has ended with these rows. False when the write failed:
    // store().errorText() says why, and nothing of it was stored.
    bool discoveryEnded(const DeviceRows &rows);
    // The user's choice: an existing site or a new one. It becomes the last
    // used site.
    bool switchSite(const QString &name);
    // A site's name, probe ranges and notes as the site dialog gives them,
    // in one transaction. was: the site's name before, or empty for a new
    // site, which becomes the current one; version: the site's version as
    // the dialog read it (ignored for a new site), so that a change made
    // meanwhile (a team fetch) is refused rather than overwritten. Renaming
    // the current site keeps it current. False when the write failed or was
    // refused (store().errorText()).
    bool saveSite(const QString &was, int version, const QString &name, const QString &probeRanges,
        const QString &notes);

    // Whether the controller answered during this run (since the last
    // refresh of the site).
    bool answered(qint64 controllerId) const { return m_answered.contains(controllerId); }

    // What the window program hears or reads besides a discovery. Each goes
    // into the current site (picked now when no discovery has picked it);
    // a controller known already stays in its own site. False when the
    // write failed: store().errorText() says why.
    //
    // A configuration read of the controller listed as `as`: its MAC and
    // versions. It answered.
    bool configurationRead(const InventoryStore::Sighting &as, const QString &mac, const QString &stackVersion,
        const QString &applicationVersion);
    // A backup run has ended: each controller saved (as[i] is how backup's
    // controller i was listed) goes into its backup history, read from the
    // file just written. The files that could not be read are named in
    // *unread.
    bool backupEnded(const QList<InventoryStore::Sighting> &as, const ConfigBackup &backup, const QString &folder,
        QStringList *unread);
    // A refresh of the site starts: from now on only the controllers that
    // answer again count as answering.
    void refreshStarted() { m_answered.clear(); }
    // The refresh's answers are recorded: the site line says how many of the
    // site's known controllers answered and which did not.
    void refreshEnded();
    // The site's controllers, or nothing without an inventory.
    QList<InventoryStore::Controller> siteControllers();
    // The site's probe ranges as the user wrote them.
    QString siteProbeRanges();

    // Another connection wrote the file (the team server's records came
    // in): every listener is called, so that the windows showing the
    // inventory read it again. The controllers keep their ids through it.
    void changedElsewhere();
    // A listener until removed; gives its key for removeListener().
    int addListener(std::function<void()> listener);
    void removeListener(int key);

private:
    // The current site, picked as the first discovery would when none is yet.
    QString currentSite();

    InventoryStore m_store;
    Clock &m_clock;
    QString m_site;
    InventoryStore::OpenResult m_openResult = InventoryStore::OpenResult::Unusable;
    QString m_reason;
    bool m_picked = false; // at the first discovery, or by the user
    QSet<qint64> m_answered;
    std::map<int, std::function<void()>> m_listeners;
    int m_nextListener = 0;
};

// A controller's status as the inventory shows it, in words: "Answering",
// "Not seen since 14:05" (today), "Not seen for 3 days" (up to a week),
// "Not seen since 2026-11-02", "Never seen".
namespace InventoryStatus {

enum class Kind { Answering, Silent, Never };

Kind kindOf(const QDateTime &lastSeen, bool answering);
QString text(const QDateTime &lastSeen, bool answering, const QDateTime &now);

} // namespace InventoryStatus
