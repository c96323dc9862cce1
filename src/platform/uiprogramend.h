#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;
class QTimer;

// Ends the program in order when it is told to from outside: SIGTERM (the
// session ends, a service manager stops it), SIGINT (Ctrl-C) or SIGHUP (its
// terminal went away). The signal handler only writes one byte to a socket
// pair; everything else runs in the event loop:
//
// - message boxes and dialogs that are up are dismissed (nobody may be there
//   to answer them, and the end must not wait for an answer);
// - once no dialog is left on the stack, `end` runs once, from the main
//   event loop. main() closes the main window with it, which closes every
//   other window as the user's close would: a request under way is
//   abandoned, and the direct relay test switches its relays off before it
//   goes (the main window waits for that).
//
// Boxes that come up while `end` runs are dismissed too. One instance per
// program; it restores the default handlers when destroyed.
class ProgramEnd : public QObject
{
    Q_OBJECT

public:
    // idleLoopLevel: the event-loop depth at which the program waits for
    // input (1 under QApplication::exec()); deeper means a dialog is still
    // running.
    explicit ProgramEnd(std::function<void()> end, int idleLoopLevel = 1, QObject *parent = nullptr);
    ~ProgramEnd() override;

    // False when the handlers could not be installed (the program then ends
    // on these signals the default way).
    bool installed() const { return m_installed; }

private:
    void signalArrived();
    void step();

    std::function<void()> m_end;
    int m_idleLoopLevel = 1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_steps = nullptr;
    bool m_installed = false;
    bool m_ending = false;
};
