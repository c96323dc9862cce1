#pragma once

#include "device/controllerwindow.h"

#include <QApplication>
#include <QtTest>

// Waiting for a window's sequences, as a test does: the event loop runs
// until the window has nothing under way (or timeoutMs have passed).

// True once the window's running sequence (and its close path) has ended.
inline bool waitIdle(ControllerWindow &window, int timeoutMs = 10000)
{
    return QTest::qWaitFor([&window] { return !window.running(); }, timeoutMs);
}

// Opens a controller window as the main window does and waits for its
// opening sequence: true when the window is shown afterwards.
inline bool openWindow(ControllerWindow &window, int timeoutMs = 10000)
{
    window.open();
    waitIdle(window, timeoutMs);
    return window.isVisible();
}

// True once no controller window of the program has anything under way.
inline bool waitAllIdle(int timeoutMs = 10000)
{
    return QTest::qWaitFor(
        [] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                const auto *window = qobject_cast<ControllerWindow *>(widget);
                if (window && window->running())
                    return false;
            }
            return true;
        },
        timeoutMs);
}
