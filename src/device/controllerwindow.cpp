#include "device/controllerwindow.h"

#include "device/uibusycursor.h"
#include "platform/uiaccessible.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QShortcut>

ControllerWindow::ControllerWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    Accessible::setRole("ControllerWindow", QAccessible::Window);
}

void ControllerWindow::closeOnEscape(QAbstractButton *cancel)
{
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    if (!cancel) {
        connect(escape, &QShortcut::activated, this, &QWidget::close);
        return;
    }
    connect(escape, &QShortcut::activated, cancel, &QAbstractButton::click);
}

HttpFetch::Result ControllerWindow::request(const QString &url)
{
    BusyCursor busy;
    QPlainTextEdit &box = replyBox();
    box.clear();
    const HttpFetch::Result result = inet().fetch(url);
    box.setPlainText(result.body);
    return result;
}

QString ControllerWindow::replyText()
{
    return replyBox().toPlainText();
}

void ControllerWindow::closeEvent(QCloseEvent *event)
{
    if (!closeRequested()) {
        event->ignore();
        return;
    }
    event->accept();
    hide();
    emit closed();
}
