#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class frmTeamInventory;
}

class Prompt;

// "Team Inventory…": chooses or clears the team server of the program's
// settings (ProgramSettings' teamInventory). OK checks the URL
// (TeamServer::parse(): a URL with a password in it is refused) and saves
// it; an empty box clears it. A URL that cannot be used, or settings that
// cannot be written, are told and the dialog stays open. The window program
// uses the server from its next start; VERDALINE_INVENTORY, when set, still
// comes first.
class frmTeamInventory : public QDialog
{
    Q_OBJECT

public:
    // dataDir: the folder of the program's settings. The prompt must
    // outlive the dialog.
    frmTeamInventory(const QString &dataDir, Prompt &prompt, QWidget *parent = nullptr);
    ~frmTeamInventory() override;

    void accept() override;

private:
    std::unique_ptr<Ui::frmTeamInventory> ui;
    QString m_dataDir;
    Prompt &m_prompt;
};
