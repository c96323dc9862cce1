#include "app/commandline.h"
#include "app/frmOBlink.h"
#include "common/programidentity.h"
#include "state/modbrowserlink.h"
#include "platform/qtplatform.h"
#include "platform/uidesktop.h"
#include "platform/uiprogramend.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    // --help and --version answer before anything else: no display, no
    // window, no socket.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine::Outcome command = CommandLine::evaluate(arguments);
    if (command.exit) {
        std::fputs(command.text.toLocal8Bit().constData(), stdout);
        return command.exitCode;
    }

    QApplication app(argc, argv);
    ProgramIdentity::apply();
    Desktop::applyIdentity(app);
    Desktop::loadQtTranslations(app);
    // The main window ends the program when it closes; controller windows
    // come and go while it is hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    QtPlatform qt;
    modbrowserlink state;
    frmOBlink main(state, qt.platform);
    if (!main.Form_Load())
        return 0;
    // Told to end from outside (SIGTERM, SIGINT, SIGHUP): close the main
    // window as the user would, which closes every other window first.
    ProgramEnd end([&main] { main.close(); });
    const int code = app.exec();
    // The event loop was left some other way (the session ended): the
    // windows close now, and the loop runs again for what they still send
    // on their way out (the direct relay test switching its relays off).
    if (main.closeAtExit())
        app.exec();
    return code;
}
