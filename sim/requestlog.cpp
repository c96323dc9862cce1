/*
 * Records each request twice: as one JSON object per line in the log file, if one is open, and as
 * a short summary on stderr. The UDP and HTTP entry points differ only in the kind they pass to a
 * shared writer. When no file has been opened, the file part is skipped and the summary still
 * appears.
 */
#include "requestlog.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

// At most this much of a payload or target goes into the log.
const int maxLoggedBytes = 4096;

// Printable ASCII for the terminal: other bytes as \xNN.
QString printable(const QByteArray &bytes, int limit)
{
    QString out;
    for (int i = 0; i < bytes.size() && i < limit; ++i) {
        // Unsigned, so that bytes from 0x80 up compare and print correctly: 0xE9 becomes \xe9, and
        // a line break becomes \x0a and cannot split the summary.
        const uchar c = uchar(bytes.at(i));
        if (c >= 0x20 && c < 0x7f)
            out += QLatin1Char(char(c));
        else
            out += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
    }
    // The limit counts input bytes, so the output can be up to four times as long, plus the dots.
    if (bytes.size() > limit)
        out += QStringLiteral("...");
    return out;
}

} // namespace

bool RequestLog::open(const QString &path, QString *error)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        *error = QStringLiteral("cannot open log file %1: %2").arg(path, m_file.errorString());
        return false;
    }
    return true;
}

void RequestLog::udp(const QString &controller, const QString &source, const QByteArray &payload)
{
    write(QStringLiteral("udp"), controller, source, payload);
}

void RequestLog::http(const QString &controller, const QString &source, const QByteArray &target)
{
    write(QStringLiteral("http"), controller, source, target);
}

void RequestLog::note(const QString &text)
{
    std::fprintf(stderr, "verdaline-sim: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

void RequestLog::write(const QString &kind, const QString &controller, const QString &source,
                       const QByteArray &text)
{
    const QByteArray kept = text.left(maxLoggedBytes);
    if (m_file.isOpen()) {
        QJsonObject o;
        o.insert(QStringLiteral("kind"), kind);
        o.insert(QStringLiteral("controller"), controller);
        o.insert(QStringLiteral("source"), source);
        // Bytes as Latin-1: every byte survives as one character.
        o.insert(QStringLiteral("text"), QString::fromLatin1(kept));
        // Compact JSON escapes line breaks inside the text, which keeps each record on one line.
        m_file.write(QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n');
        m_file.flush();
    }
    note(QStringLiteral("%1 %2 <- %3 %4").arg(kind, controller, source, printable(text, 200)));
}
