#pragma once

#include <QFile>
#include <QString>

// Records every request the simulator receives: one JSON object per line in
// the log file (when one was given), flushed at once so that a test reading
// the file sees every request that has been answered, and a one-line summary
// on stderr.
class RequestLog
{
public:
    // False with the reason in error when the file cannot be opened for appending.
    bool open(const QString &path, QString *error);

    void udp(const QString &controller, const QString &source, const QByteArray &payload);
    void http(const QString &controller, const QString &source, const QByteArray &target);

    // A note for the operator (stderr only).
    static void note(const QString &text);

private:
    void write(const QString &kind, const QString &controller, const QString &source, const QByteArray &text);

    QFile m_file;
};
