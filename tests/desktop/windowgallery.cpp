// Shows every window of the program in turn, filled from fakes, and takes a
// picture of the whole screen for each (ImageMagick's `import -window root`).
// Run it on a display (Xvfb), with QT_FONT_DPI or QT_SCALE_FACTOR set for
// the large-text and scaled pictures:
//   windowgallery OUTDIR PREFIX
#include "app/frmOBlink.h"
#include "app/modbrowserlink.h"
#include "config/frmChangePW.h"
#include "config/frmVD8Config.h"
#include "device/frmLogin.h"
#include "fakes.h"
#include "remote/frmRemoteDev.h"
#include "remote/frmRemoteDeviceDialog.h"
#include "service/frmServiceTest.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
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
    if (!w->isVisible())
        w->show();
    // Centred on the available area once it knows its size.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    w->move(area.center() - QPoint(w->frameGeometry().width() / 2, w->frameGeometry().height() / 2));
    w->raise();
    w->activateWindow();
    settle();
    const QString file = QDir(outDir).filePath(prefix + QLatin1Char('-') + name + QStringLiteral(".png"));
    const int rc = QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file});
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

    TestPlatform tp;
    modbrowserlink state;
    state.session.deviceIp = QStringLiteral("198.18.0.11");
    state.session.devicePort = 80;
    state.session.deviceName = QStringLiteral("Garden");
    state.session.deviceType = QStringLiteral("VD8");

    {
        frmOBlink main(state, tp.platform);
        main.Form_Load();
        main.timer()->stop();
        FakeDatagramSocket::deliver(*tp.udp, "obrin t=VD8 n=Garden p=80 a=x", QStringLiteral("198.18.0.11"));
        FakeDatagramSocket::deliver(*tp.udp, "obrin t=VD8 n=Orchard p=8080 a=x", QStringLiteral("198.18.0.12"));
        shoot(&main, QStringLiteral("main"));
        main.hide();
    }
    {
        frmLogin login(state.session, QStringLiteral("qz"));
        shoot(&login, QStringLiteral("login"));
        login.hide();
    }
    {
        tp.modal.scripts << [](QDialog &login) { login.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click(); };
        tp.http->answers << FakeHttpFetch::body(QStringLiteral(
            "ur:admin<br>un:Garden<br>hp:80<br>dh:0<br>ip:192.168.1.20<br>nm:255.255.0.0<br>gw:192.168.1.254<br>"
            "dn:8.8.8.8<br>ma:0.4.163.1.2.255<br>sh:sched.example.net<br>ac:1234567<br>"
            "sv:Rev. 3.1<br>av:Rev. 1.07<br>om:80<br>si:198.18.0.50<br>"));
        frmVD8Config config(state, tp.platform, nullptr);
        config.loadConfiguration();
        shoot(&config, QStringLiteral("config"));
        config.hide();
    }
    {
        frmChangePW pw(state.session, tp.prompt);
        shoot(&pw, QStringLiteral("changepassword"));
        pw.hide();
    }
    {
        RemoteDevice cabin;
        cabin.octet1 = QStringLiteral("198");
        cabin.octet2 = QStringLiteral("18");
        cabin.octet3 = QStringLiteral("0");
        cabin.octet4 = QStringLiteral("14");
        cabin.port = QStringLiteral("8081");
        cabin.name = QStringLiteral("Cabin");
        cabin.type = QStringLiteral("VD8");
        state.remotes.append(cabin);
        frmRemoteDev list(state, tp.platform);
        shoot(&list, QStringLiteral("remotelist"));
        list.hide();
    }
    {
        RemoteDevice cabin;
        cabin.octet1 = QStringLiteral("198");
        cabin.octet2 = QStringLiteral("18");
        cabin.octet3 = QStringLiteral("0");
        cabin.octet4 = QStringLiteral("14");
        cabin.port = QStringLiteral("8081");
        cabin.name = QStringLiteral("Cabin");
        cabin.type = QStringLiteral("VD8");
        frmRemoteDeviceDialog dialog(cabin, tp.prompt);
        shoot(&dialog, QStringLiteral("remotedialog"));
        dialog.hide();
    }
    {
        frmServiceTest service(state.config, tp.platform);
        shoot(&service, QStringLiteral("servicetest"));
        service.hide();
    }
    return 0;
}
