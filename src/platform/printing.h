#pragma once

#include <QString>
#include <memory>

// A printed page as a drawing surface. Lengths and positions are twips (1440
// to the inch) from the top left corner of the printable area; the line width
// is in the printer's own device units.
class PageSurface
{
public:
    virtual ~PageSurface() = default;

    virtual void setFont(const QString &family, double points, bool bold, bool italic) = 0;
    virtual void setLineWidth(int deviceUnits) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    // One line of text in the current font, its top left corner at (x, y).
    virtual void drawText(int x, int y, const QString &text) = 0;
    // The size the text takes in the current font.
    virtual int textWidth(const QString &text) const = 0;
    virtual int textHeight(const QString &text) const = 0;
    virtual int printableWidth() const = 0;
    virtual int printableHeight() const = 0;

    // Ends the page; whatever is drawn next goes on a new page.
    virtual void endPage() = 0;
    // Ends the job and hands it to the printer.
    virtual void endDocument() = 0;
    // The printer itself reported an error: it could not start the job, or
    // failed while printing. Nothing drawn after that reaches paper.
    virtual bool printerError() const = 0;
};

// The print dialog and the printer chosen in it.
class PrintSetup
{
public:
    virtual ~PrintSetup() = default;

    // Shows the print dialog (printer, page range, copies, orientation).
    // False when the user cancelled it.
    virtual bool showPrinter() = 0;
    // Names the document: the print job carries the name, and the dialog's
    // "print to file" offers it as the name of the file.
    virtual void setDocumentName(const QString &name) = 0;
    // The number of copies chosen in the dialog, at least 1. The copies are
    // printed as pages of one job.
    virtual int copies() const = 0;
    // Starts one job on the chosen printer.
    virtual std::unique_ptr<PageSurface> startJob() = 0;
};
