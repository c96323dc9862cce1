#pragma once

#include "fleet/applyaudit.h"
#include "fleet/profileapply.h"
#include "fleet/stagedrun.h"
#include "state/controllerrecord.h"
#include "state/saveddevice.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

// Gives many controllers a new password, with no window: one controller
// alone first, then the rest `jobs` at a time, stopping at the first
// failure. Each change goes through the configuration window's password
// change (the request with the current password, judged by its rules); an
// accepted change updates the settings table and saves the settings file
// exactly as the password window does, and is then checked with a login
// with the new password (and its logout). Only that login makes "applied
// and verified".
//
// The current password of each controller is the one saved for it in the
// settings table as the run began, else the default password. A controller
// whose current password already is the new one is sent no change; it is
// "no change" only when a login with the new password is accepted, else it
// failed. The new one (as PasswordChange::checkEntry gives
// it) is held only in memory; it never appears in a result, a reason or an
// audit entry.
class PasswordRotation : public QObject
{
    Q_OBJECT

public:
    using Controller = ControllerRecord;
    using Result = ProfileApply::Result;
    using Outcome = ProfileApply::Outcome;

    // settings is the settings table, updated as changes are accepted and
    // saved into dataDir after each; it must outlive the rotation.
    PasswordRotation(QList<Controller> controllers, QString newPassword, StagedRun::NewFetch newFetch,
        SavedDeviceTable &settings, const QString &dataDir, const QString &defaultPassword, int jobs,
        QObject *parent = nullptr);
    ~PasswordRotation() override;

    // Call once; finished() follows.
    void start();
    void cancel();

    const QList<Controller> &controllers() const;
    QList<Outcome> outcomes() const;
    bool isFinished() const;
    int count(Result result) const;

    // One entry per controller, field "password", both values masked; the
    // result keeps its reason, as an apply's entries do.
    QList<InventoryStore::AuditEntry> auditEntries(const QStringList &sites, const ApplyAudit::Who &who) const;

signals:
    void controllerFinished(int index);
    void finished();

private:
    struct State;
    static QCoro::Task<bool> rotate(std::shared_ptr<State> state, int index, HttpFetch &fetch);
    void ended();

    std::shared_ptr<State> m_state;
    std::unique_ptr<StagedRun> m_run;
};
