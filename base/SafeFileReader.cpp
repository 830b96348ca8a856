/*
 * Reads regular files while refusing folders, pipes, sockets and devices, and checks size, memory
 * and content before loading. open() does the checks and is called by readAll, map and read
 * themselves, so callers need not call it first. The first failure is stored in m_failure, makes
 * later calls fail too, and is turned into a message by errorString(). The object owns the
 * descriptor and the mapping until it is destroyed.
 */
#include "base/SafeFileReader.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <new>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Read in pieces of this size, Ctrl+C asked between them.
constexpr qint64 kPiece = 4 << 20;
// The first block a text file is sniffed in.
constexpr qint64 kHeadBytes = 64 << 10;

// Character devices, block devices and whatever else has no case of its own count as Device.
SafeFileReader::Failure kindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return SafeFileReader::Failure::None;
    if (S_ISDIR(mode))
        return SafeFileReader::Failure::Folder;
    if (S_ISFIFO(mode))
        return SafeFileReader::Failure::Fifo;
    if (S_ISSOCK(mode))
        return SafeFileReader::Failure::Socket;
    return SafeFileReader::Failure::Device;
}

QString systemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Rounded to whole megabytes of 1048576 bytes: 10485760 gives "10", and a few kilobytes give "0".
QString megabytes(double bytes)
{
    return QString::number(bytes / (1 << 20), 'f', 0);
}

} // namespace

SafeFileReader::SafeFileReader(const QString& path) : m_path(path) {}

SafeFileReader::SafeFileReader(const QString& path, Options options)
    : m_path(path), m_options(std::move(options))
{
}

// Unmapping uses m_size, so it must keep the value it had when map() made the mapping. Views from
// map() end here as well.
SafeFileReader::~SafeFileReader()
{
    if (m_mapped)
        ::munmap(m_mapped, static_cast<size_t>(m_size));
    if (m_fd >= 0)
        ::close(m_fd);
}

// stat follows symbolic links, so the target's kind counts. An empty path and any stat error are
// reported as Missing.
SafeFileReader::Failure SafeFileReader::checkKind(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return Failure::Missing;
    return kindOfMode(st.st_mode);
}

// Reads name, number and unit triples until MemAvailable and converts its KiB to bytes. The -1
// means unknown, and checkMemory then lets the read proceed.
qint64 SafeFileReader::availableMemory()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    long long kib = 0;
    std::string unit;
    while (meminfo >> key >> kib >> unit) {
        if (key == "MemAvailable:")
            return kib * 1024;
    }
    return -1;
}

// Keeps the first failure, so a later one cannot hide the cause. It returns false so that callers
// can report and leave in one statement.
bool SafeFileReader::fail(Failure failure, const QString& detail)
{
    if (m_failure == Failure::None) {
        m_failure = failure;
        m_detail = detail;
    }
    return false;
}

bool SafeFileReader::stopRequested()
{
    return m_options.stopRequested && m_options.stopRequested();
}

// Can be called repeatedly: once open it returns true, and after a failure it stays false without
// trying again.
bool SafeFileReader::open()
{
    if (m_failure != Failure::None)
        return false;
    if (m_fd >= 0)
        return true;
    // Refused from its metadata first: opening a FIFO could wait for a writer.
    const Failure kind = checkKind(m_path);
    if (kind != Failure::None)
        return fail(kind);
    // O_NONBLOCK covers a FIFO that replaces the file after the check above: the open returns at
    // once and fstat can refuse it. The flag is cleared again for the reads.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(errno == ENOENT ? Failure::Missing : Failure::Open, systemText(errno));
    m_fd = fd;
    // Whatever was put in its place since is what counts.
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return fail(Failure::Open, systemText(errno));
    if (kindOfMode(st.st_mode) != Failure::None)
        return fail(kindOfMode(st.st_mode));
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_size = st.st_size;
    // This tests the reported size; a file that reports 0 passes and meets the limit again as
    // readAll grows its buffer.
    return checkLimit(m_size) && checkHead();
}

bool SafeFileReader::checkHead()
{
    const bool magic = !m_options.magic.isEmpty();
    if (!m_options.text && !magic)
        return true;
    const qint64 want = magic ? m_options.magic.size() : kHeadBytes;
    QByteArray head(want, '\0');
    // pread leaves the file offset alone, so the real reading still starts at byte 0.
    const ssize_t got = ::pread(m_fd, head.data(), size_t(want), 0);
    if (got < 0)
        return fail(Failure::Read, systemText(errno));
    head.truncate(got);
    // A wrong or too short magic is not a failure. readAll and map then deliver just these first
    // bytes, enough for the caller to see the mismatch: with an 8-byte magic, a 2 GB file yields 8
    // bytes.
    if (magic && head != m_options.magic)
        m_headLimit = got;
    // A zero byte in the examined part marks the file as binary. If a magic is set too, only that
    // many bytes are examined.
    if (m_options.text && std::memchr(head.constData(), '\0', size_t(got)))
        return fail(Failure::NotText);
    return true;
}

bool SafeFileReader::checkMemory(qint64 bytes)
{
    const qint64 available = availableMemory();
    if (available >= 0 && double(bytes) > double(available))
        return fail(Failure::TooLarge, megabytes(double(available)));
    return true;
}

// A negative maxBytes means no limit; a file of exactly maxBytes is accepted.
bool SafeFileReader::checkLimit(qint64 bytes)
{
    if (m_options.maxBytes >= 0 && bytes > m_options.maxBytes)
        return fail(Failure::OverLimit, megabytes(double(m_options.maxBytes)));
    return true;
}

