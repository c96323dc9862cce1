// The HTTP adapter against a scripted server on loopback.
#include "platform/qthttpfetch.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>
#include <algorithm>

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

// A slow controller: takes every request and answers none of them until
// release(); each answer's body is the request's own target.
class HeldServer : public QObject
{
public:
    HeldServer()
    {
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                sockets << s;
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    QByteArray &head = heads[s];
                    head += s->readAll();
                    if (!head.contains("\r\n\r\n") || held.contains(s))
                        return;
                    targets << QString::fromLatin1(target(s));
                    held << s;
                });
            }
        });
    }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path);
    }
    // Answers every request held so far whose connection is still open.
    void release()
    {
        for (QTcpSocket *s : std::exchange(held, {})) {
            if (s->state() != QAbstractSocket::ConnectedState)
                continue;
            const QByteArray body = target(s);
            s->write(
                "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            s->flush();
            s->disconnectFromHost();
        }
    }
    // The connections the clients have not closed.
    int connected() const
    {
        int count = 0;
        for (const QTcpSocket *s : sockets)
            count += s->state() == QAbstractSocket::ConnectedState ? 1 : 0;
        return count;
    }

    QTcpServer server;
    QStringList targets; // every request's target, in the order they came in
    QList<QTcpSocket *> held;

private:
    QByteArray target(QTcpSocket *s) const { return heads.value(s).split(' ').value(1); }

    QList<QTcpSocket *> sockets; // children of the server
    QHash<QTcpSocket *, QByteArray> heads;
};

// Awaits one fetch and notes that the caller was resumed.
// Notes the result and whether the instance was still whole when the
// caller was resumed.
QCoro::Task<> fetchAndKeep(HttpFetch &fetch, QString url, HttpFetch::Result *result, int *timeoutSeen)
{
    *result = co_await fetch.fetch(url);
    *timeoutSeen = fetch.timeout();
}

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
    void instancesRunSideBySide();
    void destroyedMidRequest_givesCancelledAtOnce();
    void messagesShowNoPassword_data();
    void messagesShowNoPassword();
};

void tst_HttpFetch::answers_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("error");

    QTest::newRow("records") << QByteArray(
        "HTTP/1.0 200 OK\r\nContent-Length: 23\r\n\r\nur: admin<br>un: G\xe4<br>")
                             << true << QStringLiteral("ur: admin<br>un: G\u00e4<br>") << 0;
    QTest::newRow("error page is an answer")
        << QByteArray("HTTP/1.0 404 Not Found\r\nContent-Length: 9\r\n\r\nNot Found") << true
        << QStringLiteral("Not Found") << 0;
    QTest::newRow("server error is an answer")
        << QByteArray("HTTP/1.0 500 Oops\r\nContent-Length: 4\r\n\r\nbusy") << true << QStringLiteral("busy")
        << 0;
    QTest::newRow("closed mid-reply") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\ncs: O")
                                      << false << QString() << int(HttpFetch::ConnectionClosedError);
    QTest::newRow("garbage") << QByteArray("\x01\x02 not http at all\r\n\r\n") << false << QString()
                             << int(HttpFetch::ConnectionClosedError);
}

void tst_HttpFetch::answers()
{
    QFETCH(QByteArray, reply);
    ScriptedServer server;
    server.reply = reply;
    QtHttpFetch fetch(5);
    const HttpFetch::Result r
        = QCoro::waitFor(fetch.fetch(server.url(QStringLiteral("/result.cgi?lu=admin&lp=qz&xs"))));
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
    QVERIFY(QCoro::waitFor(fetch.fetch(server.url(QStringLiteral("/ergetcfg.cgi?lu=admin&lp= ")))).ok);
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
    const HttpFetch::Result r
        = QCoro::waitFor(fetch.fetch(server.url(QStringLiteral("/ergetcfg.cgi?lu=admin&lp=qz"))));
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
    QCOMPARE(QCoro::waitFor(fetch.fetch(server.url(QStringLiteral("/")))).body, QStringLiteral("ok"));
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
    const HttpFetch::Result r
        = QCoro::waitFor(fetch.fetch(QStringLiteral("http://127.0.0.1:%1/ergetcfg.cgi").arg(port)));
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
    const HttpFetch::Result r = QCoro::waitFor(fetch.fetch(server.url(QStringLiteral("/ergetcfg.cgi"))));
    QCOMPARE(r.error, int(HttpFetch::TimeoutError));
    // It waited the time-out out rather than failing at once.
    QVERIFY(clock.elapsed() >= 900);

    // The adapter is usable again afterwards.
    server.reply = "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok";
    QCOMPARE(QCoro::waitFor(fetch.fetch(server.url(QStringLiteral("/")))).body, QStringLiteral("ok"));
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
        nestedRefused = !QCoro::waitFor(fetch.fetch(server.url(QStringLiteral("/")))).ok;
        fetch.cancel();
    });
    const HttpFetch::Result r = QCoro::waitFor(fetch.fetch(server.url(QStringLiteral("/result.cgi"))));
    QCOMPARE(r.error, int(HttpFetch::CancelledError));
    QVERIFY(busyDuring);
    QVERIFY(nestedRefused);
    QVERIFY(!fetch.busy());
}

