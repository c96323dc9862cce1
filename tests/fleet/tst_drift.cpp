/*
 * Checks how a saved backup is compared with what a controller says now. Both sides start from one
 * canned reply: live() swaps records in it and reads it as the program would, while backup() turns
 * the unchanged reading into JSON and edits values there. A row of compare_data() therefore
 * changes the controller, the file or both, and compare() checks the status text and the list of
 * differences. A last test hands over a file that was cut short, which must be an error and not a
 * result.
 */
#include "config/configrules.h"
#include "config/configurationfile.h"
#include "device/devicerecordset.h"
#include "fleet/drift.h"
#include "garden.h"
#include "state/devicesession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Records are a two-letter key, a colon and a value, each ended by <br>. live() depends on that
// shape, as it finds a record by its first three characters.
const QString gardenReply = QStringLiteral(
    "ur:admin<br>un:Garden<br>hp:80<br>dh:3<br>ip:192.168.1.20<br>nm:255.255.255.0<br>"
    "gw:192.168.1.254<br>dn:8.8.4.4<br>ma:0.4.163.1.2.255<br>sh:sched.example.net<br>ac:1234567<br>"
    "sv:2.07<br>av:8.31<br>om:80<br>si:198.18.0.50<br>");

// Fixed, so that the documents do not depend on the clock. live() dates its reading 30 days later,
// so a row that expects "Same as backup" also shows that the time of saving is no difference.
const QDateTime savedAt(QDate(2026, 12, 12), QTime(9, 30, 0), Qt::UTC);

// The configuration read from a controller whose reply is Garden's with the
// records given ("sh:other.example") in place of its own.
ConfigurationFile live(const QStringList &records)
{
    // The reply ends in <br>, which would leave an empty last piece; it is dropped here and the
    // ending is put back after the join.
    QStringList items = gardenReply.split(QStringLiteral("<br>"), Qt::SkipEmptyParts);
    for (const QString &record : records) {
        for (QString &item : items) {
            // "sh:other.example" and "sh:sched.example.net" share "sh:", so the first takes the
            // second's place. A record whose key Garden's reply lacks changes nothing and is not
            // reported.
            if (item.left(3) == record.left(3))
                item = record;
        }
    }
    const ConfigSnapshot config
        = ConfigRules::readConfiguration(DeviceRecordSet(items.join(QStringLiteral("<br>")) + QStringLiteral("<br>")));
    return ConfigurationFile::fromRead(Garden::session(), config, savedAt.addDays(30));
}

// Garden's backup with values replaced: "configuration.dns=\"8.8.8.8\"", the
// value in JSON.
QByteArray backup(const QStringList &edits)
{
    QJsonObject top = QJsonDocument::fromJson(live({}).toJson()).object();
    // live() stamped the later date, so the backup gets its own here.
    top.insert(QStringLiteral("saved"), savedAt.toString(Qt::ISODate));
    for (const QString &edit : edits) {
        const qsizetype dot = edit.indexOf(QLatin1Char('.'));
        const qsizetype equals = edit.indexOf(QLatin1Char('='));
        const QString object = edit.left(dot);
        const QString key = edit.mid(dot + 1, equals - dot - 1);
        // A JSON document has to be an array or an object, so the bare value is wrapped in
        // brackets to be parsed and then taken out again.
        const QJsonValue value
            = QJsonDocument::fromJson("[" + edit.mid(equals + 1).toUtf8() + "]").array().first();
        // The inner object is a copy; without putting it back into top the edit would be lost.
        QJsonObject inner = top.value(object).toObject();
        inner.insert(key, value);
        top.insert(object, inner);
    }
    return QJsonDocument(top).toJson();
}

} // namespace

class tst_Drift : public QObject
{
    Q_OBJECT

private slots:
    void compare_data();
    void compare();
    void damagedBackup_isNotCompared();
};

