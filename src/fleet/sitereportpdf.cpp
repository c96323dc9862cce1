/*
 * Lays a site report out as pages of drawing operations, then paints them into a PDF. write() runs
 * both steps: layOut() drives a Layout, which records each text line and rule as an Op at a fixed
 * position, and the loop in write() replays the pages and adds the footers. Measuring and painting
 * use the same fonts, made for the same writer, so a line wrapped to a width keeps it on paper.
 * Positions are pixels at the layout's resolution, counted from the top left corner of the
 * printable area.
 */
#include "fleet/sitereportpdf.h"

#include "fleet/sitereport.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <functional>

namespace SiteReportPdf {

namespace {

    const QString family = QStringLiteral("DejaVu Sans");
    // Used for the writer, the printable area and the rule's thickness alike, so that they agree.
    // At 300 dots per inch the 15 mm margin is about 177 pixels.
    constexpr int resolution = 300; // dots per inch of the layout
    constexpr qreal marginMm = 15;

    // The values index the font array, and Roles, kept last, is its size. A new role goes before
    // Roles and needs an entry at the same place in the constructor's size table.
    enum FontRole { Body, Small, SmallBold, Heading, Title, Roles };

    // One thing to draw. An empty text is what marks a rule, so a text line without content must
    // not be recorded.
    struct Op
    {
        FontRole font = Body;
        QPointF at; // text: the baseline's start; rule: the line's start
        QString text; // empty for a rule
        QPointF to; // a rule's end
    };

    using Page = QList<Op>;

    // A value from a controller may hold anything: control characters are
    // drawn as blanks.
    QString drawable(QString text)
    {
        // Each character is replaced by exactly one blank, so the length stays the same. A line
        // break inside a value becomes a blank too; text that should keep its breaks has to be
        // split before it gets here.
        for (QChar &c : text) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Format
                || c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
                c = QLatin1Char(' ');
        }
        return text;
    }

    // Lays pages out top to bottom, starting a new page when the next line
    // would not fit.
    class Layout
    {
    public:
        Layout(QPaintDevice *device, const QRectF &area)
            : m_device(device)
            , m_area(area)
        {
            // Point size and bold, in the order of FontRole.
            const std::array<std::pair<qreal, bool>, Roles> sizes {
                { { 10, false }, { 7, false }, { 7, true }, { 13, true }, { 20, true } }
            };
            for (int role = 0; role < Roles; ++role) {
                QFont font(family);
                font.setPointSizeF(sizes[std::size_t(role)].first);
                font.setBold(sizes[std::size_t(role)].second);
                font.setKerning(false);
                // Tied to the device, so point sizes follow its resolution: 10 points at 300 dots
                // per inch are about 42 pixels.
                m_fonts[std::size_t(role)] = QFont(font, device);
            }
            // Two small lines are kept free at the foot. This needs the fonts, so it comes after
            // the loop; the first page is opened last, since text() and rule() add to the last
            // page and need one to exist.
            m_footer = lineHeight(Small) * 2;
            newPage();
        }

        const QFont &font(FontRole role) const { return m_fonts[std::size_t(role)]; }
        qreal lineHeight(FontRole role) const { return QFontMetricsF(font(role), m_device).lineSpacing(); }
        qreal width() const { return m_area.width(); }
        qreal bottom() const { return m_area.bottom() - m_footer; }
        // Raised by the descent, so that letters reaching below the baseline stay inside the area.
        qreal footerBaseline() const { return m_area.bottom() - QFontMetricsF(font(Small), m_device).descent(); }
        QList<Page> &pages() { return m_pages; }

        void newPage()
        {
            m_pages.append(Page());
            m_y = m_area.top();
        }
        bool atPageTop() const { return m_y == m_area.top(); }
        // May move past the foot of the page; the next line of a paragraph or row then finds no
        // room and opens a new page.
        void skip(qreal height) { m_y += height; }
        bool fits(qreal height) const { return m_y + height <= bottom(); }

        // The text broken into lines no wider than width.
        QStringList wrapped(const QString &text, FontRole role, qreal lineWidth) const
        {
            // The layout and the cut-out lines use this same cleaned string, so the line offsets
            // fit it.
            const QString shown = drawable(text);
            QStringList lines;
            QTextLayout layout(shown, font(role), m_device);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // The width decides how much text the line takes, so it is set before the start
                // and length are read.
                line.setLineWidth(lineWidth);
                lines << shown.mid(line.textStart(), line.textLength());
            }
            layout.endLayout();
            // A line that still does not fit (a single glyph wider than the
            // column) is cut, never drawn over.
            const QFontMetricsF metrics(font(role), m_device);
            for (QString &l : lines) {
                // Measured without outer blanks, because text() trims them as well: a blank
                // hanging over the edge costs no letter.
                while (!l.isEmpty() && metrics.horizontalAdvance(l.trimmed()) > lineWidth)
                    l.chop(1);
            }
            // Callers can count on at least one line, so an empty paragraph still takes up its
            // height.
            if (lines.isEmpty())
                lines << QString();
            return lines;
        }

