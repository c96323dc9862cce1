/*
 * Parsing runs once over the raw query and collects items while noting the first problem met; it
 * does not stop there, so a caller must check problem() before relying on the items. Lookups scan
 * the list and return the first match.
 */
#include "simquery.h"

namespace {

bool isKeyChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

SimQuery SimQuery::parse(const QByteArray &rawQuery)
{
    SimQuery q;
    if (rawQuery.isEmpty())
        return q;
    for (const QByteArray &part : rawQuery.split('&')) {
        if (part.isEmpty())
            continue; // "a&&b" or a trailing "&"
        Item item;
        // Only the first "=" splits: "a=b=c" gives key a with value b=c. "a" and "a=" both have an
        // empty value, and hasValue tells them apart.
        const int eq = part.indexOf('=');
        item.key = eq < 0 ? part : part.left(eq);
        item.hasValue = eq >= 0;
        const QByteArray raw = eq < 0 ? QByteArray() : part.mid(eq + 1);
        // Decoding follows the split, so "%26" stays inside its value, and the checks below see
        // decoded bytes.
        item.value = QByteArray::fromPercentEncoding(raw);
        if (q.m_problem.isEmpty()) {
            bool keyOk = !item.key.isEmpty() && item.key.size() <= 8;
            for (char c : item.key)
                keyOk = keyOk && isKeyChar(c);
            if (!keyOk)
                q.m_problem = QStringLiteral("bad key");
            else if (q.has(item.key.constData()))
                q.m_problem = QStringLiteral("repeated key ") + QString::fromLatin1(item.key);
            else if (item.value.size() > maxValueLength)
                q.m_problem = QStringLiteral("value too long for ") + QString::fromLatin1(item.key);
            else {
                for (char c : item.value) {
                    // Without the cast, bytes from 0x80 up could compare as negative.
                    if (uchar(c) < 0x20 || uchar(c) >= 0x7f) {
                        q.m_problem = QStringLiteral("bad character in ") + QString::fromLatin1(item.key);
                        break;
                    }
                }
            }
        }
        if (q.m_items.size() < 64)
            q.m_items.append(item);
        else if (q.m_problem.isEmpty())
            q.m_problem = QStringLiteral("too many parameters");
    }
    return q;
}

bool SimQuery::has(const char *key) const
{
    for (const Item &i : m_items) {
        if (i.key == key)
            return true;
    }
    return false;
}

QByteArray SimQuery::value(const char *key) const
{
    for (const Item &i : m_items) {
        if (i.key == key)
            return i.value;
    }
    return QByteArray();
}
