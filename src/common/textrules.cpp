/*
 * Trims spaces and reads the number at the start of a text, giving 0 instead of an error when
 * there is none. leadingInteger rounds and clamps what leadingNumber finds; leadingDigits scans by
 * itself and shares just the clamp.
 */
#include "common/textrules.h"

#include <cmath>
#include <limits>

namespace TextRules {

QString trimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

double leadingNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    QString number;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        number += text.at(i++);
    bool digits = false;
    // isDigit() also accepts digits of other scripts; the test below 128 keeps to ASCII.
    while (i < n && text.at(i).isDigit() && text.at(i).unicode() < 128) {
        number += text.at(i++);
        digits = true;
    }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        QString fraction = QStringLiteral(".");
        qsizetype j = i + 1;
        while (j < n && text.at(j).isDigit() && text.at(j).unicode() < 128)
            fraction += text.at(j++);
        // A dot needs a digit on at least one side: "5." and ".5" are taken, while "." and "-."
        // give 0.
        if (fraction.size() > 1 || digits) {
            number += fraction;
            digits = digits || fraction.size() > 1;
        }
    }
    if (!digits)
        return 0.0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    // A number too large for a double gives 0 here, not a limit value.
    return ok && std::isfinite(value) ? value : 0.0;
}

namespace {

qint64 clamp32(double value)
{
    // Both limits are exact in a double, and clamping before the cast keeps the conversion in
    // range.
    const double lo = std::numeric_limits<qint32>::min();
    const double hi = std::numeric_limits<qint32>::max();
    return qint64(std::max(lo, std::min(hi, value)));
}

} // namespace

qint64 leadingInteger(const QString &text)
{
    return clamp32(std::nearbyint(leadingNumber(text))); // default rounding: halves to even
}

qint64 leadingDigits(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    double value = 0;
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128) {
        value = value * 10 + text.at(i).digitValue();
        // The cap keeps a long run of digits finite; it lies far above the 32-bit maximum, so the
        // result is still 2147483647.
        if (value > 1e12)
            value = 1e12;
        ++i;
    }
    return clamp32(value);
}

} // namespace TextRules
