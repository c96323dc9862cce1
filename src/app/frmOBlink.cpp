#include "app/frmOBlink.h"

#include "ui_frmOBlink.h"

#include "app/mainwindowmessages.h"
#include "app/uiquitwaitnote.h"
#include "common/languages.h"
#include "config/frmBackupAll.h"
#include "config/frmVD8Config.h"
#include "device/controllerwindow.h"
#include "common/dottedquad.h"
#include "discovery/addressranges.h"
#include "device/pendingexchanges.h"
#include "discovery/devicediscovery.h"
#include "discovery/discovery.h"
#include "discovery/frmFindByAddress.h"
#include "discovery/listexport.h"
#include "inventory/frmInventory.h"
#include "inventory/frmSite.h"
#include "inventory/inventorysession.h"
#include "inventory/teamlink.h"
#include "inventory/frmTeamInventory.h"
#include "platform/datagramsocket.h"
#include "platform/filechooser.h"
#include "platform/modalrunner.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/services.h"
#include "platform/uiaccessible.h"
#include "platform/uicommands.h"
#include "platform/uioutsidetext.h"
#include "platform/uiwindowfit.h"
#include "remote/frmRemoteDev.h"
#include "settings/programsettings.h"
#include "settings/settingsfile.h"
#include "state/modbrowserlink.h"
#include "testing/frmDirectRelayTest.h"
#include "testing/frmSystemTest.h"
#include "testing/frmVD8TestSetup.h"
#include "common/datafile.h"
#include "common/programidentity.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QSet>
#include <QShortcut>
#include <QTemporaryFile>
#include <QTimer>

namespace Text = MainWindowMessages;

namespace {

// The item data under which a row keeps the device it stands for.
constexpr int keptDeviceRole = Qt::UserRole;

} // namespace

frmOBlink::frmOBlink(modbrowserlink &state, Platform &platform, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::frmOBlink>())
    , m_state(state)
    , m_platform(platform)
    , m_pending(std::make_unique<PendingExchanges>(platform.newFetch))
    , m_jobPlatform(platform)
{
    m_jobPlatform.newFetch = m_pending->waitingFetches(platform.newFetch);
    ui->setupUi(this);
    Accessible::setRole("frmOBlink", QAccessible::Window);
    UiWindowFit::prepare(*this, m_platform.screen);
    // The lines grow downwards from the places the form gives them (scaled
    // for the text size); what is under them moves with them.
    m_siteBase = ui->lblSite->geometry();
    m_teamBase = ui->lblTeam->geometry();
    m_baseSize = size();
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w != ui->lblTeam && w->y() >= m_siteBase.y() + m_siteBase.height())
            m_belowLines << Placed { w, w->geometry() };
    }
    m_actions = UiCommands::group(this, &frmOBlink::cmdAction_Click,
        { { ui->cmdAction_0, Command::LinkViaBrowser }, { ui->cmdAction_1, Command::Quit },
            { ui->cmdAction_2, Command::Configure }, { ui->cmdAction_3, Command::CycleTest },
            { ui->cmdAction_4, Command::SystemTest }, { ui->cmdAction_5, Command::DirectRelayTest } });
    connect(ui->lstdevices, &QListWidget::itemDoubleClicked, this, [this] { lstdevices_DblClick(); });
    ui->lstdevices->installEventFilter(this);
    OutsideText::boundRows(*ui->lstdevices);
    ui->lstdevices->viewport()->installEventFilter(this);
    connect(ui->cmdShowRemote, &QPushButton::clicked, this, &frmOBlink::cmdShowRemote_Click);
    connect(ui->cmdbc, &QPushButton::clicked, this, &frmOBlink::cmdbc_Click);
    auto *inventory = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), this);
    inventory->setObjectName(QStringLiteral("scInventory"));
    connect(inventory, &QShortcut::activated, this, &frmOBlink::showInventory);
    // The site button waits for an inventory (setInventory).
    ui->cmdSite->setEnabled(false);

    m_discovery = std::make_unique<DeviceDiscovery>(m_platform.newDiscoverySocket());
    connect(m_discovery.get(), &DeviceDiscovery::rowsCleared, ui->lstdevices, &QListWidget::clear);
    connect(m_discovery.get(), &DeviceDiscovery::rowAdded, this, &frmOBlink::showRow);
    connect(m_discovery.get(), &DeviceDiscovery::secondRequestSent, this,
        [this] { ui->lbldisco->setText(Text::oneSecond()); });
    connect(m_discovery.get(), &DeviceDiscovery::listeningEnded, this, &frmOBlink::showDiscoveryResult);
    connect(m_discovery.get(), &DeviceDiscovery::verdict, this, &frmOBlink::showVerdict);
    // A probe's answers are kept until they are recorded; the rows of the
    // list are emptied by the next Discover.
    connect(m_discovery.get(), &DeviceDiscovery::replyReceived, this, [this](const Discovery::LocalReply &reply) {
        if (reply.entry.probed && m_inventory)
            m_probeAnswers.appendReply(reply);
    });

    // The controller windows: one entry each. A command whose window does not
    // exist yet has no factory and stops after the row parse.
    addWindow(Command::Configure, QStringLiteral("frmVD8Config"), Text::configOpen(), true, [this] {
        auto window = std::make_unique<frmVD8Config>(m_state, m_platform);
        connect(window.get(), &frmVD8Config::configurationRead, this, &frmOBlink::recordConfiguration);
        connect(window.get(), &ControllerWindow::opened, this, [this, config = window.get()] {
            loadPendingDocument(*config);
        });
        return window;
    });
    addWindow(Command::CycleTest, QStringLiteral("frmVD8TestSetup"), Text::cycleTestOpen(), true,
        [this] { return std::make_unique<frmVD8TestSetup>(m_state, m_platform); });
    addWindow(Command::SystemTest, QStringLiteral("frmSystemTest"), Text::systemTestOpen(), true,
        [this] { return std::make_unique<frmSystemTest>(m_state, m_platform); });
    // An open direct relay test does not stop the System Test command.
    addWindow(Command::DirectRelayTest, QStringLiteral("frmDirectRelayTest"), Text::directTestOpen(), false,
        [this] { return std::make_unique<frmDirectRelayTest>(m_state, m_platform); });
}

