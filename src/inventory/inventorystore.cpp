#include "inventory/inventorystore.h"

#include "common/languages.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QVariant>
#include <atomic>

namespace {

// SQLite's result codes, as the driver reports them.
constexpr int sqliteBusy = 5;
constexpr int sqliteLocked = 6;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

// Backup documents are kept compressed (qCompress: the length as four bytes,
// most significant first, then the zlib stream). Files written before hold
// the JSON text itself, which never starts with a zero byte, while the
// length of a document under 16 MiB always does: that tells them apart.
QByteArray storedDocument(const QByteArray &document)
{
    return qCompress(document, 9);
}

QByteArray documentOf(const QByteArray &stored)
{
    return stored.startsWith('\0') ? qUncompress(stored) : stored;
}

// The migrations: entry N - 1 takes the schema from version N - 1 to N.
const QList<QStringList> &migrations()
{
    static const QList<QStringList> steps {
        // 1: sites and their controllers.
        {
            QStringLiteral("CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE sites (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, "
                           "notes TEXT NOT NULL DEFAULT '', probe_ranges TEXT NOT NULL DEFAULT '', "
                           "version INTEGER NOT NULL DEFAULT 1)"),
            QStringLiteral("CREATE TABLE controllers (id INTEGER PRIMARY KEY, "
                           "site_id INTEGER NOT NULL REFERENCES sites(id), name TEXT NOT NULL, "
                           "type TEXT NOT NULL, address TEXT NOT NULL, port INTEGER NOT NULL, mac TEXT UNIQUE, "
                           "found TEXT NOT NULL, first_seen TEXT NOT NULL, last_seen TEXT, stack_version TEXT, "
                           "application_version TEXT, last_backup TEXT, notes TEXT NOT NULL DEFAULT '', "
                           "version INTEGER NOT NULL DEFAULT 1)"),
        },
        // 2: the history of a controller's names and addresses.
        {
            QStringLiteral("CREATE TABLE changes (id INTEGER PRIMARY KEY, "
                           "controller_id INTEGER NOT NULL REFERENCES controllers(id) ON DELETE CASCADE, "
                           "what TEXT NOT NULL, old_value TEXT NOT NULL, new_value TEXT NOT NULL, "
                           "changed_at TEXT NOT NULL)"),
            QStringLiteral("CREATE INDEX controllers_identity ON controllers (name, type, address, port)"),
        },
        // 3: the backup history.
        {
            QStringLiteral("CREATE TABLE backups (id INTEGER PRIMARY KEY, "
                           "controller_id INTEGER NOT NULL REFERENCES controllers(id) ON DELETE CASCADE, "
                           "taken_at TEXT NOT NULL, noted_at TEXT NOT NULL, digest TEXT NOT NULL, "
                           "document BLOB NOT NULL)"),
            QStringLiteral("CREATE INDEX backups_controller ON backups (controller_id, id)"),
            QStringLiteral("CREATE INDEX changes_controller ON changes (controller_id, id)"),
        },
        // 4: the audit log. It copies the controller's identity instead of
        // pointing at its record, which may be forgotten later.
        {
            QStringLiteral("CREATE TABLE audit (id INTEGER PRIMARY KEY, done_at TEXT NOT NULL, "
                           "os_user TEXT NOT NULL, workstation TEXT NOT NULL, site TEXT NOT NULL, "
                           "name TEXT NOT NULL, mac TEXT, address TEXT NOT NULL, port INTEGER NOT NULL, "
                           "action TEXT NOT NULL, field TEXT NOT NULL, old_value TEXT, new_value TEXT, "
                           "result TEXT NOT NULL)"),
            QStringLiteral("CREATE INDEX audit_site ON audit (site, id)"),
        },
        // 5: replacements. The record of a controller whose unit was
        // replaced carries the new MAC from then on; this table keeps which
        // MAC it had before, so that the old MAC still finds it.
        {
            QStringLiteral("CREATE TABLE replacements (id INTEGER PRIMARY KEY, "
                           "controller_id INTEGER NOT NULL REFERENCES controllers(id) ON DELETE CASCADE, "
                           "old_mac TEXT NOT NULL, new_mac TEXT NOT NULL, replaced_at TEXT NOT NULL)"),
            QStringLiteral("CREATE INDEX replacements_old_mac ON replacements (old_mac)"),
        },
    };
    return steps;
}

QVariant textOrNull(const QString &value)
{
    return value.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value);
}

// Null stays null (unknown); an empty text is stored as an empty text.
QVariant nullableText(const QString &value)
{
    return value.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value);
}

