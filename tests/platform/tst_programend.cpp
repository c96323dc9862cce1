#include "platform/uiprogramend.h"
#include "probes.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <csignal>

// Signals that end the program reach the event loop, wait for a request to
// finish, dismiss boxes, and end the program once.
class tst_ProgramEnd : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VERIFY_NO_WINDOW_LEFT(); }
    void signal_endsOnce_data();
    void signal_endsOnce();
    void requestUnderWay_endsAfterIt();
    void boxUp_isDismissedThenEnds();
    void boxDuringEnd_isDismissed();
};

void tst_ProgramEnd::signal_endsOnce_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<int>("count");

    QTest::newRow("SIGTERM") << SIGTERM << 1;
    QTest::newRow("SIGINT") << SIGINT << 1;
    QTest::newRow("SIGHUP") << SIGHUP << 1;
    QTest::newRow("SIGTERM three times") << SIGTERM << 3;
}

void tst_ProgramEnd::signal_endsOnce()
{
    QFETCH(int, signalNumber);
    QFETCH(int, count);

    int ended = 0;
    {
        ProgramEnd end([&] { ++ended; }, 0);
        QVERIFY(end.installed());
        for (int i = 0; i < count; ++i)
            ::raise(signalNumber);
        QTRY_COMPARE(ended, 1);
        QTest::qWait(300);
        QCOMPARE(ended, 1);
    }
    // The default handlers are back: a new instance installs again.
    ProgramEnd again([] {}, 0);
    QVERIFY(again.installed());
}

void tst_ProgramEnd::requestUnderWay_endsAfterIt()
{
    QStringList order;
    ProgramEnd end([&] { order << QStringLiteral("end"); }, 0);
    // A request: a nested loop that runs for a while, as the HTTP adapter's.
    QEventLoop request;
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    QTimer::singleShot(600, &request, [&] {
        order << QStringLiteral("reply");
        request.quit();
    });
    request.exec(QEventLoop::ExcludeUserInputEvents);
    QTRY_COMPARE(order, (QStringList { "reply", "end" }));
}

void tst_ProgramEnd::boxUp_isDismissedThenEnds()
{
    QStringList order;
    ProgramEnd end([&] { order << QStringLiteral("end"); }, 0);
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Verdaline Admin"),
        QStringLiteral("Nobody answers this"), QMessageBox::Ok);
    box.exec();
    order << QStringLiteral("box gone");
    QTRY_COMPARE(order, (QStringList { "box gone", "end" }));
}

void tst_ProgramEnd::boxDuringEnd_isDismissed()
{
    bool answered = false;
    ProgramEnd end(
        [&] {
            // A failure message while the windows close.
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Verdaline Admin"),
                QStringLiteral("Timeout"), QMessageBox::Ok);
            box.exec();
            answered = true;
        },
        0);
    ::raise(SIGTERM);
    QTRY_VERIFY(answered);
}

QTEST_MAIN(tst_ProgramEnd)
#include "tst_programend.moc"
