// The work closed windows leave behind: one controller's work in order,
// different controllers side by side, and abandon() ending it all, whether
// the work waits for a request or is inside a failure's message box.
#include "device/controllerclient.h"
#include "device/deviceprotocol.h"
#include "device/pendingexchanges.h"
#include "fakes.h"
#include "garden.h"
#include "testing/directrelay.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QString gardenLogout = QStringLiteral("http://198.18.0.11:80/ergetcfg.cgi?m=o");
const QString shedLogout = QStringLiteral("http://198.18.0.12:80/ergetcfg.cgi?m=o");
const QString direct = QStringLiteral("http://198.18.0.11:80/direct.cgi?lu=admin&lp=qz&xd=");

QCoro::Task<> logOut(ControllerClient &client)
{
    co_await client.logOut();
}

PendingExchanges::Work logOutWork()
{
    return [](ControllerClient &client) { return logOut(client); };
}

// The direct relay test's switch-off with relays 1 and 2 on; token lives as
// long as the work's frame.
QCoro::Task<> switchOff(ControllerClient &client, std::shared_ptr<int> token, std::function<void()> failed)
{
    DirectRelay::RelayFlags on {};
    on[0] = true;
    on[1] = true;
    // Named: a temporary in the awaited call would be destroyed twice by
    // this compiler (GCC 12) when the call ends in an exception.
    const std::function<void(const ControllerClient::Reply &)> told = [token, failed](const ControllerClient::Reply &) {
        ++*token;
        failed();
    };
    co_await client.switchRelaysOff(on, told);
}

struct Fixture
{
    Fixture()
    {
        pending = std::make_unique<PendingExchanges>(
            [shared = tp.http] { return std::make_unique<FakeHttpFetch>(shared); });
        tp.http->hangs = [](const QString &) { return true; };
        garden.password = QStringLiteral("qz");
        shed.password = QStringLiteral("qz");
        // As a window that logged in leaves it.
        DeviceProtocol::buildBaseUrl(garden);
        DeviceProtocol::buildBaseUrl(shed);
    }
    TestPlatform tp;
    std::unique_ptr<PendingExchanges> pending;
    DeviceSession garden = Garden::session();
    DeviceSession shed = Garden::session(QStringLiteral("198.18.0.12"));
};

} // namespace

class tst_PendingExchanges : public QObject
{
    Q_OBJECT

private slots:
    void oneControllerInOrder_othersSideBySide();
    void abandon_endsEverything_data();
    void abandon_endsEverything();
    void waitingFetch_data();
    void waitingFetch();
};

void tst_PendingExchanges::oneControllerInOrder_othersSideBySide()
{
    Fixture f;
    QSignalSpy drained(f.pending.get(), &PendingExchanges::drained);
    f.pending->add(f.garden, 7, QStringLiteral("Garden (198.18.0.11)"), logOutWork());
    f.pending->add(f.garden, 7, QStringLiteral("Garden (198.18.0.11)"), logOutWork());
    f.pending->add(f.shed, 7, QStringLiteral("Shed (198.18.0.12)"), logOutWork());

    // Garden's second logout waits for its first; Shed's goes beside it.
    QCOMPARE(f.tp.http->urls, (QStringList { gardenLogout, shedLogout }));
    QCOMPARE(f.tp.http->timeouts, (QList<int> { 7, 7 }));
    QCOMPARE(f.pending->labels(), (QStringList { "Garden (198.18.0.11)", "Shed (198.18.0.12)" }));
    QVERIFY(f.pending->pendingWith(Garden::address, Garden::port));
    QVERIFY(!f.pending->pendingWith(Garden::address, 8080));

    QVERIFY(f.tp.http->release()); // Garden's first
    QTRY_COMPARE(f.tp.http->urls, (QStringList { gardenLogout, shedLogout, gardenLogout }));
    QVERIFY(f.tp.http->release()); // Shed's
    QTRY_VERIFY(!f.pending->pendingWith(QStringLiteral("198.18.0.12"), 80));
    QVERIFY(f.pending->pendingWith(Garden::address, Garden::port));
    QCOMPARE(drained.size(), 0);
    QVERIFY(f.tp.http->release());
    QTRY_COMPARE(drained.size(), 1);
    QVERIFY(f.pending->empty());
    QVERIFY(f.pending->labels().isEmpty());
    QCOMPARE(f.tp.http->urls.size(), 3);
}

void tst_PendingExchanges::abandon_endsEverything_data()
{
    QTest::addColumn<bool>("insideFailure");
    // The program ends while the request is out: it completes as cancelled.
    QTest::newRow("while a request is out") << false;
    // The request failed and its message box is up when Quit Now (or the
    // time limit) ends the wait from the box's own loop: the work, its
    // client and its fetch are still on the stack.
    QTest::newRow("inside a failure's message box") << true;
}

