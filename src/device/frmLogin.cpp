#include "device/frmLogin.h"

#include "app/modbrowserlink.h"
#include "device/controllerwindow.h"
#include "device/deviceprotocol.h"
#include "device/loginmessages.h"
#include "device/uibusycursor.h"
#include "platform/httpfetch.h"
#include "platform/modalrunner.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "ui_frmLogin.h"

namespace {
const QString defaultPasswordHint = QStringLiteral("The default password is: ");
}

frmLogin::frmLogin(modbrowserlink &link, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmLogin>())
    , m_link(link)
{
    ui->setupUi(this);
    ui->txtPassword->setText(m_link.defaultPassword);
    ui->Label2->setText(defaultPasswordHint + m_link.defaultPassword);
    // Typing replaces the offered password.
    ui->txtPassword->setSelection(0, int(ui->txtPassword->text().size()));
    ui->txtPassword->setFocus();
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmLogin::reject);
}

frmLogin::~frmLogin() = default;

void frmLogin::cmdOK_Click()
{
    m_link.session.password = ui->txtPassword->text();
    m_link.session.LoginSucceeded = true;
    accept();
}

void frmLogin::reject()
{
    m_link.session.password.clear();
    m_link.session.LoginSucceeded = false;
    QDialog::reject();
}

bool runLoginWindow(modbrowserlink &link, Platform &platform, QWidget *parent)
{
    link.session.changesSent = false;
    link.session.LoginSucceeded = false;
    link.session.password.clear();
    frmLogin login(link, parent);
    platform.modal->run(login);
    return link.session.LoginSucceeded;
}

bool loginAndOpen(ControllerWindow &target, LoginVariant variant, modbrowserlink &link, Platform &platform,
                  QWidget *parent)
{
    if (!runLoginWindow(link, platform, parent)) {
        target.closeController();
        return false;
    }

    DeviceSession &session = link.session;
    DeviceProtocol::buildBaseUrl(session);
    HttpFetch::Result result;
    {
        BusyCursor busy;
        result = target.inet().fetch(DeviceProtocol::loginUrl(session));
        target.setReplyText(result.body);
    }

    if (!result.ok && result.error != HttpFetch::TimeoutError) {
        platform.prompt->message(LoginMessages::transportFailure(result.error, result.errorText), Prompt::Exclamation);
        target.closeController();
        return false;
    }
    const QString reply = target.replyText();
    if (DeviceProtocol::isNoResponse(reply)) {
        platform.prompt->message(LoginMessages::noResponse, Prompt::Exclamation);
        if (variant == LoginVariant::ControllerTest)
            target.inet().cancel();
        target.closeController();
        return false;
    }
    if (!DeviceProtocol::loginAccepted(reply)) {
        platform.prompt->message(LoginMessages::passwordRefused, Prompt::Exclamation);
        target.closeController();
        return false;
    }
    target.showController();
    if (variant == LoginVariant::ControllerTest)
        target.focusCancel();
    return true;
}
