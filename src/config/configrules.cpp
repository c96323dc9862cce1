/*
 * Turns a controller's configuration reply into a snapshot, the snapshot into the fields a window
 * shows, and the edited fields back into requests. readConfiguration() supplies what shownForm()
 * displays, with marks on the boxes too short for their value. check() judges the edited form,
 * planUpdate() compares it with the snapshot, and applyUpdateStep() carries a step into the kept
 * state. planUpdate() does not call check() itself, so a caller has to check first. Form, snapshot
 * and session are passed in; only constant tables live here.
 */
#include "config/configrules.h"

#include "common/textrules.h"
#include "config/configmessages.h"
#include "device/deviceprotocol.h"
#include "state/devicesession.h"

#include <limits>

namespace ConfigRules {

namespace {

// Clamps instead of letting the cast wrap: 40000 becomes 32767, where a bare cast would give
// -25536.
qint16 to16(qint64 value)
{
    const qint64 lo = std::numeric_limits<qint16>::min();
    const qint64 hi = std::numeric_limits<qint16>::max();
    return qint16(qBound(lo, value, hi));
}

// Takes the value of each dotted part in turn; a part with no "." left keeps
// what parts held.
template<std::size_t N>
void splitDotted(QString text, std::array<qint64, N> &parts)
{
    // The first N - 1 parts each need a ".". With four zeros in parts, "10.5" sets part 0 to 10,
    // leaves parts 1 and 2 at 0 and puts the rest, 5, into part 3.
    for (std::size_t i = 0; i + 1 < N; ++i) {
        const qsizetype dot = text.indexOf(QLatin1Char('.'));
        if (dot >= 0) {
            parts[i] = TextRules::leadingDigits(text.left(dot));
            text = text.mid(dot + 1);
        }
    }
    // Set without a condition, unlike the others: an empty rest writes 0 here rather than keeping
    // the old value.
    parts[N - 1] = TextRules::leadingDigits(text);
}

bool allowedNameCharacter(QChar c)
{
    const ushort u = c.unicode();
    return u == '-' || u == '.' || u == '_' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z')
        || (u >= 'a' && u <= 'z');
}

// True for an empty text as well, so check() tests for that separately. Only ASCII digits count,
// not those of other scripts.
bool allDigits(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    }
    return true;
}

// The first box of an address whose value is over 255, or -1.
int invalidOctet(const std::array<QString, 4> &boxes)
{
    // An empty box, or one without a number at its start, counts as 0 and passes. formOctets()
    // reads edited boxes by the same leading digits, so the number tested is the number sent.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (TextRules::leadingDigits(boxes[i]) > 255)
            return int(i);
    }
    return -1;
}

// Ties together what belongs to one address: its reply record, its places in snapshot, form and
// cut marks, and its four request keys in octet order. Being pointers to members, the entries work
// on whichever form or snapshot is at hand, so one loop can serve all four addresses.
struct AddressGroup
{
    const char *key; // of the reply record
    QString ConfigSnapshot::*text;
    std::array<QString, 4> ConfigForm::*boxes;
    std::array<std::optional<QString>, 4> CutBoxes::*cut;
    ConfigSnapshot::Octets ConfigSnapshot::*octets;
    std::array<const char *, 4> keys;
};

const std::array<AddressGroup, 4> addressGroups { {
    { "ip:", &ConfigSnapshot::ipText, &ConfigForm::ip, &CutBoxes::ip, &ConfigSnapshot::ip,
        { "k00", "k01", "k02", "k03" } },
    { "nm:", &ConfigSnapshot::maskText, &ConfigForm::mask, &CutBoxes::mask, &ConfigSnapshot::mask,
        { "k0A", "k0B", "k0C", "k0D" } },
    { "gw:", &ConfigSnapshot::gatewayText, &ConfigForm::gateway, &CutBoxes::gateway, &ConfigSnapshot::gateway,
        { "k0E", "k0F", "k10", "k11" } },
    { "dn:", &ConfigSnapshot::dnsText, &ConfigForm::dns, &CutBoxes::dns, &ConfigSnapshot::dns,
        { "k57", "k58", "k59", "k5A" } },
} };

