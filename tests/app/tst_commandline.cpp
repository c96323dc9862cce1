/*
 * Checks which command lines make the program answer and end, and which let it start normally.
 * Each row gives a full argument list with the program path first, whether to exit, and a piece of
 * the text to expect; evaluate() runs the same checks on every row.
 */
#include "app/commandline.h"

#include <QtTest>

class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void evaluate_data();
    void evaluate();
};

void tst_CommandLine::evaluate_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("exit");
    QTest::addColumn<QString>("says"); // a piece of the printed text

    const QString program = QStringLiteral("/usr/local/bin/verdaline-admin");
    QTest::newRow("nothing") << QStringList { program } << false << QString();
    QTest::newRow("--help") << QStringList { program, QStringLiteral("--help") } << true
                            << QStringLiteral("Usage: verdaline-admin [options]");
    // Looks for the other option's name, which shows that the help lists it.
    QTest::newRow("-h") << QStringList { program, QStringLiteral("-h") } << true
                        << QStringLiteral("--version");
    QTest::newRow("--version") << QStringList { program, QStringLiteral("--version") } << true
                               << QStringLiteral("Verdaline Admin 0.");
    QTest::newRow("-v") << QStringList { program, QStringLiteral("-v") } << true
                        << QStringLiteral("Verdaline Admin 0.");
    // Help is given last here, so the order of the arguments cannot be what decides.
    QTest::newRow("help wins over version") << QStringList { program, QStringLiteral("--version"),
        QStringLiteral("--help") } << true << QStringLiteral("Show this help");
    QTest::newRow("unknown option ignored")
        << QStringList { program, QStringLiteral("--port=9000") } << false << QString();
    QTest::newRow("file argument ignored")
        << QStringList { program, QStringLiteral("devices.txt") } << false << QString();
    // Read as a cluster of short options, -reverse would contain a v and print the version.
    QTest::newRow("Qt's -reverse is not -v")
        << QStringList { program, QStringLiteral("-reverse") } << false << QString();
    QTest::newRow("Qt's -style with value")
        << QStringList { program, QStringLiteral("-style"), QStringLiteral("fusion") } << false << QString();
    QTest::newRow("empty list") << QStringList {} << false << QString();
}

void tst_CommandLine::evaluate()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, exit);
    QFETCH(QString, says);

    const CommandLine::Outcome out = CommandLine::evaluate(arguments);
    QCOMPARE(out.exit, exit);
    QCOMPARE(out.exitCode, 0);
    // Every text contains the empty string, so rows that do not exit need their own check that
    // nothing is printed.
    if (exit)
        QVERIFY2(out.text.contains(says), qPrintable(out.text));
    else
        QVERIFY(out.text.isEmpty());
}

// No application object is created, so evaluate() has to work from the list alone.
QTEST_APPLESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
