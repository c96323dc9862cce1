/*
 * Compares a backup with a live configuration by turning each into a list of texts in the order of
 * fields() and checking the two lists index by index. sameValue holds the rule for each field, and
 * the pairs it tells apart become the differences. The overload that takes a document handles a
 * missing or unreadable backup first, then hands over to the plain comparison.
 */
#include "fleet/drift.h"

#include "common/dottedquad.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

QString jsonText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Written as a whole number, so 80.0 reads "80"; a fraction would be dropped.
    case QJsonValue::Double: return QString::number(qint64(value.toDouble()));
    case QJsonValue::String: return value.toString();
    // A null or missing value reads as empty, so a field absent on both sides counts as equal.
    default: return QStringLiteral("");
    }
}

QString trimmedEnd(const QString &text)
{
    // Blanks at the front are kept, which trimmed() would remove as well.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

QString macDigits(const QString &mac)
{
    QString digits;
    for (const QChar c : mac) {
        // Drops separators and evens out case: "00-1a:2b" and "001A2B" both give 001A2B. Two texts
        // without a letter or digit count as equal.
        if (c.isLetterOrNumber())
            digits += c.toUpper();
    }
    return digits;
}

} // namespace

const QStringList &Drift::fields()
{
    // The names must match the keys that the configuration file writes. One that is not found
    // there reads as empty on both sides, and its changes would go unnoticed.
    static const QStringList names { QStringLiteral("mac"), QStringLiteral("deviceName"),
        QStringLiteral("operatingMode"), QStringLiteral("schedulingHost"), QStringLiteral("account"),
        QStringLiteral("dhcp"), QStringLiteral("httpPort"), QStringLiteral("staticAddress"),
        QStringLiteral("netmask"), QStringLiteral("gateway"), QStringLiteral("dns"), QStringLiteral("stackVersion"),
        QStringLiteral("applicationVersion") };
    return names;
}

QStringList Drift::valuesOf(const ConfigurationFile &file)
{
    // Through the file's own writer, so that both sides read alike.
    const QJsonObject top = QJsonDocument::fromJson(file.toJson()).object();
    const QJsonObject configuration = top.value(QStringLiteral("configuration")).toObject();
    QStringList values;
    for (const QString &field : fields()) {
        // The MAC sits in the document's "controller" object, the other fields in "configuration".
        values << (field == QLatin1String("mac")
                ? jsonText(top.value(QStringLiteral("controller")).toObject().value(field))
                : jsonText(configuration.value(field)));
    }
    return values;
}

bool Drift::sameValue(const QString &field, const QString &backup, const QString &live)
{
    if (field == QLatin1String("mac"))
        return macDigits(backup) == macDigits(live);
    // Two IPv4 addresses are compared as numbers. If either side is a host name, both are compared
    // as text.
    if (field == QLatin1String("schedulingHost")) {
        const auto a = DottedQuad::read(backup.trimmed());
        const auto b = DottedQuad::read(live.trimmed());
        if (a && b)
            return *a == *b;
        return backup.trimmed().compare(live.trimmed(), Qt::CaseInsensitive) == 0;
    }
    // "Lab " equals "Lab", but " Lab" and "lab" do not.
    if (field == QLatin1String("deviceName") || field == QLatin1String("account"))
        return trimmedEnd(backup) == trimmedEnd(live);
    if (field == QLatin1String("stackVersion") || field == QLatin1String("applicationVersion"))
        return backup.trimmed() == live.trimmed();
    return backup == live;
}

Drift::Result Drift::compare(const ConfigurationFile &backup, const ConfigurationFile &live)
{
    Result result;
    const QStringList before = valuesOf(backup);
    const QStringList now = valuesOf(live);
    for (qsizetype i = 0; i < fields().size(); ++i) {
        // The difference keeps the texts as written, not the trimmed or evened forms that were
        // compared.
        if (!sameValue(fields().at(i), before.at(i), now.at(i)))
            result.differences << Difference { fields().at(i), before.at(i), now.at(i) };
    }
    result.status = result.differences.isEmpty() ? Status::Same : Status::Changed;
    return result;
}

bool Drift::compare(const QByteArray &backupDocument, const ConfigurationFile &live, Result *result, QString *reason)
{
    // No backup is an answer, not a failure: the result is reset to NoBackup and reason is left
    // alone.
    if (backupDocument.isEmpty()) {
        *result = Result {};
        return true;
    }
    ConfigurationFile backup;
    // On failure *result keeps what it held, so the caller must look at the return value first.
    if (!ConfigurationFile::parse(backupDocument, &backup, reason))
        return false;
    *result = compare(backup, live);
    return true;
}

QString Drift::statusText(Status status, int changed)
{
    switch (status) {
    case Status::Same: return tr("Same as backup");
    case Status::Changed:
        // One value has its own text because the plural form would read wrongly; changed is
        // ignored for the other states.
        return changed == 1 ? tr("Changed since backup (1 value)")
                            : tr("Changed since backup (%1 values)").arg(changed);
    case Status::NoBackup: break;
    }
    return tr("No backup");
}

QString Drift::Result::text() const
{
    return statusText(status, int(differences.size()));
}
