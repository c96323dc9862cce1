#include "testing/frmSystemTest.h"

#include "state/modbrowserlink.h"
#include "device/frmLogin.h"
#include "platform/httpfetch.h"
#include "platform/platform.h"
#include "platform/services.h"
#include "platform/uioutsidetext.h"
#include "platform/uiwindowfit.h"
#include "testing/systemtestmessages.h"
#include "ui_frmSystemTest.h"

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
    : ControllerWindow(link.session, link.defaultPassword, platform, parent)
    , ui(std::make_unique<Ui::frmSystemTest>())
    , m_link(link)
    , Timer1(new QTimer(this))
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this, m_platform.screen);
    setObjectName(QStringLiteral("frmSystemTest"));
    QFont procedure = ui->lblprocedure->font();
    procedure.setPointSizeF(8.25);
    ui->lblprocedure->setFont(procedure);
    inet().setTimeout(requestTimeout);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &frmSystemTest::Timer1_Timer);
    connect(ui->cmdRun, &QPushButton::clicked, this, &frmSystemTest::cmdRun_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmSystemTest::cmdCancel_Click);
    connect(ui->cmdfinished, &QPushButton::clicked, this, &frmSystemTest::cmdfinished_Click);
    // Cancel here stops a test and leaves the window open; Finished closes it.
    closeOnEscape(ui->cmdfinished);
    // Cancel and Finished stay live while a request is out.
    for (QWidget *control : { static_cast<QWidget *>(ui->cmdRun), static_cast<QWidget *>(ui->txtZones),
             static_cast<QWidget *>(ui->txtCycles), static_cast<QWidget *>(ui->txtminOn) })
        sequence().addRequestControl(control);
    Form_Load();
}

frmSystemTest::~frmSystemTest() = default;

// The window as opened: initial texts, a new test, the timer off. The reply
// box keeps the last reply (the login's, when the window has just opened).
void frmSystemTest::Form_Load()
{
    Timer1->stop();
    SystemTestHost &host = *this;
    m_test = std::make_unique<SystemTest>(host, *m_platform.prompt, *m_platform.clock, *m_platform.random);
    ui->txtminOn->setText(QStringLiteral("5"));
    ui->txtCycles->setText(QStringLiteral("80"));
    ui->txtZones->setText(QStringLiteral("4"));
    m_log = Msg::waiting();
    ui->txtLog->setPlainText(m_log);
    ui->lblStatus->setText(Msg::notStarted());
    sequence().setIdleEnabled(ui->cmdRun, true);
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

void frmSystemTest::open()
{
    run([this] { return logInAndShow(); });
}

QCoro::Task<> frmSystemTest::logInAndShow()
{
    const LoginReply login = co_await logIn(testWindowLoginTexts());
    if (!login.accepted())
        co_return;
    Form_Load();
    centreOnScreen();
    showOpened();
}

void frmSystemTest::cmdRun_Click()
{
    run([this] { return runTest(); });
}

QCoro::Task<> frmSystemTest::runTest()
{
    co_await m_test->doTest(ui->txtZones->text(), ui->txtCycles->text(), ui->txtminOn->text());
}

void frmSystemTest::cmdCancel_Click()
{
    // The test stops at once; the reset goes out when the request in flight
    // has ended, or at once when the test waits between two tries.
    m_test->cancel();
    sequence().endPause();
    runStop([this] { return m_test->resetCmdSystemTest(); }, [](ControllerClient &client) { return resetBehind(client); });
}

void frmSystemTest::cmdfinished_Click()
{
    close();
}

void frmSystemTest::Timer1_Timer()
{
    // A tick never runs beside a request of this window: it is skipped.
    run([this] { return m_test->timerTick(); });
}

PendingExchanges::Work frmSystemTest::closing(bool)
{
    m_test->stop();
    Timer1->stop();
    return {};
}

QCoro::Task<> frmSystemTest::resetBehind(ControllerClient &client)
{
    co_await client.reset();
}

ControllerClient &frmSystemTest::client()
{
    return ControllerWindow::client();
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
    sequence().setIdleEnabled(ui->cmdRun, enabled);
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

QCoro::Task<> frmSystemTest::pause(int ms)
{
    return ControllerWindow::pause(ms);
}
