#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QJsonObject;

// The inventory: every controller the program has heard from or talked to,
// grouped in sites, with its history of address and name changes and its
// last backups. One SQLite file, "inventory.sqlite", in the program's data
// folder. This class holds all of its SQL; every value reaches the database
// as a bound parameter. Callers get plain records.
//
// The same store lives on a team's PostgreSQL server (TeamServer): the
// location is then the server's URL instead of a file's path. The schema and
// its migrations are written once for both engines; only a few spellings
// differ (the id columns, BLOB or BYTEA, how a write transaction begins).
// On the server the migrations take a lock, so that two workstations that
// find the same old schema bring it up to date once. What is said below of
// the file holds for the server's database, but for the journal, the busy
// time-out and setAside(), which are the file's own.
//
// The file's schema carries a version (the meta table's "schema_version");
// open() brings an older file up to currentSchemaVersion through the numbered
// migrations, each in a transaction of its own. The file uses a WAL journal
// and a busy time-out, so the window program and the command line may use it
// at once: a writer waits for the other's write to end, and a write that
// still finds the file busy fails like any other failed write.
//
// Every write is one transaction: all of it is stored or, on any failure
// (busy, full disk, read-only folder), none of it, and the method gives false
// with the reason in errorText(). Earlier data is never touched by a failed
// write.
//
// A controller is known by its MAC address once a configuration read or a
// backup gave it; before that by name, type, address and port. When the MAC
// is learned the two records become one. A change of name, address or port
// of a controller known by its MAC is kept in its history. A controller
// heard for the first time goes into the given site; one already known stays
// in its own site.
//
// Times are UTC, stored as ISO 8601 text with seconds ("2026-11-02T10:00:00Z").
//
// The audit log (schema 4) records what was done to controllers: one entry
// per controller and field, only ever added, never edited. Its API:
//   AuditEntry                 one entry; a null old or new value is unknown
//   addAuditEntries(entries)   all of them in one transaction, or none
//   auditEntries(site)         every entry, or the site's, oldest first in
//                              the order they were added
//   passwordMask()             the value written where a password would be
// An entry copies the controller's site, name, MAC, address and port as they
// were at the time: it outlives the controller's record and its renames.
//
// The team's server (schema 6). A workstation records in its own file
// first. Once it has a team server (startQueueing()), every write also puts
// a change into the file's outbox, in the same transaction: what was
// written, with controllers and sites named by MAC or identity and by name,
// never by this file's ids. The changes go to the server in the order made
// (TeamSync); the server keeps each change's id in "applied", so a change
// sent twice (its reply was lost) is applied once. An edit of notes, a
// site's name or details, or a move that arrives over a newer one is
// refused on the server; the refusal (both texts) is kept in the file's
// "refusals" and the change is not sent again. Once every change is on the
// server, takeFrom() makes the file a copy of the server's inventory: the
// others' controllers, backups and audit entries come in, and the records
// already here keep their ids.
//
// Changes may arrive late and out of order (a laptop that was offline): a
// sighting or read older than the record's last sighting changes none of
// its name, address, port or versions; last seen and last backup only move
// forward, and the backups are ordered by the time they were taken. On the
// server every write transaction takes one lock, so that two workstations'
// batches never both add the same controller.
//
// A password never reaches the store. The caller writes passwordMask() as
// the old and the new value of a password field before it builds the entry;
// the store keeps what it is given and does not look for passwords in it.
class InventoryStore
{
    Q_DECLARE_TR_FUNCTIONS(InventoryStore)

public:
    static QString fileName() { return QStringLiteral("inventory.sqlite"); }
    static constexpr int currentSchemaVersion = 6;
    // The backups kept per controller, newest first.
    static constexpr int backupsKept = 20;
    static constexpr int defaultBusyTimeoutMs = 5000;

    enum class OpenResult {
        Opened,
        // Not a database, or a damaged one: setAside() may start a new file.
        Corrupt,
        // The file or its folder cannot be read or written.
        Unusable,
        // Written by a later version of this program: left as it is.
        Newer,
        // The team server did not answer (or wants a password that was not
        // given: passwordNeeded()).
        Unreachable,
    };

    // How a controller was last found.
    static QString foundBroadcast() { return QStringLiteral("broadcast"); }
    static QString foundProbe() { return QStringLiteral("probe"); }
    static QString foundRemote() { return QStringLiteral("remote"); }