// The box still shows the text it was cut to on filling.
bool uneditedCut(const std::optional<QString> &cut, const QString &box)
{
    return cut && *cut == box;
}

// The octets a group of boxes stands for; a box cut on filling and not
// edited since stands for the octet that was read.
ConfigSnapshot::Octets formOctets(
    const ConfigForm &form, const AddressGroup &group, const ConfigSnapshot &snapshot)
{
    const std::array<QString, 4> &boxes = form.*group.boxes;
    const std::array<std::optional<QString>, 4> &cut = form.cut.*group.cut;
    ConfigSnapshot::Octets values{};
    for (std::size_t i = 0; i < 4; ++i) {
        // An octet read as 1000 is shown as "100" in a box of three characters. Left alone, it
        // must yield 1000 again, or the address would seem changed and the shortened number would
        // be sent.
        values[i] = uneditedCut(cut[i], boxes[i]) ? (snapshot.*group.octets)[i]
                                                  : octetValue(TextRules::trimBlanks(boxes[i]));
    }
    return values;
}

QString lowerTrimmed(const QString &text)
{
    return TextRules::trimBlanks(text).toLower();
}

// Adds or subtracts 1 to flip bit 0 and leave the other bits: 4 becomes 5 when DHCP is ticked, 5
// becomes 4 when it is not. This holds only while the bit differs from form.dhcp; 5 with DHCP
// ticked would become 6.
qint16 toggledDhcpFlags(const ConfigForm &form, qint16 flags)
{
    return to16(form.dhcp ? qint64(flags) + 1 : qint64(flags) - 1);
}

} // namespace

qint16 integerValue(const QString &text)
{
    return to16(TextRules::leadingDigits(text));
}

void splitDottedQuad(const QString &text, ConfigSnapshot::Octets &parts)
{
    std::array<qint64, 4> values{};
    // Seeded with the old values, because splitDotted() leaves a part alone when its "." is
    // missing.
    for (std::size_t i = 0; i < 4; ++i)
        values[i] = parts[i];
    splitDotted(text, values);
    for (std::size_t i = 0; i < 4; ++i)
        parts[i] = to16(values[i]);
}

ConfigSnapshot::Octets splitDottedQuad(const QString &text)
{
    ConfigSnapshot::Octets parts{};
    splitDottedQuad(text, parts);
    return parts;
}

std::array<QString, 6> splitMacText(const QString &text)
{
    std::array<qint64, 6> values{};
    splitDotted(text, values);
    std::array<QString, 6> parts;
    for (std::size_t i = 0; i < 6; ++i)
        parts[i] = QString::number(values[i], 16).toUpper();
    return parts;
}

QString macDisplayText(const std::array<QString, 6> &parts)
{
    QStringList pairs;
    // The added "0" pads a single digit, "4" to "04"; where two digits are there, right(2) drops
    // it again, "0A3" to "A3".
    for (const QString &part : parts)
        pairs << (QStringLiteral("0") + part).right(2);
    return pairs.join(QLatin1Char(':'));
}

bool dhcpActive(qint16 flags)
{
    // Compared with 0 rather than 1, since the remainder of a negative odd number is -1 in C++.
    return flags % 2 != 0;
}

QString modeLetter(OperatingMode mode)
{
    switch (mode) {
    case OperatingMode::Local: return QStringLiteral("L");
    case OperatingMode::Poll: return QStringLiteral("P");
    case OperatingMode::Direct: return QStringLiteral("S");
    }
    return QString();
}

std::optional<OperatingMode> modeFromLetter(const QString &letter)
{
    // Goes through modeLetter() so that the letters are written down once. The comparison is
    // exact: "l" gives no mode.
    for (OperatingMode mode : { OperatingMode::Local, OperatingMode::Poll, OperatingMode::Direct }) {
        if (letter == modeLetter(mode))
            return mode;
    }
    return std::nullopt;
}

std::optional<OperatingMode> modeFromCode(const QString &omValue)
{
    const qint16 code = integerValue(omValue);
    if (code <= 0)
        return std::nullopt;
    // The value is a character code in decimal: "76" is 'L' and gives Local.
    return modeFromLetter(QString(QChar(ushort(code))));
}

