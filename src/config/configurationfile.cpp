/*
 * Turns a configuration snapshot into indented JSON and back, and makes up names for the resulting
 * files. fromRead gathers the session's listing and the snapshot into one value, write hands its
 * toJson text over to be stored as a whole, and read takes in a bounded amount of text and passes
 * it to parse. Both directions share the tables modeNames and addressFields, so a key written by
 * toJson is the key parse looks for. parse fetches its values through a Reader, which carries on
 * after a bad value and remembers the first one; the caller's object is assigned once everything
 * has passed.
 */
#include "config/configurationfile.h"

#include "common/datafile.h"
#include "common/dottedquad.h"
#include "config/configmessages.h"
#include "config/configrules.h"
#include "state/devicesession.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

// toJson writes this text and parse compares it exactly, case included, so a changed value makes
// parse refuse the files already written.
const QString ConfigurationFile::format = QStringLiteral("verdaline-configuration");

namespace {

// The names of the operating modes, in the order of OperatingMode.
const std::array<QString, 3> modeNames { QStringLiteral("local"), QStringLiteral("poll"),
    QStringLiteral("direct") };

// The snapshot's mode: a letter as read, or the character code an update
// leaves there.
std::optional<OperatingMode> modeOf(const QString &mode)
{
    // The letter form is tried first, and the character code only when that gives nothing. If
    // neither fits, the result is empty and toJson writes null for the mode.
    const std::optional<OperatingMode> letter = ConfigRules::modeFromLetter(mode);
    if (letter)
        return letter;
    return ConfigRules::modeFromCode(mode);
}

// Prints the four numbers as they stand, without a range check. parse uses it as well, so that an
// address text and its octets agree.
QString dottedText(const ConfigSnapshot::Octets &octets)
{
    return QStringLiteral("%1.%2.%3.%4").arg(octets[0]).arg(octets[1]).arg(octets[2]).arg(octets[3]);
}

// A dotted quad (common/dottedquad.h), nothing else.
bool parseDotted(const QString &text, ConfigSnapshot::Octets *octets)
{
    // When the text is refused, *octets keeps what it held before.
    const std::optional<quint32> address = DottedQuad::read(text);
    if (!address)
        return false;
    for (int i = 0; i < 4; ++i)
        (*octets)[std::size_t(i)] = qint16((*address >> (24 - 8 * i)) & 0xFFu);
    return true;
}

// Ties a JSON key to the two snapshot members that hold the address, its text and its octets.
// Member pointers let toJson and parse loop over one table instead of naming the four addresses
// twice.
struct AddressField
{
    const char *name;
    QString ConfigSnapshot::*text;
    ConfigSnapshot::Octets ConfigSnapshot::*octets;
};

// The names are keys of the stored format: after renaming one, parse would report it as missing in
// files written before.
const std::array<AddressField, 4> addressFields { {
    { "staticAddress", &ConfigSnapshot::ipText, &ConfigSnapshot::ip },
    { "netmask", &ConfigSnapshot::maskText, &ConfigSnapshot::mask },
    { "gateway", &ConfigSnapshot::gatewayText, &ConfigSnapshot::gateway },
    { "dns", &ConfigSnapshot::dnsText, &ConfigSnapshot::dns },
} };

// Reads the values of one object, remembering the first that is missing or
// of the wrong kind.
class Reader
{
    // The messages' context is the file's, also for the translation tools.
    Q_DECLARE_TR_FUNCTIONS(ConfigurationFile)

public:
    // The object name serves the messages only; it becomes the first half of a key such as
    // "configuration.dhcp".
    Reader(const QJsonObject &object, const QString &objectName)
        : m_object(object)
        , m_objectName(objectName)
    {
    }

    // A value of the wrong kind gives an empty text and sets the failure, so the caller may go on
    // reading and must look at failure() before using anything. An empty string in the file is
    // accepted.
    QString text(const char *name)
    {
        const QJsonValue value = m_object.value(QLatin1String(name));
        if (!value.isString())
            fail(name, tr("text"));
        return value.toString();
    }

    bool boolean(const char *name)
    {
        // There is no conversion from other kinds: 1 or "true" is refused like a missing key.
        const QJsonValue value = m_object.value(QLatin1String(name));
        if (!value.isBool())
            fail(name, tr("true or false"));
        return value.toBool();
    }

