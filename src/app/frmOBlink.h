#pragma once

#include "app/mainwindowlink.h"

#include <QSet>
#include <QString>
#include <QWidget>
#include <memory>

class QButtonGroup;
class QListWidget;
class QTimer;
class DatagramSocket;
class frmVD8Config;
struct Platform;
struct modbrowserlink;

namespace Ui {
class frmOBlink;
}

// The main window: the device list and the only entry to every other
// window. It runs the start-up checks, binds the discovery socket, runs the
// timed first discovery and dispatches the user's commands.
class frmOBlink : public QWidget, public MainWindowLink
{
    Q_OBJECT

public:
    // Both objects must outlive the window.
    frmOBlink(modbrowserlink &state, Platform &platform, QWidget *parent = nullptr);
    ~frmOBlink() override;

    // Start-up. False when another instance is running: the message has been
    // shown and the program is to end without showing this window.
    bool Form_Load();

    void cmdAction_Click(int index);
    void lstdevices_DblClick();
    void cmdShowRemote_Click();
    void cmdbc_Click();
    void Timer1_Timer();
    void datagramHandler(const QByteArray &payload, const QString &sourceAddress);

    bool bindport();
    void broadcast();
    bool parseDeviceParams(const QString &row);
    bool formOpenTest();
    bool execbrowse(const QString &row);

    // MainWindowLink
    void showMainWindow() override;
    void rediscover() override;

    bool socketBound() const { return m_socketBound; }
    QTimer *timer() const { return Timer1; }
    QListWidget *deviceList() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool systemTestCheck();
    void appendRemoteRows();
    // Every change to the list's rows goes through these two.
    void appendRow(const QString &row);
    void clearRows();
    void closeSocket();
    void quit();

    std::unique_ptr<Ui::frmOBlink> ui;
    modbrowserlink &m_state;
    Platform &m_platform;
    QButtonGroup *m_actions = nullptr;
    QTimer *Timer1 = nullptr;
    std::unique_ptr<DatagramSocket> Winsock1;
    // The text of every row of the list, for the duplicate check of each
    // arriving answer.
    QSet<QString> m_rowTexts;
    bool m_socketBound = false;
    frmVD8Config *m_config = nullptr;
};
