#pragma once

#include "fleet/profileapply.h"
#include "inventory/inventorystore.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <memory>

namespace Ui {
class frmApplyProfile;
}

struct Platform;
struct modbrowserlink;

// "Apply Profile": a profile's settings for the controllers the inventory
// window chose (its selected rows, else every row shown).
//
// Choose… reads the profile file; a file that is refused (a field a profile
// may not hold, a bad value, not a profile) is told and no controller is
// asked. Every controller is then read, 8 at once, and the table shows,
// controller by field, the live value and the profile's: a controller that
// already has every value shows "no change" and is skipped, one that
// cannot be read shows why. Apply asks first, naming the count and the
// controllers and saying that each restarts; then one controller is changed
// alone, and the rest 8 at a time, stopping at the first failure while
// "Stop at the first failure" is ticked (the first one's failure always
// stops the run). The Result column shows each controller's outcome as it
// ends; when the run stopped early the user is told.
//
// All the work is ProfileApply's; the window only shows it. Cancel (or
// Escape) stops what has not started while controllers are read or changed,
// and closes the window otherwise; the close box does both. Once the apply
// has ended (or the window closes under it) every controller gets its
// audit entries in the store. Texts from controllers and the file are
// shown as plain text, elided in their cells with the whole text as the
// tool tip.
class frmApplyProfile : public QDialog
{
    Q_OBJECT

public:
    enum Column { ControllerColumn, FieldColumn, LiveColumn, NewColumn, ResultColumn, ColumnCount };

    // store gets the audit entries (none when null); state gives the saved
    // passwords and the default one. Both must outlive the window.
    frmApplyProfile(QList<InventoryStore::Controller> controllers, InventoryStore *store, Platform &platform,
        const modbrowserlink &state, QWidget *parent = nullptr);
    ~frmApplyProfile() override;

    // Reads the profile at path and, when it can be used, reads the
    // controllers for the preview. A refused file is told; false then.
    bool loadProfile(const QString &path);
    // The run of the profile loaded last, if any.
    ProfileApply *job() const { return m_job; }
    // Controllers are being read or changed.
    bool busy() const;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void chooseProfile();
    void controllerPreviewed(int index);
    void previewFinished();
    void apply();
    void controllerFinished(int index);
    void applyFinished();
    void cancelOrClose();
    void writeAudit();
    void setCell(int row, int column, const QString &text);
    void updateButtons();
    // "Garden (198.18.0.11)", or the address alone.
    QString nameOf(int index) const;

    std::unique_ptr<Ui::frmApplyProfile> ui;
    QList<InventoryStore::Controller> m_controllers;
    InventoryStore *m_store;
    Platform &m_platform;
    const modbrowserlink &m_state;
    QPointer<ProfileApply> m_job;
    // The table rows of each controller.
    QList<QList<int>> m_rows;
    bool m_applying = false;
    bool m_audited = false;
    int m_finished = 0;
};
