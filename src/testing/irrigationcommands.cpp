/*
 * Builds the result.cgi request URLs, turns eight typed on-times into the time list of an
 * irrigate, and measures how long a cycle has run. The functions keep no state.
 * buildRelayTimeString makes the text that irrigateUrl escapes and appends, so its outcome has to
 * be checked first: relayTimeString is filled in only for Ready.
 */
#include "testing/irrigationcommands.h"

#include "common/commonmessages.h"
#include "common/textrules.h"
#include "device/deviceprotocol.h"
#include "state/devicesession.h"
#include "platform/httpoutcome.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace IrrigationCommands {

namespace {

    QString commandUrl(const DeviceSession &session, const QString &suffix)
    {
        return DeviceProtocol::commandUrl(session, resultResource) + suffix;
    }

} // namespace

QString statusUrl(const DeviceSession &session)
{
    return commandUrl(session, QStringLiteral("&xs"));
}

QString resetUrl(const DeviceSession &session)
{
    return commandUrl(session, QStringLiteral("&xr"));
}

QString irrigateUrl(const DeviceSession &session, const QString &relayTimes)
{
    return commandUrl(session, QStringLiteral("&xi=") + DeviceProtocol::queryValue(relayTimes));
}

RelayTimeCheck buildRelayTimeString(const std::array<QString, 8> &entries, bool seconds)
{
    RelayTimeCheck check;

    // The running total is a 16-bit number.
    constexpr double lo = std::numeric_limits<qint16>::min();
    constexpr double hi = std::numeric_limits<qint16>::max();
    double total = 0;
    // Rounding happens at each step, not at the end: with 0.5 in all eight entries the total goes
    // back to 0 each time and the outcome is TotalZero.
    for (const QString &entry : entries)
        total = std::clamp(
            std::nearbyint(total + TextRules::leadingNumber(TextRules::trimBlanks(entry))), lo, hi);
    if (total == 0) {
        check.outcome = RelayTimeCheck::TotalZero;
        return check;
    }

    if (!seconds) {
        // Stops at the first entry over the limit: "30" then "31" gives overRelay 1, which is
        // relay 2. Seconds skip this check.
        for (int i = 0; i < int(entries.size()); ++i) {
            if (TextRules::leadingNumber(TextRules::trimBlanks(entries[i])) > maximumMinutes) {
                check.outcome = RelayTimeCheck::OverMaximum;
                check.overRelay = i;
                return check;
            }
        }
    }

    // Seconds with "05", "", "10" and five empty entries give "255:05:0:10:0:0:0:0:0".
    QString text = seconds ? QStringLiteral("255") : QStringLiteral("0");
    for (const QString &entry : entries) {
        const QString trimmed = TextRules::trimBlanks(entry);
        text += QLatin1Char(':') + (trimmed.isEmpty() ? QStringLiteral("0") : trimmed);
    }
    check.relayTimeString = text;
    return check;
}

bool isOnTimeEntry(const QString &text)
{
    if (text.size() > 2)
        return false;
    for (const QChar c : text) {
        // The explicit range admits ASCII digits only; QChar::isDigit would also accept digits of
        // other scripts.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

ElapsedTime elapsedTime(qint64 startMs, qint64 nowMs)
{
    const qint64 ms = std::max<qint64>(0, nowMs - startMs);
    // Rounding comes before the split, so the seconds stay below 60: 59600 ms becomes 60 s, hence
    // 1 minute 0 seconds. 2500 ms gives 2 s, 3500 ms gives 4 s.
    qint64 whole = ms / 1000;
    const qint64 rest = ms % 1000;
    if (rest > 500 || (rest == 500 && whole % 2 == 1))
        ++whole;
    return ElapsedTime { whole / 60, whole % 60 };
}

QString requestFailureMessage(int error)
{
    if (error == HttpOutcome::TimeoutError)
        return QCoreApplication::translate(
                   "IrrigationCommands", "An Unexpected Timeout Occurred.  Check controller. Error= ")
            + QString::number(error);
    return CommonMessages::unexpectedError(error);
}

} // namespace IrrigationCommands
