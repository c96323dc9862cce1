// The Find by Address dialog over a fake socket: the ranges, the probe's
// progress and Cancel, the answers with their check boxes, what Add to
// Remote List hands back, and the ranges remembered for next time.
#include "controls.h"
#include "discovery/devicediscovery.h"
#include "discovery/frmFindByAddress.h"
#include "fakes.h"
#include "probes.h"

#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {

// Builds a controller's reply, for example "obrin t=VD8 n=Barn p=8080 a=x". The closing a= is
// needed, because without it the port would be lost.
QByteArray answer(const char *name, const char *port = "80")
{
    return QByteArray("obrin t=VD8 n=") + name + " p=" + port + " a=x";
}

struct Fixture
{
    Fixture() { remotes.append(RemoteDevice { "10", "20", "0", "3", "8080", "Barn", "VD8" }); }
    // Whether the bind succeeds is settled before bindport is called, so a test that wants a taken
    // port must clear bound before it calls open.
    frmFindByAddress &open()
    {
        if (!bound)
            udp->bindSucceeds = false;
        discovery.bindport();
        dialog = std::make_unique<frmFindByAddress>(discovery, remotes, test.paths.dataDir(), test.prompt);
        dialog->show();
        return *dialog;
    }
    void find(const QString &ranges)
    {
        // The box is cleared first, as it may still hold the ranges of an earlier Find; typed keys
        // would otherwise be added to them.
        auto *box = control<QLineEdit>(*dialog, QStringLiteral("txtRanges"));
        box->clear();
        QTest::keyClicks(box, ranges);
        click(*dialog, QStringLiteral("cmdFind"));
    }
    // Waits, bounded, until the Find has ended (the controls are back).
    bool finished() const
    {
        // qWaitFor keeps the event loop running, so the probe can go on meanwhile, and gives false
        // after 10 seconds.
        return QTest::qWaitFor([this] { return !dialog->busy(); }, 10000);
    }
    void deliver(const QByteArray &payload, const char *from)
    {
        FakeDatagramSocket::deliver(*udp, payload, QLatin1String(from));
    }
    QListWidget *found() const { return control<QListWidget>(*dialog, QStringLiteral("lstFound")); }
    // The rows as "[x] text" or "[ ] text".
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < found()->count(); ++i) {
            const QListWidgetItem *item = found()->item(i);
            out << (item->checkState() == Qt::Checked ? QStringLiteral("[x] ") : QStringLiteral("[ ] "))
                    + item->text();
        }
        return out;
    }

    TestPlatform test;
    std::shared_ptr<FakeDatagramSocket::Shared> udp = test.udp;
    DeviceDiscovery discovery { test.platform.newDiscoverySocket() };
    RemoteDeviceStore remotes;
    std::unique_ptr<frmFindByAddress> dialog;
    bool bound = true;
};

} // namespace

class tst_FindByAddress : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this after each test function, when the test's local Fixture is already
    // destroyed.
    void cleanup() { VERIFY_NO_WINDOW_LEFT(); }
    void captions();
    void find_listsTheProbedAddressesThatAnswer();
    void unreadableRanges_nothingSent();
    void cancel_stopsTheSendingAndKeepsTheAnswers();
    void escape_closesWhenNothingRuns();
    void add_nothingChecked();
    void rangesOfferedNextTime();
    void portTaken_told();
    void longAnswer_keepsTheWindow();
};

void tst_FindByAddress::captions()
{
    Fixture f;
    QDialog &w = f.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Find by Address"));
    QCOMPARE(control<QPushButton>(w, QStringLiteral("cmdFind"))->text(), QStringLiteral("Find"));
    QCOMPARE(control<QPushButton>(w, QStringLiteral("cmdCancel"))->text(), QStringLiteral("Cancel"));
    QCOMPARE(control<QPushButton>(w, QStringLiteral("cmdAdd"))->text(), QStringLiteral("Add to Remote List"));
    // With an empty list there is nothing to add, so the button starts disabled.
    QVERIFY(!control<QPushButton>(w, QStringLiteral("cmdAdd"))->isEnabled());
    QVERIFY(control<QPushButton>(w, QStringLiteral("cmdFind"))->isDefault());
    QCOMPARE(text(w, QStringLiteral("txtRanges")), QString());
    w.close();
}

