#include "inventory/frmApplyProfile.h"

#include "fleet/applyaudit.h"
#include "fleet/applymessages.h"
#include "platform/filechooser.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/services.h"
#include "platform/uioutsidetext.h"
#include "platform/uiwindowfit.h"
#include "state/modbrowserlink.h"
#include "ui_frmApplyProfile.h"

#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>

namespace {

// A cell wider than this is elided; its tool tip holds the whole text.
constexpr int widestColumn = 220;

} // namespace

frmApplyProfile::frmApplyProfile(QList<InventoryStore::Controller> controllers, InventoryStore *store,
    Platform &platform, const modbrowserlink &state, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmApplyProfile>())
    , m_controllers(std::move(controllers))
    , m_store(store)
    , m_platform(platform)
    , m_state(state)
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this, m_platform.screen);
    ui->tblPreview->setColumnCount(ColumnCount);
    ui->tblPreview->setHorizontalHeaderLabels(
        { tr("Controller"), tr("Field"), tr("Live value"), tr("New value"), tr("Result") });
    ui->tblPreview->horizontalHeader()->setAccessibleName(tr("Columns"));
    ui->tblPreview->verticalHeader()->hide();
    ui->tblPreview->setTextElideMode(Qt::ElideRight);
    ui->lblTargets->setText(tr("%n controller(s) chosen.", nullptr, int(m_controllers.size())));
    ui->prgApply->hide();
    connect(ui->cmdChoose, &QPushButton::clicked, this, &frmApplyProfile::chooseProfile);
    connect(ui->cmdApply, &QPushButton::clicked, this, &frmApplyProfile::apply);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmApplyProfile::cancelOrClose);
    updateButtons();
}

frmApplyProfile::~frmApplyProfile()
{
    // The run's outcomes would go to a window that is gone.
    if (m_job)
        disconnect(m_job, nullptr, this, nullptr);
    delete m_job;
}

bool frmApplyProfile::busy() const
{
    return m_job && ((!m_job->isPreviewFinished()) || (m_applying && !m_job->isFinished()));
}

QString frmApplyProfile::nameOf(int index) const
{
    const InventoryStore::Controller &c = m_controllers.at(index);
    return c.name.isEmpty() ? c.address : tr("%1 (%2)").arg(OutsideText::shown(c.name), c.address);
}

void frmApplyProfile::chooseProfile()
{
    if (busy() || m_applying)
        return;
    const QString path = m_platform.files->openFile(
        tr("Apply Profile"), m_platform.files->documentsFolder(), tr("Profiles (*.json)"));
    if (!path.isEmpty())
        loadProfile(path);
}

bool frmApplyProfile::loadProfile(const QString &path)
{
    if (busy() || m_applying)
        return false;
    Profile profile;
    QString message;
    if (!Profile::read(path, &profile, &message)) {
        m_platform.prompt->message(message, Prompt::Exclamation, windowTitle());
        return false;
    }
    OutsideText::setText(*ui->lblProfile, QDir::toNativeSeparators(path));
    delete m_job;
    ui->tblPreview->setRowCount(0);
    m_rows.clear();
    QList<ControllerRecord> records;
    for (const InventoryStore::Controller &c : m_controllers)
        records << ControllerRecord { c.name, c.type, c.address, c.port, c.mac };
    m_job = new ProfileApply(records, profile, m_platform.newFetch, m_state.settings, m_state.defaultPassword,
        ProfileApply::defaultJobs, this);
    connect(m_job, &ProfileApply::controllerPreviewed, this, &frmApplyProfile::controllerPreviewed);
    connect(m_job, &ProfileApply::previewFinished, this, &frmApplyProfile::previewFinished);
    connect(m_job, &ProfileApply::controllerFinished, this, &frmApplyProfile::controllerFinished);
    connect(m_job, &ProfileApply::finished, this, &frmApplyProfile::applyFinished);
    m_finished = 0;
    ui->prgApply->setRange(0, int(records.size()));
    ui->prgApply->setValue(0);
    ui->prgApply->show();
    ui->lblStatus->setText(tr("Reading the controllers…"));
    m_job->startPreview();
    updateButtons();
    return true;
}

void frmApplyProfile::controllerPreviewed(int)
{
    ui->prgApply->setValue(++m_finished);
}

void frmApplyProfile::setCell(int row, int column, const QString &text)
{
    auto *item = new QTableWidgetItem(OutsideText::shown(text));
    if (!text.isEmpty())
        item->setToolTip(OutsideText::shown(text));
    ui->tblPreview->setItem(row, column, item);
}

