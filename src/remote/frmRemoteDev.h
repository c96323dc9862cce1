#pragma once

#include "state/remotedevice.h"

#include <QDialog>
#include <QList>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class frmRemoteDev;
}

class QButtonGroup;
class QListWidgetItem;
struct Platform;
struct modbrowserlink;

// "Remote Device List": the stored remote controllers, with Add, Edit,
// Remove and Done. Every change is saved to the remote device file at once.
// Shown modally over the main window, which runs its Discover command when
// the list closes.
//
// Each row is tied to the record it was built from and goes on standing for
// that device after other rows are added or removed.
//
// "Find by Address…" asks the address finder for controllers (it shows its
// own dialog over the list) and adds the ones it gives as Add adds one: the
// rows, the store, one save. Without a finder the button is hidden.
class frmRemoteDev : public QDialog
{
    Q_OBJECT

public:
    // The controllers the user picked, as remote devices; none to add nothing.
    using AddressFinder = std::function<QList<RemoteDevice>(QWidget *owner)>;

    // Loads the store from the file and lists it (the window's Form_Load).
    frmRemoteDev(modbrowserlink &link, Platform &platform, QWidget *parent = nullptr,
        AddressFinder finder = AddressFinder());
    ~frmRemoteDev() override;

    // The commands of the cmdAction buttons; the value is the button's index.
    enum class Command { Add = 0, Edit = 1, Remove = 2, Done = 3 };
    void cmdAction_Click(Command command);

    // Runs the add/edit dialog (mode "add" or "edit"; edit shows the edit
    // buffer). True when the user accepted it; the values are then in the
    // edit buffer.
    bool loadDialog(const QString &mode);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Form_Load();
    QListWidgetItem *appendRow(int index);
    // The store index of the selected row's record; none when no row is
    // selected.
    std::optional<int> selectedRecord() const;
    // The same for Edit and Remove, which ask for a selection when there is
    // none: none then, with the message shown.
    std::optional<int> chosenRecord();
    std::optional<int> recordOf(const QListWidgetItem *item) const;
    bool save();
    // Appends the record to the store and its row to the list, selected.
    void appendRecord(RemoteDevice device);
    // Saves the store; a failure is told under title. False when it failed.
    bool saveOrTell(const QString &title);
    void addDevice();
    void cmdFind_Click();
    void editDevice();
    void removeDevice();
    void listStore();

    std::unique_ptr<Ui::frmRemoteDev> ui;
    modbrowserlink &m_link;
    Platform &m_platform;
    // The record that the device dialog edits, and the scratch record of a
    // file read.
    RemoteDevice m_editBuffer;
    QButtonGroup *m_cmdAction;
    // m_ties[index] is the tie of the record at that store index; each row
    // carries the tie of its record.
    QVector<quint64> m_ties;
    quint64 m_nextTie = 1;
    AddressFinder m_finder;
};

// Shows the remote device list modally, centred on the owner.
void openRemoteDeviceList(modbrowserlink &link, Platform &platform, QWidget *owner,
    frmRemoteDev::AddressFinder finder = frmRemoteDev::AddressFinder());
