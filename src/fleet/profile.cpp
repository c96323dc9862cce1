/*
 * Holds a set of optional controller settings, compares them with a configuration that was read,
 * and stores them as JSON. Three of the fields are addresses and share code through pointers to
 * members; host, account and mode have cases of their own. form() lays the held settings over a
 * configuration and plan() turns the result into update steps. read() limits the size of the file
 * and hands its bytes to parse(), which fills the caller's profile only after the checks have
 * passed. toJson() writes the same keys and value texts that parse() accepts.
 */
#include "fleet/profile.h"

#include "common/datafile.h"
#include "common/dottedquad.h"
#include "common/textrules.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

// Written by toJson() and required by parse(), so changing it makes existing profile files
// unreadable.
const QString Profile::format = QStringLiteral("verdaline-profile");

namespace {

// The names of the operating modes, in the order of OperatingMode, as a
// configuration file writes them.
const std::array<QString, 3> modeNames { QStringLiteral("local"), QStringLiteral("poll"),
    QStringLiteral("direct") };

using Octets = ConfigSnapshot::Octets;

QString dottedText(const Octets &octets)
{
    return QStringLiteral("%1.%2.%3.%4").arg(octets[0]).arg(octets[1]).arg(octets[2]).arg(octets[3]);
}

// Gives null for fields that are not addresses. The callers dereference the result without a test,
// so they must have dealt with SchedulingHost, Account and Mode first.
std::optional<Octets> Profile::*addressMember(Profile::Field field)
{
    switch (field) {
    case Profile::Netmask: return &Profile::netmask;
    case Profile::Gateway: return &Profile::gateway;
    case Profile::Dns: return &Profile::dns;
    default: return nullptr;
    }
}

// Whatever is not Netmask or Gateway yields the DNS address, so call this for address fields only.
// formBoxes() has the same rule.
const Octets &liveOctets(Profile::Field field, const ConfigSnapshot &c)
{
    switch (field) {
    case Profile::Netmask: return c.mask;
    case Profile::Gateway: return c.gateway;
    default: return c.dns;
    }
}

std::array<QString, 4> ConfigRules::ConfigForm::*formBoxes(Profile::Field field)
{
    switch (field) {
    case Profile::Netmask: return &ConfigRules::ConfigForm::mask;
    case Profile::Gateway: return &ConfigRules::ConfigForm::gateway;
    default: return &ConfigRules::ConfigForm::dns;
    }
}

// The snapshot's mode: a letter as read, or the character code an update
// leaves there.
std::optional<OperatingMode> modeOf(const QString &mode)
{
    // A letter takes precedence over a code. When neither fits, the result is empty; valueText()
    // then shows no text and matches() reports a difference.
    const std::optional<OperatingMode> letter = ConfigRules::modeFromLetter(mode);
    return letter ? letter : ConfigRules::modeFromCode(mode);
}

// The settings a profile refuses, and why.
QString refusedReason(const QString &key)
{
    if (key == QLatin1String("deviceName"))
        return Profile::tr("\"deviceName\" cannot be part of a profile: each controller needs a name of its own");
    if (key == QLatin1String("staticAddress"))
        return Profile::tr("\"staticAddress\" cannot be part of a profile: each controller needs an address "
                           "of its own, and a wrong one takes it off the network");
    if (key == QLatin1String("httpPort"))
        return Profile::tr("\"httpPort\" cannot be part of a profile: a port the program does not expect "
                           "takes the controller out of its reach");
    if (key == QLatin1String("dhcp"))
        return Profile::tr("\"dhcp\" cannot be part of a profile: turning it on or off can take the "
                           "controller off the network");
    // An empty text means that the key is not refused. The key may still be unknown, which parse()
    // tests separately.
    return QString();
}

// Reads one value of the profile with the rules and the messages of a
// configuration file, remembering the first that is of the wrong kind.
class Reader
{
    // A value is refused with the configuration file's own words.
    Q_DECLARE_TR_FUNCTIONS(ConfigurationFile)

public:
    explicit Reader(const QJsonObject &object)
        : m_object(object)
    {
    }

    QString text(const QString &name)
    {
        const QJsonValue value = m_object.value(name);
        if (!value.isString())
            fail(name, tr("text"));
        return value.toString();
    }