// Expects the file offset at 0, so it should not follow read() on the same object. Apart from the
// short-head case, *out is assigned only after everything has been read.
bool SafeFileReader::readAll(QByteArray* out)
{
    if (!open())
        return false;
    if (m_headLimit >= 0) {
        out->resize(m_headLimit);
        return ::pread(m_fd, out->data(), size_t(m_headLimit), 0) == m_headLimit;
    }
    // Counts the buffer itself plus memoryPerByte for each byte: with 2.0, a 100 MB file needs 300
    // MB available.
    const double need = double(m_size) * (1.0 + m_options.memoryPerByte);
    if (!checkMemory(qint64(need)))
        return false;
    try {
        QByteArray bytes;
        // A file that reports no size (those under /proc) is read until it ends.
        qint64 capacity = m_size > 0 ? m_size : kPiece;
        bytes.resize(capacity);
        qint64 got = 0;
        for (;;) {
            if (stopRequested())
                return fail(Failure::Stopped);
            // A full buffer means either the end or more data. For a file of known size one byte
            // is probed; if it exists, the offset is set back so that the byte is read again into
            // the grown buffer.
            if (got == capacity) {
                if (m_size > 0 && capacity == m_size) {
                    // The file may have grown; one byte more says whether it did.
                    char probe = 0;
                    if (::read(m_fd, &probe, 1) == 0)
                        break;
                    ::lseek(m_fd, got, SEEK_SET);
                }
                // Limit and memory are checked before each doubling, so a file of unknown size
                // goes from 4 to 8 to 16 MB only while both allow it.
                if (!checkLimit(capacity + 1)
                    || !checkMemory(qint64(double(capacity) * 2 * (1.0 + m_options.memoryPerByte))))
                    return false;
                capacity *= 2;
                bytes.resize(capacity);
            }
            const ssize_t n = ::read(m_fd, bytes.data() + got, size_t(qMin(kPiece, capacity - got)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return fail(Failure::Read, systemText(errno));
            if (n == 0)
                break;
            got += n;
        }
        // Cuts off the unused tail, also when the file turned out shorter than its reported size.
        bytes.truncate(got);
        *out = std::move(bytes);
        return true;
    } catch (const std::bad_alloc&) {
        return fail(Failure::Memory);
    }
}

// The view does not own its bytes when the mapping succeeds, so it must not be used after this
// reader is gone. The memory check leaves out the file's own size, unlike readAll.
bool SafeFileReader::map(QByteArray* view)
{
    if (!open())
        return false;
    // mmap rejects a length of 0, which covers empty files and those that report no size; readAll
    // handles both.
    if (m_headLimit >= 0 || m_size == 0)
        return readAll(view);
    if (!checkMemory(qint64(double(m_size) * m_options.memoryPerByte)))
        return false;
    void* mapped = ::mmap(nullptr, size_t(m_size), PROT_READ, MAP_PRIVATE, m_fd, 0);
    if (mapped == MAP_FAILED)
        return readAll(view);
    m_mapped = mapped;
    *view = QByteArray::fromRawData(static_cast<const char*>(mapped), m_size);
    return true;
}

// Returns the bytes read, 0 at the end and -1 on failure; fewer bytes than asked for is normal. A
// call interrupted by a signal is repeated. Neither memory nor m_headLimit is considered here.
qint64 SafeFileReader::read(char* buffer, qint64 size)
{
    if (!open())
        return -1;
    if (stopRequested()) {
        fail(Failure::Stopped);
        return -1;
    }
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, size_t(size));
        if (n >= 0)
            return n;
        if (errno != EINTR) {
            fail(Failure::Read, systemText(errno));
            return -1;
        }
    }
}

// Words the kinds checkKind can return, so a path can be refused without reading it. None and the
// failures of an actual read give an empty string.
QString SafeFileReader::refusal(const QString& path, Failure kind)
{
    switch (kind) {
    case Failure::Missing:
        return tr("Cannot read %1: it does not exist").arg(path);
    case Failure::Folder:
        return tr("Cannot read %1: it is a folder, not a file").arg(path);
    case Failure::Device:
        return tr("Cannot read %1: it is a device, not a file").arg(path);
    case Failure::Fifo:
        return tr("Cannot read %1: it is a FIFO (named pipe), not a file").arg(path);
    case Failure::Socket:
        return tr("Cannot read %1: it is a socket, not a file").arg(path);
    default:
        return QString();
    }
}

// The meaning of m_detail depends on the failure: system error text for Open and Read, megabytes
// available for TooLarge, the limit in megabytes for OverLimit. A new failure kind needs a case
// here, or it ends with refusal()'s empty text.
QString SafeFileReader::errorString() const
{
    switch (m_failure) {
    case Failure::None:
        return QString();
    case Failure::Open:
        return tr("Cannot open %1 (%2)").arg(m_path, m_detail);
    case Failure::TooLarge:
        return tr("Cannot read %1: its %2 MB need more memory than is available (%3 MB)")
            .arg(m_path, megabytes(double(m_size)), m_detail);
    case Failure::OverLimit:
        return tr("Cannot read %1: it is larger than the %2 MB this reader takes").arg(m_path, m_detail);
    case Failure::NotText:
        return tr("Cannot read %1: it is not a text file").arg(m_path);
    case Failure::Read:
        return tr("Cannot read %1 (%2)").arg(m_path, m_detail);
    case Failure::Memory:
        return tr("Cannot read %1: not enough memory").arg(m_path);
    case Failure::Stopped:
        return tr("Reading %1 was interrupted").arg(m_path);
    default:
        return refusal(m_path, m_failure);
    }
}
