#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QPageSize>
#include <QString>

struct SiteReport;

// Draws a site report into a PDF file with QPdfWriter: QtGui only, no
// widgets, so the command line writes it with no display (on the offscreen
// platform).
//
// Page 1 holds the site's name, its notes, the date and the counts; the
// table of every controller follows from page 2 (its header repeated on each
// page it runs onto), then one section per controller on a page of its own:
// the configuration as the printout shows it, and the relay names. Every
// page ends in "Page N of M": the pages are laid out first and drawn once
// their number is known.
//
// Texts from controllers and from the inventory are drawn as plain text,
// never read as markup; control characters are drawn as blanks. A text that
// does not fit its column wraps, between words where it can, else anywhere,
// and a row taller than the page goes on over the next pages; nothing is
// drawn outside the printable area. The fonts are embedded in the file, and
// the document carries the report's title.
namespace SiteReportPdf {

// The paper of the country: take it from the system locale, whose territory
// is the user's even when the program speaks another language.
// Letter where the locale's country uses it (the United States, Canada and
// the rest of the Americas that do), A4 everywhere else.
QPageSize pageSizeFor(const QLocale &locale);

// Writes the report to path, complete or not at all (an existing file is
// replaced only once the new one is written). False, with a message that
// names the file and the reason, when it cannot be written. Needs a
// QGuiApplication.
bool write(const SiteReport &report, const QString &path, const QPageSize &pageSize, QString *message);

} // namespace SiteReportPdf
