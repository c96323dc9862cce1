/*
 * Checks how a controller's configuration is saved as JSON and loaded again. A fixed device reply
 * is turned into a snapshot, combined with a session and a save time, and written out; the result
 * is then compared, parsed back or damaged on purpose. The refusal rows start from that same good
 * text and change one thing, so the expected reason points at that change. Further tests go
 * through real files in a temporary folder and check that error messages name the path. The last
 * group checks the file names suggested to the user.
 */
#include "config/configmessages.h"
#include "config/configrules.h"
#include "config/configurationfile.h"
#include "device/devicerecordset.h"
#include "state/devicesession.h"
#include "garden.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using Octets = ConfigSnapshot::Octets;

namespace {

// Both passwords are distinctive strings, so that a plain search of the written bytes can find
// them if they ever leak into the file.
DeviceSession gardenSession()
{
    DeviceSession s = Garden::session();
    s.password = QStringLiteral("s3cret-pw");
    s.newPassword = QStringLiteral("n3w-pw");
    return s;
}

// What the window keeps after reading the controller.
ConfigSnapshot gardenConfig()
{
    // The reply holds raw device values, which the file shows in another form: the decimal octets
    // 0.4.163.1.2.255 become 00:04:A3:01:02:FF, and mode 80, the character code of P, becomes
    // "poll". The address here is the static one; the address under "controller" comes from the
    // session instead.
    return ConfigRules::readConfiguration(DeviceRecordSet(QStringLiteral(
        "ur:admin<br>un:Garden<br>hp:80<br>dh:3<br>ip:192.168.1.20<br>nm:255.255.255.0<br>"
        "gw:192.168.1.254<br>dn:8.8.4.4<br>ma:0.4.163.1.2.255<br>sh:sched.example.net<br>ac:1234567<br>"
        "sv:2.07<br>av:8.31<br>om:80<br>si:198.18.0.50<br>")));
}

// Fixed and in UTC, so the written text does not depend on the clock or time zone of the machine.
// It has whole seconds because the file's time text carries no fraction.
const QDateTime savedAt(QDate(2026, 12, 12), QTime(9, 30, 0), Qt::UTC);

QByteArray gardenJson()
{
    return ConfigurationFile::fromRead(gardenSession(), gardenConfig(), savedAt).toJson();
}

// gardenJson with one value replaced (or removed, for an undefined value).
QByteArray withValue(const QString &object, const QString &key, const QJsonValue &value)
{
    // An empty object name means the top level; otherwise the key is changed inside the named
    // inner object.
    QJsonObject top = QJsonDocument::fromJson(gardenJson()).object();
    if (object.isEmpty()) {
        // Undefined cannot be stored as a JSON value, so it can serve as the mark for removal
        // without clashing with a real value.
        if (value.isUndefined())
            top.remove(key);
        else
            top.insert(key, value);
    } else {
        QJsonObject inner = top.value(object).toObject();
        if (value.isUndefined())
            inner.remove(key);
        else
            inner.insert(key, value);
        // The inner object is a copy, so it has to be put back or the change would be lost.
        top.insert(object, inner);
    }
    return QJsonDocument(top).toJson();
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name. The column names there must match the QFETCH names, and so must
// their types.
class tst_ConfigurationFile : public QObject
{
    Q_OBJECT

private slots:
    void writesTheDocumentedObject();
    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
    void readNamesFileAndReason_data();
    void readNamesFileAndReason();
    void writeReplacesWholeFile();
    void writeFailureNamesFile();
    void fileNames_data();
    void fileNames();
};

void tst_ConfigurationFile::writesTheDocumentedObject()
{
    // The raw bytes are kept beside the parsed object because the password search at the end must
    // cover the whole text, whatever key a value might stand under.
    const QByteArray json = gardenJson();
    QJsonParseError error;
    const QJsonObject top = QJsonDocument::fromJson(json, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);

    const QJsonObject expected {
        { "format", "verdaline-configuration" },
        { "version", 1 },
        { "saved", "2026-12-12T09:30:00Z" },
        { "controller",
            QJsonObject {
                { "name", "Garden" },
                { "type", "VD8" },
                { "address", "198.18.0.11" },
                { "port", 80 },
                { "mac", "00:04:A3:01:02:FF" },
            } },
        { "configuration",
            QJsonObject {
                { "deviceName", "Garden" },
                { "operatingMode", "poll" },
                { "schedulingHost", "sched.example.net" },
                { "account", "1234567" },
                { "dhcp", true },
                { "httpPort", 80 },
                { "staticAddress", "192.168.1.20" },
                { "netmask", "255.255.255.0" },
                { "gateway", "192.168.1.254" },
                { "dns", "8.8.4.4" },
                { "stackVersion", "2.07" },
                { "applicationVersion", "8.31" },
            } },
    };
    // Whole objects are compared, so an extra key, a missing key or a number written as text fails
    // as well as a wrong value. The order of keys does not matter. A change to the file format has
    // to be made in the expected object too.
    QCOMPARE(top, expected);
    // Neither the password nor the new password is ever written.
    QVERIFY(!json.contains("s3cret"));
    QVERIFY(!json.contains("n3w-pw"));
}

void tst_ConfigurationFile::roundTrip_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("mode"); // the letter read back
    QTest::addColumn<bool>("dhcp");

    // Ends with a separator so that each row can append its own fields.
    const QString base
        = QStringLiteral("ur:admin<br>hp:8080<br>ip:10.0.0.7<br>nm:255.0.0.0<br>gw:10.0.0.1<br>"
                         "dn:10.0.0.2<br>ma:0.4.163.1.2.3<br>ac:42<br>sv:1<br>av:2<br>");
    // The number after om is a character code: 76 is L, 83 is S and 80 is P. For dh, the rows
    // expect 1 and 3 to mean on, 0 and 2 to mean off.
    QTest::newRow("local, dhcp off") << base + "un:Pump-House<br>om:76<br>dh:0<br>sh:h.example.org<br>"
                                     << "L" << false;
    QTest::newRow("direct, dhcp flags 3") << base + "un:x<br>om:83<br>dh:3<br>sh:<br>"
                                          << "S" << true;
    // Code 0 stands for no letter. A controller in this state must still give a file that loads
    // again, rather than one refused for an unknown mode.
    QTest::newRow("no mode set") << base + "un:x<br>om:0<br>dh:1<br>sh:<br>"
                                 << "" << true;
    QTest::newRow("text beyond ASCII, as the window shows it")
        << base + QStringLiteral("un:Gr\u00fcn-\u00e9t\u00e9<br>om:80<br>dh:2<br>sh:h\u00f6st.example<br>")
        << "P" << false;
}

void tst_ConfigurationFile::roundTrip()
{
    QFETCH(QString, reply);
    QFETCH(QString, mode);
    QFETCH(bool, dhcp);

    const ConfigSnapshot read = ConfigRules::readConfiguration(DeviceRecordSet(reply));
    const ConfigurationFile written = ConfigurationFile::fromRead(gardenSession(), read, savedAt);
    ConfigurationFile back;
    QString reason;
    // A failed parse ends the test here and prints the reason, so the comparisons below never run
    // on an unfilled object.
    QVERIFY2(ConfigurationFile::parse(written.toJson(), &back, &reason), qPrintable(reason));

    QCOMPARE(back.saved, savedAt);
    // The controller part comes from the session, not from the reply, so it is the same for every
    // row: the first row reads the name Pump-House, yet the controller is still called Garden.
    QCOMPARE(back.controller.name, QStringLiteral("Garden"));
    QCOMPARE(back.controller.type, QStringLiteral("VD8"));
    QCOMPARE(back.controller.address, QStringLiteral("198.18.0.11"));
    QCOMPARE(back.controller.port, 80);
    const ConfigSnapshot &c = back.configuration;
    QCOMPARE(c.name, read.name);
    QCOMPARE(c.mode, mode);
    // The flags themselves are not compared, because the file stores only true or false. Flags 1
    // and 3 are both written as true, so the original number cannot be recovered.
    QCOMPARE(ConfigRules::dhcpActive(c.dhcpFlags), dhcp);
    QCOMPARE(c.port, read.port);
    QCOMPARE(c.host, read.host);
    QCOMPARE(c.account, read.account);
    QCOMPARE(c.ip, read.ip);
    QCOMPARE(c.mask, read.mask);
    QCOMPARE(c.gateway, read.gateway);
    QCOMPARE(c.dns, read.dns);
    QCOMPARE(c.macText, read.macText);
    QCOMPARE(c.stackVersion, read.stackVersion);
    QCOMPARE(c.applicationVersion, read.applicationVersion);
    // The window shows the file's values exactly as it showed the reply's.
    const ConfigRules::ConfigForm shownRead = ConfigRules::shownForm(read);
    const ConfigRules::ConfigForm shownBack = ConfigRules::shownForm(c);
    QCOMPARE(shownBack.name, shownRead.name);
    QCOMPARE(shownBack.mode, shownRead.mode);
    QCOMPARE(shownBack.dhcp, shownRead.dhcp);
    QCOMPARE(shownBack.ip, shownRead.ip);
    QCOMPARE(shownBack.dns, shownRead.dns);
    // The text is UTF-8.
    QVERIFY(written.toJson().contains(read.name.toUtf8()));
}

void tst_ConfigurationFile::refused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");

