// Every text the program shows, area by area, against its literal: a text
// changed by accident (a blank lost, a word corrected) fails here. The texts
// several areas share are defined once and read alike from each of them.
#include "app/mainwindowmessages.h"
#include "common/commonmessages.h"
#include "config/configmessages.h"
#include "config/configprintout.h"
#include "config/passwordmessages.h"
#include "device/loginmessages.h"
#include "fakes.h"
#include "remote/remotemessages.h"
#include "service/servicemessages.h"
#include "state/configsnapshot.h"
#include "state/devicesession.h"
#include "testing/controllertestmessages.h"
#include "testing/directrelaymessages.h"
#include "testing/irrigationcommands.h"
#include "testing/resultfields.h"
#include "testing/systemtestmessages.h"

#include <QtTest>

namespace {

// Sets the result code alone and leaves the other fields at their defaults. The rows below trace
// it: "OK" gives "Complete", "RN" gives "Rain" and "SH" gives "Short".
QString resultText(const char *rz)
{
    ResultFields fields;
    fields.rz = QString::fromLatin1(rz);
    return fields.resultText();
}

// The counterpart of resultText() for the operating status. "RD" gives "No", while "WT" and "BZ"
// give "Yes" with the code itself in parentheses, as in "Yes (WT)".
QString activeText(const char *os)
{
    ResultFields fields;
    fields.os = QString::fromLatin1(os);
    return fields.activeText();
}

// The printed labels, each with an empty value.
QStringList printedLabels()
{
    // The page is built from a default session and snapshot, empty strings and a null date, since
    // just the labels are read here. page() therefore has to cope with such input and still return
    // all its lines; a line left out because its value is empty would shorten the list and fail
    // the labels row.
    const ConfigPrintout::Page page
        = ConfigPrintout::page(DeviceSession(), ConfigSnapshot(), QString(), QString(), QDateTime());
    // The order is date, time, then the identity lines and then the network lines, and the
    // expected string of the labels row follows it. Looping over pointers avoids copying the two
    // lists; they point into page, which lives until the function returns.
    QStringList labels { page.date.label, page.time.label };
    for (const QList<ConfigPrintout::Line> *lines : { &page.identity, &page.network }) {
        for (const ConfigPrintout::Line &line : *lines)
            labels << line.label;
    }
    return labels;
}

} // namespace

// Holds a single test function driven by a table, so a new text needs one more row and no new
// slot. QtTest goes on with the next row after a failure, so one run reports all the texts that
// differ.
class tst_Texts : public QObject
{
    Q_OBJECT

private slots:
    void literal_data();
    void literal();
};

