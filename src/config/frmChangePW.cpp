/*
 * Takes a new password typed twice and leaves the result in the session for the caller.
 * PasswordChange::checkEntry judges the two entries; once they are accepted, the session gets the
 * password and LoginSucceeded, and the dialog closes. Nothing is sent to the controller from here.
 */
#include "config/frmChangePW.h"

#include "config/passwordchange.h"
#include "config/passwordmessages.h"
#include "state/devicesession.h"
#include "platform/prompt.h"
#include "platform/uicommands.h"
#include "platform/uiwindowfit.h"
#include "ui_frmChangePW.h"

#include <QButtonGroup>

frmChangePW::frmChangePW(DeviceSession &session, Prompt &prompt, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmChangePW>())
    , m_session(session)
    , m_prompt(prompt)
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this);
    m_cmdAction = UiCommands::group(this, &frmChangePW::cmdAction_Click,
        { { ui->cmdAction_0, Command::Ok }, { ui->cmdAction_1, Command::Cancel } });
    ui->txtPassword_0->setMaxLength(PasswordChange::maxLength);
    ui->txtPassword_1->setMaxLength(PasswordChange::maxLength);
    ui->txtPassword_0->setFocus();
    // Cleared on opening, so that a value left by an earlier login or dialog is not taken for a
    // confirmed password.
    m_session.LoginSucceeded = false;
}

frmChangePW::~frmChangePW() = default;

void frmChangePW::cmdAction_Click(Command command)
{
    if (command != Command::Ok) {
        reject();
        return;
    }
    m_session.LoginSucceeded = false;
    const PasswordChange::Entry entry
        = PasswordChange::checkEntry(ui->txtPassword_0->text(), ui->txtPassword_1->text());
    if (!entry.accepted) {
        m_prompt.message(entry.message, Prompt::Exclamation, PasswordMessages::title());
        ui->txtPassword_0->clear();
        ui->txtPassword_1->clear();
        ui->txtPassword_0->setFocus();
        return;
    }
    m_session.LoginSucceeded = true;
    // Takes the password as checkEntry returned it, not the raw text of the box.
    m_session.newPassword = entry.newPassword;
    accept();
}

void frmChangePW::reject()
{
    m_session.LoginSucceeded = false;
    QDialog::reject();
}
