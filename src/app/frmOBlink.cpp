#include "app/frmOBlink.h"

#include "ui_frmOBlink.h"

#include "app/discovery.h"
#include "app/modbrowserlink.h"
#include "config/frmVD8Config.h"
#include "platform/datagramsocket.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/services.h"
#include "settings/programsettings.h"
#include "settings/settingsfile.h"
#include "version.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QTimer>

namespace {

// The window's own texts.
namespace Text {
const QString title = QStringLiteral("Verdaline Admin");
const QString linkerTitle = QStringLiteral("Obrin Linker");
const QString discoveryTitle = QStringLiteral("Obrin Device Discovery");
const QString alreadyRunning = QStringLiteral("Verdaline Admin is Already Running on your Computer");
const QString selectServer = QStringLiteral("Please Select a Server from the List");
const QString selectDevice = QStringLiteral("Please Select a Device from the List");
const QString remoteCaution = QStringLiteral("Use care in configuring a remote device.  Misconfiguration ")
    + QStringLiteral("could cause loss of communication.");
const QString configOpen = QStringLiteral("A Configuration Window is Open and Must be Closed before Proceeding.");
const QString cycleTestOpen = QStringLiteral("A Cycle Test Window is Already Open.");
const QString systemTestOpen = QStringLiteral("A System Test Window is Already Open.");
const QString directTestOpen = QStringLiteral("A Direct Relay Test Window is Already Open.");
const QString noBrowser = QStringLiteral("Could Not Open Browser Link to Search Server");
const QString noDevices = QStringLiteral("No Devices Found");
const QString selectAndAct = QStringLiteral("Select a Device from the List then Click Configure or Test");
const QString nothingResponding = QStringLiteral("No Obrin Devices are Currently Responding.");
const QString oneSecond = QStringLiteral("1 Second");
QString portConflict(int port)
{
    return QStringLiteral("Local Port Conflict Found. (Port: ") + QString::number(port) + QStringLiteral(")")
        + QStringLiteral("\r\n") + QStringLiteral("Click the Setup to enter a different Port.");
}
} // namespace Text

// The controller windows and the message each gives when it is open.
struct OpenWindow
{
    const char *name;
    const QString &message;
};
const OpenWindow controllerWindows[] = {
    {"frmVD8Config", Text::configOpen},
    {"frmVD8TestSetup", Text::cycleTestOpen},
    {"frmSystemTest", Text::systemTestOpen},
    {"frmDirectRelayTest", Text::directTestOpen},
};

bool isOpen(const char *windowName)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows) {
        if (w->isVisible() && w->objectName() == QLatin1String(windowName))
            return true;
    }
    return false;
}

} // namespace

frmOBlink::frmOBlink(modbrowserlink &state, Platform &platform, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::frmOBlink>())
    , m_state(state)
    , m_platform(platform)
{
    ui->setupUi(this);
    m_actions = new QButtonGroup(this);
    m_actions->addButton(ui->cmdAction_0, 0);
    m_actions->addButton(ui->cmdAction_1, 1);
    m_actions->addButton(ui->cmdAction_2, 2);
    m_actions->addButton(ui->cmdAction_3, 3);
    m_actions->addButton(ui->cmdAction_4, 4);
    m_actions->addButton(ui->cmdAction_5, 5);
    connect(m_actions, &QButtonGroup::idClicked, this, &frmOBlink::cmdAction_Click);
    connect(ui->lstdevices, &QListWidget::itemDoubleClicked, this, [this] { lstdevices_DblClick(); });
    connect(ui->cmdShowRemote, &QPushButton::clicked, this, &frmOBlink::cmdShowRemote_Click);
    connect(ui->cmdbc, &QPushButton::clicked, this, &frmOBlink::cmdbc_Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &frmOBlink::Timer1_Timer);

    Winsock1 = m_platform.newDiscoverySocket();
    Winsock1->setHandler(
        [this](const QByteArray &payload, const QString &source) { datagramHandler(payload, source); });
}

frmOBlink::~frmOBlink()
{
    delete m_config;
}

QListWidget *frmOBlink::deviceList() const
{
    return ui->lstdevices;
}

