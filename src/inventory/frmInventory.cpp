/*
 * Shows the stored controllers in a table that can be sorted and filtered, and runs the actions on
 * them. Model holds a snapshot of the store's rows and Filter sits between it and the view, so a
 * view row must be mapped through Filter before it indexes Model. Actions that change the store
 * call reload() for a new snapshot. While m_check is set the window counts as busy; the check's
 * outcomes gather in m_checked, which Model reads by reference. Configuring and loading wait in
 * m_afterClose, which openInventory() runs once the window is gone.
 */
#include "inventory/frmInventory.h"

#include "inventory/frmBackupHistory.h"
#include "inventory/frmRestore.h"

#include "common/datafile.h"
#include "common/languages.h"
#include "inventory/frmApplyProfile.h"
#include "inventory/frmAuditHistory.h"
#include "inventory/frmMakeProfile.h"
#include "inventory/frmRotatePassword.h"
#include "inventory/frmDriftChanges.h"
#include "config/configurationfile.h"
#include "fleet/sitereport.h"
#include "fleet/sitereportpdf.h"
#include "inventory/inventoryexport.h"
#include "inventory/inventorysession.h"
#include "platform/filechooser.h"
#include "platform/modalrunner.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/services.h"
#include "platform/uioutsidetext.h"
#include "platform/uiwindowfit.h"
#include "state/modbrowserlink.h"
#include "settings/settingsfile.h"
#include "state/saveddevice.h"
#include "ui_frmInventory.h"

#include <QAbstractTableModel>
#include <algorithm>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QSortFilterProxyModel>
#include <QStyle>

namespace {

// These values travel as item data of the status box and come back through setStatus(), so they do
// not depend on the order of the items.
enum StatusFilter { AllControllers, OnlyAnswering, OnlyNotAnswering, OnlyNeverSeen };

// Sorting has its own role because the shown text would sort wrongly: as text "443" comes before
// "80", as numbers it comes after.
const int sortKeyRole = Qt::UserRole;

QString shownTime(const QDateTime &time)
{
    return time.isValid() ? Languages::listedDateTime(time.toLocalTime()) : QString();
}

} // namespace

// The controllers as the store gives them, one row each, with whether each
// answered during this run.
class frmInventory::Model : public QAbstractTableModel
{
public:
    // The hash is kept by reference, so an outcome the window inserts later is seen here without
    // being handed over. The cell still has to be told through checkedChanged().
    Model(InventorySession &session, Clock &clock, const QHash<qint64, DriftCheck::Outcome> &checked,
        QObject *parent)
        : QAbstractTableModel(parent)
        , m_session(session)
        , m_clock(clock)
        , m_checked(checked)
    {
    }

    // A check has ended for the controller.
    void checkedChanged(qint64 id)
    {
        // Clearing the one bit makes made() build the Changes cell again on the next request,
        // while the row's other cells keep their texts. An id that is no longer among the rows
        // changes nothing.
        for (int row = 0; row < m_rows.size(); ++row) {
            if (m_rows.at(row).id == id) {
                m_shown[row].made &= ~(1u << Changes);
                emit dataChanged(index(row, Changes), index(row, Changes));
            }
        }
    }

    // A row's texts and sort keys are made when first asked for, once per
    // reading: the view and the sort ask for them far more often than they
    // change, and most are never asked for.
    void reload()
    {
        // The rows and all that is kept beside them change between begin and end of the reset, so
        // the view never sees lists of different lengths. A reset also drops the view's selection;
        // changedElsewhere() puts it back where that matters.
        beginResetModel();
        m_rows = m_session.isAvailable() ? m_session.store().controllers() : QList<InventoryStore::Controller>();
        // One moment is taken for the whole reading, so that all rows word their status against
        // the same time.
        m_now = m_clock.now();
        m_shown.clear();
        m_shown.resize(m_rows.size());
        for (qsizetype row = 0; row < m_rows.size(); ++row) {
            const InventoryStore::Controller &c = m_rows.at(row);
            // Unlike the texts, these two are made for every row at once, since the status filter
            // asks for the kind of each row.
            m_shown[row].answering = m_session.answered(c.id);
            m_shown[row].kind = InventoryStatus::kindOf(c.lastSeen, m_shown[row].answering);
        }
        m_texts.clear();
        m_texts.resize(m_rows.size() * ColumnCount);
        m_keys.clear();
        m_keys.resize(m_rows.size() * ColumnCount);
        endResetModel();
    }

    // The reference is good until the next reload(), which replaces the list. Code that runs a
    // dialog first must work on a copy.
    const InventoryStore::Controller &at(int row) const { return m_rows.at(row); }

