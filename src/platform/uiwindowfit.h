#pragma once

#include <QRect>

class QWidget;
class Screen;

// Keeps the windows usable with large text and on small or scaled screens.
// The forms were drawn for text at 96 dots per inch and most place their
// controls at fixed positions; at that text size nothing here changes them.
namespace UiWindowFit {

// The ratio of the text size in use to the size the forms were drawn for;
// never below 1.
double textScale(const QWidget &window);

// Called once from a window's constructor, after setupUi. With larger text,
// grows the window and every control placed without a layout by
// textScale() (controls in layouts grow through their layouts). A window
// that has not been placed when it is shown is fitted into the available
// area of the screen (the given one, else the window's own) and centred on
// it; a dialog with an owner keeps the place Qt gives it over the owner and
// is only fitted.
void prepare(QWidget &window, const Screen *screen = nullptr);

// Makes the window fit the area: a window larger than the area gets its
// content into a scroll area and takes the largest size the area allows.
void fitInto(QWidget &window, const QRect &area);

// fitInto, then centres the window on the area, `above` pixels above the
// middle, without leaving the area.
void place(QWidget &window, const QRect &area, int above = 0);

} // namespace UiWindowFit
