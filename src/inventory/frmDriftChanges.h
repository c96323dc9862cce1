#pragma once

#include "fleet/drift.h"

#include <QDialog>
#include <memory>

namespace Ui {
class frmDriftChanges;
}

// "Changes Since Backup": the fields of one controller that differ from its
// backup, each with the backup's value and the live one, as plain text.
class frmDriftChanges : public QDialog
{
    Q_OBJECT

public:
    frmDriftChanges(const QString &controller, const Drift::Result &result, QWidget *parent = nullptr);
    ~frmDriftChanges() override;

private:
    std::unique_ptr<Ui::frmDriftChanges> ui;
};