bool frmOBlink::Form_Load()
{
    // 1. One instance only.
    if (m_platform.instance && !m_platform.instance->tryAcquire()) {
        m_platform.prompt->message(Text::alreadyRunning, Prompt::Exclamation, Text::title);
        return false;
    }

    // 2. Centre on the screen, a little above the middle.
    const QSize screen = m_platform.screen->size();
    move(screen.width() / 2 - width() / 2, screen.height() / 2 - height() / 2 - 500 / 15);

    // 3. Data files live in the program's data folder.
    const QString dataDir = m_platform.paths->dataDir();
    QDir::setCurrent(dataDir);

    // 4. Version line.
    ui->lblVersion->setText(ui->lblVersion->text() + QStringLiteral("  Rev. ")
                            + QString::number(VERDALINE_VERSION_MAJOR) + QLatin1Char('.')
                            + QString::number(VERDALINE_VERSION_MINOR) + QLatin1Char('.')
                            + QString::number(VERDALINE_VERSION_PATCH));

    // 5.-7. Empty list, settings, remote devices.
    clearRows();
    loadProgramSettings(dataDir, m_state);
    loadSettings(dataDir, m_state.settings);
    m_state.discoveryPort = Discovery::defaultPortBase;
    m_state.remotes.loadRemoteDevices(dataDir, m_state.editBuffer);

    // 8. Ports.
    if (m_state.portBase == 0)
        m_state.portBase = Discovery::defaultPortBase;
    ui->lblLport->setText(QString::number(m_state.portBase - 1));
    ui->lblRport->setText(QString::number(m_state.portBase));
    ui->lbldiscocmd->setText(QString::fromLatin1(Discovery::request()));

    // 9. Remote rows first, in store order.
    appendRemoteRows();

    // 10.-11. Bind and arm the first discovery.
    m_socketBound = bindport();
    if (m_socketBound) {
        m_state.discoveryTick = 5;
        Timer1->setInterval(400);
        Timer1->start();
    } else {
        m_platform.prompt->message(Text::portConflict(m_state.portBase - 1), Prompt::Exclamation, Text::title);
    }

    // 12.
    show();
    ui->cmdAction_2->setFocus();
    return true;
}

bool frmOBlink::bindport()
{
    return Winsock1->bind(quint16(m_state.portBase - 1));
}

// A request to 255.255.255.255 leaves by one interface only (the default
// route's); the same request to each interface's directed broadcast address
// reaches the controllers behind the others. A controller that hears more
// than one copy is listed once all the same.
void frmOBlink::broadcast()
{
    if (!m_socketBound)
        return;
    const quint16 port = quint16(m_state.discoveryPort);
    Winsock1->send(Discovery::request(), Discovery::broadcastAddress(), port);
    const QStringList directed = Winsock1->directedBroadcasts();
    for (const QString &address : directed)
        Winsock1->send(Discovery::request(), address, port);
    traceDiscovery("sent", ui->lstdevices->count());
}

void frmOBlink::closeSocket()
{
    Winsock1->close();
}

void frmOBlink::appendRemoteRows()
{
    for (int i = 1; i <= m_state.remotes.count(); ++i)
        appendRow(Discovery::remoteRow(m_state.remotes.at(i)));
}

void frmOBlink::clearRows()
{
    ui->lstdevices->clear();
    m_rowTexts.clear();
}

void frmOBlink::appendRow(const QString &row)
{
    ui->lstdevices->addItem(row);
    m_rowTexts.insert(row);
}

void frmOBlink::Timer1_Timer()
{
    switch (m_state.discoveryTick) {
    case 5:
        Timer1->setInterval(900);
        m_state.discoveryTick = 0;
        broadcast();
        break;
    case 0:
        ui->lbldisco->setText(Text::oneSecond);
        Timer1->setInterval(500);
        broadcast();
        m_state.discoveryTick = 1;
        break;
    case 1:
        closeSocket();
        ui->lbldisco->hide();
        ui->lblmode->setText(ui->lstdevices->count() == 0 ? Text::noDevices : Text::selectAndAct);
        Timer1->setInterval(50);
        m_state.discoveryTick = 2;
        break;
    case 2:
        Timer1->stop();
        m_state.discoveryTick = 0;
        traceDiscovery("verdict", ui->lstdevices->count());
        if (ui->lstdevices->count() == 0) {
            m_platform.prompt->message(Text::nothingResponding, Prompt::Stop, Text::discoveryTitle);
            closeSocket();
        } else {
            ui->lstdevices->setCurrentRow(0);
        }
        break;
    default:
        break;
    }
}

