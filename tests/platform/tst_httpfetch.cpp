// The HTTP adapter against a scripted server on loopback.
#include "platform/qthttpfetch.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

namespace {

// Answers every connection with `reply` (raw bytes) once the request head
// is in; with closeAfter set, closes right after writing. An empty reply
// means: read the request and say nothing.
class ScriptedServer : public QObject
{
public:
    ScriptedServer()
    {
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    head += s->readAll();
                    if (!head.contains("\r\n\r\n") || reply.isEmpty())
                        return;
                    s->write(reply);
                    s->flush();
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString url(const QString &target) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(target);
    }
    QByteArray requestLine() const { return head.left(head.indexOf("\r\n")); }

    QTcpServer server;
    QByteArray reply;
    QByteArray head;
};

} // namespace

class tst_HttpFetch : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void blankEscapedOnlyOnTheWire();
    void bodyBound_data();
    void bodyBound();
    void refused();
    void timeout();
    void cancelDuringFetch();
    void messagesShowNoPassword_data();
    void messagesShowNoPassword();
};

void tst_HttpFetch::answers_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("error");

    QTest::newRow("records") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 23\r\n\r\nur: admin<br>un: G\xe4<br>")
                             << true << QStringLiteral("ur: admin<br>un: G\u00e4<br>") << 0;
    QTest::newRow("error page is an answer")
        << QByteArray("HTTP/1.0 404 Not Found\r\nContent-Length: 9\r\n\r\nNot Found") << true
        << QStringLiteral("Not Found") << 0;
    QTest::newRow("server error is an answer")
        << QByteArray("HTTP/1.0 500 Oops\r\nContent-Length: 4\r\n\r\nbusy") << true << QStringLiteral("busy") << 0;
    QTest::newRow("closed mid-reply") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\ncs: O") << false
                                      << QString() << int(HttpFetch::ConnectionClosedError);
    QTest::newRow("garbage") << QByteArray("\x01\x02 not http at all\r\n\r\n") << false << QString()
                             << int(HttpFetch::ConnectionClosedError);
}

void tst_HttpFetch::answers()
{
    QFETCH(QByteArray, reply);
    ScriptedServer server;
    server.reply = reply;
    QtHttpFetch fetch(5);
    const HttpFetch::Result r = fetch.fetch(server.url(QStringLiteral("/result.cgi?lu=admin&lp=qz&xs")));
    QTEST(r.ok, "ok");
    QTEST(r.body, "body");
    QTEST(r.error, "error");
    QCOMPARE(server.requestLine(), QByteArray("GET /result.cgi?lu=admin&lp=qz&xs HTTP/1.1"));
}

void tst_HttpFetch::blankEscapedOnlyOnTheWire()
{
    ScriptedServer server;
    server.reply = "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n";
    QtHttpFetch fetch(5);
    QVERIFY(fetch.fetch(server.url(QStringLiteral("/ergetcfg.cgi?lu=admin&lp= "))).ok);
    QCOMPARE(server.requestLine(), QByteArray("GET /ergetcfg.cgi?lu=admin&lp=%20 HTTP/1.1"));
}

void tst_HttpFetch::bodyBound_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("ok");

    const QByteArray closeDelimited("HTTP/1.0 200 OK\r\n\r\n");
    QTest::newRow("5 MB, length declared")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 5000000\r\n\r\n") << qint64(5000000) << false;
    QTest::newRow("5 MB, no length") << closeDelimited << qint64(5000000) << false;
    QTest::newRow("one byte over, no length") << closeDelimited << HttpFetch::maxBodyBytes + 1 << false;
    QTest::newRow("exactly the bound") << closeDelimited << HttpFetch::maxBodyBytes << true;
    QTest::newRow("error page over the bound")
        << QByteArray("HTTP/1.0 404 Not Found\r\n\r\n") << qint64(2000000) << false;
}

