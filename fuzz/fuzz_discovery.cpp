// A datagram from the network becomes a row of the device list; a command on
// that row must reach the datagram's sender and no other host.
#include "discovery/discovery.h"
#include "device/deviceprotocol.h"
#include "fuzzcheck.h"

#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray payload = fuzzBytes(data, size);
    const QString sender = QStringLiteral("198.18.0.77");

    const std::optional<Discovery::LocalReply> reply = Discovery::readReply(payload, sender);
    const bool isReply = payload.size() <= Discovery::maxReplyBytes && payload.contains("obrin t=");
    FUZZ_CHECK(bool(reply) == isReply);
    if (!reply)
        return 0;
    FUZZ_CHECK(reply->row == Discovery::localRow(payload, sender));
    FUZZ_CHECK(reply->row.endsWith(QLatin1String(" -- [Local]")));
    FUZZ_CHECK(reply->entry.ipAddress == sender);

    Discovery::DeviceEntry entry;
    QString message;
    if (Discovery::deviceFor(reply->row, &reply->entry, &entry, &message)) {
        FUZZ_CHECK(message.isEmpty());
        FUZZ_CHECK(entry.ipAddress == sender);
        FUZZ_CHECK(entry.httpPort >= 0 && entry.httpPort <= 65535);
        FUZZ_CHECK(entry.origin == Discovery::DeviceEntry::Local);
        // The request a command builds goes to the sender.
        const QUrl url(DeviceProtocol::resourceUrl(entry.ipAddress, entry.httpPort, DeviceProtocol::configResource));
        FUZZ_CHECK(url.host() == sender);
    } else {
        FUZZ_CHECK(!message.isEmpty());
        FUZZ_CHECK(!reply->entry.hasName || !reply->entry.hasType);
    }

    // The text parse of the row still runs for rows that keep nothing; it must
    // cope with whatever the row holds.
    Discovery::DeviceEntry parsed;
    QString parseMessage;
    if (!Discovery::parseRow(reply->row, &parsed, &parseMessage))
        FUZZ_CHECK(!parseMessage.isEmpty());

    // A remote record made of the same bytes: its row parses, its kept
    // device is the record's own address.
    const QList<QByteArray> pieces = payload.split('\t');
    RemoteDevice remote;
    QString *fields[] = {&remote.name, &remote.type, &remote.octet1, &remote.octet2,
                         &remote.octet3, &remote.octet4, &remote.port};
    for (qsizetype i = 0; i < qsizetype(std::size(fields)) && i < pieces.size(); ++i)
        *fields[i] = QString::fromLatin1(pieces.at(i));
    const Discovery::DeviceEntry kept = Discovery::remoteEntry(remote);
    FUZZ_CHECK(Discovery::deviceFor(Discovery::remoteRow(remote), &kept, &entry, &message));
    FUZZ_CHECK(entry.origin == Discovery::DeviceEntry::Remote);
    Discovery::parseRow(Discovery::remoteRow(remote), &parsed, &parseMessage);
    return 0;
}