void frmApplyProfile::previewFinished()
{
    if (!m_job)
        return;
    const QList<ProfileApply::Preview> previews = m_job->previews();
    const QList<ProfileApply::Outcome> outcomes = m_job->outcomes();
    m_rows.clear();
    QTableWidget &table = *ui->tblPreview;
    table.setRowCount(0);
    for (int i = 0; i < previews.size(); ++i) {
        const ProfileApply::Preview &p = previews.at(i);
        QList<int> rows;
        const auto addRow = [&] {
            const int row = table.rowCount();
            table.insertRow(row);
            setCell(row, ControllerColumn, nameOf(i));
            rows << row;
            return row;
        };
        if (!p.finished) {
            // Cancel came before it was read.
            const int row = addRow();
            setCell(row, ResultColumn, tr("%1: %2").arg(ApplyMessages::notSent(), ApplyMessages::cancelled()));
        } else if (!p.readable) {
            const int row = addRow();
            setCell(row, ResultColumn, tr("%1: %2").arg(ApplyMessages::unreadable(), outcomes.at(i).reason));
        } else if (p.changes.isEmpty()) {
            const int row = addRow();
            setCell(row, ResultColumn, ApplyMessages::noChange());
        } else {
            for (const ProfileApply::FieldChange &change : p.changes) {
                const int row = addRow();
                setCell(row, FieldColumn, Profile::key(change.field));
                setCell(row, LiveColumn, change.live);
                setCell(row, NewColumn, change.wanted);
            }
        }
        m_rows << rows;
    }
    table.resizeColumnsToContents();
    for (int column = 0; column < ColumnCount - 1; ++column)
        table.setColumnWidth(column, qMin(table.columnWidth(column), widestColumn));
    // The Result column takes the room left, however long a reason is: its
    // caption stays in view and a long reason is elided.
    table.setColumnWidth(ResultColumn, table.horizontalHeader()->sectionSizeHint(ResultColumn));
    table.horizontalHeader()->setStretchLastSection(true);
    ui->prgApply->hide();
    const int toChange = int(m_job->toChange().size());
    ui->lblStatus->setText(tr("%1 to change, %2 with no change, %3 cannot be read.")
                               .arg(toChange)
                               .arg(m_job->count(ProfileApply::Result::NoChange))
                               .arg(m_job->count(ProfileApply::Result::Unreadable)));
    updateButtons();
}

void frmApplyProfile::apply()
{
    if (!m_job || !m_job->isPreviewFinished() || m_applying)
        return;
    const QList<int> toChange = m_job->toChange();
    if (toChange.isEmpty())
        return;
    QStringList names;
    for (int index : toChange)
        names << nameOf(index);
    const QString question
        = tr("Apply the profile to %n controller(s): %1?", nullptr, int(toChange.size()))
              .arg(names.join(QStringLiteral(", ")))
        + QLatin1Char(' ')
        + (m_job->restartsAny() ? tr("Each one restarts to take the changes.")
                                : tr("They take the changes without a restart."));
    if (m_platform.prompt->show(question, Prompt::Question, Prompt::YesNo, windowTitle()) != Prompt::AnswerYes)
        return;
    m_applying = true;
    m_finished = 0;
    m_job->setKeepGoing(!ui->chkStopAtFailure->isChecked());
    ui->prgApply->setRange(0, int(toChange.size()));
    ui->prgApply->setValue(0);
    ui->prgApply->show();
    ui->lblStatus->setText(tr("Changing %1 alone first…").arg(names.first()));
    updateButtons();
    m_job->startApply();
}

void frmApplyProfile::controllerFinished(int index)
{
    if (!m_job)
        return;
    const ProfileApply::Outcome outcome = m_job->outcomes().at(index);
    QString text = ProfileApply::resultText(outcome.result);
    if (!outcome.reason.isEmpty())
        text = tr("%1: %2").arg(text, outcome.reason);
    for (int row : m_rows.value(index))
        setCell(row, ResultColumn, text);
    ui->prgApply->setValue(++m_finished);
    const int total = int(m_job->toChange().size());
    if (m_finished == 1 && total > 1 && outcome.result == ProfileApply::Result::AppliedVerified)
        ui->lblStatus->setText(tr("Changing the other %1, 8 at a time…").arg(total - 1));
}

void frmApplyProfile::applyFinished()
{
    if (!m_job)
        return;
    // The ones the run never reached say so.
    const QList<ProfileApply::Outcome> outcomes = m_job->outcomes();
    for (int index : m_job->toChange()) {
        if (outcomes.at(index).result == ProfileApply::Result::NotSent)
            controllerFinished(index);
    }
    ui->prgApply->hide();
    const int total = int(m_job->toChange().size());
    const int verified = m_job->count(ProfileApply::Result::AppliedVerified);
    ui->lblStatus->setText(tr("%1 of %2 applied and verified.").arg(verified).arg(total));
    writeAudit();
    updateButtons();
    if (m_job->stoppedEarly())
        m_platform.prompt->message(
            tr("The run stopped at a failure: nothing more was sent. %1 of %2 controllers were changed.")
                .arg(verified)
                .arg(total),
            Prompt::Exclamation, windowTitle());
}

void frmApplyProfile::writeAudit()
{
    if (!m_job || !m_applying || m_audited || !m_store)
        return;
    m_audited = true;
    QStringList sites;
    for (const InventoryStore::Controller &c : m_controllers)
        sites << c.site;
    const ApplyAudit::Who who { m_platform.clock->now().toUTC(), InventoryStore::localUser(),
        InventoryStore::localWorkstation() };
    if (!m_store->addAuditEntries(ApplyAudit::entries(*m_job, sites, who)))
        m_platform.prompt->message(m_store->errorText(), Prompt::Exclamation, windowTitle());
}

void frmApplyProfile::updateButtons()
{
    const bool running = busy();
    ui->cmdChoose->setEnabled(!running && !m_applying);
    ui->chkStopAtFailure->setEnabled(!running && !m_applying);
    ui->cmdApply->setEnabled(!running && !m_applying && m_job && m_job->isPreviewFinished()
        && !m_job->toChange().isEmpty());
    ui->cmdCancel->setText(running || !m_applying ? tr("Cancel") : tr("Close"));
}

void frmApplyProfile::cancelOrClose()
{
    if (busy()) {
        m_job->cancel();
        return;
    }
    reject();
}

void frmApplyProfile::keyPressEvent(QKeyEvent *event)
{
    // Escape does what Cancel does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancelOrClose();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmApplyProfile::reject()
{
    if (busy()) {
        m_job->cancel();
        // The controllers the run reached keep their record even so.
        if (m_applying)
            writeAudit();
    }
    QDialog::reject();
}
