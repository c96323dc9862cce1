/*
 * Shows a finished comparison as a summary line and a table with one row per difference, in the
 * order the result lists them. Everything is read from the result inside the constructor and no
 * reference to it is kept, so the result need not outlive that call.
 */
#include "inventory/frmDriftChanges.h"

#include "platform/uioutsidetext.h"
#include "platform/uiwindowfit.h"
#include "ui_frmDriftChanges.h"

#include <QHeaderView>

namespace {

// A cell wider than this is elided; its tool tip holds the whole text.
constexpr int widestColumn = 220;

} // namespace

frmDriftChanges::frmDriftChanges(const QString &controller, const Drift::Result &result, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmDriftChanges>())
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this);
    OutsideText::setText(*ui->lblSummary, tr("%1: %2").arg(OutsideText::shown(controller), result.text()));
    ui->tblChanges->setColumnCount(3);
    ui->tblChanges->setHorizontalHeaderLabels({ tr("Field"), tr("Backup"), tr("Live") });
    ui->tblChanges->horizontalHeader()->setAccessibleName(tr("Columns"));
    ui->tblChanges->verticalHeader()->hide();
    ui->tblChanges->setRowCount(int(result.differences.size()));
    for (int row = 0; row < result.differences.size(); ++row) {
        const Drift::Difference &d = result.differences.at(row);
        // The two values are passed through OutsideText, the field name is used as it stands. The
        // same text serves as cell and tool tip.
        const QStringList cells { d.field, OutsideText::shown(d.backup), OutsideText::shown(d.live) };
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            item->setToolTip(cells.at(column));
            ui->tblChanges->setItem(row, column, item);
        }
    }
    ui->tblChanges->setTextElideMode(Qt::ElideRight);
    ui->tblChanges->resizeColumnsToContents();
    // The cap works on the widths the resize has just set, so the order matters: 150 stays, 400
    // becomes 220.
    for (int column = 0; column < ui->tblChanges->columnCount(); ++column)
        ui->tblChanges->setColumnWidth(column, qMin(ui->tblChanges->columnWidth(column), widestColumn));
    ui->tblChanges->horizontalHeader()->setStretchLastSection(true);
    connect(ui->cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

frmDriftChanges::~frmDriftChanges() = default;