void tst_Drift::compare_data()
{
    QTest::addColumn<QStringList>("backupEdits");
    QTest::addColumn<QStringList>("liveRecords");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("differences"); // field|backup|live

    QTest::newRow("nothing changed") << QStringList {} << QStringList {} << "Same as backup" << QStringList {};
    // "-" is no edit but a mark that compare() turns into an empty document. The controller
    // differs too, yet no difference may be listed.
    QTest::newRow("no backup") << QStringList { "-" } << QStringList { "sh:other.example" } << "No backup"
                               << QStringList {};

    // Each field, changed on the controller.
    const struct
    {
        // One changed record per row, so each row expects exactly one difference.
        const char *row;
        const char *record;
        const char *difference;
    } changed[] = {
        { "mac changed", "ma:0.4.163.1.2.254", "mac|00:04:A3:01:02:FF|00:04:A3:01:02:FE" },
        { "deviceName changed", "un:Barn", "deviceName|Garden|Barn" },
        { "deviceName changed in case only", "un:GARDEN", "deviceName|Garden|GARDEN" },
        { "operatingMode changed", "om:76", "operatingMode|poll|local" },
        { "operatingMode no longer set", "om:0", "operatingMode|poll|" },
        { "schedulingHost changed", "sh:other.example", "schedulingHost|sched.example.net|other.example" },
        { "account changed", "ac:7654321", "account|1234567|7654321" },
        { "account changed in case only", "ac:abc", "account|1234567|abc" },
        { "dhcp turned off", "dh:2", "dhcp|true|false" },
        { "httpPort changed", "hp:8080", "httpPort|80|8080" },
        { "staticAddress changed", "ip:192.168.1.21", "staticAddress|192.168.1.20|192.168.1.21" },
        { "netmask changed", "nm:255.255.0.0", "netmask|255.255.255.0|255.255.0.0" },
        { "gateway changed", "gw:192.168.1.1", "gateway|192.168.1.254|192.168.1.1" },
        { "dns changed", "dn:8.8.8.8", "dns|8.8.4.4|8.8.8.8" },
        { "stackVersion changed", "sv:2.08", "stackVersion|2.07|2.08" },
        { "applicationVersion changed", "av:8.40", "applicationVersion|8.31|8.40" },
    };
    for (const auto &c : changed) {
        QTest::newRow(c.row) << QStringList {} << QStringList { QString::fromUtf8(c.record) }
                             << "Changed since backup (1 value)" << QStringList { QString::fromUtf8(c.difference) };
    }

    // The records are given with dn first, but the differences come out with schedulingHost first:
    // the order does not follow the changes.
    QTest::newRow("two values changed, in the file's order")
        << QStringList {} << QStringList { "dn:8.8.8.8", "sh:other.example" } << "Changed since backup (2 values)"
        << QStringList { "schedulingHost|sched.example.net|other.example", "dns|8.8.4.4|8.8.8.8" };
    // Leading zeros, dashes in the mac, letter case of the host and blanks after the name must not
    // count as changes.
    QTest::newRow("a backup written by hand, with the same values written otherwise")
        << QStringList { "configuration.staticAddress=\"192.168.001.020\"", "configuration.dns=\"008.008.004.004\"",
               "controller.mac=\"00-04-a3-01-02-ff\"", "configuration.schedulingHost=\" SCHED.Example.NET \"",
               "configuration.deviceName=\"Garden  \"", "configuration.account=\"1234567 \"",
               "configuration.stackVersion=\" 2.07 \"" }
        << QStringList {} << "Same as backup" << QStringList {};
    // Numbers with leading zeros are decimal: 0163 is 163, A3 in the mac, where octal would give
    // 115, or 73.
    QTest::newRow("the controller writes the same values otherwise")
        << QStringList {}
        << QStringList { "ip:192.168.001.020", "hp:0080", "ma:0.4.0163.1.2.255", "sh:Sched.Example.Net" }
        << "Same as backup" << QStringList {};
    // 010 has to be read as 10, not as octal 8.
    QTest::newRow("a scheduling host by address, written with leading zeros")
        << QStringList { "configuration.schedulingHost=\"010.0.0.1\"" } << QStringList { "sh:10.0.0.1" }
        << "Same as backup" << QStringList {};
    // Blanks after the name were ignored in the hand-written backup above; one in front makes it
    // another name.
    QTest::newRow("blanks before a name count")
        << QStringList { "configuration.deviceName=\" Garden\"" } << QStringList {} << "Changed since backup (1 value)"
        << QStringList { "deviceName| Garden|Garden" };
}

void tst_Drift::compare()
{
    QFETCH(QStringList, backupEdits);
    QFETCH(QStringList, liveRecords);
    QFETCH(QString, status);
    QFETCH(QStringList, differences);

    const QByteArray document = backupEdits == QStringList { "-" } ? QByteArray() : backup(backupEdits);
    Drift::Result result;
    QString reason;
    // True means that a comparison was made, whatever it found; having no backup or finding
    // changes is no failure.
    QVERIFY2(Drift::compare(document, live(liveRecords), &result, &reason), qPrintable(reason));
    QCOMPARE(result.text(), status);
    // Each difference becomes one line of text, so that the list is compared in order and a
    // failure is readable.
    QStringList seen;
    for (const Drift::Difference &d : result.differences)
        seen << d.field + QLatin1Char('|') + d.backup + QLatin1Char('|') + d.live;
    QCOMPARE(seen, differences);
}

void tst_Drift::damagedBackup_isNotCompared()
{
    Drift::Result result;
    result.status = Drift::Status::Same;
    QString reason;
    // The first 60 bytes leave the outer object open, since its closing brace is at the end of the
    // document.
    QVERIFY(!Drift::compare(backup({}).left(60), live({}), &result, &reason));
    QCOMPARE(reason, QStringLiteral("the file ends too early; it was cut short"));
}

QTEST_GUILESS_MAIN(tst_Drift)
#include "tst_drift.moc"