    InventoryStatus::Kind kindAt(int row) const { return m_shown.at(row).kind; }
    // The name, address, MAC, site and notes, case-folded, one per line.
    const QString &searchedAt(int row) const
    {
        Shown &shown = m_shown[row];
        if (!shown.searchedMade) {
            const InventoryStore::Controller &c = m_rows.at(row);
            // The line break after each field keeps a word from matching across two of them: a
            // name ending in "ab" before an address starting with "cd" must not be found by "bc".
            for (const QString *field : { &c.name, &c.address, &c.mac, &c.site, &c.notes })
                shown.searched += field->toCaseFolded() + QLatin1Char('\n');
            shown.searchedMade = true;
        }
        return shown.searched;
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A table has no rows below a cell, so a valid parent gives none.
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : ColumnCount;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return QVariant();
        const int column = index.column();
        if (role == Qt::DecorationRole && column == Status)
            return statusIcon(m_shown.at(index.row()).kind);
        // made() fills the cell if needed and returns its place, so the list is never read before
        // its entry exists. The display role works the same way.
        if (role == sortKeyRole)
            return m_keys.at(made(index.row(), column));
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return m_texts.at(made(index.row(), column));
        return QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        // The titles use the window's tr(). This class has no Q_OBJECT, so a plain tr() would look
        // them up in the context of the Qt base class.
        switch (section) {
        case Site:
            return frmInventory::tr("Site");
        case Name:
            return frmInventory::tr("Name");
        case Type:
            return frmInventory::tr("Type");
        case Address:
            return frmInventory::tr("Address");
        case Port:
            return frmInventory::tr("Port");
        case Status:
            return frmInventory::tr("Status");
        case LastSeen:
            return frmInventory::tr("Last seen");
        case Versions:
            return frmInventory::tr("Versions");
        case LastBackup:
            return frmInventory::tr("Last backup");
        case Changes:
            return frmInventory::tr("Changes");
        case Notes:
            return frmInventory::tr("Notes");
        default:
            return QVariant();
        }
    }

private:
    // What is kept of a row beside its cells' texts and keys.
    struct Shown
    {
        QString searched;
        // Bit n stands for column n, which limits the table to 32 columns.
        quint32 made = 0; // a bit per column whose text and key are made
        bool searchedMade = false;
        bool answering = false;
        InventoryStatus::Kind kind = InventoryStatus::Kind::Never;
    };

    // The place of the cell's text and key, made now when not made yet.
    qsizetype made(int row, int column) const
    {
        Shown &shown = m_shown[row];
        // The cells lie row after row in one flat list: with 11 columns, row 2 and column 3 give 2
        // * 11 + 3 = 25.
        const qsizetype cell = qsizetype(row) * ColumnCount + column;
        if (!(shown.made & (1u << column))) {
            const InventoryStore::Controller &c = m_rows.at(row);
            // The raw text goes to the sort key and only the displayed copy passes through
            // OutsideText, so making a text fit to show does not alter the order.
            const QString whole = text(c, column, shown.answering);
            m_texts[cell] = OutsideText::shown(whole);
            m_keys[cell] = sortKey(c, column, shown.answering, whole);
            shown.made |= 1u << column;
        }
        return cell;
    }

    static QVariant sortKey(const InventoryStore::Controller &c, int column, bool answering, const QString &text)
    {
        // Keys are compared within one column, so a column has to return the same type for every
        // row: numbers for the port, strings elsewhere. The time columns rely on timeText() giving
        // strings that sort in time order; a missing time gives an empty string, which sorts
        // first.
        switch (column) {
        case Port:
            return c.port;
        case Status:
            // Ascending: answering first, then the silent ones from the
            // longest silent (never seen first) to the most recently seen.
            return answering ? QStringLiteral("0") : QStringLiteral("1") + InventoryStore::timeText(c.lastSeen);
        case LastSeen:
            return c.lastSeen.isValid() ? InventoryStore::timeText(c.lastSeen) : QString();
        case LastBackup:
            return c.lastBackup.isValid() ? InventoryStore::timeText(c.lastBackup) : QString();
        default:
            // Lower case keeps "garden" and "Garden" together instead of putting all capitals
            // first.
            return text.toLower();
        }
    }

    QString text(const InventoryStore::Controller &c, int column, bool answering) const
    {
        switch (column) {
        case Site:
            return c.site;
        case Name:
            return c.name;
        case Type:
            return c.type;
        case Address:
            return c.address;
        case Port:
            // A port of 0 or less is shown as blank, though it still sorts as its number.
            return c.port > 0 ? QString::number(c.port) : QString();
        case Status:
            return InventoryStatus::text(c.lastSeen, answering, m_now);
        case LastSeen:
            return shownTime(c.lastSeen);
        case Versions:
            if (c.stackVersion.isEmpty() && c.applicationVersion.isEmpty())
                return QString();
            // The two-argument arg() fills both places in one pass, so a stack version that
            // happened to contain "%2" would be left as it is. Chained calls would replace it.
            return frmInventory::tr("%1 / %2").arg(c.stackVersion, c.applicationVersion);
        case LastBackup:
            return shownTime(c.lastBackup);
        case Changes: {
            // No entry means no outcome is held for this controller, and the cell stays blank.
            const auto it = m_checked.constFind(c.id);
            return it == m_checked.cend() ? QString() : it->text();
        }
        case Notes:
            return c.notes;
        default:
            return QString();
        }
    }

