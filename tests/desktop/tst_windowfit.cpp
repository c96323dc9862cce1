#include "probes.h"
#include "windowset.h"

#include <QtTest>

class tst_WindowFit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyWindowOpens_data();
    void everyWindowOpens();
};

void tst_WindowFit::cleanup()
{
    QVERIFY2(Probe::windows().isEmpty(), qPrintable(Probe::windows().join(u' ')));
}

void tst_WindowFit::everyWindowOpens_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("objectName");
    const QStringList objects { "frmOBlink", "frmLogin", "frmVD8Config", "frmChangePW", "frmVD8TestSetup",
        "frmNameRelays", "frmDirectRelayTest", "frmSystemTest", "frmRemoteDev", "frmRemoteDeviceDialog",
        "frmServiceTest" };
    const QStringList names = WindowSet::names();
    QCOMPARE(names.size(), objects.size());
    for (int i = 0; i < names.size(); ++i)
        QTest::newRow(qPrintable(names[i])) << names[i] << objects[i];
}

// Each window comes up filled, without a message, as the only window.
void tst_WindowFit::everyWindowOpens()
{
    QFETCH(QString, name);
    QFETCH(QString, objectName);
    WindowSet set;
    QWidget *w = set.open(name);
    QVERIFY(w);
    QCOMPARE(w->objectName(), objectName);
    QCOMPARE(Probe::visibleWindows(), QStringList { objectName });
    QVERIFY2(set.test.prompt.shown.isEmpty(), qPrintable(set.test.prompt.texts().join(u'|')));
    QVERIFY(set.test.http->answers.isEmpty()); // every scripted reply was asked for
    QVERIFY(set.test.modal.scripts.isEmpty());
}

QTEST_MAIN(tst_WindowFit)
#include "tst_windowfit.moc"
