/*
 * Keeps sites, controllers, backups and the audit log in a SQLite file or on a PostgreSQL server
 * behind the same methods. open() connects and runs the missing migrations. Writers bracket their
 * work with begin() and commit() or rollback(), which nest through m_depth, and those that change
 * shared records also queue() a JSON copy in the outbox when m_queueing is set. On the receiving
 * store apply() replays such a copy through perform() and the same writers; takeFrom() then copies
 * the server's records back once the outbox is empty. Edits name the version they were made over
 * and are refused when it has moved.
 */
#include "inventory/inventorystore.h"

#include "common/languages.h"
#include "inventory/teamserver.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <atomic>

namespace {

// SQLite's result codes, as the driver reports them.
constexpr int sqliteBusy = 5;
constexpr int sqliteLocked = 6;
// These two codes make open() answer Corrupt, the result for a file that is damaged or no
// database; other codes at that point give Unusable.
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

// The key of the server's lock that the migrations take.
constexpr qint64 migrationLock = 0x56'44'38'49'4e'56;
// The key of the lock every write on the server takes.
constexpr qint64 writeLock = 0x56'44'38'57'52'54;

// Backup documents are kept compressed (qCompress: the length as four bytes,
// most significant first, then the zlib stream). Files written before hold
// the JSON text itself, which never starts with a zero byte, while the
// length of a document under 16 MiB always does: that tells them apart.
QByteArray storedDocument(const QByteArray &document)
{
    return qCompress(document, 9);
}

// A document of 300 bytes is stored with the length bytes 00 00 01 2C in front, so it starts with
// a zero byte and is unpacked; one that starts with a brace is handed back as it is.
QByteArray documentOf(const QByteArray &stored)
{
    return stored.startsWith('\0') ? qUncompress(stored) : stored;
}

// The migrations: entry N - 1 takes the schema from version N - 1 to N.
// They are written in SQLite's words; spelled() gives PostgreSQL's.
const QList<QStringList> &migrations()
{
    // A database remembers only the number of its last step. A change to an entry here never
    // reaches a database that is past it, so a schema change belongs in a new entry at the end.
    // migrateTo() indexes this list with version - 1, and currentSchemaVersion must not exceed its
    // length.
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
        // 6: the team server. A workstation's outbox of changes not yet on
        // the server and the edits the server refused; on the server, the
        // ids of the changes applied.
        {
            QStringLiteral("CREATE TABLE outbox (id INTEGER PRIMARY KEY, change_id TEXT NOT NULL UNIQUE, "
                           "kind TEXT NOT NULL, body TEXT NOT NULL, made_at TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE applied (change_id TEXT PRIMARY KEY, applied_at TEXT NOT NULL, "
                           "result TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE refusals (id INTEGER PRIMARY KEY, refused_at TEXT NOT NULL, "
                           "what TEXT NOT NULL, subject TEXT NOT NULL, mine TEXT NOT NULL, theirs TEXT NOT NULL)"),
        },
    };
    return steps;
}

// A migration's statement as the engine writes it: on the server, ids are
// 64-bit identity columns and a document is BYTEA.
QString spelled(QString statement, bool server)
{
    if (!server)
        return statement;
    // The replacements go by exact text: a migration has to write its ids and references in just
    // these words, or the server gets plain 32-bit columns. BY DEFAULT still lets a row bring an
    // id of its own. Other INTEGER columns, such as port and version, stay as they are.
    statement.replace(QLatin1String("id INTEGER PRIMARY KEY"),
        QLatin1String("id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"));
    statement.replace(QLatin1String("_id INTEGER NOT NULL REFERENCES"), QLatin1String("_id BIGINT NOT NULL REFERENCES"));
    statement.replace(QLatin1String(" BLOB "), QLatin1String(" BYTEA "));
    return statement;
}

// A MAC that names a controller; empty for none given or one of zeros only
// (what a reply without a MAC reads as), which never joins two records nor
// replaces a MAC known.
QString knownMac(const QString &mac)
{
    const QString trimmed = mac.trimmed();
    // Separators are neither letters nor digits, so a MAC of six 00 groups comes out empty, while
    // a single other digit, as in a last group of 01, is enough to keep it. The text is trimmed
    // but not normalised: later lookups compare it letter for letter.
    for (const QChar c : trimmed) {
        if (c.isLetterOrNumber() && c != QLatin1Char('0'))
            return trimmed;
    }
    return QString();
}

// Empty becomes a typed NULL. The mac column is UNIQUE, and NULLs do not collide there, so any
// number of controllers without a known MAC can be stored; two empty texts would clash.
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

// An invalid time is stored as NULL, which is how a controller that was listed but never answered
// has no last_seen.
QVariant timeOrNull(const QDateTime &time)
{
    return time.isValid() ? QVariant(InventoryStore::timeText(time)) : QVariant(QMetaType::fromType<QString>());
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Queued bodies are read back by key, so these names have to agree with sightingOf(), and with
// controllerKey(), whose object sightingOf() reads too. A key that is missing there gives an empty
// text or port 0 instead of an error.
QJsonObject sightingJson(const InventoryStore::Sighting &s)
{
    return { { "name", s.name }, { "type", s.type }, { "address", s.address }, { "port", s.port },
        { "found", s.found } };
}

InventoryStore::Sighting sightingOf(const QJsonValue &value)
{
    const QJsonObject o = value.toObject();
    return { o.value("name").toString(), o.value("type").toString(), o.value("address").toString(),
        o.value("port").toInt(), o.value("found").toString() };
}

QJsonArray sightingsJson(const QList<InventoryStore::Sighting> &sightings)
{
    QJsonArray out;
    for (const InventoryStore::Sighting &s : sightings)
        out << sightingJson(s);
    return out;
}

QList<InventoryStore::Sighting> sightingsOf(const QJsonValue &value)
{
    QList<InventoryStore::Sighting> out;
    for (const QJsonValue &one : value.toArray())
        out << sightingOf(one);
    return out;
}

// Null (unknown) stays null.
QJsonValue nullableJson(const QString &text)
{
    return text.isNull() ? QJsonValue() : QJsonValue(text);
}

// Reverses nullableJson(): a JSON null gives a null string and an empty text stays empty. A key
// that is missing altogether is undefined, not null, and so reads as an empty text.
QString nullableOf(const QJsonValue &value)
{
    return value.isNull() ? QString() : (value.toString().isNull() ? QStringLiteral("") : value.toString());
}

// The entry's id is left out, because the store that applies the change numbers its own rows. Old
// and new values keep the difference between unknown and empty; the other texts do not need it.
QJsonObject auditJson(const InventoryStore::AuditEntry &e)
{
    return { { "time", InventoryStore::timeText(e.time) }, { "user", e.user }, { "workstation", e.workstation },
        { "site", e.site }, { "name", e.name }, { "mac", e.mac }, { "address", e.address }, { "port", e.port },
        { "action", e.action }, { "field", e.field }, { "oldValue", nullableJson(e.oldValue) },
        { "newValue", nullableJson(e.newValue) }, { "result", e.result } };
}

InventoryStore::AuditEntry auditOf(const QJsonValue &value)
{
    const QJsonObject o = value.toObject();
    InventoryStore::AuditEntry e;
    e.time = InventoryStore::timeOf(o.value("time").toString());
    e.user = o.value("user").toString();
    e.workstation = o.value("workstation").toString();
    e.site = o.value("site").toString();
    e.name = o.value("name").toString();
    e.mac = o.value("mac").toString();
    e.address = o.value("address").toString();
    e.port = o.value("port").toInt();
    e.action = o.value("action").toString();
    e.field = o.value("field").toString();
    e.oldValue = nullableOf(o.value("oldValue"));
    e.newValue = nullableOf(o.value("newValue"));
    e.result = o.value("result").toString();
    return e;
}

// A query on the store's connection with its values bound in order. One
// without values is sent as it is: PostgreSQL prepares no transaction or
// schema statement.
bool run(QSqlQuery &query, const QString &sql, const QVariantList &values = {})
{
    if (values.isEmpty())
        return query.exec(sql);
    if (!query.prepare(sql))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

// A code that is not a number reads as 0, which equals none of the constants above, so it falls
// into the general error message.
int resultCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt();
}

} // namespace

InventoryStore::InventoryStore(const QString &location)
    : m_path(location)
    , m_server(TeamServer::isServerUrl(location))
{
    // Qt registers connections by name for the whole process, and adding one under a name in use
    // replaces the earlier one. The counter gives each store its own name, so several can be open
    // at once, as takeFrom() needs; being atomic, it also holds when stores are made on different
    // threads.
    static std::atomic<int> serial { 0 };
    m_connection = QStringLiteral("inventory-%1").arg(++serial);
}

InventoryStore::~InventoryStore()
{
    close();
}

void InventoryStore::close()
{
    // The order matters: removeDatabase() must find no query and no handle using the connection,
    // so the kept statements go first, then m_db is closed and replaced by an empty handle.
    // Without a valid handle nothing is open and m_open is false already.
    m_statements.clear();
    if (!m_db.isValid())
        return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
    m_open = false;
}

// The fixed width and the single time zone make text order equal time order; the CASE comparisons
// and ORDER BY taken_at in the SQL depend on that. 12:30:05 at two hours ahead of UTC is written
// as 10:30:05, and fractions of a second are dropped.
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
        // Reads a fixed group of digits and clears ok for good at the first other character; the
        // value is then meaningless but never used. In the text's 20 characters the year starts at
        // 0, the month at 5, the day at 8, and hour, minute and second at 11, 14 and 17.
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
    // Reached by texts of another form and by those of the right shape that hold no real date or
    // time. What this reader cannot parse comes back as an invalid time, which callers treat as
    // unknown.
    QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    return time.toUTC();
}

// Gives false, so that a bool method can set its message and leave in one statement. Successful
// calls do not clear the message, so it tells something only after a failure; open() and
// auditEntries() empty it before they start.
bool InventoryStore::fail(const QString &what)
{
    m_error = what;
    return false;
}

// Within a batch the same few statements run thousands of times, and on
// the server every preparation is a round trip of its own, and so is letting
// the statement go: these are prepared once on the connection and kept.
// Gives the statement run with the values bound in order (the caller reads
// its rows, then finish()es it), or null on failure (errorText() says why).
QSqlQuery *InventoryStore::kept(const QString &sql, const QVariantList &values)
{
    auto found = m_statements.find(sql);
    if (found == m_statements.end()) {
        // The hash holds shared pointers, so the pointer given to the caller stays good when later
        // statements make the hash grow. It lasts until close() clears the hash. A statement that
        // cannot be prepared is not stored, and the next call tries again.
        auto query = std::make_shared<QSqlQuery>(m_db);
        if (!query->prepare(sql)) {
            fail(tr("The inventory %1 cannot be written: %2").arg(m_path, query->lastError().databaseText()));
            return nullptr;
        }
        found = m_statements.insert(sql, query);
    }
    QSqlQuery *query = found->get();
    // After an exec() the binding starts again at the first placeholder, so these values take the
    // place of the last run's. The list has to hold one value per placeholder, in the order of the
    // SQL text.
    for (const QVariant &value : values)
        query->addBindValue(value);
    if (query->exec())
        return query;
    // Kept still: a statement that failed stays prepared (and letting it go
    // now would fail too, in the transaction the failure ended).
    fail(tr("The inventory %1 cannot be written: %2").arg(m_path, query->lastError().databaseText()));
    return nullptr;
}