    // A controller as it was heard or listed.
    struct Sighting
    {
        QString name;
        QString type;
        QString address;
        int port = 0;
        QString found; // broadcast, probe or remote
    };

    struct Controller
    {
        qint64 id = 0;
        QString site;
        QString name;
        QString type;
        QString address;
        int port = 0;
        QString mac; // empty until known
        QString found;
        QDateTime firstSeen;
        QDateTime lastSeen; // null: listed, never heard
        QString stackVersion; // empty until a configuration read
        QString applicationVersion;
        QDateTime lastBackup; // null: never backed up
        QString notes;
        int version = 1; // of the notes and site: an edit must give it
    };

    struct Site
    {
        qint64 id = 0;
        QString name;
        QString notes;
        QString probeRanges; // as the user wrote them
        int version = 1;
    };

    struct Change
    {
        QString what; // name, address, port or mac
        QString from;
        QString to;
        QDateTime when;
    };

    struct Backup
    {
        qint64 id = 0;
        QDateTime taken; // first taken
        QDateTime noted; // last found equal to this one
        QByteArray document;
    };

    // What an audit entry records. The words are stored and printed as they
    // are, never translated: scripts read them.
    static QString actionApply() { return QStringLiteral("apply"); }
    static QString actionRotatePassword() { return QStringLiteral("rotate-password"); }
    static QString actionDrift() { return QStringLiteral("drift"); }
    static QString actionRestore() { return QStringLiteral("restore"); }
    // The field of an entry that stands for the whole controller (a drift
    // check that found nothing changed, a controller that could not be read).
    static QString noField() { return QStringLiteral("-"); }
    // Written instead of any password, old or new.
    static QString passwordMask() { return QStringLiteral("********"); }

    struct AuditEntry
    {
        qint64 id = 0; // given by the store
        QDateTime time;
        QString user; // operating-system user
        QString workstation; // host name
        QString site;
        QString name;
        QString mac; // empty when unknown
        QString address;
        int port = 0; // 0 when unknown
        QString action; // apply, rotate-password, drift or restore
        QString field; // the configuration file's name, or noField()
        QString oldValue; // null: unknown
        QString newValue; // null: unknown
        QString result;
    };

    // A change waiting in the outbox, or arriving at the server.
    struct QueuedChange
    {
        qint64 id = 0; // the outbox's order
        QString changeId; // unique across workstations
        QString kind;
        QByteArray body; // JSON
        QDateTime made;
    };

    // An edit the server refused: it was made over a newer one.
    struct Refusal
    {
        QDateTime when;
        QString what; // notes, site-name, site-details or move
        QString subject; // the controller or site, as the user knows it
        QString mine; // the text this workstation wrote
        QString theirs; // the text on the server
    };

    enum class Applied { Applied, AlreadyThere, Refused, Failed };

    // What became of a change on the server.
    struct Outcome
    {
        Applied applied = Applied::Failed;
        Refusal refusal; // when Refused
    };

    // The user and workstation this program runs as, for new entries.
    static QString localUser();
    static QString localWorkstation();

    // The site the program starts in, and the sentence that says why.
    struct SitePick
    {
        QString site; // empty when there is no site yet
        QString reason;
    };

    // location: a file's path, or a team server's URL (TeamServer). Nothing
    // is opened until open().
    explicit InventoryStore(const QString &location);
    ~InventoryStore();
    InventoryStore(const InventoryStore &) = delete;
    InventoryStore &operator=(const InventoryStore &) = delete;

    // Opens the file, creating it when missing, and migrates it to
    // upToVersion (tests build older files this way). A failure leaves the
    // file untouched and the store closed, with the reason in errorText().
    OpenResult open(int upToVersion = currentSchemaVersion);
    bool isOpen() const { return m_open; }
    void close();
    QString path() const { return m_path; }
    QString errorText() const { return m_error; }
    int schemaVersion() const { return m_version; }
    void setBusyTimeout(int ms) { m_busyTimeoutMs = ms; }
    bool isServer() const { return m_server; }
    // The team server's password for the next open(); kept in memory only.
    // Without one libpq looks in ~/.pgpass.
    void setPassword(const QString &password) { m_password = password; }
    // After open() gave Unreachable: the server asked for a password that
    // was not given, or refused the one given.
    bool passwordNeeded() const { return m_passwordNeeded; }

