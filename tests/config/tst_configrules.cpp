/*
 * Checks the rules that lie between a controller's reply, the boxes of the window and the update
 * requests, without opening a window. Most tests are tables: a _data function fills rows, and the
 * function of the same name runs once per row. The validation and planning tables start from
 * unchangedForm(), which matches readSnapshot() value for value, so a row's result comes from the
 * one change it makes. The last table goes the whole way, from reply text through snapshot and
 * shown form to the planned queries.
 */
#include "config/configmessages.h"
#include "config/configrules.h"
#include "state/devicesession.h"

#include <QtTest>

using ConfigRules::ConfigForm;
using Octets = ConfigSnapshot::Octets;
using Mac = std::array<QString, 6>;

// Test columns carry their values as meta types, so these types are declared. The aliases are
// needed too: the comma in std::array<QString, 6> would split the macro's argument.
Q_DECLARE_METATYPE(Octets)
Q_DECLARE_METATYPE(Mac)
Q_DECLARE_METATYPE(ConfigForm)

namespace {

// A window showing exactly what the snapshot holds.
ConfigSnapshot readSnapshot()
{
    ConfigSnapshot s;
    s.name = QStringLiteral("Garden");
    s.port = QStringLiteral("80");
    // The text and the number must agree, as both describe the same setting. In 3 the lowest bit
    // is set, which means DHCP is active.
    s.dhcpText = QStringLiteral("3");
    s.dhcpFlags = 3;
    s.ip = {192, 168, 1, 20};
    s.mask = {255, 255, 0, 0};
    s.gateway = {192, 168, 1, 254};
    s.dns = {8, 8, 8, 8};
    // Mixed case on purpose: the planning rows rely on it to show that hosts are compared without
    // regard to case.
    s.host = QStringLiteral("Sched.Example.net");
    s.account = QStringLiteral("1234567");
    s.mode = QStringLiteral("P");
    return s;
}

// The form holds text where the snapshot holds numbers, because a box can also be empty or contain
// blanks and letters.
std::array<QString, 4> boxes(const Octets &o)
{
    return {QString::number(o[0]), QString::number(o[1]), QString::number(o[2]), QString::number(o[3])};
}

// The form that must pass validation and plan no query. Whoever changes readSnapshot() has to keep
// the two fixed values here in step: Poll stands for its mode "P", and dhcp for its flags 3.
ConfigForm unchangedForm()
{
    const ConfigSnapshot s = readSnapshot();
    ConfigForm f;
    f.name = s.name;
    f.port = s.port;
    f.host = s.host;
    f.account = s.account;
    f.mode = OperatingMode::Poll;
    f.dhcp = true;
    f.ip = boxes(s.ip);
    f.mask = boxes(s.mask);
    f.gateway = boxes(s.gateway);
    f.dns = boxes(s.dns);
    return f;
}

} // namespace

class tst_ConfigRules : public QObject
{
    Q_OBJECT

private slots:
    void splitDottedQuad_data();
    void splitDottedQuad();
    void splitDottedQuadKeepsMissingParts();
    void macText_data();
    void macText();
    void dhcpFlags_data();
    void dhcpFlags();
    void modeCode_data();
    void modeCode();
    void validate_data();
    void validate();
    void check_pointsAtBox_data();
    void check_pointsAtBox();
    void planUpdate_data();
    void planUpdate();
    void applyUpdate();
    void messages_data();
    void messages();
    void cutBoxes_data();
    void cutBoxes();
};

