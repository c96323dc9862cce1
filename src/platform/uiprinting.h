#pragma once

#include "platform/printing.h"

#include <QPainter>
#include <QPrinter>

// PageSurface over QPainter on a QPrinter. Twips become device units through
// the printer's resolution. A font family the system does not have becomes the
// system's sans-serif font.
class QtPageSurface : public PageSurface
{
public:
    // Begins painting on the printer; a printer that cannot begin reports
    // printerError().
    explicit QtPageSurface(QPrinter &printer);
    ~QtPageSurface() override;

    void setFont(const QString &family, double points, bool bold, bool italic) override;
    void setLineWidth(int deviceUnits) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawText(int x, int y, const QString &text) override;
    int textWidth(const QString &text) const override;
    int textHeight(const QString &text) const override;
    int printableWidth() const override;
    int printableHeight() const override;
    void endPage() override;
    void endDocument() override;
    bool printerError() const override;

    // The family that a page font of this name is drawn with.
    static QString resolveFamily(const QString &family);

private:
    double device(int twips) const;
    int twips(double deviceUnits) const;
    // Starts the page that an endPage() left pending.
    bool beginDrawing();

    QPrinter &m_printer;
    QPainter m_painter;
    double m_resolution = 1200;
    bool m_started = false;
    bool m_failed = false;
    bool m_pagePending = false;
};

// The printer of a print job and the copies asked for; the dialog itself is
// left to the subclass.
class QtPrintSetup : public PrintSetup
{
public:
    QtPrintSetup();
    int copies() const override { return m_copies; }
    void setDocumentName(const QString &name) override;
    std::unique_ptr<PageSurface> startJob() override;
    QPrinter &printer() { return m_printer; }

    // The file that "print to file" offers for a document of this name: the
    // name, with every character that would lead out of the folder or cannot
    // stand in a file name made "_", and ".pdf", in the folder the file
    // dialogs start in (UiFileChooser::userDocumentsFolder()). Never the
    // program's current folder.
    static QString printToFilePath(const QString &documentName);

protected:
    // Takes the copies from the printer and leaves the printer at one copy,
    // so that the copies are pages of the one job.
    void takeCopies();

private:
    QPrinter m_printer;
    int m_copies = 1;
};

// The desktop's print dialog (QPrintDialog), printing to a file allowed. Until
// a file has been chosen, "print to file" offers printToFilePath() of the
// document's name.
class UiPrintSetup : public QtPrintSetup
{
public:
    bool showPrinter() override;
};
