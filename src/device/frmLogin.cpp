/*
 * Asks for the controller password and leaves the answer in the caller's DeviceSession, held by
 * reference, so the outcome is read from the session and not from the dialog's result code.
 * runLoginWindow clears the login fields, runs the dialog modally through the platform and returns
 * the flag that OK or Cancel has set. No request goes out from here.
 */
#include "device/frmLogin.h"

#include "device/deviceprotocol.h"
#include "state/devicesession.h"
#include "device/loginmessages.h"
#include "platform/modalrunner.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/uioutsidetext.h"
#include "platform/uiwindowfit.h"
#include "ui_frmLogin.h"

frmLogin::frmLogin(DeviceSession &session, const QString &defaultPassword, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmLogin>())
    , m_session(session)
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this);
    ui->txtPassword->setText(defaultPassword);
    // The default password comes from the settings file.
    OutsideText::setText(*ui->Label2, LoginMessages::defaultPasswordHint() + defaultPassword);
    // Typing replaces the offered password.
    ui->txtPassword->setSelection(0, int(ui->txtPassword->text().size()));
    ui->txtPassword->setFocus();
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmLogin::reject);
}

frmLogin::~frmLogin() = default;

void frmLogin::cmdOK_Click()
{
    // The text is taken as typed, untrimmed and possibly empty. LoginSucceeded therefore means
    // only that OK was pressed, not that a controller accepted the password.
    m_session.password = ui->txtPassword->text();
    m_session.LoginSucceeded = true;
    accept();
}

void frmLogin::reject()
{
    m_session.password.clear();
    m_session.LoginSucceeded = false;
    QDialog::reject();
}

bool runLoginWindow(DeviceSession &session, const QString &defaultPassword, Platform &platform, QWidget *parent)
{
    session.changesSent = false;
    // Cleared before the window runs, so an earlier login's result cannot pass for this one.
    session.LoginSucceeded = false;
    session.password.clear();
    frmLogin login(session, defaultPassword, parent);
    platform.modal->run(login);
    return session.LoginSucceeded;
}

LoginTexts testWindowLoginTexts()
{
    LoginTexts texts;
    texts.noResponse = LoginMessages::noResponse();
    texts.refused = LoginMessages::passwordRefused();
    texts.transportFailure
        = [](const HttpFetch::Result &r) { return LoginMessages::transportFailure(r.error, r.errorText); };
    texts.step = LoginMessages::loggingIn();
    return texts;
}