// Each window owns an instance; the instances' requests are out at the same
// time, each with its own time-out, and one instance still takes one request
// at a time.
void tst_HttpFetch::instancesRunSideBySide()
{
    HeldServer server;
    QtHttpFetch first(30);
    QtHttpFetch second(30);
    QtHttpFetch third(30);
    third.setTimeout(1);
    QCoro::Task<HttpFetch::Result> a = first.fetch(server.url(QStringLiteral("/a.cgi")));
    QCoro::Task<HttpFetch::Result> b = second.fetch(server.url(QStringLiteral("/b.cgi")));
    // The server holds both: neither waits for the other to be answered.
    QTRY_COMPARE(server.held.size(), 2);
    QVERIFY(first.busy());
    QVERIFY(second.busy());

    const HttpFetch::Result refused = QCoro::waitFor(first.fetch(server.url(QStringLiteral("/again.cgi"))));
    QVERIFY(!refused.ok);
    QCOMPARE(refused.error, int(HttpFetch::OtherError));
    // A third instance times out on its own while the two wait on.
    const HttpFetch::Result late = QCoro::waitFor(third.fetch(server.url(QStringLiteral("/c.cgi"))));
    QCOMPARE(late.error, int(HttpFetch::TimeoutError));
    QVERIFY(!a.isReady());
    QVERIFY(!b.isReady());
    QVERIFY(first.busy());

    server.release();
    const HttpFetch::Result answerA = QCoro::waitFor(a);
    const HttpFetch::Result answerB = QCoro::waitFor(b);
    QVERIFY(answerA.ok);
    QCOMPARE(answerA.body, QStringLiteral("/a.cgi"));
    QVERIFY(answerB.ok);
    QCOMPARE(answerB.body, QStringLiteral("/b.cgi"));
    // The two went out side by side, in either order; the third after them.
    QStringList targets = server.targets;
    std::sort(targets.begin(), targets.begin() + 2);
    QCOMPARE(targets, (QStringList { "/a.cgi", "/b.cgi", "/c.cgi" }));
    QVERIFY(!first.busy());
    QVERIFY(!second.busy());
}

// The window that owned an instance has gone mid-request: the transfer is
// abandoned and the waiting caller gets the cancellation inside the
// destructor, while the instance is still whole, so that its frames unwind
// and are freed. The answer that could have come later reaches nobody.
void tst_HttpFetch::destroyedMidRequest_givesCancelledAtOnce()
{
    HeldServer server;
    auto fetch = std::make_unique<QtHttpFetch>(30);
    HttpFetch::Result result;
    result.ok = true;
    int timeoutSeen = 0;
    QCoro::Task<> caller = fetchAndKeep(*fetch, server.url(QStringLiteral("/gone.cgi")), &result, &timeoutSeen);
    QTRY_COMPARE(server.held.size(), 1);
    QVERIFY(!caller.isReady());

    fetch.reset();
    QVERIFY(caller.isReady());
    QVERIFY(!result.ok);
    QCOMPARE(result.error, int(HttpFetch::CancelledError));
    QVERIFY(result.body.isEmpty());
    QCOMPARE(timeoutSeen, 30);
    QTRY_COMPARE(server.connected(), 0);

    // A whole request of another instance runs through the event loop.
    server.release();
    QtHttpFetch other(30);
    QCoro::Task<HttpFetch::Result> next = other.fetch(server.url(QStringLiteral("/next.cgi")));
    QTRY_COMPARE(server.held.size(), 1);
    server.release();
    QCOMPARE(QCoro::waitFor(next).body, QStringLiteral("/next.cgi"));
    QCOMPARE(result.error, int(HttpFetch::CancelledError));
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
    const HttpFetch::Result r = QCoro::waitFor(fetch.fetch(url));
    QCOMPARE(r.error, error);
    QVERIFY2(!r.errorText.contains(QLatin1String("Sekret9")), qPrintable(r.errorText));
    QVERIFY2(r.errorText.endsWith(address), qPrintable(r.errorText));
}

QTEST_GUILESS_MAIN(tst_HttpFetch)
#include "tst_httpfetch.moc"
