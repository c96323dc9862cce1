#pragma once

#include "inventory/inventorystore.h"
#include "state/controllerrecord.h"

#include <QList>
#include <QString>
#include <QStringList>

class QCommandLineParser;

// What the commands that change many controllers share: the controllers to
// work on, given as a site of the inventory or as addresses, and the
// question asked before anything is changed.
namespace Cli {

// --site NAME and --address A[:PORT] (repeatable); one of the two is needed.
void addTargetOptions(QCommandLineParser &parser);
// The controllers the options name: the site's, from the inventory, or one
// per address (the inventory's name and type for an address it knows, so
// that the password saved for that controller is used). False, with the
// message, on a usage error or when the inventory cannot be read (then
// *unreadable is set). sites gets each target's site (empty when the
// inventory does not know it).
bool readTargets(const QCommandLineParser &parser, QList<ControllerRecord> *targets, QStringList *sites,
    QString *message, bool *unreadable);

// Adds the entries to the inventory's audit log; a failure is told on
// stderr and changes nothing else.
void writeAudit(const QList<InventoryStore::AuditEntry> &entries);

// "Garden (198.18.0.11)", or the address alone for a controller without a name.
QString targetName(const ControllerRecord &controller);

// Whether standard input is a terminal a question can be asked on.
bool terminalAvailable();
// Asks question on the terminal and reads the answer; true for yes.
bool confirmOnTerminal(const QString &question);
// Reads one line from the terminal without showing it.
QString readHiddenLine(const QString &prompt);
// Reads one line from standard input (a pipe or a file).
QString readPlainLine();

} // namespace Cli
