#include "discovery/frmFindByAddress.h"

#include "ui_frmFindByAddress.h"

#include "discovery/addressranges.h"
#include "discovery/devicediscovery.h"
#include "platform/modalrunner.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/services.h"
#include "platform/uioutsidetext.h"
#include "platform/uiwindowfit.h"
#include "remote/remotedevicerules.h"
#include "settings/programsettings.h"

#include <QCoreApplication>
#include <QListWidgetItem>

namespace {

// The dialog's own texts.
namespace Text {
    QString title()
    {
        return QCoreApplication::translate("frmFindByAddress", "Find by Address");
    }
    QString asking(int count)
    {
        return QCoreApplication::translate("frmFindByAddress", "Asking %1 addresses...").arg(count);
    }
    QString waiting()
    {
        return QCoreApplication::translate("frmFindByAddress", "All addresses asked; waiting for answers...");
    }
    QString answered(int found, int asked)
    {
        return QCoreApplication::translate("frmFindByAddress", "%1 of %2 addresses answered.")
            .arg(found)
            .arg(asked);
    }
    QString stopped(int found, int asked, int total)
    {
        // Each arg() fills the lowest-numbered marker left, so the calls follow the order of the
        // text, not of the parameters: stopped(3, 40, 254) reads "Stopped after 40 of 254
        // addresses; 3 answered."
        return QCoreApplication::translate(
            "frmFindByAddress", "Stopped after %1 of %2 addresses; %3 answered.")
            .arg(asked)
            .arg(total)
            .arg(found);
    }
    QString listedAlready(const QString &row)
    {
        return QCoreApplication::translate("frmFindByAddress", "%1 (in the remote list already)").arg(row);
    }
    QString portTaken(int port)
    {
        return QCoreApplication::translate("frmFindByAddress",
            "UDP port %1 is in use by another program, so no controller's answer can be received. Close "
            "that program, then quit Verdaline Admin and start it again.")
            .arg(port);
    }
    QString noneChecked()
    {
        return QCoreApplication::translate(
            "frmFindByAddress", "Check the controllers to add to the remote list, or click Cancel.");
    }
} // namespace Text

// Where the row of a controller keeps its place among the answers.
constexpr int answerRole = Qt::UserRole;

} // namespace

frmFindByAddress::frmFindByAddress(DeviceDiscovery &discovery, const RemoteDeviceStore &remotes,
    const QString &dataDir, Prompt &prompt, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmFindByAddress>())
    , m_discovery(discovery)
    , m_remotes(remotes)
    , m_dataDir(dataDir)
    , m_prompt(prompt)
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this);
    // The names and types come from the answers: each row keeps to the list's width.
    OutsideText::boundRows(*ui->lstFound);
    ui->txtRanges->setText(readProbeRanges(m_dataDir));
    // A range of 0 to 0 would make the bar show endless activity, so it gets one empty step until
    // a Find sets the real total.
    ui->prgProbe->setRange(0, 1);
    ui->prgProbe->setValue(0);
    ui->cmdAdd->setEnabled(false);
    m_listen.setSingleShot(true);
    m_listen.setInterval(listenMs);
    connect(&m_listen, &QTimer::timeout, this, &frmFindByAddress::finished);
    connect(ui->cmdFind, &QPushButton::clicked, this, &frmFindByAddress::cmdFind_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmFindByAddress::reject);
    connect(ui->cmdAdd, &QPushButton::clicked, this, &frmFindByAddress::cmdAdd_Click);
    connect(&m_discovery, &DeviceDiscovery::replyReceived, this, &frmFindByAddress::answered);
    // The discovery belongs to the caller, so progress that arrives while no run of this dialog is
    // under way is ignored. The bar's value doubles as the count of addresses asked, which
    // probeEnded reads after a cancel.
    connect(&m_discovery, &DeviceDiscovery::probeProgress, this, [this](int sent, int total) {
        if (m_busy) {
            ui->prgProbe->setRange(0, total);
            ui->prgProbe->setValue(sent);
        }
    });
    connect(&m_discovery, &DeviceDiscovery::probeEnded, this, &frmFindByAddress::probeEnded);
}

// The members are destroyed after this body, so a slot that cancelProbe() sets off still finds ui
// and m_rows alive.
frmFindByAddress::~frmFindByAddress()
{
    // A probe of this dialog does not outlive it.
    if (m_busy)
        m_discovery.cancelProbe();
}

void frmFindByAddress::setBusy(bool busy)
{
    m_busy = busy;
    ui->txtRanges->setEnabled(!busy);
    ui->cmdFind->setEnabled(!busy);
    // Answers of a stopped run can be added too; with none listed the button stays off.
    ui->cmdAdd->setEnabled(!busy && ui->lstFound->count() > 0);
    if (!busy)
        ui->cmdFind->setDefault(true);
}

