// verdaline apply refusing to run: everything here ends before any
// controller is asked. The only address named is a loopback one, where
// nothing listens.
#include "../cli/cliuser.h"

#include <QFile>
#include <QtTest>

namespace {

// A well-formed address with a port, so that a row is refused for the fault it is named after and
// not for its address.
const QString nowhere = QStringLiteral("127.0.0.1:9");

// Writes the text unchanged, so a row can hand in a file that is no valid profile. An empty path
// reports a file that could not be opened: QVERIFY cannot be used in a function that returns a
// value, so the caller checks.
QString writeProfile(const CliUser &user, const QByteArray &text)
{
    const QString path = user.home() + QStringLiteral("/profile.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(text);
    return path;
}

} // namespace

// Both tests run from tables, once for each row, and each row makes its own CliUser, so nothing a
// row writes reaches the next one.
class tst_ApplyCommand : public QObject
{
    Q_OBJECT

private slots:
    void refused_data();
    void refused();
    void rotateRefused_data();
    void rotateRefused();
};

void tst_ApplyCommand::refused_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    // A profile that is in order, for the rows where only the options may be the cause of the
    // refusal.
    const QByteArray dns = R"({"format": "verdaline-profile", "version": 1, "dns": "10.0.0.53"})";
    // With --yes the missing terminal cannot be what stops the run, so the message has to come
    // from the profile's contents.
    QTest::newRow("a profile naming httpPort, even with --yes")
        << QByteArray(R"({"format": "verdaline-profile", "version": 1, "dns": "10.0.0.53", "httpPort": 8080})")
        << QStringList { "--address", nowhere, "--yes" } << 1
        << QStringLiteral("\"httpPort\" cannot be part of a profile");
    // The version is fine and only the format differs. The dry run has nothing to confirm, which
    // again rules out the terminal as the cause.
    QTest::newRow("a configuration file is no profile")
        << QByteArray(R"({"format": "verdaline-configuration", "version": 1})")
        << QStringList { "--address", nowhere, "--dry-run" } << 1
        << QStringLiteral("it is not a Verdaline profile");
    // Profile and address are both in order; what is lacking is a way to get the user's consent.
    QTest::newRow("no terminal and no --yes") << dns << QStringList { "--address", nowhere } << 1
                                              << QStringLiteral("no terminal to ask on: nothing was changed");
    QTest::newRow("both --site and --address")
        << dns << QStringList { "--site", "Farm", "--address", nowhere, "--yes" } << 1
        << QStringLiteral("give either --site NAME or --address A[:PORT]");
    QTest::newRow("neither --site nor --address") << dns << QStringList { "--yes" } << 1
                                                  << QStringLiteral("give either --site NAME or --address");
    QTest::newRow("an address that is a host name")
        << dns << QStringList { "--address", "garden.local", "--yes" } << 1
        << QStringLiteral("--address takes an address such as 192.168.1.20");
    // The user is new and no sighting was recorded, so no site name can match.
    QTest::newRow("a site the inventory does not have") << dns << QStringList { "--site", "Farm", "--yes" } << 1
                                                        << QStringLiteral("no controller in the site \"Farm\"");
    // 0 is the value just below the range; 33, just above it, is tried with rotate-password.
    QTest::newRow("--jobs out of range") << dns << QStringList { "--address", nowhere, "--jobs", "0", "--yes" }
                                         << 1 << QStringLiteral("--jobs takes a number from 1 to 32");
}

void tst_ApplyCommand::refused()
{
    QFETCH(QByteArray, profile);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    CliUser user;
    const QString path = writeProfile(user, profile);
    QVERIFY(!path.isEmpty());
    const CliRun run = user.run(QStringList { "apply", path } + options);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // A refusal is told on stderr alone, so whatever reads the standard output gets nothing it
    // could take for a result.
    QCOMPARE(run.out, QString());
}

void tst_ApplyCommand::rotateRefused_data()
{
    QTest::addColumn<QStringList>("options");
    // What the command finds on its standard input, where rotate-password reads the new password.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");

    QTest::newRow("no terminal and no --yes")
        << QStringList { "--address", nowhere } << QByteArray("neu2pw\n")
        << QStringLiteral("no terminal to ask on: nothing was changed");
    // The input is empty on purpose: the only password around is the one among the arguments, and
    // even --yes does not make the command take it.
    QTest::newRow("a password on the command line is refused, not used")
        << QStringList { "--address", nowhere, "--yes", "neu2pw" } << QByteArray()
        << QStringLiteral("the password is never given on the command line");
    QTest::newRow("--keep-going, but no terminal and no --yes")
        << QStringList { "--address", nowhere, "--keep-going" } << QByteArray("neu2pw\n")
        << QStringLiteral("no terminal to ask on: nothing was changed");
    QTest::newRow("a password on the command line of a dry run")
        << QStringList { "--address", nowhere, "--dry-run", "neu2pw" } << QByteArray()
        << QStringLiteral("the password is never given on the command line");
    QTest::newRow("--jobs out of range in a dry run")
        << QStringList { "--address", nowhere, "--dry-run", "--jobs", "33" } << QByteArray()
        << QStringLiteral("--jobs takes a number from 1 to 32");
    // Two spaces before the line end count as no password, and get the message for an empty one
    // instead of the one about characters.
    QTest::newRow("an empty password") << QStringList { "--address", nowhere, "--yes" } << QByteArray("  \n")
                                       << QStringLiteral("Password Must Contain at Least One Character.");
    // All nine are letters, so it is the length that is refused, though the message speaks of
    // characters.
    QTest::newRow("nine characters") << QStringList { "--address", nowhere, "--yes" } << QByteArray("abcdefghi\n")
                                     << QStringLiteral("Only alphanumeric characters are allowed.");
}

void tst_ApplyCommand::rotateRefused()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);

    CliUser user;
    const CliRun run = user.run(QStringList { "rotate-password" } + options, input);
    // Every row is a refusal of what the user gave, so the status is 1 throughout and needs no
    // column.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // These are the passwords the rows use, as argument or as input. An error message that quoted
    // what it refuses would put the password on the screen and into logs.
    QVERIFY2(!run.err.contains("neu2pw") && !run.err.contains("abcdefghi"), qPrintable(run.err));
    QCOMPARE(run.out, QString());
}

QTEST_GUILESS_MAIN(tst_ApplyCommand)
#include "tst_applycommand.moc"
