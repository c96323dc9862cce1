/*
 * Turns a team server's URL into its checked parts, writes them back as a URL and hands them to a
 * database connection. parse() splits the raw text at its separators first and decodes each piece
 * afterwards, so an encoded separator stays part of a name. Its refusals quote the URL through
 * shown(), which masks parts of it. url() and configure() check nothing again and rely on what
 * parse() let through.
 */
#include "inventory/teamserver.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QUrl>

namespace {

const QStringList &sslModes()
{
    static const QStringList modes { QStringLiteral("disable"), QStringLiteral("allow"),
        QStringLiteral("prefer"), QStringLiteral("require"), QStringLiteral("verify-ca"),
        QStringLiteral("verify-full") };
    return modes;
}

QString decoded(const QString &part)
{
    return QUrl::fromPercentEncoding(part.toUtf8());
}

QString encoded(const QString &part)
{
    // Percent-encoding leaves only ASCII, so Latin-1 loses nothing. "/", ":", "@" and "?" inside a
    // name are encoded and cannot pass for separators.
    return QString::fromLatin1(QUrl::toPercentEncoding(part));
}

// The URL as a message may repeat it: whatever could be a password (after
// a colon before the user's "@", a port that is no number, a password in
// the query) is left out. Without a scheme the text is taken as the
// authority and what follows it.
QString shown(const QString &url)
{
    const qsizetype scheme = url.indexOf(QLatin1String("://"));
    const qsizetype start = scheme < 0 ? 0 : scheme + 3;
    QString rest = url.mid(start);
    QString query;
    if (const qsizetype q = rest.indexOf(QLatin1Char('?')); q >= 0) {
        query = rest.mid(q);
        rest.truncate(q);
    }
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    QString authority = slash < 0 ? rest : rest.left(slash);
    const QString path = slash < 0 ? QString() : rest.mid(slash);
    // The last "@" divides user from host, so "ann:p@w@db" still has all of "p@w" on the user's
    // side, where it is masked.
    const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
    QString user = at < 0 ? QString() : authority.left(at);
    QString host = at < 0 ? authority : authority.mid(at + 1);
    if (const qsizetype colon = user.indexOf(QLatin1Char(':')); colon >= 0)
        user = user.left(colon) + QStringLiteral(":***");
    // Without an "@" the whole authority arrives here: "ann:pw" becomes "ann:***", while "db:5432"
    // stays as it is.
    if (const qsizetype colon = host.lastIndexOf(QLatin1Char(':')); colon >= 0) {
        bool number = false;
        host.mid(colon + 1).toInt(&number);
        if (!number)
            host = host.left(colon) + QStringLiteral(":***");
    }
    authority = at < 0 ? host : user + QLatin1Char('@') + host;
    // The whole query goes, so "?sslmode=require&password=x" is shown as "?***".
    if (query.contains(QLatin1String("password"), Qt::CaseInsensitive))
        query = QStringLiteral("?***");
    return url.left(start) + authority + path + query;
}

QString passwordRefusal()
{
    return TeamServer::tr(
        "The team server's URL must not hold a password: it would be kept in the shell's history and in "
        "the settings. Put it in ~/.pgpass, or give it when asked.");
}

} // namespace

bool TeamServer::isServerUrl(const QString &text)
{
    return text.startsWith(QLatin1String("postgresql://")) || text.startsWith(QLatin1String("postgres://"));
}

