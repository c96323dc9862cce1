#pragma once

// What a controller window asks of the main window, which stays hidden while
// the controller window is open.
class MainWindowLink
{
public:
    virtual ~MainWindowLink() = default;
    // The controller window has closed: show the main window again.
    virtual void showMainWindow() = 0;
    // After a controller restart: empty the device list, let pending events
    // run, and start a new discovery.
    virtual void rediscover() = 0;
};
