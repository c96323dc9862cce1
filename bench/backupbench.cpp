// backup-bench: the window program backing up every controller, measured for
// scripts/bench. It starts the program's main window as the program does
// (start-up, discovery), takes its resident size once idle, then backs up
// the simulated controllers 198.18.1.1 onwards with the backup's progress
// window up, as "Back Up All…" does, and prints one line:
//   controllers N jobs J seconds S saved X failed Y idle-rss-kb I peak-rss-kb P
// Lab only: the main window broadcasts.
//   backup-bench FOLDER JOBS COUNT
#include "app/frmOBlink.h"
#include "state/modbrowserlink.h"
#include "config/configbackup.h"
#include "config/frmBackupAll.h"
#include "platform/qtplatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

// The resident size of this process, in kB.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: backup-bench FOLDER JOBS COUNT\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int jobs = QByteArray(argv[2]).toInt();
    const int count = QByteArray(argv[3]).toInt();

    QtPlatform qt;
    modbrowserlink state;
    frmOBlink main(state, qt.platform);
    if (!main.Form_Load())
        return 2;

    QList<ConfigBackup::Controller> controllers;
    for (int i = 1; i <= count; ++i) {
        controllers << ConfigBackup::Controller { QStringLiteral("Unit%1").arg(i, 3, 10, QLatin1Char('0')),
            QStringLiteral("VD8"), QStringLiteral("198.18.1.%1").arg(i), 80, QString() };
    }
    QString message;
    if (!ConfigBackup::prepareFolder(folder, &message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 2;
    }

    qint64 idle = 0;
    qint64 peak = 0;
    QElapsedTimer clock;
    std::unique_ptr<ConfigBackup> backup;
    std::unique_ptr<frmBackupAll> window;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&peak] { peak = qMax(peak, residentKb()); });

    // Idle: the start-up discovery has ended.
    QTimer::singleShot(8000, [&] {
        idle = residentKb();
        peak = idle;
        backup = std::make_unique<ConfigBackup>(controllers, qt.platform.newFetch, state.settings,
            state.defaultPassword, folder, jobs, *qt.platform.clock);
        window = std::make_unique<frmBackupAll>(*backup, folder, &main);
        QObject::connect(backup.get(), &ConfigBackup::finished, [&] {
            sampler.stop();
            peak = qMax(peak, residentKb());
            std::printf(
                "controllers %d jobs %d seconds %.1f saved %d failed %d idle-rss-kb %lld peak-rss-kb %lld\n",
                count, jobs, double(clock.elapsed()) / 1000, backup->done() - backup->failed(),
                backup->failed(), idle, peak);
            std::fflush(stdout);
            QTimer::singleShot(0, &app, &QApplication::quit);
        });
        window->show();
        sampler.start(50);
        clock.start();
        backup->start();
    });
    const int status = app.exec();
    window.reset();
    backup.reset();
    main.closeAtExit();
    return status;
}
