#include "config/configbackup.h"

#include "common/datafile.h"
#include "config/configmessages.h"
#include "config/configrules.h"
#include "config/configurationfile.h"
#include "device/controllerclient.h"
#include "state/devicesession.h"
#include "discovery/listexport.h"
#include "platform/services.h"
#include "settings/settingsfile.h"

#include <QDir>
#include <QPointer>
#include <QSet>
#include <QTemporaryFile>
#include <set>

const QString ConfigBackup::summaryFileName = QStringLiteral("summary.csv");

// Held by shared pointer from the backup and from each worker, so a worker that resumes after the
// backup is destroyed still has valid data. Code that may run then must test owner before it
// emits.
struct ConfigBackup::State
{
    QPointer<ConfigBackup> owner;
    QList<Controller> controllers;
    // Runs parallel to controllers: the same index means the same controller in both.
    QList<Outcome> outcomes;
    NewFetch newFetch;
    SavedDeviceTable saved;
    QString defaultPassword;
    QString folder;
    int jobs = defaultJobs;
    Clock *clock = nullptr;

    qsizetype next = 0; // the next controller to start
    int running = 0; // workers under way
    // Counts saved and failed controllers alike, so the number saved is done minus failed.
    int done = 0;
    int failed = 0;
    bool started = false;
    bool cancelled = false;
    // finish() sets this once, which keeps the summary and the finished() signal from coming
    // twice.
    bool finished = false;
    QString summaryError;
    // The fetch instances of the workers under way, for cancel().
    std::set<HttpFetch *> live;
    // The file names given out so far, in lower case.
    QSet<QString> usedNames;
};

namespace {

// A field of the summary, which people open in a spreadsheet: one that a
// spreadsheet would take for a formula starts with "'".
QString csvField(const QString &value)
{
    // The quote goes in before the CSV quoting, so it is part of the field: "=1+1" is passed on as
    // "'=1+1". A value such as "-5" gets it as well.
    if (!value.isEmpty() && QStringLiteral("=+-@\t\r").contains(value.at(0)))
        return ListExport::csvField(QLatin1Char('\'') + value);
    return ListExport::csvField(value);
}

// fileName, or "<stem> (2).json" and so on when a controller of this run
// already has that name (two controllers behind one router can share name
// and address).
QString uniqueName(QSet<QString> &used, const QString &fileName)
{
    // Names are compared in lower case, because on a file system that ignores case "Gate.json" and
    // "gate.json" would be one file. A second "Gate.json" becomes "Gate (2).json", a third "Gate
    // (3).json". fileName must end in ".json", as five characters are cut off unchecked. Just the
    // names of this run are compared, not the files already in the folder.
    QString name = fileName;
    const QString stem = fileName.chopped(int(QStringLiteral(".json").size()));
    for (int n = 2; used.contains(name.toLower()); ++n)
        name = QStringLiteral("%1 (%2).json").arg(stem).arg(n);
    used.insert(name.toLower());
    return name;
}

} // namespace

