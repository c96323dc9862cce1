#include "platform/qtservices.h"

#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>

class tst_InstanceGuard : public QObject
{
    Q_OBJECT

private slots:
    void secondInstanceRefused_firstKeepsLock();
    void secondStart_asksFirstToShow();
    void nobodyListening_askFails();
    void staleSocketFile_takenOver();
    void otherTalk_ignored();
};

namespace {

// Writes raw bytes to the holder's socket, as another program might.
void sendRaw(const QString &name, const QByteArray &bytes)
{
    QLocalSocket s;
    s.connectToServer(name);
    QVERIFY(s.waitForConnected(1000));
    s.write(bytes);
    QVERIFY(s.waitForBytesWritten(1000));
    s.disconnectFromServer();
}

} // namespace

void tst_InstanceGuard::secondInstanceRefused_firstKeepsLock()
{
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("verdaline-admin.lock"));
    auto first = std::make_unique<QtInstanceGuard>(lock);
    QVERIFY(first->tryAcquire());
    {
        QtInstanceGuard second(lock);
        QVERIFY(!second.tryAcquire());
    }
    // The refused start left the first instance's lock in place.
    QVERIFY(first->tryAcquire());
    QtInstanceGuard third(lock);
    QVERIFY(!third.tryAcquire());
    first.reset();
    QVERIFY(third.tryAcquire());
}

void tst_InstanceGuard::secondStart_asksFirstToShow()
{
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("verdaline-admin.lock"));
    QtInstanceGuard first(lock);
    QVERIFY(first.tryAcquire());
    int shown = 0;
    first.listenForShow([&shown] { ++shown; });

    QtInstanceGuard second(lock);
    QVERIFY(!second.tryAcquire());
    QVERIFY(second.askRunningToShow());
    QTRY_COMPARE(shown, 1);
    QVERIFY(second.askRunningToShow());
    QTRY_COMPARE(shown, 2);
    QCOMPARE(second.socketName(), lock + QStringLiteral(".socket"));
}

void tst_InstanceGuard::nobodyListening_askFails()
{
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("verdaline-admin.lock"));
    QtInstanceGuard first(lock);
    QVERIFY(first.tryAcquire()); // holds the lock but does not listen
    QtInstanceGuard second(lock);
    QVERIFY(!second.askRunningToShow());

    // A guard that lost the race does not listen either.
    int shown = 0;
    second.listenForShow([&shown] { ++shown; });
    QVERIFY(!second.askRunningToShow());
    QCOMPARE(shown, 0);
}

void tst_InstanceGuard::staleSocketFile_takenOver()
{
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("verdaline-admin.lock"));
    QFile stale(lock + QStringLiteral(".socket"));
    QVERIFY(stale.open(QIODevice::WriteOnly)); // left by a crashed instance

    QtInstanceGuard first(lock);
    QVERIFY(first.tryAcquire());
    int shown = 0;
    first.listenForShow([&shown] { ++shown; });
    QtInstanceGuard second(lock);
    QVERIFY(second.askRunningToShow());
    QTRY_COMPARE(shown, 1);
}

void tst_InstanceGuard::otherTalk_ignored()
{
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("verdaline-admin.lock"));
    QtInstanceGuard first(lock);
    QVERIFY(first.tryAcquire());
    int shown = 0;
    first.listenForShow([&shown] { ++shown; });

    sendRaw(first.socketName(), "hello\n");
    sendRaw(first.socketName(), "show"); // no line end
    sendRaw(first.socketName(), QByteArray(200, 's') + "show\n");
    QTest::qWait(200);
    QCOMPARE(shown, 0);
    sendRaw(first.socketName(), "show\n");
    QTRY_COMPARE(shown, 1);
}

QTEST_GUILESS_MAIN(tst_InstanceGuard)
#include "tst_instanceguard.moc"
