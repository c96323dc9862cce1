#pragma once

#include <QDateTime>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTime>
#include <functional>

// Small seams for the world outside the program.

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QTime timeOfDay() const { return now().time(); }
    // Milliseconds on a clock that only moves forward (not the time of day):
    // for measuring how long something took, across midnight and clock changes.
    virtual qint64 monotonicMs() const = 0;
};

class Random
{
public:
    virtual ~Random() = default;
    // A number in [0, 1).
    virtual double next() = 0;
};

// Opens a URL with the desktop's default handler; true when that worked.
class Shell
{
public:
    virtual ~Shell() = default;
    virtual bool openUrl(const QString &url) = 0;
};

class Screen
{
public:
    virtual ~Screen() = default;
    virtual QSize size() const = 0;
    // The part of the screen that windows may use (without panels and docks).
    virtual QRect availableArea() const { return QRect(QPoint(0, 0), size()); }
};

// Refuses a second running instance of the program.
class InstanceGuard
{
public:
    virtual ~InstanceGuard() = default;
    // True when this process now holds the lock; false when another instance
    // holds it. Never waits.
    virtual bool tryAcquire() = 0;
    // A later start asks the instance that holds the lock to bring its window
    // forward. True when that instance took the request; waits a second at
    // most.
    virtual bool askRunningToShow() = 0;
    // While this process holds the lock, each such request calls show (on the
    // user-interface thread).
    virtual void listenForShow(std::function<void()> show) = 0;
};

// Where the program keeps its data files.
class AppPaths
{
public:
    virtual ~AppPaths() = default;
    virtual QString dataDir() const = 0;
    QString filePath(const QString &name) const { return dataDir() + QLatin1Char('/') + name; }
};