    Octets address(const QString &name)
    {
        Octets octets {};
        const QJsonValue value = m_object.value(name);
        // A value that is not a string is treated like a malformed address, without trying to
        // convert it.
        const std::optional<quint32> read
            = value.isString() ? DottedQuad::read(value.toString()) : std::optional<quint32>();
        if (!read) {
            fail(name, tr("an address such as 192.168.1.20"));
            return octets;
        }
        for (int i = 0; i < 4; ++i)
            octets[std::size_t(i)] = qint16((*read >> (24 - 8 * i)) & 0xFFu);
        return octets;
    }

    // A profile sets a mode; null (no mode) is not one.
    OperatingMode mode(const QString &name)
    {
        const QJsonValue value = m_object.value(name);
        // The position in modeNames is the mode's number, so "poll" at index 1 becomes
        // OperatingMode(1). The comparison is exact: "Poll" is refused.
        for (std::size_t i = 0; i < modeNames.size(); ++i) {
            if (value.isString() && value.toString() == modeNames[i])
                return OperatingMode(i);
        }
        fail(name, tr("\"local\", \"poll\" or \"direct\""));
        return OperatingMode::Local;
    }

    const QString &failure() const { return m_failure; }

private:
    void fail(const QString &name, const QString &expected)
    {
        // Keeps the first failure only. QJsonObject lists its keys in sorted order, so with a bad
        // "account" and a bad "gateway" the message names "account".
        if (m_failure.isEmpty())
            m_failure = tr("\"%1\" is not %2").arg(name, expected);
    }

    QJsonObject m_object;
    QString m_failure;
};

// Tells a truncated file from malformed JSON by where the parser stopped, leaving out blanks at
// the end. For 6 bytes of which the last is a space, end becomes 5: an error at offset 5 or later
// means cut short, one at offset 2 means bad JSON.
bool endsEarly(const QByteArray &text, const QJsonParseError &error)
{
    qsizetype end = text.size();
    // The cast to uchar keeps bytes above 127 from becoming negative character values.
    while (end > 0 && QChar::isSpace(uchar(text.at(end - 1))))
        --end;
    return error.offset >= end;
}

QString lowerTrimmed(const QString &text)
{
    return TextRules::trimBlanks(text).toLower();
}

} // namespace

// This order is the one in which fields(), differences() and fieldOf() go through the settings. A
// field missing here would be neither written nor recognised when reading.
QList<Profile::Field> Profile::allFields()
{
    return { SchedulingHost, Account, Mode, Netmask, Gateway, Dns };
}

// These names are the keys in the file, and fieldOf() searches them in reverse, so they must be
// distinct and stay as they are for stored profiles to load.
QString Profile::key(Field field)
{
    switch (field) {
    case SchedulingHost: return QStringLiteral("schedulingHost");
    case Account: return QStringLiteral("account");
    case Mode: return QStringLiteral("operatingMode");
    case Netmask: return QStringLiteral("netmask");
    case Gateway: return QStringLiteral("gateway");
    case Dns: return QStringLiteral("dns");
    }
    return QString();
}

std::optional<Profile::Field> Profile::fieldOf(const QString &name)
{
    for (Field field : allFields()) {
        if (key(field) == name)
            return field;
    }
    return std::nullopt;
}

bool Profile::has(Field field) const
{
    switch (field) {
    case SchedulingHost: return schedulingHost.has_value();
    case Account: return account.has_value();
    case Mode: return mode.has_value();
    // The default branch takes the field for an address. A new field of another kind needs its own
    // case here and in the other switches, or addressMember() returns null and is dereferenced.
    default: return (this->*addressMember(field)).has_value();
    }
}

QList<Profile::Field> Profile::fields() const
{
    QList<Field> held;
    for (Field field : allFields()) {
        if (has(field))
            held << field;
    }
    return held;
}

QString Profile::valueText(Field field) const
{
    // Guards the dereferences below, which need a value to be present.
    if (!has(field))
        return QString();
    switch (field) {
    case SchedulingHost: return *schedulingHost;
    case Account: return *account;
    case Mode: return modeNames[std::size_t(*mode)];
    default: return dottedText(*(this->*addressMember(field)));
    }
}