frmOBlink::~frmOBlink()
{
    // The store (the session outlives the window) no longer calls into it.
    if (m_callsOnQueued)
        m_inventory->store().setChangeQueued({});
}

void frmOBlink::addWindow(Command command, const QString &objectName, const QString &alreadyOpen,
                          bool blocksSystemTest, WindowFactory make)
{
    WindowEntry &entry = m_windows[command];
    entry.objectName = objectName;
    entry.alreadyOpen = alreadyOpen;
    entry.blocksSystemTest = blocksSystemTest;
    entry.make = std::move(make);
}

void frmOBlink::setWindowFactory(Command command, WindowFactory make)
{
    auto found = m_windows.find(command);
    if (found != m_windows.end() && !found->second.window)
        found->second.make = std::move(make);
}

ControllerWindow *frmOBlink::controllerWindow(Command command) const
{
    const auto found = m_windows.find(command);
    return found == m_windows.end() ? nullptr : found->second.window.get();
}

bool frmOBlink::WindowEntry::isOpen() const
{
    // A window still logging in (hidden) counts as open.
    return window && (window->isVisible() || window->running());
}

ControllerWindow &frmOBlink::windowOf(WindowEntry &entry)
{
    if (!entry.window) {
        entry.window = entry.make();
        entry.window->setObjectName(entry.objectName);
        entry.window->setPendingExchanges(m_pending.get());
        connect(entry.window.get(), &ControllerWindow::opened, this, &QWidget::hide);
        connect(entry.window.get(), &ControllerWindow::closed, this, &frmOBlink::showMainWindow);
        connect(entry.window.get(), &ControllerWindow::controllerRestarted, this, &frmOBlink::rediscover);
    }
    return *entry.window;
}

QListWidget *frmOBlink::deviceList() const
{
    return ui->lstdevices;
}

bool frmOBlink::socketBound() const
{
    return m_discovery->socketBound();
}

QTimer *frmOBlink::timer() const
{
    return m_discovery->timer();
}

bool frmOBlink::Form_Load()
{
    // Only one copy of the program runs at a time.
    if (m_platform.instance && !m_platform.instance->tryAcquire()) {
        m_platform.prompt->message(Text::alreadyRunning(), Prompt::Exclamation, Text::title());
        // Then the running instance brings its window forward.
        m_platform.instance->askRunningToShow();
        return false;
    }
    if (m_platform.instance)
        m_platform.instance->listenForShow([this] { bringForward(); });
    tellInventoryFault();

    // Centred on the screen, a little above the middle.
    UiWindowFit::place(*this, m_platform.screen->availableArea(), 500 / 15);

    // The data files are opened by their full path in the data folder; the
    // process's current folder stays where the program was started.
    const QString dataDir = m_platform.paths->dataDir();

    // The version line ends with the program's version.
    ui->lblVersion->setText(ui->lblVersion->text() + Text::revision() + ProgramIdentity::version());

    // An empty list; the program's settings, the per-controller settings and
    // the remote controllers are read.
    m_discovery->clearRows();
    loadProgramSettings(dataDir, m_state);
    loadSettings(dataDir, m_state.settings);
    RemoteDevice scratch;
    m_state.remotes.loadRemoteDevices(dataDir, scratch);

    // The discovery ports and request shown in the window.
    ui->lblLport->setText(QString::number(m_discovery->localPort()));
    ui->lblRport->setText(QString::number(m_discovery->portBase()));
    ui->lbldiscocmd->setText(QString::fromLatin1(Discovery::request()));

    // The remote controllers head the list, in store order.
    appendRemoteRows();

    // Binds the discovery socket and arms the timed first discovery; a port
    // that another program holds is reported and discovery stays off.
    if (m_discovery->bindport()) {
        m_discovery->startSequence();
    } else {
        const int port = m_discovery->localPort();
        m_platform.prompt->explain(
            Text::portConflict(port), Text::portConflictHelp(port), Prompt::Exclamation, Text::title());
        // No discovery runs: the status line and the badge come to rest.
        showDiscoveryResult();
    }

    // Shown, with the focus on Configure.
    show();
    ui->cmdAction_2->setFocus();
    return true;
}

void frmOBlink::showDiscoveryResult()
{
    ui->lbldisco->hide();
    ui->lblmode->setText(ui->lstdevices->count() == 0 ? Text::noDevices() : Text::selectAndAct());
    recordDiscovery();
}

