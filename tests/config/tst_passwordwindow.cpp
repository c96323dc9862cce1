/*
 * Drives the password change dialog with simulated keys and clicks, then reads the outcome from
 * the session's LoginSucceeded and newPassword, from the dialog's result and visibility, and from
 * the messages the fake prompt recorded. Each test function builds its own Window, so nothing
 * typed or stored carries over from one data row to the next. A refused entry is followed by a
 * second try in the same dialog, and the ways of cancelling are tried with text that OK would have
 * accepted.
 */
#include "config/frmChangePW.h"
#include "config/passwordmessages.h"
#include "state/devicesession.h"
#include "fakes.h"
#include "probes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

struct Window
{
    // LoginSucceeded starts true so that layout() can see the dialog clear it while loading. The
    // old password "qz" is there for confirm(), which checks that it stays as it was.
    Window()
    {
        session.LoginSucceeded = true; // whatever came before
        session.password = QStringLiteral("qz");
        w = std::make_unique<frmChangePW>(session, test.prompt);
        w->show();
    }
    // findChild gives null for an unknown name and the tests use the pointer unchecked, so i must
    // be 0 or 1 and the dialog must keep these object names.
    QLineEdit *box(int i) { return w->findChild<QLineEdit *>(QStringLiteral("txtPassword_%1").arg(i)); }
    QPushButton *button(int i) { return w->findChild<QPushButton *>(QStringLiteral("cmdAction_%1").arg(i)); }

    // The dialog is built from the prompt and the session, so it is declared last: members are
    // destroyed in reverse order and the dialog goes first.
    TestPlatform test;
    DeviceSession session;
    std::unique_ptr<frmChangePW> w;
};

} // namespace

class tst_PasswordWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void layout();
    void confirm_data();
    void confirm();
    void cancelWays_data();
    void cancelWays();
    void boxesTakeEightCharacters();
};

void tst_PasswordWindow::cleanup()
{
    VERIFY_NO_WINDOW_LEFT();
}

void tst_PasswordWindow::layout()
{
    Window f;
    QCOMPARE(f.w->windowTitle(), QStringLiteral("Change Password"));
    QVERIFY(!f.session.LoginSucceeded); // cleared on load
    const auto label
        = [&f](const char *name) { return f.w->findChild<QLabel *>(QLatin1String(name))->text(); };
    QCOMPARE(label("lblpass1"), QStringLiteral("Enter New Password:"));
    QCOMPARE(label("lblLabels"), QStringLiteral("Re-enter New Password:"));
    QCOMPARE(label("Label1"), QStringLiteral("Maximum of 8 Alphanumeric Characters"));
    QCOMPARE(f.button(0)->text(), QStringLiteral("OK"));
    QCOMPARE(f.button(1)->text(), QStringLiteral("Cancel"));
    // Enter in a box therefore cancels, which the "Enter in a box" row of cancelWays() relies on.
    QVERIFY(f.button(1)->isDefault());
    QVERIFY(!f.button(0)->isDefault());
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(f.box(i)->echoMode(), QLineEdit::Password);
        QCOMPARE(f.box(i)->maxLength(), 8);
        QVERIFY(f.box(i)->text().isEmpty());
    }
    f.w->close();
}

void tst_PasswordWindow::confirm_data()
{
    QTest::addColumn<QString>("box0");
    QTest::addColumn<QString>("box1");
    QTest::addColumn<QString>("message"); // empty: confirmed
    QTest::addColumn<QString>("newPassword");

    QTest::newRow("capitals in both") << "Ab1"
                                      << "Ab1"
                                      << ""
                                      << "ab1";
    // A blank is refused as an empty entry, not as a character that isn't alphanumeric.
    QTest::newRow("one blank") << " "
                               << " " << PasswordMessages::empty() << "";
    // The boxes are compared as typed: "Ab1" and "ab1" are refused although an accepted "Ab1" is
    // stored as "ab1".
    QTest::newRow("different case") << "Ab1"
                                    << "ab1" << PasswordMessages::notEqual() << "";
    QTest::newRow("symbol") << "ab-1"
                            << "ab-1" << PasswordMessages::notAlphanumeric() << "";
}

