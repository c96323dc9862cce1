#pragma once

#include "device/controllerclient.h"
#include "platform/httpfetch.h"
#include "state/devicesession.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <list>
#include <memory>
#include <optional>

#include <QCoro/QCoroTask>

// What a controller window still has to send when it closes: the stop the
// user asked for (a reset, the relays switched off) and the logout. The
// window goes off the screen at once and hands that work here; this object
// outlives the windows (the main window owns one) and sends it behind them.
//
// Each piece of work runs on a fetch instance of its own, made with newFetch
// and given the closing window's time-out, and on a copy of the window's
// session, so a row chosen meanwhile changes nothing it sends. Work for one
// controller (address and port) runs in the order it came, one after the
// other; work for different controllers runs side by side. A window that
// logs in to a controller waits while pendingWith() says work for it is
// still out, so a late logout never ends the new session.
//
// Destroying this (or abandon()) ends every piece of work at its request
// under way, which completes as cancelled; nothing more is sent and the
// frames are freed. Work that is not waiting for a request then (it is
// inside a message box of its own, whose loop ended the wait) goes on with
// its fetch and client until its next request, which ends it unsent.
class PendingExchanges : public QObject
{
    Q_OBJECT

public:
    using NewFetch = std::function<std::unique_ptr<HttpFetch>()>;
    // One piece of work. It must return the task of a coroutine that is not
    // itself a lambda with captures.
    using Work = std::function<QCoro::Task<>(ControllerClient &client)>;

    explicit PendingExchanges(NewFetch newFetch, QObject *parent = nullptr);
    ~PendingExchanges() override;

    // Sends work to the controller of session (copied) once the earlier work
    // for it has ended, with requests of timeoutSeconds. label names the
    // controller for the user ("Barn (192.168.5.20)").
    void add(const DeviceSession &session, int timeoutSeconds, const QString &label, Work work);

    // Work for the controller at address and port has not ended yet.
    bool pendingWith(const QString &address, int port) const;
    bool empty() const;
    // Whom the work still out is for, each controller once, in order.
    QStringList labels() const;

    // Ends everything at once: see the class comment.
    void abandon();

    // Fetch instances made by newFetch whose every request to a controller
    // first waits while work for that controller (the URL's address and
    // port) is still out here, so a late logout never ends a session that a
    // job opens meanwhile. The main window gives these to the work it starts
    // without a controller window (the backups, the inventory's jobs). While
    // one waits it is busy(); cancel() and its destruction end the wait as a
    // cancelled request (35765), the destruction resuming the caller inside
    // it as the adapter does. Once this has gone, requests wait no more.
    NewFetch waitingFetches(NewFetch newFetch);

    // Both work lists joined: first, then second (either may be empty).
    static Work chain(Work first, Work second);

signals:
    // The work still out has changed (labels() may differ).
    void changed();
    // The last piece of work has ended.
    void drained();

private:
    struct Entry;
    struct Parts;
    struct Alive
    {
        bool alive = true;
    };

    static QCoro::Task<> runner(
        std::shared_ptr<Alive> alive, PendingExchanges *self, Entry *entry, Work work, std::shared_ptr<Parts> parts);
    static QCoro::Task<HttpFetch::Result> send(std::shared_ptr<Alive> alive, HttpFetch *fetch, QString url);
    static QCoro::Task<> chained(Work first, Work second, ControllerClient &client);
    void start(Entry &entry);
    void finished(Entry *entry);
    void startWaiting();

    // How often a waiting request looks again whether the work is done.
    static constexpr int waitPollMs = 50;

    NewFetch m_newFetch;
    std::shared_ptr<Alive> m_alive;
    std::list<std::unique_ptr<Entry>> m_entries;
};
