// The profile file: what it may hold, how a refused one says why, and the
// requests it makes for a controller.
#include "config/configrules.h"
#include "device/devicerecordset.h"
#include "fleet/profile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What the configuration window keeps after reading Garden.
ConfigSnapshot gardenConfig()
{
    // The baseline for the plans below. The mode is 76, which reads as local, so a profile asking
    // for local finds nothing to change.
    return ConfigRules::readConfiguration(DeviceRecordSet(QStringLiteral(
        "ur:admin<br>un:Garden<br>hp:80<br>dh:0<br>ip:192.168.1.20<br>nm:255.255.255.0<br>"
        "gw:192.168.1.254<br>dn:8.8.4.4<br>ma:0.4.163.1.2.255<br>sh:sched.example.net<br>ac:1234567<br>"
        "sv:2.07<br>av:8.31<br>om:76<br>si:198.18.0.50<br>")));
}

// Adds the format and version that a profile must have to the settings given. A setting with one
// of those two names would replace it, so rows that need another header build their document
// themselves. QJsonObject keeps its keys sorted, so the order in which a row lists settings does
// not reach the text.
QByteArray profileText(const QJsonObject &settings)
{
    QJsonObject top { { "format", "verdaline-profile" }, { "version", 1 } };
    for (auto it = settings.begin(); it != settings.end(); ++it)
        top.insert(it.key(), it.value());
    return QJsonDocument(top).toJson();
}

} // namespace

// The tests follow a profile through its life: parsed or refused, turned into requests for a
// controller, made from a configuration, and written to and read from a file. Most cases are rows
// of the two tables; the rest need files or a certain order of mistakes.
class tst_Profile : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void refusedFieldNamedFirst();
    void planForController_data();
    void planForController();
    void fromConfiguration_roundTrip();
    void read_tooLargeAndMissing();
};

void tst_Profile::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    // Empty when the profile is taken, else a piece of the reason.
    QTest::addColumn<QString>("refusal");
    // The keys in the order Profile::fields() gives them; left empty for a refusal, where parse()
    // does not look at it.
    QTest::addColumn<QStringList>("fields");

    // The row lists dns, gateway, netmask and the sorted text has account first, yet the fields
    // are expected in the profile's own order, from schedulingHost to dns.
    QTest::newRow("every setting is taken")
        << profileText({ { "schedulingHost", "new.example.net" }, { "account", "5550001234" },
               { "operatingMode", "poll" }, { "dns", "10.0.0.53" }, { "gateway", "10.0.0.1" },
               { "netmask", "255.255.0.0" } })
        << QString()
        << QStringList { "schedulingHost", "account", "operatingMode", "netmask", "gateway", "dns" };
    // The least a profile can hold; with no setting at all it is refused further down.
    QTest::newRow("one setting is a profile") << profileText({ { "dns", "10.0.0.53" } }) << QString()
                                              << QStringList { "dns" };

    QTest::newRow("deviceName is refused: each controller has its own")
        << profileText({ { "deviceName", "Garden" }, { "dns", "10.0.0.53" } })
        << QStringLiteral("\"deviceName\" cannot be part of a profile: each controller needs a name of its own")
        << QStringList();
    QTest::newRow("staticAddress is refused: it takes a controller off the network")
        << profileText({ { "staticAddress", "10.0.0.20" } })
        << QStringLiteral("\"staticAddress\" cannot be part of a profile: each controller needs an address of "
                          "its own, and a wrong one takes it off the network")
        << QStringList();
    QTest::newRow("httpPort is refused") << profileText({ { "httpPort", 80 } })
                                         << QStringLiteral("\"httpPort\" cannot be part of a profile")
                                         << QStringList();
    // The value does not matter: naming the setting is enough for a refusal, even when it would
    // turn nothing on.
    QTest::newRow("dhcp is refused, even when false")
        << profileText({ { "dhcp", false } })
        << QStringLiteral("\"dhcp\" cannot be part of a profile: turning it on or off can take the "
                          "controller off the network")
        << QStringList();

    // Differs from schedulingHost by one capital letter. Skipping it would let the user believe
    // that the host had been set.
    QTest::newRow("a misspelt setting is refused, not skipped")
        << profileText({ { "schedulinghost", "new.example.net" } })
        << QStringLiteral("\"schedulinghost\" is not a setting a profile can hold") << QStringList();
    // 256 is one more than a part of an address can be.
    QTest::newRow("a bad address, in the configuration file's words")
        << profileText({ { "gateway", "10.0.0.256" } })
        << QStringLiteral("\"gateway\" is not an address such as 192.168.1.20") << QStringList();
    QTest::newRow("an address as a number") << profileText({ { "dns", 167772213 } })
                                            << QStringLiteral("\"dns\" is not an address") << QStringList();
    // Modes are compared with letter case, so "Poll" is not "poll".
    QTest::newRow("an unknown mode") << profileText({ { "operatingMode", "Poll" } })
                                     << QStringLiteral("\"operatingMode\" is not \"local\", \"poll\" or \"direct\"")
                                     << QStringList();
    // Null does not mean that the setting is left out; it is refused like any other value that is
    // not a mode.
    QTest::newRow("no mode is no setting") << profileText({ { "operatingMode", QJsonValue::Null } })
                                           << QStringLiteral("\"operatingMode\" is not") << QStringList();
    // Digits without quotes are a JSON number, and an account has to be text.
    QTest::newRow("an account that is not text") << profileText({ { "account", 5550001234.0 } })
                                                 << QStringLiteral("\"account\" is not text") << QStringList();
    QTest::newRow("nothing to set") << profileText({}) << QStringLiteral("it holds no setting") << QStringList();

    // It holds a dns value that would be fine in a profile, so the format alone decides.
    QTest::newRow("a configuration file is another format")
        << QJsonDocument(QJsonObject { { "format", "verdaline-configuration" }, { "version", 1 },
                             { "dns", "10.0.0.53" } })
               .toJson()
        << QStringLiteral("it is not a Verdaline profile") << QStringList();
    QTest::newRow("a later version")
        << QJsonDocument(
               QJsonObject { { "format", "verdaline-profile" }, { "version", 2 }, { "dns", "10.0.0.53" } })
               .toJson()
        << QStringLiteral("profile version 2; this program reads version 1") << QStringList();
    // The version has to be a number; "1" is not read as 1.
    QTest::newRow("a version as text")
        << QJsonDocument(
               QJsonObject { { "format", "verdaline-profile" }, { "version", "1" }, { "dns", "10.0.0.53" } })
               .toJson()
        << QStringLiteral("it has no valid version number") << QStringList();
    // The indented text ends in the version's 1, a line end, the closing brace and a line end.
    // Those four characters go, so the text stops before a value.
    QTest::newRow("cut short") << profileText({ { "dns", "10.0.0.53" } }).chopped(4)
                               << QStringLiteral("cut short") << QStringList();
    // Valid JSON, but not an object, so it is answered like a file of another format.
    QTest::newRow("a JSON array") << QByteArray("[1, 2]") << QStringLiteral("it is not a Verdaline profile")
                                  << QStringList();
}

