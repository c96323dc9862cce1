// The configuration read's real 12-second time-out, on its own so that the
// quick window suite stays quick. Loopback only.
#include "config/configmessages.h"
#include "configfixture.h"
#include "probes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>

class tst_ConfigTimeout : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void silentControllerTimesOut();
};

void tst_ConfigTimeout::cleanup()
{
    VERIFY_NO_WINDOW_LEFT();
}

// A controller that takes the connection and never answers: the read ends
// after its 12 s with the no-response message.
void tst_ConfigTimeout::silentControllerTimesOut()
{
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    ConfigFixture f(QStringLiteral("127.0.0.1"), silent.serverPort());
    f.test.useRealHttp();
    f.test.modal.scripts << typePassword(QStringLiteral("qz"));
    frmVD8Config &w = f.window();

    QElapsedTimer clock;
    clock.start();
    QVERIFY(!openWindow(w, 30000));
    QVERIFY(clock.elapsed() >= 11000);
    QCOMPARE(f.test.prompt.shown.size(), 1);
    QCOMPARE(f.test.prompt.shown[0].text, ConfigMessages::noResponse());
    QCOMPARE(f.test.prompt.shown[0].icon, Prompt::Exclamation);
    QCOMPARE(f.test.prompt.shown[0].buttons, Prompt::Ok);
    QCOMPARE(f.test.prompt.shown[0].title, QStringLiteral("Verdaline Admin"));
    QVERIFY(!w.isVisible());
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(tst_ConfigTimeout)
#include "tst_configtimeout.moc"
