/*
 * Paints the pages of a print job through one QPainter on the job's QPrinter, and asks the user
 * for the printer and copies beforehand. Positions come in and sizes go out in twips, 1440 to the
 * inch, converted by the printer's resolution. Ending a page only notes that it is over; the next
 * line or text drawn asks the printer for a new one. A failure to begin, to turn a page or to end
 * sets m_failed, which stops further drawing and shows in printerError().
 */
#include "platform/uiprinting.h"

#include "platform/uiservices.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPrintDialog>
#include <cmath>

QtPageSurface::QtPageSurface(QPrinter &printer)
    : m_printer(printer)
{
    // Keeps m_resolution above zero, because twips() divides by it.
    m_resolution = printer.resolution() > 0 ? printer.resolution() : 1200;
    m_started = m_painter.begin(&m_printer);
    m_failed = !m_started;
}

QtPageSurface::~QtPageSurface()
{
    if (m_painter.isActive())
        m_painter.end();
}

QString QtPageSurface::resolveFamily(const QString &family)
{
    if (QFontDatabase::hasFamily(family))
        return family;
    QFont sans;
    sans.setStyleHint(QFont::SansSerif);
    return sans.defaultFamily();
}

double QtPageSurface::device(int twips) const
{
    // At 1200 dots per inch, 720 twips give 600 device units.
    return twips * m_resolution / 1440.0;
}

int QtPageSurface::twips(double deviceUnits) const
{
    return int(std::lround(deviceUnits * 1440.0 / m_resolution));
}

bool QtPageSurface::beginDrawing()
{
    if (m_failed)
        return false;
    // The new page is asked for here and not in endPage(), so the last page of a document is not
    // followed by a blank one. Several endPage() calls with no drawing between them turn one page.
    if (m_pagePending) {
        m_pagePending = false;
        if (!m_printer.newPage())
            m_failed = true;
    }
    return !m_failed;
}

void QtPageSurface::setFont(const QString &family, double points, bool bold, bool italic)
{
    QFont font(resolveFamily(family));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    m_painter.setFont(font);
}

void QtPageSurface::setLineWidth(int deviceUnits)
{
    QPen pen(Qt::black);
    pen.setWidth(deviceUnits);
    m_painter.setPen(pen);
}

void QtPageSurface::drawLine(int x1, int y1, int x2, int y2)
{
    if (beginDrawing())
        m_painter.drawLine(QPointF(device(x1), device(y1)), QPointF(device(x2), device(y2)));
}

void QtPageSurface::drawText(int x, int y, const QString &text)
{
    if (!beginDrawing())
        return;
    // QPainter puts the baseline at y while callers give the top of the line, so the ascent is
    // added. The metrics are made for the printer, as device() gives printer units.
    const QFontMetricsF metrics(m_painter.font(), &m_printer);
    m_painter.drawText(QPointF(device(x), device(y) + metrics.ascent()), text);
}

int QtPageSurface::textWidth(const QString &text) const
{
    return twips(QFontMetricsF(m_painter.font(), &m_printer).horizontalAdvance(text));
}

int QtPageSurface::textHeight(const QString &) const
{
    return twips(QFontMetricsF(m_painter.font(), &m_printer).height());
}

int QtPageSurface::printableWidth() const
{
    return twips(m_printer.pageRect(QPrinter::DevicePixel).width());
}

int QtPageSurface::printableHeight() const
{
    return twips(m_printer.pageRect(QPrinter::DevicePixel).height());
}

void QtPageSurface::endPage()
{
    m_pagePending = true;
}

void QtPageSurface::endDocument()
{
    m_pagePending = false;
    if (m_painter.isActive() && !m_painter.end())
        m_failed = true;
}

bool QtPageSurface::printerError() const
{
    return m_failed || m_printer.printerState() == QPrinter::Error;
}

QtPrintSetup::QtPrintSetup()
    : m_printer(QPrinter::HighResolution)
{
}

std::unique_ptr<PageSurface> QtPrintSetup::startJob()
{
    return std::make_unique<QtPageSurface>(m_printer);
}

void QtPrintSetup::setDocumentName(const QString &name)
{
    m_printer.setDocName(name);
}

QString QtPrintSetup::printToFilePath(const QString &documentName)
{
    QString name = documentName.trimmed();
    for (QChar &c : name) {
        // "Plan A/B" becomes "Plan A_B.pdf"; a blank name becomes "print.pdf".
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('_');
    }
    if (name.isEmpty())
        name = QStringLiteral("print");
    return QDir(UiFileChooser::userDocumentsFolder()).filePath(name + QStringLiteral(".pdf"));
}

void QtPrintSetup::takeCopies()
{
    // With 3 copies chosen, copies() gives 3 and the printer goes back to 1; left at 3, it would
    // multiply the copies already in the job.
    m_copies = std::max(1, m_printer.copyCount());
    m_printer.setCopyCount(1);
}

bool UiPrintSetup::showPrinter()
{
    QPrintDialog dialog(&printer(), QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // The dialog would offer its file beside the current folder; a file
    // chosen before is offered again as it is.
    if (printer().outputFileName().isEmpty()) {
        if (auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename")))
            file->setText(printToFilePath(printer().docName()));
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached only after the dialog is accepted, so cancelling keeps the earlier m_copies.
    takeCopies();
    return true;
}