// Connects, tests that the database can be read, checks its schema version and migrates step by
// step up to upToVersion. The store ends either open or closed with the reason in m_error. m_open
// is set last, so the readers that check it give nothing until then, while begin() looks at the
// connection and already works for the migrations.
InventoryStore::OpenResult InventoryStore::open(int upToVersion)
{
    close();
    m_error.clear();
    m_version = 0;
    m_passwordNeeded = false;
    // Stores the message before closing, and closes after a failure at any stage, so that no
    // half-opened connection is left behind.
    const auto refuse = [this](OpenResult result, const QString &message) {
        m_error = message;
        close();
        return result;
    };
    if (m_server) {
        const OpenResult opened = openServer();
        if (opened != OpenResult::Opened)
            return refuse(opened, m_error);
    } else {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        m_db.setDatabaseName(m_path);
        // A statement that meets another program's lock waits up to this long before it fails as
        // busy; begin() is where that wait normally happens.
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
        if (!m_db.open())
            return refuse(OpenResult::Unusable,
                tr("The inventory %1 cannot be opened: %2").arg(m_path, m_db.lastError().databaseText()));

        QSqlQuery query(m_db);
        // SQLite opens a file without reading it, so a damaged or foreign file is noticed only by
        // the first real query. This one exists to bring that out here, where setting the file
        // aside can still be offered.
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
        // SQLite enforces references only on connections that ask for it. Without this, ON DELETE
        // CASCADE would do nothing, and forgetting a controller would leave its changes, backups
        // and replacements behind.
        run(query, QStringLiteral("PRAGMA foreign_keys = ON"));
        // With the WAL journal this keeps the file whole through a crash; only
        // the last write may be lost on a power cut, and a commit does not wait
        // for the disk.
        run(query, QStringLiteral("PRAGMA synchronous = NORMAL"));
    }

    bool readable = false;
    m_version = readSchemaVersion(&readable);
    if (!readable)
        return refuse(OpenResult::Unusable, m_error);
    // Version 0 goes on: it is an empty file or database, which the loop below fills from the
    // first migration. Only a meta table without a usable number is turned away here.
    if (m_version < 0)
        return refuse(OpenResult::Corrupt, tr("The inventory %1 has no schema version.").arg(m_path));
    if (m_version > currentSchemaVersion)
        return refuse(OpenResult::Newer,
            tr("The inventory %1 was written by a later version of Verdaline Admin (schema %2; this one "
               "reads up to %3).")
                .arg(m_path)
                .arg(m_version)
                .arg(currentSchemaVersion));
    // Each step is a transaction of its own, and m_version moves only after it: when step 5 fails,
    // a file at version 3 is left at 4 and the next open() starts again with step 5. The condition
    // is read anew each time because migrateTo() may jump ahead on a server.
    while (m_version < upToVersion && m_version < currentSchemaVersion) {
        if (!migrateTo(m_version + 1))
            return refuse(OpenResult::Unusable, m_error);
    }
    // The outbox exists from version 6 on, and a server never queues. The flag is kept in the
    // file's meta table, not in the program, so any later connection to this file queues its
    // changes as well.
    m_queueing = false;
    if (!m_server && m_version >= 6) {
        QSqlQuery query(m_db);
        m_queueing = run(query, QStringLiteral("SELECT value FROM meta WHERE key = 'team_queue'")) && query.next()
            && query.value(0).toString() == QLatin1String("1");
    }
    m_open = true;
    return OpenResult::Opened;
}

// Adds the server's connection under the name made in the constructor. A URL that cannot be parsed
// or a missing driver gives Unusable, since trying again would not help; a connection that fails
// gives Unreachable. Cleaning up after a failure is left to open().
InventoryStore::OpenResult InventoryStore::openServer()
{
    QString message;
    const std::optional<TeamServer> server = TeamServer::parse(m_path, &message);
    if (!server) {
        m_error = message;
        return OpenResult::Unusable;
    }
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
    if (!m_db.isValid()) {
        m_error = tr("The team inventory %1 cannot be used: the PostgreSQL driver of Qt (QPSQL) is not "
                     "installed.")
                      .arg(m_path);
        return OpenResult::Unusable;
    }
    server->configure(m_db);
    // Set after configure(), so that a password held by the store has the last word.
    if (!m_password.isEmpty())
        m_db.setPassword(m_password);
    if (!m_db.open()) {
        const QString reason = m_db.lastError().databaseText().trimmed();
        // libpq's words when the server wants a password it did not get
        // ("no password supplied") or refused the one it got.
        m_passwordNeeded = reason.contains(QLatin1String("password"));
        m_error = tr("The team inventory %1 cannot be reached: %2").arg(m_path, reason);
        return OpenResult::Unreachable;
    }
    return OpenResult::Opened;
}

// The schema version in meta; 0 when there is no meta table (an empty file
// or database), -1 when meta has no usable version. *ok is false when the
// database cannot be read (errorText() says why).
int InventoryStore::readSchemaVersion(bool *ok)
{
    *ok = false;
    QSqlQuery query(m_db);
    // The question is limited to the current schema on the server, so that a meta table in another
    // schema of the same database is not mistaken for the inventory's.
    const QString hasMeta = m_server
        ? QStringLiteral("SELECT count(*) FROM information_schema.tables "
                         "WHERE table_schema = current_schema() AND table_name = 'meta'")
        : QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'meta'");
    if (!run(query, hasMeta) || !query.next()) {
        fail(tr("The inventory %1 cannot be read: %2").arg(m_path, query.lastError().databaseText()));
        return 0;
    }
    *ok = true;
    if (query.value(0).toInt() == 0)
        return 0;
    if (!run(query, QStringLiteral("SELECT value FROM meta WHERE key = 'schema_version'")) || !query.next())
        return -1;
    bool number = false;
    const int version = query.value(0).toString().toInt(&number);
    // A text that is no number, or a number below 1, gives -1. A stored 0 has to be refused too,
    // since 0 means that there is no meta table, and open() would then try to create it again.
    return number && version >= 1 ? version : -1;
}

// Runs one step and writes its number in the same transaction. Both engines can roll back schema
// statements, so a step that fails leaves neither half its tables nor a wrong version behind.
bool InventoryStore::migrateTo(int version)
{
    if (!begin())
        return false;
    QSqlQuery query(m_db);
    if (m_server) {
        // Another workstation may be bringing the same server up to date:
        // the lock waits for it, and what it did is not done twice.
        bool readable = false;
        if (!run(query, QStringLiteral("SELECT pg_advisory_xact_lock(?)"), { migrationLock })) {
            const QString reason = query.lastError().databaseText();
            rollback();
            return fail(tr("The inventory %1 cannot be brought up to date: %2").arg(m_path, reason));
        }
        // Read again now that the lock is held, because the version open() saw may be out of date.
        // If version 5 is wanted and another workstation has brought the server to 6, nothing is
        // run, m_version becomes 6 and the loop in open() goes on from there. The rollback ends
        // the transaction and with it the lock.
        const int now = readSchemaVersion(&readable);
        if (!readable) {
            rollback();
            return false;
        }
        if (now >= version) {
            rollback();
            m_version = now;
            return true;
        }
    }
    for (const QString &statement : migrations().at(version - 1)) {
        if (!run(query, spelled(statement, m_server))) {
            const QString reason = query.lastError().databaseText();
            rollback();
            return fail(tr("The inventory %1 cannot be brought up to date: %2").arg(m_path, reason));
        }
    }
    // The first step has just created meta, so the row is inserted then and updated by the steps
    // after it; one statement serves both.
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

// Opens one level and counts it in m_depth: 0 is no transaction, 1 the transaction itself, and a
// higher n the savepoint nest_n. A begin() that succeeds needs exactly one commit() or rollback().
// One that fails opens no level, so the caller just returns.
bool InventoryStore::begin()
{
    if (!m_db.isOpen())
        return fail(tr("The inventory is not open."));
    QSqlQuery query(m_db);
    // Inside a transaction (apply() in a batch, a writer inside apply()) a
    // savepoint: a part that fails is undone alone.
    if (m_flatFrom > 0 && m_depth + 1 >= m_flatFrom) {
        // A flat level is counted but gets no savepoint. With m_flatFrom at 3, a writer called at
        // depth 2 goes to 3 and a writer inside it to 4, and a failure in either goes back to
        // nest_2. This spares round trips to the server for each change.
        ++m_depth;
        return true;
    }
    if (m_depth > 0) {
        if (!run(query, QStringLiteral("SAVEPOINT nest_%1").arg(m_depth + 1)))
            return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, query.lastError().databaseText()));
        ++m_depth;
        return true;
    }
    // IMMEDIATE: the file's write lock is taken (or waited for) here, not
    // half way. The server locks rows as they are written.
    if (run(query, m_server ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"))) {
        m_depth = 1;
        // On the server, writers take turns as they do on the file: two
        // workstations' batches that both find a controller missing would
        // both add it.
        if (m_server && !run(query, QStringLiteral("SELECT pg_advisory_xact_lock(?)"), { writeLock })) {
            // The transaction has begun although the lock was not granted, so it is ended here;
            // the error text is taken first.
            const QString reason = query.lastError().databaseText();
            rollback();
            return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, reason));
        }
        return true;
    }
    const int code = resultCode(query.lastError());
    // The file's lock stayed with another program for the whole busy timeout. It gets a message of
    // its own because nothing is wrong with the file and a later try can succeed.
    if (code == sqliteBusy || code == sqliteLocked)
        return fail(tr("The inventory %1 is busy: another program is writing to it.").arg(m_path));
    return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, query.lastError().databaseText()));
}

// Closes the innermost level; work becomes lasting, and visible to other connections, only when
// the outermost one is committed. A commit that fails rolls its level back itself, so the caller
// has nothing left to undo and only passes the failure on.
bool InventoryStore::commit()
{
    if (m_flatFrom > 0 && m_depth >= m_flatFrom) {
        --m_depth;
        return true;
    }
    if (m_depth > 1) {
        QSqlQuery query(m_db);
        if (run(query, QStringLiteral("RELEASE SAVEPOINT nest_%1").arg(m_depth))) {
            --m_depth;
            return true;
        }
        const QString reason = query.lastError().databaseText();
        rollback();
        return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, reason));
    }
    // Set to 0 before COMMIT is sent, so that after a failure rollback() takes its last branch and
    // sends a plain ROLLBACK.
    m_depth = 0;
    QSqlQuery query(m_db);
    if (run(query, QStringLiteral("COMMIT")))
        return true;
    const QString reason = query.lastError().databaseText();
    rollback();
    return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, reason));
}

// Undoes the innermost level and closes it. Errors of the statements here are not reported, which
// keeps the message of the failure that led to the rollback. fail() may therefore be called before
// or after it.
void InventoryStore::rollback()
{
    if (m_flatFrom > 0 && m_depth >= m_flatFrom) {
        // The change is undone at once, to its savepoint: what fails on the
        // server ends the transaction's use until then.
        --m_depth;
        // Tells apply() that part of the change was undone, even if the writer above went on and
        // gave success. The savepoint itself stays open here: it belongs to apply(), whose own
        // rollback() releases it.
        m_flatUndone = true;
        QSqlQuery query(m_db);
        run(query, QStringLiteral("ROLLBACK TO SAVEPOINT nest_%1").arg(m_flatFrom - 1));
        return;
    }
    if (m_depth > 1) {
        QSqlQuery query(m_db);
        // ROLLBACK TO undoes the work but leaves the savepoint standing. The RELEASE removes it,
        // so that the savepoints on the connection keep matching m_depth.
        run(query, QStringLiteral("ROLLBACK TO SAVEPOINT nest_%1").arg(m_depth));
        run(query, QStringLiteral("RELEASE SAVEPOINT nest_%1").arg(m_depth));
        --m_depth;
        return;
    }
    m_depth = 0;
    QSqlQuery query(m_db);
    run(query, QStringLiteral("ROLLBACK"));
}

