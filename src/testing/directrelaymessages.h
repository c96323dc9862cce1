/*
 * Supplies the wording of the direct relay test as functions, so each text is translated when it
 * is asked for and follows the translator installed at that moment. The English text together with
 * the context "DirectRelayMessages" is the key of the translation; changing either loses the
 * existing translations.
 */
#pragma once

#include "common/commonmessages.h"

#include <QCoreApplication>
#include <QString>

// The texts of the direct relay test window.
namespace DirectRelayMessages {

inline QString instructions()
{
    // The adjacent literals form one string and one translation key, so the spaces at their ends
    // count.
    return QCoreApplication::translate("DirectRelayMessages",
        "To update Verdaline relays: click the radio buttons to select the desired state "
        "and then click the Update button.  The indicators will reflect "
        "actual relay state when the update command has completed.  "
        "A green indicator signifies that the corresponding relay is ON (active/closed).");
}

inline QString warning()
{
    // The line break is part of the key too, and splits the label into two lines.
    return QCoreApplication::translate("DirectRelayMessages",
        "WARNING: ACTIVATE MAX of 4 Relays on controllers with Serial number below 600."
        "\r\n"
        "Direct relay mode is intended for custom control applications.  See API for interface.");
}

inline QString notSupported()
{
    // Shown when the support probe's reply contains "not found".
    return QCoreApplication::translate(
        "DirectRelayMessages", "The firmware in this controller does not support this function.");
}

using CommonMessages::unexpectedError;

// The wait panel's steps; relay counts from 1.
inline QString switchingRelayStep(int relay)
{
    // The number goes in after the translation, so a translated text can place %1 where it needs
    // it. Callers holding an index from 0 add 1: index 7 reads "Switching relay 8".
    return QCoreApplication::translate("DirectRelayMessages", "Switching relay %1").arg(relay);
}
inline QString switchingStep()
{
    // For a switch request not tied to one relay.
    return QCoreApplication::translate("DirectRelayMessages", "Switching the relays");
}
inline QString statusStep()
{
    // Used for both the support probe and a later status request, as they send the same string.
    return QCoreApplication::translate("DirectRelayMessages", "Asking the relay status");
}

// What a screen reader names a relay's options and indicator.
inline QString relayOnName(int relay)
{
    return QCoreApplication::translate("DirectRelayMessages", "Relay %1 ON").arg(relay);
}
inline QString relayOffName(int relay)
{
    return QCoreApplication::translate("DirectRelayMessages", "Relay %1 OFF").arg(relay);
}
inline QString relayName(int relay)
{
    return QCoreApplication::translate("DirectRelayMessages", "Relay %1").arg(relay);
}

// The pictures' tool tips.
inline QString busyTip()
{
    return QCoreApplication::translate("DirectRelayMessages", "Busy with an irrigation cycle");
}
inline QString wetTip()
{
    return QCoreApplication::translate("DirectRelayMessages", "Rain input: wet");
}
inline QString dryTip()
{
    return QCoreApplication::translate("DirectRelayMessages", "Rain input: dry");
}

} // namespace DirectRelayMessages
