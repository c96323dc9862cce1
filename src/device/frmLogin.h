#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class frmLogin;
}

class ControllerWindow;
struct Platform;
struct modbrowserlink;

// The login window: asks for the controller password. Shown modally; on
// return the session's LoginSucceeded and password tell the outcome.
class frmLogin : public QDialog
{
    Q_OBJECT

public:
    explicit frmLogin(modbrowserlink &link, QWidget *parent = nullptr);
    ~frmLogin() override;

    // Esc and the close box count as Cancel.
    void reject() override;

private:
    void cmdOK_Click();

    std::unique_ptr<Ui::frmLogin> ui;
    modbrowserlink &m_link;
};

// Resets the login state of the session (changesSent, LoginSucceeded,
// password) and runs the login window modally. Gives LoginSucceeded.
bool runLoginWindow(modbrowserlink &link, Platform &platform, QWidget *parent = nullptr);

// Which controller window loginAndOpen opens.
enum class LoginVariant { ControllerTest, SystemTest };

// Logs in to the controller of the session and shows the target window.
// The target has been created hidden by the caller. Cancel in the login
// window, no answer (an empty or blank reply, or a time-out), a refused
// password or any other transport failure close the target again (the last
// three with a message) and give false. True when the target is shown; in the
// controller-test variant its Cancel button then has the focus.
bool loginAndOpen(ControllerWindow &target, LoginVariant variant, modbrowserlink &link, Platform &platform,
                  QWidget *parent = nullptr);
