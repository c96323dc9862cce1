#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>

struct DeviceSession;

// The three commands of "result.cgi" that run an irrigation cycle on a
// controller (status, irrigate, reset), the relay-time string that carries
// the on-times of an irrigate, and the elapsed time of a running cycle.
// Replies are decoded with ResultFields.
namespace IrrigationCommands {

inline const QString resultResource = QStringLiteral("result.cgi");

// "http://" + address + ":" + port + "/result.cgi?lu=admin&lp=" + password,
// then the command. The password goes through DeviceProtocol::queryValue;
// an empty password is sent empty.
QString statusUrl(const DeviceSession &session); // ... "&xs"
QString resetUrl(const DeviceSession &session); // ... "&xr"
QString irrigateUrl(const DeviceSession &session, const QString &relayTimes); // ... "&xi=" + relayTimes

// The outcome of building the relay-time string from the eight on-time
// entries (relay 1 first) and the unit.
struct RelayTimeCheck
{
    enum Outcome {
        Ready, // relayTimeString holds the string to send
        TotalZero, // the entries add up to 0: nothing is sent
        OverMaximum, // minutes, and relay overRelay + 1 is over 30: nothing is sent
    };
    Outcome outcome = Ready;
    int overRelay = -1; // index 0 to 7 of the first entry over 30 minutes
    QString relayTimeString;
};

// The longest on-time in minutes that an irrigate may carry; an entry over it
// is replaced by this text.
inline constexpr int maximumMinutes = 30;
inline const QString maximumMinutesText = QStringLiteral("30");

// Checks the entries and builds "UNIT:T1:...:T8": unit "0" for minutes,
// "255" for seconds; each time is its entry trimmed of blanks as typed ("05"
// stays "05"), "0" when empty. An entry's value is the number it starts with.
// The total (rounded after each addition, halves to even) must be over 0;
// with minutes, every entry must be at most 30.
RelayTimeCheck buildRelayTimeString(const std::array<QString, 8> &entries, bool seconds);

// An on-time entry as the test window takes it: one or two decimal digits,
// or empty.
bool isOnTimeEntry(const QString &text);

// Minutes and seconds of a running cycle, from two monotonic readings in
// milliseconds: the elapsed time is rounded to whole seconds (halves to
// even) and never negative.
struct ElapsedTime
{
    qint64 minutes = 0;
    qint64 seconds = 0;
};
ElapsedTime elapsedTime(qint64 startMs, qint64 nowMs);

// Messages of the command set.
inline QString checkTitle()
{
    return QCoreApplication::translate("IrrigationCommands", "Verdaline Test");
}
inline QString totalZeroMessage()
{
    return QCoreApplication::translate(
        "IrrigationCommands", "Total Relay Minutes/Seconds Must Be Greater than Zero");
}
inline QString overMaximumMessage()
{
    return QCoreApplication::translate(
        "IrrigationCommands", "Relay On-Time is limited to a Maximum of 30 Minutes in this Program.");
}

// The wait panel's steps of the status and reset commands.
inline QString statusStep()
{
    return QCoreApplication::translate("IrrigationCommands", "Asking the irrigation status");
}
inline QString resetStep()
{
    return QCoreApplication::translate("IrrigationCommands", "Stopping the irrigation");
}

// A command whose request failed: the time-out, or any other failure by its
// number.
QString requestFailureMessage(int error);

} // namespace IrrigationCommands
