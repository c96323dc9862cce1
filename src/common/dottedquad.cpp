/*
 * Converts between dotted IPv4 text and a 32-bit number, with the first part in the highest byte.
 */
#include "common/dottedquad.h"

namespace DottedQuad {

std::optional<quint32> read(QStringView text)
{
    quint32 address = 0;
    int parts = 0;
    qsizetype i = 0;
    while (parts < 4) {
        if (parts > 0) {
            if (i >= text.size() || text.at(i) != QLatin1Char('.'))
                return std::nullopt;
            ++i;
        }
        int value = 0;
        int digits = 0;
        // Takes up to four digits, so that "1234" is seen as too long below while value cannot
        // overflow.
        while (i < text.size() && digits < 4 && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
            value = value * 10 + (text.at(i).unicode() - '0');
            ++digits;
            ++i;
        }
        if (digits == 0 || digits > 3 || value > 255)
            return std::nullopt;
        address = (address << 8) | quint32(value);
        ++parts;
    }
    // Anything after the fourth number, even a blank, makes the text invalid.
    if (i != text.size())
        return std::nullopt;
    return address;
}

QString text(quint32 address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xFFu)
        .arg((address >> 8) & 0xFFu)
        .arg(address & 0xFFu);
}

} // namespace DottedQuad
