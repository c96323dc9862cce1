#pragma once

#include "device/controllerwindow.h"
#include "testing/relaytables.h"

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

namespace Ui {
class frmVD8TestSetup;
}

class QButtonGroup;
class QLabel;
class QLineEdit;
class QTimer;
struct Platform;
struct ResultFields;
struct modbrowserlink;

// The controller test window ("VD8 Device Test"): on-times per relay, an
// irrigation cycle started on the controller and followed by a status
// update every 10 seconds, stopped on request; relay names and on-times kept
// per controller in the settings file. The main window creates it once,
// hidden, and opens it (load, login, show) for the selected controller.
//
// Every request is awaited in the window's sequence, with a 30-second
// time-out. A timer tick that comes while a sequence of this window (a
// request or a message box of a command) is under way is skipped. Stop and
// Cancel stay live: Stop sends its reset once the request in flight ends.
class frmVD8TestSetup : public ControllerWindow
{
    Q_OBJECT

public:
    // The commands of the cmdAct buttons; the value is the button's index.
    enum class Command { Start = 0, Stop = 1, GetStatus = 2, Cancel = 3, NameRelays = 4, SaveTimeValues = 5 };

    frmVD8TestSetup(modbrowserlink &link, Platform &platform, QWidget *parent = nullptr);
    ~frmVD8TestSetup() override;

    // Puts every control back to its first state and fills the device line,
    // the relay names and the stored on-times of the session's controller.
    void Form_Load();

    void cmdAct_Click(Command command);
    // The relay names and on-times of the session's controller.
    const RelayTables &relays() const { return m_relays; }
    RelayTables &relays() { return m_relays; }
    void optmins_Click();
    void optsecs_Click();
    // The automatic status update.
    void Timer1_Timer();

    QCoro::Task<> statusCmd();
    QCoro::Task<> irrigateCmd();
    QCoro::Task<> resetCmd();

    QTimer *timer() const { return Timer1; }
    std::optional<int> settingsIndex() const { return m_settingsIndex; }

    // ControllerWindow: Form_Load, then the login; shown once the controller
    // accepted the password, with Cancel focused.
    void open() override;

protected:
    PendingExchanges::Work closing(bool interrupted) override;
    void showEvent(QShowEvent *event) override;

private:
    // The reset of Stop, sent behind a window that closed first.
    static QCoro::Task<> resetBehind(ControllerClient &client);
    QCoro::Task<> logInAndShow();
    // Decodes the reply of a command. False after a failed request, whose
    // message has been shown.
    bool commandReply(const ControllerClient::Reply &reply, ResultFields &fields);
    QCoro::Task<> startAction();
    void nameRelays();
    void saveTimeValues();
    bool saveRecord();
    void placeElapsedValues();
    void showRelayNames();

    std::unique_ptr<Ui::frmVD8TestSetup> ui;
    modbrowserlink &m_link;
    RelayTables m_relays;
    QTimer *Timer1;
    QButtonGroup *m_cmdAct;
    std::array<QLabel *, 8> lblRelayName {};
    std::array<QLineEdit *, 8> txtRtime {};

    std::optional<int> m_settingsIndex;
    // Monotonic reading taken when the last irrigate was accepted.
    std::optional<qint64> m_runStartMs;
};
