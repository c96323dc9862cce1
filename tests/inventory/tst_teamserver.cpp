#include "inventory/inventorystore.h"
#include "inventory/teamserver.h"
#include "testpostgres.h"

#include <QTcpServer>
#include <QtTest>

class tst_TeamServer : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void url_readsBackTheSame_data();
    void url_readsBackTheSame();
    void silentServer_isUnreachable();
    void wrongPassword_isNeeded();
};

void tst_TeamServer::parse_data()
{
    QTest::addColumn<QString>("url");
    // user|host|port|database|sslmode, or "refused: " and a word of the reason
    QTest::addColumn<QString>("expected");

    QTest::newRow("host, port and database") << "postgresql://pat@db.example.test:6543/inventory"
                                             << "pat|db.example.test|6543|inventory|prefer";
    QTest::newRow("the port defaults to 5432") << "postgresql://pat@db/inv"
                                               << "pat|db|5432|inv|prefer";
    QTest::newRow("postgres:// is the same") << "postgres://pat@db/inv"
                                             << "pat|db|5432|inv|prefer";
    QTest::newRow("sslmode from the query") << "postgresql://pat@db/inv?sslmode=verify-full"
                                            << "pat|db|5432|inv|verify-full";
    QTest::newRow("a socket folder as the host, percent-encoded")
        << "postgresql://pat@%2Frun%2Fpostgresql:5433/inv"
        << "pat|/run/postgresql|5433|inv|prefer";
    QTest::newRow("an encoded user with an at sign") << "postgresql://pat%40farm@db/inv"
                                                     << "pat@farm|db|5432|inv|prefer";
    QTest::newRow("a password after the user is refused") << "postgresql://pat:secret@db/inv"
                                                          << "refused: password";
    QTest::newRow("a password in the query is refused") << "postgresql://pat@db/inv?password=secret"
                                                        << "refused: password";
    QTest::newRow("a password without a database is refused as a password")
        << "postgresql://pat:secret@db" << "refused: password";
    QTest::newRow("a password in the query without a database") << "postgresql://pat@db?password=secret"
                                                                << "refused: password";
    QTest::newRow("a password without a user is not repeated") << "postgresql://pat:secret"
                                                               << "refused: postgresql://pat:***\"";
    QTest::newRow("a password before the host of another scheme is not repeated")
        << "mysql://pat:secret@db/inv" << "refused: mysql://pat:***@db/inv";
    QTest::newRow("a password without a scheme is not repeated") << "pat:secret@db/inv"
                                                                 << "refused: pat:***@db/inv";
    QTest::newRow("an unknown sslmode is refused") << "postgresql://pat@db/inv?sslmode=maybe"
                                                   << "refused: sslmode";
    QTest::newRow("other connection options are refused")
        << "postgresql://pat@db/inv?options=-csearch_path%3Dx"
        << "refused: options";
    QTest::newRow("no user") << "postgresql://db/inv"
                             << "refused: USER@HOST";
    QTest::newRow("no database") << "postgresql://pat@db"
                                 << "refused: USER@HOST";
    QTest::newRow("a port that is not one") << "postgresql://pat@db:70000/inv"
                                            << "refused: 65535";
    QTest::newRow("another scheme") << "mysql://pat@db/inv"
                                    << "refused: USER@HOST";
}

void tst_TeamServer::parse()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);

    QString message;
    const std::optional<TeamServer> server = TeamServer::parse(url, &message);
    if (expected.startsWith(QLatin1String("refused: "))) {
        QVERIFY(!server);
        QVERIFY2(message.contains(expected.mid(9)), qPrintable(message));
        // The refusal never repeats a password it was given.
        QVERIFY2(!message.contains(QLatin1String("secret")), qPrintable(message));
        return;
    }
    QVERIFY2(server, qPrintable(message));
    QCOMPARE(QStringList({ server->user(), server->host(), QString::number(server->port()),
                             server->database(), server->sslMode() })
                 .join(QLatin1Char('|')),
        expected);
}

void tst_TeamServer::url_readsBackTheSame_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("plain") << "postgresql://pat@db.example.test/inventory";
    QTest::newRow("port and sslmode") << "postgresql://pat@db:6543/inv?sslmode=require";
    QTest::newRow("socket folder") << "postgresql://pat@%2Ftmp%2Fverdaline-pg.x1:40000/inv";
}

void tst_TeamServer::url_readsBackTheSame()
{
    QFETCH(QString, url);
    QString message;
    const std::optional<TeamServer> server = TeamServer::parse(url, &message);
    QVERIFY2(server, qPrintable(message));
    QCOMPARE(server->url(), url);
}

void tst_TeamServer::silentServer_isUnreachable()
{
    // A port on loopback that nobody listens on.
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::LocalHost));
    const quint16 port = taken.serverPort();
    taken.close();
    InventoryStore store(QStringLiteral("postgresql://pat@127.0.0.1:%1/inv").arg(port));
    QVERIFY(store.isServer());
    QCOMPARE(store.open(), InventoryStore::OpenResult::Unreachable);
    QVERIFY2(store.errorText().contains(QLatin1String("cannot be reached")), qPrintable(store.errorText()));
    QVERIFY(!store.passwordNeeded());
    QVERIFY(!store.isOpen());
}

void tst_TeamServer::wrongPassword_isNeeded()
{
    if (TestPostgres::url().isEmpty())
        QSKIP(qPrintable(TestPostgres::notSetReason()));
    // The password from the test's pgpass file is replaced by a wrong one.
    InventoryStore store(TestPostgres::url());
    store.setPassword(QStringLiteral("not-the-password"));
    QCOMPARE(store.open(), InventoryStore::OpenResult::Unreachable);
    QVERIFY(store.passwordNeeded());
    QVERIFY2(!store.errorText().contains(QLatin1String("not-the-password")), qPrintable(store.errorText()));
}

QTEST_GUILESS_MAIN(tst_TeamServer)
#include "tst_teamserver.moc"