    QIcon statusIcon(InventoryStatus::Kind kind) const
    {
        // The style's icons, fetched once per model.
        if (m_icons.isEmpty()) {
            QStyle *style = QApplication::style();
            // The order here is what the switch below indexes: answering, silent, never seen.
            m_icons = { style->standardIcon(QStyle::SP_DialogApplyButton),
                style->standardIcon(QStyle::SP_MessageBoxWarning),
                style->standardIcon(QStyle::SP_MessageBoxQuestion) };
        }
        switch (kind) {
        case InventoryStatus::Kind::Answering:
            return m_icons.at(0);
        case InventoryStatus::Kind::Silent:
            return m_icons.at(1);
        case InventoryStatus::Kind::Never:
            return m_icons.at(2);
        }
        return QIcon();
    }

    InventorySession &m_session;
    Clock &m_clock;
    const QHash<qint64, DriftCheck::Outcome> &m_checked;
    QList<InventoryStore::Controller> m_rows;
    // Mutable, like the caches below, because data() and searchedAt() are const and yet fill them.
    mutable QList<Shown> m_shown; // beside m_rows
    // Each row's cells, ColumnCount per row, made as they are asked for.
    mutable QList<QString> m_texts;
    mutable QList<QVariant> m_keys;
    mutable QList<QIcon> m_icons;
    // Set by reload() alone, so a status text does not age while the window stays open without a
    // new reading.
    QDateTime m_now;
};

// The filter box's words (each must be found in the name, address, MAC,
// site or notes) and the status filter.
class frmInventory::Filter : public QSortFilterProxyModel
{
public:
    explicit Filter(QObject *parent)
        : QSortFilterProxyModel(parent)
    {
        setSortRole(sortKeyRole);
    }

    void setWords(const QString &text)
    {
        // Folded the same way as the text searchedAt() builds, or capitals would not match.
        // Repeated blanks add no words, and an empty box gives an empty list, which accepts every
        // row.
        m_words = text.toCaseFolded().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        invalidateFilter();
    }
    void setStatus(int status)
    {
        m_status = status;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &) const override
    {
        // The cast is unchecked, so this filter may only be put on top of a Model, as the window's
        // constructor does.
        const auto *model = static_cast<const Model *>(sourceModel());
        // The status is tested before the words, so a row it turns away does not get its search
        // text built.
        const InventoryStatus::Kind kind = model->kindAt(sourceRow);
        switch (m_status) {
        case OnlyAnswering:
            if (kind != InventoryStatus::Kind::Answering)
                return false;
            break;
        // Takes in both the silent controllers and the ones never seen; the next case narrows that
        // to the latter.
        case OnlyNotAnswering:
            if (kind == InventoryStatus::Kind::Answering)
                return false;
            break;
        case OnlyNeverSeen:
            if (kind != InventoryStatus::Kind::Never)
                return false;
            break;
        default:
            break;
        }
        const QString &searched = model->searchedAt(sourceRow);
        // Each word may match in a different field: "garden 198" finds a controller named Garden
        // at 198.18.0.11.
        for (const QString &word : m_words) {
            if (!searched.contains(word))
                return false;
        }
        return true;
    }

private:
    QStringList m_words;
    int m_status = AllControllers;
};

