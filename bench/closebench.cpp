// close-bench: how long the configuration window takes to leave the screen
// once its Cancel is clicked, measured for scripts/bench. It opens the window
// for one simulated controller (the login window answered as a user would:
// the password typed, OK clicked), waits until the window is idle, then
// clicks Cancel and takes the time until the window is hidden. With --silent
// the simulator's process is stopped first (SIGSTOP): connections are still
// accepted, but nothing answers, so the window's logout waits behind it.
// Prints one line:
//   close answering|silent ms M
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
#include <sys/types.h>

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
    const bool hidden = waitFor([&] { return !window.isVisible(); }, 30000);
    const qint64 ms = clock.elapsed();

    if (simulator > 0)
        ::kill(simulator, SIGCONT);
    if (!hidden) {
        std::fprintf(stderr, "close-bench: the window stayed on screen\n");
        return 1;
    }
    std::printf("close %s ms %lld\n", simulator > 0 ? "silent" : "answering", ms);
    std::fflush(stdout);
    return 0;
}
