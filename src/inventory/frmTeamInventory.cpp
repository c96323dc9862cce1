/*
 * Shows the saved team server URL and stores the edited one when OK is pressed. The constructor
 * fills the box from the settings folder and fits the dialog's height; accept() checks, saves and
 * closes in that order, and returns early, with the dialog still open, when a step fails.
 */
#include "inventory/frmTeamInventory.h"

#include "inventory/teamserver.h"
#include "platform/prompt.h"
#include "platform/uiwindowfit.h"
#include "settings/programsettings.h"
#include "ui_frmTeamInventory.h"

#include <QDir>
#include <QLayout>

frmTeamInventory::frmTeamInventory(const QString &dataDir, Prompt &prompt, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmTeamInventory>())
    , m_dataDir(dataDir)
    , m_prompt(prompt)
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this);
    // The note wraps: the dialog is as tall as the note needs at its width.
    layout()->activate();
    if (layout()->hasHeightForWidth()) {
        const int need = layout()->heightForWidth(width());
        setMinimumHeight(need);
        resize(width(), qMax(height(), need));
    }
    ui->txtUrl->setText(readTeamInventory(m_dataDir));
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmTeamInventory::accept);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frmTeamInventory::~frmTeamInventory() = default;

void frmTeamInventory::accept()
{
    const QString url = ui->txtUrl->text().trimmed();
    QString message;
    // An empty text skips the parser and goes on to be saved, which is how the setting is cleared;
    // blanks alone count as empty because the text is trimmed first.
    if (!url.isEmpty() && !TeamServer::parse(url, &message)) {
        m_prompt.message(message, Prompt::Exclamation, windowTitle());
        ui->txtUrl->setFocus();
        return;
    }
    if (!saveTeamInventory(m_dataDir, url)) {
        m_prompt.message(tr("The settings in %1 cannot be written.").arg(QDir::toNativeSeparators(m_dataDir)),
            Prompt::Exclamation, windowTitle());
        return;
    }
    QDialog::accept();
}
