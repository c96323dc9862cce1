// The settings file as anyone might have left it: a load then a save never
// loses a readable entry, and the file as it was becomes the backup.
#include "common/datafile.h"
#include "settings/settingsfile.h"
#include "common/textrules.h"
#include "fuzzcheck.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray readAll(const QString &path)
{
    // The file is opened for reading only, and a failed open gives an empty array instead of
    // ending the run.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

// The form a text field is expected to have after a save and a load: blanks trimmed first, then
// made into one field.
QString savedField(const QString &value)
{
    return DataFile::oneField(TextRules::trimBlanks(value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString dir = fuzzScratchDir();
    const QByteArray input = fuzzBytes(data, size);
    const QString path = QDir(dir).filePath(settingsFileName);
    const QString backup = DataFile::backupPath(path);
    // Without this, a backup from the previous input in the same folder could be compared with the
    // present one.
    QFile::remove(backup);
    writeAll(path, input);

    SavedDeviceTable first;
    loadSettings(dir, first);
    FUZZ_CHECK(saveSettings(dir, first));
    if (first.count() > 0)
        FUZZ_CHECK(readAll(backup) == input);

    SavedDeviceTable second;
    // The second table is read from what the first one saved; equal counts also keep second.at(i)
    // within range below.
    FUZZ_CHECK(loadSettings(dir, second) == first.count());
    for (int i = 0; i < first.count(); ++i) {
        const SavedDevice &was = first.at(i);
        const SavedDevice &is = second.at(i);
        FUZZ_CHECK(is.unsplit == was.unsplit);
        // An unsplit entry is compared by its line alone, so the checks of the separate fields are
        // skipped for it.
        if (was.unsplit) {
            FUZZ_CHECK(is.line == DataFile::lastField(was.line));
            continue;
        }
        FUZZ_CHECK(is.type == savedField(was.type));
        FUZZ_CHECK(is.name == savedField(was.name));
        FUZZ_CHECK(is.savedPassword == savedField(was.savedPassword));
        // The record is compared through lastField without trimming, unlike the three fields
        // before it.
        FUZZ_CHECK(is.parameterRecord == DataFile::lastField(was.parameterRecord));
    }
    return 0;
}
