#pragma once

#include "platform/services.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QRandomGenerator>
#include <memory>

class QtClock : public Clock
{
public:
    QtClock() { m_started.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 monotonicMs() const override { return m_started.elapsed(); }

private:
    QElapsedTimer m_started;
};

// Seeded from the clock, as the endurance test expects a new series each run.
class QtRandom : public Random
{
public:
    QtRandom();
    double next() override { return m_generator.generateDouble(); }

private:
    QRandomGenerator m_generator;
};

// A lock file in the per-user runtime (or temp) folder, tried without waiting.
// The lock is held until this object is destroyed; a stale lock left by a
// crashed instance is taken over.
class QtInstanceGuard : public InstanceGuard
{
public:
    explicit QtInstanceGuard(const QString &lockFilePath = QString());
    bool tryAcquire() override;

private:
    std::unique_ptr<QLockFile> m_lock;
};

// The program's own folder when it is writable, else the per-user data
// folder (created when missing).
class QtAppPaths : public AppPaths
{
public:
    QtAppPaths();
    explicit QtAppPaths(const QString &fixedDir) : m_dir(fixedDir) {}
    QString dataDir() const override { return m_dir; }

private:
    QString m_dir;
};
