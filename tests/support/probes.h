#pragma once

#include <QApplication>
#include <QListWidget>
#include <QStringList>
#include <QWidget>
#include <QtTest>

// What a user would see: the open windows and the rows of a list.
namespace Probe {

// The visible top-level window with this object name, or null.
inline QWidget *visibleWindow(const char *objectName)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == QLatin1String(objectName))
            return w;
    }
    return nullptr;
}

// The object names of every visible top-level window; tests end with none.
inline QStringList visibleWindows()
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            names << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    }
    return names;
}

// The object names of every top-level window, hidden ones included; a test
// that has cleaned up leaves none.
inline QStringList windows()
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets())
        names << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return names;
}

inline QStringList rows(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace Probe

// For a window suite's cleanup(): fails the test when a top-level widget,
// hidden or shown, is still there, and names them. A test closes and
// destroys what it opened.
#define VERIFY_NO_WINDOW_LEFT() QVERIFY2(Probe::windows().isEmpty(), qPrintable(Probe::windows().join(u' ')))
