#include "app/frmOBlink.h"
#include "app/modbrowserlink.h"
#include "platform/qtplatform.h"
#include "platform/uidesktop.h"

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

    QtPlatform qt;
    modbrowserlink state;
    frmOBlink main(state, qt.platform);
    if (!main.Form_Load())
        return 0;
    return app.exec();
}