frmInventory::frmInventory(
    InventorySession &session, Platform &platform, modbrowserlink &state, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmInventory>())
    , m_session(session)
    , m_platform(platform)
    , m_state(state)
    , m_model(new Model(session, *platform.clock, m_checked, this))
    , m_filter(new Filter(this))
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this, m_platform.screen);
    ui->cboStatus->addItem(tr("All controllers"), AllControllers);
    ui->cboStatus->addItem(tr("Answering"), OnlyAnswering);
    ui->cboStatus->addItem(tr("Not answering"), OnlyNotAnswering);
    ui->cboStatus->addItem(tr("Never seen"), OnlyNeverSeen);
    m_filter->setSourceModel(m_model);
    // Setting the model gives the view a new selection model, so the connection to
    // selectionModel() further down has to come after this line.
    ui->tblInventory->setModel(m_filter);
    ui->tblInventory->sortByColumn(Site, Qt::AscendingOrder);
    ui->tblInventory->horizontalHeader()->setStretchLastSection(true);
    ui->tblInventory->verticalHeader()->hide();
    ui->tblInventory->horizontalHeader()->setAccessibleName(tr("Columns"));
    connect(ui->txtFilter, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_filter->setWords(text);
        updateButtons();
    });
    // The filter changes which rows are shown, and with no selection the shown rows are the
    // targets, so the buttons are worked out again too.
    connect(ui->cboStatus, &QComboBox::currentIndexChanged, this, [this] {
        m_filter->setStatus(ui->cboStatus->currentData().toInt());
        updateButtons();
    });
    connect(ui->tblInventory->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &frmInventory::updateButtons);
    connect(ui->cmdConfigure, &QPushButton::clicked, this, &frmInventory::configure);
    connect(ui->cmdBackUp, &QPushButton::clicked, this, &frmInventory::backUp);
    connect(ui->cmdHistory, &QPushButton::clicked, this, &frmInventory::showHistory);
    connect(ui->cmdRestore, &QPushButton::clicked, this, &frmInventory::restore);
    connect(ui->cmdEditNotes, &QPushButton::clicked, this, &frmInventory::editNotes);
    connect(ui->cmdMoveToSite, &QPushButton::clicked, this, &frmInventory::moveToSite);
    connect(ui->cmdForget, &QPushButton::clicked, this, &frmInventory::forget);
    connect(ui->cmdExport, &QPushButton::clicked, this, &frmInventory::exportShown);
    connect(ui->cmdCheckChanges, &QPushButton::clicked, this, &frmInventory::checkSelected);
    connect(ui->cmdCheckAll, &QPushButton::clicked, this, &frmInventory::checkAll);
    connect(ui->cmdShowChanges, &QPushButton::clicked, this, &frmInventory::showChanges);
    connect(ui->cmdAuditLog, &QPushButton::clicked, this, &frmInventory::showAuditLog);
    connect(ui->cmdCancelCheck, &QPushButton::clicked, this, [this] {
        if (m_check)
            m_check->cancel();
    });
    connect(ui->cmdApplyProfile, &QPushButton::clicked, this, &frmInventory::applyProfile);
    connect(ui->cmdMakeProfile, &QPushButton::clicked, this, &frmInventory::makeProfile);
    connect(ui->cmdRotatePassword, &QPushButton::clicked, this, &frmInventory::rotatePassword);
    connect(ui->cmdSiteReport, &QPushButton::clicked, this, &frmInventory::siteReport);
    connect(ui->cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    ui->prgCheck->hide();
    ui->cmdCancelCheck->hide();
    reload();
    // The callback holds this window's pointer, which is why the destructor must hand the listener
    // back. It is added last, when the table is ready for a reload.
    m_listener = m_session.addListener([this] { changedElsewhere(); });
}

frmInventory::~frmInventory()
{
    // The listener goes first, so no change notice can reach a half-destroyed window. The check is
    // then cut off and deleted here, while the window's members still exist.
    m_session.removeListener(m_listener);
    // The check's outcomes would go to a window that is gone.
    if (m_check)
        disconnect(m_check, nullptr, this, nullptr);
    delete m_check;
}

void frmInventory::reload()
{
    m_model->reload();
    ui->tblInventory->resizeColumnsToContents();
    // Resetting the model clears the selection without a selectionChanged signal, so the buttons
    // have to be brought up to date by hand.
    updateButtons();
}

void frmInventory::changedElsewhere()
{
    // The selection is remembered by controller id, since a row number may mean another controller
    // after the reload. A chosen controller that is gone or filtered out simply drops from the
    // selection.
    QSet<qint64> chosen;
    for (const QModelIndex &row : ui->tblInventory->selectionModel()->selectedRows())
        chosen.insert(m_model->at(m_filter->mapToSource(row).row()).id);
    reload();
    if (chosen.isEmpty())
        return;
    // Each range spans all columns because selectedRows() reports only rows that are selected in
    // full. Gathering them first lets the selection change in one step.
    QItemSelection selection;
    for (int row = 0; row < m_filter->rowCount(); ++row) {
        const QModelIndex index = m_filter->index(row, 0);
        if (chosen.contains(m_model->at(m_filter->mapToSource(index).row()).id))
            selection.select(index, m_filter->index(row, ColumnCount - 1));
    }
    ui->tblInventory->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    updateButtons();
}

void frmInventory::setRowActions(RowActions actions)
{
    // An action left unset keeps its button off, and the slots test for it again before calling.
    m_actions = std::move(actions);
    updateButtons();
}

