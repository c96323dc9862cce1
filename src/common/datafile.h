#pragma once

#include <QString>
#include <QStringList>

// The program's two data files are 8-bit text, one record per line. Every
// byte survives a load and a save (Latin-1 both ways); lines are written with
// CR LF and read with either CR LF or LF.
namespace DataFile {

enum class ReadStatus { Missing, Read, Unreadable };

// Reads every line of the file. A last line without a line end counts; the
// empty piece after a final line end does not.
ReadStatus readLines(const QString &path, QStringList *lines);

// "OBAdmin.dat" -> "OBAdmin.bak": the name up to its first "." then ".bak",
// in the same folder.
QString backupPath(const QString &path);

// Writes the whole file as given, through QSaveFile: the file keeps its old
// content (or stays absent) until the new content is complete on disk, then
// the new content takes its name. On failure nothing changes and false is
// returned with the system's reason. No backup is kept.
bool writeWhole(const QString &path, const QByteArray &content, QString *errorText = nullptr);

// Who may read a file that is written.
enum class Access {
    Default, // what the system gives a new file; a replaced file keeps its mode
    OwnerOnly, // read and write for the owner only (0600), the backup as well
};

// Writes the whole file. The new text is complete on disk before anything
// else happens; then the existing file (if any) becomes the backup, replacing
// an older backup, and the new text takes the file's name. On any failure the
// existing file stays where it was and false is returned with the reason.
// With Access::OwnerOnly, neither the new file nor the backup is readable by
// anyone else at any moment, even when the previous file was.
bool writeWithBackup(const QString &path, const QStringList &lines, QString *errorText = nullptr,
                     Access access = Access::Default);

// A value that must stay on one line: tab, CR and LF become blanks.
QString oneField(const QString &value);
// The same for the last field of a line, which may hold tabs.
QString lastField(const QString &value);

} // namespace DataFile