// Never null: a missing text is stored as an empty one.
QVariant plainText(const QString &value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

QVariant timeOrNull(const QDateTime &time)
{
    return time.isValid() ? QVariant(InventoryStore::timeText(time)) : QVariant(QMetaType::fromType<QString>());
}

// A query on the store's connection with its values bound in order.
bool run(QSqlQuery &query, const QString &sql, const QVariantList &values = {})
{
    if (!query.prepare(sql))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

int resultCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt();
}

} // namespace

InventoryStore::InventoryStore(const QString &path)
    : m_path(path)
{
    static std::atomic<int> serial { 0 };
    m_connection = QStringLiteral("inventory-%1").arg(++serial);
}

InventoryStore::~InventoryStore()
{
    close();
}

void InventoryStore::close()
{
    if (!m_db.isValid())
        return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
    m_open = false;
}

QString InventoryStore::timeText(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'"));
}

QDateTime InventoryStore::timeOf(const QString &text)
{
    if (text.isEmpty())
        return QDateTime();
    // The form timeText writes is taken apart by hand: listing every
    // controller reads three times per row, and the general ISO reader is
    // most of that time.
    if (text.size() == 20 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-')
        && text.at(10) == QLatin1Char('T') && text.at(13) == QLatin1Char(':') && text.at(16) == QLatin1Char(':')
        && text.at(19) == QLatin1Char('Z')) {
        bool ok = true;
        const auto number = [&text, &ok](int from, int length) {
            int value = 0;
            for (int i = from; i < from + length; ++i) {
                const char16_t digit = text.at(i).unicode();
                ok = ok && digit >= u'0' && digit <= u'9';
                value = value * 10 + (digit - u'0');
            }
            return value;
        };
        const QDate date(number(0, 4), number(5, 2), number(8, 2));
        const QTime time(number(11, 2), number(14, 2), number(17, 2));
        if (ok && date.isValid() && time.isValid())
            return QDateTime(date, time, Qt::UTC);
    }
    QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    return time.toUTC();
}

bool InventoryStore::fail(const QString &what)
{
    m_error = what;
    return false;
}

InventoryStore::OpenResult InventoryStore::open(int upToVersion)
{
    close();
    m_error.clear();
    m_version = 0;
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(m_path);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
    const auto refuse = [this](OpenResult result, const QString &message) {
        m_error = message;
        close();
        return result;
    };
    if (!m_db.open())
        return refuse(OpenResult::Unusable,
            tr("The inventory %1 cannot be opened: %2").arg(m_path, m_db.lastError().databaseText()));

    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const int code = resultCode(query.lastError());
        if (code == sqliteCorrupt || code == sqliteNotADatabase)
            return refuse(OpenResult::Corrupt,
                tr("The inventory %1 is damaged or is not an inventory: %2")
                    .arg(m_path, query.lastError().databaseText()));
        return refuse(OpenResult::Unusable,
            tr("The inventory %1 cannot be read: %2").arg(m_path, query.lastError().databaseText()));
    }
    if (!run(query, QStringLiteral("PRAGMA journal_mode = WAL")) || !query.next())
        return refuse(OpenResult::Unusable,
            tr("The inventory %1 cannot be read: %2").arg(m_path, query.lastError().databaseText()));
    run(query, QStringLiteral("PRAGMA foreign_keys = ON"));
    // With the WAL journal this keeps the file whole through a crash; only
    // the last write may be lost on a power cut, and a commit does not wait
    // for the disk.
    run(query, QStringLiteral("PRAGMA synchronous = NORMAL"));

    if (!run(query, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'meta'"))
        || !query.next())
        return refuse(OpenResult::Unusable,
            tr("The inventory %1 cannot be read: %2").arg(m_path, query.lastError().databaseText()));
    if (query.value(0).toInt() > 0) {
        if (!run(query, QStringLiteral("SELECT value FROM meta WHERE key = 'schema_version'")) || !query.next())
            return refuse(OpenResult::Corrupt, tr("The inventory %1 has no schema version.").arg(m_path));
        bool ok = false;
        m_version = query.value(0).toString().toInt(&ok);
        if (!ok || m_version < 1)
            return refuse(OpenResult::Corrupt, tr("The inventory %1 has no schema version.").arg(m_path));
    }
    if (m_version > currentSchemaVersion)
        return refuse(OpenResult::Newer,
            tr("The inventory %1 was written by a later version of Verdaline Admin (schema %2; this one "
               "reads up to %3).")
                .arg(m_path)
                .arg(m_version)
                .arg(currentSchemaVersion));
    while (m_version < upToVersion && m_version < currentSchemaVersion) {
        if (!migrateTo(m_version + 1))
            return refuse(OpenResult::Unusable, m_error);
    }
    m_open = true;
    return OpenResult::Opened;
}