void tst_ConfigRules::splitDottedQuad_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Octets>("parts");

    QTest::newRow("address") << "10.0.0.7" << Octets{10, 0, 0, 7};
    QTest::newRow("mask") << "255.255.255.0" << Octets{255, 255, 255, 0};
    // Blanks before a number are skipped, so " 2" reads as 2.
    QTest::newRow("blanks before numbers") << " 1. 2. 3. 4" << Octets{1, 2, 3, 4};
    // Reading stops at the first character that is not a digit: "1b" gives 1, and "a" gives 0
    // because no digit came before it.
    QTest::newRow("letters read as 0") << "a.1b.c.9z" << Octets{0, 1, 0, 9};
    QTest::newRow("empty") << "" << Octets{0, 0, 0, 0};
    // The fourth part is everything after the third dot, here "4.5", and number reading ends at
    // its dot, which leaves 4.
    QTest::newRow("too many parts: rest is read to its first dot") << "1.2.3.4.5" << Octets{1, 2, 3, 4};
    // A number too large is held at 32767, the top of a signed 16-bit value, instead of wrapping
    // round to some other octet.
    QTest::newRow("huge number kept to 16 bits") << "99999999.1.1.1" << Octets{32767, 1, 1, 1};
    // A minus sign counts as a non-digit, so the part reads as 0 and no octet turns negative.
    QTest::newRow("no sign") << "-1.2.3.4" << Octets{0, 2, 3, 4};
}

void tst_ConfigRules::splitDottedQuad()
{
    QFETCH(QString, text);
    QFETCH(Octets, parts);
    QCOMPARE(ConfigRules::splitDottedQuad(text), parts);
}

void tst_ConfigRules::splitDottedQuadKeepsMissingParts()
{
    // Starts from recognisable values to show which ones survive. With "1.2" the first part goes
    // to the front and the text after the last dot to the fourth place, while 8 and 9 stay because
    // nothing was given for them.
    Octets parts{7, 8, 9, 10};
    ConfigRules::splitDottedQuad(QStringLiteral("1.2"), parts);
    QCOMPARE(parts, (Octets{1, 8, 9, 2}));
}

void tst_ConfigRules::macText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Mac>("parts");
    QTest::addColumn<QString>("display");

    // The parts are plain hexadecimal without padding, 163 becoming "A3" and 4 staying "4"; the
    // display form pads each to two digits.
    QTest::newRow("typical") << "0.4.163.1.2.255" << Mac{"0", "4", "A3", "1", "2", "FF"} << "00:04:A3:01:02:FF";
    QTest::newRow("empty") << "" << Mac{"0", "0", "0", "0", "0", "0"} << "00:00:00:00:00:00";
    // Nothing is cut while splitting: 4095 is "FFF" and 256 is "100". The display keeps the last
    // two digits, which makes them "FF" and "00".
    QTest::newRow("over a byte: last two digits")
        << "4095.16.0.0.0.256" << Mac{"FFF", "10", "0", "0", "0", "100"} << "FF:10:00:00:00:00";
    QTest::newRow("blanks and letters") << " 1.x.2.3.4. 5" << Mac{"1", "0", "2", "3", "4", "5"}
                                        << "01:00:02:03:04:05";
}

void tst_ConfigRules::macText()
{
    QFETCH(QString, text);
    QFETCH(Mac, parts);
    QFETCH(QString, display);
    QCOMPARE(ConfigRules::splitMacText(text), parts);
    QCOMPARE(ConfigRules::macDisplayText(parts), display);
}

