/*
 * Builds the two test URLs, checks the input before them and judges the replies, working on plain
 * strings without any network access. accountUrl extends accessUrl, so both tests ask the same
 * resource on the same host.
 */
#include "service/servicehosttest.h"

#include "common/textrules.h"
#include "state/configsnapshot.h"
#include "service/servicemessages.h"

#include <QUrl>

namespace ServiceHostTest {

namespace {

    const QString deviceMarker = QStringLiteral(">>device test:");
    const QString accountMarker = QStringLiteral(">>a:yak");

    QString encoded(const QString &value)
    {
        // Percent-encoding yields ASCII only, so fromLatin1 loses nothing: "A&B" becomes "A%26B".
        return QString::fromLatin1(QUrl::toPercentEncoding(value));
    }

} // namespace

QStringList hostWarnings(const QString &hostBox, const ConfigSnapshot &snapshot)
{
    // The checks are independent, so an empty host box can bring up all three warnings.
    QStringList warnings;
    const QString host = TextRules::trimBlanks(hostBox);
    if (host.toLower() != TextRules::trimBlanks(snapshot.host).toLower())
        warnings << ServiceMessages::hostNotSent();
    if (host.size() < 6)
        warnings << ServiceMessages::hostTooShort();
    if (TextRules::trimBlanks(snapshot.resolvedHost).isEmpty())
        warnings << ServiceMessages::hostNotResolved();
    return warnings;
}

QString accessUrl(const QString &host)
{
    return QStringLiteral("http://") + host + QLatin1Char('/') + resource;
}

QString accountUrl(const QString &host, const QString &account, const QString &deviceName)
{
    // Account 1234567890 and name "Front Door" give "?a=1234567890&n=Front%20Door".
    return accessUrl(host) + QStringLiteral("?a=") + encoded(account) + QStringLiteral("&n=")
        + encoded(deviceName);
}

QString accountTestRefusal(const QString &account, const QString &deviceName)
{
    if (deviceName.isEmpty())
        return ServiceMessages::invalidDeviceName();
    if (account.size() != 10)
        return ServiceMessages::invalidAccount();
    return QString();
}

bool accessPassed(const QString &reply)
{
    return reply.contains(deviceMarker);
}

bool accountPassed(const QString &reply)
{
    // Needs both markers: a reply with the device marker alone passes Test 1 but fails Test 2.
    return reply.contains(deviceMarker) && reply.contains(accountMarker);
}

} // namespace ServiceHostTest
