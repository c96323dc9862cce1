#pragma once

#include <QString>

class HttpFetch;

// What loginAndOpen needs of a controller window (the controller test and
// the system test). The window is created hidden by its owner; loginAndOpen
// shows it after an accepted login or closes it again.
class ControllerWindow
{
public:
    virtual ~ControllerWindow() = default;

    // The window's own fetch instance (Inet1).
    virtual HttpFetch &inet() = 0;
    // The hidden reply box (txthttp): every reply body goes here first.
    virtual void setReplyText(const QString &text) = 0;
    virtual QString replyText() const = 0;

    virtual void showController() = 0;
    virtual void closeController() = 0;
    // Gives the focus to the window's Cancel button.
    virtual void focusCancel() = 0;
};
