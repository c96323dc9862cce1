/*
 * Works out which controllers a command acts on and asks the questions around that. readTargets()
 * turns the options from addTargetOptions() into controllers and, in step by index, their sites.
 * Prompts go to stderr and answers come through readPlainLine(), shown or hidden. The prompting
 * functions do not look for a terminal themselves: unless the caller asks terminalAvailable()
 * first, an answer may be read from a pipe.
 */
#include "fleettargets.h"

#include "clicommand.h"
#include "common/dottedquad.h"
#include "inventory/inventorystore.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace Cli {

void addTargetOptions(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(QStringLiteral("site"),
        Texts::tr("The controllers of the inventory's site NAME."), QStringLiteral("NAME")));
    parser.addOption(QCommandLineOption(QStringLiteral("address"),
        Texts::tr("The controller at address A, HTTP port PORT (default 80). May be given more than once."),
        QStringLiteral("A[:PORT]")));
}

bool readTargets(const QCommandLineParser &parser, QList<ControllerRecord> *targets, QStringList *sites,
    QString *message, bool *unreadable)
{
    *unreadable = false;
    const bool bySite = parser.isSet(QStringLiteral("site"));
    const QStringList addresses = parser.values(QStringLiteral("address"));
    // True when both options are given or neither is; exactly one of them gets past.
    if (bySite == !addresses.isEmpty()) {
        *message = Texts::tr("give either --site NAME or --address A[:PORT].");
        return false;
    }
    QList<ControllerRecord> parsed;
    for (const QString &given : addresses) {
        const qsizetype colon = given.indexOf(QLatin1Char(':'));
        const QString address = colon < 0 ? given : given.left(colon);
        bool ok = colon < 0;
        const int port = colon < 0 ? 80 : QLocale::c().toInt(given.mid(colon + 1), &ok);
        if (!DottedQuad::read(address) || !ok || port < 1 || port > 65535) {
            *message = Texts::tr("--address takes an address such as 192.168.1.20, with :PORT when it is not 80, "
                                 "not \"%1\".")
                           .arg(given);
            return false;
        }
        parsed << ControllerRecord { QString(), QString(), address, port, QString() };
    }
    const QString site = parser.value(QStringLiteral("site"));
    if (bySite && site.isEmpty()) {
        *message = Texts::tr("--site takes the name of a site.");
        return false;
    }

    const QString path = dataFolder() + QLatin1Char('/') + InventoryStore::fileName();
    QList<InventoryStore::Controller> known;
    // No inventory yet is an empty one; reading it does not make one.
    if (QFileInfo::exists(path)) {
        InventoryStore store(path);
        // message stays unset here, as openInventory() has written the reason to stderr;
        // unreadable tells this case from a usage error.
        if (!openInventory(store)) {
            *unreadable = true;
            return false;
        }
        known = store.controllers(bySite ? site : QString());
    }
    if (bySite) {
        for (const InventoryStore::Controller &c : known) {
            targets->append(ControllerRecord { c.name, c.type, c.address, c.port, c.mac });
            sites->append(c.site);
        }
        // Tests the caller's list, which is appended to and not cleared, so targets and sites must
        // come in empty.
        if (targets->isEmpty()) {
            *message = Texts::tr("the inventory has no controller in the site \"%1\".").arg(site);
            return false;
        }
        return true;
    }
    for (ControllerRecord &target : parsed) {
        QString site;
        for (const InventoryStore::Controller &c : known) {
            // Address and port must both match: a controller recorded at port 80 is not the one at
            // :8080. The first match wins; an address without one keeps its empty name and is
            // still a target.
            if (c.address == target.address && c.port == target.port) {
                target = ControllerRecord { c.name, c.type, c.address, c.port, c.mac };
                site = c.site;
                break;
            }
        }
        targets->append(target);
        sites->append(site);
    }
    return true;
}

void writeAudit(const QList<InventoryStore::AuditEntry> &entries)
{
    InventoryStore store(inventoryToRecordInto());
    if (openInventory(store) && store.addAuditEntries(entries))
        return;
    // An open store means that adding failed and the reason is still to be told; when opening
    // failed, openInventory() has told it.
    if (!store.errorText().isEmpty() && store.isOpen())
        writeError(QStringLiteral("verdaline: ") + store.errorText() + QLatin1Char('\n'));
    writeError(Texts::tr("verdaline: the audit log could not be written.\n"));
}

QString targetName(const ControllerRecord &controller)
{
    const QString where = controller.port == 80
        ? controller.address
        : QStringLiteral("%1:%2").arg(controller.address, QString::number(controller.port));
    return controller.name.isEmpty() ? where : QStringLiteral("%1 (%2)").arg(controller.name, where);
}

bool terminalAvailable()
{
    return isatty(STDIN_FILENO) == 1;
}

QString readPlainLine()
{
    std::string line;
    std::getline(std::cin, line);
    // getline() drops the "\n" but not the "\r" of Windows line ends, which would become part of
    // the value. End of input gives an empty string, just like an empty line.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

bool confirmOnTerminal(const QString &question)
{
    writeError(question + QLatin1Char(' ') + Texts::tr("[y/N]") + QLatin1Char(' '));
    // An empty answer or the end of input counts as no. English "y" and "yes" are taken in every
    // language.
    const QString answer = readPlainLine().trimmed().toLower();
    return answer == QLatin1String("y") || answer == QLatin1String("yes") || answer == Texts::tr("y")
        || answer == Texts::tr("yes");
}

QString readHiddenLine(const QString &prompt)
{
    writeError(prompt);
    termios saved {};
    // Fails when input is not a terminal; the line is then read all the same and no setting is
    // touched.
    const bool hidden = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (hidden) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    const QString line = readPlainLine();
    if (hidden)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    writeError(QStringLiteral("\n"));
    return line;
}

} // namespace Cli
