// Shows every window of the program in turn (WindowSet), and takes a
// picture of the whole screen for each (ImageMagick's `import -window root`).
// Run it on a display (Xvfb), with QT_FONT_DPI or QT_SCALE_FACTOR set for
// the large-text and scaled pictures:
//   windowgallery OUTDIR PREFIX [long]
// With "long", every text from outside the program (the controller's name,
// its configuration values, relay names, ...) is 10,000 characters long.
// VERDALINE_LANGUAGE=CODE shows the windows in that language;
// VERDALINE_GALLERY_WINDOWS=main,config takes only the windows named.
#include "common/languages.h"
#include "config/configrules.h"
#include "config/configurationfile.h"
#include "config/frmVD8Config.h"
#include "device/controllerwindow.h"
#include "device/devicerecordset.h"
#include "device/uiwaitfeedback.h"
#include "sequences.h"
#include "windowset.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <utility>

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
        std::fprintf(stderr, "usage: windowgallery OUTDIR PREFIX [long]\n");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    prefix = QString::fromLocal8Bit(argv[2]);
    const QString outside = argc > 3 && QByteArray(argv[3]) == "long"
        ? QStringLiteral("Long value ") + QString(9989, QLatin1Char('W'))
        : QString();
    QDir().mkpath(outDir);
    if (const QString language = qEnvironmentVariable("VERDALINE_LANGUAGE"); !language.isEmpty())
        Languages::apply(language);
    const QStringList only = qEnvironmentVariable("VERDALINE_GALLERY_WINDOWS").split(QLatin1Char(','), Qt::SkipEmptyParts);

    for (const QString &name : WindowSet::names()) {
        if (!only.isEmpty() && !only.contains(name))
            continue;
        WindowSet set(outside);
        set.test.screen.area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget *window = set.open(name);
        shoot(window, name);
        if (name == QLatin1String("config")) {
            // A request that takes long shows the wait panel; the fake
            // hangs until the panel is photographed and the request
            // cancelled.
            auto *config = static_cast<ControllerWindow *>(window);
            // Only the next request hangs.
            const auto hangOnce = [] {
                return [hung = false](const QString &) mutable { return !std::exchange(hung, true); };
            };
            set.test.http->hangs = hangOnce();
            set.test.http->whileHanging = [&] {
                QTest::qWait(1500);
                shoot(config, QStringLiteral("configwait"));
                config->inet().cancel();
            };
            QCoro::waitFor(config->request(
                set.link.session.baseUrl + QStringLiteral("?ld=Garden"), QStringLiteral("Sending the update")));

            // A login before its window opens: the panel is a small window
            // of its own over the active one.
            set.test.modal.scripts <<
                [](QDialog &login) { login.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click(); };
            frmVD8Config opening(set.link, set.test.platform);
            set.test.http->hangs = hangOnce();
            set.test.http->whileHanging = [&] {
                QTest::qWait(1500);
                for (QWidget *panel : QApplication::topLevelWidgets()) {
                    if (qobject_cast<WaitPanel *>(panel) && panel->isVisible())
                        shoot(panel, QStringLiteral("loginwait"));
                }
                opening.inet().cancel();
            };
            openWindow(opening);
            set.test.http->hangs = nullptr;
            set.test.http->whileHanging = nullptr;

            // Values loaded from a file are marked until they are sent.
            ConfigurationFile file = ConfigurationFile::fromRead(
                set.link.session, ConfigRules::readConfiguration(DeviceRecordSet(configReply())), set.test.clock.now());
            file.configuration.host = QStringLiteral("other.example.org");
            file.configuration.mode = QStringLiteral("S");
            file.configuration.gateway = { 192, 168, 100, 254 };
            const QString path = set.test.files.documents.filePath(QStringLiteral("Garden.json"));
            QString message;
            if (file.write(path, &message)) {
                set.test.files.answers << path;
                window->findChild<QPushButton *>(QStringLiteral("cmdLoadFile"))->click();
                shoot(window, QStringLiteral("configloaded"));
            }
        }
    }
    return 0;
}
