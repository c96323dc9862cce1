#pragma once

#include "fleet/drift.h"
#include "inventory/inventorystore.h"
#include "platform/httpfetch.h"
#include "state/saveddevice.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include <QCoro/QCoroTask>

// Checks many controllers of the inventory for changes since a backup, side
// by side, with no window: for each controller that has a backup it sends
// exactly the login the backup sends (the configuration is the login's
// reply), compares the configuration with the backup (Drift) and, when the
// controller answered, sends the backup's logout. A controller without a
// backup is "No backup" and nothing is sent to it.
//
// The password of each controller is the one saved for it in the settings
// table, else the default password, as the backup finds it. No password is
// kept in an outcome or an audit entry.
//
// At most `jobs` controllers are in progress at once, each on a fetch
// instance of its own made with newFetch. cancel() abandons the requests
// under way and starts no more; the controllers not checked then are
// reported as cancelled. Destroying the check cancels it. The check does not
// write to the inventory: auditEntries() gives what its caller records.
class DriftCheck : public QObject
{
    Q_OBJECT

public:
    using NewFetch = std::function<std::unique_ptr<HttpFetch>()>;

    struct Target
    {
        InventoryStore::Controller controller;
        QByteArray backup; // the document; empty: no backup
    };

    struct Outcome
    {
        bool finished = false;
        bool read = false; // the comparison in result holds
        bool cancelled = false; // nothing was learned: not part of the audit log
        QString reason; // why not, as the backup would tell it
        Drift::Result result;

        // The result's words, or the reason.
        QString text() const { return read ? result.text() : reason; }
    };

    static constexpr int defaultJobs = 8;
    static constexpr int maxJobs = 32;

    DriftCheck(QList<Target> targets, NewFetch newFetch, const SavedDeviceTable &saved,
        const QString &defaultPassword, int jobs = defaultJobs, QObject *parent = nullptr);
    ~DriftCheck() override;

    // The targets of controllers, each with its newest backup from store.
    static QList<Target> targetsOf(InventoryStore &store, const QList<InventoryStore::Controller> &controllers);

    // Starts the check; finished() follows, also for an empty list. Once.
    void start();
    void cancel();

    int total() const;
    int done() const;
    // Controllers that could not be read (cancelled ones included).
    int notRead() const;
    // Controllers that were read and differ from their backup.
    int changed() const;
    bool isFinished() const;
    bool isCancelled() const;
    const QList<Target> &targets() const;
    QList<Outcome> outcomes() const;

    // What the audit log keeps of one controller's check (action "drift"):
    // one entry per changed field with the backup's value as old and the
    // live one as new, result "changed"; else one entry with the field "-"
    // and the result "same", "no backup" or "not read: <reason>". Nothing
    // for a controller the check was cancelled before it learned anything.
    static QList<InventoryStore::AuditEntry> auditEntries(const Target &target, const Outcome &outcome,
        const QDateTime &when, const QString &user, const QString &workstation);

signals:
    void controllerFinished(int index);
    void finished();

private:
    struct State;
    static QCoro::Task<> worker(std::shared_ptr<State> state);
    static QCoro::Task<Outcome> check(State &state, HttpFetch &fetch, int index);
    static void finish(State &state);

    std::shared_ptr<State> m_state;
};

// The check's own texts.
namespace DriftCheckMessages {
QString cancelled();
QString backupUnreadable(const QString &reason);
} // namespace DriftCheckMessages