    // Moves a corrupt file (with its journal files) aside as
    // "inventory.sqlite.<yyyyMMdd-hhmmss>.bad" and opens a new one. Gives the
    // name it was moved to, or nothing (errorText() says why).
    std::optional<QString> setAside(const QDateTime &now);

    // Sites. A site's name is unique, compared as written.
    QList<Site> sites();
    // The site's id, creating the site when needed; 0 on failure.
    qint64 ensureSite(const QString &name);
    bool renameSite(qint64 id, const QString &name, int version);
    bool setSiteDetails(qint64 id, const QString &notes, const QString &probeRanges, int version);
    QString lastUsedSite();
    bool setLastUsedSite(const QString &name);

    // Records one discovery (or one listing) in one transaction: every
    // sighting's controller is found or added (to site), its last seen set to
    // when and its way of being found noted. Remote entries that did not
    // answer are listed with recordListed().
    // ids, when given, gets each sighting's controller in order.
    bool recordSightings(const QString &site, const QList<Sighting> &sightings, const QDateTime &when,
        QList<qint64> *ids = nullptr);
    // Remote entries: added to site when not known yet, with no last seen.
    bool recordListed(const QString &site, const QList<Sighting> &entries, const QDateTime &when);
    // One discovery: what was heard (recordSightings) and the remote entries
    // that did not answer (recordListed), in one transaction.
    bool recordDiscovery(const QString &site, const QList<Sighting> &heard, const QList<Sighting> &listed,
        const QDateTime &when, QList<qint64> *ids = nullptr);
    // A configuration read of the controller listed as `as`: its MAC and
    // versions. Merges the records when the MAC is new to a known controller.
    // Gives the controller's id, or 0 on failure.
    qint64 recordConfiguration(const QString &site, const Sighting &as, const QString &mac,
        const QString &stackVersion, const QString &applicationVersion, const QDateTime &when);
    // A backup: the configuration read, then the document kept in the
    // history unless its content equals the previous one's (whose time is
    // then noted). content is what makes two backups equal: the document
    // without the time it was saved at. Keeps the newest backupsKept.
    qint64 recordBackup(const QString &site, const Sighting &as, const QString &mac, const QString &stackVersion,
        const QString &applicationVersion, const QByteArray &document, const QByteArray &content,
        const QDateTime &when);

    // Every controller, or the site's; by site, then name, then address.
    QList<Controller> controllers(const QString &site = QString());
    std::optional<Controller> controller(qint64 id);
    QList<Change> changes(qint64 controllerId);

    // A replacement (schema 5): the unit with oldMac was replaced by the one
    // with newMac, which took its configuration. The controller's record
    // keeps its site, name, notes, history and backups and takes newMac; a
    // change "mac" is added to its history, and a record the new unit had of
    // its own is removed. Gives the controller's id, or 0 when no controller
    // has oldMac (errorText() says so) or on failure.
    qint64 recordReplacement(const QString &oldMac, const QString &newMac, const QDateTime &when);
    // The MACs the controller had before its replacements, oldest first.
    QStringList replacedMacs(qint64 controllerId);
    // Newest first.
    QList<Backup> backups(qint64 controllerId);

    // Edits. False when the controller is gone or was edited since version
    // was read (errorText() says so), or on failure.
    bool setNotes(qint64 controllerId, const QString &notes, int version);
    bool moveToSite(qint64 controllerId, const QString &site, int version);
    // Forgetting, too, must give the version read: a record that changed
    // since (or an id that now stands for another controller) is left alone.
    bool forget(qint64 controllerId, int version);

    // The audit log. Adds every entry in one transaction; false (and none
    // added) on failure. An entry's id is ignored. Every entry needs its
    // action, field and result; one without is refused with the others.
    bool addAuditEntries(const QList<AuditEntry> &entries);
    // Every entry, or the site's (a null site: every site), oldest first,
    // in the order added. On failure empty, with errorText() set.
    QList<AuditEntry> auditEntries(const QString &site = QString());

    // The site whose known controllers answered most (answered: the ids of
    // the controllers heard this time), else the last used one, and why.
    SitePick pickSite(const QList<qint64> &answered);
    // The ids of the known controllers the sightings stand for.
    QList<qint64> idsOf(const QList<Sighting> &sightings);