ConfigBackup::ConfigBackup(QList<Controller> controllers, NewFetch newFetch, const SavedDeviceTable &saved,
    const QString &defaultPassword, const QString &folder, int jobs, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_state(std::make_shared<State>())
{
    State &s = *m_state;
    s.owner = this;
    // Sized while the parameter still holds the list, which the next line moves away.
    s.outcomes.resize(controllers.size());
    s.controllers = std::move(controllers);
    s.newFetch = std::move(newFetch);
    s.saved = saved;
    s.defaultPassword = defaultPassword;
    s.folder = folder;
    // A request for 0 jobs becomes 1, and one for 100 becomes 32.
    s.jobs = qBound(1, jobs, maxJobs);
    s.clock = &clock;
}

ConfigBackup::~ConfigBackup()
{
    // The workers hold the state; they end as their requests are abandoned,
    // and tell no one.
    m_state->owner = nullptr;
    // If the backup was never started, this still writes a summary, with the controllers listed as
    // cancelled.
    cancel();
}

QString ConfigBackup::passwordFor(
    const SavedDeviceTable &saved, const DeviceSession &session, const QString &defaultPassword)
{
    const int position = findSettingsIndex(saved, session);
    // A position of 0 or below does not count as a match; it leads to the default password, as an
    // empty saved password does.
    if (position > 0 && !saved.at(position).savedPassword.isEmpty())
        return saved.at(position).savedPassword;
    return defaultPassword;
}

QList<ConfigBackup::Controller> ConfigBackup::controllersOf(const DeviceRows &rows)
{
    QList<Controller> controllers;
    for (const ListExport::Record &record : ListExport::recordsOf(rows))
        controllers << Controller(record);
    return controllers;
}

bool ConfigBackup::prepareFolder(const QString &folder, QString *message)
{
    if (!QDir().mkpath(folder)) {
        *message = ConfigMessages::backupFolderNotWritable(folder, ConfigMessages::folderNotCreated());
        return false;
    }
    // Opening a temporary file is the real test of write access; the file is removed when probe
    // goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".verdaline-XXXXXX")));
    if (!probe.open()) {
        *message = ConfigMessages::backupFolderNotWritable(folder, probe.errorString());
        return false;
    }
    return true;
}

void ConfigBackup::start()
{
    State &s = *m_state;
    if (s.started)
        return;
    s.started = true;
    // No more workers than controllers: 3 controllers with 8 jobs start 3 workers.
    const int workers = int(qMin<qsizetype>(s.jobs, s.controllers.size()));
    if (workers == 0) {
        // For an empty list finished() is emitted before start() returns, so connect to it
        // beforehand.
        finish(s);
        return;
    }
    // Set to the full number before the first worker runs. A worker whose controllers have no
    // usable port can end without ever waiting; counting up inside the loop would let it reach 0
    // and finish the run too early.
    s.running = workers;
    for (int i = 0; i < workers; ++i)
        worker(m_state); // runs on by itself; the task is not awaited
}

void ConfigBackup::cancel()
{
    State &s = *m_state;
    if (s.cancelled || s.finished)
        return;
    // Set before the requests are cancelled, so that a worker resumed from inside the loop sees it
    // and takes no further controller.
    s.cancelled = true;
    // A cancelled fetch may resume its worker at once, which then leaves
    // the set.
    const std::set<HttpFetch *> live = s.live;
    for (HttpFetch *fetch : live) {
        // Cancelling one fetch may let other workers leave too, so the copy is checked against the
        // current set before each call.
        if (s.live.count(fetch))
            fetch->cancel();
    }
    // After a start the last worker calls finish(); without one there is no worker to do it.
    if (!s.started)
        finish(s);
}

QCoro::Task<> ConfigBackup::worker(std::shared_ptr<State> state)
{
    State &s = *state;
    std::unique_ptr<HttpFetch> fetch = s.newFetch();
    fetch->setTimeout(requestTimeout);
    s.live.insert(fetch.get());
    while (!s.cancelled && s.next < s.controllers.size()) {
        const int index = int(s.next++);
        Outcome outcome = co_await backUp(s, *fetch, index);
        outcome.finished = true;
        s.outcomes[index] = outcome;
        ++s.done;
        if (!outcome.saved)
            ++s.failed;
        if (s.owner)
            emit s.owner->controllerFinished(index);
    }
    s.live.erase(fetch.get());
    // The last request may have ended inside a signal of the instance: it
    // goes once that signal is over.
    deleteFetchLater(std::move(fetch));
    if (--s.running == 0)
        finish(s);
}

// Logs in, which also brings the configuration, writes the file and logs out. The references stay
// valid because the calling worker awaits this task and holds both objects meanwhile.
QCoro::Task<ConfigBackup::Outcome> ConfigBackup::backUp(State &state, HttpFetch &fetch, int index)
{
    const Controller controller = state.controllers.at(index);
    Outcome outcome;
    // As the main window: a row without a port that can be reached sends
    // nothing (and no password goes anywhere).
    if (controller.port < 1 || controller.port > 65535) {
        outcome.reason = ConfigMessages::noUsablePort();
        co_return outcome;
    }
    DeviceSession session;
    session.deviceIp = controller.address;
    session.devicePort = controller.port;
    session.deviceName = controller.name;
    session.deviceType = controller.type;
    session.password = passwordFor(state.saved, session, state.defaultPassword);
    ControllerClient client(fetch, session);
    const ControllerClient::ConfigurationRead read = co_await client.readConfiguration();
    // Tested before the login result, so a request cut short by cancel() is reported as cancelled
    // whatever it returned. No file is written and no logout is sent then.
    if (state.cancelled) {
        outcome.reason = ConfigMessages::backupCancelled();
        co_return outcome;
    }
    // The cases that return at once had no answer from the controller; those that break go on to
    // the logout, a refused password included.
    switch (read.login.outcome) {
    case DeviceProtocol::LoginOutcome::TransportFailure:
        outcome.reason = ConfigMessages::unexpectedError(read.login.reply.result.error);
        co_return outcome;
    case DeviceProtocol::LoginOutcome::NoResponse:
        outcome.reason = ConfigMessages::noResponse();
        co_return outcome;
    case DeviceProtocol::LoginOutcome::Refused:
        outcome.reason = ConfigMessages::passwordRefused();
        break;
    case DeviceProtocol::LoginOutcome::Accepted: {
        const ConfigurationFile file = ConfigurationFile::fromRead(session, read.configuration, state.clock->now());
        // Nothing is awaited between choosing the name and writing the file. The name stays taken
        // even if the write fails.
        const QString name = uniqueName(state.usedNames, file.addressedFileName());
        QString message;
        if (file.write(QDir(state.folder).filePath(name), &message)) {
            outcome.saved = true;
            outcome.fileName = name;
        } else {
            outcome.reason = message;
        }
        break;
    }
    }
    // The controller answered: its configuration session ends as the
    // window's Cancel ends it. A failure here changes nothing.
    co_await client.logOut();
    co_return outcome;
}

void ConfigBackup::finish(State &s)
{
    if (s.finished)
        return;
    s.finished = true;
    // Outcomes still unfinished belong to controllers no worker took. With 5 controllers and 2
    // finished, 3 are marked here, done reaches 5 and failed grows by 3.
    for (Outcome &outcome : s.outcomes) {
        if (outcome.finished)
            continue;
        outcome.finished = true;
        outcome.reason = ConfigMessages::backupCancelled();
        ++s.done;
        ++s.failed;
    }
    const QString path = QDir(s.folder).filePath(summaryFileName);
    const QByteArray text
        = (summaryLines(s.controllers, s.outcomes).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
              .toUtf8();
    QString reason;
    // A summary that cannot be written does not change the counts or hold back finished(); the
    // message is kept for summaryError().
    if (!DataFile::writeWhole(path, text, &reason))
        s.summaryError = ConfigMessages::summaryNotWritten(path, reason);
    if (s.owner)
        emit s.owner->finished();
}

int ConfigBackup::total() const
{
    return int(m_state->controllers.size());
}

int ConfigBackup::done() const
{
    return m_state->done;
}

int ConfigBackup::failed() const
{
    return m_state->failed;
}

bool ConfigBackup::isFinished() const
{
    return m_state->finished;
}

const QList<ConfigBackup::Controller> &ConfigBackup::controllers() const
{
    return m_state->controllers;
}

QList<ConfigBackup::Outcome> ConfigBackup::outcomes() const
{
    return m_state->outcomes;
}

QString ConfigBackup::summaryError() const
{
    return m_state->summaryError;
}

QString ConfigBackup::resultText() const
{
    return ConfigMessages::backupResult(m_state->done - m_state->failed, m_state->failed);
}

QStringList ConfigBackup::summaryLines(const QList<Controller> &controllers, const QList<Outcome> &outcomes)
{
    QStringList lines { QStringLiteral("name,address,port,result,reason") };
    for (qsizetype i = 0; i < controllers.size(); ++i) {
        const Controller &c = controllers.at(i);
        // A controller without an outcome in the list is written as failed with an empty reason.
        const Outcome outcome = i < outcomes.size() ? outcomes.at(i) : Outcome();
        lines << QStringList { csvField(c.name), csvField(c.address), QString::number(c.port),
            outcome.saved ? QStringLiteral("saved") : QStringLiteral("failed"), csvField(outcome.reason) }
                     .join(QLatin1Char(','));
    }
    return lines;
}
