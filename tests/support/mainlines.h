#pragma once

// The main window's site and team lines as the user sees them: each shows
// its whole text on as many lines as it needs, and the window's other
// controls keep their places relative to one another.
#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QWidget>

namespace MainLines {

// What is wrong with the lines of window (a main window showing them),
// measured against reference, a main window of the same text size that
// shows none: a line whose text does not fit it, a control that moved other
// than down by the lines' growth (those under the lines) or not at all (the
// others), controls that cover one another, a window that did not grow by
// as much. Empty when all is well.
inline QStringList problems(QWidget &window, QWidget &reference)
{
    QStringList out;
    const auto *site = window.findChild<QLabel *>(QStringLiteral("lblSite"));
    const auto *team = window.findChild<QLabel *>(QStringLiteral("lblTeam"));
    const auto *designedSite = reference.findChild<QLabel *>(QStringLiteral("lblSite"));
    if (!site || !team || !designedSite)
        return { QStringLiteral("no site or team line") };
    int bottom = site->geometry().bottom();
    for (const QLabel *line : { site, team }) {
        if (!line->isVisibleTo(&window) || line->text().isEmpty())
            continue;
        const QRect inside = line->contentsRect();
        const QSize need
            = line->fontMetrics()
                  .boundingRect(QRect(0, 0, inside.width(), 100000), Qt::TextWordWrap, line->text())
                  .size();
        if (need.width() > inside.width() || need.height() > inside.height())
            out << QStringLiteral("%1 needs %2x%3, has %4x%5")
                       .arg(line->objectName())
                       .arg(need.width())
                       .arg(need.height())
                       .arg(inside.width())
                       .arg(inside.height());
        bottom = qMax(bottom, line->geometry().bottom());
    }
    const int grown = bottom - designedSite->geometry().bottom();
    const int designedBottom = designedSite->geometry().y() + designedSite->geometry().height();
    QList<QWidget *> shown;
    for (QWidget *w : window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w == site || w == team || w->isWindow())
            continue;
        const QWidget *designed = reference.findChild<QWidget *>(w->objectName(), Qt::FindDirectChildrenOnly);
        if (!designed)
            continue;
        const QRect expected
            = designed->geometry().translated(0, designed->y() >= designedBottom ? grown : 0);
        if (w->geometry() != expected)
            out << QStringLiteral("%1 at %2,%3, expected at %4,%5")
                       .arg(w->objectName())
                       .arg(w->x())
                       .arg(w->y())
                       .arg(expected.x())
                       .arg(expected.y());
        if (w->isVisibleTo(&window)
            && (qobject_cast<QAbstractButton *>(w) || qobject_cast<QListWidget *>(w)
                || (qobject_cast<QLabel *>(w) && !static_cast<QLabel *>(w)->text().isEmpty())))
            shown << w;
    }
    for (const QLabel *line : { site, team }) {
        if (line->isVisibleTo(&window) && !line->text().isEmpty())
            shown << const_cast<QLabel *>(line);
    }
    for (int i = 0; i < shown.size(); ++i) {
        for (int j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                out << shown[i]->objectName() + QStringLiteral(" covers ") + shown[j]->objectName();
        }
    }
    if (window.size() != reference.size() + QSize(0, grown))
        out << QStringLiteral("the window is %1x%2, expected %3x%4")
                   .arg(window.width())
                   .arg(window.height())
                   .arg(reference.width())
                   .arg(reference.height() + grown);
    return out;
}

} // namespace MainLines