// Renames the file and opens a new one in its place. The new name carries the UTC time to the
// second, and a name already in use is refused, so an earlier file set aside is not overwritten.
// The store must be closed first, or the connection would go on using the renamed file.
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
    // SQLite finds a file's journals by its name plus these endings. Left behind, they would be
    // taken for the new file's; moved along, they still belong to the old one and may hold its
    // last commits.
    for (const char *journal : { "-wal", "-shm" }) {
        if (QFileInfo::exists(m_path + QLatin1String(journal)))
            QFile::rename(m_path + QLatin1String(journal), aside + QLatin1String(journal));
    }
    // The path is free now, so this creates an empty file and runs the migrations on it.
    if (open() != OpenResult::Opened)
        return std::nullopt;
    return aside;
}

// Sites.

QList<InventoryStore::Site> InventoryStore::sites()
{
    // The order by name is relied on: InventoryRecorder::siteFor() takes the first one when there
    // is nothing else to go by. A closed store and a failed query both give an empty list, but
    // only the failure sets the message.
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

// Looks up and never adds. 0 stands for none, and a failed query gives 0 as well.
qint64 InventoryStore::existingSiteId(const QString &name)
{
    QSqlQuery query(m_db);
    if (run(query, QStringLiteral("SELECT id FROM sites WHERE name = ?"), { name }) && query.next())
        return query.value(0).toLongLong();
    return 0;
}

// Finds the site or adds it, without a transaction or an outbox entry of its own. It is for
// writers that have called begin(): the write lock taken there keeps another writer from adding
// the same name between the look and the insert, and the change they queue names the site, so the
// server adds it too.
qint64 InventoryStore::siteIdOf(const QString &name)
{
    if (const qint64 id = existingSiteId(name); id != 0)
        return id;
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("INSERT INTO sites (name) VALUES (?) RETURNING id"), { name }) || !query.next()) {
        fail(tr("The inventory %1 cannot be written: %2").arg(m_path, query.lastError().databaseText()));
        return 0;
    }
    return query.value(0).toLongLong();
}

// Queues a "site" change even when the site was there already. That is harmless, since applying it
// only finds the site again, and it makes sure that the server gets a site that has no controllers
// yet.
qint64 InventoryStore::ensureSite(const QString &name)
{
    if (!begin())
        return 0;
    const qint64 id = siteIdOf(name);
    if (id == 0 || !queue(QStringLiteral("site"), json({ { "site", name } }))) {
        rollback();
        return 0;
    }
    return commit() ? id : 0;
}

bool InventoryStore::renameSite(qint64 id, const QString &name, int version)
{
    if (!begin())
        return false;
    // Taken before the update, because the queued change has to name the site as the server still
    // knows it; ids differ between the stores.
    const QString before = siteNameOf(id);
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("UPDATE sites SET name = ?, version = version + 1 WHERE id = ? AND version = ?"),
            { name, id, version })) {
        const QString reason = query.lastError().databaseText();
        rollback();
        return fail(tr("The site cannot be renamed: %1").arg(reason));
    }
    // The version in the WHERE clause makes check and write one step: an edit made over version 3
    // changes no row once the site is at 4, or gone. m_refused then lets perform() tell this from
    // a write that failed, and the caller sees a false with its own message.
    if (query.numRowsAffected() != 1) {
        m_refused = true;
        rollback();
        return fail(tr("The site was changed or removed meanwhile; look again."));
    }
    // The version sent is the one the edit was made over, not the raised one, because the server
    // makes the same comparison against its own record.
    if (!queue(QStringLiteral("site-name"), json({ { "site", before }, { "name", name }, { "version", version } }))) {
        rollback();
        return false;
    }
    return commit();
}

// Writes both texts, so a caller changing one has to pass the other as it was. The version rises
// even when nothing differs, which is why InventorySession::saveSite() calls this only for a real
// change.
bool InventoryStore::setSiteDetails(qint64 id, const QString &notes, const QString &probeRanges, int version)
{
    if (!begin())
        return false;
    const QString before = siteNameOf(id);
    QSqlQuery query(m_db);
    if (!run(query,
            QStringLiteral("UPDATE sites SET notes = ?, probe_ranges = ?, version = version + 1 "
                           "WHERE id = ? AND version = ?"),
            // A null text would be SQL's NULL, which the columns refuse.
            { notes.isNull() ? QStringLiteral("") : notes, probeRanges.isNull() ? QStringLiteral("") : probeRanges, id,
                version })) {
        const QString reason = query.lastError().databaseText();
        rollback();
        return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, reason));
    }
    if (query.numRowsAffected() != 1) {
        m_refused = true;
        rollback();
        return fail(tr("The site was changed or removed meanwhile; look again."));
    }
    if (!queue(QStringLiteral("site-details"), json({ { "site", before }, { "notes", notes }, { "probeRanges", probeRanges }, { "version", version } }))) {
        rollback();
        return false;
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

// Remembers the name in this store's meta table and queues nothing: the last used site is a matter
// of each workstation, and takeFrom() does not copy meta either.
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
    // Several records can share an identity. False sorts before true, so the plain form prefers a
    // record with a MAC and then the oldest one. The other form is for learn() with a MAC in hand,
    // which must not take over a record that already has another MAC.
    const QString sql = withoutMacOnly
        ? QStringLiteral("SELECT id FROM controllers WHERE name = ? AND type = ? AND address = ? AND port = ? "
                         "AND mac IS NULL ORDER BY id LIMIT 1")
        : QStringLiteral("SELECT id FROM controllers WHERE name = ? AND type = ? AND address = ? AND port = ? "
                         "ORDER BY mac IS NULL, id LIMIT 1");
    if (run(query, sql, { sighting.name, sighting.type, sighting.address, sighting.port }) && query.next())
        return query.value(0).toLongLong();
    return 0;
}

// Finds or adds the record for one sighting. For a record first seen at 09:00 and last at 10:00, a
// sighting of 09:30 changes nothing, one of 08:00 moves first seen back, and one of 11:00 sets
// last seen and found. The version is left alone, so an answer from a controller does not cause an
// edit being made to it to be refused.
qint64 InventoryStore::recordSighting(qint64 siteId, const Sighting &sighting, const QDateTime &when, bool heard)
{
    QSqlQuery query(m_db);
    const qint64 known = findByIdentity(sighting, false);
    if (known != 0) {
        // An entry that was only listed and is known already adds nothing; not even its first_seen
        // is touched.
        if (!heard)
            return known;
        // Last seen is the latest of all and first seen the earliest: a
        // sighting made earlier that arrives later (from another
        // workstation) does not move last seen back.
        if (run(query,
                QStringLiteral("UPDATE controllers SET last_seen = CASE WHEN last_seen IS NULL OR last_seen < ? "
                               "THEN ? ELSE last_seen END, first_seen = CASE WHEN ? < first_seen THEN ? "
                               "ELSE first_seen END, found = CASE WHEN last_seen IS NULL OR last_seen <= ? "
                               "THEN ? ELSE found END WHERE id = ?"),
                { timeText(when), timeText(when), timeText(when), timeText(when), timeText(when), sighting.found,
                    known }))
            return known;
    } else if (run(query,
                   QStringLiteral("INSERT INTO controllers (site_id, name, type, address, port, found, first_seen, "
                                  "last_seen) VALUES (?, ?, ?, ?, ?, ?, ?, ?) RETURNING id"),
                   { siteId, sighting.name, sighting.type, sighting.address, sighting.port, sighting.found,
                       timeText(when), heard ? timeOrNull(when) : timeOrNull(QDateTime()) })
        && query.next()) {
        return query.value(0).toLongLong();
    }
    // Reached when the update or the insert failed; query holds the error of whichever of them
    // ran.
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
    // Collected apart and handed over only after the commit, so *ids stays empty after a failure.
    // The order is that of the sightings, and an id appears twice when two sightings have the same
    // identity.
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
    // The whole list travels as one change, in the transaction that recorded it. The site goes by
    // name, which the server can look up, and not by its id here.
    if (!queue(QStringLiteral("sightings"),
            json({ { "site", site }, { "when", timeText(when) }, { "sightings", sightingsJson(sightings) } }))) {
        rollback();
        return false;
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
        // The false marks an entry as not heard: a new record gets no last_seen, and when serves
        // only as its first_seen.
        if (siteId == 0 || recordSighting(siteId, entry, when, false) == 0) {
            rollback();
            return false;
        }
    }
    if (!queue(QStringLiteral("listed"),
            json({ { "site", site }, { "when", timeText(when) }, { "sightings", sightingsJson(entries) } }))) {
        rollback();
        return false;
    }
    return commit();
}

bool InventoryStore::recordDiscovery(const QString &site, const QList<Sighting> &heard,
    const QList<Sighting> &listed, const QDateTime &when, QList<qint64> *ids)
{
    if (ids)
        ids->clear();
    if (!begin())
        return false;
    QList<qint64> recorded;
    // Both calls nest inside this transaction, so a failure in the second undoes the first as
    // well. They queue two changes of their own, "sightings" and then "listed", which are
    // committed together here. The ids cover only those heard.
    if (!recordSightings(site, heard, when, &recorded) || !recordListed(site, listed, when)) {
        rollback();
        return false;
    }
    if (!commit())
        return false;
    if (ids)
        *ids = recorded;
    return true;
}