bool InventoryStore::migrateTo(int version)
{
    if (!begin())
        return false;
    QSqlQuery query(m_db);
    for (const QString &statement : migrations().at(version - 1)) {
        if (!run(query, statement)) {
            const QString reason = query.lastError().databaseText();
            rollback();
            return fail(tr("The inventory %1 cannot be brought up to date: %2").arg(m_path, reason));
        }
    }
    if (!run(query,
            QStringLiteral("INSERT INTO meta (key, value) VALUES ('schema_version', ?) "
                           "ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
            { QString::number(version) })) {
        const QString reason = query.lastError().databaseText();
        rollback();
        return fail(tr("The inventory %1 cannot be brought up to date: %2").arg(m_path, reason));
    }
    if (!commit())
        return false;
    m_version = version;
    return true;
}

bool InventoryStore::begin()
{
    if (!m_db.isOpen())
        return fail(tr("The inventory is not open."));
    QSqlQuery query(m_db);
    // IMMEDIATE: the write lock is taken (or waited for) here, not half way.
    if (run(query, QStringLiteral("BEGIN IMMEDIATE")))
        return true;
    const int code = resultCode(query.lastError());
    if (code == sqliteBusy || code == sqliteLocked)
        return fail(tr("The inventory %1 is busy: another program is writing to it.").arg(m_path));
    return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, query.lastError().databaseText()));
}

bool InventoryStore::commit()
{
    QSqlQuery query(m_db);
    if (run(query, QStringLiteral("COMMIT")))
        return true;
    const QString reason = query.lastError().databaseText();
    rollback();
    return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, reason));
}

void InventoryStore::rollback()
{
    QSqlQuery query(m_db);
    run(query, QStringLiteral("ROLLBACK"));
}

std::optional<QString> InventoryStore::setAside(const QDateTime &now)
{
    close();
    const QString aside
        = m_path + QLatin1Char('.') + now.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".bad");
    if (QFileInfo::exists(aside)) {
        m_error = tr("%1 cannot be set aside: %2 exists.").arg(m_path, aside);
        return std::nullopt;
    }
    if (!QFile::rename(m_path, aside)) {
        m_error = tr("%1 cannot be set aside as %2.").arg(m_path, aside);
        return std::nullopt;
    }
    for (const char *journal : { "-wal", "-shm" }) {
        if (QFileInfo::exists(m_path + QLatin1String(journal)))
            QFile::rename(m_path + QLatin1String(journal), aside + QLatin1String(journal));
    }
    if (open() != OpenResult::Opened)
        return std::nullopt;
    return aside;
}

// Sites.

QList<InventoryStore::Site> InventoryStore::sites()
{
    QList<Site> out;
    if (!m_open)
        return out;
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("SELECT id, name, notes, probe_ranges, version FROM sites ORDER BY name"))) {
        fail(query.lastError().databaseText());
        return out;
    }
    while (query.next())
        out << Site { query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString(), query.value(4).toInt() };
    return out;
}

qint64 InventoryStore::siteIdOf(const QString &name)
{
    QSqlQuery query(m_db);
    if (run(query, QStringLiteral("SELECT id FROM sites WHERE name = ?"), { name }) && query.next())
        return query.value(0).toLongLong();
    if (!run(query, QStringLiteral("INSERT INTO sites (name) VALUES (?)"), { name })) {
        fail(tr("The inventory %1 cannot be written: %2").arg(m_path, query.lastError().databaseText()));
        return 0;
    }
    return query.lastInsertId().toLongLong();
}

qint64 InventoryStore::ensureSite(const QString &name)
{
    if (!begin())
        return 0;
    const qint64 id = siteIdOf(name);
    if (id == 0 || !commit()) {
        rollback();
        return 0;
    }
    return id;
}

bool InventoryStore::renameSite(qint64 id, const QString &name, int version)
{
    if (!begin())
        return false;
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("UPDATE sites SET name = ?, version = version + 1 WHERE id = ? AND version = ?"),
            { name, id, version })) {
        const QString reason = query.lastError().databaseText();
        rollback();
        return fail(tr("The site cannot be renamed: %1").arg(reason));
    }
    if (query.numRowsAffected() != 1) {
        rollback();
        return fail(tr("The site was changed or removed meanwhile; look again."));
    }
    return commit();
}

