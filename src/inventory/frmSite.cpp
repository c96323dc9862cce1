#include "inventory/frmSite.h"

#include "ui_frmSite.h"

#include "discovery/addressranges.h"
#include "inventory/inventorysession.h"
#include "platform/modalrunner.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/uiwindowfit.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

// The dialog's own texts.
namespace Text {
    QString newTitle()
    {
        return QCoreApplication::translate("frmSite", "New Site");
    }
    QString editTitle()
    {
        return QCoreApplication::translate("frmSite", "Edit Site");
    }
    QString noName()
    {
        return QCoreApplication::translate("frmSite", "Give the site a name.");
    }
    QString nameTaken(const QString &name)
    {
        return QCoreApplication::translate("frmSite", "There is a site named \"%1\" already.").arg(name);
    }
    QString badRanges(const QString &reason)
    {
        return QCoreApplication::translate("frmSite", "The probe ranges cannot be saved. %1").arg(reason);
    }
} // namespace Text

} // namespace

frmSite::frmSite(const QList<InventoryStore::Site> &sites, const std::optional<InventoryStore::Site> &editing,
    Prompt &prompt, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmSite>())
    , m_sites(sites)
    , m_prompt(prompt)
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this);
    setWindowTitle(editing ? Text::editTitle() : Text::newTitle());
    if (editing) {
        m_editing = editing->name;
        ui->txtName->setText(editing->name);
        ui->txtRanges->setText(editing->probeRanges);
        ui->txtNotes->setPlainText(editing->notes);
    }
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmSite::cmdOK_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmSite::reject);
    ui->txtName->setFocus();
}

frmSite::~frmSite() = default;

QString frmSite::name() const
{
    return ui->txtName->text().simplified();
}

QString frmSite::probeRanges() const
{
    return ui->txtRanges->text().trimmed();
}

QString frmSite::notes() const
{
    return ui->txtNotes->toPlainText();
}

void frmSite::cmdOK_Click()
{
    const QString wanted = name();
    if (wanted.isEmpty()) {
        m_prompt.message(Text::noName(), Prompt::Exclamation, windowTitle());
        ui->txtName->setFocus();
        return;
    }
    for (const InventoryStore::Site &site : std::as_const(m_sites)) {
        if (site.name == wanted && site.name != m_editing) {
            m_prompt.message(Text::nameTaken(wanted), Prompt::Exclamation, windowTitle());
            ui->txtName->setFocus();
            return;
        }
    }
    if (!probeRanges().isEmpty()) {
        QVector<quint32> addresses;
        QString reason;
        if (!AddressRanges::parse(probeRanges(), &addresses, &reason)) {
            m_prompt.message(Text::badRanges(reason), Prompt::Exclamation, windowTitle());
            ui->txtRanges->setFocus();
            return;
        }
    }
    accept();
}

bool editSite(InventorySession &inventory, const QString &site, Platform &platform, QWidget *owner)
{
    if (!inventory.isAvailable())
        return false;
    const QList<InventoryStore::Site> sites = inventory.store().sites();
    std::optional<InventoryStore::Site> editing;
    for (const InventoryStore::Site &s : sites) {
        if (!site.isEmpty() && s.name == site)
            editing = s;
    }
    if (!site.isEmpty() && !editing)
        return false;
    frmSite dialog(sites, editing, *platform.prompt, owner);
    if (platform.modal->run(dialog) != QDialog::Accepted)
        return false;
    if (inventory.saveSite(site, editing ? editing->version : 0, dialog.name(), dialog.probeRanges(), dialog.notes()))
        return true;
    platform.prompt->message(inventory.store().errorText(), Prompt::Exclamation, dialog.windowTitle());
    return false;
}
