#include "app/commandline.h"
#include "app/frmOBlink.h"
#include "inventory/inventorysession.h"
#include "inventory/teamlink.h"
#include "inventory/teamserver.h"
#include "platform/prompt.h"
#include "common/languages.h"
#include "common/programidentity.h"
#include "platform/qtplatform.h"
#include "platform/qtservices.h"
#include "platform/uidesktop.h"
#include "platform/uiprogramend.h"
#include "settings/programsettings.h"
#include "state/modbrowserlink.h"

#include <QApplication>
#include <QStandardPaths>
#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    // --help and --version answer before anything else: no display, no
    // window, no socket, nothing written.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (CommandLine::evaluate(arguments).exit) {
        // In the language the windows would speak: the one chosen in the
        // settings, else the system's. Only read: the data folder is not
        // made for this.
        QCoreApplication core(argc, argv);
        ProgramIdentity::apply();
        const QString language = readLanguage(QtAppPaths::choose(QCoreApplication::applicationDirPath(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
        Languages::apply(language.isEmpty() ? Languages::forLocale(QLocale::system()) : language);
        const CommandLine::Outcome command = CommandLine::evaluate(arguments);
        std::fputs(command.text.toLocal8Bit().constData(), stdout);
        return command.exitCode;
    }

    QApplication app(argc, argv);
    ProgramIdentity::apply();
    Desktop::applyIdentity(app);
    // The main window ends the program when it closes; controller windows
    // come and go while it is hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    QtPlatform qt;
    // The language chosen in the settings, else the system's; every window
    // made from here on speaks it.
    const QString language = readLanguage(qt.platform.paths->dataDir());
    Languages::apply(language.isEmpty() ? Languages::forLocale(QLocale::system()) : language);
    modbrowserlink state;
    // Without a usable inventory the program works as before; it only
    // remembers nothing. Made before the window, which uses it to the end.
    InventorySession inventory(qt.platform.paths->filePath(InventoryStore::fileName()), *qt.platform.clock);
    inventory.open();
    // With a team server (VERDALINE_INVENTORY, else the settings), what is
    // recorded here also goes there, behind the window. Declared before the
    // window, which it outlives.
    std::unique_ptr<TeamLink> team;
    frmOBlink main(state, qt.platform);
    main.setInventory(&inventory);
    QString teamUrl = qEnvironmentVariable("VERDALINE_INVENTORY");
    if (teamUrl.isEmpty())
        teamUrl = readTeamInventory(qt.platform.paths->dataDir());
    QString teamRefusal;
    if (!teamUrl.isEmpty() && inventory.isAvailable() && TeamServer::parse(teamUrl, &teamRefusal)) {
        // Queueing starts on the window's own connection, before anything
        // is recorded: what the window records from now on goes to the
        // server too, and the first fetch takes nothing that was not sent.
        if (inventory.store().startQueueing()) {
            team = std::make_unique<TeamLink>(qt.platform.paths->filePath(InventoryStore::fileName()), teamUrl);
            main.setTeamLink(team.get());
            // The team's records came in behind the windows: the ones
            // showing the inventory read it again.
            QObject::connect(team.get(), &TeamLink::exchanged, &main, [&inventory](const TeamSync::Report &report) {
                if (report.changed)
                    inventory.changedElsewhere();
            });
        } else {
            teamRefusal = inventory.store().errorText();
        }
    }
    if (!main.Form_Load())
        return 0;
    if (team)
        team->start();
    else if (!teamRefusal.isEmpty())
        qt.platform.prompt->message(teamRefusal, Prompt::Exclamation);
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