bool InventoryStore::setSiteDetails(qint64 id, const QString &notes, const QString &probeRanges, int version)
{
    if (!begin())
        return false;
    QSqlQuery query(m_db);
    if (!run(query,
            QStringLiteral("UPDATE sites SET notes = ?, probe_ranges = ?, version = version + 1 "
                           "WHERE id = ? AND version = ?"),
            { notes, probeRanges, id, version })) {
        const QString reason = query.lastError().databaseText();
        rollback();
        return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, reason));
    }
    if (query.numRowsAffected() != 1) {
        rollback();
        return fail(tr("The site was changed or removed meanwhile; look again."));
    }
    return commit();
}

QString InventoryStore::lastUsedSite()
{
    if (!m_open)
        return QString();
    QSqlQuery query(m_db);
    if (run(query, QStringLiteral("SELECT value FROM meta WHERE key = 'last_site'")) && query.next())
        return query.value(0).toString();
    return QString();
}

bool InventoryStore::setLastUsedSite(const QString &name)
{
    if (!begin())
        return false;
    QSqlQuery query(m_db);
    if (!run(query,
            QStringLiteral("INSERT INTO meta (key, value) VALUES ('last_site', ?) "
                           "ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
            { name })) {
        const QString reason = query.lastError().databaseText();
        rollback();
        return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, reason));
    }
    return commit();
}

// Recording.

qint64 InventoryStore::findByIdentity(const Sighting &sighting, bool withoutMacOnly)
{
    QSqlQuery query(m_db);
    const QString sql = withoutMacOnly
        ? QStringLiteral("SELECT id FROM controllers WHERE name = ? AND type = ? AND address = ? AND port = ? "
                         "AND mac IS NULL ORDER BY id LIMIT 1")
        : QStringLiteral("SELECT id FROM controllers WHERE name = ? AND type = ? AND address = ? AND port = ? "
                         "ORDER BY mac IS NULL, id LIMIT 1");
    if (run(query, sql, { sighting.name, sighting.type, sighting.address, sighting.port }) && query.next())
        return query.value(0).toLongLong();
    return 0;
}

qint64 InventoryStore::recordSighting(qint64 siteId, const Sighting &sighting, const QDateTime &when, bool heard)
{
    QSqlQuery query(m_db);
    const qint64 known = findByIdentity(sighting, false);
    if (known != 0) {
        if (!heard)
            return known;
        if (run(query, QStringLiteral("UPDATE controllers SET last_seen = ?, found = ? WHERE id = ?"),
                { timeText(when), sighting.found, known }))
            return known;
    } else if (run(query,
                   QStringLiteral("INSERT INTO controllers (site_id, name, type, address, port, found, first_seen, "
                                  "last_seen) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   { siteId, sighting.name, sighting.type, sighting.address, sighting.port, sighting.found,
                       timeText(when), heard ? timeOrNull(when) : timeOrNull(QDateTime()) })) {
        return query.lastInsertId().toLongLong();
    }
    fail(tr("The inventory %1 cannot be written: %2").arg(m_path, query.lastError().databaseText()));
    return 0;
}

bool InventoryStore::recordSightings(
    const QString &site, const QList<Sighting> &sightings, const QDateTime &when, QList<qint64> *ids)
{
    if (ids)
        ids->clear();
    if (!begin())
        return false;
    const qint64 siteId = siteIdOf(site);
    QList<qint64> recorded;
    recorded.reserve(sightings.size());
    for (const Sighting &sighting : sightings) {
        const qint64 id = siteId != 0 ? recordSighting(siteId, sighting, when, true) : 0;
        if (id == 0) {
            rollback();
            return false;
        }
        recorded << id;
    }
    if (!commit())
        return false;
    if (ids)
        *ids = recorded;
    return true;
}

bool InventoryStore::recordListed(const QString &site, const QList<Sighting> &entries, const QDateTime &when)
{
    if (!begin())
        return false;
    const qint64 siteId = siteIdOf(site);
    for (const Sighting &entry : entries) {
        if (siteId == 0 || recordSighting(siteId, entry, when, false) == 0) {
            rollback();
            return false;
        }
    }
    return commit();
}