// Finds the record that a configuration read belongs to and brings it up to date: by MAC first,
// then by name, type, address and port, else as a new record. It runs inside the caller's
// transaction and gives 0 on failure, with the message set, leaving the rollback to the caller.
qint64 InventoryStore::learn(qint64 siteId, const Sighting &as, const QString &givenMac, const QString &stackVersion,
    const QString &applicationVersion, const QDateTime &when)
{
    const QString mac = knownMac(givenMac);
    QSqlQuery query(m_db);
    const auto failed = [this, &query]() -> qint64 {
        fail(tr("The inventory %1 cannot be written: %2").arg(m_path, query.lastError().databaseText()));
        return 0;
    };
    // What a read made before the record's last sighting says (another
    // workstation's, arriving late) is older than what the record holds: it
    // fills in what is unknown and changes nothing else.
    const auto isNewer = [&when](const QVariant &lastSeen) {
        // Both are texts in timeText()'s form, so comparing them compares times. A read in the
        // same second as the last sighting counts as newer, and so does any read of a record never
        // seen.
        return lastSeen.isNull() || lastSeen.toString() <= timeText(when);
    };
    qint64 id = 0;
    bool newer = true;
    if (!mac.isEmpty()) {
        if (!run(query, QStringLiteral("SELECT id, name, address, port, last_seen FROM controllers WHERE mac = ?"),
                { mac }))
            return failed();
        if (query.next()) {
            id = query.value(0).toLongLong();
            newer = isNewer(query.value(4));
            // Found by its MAC, the controller may have been renamed or moved. Each of the three
            // values that differs gives one row in its history: a port that went from 1000 to 1001
            // with the rest unchanged adds a single row. The port is compared as text, as the
            // history stores it.
            const QStringList before { query.value(1).toString(), query.value(2).toString(),
                QString::number(query.value(3).toInt()) };
            const QStringList after { as.name, as.address, QString::number(as.port) };
            static const QStringList whats { QStringLiteral("name"), QStringLiteral("address"),
                QStringLiteral("port") };
            for (int i = 0; i < whats.size(); ++i) {
                if (newer && before.at(i) != after.at(i)
                    && !run(query,
                        QStringLiteral("INSERT INTO changes (controller_id, what, old_value, new_value, changed_at) "
                                       "VALUES (?, ?, ?, ?, ?)"),
                        { id, whats.at(i), before.at(i), after.at(i), timeText(when) }))
                    return failed();
            }
            // The record kept under the old identity becomes part of this one.
            const qint64 twin = findByIdentity(as, true);
            // Such a twin arises when the controller was heard in a discovery under its present
            // name and address before its MAC was read there. Only a record without a MAC can be
            // one, so two units with known MACs are never joined.
            if (twin != 0 && twin != id) {
                if (!run(query, QStringLiteral("SELECT first_seen, notes FROM controllers WHERE id = ?"), { twin })
                    || !query.next())
                    return failed();
                const QString twinFirst = query.value(0).toString();
                const QString twinNotes = query.value(1).toString();
                // The twin's changes and backups are moved first, because deleting it would take
                // them along through the cascade. The surviving record keeps the earlier
                // first_seen of the two, and takes the twin's notes only if it has none.
                if (!run(query, QStringLiteral("UPDATE changes SET controller_id = ? WHERE controller_id = ?"),
                        { id, twin })
                    || !run(query, QStringLiteral("UPDATE backups SET controller_id = ? WHERE controller_id = ?"),
                        { id, twin })
                    || !run(query,
                        QStringLiteral("UPDATE controllers SET first_seen = CASE WHEN ? < first_seen "
                                       "THEN ? ELSE first_seen END, "
                                       "notes = CASE WHEN notes = '' THEN ? ELSE notes END WHERE id = ?"),
                        { twinFirst, twinFirst, twinNotes, id })
                    || !run(query, QStringLiteral("DELETE FROM controllers WHERE id = ?"), { twin }))
                    return failed();
            }
        }
    }
    if (id == 0) {
        // With a MAC that no record has yet, only a record without one may be adopted; a match
        // carrying a different MAC is another unit. When the read gave no MAC, any record of this
        // identity will do.
        id = findByIdentity(as, !mac.isEmpty());
        if (id != 0) {
            if (!run(query, QStringLiteral("SELECT last_seen FROM controllers WHERE id = ?"), { id }) || !query.next())
                return failed();
            newer = isNewer(query.value(0));
        }
    }
    if (id == 0) {
        // Inserted with the bare identity. The MAC, last_seen and the versions are filled in by
        // the update below, which takes its first form because newer is still true.
        if (!run(query,
                QStringLiteral("INSERT INTO controllers (site_id, name, type, address, port, found, first_seen) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id"),
                { siteId, as.name, as.type, as.address, as.port, as.found, timeText(when) })
            || !query.next())
            return failed();
        id = query.value(0).toLongLong();
    }
    // The first form overwrites: a MAC already known survives a read without one, but the versions
    // become what was read, even if that is nothing. The second form is for a late read and turns
    // COALESCE round, so that stored values win and only gaps are filled. It leaves last_seen
    // alone, which is later already.
    const bool written = newer
        ? run(query,
            QStringLiteral("UPDATE controllers SET name = ?, type = ?, address = ?, port = ?, mac = COALESCE(?, mac), "
                           "last_seen = CASE WHEN last_seen IS NULL OR last_seen < ? THEN ? ELSE last_seen END, "
                           "first_seen = CASE WHEN ? < first_seen THEN ? ELSE first_seen END, "
                           "stack_version = ?, application_version = ? WHERE id = ?"),
            { as.name, as.type, as.address, as.port, textOrNull(mac), timeText(when), timeText(when),
                timeText(when), timeText(when), textOrNull(stackVersion), textOrNull(applicationVersion), id })
        : run(query,
            QStringLiteral("UPDATE controllers SET mac = COALESCE(mac, ?), "
                           "first_seen = CASE WHEN ? < first_seen THEN ? ELSE first_seen END, "
                           "stack_version = COALESCE(stack_version, ?), "
                           "application_version = COALESCE(application_version, ?) WHERE id = ?"),
            { textOrNull(mac), timeText(when), timeText(when), textOrNull(stackVersion),
                textOrNull(applicationVersion), id });
    if (!written)
        return failed();
    return id;
}

// The site decides only where a new record goes: learn() does not move a controller it knows. The
// site is still added when no site has that name.
qint64 InventoryStore::recordConfiguration(const QString &site, const Sighting &as, const QString &mac,
    const QString &stackVersion, const QString &applicationVersion, const QDateTime &when)
{
    if (!begin())
        return 0;
    const qint64 siteId = siteIdOf(site);
    const qint64 id = siteId != 0 ? learn(siteId, as, mac, stackVersion, applicationVersion, when) : 0;
    if (id == 0
        || !queue(QStringLiteral("configuration"),
            json({ { "site", site }, { "as", sightingJson(as) }, { "mac", mac }, { "stackVersion", stackVersion },
                { "applicationVersion", applicationVersion }, { "when", timeText(when) } }))) {
        rollback();
        return 0;
    }
    return commit() ? id : 0;
}

// Updates the controller as a configuration read does and then adds to its backup history.
// document is what is kept; content, the same without its time, serves only for comparing.
// Everything from the site to the outbox entry is one transaction.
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
    // Taken over content and not document: the time in the file differs with each backup and would
    // make equal configurations look different.
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
    QSqlQuery query(m_db);
    // The previous one is the one taken last before this one: a backup that
    // arrives late (from another workstation) takes its place in time.
    bool ok = run(query,
        QStringLiteral("SELECT id, digest FROM backups WHERE controller_id = ? AND taken_at <= ? "
                       "ORDER BY taken_at DESC, id DESC LIMIT 1"),
        { id, timeText(when) });
    // An unchanged configuration adds no row and only moves noted_at. Backups at 10:00 and 11:00
    // with the same content give one row, taken 10:00 and noted 11:00; a different one at 12:00
    // adds a second row. Going back to the first content later adds a third, since only the
    // previous one is compared.
    if (ok && query.next() && query.value(1).toString() == digest) {
        ok = run(query,
            QStringLiteral("UPDATE backups SET noted_at = CASE WHEN noted_at < ? THEN ? ELSE noted_at END "
                           "WHERE id = ?"),
            { timeText(when), timeText(when), query.value(0).toLongLong() });
    } else if (ok) {
        // After the insert the history is cut to the newest backupsKept rows by the time taken,
        // not by the order of arrival. A late backup older than all of those kept is therefore
        // removed again at once.
        ok = run(query,
                 QStringLiteral("INSERT INTO backups (controller_id, taken_at, noted_at, digest, document) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 { id, timeText(when), timeText(when), digest, storedDocument(document) })
            && run(query,
                QStringLiteral("DELETE FROM backups WHERE controller_id = ? AND id NOT IN "
                               "(SELECT id FROM backups WHERE controller_id = ? "
                               "ORDER BY taken_at DESC, id DESC LIMIT ?)"),
                { id, id, backupsKept });
    }
    // Moves even when the content was unchanged, since a backup was taken all the same. A late one
    // does not set it back.
    ok = ok
        && run(query,
            QStringLiteral("UPDATE controllers SET last_backup = CASE WHEN last_backup IS NULL OR last_backup < ? "
                           "THEN ? ELSE last_backup END WHERE id = ?"),
            { timeText(when), timeText(when), id });
    if (!ok) {
        fail(tr("The inventory %1 cannot be written: %2").arg(m_path, query.lastError().databaseText()));
        rollback();
        return 0;
    }
    // JSON text cannot hold arbitrary bytes, hence Base64. The content is sent along with the
    // document so that the server computes its digest over the same bytes and recognises an
    // unchanged backup as this store does.
    if (!queue(QStringLiteral("backup"),
            json({ { "site", site }, { "as", sightingJson(as) }, { "mac", mac }, { "stackVersion", stackVersion },
                { "applicationVersion", applicationVersion }, { "when", timeText(when) },
                { "document", QString::fromLatin1(document.toBase64()) },
                { "content", QString::fromLatin1(content.toBase64()) } }))) {
        rollback();
        return 0;
    }
    return commit() ? id : 0;
}

// Reading.

namespace {

// controllerOf() reads these columns by position, so a change here has to be made there too. The
// join supplies the site's name, which the callers know instead of its id, and the trailing blank
// is needed because a WHERE or ORDER BY is appended directly.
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
    // A NULL time arrives as an empty text, and timeOf() turns that into an invalid time: never
    // seen, or never backed up.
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
    // A null site asks for the controllers of all sites, ordered by site first. An empty text that
    // is not null is looked up like any other name. The id at the end keeps the order fixed among
    // equal names and addresses.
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

// Nothing is given for an unknown id, a failed query and a closed store alike. It runs on the
// store's own connection, so inside a transaction it sees what has been written so far.
std::optional<InventoryStore::Controller> InventoryStore::controller(qint64 id)
{
    if (!m_open)
        return std::nullopt;
    QSqlQuery query(m_db);
    if (run(query, controllerColumns + QStringLiteral("WHERE c.id = ?"), { id }) && query.next())
        return controllerOf(query);
    return std::nullopt;
}

// Carries a controller's record on under the MAC of the unit that took its place: site, notes,
// history and backups stay with the record. The steps are one transaction, and a MAC that is not
// in the inventory is an error with a message of its own.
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
    // The deletion above has to come first: mac is UNIQUE, and this update would fail while
    // another record still held the new one. Excluding this record's own id there protects it when
    // both MACs are the same.
    if (!run(query, QStringLiteral("UPDATE controllers SET mac = ? WHERE id = ?"), { newMac, id }))
        return failed(query.lastError().databaseText());
    // The replacement is written twice for two readers: here as a line in the controller's visible
    // history, and below in the table from which replacedMacs() and takeFrom() learn which MACs
    // led to this record.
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
    if (!queue(QStringLiteral("replacement"),
            json({ { "oldMac", oldMac }, { "newMac", newMac }, { "when", timeText(when) } }))) {
        rollback();
        return 0;
    }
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

// Newest first, by the time taken, with the documents unpacked. startQueueing() relies on this
// order when it walks the list backwards to send the oldest first.
QList<InventoryStore::Backup> InventoryStore::backups(qint64 controllerId)
{
    QList<Backup> out;
    if (!m_open)
        return out;
    QSqlQuery query(m_db);
    if (!run(query,
            QStringLiteral("SELECT id, taken_at, noted_at, document FROM backups WHERE controller_id = ? "
                           "ORDER BY taken_at DESC, id DESC"),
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
    // Read inside the transaction and before the write, so the queued change identifies the
    // controller as it was when the edit was made.
    const QJsonObject key = controllerKey(controllerId);
    QSqlQuery query(m_db);
    if (!run(query,
            QStringLiteral("UPDATE controllers SET notes = ?, version = version + 1 WHERE id = ? AND version = ?"),
            // A null text would be SQL's NULL, which the column refuses.
            { notes.isNull() ? QStringLiteral("") : notes, controllerId, version })) {
        const QString reason = query.lastError().databaseText();
        rollback();
        return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, reason));
    }
    // No row matches when the controller is gone or its version has moved since the caller read
    // it. The rollback closes the level, and m_refused marks the failure as a refusal for
    // perform().
    if (query.numRowsAffected() != 1) {
        m_refused = true;
        rollback();
        return fail(tr("The controller was changed or forgotten meanwhile; look again."));
    }
    if (!queue(QStringLiteral("notes"), json({ { "controller", key }, { "notes", notes }, { "version", version } }))) {
        rollback();
        return false;
    }
    return commit();
}

bool InventoryStore::moveToSite(qint64 controllerId, const QString &site, int version)
{
    if (!begin())
        return false;
    const QJsonObject key = controllerKey(controllerId);
    // Adds the site when there is none of that name. This belongs to the same transaction, so a
    // move that is refused does not leave an empty site behind.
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
        m_refused = true;
        rollback();
        return fail(tr("The controller was changed or forgotten meanwhile; look again."));
    }
    if (!queue(QStringLiteral("move"), json({ { "controller", key }, { "site", site }, { "version", version } }))) {
        rollback();
        return false;
    }
    return commit();
}

bool InventoryStore::forget(qint64 controllerId, int version)
{
    if (!begin())
        return false;
    // Has to be read before the deletion, after which there is no record left to take the MAC and
    // identity from.
    const QJsonObject key = controllerKey(controllerId);
    QSqlQuery query(m_db);
    // The cascade removes the controller's changes, backups and replacements with it. Its audit
    // entries stay, because they hold a copy of the identity and no reference.
    if (!run(query, QStringLiteral("DELETE FROM controllers WHERE id = ? AND version = ?"), { controllerId, version })) {
        const QString reason = query.lastError().databaseText();
        rollback();
        return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, reason));
    }
    if (query.numRowsAffected() != 1) {
        m_refused = true;
        rollback();
        return fail(tr("The controller was changed or forgotten meanwhile; look again."));
    }
    // No version is sent, unlike with the other edits: perform() forgets the controller at
    // whatever version the server has it, and counts one already gone as done.
    if (!queue(QStringLiteral("forget"), json({ { "controller", key } }))) {
        rollback();
        return false;
    }
    return commit();
}

