/*
 * Cuts four short codes out of a controller reply and interprets them for the callers. decode
 * fills the fields by plain text search; the other methods only compare or convert those fields,
 * so they also work on a default object, which counts as not accepted and not running.
 */
#include "testing/resultfields.h"

#include "common/textrules.h"

#include <QCoreApplication>

namespace {

// The up-to-two characters one position after the key's colon, or the
// default when the key does not occur.
QString fieldValue(const QString &reply, const QString &key, const QString &absent)
{
    const qsizetype at = reply.indexOf(key);
    if (at < 0)
        return absent;
    // In "cs: OK" the key is at 0, so the value starts at 0 + 3 + 1 = 4 and is "OK". A reply that
    // ends right after the key gives an empty text, not the default.
    return reply.mid(at + key.size() + 1, 2);
}

} // namespace

ResultFields ResultFields::decode(const QString &reply)
{
    ResultFields fields;
    fields.cs = fieldValue(reply, QStringLiteral("cs:"), fields.cs);
    fields.os = fieldValue(reply, QStringLiteral("os:"), fields.os);
    fields.rz = fieldValue(reply, QStringLiteral("rz:"), fields.rz);
    fields.ri = fieldValue(reply, QStringLiteral("ri:"), fields.ri);
    return fields;
}

bool ResultFields::accepted() const
{
    return cs == QLatin1String("OK");
}

bool ResultFields::cycleRunning() const
{
    return os == QLatin1String("WT") || os == QLatin1String("BZ");
}

int ResultFields::currentRelay() const
{
    // ri holds at most two characters, so the value stays small.
    const int relay = int(TextRules::leadingInteger(ri)) + 1;
    // ri "7" gives 8, and ri "8" gives 9, which is shown as 8 too.
    return relay == 9 ? 8 : relay;
}

QString ResultFields::activeText() const
{
    if (os == QLatin1String("RD"))
        return QCoreApplication::translate("ResultFields", "No");
    if (os == QLatin1String("WT"))
        return QCoreApplication::translate("ResultFields", "Yes (WT)");
    if (os == QLatin1String("BZ"))
        return QCoreApplication::translate("ResultFields", "Yes (BZ)");
    return QString();
}

QString ResultFields::resultText() const
{
    if (rz == QLatin1String("OK"))
        return QCoreApplication::translate("ResultFields", "Complete");
    if (rz == QLatin1String("RN"))
        return QCoreApplication::translate("ResultFields", "Rain");
    if (rz == QLatin1String("SH"))
        return QCoreApplication::translate("ResultFields", "Short");
    // This also passes on "NC" and the "?" of a missing key.
    return rz;
}