qint64 InventoryStore::learn(qint64 siteId, const Sighting &as, const QString &mac, const QString &stackVersion,
    const QString &applicationVersion, const QDateTime &when)
{
    QSqlQuery query(m_db);
    const auto failed = [this, &query]() -> qint64 {
        fail(tr("The inventory %1 cannot be written: %2").arg(m_path, query.lastError().databaseText()));
        return 0;
    };
    qint64 id = 0;
    if (!mac.isEmpty()) {
        if (!run(query, QStringLiteral("SELECT id, name, address, port FROM controllers WHERE mac = ?"), { mac }))
            return failed();
        if (query.next()) {
            id = query.value(0).toLongLong();
            const QStringList before { query.value(1).toString(), query.value(2).toString(),
                QString::number(query.value(3).toInt()) };
            const QStringList after { as.name, as.address, QString::number(as.port) };
            static const QStringList whats { QStringLiteral("name"), QStringLiteral("address"),
                QStringLiteral("port") };
            for (int i = 0; i < whats.size(); ++i) {
                if (before.at(i) != after.at(i)
                    && !run(query,
                        QStringLiteral("INSERT INTO changes (controller_id, what, old_value, new_value, changed_at) "
                                       "VALUES (?, ?, ?, ?, ?)"),
                        { id, whats.at(i), before.at(i), after.at(i), timeText(when) }))
                    return failed();
            }
            // The record kept under the old identity becomes part of this one.
            const qint64 twin = findByIdentity(as, true);
            if (twin != 0 && twin != id) {
                if (!run(query, QStringLiteral("SELECT first_seen, notes FROM controllers WHERE id = ?"), { twin })
                    || !query.next())
                    return failed();
                const QString twinFirst = query.value(0).toString();
                const QString twinNotes = query.value(1).toString();
                if (!run(query, QStringLiteral("UPDATE changes SET controller_id = ? WHERE controller_id = ?"),
                        { id, twin })
                    || !run(query, QStringLiteral("UPDATE backups SET controller_id = ? WHERE controller_id = ?"),
                        { id, twin })
                    || !run(query,
                        QStringLiteral("UPDATE controllers SET first_seen = min(first_seen, ?), "
                                       "notes = CASE WHEN notes = '' THEN ? ELSE notes END WHERE id = ?"),
                        { twinFirst, twinNotes, id })
                    || !run(query, QStringLiteral("DELETE FROM controllers WHERE id = ?"), { twin }))
                    return failed();
            }
        }
    }
    if (id == 0)
        id = findByIdentity(as, !mac.isEmpty());
    if (id == 0) {
        if (!run(query,
                QStringLiteral("INSERT INTO controllers (site_id, name, type, address, port, found, first_seen) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                { siteId, as.name, as.type, as.address, as.port, as.found, timeText(when) }))
            return failed();
        id = query.lastInsertId().toLongLong();
    }
    if (!run(query,
            QStringLiteral("UPDATE controllers SET name = ?, type = ?, address = ?, port = ?, mac = ?, "
                           "last_seen = ?, stack_version = ?, application_version = ? WHERE id = ?"),
            { as.name, as.type, as.address, as.port, textOrNull(mac), timeText(when), textOrNull(stackVersion),
                textOrNull(applicationVersion), id }))
        return failed();
    return id;
}

qint64 InventoryStore::recordConfiguration(const QString &site, const Sighting &as, const QString &mac,
    const QString &stackVersion, const QString &applicationVersion, const QDateTime &when)
{
    if (!begin())
        return 0;
    const qint64 siteId = siteIdOf(site);
    const qint64 id = siteId != 0 ? learn(siteId, as, mac, stackVersion, applicationVersion, when) : 0;
    if (id == 0) {
        rollback();
        return 0;
    }
    return commit() ? id : 0;
}

qint64 InventoryStore::recordBackup(const QString &site, const Sighting &as, const QString &mac,
    const QString &stackVersion, const QString &applicationVersion, const QByteArray &document,
    const QByteArray &content, const QDateTime &when)
{
    if (!begin())
        return 0;
    const qint64 siteId = siteIdOf(site);
    const qint64 id = siteId != 0 ? learn(siteId, as, mac, stackVersion, applicationVersion, when) : 0;
    if (id == 0) {
        rollback();
        return 0;
    }
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
    QSqlQuery query(m_db);
    bool ok = run(query,
        QStringLiteral("SELECT id, digest FROM backups WHERE controller_id = ? ORDER BY id DESC LIMIT 1"), { id });
    if (ok && query.next() && query.value(1).toString() == digest) {
        ok = run(query, QStringLiteral("UPDATE backups SET noted_at = ? WHERE id = ?"),
            { timeText(when), query.value(0).toLongLong() });
    } else if (ok) {
        ok = run(query,
                 QStringLiteral("INSERT INTO backups (controller_id, taken_at, noted_at, digest, document) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 { id, timeText(when), timeText(when), digest, storedDocument(document) })
            && run(query,
                QStringLiteral("DELETE FROM backups WHERE controller_id = ? AND id NOT IN "
                               "(SELECT id FROM backups WHERE controller_id = ? ORDER BY id DESC LIMIT ?)"),
                { id, id, backupsKept });
    }
    ok = ok && run(query, QStringLiteral("UPDATE controllers SET last_backup = ? WHERE id = ?"), { timeText(when), id });
    if (!ok) {
        fail(tr("The inventory %1 cannot be written: %2").arg(m_path, query.lastError().databaseText()));
        rollback();
        return 0;
    }
    return commit() ? id : 0;
}

// Reading.

namespace {

const QString controllerColumns = QStringLiteral(
    "SELECT c.id, s.name, c.name, c.type, c.address, c.port, c.mac, c.found, c.first_seen, c.last_seen, "
    "c.stack_version, c.application_version, c.last_backup, c.notes, c.version "
    "FROM controllers c JOIN sites s ON s.id = c.site_id ");

InventoryStore::Controller controllerOf(const QSqlQuery &query)
{
    InventoryStore::Controller c;
    c.id = query.value(0).toLongLong();
    c.site = query.value(1).toString();
    c.name = query.value(2).toString();
    c.type = query.value(3).toString();
    c.address = query.value(4).toString();
    c.port = query.value(5).toInt();
    c.mac = query.value(6).toString();
    c.found = query.value(7).toString();
    c.firstSeen = InventoryStore::timeOf(query.value(8).toString());
    c.lastSeen = InventoryStore::timeOf(query.value(9).toString());
    c.stackVersion = query.value(10).toString();
    c.applicationVersion = query.value(11).toString();
    c.lastBackup = InventoryStore::timeOf(query.value(12).toString());
    c.notes = query.value(13).toString();
    c.version = query.value(14).toInt();
    return c;
}

} // namespace

QList<InventoryStore::Controller> InventoryStore::controllers(const QString &site)
{
    QList<Controller> out;
    if (!m_open)
        return out;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    const bool ok = site.isNull()
        ? run(query, controllerColumns + QStringLiteral("ORDER BY s.name, c.name, c.address, c.id"))
        : run(query, controllerColumns + QStringLiteral("WHERE s.name = ? ORDER BY c.name, c.address, c.id"),
            { site });
    if (!ok) {
        fail(tr("The inventory %1 cannot be read: %2").arg(m_path, query.lastError().databaseText()));
        return out;
    }
    while (query.next())
        out << controllerOf(query);
    return out;
}

std::optional<InventoryStore::Controller> InventoryStore::controller(qint64 id)
{
    if (!m_open)
        return std::nullopt;
    QSqlQuery query(m_db);
    if (run(query, controllerColumns + QStringLiteral("WHERE c.id = ?"), { id }) && query.next())
        return controllerOf(query);
    return std::nullopt;
}

qint64 InventoryStore::recordReplacement(const QString &oldMac, const QString &newMac, const QDateTime &when)
{
    if (!begin())
        return 0;
    QSqlQuery query(m_db);
    const auto failed = [&](const QString &reason) {
        rollback();
        fail(tr("The inventory %1 cannot be written: %2").arg(m_path, reason));
        return qint64(0);
    };
    if (!run(query, QStringLiteral("SELECT id FROM controllers WHERE mac = ?"), { oldMac }))
        return failed(query.lastError().databaseText());
    if (!query.next()) {
        rollback();
        fail(tr("No controller with the MAC address %1 is in the inventory.").arg(oldMac));
        return 0;
    }
    const qint64 id = query.value(0).toLongLong();
    // A record the new unit got of its own before (it was heard, or read) is
    // replaced by the one it continues.
    if (!run(query, QStringLiteral("DELETE FROM controllers WHERE mac = ? AND id <> ?"), { newMac, id }))
        return failed(query.lastError().databaseText());
    if (!run(query, QStringLiteral("UPDATE controllers SET mac = ? WHERE id = ?"), { newMac, id }))
        return failed(query.lastError().databaseText());
    if (!run(query,
            QStringLiteral("INSERT INTO changes (controller_id, what, old_value, new_value, changed_at) "
                           "VALUES (?, 'mac', ?, ?, ?)"),
            { id, oldMac, newMac, timeText(when) }))
        return failed(query.lastError().databaseText());
    if (!run(query,
            QStringLiteral("INSERT INTO replacements (controller_id, old_mac, new_mac, replaced_at) "
                           "VALUES (?, ?, ?, ?)"),
            { id, oldMac, newMac, timeText(when) }))
        return failed(query.lastError().databaseText());
    return commit() ? id : 0;
}

QStringList InventoryStore::replacedMacs(qint64 controllerId)
{
    QStringList out;
    if (!m_open)
        return out;
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("SELECT old_mac FROM replacements WHERE controller_id = ? ORDER BY id"),
            { controllerId }))
        return out;
    while (query.next())
        out << query.value(0).toString();
    return out;
}

QList<InventoryStore::Change> InventoryStore::changes(qint64 controllerId)
{
    QList<Change> out;
    if (!m_open)
        return out;
    QSqlQuery query(m_db);
    if (!run(query,
            QStringLiteral("SELECT what, old_value, new_value, changed_at FROM changes WHERE controller_id = ? "
                           "ORDER BY id"),
            { controllerId }))
        return out;
    while (query.next())
        out << Change { query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
            timeOf(query.value(3).toString()) };
    return out;
}

QList<InventoryStore::Backup> InventoryStore::backups(qint64 controllerId)
{
    QList<Backup> out;
    if (!m_open)
        return out;
    QSqlQuery query(m_db);
    if (!run(query,
            QStringLiteral("SELECT id, taken_at, noted_at, document FROM backups WHERE controller_id = ? "
                           "ORDER BY id DESC"),
            { controllerId }))
        return out;
    while (query.next())
        out << Backup { query.value(0).toLongLong(), timeOf(query.value(1).toString()),
            timeOf(query.value(2).toString()), documentOf(query.value(3).toByteArray()) };
    return out;
}

// Edits.

bool InventoryStore::setNotes(qint64 controllerId, const QString &notes, int version)
{
    if (!begin())
        return false;
    QSqlQuery query(m_db);
    if (!run(query,
            QStringLiteral("UPDATE controllers SET notes = ?, version = version + 1 WHERE id = ? AND version = ?"),
            { notes, controllerId, version })) {
        const QString reason = query.lastError().databaseText();
        rollback();
        return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, reason));
    }
    if (query.numRowsAffected() != 1) {
        rollback();
        return fail(tr("The controller was changed or forgotten meanwhile; look again."));
    }
    return commit();
}

bool InventoryStore::moveToSite(qint64 controllerId, const QString &site, int version)
{
    if (!begin())
        return false;
    const qint64 siteId = siteIdOf(site);
    QSqlQuery query(m_db);
    if (siteId == 0
        || !run(query,
            QStringLiteral("UPDATE controllers SET site_id = ?, version = version + 1 WHERE id = ? AND version = ?"),
            { siteId, controllerId, version })) {
        rollback();
        return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, query.lastError().databaseText()));
    }
    if (query.numRowsAffected() != 1) {
        rollback();
        return fail(tr("The controller was changed or forgotten meanwhile; look again."));
    }
    return commit();
}