qint16 octetValue(const QString &box)
{
    return to16(TextRules::leadingDigits(box));
}

Refusal check(const ConfigForm &form)
{
    const QString name = TextRules::trimBlanks(form.name);
    for (QChar c : name) {
        if (!allowedNameCharacter(c))
            return { ConfigMessages::invalidName(), Refusal::Name, -1 };
    }
    // An empty port or port 0 would leave the controller without a web
    // server to reach it on: refused like any other invalid port.
    const QString port = TextRules::trimBlanks(form.port);
    const qint64 portValue = TextRules::leadingDigits(port);
    // leadingDigits() reads "80x" as 80, so the range alone is not enough and allDigits() has to
    // refuse it.
    if (port.isEmpty() || !allDigits(port) || portValue < 1 || portValue > 16000)
        return { ConfigMessages::invalidPort(), Refusal::Port, -1 };
    // The messages are temporaries bound to reference members; initialising the array with braces
    // keeps them alive as long as groups.
    const struct
    {
        const std::array<QString, 4> &boxes;
        const QString &message;
        Refusal::Field field;
    } groups[] = {
        { form.ip, ConfigMessages::invalidIp(), Refusal::Ip },
        { form.mask, ConfigMessages::invalidMask(), Refusal::Mask },
        { form.gateway, ConfigMessages::invalidGateway(), Refusal::Gateway },
        { form.dns, ConfigMessages::invalidDns(), Refusal::Dns },
    };
    for (const auto &group : groups) {
        const int part = invalidOctet(group.boxes);
        if (part >= 0)
            return {group.message, group.field, part};
    }
    return {};
}

QString validate(const ConfigForm &form)
{
    return check(form).message;
}

QString boxText(const QString &value, int maxLength, std::optional<QString> *cut)
{
    if (value.size() <= maxLength) {
        // Clears a mark left from an earlier filling. cut must not be null, as both branches write
        // through it.
        cut->reset();
        return value;
    }
    *cut = value.left(maxLength);
    return **cut;
}

ConfigSnapshot readConfiguration(const DeviceRecordSet &reply)
{
    const auto value = [&reply](const char *key) { return reply.value(QString::fromLatin1(key)); };
    ConfigSnapshot config;
    config.name = value("un:");
    config.port = value("hp:");
    config.dhcpText = value("dh:");
    config.dhcpFlags = integerValue(config.dhcpText);
    for (const AddressGroup &group : addressGroups) {
        config.*group.text = value(group.key);
        config.*group.octets = splitDottedQuad(config.*group.text);
    }
    config.macText = macDisplayText(splitMacText(value("ma:")));
    config.host = value("sh:");
    config.account = value("ac:");
    const qint16 modeCode = integerValue(value("om:"));
    // A positive code that is no known mode is still kept as its character; modeFromLetter() in
    // shownForm() then selects nothing.
    config.mode = modeCode > 0 ? QString(QChar(ushort(modeCode))) : QString();
    config.resolvedHost = value("si:");
    config.stackVersion = value("sv:");
    config.applicationVersion = value("av:");
    return config;
}

ConfigForm shownForm(const ConfigSnapshot &snapshot, const BoxLengths &lengths)
{
    ConfigForm form;
    form.name = boxText(snapshot.name, lengths.name, &form.cut.name);
    form.port = boxText(snapshot.port, lengths.port, &form.cut.port);
    form.host = boxText(snapshot.host, lengths.host, &form.cut.host);
    form.account = boxText(snapshot.account, lengths.account, &form.cut.account);
    form.mode = modeFromLetter(snapshot.mode);
    form.dhcp = dhcpActive(snapshot.dhcpFlags);
    for (const AddressGroup &group : addressGroups) {
        for (std::size_t i = 0; i < 4; ++i) {
            (form.*group.boxes)[i] = boxText(
                QString::number((snapshot.*group.octets)[i]), lengths.octet, &(form.cut.*group.cut)[i]);
        }
    }
    return form;
}

