/*
 * Prints the configuration of one controller as a single page. print() drives the job: it shows
 * the dialog, has the caller's function make the page, opens the surface and calls drawPage() for
 * each copy. page() turns session and snapshot into labelled lines without touching a printer, and
 * drawPage() lays them out from top to bottom, carrying y from one line to the next. Printer
 * errors are not reported by the drawing functions, so print() asks the surface for them between
 * the stages.
 */
#include "config/configprintout.h"

#include "common/languages.h"
#include "common/textrules.h"
#include "state/configsnapshot.h"
#include "state/devicesession.h"
#include "platform/printing.h"
#include "platform/prompt.h"

#include <algorithm>

namespace ConfigPrintout {

namespace {

    // translate() gets the label as a variable here, so lupdate cannot collect the text from this
    // place; callers wrap each literal in QT_TRANSLATE_NOOP for that.
    Line line(const char *label, const QString &value)
    {
        return Line { QCoreApplication::translate("ConfigPrintout", label), value };
    }

    // A value from a controller may hold anything: line breaks and other control
    // characters print as blanks.
    QString printable(QString text)
    {
        for (QChar &c : text) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                c = QLatin1Char(' ');
        }
        return text;
    }

    // The longest start of the text that fits into the width.
    QString fitted(const PageSurface &surface, const QString &text, int width)
    {
        if (surface.textWidth(text) <= width)
            return text;
        // Binary search, relying on a longer start being no narrower: fits is a length that fits,
        // tooLong one that does not. With 10 characters of which 6 fit, mid runs through 5, 7 and
        // 6, and the search ends with 6 and 7. If not even one character fits, the result is
        // empty.
        qsizetype fits = 0;
        qsizetype tooLong = text.size();
        while (tooLong - fits > 1) {
            const qsizetype mid = (fits + tooLong) / 2;
            if (surface.textWidth(text.left(mid)) <= width)
                fits = mid;
            else
                tooLong = mid;
        }
        return text.left(fits);
    }

    // Prints one line at x and gives the top of the next one.
    int printLine(PageSurface &surface, int x, int y, const QString &text)
    {
        // Control characters are replaced before measuring, so the width tested is that of the
        // text drawn. The room ends at the right edge of the printable area and shrinks as x
        // grows.
        const QString shown = fitted(surface, printable(text), surface.printableWidth() - x);
        surface.drawText(x, y, shown);
        return y + surface.textHeight(shown);
    }

    int printCentred(PageSurface &surface, int y, const QString &text)
    {
        // Text wider than the page would give a negative x; it starts at the left edge instead,
        // and printLine() cuts it. A width of 12000 and a text of 2000 give x = 5000.
        const int x = std::max(0, (surface.printableWidth() - surface.textWidth(text)) / 2);
        return printLine(surface, x, y, text);
    }

    void rule(PageSurface &surface, int y, int length)
    {
        surface.drawLine(leftMargin, y, leftMargin + length, y);
    }

} // namespace

QString modeText(const QString &mode)
{
    if (mode == QLatin1String("L"))
        return QCoreApplication::translate("ConfigPrintout", "(L) Local Mode");
    if (mode == QLatin1String("P"))
        return QCoreApplication::translate("ConfigPrintout", "(P) Polling Mode");
    if (mode == QLatin1String("S"))
        return QCoreApplication::translate("ConfigPrintout", "(S) Service Initiated Direct Mode");
    return QString();
}

QString dhcpText(const QString &dhcpFlags)
{
    return TextRules::leadingNumber(dhcpFlags) == 1.0
        ? QCoreApplication::translate("ConfigPrintout", "Active")
        : QCoreApplication::translate("ConfigPrintout", "Not Active");
}

