/*
 * Lists one controller's stored backups and lets the user take one out in three ways. Saving
 * writes the selected document and leaves the dialog open. Loading and restoring both put the
 * document in m_chosen and accept the dialog, and m_restore tells the caller which of the two was
 * meant. Table row n stands for entry n of m_backups, so selectedRow() indexes the list directly
 * and the rows must stay in the list's order.
 */
#include "inventory/frmBackupHistory.h"

#include "ui_frmBackupHistory.h"

#include "common/datafile.h"
#include "config/configurationfile.h"
#include "platform/filechooser.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/uioutsidetext.h"
#include "platform/uiwindowfit.h"

#include <QDir>
#include <QHeaderView>
#include <QTableWidgetItem>

namespace {

enum Column { Taken, Noted, Versions };

// "2026-12-12 10:00" in local time.
QString shownTime(const QDateTime &time)
{
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Setting the flags outright leaves out Qt::ItemIsEditable, so a cell can be selected but not
    // typed into.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

frmBackupHistory::frmBackupHistory(const InventoryStore::Controller &controller,
    const QList<InventoryStore::Backup> &backups, bool canLoad, Platform &platform, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmBackupHistory>())
    , m_controller(controller)
    , m_backups(backups)
    , m_canLoad(canLoad)
    , m_platform(platform)
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this, m_platform.screen);
    const QString name = m_controller.name.isEmpty() ? m_controller.address : m_controller.name;
    OutsideText::setText(*ui->lblController, tr("Controller: %1").arg(name));
    ui->tblBackups->setColumnCount(3);
    ui->tblBackups->setHorizontalHeaderLabels({ tr("Taken"), tr("Last found unchanged"), tr("Versions") });
    ui->tblBackups->horizontalHeader()->setAccessibleName(tr("Columns"));
    ui->tblBackups->verticalHeader()->hide();
    ui->tblBackups->setRowCount(int(m_backups.size()));
    for (int row = 0; row < m_backups.size(); ++row) {
        const InventoryStore::Backup &b = m_backups.at(row);
        ConfigurationFile file;
        QString reason;
        QString versions;
        // The versions are inside the document, so each one is parsed here. One that does not
        // parse still gets its row, with the versions left blank, and its bytes can still be
        // saved.
        if (ConfigurationFile::parse(b.document, &file, &reason))
            versions = OutsideText::shown(file.configuration.stackVersion) + QStringLiteral(" / ")
                + OutsideText::shown(file.configuration.applicationVersion);
        ui->tblBackups->setItem(row, Taken, cell(shownTime(b.taken)));
        // Left blank unless a later backup confirmed this one: with both times at 10:00 the cell
        // is empty, with noted at 12:00 it shows 12:00.
        ui->tblBackups->setItem(row, Noted, cell(b.noted > b.taken ? shownTime(b.noted) : QString()));
        ui->tblBackups->setItem(row, Versions, cell(versions));
    }
    ui->tblBackups->resizeColumnsToContents();
    ui->tblBackups->horizontalHeader()->setStretchLastSection(true);
    connect(ui->tblBackups->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &frmBackupHistory::updateButtons);
    connect(ui->cmdSaveFile, &QPushButton::clicked, this, &frmBackupHistory::saveToFile);
    connect(ui->cmdLoad, &QPushButton::clicked, this, &frmBackupHistory::loadIntoConfiguration);
    connect(ui->cmdRestore, &QPushButton::clicked, this, &frmBackupHistory::chooseForRestore);
    connect(ui->cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // The first row is preselected. With no backups nothing gets selected and no signal arrives,
    // so the direct call below is what turns the buttons off.
    if (!m_backups.isEmpty())
        ui->tblBackups->selectRow(0);
    updateButtons();
}

frmBackupHistory::~frmBackupHistory() = default;

int frmBackupHistory::selectedRow() const
{
    const QModelIndexList rows = ui->tblBackups->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void frmBackupHistory::updateButtons()
{
    const bool row = selectedRow() >= 0;
    ui->cmdSaveFile->setEnabled(row);
    ui->cmdLoad->setEnabled(row && m_canLoad);
    ui->cmdRestore->setEnabled(row);
}

void frmBackupHistory::saveToFile()
{
    const int row = selectedRow();
    if (row < 0 || !m_platform.files)
        return;
    ConfigurationFile file;
    QString reason;
    const QDate taken = m_backups.at(row).taken.toLocalTime().date();
    // A document that parses names its own file, dated by the local day it was taken: 23:30 UTC
    // counts as the next day two hours further east. Otherwise the name falls back to the
    // controller's, made fit for a file name.
    const QString suggested = ConfigurationFile::parse(m_backups.at(row).document, &file, &reason)
        ? file.datedFileName(taken)
        : ConfigurationFile::safeFileName(m_controller.name) + QStringLiteral(".json");
    const QString path = m_platform.files->saveFile(tr("Save Backup to File"),
        QDir(m_platform.files->documentsFolder()).filePath(suggested), tr("Configuration files (*.json)"));
    if (!path.isEmpty())
        saveTo(path);
}

bool frmBackupHistory::saveTo(const QString &path)
{
    const int row = selectedRow();
    if (row < 0)
        return false;
    QString reason;
    if (!DataFile::writeWhole(path, m_backups.at(row).document, &reason)) {
        m_platform.prompt->message(
            tr("The backup could not be saved to %1: %2").arg(QDir::toNativeSeparators(path), reason),
            Prompt::Exclamation, windowTitle());
        return false;
    }
    return true;
}

void frmBackupHistory::loadIntoConfiguration()
{
    const int row = selectedRow();
    if (row < 0 || !m_canLoad)
        return;
    // Set before accept(), because the caller reads chosen() once the dialog has ended. A closed
    // or cancelled dialog leaves it empty.
    m_chosen = m_backups.at(row).document;
    accept();
}

void frmBackupHistory::chooseForRestore()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    m_chosen = m_backups.at(row).document;
    // This flag is all that sets a restore apart from a load, as both end in Accepted with a
    // document.
    m_restore = true;
    accept();
}
