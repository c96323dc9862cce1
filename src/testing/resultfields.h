#pragma once

#include <QString>

// The four values of a reply to a status, irrigate or reset command on
// "result.cgi". Every field is a short text; a key missing from the reply
// leaves its default.
//
// Decoding: each key ("cs:", "os:", "rz:", "ri:") is searched from the start
// of the reply, case-sensitively; its value is the (up to) two characters
// that begin one character after the colon (the controllers put one blank
// there). Values are compared with the codes exactly.
struct ResultFields
{
    QString cs = QStringLiteral("?"); // command status: "OK" when the command was accepted
    QString os = QStringLiteral("?"); // operating status: "RD" idle, "WT" or "BZ" running
    QString rz = QStringLiteral("?"); // result of the last cycle: "OK", "RN", "SH", "NC"
    QString ri = QStringLiteral("0"); // relay being run, counted from 0

    static ResultFields decode(const QString &reply);

    // cs is "OK".
    bool accepted() const;
    // os is "WT" or "BZ"; anything else (a missing key too) counts as no cycle.
    bool cycleRunning() const;
    // The relay shown as running, counted from 1: the leading number of ri
    // plus 1, except that 9 is shown as 8 (the controller reports 8 once the
    // last relay is done). A non-numeric ri counts as 0.
    int currentRelay() const;

    // What the test windows show for each field.
    QString commandStatusText() const { return cs; }
    // "No", "Yes (WT)" or "Yes (BZ)"; an empty text for any other os, which
    // leaves the indicator as it was.
    QString activeText() const;
    // "Complete", "Rain", "Short" for "OK", "RN", "SH"; any other value as it is.
    QString resultText() const;
};
