#include "platform/qtservices.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_InstanceGuard : public QObject
{
    Q_OBJECT

private slots:
    void secondInstanceRefused_firstKeepsLock();
};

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

QTEST_GUILESS_MAIN(tst_InstanceGuard)
#include "tst_instanceguard.moc"