    const QByteArray good = gardenJson();
    const QString notOurs = QStringLiteral("it is not a Verdaline configuration file");
    QTest::newRow("another format") << withValue("", "format", "verdaline-remote-list") << notOurs;
    QTest::newRow("no format") << withValue("", "format", QJsonValue::Undefined) << notOurs;
    // Valid JSON, but the top level is not an object, so it gets the same reason as a foreign file
    // rather than a syntax error.
    QTest::newRow("a JSON array") << QByteArray("[1, 2]") << notOurs;
    // Only a whole number above 1 is blamed on a newer program. Zero, text and fractions in the
    // rows below count as no valid version at all.
    QTest::newRow("newer version")
        << withValue("", "version", 2)
        << QStringLiteral("it was saved by a newer program (file version 2; this program reads version 1)");
    QTest::newRow("version 0") << withValue("", "version", 0)
                               << QStringLiteral("it has no valid version number");
    QTest::newRow("version as text") << withValue("", "version", "1")
                                     << QStringLiteral("it has no valid version number");
    QTest::newRow("version 1.5") << withValue("", "version", 1.5)
                                 << QStringLiteral("it has no valid version number");
    QTest::newRow("cut short") << good.left(good.size() / 2)
                               << QStringLiteral("the file ends too early; it was cut short");
    // Every value is still present and only the closing brace is gone; the file must be refused
    // all the same.
    QTest::newRow("cut short before the last brace")
        << good.left(good.lastIndexOf('}')) << QStringLiteral("the file ends too early; it was cut short");
    // The words in brackets are Qt's own description of the parse error, so this row depends on
    // Qt's wording.
    QTest::newRow("not JSON") << QByteArray("name=Garden\nport=80\n")
                              << QStringLiteral("it is not JSON (illegal value)");
    // White space alone counts as empty and is not reported as a syntax error.
    QTest::newRow("empty") << QByteArray("  \n") << QStringLiteral("the file is empty");
    QTest::newRow("no configuration") << withValue("", "configuration", QJsonValue::Undefined)
                                      << QStringLiteral("\"configuration\" is missing");
    QTest::newRow("no saved time") << withValue("", "saved", "yesterday")
                                   << QStringLiteral("\"saved\" is not a date and time");
    // For a value inside an object the reason gives the dotted path, so the user can find it in
    // the file.
    QTest::newRow("value missing") << withValue("configuration", "account", QJsonValue::Undefined)
                                   << QStringLiteral("\"configuration.account\" is missing");
    QTest::newRow("dhcp as text") << withValue("configuration", "dhcp", "yes")
                                  << QStringLiteral("\"configuration.dhcp\" is not true or false");
    QTest::newRow("unknown mode") << withValue("configuration", "operatingMode",
        "auto") << QStringLiteral("\"configuration.operatingMode\" is not \"local\", \"poll\" or \"direct\"");
    // Port numbers end at 65535, so 70000 is a proper JSON number but out of range.
    QTest::newRow("port too large") << withValue("configuration", "httpPort", 70000)
                                    << QStringLiteral("\"configuration.httpPort\" is not a port number");
    QTest::newRow("address octet over 255")
        << withValue("configuration", "gateway", "192.168.1.256")
        << QStringLiteral("\"configuration.gateway\" is not an address such as 192.168.1.20");
    QTest::newRow("address of three parts") << withValue("configuration", "dns",
        "8.8.8") << QStringLiteral("\"configuration.dns\" is not an address such as 192.168.1.20");
    QTest::newRow("mac missing") << withValue("controller", "mac", QJsonValue::Undefined)
                                 << QStringLiteral("\"controller.mac\" is missing");
}

