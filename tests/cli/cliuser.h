#pragma once

// The command line run as a user with a home of their own, for the suites
// that start `verdaline` itself.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <vector>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // withDataFolder false: an account where the window program never ran,
    // so that its data folder does not exist yet.
    explicit CliUser(bool withDataFolder = true)
    {
        if (withDataFolder)
            QDir().mkpath(dataDir());
    }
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

    // As run(), with a terminal (a pseudo-terminal) as standard input and
    // output: the questions are asked on it and input answers them. What the
    // terminal showed (stdout and stderr, and the echoed input) is in out.
    CliRun runOnTerminal(const QStringList &arguments, const QByteArray &input) const
    {
        // Everything the child needs is made before the fork.
        QList<QByteArray> strings { QByteArray(VERDALINE_CLI_PATH) };
        for (const QString &a : arguments)
            strings << a.toLocal8Bit();
        const qsizetype argumentCount = strings.size();
        for (const QString &e : environment().toStringList())
            strings << e.toLocal8Bit();
        const QByteArray home = QFile::encodeName(m_home.path());
        std::vector<char *> argv;
        std::vector<char *> envp;
        for (qsizetype i = 0; i < strings.size(); ++i)
            (i < argumentCount ? argv : envp).push_back(strings[i].data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);

        CliRun result;
        int master = -1;
        const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
        if (child < 0)
            return result;
        if (child == 0) {
            if (chdir(home.constData()) == 0)
                execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        if (::write(master, input.constData(), size_t(input.size())) != input.size()) {
            ::close(master);
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            return result;
        }
        QByteArray shown;
        QElapsedTimer clock;
        clock.start();
        bool ended = false;
        while (!ended && clock.elapsed() < 120000) {
            pollfd fd { master, POLLIN, 0 };
            if (::poll(&fd, 1, 1000) <= 0)
                continue;
            char buffer[4096];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0)
                shown.append(buffer, qsizetype(n));
            else
                ended = true; // EIO once the program has closed the terminal
        }
        ::close(master);
        int status = 0;
        if (!ended)
            ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        if (ended && WIFEXITED(status))
            result.exitCode = WEXITSTATUS(status);
        result.out = QString::fromUtf8(shown).remove(QLatin1Char('\r'));
        return result;
    }

private:
    QTemporaryDir m_home;
};
