// The program itself, started with --help or --version inside the lab: it
// answers and ends without opening a window, binding the discovery port or
// sending a discovery request. Its help speaks the language the windows
// would: the one chosen in the settings, else the system's.
#include "labsim.h"

#include <QDir>
#include <QHash>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUdpSocket>
#include <QtTest>

namespace {

// Qt's "Usage: verdaline-admin" in language, from Qt's installed translations.
QString usage(const QString &language)
{
    const QString english = QStringLiteral("Usage: %1");
    QTranslator translator;
    if (language != QLatin1String("en")
        && translator.load(
            QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return translator.translate("QCommandLineParser", "Usage: %1").arg(QStringLiteral("verdaline-admin"));
    return english.arg(QStringLiteral("verdaline-admin"));
}

// Runs verdaline-admin with one option as a user with a home of their own
// (HOME, its data folder home/data), with extra variables set (and those
// set to nothing removed). Gives its exit code and output; -1 when it
// crashed or did not end within 20 s.
int runProgram(
    const QTemporaryDir &home, const QString &option, const QHash<QString, QString> &variables, QString *out)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto it = variables.cbegin(); it != variables.cend(); ++it) {
        if (it.value().isEmpty())
            env.remove(it.key());
        else
            env.insert(it.key(), it.value());
    }
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home.path());
    program.start(QStringLiteral(VERDALINE_ADMIN_PATH), { option });
    if (!program.waitForStarted())
        return -1;
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return -1;
    }
    *out = QString::fromLocal8Bit(program.readAllStandardOutput());
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

} // namespace

class tst_CommandLineLab : public QObject
{
    Q_OBJECT

private slots:
    void init() { REQUIRE_LAB(); }
    void answersAndEnds_data();
    void answersAndEnds();
    void help_speaksTheLanguage_data();
    void help_speaksTheLanguage();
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
    QString out;
    QCOMPARE(runProgram(home, option, {}, &out), 0);
    QVERIFY2(out.contains(says), qPrintable(out));

    // Nothing was sent, and nothing was written in the per-user folder.
    QTest::qWait(200);
    QVERIFY(!listener.hasPendingDatagrams());
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("data"))));
}

void tst_CommandLineLab::help_speaksTheLanguage_data()
{
    QTest::addColumn<QString>("system"); // LANGUAGE and LANG
    QTest::addColumn<QString>("chosen"); // the settings' language, empty for none
    QTest::addColumn<QString>("language");
    QTest::newRow("the system's German") << "de"
                                         << ""
                                         << "de";
    QTest::newRow("the chosen Spanish over the system's German") << "de"
                                                                 << "es"
                                                                 << "es";
    QTest::newRow("the chosen English over the system's French") << "fr"
                                                                 << "en"
                                                                 << "en";
}

void tst_CommandLineLab::help_speaksTheLanguage()
{
    QFETCH(QString, system);
    QFETCH(QString, chosen);
    QFETCH(QString, language);
    const QString expected = usage(language);
    if (language != QLatin1String("en") && expected == usage(QStringLiteral("en")))
        QSKIP("Qt's translations are not installed");

    QTemporaryDir home;
    const QString data = home.filePath(QStringLiteral("data/Verdaline/Verdaline Admin"));
    if (!chosen.isEmpty()) {
        QVERIFY(QDir().mkpath(data));
        QFile ini(data + QStringLiteral("/VerdalineAdmin.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\nlanguage=" + chosen.toLatin1() + "\n");
    }
    QString out;
    QCOMPARE(runProgram(home, QStringLiteral("--help"),
                 { { QStringLiteral("LC_ALL"), QString() }, { QStringLiteral("LC_MESSAGES"), QString() },
                     { QStringLiteral("LANGUAGE"), system },
                     { QStringLiteral("LANG"), system + QStringLiteral(".UTF-8") } },
                 &out),
        0);
    QVERIFY2(out.startsWith(expected), qPrintable(out));
    // The program's own description too, not only Qt's headings.
    QCOMPARE(out.contains(QLatin1String("Finds Verdaline 8 irrigation controllers")),
        language == QLatin1String("en"));
    // Reading the choice made nothing.
    if (chosen.isEmpty())
        QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("data"))));
}

QTEST_GUILESS_MAIN(tst_CommandLineLab)
#include "tst_commandlinelab.moc"
