#pragma once

#include "device/controllerwindow.h"
#include "platform/httpfetch.h"
#include "testing/directrelay.h"

#include <array>
#include <memory>
#include <optional>

namespace Ui {
class frmDirectRelayTest;
}

class QButtonGroup;
class QRadioButton;
class RelayIndicator;
struct Platform;
struct modbrowserlink;

// The direct relay test: switches the controller's relays one by one the
// moment the user clicks a relay's ON or OFF option, and shows the relay
// states, the rain input and whether a cycle is running. The main window
// creates it once, hidden, and reuses it; open() loads it, logs in, probes
// the controller for direct mode and shows it.
//
// A valve must never stay open because the window went away: closing the
// window switches off every relay it shows on, highest relay first, each
// followed by a status request, also when the close stopped a request. The
// window goes at once and the switching goes on behind it (ControllerClient::
// switchRelaysOff); when the program ends while the window is open, the main
// window waits for it.
class frmDirectRelayTest : public ControllerWindow
{
    Q_OBJECT

public:
    // The commands of the cmdAction buttons; the value is the button's index.
    // Update is hidden: a relay is switched by its options.
    enum class Command { Update = 0, Status = 1 };

    frmDirectRelayTest(modbrowserlink &link, Platform &platform, QWidget *parent = nullptr);
    ~frmDirectRelayTest() override;

    // Logs in to the controller of the session, probes it for direct mode and
    // shows the window (not modal). For firmware without direct mode the
    // window is shown with switching disabled and says so; opened() then
    // does not follow.
    void open() override;

    // The load: centres the window, sets its texts, hides the rain pictures,
    // shows every relay off with its OFF option selected, and enables the
    // buttons and options.
    void Form_Load();

    // Shows a lower-case reply: busy picture, rain picture, relay states.
    void statusUpdate(const QString &pageStr);
    // Sends the states chosen in the options. False after a failed request
    // (its message shown); the display then keeps its states. relay (from 0)
    // is the one whose option was changed, -1 for none in particular.
    QCoro::Task<bool> updateRelays(int relay = -1);
    // Reads the states without changing them. False after a failed request.
    QCoro::Task<bool> getRelayStatus();

    // Status reads the relays; Update does nothing.
    void cmdAction_Click(Command command);
    // A click on an ON or OFF option of relay (0 for relay 1) switches the
    // relays at once.
    void opt_Click(int relay);

    // The buttons and options; disabled after a probe that found no direct mode.
    void setSwitchingEnabled(bool enabled);

    // The options as they stand: true where a relay's ON option is selected.
    DirectRelay::RelayFlags onSelected() const;
    QString directRelayString() const { return m_directRelayString; }


protected:
    // Shows every relay off and gives the switching off of those that were
    // shown on, to be sent behind the window.
    PendingExchanges::Work closing(bool interrupted) override;

private:
    QCoro::Task<> logInAndProbe();
    // Sends the relay string with this time-out; gives the reply's body, or
    // shows the failure message and gives nothing when the request failed.
    QCoro::Task<std::optional<QString>> send(QString relayString, int timeoutSeconds, QString step);
    QCoro::Task<> switchRelays(int relay);
    QCoro::Task<> readStatus();
    void showRelay(int relay, bool on);
    void clearOnOption(int relay);

    std::unique_ptr<Ui::frmDirectRelayTest> ui;
    modbrowserlink &m_link;
    QButtonGroup *m_cmdAction = nullptr;
    std::array<RelayIndicator *, DirectRelay::relayCount> shpLed {};
    std::array<QRadioButton *, DirectRelay::relayCount> optON {};
    std::array<QRadioButton *, DirectRelay::relayCount> optOFF {};
    QString m_directRelayString;
};
