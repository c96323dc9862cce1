// verdaline speaks the locale's language, or the one --lang names; its
// help, Qt's "Usage:" and "Options:" included, is in that language. Only
// help and usage errors run here: nothing is sent.
#include "common/languages.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// exitCode stays -1 when the program does not start, runs past the time limit or crashes, so a
// comparison with 0 or 1 fails in those cases.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// The locale variables are the row's only.
Run verdaline(const QStringList &arguments, const QStringList &locale)
{
    // HOME and XDG_DATA_HOME point into this directory, so it has to exist while the program runs.
    // It is deleted when the function returns.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child inherits the environment of whoever runs the test, so a LANG or LC_ALL set there
    // would otherwise decide the language of rows that leave it out.
    for (const char *name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
        env.remove(QLatin1String(name));
    // Splits at the first '=': "LANGUAGE=it:fr:de" sets LANGUAGE to "it:fr:de", and a further '='
    // would stay in the value.
    for (const QString &setting : locale)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VERDALINE_CLI_PATH), arguments);
    Run run;
    // A program that hangs is killed after 30 seconds and waited for, because a QProcess must not
    // be destroyed while its process runs. The caller then gets exitCode -1 and empty texts.
    if (!program.waitForStarted() || !program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    // exitCode() is meaningful only after a normal end; after a crash -1 stays, and what was
    // written until then is still collected.
    if (program.exitStatus() == QProcess::NormalExit)
        run.exitCode = program.exitCode();
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

// The program's text in language, from the translation built into it.
QString programText(const QString &language, const char *context, const char *source)
{
    // English is the source text itself, so there is no translation to load.
    if (language == QLatin1String("en"))
        return QString::fromUtf8(source);
    QTranslator translator;
    // When the translation is missing, the returned text names the language, so the failed
    // comparison shows the cause.
    if (!translator.load(QStringLiteral(":/i18n/verdaline-admin_") + language))
        return QStringLiteral("(no translation for %1)").arg(language);
    return translator.translate(context, source);
}

// Qt's own text in language, from Qt's installed translations.
QString qtText(const QString &language, const char *context, const char *source)
{
    if (language == QLatin1String("en"))
        return QString::fromUtf8(source);
    QTranslator translator;
    // For "de" this loads qtbase_de from the translations directory of the Qt the test runs with.
    if (!translator.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return QStringLiteral("(no Qt translation for %1)").arg(language);
    return translator.translate(context, source);
}

// This is both the expected English output and the key the translation is looked up by, so it must
// equal the program's source string to the character, line breaks included.
const char programUsage[] = "Usage: verdaline COMMAND [options]\n"
                            "Verdaline Admin from a terminal: finds Verdaline 8 irrigation controllers on the local\n"
                            "network and at the addresses given, without a window.\n\n"
                            "Commands:\n";

} // namespace

class tst_VerdalineLanguage : public QObject
{
    Q_OBJECT

private slots:
    void help_inTheLanguage_data();
    void help_inTheLanguage();
    void commandHelp_qtTextsInTheLanguage_data();
    void commandHelp_qtTextsInTheLanguage();
    void unknownLanguage_usageError_data();
    void unknownLanguage_usageError();
};

void tst_VerdalineLanguage::help_inTheLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QString>("language");

    // Under LC_ALL=C the option alone can lead to Spanish.
    QTest::newRow("--lang es --help is in Spanish") << QStringList { "--lang", "es", "--help" }
                                                    << QStringList { "LC_ALL=C" } << "es";
    QTest::newRow("--lang=fr") << QStringList { "--lang=fr", "--help" } << QStringList {} << "fr";
    QTest::newRow("--lang en over a German locale")
        << QStringList { "--lang", "en", "--help" } << QStringList { "LANGUAGE=de", "LANG=de_DE.UTF-8" } << "en";
    QTest::newRow("LANG alone") << QStringList { "--help" } << QStringList { "LANG=de_DE.UTF-8" } << "de";
    // Both variables name a spoken language, so the result shows which one wins.
    QTest::newRow("LC_ALL over LANG")
        << QStringList { "--help" } << QStringList { "LC_ALL=es_ES.UTF-8", "LANG=de_DE.UTF-8" } << "es";
    // Italian is not spoken, so the search goes on to fr and stops before de.
    QTest::newRow("LANGUAGE list: the first one spoken")
        << QStringList { "--help" } << QStringList { "LANGUAGE=it:fr:de", "LANG=it_IT.UTF-8" } << "fr";
    // A search that merely tried which translations can be loaded might pass over en and answer in
    // German.
    QTest::newRow("LANGUAGE list: English ahead stays English")
        << QStringList { "--help" } << QStringList { "LANGUAGE=en:de", "LANG=de_DE.UTF-8" } << "en";
    QTest::newRow("a language not spoken falls back to English")
        << QStringList { "--help" } << QStringList { "LANG=it_IT.UTF-8" } << "en";
}

