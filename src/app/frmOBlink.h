#pragma once

#include "discovery/devicerows.h"
#include "discovery/discovery.h"
#include "discovery/listexport.h"
#include "platform/platform.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QButtonGroup;
class QListWidget;
class QMenu;
class QPoint;
class QTimer;
class ConfigBackup;
class ControllerWindow;
class PendingExchanges;
class QuitWaitNote;
class frmVD8Config;
class DeviceDiscovery;
class InventorySession;
class TeamLink;
struct ConfigSnapshot;
struct Platform;
struct modbrowserlink;

namespace Ui {
class frmOBlink;
}

// The main window: the device list and the only entry to every other
// window. It runs the start-up checks, has its discovery bind the socket and
// run the timed first discovery, shows the rows and the verdict that the
// discovery reports, and dispatches the user's commands.
class frmOBlink : public QWidget
{
    Q_OBJECT

public:
    // The commands of the cmdAction buttons; the value is the button's index.
    enum class Command { LinkViaBrowser = 0, Quit = 1, Configure = 2, CycleTest = 3, SystemTest = 4, DirectRelayTest = 5 };

    // Makes a controller window, hidden; it is made on first use and reused.
    using WindowFactory = std::function<std::unique_ptr<ControllerWindow>()>;

    // Both objects must outlive the window.
    frmOBlink(modbrowserlink &state, Platform &platform, QWidget *parent = nullptr);
    ~frmOBlink() override;

    // The inventory that records what this window hears, and whose site the
    // window shows; none by default. It must outlive the window.
    void setInventory(InventorySession *inventory);
    // The team server's link, when one is set: the window says once when the
    // server cannot be reached, shows each refused edit with both texts, and
    // asks for the password when the server wants one. It must outlive the
    // window.
    // Call it after setInventory(): what the inventory records from then on
    // is sent soon (TeamLink::sendSoon()), and while the server cannot be
    // reached the team line under the site line says since when and how
    // many changes wait, until it answers again. Other errors of the server
    // are shown once.
    void setTeamLink(TeamLink *link);
    // The time a Discover's answers are taken for before they are recorded.
    static constexpr int discoverRecordMs = 2000;
    // How long a Refresh Site still takes answers after its probe has ended.
    static constexpr int refreshListenMs = 1000;

    // The site button's menu (made when the inventory is set): each site,
    // the current one checked, then New Site… and Refresh Site, then Team
    // Inventory….
    QMenu *siteMenu() const { return m_siteMenu; }
    // "Refresh Site": asks every controller of the current site at once (the
    // broadcast, the site's probe ranges and the addresses of its
    // controllers that no broadcast reaches) and records the answers; from
    // then on only those that answered count as answering. False while
    // there is no inventory or the discovery socket is not bound.
    bool refreshSite();
    // A Refresh Site is under way.
    bool refreshing() const { return m_refreshing; }

    // Start-up. False when another instance is running: the message has been
    // shown and the program is to end without showing this window.
    bool Form_Load();

    // One step of the timed start-up discovery.
    void Timer1_Timer();

    // After the event loop was left without this window's close: closes
    // every window as Quit does. True when closed windows still have
    // requests out (see quitWaitMs); the caller then runs the event loop
    // again, and this window ends it once they have ended.
    bool closeAtExit();

    // Quit and the end of the program wait at most this long for the
    // requests that closed controller windows still send (a stop, a
    // logout), with a note that names the controllers.
    static constexpr int quitWaitMs = 10000;
    // A shorter limit, for tests that see it end the wait.
    void setQuitWaitMs(int ms) { m_quitWaitMs = ms; }
    // What closed controller windows still send.
    PendingExchanges &pendingExchanges() { return *m_pending; }
    // The note shown while Quit waits, if any.
    QuitWaitNote *quitWaitNote() const { return m_waitNote; }

    // A later start of the program asked for this one: raises and activates
    // the window the user works in.
    void bringForward();

    // Fills the session's device fields for a row: from the device the row
    // keeps (kept), or, for a row that keeps none, from its text. False, with
    // its message shown, when the row gives no device or no usable HTTP port.
    bool parseDeviceParams(const QString &row, const Discovery::DeviceEntry *kept = nullptr);
    // True, with the open window's message shown, when a controller window is
    // open.
    bool formOpenTest();
    bool execbrowse(const QString &row);

    // Replaces the factory of a command's controller window (a window not
    // made yet). Tests use it to stand in a window of their own.
    void setWindowFactory(Command command, WindowFactory make);
    // The command's controller window, or null while it has not been made.
    ControllerWindow *controllerWindow(Command command) const;

