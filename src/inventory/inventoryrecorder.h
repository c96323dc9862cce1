#pragma once

#include "inventory/inventorystore.h"

#include <QDateTime>
#include <QList>
#include <QString>

class DeviceRows;
class ConfigurationFile;

// What the program hears, put into the inventory: the rows of a device list
// (one discovery, or one `verdaline list`), a configuration read, a backup.
// Plain functions over an open store; each gives false with the store's
// errorText() when the write failed, and nothing else changes then.
namespace InventoryRecorder {

// The rows' controllers: those that answered (broadcast or probe) in heard,
// the remote entries that did not answer in listed. A remote entry answered
// when an answer came from its address and port: it is in heard as the
// entry (its name, type and found "remote"), and that answer is not heard
// a second time under the controller's own name.
void sightingsOf(const DeviceRows &rows, QList<InventoryStore::Sighting> *heard,
    QList<InventoryStore::Sighting> *listed);

// The site a listing goes into when none is chosen: the one whose known
// controllers answered most, else the last used one, else a first site. The
// pick's reason says why.
InventoryStore::SitePick siteFor(InventoryStore &store, const QList<InventoryStore::Sighting> &heard);
// The name of the site made when there is none.
QString firstSiteName();

// Records the rows in site (empty: as siteFor picks it); *used gets the
// site's name and *pick (when given) the pick.
bool recordListing(InventoryStore &store, const DeviceRows &rows, const QString &site, const QDateTime &when,
    QString *used, InventoryStore::SitePick *pick = nullptr);

// What makes two backups of a controller equal: the file without its time.
QByteArray contentOf(const ConfigurationFile &file);

// A configuration file just written by a backup of the controller listed as
// `as`: its MAC and versions, and the file in the history.
bool recordBackup(InventoryStore &store, const QString &site, const InventoryStore::Sighting &as,
    const ConfigurationFile &file, const QDateTime &when);

} // namespace InventoryRecorder