bool InventoryStore::forget(qint64 controllerId)
{
    if (!begin())
        return false;
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("DELETE FROM controllers WHERE id = ?"), { controllerId })) {
        const QString reason = query.lastError().databaseText();
        rollback();
        return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, reason));
    }
    return commit();
}

// The audit log.

QString InventoryStore::localUser()
{
    for (const char *name : { "USER", "LOGNAME", "USERNAME" }) {
        const QString user = qEnvironmentVariable(name);
        if (!user.isEmpty())
            return user;
    }
    return QStringLiteral("-");
}

QString InventoryStore::localWorkstation()
{
    const QString host = QSysInfo::machineHostName();
    return host.isEmpty() ? QStringLiteral("-") : host;
}

bool InventoryStore::addAuditEntries(const QList<AuditEntry> &entries)
{
    if (!begin())
        return false;
    QSqlQuery query(m_db);
    for (const AuditEntry &e : entries) {
        if (!run(query,
                QStringLiteral("INSERT INTO audit (done_at, os_user, workstation, site, name, mac, address, port, "
                               "action, field, old_value, new_value, result) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                { timeText(e.time), plainText(e.user), plainText(e.workstation), plainText(e.site), plainText(e.name),
                    textOrNull(e.mac), plainText(e.address), e.port, e.action, e.field, nullableText(e.oldValue),
                    nullableText(e.newValue), e.result })) {
            const QString reason = query.lastError().databaseText();
            rollback();
            return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, reason));
        }
    }
    return commit();
}

