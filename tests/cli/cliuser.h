#pragma once

// The command line run as a user with a home of their own, for the suites
// that start `verdaline` itself.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

struct CliRun
{
    int exitCode = -1; // -1: it crashed or did not end within two minutes
    QString out;
    QString err;
};

// The per-user data folder is home/data/Verdaline/Verdaline Admin. Runs
// speak English whatever the machine's locale, have no display, and read
// standard input from what the caller gives (nothing: end of file at once).
class CliUser
{
public:
    CliUser() { QDir().mkpath(dataDir()); }
    QString home() const { return m_home.path(); }
    QString dataDir() const { return m_home.filePath(QStringLiteral("data/Verdaline/Verdaline Admin")); }
    QString filePath(const QString &name) const { return dataDir() + QLatin1Char('/') + name; }
    // A file of the home folder, outside the data folder.
    QString homeFile(const QString &name) const { return m_home.filePath(name); }
    bool write(const QString &name, const QByteArray &content) const
    {
        QFile f(filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
    }

    // The environment the runs have.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        for (const char *name : { "LANGUAGE", "LC_MESSAGES", "LANG" })
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        return env;
    }

    CliRun run(const QStringList &arguments, const QByteArray &input = {}) const
    {
        QProcess program;
        program.setProcessEnvironment(environment());
        program.setWorkingDirectory(m_home.path());
        program.start(QStringLiteral(VERDALINE_CLI_PATH), arguments);
        CliRun result;
        if (!program.waitForStarted())
            return result;
        program.write(input);
        program.closeWriteChannel();
        if (!program.waitForFinished(120000)) {
            program.kill();
            program.waitForFinished();
            return result;
        }
        if (program.exitStatus() == QProcess::NormalExit)
            result.exitCode = program.exitCode();
        result.out = QString::fromUtf8(program.readAllStandardOutput());
        result.err = QString::fromUtf8(program.readAllStandardError());
        return result;
    }

private:
    QTemporaryDir m_home;
};
