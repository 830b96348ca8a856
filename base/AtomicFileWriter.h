#pragma once
#include <QByteArray>
#include <QString>

#include <memory>

class QSaveFile;

// The one way the program saves a file. The bytes go to a temporary file
// beside the target, which replaces the target only when every byte was
// written; a failed or short write (a full disk) is reported and the earlier
// file stays whole. A target that exists and is not a regular file (a
// folder, a device such as /dev/full, a FIFO, a socket) is refused before
// anything is written: replacing it would destroy it. A link to a regular
// file has that file replaced (the link stays); a link to nothing is
// refused rather than have its target made.
//
// The bytes reach the file in large unbuffered writes, so a full disk is
// seen at the write that met it, with the system's own words.
//
// Writers that produce their text piece by piece write it in pieces, so a
// large value never needs its whole text in memory at once.
class AtomicFileWriter
{
public:
    enum class Failure { None, Folder, NotRegular, DanglingLink, Create, Write };

    explicit AtomicFileWriter(const QString& path);
    ~AtomicFileWriter();   // discards the temporary file unless committed
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool open();
    // False once any write has failed; later writes are ignored.
    bool write(const QByteArray& bytes);
    bool write(const char* data, qint64 size);
    // Replaces the target; false (target untouched) after any failure.
    bool commit();

    const QString& path() const { return m_path; }
    Failure failure() const { return m_failure; }
    // The failure in the user's language, naming the file and the cause.
    QString errorString() const;

    // The whole file in one call; *error gets errorString() on failure.
    static bool writeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
    // Failure::Folder, NotRegular or DanglingLink for a target that must
    // not be replaced.
    static Failure checkTarget(const QString& path);

    // Tests: each writer's writes fail (as on a full disk) once it has
    // written this many bytes; -1 turns the fault off.
    static void setFailAfterBytesForTests(qint64 bytes);

private:
    void fail(Failure failure, const QString& detail);
    bool flushBuffer();
    bool writeThrough(const char* data, qint64 size);

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    Failure m_failure = Failure::None;
    QString m_detail;
    qint64 m_written = 0;
    QByteArray m_buffer;
};
