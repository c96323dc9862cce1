#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class frmChangePW;
}

class Prompt;
class QButtonGroup;
struct DeviceSession;

// "Change Password": the new controller password, typed twice. Confirmed
// with usable entries, it sets the session's LoginSucceeded and newPassword
// (lower case) and closes; a refused entry shows why, empties both boxes and
// stays open. Cancel is the default button, so Enter cancels; Cancel, Esc
// and the close box clear LoginSucceeded. Shown modally by the configuration
// window, which sends the change afterwards.
class frmChangePW : public QDialog
{
    Q_OBJECT

public:
    frmChangePW(DeviceSession &session, Prompt &prompt, QWidget *parent = nullptr);
    ~frmChangePW() override;

    // The commands of the cmdAction buttons; the value is the button's index.
    enum class Command { Ok = 0, Cancel = 1 };
    void cmdAction_Click(Command command);
    void reject() override;

private:
    std::unique_ptr<Ui::frmChangePW> ui;
    DeviceSession &m_session;
    Prompt &m_prompt;
    QButtonGroup *m_cmdAction;
};
