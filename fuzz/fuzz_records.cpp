// Reply records and query values: whatever a controller answers, a record's
// value is a trimmed piece of the reply; whatever a user types, a query value
// cannot change the request it stands in.
#include "common/textrules.h"
#include "device/deviceprotocol.h"
#include "fuzzcheck.h"

#include <QStringList>

namespace {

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

    QStringList keys{QStringLiteral("ur:"), QStringLiteral("un:"), QStringLiteral("ip:"), QStringLiteral("sh:")};
    if (input.size() >= 2)
        keys << QString::fromLatin1(input.left(2)) + QLatin1Char(':');
    for (const QString &key : keys) {
        const QString value = DeviceProtocol::recordValue(reply, key);
        FUZZ_CHECK(value == TextRules::trimBlanks(value));
        FUZZ_CHECK(!value.contains(QLatin1String("<br>")));
        FUZZ_CHECK(reply.contains(value));
        FUZZ_CHECK(value.isEmpty() || reply.contains(key));
    }
    FUZZ_CHECK(DeviceProtocol::loginAccepted(reply)
               == (DeviceProtocol::recordValue(reply, QStringLiteral("ur:")) == QLatin1String("admin")));
    FUZZ_CHECK(DeviceProtocol::isNoResponse(reply) == TextRules::trimBlanks(reply).isEmpty());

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
