#include "inventory/frmRotatePassword.h"

#include "config/passwordchange.h"
#include "config/passwordmessages.h"
#include "fleet/applyaudit.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/services.h"
#include "platform/uioutsidetext.h"
#include "platform/uiwindowfit.h"
#include "state/modbrowserlink.h"
#include "ui_frmRotatePassword.h"

#include <QHeaderView>
#include <QKeyEvent>

frmRotatePassword::frmRotatePassword(QList<InventoryStore::Controller> controllers, InventoryStore *store,
    Platform &platform, modbrowserlink &state, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmRotatePassword>())
    , m_controllers(std::move(controllers))
    , m_store(store)
    , m_platform(platform)
    , m_state(state)
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this, m_platform.screen);
    ui->txtPassword_0->setMaxLength(PasswordChange::maxLength);
    ui->txtPassword_1->setMaxLength(PasswordChange::maxLength);
    ui->lblTargets->setText(tr("A new password for %n controller(s).", nullptr, int(m_controllers.size())));
    ui->tblResults->setColumnCount(2);
    ui->tblResults->setHorizontalHeaderLabels({ tr("Controller"), tr("Result") });
    ui->tblResults->horizontalHeader()->setAccessibleName(tr("Columns"));
    ui->tblResults->verticalHeader()->hide();
    ui->tblResults->setRowCount(int(m_controllers.size()));
    for (int row = 0; row < m_controllers.size(); ++row) {
        auto *item = new QTableWidgetItem(nameOf(row));
        item->setToolTip(item->text());
        ui->tblResults->setItem(row, 0, item);
    }
    ui->tblResults->resizeColumnToContents(0);
    ui->tblResults->setColumnWidth(0, qMin(ui->tblResults->columnWidth(0), 260));
    ui->tblResults->horizontalHeader()->setStretchLastSection(true);
    ui->prgRotate->hide();
    connect(ui->cmdChange, &QPushButton::clicked, this, &frmRotatePassword::change);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmRotatePassword::cancelOrClose);
    ui->txtPassword_0->setFocus();
    updateButtons();
}

frmRotatePassword::~frmRotatePassword()
{
    // The run's outcomes would go to a window that is gone.
    if (m_job)
        disconnect(m_job, nullptr, this, nullptr);
    delete m_job;
}

QString frmRotatePassword::nameOf(int index) const
{
    const InventoryStore::Controller &c = m_controllers.at(index);
    return c.name.isEmpty() ? c.address : tr("%1 (%2)").arg(OutsideText::shown(c.name), c.address);
}

void frmRotatePassword::change()
{
    if (m_job || m_controllers.isEmpty())
        return;
    PasswordChange::Entry entry = PasswordChange::checkEntry(ui->txtPassword_0->text(), ui->txtPassword_1->text());
    if (!entry.accepted) {
        m_platform.prompt->message(entry.message, Prompt::Exclamation, PasswordMessages::title());
        ui->txtPassword_0->clear();
        ui->txtPassword_1->clear();
        ui->txtPassword_0->setFocus();
        return;
    }
    QStringList names;
    for (int i = 0; i < m_controllers.size(); ++i)
        names << nameOf(i);
    const QString question = tr("Change the password of %n controller(s): %1?", nullptr, int(names.size()))
                                 .arg(names.join(QStringLiteral(", ")));
    if (m_platform.prompt->show(question, Prompt::Question, Prompt::YesNo, windowTitle()) != Prompt::AnswerYes)
        return;
    ui->txtPassword_0->clear();
    ui->txtPassword_1->clear();
    QList<ControllerRecord> records;
    for (const InventoryStore::Controller &c : m_controllers)
        records << ControllerRecord { c.name, c.type, c.address, c.port, c.mac };
    const QString dataDir = m_platform.paths ? m_platform.paths->dataDir() : QString();
    m_job = new PasswordRotation(records, entry.newPassword, m_platform.newFetch, m_state.settings, dataDir,
        m_state.defaultPassword, ProfileApply::defaultJobs, this);
    entry = PasswordChange::Entry();
    m_job->setKeepGoing(!ui->chkStopAtFailure->isChecked());
    connect(m_job, &PasswordRotation::controllerFinished, this, &frmRotatePassword::controllerFinished);
    connect(m_job, &PasswordRotation::finished, this, &frmRotatePassword::finished);
    m_finished = 0;
    ui->prgRotate->setRange(0, int(records.size()));
    ui->prgRotate->setValue(0);
    ui->prgRotate->show();
    ui->lblStatus->setText(tr("Changing %1 alone first…").arg(names.first()));
    updateButtons();
    m_job->start();
}

void frmRotatePassword::controllerFinished(int index)
{
    if (!m_job)
        return;
    const PasswordRotation::Outcome outcome = m_job->outcomes().at(index);
    QString text = ProfileApply::resultText(outcome.result);
    if (!outcome.reason.isEmpty())
        text = tr("%1: %2").arg(text, outcome.reason);
    auto *item = new QTableWidgetItem(text);
    item->setToolTip(text);
    ui->tblResults->setItem(index, 1, item);
    ui->prgRotate->setValue(++m_finished);
    if (m_finished == 1 && m_controllers.size() > 1 && outcome.result != PasswordRotation::Result::Failed
        && outcome.result != PasswordRotation::Result::NotReachable)
        ui->lblStatus->setText(tr("Changing the other %1, 8 at a time…").arg(m_controllers.size() - 1));
}

void frmRotatePassword::finished()
{
    if (!m_job)
        return;
    const QList<PasswordRotation::Outcome> outcomes = m_job->outcomes();
    for (int i = 0; i < outcomes.size(); ++i) {
        if (outcomes.at(i).result == PasswordRotation::Result::NotSent)
            controllerFinished(i);
    }
    ui->prgRotate->hide();
    const int done
        = m_job->count(PasswordRotation::Result::AppliedVerified) + m_job->count(PasswordRotation::Result::NoChange);
    ui->lblStatus->setText(
        tr("%1 of %2 controllers have the new password.").arg(done).arg(m_controllers.size()));
    writeAudit();
    updateButtons();
}

void frmRotatePassword::writeAudit()
{
    if (!m_job || m_audited || !m_store)
        return;
    m_audited = true;
    QStringList sites;
    for (const InventoryStore::Controller &c : m_controllers)
        sites << c.site;
    const ApplyAudit::Who who { m_platform.clock->now().toUTC(), InventoryStore::localUser(),
        InventoryStore::localWorkstation() };
    if (!m_store->addAuditEntries(m_job->auditEntries(sites, who)))
        m_platform.prompt->message(m_store->errorText(), Prompt::Exclamation, windowTitle());
}

void frmRotatePassword::updateButtons()
{
    const bool started = m_job;
    ui->txtPassword_0->setEnabled(!started);
    ui->txtPassword_1->setEnabled(!started);
    ui->chkStopAtFailure->setEnabled(!started);
    ui->cmdChange->setEnabled(!started && !m_controllers.isEmpty());
    ui->cmdCancel->setText(!started || busy() ? tr("Cancel") : tr("Close"));
}

void frmRotatePassword::cancelOrClose()
{
    if (busy()) {
        m_job->cancel();
        return;
    }
    reject();
}

void frmRotatePassword::keyPressEvent(QKeyEvent *event)
{
    // Escape does what Cancel does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancelOrClose();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmRotatePassword::reject()
{
    if (busy()) {
        m_job->cancel();
        // The controllers the run reached keep their record even so.
        writeAudit();
    }
    QDialog::reject();
}
