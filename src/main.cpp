#include "app/frmOBlink.h"
#include "app/modbrowserlink.h"
#include "platform/platform.h"
#include "platform/qtdatagramsocket.h"
#include "platform/qthttpfetch.h"
#include "platform/qtservices.h"
#include "platform/uidesktop.h"
#include "platform/uiservices.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Verdaline Admin"));
    QApplication::setOrganizationName(QStringLiteral("Verdaline"));
    Desktop::applyIdentity(app);
    Desktop::loadQtTranslations(app);
    // The main window ends the program when it closes; controller windows
    // come and go while it is hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    QtAppPaths paths;
    QtInstanceGuard instance;
    UiPrompt prompt;
    UiModalRunner modal;
    QtClock clock;
    QtRandom random;
    UiShell shell;
    UiScreen screen;

    Platform platform;
    platform.newFetch = [] { return std::make_unique<QtHttpFetch>(); };
    platform.newDiscoverySocket = [] { return std::make_unique<QtDatagramSocket>(); };
    platform.prompt = &prompt;
    platform.modal = &modal;
    platform.clock = &clock;
    platform.random = &random;
    platform.shell = &shell;
    platform.screen = &screen;
    platform.paths = &paths;
    platform.instance = &instance;

    modbrowserlink state;
    frmOBlink main(state, platform);
    if (!main.Form_Load())
        return 0;
    return app.exec();
}
