#pragma once

class QApplication;
class QString;

// How the program presents itself to a Linux desktop.
namespace Desktop {

// The reverse-DNS id shared by the desktop file, the icon and the metainfo.
QString appId();

// Names the desktop file (so the desktop matches windows to the menu entry)
// and gives every window the program's icon: the installed theme icon when
// there is one, else the built-in 48 px picture.
void applyIdentity(QApplication &app);

} // namespace Desktop
