#pragma once

#include "platform/httpfetch.h"
#include "state/controllerrecord.h"
#include "state/saveddevice.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include <QCoro/QCoroTask>

class Clock;
class DeviceRows;
struct DeviceSession;

// Backs up the configuration of many controllers side by side, with no
// window and no question asked: for each controller it sends exactly the
// login the configuration window sends (the configuration is the login's
// reply) and, when the controller answered, the logout the window's Cancel
// sends; it writes the configuration as a ConfigurationFile named
// "<device name> <address>.json" (made safe as a file name, and made unique
// within the run) into the folder, and at the end "summary.csv" with one line
// per controller.
//
// The password of each controller is the one saved for it in the settings
// table (by type and name, ignoring case), else the default password. No
// password is written anywhere.
//
// At most `jobs` controllers are in progress at once; each of those has a
// fetch instance of its own, made with newFetch and owned by the backup while
// it runs. The backup runs on the thread that calls start(), driven by that
// thread's event loop.
//
// A controller that fails is reported with the message the configuration
// window would show for it (no answer, password refused, a transport error
// with its number, or a file that could not be written); the others go on.
// cancel() abandons the requests under way and starts no more: the
// controllers not backed up then are reported as cancelled, and the summary
// is still written. Destroying the backup cancels it.
class ConfigBackup : public QObject
{
    Q_OBJECT

public:
    // Makes the fetch instance of one job (as Platform::newFetch does).
    using NewFetch = std::function<std::unique_ptr<HttpFetch>()>;

    // A listed controller.
    using Controller = ControllerRecord;

    struct Outcome
    {
        bool finished = false;
        bool saved = false;
        QString reason; // why it failed, as the window would tell it
        QString fileName; // in the folder, when saved
    };

    // The time-out of each request, in seconds, as the configuration window
    // reads a configuration.
    static constexpr int requestTimeout = 12;
    static constexpr int maxJobs = 32;
    static constexpr int defaultJobs = 8;
    static const QString summaryFileName; // "summary.csv"

    // jobs is kept between 1 and maxJobs. clock gives the time each file is
    // saved at; it must outlive the backup, as must nothing else: the
    // controllers, the settings table and the password are copied.
    ConfigBackup(QList<Controller> controllers, NewFetch newFetch, const SavedDeviceTable &saved,
        const QString &defaultPassword, const QString &folder, int jobs, Clock &clock,
        QObject *parent = nullptr);
    ~ConfigBackup() override;

    // Every row of a device list, remote devices included, in list order.
    static QList<Controller> controllersOf(const DeviceRows &rows);

    // Creates the folder when needed and makes sure a file can be written in
    // it. False, with a message that names the folder and the reason, when
    // not.
    static bool prepareFolder(const QString &folder, QString *message);

    // Starts the backup; finished() follows, also for an empty list. Call
    // once.
    void start();
    void cancel();

    int total() const;
    // Controllers finished so far, saved or failed.
    int done() const;
    int failed() const;
    bool isFinished() const;
    const QList<Controller> &controllers() const;
    // By controller, in the order of the list.
    QList<Outcome> outcomes() const;
    // Set when summary.csv could not be written: the message names the file.
    QString summaryError() const;

    // "N saved, M failed".
    QString resultText() const;

    // The lines of summary.csv: the header "name,address,port,result,reason"
    // and one line per controller, fields quoted where needed (CSV); a field
    // that a spreadsheet would take for a formula starts with "'".
    static QStringList summaryLines(const QList<Controller> &controllers, const QList<Outcome> &outcomes);

signals:
    // A controller has finished (saved or failed); its outcome is in place.
    void controllerFinished(int index);
    void finished();

private:
    struct State;
    static QCoro::Task<> worker(std::shared_ptr<State> state);
    static QCoro::Task<Outcome> backUp(State &state, HttpFetch &fetch, int index);
    static void finish(State &state);

    std::shared_ptr<State> m_state;
};