void frmInventory::updateButtons()
{
    // The state is worked out afresh from the selection, the filter, the running check and the
    // session. Whoever changes one of these calls this afterwards; m_check in particular must be
    // set or cleared before the call.
    const std::optional<InventoryStore::Controller> c = selected();
    const bool row = c.has_value();
    const bool idle = !m_check;
    ui->cmdConfigure->setEnabled(
        row && idle && m_actions.configure && m_actions.reachable && m_actions.reachable(*c));
    ui->cmdBackUp->setEnabled(row && idle && m_actions.backUp);
    ui->cmdHistory->setEnabled(row && idle);
    // Restore needs no row: without one its window opens with no target filled in.
    ui->cmdRestore->setEnabled(idle);
    ui->cmdEditNotes->setEnabled(row && idle);
    ui->cmdMoveToSite->setEnabled(row && idle);
    ui->cmdForget->setEnabled(row && idle);
    ui->cmdCheckChanges->setEnabled(row && idle && m_session.isAvailable());
    ui->cmdCheckAll->setEnabled(idle && m_filter->rowCount() > 0 && m_session.isAvailable());
    // Without a single selected row this is the end iterator, so the test below covers both no row
    // and no outcome before it looks inside.
    const auto checked = row ? m_checked.constFind(c->id) : m_checked.cend();
    ui->cmdShowChanges->setEnabled(checked != m_checked.cend() && !checked->result.differences.isEmpty());
    ui->cmdAuditLog->setEnabled(m_session.isAvailable());
    // Mirrors chosenControllers(): selected rows count, and with none selected the rows shown do.
    const bool targets = !ui->tblInventory->selectionModel()->selectedRows().isEmpty() || m_filter->rowCount() > 0;
    ui->cmdApplyProfile->setEnabled(idle && targets && m_session.isAvailable());
    ui->cmdRotatePassword->setEnabled(idle && targets && m_session.isAvailable());
    ui->cmdMakeProfile->setEnabled(row && idle && m_session.isAvailable());
}

void frmInventory::checkSelected()
{
    const std::optional<InventoryStore::Controller> c = selected();
    if (!c || m_check)
        return;
    const QList<InventoryStore::Backup> history = m_session.store().backups(c->id);
    // The first backup is the newest. A controller with none is still checked, with an empty
    // document; the question is asked only when there are at least two to choose from.
    QByteArray backup = history.isEmpty() ? QByteArray() : history.first().document;
    if (history.size() > 1) {
        QStringList times;
        for (const InventoryStore::Backup &b : history)
            times << shownTime(b.taken);
        QInputDialog dialog(this);
        dialog.setObjectName(QStringLiteral("dlgChooseBackup"));
        dialog.setWindowTitle(tr("Check for Changes"));
        dialog.setLabelText(tr("&Compare %1 with the backup of:").arg(OutsideText::shown(c->name)));
        dialog.setComboBoxItems(times);
        dialog.setComboBoxEditable(false);
        dialog.setTextValue(times.first());
        if (m_platform.modal->run(dialog) != QDialog::Accepted)
            return;
        // The answer comes back as text. Were it not in the list, indexOf() would give -1 and
        // value() would fall back to the newest backup.
        backup = history.value(times.indexOf(dialog.textValue()), history.first()).document;
    }
    // A check of one chosen controller opens its changes by itself when it ends; checkAll() turns
    // this off.
    m_showAfterCheck = true;
    startCheck({ DriftCheck::Target { *c, backup } });
}

void frmInventory::checkAll()
{
    if (m_check)
        return;
    m_showAfterCheck = false;
    // Selected rows narrow this run; with none selected, every row shown is checked.
    startCheck(DriftCheck::targetsOf(m_session.store(), chosenControllers()));
}

void frmInventory::startCheck(const QList<DriftCheck::Target> &targets)
{
    m_recordError.clear();
    // From here on m_check marks the window as busy. It stays set until checkFinished() clears it.
    m_check = new DriftCheck(
        targets, m_platform.newFetch, m_state.settings, m_state.defaultPassword, DriftCheck::defaultJobs, this);
    connect(m_check, &DriftCheck::controllerFinished, this, &frmInventory::checkDone);
    connect(m_check, &DriftCheck::finished, this, &frmInventory::checkFinished);
    ui->prgCheck->setRange(0, int(targets.size()));
    ui->prgCheck->setValue(0);
    ui->prgCheck->show();
    ui->cmdCancelCheck->show();
    ui->lblCheck->setText(tr("Checking for changes…"));
    updateButtons();
    // Started last, with the signals connected and the bar set up, so that even an outcome
    // arriving at once would be counted.
    m_check->start();
}

void frmInventory::checkDone(int index)
{
    if (!m_check)
        return;
    const DriftCheck::Target &target = m_check->targets().at(index);
    const DriftCheck::Outcome outcome = m_check->outcomes().at(index);
    // Stored before the model is told, since the cell's new text is read from this hash.
    m_checked.insert(target.controller.id, outcome);
    const QList<InventoryStore::AuditEntry> entries = DriftCheck::auditEntries(target, outcome,
        m_platform.clock->now(), InventoryStore::localUser(), InventoryStore::localWorkstation());
    // The order of the tests matters: the entries are written each time, even after an earlier
    // failure, but only the first error text is kept. checkFinished() shows it once instead of one
    // message per controller.
    if (!entries.isEmpty() && !m_session.store().addAuditEntries(entries) && m_recordError.isEmpty())
        m_recordError = m_session.store().errorText();
    ui->prgCheck->setValue(m_check->done());
    m_model->checkedChanged(target.controller.id);
}

