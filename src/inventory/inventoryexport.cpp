/*
 * Turns controllers into rows of text and writes such rows as CSV, JSON or aligned columns. The
 * overloads that take controllers build their rows with rowsOf and pass them, with keys(), to the
 * general writers, so the three shapes share one column order. A null text stands for an unknown
 * value and an empty one for an empty text; of the three writers, json tells the two apart.
 */
#include "inventory/inventoryexport.h"

#include "discovery/listexport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace InventoryExport {

namespace {

    QString timeText(const QDateTime &time)
    {
        return time.isValid() ? InventoryStore::timeText(time) : QString();
    }

    // The values in the keys' order; an empty text is unknown (but notes).
    QStringList valuesOf(const InventoryStore::Controller &c)
    {
        // The order must match keys(), since the writers pair values with keys by position alone.
        // A port of 0 or below counts as unknown.
        QStringList values { c.site, c.name, c.type, c.address, c.port > 0 ? QString::number(c.port) : QString(),
            c.mac, c.found, timeText(c.firstSeen), timeText(c.lastSeen), c.stackVersion, c.applicationVersion,
            timeText(c.lastBackup) };
        // Makes each empty text null, so that json writes null for it. The notes are added after
        // this loop because empty notes are a known value and must stay an empty text there.
        for (QString &value : values) {
            if (value.isEmpty())
                value = QString();
        }
        values << (c.notes.isEmpty() ? QStringLiteral("") : c.notes);
        return values;
    }

    QList<QStringList> rowsOf(const QList<InventoryStore::Controller> &controllers)
    {
        QList<QStringList> rows;
        rows.reserve(controllers.size());
        for (const InventoryStore::Controller &c : controllers)
            rows << valuesOf(c);
        return rows;
    }

    // Swaps one character for one blank: a line break in a name cannot split a table line, and the
    // length that sets the column width stays the same.
    QString printable(const QString &value)
    {
        QString out = value;
        for (QChar &c : out) {
            if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
                c = QLatin1Char(' ');
        }
        return out;
    }

} // namespace

const QStringList &keys()
{
    static const QStringList names { QStringLiteral("site"), QStringLiteral("name"), QStringLiteral("type"),
        QStringLiteral("address"), QStringLiteral("port"), QStringLiteral("mac"), QStringLiteral("found"),
        QStringLiteral("firstSeen"), QStringLiteral("lastSeen"), QStringLiteral("stackVersion"),
        QStringLiteral("applicationVersion"), QStringLiteral("lastBackup"), QStringLiteral("notes") };
    return names;
}

QByteArray csv(const QStringList &keys, const QList<QStringList> &rows)
{
    QString out = keys.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (const QStringList &row : rows) {
        QStringList fields;
        for (const QString &value : row)
            fields << ListExport::csvField(value);
        out += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

QByteArray json(const QStringList &keys, const QList<QStringList> &rows, const QStringList &numbers)
{
    if (rows.isEmpty())
        return "[]\n";
    QByteArray out = "[\n";
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList &values = rows.at(i);
        QByteArray object = "  {";
        // Values are looked up by key position, so each row needs at least as many values as there
        // are keys.
        for (qsizetype k = 0; k < keys.size(); ++k) {
            QByteArray value;
            // Null is tested before numbers, so an unknown port becomes null. A known one is
            // copied without quotes and must already read as a JSON number.
            if (values.at(k).isNull())
                value = "null";
            else if (numbers.contains(keys.at(k)))
                value = values.at(k).toLatin1();
            else {
                // Wraps the text in a one-element array so that Qt does the quoting and escaping,
                // then cuts off the brackets: ["a"] becomes "a".
                const QByteArray array = QJsonDocument(QJsonArray { values.at(k) }).toJson(QJsonDocument::Compact);
                value = array.mid(1, array.size() - 2);
            }
            object += (k > 0 ? ", \"" : "\"") + keys.at(k).toUtf8() + "\": " + value;
        }
        out += object + '}' + (i + 1 < rows.size() ? ",\n" : "\n");
    }
    return out + "]\n";
}

QByteArray text(const QStringList &keys, const QList<QStringList> &rows)
{
    const qsizetype columns = keys.size();
    QList<QStringList> lines { keys };
    for (const QStringList &row : rows) {
        QStringList line;
        for (const QString &value : row)
            line << (value.isEmpty() ? QStringLiteral("-") : printable(value));
        lines << line;
    }
    QList<qsizetype> widths(columns, 0);
    for (const QStringList &line : std::as_const(lines)) {
        for (qsizetype k = 0; k < columns; ++k)
            widths[k] = std::max(widths[k], line.at(k).size());
    }
    QString out;
    for (const QStringList &line : std::as_const(lines)) {
        QString row;
        // Pads to the widest cell, heading included, plus two blanks: a column holding "port" and
        // "50000" has width 5 and is padded to 7. The last column is left unpadded.
        for (qsizetype k = 0; k < columns; ++k)
            row += k + 1 < columns ? line.at(k).leftJustified(widths[k] + 2) : line.at(k);
        out += row + QLatin1Char('\n');
    }
    return out.toUtf8();
}

QByteArray csv(const QList<InventoryStore::Controller> &controllers)
{
    return csv(keys(), rowsOf(controllers));
}

QByteArray json(const QList<InventoryStore::Controller> &controllers)
{
    return json(keys(), rowsOf(controllers), { QStringLiteral("port") });
}

QByteArray text(const QList<InventoryStore::Controller> &controllers)
{
    return text(keys(), rowsOf(controllers));
}

} // namespace InventoryExport
