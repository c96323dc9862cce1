#pragma once

#include "device/controllerwindow.h"

#include <QDialog>
#include <memory>

namespace Ui {
class frmLogin;
}

struct DeviceSession;
struct Platform;

// The login window: asks for the controller password, offering the default
// password. Shown modally; on return the session's LoginSucceeded and
// password tell the outcome.
class frmLogin : public QDialog
{
    Q_OBJECT

public:
    frmLogin(DeviceSession &session, const QString &defaultPassword, QWidget *parent = nullptr);
    ~frmLogin() override;

    // Esc and the close box count as Cancel.
    void reject() override;

private:
    void cmdOK_Click();

    std::unique_ptr<Ui::frmLogin> ui;
    DeviceSession &m_session;
};

// Resets the login state of the session (changesSent, LoginSucceeded,
// password) and runs the login window modally. Gives LoginSucceeded.
bool runLoginWindow(DeviceSession &session, const QString &defaultPassword, Platform &platform,
                    QWidget *parent = nullptr);

// The login texts of the controller test and the system test.
LoginTexts testWindowLoginTexts();