void frmInventory::checkFinished()
{
    DriftCheck *check = m_check;
    if (!check)
        return;
    // A copy, as the outcomes are still read at the very end, after the check was given up for
    // deletion and a message may have been shown.
    const QList<DriftCheck::Outcome> outcomes = check->outcomes();
    // The cancelled ones were not checked: they show what they showed.
    for (qsizetype i = 0; i < outcomes.size(); ++i) {
        if (outcomes.at(i).cancelled)
            m_checked.remove(check->targets().at(i).controller.id);
    }
    if (outcomes.size() == 1 && !outcomes.first().cancelled) {
        ui->lblCheck->setText(
            tr("%1: %2").arg(OutsideText::shown(check->targets().first().controller.name), outcomes.first().text()));
    } else {
        // With 10 outcomes, 3 of them cancelled and 2 of the rest unread, checked is 7 and notRead
        // is 2. As 7 is less than 10, the text starts with "Cancelled."
        int checked = 0;
        int notRead = 0;
        for (const DriftCheck::Outcome &o : outcomes) {
            checked += o.cancelled ? 0 : 1;
            notRead += !o.cancelled && !o.read ? 1 : 0;
        }
        const QString text = checked < outcomes.size()
            ? tr("Cancelled. %1 of %2 checked: %3 changed, %4 could not be read.")
            : tr("%1 of %2 checked: %3 changed, %4 could not be read.");
        ui->lblCheck->setText(text.arg(checked).arg(check->total()).arg(check->changed()).arg(notRead));
    }
    ui->prgCheck->hide();
    ui->cmdCancelCheck->hide();
    // Cleared before updateButtons(), which would otherwise keep the window busy. The object
    // itself goes through deleteLater() because this slot runs from its own signal; it is still
    // there for the loop below.
    m_check = nullptr;
    check->deleteLater();
    for (const DriftCheck::Target &t : check->targets())
        m_model->checkedChanged(t.controller.id);
    updateButtons();
    if (!m_recordError.isEmpty())
        m_platform.prompt->message(m_recordError, Prompt::Exclamation, windowTitle());
    // Opens the changes only for a lone controller that was read and differs; otherwise the
    // summary line has said it all.
    if (m_showAfterCheck && outcomes.size() == 1 && outcomes.first().read
        && !outcomes.first().result.differences.isEmpty())
        showChanges();
}

void frmInventory::showChanges()
{
    const std::optional<InventoryStore::Controller> c = selected();
    if (!c)
        return;
    const auto it = m_checked.constFind(c->id);
    if (it == m_checked.cend() || !it->read)
        return;
    frmDriftChanges dialog(c->name.isEmpty() ? c->address : c->name, it->result, this);
    m_platform.modal->run(dialog);
}

void frmInventory::applyProfile()
{
    // Taken as copies before the dialog opens, so a reload behind it does not change what it works
    // on.
    const QList<InventoryStore::Controller> targets = chosenControllers();
    if (targets.isEmpty() || m_check || !m_session.isAvailable())
        return;
    frmApplyProfile dialog(targets, &m_session.store(), m_platform, m_state, this);
    m_platform.modal->run(dialog);
    // Done whatever way the dialog ended, since work may have been carried out before it was
    // closed.
    reload();
}

void frmInventory::makeProfile()
{
    const std::optional<InventoryStore::Controller> c = selected();
    if (!c || m_check || !m_session.isAvailable())
        return;
    const QList<InventoryStore::Backup> history = m_session.store().backups(c->id);
    // Starts from the newest backup, or an empty document when there is none. The dialog is not
    // given the store, so no reload follows.
    frmMakeProfile dialog(*c, history.isEmpty() ? QByteArray() : history.first().document, m_platform, m_state, this);
    m_platform.modal->run(dialog);
}

void frmInventory::rotatePassword()
{
    const QList<InventoryStore::Controller> targets = chosenControllers();
    if (targets.isEmpty() || m_check || !m_session.isAvailable())
        return;
    frmRotatePassword dialog(targets, &m_session.store(), m_platform, m_state, this);
    m_platform.modal->run(dialog);
    reload();
}

void frmInventory::showAuditLog()
{
    if (!m_session.isAvailable())
        return;
    const QList<InventoryStore::AuditEntry> entries = m_session.store().auditEntries();
    // An empty list could be an empty log or a failed read; the store's error text tells them
    // apart.
    if (!m_session.store().errorText().isEmpty())
        return tellFailure();
    frmAuditHistory dialog(entries, m_platform, this);
    m_platform.modal->run(dialog);
}

