// The program itself, started with --help or --version inside the lab: it
// answers and ends without opening a window, binding the discovery port or
// sending a discovery request.
#include "labsim.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

class tst_CommandLineLab : public QObject
{
    Q_OBJECT

private slots:
    void init() { REQUIRE_LAB(); }
    void answersAndEnds_data();
    void answersAndEnds();
};

void tst_CommandLineLab::answersAndEnds_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("holdPort"); // the discovery port is taken while it runs

    QTest::newRow("--help, port free")
        << QStringLiteral("--help") << QStringLiteral("Usage: verdaline-admin") << false;
    QTest::newRow("--help, port taken")
        << QStringLiteral("--help") << QStringLiteral("Usage: verdaline-admin") << true;
    QTest::newRow("--version, port free")
        << QStringLiteral("--version") << QStringLiteral("Verdaline Admin ") << false;
    QTest::newRow("--version, port taken")
        << QStringLiteral("--version") << QStringLiteral("Verdaline Admin ") << true;
}

void tst_CommandLineLab::answersAndEnds()
{
    QFETCH(QString, option);
    QFETCH(QString, says);
    QFETCH(bool, holdPort);

    // Hears a discovery request, should one be sent.
    QUdpSocket listener;
    QVERIFY(listener.bind(QHostAddress::AnyIPv4, 8089));
    // Had the program bound 8088 while it was taken, it would show the port
    // conflict message and wait for OK: it would not end.
    QUdpSocket holder;
    if (holdPort)
        QVERIFY(holder.bind(QHostAddress::AnyIPv4, 8088));

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home.path());
    program.start(QStringLiteral(VERDALINE_ADMIN_PATH), { option });
    QVERIFY(program.waitForStarted());
    const bool ended = program.waitForFinished(20000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY2(ended, "the program did not end");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    QVERIFY2(out.contains(says), qPrintable(out));

    // Nothing was sent, and nothing was written in the per-user folder.
    QTest::qWait(200);
    QVERIFY(!listener.hasPendingDatagrams());
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("data"))));
}

QTEST_GUILESS_MAIN(tst_CommandLineLab)
#include "tst_commandlinelab.moc"