// Each address of the ranges is asked once; only answers from those
// addresses are listed, each controller once, checked unless the remote list
// holds it already; Add to Remote List hands back the checked ones.
void tst_FindByAddress::find_listsTheProbedAddressesThatAnswer()
{
    Fixture f;
    frmFindByAddress &w = f.open();
    f.find(QStringLiteral("10.20.0.1-4"));
    // The Find is still running after the click, so the answers below arrive in the middle of it.
    QVERIFY(w.busy());
    QVERIFY(!control<QPushButton>(w, QStringLiteral("cmdFind"))->isEnabled());
    f.deliver(answer("Garden"), "10.20.0.2");
    f.deliver(answer("Barn", "8080"), "10.20.0.3");
    f.deliver(answer("Garden"), "10.20.0.2");
    f.deliver(answer("Stranger"), "192.168.1.20"); // not asked
    // The address was asked, but the payload is no reply, so it counts neither as a row nor as an
    // answer.
    f.deliver("hello", "10.20.0.4");
    QVERIFY(f.finished());

    QStringList hosts;
    for (const auto &s : f.udp->sent)
        hosts << s.host + QLatin1Char(':') + QString::number(s.port) + QLatin1Char(' ')
                + QString::fromLatin1(s.payload);
    // Requests go out in address order to port 8089. The list is in its own parentheses because
    // the macro would otherwise split it at the commas.
    QCOMPARE(hosts,
        (QStringList { "10.20.0.1:8089 obrin_id_request1", "10.20.0.2:8089 obrin_id_request1",
            "10.20.0.3:8089 obrin_id_request1", "10.20.0.4:8089 obrin_id_request1" }));
    auto *bar = control<QProgressBar>(w, QStringLiteral("prgProbe"));
    QCOMPARE(bar->value(), 4);
    QCOMPARE(bar->maximum(), 4);
    // Garden and Barn make the 2: Garden's repeated answer, the sender not asked and the
    // unreadable payload add nothing.
    QCOMPARE(text(w, QStringLiteral("lblStatus")), QStringLiteral("2 of 4 addresses answered."));
    QCOMPARE(f.rows(),
        (QStringList { "[x] Name: Garden  Type: VD8  (10.20.0.2:80)",
            "[ ] Name: Barn  Type: VD8  (10.20.0.3:8080) (in the remote list already)" }));

    // A late answer of an address asked still comes in.
    f.deliver(answer("Shed", "8081"), "10.20.0.1");
    // The new answer is appended, so Shed is row 2 and the rows before it keep their places.
    QCOMPARE(f.found()->count(), 3);
    f.found()->setCurrentRow(2);
    QTest::keyClick(f.found(), Qt::Key_Space); // unchecks Shed
    f.found()->setCurrentRow(1);
    QTest::keyClick(f.found(), Qt::Key_Space); // checks Barn
    QVERIFY(control<QPushButton>(w, QStringLiteral("cmdAdd"))->isEnabled());
    click(w, QStringLiteral("cmdAdd"));
    // Accepting hides the dialog but the fixture still owns it, so the choice can be read
    // afterwards.
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QVERIFY(!w.isVisible());
    const QList<RemoteDevice> chosen = w.chosen();
    // Garden was checked from the start and Barn by hand, known or not; Shed was unchecked. The
    // devices come in list order, with plain names free of the row's remark.
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(chosen[0].address(), QStringLiteral("10.20.0.2"));
    QCOMPARE(chosen[0].port, QStringLiteral("80"));
    QCOMPARE(chosen[0].name, QStringLiteral("Garden"));
    QCOMPARE(chosen[0].type, QStringLiteral("VD8"));
    QCOMPARE(chosen[1].name, QStringLiteral("Barn"));
    QCOMPARE(chosen[1].port, QStringLiteral("8080"));
    QVERIFY(f.test.prompt.shown.isEmpty());
}

void tst_FindByAddress::unreadableRanges_nothingSent()
{
    Fixture f;
    QDialog &w = f.open();
    f.find(QStringLiteral("10.20.0.1 10.20.0.0/8"));
    QCOMPARE(f.test.prompt.texts(),
        QStringList {
            QStringLiteral("Cannot read \"10.20.0.0/8\": a network's prefix runs from /16 to /32.") });
    QCOMPARE(f.test.prompt.shown[0].icon, Prompt::Exclamation);
    QCOMPARE(f.test.prompt.shown[0].title, QStringLiteral("Find by Address"));
    // Gives the event loop time to run, so a request sent with a delay would show up in the check
    // below.
    QTest::qWait(20);
    QVERIFY(f.udp->sent.isEmpty());
    QVERIFY(control<QPushButton>(w, QStringLiteral("cmdFind"))->isEnabled());
    // Ranges that were refused are not remembered either.
    QVERIFY(!QFile::exists(f.test.paths.filePath(QStringLiteral("VerdalineAdmin.ini"))));
    w.close();
}