void frmInventory::keyPressEvent(QKeyEvent *event)
{
    // Escape does what the check's Cancel does while a check runs.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_check) {
        // Returning here keeps Escape from QDialog, which would close the window. With no check
        // running, or with a modifier held, the key takes its usual way.
        m_check->cancel();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmInventory::reject()
{
    // The window closes without waiting for the cancelled check to end; if it is still there, the
    // destructor removes it.
    if (m_check)
        m_check->cancel();
    QDialog::reject();
}

std::optional<InventoryStore::Controller> frmInventory::selected() const
{
    // The row buttons work on one controller.
    const QModelIndexList rows = ui->tblInventory->selectionModel()->selectedRows();
    // With several rows selected there is no single target, so the result is the same as with
    // none.
    if (rows.size() != 1)
        return std::nullopt;
    return m_model->at(m_filter->mapToSource(rows.constFirst()).row());
}

// Gives the targets of the actions that take many controllers. The rows are sorted while they are
// still view rows and mapped afterwards; mapping first would give the store's order instead of the
// one on screen.
QList<InventoryStore::Controller> frmInventory::chosenControllers() const
{
    QModelIndexList rows = ui->tblInventory->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return shownControllers();
    // In the order shown.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QList<InventoryStore::Controller> out;
    for (const QModelIndex &row : rows)
        out << m_model->at(m_filter->mapToSource(row).row());
    return out;
}

QList<InventoryStore::Controller> frmInventory::shownControllers() const
{
    QList<InventoryStore::Controller> out;
    // Walks the filter's rows, so the result leaves out what is filtered away and follows the
    // current sort order. The export writes exactly this.
    for (int row = 0; row < m_filter->rowCount(); ++row)
        out << m_model->at(m_filter->mapToSource(m_filter->index(row, 0)).row());
    return out;
}

void frmInventory::tellFailure()
{
    // The error text is read before reload(), which asks the store again. The reload then shows
    // what the store really holds after the refused change.
    m_platform.prompt->message(m_session.store().errorText(), Prompt::Exclamation, windowTitle());
    reload();
}

void frmInventory::editNotes()
{
    const std::optional<InventoryStore::Controller> c = selected();
    if (!c)
        return;
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgEditNotes"));
    dialog.setWindowTitle(tr("Edit Notes"));
    dialog.setLabelText(tr("&Notes on %1:").arg(OutsideText::shown(c->name)));
    dialog.setOption(QInputDialog::UsePlainTextEditForTextInput);
    // The notes go in unaltered, because the edited text is stored again; a version made for
    // display would overwrite the original.
    dialog.setTextValue(c->notes);
    if (m_platform.modal->run(dialog) != QDialog::Accepted)
        return;
    // c was copied before the dialog ran, so the version passed is that of the row the user
    // started from, even if the table was reloaded meanwhile.
    if (!m_session.store().setNotes(c->id, dialog.textValue(), c->version))
        return tellFailure();
    reload();
}

void frmInventory::moveToSite()
{
    const std::optional<InventoryStore::Controller> c = selected();
    if (!c)
        return;
    QStringList names;
    for (const InventoryStore::Site &site : m_session.store().sites())
        names << site.name;
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgMoveToSite"));
    dialog.setWindowTitle(tr("Move to Site"));
    dialog.setLabelText(tr("&Site for %1 (an existing one or a new name):").arg(OutsideText::shown(c->name)));
    dialog.setComboBoxItems(names);
    dialog.setComboBoxEditable(true);
    dialog.setTextValue(c->site);
    if (m_platform.modal->run(dialog) != QDialog::Accepted)
        return;
    const QString site = dialog.textValue().trimmed();
    // After trimming, " North " equals "North", so a controller already there is not written
    // again. An empty name leaves the site as it was.
    if (site.isEmpty() || site == c->site)
        return;
    if (!m_session.store().moveToSite(c->id, site, c->version))
        return tellFailure();
    reload();
}

void frmInventory::forget()
{
    const std::optional<InventoryStore::Controller> c = selected();
    if (!c)
        return;
    const QString name = OutsideText::shown(c->name.isEmpty() ? c->address : c->name);
    // Anything but a clear Yes leaves the controller in place.
    if (m_platform.prompt->show(
            tr("Forget %1? Its notes, history and stored backups are removed from the inventory.").arg(name),
            Prompt::Question, Prompt::YesNo, windowTitle())
        != Prompt::AnswerYes)
        return;
    if (!m_session.store().forget(c->id, c->version))
        return tellFailure();
    reload();
}

void frmInventory::exportShown()
{
    const QString path = m_platform.files->saveFile(tr("Export Inventory"),
        QDir(m_platform.files->documentsFolder()).filePath(QStringLiteral("inventory.csv")),
        tr("CSV files (*.csv);;JSON files (*.json)"));
    if (!path.isEmpty())
        exportTo(path);
}

bool frmInventory::exportTo(const QString &path)
{
    const QList<InventoryStore::Controller> rows = shownControllers();
    // The end of the path decides the format, not the filter picked in the file dialog:
    // "list.JSON" is written as JSON, "list.txt" as CSV.
    const QByteArray data = path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) ? InventoryExport::json(rows)
                                                                                         : InventoryExport::csv(rows);
    if (!DataFile::writeWhole(path, data)) {
        m_platform.prompt->message(
            tr("The inventory could not be written to %1.").arg(QDir::toNativeSeparators(path)),
            Prompt::Exclamation, windowTitle());
        return false;
    }
    return true;
}

