// close-bench: how long the configuration window takes to leave the screen
// once its Cancel is clicked, measured for scripts/bench. It opens the window
// for one simulated controller (the login window answered as a user would:
// the password typed, OK clicked), waits until the window is idle and mapped,
// then clicks Cancel and takes the time until the window is unmapped. On an
// X server (QT_QPA_PLATFORM=xcb) the map state is asked of the server over
// a connection of its own, so the time includes Qt sending the unmap and the
// server carrying it out; on any other platform it is the time until the
// window is hidden (isVisible() false). With --silent
// the simulator's process is stopped first (SIGSTOP): connections are still
// accepted, but nothing answers, so the window's logout waits behind it.
// Prints one line:
//   close answering|silent ms M unmapped|hidden
// Lab only.
//   close-bench ADDRESS PORT [--silent SIMPID]
#include "config/frmVD8Config.h"
#include "platform/qtplatform.h"
#include "state/modbrowserlink.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/types.h>
#include <xcb/xcb.h>

namespace {

// Runs the event loop until done() holds or ms have passed; whether it held.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The X server's own view of a window, over a connection of this program's
// own (not Qt's), so a map state it gives is the server's.
class ServerView
{
public:
    ServerView()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection)) {
            xcb_disconnect(m_connection);
            m_connection = nullptr;
        }
    }
    ~ServerView()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }
    bool available() const { return m_connection != nullptr; }
    // The window is mapped and viewable, as the server has it.
    bool viewable(WId window) const
    {
        xcb_get_window_attributes_reply_t *reply = xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, xcb_window_t(window)), nullptr);
        if (!reply)
            return false;
        const bool shown = reply->map_state == XCB_MAP_STATE_VIEWABLE;
        free(reply);
        return shown;
    }

private:
    xcb_connection_t *m_connection = nullptr;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3 || (argc > 3 && (argc != 5 || QByteArray(argv[3]) != "--silent"))) {
        std::fprintf(stderr, "usage: close-bench ADDRESS PORT [--silent SIMPID]\n");
        return 2;
    }
    const pid_t simulator = argc == 5 ? pid_t(QByteArray(argv[4]).toLong()) : 0;

    QtPlatform qt;
    modbrowserlink state;
    state.session.deviceIp = QString::fromLocal8Bit(argv[1]);
    state.session.devicePort = QByteArray(argv[2]).toInt();
    state.session.deviceName = QStringLiteral("Bench");
    state.session.deviceType = QStringLiteral("VD8");

    // The login window: the factory password, then OK.
    QTimer loginAnswer;
    QObject::connect(&loginAnswer, &QTimer::timeout, [&state] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != QLatin1String("frmLogin"))
            return;
        auto *password = modal->findChild<QLineEdit *>(QStringLiteral("txtPassword"));
        auto *ok = modal->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        if (password && ok) {
            password->setText(state.defaultPassword);
            ok->click();
        }
    });
    loginAnswer.start(50);

    frmVD8Config window(state, qt.platform);
    bool opened = false;
    QObject::connect(&window, &frmVD8Config::opened, [&opened] { opened = true; });
    window.open();
    if (!waitFor([&] { return opened && window.isVisible() && !window.running(); }, 30000)) {
        std::fprintf(stderr, "close-bench: the configuration window did not open\n");
        return 1;
    }
    loginAnswer.stop();
    const ServerView server;
    const WId id = window.winId();
    if (server.available() && !waitFor([&] { return server.viewable(id); }, 10000)) {
        std::fprintf(stderr, "close-bench: the X server never showed the window\n");
        return 1;
    }
    auto *cancel = window.findChild<QPushButton *>(QStringLiteral("cmdAction_2"));
    if (!cancel) {
        std::fprintf(stderr, "close-bench: no Cancel button\n");
        return 1;
    }
    if (simulator > 0)
        ::kill(simulator, SIGSTOP);

    QElapsedTimer clock;
    clock.start();
    cancel->click();
    const bool hidden = server.available() ? waitFor([&] { return !server.viewable(id); }, 30000)
                                           : waitFor([&] { return !window.isVisible(); }, 30000);
    const double ms = double(clock.nsecsElapsed()) / 1e6;

    if (simulator > 0)
        ::kill(simulator, SIGCONT);
    if (!hidden) {
        std::fprintf(stderr, "close-bench: the window stayed on screen\n");
        return 1;
    }
    std::printf("close %s ms %.2f %s\n", simulator > 0 ? "silent" : "answering", ms,
        server.available() ? "unmapped" : "hidden");
    std::fflush(stdout);
    return 0;
}