void tst_VerdalineLanguage::help_inTheLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, locale);
    QFETCH(QString, language);
    const Run run = verdaline(arguments, locale);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QString usage = programText(language, "Cli", programUsage);
    // Compares the opening of the help, as the list of commands follows it and is not spelled out
    // here.
    QCOMPARE(run.out.left(usage.size()), usage);
    // An English option text left in the output would mean that part of the help was not
    // translated. In English the sentence belongs there, hence the condition.
    if (language != QLatin1String("en"))
        QVERIFY(!run.out.contains(QLatin1String("Show this help and end.")));
}

void tst_VerdalineLanguage::commandHelp_qtTextsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    // The rows come from the program's own list of languages, so a language added there is tested
    // without a change here.
    for (const QString &code : Languages::codes())
        QTest::newRow(qPrintable(Languages::nativeName(code))) << code;
}

// A command's help comes from Qt's parser: its usage line and headings are
// Qt's texts, the options' descriptions the program's.
void tst_VerdalineLanguage::commandHelp_qtTextsInTheLanguage()
{
    QFETCH(QString, language);
    const Run run = verdaline({ "--lang", language, "list", "--help" }, { "LC_ALL=C" });
    QCOMPARE(run.exitCode, 0);
    // The command name goes into Qt's translated pattern; in English the line is "Usage: verdaline
    // list [options]".
    const QString usage = qtText(language, "QCommandLineParser", "Usage: %1")
                              .arg(QStringLiteral("verdaline list ")
                                  + qtText(language, "QCommandLineParser", "[options]"));
    QCOMPARE(run.out.section(QLatin1Char('\n'), 0, 0), usage);
    // The line ends on both sides make sure that the heading stands on a line of its own.
    QVERIFY2(run.out.contains(QLatin1Char('\n') + qtText(language, "QCommandLineParser", "Options:") + QLatin1Char('\n')),
        qPrintable(run.out));
    QVERIFY2(run.out.contains(programText(language, "Cli", "Show this help and end.")), qPrintable(run.out));
}

void tst_VerdalineLanguage::unknownLanguage_usageError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("asked");
    QTest::newRow("unknown code") << QStringList { "--lang", "xx", "--help" } << "\"xx\"";
    // A locale's name is refused here, although LANG=de_DE.UTF-8 selects German in the help test.
    QTest::newRow("a locale's name, not a code") << QStringList { "--lang=de_DE", "list" } << "\"de_DE\"";
    QTest::newRow("no code at the end") << QStringList { "--lang" } << "\"\"";
}

// Exit status 1; the message names what was asked and every language known,
// and the help follows. Nothing ran.
void tst_VerdalineLanguage::unknownLanguage_usageError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, asked);
    const Run run = verdaline(arguments, { "LC_ALL=C" });
    QCOMPARE(run.exitCode, 1);
    // On a usage error the help goes to standard error too, so standard output stays empty.
    QCOMPARE(run.out, QString());
    // asked already holds the quotation marks. The list of codes is written out, in this order, so
    // a new language has to be added here by hand.
    QVERIFY2(run.err.startsWith(QStringLiteral("verdaline: unknown language ") + asked
                 + QStringLiteral(": --lang takes one of en, es, de, fr.\n")),
        qPrintable(run.err));
    QVERIFY(run.err.contains(QLatin1String("Usage: verdaline COMMAND [options]")));
}

// The test needs no window system, as it just starts a process and loads translations.
QTEST_GUILESS_MAIN(tst_VerdalineLanguage)
#include "tst_verdalinelanguage.moc"