void frmFindByAddress::cmdFind_Click()
{
    QVector<quint32> addresses;
    QString message;
    // Unreadable ranges end the click before anything is cleared, so the answers of the previous
    // Find stay listed and can still be added.
    if (!AddressRanges::parse(ui->txtRanges->text(), &addresses, &message)) {
        m_prompt.message(message, Prompt::Exclamation, Text::title());
        ui->txtRanges->setFocus();
        return;
    }
    // Saved as soon as they parse, so they are offered next time even when the probe below cannot
    // start.
    saveProbeRanges(m_dataDir, ui->txtRanges->text().trimmed());
    ui->lstFound->clear();
    m_rows.clear();
    m_total = int(addresses.size());
    ui->prgProbe->setRange(0, m_total);
    ui->prgProbe->setValue(0);
    ui->lblStatus->setText(Text::asking(m_total));
    // Both flags are set before probe() so that a signal raised from inside that call already
    // counts as part of this run; when the probe cannot start they are taken back.
    m_taking = true;
    setBusy(true);
    if (!m_discovery.probe(addresses)) {
        m_taking = false;
        setBusy(false);
        ui->lblStatus->clear();
        m_prompt.message(Text::portTaken(m_discovery.localPort()), Prompt::Exclamation, Text::title());
    }
}

void frmFindByAddress::probeEnded(bool cancelled)
{
    // The end of a probe that comes while no run is under way must not change the status line or
    // start the timer.
    if (!m_busy)
        return;
    if (cancelled) {
        ui->lblStatus->setText(Text::stopped(m_rows.count(), ui->prgProbe->value(), m_total));
        setBusy(false);
        return;
    }
    ui->lblStatus->setText(Text::waiting());
    // The run is not over yet: m_busy stays true until the timer calls finished(), which gives the
    // controllers asked last time to reply.
    m_listen.start();
}

void frmFindByAddress::finished()
{
    ui->lblStatus->setText(Text::answered(m_rows.count(), m_total));
    setBusy(false);
}

bool frmFindByAddress::alreadyListed(const Discovery::DeviceEntry &device) const
{
    for (int i = 0; i < m_remotes.count(); ++i) {
        const Discovery::DeviceEntry stored = Discovery::remoteEntry(m_remotes.at(i));
        if (stored.ipAddress == device.ipAddress && stored.httpPort == device.httpPort)
            return true;
    }
    return false;
}

void frmFindByAddress::answered(const Discovery::LocalReply &reply)
{
    // The order of the tests matters: appendReply changes m_rows, so it comes last, once the reply
    // is known to belong to this Find. When it refuses a reply no item may be made, or the list
    // would show a row without a device.
    if (!m_taking || !m_discovery.probes(reply.entry.ipAddress) || !m_rows.appendReply(reply))
        return;
    const Discovery::DeviceEntry &device = reply.entry;
    const QString row = RemoteDeviceRules::listRow(Discovery::remoteDeviceOf(device));
    const bool listed = alreadyListed(device);
    auto *item = new QListWidgetItem(ui->lstFound);
    OutsideText::setRow(*item, listed ? Text::listedAlready(row) : row);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // A controller that is in the remote list already starts unchecked, so Add passes it on only
    // if the user checks it.
    item->setCheckState(listed ? Qt::Unchecked : Qt::Checked);
    // The reply was just appended, so its index is the last one: the third answer keeps 2.
    // cmdAdd_Click follows it back to the device, so the shown text need not be parsed.
    item->setData(answerRole, m_rows.count() - 1);
    // During a run setBusy sees to the button at the end; a reply that comes later has to switch
    // it on here.
    if (!m_busy)
        ui->cmdAdd->setEnabled(true);
}

void frmFindByAddress::cmdAdd_Click()
{
    QList<RemoteDevice> chosen;
    for (int i = 0; i < ui->lstFound->count(); ++i) {
        const QListWidgetItem *item = ui->lstFound->item(i);
        if (item->checkState() == Qt::Checked)
            chosen << Discovery::remoteDeviceOf(m_rows.at(item->data(answerRole).toInt()).device);
    }
    // With nothing checked the dialog stays open and the answers stay listed.
    if (chosen.isEmpty()) {
        m_prompt.message(Text::noneChecked(), Prompt::Exclamation, Text::title());
        return;
    }
    m_chosen = chosen;
    m_taking = false;
    accept();
}

// Cancel and Escape: a probe under way stops at once; otherwise the dialog
// closes.
void frmFindByAddress::reject()
{
    // During a run Cancel ends only the run; the next one closes the dialog. The timer stops
    // first, or finished() would later overwrite the "Stopped after" text. In the listening phase
    // no probe is left whose end could be signalled, so probeEnded is called directly.
    if (m_busy) {
        m_listen.stop();
        if (m_discovery.probing())
            m_discovery.cancelProbe();
        else
            probeEnded(true);
        return;
    }
    m_taking = false;
    QDialog::reject();
}

QList<RemoteDevice> findByAddress(
    DeviceDiscovery &discovery, const RemoteDeviceStore &remotes, Platform &platform, QWidget *owner)
{
    frmFindByAddress dialog(discovery, remotes, platform.paths->dataDir(), *platform.prompt, owner);
    if (platform.modal->run(dialog) != QDialog::Accepted)
        return {};
    return dialog.chosen();
}