QList<InventoryStore::AuditEntry> InventoryStore::auditEntries(const QString &site)
{
    QList<AuditEntry> out;
    m_error.clear();
    if (!m_open) {
        fail(tr("The inventory is not open."));
        return out;
    }
    const QString columns = QStringLiteral("SELECT id, done_at, os_user, workstation, site, name, mac, address, "
                                           "port, action, field, old_value, new_value, result FROM audit ");
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    const bool ok = site.isNull() ? run(query, columns + QStringLiteral("ORDER BY id"))
                                  : run(query, columns + QStringLiteral("WHERE site = ? ORDER BY id"), { site });
    if (!ok) {
        fail(tr("The inventory %1 cannot be read: %2").arg(m_path, query.lastError().databaseText()));
        return out;
    }
    // Null is unknown; an empty text read back stays an empty text.
    const auto nullable = [&query](int column) {
        if (query.isNull(column))
            return QString();
        const QString text = query.value(column).toString();
        return text.isNull() ? QStringLiteral("") : text;
    };
    while (query.next()) {
        AuditEntry e;
        e.id = query.value(0).toLongLong();
        e.time = timeOf(query.value(1).toString());
        e.user = query.value(2).toString();
        e.workstation = query.value(3).toString();
        e.site = query.value(4).toString();
        e.name = query.value(5).toString();
        e.mac = query.value(6).toString();
        e.address = query.value(7).toString();
        e.port = query.value(8).toInt();
        e.action = query.value(9).toString();
        e.field = query.value(10).toString();
        e.oldValue = nullable(11);
        e.newValue = nullable(12);
        e.result = query.value(13).toString();
        out << e;
    }
    return out;
}

