#pragma once

#include "inventory/teamsync.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

// The window program's link to the team server. The exchanges
// (TeamSync::run()) run on a worker thread of their own, each with its own
// connections to the workstation's file and to the server, so the window
// never waits for the server: it records in its file and goes on.
//
// Every interval (and at once after start()) the worker sends what waits
// and fetches the team's records; sendSoon() asks for an exchange shortly
// after the window recorded something, so that it reaches the team at once
// rather than at the next interval. When the server cannot be reached,
// offline() is emitted once with the line ("Team inventory: offline
// since 10:42, 37 changes waiting"); the link keeps trying, and online() is
// emitted once when the server answers again and the waiting changes went
// through. Edits the server refused come with refused(), each once. Any
// other error of a server that answered (a newer schema, a permission
// denied, a change it could not apply) comes with failed(), once until an
// exchange goes through again. passwordNeeded() asks the window for the
// password (kept in memory only, setPassword()).
class TeamLink : public QObject
{
    Q_OBJECT

public:
    // localPath: the workstation's inventory file; url: the team server.
    TeamLink(const QString &localPath, const QString &url, QObject *parent = nullptr);
    // Waits for an exchange under way to end.
    ~TeamLink() override;

    void start(int intervalMs = defaultIntervalMs);
    void setPassword(const QString &password);
    // Starts an exchange now unless one is under way.
    void syncNow();
    // Starts an exchange within sendSoonMs; calls in between are one
    // exchange. One under way then is followed by another once it ends.
    void sendSoon();
    bool isOffline() const { return m_offlineSince.isValid(); }
    // Since when the server has not answered; null while it answers.
    QDateTime offlineSince() const { return m_offlineSince; }

    // "Team inventory: offline since 10:42, 37 changes waiting", in the
    // local time's hours and minutes.
    static QString offlineLine(const QDateTime &since, int waiting);

    static constexpr int defaultIntervalMs = 30000;
    static constexpr int sendSoonMs = 250;

signals:
    void offline(const QString &line);
    void online();
    void refused(const QList<InventoryStore::Refusal> &refusals);
    void passwordNeeded(const QString &url);
    // The server answered but the exchange stopped: why (never the password).
    void failed(const QString &error);
    // After every exchange (tests wait for it).
    void exchanged(const TeamSync::Report &report);

private:
    void ended(const TeamSync::Report &report);

    QString m_localPath;
    QString m_url;
    QString m_password;
    QThread m_thread;
    QObject *m_worker = nullptr; // lives on m_thread
    QTimer m_timer;
    QTimer m_soon;
    bool m_busy = false;
    bool m_again = false; // sendSoon() while an exchange was under way
    QString m_failure; // the error failed() told last
    bool m_askedForPassword = false;
    QDateTime m_offlineSince;
};

Q_DECLARE_METATYPE(TeamSync::Report)
