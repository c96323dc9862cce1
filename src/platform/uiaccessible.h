#pragma once

#include <QAccessible>
#include <QString>

// What assistive tools (screen readers) are told about the program's widgets.
namespace Accessible {

// Widgets of the named class, and of classes derived from it, report the
// given role. Qt gives a plain QWidget window no window role, so the main
// window and the controller windows register theirs here. Calling it again
// for the same class is harmless.
void setRole(const char *className, QAccessible::Role role);

// The name of one of the four boxes that together hold an address, after
// the caption of the whole: "Static IP Address, part 1 of 4".
QString partOfFour(const QString &whole, int part);

} // namespace Accessible