void frmOBlink::datagramHandler(const QByteArray &payload, const QString &sourceAddress)
{
    const QString row = Discovery::localRow(payload, sourceAddress);
    if (row.isEmpty())
        return;
    // Whole-text comparison, case-sensitive, against every row of the list;
    // a burst of answers from many controllers stays cheap.
    if (m_rowTexts.contains(row))
        return;
    QListWidget *list = ui->lstdevices;
    const bool first = list->count() == 0;
    appendRow(row);
    if (first)
        list->setCurrentRow(0);
    traceDiscovery("listed", list->count(), row);
}

void frmOBlink::cmdbc_Click()
{
    ui->lbldisco->show();
    clearRows();
    appendRemoteRows();
    broadcast();
    ui->lbldisco->hide();
}

bool frmOBlink::parseDeviceParams(const QString &row)
{
    Discovery::DeviceEntry entry;
    QString message;
    if (!Discovery::parseRow(row, &entry, &message)) {
        m_platform.prompt->message(message, Prompt::Exclamation, Text::title);
        return false;
    }
    m_state.session.deviceIp = entry.ipAddress;
    m_state.session.devicePort = entry.httpPort;
    m_state.session.deviceName = entry.name;
    m_state.session.deviceType = entry.type;
    closeSocket();
    return true;
}

bool frmOBlink::formOpenTest()
{
    const QString *remembered = nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows) {
        if (!w->isVisible())
            continue;
        for (const OpenWindow &candidate : controllerWindows) {
            if (w->objectName() == QLatin1String(candidate.name))
                remembered = &candidate.message;
        }
    }
    if (!remembered)
        return false;
    m_platform.prompt->message(*remembered, Prompt::Exclamation, Text::title);
    return true;
}

// The system test has its own order of checks, and an open direct relay test
// does not stop it.
bool frmOBlink::systemTestCheck()
{
    for (int i = 0; i < 3; ++i) {
        if (isOpen(controllerWindows[i].name)) {
            m_platform.prompt->message(controllerWindows[i].message, Prompt::Exclamation, Text::title);
            return true;
        }
    }
    return false;
}

void frmOBlink::cmdAction_Click(int index)
{
    if (index == 1) {
        quit();
        return;
    }
    if (index < 0 || index > 5)
        return;

    if (index != 0)
        m_state.session.configRead = false;
    const bool windowOpen = index == 4 ? systemTestCheck() : formOpenTest();
    if (windowOpen)
        return;

    QListWidgetItem *selected = ui->lstdevices->currentItem();
    if (!selected || !selected->isSelected()) {
        const QString &text = index == 5 ? Text::selectDevice : Text::selectServer;
        m_platform.prompt->message(text, Prompt::Exclamation, index == 0 ? Text::linkerTitle : Text::title);
        return;
    }
    const QString row = selected->text();
    if (index == 2 && row.contains(QLatin1String("[Remote]")))
        m_platform.prompt->message(Text::remoteCaution, Prompt::Information, Text::title);

    if (!parseDeviceParams(row))
        return;

    if (index == 0) {
        execbrowse(row);
        return;
    }
    bool opened = false;
    switch (index) {
    case 2:
        if (!m_config)
            m_config = new frmVD8Config(m_state, m_platform, this);
        opened = m_config->loadConfiguration();
        break;
    default:
        // The test windows arrive one by one; until a window exists its
        // command ends after the row parse.
        break;
    }
    if (opened)
        hide();
}

void frmOBlink::lstdevices_DblClick()
{
    cmdAction_Click(2);
}

void frmOBlink::cmdShowRemote_Click()
{
    // The remote device list comes later; the command then rebuilds the list.
    cmdbc_Click();
}

bool frmOBlink::execbrowse(const QString &)
{
    const QString url = QStringLiteral("http://") + m_state.session.deviceIp + QLatin1Char(':')
        + QString::number(m_state.session.devicePort);
    const bool ok = m_platform.shell->openUrl(url);
    if (!ok)
        m_platform.prompt->message(Text::noBrowser, Prompt::Exclamation, Text::linkerTitle);
    closeSocket();
    return ok;
}

void frmOBlink::showMainWindow()
{
    show();
}

void frmOBlink::rediscover()
{
    clearRows();
    QCoreApplication::processEvents();
    cmdbc_Click();
}

// Closing the window closes the socket and every other window.
void frmOBlink::quit()
{
    close();
}

void frmOBlink::closeEvent(QCloseEvent *event)
{
    // Every other window of the program goes first, then the socket.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w != this && w->isVisible())
            w->close();
    }
    Timer1->stop();
    closeSocket();
    event->accept();
    QCoreApplication::quit();
}