// The start-up pick.

QList<qint64> InventoryStore::idsOf(const QList<Sighting> &sightings)
{
    QList<qint64> out;
    if (!m_open)
        return out;
    for (const Sighting &sighting : sightings) {
        if (const qint64 id = findByIdentity(sighting, false); id != 0)
            out << id;
    }
    return out;
}

InventoryStore::SitePick InventoryStore::pickSite(const QList<qint64> &answered)
{
    SitePick pick;
    if (!m_open)
        return pick;
    const QSet<qint64> heard(answered.cbegin(), answered.cend());
    struct Tally
    {
        int known = 0;
        int answered = 0;
    };
    // Counted from the ids alone: the whole records are read for the
    // chosen site only.
    QHash<qint64, Tally> bySite;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!run(query, QStringLiteral("SELECT id, site_id FROM controllers")))
        return pick;
    while (query.next()) {
        Tally &t = bySite[query.value(1).toLongLong()];
        ++t.known;
        if (heard.contains(query.value(0).toLongLong()))
            ++t.answered;
    }
    QHash<QString, Tally> tallies;
    for (const Site &site : sites())
        tallies.insert(site.name, bySite.value(site.id));
    const QString last = lastUsedSite();
    QString best;
    for (auto it = tallies.cbegin(); it != tallies.cend(); ++it) {
        if (it->answered == 0)
            continue;
        const int bestCount = best.isEmpty() ? 0 : tallies.value(best).answered;
        if (best.isEmpty() || it->answered > bestCount
            || (it->answered == bestCount && (it.key() == last || (best != last && it.key() < best))))
            best = it.key();
    }
    if (!best.isEmpty()) {
        const Tally &t = tallies[best];
        pick.site = best;
        pick.reason = tr("%1 of %2 known controllers of %3 answered").arg(t.answered).arg(t.known).arg(best);
        constexpr int named = 3;
        QStringList silent;
        int notHeard = 0;
        for (const Controller &c : controllers(best)) {
            if (heard.contains(c.id))
                continue;
            if (++notHeard > named)
                continue;
            silent << (c.lastSeen.isValid()
                    ? tr("%1 not seen since %2").arg(c.name, Languages::listedDate(c.lastSeen.toLocalTime().date()))
                    : tr("%1 never seen").arg(c.name));
        }
        if (notHeard > named)
            silent << tr("%1 more not seen").arg(notHeard - named);
        if (!silent.isEmpty())
            pick.reason += QStringLiteral("; ") + silent.join(QStringLiteral(", "));
        return pick;
    }
    if (!last.isEmpty()) {
        pick.site = last;
        pick.reason = tr("No known controller answered; %1 was used last.").arg(last);
        return pick;
    }
    return pick;
}
