#pragma once

#include "state/modbrowserlink.h"
#include "config/frmVD8Config.h"
#include "controls.h"
#include "fakes.h"
#include "garden.h"
#include "sequences.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>
#include <memory>

inline void setText(QWidget &window, const QString &name, const QString &value)
{
    control<QLineEdit>(window, name)->setText(value);
}

// The close a window manager sends when the user clicks the title bar's X.
inline void closeFromWindowManager(QWidget &window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(window.windowHandle(), &event);
}

// A configuration window for the controller listed as Garden (VD8) at
// address:port. The spies count what it reports to the main window.
struct ConfigFixture
{
    explicit ConfigFixture(const QString &address = QStringLiteral("198.18.0.11"), int port = 80)
    {
        Garden::select(link.session, address, port);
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
        return QStringLiteral("http://%1:%2/ergetcfg.cgi")
            .arg(link.session.deviceIp)
            .arg(link.session.devicePort);
    }
    QString url(const QString &query) const { return base() + query; }

    TestPlatform test;
    modbrowserlink link;
    std::unique_ptr<frmVD8Config> form;
    std::unique_ptr<QSignalSpy> closed;
    std::unique_ptr<QSignalSpy> restarted;
};
