#pragma once

#include "config/configrules.h"
#include "device/controllerwindow.h"
#include <array>
#include <memory>

namespace Ui {
class frmVD8Config;
}

class QButtonGroup;
class QLineEdit;
class PrintSetup;
struct Platform;
struct modbrowserlink;

// The configuration window: shows a controller's configuration, lets the
// user change it and writes the changes back (cmdAction 0), or leaves it
// alone (cmdAction 2). The worked example of a controller window: it logs in
// through logIn() with its own texts, awaits every request through
// request() inside its sequences, keeps its texts in configmessages.h and
// reports back with the signals of ControllerWindow.
class frmVD8Config : public ControllerWindow
{
    Q_OBJECT

public:
    // The commands of the cmdAction buttons; the value is the button's index.
    enum class Command {
        UpdateDevice = 0,
        PrintConfiguration = 1,
        Cancel = 2,
        ChangePassword = 3,
        TestHostAccess = 4
    };

    frmVD8Config(modbrowserlink &link, Platform &platform, QWidget *parent = nullptr);
    ~frmVD8Config() override;

    // ControllerWindow: logs in to the controller of the session (login
    // window, modal), reads its configuration, fills and shows the window.
    // The window closes again, with its message shown, when the login was
    // cancelled or refused, the controller did not answer, or the request
    // failed.
    void open() override;
    // The configuration as last read from the controller (and as the last
    // update left it).
    ConfigSnapshot &configuration() { return m_config; }
    // Load from File with the file at path (see loadFromFile()).
    void loadFile(const QString &path);

signals:
    // The configuration has been read from the controller and shown.
    void configurationRead(const ConfigSnapshot &config);

protected:
    // Ends the controller's configuration session behind the window, unless
    // the close stopped a sequence or an update has restarted the controller.
    PendingExchanges::Work closing(bool interrupted) override;

private:
    void cmdAction_Click(Command command);
    QCoro::Task<> loadConfiguration();
    // Ends the controller's configuration session ("?m=o") behind the
    // closed window.
    static QCoro::Task<> logOutBehind(ControllerClient &client);
    // Cancel's logout, and the close's logout after it when the first was
    // answered.
    static QCoro::Task<> cancelLogOutBehind(ControllerClient &client);

    void fillFromReply(const DeviceRecordSet &reply);
    ConfigRules::ConfigForm readForm() const;
    // Update Device once the form passed its checks: the update, then the
    // window closes.
    QCoro::Task<> updateAndClose();
    QCoro::Task<> updateDevice();
    QCoro::Task<> performUpdate(QString *saveFailure);
    // The buttons of the commands that an update turns off while it runs.
    void setUpdateCommandsEnabled(bool enabled);
    void endUpdate();
    void failUpdate(int error);
    void setMode(std::optional<OperatingMode> mode);
    // Puts the focus on the box a refusal is about.
    void focusRefused(const ConfigRules::Refusal &refusal);
    void centreOnScreen();
    // Prints the configuration page through the window's print dialog.
    void printConfiguration();
    // "Change Password": the change-password window, then the change when
    // the window was confirmed with a different password.
    QCoro::Task<> changePassword();
    // Sends the new password with the current one. Accepted: the session and
    // the settings file take the new password. Every outcome is told.
    QCoro::Task<bool> sendPasswordChange();
    // "Test Host Access": the warnings, then the scheduling host test window.
    void testHostAccess();
    // "Save to File…": the configuration as read, into a file the user
    // picks (offered as "<device name> <YYYY-MM-DD>.json" in the documents
    // folder). A file that cannot be written is told.
    void saveToFile();
    // "Load from File…": fills the boxes from a configuration file the user
    // picks and marks the values that differ from what the boxes showed;
    // nothing is sent until Update Device. A file saved from another
    // controller is loaded only when the user agrees; a refused file changes
    // nothing. The versions and the MAC address are never loaded.
    void loadFromFile();
    // The lengths of the window's boxes.
    ConfigRules::BoxLengths boxLengths() const;
    // Shows a control as changed by a loaded file (or no longer).
    void markLoaded(QWidget *control, bool loaded);
    void clearLoadedMarks();

    std::unique_ptr<Ui::frmVD8Config> ui;
    // The boxes cut when the window was filled, with the text each showed.
    ConfigRules::CutBoxes m_cut;
    modbrowserlink &m_link;
    ConfigSnapshot m_config;
    // The print dialog, made on the first printout and kept with its choices.
    std::unique_ptr<PrintSetup> CommonDialog1;
    QButtonGroup *m_cmdAction;
    QButtonGroup *m_optOpMode;
    std::array<QLineEdit *, 4> m_ip{};
    std::array<QLineEdit *, 4> m_mask{};
    std::array<QLineEdit *, 4> m_gateway{};
    std::array<QLineEdit *, 4> m_dns{};
    bool m_updating = false;
    // Cancel was clicked: its logout goes behind the window with the close's.
    bool m_cancelled = false;
    // The controls whose values a loaded file changed.
    QList<QWidget *> m_loaded;
};
