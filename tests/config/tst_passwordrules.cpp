#include "config/passwordchange.h"
#include "config/passwordmessages.h"
#include "device/devicerecordset.h"
#include "state/devicesession.h"
#include "state/saveddevice.h"

#include <QtTest>

class tst_PasswordRules : public QObject
{
    Q_OBJECT

private slots:
    void messages();
    void entry_data();
    void entry();
    void changeWanted_data();
    void changeWanted();
    void changeQuery_data();
    void changeQuery();
    void outcome_data();
    void outcome();
    void acceptedChangeIsKept_data();
    void acceptedChangeIsKept();
};

// Every text pinned once, byte for byte.
void tst_PasswordRules::messages()
{
    // The rows further down compare with these same functions, so a changed wording would pass
    // there; the literals here catch it.
    QCOMPARE(PasswordMessages::empty(), QStringLiteral("Password Must Contain at Least One Character."));
    QCOMPARE(PasswordMessages::notAlphanumeric(),
        QStringLiteral("Only alphanumeric characters are allowed. Please Re-enter."));
    QCOMPARE(PasswordMessages::notEqual(), QStringLiteral("Password Fields Not Equal. Please Re-enter."));
    QCOMPARE(PasswordMessages::title(), QStringLiteral("Obrin Password Update"));
    QCOMPARE(PasswordMessages::changed(), QStringLiteral("The Device Password has been Changed."));
    QCOMPARE(PasswordMessages::changedNotSaved(),
        QStringLiteral(
            "The Device Password has been Changed, but it could not be Saved in the Settings File."));
    QCOMPARE(PasswordMessages::refused(), QStringLiteral("Password Not Accepted."));
    QCOMPARE(PasswordMessages::unexpectedError(35762),
        QStringLiteral("An Unexpected Error Occurred while Updating. Error= 35762"));
}

// The rows also fix the order of the checks: empty first, then the allowed characters, then
// equality. The boxes are compared as typed, with case and outer blanks; trimming and lower case
// apply only to the password that is handed on.
void tst_PasswordRules::entry_data()
{
    QTest::addColumn<QString>("box0");
    QTest::addColumn<QString>("box1");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<QString>("newPassword");

    QTest::newRow("empty") << ""
                           << "" << PasswordMessages::empty() << "";
    QTest::newRow("one blank") << " "
                               << " " << PasswordMessages::empty() << "";
    // The first box alone decides whether the entry is empty: text in the second does not help.
    QTest::newRow("blank first, text second") << "  "
                                              << "ab1" << PasswordMessages::empty() << "";
    QTest::newRow("capitals in both, sent lower") << "Ab1"
                                                  << "Ab1"
                                                  << ""
                                                  << "ab1";
    // Both would be sent as "ab1", but the comparison comes before the change to lower case, so
    // they count as different.
    QTest::newRow("same letters, different case") << "Ab1"
                                                  << "ab1" << PasswordMessages::notEqual() << "";
    QTest::newRow("different passwords") << "ab1"
                                         << "ab2" << PasswordMessages::notEqual() << "";
    QTest::newRow("blanks around, equal") << " ab1 "
                                          << " ab1 "
                                          << ""
                                          << "ab1";
    QTest::newRow("blanks around one only") << " ab1"
                                            << "ab1" << PasswordMessages::notEqual() << "";
    QTest::newRow("eight characters") << "Abcd1234"
                                      << "Abcd1234"
                                      << ""
                                      << "abcd1234";
    // Eight characters are accepted and nine are not. Length has no message of its own, so this
    // entry gets the alphanumeric one although each character is allowed.
    QTest::newRow("nine characters") << "abcd12345"
                                     << "abcd12345" << PasswordMessages::notAlphanumeric() << "";
    QTest::newRow("symbol") << "ab!1"
                            << "ab!1" << PasswordMessages::notAlphanumeric() << "";
    // Two rules are broken at once; the characters are reported, not the difference.
    QTest::newRow("ampersand, boxes differ") << "a&b"
                                             << "x" << PasswordMessages::notAlphanumeric() << "";
    QTest::newRow("blank inside") << "ab 1"
                                  << "ab 1" << PasswordMessages::notAlphanumeric() << "";
    QTest::newRow("tab") << "ab\t1"
                         << "ab\t1" << PasswordMessages::notAlphanumeric() << "";
    // Only ASCII letters count. A check with QChar::isLetter would let this one through.
    QTest::newRow("accented letter") << QString::fromUtf8("caf\xc3\xa9") << QString::fromUtf8("caf\xc3\xa9")
                                     << PasswordMessages::notAlphanumeric() << "";
    // The Kelvin sign turns into a plain ASCII "k" in lower case, so the characters must be
    // checked before the case is changed. The literal is split because a hex escape takes in all
    // hex digits that follow: the 1 would otherwise become part of it.
    QTest::newRow("kelvin sign") << QString::fromUtf8("\xe2\x84\xaa"
                                                      "1")
                                 << QString::fromUtf8("\xe2\x84\xaa"
                                                      "1")
                                 << PasswordMessages::notAlphanumeric() << "";
}

void tst_PasswordRules::entry()
{
    QFETCH(QString, box0);
    QFETCH(QString, box1);
    QFETCH(QString, message);
    QFETCH(QString, newPassword);

    const PasswordChange::Entry e = PasswordChange::checkEntry(box0, box1);
    // An entry is accepted exactly when there is no message, and a refused one must hand on an
    // empty password.
    QCOMPARE(e.accepted, message.isEmpty());
    QCOMPARE(e.message, message);
    QCOMPARE(e.newPassword, newPassword);
}

