#pragma once

#include "platform/httpfetch.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class frmLogin;
}

class ControllerWindow;
struct DeviceSession;
struct Platform;
struct modbrowserlink;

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

// Which window loginAndOpen opens: the controller test and the system test
// share the login messages; the configuration window has its own.
enum class LoginVariant { ControllerTest, SystemTest, Configuration };

// The texts a window shows when its login fails.
struct LoginTexts
{
    QString noResponse;
    QString refused;
    std::function<QString(const HttpFetch::Result &)> transportFailure;
};

// The login texts of the controller test and the system test.
LoginTexts testWindowLoginTexts();

// Logs in to the controller of the session and shows the target window.
// The target has been created hidden by its owner. Cancel in the login
// window, no answer (an empty or blank reply, or a time-out), a refused
// password or a transport failure close the target again (the last three
// with the matching text, exclamation icon) and give false. True when the
// target is shown. The target's hooks run on the way: controllerAnswered()
// once the reply is not blank, loggedIn(reply) before it is shown. In the
// controller-test variant a time-out also cancels the fetch, and Cancel gets
// the focus once shown.
bool loginAndOpen(ControllerWindow &target, LoginVariant variant, const LoginTexts &texts, modbrowserlink &link,
                  Platform &platform);
// The same with the test windows' texts.
bool loginAndOpen(ControllerWindow &target, LoginVariant variant, modbrowserlink &link, Platform &platform);