void frmOBlink::setInventory(InventorySession *inventory)
{
    m_inventory = inventory;
    if (!m_siteMenu) {
        m_siteMenu = new QMenu(this);
        m_siteMenu->setObjectName(QStringLiteral("mnuSite"));
        connect(m_siteMenu, &QMenu::aboutToShow, this, &frmOBlink::fillSiteMenu);
        ui->cmdSite->setMenu(m_siteMenu);
    }
    updateSiteButton();
}

void frmOBlink::setTeamLink(TeamLink *link)
{
    m_team = link;
    if (m_inventory && m_inventory->isAvailable()) {
        m_inventory->store().setChangeQueued([this] { teamChangeQueued(); });
        m_callsOnQueued = true;
    }
    connect(link, &TeamLink::offline, this, &frmOBlink::showTeamLine);
    connect(link, &TeamLink::online, this, &frmOBlink::showTeamLine);
    connect(link, &TeamLink::exchanged, this, [this] {
        if (m_team->isOffline())
            showTeamLine();
    });
    // The messages are shown once the link's report has been handled, not
    // in the middle of it.
    connect(
        link, &TeamLink::refused, this,
        [this](const QList<InventoryStore::Refusal> &refusals) {
            for (const InventoryStore::Refusal &r : refusals)
                m_platform.prompt->message(Text::teamRefused(TeamSync::whatText(r.what), r.subject, r.mine, r.theirs),
                    Prompt::Exclamation, Text::title());
        },
        Qt::QueuedConnection);
    connect(
        link, &TeamLink::failed, this,
        [this](const QString &error) {
            m_platform.prompt->message(Text::teamFailed(error), Prompt::Exclamation, Text::title());
        },
        Qt::QueuedConnection);
    connect(link, &TeamLink::passwordNeeded, this, &frmOBlink::askTeamPassword, Qt::QueuedConnection);
}

void frmOBlink::askTeamPassword(const QString &url)
{
    if (!m_team)
        return;
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgTeamPassword"));
    dialog.setWindowTitle(Text::title());
    dialog.setLabelText(Text::teamPassword(url));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Password);
    if (auto *box = dialog.findChild<QLineEdit *>())
        box->setAccessibleName(Text::teamPasswordName());
    if (m_platform.modal->run(dialog) != QDialog::Accepted)
        return;
    // Kept by the link, in memory only.
    const QString password = dialog.textValue();
    dialog.setTextValue(QString());
    if (!password.isEmpty())
        m_team->setPassword(password);
}

void frmOBlink::teamChangeQueued()
{
    if (!m_team)
        return;
    m_team->sendSoon();
    // Counted once after the write that queued it (a discovery queues many).
    if (m_teamLineDue || !m_team->isOffline())
        return;
    m_teamLineDue = true;
    QTimer::singleShot(0, this, [this] {
        m_teamLineDue = false;
        showTeamLine();
    });
}

void frmOBlink::showTeamLine()
{
    const bool offline = m_team && m_team->isOffline();
    if (offline) {
        const int waiting = m_inventory && m_inventory->isAvailable() ? m_inventory->store().waitingCount() : 0;
        const QString line = TeamLink::offlineLine(m_team->offlineSince(), waiting);
        ui->lblTeam->setText(line);
        ui->lblTeam->setAccessibleName(line);
    } else {
        ui->lblTeam->clear();
        ui->lblTeam->setAccessibleName(QString());
    }
    ui->lblTeam->setVisible(offline);
    fitLines();
}

void frmOBlink::updateSiteButton()
{
    ui->cmdSite->setEnabled(m_inventory && m_inventory->isAvailable());
}

void frmOBlink::fillSiteMenu()
{
    m_siteMenu->clear();
    if (!m_inventory || !m_inventory->isAvailable())
        return;
    auto *group = new QActionGroup(m_siteMenu);
    const QList<InventoryStore::Site> sites = m_inventory->store().sites();
    for (const InventoryStore::Site &site : sites) {
        // Site names are the user's: an ampersand is shown, not taken for an
        // accelerator.
        QString caption = site.name;
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *action = m_siteMenu->addAction(caption, this, [this, name = site.name] { switchSite(name); });
        action->setObjectName(QStringLiteral("actSite_%1").arg(site.id));
        action->setCheckable(true);
        action->setChecked(site.name == m_inventory->site());
        group->addAction(action);
    }
    if (!sites.isEmpty())
        m_siteMenu->addSeparator();
    QAction *add = m_siteMenu->addAction(Text::newSite(), this, &frmOBlink::newSite);
    add->setObjectName(QStringLiteral("actNewSite"));
    QAction *edit = m_siteMenu->addAction(Text::editSite(), this, [this] {
        if (editSite(*m_inventory, m_inventory->site(), m_platform, this))
            showSiteLine(m_inventory->siteLine());
    });
    edit->setObjectName(QStringLiteral("actEditSite"));
    edit->setEnabled(!m_inventory->site().isEmpty());
    QAction *refresh = m_siteMenu->addAction(Text::refreshSite(), this, [this] { refreshSite(); });
    refresh->setObjectName(QStringLiteral("actRefreshSite"));
    refresh->setEnabled(!m_refreshing && socketBound());
    m_siteMenu->addSeparator();
    QAction *team = m_siteMenu->addAction(Text::teamInventory(), this, &frmOBlink::chooseTeamInventory);
    team->setObjectName(QStringLiteral("actTeamInventory"));
}

