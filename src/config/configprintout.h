#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

class PageSurface;
class PrintSetup;
class Prompt;
struct ConfigSnapshot;
struct DeviceSession;

// The one-page configuration summary that "Print Configuration" prints.
namespace ConfigPrintout {

// One printed line: the label (ending in two blanks) and its value.
struct Line
{
    QString label;
    QString value;
    QString text() const { return label + value; }
};

struct Page
{
    Line date;
    Line time;
    QList<Line> identity; // name, type, MAC, scheduling host, account, mode
    QList<Line> network; // DHCP, addresses, port, password, versions
};

// The values as printed: the session's name, type, address and password, the
// snapshot's settings, the two version captions of the configuration window,
// and the date and time of printing.
Page page(const DeviceSession &session, const ConfigSnapshot &config, const QString &stackVersion,
    const QString &applicationVersion, const QDateTime &now);

// "(L) Local Mode", "(P) Polling Mode", "(S) Service Initiated Direct Mode",
// nothing for any other mode.
QString modeText(const QString &mode);
// "Active" when the number the DHCP flags text starts with is exactly 1.
QString dhcpText(const QString &dhcpFlags);

// Layout, in twips from the top left of the printable area.
constexpr int leftMargin = 1800;
constexpr int topRule = 1080;
constexpr int longRule = 8640;
constexpr int shortRule = 5760;
constexpr int ruleWidth = 3;
const QString fontFamily = QStringLiteral("arial");
inline QString title()
{
    return QCoreApplication::translate("ConfigPrintout", "Obrin Server Configuration");
}
inline QString subtitle()
{
    return QCoreApplication::translate("ConfigPrintout", "Verdaline 8");
}
inline QString printerProblem()
{
    return QCoreApplication::translate(
        "ConfigPrintout", "Printer Problem Detected. Check to Ensure Printer is Ready.");
}

// The name of the printed document, after the controller: "Garden
// configuration". The print job carries it, and "print to file" offers it as
// the file's name.
inline QString documentName(const QString &deviceName)
{
    return QCoreApplication::translate("ConfigPrintout", "%1 configuration").arg(deviceName);
}

// Draws one copy of the page and ends it. A value too long for the printable
// width goes on over as many lines as it takes, and onto further pages when
// it reaches the bottom margin: the page holds every value whole. Control
// characters print as blanks.
void drawPage(PageSurface &surface, const Page &page);

enum class Outcome { Printed, Cancelled, PrinterError };

// Shows the print dialog and prints the chosen number of copies as one job;
// the page is made once the dialog has been closed, so that it carries the
// time of printing. A cancelled dialog prints and shows nothing; an error of
// the printer ends the printout with the printer message (exclamation icon,
// OK).
Outcome print(PrintSetup &setup, Prompt &prompt, const std::function<Page()> &makePage);

} // namespace ConfigPrintout
