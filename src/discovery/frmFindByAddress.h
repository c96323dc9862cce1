#pragma once

#include "discovery/devicerows.h"
#include "state/remotedevice.h"

#include <QDialog>
#include <QList>
#include <QTimer>
#include <memory>

namespace Ui {
class frmFindByAddress;
}

class DeviceDiscovery;
class Prompt;
struct Platform;

// "Find by Address": asks every address of the ranges typed (the
// discovery's paced probe) and lists the controllers that answer, each with
// a check box; "Add to Remote List" accepts the dialog with the checked ones
// (chosen()), which the remote device list adds as the Add button would.
// The ranges of the last Find are kept in the program's settings and offered
// next time.
//
// Cancel (and Escape) stops a probe under way at once and keeps what
// answered so far; with nothing under way it closes the dialog. Ranges that
// cannot be read, or a discovery whose port another program holds, are
// told by a message and nothing is sent.
class frmFindByAddress : public QDialog
{
    Q_OBJECT

public:
    // Answers are listed for the addresses probed only. The discovery, the
    // store (to tell which controllers are listed already) and the prompt
    // must outlive the dialog; dataDir holds the program's settings.
    frmFindByAddress(DeviceDiscovery &discovery, const RemoteDeviceStore &remotes, const QString &dataDir,
        Prompt &prompt, QWidget *parent = nullptr);
    ~frmFindByAddress() override;

    // After Add to Remote List: the checked controllers as remote devices, in
    // list order.
    QList<RemoteDevice> chosen() const { return m_chosen; }
    bool busy() const { return m_busy; }

    // How long answers are still taken after the last request has gone.
    static constexpr int listenMs = 1000;

public slots:
    void reject() override;

private:
    void cmdFind_Click();
    void cmdAdd_Click();
    void answered(const Discovery::LocalReply &reply);
    void probeEnded(bool cancelled);
    void finished();
    void setBusy(bool busy);
    bool alreadyListed(const Discovery::DeviceEntry &device) const;

    std::unique_ptr<Ui::frmFindByAddress> ui;
    DeviceDiscovery &m_discovery;
    const RemoteDeviceStore &m_remotes;
    QString m_dataDir;
    Prompt &m_prompt;
    // The answers of the current Find, each listed once, with the caps of the
    // device list.
    DeviceRows m_rows;
    QTimer m_listen;
    int m_total = 0;
    bool m_busy = false;
    bool m_taking = false; // answers are listed (from Find to the next Find)
    QList<RemoteDevice> m_chosen;
};

// Runs the dialog modally over owner (through the platform's modal runner).
// The checked controllers when the user clicked Add to Remote List; none
// otherwise.
QList<RemoteDevice> findByAddress(
    DeviceDiscovery &discovery, const RemoteDeviceStore &remotes, Platform &platform, QWidget *owner);