void frmInventory::siteReport()
{
    const std::optional<InventoryStore::Controller> row = selected();
    // A single selected row chooses the site; otherwise the session's own site is used.
    const QString site = row ? row->site : m_session.site();
    if (site.isEmpty()) {
        m_platform.prompt->message(
            tr("There is no site yet: a site is made when controllers are found."), Prompt::Exclamation, windowTitle());
        return;
    }
    const QString path = m_platform.files->saveFile(tr("Site Report"),
        QDir(m_platform.files->documentsFolder())
            .filePath(ConfigurationFile::safeFileName(tr("%1 report").arg(site)) + QStringLiteral(".pdf")),
        tr("PDF files (*.pdf)"));
    if (!path.isEmpty())
        writeSiteReport(site, path);
}

bool frmInventory::writeSiteReport(const QString &site, const QString &path)
{
    QSet<qint64> answering;
    // Goes through all the site's controllers in the store, so the table's filter has no effect on
    // the report.
    for (const InventoryStore::Controller &c : m_session.store().controllers(site)) {
        if (m_session.answered(c.id))
            answering.insert(c.id);
    }
    SavedDeviceTable saved;
    // Without a paths service the saved devices stay empty and the report is built all the same.
    if (m_platform.paths)
        loadSettings(m_platform.paths->dataDir(), saved);
    QString message;
    const std::optional<SiteReport> report
        = SiteReport::build(m_session.store(), site, answering, saved, m_platform.clock->now(), &message);
    // The report is only dereferenced once it is known to exist. Building and writing share one
    // message, so either failure is told below.
    if (!report
        || !SiteReportPdf::write(*report, path, SiteReportPdf::pageSizeFor(QLocale::system()), &message)) {
        m_platform.prompt->message(message, Prompt::Exclamation, windowTitle());
        return false;
    }
    return true;
}

void frmInventory::configure()
{
    const std::optional<InventoryStore::Controller> c = selected();
    if (!c || !m_actions.configure || !m_actions.reachable || !m_actions.reachable(*c))
        return;
    // Captures copies, because the call is made after the window and its members are gone.
    // Reachability was asked again just above, as it may have changed since the button was
    // enabled.
    m_afterClose = [configure = m_actions.configure, controller = *c] { configure(controller); };
    accept();
}

void frmInventory::backUp()
{
    const std::optional<InventoryStore::Controller> c = selected();
    if (!c || !m_actions.backUp)
        return;
    m_actions.backUp(*c, this);
    reload();
}

void frmInventory::showHistory()
{
    const std::optional<InventoryStore::Controller> c = selected();
    if (!c)
        return;
    // This also guarantees that the load action is set when a document comes back for loading, as
    // the dialog refuses to load otherwise.
    const bool canLoad = m_actions.load && m_actions.reachable && m_actions.reachable(*c);
    frmBackupHistory history(*c, m_session.store().backups(c->id), canLoad, m_platform, this);
    if (m_platform.modal->run(history) != QDialog::Accepted || history.chosen().isEmpty())
        return;
    // A restore opens on top of this window, which stays; a load has to wait until the window has
    // closed.
    if (history.restoreChosen())
        return openRestore(c, history.chosen());
    m_afterClose = [load = m_actions.load, controller = *c, document = history.chosen()] { load(controller, document); };
    accept();
}

void frmInventory::restore()
{
    const std::optional<InventoryStore::Controller> c = selected();
    QByteArray document;
    if (c && m_session.isAvailable()) {
        // The newest backup is offered beforehand. With no row or no backup the document stays
        // empty and the restore window opens without one.
        const QList<InventoryStore::Backup> history = m_session.store().backups(c->id);
        if (!history.isEmpty())
            document = history.first().document;
    }
    openRestore(c, document);
}

void frmInventory::openRestore(const std::optional<InventoryStore::Controller> &target, const QByteArray &document)
{
    // The restore window can be used without an inventory, so it gets a null store when there is
    // none to record in.
    frmRestore window(m_platform, m_state, m_session.isAvailable() ? &m_session.store() : nullptr, this);
    if (target)
        window.setTarget(target->address, target->port);
    // A document the window turns down ends the matter before it is shown; an empty one is not
    // handed over at all.
    if (!document.isEmpty() && !window.setBackup(document))
        return;
    m_platform.modal->run(window);
    // The restore may have recorded a replacement.
    reload();
}

void openInventory(InventorySession &session, Platform &platform, modbrowserlink &state, QWidget *owner,
    frmInventory::RowActions actions)
{
    // Declared outside the block so that it outlives the window. The window is destroyed at the
    // closing brace, its listener removed, and only then does the follow-up action run.
    std::function<void()> then;
    {
        frmInventory window(session, platform, state, owner);
        window.setRowActions(std::move(actions));
        // Centres the window on its owner: with the owner's centre at (500, 400) and a window of
        // 300 by 200, the corner goes to (350, 300).
        if (owner)
            window.move(owner->geometry().center() - QPoint(window.width() / 2, window.height() / 2));
        platform.modal->run(window);
        then = window.afterClose();
    }
    if (then)
        then();
}