    // A whole number from 0 to 65535.
    qint32 port(const char *name)
    {
        const QJsonValue value = m_object.value(QLatin1String(name));
        // The default of -1 sends a missing or non-numeric value into the range test below.
        const double number = value.toDouble(-1);
        // The range is tested before the cast, because converting a double that does not fit into
        // qint32 is undefined. The last comparison refuses fractions: 80.5 becomes 80, which
        // differs from 80.5.
        if (!value.isDouble() || number < 0 || number > 65535 || number != qint32(number)) {
            fail(name, tr("a port number"));
            return 0;
        }
        return qint32(number);
    }

    using Octets = ConfigSnapshot::Octets;
    Octets address(const char *name)
    {
        ConfigSnapshot::Octets octets {};
        const QJsonValue value = m_object.value(QLatin1String(name));
        if (!value.isString() || !parseDotted(value.toString(), &octets))
            fail(name, tr("an address such as 192.168.1.20"));
        return octets;
    }

    // Nothing for null (no mode set).
    std::optional<OperatingMode> mode(const char *name)
    {
        // A missing key gives an undefined value, not null, so it falls through to fail(). Only an
        // explicit null means that no mode is set.
        const QJsonValue value = m_object.value(QLatin1String(name));
        if (value.isNull())
            return std::nullopt;
        // The position in modeNames becomes the enum value, so the two orders must stay the same;
        // "poll" at index 1 gives OperatingMode(1).
        for (std::size_t i = 0; i < modeNames.size(); ++i) {
            if (value.isString() && value.toString() == modeNames[i])
                return OperatingMode(i);
        }
        fail(name, tr("\"local\", \"poll\" or \"direct\""));
        return std::nullopt;
    }

    // Empty as long as all values read so far were good.
    const QString &failure() const { return m_failure; }

private:
    void fail(const char *name, const QString &expected)
    {
        // Later failures are dropped, so the message names the first bad value in the order in
        // which parse reads them.
        if (!m_failure.isEmpty())
            return;
        const QString key = m_objectName + QLatin1Char('.') + QLatin1String(name);
        if (!m_object.contains(QLatin1String(name)))
            m_failure = tr("\"%1\" is missing").arg(key);
        else
            m_failure = tr("\"%1\" is not %2").arg(key, expected);
    }

    QJsonObject m_object;
    QString m_objectName;
    QString m_failure;
};

// A parse error at the end of the text: the file stops in the middle.
bool endsEarly(const QByteArray &text, const QJsonParseError &error)
{
    // Trailing white space is left out of the length, since an editor may have added a line end
    // after the cut. For an opening brace, "a": 1 and a newline, 8 bytes in all, end is 7, and an
    // error at offset 7 or beyond counts as cut short.
    qsizetype end = text.size();
    while (end > 0 && QChar::isSpace(uchar(text.at(end - 1))))
        --end;
    return error.offset >= end;
}

} // namespace

ConfigurationFile ConfigurationFile::fromRead(
    const DeviceSession &session, const ConfigSnapshot &config, const QDateTime &saved)
{
    ConfigurationFile file;
    // The values are given by position, in the order name, type, address, port, MAC. The MAC comes
    // from the snapshot, the other four from the session.
    file.controller
        = { session.deviceName, session.deviceType, session.deviceIp, session.devicePort, config.macText };
    file.saved = saved.toUTC();
    file.configuration = config;
    return file;
}

