#include "discovery/addressranges.h"

#include "common/dottedquad.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <optional>

namespace AddressRanges {

namespace {

    // The messages' translation context.
    struct Texts
    {
        Q_DECLARE_TR_FUNCTIONS(AddressRanges)
    };

    // A whole number of 1 to 3 digits.
    std::optional<int> readSmallNumber(QStringView text)
    {
        // Three digits keep the value at 999 or less, so the sum below cannot overflow. Leading
        // zeros pass: "007" gives 7. Callers check the range themselves.
        if (text.isEmpty() || text.size() > 3)
            return std::nullopt;
        int value = 0;
        for (QChar c : text) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
            value = value * 10 + (c.unicode() - '0');
        }
        return value;
    }

    QString unreadable(const QString &part)
    {
        return Texts::tr(
            "Cannot read \"%1\": give an address such as 192.168.2.7, a range such as 192.168.2.10-20 "
            "or 192.168.2.10-192.168.3.40, or a network such as 192.168.2.0/24.")
            .arg(part);
    }

    struct Span
    {
        quint64 first = 0;
        quint64 last = 0; // inclusive
    };

    // One part as a span of addresses; false with the message to show.
    bool readPart(const QString &part, Span *span, QString *message)
    {
        const qsizetype slash = part.indexOf(QLatin1Char('/'));
        const qsizetype dash = part.indexOf(QLatin1Char('-'));
        if (slash >= 0 && dash >= 0) {
            *message = unreadable(part);
            return false;
        }
        if (slash >= 0) {
            const std::optional<quint32> address = DottedQuad::read(QStringView(part).left(slash));
            const std::optional<int> prefix = readSmallNumber(QStringView(part).mid(slash + 1));
            if (!address || !prefix) {
                *message = unreadable(part);
                return false;
            }
            if (*prefix < 16 || *prefix > 32) {
                *message
                    = Texts::tr("Cannot read \"%1\": a network's prefix runs from /16 to /32.").arg(part);
                return false;
            }
            // For /24 the shift leaves 0xFF and the inversion gives 0xFFFFFF00. /32 is set apart
            // because shifting a 32-bit value by 32 is undefined.
            const quint32 mask = *prefix == 32 ? 0xFFFFFFFFu : ~(0xFFFFFFFFu >> *prefix);
            span->first = *address & mask;
            span->last = span->first | ~mask;
            // The network's own address and its broadcast address answer for
            // no controller.
            if (*prefix < 31) {
                // A /24 shrinks to .1 to .254 and a /30 to two addresses. A /31 or /32 has nothing
                // to spare and keeps its two addresses or one.
                ++span->first;
                --span->last;
            }
            return true;
        }
        if (dash >= 0) {
            const QStringView from = QStringView(part).left(dash);
            const QStringView to = QStringView(part).mid(dash + 1);
            const std::optional<quint32> first = DottedQuad::read(from);
            std::optional<quint32> last;
            if (first && to.contains(QLatin1Char('.'))) {
                last = DottedQuad::read(to);
            } else if (first) {
                const std::optional<int> octet = readSmallNumber(to);
                if (octet && *octet <= 255)
                    last = (*first & 0xFFFFFF00u) | quint32(*octet);
            }
            if (!first || !last) {
                *message = unreadable(part);
                return false;
            }
            // Equal ends pass and give a span of one address.
            if (*last < *first) {
                *message = Texts::tr("Cannot read \"%1\": the range ends before it starts.").arg(part);
                return false;
            }
            span->first = *first;
            span->last = *last;
            return true;
        }
        const std::optional<quint32> address = DottedQuad::read(part);
        if (!address) {
            *message = unreadable(part);
            return false;
        }
        span->first = span->last = *address;
        return true;
    }

} // namespace

bool parse(const QString &text, QVector<quint32> *addresses, QString *message)
{
    static_assert(maxAddresses == 65536, "the message below names the limit");
    addresses->clear();
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        *message = Texts::tr("Give one or more addresses, ranges or networks, for example 192.168.2.0/24.");
        return false;
    }

    QList<Span> spans;
    quint64 total = 0;
    for (const QString &part : parts) {
        Span span;
        if (!readPart(part, &span, message))
            return false;
        // Both ends count, hence the 1. Shared addresses count each time they are given: one /16
        // makes 65,534 and fits, the same /16 typed twice makes 131,068 and is refused.
        total += span.last - span.first + 1;
        if (total > quint64(maxAddresses)) {
            *message
                = Texts::tr("Cannot probe \"%1\": that makes more than 65,536 addresses in all.").arg(part);
            return false;
        }
        spans.append(span);
    }

    // Parts that overlap share addresses: only then is each address looked
    // up before it is taken.
    QList<Span> sorted = spans;
    // The copy is sorted, not spans itself, which must keep the typing order for the output. Once
    // sorted by start, comparing neighbours is enough: if each span ends before the next one
    // starts, no two can meet. 10-20 and 20-30 overlap, as 20 belongs to both.
    std::sort(sorted.begin(), sorted.end(), [](const Span &a, const Span &b) { return a.first < b.first; });
    bool overlap = false;
    for (qsizetype i = 1; i < sorted.size() && !overlap; ++i)
        overlap = sorted.at(i).first <= sorted.at(i - 1).last;

    // An upper bound when spans overlap, the exact size otherwise.
    addresses->reserve(qsizetype(total));
    QSet<quint32> seen;
    for (const Span &span : std::as_const(spans)) {
        for (quint64 a = span.first; a <= span.last; ++a) {
            if (overlap) {
                if (seen.contains(quint32(a)))
                    continue;
                seen.insert(quint32(a));
            }
            addresses->append(quint32(a));
        }
    }
    return true;
}

QVector<quint32> readableParts(const QString &text, QStringList *skipped)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    QStringList kept;
    QVector<quint32> addresses;
    for (const QString &part : text.split(separators, Qt::SkipEmptyParts)) {
        // The parts kept so far read; this one is judged with them, so that
        // the limit counts every address once.
        QVector<quint32> trial;
        QString message;
        if (parse((kept + QStringList { part }).join(QLatin1Char(' ')), &trial, &message)) {
            kept << part;
            addresses = trial;
        } else {
            *skipped << message;
        }
    }
    return addresses;
}

} // namespace AddressRanges