void tst_Profile::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, refusal);
    QFETCH(QStringList, fields);

    Profile profile;
    // Gives the profile one setting beforehand, so that a refusal which cleared it or added to it
    // would show in fields().
    profile.dns = ConfigSnapshot::Octets { 1, 1, 1, 1 }; // left alone by a refusal
    QString reason;
    const bool taken = Profile::parse(text, &profile, &reason);
    // A refused row ends inside this block; the rest of the function deals with profiles that were
    // taken.
    if (!refusal.isEmpty()) {
        QVERIFY2(!taken, "the profile was taken");
        QVERIFY2(reason.contains(refusal), qPrintable(reason));
        // Still the one setting from above: nothing of the refused text may get into the profile.
        QCOMPARE(profile.fields(), QList<Profile::Field> { Profile::Dns });
        return;
    }
    QVERIFY2(taken, qPrintable(reason));
    // Compared as keys and not as enum values, so that a failure prints names.
    QStringList keys;
    for (Profile::Field field : profile.fields())
        keys << Profile::key(field);
    QCOMPARE(keys, fields);
}

void tst_Profile::refusedFieldNamedFirst()
{
    // A refused setting is named even when another value is bad as well: the
    // user learns first that the file can never be used as it is.
    QString reason;
    Profile profile;
    // The bad dns value sorts before httpPort, so checking the settings one after another would
    // complain about dns first.
    QVERIFY(!Profile::parse(profileText({ { "dns", "nonsense" }, { "httpPort", 80 } }), &profile, &reason));
    QVERIFY2(reason.startsWith(QLatin1String("\"httpPort\" cannot be part of a profile")), qPrintable(reason));
}

