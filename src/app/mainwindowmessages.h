/*
 * Builds the main window's user-visible texts, from button captions and file dialog strings to
 * long help messages. Nearly all functions look their English source text up under the translation
 * context "frmOBlink" and put run-time values in afterwards; the program title and one port
 * message come from CommonMessages instead. Nothing is cached, so each call answers in the
 * language installed at that moment, and a string already handed out does not change with it. The
 * English text is itself the lookup key: after any edit, even to spacing, the English shows until
 * the translations carry the new key.
 */
#pragma once

#include "common/commonmessages.h"

#include <QCoreApplication>
#include <QString>

// The texts of the main window, in one place.
namespace MainWindowMessages {

inline QString title()
{
    // Forwarded rather than kept as a text of its own, so a change to the program's title reaches
    // the main window too.
    return CommonMessages::programTitle();
}
// Quit waits for the requests that closed windows still send.
inline QString waitingAtQuit(const QString &controllers)
{
    // The names arrive as one string, already joined by the caller; an empty one would leave a gap
    // in the sentence.
    return QCoreApplication::translate("frmOBlink", "Waiting for %1 to take the last requests…").arg(controllers);
}
// As a button's text, the ampersand makes the next letter the keyboard shortcut and is not shown
// itself; a translation picks its own letter.
inline QString quitNow()
{
    return QCoreApplication::translate("frmOBlink", "&Quit Now");
}
inline QString waitProgress()
{
    return QCoreApplication::translate("frmOBlink", "Last requests");
}
inline QString linkerTitle()
{
    return QCoreApplication::translate("frmOBlink", "Obrin Linker");
}
inline QString discoveryTitle()
{
    return QCoreApplication::translate("frmOBlink", "Obrin Device Discovery");
}
inline QString alreadyRunning()
{
    return QCoreApplication::translate("frmOBlink", "Verdaline Admin is Already Running on your Computer");
}
inline QString selectServer()
{
    return QCoreApplication::translate("frmOBlink", "Please Select a Server from the List");
}
inline QString selectDevice()
{
    return QCoreApplication::translate("frmOBlink", "Please Select a Device from the List");
}
// The adjacent literals join into one key, double space included.
inline QString remoteCaution()
{
    return QCoreApplication::translate("frmOBlink",
        "Use care in configuring a remote device.  Misconfiguration "
        "could cause loss of communication.");
}
inline QString configOpen()
{
    return QCoreApplication::translate(
        "frmOBlink", "A Configuration Window is Open and Must be Closed before Proceeding.");
}
inline QString cycleTestOpen()
{
    return QCoreApplication::translate("frmOBlink", "A Cycle Test Window is Already Open.");
}
inline QString systemTestOpen()
{
    return QCoreApplication::translate("frmOBlink", "A System Test Window is Already Open.");
}
inline QString directTestOpen()
{
    return QCoreApplication::translate("frmOBlink", "A Direct Relay Test Window is Already Open.");
}
inline QString noBrowser()
{
    return QCoreApplication::translate("frmOBlink", "Could Not Open Browser Link to Search Server");
}
inline QString noDevices()
{
    return QCoreApplication::translate("frmOBlink", "No Devices Found");
}
// Configure and Test are written out here, not taken from the buttons, so a renamed button needs
// this text changed as well.
inline QString selectAndAct()
{
    return QCoreApplication::translate(
        "frmOBlink", "Select a Device from the List then Click Configure or Test");
}
inline QString nothingResponding()
{
    return QCoreApplication::translate("frmOBlink", "No Obrin Devices are Currently Responding.");
}
using CommonMessages::noUsablePort;
inline QString oneSecond()
{
    return QCoreApplication::translate("frmOBlink", "1 Second");
}
inline QString portConflict(int port)
{
    // Put together from two separately translated pieces. The first ends with an open parenthesis
    // and a space that its translation must keep, because the number and the closing parenthesis
    // are added untranslated: port 5000 gives "(Port: 5000)", then a line break and the second
    // piece.
    return QCoreApplication::translate("frmOBlink", "Local Port Conflict Found. (Port: ")
        + QString::number(port) + QStringLiteral(")") + QStringLiteral("\r\n")
        + QCoreApplication::translate("frmOBlink", "Click the Setup to enter a different Port.");
}
// What the two dead ends of start-up mean and what to do about them.
inline QString portConflictHelp(int port)
{
    // A number put in for %1 gets no digit grouping, so 12345 is not shown as 12,345.
    return QCoreApplication::translate("frmOBlink",
        "UDP port %1 on this computer is already in use by another program, often a second "
        "copy of Verdaline Admin started by another user, or another tool that talks to the "
        "controllers. Until it is free, controllers on this network are not discovered; the "
        "remote controllers in the list can still be used.\n\n"
        "Close that program, then quit Verdaline Admin and start it again.")
        .arg(port);
}
inline QString noDevicesHelp(int port)
{
    // The bullets and line breaks belong to this single key, so a translation has to supply them
    // itself. Edit Remote and Discover are spelled out here and must match the captions on screen.
    return QCoreApplication::translate("frmOBlink",
        "Check that:\n"
        "\u2022 this computer is on the same network as the controllers (controllers behind a "
        "router are added with Edit Remote);\n"
        "\u2022 the firewall lets UDP port %1 in;\n"
        "\u2022 the controllers are powered and connected to the network.\n\n"
        "Then click Discover to look again.")
        .arg(port);
}

// The device list's context menu.
inline QString copyAddress()
{
    return QCoreApplication::translate("frmOBlink", "Copy Address");
}
// Differs from exportTitle() only by the ellipsis, which makes them two keys with separate
// translations.
inline QString exportList()
{
    return QCoreApplication::translate("frmOBlink", "Export List\u2026");
}
inline QString backUpAll()
{
    return QCoreApplication::translate("frmOBlink", "Back Up All\u2026");
}
inline QString inventory()
{
    return QCoreApplication::translate("frmOBlink", "Inventory\u2026");
}
inline QString exportTitle()
{
    return QCoreApplication::translate("frmOBlink", "Export List");
}
// A Qt file dialog takes its pattern from the parentheses, so a translation may change the words
// but must leave (*.csv) intact.
inline QString exportFilter()
{
    return QCoreApplication::translate("frmOBlink", "CSV files (*.csv)");
}
// The suggested name is translated too; a translation must stay a valid file name and keep the
// .csv ending.
inline QString exportFileName()
{
    return QCoreApplication::translate("frmOBlink", "Verdaline controllers.csv");
}
inline QString exportFailed(const QString &path, const QString &reason)
{
    // Both values go in with one arg() call, which does not search inserted text again. With
    // chained calls, a path such as a%2.csv would have the reason put into its name.
    return QCoreApplication::translate("frmOBlink", "The list could not be saved to %1: %2").arg(path, reason);
}

// The site button beside the site line, and its menu.
inline QString newSite()
{
    return QCoreApplication::translate("frmOBlink", "New Site…");
}
inline QString refreshSite()
{
    return QCoreApplication::translate("frmOBlink", "Refresh Site");
}

// The Sites menu's entry that chooses the team server.
inline QString teamInventory()
{
    return QCoreApplication::translate("frmOBlink", "Team Inventory…");
}
inline QString editSite()
{
    return QCoreApplication::translate("frmOBlink", "Edit Site…");
}
inline QString rangesLeftOut(const QString &site, const QString &reasons)
{
    // The reasons start on a line of their own and may run over several lines. "Edit Site…"
    // repeats the text of editSite(), so the two must be changed together, in the translations as
    // well.
    return QCoreApplication::translate("frmOBlink",
        "Refresh Site leaves out the probe ranges of %1 that cannot be read (Edit Site… mends them):\n%2")
        .arg(site, reasons);
}
inline QString refreshingSite(const QString &site)
{
    return QCoreApplication::translate("frmOBlink", "Asking every controller of %1…").arg(site);
}

// The language choice in the device list's context menu. Languages are
// named in their own tongue (Languages::nativeName); only "System" is
// translated.
inline QString language()
{
    return QCoreApplication::translate("frmOBlink", "Language (from the next start)");
}
inline QString systemLanguage()
{
    return QCoreApplication::translate("frmOBlink", "System");
}
inline QString languageAtNextStart()
{
    // main() reads the language setting once, before the window is made, which is why a new choice
    // waits for the next start.
    return QCoreApplication::translate(
        "frmOBlink", "Verdaline Admin speaks the language chosen from its next start on.");
}
inline QString languageNotSaved()
{
    return QCoreApplication::translate(
        "frmOBlink", "The language could not be kept: the settings file cannot be written.");
}

// Stands between the version line's caption and the program's version.
inline QString revision()
{
    // The spaces at both ends separate the caption from the version; a translation that drops them
    // runs the parts together.
    return QCoreApplication::translate("frmOBlink", "  Rev. ");
}

// The team server refused an edit made here over a newer one.
inline QString teamRefused(const QString &what, const QString &subject, const QString &mine, const QString &theirs)
{
    // All four values go in at once because the two edit texts can hold anything: if mine
    // contained "%4", a chained call would replace that with the team's text.
    return QCoreApplication::translate("frmOBlink",
        "Someone changed %1 of %2 in the team inventory before your change arrived, so yours was not "
        "stored there.\n\nYours:\n%3\n\nThe team's:\n%4")
        .arg(what, subject, mine, theirs);
}
// The team server answered but did not take the changes (a newer schema,
// no permission, a change it could not apply); shown once.
inline QString teamFailed(const QString &error)
{
    // The error stands on its own line as it was given; only the sentences around it are
    // translated here.
    return QCoreApplication::translate("frmOBlink",
        "The team inventory did not take the changes made here:\n%1\n\nThey wait here and are sent "
        "again later.")
        .arg(error);
}

// The password box's name for a screen reader.
inline QString teamPasswordName()
{
    return QCoreApplication::translate("frmOBlink", "Team inventory password");
}

// Asked when the team server wants a password that ~/.pgpass does not give.
inline QString teamPassword(const QString &url)
{
    // The address may hold percent escapes such as %20. This single arg() leaves them alone, but
    // another one chained after it would take %20 for a place to fill.
    return QCoreApplication::translate("frmOBlink", "Password for the team inventory %1:").arg(url);
}

// The inventory at start-up: told once; the program goes on without it.
inline QString inventoryDamaged(const QString &reason)
{
    // The reason is joined on in front instead of going through arg(), so percent signs in it stay
    // as they are. It comes first, and the translated consequence follows on the next line.
    return reason + QLatin1Char('\n') + QCoreApplication::translate("frmOBlink",
        "Verdaline Admin goes on without the inventory: discovery, configuration and tests work as before, "
        "but nothing is remembered.");
}
inline QString inventoryUnavailable()
{
    return QCoreApplication::translate("frmOBlink",
        "The inventory is not available in this run: it could not be opened at start-up.");
}
inline QString inventorySetAsideQuestion()
{
    return QCoreApplication::translate("frmOBlink",
        "Set the damaged file aside under a dated name and start a new, empty inventory?");
}
inline QString inventorySetAside(const QString &name)
{
    return QCoreApplication::translate("frmOBlink", "The damaged inventory was set aside as %1.").arg(name);
}

} // namespace MainWindowMessages