std::optional<TeamServer> TeamServer::parse(const QString &url, QString *message)
{
    // Writes through message without a check, so the caller must pass a valid pointer.
    const auto refuse = [&](const QString &why) {
        *message = why;
        return std::optional<TeamServer>();
    };
    const QString usage
        = tr("A team server is named as postgresql://USER@HOST[:PORT]/DB, not \"%1\".").arg(shown(url));
    if (!isServerUrl(url))
        return refuse(usage);
    QString rest = url.mid(url.indexOf(QLatin1String("://")) + 3);
    QString query;
    if (const qsizetype q = rest.indexOf(QLatin1Char('?')); q >= 0) {
        query = rest.mid(q + 1);
        rest.truncate(q);
    }
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    // The search runs backwards from the first slash, or from the end when there is none, so an
    // "@" in the database name is not taken for the user's.
    const qsizetype at = rest.lastIndexOf(QLatin1Char('@'), slash < 0 ? -1 : slash);
    // A password is refused before anything else, whatever else is wrong.
    if (at >= 0 && rest.left(at).contains(QLatin1Char(':')))
        return refuse(passwordRefusal());
    for (const QString &pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        // The key is decoded before it is compared, so "pass%77ord=x" is caught too. Without a "="
        // indexOf() gives -1 and left(-1) the whole pair, which catches a bare "password".
        if (decoded(pair.left(pair.indexOf(QLatin1Char('=')))) == QLatin1String("password"))
            return refuse(passwordRefusal());
    }
    if (slash < 0 || at < 0)
        return refuse(usage);
    const QString userInfo = rest.left(at);
    const QString hostPort = rest.mid(at + 1, slash - at - 1);
    TeamServer server;
    server.m_database = decoded(rest.mid(slash + 1));
    server.m_user = decoded(userInfo);
    QString host = hostPort;
    // "db:5433" gives host "db" and port 5433, and "db" keeps the default port. "db:" is refused,
    // as an empty port is no number.
    if (const qsizetype colon = hostPort.lastIndexOf(QLatin1Char(':')); colon >= 0) {
        bool ok = false;
        const int port = hostPort.mid(colon + 1).toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            return refuse(tr("The team server's port must be a number from 1 to 65535, not \"%1\".")
                              .arg(hostPort.mid(colon + 1)));
        server.m_port = port;
        host = hostPort.left(colon);
    }
    // Decoded only after the port is cut off and the slash found, which lets a socket folder
    // written "%2Frun" become "/run".
    server.m_host = decoded(host);
    if (server.m_user.isEmpty() || server.m_host.isEmpty() || server.m_database.isEmpty()
        || server.m_database.contains(QLatin1Char('/')))
        return refuse(usage);
    if (!query.isEmpty()) {
        // Empty pairs are kept here, so a trailing "&" is refused as an unknown key. A bare
        // "sslmode" has a null value, which is not in the list. When sslmode is repeated, the last
        // one counts.
        for (const QString &pair : query.split(QLatin1Char('&'))) {
            const qsizetype eq = pair.indexOf(QLatin1Char('='));
            const QString key = decoded(pair.left(eq));
            const QString value = eq < 0 ? QString() : decoded(pair.mid(eq + 1));
            if (key != QLatin1String("sslmode"))
                return refuse(
                    tr("The team server's URL takes only sslmode after \"?\", not \"%1\".").arg(key));
            if (!sslModes().contains(value))
                return refuse(tr("sslmode is one of %1, not \"%2\".")
                                  .arg(sslModes().join(QStringLiteral(", ")), value));
            server.m_sslMode = value;
        }
    }
    return server;
}

TeamServer TeamServer::withDatabase(const QString &database) const
{
    // The name is taken as plain text, not percent-encoded, and is not checked; url() encodes it.
    TeamServer other = *this;
    other.m_database = database;
    return other;
}

QString TeamServer::url() const
{
    // Both values go into one arg() call: an encoded name may hold "%2F", and a second, chained
    // arg() would take its "%2" for a place marker. Default port and sslmode are left out below,
    // and parse() fills them in again.
    QString text = QStringLiteral("postgresql://%1@%2").arg(encoded(m_user), encoded(m_host));
    if (m_port != defaultPort)
        text += QLatin1Char(':') + QString::number(m_port);
    text += QLatin1Char('/') + encoded(m_database);
    if (m_sslMode != QLatin1String("prefer"))
        text += QStringLiteral("?sslmode=") + m_sslMode;
    return text;
}

void TeamServer::configure(QSqlDatabase &db) const
{
    // Must run before the connection is opened, as an open connection does not take up new
    // settings.
    db.setHostName(m_host);
    db.setPort(m_port);
    db.setUserName(m_user);
    db.setDatabaseName(m_database);
    // Both values come from the lists above, never from outside text.
    db.setConnectOptions(
        QStringLiteral("sslmode=%1;connect_timeout=%2").arg(m_sslMode).arg(connectTimeoutSeconds));
}
