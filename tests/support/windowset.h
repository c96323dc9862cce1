#pragma once

#include "state/configsnapshot.h"
#include "state/modbrowserlink.h"
#include "testing/relaytables.h"
#include "fakes.h"

#include <QStringList>
#include <QWidget>

class DeviceDiscovery;
class InventorySession;
#include <functional>
#include <memory>

// Every window of the program, filled from fakes as its own tests fill it:
// the controller is Garden (VD8 at 198.18.0.11:80, password "qz") and answers
// from scripted replies, so nothing leaves the process. One window is open at
// a time: open() builds the named window, fills it and shows it; the window
// opened before is hidden and destroyed first.
//
// Given an outside text, every text that comes from outside the program
// is that text instead: the controller's name (session, settings file,
// remote device file, discovery reply, as far as a datagram holds it), its
// configuration reply's name, host, account and versions, the relay names
// of its settings entry, and the default password of the program settings.
class WindowSet
{
public:
    explicit WindowSet(const QString &outside = QString());
    ~WindowSet();
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    // Every window's name, in a fixed order: main, login, config,
    // changepassword, controllertest, namerelays, directrelay, systemtest,
    // remotelist, remotedialog, findbyaddress, servicetest, backupall,
    // inventory, driftchanges, audithistory,
    // backuphistory, applyprofile, rotatepassword, makeprofile, restore,
    // site, teaminventory, quitwait.
    static QStringList names();
    // The named window, shown; null for a name not in names().
    QWidget *open(const QString &name);
    // Hides and destroys the open window.
    void close();

    TestPlatform test;
    modbrowserlink link;
    // What the configuration window read and the relay names, for the
    // windows that are shown without it.
    ConfigSnapshot config;
    RelayTables relays;

private:
    struct Entry
    {
        QString name;
        std::function<std::unique_ptr<QWidget>(WindowSet &)> make;
    };
    static const QList<Entry> &entries();
    // The configuration reply the controller gives, and the remote device
    // file, with the outside text where they hold one.
    QString configReplyText() const;
    QByteArray remoteFile() const;

    std::unique_ptr<QWidget> m_window;
    RemoteDevice m_edited; // the remote dialog's edit buffer
    QString m_outside;
    // Find by Address probes through it (the fake socket).
    std::unique_ptr<DeviceDiscovery> m_discovery;
    // The inventory window's, in the data folder.
    std::unique_ptr<InventorySession> m_inventory;
};
