#pragma once

#include "device/controllerclient.h"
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
// failure unless keepGoing (a failure of the first always stops the run).
// Each change goes through the configuration window's password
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
//
// The check (startCheck(), instead of start()) changes nothing: each
// controller gets a login with its current password and, when it answered,
// the logout, all `jobs` at a time; checks() then says which password each
// was tried with and how the login ended.
//
// A controller the list gives without a name or MAC (an address the
// inventory does not know) is named in the audit by what its accepted login
// reply gave, if any login of the run was accepted.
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

    // Where a controller's current password comes from.
    enum class PasswordSource { Saved, Default };
    // How the check's login ended.
    enum class CheckResult { Pending, Accepted, Refused, NotReachable };
    struct Check
    {
        PasswordSource source = PasswordSource::Default;
        CheckResult result = CheckResult::Pending;
        QString reason; // when not reachable
    };

    // Before start(): go on after a failure of a controller other than the first.
    void setKeepGoing(bool keepGoing);

    // Call one of the two, once; finished() follows.
    void start();
    void startCheck();
    void cancel();

    const QList<Controller> &controllers() const;
    QList<Outcome> outcomes() const;
    bool isFinished() const;
    int count(Result result) const;
    // After startCheck(): one per controller.
    QList<Check> checks() const;
    // The controller as the run knows it: the listed name and MAC, else those
    // its accepted login reply gave (empty when none was accepted).
    Controller identified(int index) const;

    static QString passwordSourceText(PasswordSource source);
    static QString checkResultText(CheckResult result);

    // One entry per controller, field "password", both values masked; the
    // result keeps its reason, as an apply's entries do.
    QList<InventoryStore::AuditEntry> auditEntries(const QStringList &sites, const ApplyAudit::Who &who) const;

signals:
    void controllerFinished(int index);
    void finished();

private:
    struct State;
    static QCoro::Task<bool> rotate(std::shared_ptr<State> state, int index, HttpFetch &fetch);
    static QCoro::Task<bool> check(std::shared_ptr<State> state, int index, HttpFetch &fetch);
    static void noteLogin(State &s, int index, const ControllerClient::Login &login);
    // A login with the session's password and, when it was answered, the
    // logout; an accepted login names the controller (noteLogin).
    static QCoro::Task<ControllerClient::Login> logInAndOut(
        State &s, int index, HttpFetch &fetch, DeviceSession &session);
    void run(bool checking);
    void ended();

    std::shared_ptr<State> m_state;
    std::unique_ptr<StagedRun> m_run;
};
