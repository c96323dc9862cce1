// A stand-in for verdaline-admin for the lab test of the program's end: the
// real main window, direct relay test window and HTTP adapter, ended by
// signals as main() ends the program. It opens the direct relay test for the
// remote controller given on the command line, switches the given relays on
// (1 to 8), prints "ready" and runs until a signal ends it; with --quit it
// then leaves the event loop at once (as the end of a session does), without
// closing any window itself.
//
//   directrelayendhelper [--quit] ADDRESS PORT RELAY...

#include "app/frmOBlink.h"
#include "state/modbrowserlink.h"
#include "fakes.h"
#include "platform/qthttpfetch.h"
#include "platform/uiprogramend.h"
#include "platform/uiservices.h"
#include "sequences.h"
#include "testing/frmDirectRelayTest.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QStringList args = QCoreApplication::arguments();
    const bool quitAtOnce = args.size() > 1 && args.at(1) == QLatin1String("--quit");
    if (quitAtOnce)
        args.removeAt(1);
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: directrelayendhelper ADDRESS PORT RELAY...\n");
        return 2;
    }
    const QStringList octets = args.at(1).split(QLatin1Char('.'));

    TestPlatform tp;
    tp.useRealHttp();
    UiPrompt prompt;
    tp.platform.prompt = &prompt;
    tp.modal.scripts << typePassword(QStringLiteral("qz"));
    QFile remote(tp.paths.filePath(QStringLiteral("remotedevices.dat")));
    if (!remote.open(QIODevice::WriteOnly))
        return 2;
    remote.write((QStringList { QStringLiteral("Garden"), QStringLiteral("VD8") } + octets
                     + QStringList { args.at(2), {} })
                     .join(QLatin1Char('\t'))
                     .toLatin1()
        + "\r\n");
    remote.close();

    modbrowserlink state;
    frmOBlink main(state, tp.platform);
    if (!main.Form_Load())
        return 2;
    main.timer()->stop(); // no discovery: the remote row is enough
    main.deviceList()->setCurrentRow(0);
    QTest::mouseClick(main.findChild<QPushButton *>(QStringLiteral("cmdAction_5")), Qt::LeftButton);
    frmDirectRelayTest *window = nullptr;
    const bool shown = QTest::qWaitFor(
        [&window] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && w->objectName() == QLatin1String("frmDirectRelayTest"))
                    window = qobject_cast<frmDirectRelayTest *>(w);
            }
            return window != nullptr;
        },
        30000);
    if (!shown || !waitIdle(*window, 30000)) {
        std::fprintf(stderr, "the direct relay test did not open\n");
        return 3;
    }
    for (int i = 3; i < args.size(); ++i) {
        const QString name = QStringLiteral("optON_%1").arg(args.at(i).toInt() - 1);
        QTest::mouseClick(window->findChild<QRadioButton *>(name), Qt::LeftButton);
        if (!waitIdle(*window, 30000)) {
            std::fprintf(stderr, "switching did not end\n");
            return 3;
        }
    }

    ProgramEnd end([&main] { main.close(); });
    if (!end.installed())
        return 4;
    std::printf("ready\n");
    std::fflush(stdout);
    // Left at once: exit(), unlike quit(), cannot be refused by a window
    // that is still closing.
    if (quitAtOnce)
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    const int code = app.exec();
    if (main.closeAtExit())
        app.exec();
    return code;
}