// The audit log.

QString InventoryStore::localUser()
{
    // The first variable that is set and not empty wins, so the order matters where several exist.
    // The dash keeps a reader of the log from taking a missing name for a lost one.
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

// Stores all the entries or none, and queues them as a single change. An empty list is queued as
// well, with no entries in it.
bool InventoryStore::addAuditEntries(const QList<AuditEntry> &entries)
{
    if (!begin())
        return false;
    QSqlQuery query(m_db);
    for (const AuditEntry &e : entries) {
        // An empty MAC is stored as NULL, and old and new values keep null apart from empty.
        // Action, field and result are bound as given: a null one is refused by its NOT NULL
        // column, which fails the whole list.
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
    QJsonArray queued;
    for (const AuditEntry &e : entries)
        queued << auditJson(e);
    if (!queue(QStringLiteral("audit"), json({ { "entries", queued } }))) {
        rollback();
        return false;
    }
    return commit();
}

QList<InventoryStore::AuditEntry> InventoryStore::auditEntries(const QString &site)
{
    QList<AuditEntry> out;
    // Cleared first so that a caller can tell an empty log from one that could not be read: the
    // list is empty both times, but only the failure leaves a message.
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
    // Sightings without a record are passed over, so the result can be shorter than the list and
    // its positions do not correspond. An id may also occur twice; pickSite() makes a set of them.
    QList<qint64> out;
    if (!m_open || sightings.isEmpty())
        return out;
    // findByIdentity()'s lookup, prepared once for all of them.
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // The order has to stay the same as in findByIdentity(), or the pick would count a different
    // record than recordSighting() then updates.
    if (!query.prepare(QStringLiteral("SELECT id FROM controllers WHERE name = ? AND type = ? AND address = ? "
                                      "AND port = ? ORDER BY mac IS NULL, id LIMIT 1")))
        return out;
    for (const Sighting &sighting : sightings) {
        query.bindValue(0, sighting.name);
        query.bindValue(1, sighting.type);
        query.bindValue(2, sighting.address);
        query.bindValue(3, sighting.port);
        if (query.exec() && query.next()) {
            if (const qint64 id = query.value(0).toLongLong(); id != 0)
                out << id;
        }
        // Releases the row just read, so that the statement can take the next sighting's values
        // and no read stays open on the file.
        query.finish();
    }
    return out;
}

// Chooses the site with the most controllers among those that answered and words the reason.
// Without any it falls back to the last used site, and without that to an empty pick, which the
// caller has to fill. A failed query also ends with what has been found so far.
InventoryStore::SitePick InventoryStore::pickSite(const QList<qint64> &answered)
{
    SitePick pick;
    if (!m_open)
        return pick;
    const QSet<qint64> heard(answered.cbegin(), answered.cend());
    // Only the sites of the controllers that answered take part: their
    // answers are counted by the store, a bounded list of ids at a time, and
    // the known controllers are read for the chosen site alone.
    QHash<QString, int> tallies; // answered, by site name
    const QList<qint64> ids(heard.cbegin(), heard.cend());
    constexpr qsizetype idsPerQuery = 500;
    // The number of values in one statement is limited, so 1200 ids go in three queries of 500,
    // 500 and 200. A site can turn up in several of them, and its counts are added together.
    for (qsizetype from = 0; from < ids.size(); from += idsPerQuery) {
        const QList<qint64> part = ids.mid(from, idsPerQuery);
        QVariantList values;
        values.reserve(part.size());
        for (const qint64 id : part)
            values << id;
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (!run(query,
                QStringLiteral("SELECT s.name, COUNT(*) FROM controllers c JOIN sites s ON s.id = c.site_id "
                               "WHERE c.id IN (%1) GROUP BY s.name")
                    .arg(QStringList(part.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                values))
            return pick;
        while (query.next())
            tallies[query.value(0).toString()] += query.value(1).toInt();
    }
    const QString last = lastUsedSite();
    QString best;
    for (auto it = tallies.cbegin(); it != tallies.cend(); ++it) {
        if (it.value() == 0)
            continue;
        // A hash is walked in no fixed order, so the rule for a tie must give the same site
        // whichever comes first. With 4 answers each the last used site wins, and it is not
        // displaced once chosen; between two others the name that sorts first wins.
        const int bestCount = best.isEmpty() ? 0 : tallies.value(best);
        if (best.isEmpty() || it.value() > bestCount
            || (it.value() == bestCount && (it.key() == last || (best != last && it.key() < best))))
            best = it.key();
    }
    if (!best.isEmpty()) {
        // The chosen site's controllers in the inventory's order: how many
        // are known, and the first few that did not answer, by name.
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (!run(query,
                QStringLiteral("SELECT c.id, c.name, c.last_seen FROM controllers c JOIN sites s ON s.id = c.site_id "
                               "WHERE s.name = ? ORDER BY c.name, c.address, c.id"),
                { best }))
            return pick;
        // Only the first three silent controllers are named, the rest are counted. With 12 known
        // and 7 that answered, 5 are silent: three appear by name, followed by "2 more not seen".
        // The loop still runs to the end, because known has to count them all.
        constexpr int named = 3;
        int known = 0;
        QStringList silent;
        int notHeard = 0;
        while (query.next()) {
            ++known;
            if (heard.contains(query.value(0).toLongLong()))
                continue;
            if (++notHeard > named)
                continue;
            const QString name = query.value(1).toString();
            const QDateTime lastSeen = timeOf(query.value(2).toString());
            silent << (lastSeen.isValid()
                    ? tr("%1 not seen since %2").arg(name, Languages::listedDate(lastSeen.toLocalTime().date()))
                    : tr("%1 never seen").arg(name));
        }
        pick.site = best;
        pick.reason = tr("%1 of %2 known controllers of %3 answered").arg(tallies.value(best)).arg(known).arg(best);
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

// The team server.

bool InventoryStore::queue(const QString &kind, const QByteArray &body)
{
    // Without a team server this does nothing and reports success, so the writers can call it
    // unconditionally. It has to be called before the writer's commit(): the outbox row then
    // shares the transaction, and a record and its message are stored together or not at all.
    if (!m_queueing)
        return true;
    QSqlQuery query(m_db);
    // The fresh id identifies the change across stores. The server keeps it in applied, so a
    // change sent twice, for instance after a lost connection, takes effect once.
    if (run(query, QStringLiteral("INSERT INTO outbox (change_id, kind, body, made_at) VALUES (?, ?, ?, ?)"),
            { QUuid::createUuid().toString(QUuid::WithoutBraces), kind, QString::fromUtf8(body),
                timeText(QDateTime::currentDateTimeUtc()) })) {
        // Called while the transaction is still open. A callback that looks at the outbox through
        // another connection does not see the row yet, and a rollback can still remove it, so it
        // is a hint to look later and no proof of a change.
        if (m_changeQueued)
            m_changeQueued();
        return true;
    }
    return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, query.lastError().databaseText()));
}

// How another store finds the controller: by its MAC when known, else by
// name, type, address and port.
QJsonObject InventoryStore::controllerKey(qint64 id)
{
    // An unknown id gives an empty object. The edit that asked for it then changes no row and is
    // refused before the key is queued.
    const std::optional<Controller> c = controller(id);
    if (!c)
        return {};
    return { { "mac", c->mac }, { "name", c->name }, { "type", c->type }, { "address", c->address },
        { "port", c->port } };
}

qint64 InventoryStore::controllerOfKey(const QJsonObject &key)
{
    const QString mac = key.value("mac").toString();
    if (!mac.isEmpty()) {
        QSqlQuery query(m_db);
        if (run(query, QStringLiteral("SELECT id FROM controllers WHERE mac = ?"), { mac }) && query.next())
            return query.value(0).toLongLong();
        // A MAC that is not found ends the search. Going on by name and address could reach a
        // different unit at the same place and give it an edit meant for another one.
        return 0;
    }
    return findByIdentity(sightingOf(key), false);
}

QString InventoryStore::siteNameOf(qint64 id)
{
    QSqlQuery query(m_db);
    if (run(query, QStringLiteral("SELECT name FROM sites WHERE id = ?"), { id }) && query.next())
        return query.value(0).toString();
    return QString();
}

// Turns a file used alone into one that works with a team server: sets the flag in meta and queues
// what the file already holds. It does this once, as a file with the flag returns at the top. A
// server store, or one that is not open, is refused.
bool InventoryStore::startQueueing()
{
    if (m_queueing)
        return true;
    if (m_server || !m_open)
        return fail(tr("The inventory is not open."));
    // What the file holds already goes to the server as changes of its own,
    // oldest first: controllers, their notes and backups, then the audit log.
    const QList<Site> places = sites();
    const QList<Controller> all = controllers();
    const QList<AuditEntry> log = auditEntries();
    if (!begin())
        return false;
    QSqlQuery query(m_db);
    if (!run(query,
            QStringLiteral("INSERT INTO meta (key, value) VALUES ('team_queue', '1') "
                           "ON CONFLICT (key) DO UPDATE SET value = excluded.value"))) {
        const QString reason = query.lastError().databaseText();
        rollback();
        return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, reason));
    }
    // Set before the loops, since queue() writes nothing while it is false. It follows the
    // transaction: when anything below fails it is reset along with the rollback of the row in
    // meta.
    m_queueing = true;
    bool ok = true;
    for (const Site &site : places) {
        ok = ok && queue(QStringLiteral("site"), json({ { "site", site.name } }));
        // Sent as an edit over version 1, the version that a site newly added on the server has.
        // If the server's site has been edited already, its version is higher, and the edit is
        // refused there instead of overwriting it.
        if (ok && (!site.notes.isEmpty() || !site.probeRanges.isEmpty()))
            ok = queue(QStringLiteral("site-details"),
                json({ { "site", site.name }, { "notes", site.notes }, { "probeRanges", site.probeRanges },
                    { "version", 1 } }));
    }
    for (const Controller &c : all) {
        const QJsonObject as { { "name", c.name }, { "type", c.type }, { "address", c.address }, { "port", c.port },
            { "found", c.found } };
        // What is known decides the kind of change: a record with a MAC goes as a configuration
        // read, one without as a sighting if it ever answered, else as a listed entry. A
        // controller that never answered is dated by its first_seen.
        if (!c.mac.isEmpty()) {
            ok = ok
                && queue(QStringLiteral("configuration"),
                    json({ { "site", c.site }, { "as", as }, { "mac", c.mac }, { "stackVersion", c.stackVersion },
                        { "applicationVersion", c.applicationVersion },
                        { "when", timeText(c.lastSeen.isValid() ? c.lastSeen : c.firstSeen) } }));
        } else {
            ok = ok
                && queue(c.lastSeen.isValid() ? QStringLiteral("sightings") : QStringLiteral("listed"),
                    json({ { "site", c.site },
                        { "when", timeText(c.lastSeen.isValid() ? c.lastSeen : c.firstSeen) },
                        { "sightings", QJsonArray { as } } }));
        }
        const QList<Backup> kept = backups(c.id);
        // The list is newest first, so walking it from the end sends the oldest first and the
        // receiving store builds its history in the order of time.
        for (auto it = kept.crbegin(); ok && it != kept.crend(); ++it) {
            ok = queue(QStringLiteral("backup"),
                json({ { "site", c.site }, { "as", as }, { "mac", c.mac }, { "stackVersion", c.stackVersion },
                    { "applicationVersion", c.applicationVersion }, { "when", timeText(it->taken) },
                    { "document", QString::fromLatin1(it->document.toBase64()) },
                    { "content", QString::fromLatin1(it->document.toBase64()) } }));
        }
        if (ok && !c.notes.isEmpty()) {
            // Over the server's first version: refused, and shown, when the
            // server has notes of its own already.
            QJsonObject key = as;
            key.insert("mac", c.mac);
            ok = queue(QStringLiteral("notes"), json({ { "controller", key }, { "notes", c.notes }, { "version", 1 } }));
        }
    }
    if (ok && !log.isEmpty()) {
        QJsonArray entries;
        for (const AuditEntry &e : log)
            entries << auditJson(e);
        ok = queue(QStringLiteral("audit"), json({ { "entries", entries } }));
    }
    // The edits queued above were made over the server's first version; once
    // applied there the record is at the next one. An edit made here before
    // the first fetch is sent with that version, as the server will have it.
    if (ok
        && (!run(query, QStringLiteral("UPDATE controllers SET version = CASE WHEN notes <> '' THEN 2 ELSE 1 END"))
            || !run(query,
                QStringLiteral("UPDATE sites SET version = CASE WHEN notes <> '' OR probe_ranges <> '' "
                               "THEN 2 ELSE 1 END"))))
        ok = fail(tr("The inventory %1 cannot be written: %2").arg(m_path, query.lastError().databaseText()));
    if (!ok || !commit()) {
        m_queueing = false;
        rollback();
        return false;
    }
    return true;
}

int InventoryStore::waitingCount()
{
    QSqlQuery query(m_db);
    if (m_open && run(query, QStringLiteral("SELECT count(*) FROM outbox")) && query.next())
        return query.value(0).toInt();
    return 0;
}

// The outbox ids follow the order in which the changes were queued, so the lowest one is the
// change that has waited longest. An empty outbox gives an invalid time.
QDateTime InventoryStore::oldestWaiting()
{
    QSqlQuery query(m_db);
    if (m_open && run(query, QStringLiteral("SELECT made_at FROM outbox ORDER BY id LIMIT 1")) && query.next())
        return timeOf(query.value(0).toString());
    return QDateTime();
}

// Gives the oldest changes first, at most limit of them. They have to be applied in this order: an
// edit depends on the version left by the one before it, and a controller must have been recorded
// before its notes can be set.
QList<InventoryStore::QueuedChange> InventoryStore::waitingChanges(int limit)
{
    QList<QueuedChange> out;
    if (!m_open)
        return out;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!run(query, QStringLiteral("SELECT id, change_id, kind, body, made_at FROM outbox ORDER BY id LIMIT ?"),
            { limit })) {
        fail(tr("The inventory %1 cannot be read: %2").arg(m_path, query.lastError().databaseText()));
        return out;
    }
    while (query.next())
        out << QueuedChange { query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString().toUtf8(), timeOf(query.value(4).toString()) };
    return out;
}

// Belongs after the server has committed the change. If the program stops between the two, the
// change is sent once more and recognised by its id; the other order could lose it.
bool InventoryStore::changeSent(qint64 outboxId)
{
    if (!begin())
        return false;
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("DELETE FROM outbox WHERE id = ?"), { outboxId })) {
        const QString reason = query.lastError().databaseText();
        rollback();
        return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, reason));
    }
    return commit();
}

