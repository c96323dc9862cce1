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

    // A line never holds more characters than this, whatever the font; it
    // bounds the measuring of a very long value.
    constexpr qsizetype longestLine = 1000;

    // The longest start of the text that fits into the width (at least one
    // character, so that a narrow page still moves on).
    qsizetype fitting(const PageSurface &surface, const QString &text, int width)
    {
        if (text.size() <= longestLine && surface.textWidth(text) <= width)
            return text.size();
        qsizetype fits = 0;
        qsizetype tooLong = std::min(text.size(), longestLine) + 1;
        while (tooLong - fits > 1) {
            const qsizetype mid = (fits + tooLong) / 2;
            if (surface.textWidth(text.left(mid)) <= width)
                fits = mid;
            else
                tooLong = mid;
        }
        return std::max<qsizetype>(fits, 1);
    }

    // The text in lines that fit into the width. A line that does not take
    // the rest breaks after its last blank when that leaves it at least half
    // full, else where the width ends.
    QStringList wrapped(const PageSurface &surface, QString text, int width)
    {
        QStringList lines;
        do {
            qsizetype take = fitting(surface, text, width);
            if (take < text.size()) {
                const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), take - 1);
                if (blank >= take / 2)
                    take = blank + 1;
            }
            lines << text.left(take);
            text.remove(0, take);
        } while (!text.isEmpty());
        return lines;
    }

    // The lowest top a line may have: the page keeps a margin below as wide
    // as the one above its top rule.
    int lastTop(const PageSurface &surface, int lineHeight)
    {
        return surface.printableHeight() - topRule - lineHeight;
    }

    // Prints the text at x, wrapped onto as many lines (and pages) as it
    // takes, and gives the top of the next line.
    int printLine(PageSurface &surface, int x, int y, const QString &text)
    {
        for (const QString &shown : wrapped(surface, printable(text), surface.printableWidth() - x)) {
            const int height = surface.textHeight(shown);
            if (y > topRule && y > lastTop(surface, height)) {
                surface.endPage();
                y = topRule;
            }
            surface.drawText(x, y, shown);
            y += height;
        }
        return y;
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