void frmOBlink::chooseTeamInventory()
{
    frmTeamInventory dialog(m_platform.paths->dataDir(), *m_platform.prompt, this);
    m_platform.modal->run(dialog);
}

void frmOBlink::switchSite(const QString &name)
{
    if (!m_inventory)
        return;
    showSiteLine(m_inventory->switchSite(name) ? m_inventory->siteLine() : m_inventory->store().errorText());
}

void frmOBlink::newSite()
{
    if (m_inventory && editSite(*m_inventory, QString(), m_platform, this))
        showSiteLine(m_inventory->siteLine());
}

bool frmOBlink::refreshSite()
{
    if (!m_inventory || !m_inventory->isAvailable() || m_refreshing || !socketBound())
        return false;
    // The addresses asked one by one: the site's probe ranges (a range that
    // cannot be read is left out, and told), the remote entries and the
    // site's controllers that no broadcast found.
    QStringList skipped;
    QVector<quint32> addresses = AddressRanges::readableParts(m_inventory->siteProbeRanges(), &skipped);
    QStringList others;
    for (int i = 0; i < m_state.remotes.count(); ++i)
        others << Discovery::remoteEntry(m_state.remotes.at(i)).ipAddress;
    for (const InventoryStore::Controller &c : m_inventory->siteControllers()) {
        if (c.found != InventoryStore::foundBroadcast())
            others << c.address;
    }
    // A range may hold 65,536 addresses: look them up in a set, not the list.
    QSet<quint32> asked(addresses.cbegin(), addresses.cend());
    for (const QString &other : std::as_const(others)) {
        const std::optional<quint32> address = DottedQuad::read(other);
        if (address && !asked.contains(*address)) {
            asked.insert(*address);
            addresses << *address;
        }
    }
    if (!skipped.isEmpty())
        m_platform.prompt->message(
            Text::rangesLeftOut(m_inventory->site(), skipped.join(QLatin1Char('\n'))), Prompt::Exclamation, Text::title());
    m_refreshing = true;
    m_inventory->refreshStarted();
    showSiteLine(Text::refreshingSite(m_inventory->site()));
    ui->lbldisco->show();
    m_discovery->clearRows();
    appendRemoteRows();
    m_discovery->broadcast();
    m_probeAnswers.clear();
    if (!addresses.isEmpty())
        m_discovery->probe(addresses);
    QTimer::singleShot(discoverRecordMs, this, [this] {
        if (!m_discovery->probing()) {
            refreshEnded();
            return;
        }
        auto *once = new QObject(this);
        connect(m_discovery.get(), &DeviceDiscovery::probeEnded, once, [this, once] {
            once->deleteLater();
            QTimer::singleShot(refreshListenMs, this, &frmOBlink::refreshEnded);
        });
    });
    return true;
}

void frmOBlink::refreshEnded()
{
    m_refreshing = false;
    ui->lbldisco->hide();
    // The rows hold the broadcast's and the probe's answers alike.
    m_probeAnswers.clear();
    if (!m_inventory->discoveryEnded(m_discovery->rows())) {
        showSiteLine(m_inventory->store().errorText());
        return;
    }
    m_inventory->refreshEnded();
    showSiteLine(m_inventory->siteLine());
}

void frmOBlink::recordDiscovery()
{
    if (!m_inventory || !m_inventory->isAvailable())
        return;
    showSiteLine(m_inventory->discoveryEnded(m_discovery->rows()) ? m_inventory->siteLine()
                                                                  : m_inventory->store().errorText());
}

void frmOBlink::recordConfiguration(const ConfigSnapshot &config)
{
    if (!m_inventory || !m_inventory->isAvailable())
        return;
    InventoryStore::Sighting as;
    if (m_actedOn) {
        const ListExport::Record r = ListExport::recordOf(*m_actedOn);
        as = { r.name, r.type, r.address, r.port, r.found };
    } else {
        const DeviceSession &s = m_state.session;
        as = { s.deviceName, s.deviceType, s.deviceIp, s.devicePort, InventoryStore::foundBroadcast() };
    }
    if (!m_inventory->configurationRead(as, config.macText, config.stackVersion, config.applicationVersion))
        showSiteLine(m_inventory->store().errorText());
}

QStringList frmOBlink::recordBackups(
    const QList<ListExport::Record> &listed, const ConfigBackup &backup, const QString &folder)
{
    if (!m_inventory || !m_inventory->isAvailable())
        return {};
    QList<InventoryStore::Sighting> as;
    for (const ListExport::Record &r : listed)
        as << InventoryStore::Sighting { r.name, r.type, r.address, r.port, r.found };
    QStringList problems;
    if (!m_inventory->backupEnded(as, backup, folder, &problems))
        problems << m_inventory->store().errorText();
    return problems;
}

void frmOBlink::recordProbeAnswers()
{
    if (!m_inventory || !m_inventory->isAvailable() || m_probeAnswers.count() == 0)
        return;
    const bool recorded = m_inventory->discoveryEnded(m_probeAnswers);
    m_probeAnswers.clear();
    showSiteLine(recorded ? m_inventory->siteLine() : m_inventory->store().errorText());
}

void frmOBlink::showSiteLine(const QString &line)
{
    // Shown as text, never as markup: site names are the user's and the
    // controllers'. The line wraps to as many lines as it needs.
    ui->lblSite->setToolTip(line);
    ui->lblSite->setAccessibleName(line);
    ui->lblSite->setText(line);
    fitLines();
}