void tst_ConfigRules::dhcpFlags_data()
{
    QTest::addColumn<QString>("dh");
    QTest::addColumn<bool>("active");

    QTest::newRow("0") << "0" << false;
    QTest::newRow("1") << "1" << true;
    // The lowest bit alone decides: 2 is binary 10 and therefore off, 3 is binary 11 and on.
    QTest::newRow("2") << "2" << false;
    QTest::newRow("3") << "3" << true;
    // Text without leading digits reads as 0, so an unreadable or empty value counts as not
    // active.
    QTest::newRow("not a number") << "on" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_ConfigRules::dhcpFlags()
{
    QFETCH(QString, dh);
    QFETCH(bool, active);
    QCOMPARE(ConfigRules::dhcpActive(ConfigRules::integerValue(dh)), active);
}

void tst_ConfigRules::modeCode_data()
{
    QTest::addColumn<QString>("om");
    QTest::addColumn<std::optional<OperatingMode>>("mode");

    // A column accepts just its declared type, so the empty case needs a typed optional;
    // std::nullopt would not match.
    const std::optional<OperatingMode> none;
    // The controller reports the mode as the decimal character code of a letter: 76 is "L".
    QTest::newRow("76 Local") << "76" << std::optional(OperatingMode::Local);
    QTest::newRow("80 Poll") << "80" << std::optional(OperatingMode::Poll);
    QTest::newRow("83 Direct") << "83" << std::optional(OperatingMode::Direct);
    QTest::newRow("0 none") << "0" << none;
    QTest::newRow("108 lower-case l: none") << "108" << none;
    // The letter itself is no number, so it does not match the code 76 and selects no mode.
    QTest::newRow("letter itself: none") << "L" << none;
    QTest::newRow("empty: none") << "" << none;
}

void tst_ConfigRules::modeCode()
{
    QFETCH(QString, om);
    QFETCH(std::optional<OperatingMode>, mode);
    QCOMPARE(ConfigRules::modeFromCode(om), mode);
}

void tst_ConfigRules::validate_data()
{
    QTest::addColumn<ConfigForm>("form");
    QTest::addColumn<QString>("message");

    const ConfigForm ok = unchangedForm();
    // Hands the change a fresh copy of the valid form, so no row can carry its edit over into the
    // next one.
    auto with = [&ok](auto change) {
        ConfigForm f = ok;
        change(f);
        return f;
    };
    const QString name = ConfigMessages::invalidName();
    const QString port = ConfigMessages::invalidPort();

    // An empty message is how validate() says that the form passes.
    QTest::newRow("unchanged passes") << ok << "";
    QTest::newRow("name with every allowed kind") << with([](ConfigForm &f) { f.name = "aZ09_-."; }) << "";
    QTest::newRow("name with blanks around passes") << with([](ConfigForm &f) { f.name = "  Garden "; }) << "";
    // Unlike the port further down, the name may be empty.
    QTest::newRow("empty name passes") << with([](ConfigForm &f) { f.name = ""; }) << "";
    QTest::newRow("name with inner blank") << with([](ConfigForm &f) { f.name = "my garden"; }) << name;
    QTest::newRow("name with slash") << with([](ConfigForm &f) { f.name = "a/b"; }) << name;
    // The byte 0xFC is u-umlaut in Latin-1, hence fromLatin1. It is a letter, but the name takes
    // ASCII letters and digits only.
    QTest::newRow("name with umlaut") << with([](ConfigForm &f) { f.name = QString::fromLatin1("gr\xfcn"); })
                                      << name;
    // The highest port accepted; 16001 below is the first one refused, and 0 is refused at the
    // other end.
    QTest::newRow("port 16000 passes") << with([](ConfigForm &f) { f.port = "16000"; }) << "";
    QTest::newRow("port with blanks around passes") << with([](ConfigForm &f) { f.port = " 8080 "; }) << "";
    QTest::newRow("port 16001") << with([](ConfigForm &f) { f.port = "16001"; }) << port;
    QTest::newRow("port with letter") << with([](ConfigForm &f) { f.port = "80a"; }) << port;
    // Digits are the only characters allowed once the outer blanks are gone, so a sign is refused
    // although "+80" would convert to 80.
    QTest::newRow("port with sign") << with([](ConfigForm &f) { f.port = "+80"; }) << port;
    QTest::newRow("port with inner blank") << with([](ConfigForm &f) { f.port = "8 0"; }) << port;
    QTest::newRow("empty port") << with([](ConfigForm &f) { f.port = "  "; }) << port;
    QTest::newRow("port 0") << with([](ConfigForm &f) { f.port = "000"; }) << port;
    QTest::newRow("ip 255 passes") << with([](ConfigForm &f) { f.ip[3] = "255"; }) << "";
    // Boxes without a number are let through because they read as 0; planUpdate sends an empty box
    // as 0 as well.
    QTest::newRow("empty octet passes") << with([](ConfigForm &f) { f.ip[0] = ""; }) << "";
    QTest::newRow("octet with letters passes") << with([](ConfigForm &f) { f.ip[0] = "x"; }) << "";
    // Octets are refused for being above 255, the first value too large being 256.
    QTest::newRow("ip 256") << with([](ConfigForm &f) { f.ip[3] = "256"; }) << ConfigMessages::invalidIp();
    QTest::newRow("mask 256") << with([](ConfigForm &f) { f.mask[0] = "256"; })
                              << ConfigMessages::invalidMask();
    QTest::newRow("gateway 999") << with([](ConfigForm &f) { f.gateway[2] = "999"; })
                                 << ConfigMessages::invalidGateway();
    QTest::newRow("dns 300") << with([](ConfigForm &f) { f.dns[1] = " 300"; })
                             << ConfigMessages::invalidDns();
    // Only the first failure is reported. This row and the ones below fix the order name, port,
    // octets, with the mask ahead of the DNS address.
    QTest::newRow("name checked before port")
        << with([](ConfigForm &f) {
               f.name = "a b";
               f.port = "x";
           })
        << name;
    QTest::newRow("port checked before octets")
        << with([](ConfigForm &f) {
               f.port = "99999";
               f.ip[0] = "999";
           })
        << port;
    QTest::newRow("mask checked before dns") << with([](ConfigForm &f) {
        // The later group is spoilt first, so the result depends on the order of the checks and
        // not on that of the edits.
        f.dns[0] = "999";
        f.mask[0] = "999";
    }) << ConfigMessages::invalidMask();
}

void tst_ConfigRules::validate()
{
    QFETCH(ConfigForm, form);
    QFETCH(QString, message);
    QCOMPARE(ConfigRules::validate(form), message);
}

void tst_ConfigRules::check_pointsAtBox_data()
{
    QTest::addColumn<ConfigForm>("form");
    QTest::addColumn<int>("field");
    // Index of the box within its group, counted from 0, or -1 when the form passes or the refused
    // field has a single box.
    QTest::addColumn<int>("part");

    const ConfigForm ok = unchangedForm();
    auto with = [&ok](auto change) {
        ConfigForm f = ok;
        change(f);
        return f;
    };
    using R = ConfigRules::Refusal;
    QTest::newRow("passes") << ok << int(R::None) << -1;
    QTest::newRow("name") << with([](ConfigForm &f) { f.name = "a b"; }) << int(R::Name) << -1;
    QTest::newRow("port") << with([](ConfigForm &f) { f.port = "0"; }) << int(R::Port) << -1;
    QTest::newRow("ip, fourth box") << with([](ConfigForm &f) { f.ip[3] = "256"; }) << int(R::Ip) << 3;
    QTest::newRow("mask, first box") << with([](ConfigForm &f) { f.mask[0] = "256"; }) << int(R::Mask) << 0;
    QTest::newRow("gateway, third box") << with([](ConfigForm &f) { f.gateway[2] = "999"; }) << int(R::Gateway) << 2;
    // Boxes 1 and 3 are both too large; the search runs from the left, so box 1 is the one named.
    QTest::newRow("dns, first bad box of two")
        << with([](ConfigForm &f) {
               f.dns[3] = "999";
               f.dns[1] = "300";
           })
        << int(R::Dns) << 1;
    QTest::newRow("ip before mask")
        << with([](ConfigForm &f) {
               f.mask[0] = "999";
               f.ip[2] = "999";
           })
        << int(R::Ip) << 2;
}

void tst_ConfigRules::check_pointsAtBox()
{
    QFETCH(ConfigForm, form);
    QFETCH(int, field);
    QFETCH(int, part);
    const ConfigRules::Refusal r = ConfigRules::check(form);
    QCOMPARE(int(r.field), field);
    QCOMPARE(r.part, part);
    // Ties the two entry points together: check() must carry the very text validate() returns, and
    // that text is empty exactly when no field is refused.
    QCOMPARE(r.message, ConfigRules::validate(form));
    QCOMPARE(r.message.isEmpty(), field == int(ConfigRules::Refusal::None));
}

void tst_ConfigRules::planUpdate_data()
{
    QTest::addColumn<ConfigForm>("form");
    QTest::addColumn<QStringList>("queries");
    // True when at least one planned step asks for a restart of the device.
    QTest::addColumn<bool>("restart");

    const ConfigForm ok = unchangedForm();
    auto with = [&ok](auto change) {
        ConfigForm f = ok;
        change(f);
        return f;
    };

    QTest::newRow("nothing changed") << ok << QStringList{} << false;
    // The name is trimmed and compared without case, so " gARDEN  " still equals the "garden" that
    // planUpdate is given below.
    QTest::newRow("name differs only in case and blanks")
        << with([](ConfigForm &f) { f.name = " gARDEN  "; }) << QStringList{} << false;
    QTest::newRow("name: trimmed, case kept")
        << with([](ConfigForm &f) { f.name = " Orchard "; }) << QStringList{"?ld=Orchard"} << true;
    // The host goes out in lower case, whereas the name above keeps the case that was typed.
    QTest::newRow("host: trimmed and lower-cased, no restart")
        << with([](ConfigForm &f) { f.host = " New.Host.Net "; }) << QStringList{"?ls=new.host.net"} << false;
    QTest::newRow("host differs only in case") << with([](ConfigForm &f) { f.host = "sched.example.NET"; })
                                               << QStringList{} << false;
    QTest::newRow("account only: sent trimmed, no restart")
        << with([](ConfigForm &f) { f.account = "  42 "; }) << QStringList{"?li=42"} << false;
    // Accounts are compared as typed but sent trimmed. The extra blank therefore counts as a
    // change, although the query carries the old number again.
    QTest::newRow("account with a blank more counts as changed")
        << with([](ConfigForm &f) { f.account = "1234567 "; }) << QStringList{"?li=1234567"} << false;
    QTest::newRow("mode Local") << with([](ConfigForm &f) { f.mode = OperatingMode::Local; }) << QStringList{"?k8F=76"} << true;
    QTest::newRow("mode Direct") << with([](ConfigForm &f) { f.mode = OperatingMode::Direct; }) << QStringList{"?k8F=83"} << true;
    // With no mode chosen there is no code to send, so the step is left out even though the
    // snapshot has a mode.
    QTest::newRow("no mode selected") << with([](ConfigForm &f) { f.mode.reset(); }) << QStringList{} << false;
    // Changed address groups share one query, joined by &. Each octet has its own key, and the
    // keys count on in hexadecimal.
    QTest::newRow("mask and dns")
        << with([](ConfigForm &f) {
               f.mask = {"255", "255", "255", "0"};
               f.dns = {"192", "168", "1", "1"};
           })
        << QStringList{"?k0A=255&k0B=255&k0C=255&k0D=0&k57=192&k58=168&k59=1&k5A=1"} << true;
    // Changing one octet sends all four of its group; the keys run from k0E and k0F on to k10 and
    // k11.
    QTest::newRow("one gateway octet sends the group")
        << with([](ConfigForm &f) { f.gateway[3] = "1"; }) << QStringList{"?k0E=192&k0F=168&k10=1&k11=1"}
        << true;
    // Each box is sent as the number it reads as: " 10" gives 10, while the empty box and "0 "
    // both give 0.
    QTest::newRow("ip with blanks and empty box")
        << with([](ConfigForm &f) { f.ip = {" 10", "", "0 ", "7"}; }) << QStringList{"?k00=10&k01=0&k02=0&k03=7"}
        << true;
    // Octets are compared by value, and "0192" is still 192.
    QTest::newRow("octet written differently, same value")
        << with([](ConfigForm &f) { f.ip[0] = "0192"; }) << QStringList{} << false;
    QTest::newRow("port") << with([](ConfigForm &f) { f.port = " 8080 "; }) << QStringList{"?lh=8080"} << true;
    // Clearing DHCP removes the lowest bit and keeps the others: 3 becomes 2, not 0.
    QTest::newRow("dhcp cleared from 3 sends 2")
        << with([](ConfigForm &f) { f.dhcp = false; }) << QStringList{"?k16=2"} << true;
    // Characters with a meaning in a query are percent-encoded, so "&lb=x" stays part of the host
    // and cannot become a second setting. The percent sign is encoded too, as %25.
    QTest::newRow("host with characters that would change the request")
        << with([](ConfigForm &f) { f.host = "H&lb=x#y?z+%"; })
        << QStringList { "?ls=h%26lb%3Dx%23y%3Fz%2B%25" } << false;
    // Non-ASCII text is encoded from its UTF-8 bytes, u-umlaut giving C3 BC, while the blank
    // inside the value is left as it is.
    QTest::newRow("account with ampersand and non-ASCII")
        << with([](ConfigForm &f) { f.account = QStringLiteral("1&k16=0 \u00fc"); })
        << QStringList { "?li=1%26k16%3D0 %C3%BC" } << false;
    // Port and path punctuation such as ":" and "/" must not be encoded.
    QTest::newRow("usual punctuation as typed") << with([](ConfigForm &f) { f.host = "a-b.c_d~e:8080/x"; })
                                                << QStringList { "?ls=a-b.c_d~e:8080/x" } << false;
    // The order of the queries is part of the rule: name, host, account, mode, addresses, port and
    // DHCP last. One step that needs a restart makes the whole update need one.
    QTest::newRow("everything, in order")
        << with([](ConfigForm &f) {
               f.name = "Orchard";
               f.host = "h.example.org";
               f.account = "9";
               f.mode = OperatingMode::Direct;
               f.ip[0] = "10";
               f.port = "8080";
               f.dhcp = false;
           })
        << QStringList{"?ld=Orchard", "?ls=h.example.org", "?li=9", "?k8F=83", "?k00=10&k01=168&k02=1&k03=20",
                       "?lh=8080", "?k16=2"}
        << true;
}

void tst_ConfigRules::planUpdate()
{
    QFETCH(ConfigForm, form);
    QFETCH(QStringList, queries);
    QFETCH(bool, restart);

    // The current name is passed apart from the snapshot, here in lower case, to show that it is
    // compared without case.
    const QList<ConfigRules::UpdateStep> steps = ConfigRules::planUpdate(form, readSnapshot(), QStringLiteral("garden"));
    QStringList sent;
    bool restarts = false;
    for (const ConfigRules::UpdateStep &step : steps) {
        sent << step.query;
        restarts = restarts || step.restart;
    }
    QCOMPARE(sent, queries);
    QCOMPARE(restarts, restart);
}

// Plays the part of an update in which every query succeeds: each step, once applied, brings
// snapshot and session up to what was sent.
void tst_ConfigRules::applyUpdate()
{
    ConfigForm form = unchangedForm();
    form.name = " Orchard ";
    form.account = " 42 ";
    form.mode = OperatingMode::Local;
    form.dns = {"1", "1", "1", "1"};
    form.dhcp = false;
    ConfigSnapshot snapshot = readSnapshot();
    DeviceSession session;
    session.deviceName = QStringLiteral("Garden");

    // The plan is worked out once, before the first step changes the snapshot it was compared
    // with.
    for (const auto &step : ConfigRules::planUpdate(form, snapshot, session.deviceName))
        ConfigRules::applyUpdateStep(step, form, snapshot, session);

    // The session keeps the name trimmed and in lower case, although the query itself carries
    // "Orchard".
    QCOMPARE(session.deviceName, QStringLiteral("orchard"));
    QCOMPARE(snapshot.account, QStringLiteral("42"));
    // The mode is stored as the code that was sent, 76 for Local.
    QCOMPARE(snapshot.mode, QStringLiteral("76"));
    QCOMPARE(snapshot.dns, (Octets{1, 1, 1, 1}));
    // A group that was not edited must come through unchanged, even though another address group
    // was applied.
    QCOMPARE(snapshot.ip, readSnapshot().ip);
    // The cast gives both sides the same type, which QCOMPARE needs; 2 is the former 3 without its
    // lowest bit.
    QCOMPARE(snapshot.dhcpFlags, qint16(2));
}

// Every message of the configuration window, letter for letter; the other
// tests compare against the constants.
void tst_ConfigRules::messages_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");

    using namespace ConfigMessages;
    QTest::newRow("noResponse") << noResponse()
                                << "No Response from Selected Device.  Check Device IP Address. Re-broadcast";
    QTest::newRow("passwordRefused") << passwordRefused() << "Password Not Accepted.";
    QTest::newRow("passwordRefusedAtUpdate")
        << passwordRefusedAtUpdate() << "Password Not Accepted. Try again, or try Power-cycling the Device.";
    // The number given as argument ends up at the end of the text.
    QTest::newRow("unexpectedError") << unexpectedError(35762)
                                     << "An Unexpected Error Occurred while Updating. Error= 35762";
    QTest::newRow("invalidName")
        << invalidName() << "Device Name contains Invalid Character(s).  Use only Alphanumeric and _ - .";
    QTest::newRow("invalidPort") << invalidPort() << "HTTP Port not a Valid Port Number.";
    QTest::newRow("invalidIp") << invalidIp() << "An IP Address Field is Invalid.  Max field value is 255.";
    QTest::newRow("invalidMask") << invalidMask()
                                 << "A Network Mask Field is Invalid.  Max field value is 255.";
    QTest::newRow("invalidGateway") << invalidGateway()
                                    << "A Gateway Address Field is Invalid.  Max field value is 255.";
    QTest::newRow("invalidDns") << invalidDns() << "A DNS Address Field is Invalid.  Max field value is 255.";
    QTest::newRow("updateComplete") << updateComplete() << "Update Complete.";
    QTest::newRow("updateCompleteReset")
        << updateCompleteReset() << "Update Complete.  Device Has Been Reset to Assume New Configuration.";
    QTest::newRow("settingsNotSaved")
        << settingsNotSaved(QStringLiteral("/home/a/VD8.ini"), QStringLiteral("Disk full"))
        << "The settings file /home/a/VD8.ini could not be saved: Disk full";
    QTest::newRow("resetting") << resetting() << "Resetting...";
    QTest::newRow("updating") << updating() << "Updating...";
    // The two leading blanks belong to the text and are compared like any other character.
    QTest::newRow("dhcpAssigned") << dhcpAssigned() << "  (Assigned by DHCP)";
    QTest::newRow("dhcpStatic") << dhcpStatic() << "  (Static)";
}

