// Reply records and query values: whatever a controller answers, the reply
// read once gives every record the value the lookup from the start of the
// text gives, a trimmed piece of the reply; whatever a user types, a query
// value cannot change the request it stands in.
#include "common/textrules.h"
#include "device/deviceprotocol.h"
#include "device/devicerecordset.h"
#include "fuzzcheck.h"

#include <QSet>
#include <QStringList>

namespace {

// The lookup the records are read by, key by key: the first place of the
// key, its value up to the next "<br>", trimmed.
QString lookedUp(const QString &reply, const QString &key)
{
    const qsizetype at = reply.indexOf(key);
    if (at < 0)
        return QString();
    const qsizetype start = at + key.size();
    qsizetype end = reply.indexOf(QStringLiteral("<br>"), start);
    if (end < 0)
        end = reply.size();
    return TextRules::trimBlanks(reply.mid(start, end - start));
}

bool keepsItsValue(const QString &value, const QString &query)
{
    return QByteArray::fromPercentEncoding(query.toLatin1()) == value.toUtf8();
}

bool plainQueryText(const QString &query)
{
    for (const QChar c : query) {
        const ushort u = c.unicode();
        if (u < 0x20 || u >= 0x7F || u == '&' || u == '#' || u == '+' || u == '=' || u == '?')
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzBytes(data, size);
    const QString reply = QString::fromLatin1(input);

    const DeviceRecordSet records(reply);
    QStringList keys{QStringLiteral("ur:"), QStringLiteral("un:"), QStringLiteral("ip:"), QStringLiteral("sh:")};
    if (input.size() >= 2)
        keys << QString::fromLatin1(input.left(2)) + QLatin1Char(':');
    const QStringList read = records.keys();
    // Every key read stands in the reply, once in the list; the first few are
    // checked like the keys above (a long reply has many).
    FUZZ_CHECK(QSet<QString>(read.begin(), read.end()).size() == read.size());
    keys << read.mid(0, 16);
    for (const QString &key : keys) {
        const QString value = records.value(key);
        FUZZ_CHECK(value == lookedUp(reply, key));
        FUZZ_CHECK(value == DeviceProtocol::recordValue(reply, key));
        FUZZ_CHECK(records.contains(key) == reply.contains(key));
        FUZZ_CHECK(value == TextRules::trimBlanks(value));
        FUZZ_CHECK(!value.contains(QLatin1String("<br>")));
        FUZZ_CHECK(reply.contains(value));
        FUZZ_CHECK(value.isEmpty() || reply.contains(key));
    }
    FUZZ_CHECK(DeviceProtocol::loginAccepted(records)
        == (records.value(QStringLiteral("ur:")) == QLatin1String("admin")));
    FUZZ_CHECK(DeviceProtocol::isNoResponse(reply) == TextRules::trimBlanks(reply).isEmpty());
    FUZZ_CHECK(records.isBlank() == DeviceProtocol::isNoResponse(reply));

    // The input as a typed value (UTF-8, as a text box would hold it).
    const QString typed = QString::fromUtf8(input);
    const QString query = DeviceProtocol::queryValue(typed);
    FUZZ_CHECK(plainQueryText(query));
    FUZZ_CHECK(keepsItsValue(typed, query));
    const QString login = DeviceProtocol::loginQuery(typed);
    const QString prefix = QStringLiteral("?lu=admin&lp=");
    FUZZ_CHECK(login.startsWith(prefix));
    FUZZ_CHECK(plainQueryText(login.mid(prefix.size())));
    FUZZ_CHECK(typed.isEmpty() ? login.mid(prefix.size()) == QLatin1String(" ")
                               : keepsItsValue(typed, login.mid(prefix.size())));
    return 0;
}
