/*
 * Turns listed devices into plain records and writes those as CSV, JSON or aligned text. recordOf
 * settles the odd cases once: a missing name or type becomes empty and an unusable port becomes 0,
 * so the writers only test for a port above 0 and pick their own mark for none. The writers return
 * UTF-8 bytes and leave the output to the caller.
 */
#include "discovery/listexport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace ListExport {

QString csvField(const QString &value)
{
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"'))
        && !value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char('\n')))
        return value;
    QString quoted = value;
    // Doubled before the outer pair goes on, or that pair would be doubled too: 5" rack becomes
    // "5"" rack".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace {

    // A JSON string literal, quotes included.
    QByteArray jsonString(const QString &value)
    {
        // QJsonDocument writes whole arrays or objects, so the value goes through a one-element
        // array to get Qt's escaping. For Lab the compact form is ["Lab"], 7 bytes, of which the 5
        // between the brackets are kept.
        const QByteArray array = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
        return array.mid(1, array.size() - 2); // without the brackets
    }

    // What a terminal may be given: no control character reaches it.
    QString printable(const QString &value)
    {
        QString out = value;
        for (QChar &c : out) {
            // Covers line feeds, tabs and escape characters, and also invisible format characters
            // such as direction marks. Each gives one blank, so the length stays the same.
            if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
                c = QLatin1Char(' ');
        }
        return out;
    }

    QString portText(const Record &record, const QString &none)
    {
        return record.port > 0 ? QString::number(record.port) : none;
    }

} // namespace

Record recordOf(const Discovery::DeviceEntry &device)
{
    Record record;
    record.name = device.hasName ? device.name : QString();
    record.type = device.hasType ? device.type : QString();
    record.address = device.ipAddress;
    // A port outside 1 to 65535 becomes 0, the mark for no port: 70000 gives 0, 8089 stays.
    record.port = device.httpPort > 0 && device.httpPort <= 65535 ? device.httpPort : 0;
    // The origin is tested first, since probed says something about local entries only.
    if (device.origin == Discovery::DeviceEntry::Remote)
        record.found = QStringLiteral("remote");
    else
        record.found = device.probed ? QStringLiteral("probe") : QStringLiteral("broadcast");
    return record;
}

QList<Record> recordsOf(const DeviceRows &rows)
{
    QList<Record> out;
    out.reserve(rows.count());
    for (const DeviceRows::Row &row : rows.all())
        out << recordOf(row.device);
    return out;
}

QByteArray csv(const QList<Record> &records)
{
    QString out = QStringLiteral("name,type,address,port,found\r\n");
    for (const Record &r : records) {
        out += csvField(r.name) + QLatin1Char(',') + csvField(r.type) + QLatin1Char(',') + csvField(r.address)
            + QLatin1Char(',') + portText(r, QString()) + QLatin1Char(',') + csvField(r.found)
            + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

QByteArray json(const QList<Record> &records)
{
    // Without this case an empty list would come out with a line break between its brackets.
    if (records.isEmpty())
        return "[]\n";
    QByteArray out = "[\n";
    for (qsizetype i = 0; i < records.size(); ++i) {
        const Record &r = records.at(i);
        // JSON allows no comma after the last element, so only the earlier ones get it.
        out += "  {\"name\": " + jsonString(r.name) + ", \"type\": " + jsonString(r.type)
            + ", \"address\": " + jsonString(r.address)
            + ", \"port\": " + (r.port > 0 ? QByteArray::number(r.port) : QByteArray("null"))
            + ", \"found\": " + jsonString(r.found) + '}' + (i + 1 < records.size() ? ",\n" : "\n");
    }
    return out + "]\n";
}

QByteArray text(const QList<Record> &records)
{
    // The heading is a line like the others and so counts in the widths: when the longest name is
    // Lab (3), the name column is still 4 wide, plus 2 blanks.
    QList<QStringList> lines { { QStringLiteral("name"), QStringLiteral("type"), QStringLiteral("address"),
        QStringLiteral("port"), QStringLiteral("found") } };
    for (const Record &r : records)
        lines << QStringList { printable(r.name), printable(r.type), r.address,
            portText(r, QStringLiteral("-")), r.found };
    QList<qsizetype> widths(5, 0);
    for (const QStringList &line : std::as_const(lines)) {
        for (int c = 0; c < 5; ++c)
            widths[c] = std::max(widths[c], line.at(c).size());
    }
    QString out;
    for (const QStringList &line : std::as_const(lines)) {
        QString row;
        // The last column is not padded, so the padding leaves no blanks at the line's end.
        for (int c = 0; c < 5; ++c)
            row += c < 4 ? line.at(c).leftJustified(widths[c] + 2) : line.at(c);
        out += row + QLatin1Char('\n');
    }
    return out.toUtf8();
}

} // namespace ListExport