void frmOBlink::fitLines()
{
    const auto need = [](const QLabel &label, const QRect &base) {
        return label.text().isEmpty() ? base.height() : qMax(base.height(), label.heightForWidth(base.width()));
    };
    QRect site = m_siteBase;
    site.setHeight(need(*ui->lblSite, m_siteBase));
    ui->lblSite->setGeometry(site);
    int bottom = site.y() + site.height();
    if (ui->lblTeam->isVisibleTo(this)) {
        QRect team = m_teamBase;
        team.moveTop(bottom + (m_teamBase.y() - (m_siteBase.y() + m_siteBase.height())));
        team.setHeight(need(*ui->lblTeam, m_teamBase));
        ui->lblTeam->setGeometry(team);
        bottom = team.y() + team.height();
    }
    const int grown = qMax(0, bottom - (m_siteBase.y() + m_siteBase.height()));
    for (const Placed &p : std::as_const(m_belowLines))
        p.widget->setGeometry(p.base.translated(0, grown));
    // The window, or the content of the scroll area it may have been put
    // into on a small screen, grows by as much.
    const QSize size(m_baseSize.width(), m_baseSize.height() + grown);
    if (auto *content = findChild<QWidget *>(QStringLiteral("windowFitContent"))) {
        content->setMinimumSize(size);
        content->resize(content->size().expandedTo(size));
        return;
    }
    setMinimumSize(size);
    setMaximumSize(size);
    resize(size);
    if (isVisible() && grown > 0 && m_platform.screen)
        UiWindowFit::fitInto(*this, m_platform.screen->availableArea());
}

void frmOBlink::tellInventoryFault()
{
    if (!m_inventory || m_inventory->openResult() == InventoryStore::OpenResult::Opened)
        return;
    const QString reason = Text::inventoryDamaged(m_inventory->store().errorText());
    if (m_inventory->openResult() != InventoryStore::OpenResult::Corrupt) {
        m_platform.prompt->message(reason, Prompt::Exclamation, Text::title());
        return;
    }
    if (m_platform.prompt->show(reason, Prompt::Question, Prompt::YesNo, Text::title(),
            Text::inventorySetAsideQuestion())
        != Prompt::AnswerYes)
        return;
    if (const std::optional<QString> aside = m_inventory->setAside()) {
        showSiteLine(Text::inventorySetAside(QDir::toNativeSeparators(*aside)));
        updateSiteButton();
    }
    else
        m_platform.prompt->message(m_inventory->store().errorText(), Prompt::Exclamation, Text::title());
}

void frmOBlink::bringForward()
{
    // The window the user works in: a dialog open over everything, else this
    // window, else the open controller window that hides it.
    QWidget *target = QApplication::activeModalWidget();
    if (!target && isVisible())
        target = this;
    for (auto it = m_windows.begin(); !target && it != m_windows.end(); ++it) {
        if (it->second.isOpen())
            target = it->second.window.get();
    }
    if (!target)
        return;
    if (target->isMinimized())
        target->setWindowState(target->windowState() & ~Qt::WindowMinimized);
    target->raise();
    target->activateWindow();
}

void frmOBlink::appendRemoteRows()
{
    for (int i = 0; i < m_state.remotes.count(); ++i)
        m_discovery->appendRemote(m_state.remotes.at(i));
}

void frmOBlink::showRow(int index)
{
    const DeviceRows::Row &row = m_discovery->rows().at(index);
    auto *item = new QListWidgetItem;
    OutsideText::setRow(*item, row.text);
    item->setData(keptDeviceRole, QVariant::fromValue(row.device));
    ui->lstdevices->addItem(item);
    // The first answer in an empty list is selected; nothing else changes
    // the selection.
    if (index == 0 && row.device.origin == Discovery::DeviceEntry::Local)
        ui->lstdevices->setCurrentRow(0);
}

void frmOBlink::Timer1_Timer()
{
    m_discovery->tick();
}

void frmOBlink::showVerdict(bool nothingListed)
{
    if (nothingListed) {
        m_platform.prompt->explain(Text::nothingResponding(), Text::noDevicesHelp(m_discovery->localPort()),
            Prompt::Stop, Text::discoveryTitle());
    } else {
        ui->lstdevices->setCurrentRow(0);
    }
}

void frmOBlink::cmdbc_Click()
{
    ui->lbldisco->show();
    m_discovery->clearRows();
    appendRemoteRows();
    m_discovery->broadcast();
    ui->lbldisco->hide();
    if (m_inventory)
        QTimer::singleShot(discoverRecordMs, this, &frmOBlink::recordDiscovery);
}

bool frmOBlink::parseDeviceParams(const QString &row, const Discovery::DeviceEntry *kept)
{
    Discovery::DeviceEntry entry;
    QString message;
    if (!Discovery::deviceFor(row, kept, &entry, &message)) {
        m_platform.prompt->message(message, Prompt::Exclamation, Text::title());
        return false;
    }
    // A reply whose port text was no port listed the controller with port
    // 0: nothing could reach it there.
    if (entry.httpPort < 1 || entry.httpPort > 65535) {
        m_platform.prompt->message(Text::noUsablePort(), Prompt::Exclamation, Text::title());
        return false;
    }
    m_state.session.deviceIp = entry.ipAddress;
    m_state.session.devicePort = entry.httpPort;
    m_state.session.deviceName = entry.name;
    m_state.session.deviceType = entry.type;
    m_discovery->closeSocket();
    return true;
}

