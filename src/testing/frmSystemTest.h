#pragma once

#include "device/controllerwindow.h"
#include "testing/systemtest.h"

#include <memory>

namespace Ui {
class frmSystemTest;
}

class HttpFetch;
class QTimer;
struct Platform;
struct modbrowserlink;

// The system test window: runs the endurance test (SystemTest) against the
// controller of the session and shows its log. Opened through logIn() with
// the test windows' texts; every opening starts from the window's initial
// state. Cancel and Finished stay live while a request is out: Cancel stops
// the test and sends the reset once the request in flight has ended;
// Finished or the close box stops the test (without the reset request) and
// the window reports closed().
class frmSystemTest : public ControllerWindow, private SystemTestHost
{
    Q_OBJECT

public:
    frmSystemTest(modbrowserlink &link, Platform &platform, QWidget *parent = nullptr);
    ~frmSystemTest() override;

    // ControllerWindow
    void open() override;

    const SystemTest &test() const { return *m_test; }
    // The log as written, line ends (CRLF) included; the box shows it with
    // plain line breaks.
    const QString &logText() const { return m_log; }
    QTimer *timer() const { return Timer1; }

protected:
    PendingExchanges::Work closing(bool interrupted) override;

private:
    // The reset of Cancel, sent behind a window that closed first.
    static QCoro::Task<> resetBehind(ControllerClient &client);
    QCoro::Task<> logInAndShow();
    QCoro::Task<> runTest();
    void Form_Load();
    void cmdRun_Click();
    void cmdCancel_Click();
    void cmdfinished_Click();
    void Timer1_Timer();
    void centreOnScreen();

    // SystemTestHost
    ControllerClient &client() override;
    void appendLog(const QString &text, bool moveCaret) override;
    void clearLog() override;
    void setStatus(const QString &text) override;
    void setBeginEnabled(bool enabled) override;
    void setMinimumText(const QString &text) override;
    void startTimer(int periodMs) override;
    void stopTimer() override;
    QCoro::Task<> pause(int ms) override;

    std::unique_ptr<Ui::frmSystemTest> ui;
    modbrowserlink &m_link;
    QTimer *Timer1;
    std::unique_ptr<SystemTest> m_test;
    QString m_log;
};
