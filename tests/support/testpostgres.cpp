/*
 * Makes, fills and drops databases on the PostgreSQL server that the environment names, and stops
 * or restarts that server through a helper script. Calls that run SQL go through withConnection,
 * which opens a connection for that one call and closes it again, so none is kept between calls.
 * freshDatabase and dropDatabase connect to the server's own URL, while execute connects to the
 * database it is given. A failure comes back as false or an empty optional, with the reason in
 * *error.
 */
#include "testpostgres.h"

#include "inventory/teamserver.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <atomic>

namespace TestPostgres {

namespace {

    // Runs fn on a connection of its own to the database of url.
    template <typename Fn> bool withConnection(const QString &url, QString *error, Fn fn)
    {
        // Counted atomically, so two calls never share a connection name; addDatabase with a name
        // already in use would replace that connection.
        static std::atomic<int> serial { 0 };
        const QString name = QStringLiteral("test-postgres-%1").arg(++serial);
        bool ok = false;
        {
            // db and query live in this inner block because removeDatabase must run only after the
            // last objects using the connection are gone.
            QString message;
            const std::optional<TeamServer> server = TeamServer::parse(url, &message);
            if (!server) {
                *error = message;
                return false;
            }
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            server->configure(db);
            if (!db.open()) {
                *error = QStringLiteral("%1 does not answer: %2").arg(url, db.lastError().text());
            } else {
                QSqlQuery query(db);
                ok = fn(query);
                if (!ok)
                    *error = query.lastError().text();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return ok;
    }

} // namespace

QString url()
{
    return qEnvironmentVariable("VERDALINE_TEST_POSTGRES");
}

QString notSetReason()
{
    return QStringLiteral(
        "VERDALINE_TEST_POSTGRES is not set: scripts/test starts a PostgreSQL server and sets it");
}

std::optional<QString> freshDatabase(QString *error)
{
    // With process id 4120 the first call makes case_4120_1 and the second case_4120_2.
    static std::atomic<int> serial { 0 };
    // Made of this process's id and a counter only: no outside text.
    const QString name = QStringLiteral("case_%1_%2").arg(QCoreApplication::applicationPid()).arg(++serial);
    QString message;
    const std::optional<TeamServer> server = TeamServer::parse(url(), &message);
    if (!server) {
        *error = message;
        return std::nullopt;
    }
    // A database left by an earlier process with the same id is dropped first. A failed statement
    // stops the rest.
    const bool made = withConnection(url(), error, [&name](QSqlQuery &query) {
        return query.exec(QStringLiteral("SET client_min_messages = warning"))
            && query.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name))
            && query.exec(QStringLiteral("CREATE DATABASE %1").arg(name));
    });
    if (!made)
        return std::nullopt;
    return server->withDatabase(name).url();
}

bool dropDatabase(const QString &databaseUrl, QString *error)
{
    QString message;
    const std::optional<TeamServer> server = TeamServer::parse(databaseUrl, &message);
    if (!server) {
        *error = message;
        return false;
    }
    // Only the name is taken from the URL: PostgreSQL refuses to drop the database a session is
    // connected to, so the server's own URL is used.
    const QString name = server->database();
    return withConnection(url(), error, [&name](QSqlQuery &query) {
        return query.exec(QStringLiteral("SET client_min_messages = warning"))
            && query.exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name));
    });
}

bool execute(const QString &databaseUrl, const QStringList &statements, QString *error)
{
    return withConnection(databaseUrl, error, [&statements](QSqlQuery &query) {
        // Stops at the first failure; earlier statements keep their effect unless the list itself
        // opened a transaction.
        for (const QString &statement : statements) {
            if (!query.exec(statement))
                return false;
        }
        return true;
    });
}

namespace {

    bool control(const QString &what, QString *error)
    {
        const QString script = qEnvironmentVariable("VERDALINE_TEST_POSTGRES_CONTROL");
        if (script.isEmpty()) {
            *error = QStringLiteral("VERDALINE_TEST_POSTGRES_CONTROL is not set");
            return false;
        }
        QProcess helper;
        helper.setProcessChannelMode(QProcess::MergedChannels);
        helper.start(QStringLiteral("bash"), { script, what });
        // Merged channels put the script's error output into the message too.
        if (!helper.waitForFinished(60000) || helper.exitStatus() != QProcess::NormalExit
            || helper.exitCode() != 0) {
            *error = QStringLiteral("%1 %2 failed: %3")
                         .arg(script, what, QString::fromLocal8Bit(helper.readAll()));
            return false;
        }
        return true;
    }

} // namespace

bool halt(QString *error)
{
    return control(QStringLiteral("halt"), error);
}

bool resume(QString *error)
{
    return control(QStringLiteral("resume"), error);
}

} // namespace TestPostgres