// Builds the whole table before the first comparison: the message functions are called here with
// sample arguments, and their results are stored beside the literals. A row name starts with its
// area, so a failure points to the messages concerned. Samples such as 35762 or "Garden" show
// where an argument lands in the sentence.
void tst_Texts::literal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");
    const auto row = [](const char *name, const QString &text, const char *literal) {
        QTest::newRow(name) << text << QString::fromUtf8(literal);
    };

    // Shared by several areas.
    const char *const unexpected = "An Unexpected Error Occurred while Updating. Error= 35762";
    row("shared: title", CommonMessages::programTitle(), "Verdaline Admin");
    row(
        "shared: message box title",
        [] {
            // message() gets a text and a kind but no title, so what is recorded is the title the
            // prompt supplies by itself. value(0) gives a default entry when nothing was recorded,
            // so a lost message ends in an empty title and a failed row instead of an out-of-range
            // access.
            RecordingPrompt prompt;
            prompt.message(QStringLiteral("x"), Prompt::Information);
            return prompt.shown.value(0).title;
        }(),
        "Verdaline Admin");
    row("shared: password refused", CommonMessages::passwordRefused(), "Password Not Accepted.");
    // The number closes the fixed sentence: 35762 gives "Error= 35762". Six rows compare with the
    // same constant, from the shared, configuration, password, controller test, direct relay and
    // host test areas, so rewording one area's message alone fails that area's row.
    row("shared: unexpected error", CommonMessages::unexpectedError(35762), unexpected);

    // Configuration.
    row("configuration: no response", ConfigMessages::noResponse(),
        "No Response from Selected Device.  Check Device IP Address. Re-broadcast");
    row("configuration: password refused", ConfigMessages::passwordRefused(), "Password Not Accepted.");
    row("configuration: refused at update", ConfigMessages::passwordRefusedAtUpdate(),
        "Password Not Accepted. Try again, or try Power-cycling the Device.");
    row("configuration: unexpected error", ConfigMessages::unexpectedError(35762), unexpected);
    row("configuration: invalid name", ConfigMessages::invalidName(),
        "Device Name contains Invalid Character(s).  Use only Alphanumeric and _ - .");
    row("configuration: invalid port", ConfigMessages::invalidPort(), "HTTP Port not a Valid Port Number.");
    row("configuration: invalid address", ConfigMessages::invalidIp(),
        "An IP Address Field is Invalid.  Max field value is 255.");
    row("configuration: invalid mask", ConfigMessages::invalidMask(),
        "A Network Mask Field is Invalid.  Max field value is 255.");
    row("configuration: invalid gateway", ConfigMessages::invalidGateway(),
        "A Gateway Address Field is Invalid.  Max field value is 255.");
    row("configuration: invalid DNS", ConfigMessages::invalidDns(),
        "A DNS Address Field is Invalid.  Max field value is 255.");
    row("configuration: update complete", ConfigMessages::updateComplete(), "Update Complete.");
    row("configuration: update complete, reset", ConfigMessages::updateCompleteReset(),
        "Update Complete.  Device Has Been Reset to Assume New Configuration.");
    // The path comes first and the reason second. Both are strings, so swapped arguments would
    // still compile; with "/d/OBAdmin.dat" and "Disk full" the swap would show as a different
    // sentence. The reason closes the text and no period is added.
    row("configuration: settings not saved",
        ConfigMessages::settingsNotSaved(QStringLiteral("/d/OBAdmin.dat"), QStringLiteral("Disk full")),
        "The settings file /d/OBAdmin.dat could not be saved: Disk full");
    row("configuration: resetting", ConfigMessages::resetting(), "Resetting...");
    row("configuration: updating", ConfigMessages::updating(), "Updating...");
    row("configuration: reading step", ConfigMessages::readingStep(), "Reading the configuration");
    row("configuration: logging out step", ConfigMessages::loggingOutStep(), "Logging out");
    row("configuration: sending step", ConfigMessages::sendingStep(), "Sending the update");
    row("configuration: restarting step", ConfigMessages::restartingStep(), "Restarting the controller");
    row("configuration: waiting step", ConfigMessages::waitingRestartStep(),
        "Waiting for the controller to restart");
    // Both DHCP notes begin with two blanks that are part of the text and keep them apart from
    // anything they are appended to.
    row("configuration: DHCP assigned", ConfigMessages::dhcpAssigned(), "  (Assigned by DHCP)");
    row("configuration: static", ConfigMessages::dhcpStatic(), "  (Static)");

    // Login.
    row("login: no response", LoginMessages::noResponse(),
        "No Response from Selected Device.  Check Device. Re-broadcast");
    row("login: password refused", LoginMessages::passwordRefused(), "Password Not Accepted.");
    row("login: default password", LoginMessages::defaultPasswordHint(), "The default password is: ");
    row("login: step", LoginMessages::loggingIn(), "Logging in");
    // With a reason, the number is followed by two blanks and the reason in parentheses: 35762 and
    // "refused" give "Error= 35762  (refused)". With an empty reason, as in the next row, the text
    // ends right after the number, with no empty parentheses and no blanks left over.
    row("login: transport failure", LoginMessages::transportFailure(35762, QStringLiteral("refused")),
        "Could Not Connect to the Selected Device. Error= 35762  (refused)");
    row("login: transport failure, no words", LoginMessages::transportFailure(35769, QString()),
        "Could Not Connect to the Selected Device. Error= 35769");

    // Password.
    row("password: caption", PasswordMessages::caption(), "Change Password");
    row("password: title", PasswordMessages::title(), "Obrin Password Update");
    row("password: empty", PasswordMessages::empty(), "Password Must Contain at Least One Character.");
    row("password: not alphanumeric", PasswordMessages::notAlphanumeric(),
        "Only alphanumeric characters are allowed. Please Re-enter.");
    row("password: not equal", PasswordMessages::notEqual(), "Password Fields Not Equal. Please Re-enter.");
    row("password: step", PasswordMessages::changingStep(), "Changing the password");
    row("password: changed", PasswordMessages::changed(), "The Device Password has been Changed.");
    // The device already has the new password in this case, and the failure concerns the settings
    // file alone. The text therefore opens like the success message above and then names what was
    // not done.
    row("password: changed, not saved", PasswordMessages::changedNotSaved(),
        "The Device Password has been Changed, but it could not be Saved in the Settings File.");
    row("password: refused", PasswordMessages::refused(), "Password Not Accepted.");
    row("password: unexpected error", PasswordMessages::unexpectedError(35762), unexpected);

    // Printout.
    row("printout: title", ConfigPrintout::title(), "Obrin Server Configuration");
    row("printout: subtitle", ConfigPrintout::subtitle(), "Verdaline 8");
    row("printout: document name", ConfigPrintout::documentName(QStringLiteral("Garden")),
        "Garden configuration");
    row("printout: printer problem", ConfigPrintout::printerProblem(),
        "Printer Problem Detected. Check to Ensure Printer is Ready.");
    row("printout: local mode", ConfigPrintout::modeText(QStringLiteral("L")), "(L) Local Mode");
    row("printout: polling mode", ConfigPrintout::modeText(QStringLiteral("P")), "(P) Polling Mode");
    row("printout: direct mode", ConfigPrintout::modeText(QStringLiteral("S")),
        "(S) Service Initiated Direct Mode");
    row("printout: DHCP active", ConfigPrintout::dhcpText(QStringLiteral("1")), "Active");
    row("printout: DHCP not active", ConfigPrintout::dhcpText(QStringLiteral("0")), "Not Active");
    // One row covers all 18 labels, so their order and number are fixed along with their words:
    // moving, adding or dropping a printed line fails it. The two blanks that end each label are
    // compared too, including those at the very end of the string.
    row("printout: labels", printedLabels().join(QLatin1Char('|')),
        "Date:  |Time:  |Device Name:  |Device Type:  |MAC Address:  |Scheduling Service URL/Address:  |"
        "Scheduling Service Account Number:  |Operating Mode:  |DHCP Status:  |Current IP Address:  |"
        "Default/Static IP Address:  |Default/Static Net Mask:  |Gateway Address:  |DNS Address:  |"
        "HTTP Port:  |Device Password:  |Network Stack Version:  |Application Version:  ");

    // Controller test, its command set and its relay names window.
    using namespace ControllerTestMessages;
    // The using directive above holds to the end of the function, so unqualified names such as
    // running() and status() are the controller test's. The later areas go through an alias, as in
    // St::running(2, 80), which keeps functions of equal name apart.
    row("controller test: minutes", minutesOn(), "Minutes On");
    row("controller test: seconds", secondsOn(), "Seconds On");
    row("controller test: none sent", noneSent(), "None sent");
    row("controller test: no", no(), "No");
    row("controller test: yes", yes(), "Yes");
    row("controller test: status", status(), "Status");
    row("controller test: irrigate", irrigate(), "Irrigate");
    row("controller test: reset", reset(), "Reset");
    row("controller test: running", running(), "Running...");
    row("controller test: reset by user", resetByUser(), "Reset by User");
    row("controller test: names not saved", namesNotSaved(), "Problem Occured.  Relay Names Not Saved");
    row("controller test: times saved", timesSaved(), "Time Values Have Been Saved");
    row("controller test: times not saved", timesNotSaved(), "Problem Occured.  Values Not Saved");
    row("controller test: elapsed", elapsedBeforeMinutes(), "  Elapsed Time:  Mins:");
    // The relay number is printed as given, with no shift from a zero-based index: 3 gives "Relay
    // 3:". A caller counting from zero has to add one.
    row("controller test: relay caption", relayCaption(3), "Relay 3:");
    row("controller test: irrigate step", irrigateStep(), "Starting the irrigation");
    // Adjacent string pieces are joined with nothing between them, so the blank before a closing
    // quote, as in "Name the ", is part of the text. Rewrapping a long literal must keep it, or
    // two words run together and the row fails.
    row("controller test: relay names info", relayNamesInfo(),
        "Relay 1 is located next to the network connector on the Verdaline enclosure.  Tip: Name the "
        "Relays after the area being irrigated.  If a relay is not being used, enter NC for the name.");
    row("controller test: comma refused", commaRefused(),
        "The comma character (,) is not Allowed within a Relay Name.  Please Remove Commas and try Again.");
    row("controller test: check title", IrrigationCommands::checkTitle(), "Verdaline Test");
    row("controller test: total zero", IrrigationCommands::totalZeroMessage(),
        "Total Relay Minutes/Seconds Must Be Greater than Zero");
    row("controller test: over maximum", IrrigationCommands::overMaximumMessage(),
        "Relay On-Time is limited to a Maximum of 30 Minutes in this Program.");
    row("controller test: status step", IrrigationCommands::statusStep(), "Asking the irrigation status");
    row("controller test: reset step", IrrigationCommands::resetStep(), "Stopping the irrigation");
    // The failure number picks the sentence: 35761 gives the time-out text with advice to check
    // the controller, 35762 the shared unexpected error. The two rows fix this choice as well as
    // the words.
    row("controller test: time-out", IrrigationCommands::requestFailureMessage(35761),
        "An Unexpected Timeout Occurred.  Check controller. Error= 35761");
    row("controller test: other failure", IrrigationCommands::requestFailureMessage(35762), unexpected);
    row("controller test: idle", activeText("RD"), "No");
    row("controller test: waiting", activeText("WT"), "Yes (WT)");
    row("controller test: busy", activeText("BZ"), "Yes (BZ)");
    row("controller test: complete", resultText("OK"), "Complete");
    row("controller test: rain", resultText("RN"), "Rain");
    row("controller test: short", resultText("SH"), "Short");

    // System test.
    namespace St = SystemTestMessages;
    row("system test: caption", St::caption(), "SystemTest");
    row("system test: instructions", St::instructions(),
        "This procedure will test for complete cycle operation.  Valves should be connected, water "
        "should be off (shut off manually at valve). Set Operating Mode to LOCAL.  This test is not "
        "normally required.");
    row("system test: device", St::deviceLabel(QStringLiteral("Garden"), QStringLiteral("198.18.0.11"), 80),
        "Garden  (198.18.0.11:80)");
    // The limits, 1 to 8 zones here and 1 to 80 cycles in the next row, are part of the compared
    // words, and the functions take no argument for them. Changing a limit shown to the user means
    // changing the literal too.
    row("system test: bad zones", St::badZones(),
        "Can't Proceed.  Please enter the number of zones to test (1 to 8)");
    row("system test: bad cycles", St::badCycles(), "Can't Proceed.  Please enter a cycle count (1 to 80)");
    row("system test: waiting", St::waiting(), "Waiting...");
    row("system test: irrigate step", St::irrigateStep(7), "Starting irrigation cycle 7");
    row("system test: not started", St::notStarted(), "Not Started");
    row("system test: not ready", St::notReady(), "Controller is not Ready for a command");
    row("system test: given up", St::statusGivenUp(), "Error sending status command. Stopped");
    row("system test: complete", St::complete(), "Test Complete");
    row("system test: stopped", St::stoppedByUser(), "Test stopped by User. ");
    row("system test: running", St::running(2, 80), "Currently Running cyle  2 out of  80");
    // Ends in " ... " and not in a line break, unlike the result texts below, so text appended
    // next continues on the same line.
    row("system test: command sent", St::commandSent(QStringLiteral("255:5:0")),
        "Command sent:  255:5:0 ... ");
    row("system test: irrigate refused", St::irrigateRefused(QStringLiteral("NO")),
        "WARNING Irrigate Command Not Sent, Result:  NO ... ");
    // Checks two functions in one row: noReply(35761) supplies the part with "Error= 35761", and
    // initialStatusRefused() places it inside its own sentence.
    row("system test: first status refused", St::initialStatusRefused(St::noReply(35761)),
        "Initial Status Command not accepted..Error= 35761 Retrying..\r\n");
    row("system test: status refused", St::statusRefused(QStringLiteral("NO")),
        "Status Command not accepted..NORetrying..\r\n");
    row("system test: cycle not finished", St::cycleNotFinished(QStringLiteral("WT")),
        "Cycle not yet finished, Operating Status: WT\r\n");
    // The argument is put together here: resultText("RN") gives "Rain", " (3)" is added, and the
    // line becomes "Command Result: Rain (3)" with CR LF. A change to the word for RN therefore
    // fails this row as well as the one for rain above.
    row("system test: result", St::commandResult(resultText("RN") + QStringLiteral(" (3)")),
        "Command Result: Rain (3)\r\n");
    row("system test: reset result", St::resultReset(), "NC - WARNING - Possible reset detected");
    row("system test: given up, log", St::statusGivenUpLog(),
        "Error sending status commands.  Test was stopped \r\n");
    row("system test: resets", St::completeWithResets(2),
        "Test Complete.  ++ ALERT ++ Number of Resets encountered:  2\r\n");
    row("system test: no resets", St::completeNoResets(),
        "Test Complete.  No Resets.  All cycles finished. \r\n");
    // Starts with CR LF instead of ending with it, so it opens a new line even when the text
    // before it, such as the one for a command sent, left its line open.
    row("system test: cancelled", St::cancelled(), "\r\nCancel Button Clicked. Test Stopped.");

    // Direct relay test.
    namespace Dr = DirectRelayMessages;
    row("direct relay: instructions", Dr::instructions(),
        "To update Verdaline relays: click the radio buttons to select the desired state and then click "
        "the Update button.  The indicators will reflect actual relay state when the update command has "
        "completed.  A green indicator signifies that the corresponding relay is ON (active/closed).");
    row("direct relay: warning", Dr::warning(),
        "WARNING: ACTIVATE MAX of 4 Relays on controllers with Serial number below 600.\r\nDirect relay "
        "mode is intended for custom control applications.  See API for interface.");
    row("direct relay: not supported", Dr::notSupported(),
        "The firmware in this controller does not support this function.");
    row("direct relay: unexpected error", Dr::unexpectedError(35762), unexpected);
    row("direct relay: switching one", Dr::switchingRelayStep(4), "Switching relay 4");
    row("direct relay: switching", Dr::switchingStep(), "Switching the relays");
    row("direct relay: status step", Dr::statusStep(), "Asking the relay status");
    // The three names of a relay differ by their ending: 2 gives "Relay 2 ON", "Relay 2 OFF" and,
    // for the indicator, plain "Relay 2" without the colon that relayCaption() has.
    row("direct relay: ON name", Dr::relayOnName(2), "Relay 2 ON");
    row("direct relay: OFF name", Dr::relayOffName(2), "Relay 2 OFF");
    row("direct relay: indicator name", Dr::relayName(2), "Relay 2");
    row("direct relay: busy", Dr::busyTip(), "Busy with an irrigation cycle");
    row("direct relay: wet", Dr::wetTip(), "Rain input: wet");
    row("direct relay: dry", Dr::dryTip(), "Rain input: dry");

    // Remote windows.
    row("remote: list caption", RemoteMessages::listCaption(), "Remote Device List");
    row("remote: dialog caption", RemoteMessages::dialogCaption(), "Add or Edit Remote Device");
    row("remote: instructions", RemoteMessages::instructions(),
        "Remote devices can be managed by entering the IP address and port number of the remote device. "
        "This function is provided mainly for testing router port configuration. \r\n\r\nA remote device "
        "is a device that exists on a different network than the Admin program and so cannot be "
        "automatically discovered by name. The remote device can be added below; entries are required in "
        "all fields.");
    row("remote: invalid entry", RemoteMessages::invalidEntry(),
        "Please enter a value in each field.  IP address and Port must be numerical.");
    row("remote: select", RemoteMessages::selectDevice(), "Please select a device.");
    row("remote: not saved", RemoteMessages::notSaved(), "No Records were saved.  Possible file error.");
    row("remote: remove", RemoteMessages::removeQuestion(QStringLiteral("barn")),
        "Remove device named: barn");
    row("remote: default title", RemoteMessages::defaultTitle(), "Verdaline Admin");
    row("remote: add title", RemoteMessages::addTitle(), "Add Remote Device");
    row("remote: edit title", RemoteMessages::editTitle(), "Edit Remote Device");
    row("remote: admin title", RemoteMessages::adminTitle(), "Remote Device Admin");

    // Scheduling host test.
    namespace Sv = ServiceMessages;
    row("host test: caption", Sv::caption(), "Scheduling Host Connection");
    row("host test: title", Sv::testTitle(), "Scheduling Host Test");
    row("host test: not sent", Sv::hostNotSent(), "Please Update Device Before Testing Service Access");
    row("host test: too short", Sv::hostTooShort(),
        "Please Enter a Valid Scheduling Host Name before Testing Service Access");
    row("host test: not resolved", Sv::hostNotResolved(),
        "No IP Address Found for Service Host.  Check DNS Server IP or Scheduling Host Name. ");
    row("host test: access", Sv::accessDescription(),
        "Click this button to confirm access to your Service Host from this network.  (Requests "
        "resource: tchek.php)");
    // Refers to "Test 1, above", so the words depend on where the buttons stand in the window:
    // moving the tests there means changing this text.
    row("host test: account", Sv::accountDescription(),
        "Click this button to confirm that the Service Account Number and Device Name that you entered "
        "into the device is currently valid on the Service Host.  Please run Test 1, above, first.");
    row("host test: access step", Sv::accessStep(), "Testing the scheduling host");
    row("host test: account step", Sv::accountStep(), "Checking the account");
    row("host test: invalid name", Sv::invalidDeviceName(), "Invalid Device Name. Can't Check.");
    row("host test: invalid account", Sv::invalidAccount(), "Invalid Account Number. Can't Check.");
    row("host test: not tested", Sv::notTested(), "Not Tested");
    row("host test: please wait", Sv::pleaseWait(), "Please Wait...");
    row("host test: access passed", Sv::accessPassed(), "Passed. OK");
    row("host test: access failed", Sv::accessFailed(), "No Access");
    row("host test: account passed", Sv::accountPassed(), "Account/Device Confirmed");
    row("host test: account failed", Sv::accountFailed(), "Account/Device Not Found");
    row("host test: unexpected error", Sv::unexpectedError(35762), unexpected);

    // Main window.
    namespace Mw = MainWindowMessages;
    row("main window: title", Mw::title(), "Verdaline Admin");
    row("main window: linker title", Mw::linkerTitle(), "Obrin Linker");
    row("main window: discovery title", Mw::discoveryTitle(), "Obrin Device Discovery");
    row("main window: already running", Mw::alreadyRunning(),
        "Verdaline Admin is Already Running on your Computer");
    row("main window: select server", Mw::selectServer(), "Please Select a Server from the List");
    row("main window: select device", Mw::selectDevice(), "Please Select a Device from the List");
    row("main window: remote caution", Mw::remoteCaution(),
        "Use care in configuring a remote device.  Misconfiguration could cause loss of communication.");
    row("main window: configuration open", Mw::configOpen(),
        "A Configuration Window is Open and Must be Closed before Proceeding.");
    row("main window: cycle test open", Mw::cycleTestOpen(), "A Cycle Test Window is Already Open.");
    row("main window: system test open", Mw::systemTestOpen(), "A System Test Window is Already Open.");
    row("main window: direct test open", Mw::directTestOpen(), "A Direct Relay Test Window is Already Open.");
    row("main window: no browser", Mw::noBrowser(), "Could Not Open Browser Link to Search Server");
    row("main window: no devices", Mw::noDevices(), "No Devices Found");
    row("main window: select and act", Mw::selectAndAct(),
        "Select a Device from the List then Click Configure or Test");
    row("main window: nothing responding", Mw::nothingResponding(),
        "No Obrin Devices are Currently Responding.");
    row("main window: no usable port", Mw::noUsablePort(),
        "This controller did not report a usable HTTP port. Discover again, or enter it with Edit Remote.");
    row("main window: one second", Mw::oneSecond(), "1 Second");
    // The port is an argument to this text and to both help texts below, and 8088 has to appear in
    // each. This one breaks its line with CR LF, while the help texts use a bare LF; the
    // comparison is exact, so the two are not interchangeable.
    row("main window: port conflict", Mw::portConflict(8088),
        "Local Port Conflict Found. (Port: 8088)\r\nClick the Setup to enter a different Port.");
    row("main window: port conflict help", Mw::portConflictHelp(8088),
        "UDP port 8088 on this computer is already in use by another program, often a second copy of "
        "Verdaline Admin started by another user, or another tool that talks to the controllers. Until it "
        "is free, controllers on this network are not discovered; the remote controllers in the list can "
        "still be used.\n\nClose that program, then quit Verdaline Admin and start it again.");
    row("main window: no devices help", Mw::noDevicesHelp(8088),
        "Check that:\n\u2022 this computer is on the same network as the controllers (controllers behind a "
        "router are added with Edit Remote);\n\u2022 the firewall lets UDP port 8088 in;\n\u2022 the "
        "controllers are powered and connected to the network.\n\nThen click Discover to look again.");
    row("main window: revision", Mw::revision(), "  Rev. ");
    row("main window: copy address", Mw::copyAddress(), "Copy Address");
    row("main window: export list", Mw::exportList(), "Export List\u2026");
    row("main window: back up all", Mw::backUpAll(), "Back Up All\u2026");
    row("main window: refresh site", Mw::refreshSite(), "Refresh Site");
    row("main window: export failed", Mw::exportFailed(QStringLiteral("/d/list.csv"), QStringLiteral("Disk full")),
        "The list could not be saved to /d/list.csv: Disk full");

    // Configuration files and the backup of every controller.
    row("configuration file: another controller",
        ConfigMessages::otherController(QStringLiteral("Shed"), QStringLiteral("00-04-A3-01-02-FF")),
        "This file was saved from another controller (Shed, 00-04-A3-01-02-FF). Load its values anyway?");
    // Saved comes first and failed second; the unequal samples 2 and 1 make a swap visible.
    row("backup: result", ConfigMessages::backupResult(2, 1), "2 saved, 1 failed");
    row("backup: cancelled", ConfigMessages::backupCancelled(),
        "The backup was cancelled before this controller was read.");
    // Differs from the other file failures in two ways: the folder stands in quotation marks, and
    // a period is added after the reason, so "Permission denied" is passed without one.
    row("backup: folder not writable",
        ConfigMessages::backupFolderNotWritable(QStringLiteral("/d/site"), QStringLiteral("Permission denied")),
        "No backup can be written into the folder \"/d/site\": Permission denied.");
}

void tst_Texts::literal()
{
    QFETCH(QString, text);
    QFETCH(QString, literal);
    // Compares exactly, with no trimming and no folding of case, so a lost double blank or a line
    // break changed from CR LF to LF fails. In the report the program's text is the actual value
    // and the literal the expected one.
    QCOMPARE(text, literal);
}

// Starts a QCoreApplication without a GUI, so the test needs no display. The functions called in
// the table must therefore build their strings without widgets or pixmaps.
QTEST_GUILESS_MAIN(tst_Texts)
#include "tst_texts.moc"
