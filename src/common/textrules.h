#pragma once

#include <QString>

// The small text rules that the windows share: trimming blanks (spaces only,
// never tabs) and reading the number a text starts with.
namespace TextRules {

// Removes leading and trailing blanks (spaces only).
QString trimBlanks(const QString &text);

// The value of the decimal number that the text starts with: leading blanks
// skipped, an optional sign, digits, an optional fraction; the number ends at
// the first character that cannot continue it. 0 when there is none.
double leadingNumber(const QString &text);

// leadingNumber rounded to the nearest whole number, halves to even, and
// clamped to the 32-bit range.
qint64 leadingInteger(const QString &text);

// The longest run of decimal digits after leading blanks, no sign, no
// fraction; 0 when the text starts with no digit. Clamped to 32 bits.
qint64 leadingDigits(const QString &text);

} // namespace TextRules
