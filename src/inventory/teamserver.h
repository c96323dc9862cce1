#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

class QSqlDatabase;

// A team's inventory server (PostgreSQL), named by a URL:
//
//   postgresql://USER@HOST[:PORT]/DB[?sslmode=MODE]
//
// "postgres://" is read the same. USER, HOST and DB may be percent-encoded;
// a HOST that starts with "/" (written %2F...) is the folder of the server's
// socket. PORT defaults to 5432. MODE is libpq's sslmode: disable, allow,
// prefer (the default), require, verify-ca or verify-full.
//
// The URL never carries a password: one with a password in it is refused,
// because it would end up in shell histories and in the settings. libpq
// reads the password from the user's ~/.pgpass (or PGPASSFILE) itself when
// none is given; else the program asks for it and keeps it in memory only.
class TeamServer
{
    Q_DECLARE_TR_FUNCTIONS(TeamServer)

public:
    // Whether text names a server rather than a file.
    static bool isServerUrl(const QString &text);
    // The server the URL names; nothing, with the reason in *message, when it
    // is not such a URL or carries a password.
    static std::optional<TeamServer> parse(const QString &url, QString *message);

    QString user() const { return m_user; }
    QString host() const { return m_host; }
    int port() const { return m_port; }
    QString database() const { return m_database; }
    QString sslMode() const { return m_sslMode; }

    // The same server with another database (tests make one per case).
    TeamServer withDatabase(const QString &database) const;
    // The URL, written the way parse() reads it.
    QString url() const;
    // Sets the connection's driver options (host, port, user, database,
    // sslmode and a connect time-out); the password is the caller's.
    void configure(QSqlDatabase &db) const;

    static constexpr int defaultPort = 5432;
    static constexpr int connectTimeoutSeconds = 5;

private:
    QString m_user;
    QString m_host;
    int m_port = defaultPort;
    QString m_database;
    QString m_sslMode = QStringLiteral("prefer");
};