void tst_ConfigRules::messages()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(message, text);
}

// A controller that reports more than a box can hold: the window shows the
// value cut, and the cut value is sent only when the user edits that box.
void tst_ConfigRules::cutBoxes_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed"); // null: the box is not edited
    QTest::addColumn<QStringList>("queries");

    // Builds a reply of key:value records, each ended by <br>. Just the four values whose cutting
    // is tested vary; the rest stays fixed.
    const auto reply = [](const QString &name, const QString &ip, const QString &host,
                           const QString &account) {
        return QStringLiteral("ur:admin<br>un:") + name + QStringLiteral("<br>hp:80<br>dh:0<br>ip:") + ip
            + QStringLiteral(
                "<br>nm:255.255.0.0<br>gw:192.168.1.254<br>dn:8.8.8.8<br>ma:0.4.163.1.2.255<br>sh:")
            + host + QStringLiteral("<br>ac:") + account + QStringLiteral("<br>om:80<br>");
    };
    const QString longHost(10000, QLatin1Char('h'));
    const QString longAccount(10000, QLatin1Char('7'));
    const QString longReply
        = reply(QStringLiteral("Garden"), QStringLiteral("192.168.1.20"), longHost, longAccount);
    const QString usual = QStringLiteral("192.168.1.20");

    QTest::newRow("10,000-character host and account, untouched")
        << longReply << "" << QString() << QStringList {};
    QTest::newRow("long host edited") << longReply << "host"
                                      << "new.example.net" << QStringList { "?ls=new.example.net" };
    // Typing the 24 characters the box already showed is no edit: the box is compared with its cut
    // value, not with the 10,000 characters behind it.
    QTest::newRow("long host edited back to what it showed")
        << longReply << "host" << QString(24, QLatin1Char('h')) << QStringList {};
    // An empty but not null text means the user cleared the box, and the empty value has to be
    // sent.
    QTest::newRow("long host emptied") << longReply << "host"
                                       << "" << QStringList { "?ls=" };
    QTest::newRow("long account edited") << longReply << "account"
                                         << "42" << QStringList { "?li=42" };
    // The box shows ten digits, so taking one off leaves nine, and these nine are sent in place of
    // the long account.
    QTest::newRow("long account, one character taken off")
        << longReply << "account" << QString(9, QLatin1Char('7')) << QStringList { "?li=777777777" };
    QTest::newRow("long name, untouched") << reply(QStringLiteral("Twenty_Characters_Nm"), usual, "h", "1")
                                          << "" << QString() << QStringList {};
    QTest::newRow("long name edited")
        << reply(QStringLiteral("Twenty_Characters_Nm"), usual, "h", "1") << "name"
        << "Pump" << QStringList { "?ld=Pump" };
    QTest::newRow("four-digit octet, untouched")
        << reply(QStringLiteral("Garden"), "1234.1.1.1", "h", "1") << "" << QString() << QStringList {};
    // The whole group is sent, but the untouched first octet comes from the snapshot as 1234, not
    // from the cut text in its box.
    QTest::newRow("four-digit octet, another box of the group edited")
        << reply(QStringLiteral("Garden"), "1234.1.1.1", "h", "1") << "ip3"
        << "9" << QStringList { "?k00=1234&k01=1&k02=1&k03=9" };
    QTest::newRow("four-digit octet edited")
        << reply(QStringLiteral("Garden"), "1234.1.1.1", "h", "1") << "ip0"
        << "10" << QStringList { "?k00=10&k01=1&k02=1&k03=1" };
}

