// The audit entries of a profile's apply: one per controller and field,
// and the result each keeps, with the reason and what went out.
#include "fleet/applyaudit.h"
#include "fleet/profileapply.h"

#include <QtTest>

namespace {

using Result = ProfileApply::Result;

ProfileApply::Preview twoFields()
{
    ProfileApply::Preview p;
    p.finished = true;
    p.readable = true;
    p.live.name = QStringLiteral("Garden");
    p.live.macText = QStringLiteral("00:04:A3:01:02:FF");
    p.changes = { { Profile::Account, QStringLiteral("1234567890"), QStringLiteral("5550001234") },
        { Profile::Dns, QStringLiteral("198.18.0.1"), QStringLiteral("198.18.0.53") } };
    return p;
}

} // namespace

// Lets QVariant hold a Preview, which addColumn() and QFETCH need. It has to stand at global
// scope, after the type is complete and before its first use in a column.
Q_DECLARE_METATYPE(ProfileApply::Preview)

class tst_ApplyAudit : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
};

void tst_ApplyAudit::entries_data()
{
    QTest::addColumn<ProfileApply::Preview>("preview");
    // Held as int because only Preview is declared as a metatype here; entries() casts it back to
    // Result.
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("rows"); // field|old|new|result

    const ProfileApply::Preview preview = twoFields();
    QTest::newRow("applied and verified")
        << preview << int(Result::AppliedVerified) << QString() << QStringList { "account", "dns" }
        << QStringList { "account|1234567890|5550001234|applied and verified",
               "dns|198.18.0.1|198.18.0.53|applied and verified" };
    // The list of sent fields decides the wording field by field. With Failed and only account in
    // the list, account reads "failed" and dns reads "not sent", and both carry the same reason.
    QTest::newRow("a failure after one field went out: the other is not sent")
        << preview << int(Result::Failed) << "a request failed (error 5); already sent: account"
        << QStringList { "account" }
        << QStringList { "account|1234567890|5550001234|failed: a request failed (error 5); already sent: account",
               "dns|198.18.0.1|198.18.0.53|not sent: a request failed (error 5); already sent: account" };
    QTest::newRow("a failure after every field went out")
        << preview << int(Result::Failed) << "dns still reads \"198.18.0.1\"; already sent: account, dns"
        << QStringList { "account", "dns" }
        << QStringList {
               "account|1234567890|5550001234|failed: dns still reads \"198.18.0.1\"; already sent: account, dns",
               "dns|198.18.0.1|198.18.0.53|failed: dns still reads \"198.18.0.1\"; already sent: account, dns" };
    // The controller's result is Failed, yet with an empty sent list no field may claim to have
    // failed: both read "not sent".
    QTest::newRow("refused before anything went out")
        << preview << int(Result::Failed) << "Password Not Accepted.; nothing was sent" << QStringList {}
        << QStringList { "account|1234567890|5550001234|not sent: Password Not Accepted.; nothing was sent",
               "dns|198.18.0.1|198.18.0.53|not sent: Password Not Accepted.; nothing was sent" };
    QTest::newRow("not reachable for the apply")
        << preview << int(Result::NotReachable) << "it did not answer" << QStringList {}
        << QStringList { "account|1234567890|5550001234|not sent: it did not answer",
               "dns|198.18.0.1|198.18.0.53|not sent: it did not answer" };
    QTest::newRow("stopped at an earlier failure")
        << preview << int(Result::NotSent) << "the run stopped at an earlier failure" << QStringList {}
        << QStringList { "account|1234567890|5550001234|not sent: the run stopped at an earlier failure",
               "dns|198.18.0.1|198.18.0.53|not sent: the run stopped at an earlier failure" };

    // With no change there is no field to name, so a single entry stands for the whole controller,
    // with "-" as its field and both values empty.
    ProfileApply::Preview same = preview;
    same.changes.clear();
    QTest::newRow("nothing to change") << same << int(Result::NoChange) << QString() << QStringList {}
                                       << QStringList { "-|||no change" };
    // Here the reason sits in the preview and the outcome's own reason is empty. The live values
    // stay unset too, so the name Garden that entries() expects can come only from the controller
    // record.
    ProfileApply::Preview unreadable;
    unreadable.finished = true;
    unreadable.reason = QStringLiteral("Password Not Accepted.");
    QTest::newRow("the preview could not read it")
        << unreadable << int(Result::Unreadable) << QString() << QStringList {}
        << QStringList { "-|||cannot be read: Password Not Accepted." };
}

void tst_ApplyAudit::entries()
{
    QFETCH(ProfileApply::Preview, preview);
    QFETCH(int, result);
    QFETCH(QString, reason);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, rows);

    // The same record serves each row. Its name equals the one in the preview's live values, so
    // the rows do not show which of the two is preferred.
    ControllerRecord controller;
    controller.name = QStringLiteral("Garden");
    controller.address = QStringLiteral("198.18.0.11");
    controller.port = 80;
    ProfileApply::Outcome outcome;
    outcome.result = Result(result);
    outcome.reason = reason;
    outcome.sent = sent;
    // A fixed moment in UTC, so the comparison with each entry's time depends neither on the clock
    // nor on the time zone of the machine.
    const ApplyAudit::Who who { QDateTime(QDate(2024, 5, 1), QTime(9, 30), Qt::UTC), QStringLiteral("ana"),
        QStringLiteral("office-pc") };
    // One controller, so the lists of controllers, previews, outcomes and sites hold one element
    // each; who applies to every entry.
    const QList<InventoryStore::AuditEntry> list
        = ApplyAudit::entries({ controller }, { preview }, { outcome }, { QStringLiteral("Greenfield Farm") }, who);
    QStringList got;
    for (const InventoryStore::AuditEntry &e : list) {
        QCOMPARE(e.time, who.time);
        QCOMPARE(e.user, who.user);
        QCOMPARE(e.workstation, who.workstation);
        QCOMPARE(e.site, QStringLiteral("Greenfield Farm"));
        QCOMPARE(e.name, QStringLiteral("Garden"));
        QCOMPARE(e.address, controller.address);
        QCOMPARE(e.action, InventoryStore::actionApply());
        got << QStringList { e.field, e.oldValue, e.newValue, e.result }.join(QLatin1Char('|'));
    }
    // Comparing the whole list also checks the number of entries and their order, which the checks
    // inside the loop would not notice: an empty list would pass them all.
    QCOMPARE(got, rows);
}

QTEST_GUILESS_MAIN(tst_ApplyAudit)
#include "tst_applyaudit.moc"
