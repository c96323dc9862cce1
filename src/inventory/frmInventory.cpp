#include "inventory/frmInventory.h"

#include "common/datafile.h"
#include "common/languages.h"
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
#include "settings/settingsfile.h"
#include "state/saveddevice.h"
#include "ui_frmInventory.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QInputDialog>
#include <QSortFilterProxyModel>
#include <QStyle>

namespace {

enum StatusFilter { AllControllers, OnlyAnswering, OnlyNotAnswering, OnlyNeverSeen };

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
    Model(InventorySession &session, Clock &clock, QObject *parent)
        : QAbstractTableModel(parent)
        , m_session(session)
        , m_clock(clock)
    {
    }

    void reload()
    {
        beginResetModel();
        m_rows = m_session.isAvailable() ? m_session.store().controllers() : QList<InventoryStore::Controller>();
        m_now = m_clock.now();
        endResetModel();
    }

    const InventoryStore::Controller &at(int row) const { return m_rows.at(row); }

    InventoryStatus::Kind kindAt(int row) const
    {
        const InventoryStore::Controller &c = m_rows.at(row);
        return InventoryStatus::kindOf(c.lastSeen, m_session.answered(c.id));
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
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
        const InventoryStore::Controller &c = m_rows.at(index.row());
        const bool answering = m_session.answered(c.id);
        if (role == Qt::DecorationRole && index.column() == Status)
            return statusIcon(InventoryStatus::kindOf(c.lastSeen, answering));
        if (role == sortKeyRole) {
            switch (index.column()) {
            case Port:
                return c.port;
            case Status:
                // Answering first, then the most recently seen.
                return answering ? QStringLiteral("0") : QStringLiteral("1") + InventoryStore::timeText(c.lastSeen);
            case LastSeen:
                return c.lastSeen.isValid() ? InventoryStore::timeText(c.lastSeen) : QString();
            case LastBackup:
                return c.lastBackup.isValid() ? InventoryStore::timeText(c.lastBackup) : QString();
            default:
                return text(c, index.column(), answering).toLower();
            }
        }
        if (role == Qt::DisplayRole)
            return OutsideText::shown(text(c, index.column(), answering));
        if (role == Qt::AccessibleTextRole)
            return OutsideText::shown(text(c, index.column(), answering));
        return QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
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
        case Notes:
            return frmInventory::tr("Notes");
        default:
            return QVariant();
        }
    }

private:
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
            return c.port > 0 ? QString::number(c.port) : QString();
        case Status:
            return InventoryStatus::text(c.lastSeen, answering, m_now);
        case LastSeen:
            return shownTime(c.lastSeen);
        case Versions:
            if (c.stackVersion.isEmpty() && c.applicationVersion.isEmpty())
                return QString();
            return frmInventory::tr("%1 / %2").arg(c.stackVersion, c.applicationVersion);
        case LastBackup:
            return shownTime(c.lastBackup);
        case Notes:
            return c.notes;
        default:
            return QString();
        }
    }

    static QIcon statusIcon(InventoryStatus::Kind kind)
    {
        QStyle *style = QApplication::style();
        switch (kind) {
        case InventoryStatus::Kind::Answering:
            return style->standardIcon(QStyle::SP_DialogApplyButton);
        case InventoryStatus::Kind::Silent:
            return style->standardIcon(QStyle::SP_MessageBoxWarning);
        case InventoryStatus::Kind::Never:
            return style->standardIcon(QStyle::SP_MessageBoxQuestion);
        }
        return QIcon();
    }

    InventorySession &m_session;
    Clock &m_clock;
    QList<InventoryStore::Controller> m_rows;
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
        m_words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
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
        const auto *model = static_cast<const Model *>(sourceModel());
        const InventoryStatus::Kind kind = model->kindAt(sourceRow);
        switch (m_status) {
        case OnlyAnswering:
            if (kind != InventoryStatus::Kind::Answering)
                return false;
            break;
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
        const InventoryStore::Controller &c = model->at(sourceRow);
        for (const QString &word : m_words) {
            bool found = false;
            for (const QString *field : { &c.name, &c.address, &c.mac, &c.site, &c.notes })
                found = found || field->contains(word, Qt::CaseInsensitive);
            if (!found)
                return false;
        }
        return true;
    }