// Cancel and Escape stop the sending at once; what answered stays listed and
// the dialog stays open.
void tst_FindByAddress::cancel_stopsTheSendingAndKeepsTheAnswers()
{
    Fixture f;
    frmFindByAddress &w = f.open();
    // Both ways of stopping run on the same dialog, which also shows that a new Find can follow a
    // stopped one.
    const QList<std::function<void()>> stops { [&] { click(w, QStringLiteral("cmdCancel")); },
        [&] { QTest::keyClick(&w, Qt::Key_Escape); } };
    for (const auto &stop : stops) {
        f.udp->sent.clear();
        // A /20 has 4096 addresses, less the network and broadcast addresses 4094: enough that the
        // sending is still under way when it is stopped.
        f.find(QStringLiteral("10.20.0.0/20"));
        QVERIFY(QTest::qWaitFor([&] { return f.udp->sent.size() >= 50; }, 5000));
        f.deliver(answer("Garden"), "10.20.0.1");
        stop();
        // Taken before the event loop runs again; the count must be the same after the wait of 100
        // ms.
        const qsizetype stoppedAt = f.udp->sent.size();
        QVERIFY(w.isVisible());
        QVERIFY(!w.busy());
        QVERIFY(!f.discovery.probing());
        QTest::qWait(100);
        QCOMPARE(f.udp->sent.size(), stoppedAt);
        // Had every address been asked by then, the unchanged count would prove nothing about
        // stopping.
        QVERIFY(stoppedAt < 4094);
        QCOMPARE(text(w, QStringLiteral("lblStatus")),
            QStringLiteral("Stopped after %1 of 4094 addresses; 1 answered.").arg(stoppedAt));
        // In the second round too there is one row, so the first round's answer is not listed
        // twice.
        QCOMPARE(f.rows(), QStringList { "[x] Name: Garden  Type: VD8  (10.20.0.1:80)" });
        QVERIFY(control<QPushButton>(w, QStringLiteral("cmdFind"))->isEnabled());
    }
    w.close();
}

// While a Find runs Escape only stops it; with none running it rejects the dialog, with nothing
// chosen.
void tst_FindByAddress::escape_closesWhenNothingRuns()
{
    Fixture f;
    frmFindByAddress &w = f.open();
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QVERIFY(w.chosen().isEmpty());
}

void tst_FindByAddress::add_nothingChecked()
{
    Fixture f;
    frmFindByAddress &w = f.open();
    f.find(QStringLiteral("10.20.0.3"));
    f.deliver(answer("Barn", "8080"), "10.20.0.3"); // listed already: not checked
    QVERIFY(f.finished());
    // The list has a row, but its box is not checked. Add then asks for a choice and leaves the
    // dialog open.
    click(w, QStringLiteral("cmdAdd"));
    QCOMPARE(f.test.prompt.texts(),
        QStringList { QStringLiteral("Check the controllers to add to the remote list, or click Cancel.") });
    QVERIFY(w.isVisible());
    w.close();
}

// The ranges of the last Find are kept in the program's settings file.
void tst_FindByAddress::rangesOfferedNextTime()
{
    Fixture f;
    frmFindByAddress &w = f.open();
    // The blanks at both ends are trimmed before the text is stored; the ones inside stay.
    f.find(QStringLiteral(" 10.20.0.1-2, 10.20.0.9 "));
    QVERIFY(f.finished());
    w.close();
    // The first dialog is destroyed, so the second can only get the ranges from the settings. From
    // here on w must not be used.
    f.dialog.reset();
    QDialog &again = f.open();
    QCOMPARE(text(again, QStringLiteral("txtRanges")), QStringLiteral("10.20.0.1-2, 10.20.0.9"));
    again.close();
}

void tst_FindByAddress::portTaken_told()
{
    Fixture f;
    // Has to come before open, which binds the socket.
    f.bound = false;
    frmFindByAddress &w = f.open();
    f.find(QStringLiteral("10.20.0.1"));
    QCOMPARE(f.test.prompt.texts(),
        QStringList {
            QStringLiteral("UDP port 8088 is in use by another program, so no controller's answer can be "
                           "received. Close that program, then quit Verdaline Admin and start it again.") });
    // The Find is refused before it starts, so there is nothing to wait for.
    QVERIFY(!w.busy());
    QVERIFY(f.udp->sent.isEmpty());
    w.close();
}

// A name of any length from an answer never widens the dialog: its row is
// elided, the whole text in the tooltip.
void tst_FindByAddress::longAnswer_keepsTheWindow()
{
    Fixture f;
    frmFindByAddress &w = f.open();
    // The size is taken once the window is on screen, so that its first layout does not count as a
    // change.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QSize before = w.size();
    f.find(QStringLiteral("10.20.0.1"));
    const QByteArray name(1000, 'N'); // the longest an answer may hold
    // 14 bytes before the name, 1000 in it and 9 after make 1023, just within the 1024 that a
    // reply may have.
    f.deliver("obrin t=VD8 n=" + name + " p=80 a=x", "10.20.0.1");
    QVERIFY(f.finished());
    QCOMPARE(f.found()->count(), 1);
    QCOMPARE(w.size(), before);
    QCOMPARE(f.found()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(f.found()->item(0)->toolTip().contains(QString::fromLatin1(name)));
    // With the scroll bar off, a row wider than the view would be cut off without a sign, so its
    // width is checked too.
    QVERIFY(f.found()->visualItemRect(f.found()->item(0)).width() <= f.found()->viewport()->width());
    w.close();
}

// The dialog needs a QApplication, which this main sets up.
QTEST_MAIN(tst_FindByAddress)
#include "tst_findbyaddress.moc"
