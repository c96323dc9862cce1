#include "device/controllerwindow.h"

#include "device/devicesession.h"
#include "device/uiwaitfeedback.h"
#include "platform/uiaccessible.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QShortcut>
#include <utility>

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

HttpFetch::Result ControllerWindow::request(const QString &url, const QString &step)
{
    QPlainTextEdit &box = replyBox();
    box.clear();
    const DeviceSession *session = deviceSession();
    const QString subject = session ? controllerLabel(*session) : windowTitle();
    HttpFetch::Result result = WaitFeedback::fetch(this, inet(), url, subject, step);
    // The box holds the reply from here on; the result gives it up.
    box.setPlainText(std::exchange(result.body, QString()));
    return result;
}

QString ControllerWindow::controllerLabel(const DeviceSession &session)
{
    if (session.deviceName.trimmed().isEmpty())
        return session.deviceIp;
    return QStringLiteral("%1 (%2)").arg(session.deviceName, session.deviceIp);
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
