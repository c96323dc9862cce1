#pragma once

#include "platform/services.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStringList>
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
// crashed instance is taken over. The holder listens on a local socket named
// after the lock (the lock's path + ".socket", reachable by the same user
// only); a later start connects and writes "show".
class QtInstanceGuard : public InstanceGuard
{
public:
    explicit QtInstanceGuard(const QString &lockFilePath = QString());
    ~QtInstanceGuard() override;
    bool tryAcquire() override;
    bool askRunningToShow() override;
    void listenForShow(std::function<void()> show) override;

    QString socketName() const { return m_socketName; }

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_socketName;
    std::unique_ptr<QLocalServer> m_server;
};

// Where the data files live. A copy of the program whose own folder already
// holds one of the data files keeps using that folder (a portable copy, and
// every install made before the per-user folder was used). Otherwise the
// files live in the per-user data folder from the start, so nothing is ever
// written beside a binary in a build tree or into a system folder.
class QtAppPaths : public AppPaths
{
public:
    // The program's folder and the per-user data folder of this system.
    QtAppPaths();
    // The same rule with given folders; the per-user folder is created when
    // it is chosen and missing.
    QtAppPaths(const QString &programDir, const QString &userDataDir);
    QString dataDir() const override { return m_dir; }

    // The files whose presence marks a folder as the program's data folder.
    static QStringList dataFileNames();
    static QString choose(const QString &programDir, const QString &userDataDir);

private:
    QString m_dir;
};
