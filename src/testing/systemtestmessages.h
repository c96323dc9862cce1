#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of the system test window, in one place. Log entries carry their
// own line ends (CRLF) exactly where the log shows them.
namespace SystemTestMessages {

inline const QString crlf = QStringLiteral("\r\n");

inline QString caption()
{
    return QCoreApplication::translate("SystemTestMessages", "SystemTest");
}
inline QString instructions()
{
    return QCoreApplication::translate("SystemTestMessages",
        "This procedure will test for complete cycle operation.  "
        "Valves should be connected, water should be off ("
        "shut off manually at valve). Set Operating Mode to LOCAL.  This test is not normally required.");
}

inline QString deviceLabel(const QString &name, const QString &ip, qint32 port)
{
    return name + QStringLiteral("  (") + ip + QLatin1Char(':') + QString::number(port) + QLatin1Char(')');
}

// Message boxes (exclamation icon, OK, "Verdaline Admin").
inline QString badZones()
{
    return QCoreApplication::translate(
        "SystemTestMessages", "Can't Proceed.  Please enter the number of zones to test (1 to 8)");
}
inline QString badCycles()
{
    return QCoreApplication::translate(
        "SystemTestMessages", "Can't Proceed.  Please enter a cycle count (1 to 80)");
}

// The log of a window just opened.
inline QString waiting()
{
    return QCoreApplication::translate("SystemTestMessages", "Waiting...");
}

// The wait panel's step for the irrigate of a cycle.
inline QString irrigateStep(int cycle)
{
    return QCoreApplication::translate("SystemTestMessages", "Starting irrigation cycle %1").arg(cycle);
}

// Status line.
inline QString notStarted()
{
    return QCoreApplication::translate("SystemTestMessages", "Not Started");
}
inline QString notReady()
{
    return QCoreApplication::translate("SystemTestMessages", "Controller is not Ready for a command");
}
inline QString statusGivenUp()
{
    return QCoreApplication::translate("SystemTestMessages", "Error sending status command. Stopped");
}
inline QString complete()
{
    return QCoreApplication::translate("SystemTestMessages", "Test Complete");
}
inline QString stoppedByUser()
{
    return QCoreApplication::translate("SystemTestMessages", "Test stopped by User. ");
}
// Each number is written with one blank before it.
inline QString running(int cycle, int cycles)
{
    return QCoreApplication::translate("SystemTestMessages", "Currently Running cyle ") + QLatin1Char(' ')
        + QString::number(cycle) + QCoreApplication::translate("SystemTestMessages", " out of ")
        + QLatin1Char(' ') + QString::number(cycles);
}

// Log entries.
// What stands after the command or result of an irrigate entry.
inline QString dots()
{
    return QCoreApplication::translate("SystemTestMessages", " ... ");
}
inline QString commandSent(const QString &command)
{
    return QCoreApplication::translate("SystemTestMessages", "Command sent:  ") + command + dots();
}
inline QString irrigateRefused(const QString &cs)
{
    return QCoreApplication::translate("SystemTestMessages", "WARNING Irrigate Command Not Sent, Result:  ")
        + cs + dots();
}
// What stands where the refused command status would: the error number of a
// request that got no reply at all.
inline QString noReply(int error)
{
    return QCoreApplication::translate("SystemTestMessages", "Error= ") + QString::number(error)
        + QLatin1Char(' ');
}
// What ends the entry of a status request that was not accepted.
inline QString retrying()
{
    return QCoreApplication::translate("SystemTestMessages", "Retrying..") + crlf;
}
inline QString initialStatusRefused(const QString &csOrError)
{
    return QCoreApplication::translate("SystemTestMessages", "Initial Status Command not accepted..")
        + csOrError + retrying();
}
inline QString statusRefused(const QString &csOrError)
{
    return QCoreApplication::translate("SystemTestMessages", "Status Command not accepted..") + csOrError
        + retrying();
}
inline QString cycleNotFinished(const QString &os)
{
    return QCoreApplication::translate("SystemTestMessages", "Cycle not yet finished, Operating Status: ")
        + os + crlf;
}
inline QString commandResult(const QString &description)
{
    return QCoreApplication::translate("SystemTestMessages", "Command Result: ") + description + crlf;
}
// The result of a cycle reads as the controller test shows it
// (ResultFields::resultText), but for this one.
inline QString resultReset()
{
    return QCoreApplication::translate("SystemTestMessages", "NC - WARNING - Possible reset detected");
}

inline QString statusGivenUpLog()
{
    return QCoreApplication::translate(
               "SystemTestMessages", "Error sending status commands.  Test was stopped ")
        + crlf;
}
inline QString completeWithResets(int resets)
{
    return QCoreApplication::translate(
               "SystemTestMessages", "Test Complete.  ++ ALERT ++ Number of Resets encountered: ")
        + QLatin1Char(' ') + QString::number(resets) + crlf;
}
inline QString completeNoResets()
{
    return QCoreApplication::translate(
               "SystemTestMessages", "Test Complete.  No Resets.  All cycles finished. ")
        + crlf;
}
inline QString cancelled()
{
    return crlf + QCoreApplication::translate("SystemTestMessages", "Cancel Button Clicked. Test Stopped.");
}

} // namespace SystemTestMessages
