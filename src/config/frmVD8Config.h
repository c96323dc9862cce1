#pragma once

#include "config/configrules.h"

#include <QWidget>
#include <array>
#include <memory>

namespace Ui {
class frmVD8Config;
}

class HttpFetch;
class MainWindowLink;
class QButtonGroup;
class QLineEdit;
struct Platform;
struct modbrowserlink;

// The configuration window: shows a controller's configuration, lets the
// user change it and writes the changes back (cmdAction 0), or leaves it
// alone (cmdAction 2). The owner creates it once, hidden, and reuses it; the
// main window stays hidden while it is open and is shown again when it
// closes.
class frmVD8Config : public QWidget
{
    Q_OBJECT

public:
    frmVD8Config(modbrowserlink &link, Platform &platform, MainWindowLink *mainWindow, QWidget *parent = nullptr);
    ~frmVD8Config() override;

    // Logs in to the controller of the session (login window, modal), reads
    // its configuration, fills and shows the window. False, with the window
    // closed again and its message shown, when the login was cancelled or
    // refused, the controller did not answer, or the request failed.
    bool loadConfiguration();

    // Ends the controller's configuration session ("?m=o") unless an update
    // has restarted it. Failures are ignored.
    void closeConfigSession();

    // The button array: 0 Update Device, 1 Print Configuration, 2 Cancel,
    // 3 Change Password, 4 Test Host Access.
    void cmdAction_Click(int index);

    HttpFetch &inet() { return *m_inet; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fillFromReply(const QString &reply);
    ConfigRules::ConfigForm readForm() const;
    void updateDevice();
    // Fetches url into txtwp. False on a transport failure other than a
    // time-out (a time-out leaves txtwp empty and counts as sent).
    bool request(const QString &url, int *error);
    void endUpdate();
    void failUpdate(int error);
    void setModeIndex(int index);
    void centreOnScreen();

    std::unique_ptr<Ui::frmVD8Config> ui;
    modbrowserlink &m_link;
    Platform &m_platform;
    MainWindowLink *m_mainWindow;
    std::unique_ptr<HttpFetch> m_inet;
    QButtonGroup *m_cmdAction;
    QButtonGroup *m_optOpMode;
    std::array<QLineEdit *, 4> m_ip{};
    std::array<QLineEdit *, 4> m_mask{};
    std::array<QLineEdit *, 4> m_gateway{};
    std::array<QLineEdit *, 4> m_dns{};
    bool m_updating = false;
};
