/*
 * Turns a termination signal into an orderly end run by the event loop. The handler writes to one
 * end of a socket pair, a notifier on the other end starts a timer, and each tick either closes
 * the modal window on top or, when none is left, schedules the end callback once. The socket
 * descriptors are file-level because a signal handler has no object to work with.
 */
#include "platform/uiprogramend.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalFds[2] = { -1, -1 };
const int endSignals[] = { SIGTERM, SIGINT, SIGHUP };

extern "C" void onEndSignal(int signalNumber)
{
    // The handler may interrupt code that is about to read errno, so write() must not leave its
    // own value there.
    const int saved = errno;
    const char byte = char(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(signalFds[0], &byte, 1);
    errno = saved;
}

} // namespace

ProgramEnd::ProgramEnd(std::function<void()> end, int idleLoopLevel, QObject *parent)
    : QObject(parent)
    , m_end(std::move(end))
    , m_idleLoopLevel(idleLoopLevel)
{
    m_steps = new QTimer(this);
    m_steps->setInterval(100);
    connect(m_steps, &QTimer::timeout, this, &ProgramEnd::step);

    if (signalFds[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalFds) != 0)
        return;
    m_notifier = new QSocketNotifier(signalFds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ProgramEnd::signalArrived);

    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    // System calls that can be restarted go on after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    m_installed = true;
    for (int s : endSignals)
        m_installed = ::sigaction(s, &action, nullptr) == 0 && m_installed;
}

ProgramEnd::~ProgramEnd()
{
    if (signalFds[0] == -1)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    // The default handlers come back before the sockets close, so that no handler writes to a
    // closed descriptor.
    for (int s : endSignals)
        ::sigaction(s, &action, nullptr);
    delete m_notifier;
    ::close(signalFds[0]);
    ::close(signalFds[1]);
    signalFds[0] = signalFds[1] = -1;
}

void ProgramEnd::signalArrived()
{
    char bytes[16];
    // The bytes only wake the loop; their values are not used, and several signals may be read at
    // once.
    [[maybe_unused]] const ssize_t read = ::read(signalFds[1], bytes, sizeof bytes);
    if (!m_steps->isActive()) {
        m_steps->start();
        step();
    }
}

void ProgramEnd::step()
{
    // One window is closed per tick; one that is still up is tried again 100 ms later.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->close();
        return;
    }
    // Inside a dialog that is closing: wait until it has returned.
    if (m_ending || QThread::currentThread()->loopLevel() > m_idleLoopLevel)
        return;
    m_ending = true;
    // Run from the event loop, not from this timer's slot, so that the timer
    // keeps dismissing boxes while the windows close.
    QTimer::singleShot(0, this, [this] { m_end(); });
}