        // Draws at the current height without moving down, which lets row() put several cells side
        // by side. The current position is the top of the line while drawing starts at the
        // baseline, so the font's ascent is added. Blank lines are left out, as they would be
        // replayed as rules.
        void text(FontRole role, qreal x, const QString &line)
        {
            const QString shown = line.trimmed();
            if (!shown.isEmpty())
                m_pages.last().append(Op { role, QPointF(m_area.left() + x, m_y + QFontMetricsF(font(role), m_device).ascent()), shown, {} });
        }

        void rule(qreal x1, qreal x2)
        {
            m_pages.last().append(Op { Body, QPointF(m_area.left() + x1, m_y), QString(), QPointF(m_area.left() + x2, m_y) });
        }

        // A paragraph over the whole width.
        void paragraph(const QString &value, FontRole role)
        {
            const qreal height = lineHeight(role);
            for (const QString &line : wrapped(value, role, width())) {
                if (!fits(height))
                    newPage();
                text(role, 0, line);
                skip(height);
            }
        }

        // One row of cells side by side, each wrapped in its column; a row
        // that reaches the foot of the page goes on on the next one, where
        // onNewPage (the header) is drawn first.
        void row(const QStringList &cells, const QList<qreal> &columns, FontRole role,
            const std::function<void()> &onNewPage = {})
        {
            // Taken off each column's wrapping width, so that neighbouring cells do not touch.
            const qreal gap = lineHeight(role) * 0.4;
            QList<QStringList> lines;
            qsizetype count = 0;
            qreal x = 0;
            QList<qreal> starts;
            for (qsizetype i = 0; i < columns.size(); ++i) {
                lines << wrapped(cells.value(i), role, columns.at(i) - gap);
                // The tallest cell sets the row's height: cells of 1, 3 and 2 lines make a row of
                // 3, and the shorter ones are filled with empty lines. A missing cell counts as
                // empty.
                count = std::max(count, lines.last().size());
                starts << x;
                x += columns.at(i);
            }
            const qreal height = lineHeight(role);
            for (qsizetype l = 0; l < count; ++l) {
                // Checked for each line and not for the whole row, so a row may be split between
                // pages. The header drawn here is itself a row, but one without a callback, so it
                // does not call itself again.
                if (!fits(height)) {
                    newPage();
                    if (onNewPage)
                        onNewPage();
                }
                for (qsizetype i = 0; i < columns.size(); ++i)
                    text(role, starts.at(i), lines.at(i).value(l));
                skip(height);
            }
        }

    private:
        QPaintDevice *m_device;
        QRectF m_area;
        std::array<QFont, Roles> m_fonts;
        qreal m_footer = 0;
        qreal m_y = 0;
        QList<Page> m_pages;
    };

    // The table's columns, in shares of the width.
    QList<qreal> tableColumns(qreal width)
    {
        // One share per entry of SiteReport::columns(), in the same order. They are scaled by
        // their total, 12.35 here, so a share can change without adjusting the others: 1.3 gets
        // about 10.5 percent of the width.
        const QList<qreal> shares { 1.3, 1.3, 1.35, 0.7, 1.0, 1.2, 1.3, 0.9, 1.1, 1.1, 1.1 };
        qreal total = 0;
        for (qreal s : shares)
            total += s;
        QList<qreal> out;
        for (qreal s : shares)
            out << width * s / total;
        return out;
    }

    void layOut(Layout &layout, const SiteReport &report)
    {
        // The first page.
        layout.paragraph(report.site, Title);
        layout.skip(layout.lineHeight(Body));
        if (!report.notes.trimmed().isEmpty()) {
            // Split here because drawable() would turn the line breaks into blanks. An empty line
            // between paragraphs keeps its height.
            for (const QString &paragraph : report.notes.split(QLatin1Char('\n')))
                layout.paragraph(paragraph, Body);
            layout.skip(layout.lineHeight(Body));
        }
        layout.paragraph(report.dateLine(), Body);
        layout.paragraph(report.countLine(), Body);

        // The table.
        layout.newPage();
        const QList<qreal> columns = tableColumns(layout.width());
        // Drawn once below the heading and again by row() on each page the table runs onto. The
        // rule does not move the position, so the gap after it is added by hand.
        const auto header = [&] {
            layout.row(SiteReport::columns(), columns, SmallBold);
            layout.rule(0, layout.width());
            layout.skip(layout.lineHeight(Small) * 0.3);
        };
        layout.paragraph(SiteReport::tr("Controllers"), Heading);
        layout.skip(layout.lineHeight(Small));
        header();
        for (const QStringList &cells : report.rows) {
            layout.row(cells, columns, Small, header);
            layout.skip(layout.lineHeight(Small) * 0.3);
        }

        // A section per controller.
        const QList<qreal> pair { layout.width() * 0.38, layout.width() * 0.62 };
        for (const SiteReport::Section &section : report.sections) {
            layout.newPage();
            layout.paragraph(section.heading, Heading);
            layout.skip(layout.lineHeight(Body) * 0.5);
            if (section.configuration.isEmpty())
                layout.paragraph(SiteReport::tr("No backup of this controller has been kept."), Body);
            for (const SiteReport::Line &line : section.configuration)
                layout.row({ line.label, line.value }, pair, Body);
            if (!section.relayNames.isEmpty()) {
                layout.skip(layout.lineHeight(Body));
                // With less room than two heading lines, the heading moves to the next page along
                // with the names.
                if (!layout.fits(layout.lineHeight(Heading) * 2))
                    layout.newPage();
                layout.paragraph(SiteReport::tr("Relay names"), Heading);
                layout.skip(layout.lineHeight(Body) * 0.5);
                // Numbered from 1: the name at index 0 belongs to relay 1.
                for (qsizetype i = 0; i < section.relayNames.size(); ++i)
                    layout.row({ SiteReport::tr("Relay %1").arg(i + 1), section.relayNames.at(i) }, pair, Body);
            }
        }
    }

} // namespace