void tst_ConfigurationFile::refused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);

    ConfigurationFile file;
    // A marker to show that a refused text leaves the caller's object as it was; parse may fill it
    // only on success.
    file.controller.name = QStringLiteral("untouched");
    QString given;
    QVERIFY(!ConfigurationFile::parse(text, &file, &given));
    QCOMPARE(given, reason);
    QCOMPARE(file.controller.name, QStringLiteral("untouched"));
}

void tst_ConfigurationFile::readNamesFileAndReason_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::addColumn<QString>("reason");

    // The content is all spaces, which would be reported as empty if it were parsed. Expecting
    // "too large" therefore shows that the size is judged before the content.
    QTest::newRow("10 MB") << QByteArray(10 * 1024 * 1024, ' ')
                           << QStringLiteral("it is too large for a configuration file");
    QTest::newRow("cut short") << gardenJson().left(40)
                               << QStringLiteral("the file ends too early; it was cut short");
    QTest::newRow("another format") << withValue("", "format", "other")
                                    << QStringLiteral("it is not a Verdaline configuration file");
    // A default QByteArray is null, which tells the test to create no file. The reason is then the
    // system's own error text.
    QTest::newRow("missing") << QByteArray() << QStringLiteral("No such file or directory");
}

void tst_ConfigurationFile::readNamesFileAndReason()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Garden 2026-12-12.json"));
    // Tests for null, not for empty, so a row with empty but non-null content would still create a
    // file. The block also closes the file, which flushes it before it is read.
    if (!content.isNull()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(content), content.size());
    }
    ConfigurationFile file;
    QString message;
    QVERIFY(!ConfigurationFile::read(path, &file, &message));
    QCOMPARE(message, ConfigMessages::fileNotRead(path, reason));
    // The comparison above builds its expected text with the same function, so it would pass even
    // if that function left the path out. This line checks the path on its own.
    QVERIFY(message.contains(path));
}

