#pragma once

#include "fleet/profile.h"
#include "fleet/stagedrun.h"
#include "state/configsnapshot.h"
#include "state/controllerrecord.h"
#include "state/saveddevice.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

// Applies a profile to many controllers, with no window, in two steps the
// caller starts one after the other.
//
// The preview reads each controller (the login the configuration window
// sends, then its logout), `jobs` at a time, and compares it with the
// profile field by field: a controller that already matches has nothing to
// do, one that cannot be read keeps the reason.
//
// The apply then works on the controllers the preview found different:
// one alone first; when it fails, or does not answer after its restart,
// nothing more is sent. Then the rest, `jobs` at a time, stopping at the
// first failure unless keepGoing. Each controller gets exactly the update of
// the configuration window for the profile's fields, planned against the
// configuration the preview read (the login, the requests in the window's
// order, the restart and the wait when a request takes one, or else the
// logout), then a read-back (login, logout) that checks every field sent.
// Only a read-back that shows every value makes "applied and verified".
//
// The password of each controller is the one saved for it in the settings
// table (by type and name), else the default password, as the backup uses
// them; no password is ever part of a result.
class ProfileApply : public QObject
{
    Q_OBJECT

public:
    using Controller = ControllerRecord;

    static constexpr int requestTimeout = 12;
    static constexpr int defaultJobs = 8;
    static constexpr int maxJobs = 32;

    // One field of one controller: what it holds and what the profile wants.
    struct FieldChange
    {
        Profile::Field field;
        QString live;
        QString wanted;
    };

    struct Preview
    {
        bool finished = false;
        bool readable = false;
        QString reason; // why it could not be read
        ConfigSnapshot live;
        QList<FieldChange> changes; // empty when readable: no change
        bool needsChange() const { return readable && !changes.isEmpty(); }
    };

    enum class Result {
        Pending, // not finished (yet)
        NoChange, // matches already: nothing sent
        Unreadable, // the preview could not read it: nothing sent
        AppliedVerified,
        Failed,
        NotReachable, // the update found no controller: nothing sent
        NotSent, // the run stopped (failure, cancel) before it
    };

    struct Outcome
    {
        Result result = Result::Pending;
        QString reason;
        QStringList sent; // the fields whose requests went out
    };

    ProfileApply(QList<Controller> controllers, Profile profile, StagedRun::NewFetch newFetch,
        const SavedDeviceTable &saved, const QString &defaultPassword, int jobs, QObject *parent = nullptr);
    ~ProfileApply() override;

    void setKeepGoing(bool keepGoing);

    // Reads every controller; previewFinished() follows. Call once.
    void startPreview();
    // Applies to the controllers that need a change, once the preview has
    // finished; finished() follows. Call once.
    void startApply();
    void cancel();

    const QList<Controller> &controllers() const;
    const Profile &profile() const;
    QList<Preview> previews() const;
    QList<Outcome> outcomes() const;
    bool isPreviewFinished() const;
    bool isFinished() const;
    // The controllers the apply would change, in list order.
    QList<int> toChange() const;
    // Whether any of them restarts for its change.
    bool restartsAny() const;
    // The run stopped at a failure before every controller had its turn.
    bool stoppedEarly() const;
    int count(Result result) const;

    // The result in words: "applied and verified", "failed", ...
    static QString resultText(Result result);

signals:
    void controllerPreviewed(int index);
    void previewFinished();
    void controllerFinished(int index);
    void finished();

private:
    struct State;
    static QCoro::Task<bool> preview(std::shared_ptr<State> state, int index, HttpFetch &fetch);
    static QCoro::Task<bool> apply(std::shared_ptr<State> state, int index, HttpFetch &fetch);
    void applyEnded();

    std::shared_ptr<State> m_state;
    std::unique_ptr<StagedRun> m_run;
};
