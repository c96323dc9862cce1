/*
 * Runs the dialog that edits the eight relay names in place in the caller's RelayTables. The
 * constructor fills the entries from the tables, and both buttons lead to cmdAction_Click, which
 * either writes the entries back or leaves the names alone. The outcome reaches the caller through
 * relayNamesSaved.
 */
#include "testing/frmNameRelays.h"

#include "common/textrules.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/uicommands.h"
#include "platform/uiwindowfit.h"
#include "testing/controllertestmessages.h"
#include "testing/relaytables.h"
#include "ui_frmNameRelays.h"

#include <QButtonGroup>

frmNameRelays::frmNameRelays(RelayTables &relays, Platform &platform, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmNameRelays>())
    , m_relays(relays)
    , m_platform(platform)
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this, m_platform.screen);
    m_txtRname = { ui->txtRname_0, ui->txtRname_1, ui->txtRname_2, ui->txtRname_3, ui->txtRname_4,
        ui->txtRname_5, ui->txtRname_6, ui->txtRname_7 };

    m_cmdAction = UiCommands::group(this, &frmNameRelays::cmdAction_Click,
        { { ui->cmdAction_0, Command::Save }, { ui->cmdAction_1, Command::Cancel } });

    ui->lblinfo->setText(ControllerTestMessages::relayNamesInfo());
    for (std::size_t i = 0; i < m_txtRname.size(); ++i)
        m_txtRname[i]->setText(TextRules::trimBlanks(m_relays.relayNames[i]));
}

frmNameRelays::~frmNameRelays() = default;

void frmNameRelays::cmdAction_Click(Command command)
{
    // Cleared first, so that a refused Save and a Cancel both leave it false.
    m_relays.relayNamesSaved = false;
    if (command == Command::Save) {
        // All entries are checked before one is written: a comma in the third leaves the first two
        // names unchanged too.
        for (const QLineEdit *entry : m_txtRname) {
            if (entry->text().contains(QLatin1Char(','))) {
                m_platform.prompt->message(ControllerTestMessages::commaRefused(), Prompt::Exclamation);
                return;
            }
        }
        for (std::size_t i = 0; i < m_txtRname.size(); ++i)
            m_relays.relayNames[i] = cleanRelayName(m_txtRname[i]->text());
        m_relays.relayNamesSaved = true;
        accept();
        return;
    }
    // The base class must be named here: the override calls this method, so a plain reject() would
    // recurse without end.
    QDialog::reject();
}

void frmNameRelays::reject()
{
    cmdAction_Click(Command::Cancel);
}
