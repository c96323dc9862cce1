#pragma once

#include <QDialog>
#include <array>
#include <memory>

namespace Ui {
class frmNameRelays;
}

class QButtonGroup;
class QLineEdit;
struct Platform;
struct RelayTables;

// The relay names dialog: one entry per relay, relay 1 at the top. Run
// modally by the controller test window, which cleared relayNamesSaved
// before; when it closes, relayNamesSaved is true exactly when the user
// saved, and then relayNames holds the new names. Storing them is the
// caller's work.
class frmNameRelays : public QDialog
{
    Q_OBJECT

public:
    // Fills the entries from the tables (the Load step).
    frmNameRelays(RelayTables &relays, Platform &platform, QWidget *parent = nullptr);
    ~frmNameRelays() override;

    // The commands of the cmdAction buttons; the value is the button's index.
    enum class Command { Save = 0, Cancel = 1 };
    // Save refuses a name with a comma (the dialog stays open, nothing
    // changes); otherwise it takes every name over and closes. Cancel closes
    // without change.
    void cmdAction_Click(Command command);

    // Esc and the close box count as Cancel.
    void reject() override;

private:
    std::unique_ptr<Ui::frmNameRelays> ui;
    RelayTables &m_relays;
    Platform &m_platform;
    QButtonGroup *m_cmdAction;
    std::array<QLineEdit *, 8> m_txtRname {};
};
