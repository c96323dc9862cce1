#include "device/devicerecordset.h"

#include "common/textrules.h"

DeviceRecordSet::DeviceRecordSet(const QString &reply)
    : m_reply(reply)
    , m_blank(TextRules::trimBlanks(reply).isEmpty())
{
    const QLatin1StringView lineBreak("<br>");
    const qsizetype length = reply.size();
    // The records whose value has not met its "<br>" yet. A key ends in a
    // colon, so no "<br>" starts inside a key: a "<br>" ends every record
    // begun before it.
    qsizetype open = 0;
    for (qsizetype at = 0; at < length; ++at) {
        if (reply.at(at) == QLatin1Char('<') && QStringView(reply).sliced(at).startsWith(lineBreak)) {
            for (; open < m_records.size(); ++open)
                m_records[open].end = at;
        }
        if (at + 2 < length && reply.at(at + 2) == QLatin1Char(':')) {
            const QString key = reply.sliced(at, 3);
            if (!m_index.contains(key)) {
                m_index.insert(key, m_records.size());
                m_records.append(Record { key, at + 3, length });
            }
        }
    }
}

QString DeviceRecordSet::value(const QString &key) const
{
    const auto found = m_index.constFind(key);
    if (found == m_index.constEnd())
        return QString();
    const Record &record = m_records.at(*found);
    return TextRules::trimBlanks(m_reply.sliced(record.start, record.end - record.start));
}

QStringList DeviceRecordSet::keys() const
{
    QStringList keys;
    keys.reserve(m_records.size());
    for (const Record &record : m_records)
        keys.append(record.key);
    return keys;
}
