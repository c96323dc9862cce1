#include "platform/qtservices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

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

namespace {

bool isWritableDir(const QString &dir)
{
    QTemporaryFile probe(dir + QStringLiteral("/.verdaline-write-test-XXXXXX"));
    return probe.open();
}

} // namespace

QtAppPaths::QtAppPaths()
{
    const QString own = QCoreApplication::applicationDirPath();
    if (!own.isEmpty() && isWritableDir(own)) {
        m_dir = own;
        return;
    }
    m_dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(m_dir);
}
