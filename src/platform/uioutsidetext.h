#pragma once

#include <QString>

class QLabel;
class QListWidget;
class QListWidgetItem;

// Text that comes from outside the program (a controller's reply, a
// discovery reply, a data file) may be of any length and hold any
// character. Shown through these functions it keeps to the room its window
// gives it: it never makes a window wider, moves a control or pushes one out
// of view. A text longer than its room ends in "…"; the whole text is the
// control's tooltip and accessible description. Display only: the text kept
// and sent elsewhere is the caller's, unchanged.
namespace OutsideText {

// The text as shown: every control character (tab, CR, LF, ...) and line
// or paragraph separator becomes a blank, so the text keeps to one line.
QString shown(const QString &text);

// Shows text in the label on one line, plain text, elided at the label's
// width while it is on screen, again whenever it is resized (a label not on
// screen holds the whole text). The label's width no longer
// follows its text (horizontal size policy Ignored): in a layout it takes
// the width the layout gives it, at least its minimum width; placed
// without a layout it keeps its geometry. The tooltip and the accessible
// description hold shown(text).
void setText(QLabel &label, const QString &text);

// The whole text last given to setText (shown form); the label's own text
// for a label never given one.
QString wholeText(const QLabel &label);

// A list whose rows show outside text: each row is as wide as the list's
// view, shown as shown() gives it and elided there; the list never scrolls
// sideways. Called once.
void boundRows(QListWidget &list);

// Sets a row's text; it is kept as given (the caller reads it back) and
// shown as boundRows says. The tooltip and the accessible description hold
// shown(text).
void setRow(QListWidgetItem &item, const QString &text);

} // namespace OutsideText