QList<UpdateStep> planUpdate(const ConfigForm &form, const ConfigSnapshot &snapshot, const QString &deviceName)
{
    using DeviceProtocol::queryValue;
    QList<UpdateStep> steps;
    const CutBoxes &cut = form.cut;
    // The cut test keeps a shortened name from being sent: 20 characters read and 14 shown would
    // otherwise count as a change. The comparison ignores case and outer blanks, so a change in
    // those alone sends nothing.
    if (!uneditedCut(cut.name, form.name) && lowerTrimmed(form.name) != lowerTrimmed(deviceName))
        steps.append({ UpdateStep::Name,
            QStringLiteral("?ld=") + queryValue(TextRules::trimBlanks(form.name)), true });
    if (!uneditedCut(cut.host, form.host) && lowerTrimmed(form.host) != lowerTrimmed(snapshot.host))
        steps.append(
            { UpdateStep::Host, QStringLiteral("?ls=") + queryValue(lowerTrimmed(form.host)), false });
    if (!uneditedCut(cut.account, form.account) && snapshot.account != form.account) {
        steps.append({ UpdateStep::Account,
            QStringLiteral("?li=") + queryValue(TextRules::trimBlanks(form.account)), false });
    }
    const QString letter = form.mode ? modeLetter(*form.mode) : QString();
    // No mode selected means no step. Otherwise the letter travels as its decimal character code,
    // so Local gives "?k8F=76".
    if (!letter.isEmpty() && letter != snapshot.mode)
        steps.append({UpdateStep::Mode, QStringLiteral("?k8F=") + QString::number(letter.at(0).unicode()), true});

    QStringList pairs;
    for (const AddressGroup &group : addressGroups) {
        const ConfigSnapshot::Octets values = formOctets(form, group, snapshot);
        if (values == snapshot.*group.octets)
            continue;
        for (std::size_t i = 0; i < 4; ++i)
            pairs << QLatin1String(group.keys[i]) + QLatin1Char('=') + QString::number(values[i]);
    }
    if (!pairs.isEmpty())
        steps.append({UpdateStep::Addresses, QStringLiteral("?") + pairs.join(QLatin1Char('&')), true});

    const QString port = lowerTrimmed(form.port);
    if (!uneditedCut(cut.port, form.port) && port != snapshot.port)
        steps.append({ UpdateStep::Port, QStringLiteral("?lh=") + queryValue(port), true });
    // toggledDhcpFlags() may be used only under this condition, as it flips the bit without
    // looking at it.
    if (dhcpActive(snapshot.dhcpFlags) != form.dhcp) {
        steps.append({UpdateStep::Dhcp,
                      QStringLiteral("?k16=") + QString::number(toggledDhcpFlags(form, snapshot.dhcpFlags)), true});
    }
    return steps;
}

// Works the new values out again from form, not from step.query, so the form has to be the one the
// step was planned from. A Dhcp step must be applied once: a second time would add or subtract 1
// again.
void applyUpdateStep(const UpdateStep &step, const ConfigForm &form, ConfigSnapshot &snapshot,
                     DeviceSession &session)
{
    switch (step.kind) {
    case UpdateStep::Name:
        session.deviceName = lowerTrimmed(form.name);
        break;
    case UpdateStep::Host:
        break;
    case UpdateStep::Account:
        snapshot.account = TextRules::trimBlanks(form.account);
        break;
    case UpdateStep::Mode: {
        const QString letter = form.mode ? modeLetter(*form.mode) : QString();
        if (!letter.isEmpty())
            snapshot.mode = QString::number(letter.at(0).unicode());
        break;
    }
    case UpdateStep::Addresses:
        // Runs over all four groups, changed or not; one without a change gets back the octets it
        // had.
        for (const AddressGroup &group : addressGroups)
            snapshot.*group.octets = formOctets(form, group, snapshot);
        break;
    case UpdateStep::Port:
        break;
    case UpdateStep::Dhcp:
        // The same calculation as in planUpdate(), so from the same flags the kept word equals the
        // one sent. The text has to follow, because ConfigPrintout::page() takes the DHCP status
        // from dhcpText.
        snapshot.dhcpFlags = toggledDhcpFlags(form, snapshot.dhcpFlags);
        snapshot.dhcpText = QString::number(snapshot.dhcpFlags);
        break;
    }
}

} // namespace ConfigRules