void tst_PasswordWindow::confirm()
{
    QFETCH(QString, box0);
    QFETCH(QString, box1);
    QFETCH(QString, message);
    QFETCH(QString, newPassword);

    Window f;
    QTest::keyClicks(f.box(0), box0);
    QTest::keyClicks(f.box(1), box1);
    QTest::mouseClick(f.button(0), Qt::LeftButton);

    QCOMPARE(f.session.LoginSucceeded, message.isEmpty());
    QCOMPARE(f.session.newPassword, newPassword);
    // The new password goes into newPassword alone; the current one is untouched whether the entry
    // is accepted or refused.
    QCOMPARE(f.session.password, QStringLiteral("qz"));
    if (message.isEmpty()) {
        QVERIFY(!f.w->isVisible());
        QCOMPARE(f.w->result(), int(QDialog::Accepted));
        QVERIFY(f.test.prompt.shown.isEmpty());
        return;
    }
    QVERIFY(f.w->isVisible());
    QCOMPARE(f.test.prompt.shown.size(), 1);
    QCOMPARE(f.test.prompt.shown[0].text, message);
    QCOMPARE(f.test.prompt.shown[0].icon, Prompt::Exclamation);
    QCOMPARE(f.test.prompt.shown[0].title, QStringLiteral("Obrin Password Update"));
    // The second try types without clearing first, so text left here would run into it, as in
    // "Ab1New2".
    QVERIFY(f.box(0)->text().isEmpty());
    QVERIFY(f.box(1)->text().isEmpty());

    // A second try in the same window goes through.
    QTest::keyClicks(f.box(0), QStringLiteral("New2"));
    QTest::keyClicks(f.box(1), QStringLiteral("New2"));
    QTest::mouseClick(f.button(0), Qt::LeftButton);
    QVERIFY(f.session.LoginSucceeded);
    QCOMPARE(f.session.newPassword, QStringLiteral("new2"));
    QVERIFY(!f.w->isVisible());
}

void tst_PasswordWindow::cancelWays_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("Cancel button") << 0;
    QTest::newRow("Enter in a box") << 1;
    QTest::newRow("Esc") << 2;
    QTest::newRow("close box") << 3;
}

// Both boxes hold the same valid text, so a way out that confirmed by mistake would show up as
// LoginSucceeded being true.
void tst_PasswordWindow::cancelWays()
{
    QFETCH(int, way);
    Window f;
    QTest::keyClicks(f.box(0), QStringLiteral("abc"));
    QTest::keyClicks(f.box(1), QStringLiteral("abc"));
    switch (way) {
    case 0:
        QTest::mouseClick(f.button(1), Qt::LeftButton);
        break;
    case 1:
        QTest::keyClick(f.box(1), Qt::Key_Return);
        break;
    case 2:
        QTest::keyClick(f.box(0), Qt::Key_Escape);
        break;
    case 3:
        f.w->close();
        break;
    }
    QVERIFY(!f.w->isVisible());
    QCOMPARE(f.w->result(), int(QDialog::Rejected));
    QVERIFY(!f.session.LoginSucceeded);
    QVERIFY(f.test.prompt.shown.isEmpty());
}

void tst_PasswordWindow::boxesTakeEightCharacters()
{
    Window f;
    QTest::keyClicks(f.box(0), QStringLiteral("abcdefghij"));
    QCOMPARE(f.box(0)->text(), QStringLiteral("abcdefgh"));
    f.box(1)->setText(QStringLiteral("abcdefghij")); // pasted
    QCOMPARE(f.box(1)->text(), QStringLiteral("abcdefgh"));
    // Both boxes were cut to the same eight characters, so they match and OK accepts them.
    QTest::mouseClick(f.button(0), Qt::LeftButton);
    QCOMPARE(f.session.newPassword, QStringLiteral("abcdefgh"));
}

QTEST_MAIN(tst_PasswordWindow)
#include "tst_passwordwindow.moc"
