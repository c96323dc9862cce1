#include "device/controllerwindow.h"

#include "device/uibusycursor.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

ControllerWindow::ControllerWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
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
