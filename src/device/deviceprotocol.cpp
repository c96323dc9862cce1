/*
 * Builds the request URLs and judges the replies to a login. The login, logout and restart URLs
 * extend session.baseUrl, so buildBaseUrl() has to run before them, while commandUrl() composes
 * its address from the session on each call. classifyLogin() turns a fetch result and its records
 * into one outcome.
 */
#include "device/deviceprotocol.h"

#include "common/textrules.h"
#include "state/devicesession.h"

namespace DeviceProtocol {

QString queryValue(const QString &value)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = value.toUtf8();
    QString out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // Where char is signed, a byte such as 0xC3 would be negative and give a wrong index into
        // hex. "é" is the bytes C3 A9 and goes out as "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        const bool escape = byte < 0x20 || byte >= 0x7F || c == '&' || c == '#' || c == '%' || c == '+' || c == '='
            || c == '?';
        if (escape) {
            out += QLatin1Char('%');
            out += QLatin1Char(hex[byte >> 4]);
            out += QLatin1Char(hex[byte & 0x0F]);
        } else {
            out += QLatin1Char(c);
        }
    }
    return out;
}

QString resourceUrl(const QString &deviceIp, qint32 devicePort, const QString &resource)
{
    return QStringLiteral("http://") + deviceIp + QLatin1Char(':') + QString::number(devicePort)
        + QLatin1Char('/') + resource;
}

QString buildBaseUrl(DeviceSession &session)
{
    session.baseUrl = resourceUrl(session.deviceIp, session.devicePort, configResource);
    return session.baseUrl;
}

QString credentials(const QString &password, EmptyPassword empty)
{
    // queryValue() leaves blanks alone, so with EmptyPassword::Blank an empty password and a
    // single blank give the same query.
    return QStringLiteral("?lu=") + loginUser + QStringLiteral("&lp=")
        + (password.isEmpty() && empty == EmptyPassword::Blank ? QStringLiteral(" ") : queryValue(password));
}

QString loginQuery(const QString &password)
{
    return credentials(password, EmptyPassword::Blank);
}

QString loginUrl(const DeviceSession &session)
{
    return session.baseUrl + loginQuery(session.password);
}

QString logoutUrl(const DeviceSession &session)
{
    return session.baseUrl + QStringLiteral("?m=o");
}

QString restartUrl(const DeviceSession &session)
{
    return session.baseUrl + QStringLiteral("?m=r");
}

QString commandUrl(const DeviceSession &session, const QString &resource)
{
    return resourceUrl(session.deviceIp, session.devicePort, resource)
        + credentials(session.password, EmptyPassword::Empty);
}

QString recordValue(const QString &reply, const QString &key)
{
    return DeviceRecordSet(reply).value(key);
}

bool isNoResponse(const QString &reply)
{
    return TextRules::trimBlanks(reply).isEmpty();
}

bool loginAccepted(const DeviceRecordSet &reply)
{
    // A reply without this record gives an empty value, which differs from loginUser and so fails
    // the test.
    return reply.value(QStringLiteral("ur:")) == loginUser;
}

bool isTransportFailure(const HttpOutcome::Result &result)
{
    return !result.ok && result.error != HttpOutcome::TimeoutError;
}

LoginOutcome classifyLogin(const HttpOutcome::Result &result, const DeviceRecordSet &reply)
{
    // Tested first, because a failed connection with a blank reply would otherwise pass for
    // NoResponse. A time-out goes on to the blank test.
    if (isTransportFailure(result))
        return LoginOutcome::TransportFailure;
    if (reply.isBlank())
        return LoginOutcome::NoResponse;
    if (!loginAccepted(reply))
        return LoginOutcome::Refused;
    return LoginOutcome::Accepted;
}

} // namespace DeviceProtocol
