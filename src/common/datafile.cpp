/*
 * Reads and writes 8-bit text files as lists of lines, and makes values fit on one line. Both
 * writers fill a QSaveFile and leave commit() to the end, so an early return leaves the existing
 * file as it was. writeWithBackup also copies the existing file to a staging name beside the
 * backup and renames it into place before that commit.
 */
#include "common/datafile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace DataFile {

ReadStatus readLines(const QString &path, QStringList *lines)
{
    // Cleared first, so a missing or unreadable file gives an empty list rather than old lines.
    lines->clear();
    QFile file(path);
    if (!file.exists())
        return ReadStatus::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return ReadStatus::Unreadable;
    const QByteArray data = file.readAll();
    file.close();
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = data.indexOf('\n', start);
        const bool last = end < 0;
        if (last)
            end = data.size();
        QByteArray line = data.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines->append(QString::fromLatin1(line));
        // For "a\nb" the pieces are "a" (start 0, end 1) and "b" (start 2, end 3); start then
        // becomes 4, past the size of 3, and the loop ends.
        start = end + 1;
    }
    return ReadStatus::Read;
}

QString backupPath(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // The first dot decides, so "a.b.dat" gives "a.bak"; a name with no dot is used whole.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot);
    return info.dir().filePath(stem + QStringLiteral(".bak"));
}

namespace {

bool fail(QString *errorText, const QString &text)
{
    if (errorText)
        *errorText = text;
    return false;
}

QString backupNotWritten(const QString &backup)
{
    return QCoreApplication::translate("DataFile", "Cannot write the backup ") + backup;
}

} // namespace

bool writeWhole(const QString &path, const QByteArray &content, QString *errorText)
{
    QSaveFile out(path);
    // With the fallback off, open() fails if no temporary file can be made in the folder, rather
    // than overwriting the file in place.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
        return fail(errorText, out.errorString());
    return true;
}

bool writeWithBackup(const QString &path, const QStringList &lines, QString *errorText, Access access)
{
    const bool ownerOnly = access == Access::OwnerOnly;
    const QFileDevice::Permissions ownerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QByteArray data;
    for (const QString &line : lines) {
        data += line.toLatin1();
        data += "\r\n";
    }

    QSaveFile out(path);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return fail(errorText, out.errorString());
    // Set on the new text before it is written; it keeps the mode when it
    // takes the file's name.
    if (ownerOnly && !out.setPermissions(ownerReadWrite)) {
        out.cancelWriting();
        return fail(
            errorText, QCoreApplication::translate("DataFile", "Cannot make the file private: ") + path);
    }
    if (out.write(data) != data.size()) {
        // Read before cancelWriting(), which sets an error text of its own.
        const QString reason = out.errorString();
        out.cancelWriting();
        return fail(errorText, reason);
    }

    // The new text is on disk; keep a copy of the current file as the backup.
    if (QFile::exists(path)) {
        const QString backup = backupPath(path);
        const QString staging = backup + QStringLiteral(".new");
        // QFile::copy does not overwrite, so a staging file left by an interrupted run would make
        // it fail.
        QFile::remove(staging);
        if (!QFile::copy(path, staging)) {
            out.cancelWriting();
            return fail(errorText, backupNotWritten(backup));
        }
        // The copy has the mode of the file it was copied from.
        if (ownerOnly && !QFile::setPermissions(staging, ownerReadWrite)) {
            QFile::remove(staging);
            out.cancelWriting();
            return fail(errorText,
                QCoreApplication::translate("DataFile", "Cannot make the backup private: ") + backup);
        }
        // QFile::rename does not overwrite either, so the older backup has to go first, and it
        // goes only once the staging copy is complete.
        if (QFileInfo::exists(backup) && !QFile::remove(backup)) {
            QFile::remove(staging);
            out.cancelWriting();
            return fail(
                errorText, QCoreApplication::translate("DataFile", "Cannot replace the backup ") + backup);
        }
        if (!QFile::rename(staging, backup)) {
            QFile::remove(staging);
            out.cancelWriting();
            return fail(errorText, backupNotWritten(backup));
        }
    }
    // If this fails, the existing file keeps its content and the backup holds a copy of the same.
    if (!out.commit())
        return fail(errorText, out.errorString());
    return true;
}

QString oneField(const QString &value)
{
    QString v = value;
    // One blank for each character, so the length stays the same: a CR LF pair becomes two blanks.
    for (QChar &c : v) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return v;
}

QString lastField(const QString &value)
{
    QString v = value;
    for (QChar &c : v) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return v;
}

} // namespace DataFile
