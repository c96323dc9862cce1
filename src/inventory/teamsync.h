#pragma once

#include "inventory/inventorystore.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// One exchange of a workstation's inventory file with the team server: the
// changes waiting in the file's outbox go to the server in the order they
// were made, each applied there once (InventoryStore::apply()), and then,
// when none is left waiting, the file becomes a copy of the server's
// inventory (InventoryStore::takeFrom()).
//
// The exchange has a connection of its own to the server, opened and closed
// here: it may run on a worker thread, with a local store opened on that
// thread (Qt's SQL connections belong to the thread that made them).
//
// A server that cannot be reached leaves everything waiting; the next
// exchange sends it. A change the server cannot apply (not a refusal) stops
// the sending there, so that the changes stay in order.
class TeamSync
{
    Q_DECLARE_TR_FUNCTIONS(TeamSync)

public:
    struct Report
    {
        bool reached = false; // the server answered
        bool passwordNeeded = false; // it asked for a password not given
        QString error; // why it stopped early; empty when all went through
        int sent = 0; // changes applied by the server now
        int alreadyThere = 0; // sent before, their reply lost
        QList<InventoryStore::Refusal> refused; // edits over newer ones
        int waiting = 0; // still in the outbox
        bool fetched = false;
        // The fetch waits: changes were queued here after the sending (error
        // says so); the next exchange sends them and fetches.
        bool deferred = false;
        int controllers = 0; // in the file after the fetch
        int entries = 0; // audit entries in the file after the fetch
        bool changed = false; // the fetch changed what the file shows
    };

    // local must be open. password: empty for ~/.pgpass (libpq's own).
    static Report run(
        InventoryStore &local, const QString &serverUrl, const QString &password, bool fetch = true);

    // What a refused edit changed ("the notes", "the site"), for "%1 of %2".
    static QString whatText(const QString &kind);
    // What the command line prints of a report.
    static QString summary(const Report &report);
};
