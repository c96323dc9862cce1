/*
 * Turns a list of audit entries into a table once, in the constructor, and keeps its own copy of
 * the list for the export. What is shown goes through OutsideText and local time, while the
 * exported bytes are made from the entries themselves, so nothing done to a cell reaches the file.
 * The Export button runs exportAll(), which asks for a path and hands it to exportTo(); a caller
 * that already has a path can use exportTo() directly.
 */
#include "inventory/frmAuditHistory.h"

#include "common/datafile.h"
#include "inventory/auditexport.h"
#include "platform/filechooser.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/uioutsidetext.h"
#include "platform/uiwindowfit.h"
#include "ui_frmAuditHistory.h"

#include <QDir>
#include <QHeaderView>

namespace {

// A cell wider than this is elided; its tool tip holds the whole text.
constexpr int widestColumn = 220;

} // namespace

frmAuditHistory::frmAuditHistory(
    const QList<InventoryStore::AuditEntry> &entries, Platform &platform, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmAuditHistory>())
    , m_entries(entries)
    , m_platform(platform)
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this);
    // The column count comes from the export's keys, but the titles below are written out here.
    // Both must keep the order of valuesOf(), twelve columns with the time first, or values land
    // under the wrong title.
    const QStringList keys = AuditExport::keys();
    ui->tblHistory->setColumnCount(int(keys.size()));
    ui->tblHistory->setHorizontalHeaderLabels({ tr("Time"), tr("User"), tr("Workstation"), tr("Site"), tr("Name"),
        tr("MAC"), tr("Address"), tr("Action"), tr("Field"), tr("Old"), tr("New"), tr("Result") });
    ui->tblHistory->horizontalHeader()->setAccessibleName(tr("Columns"));
    ui->tblHistory->verticalHeader()->hide();
    ui->tblHistory->setRowCount(int(entries.size()));
    for (int row = 0; row < entries.size(); ++row) {
        const InventoryStore::AuditEntry &e = entries.at(row);
        QStringList cells = AuditExport::valuesOf(e);
        // The time as the other windows show it, in local time.
        cells[0] = e.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(OutsideText::shown(cells.at(column)));
            item->setToolTip(item->text());
            ui->tblHistory->setItem(row, column, item);
        }
    }
    ui->tblHistory->setTextElideMode(Qt::ElideRight);
    ui->tblHistory->resizeColumnsToContents();
    // This needs the natural widths, so it follows the resize to contents: a column of 90 stays at
    // 90, one of 500 is cut to 220.
    for (int column = 0; column < ui->tblHistory->columnCount(); ++column)
        ui->tblHistory->setColumnWidth(column, qMin(ui->tblHistory->columnWidth(column), widestColumn));
    ui->tblHistory->horizontalHeader()->setStretchLastSection(true);
    ui->cmdExport->setEnabled(!entries.isEmpty());
    connect(ui->cmdExport, &QPushButton::clicked, this, &frmAuditHistory::exportAll);
    connect(ui->cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

frmAuditHistory::~frmAuditHistory() = default;

void frmAuditHistory::exportAll()
{
    const QString path = m_platform.files->saveFile(tr("Export History"),
        QDir(m_platform.files->documentsFolder()).filePath(QStringLiteral("history.csv")),
        tr("CSV files (*.csv)"));
    // An empty path means there is nowhere to write, so the export ends here without a message.
    if (!path.isEmpty())
        exportTo(path);
}

bool frmAuditHistory::exportTo(const QString &path)
{
    if (!DataFile::writeWhole(path, AuditExport::csv(m_entries))) {
        m_platform.prompt->message(
            tr("The history could not be written to %1.").arg(QDir::toNativeSeparators(path)), Prompt::Exclamation,
            windowTitle());
        return false;
    }
    return true;
}