Page page(const DeviceSession &session, const ConfigSnapshot &config, const QString &stackVersion,
    const QString &applicationVersion, const QDateTime &now)
{
    Page p;
    // In English month-day-year; in another language that language's form.
    const QString date = Languages::current() == QLatin1String("en")
        ? now.date().toString(QStringLiteral("MM-dd-yyyy"))
        : Languages::shownDate(now.date());
    // Date and time both come from the one now passed in, so they cannot fall on different sides
    // of midnight.
    p.date = line(QT_TRANSLATE_NOOP("ConfigPrintout", "Date:  "), date);
    p.time = line(
        QT_TRANSLATE_NOOP("ConfigPrintout", "Time:  "), now.time().toString(QStringLiteral("HH:mm:ss")));
    p.identity = {
        line(QT_TRANSLATE_NOOP("ConfigPrintout", "Device Name:  "), session.deviceName),
        line(QT_TRANSLATE_NOOP("ConfigPrintout", "Device Type:  "), session.deviceType),
        line(QT_TRANSLATE_NOOP("ConfigPrintout", "MAC Address:  "), config.macText),
        line(QT_TRANSLATE_NOOP("ConfigPrintout", "Scheduling Service URL/Address:  "), config.host),
        line(QT_TRANSLATE_NOOP("ConfigPrintout", "Scheduling Service Account Number:  "), config.account),
        line(QT_TRANSLATE_NOOP("ConfigPrintout", "Operating Mode:  "), modeText(config.mode)),
    };
    p.network = {
        line(QT_TRANSLATE_NOOP("ConfigPrintout", "DHCP Status:  "), dhcpText(config.dhcpText)),
        line(QT_TRANSLATE_NOOP("ConfigPrintout", "Current IP Address:  "), session.deviceIp),
        line(QT_TRANSLATE_NOOP("ConfigPrintout", "Default/Static IP Address:  "), config.ipText),
        line(QT_TRANSLATE_NOOP("ConfigPrintout", "Default/Static Net Mask:  "), config.maskText),
        line(QT_TRANSLATE_NOOP("ConfigPrintout", "Gateway Address:  "), config.gatewayText),
        line(QT_TRANSLATE_NOOP("ConfigPrintout", "DNS Address:  "), config.dnsText),
        line(QT_TRANSLATE_NOOP("ConfigPrintout", "HTTP Port:  "), config.port),
        line(QT_TRANSLATE_NOOP("ConfigPrintout", "Device Password:  "), session.password),
        line(QT_TRANSLATE_NOOP("ConfigPrintout", "Network Stack Version:  "), stackVersion),
        line(QT_TRANSLATE_NOOP("ConfigPrintout", "Application Version:  "), applicationVersion),
    };
    return p;
}

void drawPage(PageSurface &surface, const Page &page)
{
    // Font and line width are set anew for each copy, since print() draws all copies on the same
    // surface.
    surface.setFont(fontFamily, 10, false, false);
    surface.setLineWidth(ruleWidth);
    int y = topRule;
    rule(surface, y, longRule);

    y += 360;
    surface.setFont(fontFamily, 12, true, false);
    y = printCentred(surface, y, title());
    y = printCentred(surface, y, subtitle());

    surface.setFont(fontFamily, 10, false, false);
    y += 720;
    y = printLine(surface, leftMargin, y, page.date.text());
    y = printLine(surface, leftMargin, y, page.time.text());

    // Measured after the font is back at 10; taken earlier, the gaps would follow the title's
    // font.
    const int blankLine = surface.textHeight(QStringLiteral("a"));
    y += blankLine;
    rule(surface, y, shortRule);
    y += blankLine;
    for (const Line &l : page.identity)
        y = printLine(surface, leftMargin, y, l.text());

    y += blankLine;
    rule(surface, y, shortRule);
    y += blankLine;
    for (const Line &l : page.network)
        y = printLine(surface, leftMargin, y, l.text());

    y += blankLine;
    rule(surface, y, longRule);
    surface.endPage();
}

Outcome print(PrintSetup &setup, Prompt &prompt, const std::function<Page()> &makePage)
{
    if (!setup.showPrinter())
        return Outcome::Cancelled;
    // One page serves all copies, so each of them carries the same time.
    const Page page = makePage();
    const int copies = std::max(1, setup.copies());
    std::unique_ptr<PageSurface> surface = setup.startJob();
    // A null surface counts as a failure, and the short circuit keeps it from being dereferenced;
    // the loop below then draws nothing.
    bool failed = !surface || surface->printerError();
    for (int copy = 1; copy <= copies && !failed; ++copy) {
        drawPage(*surface, page);
        failed = surface->printerError();
    }
    // endDocument() is left out after a failure. Where it runs, one more check follows, so that an
    // error raised while closing the document is reported as well.
    if (!failed) {
        surface->endDocument();
        failed = surface->printerError();
    }
    if (failed) {
        prompt.message(printerProblem(), Prompt::Exclamation);
        return Outcome::PrinterError;
    }
    return Outcome::Printed;
}

} // namespace ConfigPrintout