QByteArray ConfigurationFile::toJson() const
{
    const ConfigSnapshot &c = configuration;
    const QJsonObject controllerObject {
        { QStringLiteral("name"), controller.name },
        { QStringLiteral("type"), controller.type },
        { QStringLiteral("address"), controller.address },
        { QStringLiteral("port"), controller.port },
        { QStringLiteral("mac"), c.macText },
    };
    // A mode that modeOf cannot interpret is written as null, the same as one that was never set.
    const std::optional<OperatingMode> mode = modeOf(c.mode);
    QJsonObject configurationObject {
        { QStringLiteral("deviceName"), c.name },
        { QStringLiteral("operatingMode"),
            mode ? QJsonValue(modeNames[std::size_t(*mode)]) : QJsonValue(QJsonValue::Null) },
        { QStringLiteral("schedulingHost"), c.host },
        { QStringLiteral("account"), c.account },
        { QStringLiteral("dhcp"), ConfigRules::dhcpActive(c.dhcpFlags) },
        { QStringLiteral("httpPort"), ConfigRules::integerValue(c.port) },
        { QStringLiteral("stackVersion"), c.stackVersion },
        { QStringLiteral("applicationVersion"), c.applicationVersion },
    };
    // The addresses are written from the octets, not from the snapshot's texts, so the file holds
    // the plain dotted form whatever the texts look like.
    for (const AddressField &field : addressFields)
        configurationObject.insert(QLatin1String(field.name), dottedText(c.*field.octets));
    // QJsonObject keeps its keys sorted, so the order here does not decide the order in the file.
    // Qt::ISODate writes the time in whole seconds, with a Z because it is UTC.
    const QJsonObject top {
        { QStringLiteral("format"), format },
        { QStringLiteral("version"), version },
        { QStringLiteral("saved"), saved.toUTC().toString(Qt::ISODate) },
        { QStringLiteral("controller"), controllerObject },
        { QStringLiteral("configuration"), configurationObject },
    };
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

// The tests go from the text as a whole down to single values, so that the reason names the
// broadest problem: empty, not JSON, another format, another version, then the values.
bool ConfigurationFile::parse(const QByteArray &text, ConfigurationFile *file, QString *reason)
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
    // object() gives an empty object when the document is an array, so the line below can ask for
    // the format in either case.
    const QJsonObject top = document.object();
    if (!document.isObject() || top.value(QStringLiteral("format")).toString() != format) {
        *reason = tr("it is not a Verdaline configuration file");
        return false;
    }
    const QJsonValue versionValue = top.value(QStringLiteral("version"));
    const double fileVersion = versionValue.toDouble(-1);
    // Refuses a missing version, a text such as "1", a fraction such as 1.5, and 0. With the newer
    // versions refused next, exactly version 1 gets through.
    if (!versionValue.isDouble() || fileVersion != qint64(fileVersion) || fileVersion < 1) {
        *reason = tr("it has no valid version number");
        return false;
    }
    if (fileVersion > version) {
        *reason = tr("it was saved by a newer program (file version %1; this program reads version %2)")
                      .arg(qint64(fileVersion))
                      .arg(version);
        return false;
    }

    // Filled step by step and copied to *file at the very end, so a refused text leaves the
    // caller's object as it was.
    ConfigurationFile read;
    const QJsonValue savedValue = top.value(QStringLiteral("saved"));
    read.saved = QDateTime::fromString(savedValue.toString(), Qt::ISODate);
    if (!savedValue.isString() || !read.saved.isValid()) {
        *reason = tr("\"saved\" is not a date and time");
        return false;
    }
    // A time with an offset is accepted and converted: 2026-12-12T11:00:00+02:00 becomes 09:00
    // UTC. Without an offset or Z, Qt takes it as local time.
    read.saved = read.saved.toUTC();
    // Tested before the Readers are made, so that an absent object is reported itself and not as
    // its first value.
    for (const char *name : { "controller", "configuration" }) {
        if (!top.value(QLatin1String(name)).isObject()) {
            *reason = tr("\"%1\" is missing").arg(QLatin1String(name));
            return false;
        }
    }

    Reader controller(top.value(QStringLiteral("controller")).toObject(), QStringLiteral("controller"));
    read.controller.name = controller.text("name");
    read.controller.type = controller.text("type");
    read.controller.address = controller.text("address");
    read.controller.port = controller.port("port");
    ConfigSnapshot &c = read.configuration;
    // The MAC is stored under "controller" in the file but belongs to the snapshot, so it is put
    // in both places.
    c.macText = controller.text("mac");
    read.controller.mac = c.macText;
    // One test after the reads is enough, because the Reader keeps its first failure. It comes
    // before the second Reader, so problems in "controller" are told first.
    if (!controller.failure().isEmpty()) {
        *reason = controller.failure();
        return false;
    }

    Reader values(top.value(QStringLiteral("configuration")).toObject(), QStringLiteral("configuration"));
    c.name = values.text("deviceName");
    const std::optional<OperatingMode> mode = values.mode("operatingMode");
    // No mode becomes an empty text. A set mode goes back to its letter, the form modeOf tries
    // first.
    c.mode = mode ? ConfigRules::modeLetter(*mode) : QString();
    c.host = values.text("schedulingHost");
    c.account = values.text("account");
    // The flags hold nothing but 0 or 1 here, and dhcpText is derived from them so that the two
    // match.
    c.dhcpFlags = values.boolean("dhcp") ? 1 : 0;
    c.dhcpText = QString::number(c.dhcpFlags);
    c.port = QString::number(values.port("httpPort"));
    for (const AddressField &field : addressFields) {
        c.*field.octets = values.address(field.name);
        c.*field.text = dottedText(c.*field.octets);
    }
    c.stackVersion = values.text("stackVersion");
    c.applicationVersion = values.text("applicationVersion");
    if (!values.failure().isEmpty()) {
        *reason = values.failure();
        return false;
    }
    *file = read;
    return true;
}

