/*
 * Builds the desktop identity from one id, so that the desktop file name, the theme icon's name
 * and the built-in picture's path stay in step.
 */
#include "platform/uidesktop.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

namespace Desktop {

QString appId()
{
    return QStringLiteral("org.verdaline.verdaline_admin");
}

void applyIdentity(QApplication &app)
{
    QGuiApplication::setDesktopFileName(appId());
    const QString builtIn = QStringLiteral(":/icons/") + appId() + QStringLiteral("-48.png");
    QIcon fallback;
    if (QFile::exists(builtIn))
        fallback = QIcon(builtIn);
    app.setWindowIcon(QIcon::fromTheme(appId(), fallback));
}

} // namespace Desktop