    // The outbox (a workstation's file). Queueing is on once a team server
    // was chosen; startQueueing() turns it on and queues what the file holds
    // already, so that the server learns it too.
    bool isQueueing() const { return m_queueing; }
    bool startQueueing();
    int waitingCount();
    QDateTime oldestWaiting();
    // Called on this connection's thread each time a change goes into the
    // outbox (inside the write's transaction: the caller acts on it later).
    // The window program sends soon after it.
    void setChangeQueued(std::function<void()> notify) { m_changeQueued = std::move(notify); }
    // The oldest waiting changes, in order.
    QList<QueuedChange> waitingChanges(int limit);
    // The change arrived (or was there already): it leaves the outbox.
    bool changeSent(qint64 outboxId);
    // The server refused it: it leaves the outbox, the refusal is kept.
    bool changeRefused(qint64 outboxId, const Refusal &refusal);
    QList<Refusal> refusals();

    // A batch: the writes between beginBatch() and commitBatch() are one
    // transaction (each apply() in it a savepoint of its own). A server
    // takes many changes with one commit this way.
    bool beginBatch();
    bool commitBatch();
    void rollbackBatch();

    // The server's side: applies a change once. AlreadyThere when its id was
    // applied before; Refused (with *refusal filled) when it was an edit
    // over a newer one; Failed with errorText() (the change may be sent
    // again).
    Applied apply(const QueuedChange &change, Refusal *refusal);
    // Applies the changes in order inside a batch, each as apply() would,
    // and gives their outcomes; after a Failed one (the last outcome given,
    // with errorText()) the rest are not applied. A run of audit entries is
    // written with a few statements for all of it.
    QList<Outcome> applyAll(const QList<QueuedChange> &changes);
    // Makes this file's controllers, sites, history, backups and audit log
    // the server's. Refused while changes wait in the outbox. The records
    // here keep their ids: a site is the server's of the same name, a
    // controller the server's with its MAC (or a MAC it had before its
    // replacement), else with its name, type, address and port; new ones get
    // ids above every id here, and the ones the server does not have go.
    // *controllers and *entries get what now is here; *changed whether
    // anything shown changed. Changes waiting in the outbox (queued after
    // the sending) stop it with *waited set: the next exchange sends them.
    bool takeFrom(InventoryStore &server, int *controllers, int *entries, bool *changed = nullptr,
        bool *waited = nullptr);

    static QString timeText(const QDateTime &time);
    static QDateTime timeOf(const QString &text);

private:
    bool fail(const QString &what);
    QSqlQuery *kept(const QString &sql, const QVariantList &values);
    bool applyAudit(const QList<QueuedChange> &changes, QList<Outcome> *outcomes);
    bool begin();
    bool commit();
    void rollback();
    qint64 siteIdOf(const QString &name);
    // The site's id, or 0 when there is none of that name (nothing is added).
    qint64 existingSiteId(const QString &name);
    qint64 recordSighting(qint64 siteId, const Sighting &sighting, const QDateTime &when, bool heard);
    qint64 findByIdentity(const Sighting &sighting, bool withoutMacOnly);
    qint64 learn(qint64 siteId, const Sighting &as, const QString &mac, const QString &stackVersion,
        const QString &applicationVersion, const QDateTime &when);
    bool migrateTo(int version);
    bool queue(const QString &kind, const QByteArray &body);
    bool perform(const QueuedChange &change, Refusal *refusal);
    QJsonObject controllerKey(qint64 id);
    qint64 controllerOfKey(const QJsonObject &key);
    QString siteNameOf(qint64 id);
    OpenResult openServer();
    int readSchemaVersion(bool *ok);

    QString m_path;
    QString m_connection;
    QSqlDatabase m_db;
    QString m_error;
    QString m_password;
    bool m_server = false;
    bool m_passwordNeeded = false;
    bool m_open = false;
    bool m_queueing = false;
    // Transactions nest (apply() runs the writers inside its own); a
    // refused edit sets m_refused.
    int m_depth = 0;
    bool m_refused = false;
    // Inside apply() the writers' own transactions are part of the change's
    // savepoint: from this depth on, none is made (0: every level makes one),
    // and one undone there undoes the whole change.
    int m_flatFrom = 0;
    bool m_flatUndone = false;
    // Statements prepared once on this connection, by their text.
    QHash<QString, std::shared_ptr<QSqlQuery>> m_statements;
    int m_version = 0;
    int m_busyTimeoutMs = defaultBusyTimeoutMs;
    std::function<void()> m_changeQueued;
};

// Lists of controllers grow by moving their bytes.
Q_DECLARE_TYPEINFO(InventoryStore::Controller, Q_RELOCATABLE_TYPE);