bool ConfigurationFile::read(const QString &path, ConfigurationFile *file, QString *message)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        *message = ConfigMessages::fileNotRead(path, in.errorString());
        return false;
    }
    // Read one byte past the bound, so that a file whose size is not known in
    // advance is caught as well.
    if (in.size() > maxFileBytes) {
        *message = ConfigMessages::fileNotRead(path, tr("it is too large for a configuration file"));
        return false;
    }
    const QByteArray text = in.read(maxFileBytes + 1);
    // Exactly 65536 bytes are still accepted; the one extra byte asked for above is what shows
    // that there is more.
    if (text.size() > maxFileBytes) {
        *message = ConfigMessages::fileNotRead(path, tr("it is too large for a configuration file"));
        return false;
    }
    QString reason;
    // parse gives the bare reason; the message with the path is put together here.
    if (!parse(text, file, &reason)) {
        *message = ConfigMessages::fileNotRead(path, reason);
        return false;
    }
    return true;
}

bool ConfigurationFile::write(const QString &path, QString *message) const
{
    QString reason;
    // The whole text exists in memory before anything is written.
    if (!DataFile::writeWhole(path, toJson(), &reason)) {
        *message = ConfigMessages::fileNotWritten(path, reason);
        return false;
    }
    return true;
}

QString ConfigurationFile::displayName() const
{
    // The order is the preference. A name made of blanks counts as none, and the result is empty
    // when all three are blank.
    for (const QString &name : { configuration.name, controller.name, controller.address }) {
        if (!name.trimmed().isEmpty())
            return name.trimmed();
    }
    return QString();
}

QString ConfigurationFile::datedFileName(const QDate &date) const
{
    // The extension is added after the cleaning, so the cut to 120 characters cannot remove it.
    // Without any name the leading blank is trimmed away and the date alone remains.
    return safeFileName(displayName() + QLatin1Char(' ') + date.toString(Qt::ISODate))
        + QStringLiteral(".json");
}

QString ConfigurationFile::addressedFileName() const
{
    return safeFileName(displayName() + QLatin1Char(' ') + controller.address) + QStringLiteral(".json");
}

// The steps depend on their order: replace, trim, leading dots, cut, trailing dots and blanks.
// "..Boiler: 1/2 " becomes "__Boiler_ 1_2".
QString ConfigurationFile::safeFileName(const QString &text)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString name;
    name.reserve(text.size());
    for (const QChar c : text) {
        const bool control
            = c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control;
        name += (control || forbidden.contains(c)) ? QLatin1Char('_') : c;
    }
    // Trimmed before the dots are looked at, so that a dot behind leading blanks is found too: "
    // .x" becomes "_x".
    name = name.trimmed();
    for (qsizetype i = 0; i < name.size() && name.at(i) == QLatin1Char('.'); ++i)
        name[i] = QLatin1Char('_');
    // Index 119 is the last unit kept. If it is the first half of a surrogate pair, its second
    // half would be cut off, so the name ends one unit earlier.
    if (name.size() > 120)
        name.truncate(name.at(119).isHighSurrogate() ? 119 : 120);
    // Runs after the cut, which can leave a dot or a blank at the new end.
    while (!name.isEmpty() && (name.back() == QLatin1Char('.') || name.back().isSpace()))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("controller") : name;
}
