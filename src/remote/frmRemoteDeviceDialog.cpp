/*
 * Moves seven texts between the dialog's boxes and the caller's edit buffer. fillFrom loads the
 * boxes for edit mode; on OK, cmdAction_Click gathers them into DialogFields, has
 * RemoteDeviceRules check them, and writes the buffer before it accepts.
 */
#include "remote/frmRemoteDeviceDialog.h"

#include "platform/prompt.h"
#include "platform/uiaccessible.h"
#include "platform/uicommands.h"
#include "platform/uiwindowfit.h"
#include "remote/remotedevicerules.h"
#include "remote/remotemessages.h"
#include "ui_frmRemoteDeviceDialog.h"

#include <QButtonGroup>

// The edit buffer and the prompt are held by reference, so both must outlive the dialog.
frmRemoteDeviceDialog::frmRemoteDeviceDialog(RemoteDevice &editBuffer, Prompt &prompt, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmRemoteDeviceDialog>())
    , m_editBuffer(editBuffer)
    , m_prompt(prompt)
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this);
    m_cmdAction = UiCommands::group(this, &frmRemoteDeviceDialog::cmdAction_Click,
        { { ui->cmdAction_0, Command::Ok }, { ui->cmdAction_1, Command::Cancel } });
    // A screen reader names each address box after the caption under the
    // four: "Remote IP Address, part 1 of 4".
    QLineEdit *const address[] = { ui->txta1, ui->txta2, ui->txta3, ui->txta4 };
    // Parts count from 1 and the array from 0, hence i + 1: txta1 is part 1.
    for (int i = 0; i < 4; ++i)
        address[i]->setAccessibleName(Accessible::partOfFour(ui->Label2->text(), i + 1));
    ui->txta1->setFocus();
}

frmRemoteDeviceDialog::~frmRemoteDeviceDialog() = default;

void frmRemoteDeviceDialog::fillFrom(const RemoteDevice &device)
{
    const RemoteDeviceRules::DialogFields fields = RemoteDeviceRules::fieldsOf(device);
    ui->txta1->setText(fields.address[0]);
    ui->txta2->setText(fields.address[1]);
    ui->txta3->setText(fields.address[2]);
    ui->txta4->setText(fields.address[3]);
    ui->txtPort->setText(fields.port);
    ui->txtName->setText(fields.name);
    ui->txtType->setText(fields.type);
}

void frmRemoteDeviceDialog::cmdAction_Click(Command command)
{
    // Leaves before any box is read, so the edit buffer keeps its old record.
    if (command != Command::Ok) {
        reject();
        return;
    }
    RemoteDeviceRules::DialogFields fields;
    fields.address = { ui->txta1->text(), ui->txta2->text(), ui->txta3->text(), ui->txta4->text() };
    fields.port = ui->txtPort->text();
    fields.name = ui->txtName->text();
    fields.type = ui->txtType->text();
    if (!RemoteDeviceRules::valid(fields)) {
        // Neither accept nor reject follows, so the dialog stays open with the typed texts for
        // correction.
        m_prompt.message(RemoteMessages::invalidEntry(), Prompt::Exclamation, RemoteMessages::defaultTitle());
        return;
    }
    // Written before accept(), so a caller that sees the dialog accepted finds the new record.
    m_editBuffer = RemoteDeviceRules::record(fields);
    accept();
}