private:
    QStringList m_words;
    int m_status = AllControllers;
};

frmInventory::frmInventory(InventorySession &session, Platform &platform, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmInventory>())
    , m_session(session)
    , m_platform(platform)
    , m_model(new Model(session, *platform.clock, this))
    , m_filter(new Filter(this))
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this, m_platform.screen);
    ui->cboStatus->addItem(tr("All controllers"), AllControllers);
    ui->cboStatus->addItem(tr("Answering"), OnlyAnswering);
    ui->cboStatus->addItem(tr("Not answering"), OnlyNotAnswering);
    ui->cboStatus->addItem(tr("Never seen"), OnlyNeverSeen);
    m_filter->setSourceModel(m_model);
    ui->tblInventory->setModel(m_filter);
    ui->tblInventory->sortByColumn(Site, Qt::AscendingOrder);
    ui->tblInventory->horizontalHeader()->setStretchLastSection(true);
    ui->tblInventory->verticalHeader()->hide();
    ui->tblInventory->horizontalHeader()->setAccessibleName(tr("Columns"));
    connect(ui->txtFilter, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_filter->setWords(text);
        updateButtons();
    });
    connect(ui->cboStatus, &QComboBox::currentIndexChanged, this, [this] {
        m_filter->setStatus(ui->cboStatus->currentData().toInt());
        updateButtons();
    });
    connect(ui->tblInventory->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &frmInventory::updateButtons);
    connect(ui->cmdEditNotes, &QPushButton::clicked, this, &frmInventory::editNotes);
    connect(ui->cmdMoveToSite, &QPushButton::clicked, this, &frmInventory::moveToSite);
    connect(ui->cmdForget, &QPushButton::clicked, this, &frmInventory::forget);
    connect(ui->cmdExport, &QPushButton::clicked, this, &frmInventory::exportShown);
    connect(ui->cmdSiteReport, &QPushButton::clicked, this, &frmInventory::siteReport);
    connect(ui->cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    reload();
}

frmInventory::~frmInventory() = default;

void frmInventory::reload()
{
    m_model->reload();
    ui->tblInventory->resizeColumnsToContents();
    updateButtons();
}

void frmInventory::updateButtons()
{
    const bool row = selected().has_value();
    ui->cmdEditNotes->setEnabled(row);
    ui->cmdMoveToSite->setEnabled(row);
    ui->cmdForget->setEnabled(row);
}

std::optional<InventoryStore::Controller> frmInventory::selected() const
{
    const QModelIndexList rows = ui->tblInventory->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return m_model->at(m_filter->mapToSource(rows.constFirst()).row());
}

QList<InventoryStore::Controller> frmInventory::shownControllers() const
{
    QList<InventoryStore::Controller> out;
    for (int row = 0; row < m_filter->rowCount(); ++row)
        out << m_model->at(m_filter->mapToSource(m_filter->index(row, 0)).row());
    return out;
}

void frmInventory::tellFailure()
{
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
    dialog.setTextValue(c->notes);
    if (m_platform.modal->run(dialog) != QDialog::Accepted)
        return;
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
    if (m_platform.prompt->show(
            tr("Forget %1? Its notes, history and stored backups are removed from the inventory.").arg(name),
            Prompt::Question, Prompt::YesNo, windowTitle())
        != Prompt::AnswerYes)
        return;
    if (!m_session.store().forget(c->id))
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
    for (const InventoryStore::Controller &c : m_session.store().controllers(site)) {
        if (m_session.answered(c.id))
            answering.insert(c.id);
    }
    SavedDeviceTable saved;
    if (m_platform.paths)
        loadSettings(m_platform.paths->dataDir(), saved);
    QString message;
    const std::optional<SiteReport> report
        = SiteReport::build(m_session.store(), site, answering, saved, m_platform.clock->now(), &message);
    if (!report
        || !SiteReportPdf::write(*report, path, SiteReportPdf::pageSizeFor(QLocale::system()), &message)) {
        m_platform.prompt->message(message, Prompt::Exclamation, windowTitle());
        return false;
    }
    return true;
}

void openInventory(InventorySession &session, Platform &platform, QWidget *owner)
{
    frmInventory window(session, platform, owner);
    if (owner)
        window.move(owner->geometry().center() - QPoint(window.width() / 2, window.height() / 2));
    platform.modal->run(window);
}