QString Profile::valueText(Field field, const ConfigSnapshot &configuration)
{
    switch (field) {
    case SchedulingHost: return configuration.host;
    case Account: return configuration.account;
    case Mode: {
        const std::optional<OperatingMode> live = modeOf(configuration.mode);
        return live ? modeNames[std::size_t(*live)] : QString();
    }
    default: return dottedText(liveOctets(field, configuration));
    }
}

bool Profile::matches(Field field, const ConfigSnapshot &configuration) const
{
    // A setting the profile does not hold cannot differ, so it counts as matching.
    if (!has(field))
        return true;
    switch (field) {
    // Case and surrounding blanks are ignored on both sides: "Host1 " matches "host1".
    case SchedulingHost: return lowerTrimmed(*schedulingHost) == lowerTrimmed(configuration.host);
    // Only the profile's side is trimmed, and case matters: " abc " matches a live "abc", while
    // "ABC" does not.
    case Account: return TextRules::trimBlanks(*account) == configuration.account;
    // Compares two optionals. The profile's mode is set at this point, so a live mode that cannot
    // be recognised is unequal and counts as a difference.
    case Mode: return modeOf(configuration.mode) == mode;
    default: return *(this->*addressMember(field)) == liveOctets(field, configuration);
    }
}

QList<Profile::Field> Profile::differences(const ConfigSnapshot &configuration) const
{
    QList<Field> differ;
    for (Field field : fields()) {
        if (!matches(field, configuration))
            differ << field;
    }
    return differ;
}

// Copies the picked fields and leaves the others unset. A picked mode that modeOf() cannot
// recognise stays unset too, so the profile can hold fewer fields than were picked.
Profile Profile::fromConfiguration(const ConfigSnapshot &configuration, const QList<Field> &picked)
{
    Profile profile;
    for (Field field : picked) {
        switch (field) {
        case SchedulingHost: profile.schedulingHost = configuration.host; break;
        case Account: profile.account = configuration.account; break;
        case Mode: profile.mode = modeOf(configuration.mode); break;
        default: profile.*addressMember(field) = liveOctets(field, configuration); break;
        }
    }
    return profile;
}

ConfigRules::ConfigForm Profile::form(const ConfigSnapshot &configuration) const
{
    // Boxes long enough for any value: nothing the profile types is cut.
    ConfigRules::ConfigForm form = ConfigRules::shownForm(configuration);
    // Fields the profile does not hold keep what shownForm() put there, so the form repeats the
    // controller's own values for them.
    if (schedulingHost)
        form.host = *schedulingHost;
    // Trimmed as in matches(), so the account typed here is the one that was compared.
    if (account)
        form.account = TextRules::trimBlanks(*account);
    if (mode)
        form.mode = *mode;
    for (Field field : { Netmask, Gateway, Dns }) {
        const std::optional<Octets> &octets = this->*addressMember(field);
        if (!octets)
            continue;
        for (std::size_t i = 0; i < 4; ++i)
            (form.*formBoxes(field))[i] = QString::number((*octets)[i]);
    }
    return form;
}

QList<ConfigRules::UpdateStep> Profile::plan(const ConfigSnapshot &configuration) const
{
    // The typed form is compared with the configuration it was built from, so the settings a
    // profile holds are what can set the two apart. Nothing is sent here; the caller gets the
    // steps.
    const ConfigRules::ConfigForm typed = form(configuration);
    // The name is never the profile's: the window's own name is left as read.
    return ConfigRules::planUpdate(typed, configuration, typed.name);
}

