#pragma once
#include <QByteArray>
#include <QString>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace nvrtest {

// What a reader may be pointed at that is no file to read: a FIFO no writer
// ever opens (a reader that opens it waits for ever), two devices that never
// end, a folder, and a sparse 3 GB file of zeros.
enum class HostileSource { Fifo, Zero, Urandom, Folder, Sparse };

inline constexpr HostileSource kHostileSources[] = {HostileSource::Fifo, HostileSource::Zero,
                                                    HostileSource::Urandom, HostileSource::Folder,
                                                    HostileSource::Sparse};

// The sparse file's size: more than any reader may hold.
inline constexpr long long kSparseBytes = 3LL << 30;

inline const char* hostileSourceName(HostileSource source)
{
    switch (source) {
    case HostileSource::Fifo: return "fifo";
    case HostileSource::Zero: return "zero";
    case HostileSource::Urandom: return "urandom";
    case HostileSource::Folder: return "folder";
    case HostileSource::Sparse: return "sparse";
    }
    return "?";
}

// The words of the refusal that names what the source is; null for the
// sparse file, which each reader refuses in its own words.
inline const char* hostileSourceWords(HostileSource source)
{
    switch (source) {
    case HostileSource::Fifo: return "it is a FIFO (named pipe), not a file";
    case HostileSource::Zero:
    case HostileSource::Urandom: return "it is a device, not a file";
    case HostileSource::Folder: return "it is a folder, not a file";
    case HostileSource::Sparse: return nullptr;
    }
    return nullptr;
}

// Makes the source at `path` (the devices as links to them); false when the
// system refused.
inline bool makeHostileSource(HostileSource source, const QString& path)
{
    const QByteArray at = path.toLocal8Bit();
    switch (source) {
    case HostileSource::Fifo: return ::mkfifo(at.constData(), 0600) == 0;
    case HostileSource::Zero: return ::symlink("/dev/zero", at.constData()) == 0;
    case HostileSource::Urandom: return ::symlink("/dev/urandom", at.constData()) == 0;
    case HostileSource::Folder: return ::mkdir(at.constData(), 0700) == 0;
    case HostileSource::Sparse:
        std::ofstream(at.constData()).close();
        return ::truncate(at.constData(), kSparseBytes) == 0;
    }
    return false;
}

// A file of `bytes` whose first 64 KB and more are text lines and the rest
// a hole: a reader with a size limit refuses it before reading past its
// head.
inline bool makeLargeTextFile(const QString& path, long long bytes)
{
    const QByteArray at = path.toLocal8Bit();
    {
        std::ofstream out(at.constData());
        for (int i = 0; i < 10000; ++i)
            out << "x = " << i << ";\n";
    }
    return ::truncate(at.constData(), bytes) == 0;
}

// Highest resident memory of this process so far, in bytes.
inline long long peakResident()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long long kib = 0;
    std::string unit;
    while (status >> key) {
        if (key == "VmHWM:" && status >> kib >> unit)
            return kib * 1024;
    }
    return -1;
}

} // namespace nvrtest