// A change is wanted when it was confirmed and the new password differs from the current one,
// ignoring case and outer blanks. Thus " qz " to "qz" sends nothing, while going from an empty
// password to "ab1" does.
void tst_PasswordRules::changeWanted_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<bool>("wanted");

    QTest::newRow("confirmed, different") << true << "qz"
                                          << "ab1" << true;
    QTest::newRow("not confirmed") << false << "qz"
                                   << "ab1" << false;
    QTest::newRow("same ignoring case") << true << "QZ"
                                        << "qz" << false;
    QTest::newRow("same ignoring blanks") << true << " qz "
                                          << "qz" << false;
    QTest::newRow("from empty") << true << ""
                                << "ab1" << true;
}

void tst_PasswordRules::changeWanted()
{
    QFETCH(bool, confirmed);
    QFETCH(QString, password);
    QFETCH(QString, newPassword);
    QFETCH(bool, wanted);

    DeviceSession session;
    // The confirmation of the change reaches changeWanted through this flag of the session.
    session.LoginSucceeded = confirmed;
    session.password = password;
    session.newPassword = newPassword;
    QCOMPARE(PasswordChange::changeWanted(session), wanted);
}

void tst_PasswordRules::changeQuery_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("query");

    QTest::newRow("factory password") << "qz"
                                      << "ab1"
                                      << "?lu=admin&lp=qz&lb=ab1";
    // An empty password is sent as a single blank after "lp=", the same form the window's login
    // uses.
    QTest::newRow("empty password") << ""
                                    << "ab1"
                                    << "?lu=admin&lp= &lb=ab1";
    // "a&b=c" becomes "a%26b%3Dc". Left as it is, the ampersand would end the "lp" value after "a"
    // and the rest would be read as another parameter.
    QTest::newRow("current password with ampersand") << "a&b=c"
                                                     << "ab1"
                                                     << "?lu=admin&lp=a%26b%3Dc&lb=ab1";
}

void tst_PasswordRules::changeQuery()
{
    QFETCH(QString, password);
    QFETCH(QString, newPassword);
    QFETCH(QString, query);
    QCOMPARE(PasswordChange::changeQuery(password, newPassword), query);
}

// Failed is kept for a request that did not get through. Any reply that arrives without naming the
// user "admin" is Refused, even an empty one or an error page.
void tst_PasswordRules::outcome_data()
{
    QTest::addColumn<bool>("transportOk");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("outcome");

    using O = PasswordChange::Outcome;
    // The outcomes are passed as int, so the enum needs no metatype declaration to be a table
    // column.
    QTest::newRow("accepted") << true << "ur: admin<br>un: Garden<br>pw: changed<br>" << int(O::Accepted);
    QTest::newRow("refused") << true << "ur: none<br>" << int(O::Refused);
    QTest::newRow("empty reply") << true << "" << int(O::Refused);
    QTest::newRow("error page") << true << "<html><h1>404 Not Found</h1></html>" << int(O::Refused);
    // Begins with "admin" but is another user: the whole value has to match, so a prefix test
    // would wrongly accept this reply.
    QTest::newRow("other user") << true << "ur: administrator<br>" << int(O::Refused);
    QTest::newRow("transport failure") << false << "" << int(O::Failed);
}

void tst_PasswordRules::outcome()
{
    QFETCH(bool, transportOk);
    QFETCH(QString, reply);
    QFETCH(int, outcome);
    QCOMPARE(int(PasswordChange::outcome(transportOk, DeviceRecordSet(reply))), outcome);
}

// In the first row the controller is already in the table and must be updated in place; in the
// second it has to be added.
void tst_PasswordRules::acceptedChangeIsKept_data()
{
    QTest::addColumn<bool>("listed"); // the controller already has an entry
    QTest::newRow("entry replaced") << true;
    QTest::newRow("entry appended") << false;
}

void tst_PasswordRules::acceptedChangeIsKept()
{
    QFETCH(bool, listed);

    const auto entry = [](const char *type, const char *name, const char *password, const char *record) {
        SavedDevice e;
        e.type = QString::fromLatin1(type);
        e.name = QString::fromLatin1(name);
        e.savedPassword = QString::fromLatin1(password);
        e.parameterRecord = QString::fromLatin1(record);
        return e;
    };
    SavedDeviceTable table;
    table.append(entry("VD8", "Orchard", "old", "rec1"));
    if (listed)
        table.append(entry("vd8", "GARDEN", "qz", "rec2"));
    DeviceSession session;
    session.deviceName = QStringLiteral("Garden");
    session.deviceType = QStringLiteral("VD8");
    session.password = QStringLiteral("qz");
    session.newPassword = QStringLiteral("ab1");

    PasswordChange::applyAccepted(session, table);

    QCOMPARE(session.password, QStringLiteral("ab1"));
    QCOMPARE(session.newPassword, QString());
    QCOMPARE(table.count(), 2);
    QCOMPARE(table.at(0).savedPassword, QStringLiteral("old"));
    const SavedDevice &kept = table.at(1);
    QCOMPARE(kept.savedPassword, QStringLiteral("ab1"));
    QCOMPARE(kept.name, listed ? QStringLiteral("GARDEN") : QStringLiteral("Garden"));
    QCOMPARE(kept.type, listed ? QStringLiteral("vd8") : QStringLiteral("VD8"));
    QCOMPARE(kept.parameterRecord, listed ? QStringLiteral("rec2") : QString());
}

// Runs without an application object: the rules need neither windows nor an event loop. A test
// added here that does need one would have to change this macro.
QTEST_APPLESS_MAIN(tst_PasswordRules)
#include "tst_passwordrules.moc"