QByteArray Profile::toJson() const
{
    QJsonObject top { { QStringLiteral("format"), format }, { QStringLiteral("version"), version } };
    // Unset fields are left out instead of written as null, which parse() would refuse as a value
    // of the wrong kind.
    for (Field field : fields())
        top.insert(key(field), valueText(field));
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

// Checks run from the outside in: JSON, format, version, keys, then values. On failure *reason is
// set and *profile is left as it was.
bool Profile::parse(const QByteArray &text, Profile *profile, QString *reason)
{
    if (text.trimmed().isEmpty()) {
        *reason = tr("the file is empty");
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        *reason = endsEarly(text, error) ? tr("the file ends too early; it was cut short")
                                         : tr("it is not JSON (%1)").arg(error.errorString());
        return false;
    }
    const QJsonObject top = document.object();
    // A document that is not an object gives an empty object above, and a format that is not text
    // reads as an empty string.
    if (!document.isObject() || top.value(QStringLiteral("format")).toString() != format) {
        *reason = tr("it is not a Verdaline profile");
        return false;
    }
    const QJsonValue versionValue = top.value(QStringLiteral("version"));
    const double fileVersion = versionValue.toDouble(-1);
    // The version must be a whole number from 1 up. 1.5 fails because its integer part is 1, and 0
    // fails the lower bound; a missing or quoted version is not a number at all.
    if (!versionValue.isDouble() || fileVersion != qint64(fileVersion) || fileVersion < 1) {
        *reason = tr("it has no valid version number");
        return false;
    }
    // Tested before the keys, so a newer file with settings unknown here is reported as newer, not
    // as holding a wrong key. Lower versions go on to the same checks.
    if (fileVersion > version) {
        *reason = tr("it was saved by a newer program (profile version %1; this program reads version %2)")
                      .arg(qint64(fileVersion))
                      .arg(version);
        return false;
    }

    // What may not be in a profile is refused first, before any value.
    const QStringList keys = top.keys();
    for (const QString &name : keys) {
        const QString refused = refusedReason(name);
        if (!refused.isEmpty()) {
            *reason = refused;
            return false;
        }
    }
    // Unknown keys are an error, not ignored: a misspelt "gatway" would otherwise load as a
    // profile that silently lacks its gateway.
    for (const QString &name : keys) {
        if (name != QLatin1String("format") && name != QLatin1String("version") && !fieldOf(name)) {
            *reason = tr("\"%1\" is not a setting a profile can hold").arg(name);
            return false;
        }
    }

    // Values go into a local profile, so a bad value found halfway does not leave the caller with
    // a partly filled one.
    Profile read;
    Reader values(top);
    for (const QString &name : keys) {
        const std::optional<Field> field = fieldOf(name);
        // Only "format" and "version" get this far without a field, as the loop above has refused
        // the other unknown keys.
        if (!field)
            continue;
        switch (*field) {
        case SchedulingHost: read.schedulingHost = values.text(name); break;
        case Account: read.account = values.text(name); break;
        case Mode: read.mode = values.mode(name); break;
        default: read.*addressMember(*field) = values.address(name); break;
        }
    }
    if (!values.failure().isEmpty()) {
        *reason = values.failure();
        return false;
    }
    // Catches a file with nothing but its format and version, which would match any configuration
    // and plan no change of its own.
    if (read.fields().isEmpty()) {
        *reason = tr("it holds no setting");
        return false;
    }
    *profile = read;
    return true;
}

bool Profile::read(const QString &path, Profile *profile, QString *message)
{
    const auto notRead = [&path](const QString &reason) {
        return tr("The profile \"%1\" cannot be loaded: %2.").arg(path, reason);
    };
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        *message = notRead(in.errorString());
        return false;
    }
    // One byte past the bound, so that a file whose size is not known in
    // advance is caught as well.
    const QByteArray text = in.size() > maxFileBytes ? QByteArray() : in.read(maxFileBytes + 1);
    // The size is tested again along with the bytes read: a file with a known size was not read at
    // all, while one that gave no size shows itself by the extra byte.
    if (in.size() > maxFileBytes || text.size() > maxFileBytes) {
        *message = notRead(tr("it is too large for a profile"));
        return false;
    }
    QString reason;
    // parse() gives a bare reason, which notRead() puts into a sentence with the path. *message is
    // written only on failure.
    if (!parse(text, profile, &reason)) {
        *message = notRead(reason);
        return false;
    }
    return true;
}

bool Profile::write(const QString &path, QString *message) const
{
    QString reason;
    if (!DataFile::writeWhole(path, toJson(), &reason)) {
        *message = tr("The profile \"%1\" could not be saved: %2.").arg(path, reason);
        return false;
    }
    return true;
}
