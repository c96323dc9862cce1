#include "testing/frmSystemTest.h"

#include "app/modbrowserlink.h"
#include "device/frmLogin.h"
#include "platform/httpfetch.h"
#include "platform/platform.h"
#include "platform/services.h"
#include "platform/uioutsidetext.h"
#include "platform/uiwindowfit.h"
#include "testing/systemtestmessages.h"
#include "ui_frmSystemTest.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace Msg = SystemTestMessages;

namespace {
// The request time-out of the window's fetch instance, in seconds.
constexpr int requestTimeout = 60;
// The window sits this far (500 twips) above the centre of the screen.
constexpr int aboveCentre = 500 / 15;

QString shown(const QString &log)
{
    QString text = log;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}
} // namespace

frmSystemTest::frmSystemTest(modbrowserlink &link, Platform &platform, QWidget *parent)
    : ControllerWindow(parent)
    , ui(std::make_unique<Ui::frmSystemTest>())
    , m_link(link)
    , m_platform(platform)
    , m_inet(platform.newFetch())
    , Timer1(new QTimer(this))
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this, m_platform.screen);
    setObjectName(QStringLiteral("frmSystemTest"));
    QFont procedure = ui->lblprocedure->font();
    procedure.setPointSizeF(8.25);
    ui->lblprocedure->setFont(procedure);
    m_inet->setTimeout(requestTimeout);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &frmSystemTest::Timer1_Timer);
    connect(ui->cmdRun, &QPushButton::clicked, this, &frmSystemTest::cmdRun_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmSystemTest::cmdCancel_Click);
    connect(ui->cmdfinished, &QPushButton::clicked, this, &frmSystemTest::cmdfinished_Click);
    // Cancel here stops a test and leaves the window open; Finished closes it.
    closeOnEscape(ui->cmdfinished);
    Form_Load();
}

frmSystemTest::~frmSystemTest()
{
    if (m_wait)
        m_wait->quit();
}

// The window as opened: initial texts, a new test, the timer off. The reply
// box keeps the last reply (the login's, when the window has just opened).
void frmSystemTest::Form_Load()
{
    Timer1->stop();
    SystemTestHost &host = *this;
    m_test = std::make_unique<SystemTest>(
        host, m_link.session, *m_platform.prompt, *m_platform.clock, *m_platform.random);
    ui->txtminOn->setText(QStringLiteral("5"));
    ui->txtCycles->setText(QStringLiteral("80"));
    ui->txtZones->setText(QStringLiteral("4"));
    m_log = tr("Waiting...");
    ui->txtLog->setPlainText(m_log);
    ui->lblStatus->setText(Msg::notStarted());
    ui->cmdRun->setEnabled(true);
    ui->lblprocedure->setText(Msg::instructions());
    const DeviceSession &session = m_link.session;
    OutsideText::setText(
        *ui->lblDevName, Msg::deviceLabel(session.deviceName, session.deviceIp, session.devicePort));
}

void frmSystemTest::centreOnScreen()
{
    if (!m_platform.screen)
        return;
    UiWindowFit::place(*this, m_platform.screen->availableArea(), aboveCentre);
}

QPlainTextEdit &frmSystemTest::replyBox()
{
    return *ui->txthttp;
}

QString frmSystemTest::replyText() const
{
    return ui->txthttp->toPlainText();
}

bool frmSystemTest::open()
{
    return loginAndOpen(*this, LoginVariant::SystemTest, m_link, m_platform);
}

void frmSystemTest::loggedIn(const QString &)
{
    Form_Load();
    centreOnScreen();
}

void frmSystemTest::cmdRun_Click()
{
    m_test->doTest(ui->txtZones->text(), ui->txtCycles->text(), ui->txtminOn->text());
}

void frmSystemTest::cmdCancel_Click()
{
    if (m_wait)
        m_wait->quit();
    m_test->resetCmdSystemTest();
}

void frmSystemTest::cmdfinished_Click()
{
    close();
}

void frmSystemTest::Timer1_Timer()
{
    // A tick never nests into a request of this window.
    if (m_inet->busy())
        return;
    m_test->timerTick();
}

bool frmSystemTest::closeRequested()
{
    if (m_wait)
        m_wait->quit();
    m_test->stop();
    Timer1->stop();
    return true;
}

HttpFetch::Result frmSystemTest::request(const QString &url, const QString &step)
{
    return ControllerWindow::request(url, step);
}

void frmSystemTest::appendLog(const QString &text, bool moveCaret)
{
    m_log += text;
    QTextCursor end(ui->txtLog->document());
    end.movePosition(QTextCursor::End);
    end.insertText(shown(text));
    if (moveCaret) {
        ui->txtLog->moveCursor(QTextCursor::End);
        ui->txtLog->ensureCursorVisible();
    }
}

void frmSystemTest::clearLog()
{
    m_log.clear();
    ui->txtLog->clear();
}

void frmSystemTest::setStatus(const QString &text)
{
    ui->lblStatus->setText(text);
}

void frmSystemTest::setBeginEnabled(bool enabled)
{
    ui->cmdRun->setEnabled(enabled);
}

void frmSystemTest::setMinimumText(const QString &text)
{
    ui->txtminOn->setText(text);
}

void frmSystemTest::startTimer(int periodMs)
{
    Timer1->start(periodMs);
}

void frmSystemTest::stopTimer()
{
    Timer1->stop();
}

void frmSystemTest::yieldEvents()
{
    QCoreApplication::processEvents();
}

void frmSystemTest::waitWithEvents(int ms)
{
    // Cancel and the close end the wait early; the window may even be gone
    // when the loop returns.
    const QPointer<frmSystemTest> self(this);
    QEventLoop loop;
    QEventLoop *outer = m_wait;
    m_wait = &loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    if (self)
        m_wait = outer;
}

const DeviceSession *frmSystemTest::deviceSession() const
{
    return &m_link.session;
}
