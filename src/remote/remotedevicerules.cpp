/*
 * Converts between a RemoteDevice and the dialog's texts, and decides which texts are usable.
 * Numbers stay text throughout: valid() parses them only to test their range, and record() then
 * trims the same fields without checking them, so valid() has to come first.
 */
#include "remote/remotedevicerules.h"

#include "common/textrules.h"

namespace RemoteDeviceRules {

namespace {

    // A whole decimal number from low to high, digits only (no sign, no
    // fraction, no blanks inside).
    bool wholeNumberIn(const QString &text, int low, int high)
    {
        const QString value = TextRules::trimBlanks(text);
        // Nine digits reach at most 999999999, which fits an int, so toInt() below cannot
        // overflow. Leading zeros count: "0000000080" has ten characters and is refused.
        if (value.isEmpty() || value.size() > 9)
            return false;
        // Tested character by character because toInt() alone would accept a sign, as in "+80".
        for (QChar c : value) {
            if (c.unicode() < '0' || c.unicode() > '9')
                return false;
        }
        const int number = value.toInt();
        return number >= low && number <= high;
    }

} // namespace

DialogFields fieldsOf(const RemoteDevice &device)
{
    DialogFields fields;
    fields.address = { device.octet1, device.octet2, device.octet3, device.octet4 };
    fields.port = device.port;
    fields.name = device.name;
    fields.type = device.type;
    return fields;
}

bool valid(const DialogFields &fields)
{
    for (const QString &part : fields.address) {
        if (!wholeNumberIn(part, 0, 255))
            return false;
    }
    // Port 0 is refused, 65535 passes, 65536 fails.
    return wholeNumberIn(fields.port, 1, 65535) && !TextRules::trimBlanks(fields.name).isEmpty();
}

RemoteDevice record(const DialogFields &fields)
{
    // Only outer blanks go; " 010 " is stored as "010", not "10".
    RemoteDevice device;
    device.octet1 = TextRules::trimBlanks(fields.address[0]);
    device.octet2 = TextRules::trimBlanks(fields.address[1]);
    device.octet3 = TextRules::trimBlanks(fields.address[2]);
    device.octet4 = TextRules::trimBlanks(fields.address[3]);
    device.port = TextRules::trimBlanks(fields.port);
    device.name = TextRules::trimBlanks(fields.name);
    device.type = TextRules::trimBlanks(fields.type);
    return device;
}

void fillDefaultType(RemoteDevice &device)
{
    // Only a truly empty type is replaced; a type of blanks becomes empty in record() first.
    if (device.type.isEmpty())
        device.type = QStringLiteral("None");
}

QString listRow(const RemoteDevice &device)
{
    return QStringLiteral("Name: ") + device.name + QStringLiteral("  ") + QStringLiteral("Type: ")
        + device.type + QStringLiteral("  (") + device.address() + QLatin1Char(':') + device.port
        + QLatin1Char(')');
}

} // namespace RemoteDeviceRules
