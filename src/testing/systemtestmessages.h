#pragma once

#include <QString>

// The texts of the system test window, in one place. Log entries carry their
// own line ends (CRLF) exactly where the log shows them.
namespace SystemTestMessages {

inline const QString crlf = QStringLiteral("\r\n");

inline const QString caption = QStringLiteral("SystemTest");
inline const QString instructions = QStringLiteral("This procedure will test for complete cycle operation.  ")
    + QStringLiteral("Valves should be connected, water should be off (")
    + QStringLiteral(
        "shut off manually at valve). Set Operating Mode to LOCAL.  This test is not normally required.");

inline QString deviceLabel(const QString &name, const QString &ip, qint32 port)
{
    return name + QStringLiteral("  (") + ip + QLatin1Char(':') + QString::number(port) + QLatin1Char(')');
}

// Message boxes (exclamation icon, OK, "Verdaline Admin").
inline const QString badZones
    = QStringLiteral("Can't Proceed.  Please enter the number of zones to test (1 to 8)");
inline const QString badCycles = QStringLiteral("Can't Proceed.  Please enter a cycle count (1 to 80)");

// Status line.
inline const QString notStarted = QStringLiteral("Not Started");
inline const QString notReady = QStringLiteral("Controller is not Ready for a command");
inline const QString statusGivenUp = QStringLiteral("Error sending status command. Stopped");
inline const QString complete = QStringLiteral("Test Complete");
inline const QString stoppedByUser = QStringLiteral("Test stopped by User. ");
// Each number is written with one blank before it.
inline QString running(int cycle, int cycles)
{
    return QStringLiteral("Currently Running cyle ") + QLatin1Char(' ') + QString::number(cycle)
        + QStringLiteral(" out of ") + QLatin1Char(' ') + QString::number(cycles);
}

// Log entries.
inline QString commandSent(const QString &command)
{
    return QStringLiteral("Command sent:  ") + command + QStringLiteral(" ... ");
}
inline QString irrigateRefused(const QString &cs)
{
    return QStringLiteral("WARNING Irrigate Command Not Sent, Result:  ") + cs + QStringLiteral(" ... ");
}
// What stands where the refused command status would: the error number of a
// request that got no reply at all.
inline QString noReply(int error)
{
    return QStringLiteral("Error= ") + QString::number(error) + QLatin1Char(' ');
}
inline QString initialStatusRefused(const QString &csOrError)
{
    return QStringLiteral("Initial Status Command not accepted..") + csOrError + QStringLiteral("Retrying..")
        + crlf;
}
inline QString statusRefused(const QString &csOrError)
{
    return QStringLiteral("Status Command not accepted..") + csOrError + QStringLiteral("Retrying..") + crlf;
}
inline QString cycleNotFinished(const QString &os)
{
    return QStringLiteral("Cycle not yet finished, Operating Status: ") + os + crlf;
}
inline QString commandResult(const QString &description)
{
    return QStringLiteral("Command Result: ") + description + crlf;
}
inline const QString resultRain = QStringLiteral("Rain");
inline const QString resultShort = QStringLiteral("Short");
inline const QString resultComplete = QStringLiteral("Complete");
inline const QString resultReset = QStringLiteral("NC - WARNING - Possible reset detected");

inline const QString statusGivenUpLog
    = QStringLiteral("Error sending status commands.  Test was stopped ") + crlf;
inline QString completeWithResets(int resets)
{
    return QStringLiteral("Test Complete.  ++ ALERT ++ Number of Resets encountered: ") + QLatin1Char(' ')
        + QString::number(resets) + crlf;
}
inline const QString completeNoResets
    = QStringLiteral("Test Complete.  No Resets.  All cycles finished. ") + crlf;
inline const QString cancelled = crlf + QStringLiteral("Cancel Button Clicked. Test Stopped.");

} // namespace SystemTestMessages
