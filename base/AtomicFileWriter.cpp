/*
 * Takes a writer through open(), any number of write() calls and commit(), with one failure state
 * that sticks: the first failure is recorded, the temporary file is cancelled, and later writes
 * and commits return false. Small pieces gather in m_buffer and larger ones go straight to the
 * file. m_written counts the bytes handed to the file, so together with the buffer's size it gives
 * all bytes accepted so far.
 */
#include "base/AtomicFileWriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

// One limit for every writer in the process; a negative value means no limit.
std::atomic<qint64> g_failAfter{-1};

// Small writes gather to this size before they reach the file.
constexpr qint64 kBufferBytes = 1 << 20;

// Why the last call on the file failed: Qt's words when it set an error,
// else the system's for `error` (Qt leaves some failures unnamed).
QString failureText(const QFileDevice& file, int error)
{
    if (file.error() != QFileDevice::NoError || error == 0)
        return file.errorString();
    return QString::fromLocal8Bit(std::strerror(error));
}

QString tr(const char* text)
{
    return QCoreApplication::translate("AtomicFileWriter", text);
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString& path) : m_path(path) {}

AtomicFileWriter::~AtomicFileWriter()
{
    // QSaveFile::commit() closes the file, so one that is still open here was never committed.
    if (m_file && m_file->isOpen())
        m_file->cancelWriting();
}

void AtomicFileWriter::setFailAfterBytesForTests(qint64 bytes)
{
    g_failAfter.store(bytes);
}

// exists() follows links, so a dangling link looks absent and only isSymLink() reveals it. A path
// with nothing there passes, as a new file.
AtomicFileWriter::Failure AtomicFileWriter::checkTarget(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return info.isSymLink() ? Failure::DanglingLink : Failure::None;
    if (info.isDir())
        return Failure::Folder;
    return info.isFile() ? Failure::None : Failure::NotRegular;
}

void AtomicFileWriter::fail(Failure failure, const QString& detail)
{
    // Keeps the first cause; later failures would only be its consequences.
    if (m_failure != Failure::None)
        return;
    m_failure = failure;
    m_detail = detail;
    if (m_file && m_file->isOpen())
        m_file->cancelWriting();
}

bool AtomicFileWriter::open()
{
    const Failure target = checkTarget(m_path);
    if (target != Failure::None) {
        fail(target, QString());
        return false;
    }
    m_file = std::make_unique<QSaveFile>(m_path);
    // Qt's own buffer would hide a failed write (a short write of a full
    // disk is then committed as if whole): writes go straight to the file.
    errno = 0;
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        fail(Failure::Create, failureText(*m_file, errno));
        return false;
    }
    return true;
}

bool AtomicFileWriter::write(const QByteArray& bytes)
{
    return write(bytes.constData(), bytes.size());
}

// True means accepted, perhaps only buffered, so a full disk may first show at a later write or at
// commit(). With a test limit of 100 and 60 bytes buffered, a piece of 50 makes 110 and is refused
// whole.
bool AtomicFileWriter::write(const char* data, qint64 size)
{
    if (m_failure != Failure::None || !m_file || !m_file->isOpen())
        return false;
    const qint64 limit = g_failAfter.load();
    if (limit >= 0 && m_written + m_buffer.size() + size > limit) {
        fail(Failure::Write, QString::fromLocal8Bit(std::strerror(ENOSPC)));
        return false;
    }
    if (m_buffer.size() + size < kBufferBytes) {
        m_buffer.append(data, size);
        return true;
    }
    // The buffer goes first to keep the byte order: with 600000 bytes held, a piece of 500000
    // would pass 1048576, so the 600000 are written, then the piece directly, without a copy.
    return flushBuffer() && writeThrough(data, size);
}

bool AtomicFileWriter::flushBuffer()
{
    const bool ok = m_buffer.isEmpty() || writeThrough(m_buffer.constData(), m_buffer.size());
    m_buffer.clear();
    return ok;
}

bool AtomicFileWriter::writeThrough(const char* data, qint64 size)
{
    // Cleared so that an old errno is not reported as the cause.
    errno = 0;
    if (m_file->write(data, size) != size) {
        fail(Failure::Write, failureText(*m_file, errno));
        return false;
    }
    m_written += size;
    return true;
}

// Returns false with no failure recorded if the file was never opened or is already committed.
bool AtomicFileWriter::commit()
{
    if (m_failure != Failure::None || !m_file || !m_file->isOpen() || !flushBuffer())
        return false;
    // A device or pipe put in the target's place meanwhile is not replaced.
    const Failure target = checkTarget(m_path);
    if (target != Failure::None) {
        fail(target, QString());
        return false;
    }
    errno = 0;
    if (!m_file->commit()) {
        const QString detail = failureText(*m_file, errno);
        // Set directly, not through fail(): the file is closed by now and there is nothing left to
        // cancel.
        m_failure = Failure::Write;
        m_detail = detail;
        return false;
    }
    return true;
}

QString AtomicFileWriter::errorString() const
{
    switch (m_failure) {
    case Failure::None:
        return QString();
    case Failure::Folder:
        return tr("Cannot save to %1: it is a folder").arg(m_path);
    case Failure::NotRegular:
        return tr("Cannot save to %1: it is not a regular file (a device, pipe or socket)").arg(m_path);
    case Failure::DanglingLink:
        // Both values go into one arg() call, so a path that itself contains "%2" stays as it is.
        return tr("Cannot save to %1: it is a link to %2, which does not exist").arg(m_path, QFileInfo(m_path).symLinkTarget());
    case Failure::Create:
        return tr("Cannot create file: %1 (%2)").arg(m_path, m_detail);
    case Failure::Write:
        break;
    }
    return tr("Cannot write file: %1 (%2); the earlier file is unchanged").arg(m_path, m_detail);
}

bool AtomicFileWriter::writeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    AtomicFileWriter writer(path);
    // Stops at the first step that fails; the writer's destructor then discards what is left.
    const bool ok = writer.open() && writer.write(bytes) && writer.commit();
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}
