#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QWidget>
#include <QtTest>

// For a look at a window: with VERDALINE_SCREENSHOTS=<folder> set, saves the
// window as <name>.png and, when a display is there (Xvfb in the lab), the
// whole screen as <name>-screen.png. Does nothing otherwise. A window that
// is not shown (a dialog a test drives without its event loop) is saved as
// it would paint.
namespace Screenshot {

inline void take(QWidget &window, const QString &name)
{
    const QString folder = qEnvironmentVariable("VERDALINE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    if (window.isVisible()) {
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(200); // let the window paint
    }
    QVERIFY(window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && QGuiApplication::platformName() == QLatin1String("xcb"))
        QProcess::execute(QStringLiteral("import"),
            { QStringLiteral("-window"), QStringLiteral("root"),
                folder + QLatin1Char('/') + name + QStringLiteral("-screen.png") });
}

} // namespace Screenshot