void tst_Profile::planForController_data()
{
    QTest::addColumn<QByteArray>("text");
    // The requests the configuration window's update would send for Garden.
    QTest::addColumn<QStringList>("queries");
    // The settings that differ. There can be fewer requests than differences, as address groups
    // share one.
    QTest::addColumn<QStringList>("differences");

    // Letter case and a blank after the host are no difference from sched.example.net, so all
    // three settings match.
    QTest::newRow("Garden already matches: nothing is sent")
        << profileText({ { "schedulingHost", "SCHED.example.net " }, { "operatingMode", "local" },
               { "dns", "8.8.4.4" } })
        << QStringList() << QStringList();
    // The host goes first although the account sorts before it in the text, and it is sent in
    // lower case.
    QTest::newRow("host and account, in the window's order, lower case host")
        << profileText({ { "account", "5550001234" }, { "schedulingHost", "New.Example.NET" } })
        << QStringList { "?ls=new.example.net", "?li=5550001234" }
        << QStringList { "schedulingHost", "account" };
    // Without its blanks the account is the one Garden already has, so there is no request and no
    // difference.
    QTest::newRow("an account with blanks around it is sent trimmed")
        << profileText({ { "account", " 1234567 " } }) << QStringList() << QStringList();
    // Garden is in local mode, so direct is a change; it goes out as the number 83.
    QTest::newRow("mode as its character code")
        << profileText({ { "operatingMode", "direct" } }) << QStringList { "?k8F=83" }
        << QStringList { "operatingMode" };
    // The gateway is the one Garden has, so its group is left out. The dns address is sent whole,
    // one decimal number for each part: 10, 0, 0 and 53.
    QTest::newRow("one address group sends its four pairs, the others none")
        << profileText({ { "dns", "10.0.0.53" }, { "gateway", "192.168.1.254" } })
        << QStringList { "?k57=10&k58=0&k59=0&k5A=53" } << QStringList { "dns" };
    // The netmask's pairs come before those of dns, in the same order as the fields, and the eight
    // pairs make a single request.
    QTest::newRow("two address groups go in one request")
        << profileText({ { "netmask", "255.255.0.0" }, { "dns", "10.0.0.53" } })
        << QStringList { "?k0A=255&k0B=255&k0C=0&k0D=0&k57=10&k58=0&k59=0&k5A=53" }
        << QStringList { "netmask", "dns" };
}

void tst_Profile::planForController()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, queries);
    QFETCH(QStringList, differences);

    Profile profile;
    QString reason;
    QVERIFY2(Profile::parse(text, &profile, &reason), qPrintable(reason));
    const ConfigSnapshot garden = gardenConfig();
    QStringList sent;
    // The plan is taken from the steps' query texts alone, in the order in which they would be
    // sent.
    for (const ConfigRules::UpdateStep &step : profile.plan(garden))
        sent << step.query;
    QCOMPARE(sent, queries);
    QStringList differ;
    // Asked separately from plan() with the same snapshot, so the two have to agree on what needs
    // changing.
    for (Profile::Field field : profile.differences(garden))
        differ << Profile::key(field);
    QCOMPARE(differ, differences);
}

void tst_Profile::fromConfiguration_roundTrip()
{
    // A profile made from Garden's host, mode and DNS, written and read back:
    // it matches Garden, and holds nothing else (no name, no address, no password).
    const Profile made = Profile::fromConfiguration(
        gardenConfig(), { Profile::Dns, Profile::SchedulingHost, Profile::Mode });
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("site.json"));
    QString message;
    QVERIFY2(made.write(path, &message), qPrintable(message));
    Profile read;
    QVERIFY2(Profile::read(path, &read, &message), qPrintable(message));
    // Exactly the three settings chosen; one that slipped in from the configuration would make the
    // list longer.
    QCOMPARE(read.fields(), (QList<Profile::Field> { Profile::SchedulingHost, Profile::Mode, Profile::Dns }));
    QCOMPARE(read.valueText(Profile::Mode), QStringLiteral("local"));
    QCOMPARE(read.valueText(Profile::Dns), QStringLiteral("8.8.4.4"));
    // Reading back must lose nothing: a value altered on the way through the file would show here
    // as a difference.
    QVERIFY(read.differences(gardenConfig()).isEmpty());
    const QJsonObject top = QJsonDocument::fromJson(made.toJson()).object();
    // The keys come sorted from QJsonObject. Comparing the whole list, format and version
    // included, is what proves that nothing else was written.
    QCOMPARE(top.keys(), (QStringList { "dns", "format", "operatingMode", "schedulingHost", "version" }));
}

void tst_Profile::read_tooLargeAndMissing()
{
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.json"));
    QFile file(big);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The account alone has as many characters as a profile may have bytes, so with the JSON
    // around it the file is over the limit.
    file.write(profileText({ { "account", QString(Profile::maxFileBytes, QLatin1Char('1')) } }));
    // The file object lives on to the end of the function, so without closing it the last of the
    // text might not be on disk when it is read.
    file.close();
    Profile profile;
    QString message;
    QVERIFY(!Profile::read(big, &profile, &message));
    QCOMPARE(message, QStringLiteral("The profile \"%1\" cannot be loaded: it is too large for a profile.").arg(big));
    const QString missing = dir.filePath(QStringLiteral("missing.json"));
    QVERIFY(!Profile::read(missing, &profile, &message));
    // Only the beginning is compared, because the reason after it is not fixed here. It must name
    // the missing file, which shows that the message from the first refusal was replaced.
    QVERIFY2(message.startsWith(QStringLiteral("The profile \"%1\" cannot be loaded: ").arg(missing)),
        qPrintable(message));
}

QTEST_GUILESS_MAIN(tst_Profile)
#include "tst_profile.moc"
