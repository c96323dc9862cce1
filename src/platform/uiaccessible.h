#pragma once

#include <QAccessible>

// What assistive tools (screen readers) are told about the program's widgets.
namespace Accessible {

// Widgets of the named class, and of classes derived from it, report the
// given role. Qt gives a plain QWidget window no window role, so the main
// window and the controller windows register theirs here. Calling it again
// for the same class is harmless.
void setRole(const char *className, QAccessible::Role role);

} // namespace Accessible