// Only one controller window is open at a time; should several be, the
// message of the last in command order is shown.
bool frmOBlink::formOpenTest()
{
    const QString *remembered = nullptr;
    for (const auto &[command, entry] : m_windows) {
        if (entry.isOpen())
            remembered = &entry.alreadyOpen;
    }
    if (!remembered)
        return false;
    m_platform.prompt->message(*remembered, Prompt::Exclamation, Text::title());
    return true;
}

// The System Test command's own check: the first open window in command
// order among those that block it.
bool frmOBlink::systemTestCheck()
{
    for (const auto &[command, entry] : m_windows) {
        if (entry.blocksSystemTest && entry.isOpen()) {
            m_platform.prompt->message(entry.alreadyOpen, Prompt::Exclamation, Text::title());
            return true;
        }
    }
    return false;
}

void frmOBlink::cmdAction_Click(Command command)
{
    if (command == Command::Quit) {
        quit();
        return;
    }
    const auto entry = m_windows.find(command);
    const bool browse = command == Command::LinkViaBrowser;
    if (!browse && entry == m_windows.end())
        return;

    if (!browse)
        m_state.session.configRead = false;
    const bool windowOpen = command == Command::SystemTest ? systemTestCheck() : formOpenTest();
    if (windowOpen)
        return;

    QListWidgetItem *selected = ui->lstdevices->currentItem();
    if (!selected || !selected->isSelected()) {
        const QString &text
            = command == Command::DirectRelayTest ? Text::selectDevice() : Text::selectServer();
        m_platform.prompt->message(text, Prompt::Exclamation, browse ? Text::linkerTitle() : Text::title());
        return;
    }
    const QString row = selected->text();
    // The device fields come from what the row keeps, never from its text.
    const QVariant keptData = selected->data(keptDeviceRole);
    const auto kept = keptData.metaType() == QMetaType::fromType<Discovery::DeviceEntry>()
        ? std::optional<Discovery::DeviceEntry>(keptData.value<Discovery::DeviceEntry>())
        : std::nullopt;
    // The caution follows where the row came from, not what its text says.
    if (command == Command::Configure && kept && kept->origin == Discovery::DeviceEntry::Remote)
        m_platform.prompt->message(Text::remoteCaution(), Prompt::Information, Text::title());

    if (!parseDeviceParams(row, kept ? &*kept : nullptr))
        return;
    m_actedOn = kept;

    if (browse) {
        execbrowse(row);
        return;
    }
    // A window that does not exist yet: the command ends after the row parse.
    if (!entry->second.make)
        return;
    // The window logs in on its own; once it is shown (opened()) this one
    // hides.
    windowOf(entry->second).open();
}

void frmOBlink::lstdevices_DblClick()
{
    cmdAction_Click(Command::Configure);
}

