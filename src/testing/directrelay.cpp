/*
 * Builds the relay strings sent to the controller and turns its replies into display instructions,
 * without touching a widget or the network. A request string comes from statusString or
 * switchString and goes into requestUrl; the reply text goes through readReply, and statusUpdate
 * decides from its records what changes on screen. All of it is stateless except ClosingSequence,
 * which remembers how far down the relays it has come.
 */
#include "testing/directrelay.h"

#include "common/textrules.h"
#include "device/deviceprotocol.h"
#include "state/devicesession.h"

namespace DirectRelay {

namespace {

    // The value of a key: found at its first occurrence, starting four characters
    // after the start of the key.
    bool readValue(const QString &text, const QString &key, qsizetype length, QString *value)
    {
        // In "rs:=10000000" the key is at 0 and the value starts at 4. mid() gives a shorter or
        // empty value when the text ends early, and the key still counts as found.
        const qsizetype at = text.indexOf(key);
        if (at < 0)
            return false;
        *value = text.mid(at + 4, length);
        return true;
    }

    QString joined(const std::array<QChar, relayCount> &fields)
    {
        // Eight fields and seven separators make 15 characters, the length isRelayString expects.
        QString out;
        for (int i = 0; i < relayCount; ++i) {
            if (i > 0)
                out += QLatin1Char(':');
            out += fields[size_t(i)];
        }
        return out;
    }

} // namespace

QString statusString()
{
    std::array<QChar, relayCount> fields;
    fields.fill(QLatin1Char('-'));
    return joined(fields);
}

QString switchString(const RelayFlags &onSelected)
{
    // Each field becomes "1" or "0", never "-", so the string sets all eight relays at once: with
    // relays 1 and 3 selected it is "1:0:1:0:0:0:0:0".
    std::array<QChar, relayCount> fields;
    for (int i = 0; i < relayCount; ++i)
        fields[size_t(i)] = QLatin1Char(onSelected[size_t(i)] ? '1' : '0');
    return joined(fields);
}

bool isRelayString(const QString &text)
{
    if (text.size() != relayCount * 2 - 1)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Odd indexes hold the separators, even ones the relay fields.
        if (i % 2 == 1) {
            if (c != QLatin1Char(':'))
                return false;
        } else if (c != QLatin1Char('1') && c != QLatin1Char('0') && c != QLatin1Char('-')) {
            return false;
        }
    }
    return true;
}

QString requestUrl(const DeviceSession &session, const QString &relayString)
{
    return DeviceProtocol::commandUrl(session, resource) + QStringLiteral("&xd=") + relayString;
}

bool lacksDirectMode(const QString &reply)
{
    return reply.toLower().contains(QLatin1String("not found"));
}

Reply readReply(const QString &text)
{
    // Lowering the text once makes the keys match in any case and lets statusUpdate compare with
    // "bz" and "wt" directly.
    const QString lower = text.toLower();
    Reply reply;
    reply.hasStatus = readValue(lower, QStringLiteral("os:"), 2, &reply.status);
    reply.hasRain = readValue(lower, QStringLiteral("rn:"), 1, &reply.rain);
    reply.hasStates = readValue(lower, QStringLiteral("rs:"), relayCount, &reply.states);
    return reply;
}

bool relayOn(const QString &states, int relay)
{
    // A states value cut short has no character for the later relays, which then count as off.
    if (relay < 0 || relay >= states.size())
        return false;
    return TextRules::leadingNumber(states.mid(relay, 1)) != 0;
}

Display statusUpdate(const QString &pageStr)
{
    const Reply reply = readReply(pageStr);
    Display display;
    // Busy wins over the other records: returning here leaves the rain and the states at their
    // defaults even if the reply carries them.
    if (reply.hasStatus && (reply.status == QLatin1String("bz") || reply.status == QLatin1String("wt"))) {
        display.busy = true;
        return display;
    }
    if (reply.hasRain) {
        if (reply.rain == QLatin1String("0"))
            display.rain = Display::Rain::Dry;
        else if (reply.rain == QLatin1String("1"))
            display.rain = Display::Rain::Wet;
    }
    if (reply.hasStates) {
        display.showsStates = true;
        for (int i = 0; i < relayCount; ++i)
            display.on[size_t(i)] = relayOn(reply.states, i);
    }
    return display;
}

int ClosingSequence::next(const RelayFlags &onSelected)
{
    while (m_relay >= 0) {
        // The step down comes before the test, so a relay is offered at most once. With relays 2
        // and 5 selected throughout, the calls give 4, 1 and then -1.
        const int relay = m_relay--;
        if (onSelected[size_t(relay)])
            return relay;
    }
    return -1;
}

} // namespace DirectRelay