void tst_ConfigRules::cutBoxes()
{
    QFETCH(QString, reply);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QStringList, queries);

    // Takes the same values as the window: the reply becomes a snapshot, and the snapshot becomes
    // the shown, possibly cut, form.
    const ConfigSnapshot snapshot = ConfigRules::readConfiguration(DeviceRecordSet(reply));
    ConfigForm form = ConfigRules::shownForm(snapshot);
    // The host box holds 24 characters and the account box 10; qMin lets the same check serve the
    // rows whose values are shorter.
    QCOMPARE(form.host.size(), qMin(snapshot.host.size(), qsizetype(24)));
    QCOMPARE(form.account.size(), qMin(snapshot.account.size(), qsizetype(10)));
    // isNull() and not isEmpty(), since an empty text is a real edit here.
    if (!typed.isNull()) {
        // For the address the box name ends in its index: "ip3" is the fourth box. An unknown name
        // fails the row, so a misspelt one cannot pass as an untouched form.
        if (box == QLatin1String("host"))
            form.host = typed;
        else if (box == QLatin1String("account"))
            form.account = typed;
        else if (box == QLatin1String("name"))
            form.name = typed;
        else if (box.startsWith(QLatin1String("ip")))
            form.ip[std::size_t(box.mid(2).toInt())] = typed;
        else
            QFAIL("unknown box");
    }
    QStringList sent;
    // The reply's full name serves as the current name, so a name too long for its box is measured
    // against what the controller reported.
    for (const ConfigRules::UpdateStep &step : ConfigRules::planUpdate(form, snapshot, snapshot.name))
        sent << step.query;
    QCOMPARE(sent, queries);
}

// Runs without an application object, so the tested rules must not come to depend on an event loop
// or on widgets.
QTEST_APPLESS_MAIN(tst_ConfigRules)
#include "tst_configrules.moc"
