/*
 * Converts between a controller's reply, the row text of a list and the device entry behind that
 * row. readReply() cuts the fields out of a datagram and builds both row and entry, while
 * remoteRow() and remoteEntry() do so for a device the user entered. deviceFor() goes the other
 * way: it takes the kept entry if there is one and otherwise has parseRow() read the text back.
 * The row builders and parseRow() therefore depend on the same markers. Positions are 1-based,
 * with 0 for absent.
 */
#include "discovery/discovery.h"

#include "common/textrules.h"

#include <QCoreApplication>

namespace Discovery {

namespace {

// The row parse's messages. The rows themselves are not translated: the
// address, name and type are read back from them by these very markers.
QString noAddressMessage()
{
    return QCoreApplication::translate("Discovery", "Invalid IP Address");
}
QString badAddressMessage()
{
    return QCoreApplication::translate("Discovery", "Invalid IP Address Found");
}
QString noNameMessage()
{
    return QCoreApplication::translate("Discovery", "Invalid Response, No Device Name Found");
}
QString noTypeMessage()
{
    return QCoreApplication::translate("Discovery", "Invalid Response, No Device Type Found");
}

// 1-based position of the first occurrence, 0 when absent.
qsizetype position(const QString &text, const QString &key, qsizetype from = 1)
{
    // indexOf() gives -1 when nothing is found, which the added 1 turns into 0.
    return text.indexOf(key, from - 1) + 1;
}

// `count` characters from the 1-based position `start`; none for a count
// below one.
QString piece(const QString &text, qsizetype start, qsizetype count)
{
    return count > 0 ? text.mid(start - 1, count) : QString();
}

// The port text of a reply as a port: digits only, 1 to 65535; anything
// else gives 0, the port of a reply without a usable port.
qint32 portOf(const QString &text)
{
    // Five digits at most keep toInt() within range; 70000 still gets through to the check at the
    // end and gives 0.
    if (text.isEmpty() || text.size() > 5)
        return 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    const int value = text.toInt();
    return value <= 65535 ? value : 0;
}

} // namespace

std::optional<LocalReply> readReply(const QByteArray &payload, const QString &sourceAddress)
{
    if (payload.size() > maxReplyBytes)
        return std::nullopt;
    // Latin-1 maps each byte to one character, so no byte sequence can fail to convert.
    const QString text = QString::fromLatin1(payload);
    if (!text.contains(QLatin1String("obrin t=")))
        return std::nullopt;

    LocalReply reply;
    DeviceEntry &entry = reply.entry;
    entry.origin = DeviceEntry::Local;
    entry.ipAddress = sourceAddress;
    entry.hasName = false;
    entry.hasType = false;
    QString portText;

    // In "obrin t=A1 n=Lab p=80 a=1" the markers stand at t 7, n 12, p 18 and a 23. The type is
    // then 12 - 7 - 3 = 2 characters from position 9, "A1". The 3 covers the marker's two
    // characters and the one separator before the next marker.
    const qsizetype t = position(text, QStringLiteral("t="));
    const qsizetype n = position(text, QStringLiteral("n="));
    const qsizetype p = position(text, QStringLiteral("p="));
    const qsizetype a = position(text, QStringLiteral("a="));
    // A type needs at least one character. The name's test is looser: with p = n + 3 the name is
    // empty but counts as present.
    if (t > 0 && n > t + 3) {
        entry.type = piece(text, t + 2, n - t - 3);
        entry.hasType = true;
    }
    if (n > 0 && p > n + 2) {
        entry.name = piece(text, n + 2, p - n - 3);
        entry.hasName = true;
    }
    if (p > 0 && a > p + 2)
        portText = piece(text, p + 2, a - p - 3);
    entry.httpPort = portOf(portText);

    const QString namePart = entry.hasName ? QStringLiteral("Name: ") + entry.name : QStringLiteral("???");
    const QString typePart = entry.hasType ? QStringLiteral("Type: ") + entry.type : QStringLiteral("???");
    // The row shows the port text as it was received, while the entry holds the checked number:
    // "70000" stays in the row and is 0 in the entry.
    reply.row = namePart + QStringLiteral("  ") + typePart + QStringLiteral("  (") + sourceAddress
        + QLatin1Char(':') + portText + QStringLiteral(")") + QStringLiteral(" -- [Local]");
    // The row parse trims the name and type it reads; so does the entry.
    entry.name = TextRules::trimBlanks(entry.name);
    entry.type = TextRules::trimBlanks(entry.type);
    return reply;
}

QString localRow(const QByteArray &payload, const QString &sourceAddress)
{
    const std::optional<LocalReply> reply = readReply(payload, sourceAddress);
    return reply ? reply->row : QString();
}

QString remoteRow(const RemoteDevice &device)
{
    // One space stands before "Type:" here and two in a local row; parseRow() trims the name, so
    // it reads both.
    return QStringLiteral("Name: ") + device.name + QStringLiteral(" Type: ") + device.type + QStringLiteral("  (")
        + device.address() + QLatin1Char(':') + device.port + QStringLiteral(")") + QStringLiteral(" -- [Remote]");
}

DeviceEntry remoteEntry(const RemoteDevice &device)
{
    DeviceEntry entry;
    entry.origin = DeviceEntry::Remote;
    entry.name = TextRules::trimBlanks(device.name);
    entry.type = TextRules::trimBlanks(device.type);
    entry.ipAddress = TextRules::trimBlanks(device.address());
    entry.httpPort = qint32(TextRules::leadingInteger(device.port));
    return entry;
}

RemoteDevice remoteDeviceOf(const DeviceEntry &device)
{
    RemoteDevice remote;
    // value() gives an empty string for an index beyond the list, so an address with fewer than
    // four parts leaves the remaining octets empty.
    const QStringList parts = device.ipAddress.split(QLatin1Char('.'));
    remote.octet1 = parts.value(0);
    remote.octet2 = parts.value(1);
    remote.octet3 = parts.value(2);
    remote.octet4 = parts.value(3);
    remote.port = QString::number(device.httpPort);
    remote.name = device.hasName && !device.name.isEmpty() ? device.name : QStringLiteral("Remote");
    remote.type = device.hasType && !device.type.isEmpty() ? device.type : QStringLiteral("None");
    return remote;
}

bool parseRow(const QString &row, DeviceEntry *entry, QString *message)
{
    // The last "(" opens the address group, so a name such as "Lab (2)" does not mislead the
    // parse.
    const qsizetype l = row.lastIndexOf(QLatin1Char('(')) + 1;
    if (l == 0) {
        *message = noAddressMessage();
        return false;
    }
    const qsizetype r = position(row, QStringLiteral(")"), l + 1);
    const qsizetype c = position(row, QStringLiteral(":"), l + 1);
    // The colon must come before the closing bracket, or the lengths taken below would be wrong.
    if (r == 0 || c == 0 || c > r) {
        *message = badAddressMessage();
        return false;
    }
    // Name and type stand before the address group.
    const QString head = row.left(l - 1);
    const qsizetype m = position(head, QStringLiteral("Name: "));
    if (m == 0) {
        *message = noNameMessage();
        return false;
    }
    const qsizetype y = position(head, QStringLiteral("Type:"), m + 1);
    if (y == 0) {
        *message = noTypeMessage();
        return false;
    }

    // The entry is written only after all checks have passed, so a failed parse leaves it as it
    // was.
    entry->ipAddress = TextRules::trimBlanks(piece(row, l + 1, c - l - 1));
    entry->httpPort = qint32(TextRules::leadingInteger(piece(row, c + 1, r - c - 1)));
    // "Name: " and "Type: " are six characters each. In "Name: Lab Type: A1  (" m is 1, y is 11
    // and l is 21: four characters from 7 give "Lab ", four from 17 give "A1  ", and both are
    // trimmed.
    entry->name = TextRules::trimBlanks(piece(row, m + 6, y - m - 6));
    entry->type = TextRules::trimBlanks(piece(row, y + 6, l - y - 6));
    entry->origin = row.contains(QLatin1String("[Remote]")) ? DeviceEntry::Remote : DeviceEntry::Local;
    return true;
}

bool deviceFor(const QString &row, const DeviceEntry *kept, DeviceEntry *entry, QString *message)
{
    // The kept entry is preferred because row text can be ambiguous: a name that contains "Type:"
    // would be cut there by parseRow(). The two checks below give the messages the row parse uses
    // for a missing name or type.
    if (!kept)
        return parseRow(row, entry, message);
    if (!kept->hasName) {
        *message = noNameMessage();
        return false;
    }
    if (!kept->hasType) {
        *message = noTypeMessage();
        return false;
    }
    *entry = *kept;
    return true;
}

} // namespace Discovery