// Moves the change from the outbox to the refusals in one transaction, so it is neither sent again
// nor dropped without a trace.
bool InventoryStore::changeRefused(qint64 outboxId, const Refusal &refusal)
{
    if (!begin())
        return false;
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("DELETE FROM outbox WHERE id = ?"), { outboxId })
        || !run(query,
            QStringLiteral("INSERT INTO refusals (refused_at, what, subject, mine, theirs) VALUES (?, ?, ?, ?, ?)"),
            { timeText(refusal.when), refusal.what, plainText(refusal.subject), plainText(refusal.mine),
                plainText(refusal.theirs) })) {
        const QString reason = query.lastError().databaseText();
        rollback();
        return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, reason));
    }
    return commit();
}

QList<InventoryStore::Refusal> InventoryStore::refusals()
{
    QList<Refusal> out;
    QSqlQuery query(m_db);
    if (!m_open
        || !run(query, QStringLiteral("SELECT refused_at, what, subject, mine, theirs FROM refusals ORDER BY id")))
        return out;
    while (query.next())
        out << Refusal { timeOf(query.value(0).toString()), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString(), query.value(4).toString() };
    return out;
}

// Joins several writes into one transaction: the begin() inside each writer then opens a
// savepoint, and nothing lasts until commitBatch(). It saves a commit for each write, and each
// successful call needs one commitBatch() or rollbackBatch().
bool InventoryStore::beginBatch()
{
    return begin();
}

bool InventoryStore::commitBatch()
{
    return commit();
}

void InventoryStore::rollbackBatch()
{
    rollback();
}

// Performs a change from another store once and tells what became of it. Applied, AlreadyThere and
// Refused are final, and the sender can take the change out of its outbox. Failed leaves nothing
// behind, not even the change's id, so that it can be sent again.
InventoryStore::Applied InventoryStore::apply(const QueuedChange &change, Refusal *refusal)
{
    if (!begin())
        return Applied::Failed;
    // The change's id is kept in the same transaction as the change: one
    // that was applied before is not applied again.
    const auto noted = [&](const QString &result) {
        QSqlQuery *query = kept(QStringLiteral("INSERT INTO applied (change_id, applied_at, result) VALUES (?, ?, ?) "
                                               "ON CONFLICT (change_id) DO NOTHING"),
            { change.changeId, timeText(QDateTime::currentDateTimeUtc()), result });
        if (!query) {
            rollback();
            return -1;
        }
        // The insert touches one row for a new id and none for one noted before. The caller reads
        // 0 as already there; -1 means failure, with the level rolled back here already.
        const int rows = query->numRowsAffected();
        query->finish();
        return rows;
    };
    // The id is claimed before any work is done, so a repeated change costs one statement and is
    // not performed. Should the work fail, the rollback takes the claim back with it.
    const int rows = noted(QStringLiteral("applied"));
    if (rows < 0)
        return Applied::Failed;
    if (rows == 0) {
        rollback();
        return Applied::AlreadyThere;
    }
    m_refused = false;
    // In a batch the writers that perform() calls make no savepoints of
    // their own: any part of the change that fails or is refused undoes all
    // of it, to the change's savepoint.
    m_flatFrom = m_depth > 1 ? m_depth + 1 : 0;
    m_flatUndone = false;
    const bool performed = perform(change, refusal);
    // Back to normal before commit() or rollback() below, which have to act on this change's own
    // savepoint and not treat it as a flat level.
    m_flatFrom = 0;
    if (performed && !m_flatUndone)
        return commit() ? Applied::Applied : Applied::Failed;
    // Undoes the claim together with whatever the change had written. For a refusal a new level is
    // opened next, and the id is noted again with the other result.
    rollback();
    if (performed || !m_refused)
        return Applied::Failed;
    // A refused edit is done with too: sent again, it stays refused.
    if (!begin() || noted(QStringLiteral("refused")) < 0)
        return Applied::Failed;
    return commit() ? Applied::Refused : Applied::Failed;
}

// Outcome i belongs to change i. The work stops at the first Failed, so a list shorter than the
// changes means that the rest was not tried; the batch around it is left for the caller to commit
// or roll back.
QList<InventoryStore::Outcome> InventoryStore::applyAll(const QList<QueuedChange> &changes)
{
    QList<Outcome> outcomes;
    outcomes.reserve(changes.size());
    for (qsizetype at = 0; at < changes.size();) {
        // A run of audit entries: they only ever add rows, are never
        // refused and touch nothing else, so the run goes in one savepoint.
        // Should any of it fail, it is undone and applied change by change,
        // which finds the one that fails.
        qsizetype end = at;
        while (end < changes.size() && changes.at(end).kind == QLatin1String("audit"))
            ++end;
        // The short way needs at least two entries and an open batch. It also needs a store that
        // does not queue, because applyAudit() writes its rows directly and puts nothing in the
        // outbox.
        if (end - at > 1 && m_depth > 0 && !m_queueing && applyAudit(changes.mid(at, end - at), &outcomes)) {
            at = end;
            continue;
        }
        // Covers a run that the short way did not take, and makes sure of at least one change
        // otherwise. For audit, audit, notes the first pass has end at 2; the next starts at the
        // notes, finds no audit entry, and this moves end from 2 to 3.
        end = std::max(end, at + 1);
        for (; at < end; ++at) {
            Outcome outcome;
            outcome.applied = apply(changes.at(at), &outcome.refusal);
            outcomes << outcome;
            if (outcome.applied == Applied::Failed)
                return outcomes;
        }
    }
    return outcomes;
}

