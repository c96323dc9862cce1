#pragma once

#include "device/controllerclient.h"
#include "device/deviceprotocol.h"
#include "device/pendingexchanges.h"
#include "device/uiwindowsequence.h"
#include "platform/httpfetch.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
struct DeviceSession;
struct Platform;

// The texts and checks of one window's login (see ControllerWindow::logIn).
struct LoginTexts
{
    QString noResponse;
    QString refused;
    std::function<QString(const HttpFetch::Result &)> transportFailure;
    // The wait panel's step for the login request.
    QString step;
};

// How a window's login ended.
struct LoginReply
{
    bool cancelled = false; // Cancel in the login window: nothing was sent
    ControllerClient::Login login; // the request's outcome, its body and records

    bool accepted() const { return !cancelled && login.accepted(); }
    // The controller answered (before the password is checked).
    bool answered() const { return !cancelled && login.answered(); }
    const DeviceRecordSet &records() const { return login.reply.records; }
};

// A window that talks to one controller: the configuration window, the
// controller test, the system test, the direct relay test. The main window
// creates it hidden on first use, keeps it in its table of controller windows
// and calls open(); it stays hidden while the window is open.
//
// Each window owns one fetch instance (Inet1) and one running sequence at a
// time (WindowSequence). request() is the one way a window sends a request;
// it is awaited inside the window's sequence, and its result carries the
// reply's body: no reply is kept in a widget.
//
// Closing the window (close box, close(), the program ending) takes it off
// the screen at once: the running sequence stops at the request in flight,
// closing() resets the window and says what it still has to send, and the
// window hides and emits closed(). What is still to be sent (a stop asked
// for with runStop() that has not been answered yet, then what closing()
// gives, such as the logout) goes on behind the window in the pending
// exchanges (see PendingExchanges), with the window's time-out. A login to a
// controller waits until that work for it has ended.
//
// The window reports back with signals instead of calling the main window:
// opened() when it is shown after its login, closed() when it has closed
// (the main window shows itself again), and controllerRestarted() after it
// restarted the controller (the main window discovers again).
class ControllerWindow : public QWidget
{
    Q_OBJECT

public:
    // session and defaultPassword belong to the program's shared state and
    // outlive the window; the fetch instance comes from platform.
    ControllerWindow(DeviceSession &session, const QString &defaultPassword, Platform &platform,
        QWidget *parent = nullptr);
    ~ControllerWindow() override;

    // Starts the window's opening sequence: the login, then what the window
    // reads, then show(). opened() follows when it is shown; a window that
    // stays closed shows its message and emits closed().
    virtual void open() = 0;

    // The window's own fetch instance (Inet1).
    HttpFetch &inet() { return m_sequence->fetch(); }
    // The conversation with the session's controller, on the window's fetch
    // instance and through request().
    ControllerClient &client() { return *m_client; }
    WindowSequence &sequence() { return *m_sequence; }
    // A sequence is under way.
    bool running() const { return m_sequence->running(); }

    // Where the window's work goes when it closes; it must outlive the
    // window. Without one, the window keeps pending exchanges of its own.
    void setPendingExchanges(PendingExchanges *pending) { m_pending = pending; }
    PendingExchanges &pendingExchanges();

    // The one request path: awaits url and gives its result (the body empty
    // on failure). step says in a few words what the request is for ("Sending the
    // update"); a request that takes longer than a second shows it in the
    // wait panel with the controller's name and address, and offers Cancel,
    // which gives the time-out's result. Throws WindowSequence::Stopped once
    // the window has stopped its sequence.
    QCoro::Task<HttpFetch::Result> request(QString url, QString step = defaultStep());
    static QString defaultStep()
    {
        return QCoreApplication::translate("ControllerWindow", "Talking to the controller");
    }
    // "Garden (198.18.0.11)": whom the wait panel says the window waits for.
    static QString controllerLabel(const DeviceSession &session);

signals:
    void opened();
    void closed();
    void controllerRestarted();

protected:
    // The login every controller window starts with: the login window
    // (modal; it resets the session's login state), then the login request.
    // Cancel in the login window, no answer (an empty or blank reply, or a
    // time-out), a refused password or a transport failure show the matching
    // text (exclamation icon) and close the window once the sequence has
    // ended.
    QCoro::Task<LoginReply> logIn(LoginTexts texts);
    // Shows the window after its login and tells the main window.
    void showOpened();

    // Runs sequence as the window's running sequence (see WindowSequence).
    bool run(WindowSequence::Sequence sequence) { return m_sequence->run(std::move(sequence)); }
    void runNext(WindowSequence::Sequence sequence) { m_sequence->runNext(std::move(sequence)); }
    // A stop control's sequence (the controller test's reset, the system
    // test's reset): it starts once the running sequence has ended, or at
    // once. A close that comes before it has been answered does not drop
    // it: behind, the same stop without the window, goes out first behind
    // the closed window, so a stop that was asked for always goes out.
    void runStop(WindowSequence::Sequence sequence, PendingExchanges::Work behind);
    // Runs a command that sends nothing (its message boxes) as a sequence,
    // so that timer ticks and other commands wait for it.
    bool runAction(std::function<void()> action);
    QCoro::Task<> pause(int ms) { return m_sequence->pause(ms); }
    // The window closes once its running sequence has ended (a sequence
    // never closes its own window directly: that would stop it).
    void closeAfterSequence();

    // Esc acts as a click on the window's cancel button, so it takes the same
    // path; without a button it acts as the close box. While the wait panel
    // is up, Esc is the panel's Cancel.
    void closeOnEscape(QAbstractButton *cancel = nullptr);

    void closeEvent(QCloseEvent *event) override;
    // The window's own close: it resets what it shows and gives what is
    // still to be sent to its controller once it has gone (nothing by
    // default). interrupted: a sequence was stopped to close the window;
    // nothing is to be sent then but what must be.
    virtual PendingExchanges::Work closing(bool interrupted);

    Platform &m_platform;
    DeviceSession &m_session;

private:
    void sequenceEnded();
    // Runs the stop asked for, if it has not run yet.
    QCoro::Task<> pendingStop();
    // Waits while work sent behind an earlier window to this controller is
    // still out.
    QCoro::Task<> waitForPending();

    // How often a login looks again whether earlier work is still out.
    static constexpr int pendingPollMs = 50;

    const QString &m_defaultPassword;
    WindowSequence *m_sequence;
    std::unique_ptr<ControllerClient> m_client;
    PendingExchanges *m_pending = nullptr;
    std::unique_ptr<PendingExchanges> m_ownPending;
    // The stop asked for: in the window, and behind it. The second is kept
    // until the stop's sequence has run to its end.
    WindowSequence::Sequence m_pendingStop;
    PendingExchanges::Work m_stopBehind;
    bool m_closeAfterSequence = false;
};
