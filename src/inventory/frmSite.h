#pragma once

#include "inventory/inventorystore.h"

#include <QDialog>
#include <QList>
#include <memory>

namespace Ui {
class frmSite;
}

class InventorySession;
class Prompt;
struct Platform;

// "New Site" and "Edit Site": a site's name, its probe ranges and its notes.
//
// OK checks what was typed and keeps the dialog open, with a message and the
// box in question focused, when the name is empty or another site's, or when
// a probe range cannot be read (the address range grammar of Find by
// Address; the message quotes the part it could not read). Empty ranges are
// allowed: Refresh Site then asks the broadcast, the remote entries and the
// site's known controllers only. Cancel and Escape close the dialog and
// change nothing.
class frmSite : public QDialog
{
    Q_OBJECT

public:
    // sites: every site as the store holds them, to refuse a name in use.
    // editing: the site edited, or nothing for a new one. The prompt must
    // outlive the dialog.
    frmSite(const QList<InventoryStore::Site> &sites, const std::optional<InventoryStore::Site> &editing,
        Prompt &prompt, QWidget *parent = nullptr);
    ~frmSite() override;

    // After OK: what was typed, the name without its outer blanks and
    // runs of blanks, the ranges trimmed.
    QString name() const;
    QString probeRanges() const;
    QString notes() const;

private:
    void cmdOK_Click();

    std::unique_ptr<Ui::frmSite> ui;
    QList<InventoryStore::Site> m_sites;
    QString m_editing; // the edited site's name; empty for a new site
    Prompt &m_prompt;
};

// Runs the dialog over owner (through the platform's modal runner) for the
// site named site, or for a new site when site is empty, and saves what was
// typed through the session: a new site becomes the current site. A failed
// write is told by a message. True when something was saved.
bool editSite(InventorySession &inventory, const QString &site, Platform &platform, QWidget *owner);