void tst_HttpFetch::bodyBound()
{
    QFETCH(QByteArray, head);
    QFETCH(qint64, size);
    QFETCH(bool, ok);
    ScriptedServer server;
    server.reply = head + QByteArray(size, 'x');
    QtHttpFetch fetch(30);
    const HttpFetch::Result r = fetch.fetch(server.url(QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz")));
    QCOMPARE(r.ok, ok);
    if (ok) {
        QCOMPARE(r.body.size(), size);
        QCOMPARE(r.error, int(HttpFetch::NoError));
    } else {
        QCOMPARE(r.error, int(HttpFetch::ReplyTooLargeError));
        QVERIFY(r.body.isEmpty());
        QVERIFY(!r.errorText.isEmpty());
    }
    // The adapter is usable again afterwards.
    server.reply = "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok";
    QCOMPARE(fetch.fetch(server.url(QStringLiteral("/"))).body, QStringLiteral("ok"));
}

void tst_HttpFetch::refused()
{
    quint16 port = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    QtHttpFetch fetch(5);
    const HttpFetch::Result r = fetch.fetch(QStringLiteral("http://127.0.0.1:%1/ergetcfg.cgi").arg(port));
    QVERIFY(!r.ok);
    QCOMPARE(r.error, int(HttpFetch::ConnectionRefusedError));
    QVERIFY(!r.errorText.isEmpty());
}

void tst_HttpFetch::timeout()
{
    ScriptedServer server; // never answers
    QtHttpFetch fetch(60);
    fetch.setTimeout(1);
    QCOMPARE(fetch.timeout(), 1);
    QElapsedTimer clock;
    clock.start();
    const HttpFetch::Result r = fetch.fetch(server.url(QStringLiteral("/ergetcfg.cgi")));
    QCOMPARE(r.error, int(HttpFetch::TimeoutError));
    // It waited the time-out out rather than failing at once.
    QVERIFY(clock.elapsed() >= 900);

    // The adapter is usable again afterwards.
    server.reply = "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok";
    QCOMPARE(fetch.fetch(server.url(QStringLiteral("/"))).body, QStringLiteral("ok"));
}

void tst_HttpFetch::cancelDuringFetch()
{
    ScriptedServer server; // never answers
    QtHttpFetch fetch(30);
    QVERIFY(!fetch.busy());
    bool busyDuring = false;
    bool nestedRefused = false;
    QTimer::singleShot(100, this, [&] {
        busyDuring = fetch.busy();
        // A second request while one is under way is refused, not nested.
        nestedRefused = !fetch.fetch(server.url(QStringLiteral("/"))).ok;
        fetch.cancel();
    });
    const HttpFetch::Result r = fetch.fetch(server.url(QStringLiteral("/result.cgi")));
    QCOMPARE(r.error, int(HttpFetch::CancelledError));
    QVERIFY(busyDuring);
    QVERIFY(nestedRefused);
    QVERIFY(!fetch.busy());
}

// The query of a request carries the password; the transport's words go
// into messages, so they name the address only.
void tst_HttpFetch::messagesShowNoPassword_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("address");
    QTest::newRow("no host") << QStringLiteral("http://?lu=admin&lp=Sekret9")
                             << int(HttpFetch::InvalidUrlError) << QStringLiteral("http://");
    QTest::newRow("other scheme") << QStringLiteral("ftp://198.18.0.11/ergetcfg.cgi?lu=admin&lp=Sekret9")
                                  << int(HttpFetch::InvalidUrlError)
                                  << QStringLiteral("ftp://198.18.0.11/ergetcfg.cgi");
    QTest::newRow("user and password in the address")
        << QStringLiteral("gopher://admin:Sekret9@198.18.0.11/?lp=Sekret9") << int(HttpFetch::InvalidUrlError)
        << QStringLiteral("gopher://198.18.0.11/");
}

void tst_HttpFetch::messagesShowNoPassword()
{
    QFETCH(QString, url);
    QFETCH(int, error);
    QFETCH(QString, address);
    QtHttpFetch fetch(5);
    const HttpFetch::Result r = fetch.fetch(url);
    QCOMPARE(r.error, error);
    QVERIFY2(!r.errorText.contains(QLatin1String("Sekret9")), qPrintable(r.errorText));
    QVERIFY2(r.errorText.endsWith(address), qPrintable(r.errorText));
}

QTEST_GUILESS_MAIN(tst_HttpFetch)
#include "tst_httpfetch.moc"
