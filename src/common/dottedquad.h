#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// IPv4 addresses as text: four decimal numbers from 0 to 255 joined by dots,
// nothing else. Each number is one to three ASCII digits; leading zeros are
// decimal ("010" is 10). No blanks, signs, line ends, shortened forms
// ("10.1"), host names or IPv6.
namespace DottedQuad {

// The address (host order), or nothing when the text is not a dotted quad.
std::optional<quint32> read(QStringView text);

// "192.168.1.20" for the address (host order).
QString text(quint32 address);

} // namespace DottedQuad
