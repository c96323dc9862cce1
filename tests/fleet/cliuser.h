/*
 * Runs the command line program as a child process, one process per call, and hands back its exit
 * code and both outputs. The temporary home behind an object holds the program's per-user files
 * and is deleted with the object, so what one run leaves there is seen by the next run of the same
 * user and by nobody later.
 */
#pragma once

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// A user of the command line with a home of their own: the per-user data
// folder is home/data/Verdaline/Verdaline Admin. Standard input is a pipe,
// never a terminal.
class CliUser
{
public:
    struct Run
    {
        // Stays -1 when the program did not start, ran past the time limit or crashed.
        int exitCode = -1;
        QString out;
        QString err;
    };

    CliUser() { QDir().mkpath(dataDir()); }
    QString home() const { return m_home.path(); }
    QString dataDir() const { return m_home.filePath(QStringLiteral("data/Verdaline/Verdaline Admin")); }
    QString path(const QString &name) const { return m_home.filePath(name); }

    Run run(const QStringList &arguments, const QByteArray &input = QByteArray()) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        // Must name the folder that dataDir() is built on, or tests would look for the program's
        // files in the wrong place.
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(m_home.path());
        program.start(QStringLiteral(VERDALINE_CLI_PATH), arguments);
        Run result;
        if (!program.waitForStarted())
            return result;
        program.write(input);
        // Ends the input, so that a program reading to its end does not wait until the time limit.
        program.closeWriteChannel();
        if (!program.waitForFinished(60000)) {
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
