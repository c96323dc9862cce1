#include "device/frmLogin.h"

#include "app/modbrowserlink.h"
#include "device/controllerwindow.h"
#include "device/deviceprotocol.h"
#include "device/devicesession.h"
#include "device/loginmessages.h"
#include "platform/modalrunner.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/uioutsidetext.h"
#include "platform/uiwindowfit.h"
#include "ui_frmLogin.h"

namespace {
QString defaultPasswordHint()
{
    return QCoreApplication::translate("frmLogin", "The default password is: ");
}
}

frmLogin::frmLogin(DeviceSession &session, const QString &defaultPassword, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmLogin>())
    , m_session(session)
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this);
    ui->txtPassword->setText(defaultPassword);
    // The default password comes from the settings file.
    OutsideText::setText(*ui->Label2, defaultPasswordHint() + defaultPassword);
    // Typing replaces the offered password.
    ui->txtPassword->setSelection(0, int(ui->txtPassword->text().size()));
    ui->txtPassword->setFocus();
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmLogin::reject);
}

frmLogin::~frmLogin() = default;

void frmLogin::cmdOK_Click()
{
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
    session.LoginSucceeded = false;
    session.password.clear();
    frmLogin login(session, defaultPassword, parent);
    platform.modal->run(login);
    return session.LoginSucceeded;
}

LoginTexts testWindowLoginTexts()
{
    return LoginTexts { LoginMessages::noResponse(), LoginMessages::passwordRefused(),
        [](const HttpFetch::Result &r) { return LoginMessages::transportFailure(r.error, r.errorText); } };
}

bool loginAndOpen(ControllerWindow &target, LoginVariant variant, const LoginTexts &texts, modbrowserlink &link,
                  Platform &platform)
{
    DeviceSession &session = link.session;
    if (!runLoginWindow(session, link.defaultPassword, platform, &target)) {
        target.close();
        return false;
    }

    DeviceProtocol::buildBaseUrl(session);
    // The configuration window fills itself from the login's reply.
    const QString step = variant == LoginVariant::Configuration
        ? QCoreApplication::translate("frmLogin", "Reading the configuration")
        : QCoreApplication::translate("frmLogin", "Logging in");
    const HttpFetch::Result result = target.request(DeviceProtocol::loginUrl(session), step);
    const QString reply = target.replyText();
    const DeviceProtocol::LoginOutcome outcome = DeviceProtocol::classifyLogin(result, reply);
    if (outcome != DeviceProtocol::LoginOutcome::TransportFailure
        && outcome != DeviceProtocol::LoginOutcome::NoResponse)
        target.controllerAnswered();

    switch (outcome) {
    case DeviceProtocol::LoginOutcome::TransportFailure:
        platform.prompt->message(texts.transportFailure(result), Prompt::Exclamation);
        break;
    case DeviceProtocol::LoginOutcome::NoResponse:
        platform.prompt->message(texts.noResponse, Prompt::Exclamation);
        if (variant == LoginVariant::ControllerTest)
            target.inet().cancel();
        break;
    case DeviceProtocol::LoginOutcome::Refused:
        platform.prompt->message(texts.refused, Prompt::Exclamation);
        break;
    case DeviceProtocol::LoginOutcome::Accepted:
        target.loggedIn(reply);
        target.show();
        if (variant == LoginVariant::ControllerTest)
            target.focusCancel();
        return true;
    }
    target.close();
    return false;
}

bool loginAndOpen(ControllerWindow &target, LoginVariant variant, modbrowserlink &link, Platform &platform)
{
    return loginAndOpen(target, variant, testWindowLoginTexts(), link, platform);
}
