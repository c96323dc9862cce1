#pragma once

#include "fleet/profile.h"
#include "fleet/stagedrun.h"
#include "inventory/inventorystore.h"
#include "state/configsnapshot.h"

#include <QDialog>
#include <QList>
#include <memory>

namespace Ui {
class frmMakeProfile;
}

class QCheckBox;
class QLabel;
struct Platform;
struct modbrowserlink;

// "Make Profile": a profile made of one controller's settings.
//
// The window reads the controller's live configuration as it opens (the
// login the configuration window sends, then its logout); when the
// controller cannot be read, the values are those of its newest backup,
// and the window says so. Each of the six settings a profile may hold has a
// check box with the value beside it; Save… writes the ticked ones as a
// profile file (one whole-file write), once they are found to make a
// profile this program reads back. Texts from the controller are shown as
// plain text, elided with the whole text as the tool tip.
//
// Cancel (or Escape, or the close box) ends a read under way and closes.
class frmMakeProfile : public QDialog
{
    Q_OBJECT

public:
    // backup is the controller's newest backup document (empty when it has
    // none). state gives the saved passwords and the default one; it must
    // outlive the window.
    frmMakeProfile(const InventoryStore::Controller &controller, const QByteArray &backup, Platform &platform,
        const modbrowserlink &state, QWidget *parent = nullptr);
    ~frmMakeProfile() override;

    // The controller is being read.
    bool busy() const;
    // The fields ticked, in update order.
    QList<Profile::Field> picked() const;
    // Writes the ticked fields to path as a profile. A failure is told;
    // false then.
    bool saveTo(const QString &path);

    void reject() override;

private:
    struct Read;
    static QCoro::Task<bool> readLive(std::shared_ptr<Read> read, HttpFetch &fetch);
    void readDone();
    void save();
    void updateButtons();

    std::unique_ptr<Ui::frmMakeProfile> ui;
    InventoryStore::Controller m_controller;
    QByteArray m_backup;
    Platform &m_platform;
    std::shared_ptr<Read> m_read;
    std::unique_ptr<StagedRun> m_run;
    bool m_loaded = false;
    ConfigSnapshot m_configuration;
    QList<QCheckBox *> m_boxes;
    QList<QLabel *> m_values;
};
