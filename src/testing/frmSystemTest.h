#pragma once

#include "device/controllerwindow.h"
#include "testing/systemtest.h"

#include <memory>

namespace Ui {
class frmSystemTest;
}

class HttpFetch;
class QEventLoop;
class QPlainTextEdit;
class QTimer;
struct Platform;
struct modbrowserlink;

// The system test window: runs the endurance test (SystemTest) against the
// controller of the session and shows its log. Opened through loginAndOpen
// (system test variant); every opening starts from the window's initial
// state. Finished or the close box stops the test (without the reset request)
// and the window reports closed().
class frmSystemTest : public ControllerWindow, private SystemTestHost
{
    Q_OBJECT

public:
    frmSystemTest(modbrowserlink &link, Platform &platform, QWidget *parent = nullptr);
    ~frmSystemTest() override;

    // ControllerWindow
    bool open() override;
    HttpFetch &inet() override { return *m_inet; }
    QPlainTextEdit &replyBox() override;

    const SystemTest &test() const { return *m_test; }
    // The log as written, line ends (CRLF) included; the box shows it with
    // plain line breaks.
    const QString &logText() const { return m_log; }
    QTimer *timer() const { return Timer1; }

protected:
    void loggedIn(const QString &reply) override;
    bool closeRequested() override;
    const DeviceSession *deviceSession() const override;

private:
    void Form_Load();
    void cmdRun_Click();
    void cmdCancel_Click();
    void cmdfinished_Click();
    void Timer1_Timer();
    void centreOnScreen();

    // SystemTestHost
    HttpFetch::Result request(const QString &url, const QString &step) override;
    QString replyText() const override;
    void appendLog(const QString &text, bool moveCaret) override;
    void clearLog() override;
    void setStatus(const QString &text) override;
    void setBeginEnabled(bool enabled) override;
    void setMinimumText(const QString &text) override;
    void startTimer(int periodMs) override;
    void stopTimer() override;
    void yieldEvents() override;
    void waitWithEvents(int ms) override;

    std::unique_ptr<Ui::frmSystemTest> ui;
    modbrowserlink &m_link;
    Platform &m_platform;
    std::unique_ptr<HttpFetch> m_inet;
    QTimer *Timer1;
    std::unique_ptr<SystemTest> m_test;
    QString m_log;
    QEventLoop *m_wait = nullptr;
};
