// With a translator installed, the texts the user reads come out translated
// (they are looked up when they are used, not when the program starts), and
// the texts exchanged with controllers, hosts and data files stay exactly as
// they are.
#include "discovery/discovery.h"
#include "config/configmessages.h"
#include "config/configprintout.h"
#include "state/configsnapshot.h"
#include "config/passwordmessages.h"
#include "device/deviceprotocol.h"
#include "state/devicesession.h"
#include "device/loginmessages.h"
#include "fakes.h"
#include "state/remotedevice.h"
#include "remote/remotedevicerules.h"
#include "remote/remotemessages.h"
#include "service/servicehosttest.h"
#include "service/servicemessages.h"
#include "testing/directrelay.h"
#include "testing/directrelaymessages.h"
#include "testing/irrigationcommands.h"
#include "testing/relaytables.h"
#include "testing/resultfields.h"
#include "testing/systemtestmessages.h"

#include <QTranslator>
#include <QtTest>

namespace {

// Translates every text of every context into "<context|source>", so that a
// translated text shows where it came from and an untranslated one stands out.
class MarkingTranslator : public QTranslator
{
public:
    // Ignores the disambiguation and the plural count, so one source text in one context gives one
    // marked result. The result is never null, so Qt never falls back to the plain source text
    // while this translator is installed.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return QLatin1Char('<') + QString::fromLatin1(context) + QLatin1Char('|')
            + QString::fromUtf8(sourceText) + QLatin1Char('>');
    }
    // A QTranslator with no loaded file counts as empty, and installTranslator() returns false for
    // an empty one, which would fail the check in initTestCase().
    bool isEmpty() const override { return false; }
};

DeviceSession session()
{
    DeviceSession s;
    s.deviceIp = QStringLiteral("198.18.0.11");
    s.devicePort = 80;
    s.deviceName = QStringLiteral("garden");
    s.deviceType = QStringLiteral("VD8");
    s.password = QStringLiteral("qz");
    return s;
}

RemoteDevice remoteDevice()
{
    RemoteDevice d;
    d.octet1 = QStringLiteral("198");
    d.octet2 = QStringLiteral("18");
    d.octet3 = QStringLiteral("7");
    d.octet4 = QStringLiteral("9");
    d.port = QStringLiteral("8080");
    d.name = QStringLiteral("barn");
    d.type = QStringLiteral("VD8");
    return d;
}

} // namespace

// The order of Qt Test matters here: initTestCase() runs before the _data() functions, so the
// texts collected there are already looked up through the marking translator. Each test function
// then only compares finished strings.
class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shownTexts_translated_data();
    void shownTexts_translated();
    void exchangedTexts_untouched_data();
    void exchangedTexts_untouched();
    void discoveryRow_readBack();

private:
    // Qt keeps just a pointer to an installed translator and does not own it, so this has to live
    // as long as it is installed.
    MarkingTranslator m_translator;
};

void tst_Translations::initTestCase()
{
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void tst_Translations::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

// Marks must enclose the wording alone. Numbers, paths, reasons and codes put in at run time have
// to appear outside them, which shows they were joined on after the lookup.
void tst_Translations::shownTexts_translated_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("configuration message")
        << ConfigMessages::noResponse()
        << "<ConfigMessages|No Response from Selected Device.  Check Device IP Address. Re-broadcast>";
    // The context is the one the text is looked up in, CommonMessages, although the call goes
    // through ConfigMessages.
    QTest::newRow("error number after the text") << ConfigMessages::unexpectedError(
        35762) << "<CommonMessages|An Unexpected Error Occurred while Updating. Error= >35762";
    // Two separate lookups surround the path, so two marked pieces are expected, with the reason
    // unmarked at the end.
    QTest::newRow("file name and reason between the texts")
        << ConfigMessages::settingsNotSaved(QStringLiteral("/a/b.ini"), QStringLiteral("Disk full"))
        << "<ConfigMessages|The settings file >/a/b.ini<ConfigMessages| could not be saved: >Disk full";
    QTest::newRow("password window caption")
        << PasswordMessages::caption() << "<PasswordMessages|Change Password>";
    QTest::newRow("login failure") << LoginMessages::transportFailure(7,
        QStringLiteral(
            "refused")) << "<LoginMessages|Could Not Connect to the Selected Device. Error= >7  (refused)";
    QTest::newRow("remote list caption")
        << RemoteMessages::listCaption() << "<RemoteMessages|Remote Device List>";
    // The mark closes before the resource name, so the name and the final bracket are not part of
    // the text a translator sees.
    QTest::newRow("service description, resource kept")
        << ServiceMessages::accessDescription()
        << "<ServiceMessages|Click this button to confirm access to your Service Host from this network.  "
           "(Requests resource: >tchek.php)";
    QTest::newRow("direct relay tool tip")
        << DirectRelayMessages::wetTip() << "<DirectRelayMessages|Rain input: wet>";
    QTest::newRow("system test log line, line end kept") << SystemTestMessages::cycleNotFinished(
        QStringLiteral("WT")) << "<SystemTestMessages|Cycle not yet finished, Operating Status: >WT\r\n";
    QTest::newRow("system test status line") << SystemTestMessages::running(
        2, 80) << "<SystemTestMessages|Currently Running cyle > 2<SystemTestMessages| out of > 80";
    QTest::newRow("cycle test check title")
        << IrrigationCommands::checkTitle() << "<IrrigationCommands|Verdaline Test>";
    // parseRow() hands its message back through a pointer, so a lambda runs the call and returns
    // the text for the row.
    QTest::newRow("discovery parse message") << [] {
        Discovery::DeviceEntry entry;
        QString message;
        Discovery::parseRow(QStringLiteral("no address here"), &entry, &message);
        return message;
    }() << "<Discovery|Invalid IP Address>";
    QTest::newRow("result field") << [] {
        ResultFields fields;
        fields.rz = QStringLiteral("RN");
        return fields.resultText();
    }() << "<ResultFields|Rain>";
    // No title is passed, so the recorded one is the default. If nothing was recorded, value(0)
    // gives an empty entry and the comparison fails instead of reading out of range.
    QTest::newRow("message box default title") << [] {
        RecordingPrompt prompt;
        prompt.message(QStringLiteral("x"), Prompt::Information);
        return prompt.shown.value(0).title;
    }() << "<CommonMessages|Verdaline Admin>";

    // A fixed date and time keep the result independent of the day the test runs; 7 March 2026
    // prints month first, as 03-07-2026.
    const ConfigPrintout::Page page = ConfigPrintout::page(session(), ConfigSnapshot(),
        QStringLiteral("4.21"), QStringLiteral("2.07"), QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4)));
    QTest::newRow("printed label, date kept") << page.date.text() << "<ConfigPrintout|Date:  >03-07-2026";
    QTest::newRow("printed title") << ConfigPrintout::title()
                                   << "<ConfigPrintout|Obrin Server Configuration>";
}