void tst_PendingExchanges::abandon_endsEverything()
{
    QFETCH(bool, insideFailure);
    Fixture f;
    auto token = std::make_shared<int>(0);
    PendingExchanges *pending = f.pending.get();
    const auto failed = [pending] { pending->abandon(); };
    f.pending->add(f.garden, 10, QStringLiteral("Garden (198.18.0.11)"),
        [token, failed](ControllerClient &client) { return switchOff(client, token, failed); });
    // Work for the same controller that never got its turn.
    f.pending->add(f.garden, 10, QStringLiteral("Garden (198.18.0.11)"), logOutWork());
    const QString relay2Off = direct + QStringLiteral("1:0:0:0:0:0:0:0");
    QCOMPARE(f.tp.http->urls, QStringList { relay2Off });

    if (insideFailure) {
        QVERIFY(f.tp.http->release(FakeHttpFetch::failure(35762)));
        QTRY_COMPARE(*token, 1);
    } else {
        f.pending->abandon();
    }

    QVERIFY(f.pending->empty());
    QVERIFY(!f.pending->pendingWith(Garden::address, Garden::port));
    // Nothing more goes out, now or later, and the work's frame is freed.
    QTest::qWait(50);
    QCOMPARE(f.tp.http->urls, QStringList { relay2Off });
    QCOMPARE(*token, insideFailure ? 1 : 0);
    const auto holders = [&token] { return token.use_count(); };
    QTRY_COMPARE(holders(), 1);
    // The keeper takes new work afterwards as before.
    f.tp.http->hangs = nullptr;
    QSignalSpy drained(f.pending.get(), &PendingExchanges::drained);
    f.pending->add(f.garden, 10, QStringLiteral("Garden (198.18.0.11)"), logOutWork());
    QTRY_COMPARE(drained.size(), 1);
    QCOMPARE(f.tp.http->urls.last(), gardenLogout);
}

void tst_PendingExchanges::waitingFetch_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("end"); // how the wait ends: work, cancel, gone
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("error");

    const QString gardenLogin = QStringLiteral("http://198.18.0.11:80/ergetcfg.cgi?lu=admin&lp=qz");
    const QString otherPort = QStringLiteral("http://198.18.0.11:8080/ergetcfg.cgi?lu=admin&lp=qz");
    const QString shedLogin = QStringLiteral("http://198.18.0.12:80/ergetcfg.cgi?lu=admin&lp=qz");
    QTest::newRow("another controller's request goes at once")
        << shedLogin << "work" << QStringList { gardenLogout, shedLogin } << 0;
    QTest::newRow("another port of the address goes at once")
        << otherPort << "work" << QStringList { gardenLogout, otherPort } << 0;
    QTest::newRow("the same controller's login goes once its logout has ended")
        << gardenLogin << "work" << QStringList { gardenLogout, gardenLogin } << 0;
    QTest::newRow("cancel ends the wait, nothing sent")
        << gardenLogin << "cancel" << QStringList { gardenLogout } << int(HttpFetch::CancelledError);
    QTest::newRow("the fetch going ends the wait, nothing sent")
        << gardenLogin << "gone" << QStringList { gardenLogout } << int(HttpFetch::CancelledError);
}

// The fetch instances of the jobs started without a window let the logout
// of a window just closed end before their own requests to it.
void tst_PendingExchanges::waitingFetch()
{
    QFETCH(QString, url);
    QFETCH(QString, end);
    QFETCH(QStringList, sent);
    QFETCH(int, error);
    Fixture f;
    f.tp.http->hangs = [](const QString &held) { return held.endsWith(QLatin1String("?m=o")); };
    f.tp.http->responder = [](const QString &) { return FakeHttpFetch::body(QStringLiteral("ur:admin<br>")); };
    f.pending->add(f.garden, 12, QStringLiteral("Garden (198.18.0.11)"), logOutWork());
    std::unique_ptr<HttpFetch> fetch = f.pending->waitingFetches(
        [shared = f.tp.http] { return std::make_unique<FakeHttpFetch>(shared); })();

    std::optional<HttpFetch::Result> result;
    auto request = [](HttpFetch &fetch, QString url, std::optional<HttpFetch::Result> &result) -> QCoro::Task<> {
        result = co_await fetch.fetch(url);
    };
    QCoro::Task<> task = request(*fetch, url, result);
    const bool waits = url.startsWith(QLatin1String("http://198.18.0.11:80/"));
    if (waits) {
        QTest::qWait(100);
        QVERIFY(!result);
        QVERIFY(fetch->busy());
        QCOMPARE(f.tp.http->urls, QStringList { gardenLogout });
    }
    if (end == QLatin1String("cancel"))
        fetch->cancel();
    else if (end == QLatin1String("gone"))
        fetch.reset();
    else
        QVERIFY(f.tp.http->release());
    QTRY_VERIFY(result.has_value());
    QCOMPARE(result->error, error);
    QCOMPARE(result->ok, error == 0);
    QTRY_VERIFY(f.pending->empty() || end != QLatin1String("work"));
    QCOMPARE(f.tp.http->urls, sent);
    f.tp.http->release();
}

QTEST_MAIN(tst_PendingExchanges)
#include "tst_pendingexchanges.moc"
