/*
 * Lists the stored remote devices and lets the user add, find, edit and remove them, saving the
 * store after each change. Store records and m_ties run in parallel: a row carries a tie number,
 * and the place of that number in m_ties is the store index of its record. Adding and editing
 * change the store and the row first and then save, while removing saves first and touches the row
 * only when that worked. Values pass between the store and the device dialog through m_editBuffer.
 */
#include "remote/frmRemoteDev.h"

#include "state/modbrowserlink.h"
#include "platform/modalrunner.h"
#include "platform/platform.h"
#include "platform/prompt.h"
#include "platform/services.h"
#include "platform/uicommands.h"
#include "platform/uioutsidetext.h"
#include "platform/uiwindowfit.h"
#include "remote/frmRemoteDeviceDialog.h"
#include "remote/remotedevicerules.h"
#include "remote/remotemessages.h"
#include "ui_frmRemoteDev.h"

#include <QButtonGroup>
#include <QPainter>

namespace {
const int tieRole = Qt::UserRole;
}

frmRemoteDev::frmRemoteDev(modbrowserlink &link, Platform &platform, QWidget *parent, AddressFinder finder)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmRemoteDev>())
    , m_link(link)
    , m_platform(platform)
    , m_finder(std::move(finder))
{
    ui->setupUi(this);
    UiWindowFit::prepare(*this, m_platform.screen);
    // The rows come from the remote device file.
    OutsideText::boundRows(*ui->lstRD);
    m_cmdAction = UiCommands::group(this, &frmRemoteDev::cmdAction_Click,
        { { ui->cmdAction_0, Command::Add }, { ui->cmdAction_1, Command::Edit },
            { ui->cmdAction_2, Command::Remove }, { ui->cmdAction_3, Command::Done } });
    ui->cmdFind->setVisible(bool(m_finder));
    connect(ui->cmdFind, &QPushButton::clicked, this, &frmRemoteDev::cmdFind_Click);
    // Comes last because it fills the list widget that setupUi() made and boundRows() prepared.
    Form_Load();
}

frmRemoteDev::~frmRemoteDev() = default;

void frmRemoteDev::Form_Load()
{
    ui->lblInstructions->setText(RemoteMessages::instructions());
    m_link.remotes.loadRemoteDevices(m_platform.paths->dataDir(), m_editBuffer);
    listStore();
}

void frmRemoteDev::listStore()
{
    ui->lstRD->clear();
    m_ties.clear();
    for (int index = 0; index < m_link.remotes.count(); ++index) {
        // The tie goes in before appendRow(), which reads m_ties at the same index. m_nextTie is
        // not reset when the list is rebuilt, so no number is used twice while the window lives.
        m_ties.append(m_nextTie++);
        appendRow(index);
    }
}

// Bands from white at the top to a pale green at the bottom.
void frmRemoteDev::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int h = height();
    for (int y = 0; y < h; ++y) {
        // For a height of 400, y = 0 gives 255, y = 200 gives 223 and y = 399 gives 192. With no
        // height the loop does not run, so h is never a zero divisor.
        const int redBlue = 255 - (64 * y) / h;
        painter.setPen(QColor(redBlue, 255, redBlue));
        painter.drawLine(0, y, width(), y);
    }
}

QListWidgetItem *frmRemoteDev::appendRow(int index)
{
    auto *item = new QListWidgetItem(ui->lstRD);
    OutsideText::setRow(*item, RemoteDeviceRules::listRow(m_link.remotes.at(index)));
    item->setData(tieRole, m_ties.at(index));
    return item;
}

std::optional<int> frmRemoteDev::recordOf(const QListWidgetItem *item) const
{
    // After the middle one of ties 1, 2, 3 is removed, the row with tie 3 is found at index 1,
    // where its record now is. An item without a tie reads as 0, which matches nothing because
    // ties start at 1.
    const qsizetype index = m_ties.indexOf(item->data(tieRole).toULongLong());
    if (index < 0)
        return std::nullopt;
    return int(index);
}

std::optional<int> frmRemoteDev::selectedRecord() const
{
    const QListWidgetItem *item = ui->lstRD->currentItem();
    // A list can have a current item that is not selected; that counts as no choice.
    if (!item || !item->isSelected())
        return std::nullopt;
    return recordOf(item);
}

bool frmRemoteDev::save()
{
    return m_link.remotes.saveRemoteDevices(m_platform.paths->dataDir());
}

bool frmRemoteDev::saveOrTell(const QString &title)
{
    if (save())
        return true;
    m_platform.prompt->message(RemoteMessages::notSaved(), Prompt::Exclamation, title);
    return false;
}

