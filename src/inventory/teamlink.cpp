/*
 * Runs each exchange on a worker thread and keeps the link's own state on the thread of the
 * TeamLink object, with queued calls in both directions. syncNow() sets m_busy and posts the call;
 * the worker answers with done(), and ended() clears m_busy and turns the report into signals. As
 * only the owner's thread touches these members, they need no lock. When the short timer fires
 * during an exchange, m_again holds the request until ended() starts the next one.
 */
#include "inventory/teamlink.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaObject>

namespace {

// Runs the exchanges on its thread; the store connections it makes belong
// to that thread and end with each exchange.
class TeamWorker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void exchange(const QString &localPath, const QString &url, const QString &password)
    {
        TeamSync::Report report;
        {
            InventoryStore local(localPath);
            if (local.open() == InventoryStore::OpenResult::Opened)
                report = TeamSync::run(local, url, password);
            else
                report.error = local.errorText();
        }
        emit done(report);
    }

signals:
    void done(const TeamSync::Report &report);
};

} // namespace

TeamLink::TeamLink(const QString &localPath, const QString &url, QObject *parent)
    : QObject(parent)
    , m_localPath(localPath)
    , m_url(url)
{
    // The report crosses threads in a queued connection, which can copy only registered types.
    qRegisterMetaType<TeamSync::Report>();
    auto *worker = new TeamWorker;
    // The worker has no parent, because moveToThread() refuses an object that has one;
    // deleteLater() frees it when the thread finishes.
    worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &TeamWorker::done, this, &TeamLink::ended);
    m_worker = worker;
    m_thread.setObjectName(QStringLiteral("team inventory"));
    m_thread.start();
    connect(&m_timer, &QTimer::timeout, this, &TeamLink::syncNow);
    m_soon.setSingleShot(true);
    m_soon.setInterval(sendSoonMs);
    connect(&m_soon, &QTimer::timeout, this, [this] {
        if (m_busy)
            m_again = true;
        else
            syncNow();
    });
}

TeamLink::~TeamLink()
{
    m_timer.stop();
    m_soon.stop();
    // quit() takes effect once a running exchange returns to the event loop. wait() must follow,
    // since a QThread may not be destroyed while it runs.
    m_thread.quit();
    m_thread.wait();
}

void TeamLink::start(int intervalMs)
{
    m_timer.start(intervalMs);
    syncNow();
}

void TeamLink::setPassword(const QString &password)
{
    m_password = password;
    m_askedForPassword = false;
    syncNow();
}

void TeamLink::syncNow()
{
    if (m_busy)
        return;
    m_busy = true;
    QMetaObject::invokeMethod(m_worker, "exchange", Qt::QueuedConnection, Q_ARG(QString, m_localPath),
        Q_ARG(QString, m_url), Q_ARG(QString, m_password));
}

void TeamLink::sendSoon()
{
    // A running timer is not restarted, so steady recording cannot push the exchange back: calls
    // at 0, 100 and 200 ms give one at 250 ms.
    if (!m_soon.isActive())
        m_soon.start();
}

QString TeamLink::offlineLine(const QDateTime &since, int waiting)
{
    return tr("Team inventory: offline since %1, %2 changes waiting")
        .arg(since.toLocalTime().time().toString(QStringLiteral("HH:mm")))
        .arg(waiting);
}

void TeamLink::ended(const TeamSync::Report &report)
{
    // Cleared before the signals, so that a directly connected slot calling setPassword() can
    // start the next exchange.
    m_busy = false;
    if (!report.reached) {
        if (report.passwordNeeded && !m_askedForPassword) {
            m_askedForPassword = true;
            emit passwordNeeded(m_url);
        }
        if (!m_offlineSince.isValid()) {
            m_offlineSince = QDateTime::currentDateTime();
            emit offline(offlineLine(m_offlineSince, report.waiting));
        }
    } else if (report.waiting == 0 && m_offlineSince.isValid()) {
        // Reaching the server is not enough to get here: with 5 changes still waiting the link
        // stays offline.
        m_offlineSince = QDateTime();
        emit online();
    }
    if (!report.refused.isEmpty())
        emit refused(report.refused);
    if (report.deferred) {
        // Changes recorded while this one ran: not a failure, the next
        // exchange sends them and fetches.
        m_again = true;
    } else if (report.reached && !report.error.isEmpty()) {
        // An error that repeats at every interval is told once; a different one is told at once.
        if (report.error != m_failure) {
            m_failure = report.error;
            emit failed(report.error);
        }
    } else if (report.reached) {
        m_failure.clear();
    }
    emit exchanged(report);
    if (m_again) {
        m_again = false;
        syncNow();
    }
}

#include "teamlink.moc"