QPageSize pageSizeFor(const QLocale &locale)
{
    // The countries that use Letter paper.
    static const QList<QLocale::Territory> letter { QLocale::UnitedStates, QLocale::Canada, QLocale::Mexico,
        QLocale::Chile, QLocale::Colombia, QLocale::CostaRica, QLocale::Guatemala, QLocale::Panama,
        QLocale::Philippines, QLocale::PuertoRico, QLocale::ElSalvador, QLocale::Venezuela, QLocale::Belize,
        QLocale::Nicaragua };
    // The list is needed beside the measurement system: Mexico, for one, uses metric units but
    // Letter paper.
    if (locale.measurementSystem() == QLocale::ImperialUSSystem || letter.contains(locale.territory()))
        return QPageSize(QPageSize::Letter);
    return QPageSize(QPageSize::A4);
}

bool write(const SiteReport &report, const QString &path, const QPageSize &pageSize, QString *message)
{
    const auto failed = [&](const QString &reason) {
        *message = SiteReport::tr("The report %1 cannot be written: %2").arg(path, reason);
        return false;
    };
    // The data goes to a temporary file until commit(), so each early return below leaves a report
    // already at path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());

    QPdfWriter writer(&file);
    // Resolution, paper and margins must be set before the area is computed and the Layout is
    // made, because both measure against the writer.
    writer.setResolution(resolution);
    writer.setPageSize(pageSize);
    writer.setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
    writer.setTitle(report.title());
    writer.setCreator(QCoreApplication::applicationName());

    // Only the size is taken: the painter's origin already lies inside the margins, and keeping
    // the rectangle's offset would apply them twice. On A4 the width is 180 mm, about 2126 pixels.
    const QRectF area(QPointF(0, 0), QSizeF(writer.pageLayout().paintRectPixels(resolution).size()));
    Layout layout(&writer, area);
    layOut(layout, report);

    QPainter painter;
    if (!painter.begin(&writer))
        return failed(SiteReport::tr("the PDF could not be started"));
    const QList<Page> &pages = layout.pages();
    for (qsizetype p = 0; p < pages.size(); ++p) {
        // Beginning the painter opens the first page, so a new one is asked for from the second
        // on.
        if (p > 0)
            writer.newPage();
        for (const Op &op : pages.at(p)) {
            if (op.text.isEmpty()) {
                // 300 / 150 gives a pen of 2 pixels, about 0.17 mm.
                painter.setPen(QPen(Qt::black, resolution / 150.0));
                painter.drawLine(op.at, op.to);
            } else {
                painter.setFont(layout.font(op.font));
                painter.drawText(op.at, op.text);
            }
        }
        painter.setFont(layout.font(Small));
        const QString footer = SiteReport::pageText(int(p + 1), int(pages.size()));
        const qreal footerWidth = QFontMetricsF(layout.font(Small), &writer).horizontalAdvance(footer);
        // Centred: a footer 200 pixels wide in an area of 2126 starts at 963.
        painter.drawText(QPointF((area.width() - footerWidth) / 2, layout.footerBaseline()), footer);
    }
    // Ending the painter writes the closing part of the PDF, so it has to come before the commit.
    if (!painter.end())
        return failed(SiteReport::tr("the PDF could not be finished"));
    if (!file.commit())
        return failed(file.errorString());
    return true;
}

} // namespace SiteReportPdf
