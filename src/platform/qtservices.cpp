#include "platform/qtservices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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
}

bool QtInstanceGuard::tryAcquire()
{
    return m_lock->isLocked() || m_lock->tryLock(0);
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
    if (!programDir.isEmpty()) {
        const QDir own(programDir);
        for (const QString &name : dataFileNames()) {
            if (QFileInfo(own.filePath(name)).isFile())
                return programDir;
        }
    }
    return userDataDir;
}
