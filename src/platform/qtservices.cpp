/*
 * Seeds the random numbers, keeps the program to one instance and picks the data folder. For the
 * instance, tryAcquire takes the lock file; the holder then serves a local socket through
 * listenForShow, and a start that didn't get the lock writes one line to it through
 * askRunningToShow. Both sides build the socket's name from the lock path, so they must use the
 * same path.
 */
#include "platform/qtservices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

QtRandom::QtRandom()
    : m_generator(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()))
{
}

QtInstanceGuard::QtInstanceGuard(const QString &lockFilePath)
{
    QString path = lockFilePath;
    if (path.isEmpty()) {
        QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (dir.isEmpty())
            dir = QDir::tempPath();
        path = dir + QStringLiteral("/verdaline-admin.lock");
    }
    m_lock = std::make_unique<QLockFile>(path);
    m_lock->setStaleLockTime(0); // only a dead owner's lock is stale
    m_socketName = path + QStringLiteral(".socket");
}

QtInstanceGuard::~QtInstanceGuard()
{
    if (m_server)
        m_server->close();
}

bool QtInstanceGuard::tryAcquire()
{
    // isLocked is asked first, so a repeated call by the holder answers true without trying the
    // lock again.
    return m_lock->isLocked() || m_lock->tryLock(0);
}

bool QtInstanceGuard::askRunningToShow()
{
    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write("show\n");
    // The waits do the socket's work themselves, so this needs no running event loop.
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return sent;
}

void QtInstanceGuard::listenForShow(std::function<void()> show)
{
    // Without the lock, removeServer below would take the socket away from the instance that is
    // running.
    if (!m_lock->isLocked())
        return;
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock: a socket file left there belongs to a dead instance.
    QLocalServer::removeServer(m_socketName);
    if (!m_server->listen(m_socketName)) {
        m_server.reset();
        return; // a second start then only shows its message
    }
    QLocalServer *server = m_server.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [server, show] {
        while (QLocalSocket *client = server->nextPendingConnection()) {
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            QObject::connect(client, &QLocalSocket::readyRead, client, [client, show] {
                // One short line; anything longer is not ours.
                if (client->bytesAvailable() > 64) {
                    client->abort();
                    return;
                }
                // A line may arrive in pieces: "sh" alone waits here for the next readyRead, and
                // "show" is acted on once its newline is in.
                if (!client->canReadLine())
                    return;
                const QByteArray line = client->readLine().trimmed();
                client->disconnectFromServer();
                if (line == "show" && show)
                    show();
            });
        }
    });
}

QtAppPaths::QtAppPaths()
    : QtAppPaths(QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
{
}

QtAppPaths::QtAppPaths(const QString &programDir, const QString &userDataDir)
    : m_dir(choose(programDir, userDataDir))
{
    if (m_dir == userDataDir && !m_dir.isEmpty())
        QDir().mkpath(m_dir);
}

QStringList QtAppPaths::dataFileNames()
{
    return { QStringLiteral("remotedevices.dat"), QStringLiteral("OBAdmin.dat"),
        QStringLiteral("VerdalineAdmin.ini") };
}

QString QtAppPaths::choose(const QString &programDir, const QString &userDataDir)
{
    // An empty programDir is skipped because QDir would read it as the current directory.
    // Otherwise one marker file is enough: with only OBAdmin.dat present, programDir is chosen.
    if (!programDir.isEmpty()) {
        const QDir own(programDir);
        for (const QString &name : dataFileNames()) {
            if (QFileInfo(own.filePath(name)).isFile())
                return programDir;
        }
    }
    return userDataDir;
}
