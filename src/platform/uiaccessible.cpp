#include "platform/uiaccessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QWidget>

namespace {

QHash<QString, QAccessible::Role> &roles()
{
    static QHash<QString, QAccessible::Role> table;
    return table;
}

// Asked once per class of the object's class chain, the most derived first,
// before Qt's own widget factory is asked for the same class.
QAccessibleInterface *roleFactory(const QString &className, QObject *object)
{
    const auto found = roles().constFind(className);
    if (found == roles().constEnd() || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), *found);
}

} // namespace

namespace Accessible {

void setRole(const char *className, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed)
    roles().insert(QString::fromLatin1(className), role);
}

QString partOfFour(const QString &whole, int part)
{
    return QCoreApplication::translate("Accessible", "%1, part %2 of 4").arg(whole).arg(part);
}

} // namespace Accessible
