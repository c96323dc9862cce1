/*
 * Turns device list rows and configuration files into the sightings and documents that
 * InventoryStore writes. recordListing() sorts the rows with sightingsOf(), takes the given site
 * or asks siteFor(), and hands both lists to the store in one call; recordBackup() passes a file
 * together with the timeless form that contentOf() makes. The functions keep no state between
 * calls, and the reason of a failure stays in the store.
 */
#include "inventory/inventoryrecorder.h"

#include "config/configurationfile.h"
#include "discovery/devicerows.h"
#include "discovery/listexport.h"

#include <QCoreApplication>
#include <QTimeZone>

namespace InventoryRecorder {

void sightingsOf(const DeviceRows &rows, QList<InventoryStore::Sighting> *heard,
    QList<InventoryStore::Sighting> *listed)
{
    QList<InventoryStore::Sighting> remotes, answers;
    for (const DeviceRows::Row &row : rows.all()) {
        const ListExport::Record r = ListExport::recordOf(row.device);
        const InventoryStore::Sighting sighting { r.name, r.type, r.address, r.port, r.found };
        (row.device.origin == Discovery::DeviceEntry::Remote ? remotes : answers) << sighting;
    }
    // An answer from a remote entry's address and port is that entry
    // answering, whatever name and type the controller gives: it is heard
    // as the entry the user made, still found as a remote entry.
    QList<bool> answered(remotes.size(), false);
    for (const InventoryStore::Sighting &answer : std::as_const(answers)) {
        bool isRemote = false;
        // The loop runs on after a match, so two entries with one address and port are both marked
        // by a single answer. Port 0 matches no entry: such an answer is heard under its own name.
        for (qsizetype i = 0; i < remotes.size(); ++i) {
            if (answer.port != 0 && remotes.at(i).address == answer.address && remotes.at(i).port == answer.port) {
                answered[i] = isRemote = true;
            }
        }
        if (!isRemote)
            *heard << answer;
    }
    for (qsizetype i = 0; i < remotes.size(); ++i)
        *(answered.at(i) ? heard : listed) << remotes.at(i);
}

QString firstSiteName()
{
    return QCoreApplication::translate("InventoryRecorder", "My Site");
}

InventoryStore::SitePick siteFor(InventoryStore &store, const QList<InventoryStore::Sighting> &heard)
{
    InventoryStore::SitePick pick = store.pickSite(store.idsOf(heard));
    if (pick.site.isEmpty()) {
        // With no known controller heard and no last site stored the pick is empty. The store
        // lists sites by name, so the first in that order is taken, and the reason stays empty.
        const QList<InventoryStore::Site> sites = store.sites();
        pick.site = sites.isEmpty() ? firstSiteName() : sites.first().name;
    }
    return pick;
}

bool recordListing(InventoryStore &store, const DeviceRows &rows, const QString &site, const QDateTime &when,
    QString *used, InventoryStore::SitePick *pick)
{
    QList<InventoryStore::Sighting> heard, listed;
    sightingsOf(rows, &heard, &listed);
    InventoryStore::SitePick chosen;
    if (site.isEmpty())
        chosen = siteFor(store, heard);
    else
        chosen.site = site;
    if (used)
        *used = chosen.site;
    if (pick)
        *pick = chosen;
    return store.recordDiscovery(chosen.site, heard, listed, when);
}

QByteArray contentOf(const ConfigurationFile &file)
{
    // Works on a copy, so the file keeps its own time. Equal settings saved an hour apart then
    // give the same bytes, and the store's digest sees one backup.
    ConfigurationFile timeless = file;
    timeless.saved = QDateTime(QDate(2000, 1, 1), QTime(0, 0), QTimeZone::utc());
    return timeless.toJson();
}

bool recordBackup(InventoryStore &store, const QString &site, const InventoryStore::Sighting &as,
    const ConfigurationFile &file, const QDateTime &when)
{
    return store.recordBackup(site, as, file.configuration.macText, file.configuration.stackVersion,
               file.configuration.applicationVersion, file.toJson(), contentOf(file), when)
        != 0;
}

} // namespace InventoryRecorder