    bool socketBound() const;
    // The timer that drives the start-up discovery.
    QTimer *timer() const;
    QListWidget *deviceList() const;
    DeviceDiscovery &discovery() const { return *m_discovery; }
    // The device list's context menu (right click, the Menu key, Shift+F10),
    // made when first asked for; null before.
    QMenu *deviceMenu() const { return m_deviceMenu; }
    // Writes the device list to path as CSV (ListExport::csv). False, with
    // the reason shown, when the file cannot be written; an existing file is
    // then left as it was.
    bool exportList(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;
    // Enter on a row of the device list does what a double-click does.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One controller window of the main window.
    struct WindowEntry
    {
        QString objectName;
        QString alreadyOpen; // formOpenTest's message while it is open
        bool blocksSystemTest = true;
        WindowFactory make; // empty while the window does not exist yet
        std::unique_ptr<ControllerWindow> window;

        bool isOpen() const;
    };

    void addWindow(Command command, const QString &objectName, const QString &alreadyOpen, bool blocksSystemTest,
                   WindowFactory make);
    ControllerWindow &windowOf(WindowEntry &entry);

    void cmdAction_Click(Command command);
    void lstdevices_DblClick();
    void cmdShowRemote_Click();
    // The inventory window (the context menu's "Inventory…", Ctrl+I); without
    // an inventory it says why.
    void showInventory();
    // The row of the list that stands for the controller at address:port, or -1.
    int listedRow(const QString &address, int port) const;
    // Configure, as the list's, for the listed controller at address:port.
    void configureListed(const QString &address, int port);
    // A stored backup chosen in the inventory goes into the configuration
    // window once it has opened.
    void loadPendingDocument(frmVD8Config &window);
    void cmdbc_Click();
    // The context menu: one entry per command, in menu order. An entry
    // without text is a separator; one that needs a row is disabled while no
    // row is selected. A new command is a new entry here.
    struct MenuEntry
    {
        QString text;
        QString objectName;
        std::function<void()> run;
        bool needsRow = false;
        bool needsList = false; // disabled while the list is empty
    };
    QList<MenuEntry> deviceMenuEntries();
    // Shows the menu at a point of the list's viewport.
    void showDeviceMenu(const QPoint &at);
    // The Language submenu: System and each language the program speaks,
    // the one kept in the settings checked.
    void addLanguageMenu(QMenu &menu);
    void chooseLanguage(const QString &code);
    void copyAddress();
    void exportListAs();
    void backUpAllListed();
    void showMainWindow();
    // Discovery has ended: the badge goes and the status line gives the verdict.
    void showDiscoveryResult();
    void showVerdict(bool nothingListed);
    // The rows go into the inventory; the site line says where, or why not.
    void recordDiscovery();
    void showSiteLine(const QString &line);
    // The site line and the team line take the lines their texts need; the
    // controls under them move down by as much, and the window grows.
    void fitLines();
    // The team line follows the link: shown while the server cannot be
    // reached, with the changes waiting now; hidden while it answers.
    void showTeamLine();
    // The inventory queued a change for the team server.
    void teamChangeQueued();
    void askTeamPassword(const QString &url);
    // What a controller window or a backup read, into the inventory.
    void recordConfiguration(const ConfigSnapshot &config);
    QStringList recordBackups(const QList<ListExport::Record> &listed, const ConfigBackup &backup, const QString &folder);
    // The answers of a probe since the last time, as one discovery.
    void recordProbeAnswers();
    // The site button follows the inventory; its menu is filled anew each time.
    void updateSiteButton();
    void fillSiteMenu();
    void newSite();
    // "Team Inventory…": the team server of the settings, used from the
    // next start.
    void chooseTeamInventory();
    void switchSite(const QString &name);
    void refreshEnded();
    // An inventory that could not be opened is told once; a damaged one is
    // set aside only when the user agrees.
    void tellInventoryFault();
    void rediscover();
    bool systemTestCheck();
    void appendRemoteRows();
    // The list follows the discovery's rows; each row keeps the device it
    // stands for beside its text.
    void showRow(int index);
    void quit();
    // Quit waits for pending exchanges: shows the note and starts the limit.
    void waitAtQuit();
    void showWaitNote();
    // The wait is over (all sent, the limit, or Quit Now): the close goes on.
    void endWait();

    std::unique_ptr<Ui::frmOBlink> ui;
    modbrowserlink &m_state;
    Platform &m_platform;
    QButtonGroup *m_actions = nullptr;
    // The socket, the timed sequence and the rows.
    std::unique_ptr<DeviceDiscovery> m_discovery;
    // Quit was asked for; it waits for pending exchanges.
    bool m_quitting = false;
    bool m_waitOver = false;
    QuitWaitNote *m_waitNote = nullptr;
    QTimer *m_waitLimit = nullptr;
    int m_quitWaitMs = quitWaitMs;
    // Declared before the windows, which hand their work to it as they close.
    std::unique_ptr<PendingExchanges> m_pending;
    // The platform of the work started without a controller window (the
    // backups, the inventory and its jobs): its fetch instances wait for
    // the work of closed windows to the same controller (see
    // PendingExchanges::waitingFetches).
    Platform m_jobPlatform;
    QMenu *m_deviceMenu = nullptr;
    QMenu *m_siteMenu = nullptr;
    bool m_refreshing = false;
    InventorySession *m_inventory = nullptr;
    // The link may go before the window; the store's change-queued call
    // is this window's until it goes (~frmOBlink).
    QPointer<TeamLink> m_team;
    bool m_callsOnQueued = false; // setTeamLink() gave the store the call
    bool m_teamLineDue = false; // a queued change waits to be counted
    // The geometry the form gives (after the text scale) of the lines and of
    // the controls under them, and the window's size.
    struct Placed
    {
        QWidget *widget;
        QRect base;
    };
    QList<Placed> m_belowLines;
    QRect m_siteBase;
    QRect m_teamBase;
    QSize m_baseSize;
    // The row the last command acted on, as it was listed.
    std::optional<Discovery::DeviceEntry> m_actedOn;
    // The controllers that answered a probe, not recorded yet.
    DeviceRows m_probeAnswers;
    QByteArray m_pendingDocument;
    // The controller windows, by command. Kept in command order, which is
    // also the order of the System Test command's own check.
    std::map<Command, WindowEntry> m_windows;
};