void tst_Translations::shownTexts_translated()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// The marking translator is still installed here, so a lookup anywhere in these texts would show
// up as an extra "<context|...>".
void tst_Translations::exchangedTexts_untouched_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("login query") << DeviceProtocol::loginQuery(QStringLiteral("qz")) << "?lu=admin&lp=qz";
    QTest::newRow("status request") << IrrigationCommands::statusUrl(session())
                                    << "http://198.18.0.11:80/result.cgi?lu=admin&lp=qz&xs";
    // The expected text calls statusString() too, so this row pins the address, the login and how
    // the string is attached, not the string's own content.
    QTest::newRow("direct relay request")
        << DirectRelay::requestUrl(session(), DirectRelay::statusString())
        << "http://198.18.0.11:80/direct.cgi?lu=admin&lp=qz&xd=" + DirectRelay::statusString();
    QTest::newRow("host access request") << ServiceHostTest::accessUrl(QStringLiteral("sched.example.net"))
                                         << "http://sched.example.net/tchek.php";
    QTest::newRow("local discovery row") << Discovery::localRow(
        QByteArrayLiteral("obrin t=VD8 n=garden p=80 a=1"), QStringLiteral("198.18.0.11"))
                                         << "Name: garden  Type: VD8  (198.18.0.11:80) -- [Local]";
    // Spacing is part of the comparison: this row has one space before "Type:", while the local
    // row and the remote list row have two.
    QTest::newRow("remote discovery row")
        << Discovery::remoteRow(remoteDevice()) << "Name: barn Type: VD8  (198.18.7.9:8080) -- [Remote]";
    QTest::newRow("remote list row") << RemoteDeviceRules::listRow(remoteDevice())
                                     << "Name: barn  Type: VD8  (198.18.7.9:8080)";
    // The record comes in with its names empty and goes out with the default ones: the second
    // entry, ",6", becomes "Relay 2,6". The values 5 to 12 and the tabs between entries stay in
    // place.
    QTest::newRow("relay name kept in the data file") << [] {
        RelayTables relays;
        parseParamRec(QStringLiteral("<r>,5\t,6\t,7\t,8\t,9\t,10\t,11\t,12"), relays);
        return makeParamRec(relays);
    }() << "<r>Relay 1,5\tRelay 2,6\tRelay 3,7\tRelay 4,8\tRelay 5,9\tRelay 6,10\tRelay 7,11\tRelay 8,12";
}

void tst_Translations::exchangedTexts_untouched()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// The main window reads the address back from the row it shows.
void tst_Translations::discoveryRow_readBack()
{
    Discovery::DeviceEntry entry;
    QString message;
    // Builds a row and parses it again under the translator, so both directions must agree on the
    // same untranslated labels. The port goes in as the text "8080" and comes back as a number.
    QVERIFY(Discovery::parseRow(Discovery::remoteRow(remoteDevice()), &entry, &message));
    QCOMPARE(entry.ipAddress, QStringLiteral("198.18.7.9"));
    QCOMPARE(entry.httpPort, 8080);
    QCOMPARE(entry.name, QStringLiteral("barn"));
    QCOMPARE(entry.type, QStringLiteral("VD8"));
    // A successful parse leaves no message; QString comparison treats null and empty as equal.
    QCOMPARE(message, QString());
}

// Creates a QCoreApplication without a GUI, which is enough for installing a translator and needs
// no display.
QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_translations.moc"
