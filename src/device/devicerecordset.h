#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A controller's reply of records ("key:value<br>"), read once, where the
// reply comes in: the rules and windows read the records from here and never
// go back to the reply text.
//
// A key is two characters and a colon ("un:"). The reading keeps the rules
// every reply has always been read by: a key is found where it first stands
// in the text, case-sensitive, wherever that is (inside another record's
// value too); its value runs from after the key to the next "<br>", or to
// the end of the text when there is none, and is trimmed of blanks. A key
// that stands more than once keeps the value of its first place; a missing
// key reads as an empty value. Any text is read without failing.
class DeviceRecordSet
{
public:
    DeviceRecordSet() = default;
    explicit DeviceRecordSet(const QString &reply);

    // The value of key, empty when the reply holds no such key.
    QString value(const QString &key) const;
    bool contains(const QString &key) const { return m_index.contains(key); }
    // The keys in the order of their first place in the reply.
    QStringList keys() const;
    // The reply was empty or blanks only: the controller did not answer.
    bool isBlank() const { return m_blank; }

private:
    struct Record
    {
        QString key;
        qsizetype start = 0; // of the value in m_reply, before trimming
        qsizetype end = 0;
    };

    // The values are pieces of the reply, cut out when they are read: a
    // reply of any length is read in one pass and kept once.
    QString m_reply;
    QList<Record> m_records;
    QHash<QString, qsizetype> m_index;
    bool m_blank = true;
};
