#pragma once

#include "state/modbrowserlink.h"
#include "controls.h"
#include "device/frmLogin.h"
#include "fakes.h"
#include "testing/frmSystemTest.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>

namespace SystemTestWindow {

inline QString label(QWidget &w, const char *name)
{
    return control<QLabel>(w, name)->text();
}

// Lets the window run with its countdown sped up: every time the test starts
// the timer with its one- or two-second period, the period is cut to a
// hundredth. done() is asked every few milliseconds, also while the test waits
// inside its own calls (so it may act there, as a user would); runFast ends
// once it held, or after the time limit (false then).
inline bool runFast(frmSystemTest &window, const std::function<bool()> &done, int limitMs = 60000)
{
    bool held = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QTimer *timer = window.timer();
        if (timer->isActive() && timer->interval() >= 1000)
            timer->setInterval(timer->interval() / 100);
        if (!held && done())
            held = true;
    });
    poll.start(2);
    QDeadlineTimer deadline(limitMs);
    while (!held && !deadline.hasExpired())
        QTest::qWait(5);
    return held;
}

} // namespace SystemTestWindow
