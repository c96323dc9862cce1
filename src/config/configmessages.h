/*
 * Turns fixed English texts, some with paths, names, reasons or counts filled in, into messages in
 * the language of the installed translators. Each function does its lookup when it is called, so a
 * text follows the translators of that moment and falls back to the English literal when none has
 * it. Nothing is stored between calls. ConfigRules::check() hands the field messages on as its
 * refusals, and the using declarations let callers reach shared texts through this namespace too.
 */
#pragma once

#include "common/commonmessages.h"

#include <QCoreApplication>
#include <QString>

// The messages of the configuration window, in one place.
namespace ConfigMessages {

inline QString noResponse()
{
    return QCoreApplication::translate(
        "ConfigMessages", "No Response from Selected Device.  Check Device IP Address. Re-broadcast");
}
using CommonMessages::passwordRefused;
inline QString passwordRefusedAtUpdate()
{
    return QCoreApplication::translate(
        "ConfigMessages", "Password Not Accepted. Try again, or try Power-cycling the Device.");
}
using CommonMessages::unexpectedError;
using CommonMessages::noUsablePort;

// The characters named here have to match allowedNameCharacter() in configrules.cpp, which accepts
// ASCII letters, digits, "_", "-" and ".".
inline QString invalidName()
{
    return QCoreApplication::translate(
        "ConfigMessages", "Device Name contains Invalid Character(s).  Use only Alphanumeric and _ - .");
}
// Stands for several refusals in ConfigRules::check(): an empty port, one with anything but
// digits, 0, and a number over 16000.
inline QString invalidPort()
{
    return QCoreApplication::translate("ConfigMessages", "HTTP Port not a Valid Port Number.");
}
// The 255 repeats the limit in invalidOctet(). The mask, gateway and DNS texts below repeat it
// too, so a change of the limit touches all four.
inline QString invalidIp()
{
    return QCoreApplication::translate(
        "ConfigMessages", "An IP Address Field is Invalid.  Max field value is 255.");
}
inline QString invalidMask()
{
    return QCoreApplication::translate(
        "ConfigMessages", "A Network Mask Field is Invalid.  Max field value is 255.");
}
inline QString invalidGateway()
{
    return QCoreApplication::translate(
        "ConfigMessages", "A Gateway Address Field is Invalid.  Max field value is 255.");
}
inline QString invalidDns()
{
    return QCoreApplication::translate(
        "ConfigMessages", "A DNS Address Field is Invalid.  Max field value is 255.");
}

inline QString updateComplete()
{
    return QCoreApplication::translate("ConfigMessages", "Update Complete.");
}
inline QString updateCompleteReset()
{
    return QCoreApplication::translate(
        "ConfigMessages", "Update Complete.  Device Has Been Reset to Assume New Configuration.");
}

// The settings file could not be written after a rename: names the file and
// the reason.
inline QString settingsNotSaved(const QString &path, const QString &reason)
{
    // Joined from two translated pieces, so a translation cannot change the order of path and
    // reason. The blanks at the inner ends of the pieces separate them from the inserted text and
    // have to stay.
    return QCoreApplication::translate("ConfigMessages", "The settings file ") + path
        + QCoreApplication::translate("ConfigMessages", " could not be saved: ") + reason;
}

// A configuration file that could not be read or was refused, and one that
// could not be written: each names the file and the reason.
inline QString fileNotRead(const QString &path, const QString &reason)
{
    // arg() with both strings fills the two places in one pass. Chained calls would search the
    // inserted path again, so a file named "a%2.json" would get the reason put into its name.
    return QCoreApplication::translate(
        "ConfigMessages", "The configuration file \"%1\" cannot be loaded: %2.")
        .arg(path, reason);
}
inline QString fileNotWritten(const QString &path, const QString &reason)
{
    return QCoreApplication::translate(
        "ConfigMessages", "The configuration file \"%1\" could not be saved: %2.")
        .arg(path, reason);
}

// The configuration file commands of the window.
inline QString saveFileCaption()
{
    return QCoreApplication::translate("ConfigMessages", "Save Configuration to File");
}
inline QString loadFileCaption()
{
    return QCoreApplication::translate("ConfigMessages", "Load Configuration from File");
}
// The ";;" separates the entries of a Qt file dialog's filter, with the patterns in brackets; a
// translation must keep both.
inline QString fileFilter()
{
    return QCoreApplication::translate("ConfigMessages", "Configuration files (*.json);;All files (*)");
}
inline QString fileSaved(const QString &path)
{
    return QCoreApplication::translate("ConfigMessages", "The configuration was saved to \"%1\".").arg(path);
}
inline QString otherController(const QString &name, const QString &mac)
{
    return QCoreApplication::translate(
        "ConfigMessages", "This file was saved from another controller (%1, %2). Load its values anyway?")
        .arg(name, mac);
}
// After a load: how many values differ from what the window showed.
inline QString fileLoaded(int changed)
{
    // Zero and one have sentences of their own, as the general text reads well only for larger
    // counts: 3 gives "3 values from the file differ".
    if (changed == 0)
        return QCoreApplication::translate(
            "ConfigMessages", "The file holds the values shown already. Nothing was changed.");
    if (changed == 1)
        return QCoreApplication::translate("ConfigMessages",
            "1 value from the file differs from the one shown and is underlined. Review it, then click "
            "Update Device to send it.");
    return QCoreApplication::translate("ConfigMessages",
        "%1 values from the file differ from those shown and are underlined. Review them, then click "
        "Update Device to send them.")
        .arg(changed);
}
// What a screen reader says about a control that a loaded file changed.
inline QString loadedFromFile()
{
    return QCoreApplication::translate("ConfigMessages", "Loaded from file, not yet sent");
}

// Backing up every controller.
inline QString backupCancelled()
{
    return QCoreApplication::translate("ConfigMessages", "The backup was cancelled before this controller was read.");
}
// A fragment, in lower case and without a full stop, so that it can serve as the reason in
// backupFolderNotWritable(), which adds the full stop itself.
inline QString folderNotCreated()
{
    return QCoreApplication::translate("ConfigMessages", "it cannot be created");
}
inline QString backupFolderNotWritable(const QString &folder, const QString &reason)
{
    return QCoreApplication::translate("ConfigMessages", "No backup can be written into the folder \"%1\": %2.")
        .arg(folder, reason);
}
inline QString summaryNotWritten(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("ConfigMessages", "The summary \"%1\" could not be saved: %2.")
        .arg(path, reason);
}
inline QString backupFolderCaption()
{
    return QCoreApplication::translate("ConfigMessages", "Back Up All Controllers to Folder");
}
inline QString backupFolder(const QString &folder)
{
    return QCoreApplication::translate("ConfigMessages", "Saving into: %1").arg(folder);
}
inline QString backupCancelling()
{
    return QCoreApplication::translate("ConfigMessages", "Cancelling...");
}
// One failed controller in the final message: "Shed (198.18.0.13): reason".
inline QString backupFailure(const QString &name, const QString &address, const QString &reason)
{
    // All three go in at once, since a name or a reason is free text and may itself hold a "%2".
    return QCoreApplication::translate("ConfigMessages", "%1 (%2): %3").arg(name, address, reason);
}
// "N saved, M failed".
inline QString backupResult(int saved, int failed)
{
    // Chained arg() calls work here because only numbers are inserted: the first fills "%1", the
    // second finds "%2" as the lowest place left.
    return QCoreApplication::translate("ConfigMessages", "%1 saved, %2 failed").arg(saved).arg(failed);
}

inline QString resetting()
{
    return QCoreApplication::translate("ConfigMessages", "Resetting...");
}
inline QString updating()
{
    return QCoreApplication::translate("ConfigMessages", "Updating...");
}

// The wait panel's steps.
inline QString readingStep()
{
    return QCoreApplication::translate("ConfigMessages", "Reading the configuration");
}
inline QString loggingOutStep()
{
    return QCoreApplication::translate("ConfigMessages", "Logging out");
}
inline QString sendingStep()
{
    return QCoreApplication::translate("ConfigMessages", "Sending the update");
}
inline QString restartingStep()
{
    return QCoreApplication::translate("ConfigMessages", "Restarting the controller");
}
inline QString waitingRestartStep()
{
    return QCoreApplication::translate("ConfigMessages", "Waiting for the controller to restart");
}

// The two blanks at the start belong to the text, so a caller that appends it needs no separator,
// and a translation has to keep them.
inline QString dhcpAssigned()
{
    return QCoreApplication::translate("ConfigMessages", "  (Assigned by DHCP)");
}
inline QString dhcpStatic()
{
    return QCoreApplication::translate("ConfigMessages", "  (Static)");
}

} // namespace ConfigMessages
