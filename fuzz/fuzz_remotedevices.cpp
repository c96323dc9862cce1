// The remote device file as anyone might have left it: a load then a save
// never loses a readable record, and the file as it was becomes the backup.
#include "common/datafile.h"
#include "fuzzcheck.h"
#include "state/remotedevice.h"

#include <QDir>
#include <QFile>

namespace {

// A file that cannot be opened reads as empty, so a missing backup fails the comparison with any
// input that is not empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    // The file closes when this goes out of scope, so the bytes are written out before the store
    // loads them.
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString dir = fuzzScratchDir();
    const QByteArray input = fuzzBytes(data, size);
    const QString path = QDir(dir).filePath(RemoteDeviceStore::fileName());
    const QString backup = DataFile::backupPath(path);
    // The scratch folder lives for the whole run, so a backup left by an earlier input has to go
    // before this one is checked.
    QFile::remove(backup);
    writeAll(path, input);

    RemoteDeviceStore first;
    RemoteDevice buffer;
    first.loadRemoteDevices(dir, buffer);
    FUZZ_CHECK(first.saveRemoteDevices(dir) != 0);
    // The backup is checked only when the load found at least one record.
    if (first.count() > 0)
        FUZZ_CHECK(readAll(backup) == input);

    RemoteDeviceStore second;
    // Both counts must agree before the loop, which uses one index for both stores.
    FUZZ_CHECK(second.loadRemoteDevices(dir, buffer) == first.count());
    for (int i = 0; i < first.count(); ++i) {
        const RemoteDevice &was = first.at(i);
        const RemoteDevice &is = second.at(i);
        FUZZ_CHECK(is.name == DataFile::oneField(was.name));
        FUZZ_CHECK(is.type == DataFile::oneField(was.type));
        FUZZ_CHECK(is.address() == DataFile::oneField(was.address()));
        FUZZ_CHECK(is.port == DataFile::oneField(was.port));
    }
    return 0;
}
