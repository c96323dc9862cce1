#pragma once

#include "config/configrules.h"
#include "inventory/inventorystore.h"
#include "state/configsnapshot.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

class HttpFetch;
struct DeviceSession;

// Puts a backup's configuration back onto a controller: the one it was read
// from, or a replacement.
//
// The rules first, with no network: what the preview shows field by field,
// whether the target is another controller (its MAC differs: the MAC itself
// is never written), whether its static address differs from the backup's
// (then the caller chooses to keep the current one or take the backup's),
// and whether the backup comes from newer firmware (then the caller asks
// first). The fields are named as a configuration file names them.
//
// Then the run: the requests the configuration window's update would send to
// turn the live configuration into the backup's, the restart when a change
// takes one, and a read-back, at the address and port the controller has
// after the restart, that checks every field.
class Restore
{
    Q_DECLARE_TR_FUNCTIONS(Restore)

public:
    enum class Address { Keep, Take };

    struct Field
    {
        QString key; // "deviceName", "schedulingHost", ...
        QString live;
        QString backup; // the backup's value
        bool differs = false; // the restore changes the field
        // The backup's value is not taken (its static address, with
        // Address::Keep): the controller keeps its live one.
        bool kept = false;

        // The value the controller is to hold.
        QString wanted() const { return kept ? live : backup; }
    };

    enum class Outcome { Verified, Failed, NotReachable };

    struct Result
    {
        Outcome outcome = Outcome::NotReachable;
        // The update's requests that went out and were answered, after the
        // base URL, in order; the restart ("?m=r") when it was asked for.
        QStringList sent;
        // The request that was out when the update ended in a failure in
        // transport: the controller may or may not have taken it.
        QString unanswered;
        QStringList mismatched; // the fields read back with another value
        ConfigSnapshot readBack;
        QString address; // where the controller was read back, or looked for
        int port = 0;
    };

    // The fields a restore writes, in the order the update sends them.
    static QStringList writtenKeys();

    // The MACs name the same controller (compared without case and blanks).
    static bool sameController(const QString &liveMac, const QString &backupMac);
    // The backup's static address is not the controller's.
    static bool addressesDiffer(const ConfigSnapshot &live, const ConfigSnapshot &backup);
    // The backup was read from newer firmware: its stack or its application
    // version is above the controller's (compared number by number).
    static bool newerFirmware(const ConfigSnapshot &live, const ConfigSnapshot &backup);
    static int compareVersions(const QString &a, const QString &b);

    // What the controller is to hold: the backup's configuration, with the
    // live static address when that is kept, and the live MAC and versions.
    static ConfigSnapshot target(const ConfigSnapshot &live, const ConfigSnapshot &backup, Address address);
    // Field by field, the live value and the backup's, the MAC and the
    // versions last (never written). A kept address shows the backup's
    // address, marked kept, and does not differ.
    static QList<Field> preview(const ConfigSnapshot &live, const ConfigSnapshot &backup, Address address);
    // The update's requests, as the configuration window plans them.
    static QList<ConfigRules::UpdateStep> plan(const ConfigSnapshot &live, const ConfigSnapshot &target);
    // The written fields whose value read back differs from the target's,
    // compared as the update compares them. A target with no operating mode
    // (a backup with none set) sends none, so none is compared.
    static QStringList mismatches(const ConfigSnapshot &readBack, const ConfigSnapshot &target);
    static QString valueText(const QString &key, const ConfigSnapshot &configuration);

    // "restored and verified", "failed", "not reachable".
    static QString outcomeText(Outcome outcome);

    // Sends the plan to the controller of session (its address, port and
    // password; live was read from it), restarts it when a change takes it,
    // and reads the configuration back where the controller now is: the
    // backup's address when it was taken, the backup's port when it changes.
    // The read-back is tried up to readBackTries times, a second apart, while
    // the controller comes back. fetch and session outlive the task.
    //
    // Not reachable: the update's login had no answer (silence, or a failure
    // in transport), so nothing was changed, or nothing was to be sent and
    // the read-back had none. Failed: anything else short of every field
    // read back as the target's; sent says how far the update got.
    static constexpr int readBackTries = 15;
    static QCoro::Task<Result> run(HttpFetch &fetch, DeviceSession &session, ConfigSnapshot live, ConfigSnapshot target);

    // What the inventory keeps of a restore that was sent, in one call: an
    // audit entry (action "restore") per written field of the preview, the
    // live value as old and the backup's as new, with the field's outcome (a
    // field read back with another value failed, the others share the
    // restore's); and, when the target is another unit and the inventory
    // knows the backup's, that the live MAC replaces the backup's (a kept
    // field's new value is its live one). The
    // entries name the controller as live read it, at address and port, in
    // the site the inventory has it in (the target's, else the backup's
    // controller's). Nothing is recorded for a restore that never reached the
    // controller beyond the audit entries. False, with the store's reason in
    // *error, when a write failed; what could be written is kept.
    static bool record(InventoryStore &store, const ConfigSnapshot &backup, const ConfigSnapshot &live,
        const QString &address, int port, const QList<Field> &fields, const Result &result, const QDateTime &when,
        QString *error);
};
