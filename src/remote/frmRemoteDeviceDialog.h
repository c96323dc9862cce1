#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class frmRemoteDeviceDialog;
}

class Prompt;
class QButtonGroup;
struct RemoteDevice;

// "Add or Edit Remote Device": one remote controller's address, port, name
// and type. Created fresh for every use, so that in add mode it shows the
// initial texts. OK with usable entries puts the trimmed texts into the edit
// buffer and accepts; Cancel, Esc and the close box reject and leave the
// buffer alone.
class frmRemoteDeviceDialog : public QDialog
{
    Q_OBJECT

public:
    frmRemoteDeviceDialog(RemoteDevice &editBuffer, Prompt &prompt, QWidget *parent = nullptr);
    ~frmRemoteDeviceDialog() override;

    // Edit mode: the boxes show the record's texts as stored.
    void fillFrom(const RemoteDevice &device);

    // The commands of the cmdAction buttons; the value is the button's index.
    enum class Command { Ok = 0, Cancel = 1 };
    void cmdAction_Click(Command command);

private:
    std::unique_ptr<Ui::frmRemoteDeviceDialog> ui;
    RemoteDevice &m_editBuffer;
    Prompt &m_prompt;
    QButtonGroup *m_cmdAction;
};
