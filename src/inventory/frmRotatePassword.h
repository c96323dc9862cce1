#pragma once

#include "fleet/passwordrotation.h"
#include "inventory/inventorystore.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <memory>

namespace Ui {
class frmRotatePassword;
}

struct Platform;
struct modbrowserlink;

// "Rotate Password": one new password for the controllers the inventory
// window chose (its selected rows, else every row shown).
//
// The password is typed twice and judged as the password window judges it
// (PasswordChange::checkEntry): a refusal is told with that window's
// message, both boxes are emptied and nothing is sent. Change… then asks,
// naming the controllers, and hands the password to PasswordRotation: one
// controller alone first, then the rest 8 at a time, stopping at the first
// failure. Each accepted change goes into the settings table and the
// settings file exactly as the password window saves it; the table shows
// each controller's result as it ends. The boxes are emptied when the run
// starts; the password is never shown, logged or written anywhere else
// (the audit entries hold a mask).
//
// Cancel (or Escape) stops the controllers not started yet while the run is
// under way, and closes the window otherwise; the close box does both.
class frmRotatePassword : public QDialog
{
    Q_OBJECT

public:
    // store gets the audit entries (none when null); state's settings table
    // is updated and saved into the platform's data folder. Both must
    // outlive the window.
    frmRotatePassword(QList<InventoryStore::Controller> controllers, InventoryStore *store, Platform &platform,
        modbrowserlink &state, QWidget *parent = nullptr);
    ~frmRotatePassword() override;

    // The run, once started.
    PasswordRotation *job() const { return m_job; }
    bool busy() const { return m_job && !m_job->isFinished(); }

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void change();
    void controllerFinished(int index);
    void finished();
    void cancelOrClose();
    void writeAudit();
    void updateButtons();
    QString nameOf(int index) const;

    std::unique_ptr<Ui::frmRotatePassword> ui;
    QList<InventoryStore::Controller> m_controllers;
    InventoryStore *m_store;
    Platform &m_platform;
    modbrowserlink &m_state;
    QPointer<PasswordRotation> m_job;
    bool m_audited = false;
    int m_finished = 0;
};
