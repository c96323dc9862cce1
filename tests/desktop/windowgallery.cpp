// Shows every window of the program in turn (WindowSet), and takes a
// picture of the whole screen for each (ImageMagick's `import -window root`).
// Run it on a display (Xvfb), with QT_FONT_DPI or QT_SCALE_FACTOR set for
// the large-text and scaled pictures:
//   windowgallery OUTDIR PREFIX
#include "device/controllerwindow.h"
#include "windowset.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <cstdio>

namespace {

QString outDir;
QString prefix;

void settle()
{
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(50);
    }
}

void shoot(QWidget *w, const QString &name)
{
    // Each window places itself.
    w->raise();
    w->activateWindow();
    settle();
    const QString file = QDir(outDir).filePath(prefix + QLatin1Char('-') + name + QStringLiteral(".png"));
    const int rc = QProcess::execute(
        QStringLiteral("import"), { QStringLiteral("-window"), QStringLiteral("root"), file });
    std::printf("%s %s (%dx%d)\n", rc == 0 ? "shot" : "FAILED", qPrintable(file), w->width(), w->height());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: windowgallery OUTDIR PREFIX\n");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    prefix = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(outDir);

    for (const QString &name : WindowSet::names()) {
        WindowSet set;
        set.test.screen.area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget *window = set.open(name);
        shoot(window, name);
        if (name == QLatin1String("config")) {
            // A request that takes long shows the wait panel; the fake
            // hangs until the panel is photographed and the request
            // cancelled.
            auto *config = static_cast<ControllerWindow *>(window);
            set.test.http->hangs = [](const QString &) { return true; };
            set.test.http->whileHanging = [&] {
                QTest::qWait(1500);
                shoot(config, QStringLiteral("configwait"));
                config->inet().cancel();
            };
            config->request(
                set.link.session.baseUrl + QStringLiteral("?ld=Garden"), QStringLiteral("Sending the update"));
        }
    }
    return 0;
}
