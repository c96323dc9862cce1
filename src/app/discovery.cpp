/*
 * Device rows are built here as display text, from a discovery datagram or a remote device, and
 * parsed back into entries. The row text is thus the data format between the two directions:
 * labels, brackets and the origin tag must change together. Positions are 1-based, with 0 meaning
 * absent.
 */
#include "app/discovery.h"

#include "common/textrules.h"

namespace Discovery {

namespace {

// 1-based position of the first occurrence, 0 when absent.
qsizetype position(const QString &text, const QString &key, qsizetype from = 1)
{
    return text.indexOf(key, from - 1) + 1;
}

// `count` characters from the 1-based position `start`; none for a count
// below one.
QString piece(const QString &text, qsizetype start, qsizetype count)
{
    return count > 0 ? text.mid(start - 1, count) : QString();
}

} // namespace

QString localRow(const QByteArray &payload, const QString &sourceAddress)
{
    const QString text = QString::fromLatin1(payload);
    if (!text.contains(QLatin1String("obrin t=")))
        return QString();

    QString namePart = QStringLiteral("???");
    QString typePart = QStringLiteral("???");
    QString portText;

    // The fields must come in the order t, n, p, a, each followed by one separator. In "obrin
    // t=VD8,n=Lab,p=80,a=1", t is 7 and n is 13, so the type is 13 - 7 - 3 = 3 characters from
    // position 9.
    const qsizetype t = position(text, QStringLiteral("t="));
    const qsizetype n = position(text, QStringLiteral("n="));
    const qsizetype p = position(text, QStringLiteral("p="));
    const qsizetype a = position(text, QStringLiteral("a="));
    if (t > 0 && n > t + 3)
        typePart = QStringLiteral("Type: ") + piece(text, t + 2, n - t - 3);
    if (n > 0 && p > n + 2)
        namePart = QStringLiteral("Name: ") + piece(text, n + 2, p - n - 3);
    if (p > 0 && a > p + 2)
        portText = piece(text, p + 2, a - p - 3);

    return namePart + QStringLiteral("  ") + typePart + QStringLiteral("  (") + sourceAddress + QLatin1Char(':')
        + portText + QStringLiteral(")") + QStringLiteral(" -- [Local]");
}

QString remoteRow(const RemoteDevice &device)
{
    return QStringLiteral("Name: ") + device.name + QStringLiteral(" Type: ") + device.type + QStringLiteral("  (")
        + device.address() + QLatin1Char(':') + device.port + QStringLiteral(")") + QStringLiteral(" -- [Remote]");
}

bool parseRow(const QString &row, DeviceEntry *entry, QString *message)
{
    // The last "(" is taken, so a name may contain one itself.
    const qsizetype l = row.lastIndexOf(QLatin1Char('(')) + 1;
    if (l == 0) {
        *message = QStringLiteral("Invalid IP Address");
        return false;
    }
    const qsizetype r = position(row, QStringLiteral(")"), l + 1);
    const qsizetype c = position(row, QStringLiteral(":"), l + 1);
    if (r == 0 || c == 0 || c > r) {
        *message = QStringLiteral("Invalid IP Address Found");
        return false;
    }
    // Name and type stand before the address group.
    const QString head = row.left(l - 1);
    const qsizetype m = position(head, QStringLiteral("Name: "));
    if (m == 0) {
        *message = QStringLiteral("Invalid Response, No Device Name Found");
        return false;
    }
    const qsizetype y = position(head, QStringLiteral("Type:"), m + 1);
    if (y == 0) {
        *message = QStringLiteral("Invalid Response, No Device Type Found");
        return false;
    }

    // The entry is written only after every check has passed, so a refused row leaves it
    // untouched.
    entry->ipAddress = TextRules::trimBlanks(piece(row, l + 1, c - l - 1));
    entry->httpPort = qint32(TextRules::leadingInteger(piece(row, c + 1, r - c - 1)));
    // In "Name: Lab  Type: VD8  (", m is 1 and y is 12, giving 5 characters from position 7: "Lab"
    // and two blanks, which are trimmed.
    entry->name = TextRules::trimBlanks(piece(row, m + 6, y - m - 6));
    entry->type = TextRules::trimBlanks(piece(row, y + 6, l - y - 6));
    entry->origin = row.contains(QLatin1String("[Remote]")) ? DeviceEntry::Remote : DeviceEntry::Local;
    return true;
}

} // namespace Discovery
