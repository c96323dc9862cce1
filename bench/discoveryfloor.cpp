// discovery-floor: the least a Qt program must do to list the controllers
// that answer a discovery request, the floor scripts/bench measures
// verdaline-admin against. It binds the local port with the same receive
// buffer, sends the request at the same moments and to the same addresses,
// reads each answer with the program's reply reader, keeps the rows in a
// hash set and shows them in a list widget. It writes the same diagnostic lines (verdaline.discovery) and
// ends after its verdict. Lab only: it broadcasts.
#include "discovery/discovery.h"
#include "platform/qtdatagramsocket.h"

#include <QApplication>
#include <QHostAddress>
#include <QLabel>
#include <QListWidget>
#include <QNetworkDatagram>
#include <QSet>
#include <QTimer>
#include <QUdpSocket>
#include <QVBoxLayout>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    // A window with a text besides the list, as the program's: fonts and
    // glyphs are made ready when it is first drawn, before any answer.
    QWidget window;
    QVBoxLayout layout(&window);
    QLabel heading(QStringLiteral("Devices Found:"));
    QListWidget list;
    layout.addWidget(&heading);
    layout.addWidget(&list);
    window.resize(567, 355);
    window.show();

    QUdpSocket socket;
    if (!socket.bind(
            QHostAddress::AnyIPv4, Discovery::defaultPortBase - 1, QAbstractSocket::DontShareAddress)) {
        std::fprintf(stderr, "discovery-floor: cannot bind: %s\n", qPrintable(socket.errorString()));
        return 1;
    }
    socket.setSocketOption(
        QAbstractSocket::ReceiveBufferSizeSocketOption, QtDatagramSocket::receiveBufferBytes);

    QSet<QString> seen;
    QObject::connect(&socket, &QUdpSocket::readyRead, &list, [&] {
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram d = socket.receiveDatagram();
            // The program's own reply reader.
            const std::optional<Discovery::LocalReply> reply
                = Discovery::readReply(d.data(), QHostAddress(d.senderAddress().toIPv4Address()).toString());
            if (!reply || seen.contains(reply->row))
                continue;
            seen.insert(reply->row);
            list.addItem(reply->row);
            traceDiscovery("listed", list.count(), reply->row);
        }
    });

    QStringList destinations { Discovery::broadcastAddress() };
    destinations += QtDatagramSocket().directedBroadcasts();
    auto send = [&] {
        for (const QString &to : std::as_const(destinations))
            socket.writeDatagram(Discovery::request(), QHostAddress(to), Discovery::defaultPortBase);
        traceDiscovery("sent", list.count());
    };
    // The program's start-up sequence: requests at 400 and 1300 ms, the
    // answers taken until 1800 ms, the verdict 50 ms later.
    QTimer::singleShot(400, Qt::PreciseTimer, &list, send);
    QTimer::singleShot(1300, Qt::PreciseTimer, &list, send);
    QTimer::singleShot(1800, Qt::PreciseTimer, &list, [&] { socket.close(); });
    QTimer::singleShot(1850, Qt::PreciseTimer, &list, [&] {
        traceDiscovery("verdict", list.count());
        app.quit();
    });
    return app.exec();
}