bool frmOBlink::eventFilter(QObject *watched, QEvent *event)
{
    QListWidget *list = ui->lstdevices;
    if (watched == list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const Qt::KeyboardModifiers others = key->modifiers() & ~Qt::KeypadModifier;
        QListWidgetItem *row = list->currentItem();
        if (enter && others == Qt::NoModifier && row) {
            // The row with the keyboard focus is the one acted on, selected
            // or not, as a double-click selects the row it hits.
            list->setCurrentItem(row, QItemSelectionModel::ClearAndSelect);
            lstdevices_DblClick();
            return true;
        }
        // The context menu from the keyboard, beside the row with the focus.
        const bool menuKey = key->key() == Qt::Key_Menu && others == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && others == Qt::ShiftModifier;
        if (menuKey || shiftF10) {
            if (row)
                list->setCurrentItem(row, QItemSelectionModel::ClearAndSelect);
            showDeviceMenu(row ? list->visualItemRect(row).bottomLeft() : QPoint(0, 0));
            return true;
        }
    }
    if (watched == list->viewport() && event->type() == QEvent::ContextMenu) {
        const auto *menu = static_cast<QContextMenuEvent *>(event);
        // A right click acts on the row it hits, as a double-click does.
        if (menu->reason() == QContextMenuEvent::Mouse) {
            if (QListWidgetItem *hit = list->itemAt(menu->pos()))
                list->setCurrentItem(hit, QItemSelectionModel::ClearAndSelect);
        }
        showDeviceMenu(menu->pos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QList<frmOBlink::MenuEntry> frmOBlink::deviceMenuEntries()
{
    auto command = [this](Command c) { return [this, c] { cmdAction_Click(c); }; };
    const auto caption = [](const QAbstractButton *button) { return button->text().trimmed(); };
    return {
        { caption(ui->cmdAction_2), QStringLiteral("actConfigure"), command(Command::Configure) },
        { caption(ui->cmdAction_3), QStringLiteral("actCycleTest"), command(Command::CycleTest) },
        { caption(ui->cmdAction_5), QStringLiteral("actDirectRelayTest"), command(Command::DirectRelayTest) },
        {},
        { Text::copyAddress(), QStringLiteral("actCopyAddress"), [this] { copyAddress(); }, true },
        { Text::exportList(), QStringLiteral("actExportList"), [this] { exportListAs(); } },
        { Text::backUpAll(), QStringLiteral("actBackUpAll"), [this] { backUpAllListed(); }, false, true },
        { Text::inventory(), QStringLiteral("actInventory"), [this] { showInventory(); } },
        {},
        { caption(ui->cmdShowRemote), QStringLiteral("actEditRemote"), [this] { cmdShowRemote_Click(); } },
        { caption(ui->cmdbc), QStringLiteral("actDiscover"), [this] { cmdbc_Click(); } },
    };
}

void frmOBlink::showDeviceMenu(const QPoint &at)
{
    if (!m_deviceMenu) {
        m_deviceMenu = new QMenu(this);
        m_deviceMenu->setObjectName(QStringLiteral("mnuDevices"));
    }
    m_deviceMenu->clear();
    const QListWidgetItem *selected = ui->lstdevices->currentItem();
    const bool rowSelected = selected && selected->isSelected();
    for (const MenuEntry &entry : deviceMenuEntries()) {
        if (entry.text.isEmpty()) {
            m_deviceMenu->addSeparator();
            continue;
        }
        QAction *action = m_deviceMenu->addAction(entry.text, this, entry.run);
        action->setObjectName(entry.objectName);
        action->setEnabled((rowSelected || !entry.needsRow) && (ui->lstdevices->count() > 0 || !entry.needsList));
    }
    m_deviceMenu->addSeparator();
    addLanguageMenu(*m_deviceMenu);
    m_deviceMenu->popup(ui->lstdevices->viewport()->mapToGlobal(at));
}

void frmOBlink::addLanguageMenu(QMenu &menu)
{
    QMenu *languages = menu.addMenu(Text::language());
    languages->setObjectName(QStringLiteral("mnuLanguage"));
    languages->menuAction()->setObjectName(QStringLiteral("actLanguage"));
    auto *group = new QActionGroup(languages);
    const QString kept = readLanguage(m_platform.paths->dataDir());
    const QStringList codes = QStringList { QString() } + Languages::codes();
    for (const QString &code : codes) {
        QAction *action
            = languages->addAction(code.isEmpty() ? Text::systemLanguage() : Languages::nativeName(code),
                this, [this, code] { chooseLanguage(code); });
        action->setObjectName(
            QStringLiteral("actLanguage_") + (code.isEmpty() ? QStringLiteral("system") : code));
        action->setCheckable(true);
        action->setChecked(code == kept);
        group->addAction(action);
    }
}

// The windows keep their texts until the program starts again; the message
// says so.
void frmOBlink::chooseLanguage(const QString &code)
{
    if (!saveLanguage(m_platform.paths->dataDir(), code)) {
        m_platform.prompt->message(Text::languageNotSaved(), Prompt::Exclamation, Text::title());
        return;
    }
    m_platform.prompt->message(Text::languageAtNextStart(), Prompt::Information, Text::title());
}

// Every listed controller, remote ones included, backed up into a folder the
// user picks; no password dialog comes up while it runs.
void frmOBlink::backUpAllListed()
{
    const QList<ListExport::Record> listed = ListExport::recordsOf(m_discovery->rows());
    backUpAll(ConfigBackup::controllersOf(m_discovery->rows()), m_jobPlatform.newFetch, m_state, m_platform, this,
        [this, listed](const ConfigBackup &backup, const QString &folder) {
            return recordBackups(listed, backup, folder);
        });
}

void frmOBlink::copyAddress()
{
    const QListWidgetItem *selected = ui->lstdevices->currentItem();
    if (!selected || !selected->isSelected())
        return;
    const int index = ui->lstdevices->row(selected);
    QGuiApplication::clipboard()->setText(m_discovery->rows().at(index).device.ipAddress);
}

// The list as the command line's csv format writes it, to a file the user
// picks (the documents folder offered first).
void frmOBlink::exportListAs()
{
    QFileDialog dialog(this, Text::exportTitle(),
        QDir(m_platform.files->documentsFolder()).filePath(Text::exportFileName()), Text::exportFilter());
    dialog.setObjectName(QStringLiteral("dlgExportList"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (m_platform.modal->run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    exportList(dialog.selectedFiles().constFirst());
}

bool frmOBlink::exportList(const QString &path)
{
    const QByteArray csv = ListExport::csv(ListExport::recordsOf(m_discovery->rows()));
    QString reason;
    if (!DataFile::writeWhole(path, csv, &reason)) {
        m_platform.prompt->message(Text::exportFailed(QDir::toNativeSeparators(path), reason),
            Prompt::Exclamation, Text::title());
        return false;
    }
    return true;
}

void frmOBlink::showInventory()
{
    if (!m_inventory || !m_inventory->isAvailable()) {
        m_platform.prompt->message(Text::inventoryUnavailable(), Prompt::Exclamation, Text::title());
        return;
    }
    frmInventory::RowActions actions;
    actions.reachable = [this](const InventoryStore::Controller &c) {
        return m_inventory->answered(c.id) && listedRow(c.address, c.port) >= 0;
    };
    actions.configure = [this](const InventoryStore::Controller &c) { configureListed(c.address, c.port); };
    actions.load = [this](const InventoryStore::Controller &c, const QByteArray &document) {
        m_pendingDocument = document;
        configureListed(c.address, c.port);
        // A Configure that did not open keeps nothing for the next one.
        if (!controllerWindow(Command::Configure) || !controllerWindow(Command::Configure)->running())
            m_pendingDocument.clear();
    };
    actions.backUp = [this](const InventoryStore::Controller &c, QWidget *over) {
        ListExport::Record record;
        static_cast<ControllerRecord &>(record) = { c.name, c.type, c.address, c.port, c.mac };
        record.found = c.found;
        backUpAll({ record }, m_jobPlatform.newFetch, m_state, m_platform, over,
            [this, record](const ConfigBackup &backup, const QString &folder) {
                return recordBackups({ record }, backup, folder);
            });
    };
    openInventory(*m_inventory, m_jobPlatform, m_state, this, std::move(actions));
}

int frmOBlink::listedRow(const QString &address, int port) const
{
    const DeviceRows &rows = m_discovery->rows();
    for (int i = 0; i < rows.count() && i < ui->lstdevices->count(); ++i) {
        const Discovery::DeviceEntry &device = rows.at(i).device;
        if (device.ipAddress == address && device.httpPort == port)
            return i;
    }
    return -1;
}

void frmOBlink::loadPendingDocument(frmVD8Config &window)
{
    const QByteArray document = std::exchange(m_pendingDocument, QByteArray());
    if (document.isEmpty())
        return;
    // Through the window's own Load from File path, from a file that lives
    // only as long as the load.
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(QStringLiteral("verdaline-backup-XXXXXX.json")));
    if (!file.open() || file.write(document) != document.size() || !file.flush()) {
        m_platform.prompt->message(file.errorString(), Prompt::Exclamation, Text::title());
        return;
    }
    file.close();
    window.loadFile(file.fileName());
}

void frmOBlink::configureListed(const QString &address, int port)
{
    const int row = listedRow(address, port);
    if (row < 0)
        return;
    ui->lstdevices->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    cmdAction_Click(Command::Configure);
}

void frmOBlink::cmdShowRemote_Click()
{
    // The list reloads the store from the file and saves every change; Done
    // (or its close box) comes back here, and Discover lists the store again.
    openRemoteDeviceList(m_state, m_platform, this,
        [this](QWidget *owner) { return findByAddress(*m_discovery, m_state.remotes, m_platform, owner); });
    recordProbeAnswers();
    cmdbc_Click();
}

bool frmOBlink::execbrowse(const QString &)
{
    const QString url = QStringLiteral("http://") + m_state.session.deviceIp + QLatin1Char(':')
        + QString::number(m_state.session.devicePort);
    const bool ok = m_platform.shell->openUrl(url);
    if (!ok)
        m_platform.prompt->message(Text::noBrowser(), Prompt::Exclamation, Text::linkerTitle());
    m_discovery->closeSocket();
    return ok;
}

void frmOBlink::showMainWindow()
{
    // The program is ending: the main window stays hidden.
    if (m_quitting)
        return;
    show();
}

// After a controller restart.
void frmOBlink::rediscover()
{
    m_discovery->clearRows();
    cmdbc_Click();
}

bool frmOBlink::closeAtExit()
{
    close();
    return m_quitting && !m_waitOver && !m_pending->empty();
}

// Closing the window closes the socket and every other window.
void frmOBlink::quit()
{
    close();
}

void frmOBlink::closeEvent(QCloseEvent *event)
{
    // Every other window of the program goes first, then the socket. A
    // controller window goes at once; what it still sends (a stop, a
    // logout, the direct relay test's relays switched off) goes on behind
    // it, and the program waits for that, at most quitWaitMs.
    m_quitting = true;
    for (const auto &[command, entry] : m_windows) {
        ControllerWindow *window = entry.window.get();
        if (window && (window->isVisible() || window->running()))
            window->close();
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w != this && w != m_waitNote && w->isVisible() && !qobject_cast<ControllerWindow *>(w))
            w->close();
    }
    if (!m_waitOver && !m_pending->empty()) {
        event->ignore();
        waitAtQuit();
        return;
    }
    if (m_waitLimit)
        m_waitLimit->stop();
    if (m_waitNote) {
        m_waitNote->hide();
        m_waitNote->deleteLater();
        m_waitNote = nullptr;
    }
    // Past the limit: what is still out is abandoned.
    m_pending->abandon();
    m_discovery->timer()->stop();
    m_discovery->closeSocket();
    event->accept();
    QCoreApplication::quit();
}

void frmOBlink::waitAtQuit()
{
    if (m_waitLimit)
        return;
    m_waitLimit = new QTimer(this);
    m_waitLimit->setSingleShot(true);
    connect(m_waitLimit, &QTimer::timeout, this, &frmOBlink::endWait);
    m_waitLimit->start(m_quitWaitMs);
    connect(m_pending.get(), &PendingExchanges::drained, this, &frmOBlink::endWait);
    connect(m_pending.get(), &PendingExchanges::changed, this, [this] {
        if (m_waitNote)
            m_waitNote->setControllers(m_pending->labels());
    });
    showWaitNote();
}

void frmOBlink::showWaitNote()
{
    m_waitNote = new QuitWaitNote(this);
    m_waitNote->setControllers(m_pending->labels());
    // Quit Now, Escape and the note's close box end the wait.
    connect(m_waitNote, &QProgressDialog::canceled, this, &frmOBlink::endWait);
    m_waitNote->show();
}

void frmOBlink::endWait()
{
    if (m_waitOver)
        return;
    m_waitOver = true;
    // Not from inside the note's own signal.
    QTimer::singleShot(0, this, [this] { close(); });
}
