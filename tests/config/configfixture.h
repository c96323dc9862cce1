#pragma once

#include "app/modbrowserlink.h"
#include "config/frmVD8Config.h"
#include "fakes.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

inline QString configReply(const QString &name = QStringLiteral("Garden"))
{
    return QStringLiteral("ur:admin<br>un:") + name
        + QStringLiteral("<br>hp:80<br>dh:0<br>ip:192.168.1.20<br>nm:255.255.0.0<br>gw:192.168.1.254<br>"
                         "dn:8.8.8.8<br>ma:0.4.163.1.2.255<br>sh:sched.example.net<br>ac:1234567<br>"
                         "sv:Rev. 3.1<br>av:Rev. 1.07<br>om:80<br>si:198.18.0.50<br>");
}

// The login window's part: type a password and click OK.
inline std::function<void(QDialog &)> typePassword(const QString &password)
{
    return [password](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("txtPassword"))->setText(password);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    };
}

template<typename T>
T *control(QWidget &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

inline QString text(QWidget &window, const QString &name)
{
    if (auto *edit = window.findChild<QLineEdit *>(name))
        return edit->text();
    return control<QLabel>(window, name)->text();
}

inline void setText(QWidget &window, const QString &name, const QString &value)
{
    control<QLineEdit>(window, name)->setText(value);
}

inline void click(QWidget &window, const QString &name)
{
    QTest::mouseClick(control<QAbstractButton>(window, name), Qt::LeftButton);
}

// A configuration window for the controller listed as Garden (VD8) at
// address:port. The spies count what it reports to the main window.
struct ConfigFixture
{
    explicit ConfigFixture(const QString &address = QStringLiteral("198.18.0.11"), int port = 80)
    {
        link.session.deviceIp = address;
        link.session.devicePort = port;
        link.session.deviceName = QStringLiteral("Garden");
        link.session.deviceType = QStringLiteral("VD8");
    }

    frmVD8Config &window()
    {
        if (!form) {
            form = std::make_unique<frmVD8Config>(link, test.platform);
            closed = std::make_unique<QSignalSpy>(form.get(), &ControllerWindow::closed);
            restarted = std::make_unique<QSignalSpy>(form.get(), &ControllerWindow::controllerRestarted);
        }
        return *form;
    }

    QString base() const
    {
        return QStringLiteral("http://%1:%2/ergetcfg.cgi").arg(link.session.deviceIp).arg(link.session.devicePort);
    }
    QString url(const QString &query) const { return base() + query; }

    TestPlatform test;
    modbrowserlink link;
    std::unique_ptr<frmVD8Config> form;
    std::unique_ptr<QSignalSpy> closed;
    std::unique_ptr<QSignalSpy> restarted;
};