void tst_ConfigurationFile::writeReplacesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Garden.json"));
    {
        // The old content, 4000 bytes, is longer than the new JSON, so a write that did not
        // shorten the file would leave a tail of x behind. The block closes the file before it is
        // replaced.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(4000, 'x'));
    }
    const ConfigurationFile file = ConfigurationFile::fromRead(gardenSession(), gardenConfig(), savedAt);
    QString message;
    QVERIFY2(file.write(path, &message), qPrintable(message));
    ConfigurationFile back;
    QVERIFY2(ConfigurationFile::read(path, &back, &message), qPrintable(message));
    QCOMPARE(back.configuration.name, QStringLiteral("Garden"));
    QFile in(path);
    QVERIFY(in.open(QIODevice::ReadOnly));
    // Comparing bytes, not just values, catches leftovers and any conversion of line ends on the
    // way to disk.
    QCOMPARE(in.readAll(), file.toJson());
}

void tst_ConfigurationFile::writeFailureNamesFile()
{
    QTemporaryDir dir;
    // The folder does not exist, and the write must fail rather than create it.
    const QString path = dir.filePath(QStringLiteral("no such folder/Garden.json"));
    const ConfigurationFile file = ConfigurationFile::fromRead(gardenSession(), gardenConfig(), savedAt);
    QString message;
    QVERIFY(!file.write(path, &message));
    // The system's reason is not fixed here, so only the start is compared: the message built with
    // an empty reason, less its last character, which leaves room for the real reason before the
    // ending.
    QVERIFY2(
        message.startsWith(ConfigMessages::fileNotWritten(path, QString()).chopped(1)), qPrintable(message));
    QVERIFY(!QFile::exists(path));
}