std::optional<int> frmRemoteDev::chosenRecord()
{
    const std::optional<int> index = selectedRecord();
    if (!index)
        m_platform.prompt->message(
            RemoteMessages::selectDevice(), Prompt::Exclamation, RemoteMessages::editTitle());
    return index;
}

void frmRemoteDev::cmdAction_Click(Command command)
{
    switch (command) {
    case Command::Add:
        addDevice();
        break;
    case Command::Edit:
        editDevice();
        break;
    case Command::Remove:
        removeDevice();
        break;
    case Command::Done:
        accept();
        break;
    }
}

bool frmRemoteDev::loadDialog(const QString &mode)
{
    frmRemoteDeviceDialog dialog(m_editBuffer, *m_platform.prompt, this);
    // In any other mode the dialog is opened without fillFrom().
    if (mode == QLatin1String("edit"))
        dialog.fillFrom(m_editBuffer);
    if (m_platform.screen)
        UiWindowFit::place(dialog, m_platform.screen->availableArea());
    return m_platform.modal->run(dialog) == QDialog::Accepted;
}

void frmRemoteDev::appendRecord(RemoteDevice device)
{
    // device is the function's own copy, so these changes do not reach m_editBuffer or the
    // finder's list.
    RemoteDeviceRules::fillDefaultType(device);
    device.removed = false;
    const int index = m_link.remotes.append(device);
    // Store and m_ties must grow together, so that the new tie stands at the index append()
    // returned before the row is built from both.
    m_ties.append(m_nextTie++);
    ui->lstRD->setCurrentItem(appendRow(index));
}

void frmRemoteDev::addDevice()
{
    if (!loadDialog(QStringLiteral("add")))
        return;
    appendRecord(m_editBuffer);
    saveOrTell(RemoteMessages::addTitle());
}

// The controllers found are added as Add adds one, and saved once.
void frmRemoteDev::cmdFind_Click()
{
    if (!m_finder)
        return;
    const QList<RemoteDevice> found = m_finder(this);
    // Nothing picked means nothing changed, so the file is not written.
    if (found.isEmpty())
        return;
    for (const RemoteDevice &device : found)
        appendRecord(device);
    saveOrTell(RemoteMessages::addTitle());
}

void frmRemoteDev::editDevice()
{
    const std::optional<int> index = chosenRecord();
    if (!index)
        return;
    // The dialog works on a copy, so cancelling leaves the stored record as it was.
    m_editBuffer = m_link.remotes.at(*index);
    if (!loadDialog(QStringLiteral("edit")))
        return;
    RemoteDevice &buffer = m_editBuffer;
    RemoteDeviceRules::fillDefaultType(buffer);
    buffer.removed = false;
    m_link.remotes.at(*index) = buffer;
    // Only the text of the row changes; its tie stays, and so does its link to the record.
    OutsideText::setRow(*ui->lstRD->currentItem(), RemoteDeviceRules::listRow(buffer));
    saveOrTell(RemoteMessages::defaultTitle());
}

void frmRemoteDev::removeDevice()
{
    const std::optional<int> index = chosenRecord();
    if (!index)
        return;
    RemoteDevice &record = m_link.remotes.at(*index);
    const Prompt::Answer answer = m_platform.prompt->show(RemoteMessages::removeQuestion(record.name),
        Prompt::Exclamation, Prompt::YesNo, RemoteMessages::adminTitle());
    if (answer != Prompt::AnswerYes)
        return;

    // The record is only marked at first and keeps its index, so a failed save can be undone by
    // clearing the mark.
    record.removed = true;
    if (!saveOrTell(RemoteMessages::adminTitle())) {
        // The file still holds the device: so do the list and the store.
        record.removed = false;
        return;
    }
    // Loading refills the store that record refers into, so record must not be used from here on.
    m_link.remotes.loadRemoteDevices(m_platform.paths->dataDir(), m_editBuffer);
    // Deleting the item also takes its row out of the list. The tie at the same index goes with
    // it: of 3 devices 2 ties remain, and the list is kept as it is if the store now counts 2 as
    // well.
    delete ui->lstRD->currentItem();
    m_ties.removeAt(*index);
    // The file just written is read back; should it not give the records
    // that were kept, the list shows what it does give.
    if (m_ties.size() != m_link.remotes.count())
        listStore();
}

void openRemoteDeviceList(
    modbrowserlink &link, Platform &platform, QWidget *owner, frmRemoteDev::AddressFinder finder)
{
    frmRemoteDev list(link, platform, owner, std::move(finder));
    // The owner's centre less half the list's size gives the top left corner: a centre of (499,
    // 399) and a list of 400 by 300 give (299, 249).
    if (owner)
        list.move(owner->geometry().center() - QPoint(list.width() / 2, list.height() / 2));
    platform.modal->run(list);
}
