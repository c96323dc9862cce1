#pragma once

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

// A broken invariant ends the run like a crash, so libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                               \
    do {                                                                                                    \
        if (!(condition)) {                                                                                 \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__);         \
            std::abort();                                                                                   \
        }                                                                                                   \
    } while (false)

inline QByteArray fuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Splits the input at NUL bytes: the first piece and the ones after it.
inline QList<QByteArray> fuzzPieces(const QByteArray &input)
{
    return input.split('\0');
}

// A folder for the data-file targets, kept for the whole run. In memory where
// the system offers it: each save syncs its file to disk.
inline QString fuzzScratchDir()
{
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        if (shm.isDir() && shm.isWritable())
            return std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/verdaline-fuzz-XXXXXX"));
        return std::make_unique<QTemporaryDir>();
    }();
    FUZZ_CHECK(dir->isValid());
    return dir->path();
}