void tst_ConfigurationFile::fileNames_data()
{
    QTest::addColumn<QString>("deviceName"); // as read
    QTest::addColumn<QString>("listedName");
    QTest::addColumn<QString>("dated");
    QTest::addColumn<QString>("addressed");

    // The two names differ only in case, which shows that the name read from the device wins over
    // the listed one.
    QTest::newRow("plain") << "Garden"
                           << "garden"
                           << "Garden 2026-12-12.json"
                           << "Garden 198.18.0.11.json";
    // A name of only spaces counts as no name.
    QTest::newRow("no name read: the listed one") << " "
                                                  << "Pump"
                                                  << "Pump 2026-12-12.json"
                                                  << "Pump 198.18.0.11.json";
    // With neither name, the address takes the name's place, so it appears twice in the addressed
    // form.
    QTest::newRow("no name at all: the address") << ""
                                                 << ""
                                                 << "198.18.0.11 2026-12-12.json"
                                                 << "198.18.0.11 198.18.0.11.json";
    // Each forbidden character becomes one underscore, and so do the two leading dots: "../a"
    // turns into "___a". The result can therefore not lead out of the chosen folder. The dots of
    // the address and of .json stay.
    QTest::newRow("path characters") << "../a/b\\c:d*e?f\"g<h>i|j"
                                     << ""
                                     << "___a_b_c_d_e_f_g_h_i_j 2026-12-12.json"
                                     << "___a_b_c_d_e_f_g_h_i_j 198.18.0.11.json";
    // Tab, line feed and the delete character (7F) are replaced in the same way, one underscore
    // each.
    QTest::newRow("control characters") << QStringLiteral("a\tb\nc\u007f") << ""
                                        << "a_b_c_ 2026-12-12.json"
                                        << "a_b_c_ 198.18.0.11.json";
    QTest::newRow("text beyond ASCII kept")
        << QStringLiteral("Gr\u00fcn") << "" << QStringLiteral("Gr\u00fcn 2026-12-12.json")
        << QStringLiteral("Gr\u00fcn 198.18.0.11.json");
}

void tst_ConfigurationFile::fileNames()
{
    QFETCH(QString, deviceName);
    QFETCH(QString, listedName);
    QFETCH(QString, dated);
    QFETCH(QString, addressed);

    ConfigSnapshot config = gardenConfig();
    // Both names are overwritten after the fixtures are built, so the rows control the name while
    // the address stays 198.18.0.11.
    config.name = deviceName;
    DeviceSession session = gardenSession();
    session.deviceName = listedName;
    const ConfigurationFile file = ConfigurationFile::fromRead(session, config, savedAt);
    QCOMPARE(file.datedFileName(QDate(2026, 12, 12)), dated);
    QCOMPARE(file.addressedFileName(), addressed);
}

// Runs without a GUI application object, so code tested here must not create widgets. The moc file
// is included below because the class with Q_OBJECT is declared in a source file, not a header.
QTEST_GUILESS_MAIN(tst_ConfigurationFile)
#include "tst_configurationfile.moc"
