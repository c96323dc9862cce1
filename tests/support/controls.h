#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <QtTest>

// A window's controls by object name, as the tests drive them.

template <typename T> T *control(QWidget &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// A box's or label's text.
inline QString text(QWidget &window, const QString &name)
{
    if (auto *edit = window.findChild<QLineEdit *>(name))
        return edit->text();
    return control<QLabel>(window, name)->text();
}

inline void click(QWidget &window, const QString &name)
{
    QTest::mouseClick(control<QAbstractButton>(window, name), Qt::LeftButton);
}
