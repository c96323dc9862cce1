/*
 * Gates the lab suites and drives the simulator process that stands in for the controllers.
 * start() writes the configuration into the object's temporary folder, launches the binary and
 * blocks until its ready line appears. From then on the two sides share only signals and a log
 * file in that folder, which log() parses afresh on each call and the two query methods filter.
 * stop() also runs from the destructor and does nothing when no process is running.
 */
#include "labsim.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkInterface>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

bool Lab::inside()
{
    // Both conditions must hold: the variable alone does not prove that the interface exists and
    // is up.
    if (qEnvironmentVariable("VERDALINE_LAB") != QLatin1String("1"))
        return false;
    const QNetworkInterface lab = QNetworkInterface::interfaceFromName(QStringLiteral("vlab0"));
    return lab.isValid() && (lab.flags() & QNetworkInterface::IsUp);
}

LabSim::~LabSim()
{
    stop();
}

QString LabSim::binary()
{
    const QString fromEnv = qEnvironmentVariable("VERDALINE_SIM");
    if (!fromEnv.isEmpty())
        return fromEnv;
    // Relative to the test executable, so the working directory does not matter.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../../sim/verdaline-sim");
}

bool LabSim::start(const QJsonObject &config)
{
    const QString configPath = m_dir.filePath(QStringLiteral("sim.json"));
    QFile file(configPath);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return false;
    }
    file.write(QJsonDocument(config).toJson());
    file.close();

    // With both channels merged, the ready line is found on either one, and error() carries
    // whatever was printed to stderr.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // A suite that crashes runs no destructor: the simulator goes with it
    // all the same, so that it cannot keep the lab's addresses from the
    // suites after it.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start(binary(), {configPath, QStringLiteral("--log"), m_dir.filePath(QStringLiteral("log.jsonl"))});
    if (!m_process.waitForStarted(5000)) {
        m_error = m_process.errorString();
        return false;
    }
    // The simulator prints this line once every socket is bound.
    QByteArray seen;
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        // Waiting in 100 ms slices lets the loop notice an early exit instead of sitting out the
        // 10 seconds. Output accumulates in seen, so a ready line split over two reads still
        // matches.
        if (m_process.waitForReadyRead(100))
            seen += m_process.readAll();
        if (seen.contains("verdaline-sim ready"))
            return true;
        if (m_process.state() == QProcess::NotRunning)
            break;
    }
    m_error = QStringLiteral("simulator did not become ready: ") + QString::fromLocal8Bit(seen);
    stop();
    return false;
}

void LabSim::silence()
{
    // processId() is 0 when nothing runs, and kill() with 0 would signal the test's own process
    // group.
    if (m_process.state() != QProcess::NotRunning && !m_silenced) {
        ::kill(pid_t(m_process.processId()), SIGSTOP);
        m_silenced = true;
    }
}

void LabSim::resume()
{
    if (m_silenced) {
        ::kill(pid_t(m_process.processId()), SIGCONT);
        m_silenced = false;
    }
}

void LabSim::stop()
{
    // A stopped process takes its end only once it runs again.
    resume();
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

QList<LabSim::Entry> LabSim::log() const
{
    QList<Entry> entries;
    QFile file(m_dir.filePath(QStringLiteral("log.jsonl")));
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty())
            continue;
        // A line that is not a JSON object yields an entry with four empty strings, which neither
        // httpTargets() nor udpCount() counts.
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        entries.append({o.value(QStringLiteral("kind")).toString(), o.value(QStringLiteral("controller")).toString(),
                        o.value(QStringLiteral("source")).toString(), o.value(QStringLiteral("text")).toString()});
    }
    return entries;
}

QStringList LabSim::httpTargets(const QString &controller) const
{
    QStringList out;
    for (const Entry &e : log()) {
        // An empty controller name matches every controller.
        if (e.kind == QLatin1String("http") && (controller.isEmpty() || e.controller == controller))
            out << e.text;
    }
    return out;
}

int LabSim::udpCount(const QString &controller) const
{
    int n = 0;
    for (const Entry &e : log()) {
        if (e.kind == QLatin1String("udp") && (controller.isEmpty() || e.controller == controller))
            ++n;
    }
    return n;
}
