#include "platform/uidesktop.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

void loadQtTranslations(QApplication &app)
{
    // Owned by the application object, which removes it when it goes.
    auto *qt = new QTranslator(&app);
    if (qt->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace Desktop