// The run's changes are noted as applied with one statement per hundred,
// which gives the ones not applied before, and their entries go in with one
// statement per hundred, in the order the changes were made.
bool InventoryStore::applyAudit(const QList<QueuedChange> &changes, QList<Outcome> *outcomes)
{
    constexpr int rowsPerStatement = 100;
    // All bodies are taken apart before anything is written, so a false from here needs no
    // rollback. entries.at(i) belongs to changes.at(i).
    QList<QList<AuditEntry>> entries;
    entries.reserve(changes.size());
    for (const QueuedChange &change : changes) {
        const QJsonObject body = QJsonDocument::fromJson(change.body).object();
        QList<AuditEntry> one;
        for (const QJsonValue &value : body.value("entries").toArray()) {
            one << auditOf(value);
            // One the columns would refuse is left to apply(), which says so.
            const AuditEntry &e = one.constLast();
            if (e.action.isNull() || e.field.isNull() || e.result.isNull())
                return false;
        }
        entries << one;
    }
    if (!begin())
        return false;
    // Builds one statement for several rows by repeating the row's placeholders: two rows give
    // "(?, ?, 'applied'), (?, ?, 'applied')" between head and tail.
    const auto statement = [](const QString &head, const QString &row, int rows, const QString &tail) {
        QStringList all;
        for (int i = 0; i < rows; ++i)
            all << row;
        return head + all.join(QStringLiteral(", ")) + tail;
    };
    const QString now = timeText(QDateTime::currentDateTimeUtc());
    QSet<QString> fresh;
    for (qsizetype from = 0; from < changes.size(); from += rowsPerStatement) {
        // 250 changes make statements of 100, 100 and 50 rows. kept() looks statements up by their
        // text, so full hundreds share one prepared statement and only the remainders need others.
        const int rows = int(std::min<qsizetype>(rowsPerStatement, changes.size() - from));
        QVariantList values;
        for (qsizetype i = from; i < from + rows; ++i)
            values << changes.at(i).changeId << now;
        QSqlQuery *query = kept(statement(QStringLiteral("INSERT INTO applied (change_id, applied_at, result) VALUES "),
                                    QStringLiteral("(?, ?, 'applied')"), rows,
                                    QStringLiteral(" ON CONFLICT (change_id) DO NOTHING RETURNING change_id")),
            values);
        if (!query) {
            rollback();
            return false;
        }
        // RETURNING gives only the rows really inserted. Ids that were in applied before are
        // missing from fresh, and their entries are left out below.
        while (query->next())
            fresh.insert(query->value(0).toString());
        query->finish();
    }
    // Pointers into entries, which is not changed any more from here on. They put the new entries
    // of all changes in one row, so that the statements below can be filled across the borders
    // between changes.
    QList<const AuditEntry *> rows;
    for (qsizetype i = 0; i < changes.size(); ++i) {
        if (fresh.contains(changes.at(i).changeId)) {
            for (const AuditEntry &e : entries.at(i))
                rows << &e;
        }
    }
    for (qsizetype from = 0; from < rows.size(); from += rowsPerStatement) {
        const int count = int(std::min<qsizetype>(rowsPerStatement, rows.size() - from));
        QVariantList values;
        values.reserve(count * 13);
        for (qsizetype i = from; i < from + count; ++i) {
            const AuditEntry &e = *rows.at(i);
            // Thirteen values for each entry, in the order of the column list below and with the
            // same treatment of null as in addAuditEntries().
            values << timeText(e.time) << plainText(e.user) << plainText(e.workstation) << plainText(e.site)
                   << plainText(e.name) << textOrNull(e.mac) << plainText(e.address) << e.port << e.action << e.field
                   << nullableText(e.oldValue) << nullableText(e.newValue) << e.result;
        }
        QSqlQuery *query = kept(statement(QStringLiteral("INSERT INTO audit (done_at, os_user, workstation, site, "
                                                         "name, mac, address, port, action, field, old_value, "
                                                         "new_value, result) VALUES "),
                                    QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"), count, QString()),
            values);
        if (!query) {
            rollback();
            return false;
        }
        query->finish();
    }
    if (!commit())
        return false;
    // The outcomes are added only after the commit. After any false the caller's list is
    // untouched, and applyAll() can go through the same changes one by one.
    for (const QueuedChange &change : changes) {
        Outcome outcome;
        outcome.applied = fresh.contains(change.changeId) ? Applied::Applied : Applied::AlreadyThere;
        *outcomes << outcome;
    }
    return true;
}

// Runs the change with the writers above, inside apply()'s transaction.
// Sets m_refused (and *refusal) for an edit over a newer one.
bool InventoryStore::perform(const QueuedChange &change, Refusal *refusal)
{
    // A body that is not valid JSON gives an empty object, and each value then reads as empty or
    // 0.
    const QJsonObject body = QJsonDocument::fromJson(change.body).object();
    const QString kind = change.kind;
    const QString site = body.value("site").toString();
    const QDateTime when = timeOf(body.value("when").toString());
    // Marks the change as refused and keeps both texts, so that the user who made the edit can see
    // what it said and what stands instead.
    const auto refuse = [&](const QString &what, const QString &subject, const QString &mine, const QString &theirs) {
        m_refused = true;
        *refusal = Refusal { QDateTime::currentDateTimeUtc(), what, subject, mine, theirs };
        return false;
    };
    if (kind == QLatin1String("site"))
        return ensureSite(site) != 0;
    if (kind == QLatin1String("sightings"))
        return recordSightings(site, sightingsOf(body.value("sightings")), when);
    if (kind == QLatin1String("listed"))
        return recordListed(site, sightingsOf(body.value("sightings")), when);
    if (kind == QLatin1String("configuration") || kind == QLatin1String("backup")) {
        const Sighting as = sightingOf(body.value("as"));
        const QString mac = body.value("mac").toString();
        const QString stack = body.value("stackVersion").toString();
        const QString application = body.value("applicationVersion").toString();
        if (kind == QLatin1String("configuration"))
            return recordConfiguration(site, as, mac, stack, application, when) != 0;
        return recordBackup(site, as, mac, stack, application,
                   QByteArray::fromBase64(body.value("document").toString().toLatin1()),
                   QByteArray::fromBase64(body.value("content").toString().toLatin1()), when)
            != 0;
    }
    if (kind == QLatin1String("replacement"))
        return recordReplacement(body.value("oldMac").toString(), body.value("newMac").toString(), when) != 0;
    if (kind == QLatin1String("audit")) {
        QList<AuditEntry> entries;
        for (const QJsonValue &one : body.value("entries").toArray())
            entries << auditOf(one);
        return addAuditEntries(entries);
    }
    // The version that the edit was made over on the sender's side. If it says 3 and the record
    // here is at 4, someone else's edit came first and this one is refused. The kinds handled
    // above only record facts, which need no such check.
    const int version = body.value("version").toInt();
    // The check before the write gives the refusal its texts. A write that
    // still finds a newer version (another workstation's batch committed in
    // between) is refused with the texts read again.
    if (kind == QLatin1String("notes") || kind == QLatin1String("move") || kind == QLatin1String("forget")) {
        const QJsonObject key = body.value("controller").toObject();
        const qint64 id = controllerOfKey(key);
        const QString subject = key.value("name").toString();
        const std::optional<Controller> now = id != 0 ? controller(id) : std::nullopt;
        // A controller that is gone already counts as forgotten. Otherwise the current version is
        // passed, so an edit made by someone else does not stop it.
        if (kind == QLatin1String("forget"))
            return !now || forget(id, now->version);
        const bool notes = kind == QLatin1String("notes");
        const QString mine = notes ? body.value("notes").toString() : site;
        // Reads the record anew at each call, because the copy in now may be out of date by the
        // time a write is refused. A controller that is gone gives a null text.
        const auto theirs = [&]() {
            const std::optional<Controller> current = id != 0 ? controller(id) : std::nullopt;
            return current ? (notes ? current->notes : current->site) : QString();
        };
        if (!now || now->version != version)
            return refuse(kind, subject, mine, theirs());
        if (notes ? setNotes(id, mine, version) : moveToSite(id, site, version))
            return true;
        // The writer gave false for one of two reasons. Refused, it becomes a refusal with fresh
        // texts; otherwise it is a failure whose message is already set and which may be tried
        // again.
        return m_refused ? refuse(kind, subject, mine, theirs()) : false;
    }
    if (kind == QLatin1String("site-name") || kind == QLatin1String("site-details")) {
        // Looked up, never added: a site renamed meanwhile is not there
        // under its old name, and the edit is refused.
        const qint64 id = existingSiteId(site);
        // One path serves both kinds: mine and theirs are names for a rename and notes for the
        // details. The probe ranges are written with the notes but do not appear in a refusal.
        const bool name = kind == QLatin1String("site-name");
        const QString mine = body.value(name ? "name" : "notes").toString();
        // Goes by the id found above and not by the name, so a site that is renamed in between is
        // still found and its new name can be shown.
        const auto current = [&]() {
            std::optional<Site> found;
            for (const Site &one : sites()) {
                if (id != 0 && one.id == id)
                    found = one;
            }
            return found;
        };
        const auto theirs = [&]() {
            const std::optional<Site> now = current();
            return now ? (name ? now->name : now->notes) : QString();
        };
        const std::optional<Site> now = current();
        if (!now)
            return refuse(kind, site, mine, tr("(no site of this name now)"));
        if (now->version != version)
            return refuse(kind, site, mine, theirs());
        if (name ? renameSite(id, mine, version)
                 : setSiteDetails(id, mine, body.value("probeRanges").toString(), version))
            return true;
        return m_refused ? refuse(kind, site, mine, theirs()) : false;
    }
    // An unknown kind is a failure and not a refusal. Its id is not noted, so the change stays in
    // the sender's outbox and is not lost.
    return fail(tr("The change %1 is of an unknown kind \"%2\".").arg(change.changeId, kind));
}

namespace {

// The tables a workstation copies from the server as they are, after the
// controllers, with their columns. Nothing here holds their ids.
const QList<QPair<QString, QString>> &copiedTables()
{
    // takeFrom() depends on the form of these lists: id comes first, and in a table that belongs
    // to controllers controller_id comes second. It counts the commas to learn the number of
    // columns, so a column list must not contain any other comma.
    static const QList<QPair<QString, QString>> tables {
        { QStringLiteral("changes"), QStringLiteral("id, controller_id, what, old_value, new_value, changed_at") },
        { QStringLiteral("backups"), QStringLiteral("id, controller_id, taken_at, noted_at, digest, document") },
        { QStringLiteral("audit"),
            QStringLiteral("id, done_at, os_user, workstation, site, name, mac, address, port, action, field, "
                           "old_value, new_value, result") },
        { QStringLiteral("replacements"), QStringLiteral("id, controller_id, old_mac, new_mac, replaced_at") },
    };
    return tables;
}

// A controller's columns as both stores read and write them; id and site_id
// first, then what is copied.
const QString copiedControllerColumns = QStringLiteral(
    "site_id, mac, name, type, address, port, found, first_seen, last_seen, stack_version, "
    "application_version, last_backup, notes, version");
const QString fetchedControllerColumns = QStringLiteral("id, ") + copiedControllerColumns;
// The id and the 14 copied columns. It has to grow with the list above, or the last columns would
// not be read.
constexpr int controllerWidth = 15;
// Positions of the first seven columns in a fetched row; they have to follow the order of the
// list. A row without its id starts at FSite.
enum FetchedColumn { FId, FSite, FMac, FName, FType, FAddress, FPort };

// The values of a row read from one engine, fit for the other: a null stays
// null, an empty text stays an empty text.
QVariantList rowValues(const QSqlQuery &query, int width)
{
    QVariantList values;
    values.reserve(width);
    for (int i = 0; i < width; ++i) {
        if (query.isNull(i)) {
            // Keeps the column's type with the null, so that the value can be bound on the other
            // connection as it is.
            values << QVariant(query.value(i).metaType());
            continue;
        }
        QVariant value = query.value(i);
        if (value.metaType() == QMetaType::fromType<QString>() && value.toString().isNull())
            value = QStringLiteral("");
        values << value;
    }
    return values;
}

// Two rows' values from index `from` on, whatever engine they came from.
bool sameValues(const QVariantList &a, const QVariantList &b, int from)
{
    // Compared as text because the two engines may give the same number in different types. Null
    // and empty count as different. The second list has to be at least as long as the first.
    for (int i = from; i < a.size(); ++i) {
        if (a.at(i).isNull() != b.at(i).isNull() || a.at(i).toString() != b.at(i).toString())
            return false;
    }
    return true;
}

// The separator is a control character that names do not normally hold. Without it "ab" and "c"
// would give the same key as "a" and "bc".
QString identityOf(const QVariantList &row)
{
    return QStringList { row.at(FName).toString(), row.at(FType).toString(), row.at(FAddress).toString(),
        row.at(FPort).toString() }
        .join(QChar(0x1f));
}

} // namespace

// The file's records keep their ids: the windows and the session hold them.
// A server's site is this file's site of the same name; a server's
// controller is the one here with its MAC (or one of the MACs it had before
// a replacement), else the one without a MAC with its name, type, address
// and port. Those are brought up to the server's values; the others come in
// with new ids, above every id here, so that an id read before never comes
// to stand for another controller; the ones the server does not have go.
// The history, backups, replacements and audit log are the server's.
bool InventoryStore::takeFrom(
    InventoryStore &server, int *controllerCount, int *entryCount, bool *changed, bool *waited)
{
    // The whole copy is one transaction on this file: other readers see the old inventory until
    // the end, and any failure restores it. *changed is set only after the commit, while *waited
    // tells a full outbox apart from a real failure.
    if (waited)
        *waited = false;
    bool different = false;
    if (!begin())
        return false;
    QSqlQuery query(m_db);
    const auto failed = [&](const QString &reason) {
        rollback();
        return fail(tr("The inventory %1 cannot be written: %2").arg(m_path, reason));
    };
    QSqlQuery from(server.m_db);
    from.setForwardOnly(true);
    const auto unreadable = [&]() {
        const QString reason = from.lastError().databaseText();
        rollback();
        return fail(tr("The team inventory %1 cannot be read: %2").arg(server.m_path, reason));
    };
    // The copy replaces what is here by what the server has, and would wipe out a change that the
    // server has not received. begin() has taken the file's write lock, so no other program can
    // add one between this check and the commit.
    if (!run(query, QStringLiteral("SELECT count(*) FROM outbox")) || !query.next())
        return failed(query.lastError().databaseText());
    if (query.value(0).toInt() > 0) {
        rollback();
        if (waited)
            *waited = true;
        return fail(tr("Changes are still waiting to be sent."));
    }
    *controllerCount = 0;
    *entryCount = 0;

    // Sites, by name.
    QHash<QString, QVariantList> localSites;
    if (!run(query, QStringLiteral("SELECT id, name, notes, probe_ranges, version FROM sites")))
        return failed(query.lastError().databaseText());
    while (query.next())
        localSites.insert(query.value(1).toString(), rowValues(query, 5));
    if (!run(from, QStringLiteral("SELECT id, name, notes, probe_ranges, version FROM sites ORDER BY id")))
        return unreadable();
    QHash<qint64, qint64> siteOf; // the server's id: this file's
    QSet<qint64> keptSites;
    while (from.next()) {
        const QVariantList theirs = rowValues(from, 5);
        const auto mine = localSites.constFind(theirs.at(1).toString());
        qint64 id = 0;
        if (mine != localSites.cend()) {
            id = mine->at(0).toLongLong();
            // Index 2 skips the id, which differs between the stores, and the name, which matched
            // already. What is left is notes, probe ranges and version; equal ones cost no write
            // and do not count as a change.
            if (!sameValues(*mine, theirs, 2)) {
                different = true;
                if (!run(query,
                        QStringLiteral("UPDATE sites SET notes = ?, probe_ranges = ?, version = ? WHERE id = ?"),
                        { theirs.at(2), theirs.at(3), theirs.at(4), id }))
                    return failed(query.lastError().databaseText());
            }
        } else {
            different = true;
            if (!run(query,
                    QStringLiteral("INSERT INTO sites (name, notes, probe_ranges, version) VALUES (?, ?, ?, ?) "
                                   "RETURNING id"),
                    { theirs.at(1), theirs.at(2), theirs.at(3), theirs.at(4) })
                || !query.next())
                return failed(query.lastError().databaseText());
            id = query.value(0).toLongLong();
        }
        // Server ids mean nothing in this file. The map translates them for the controllers below,
        // and keptSites remembers which sites must not be removed at the end.
        siteOf.insert(theirs.at(0).toLongLong(), id);
        keptSites.insert(id);
    }

    // Controllers, by MAC, else by identity.
    QList<QVariantList> mine;
    QHash<QString, int> mineByMac;
    QHash<QString, QList<int>> mineByIdentity; // the ones without a MAC, oldest first
    query.setForwardOnly(true);
    if (!run(query, QStringLiteral("SELECT %1 FROM controllers ORDER BY id").arg(fetchedControllerColumns)))
        return failed(query.lastError().databaseText());
    while (query.next()) {
        mine << rowValues(query, controllerWidth);
        const QVariantList &row = mine.constLast();
        // A record is entered under its MAC or under its identity, never both. One with a MAC can
        // therefore not be matched by name and address to a controller that the server knows by a
        // different MAC.
        if (!row.at(FMac).isNull() && !row.at(FMac).toString().isEmpty())
            mineByMac.insert(row.at(FMac).toString(), int(mine.size() - 1));
        else
            mineByIdentity[identityOf(row)] << int(mine.size() - 1);
    }
    // The same query object is used for the writes that follow, so the setting made for the long
    // read is taken back.
    query.setForwardOnly(false);
    QHash<qint64, QStringList> formerMacs; // the server's controller: newest first
    // Newest first, so that the MAC a controller had most recently is tried before older ones when
    // its present one is not known here.
    if (!run(from, QStringLiteral("SELECT controller_id, old_mac FROM replacements ORDER BY id DESC")))
        return unreadable();
    while (from.next())
        formerMacs[from.value(0).toLongLong()] << from.value(1).toString();
    QList<QVariantList> theirs;
    if (!run(from, QStringLiteral("SELECT %1 FROM controllers ORDER BY id").arg(fetchedControllerColumns)))
        return unreadable();
    while (from.next())
        theirs << rowValues(from, controllerWidth);

    // The pairs are settled in memory before anything is written. A record here can be taken only
    // once, so two controllers of the server never end up in one; those left at -1 are new, and
    // those not taken are to go.
    QList<int> matched(theirs.size(), -1); // the server's row: the index in mine
    QList<int> matchOf(mine.size(), -1); // and back
    QList<bool> taken(mine.size(), false);
    for (qsizetype t = 0; t < theirs.size(); ++t) {
        const QVariantList &row = theirs.at(t);
        const QString mac = row.at(FMac).isNull() ? QString() : row.at(FMac).toString();
        int found = -1;
        if (!mac.isEmpty()) {
            // A unit replaced on another workstation has MAC B on the server and still A here. B
            // is tried first and not found, then the former A leads to the record, which keeps its
            // id and receives B.
            for (const QString &one : QStringList { mac } + formerMacs.value(row.at(FId).toLongLong())) {
                const int at = mineByMac.value(one, -1);
                if (at >= 0 && !taken.at(at)) {
                    found = at;
                    break;
                }
            }
        }
        if (found < 0) {
            for (const int at : mineByIdentity.value(identityOf(row))) {
                if (!taken.at(at)) {
                    found = at;
                    break;
                }
            }
        }
        if (found >= 0) {
            matched[t] = found;
            matchOf[found] = int(t);
            taken[found] = true;
        }
    }

    // A MAC moves from one record here to another only through a record
    // without one: the MACs stay unique at every step.
    for (qsizetype m = 0; m < mine.size(); ++m) {
        const QVariantList &row = mine.at(m);
        if (row.at(FMac).isNull())
            continue;
        // The MAC is cleared where the record is to be removed or will receive another one. A
        // record that keeps its MAC is not touched, so an unchanged inventory is not written to.
        const int t = matchOf.at(m);
        if ((t < 0 || theirs.at(t).at(FMac).toString() != row.at(FMac).toString())
            && !run(query, QStringLiteral("UPDATE controllers SET mac = NULL WHERE id = ?"), { row.at(FId) }))
            return failed(query.lastError().databaseText());
    }
    QHash<qint64, qint64> controllerOf; // the server's id: this file's
    const QString copied = QStringLiteral("site_id = ?, mac = ?, name = ?, type = ?, address = ?, port = ?, "
                                          "found = ?, first_seen = ?, last_seen = ?, stack_version = ?, "
                                          "application_version = ?, last_backup = ?, notes = ?, version = ?");
    for (qsizetype t = 0; t < theirs.size(); ++t) {
        // Dropping the id leaves the 14 values in the order of the column list, which both
        // statements below expect. The first of them is the server's site id and is replaced by
        // this file's.
        QVariantList values = theirs.at(t).mid(FSite);
        values[0] = siteOf.value(theirs.at(t).at(FSite).toLongLong());
        if (matched.at(t) >= 0) {
            const QVariantList &row = mine.at(matched.at(t));
            const qint64 id = row.at(FId).toLongLong();
            controllerOf.insert(theirs.at(t).at(FId).toLongLong(), id);
            QVariantList now = row.mid(FSite);
            // The rows as first read are compared, before any MAC was cleared. A record whose MAC
            // was cleared differs from the server's in that very value, so it is not skipped here
            // and gets its MAC back.
            if (sameValues(now, values, 0))
                continue;
            different = true;
            values << id;
            if (!run(query, QStringLiteral("UPDATE controllers SET %1 WHERE id = ?").arg(copied), values))
                return failed(query.lastError().databaseText());
        } else {
            different = true;
            // SQLite gives a new row the highest id in the table plus one. The records to be
            // removed are still there, so their ids are not given out again in this pass; removing
            // them first would allow that.
            if (!run(query,
                    QStringLiteral("INSERT INTO controllers (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                   "RETURNING id")
                        .arg(copiedControllerColumns),
                    values)
                || !query.next())
                return failed(query.lastError().databaseText());
            controllerOf.insert(theirs.at(t).at(FId).toLongLong(), query.value(0).toLongLong());
        }
    }
    *controllerCount = int(theirs.size());

    // What hangs on the controllers is the server's, and the audit log.
    // (Counted first: a table whose rows were only ever added is different
    // when it has more.)
    int before = 0;
    // Emptied before the server's rows come in, because those bring their own ids, which could
    // clash with the ones here.
    for (const auto &[table, columns] : copiedTables()) {
        if (!run(query, QStringLiteral("SELECT count(*) FROM ") + table) || !query.next())
            return failed(query.lastError().databaseText());
        before += query.value(0).toInt();
        if (!run(query, QStringLiteral("DELETE FROM ") + table))
            return failed(query.lastError().databaseText());
    }
    // Only now, after the new controllers have their ids. What referred to these records has been
    // deleted above.
    for (qsizetype m = 0; m < mine.size(); ++m) {
        if (taken.at(m))
            continue;
        different = true;
        if (!run(query, QStringLiteral("DELETE FROM controllers WHERE id = ?"), { mine.at(m).at(FId) }))
            return failed(query.lastError().databaseText());
    }
    // Sites go last: controllers refer to them without a cascade, so a site can be deleted only
    // when its controllers have been moved or removed.
    for (auto it = localSites.cbegin(); it != localSites.cend(); ++it) {
        const qint64 id = it->at(0).toLongLong();
        if (keptSites.contains(id))
            continue;
        different = true;
        if (!run(query, QStringLiteral("DELETE FROM sites WHERE id = ?"), { id }))
            return failed(query.lastError().databaseText());
    }
    int after = 0;
    for (const auto &[table, columns] : copiedTables()) {
        // Four commas in the replacements' list make five columns. Tables with a controller_id
        // need it translated; the audit log has none and is copied as it stands.
        const int width = int(columns.count(QLatin1Char(','))) + 1;
        const bool owned = columns.contains(QLatin1String("controller_id"));
        if (!run(from, QStringLiteral("SELECT %1 FROM %2 ORDER BY id").arg(columns, table)))
            return unreadable();
        QStringList marks;
        for (int i = 0; i < width; ++i)
            marks << QStringLiteral("?");
        const QString insert
            = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns, marks.join(QStringLiteral(", ")));
        while (from.next()) {
            QVariantList values = rowValues(from, width);
            if (owned) {
                const auto local = controllerOf.constFind(values.at(1).toLongLong());
                // The controllers were read earlier, so a row may belong to one that the server
                // got since. It has no record here to refer to and is left out of this copy.
                if (local == controllerOf.cend())
                    continue;
                values[1] = *local;
            }
            if (!run(query, insert, values))
                return failed(query.lastError().databaseText());
            ++after;
            if (table == QLatin1String("audit"))
                ++*entryCount;
        }
    }
    if (!commit())
        return false;
    // Differences in sites and controllers were noted on the way; for the copied tables the number
    // of rows decides. 40 rows before and 41 after count as a change even if no controller
    // differs, as when only the audit log has grown.
    if (changed)
        *changed = different || after != before;
    return true;
}
