#pragma once

#include "platform/httpfetch.h"

#include <QCoreApplication>

#include <QWidget>

class QAbstractButton;
class QPlainTextEdit;
struct DeviceSession;

// A window that talks to one controller: the configuration window, the
// controller test, the system test, the direct relay test. The main window
// creates it hidden on first use, keeps it in its table of controller windows
// and calls open(); it stays hidden while the window is open.
//
// Each window owns one fetch instance (Inet1) and one hidden reply box: every
// reply body is written into the box first and read back from it. request()
// is the one way a window sends a request.
//
// The window reports back with signals instead of calling the main window:
// closed() when it has closed (the main window shows itself again), and
// controllerRestarted() after it restarted the controller (the main window
// discovers again).
class ControllerWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ControllerWindow(QWidget *parent = nullptr);

    // Logs in to the controller of the session and shows the window. False,
    // with the window closed again and its message shown, when it stays closed.
    virtual bool open() = 0;

    // The window's own fetch instance (Inet1).
    virtual HttpFetch &inet() = 0;
    // The hidden reply box.
    virtual QPlainTextEdit &replyBox() = 0;

    // The one request path: shows the busy pointer, empties the reply box,
    // fetches url, moves the body (empty on failure) into the reply box and
    // gives the result without it: the caller reads the reply from the box,
    // the one place the window holds it.
    //
    // step says in a few words what the request is for ("Sending the
    // update"). A request that takes longer than a second shows it in the
    // window's wait panel with the controller's name and address, and offers
    // Cancel; a cancelled request gives the time-out's result. Input made
    // during the request is dropped (WaitFeedback).
    HttpFetch::Result request(const QString &url, const QString &step = defaultStep());
    static QString defaultStep()
    {
        return QCoreApplication::translate("ControllerWindow", "Talking to the controller");
    }
    // "Garden (198.18.0.11)": whom the wait panel says the window waits for.
    static QString controllerLabel(const DeviceSession &session);
    QString replyText();

    // Hooks of loginAndOpen. controllerAnswered: the login got a non-blank
    // reply (before the password is checked). loggedIn: the password was
    // accepted; the window fills itself from the reply before it is shown.
    // focusCancel: the controller test gives its Cancel button the focus.
    virtual void controllerAnswered() {}
    virtual void loggedIn(const QString &reply) { Q_UNUSED(reply) }
    virtual void focusCancel() {}

signals:
    void closed();
    void controllerRestarted();

protected:
    // Esc acts as a click on the window's cancel button, so it takes the same
    // path; without a button it acts as the close box.
    void closeOnEscape(QAbstractButton *cancel = nullptr);

    // Asks closeRequested(); when it agrees the window hides and emits
    // closed(). Windows override closeRequested(), not closeEvent().
    void closeEvent(QCloseEvent *event) override;
    // False keeps the window open (an update under way). Otherwise the window
    // ends its controller session here.
    virtual bool closeRequested() { return true; }
    // The session of the controller the window talks to, for the wait panel;
    // without one the panel names the window.
    virtual const DeviceSession *deviceSession() const { return nullptr; }
};
