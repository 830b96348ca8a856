#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>

// The one way the program reads a user's file (workspace, history, matrix
// and data files, copies). Only a regular file is opened: a folder, a
// device (/dev/zero, /dev/urandom), a FIFO or a socket is refused by name
// before anything is read, and a FIFO is never opened in a way that waits
// for a writer. A file too large for the memory its reader needs is refused
// before the read; a failed allocation becomes a message, never an abort;
// long reads and copies ask `stopRequested` (Ctrl+C) between pieces.
class SafeFileReader
{
    Q_DECLARE_TR_FUNCTIONS(SafeFileReader)
public:
    enum class Failure {
        None, Missing, Folder, Device, Fifo, Socket, Open, TooLarge, OverLimit, NotText, Read, Memory, Stopped
    };

    struct Options {
        // Memory the reader needs beyond the bytes, per byte of the file
        // (the parsed values, the lines); 0 for a stream copy.
        double memoryPerByte = 0.0;
        // A text file: a NUL byte in its first block refuses it.
        bool text = false;
        // A binary file that must start with these bytes: one that does not
        // gives only its first bytes, for its format's own refusal.
        QByteArray magic;
        // A reader that shows the whole file at once (an editor page) takes
        // no more than this many bytes; -1 for no limit but memory.
        qint64 maxBytes = -1;
        std::function<bool()> stopRequested;
    };

    explicit SafeFileReader(const QString& path);
    SafeFileReader(const QString& path, Options options);
    ~SafeFileReader();
    SafeFileReader(const SafeFileReader&) = delete;
    SafeFileReader& operator=(const SafeFileReader&) = delete;

    // Opens and checks the file (kind, memory, first block); the reads
    // below open it themselves when needed.
    bool open();
    // The whole file.
    bool readAll(QByteArray* out);
    // The whole file mapped read-only, valid while this reader lives;
    // falls back to readAll where mapping is refused.
    bool map(QByteArray* view);
    // Up to `size` bytes at the current position; 0 at the end, -1 on failure.
    qint64 read(char* buffer, qint64 size);

    qint64 size() const { return m_size; }
    const QString& path() const { return m_path; }
    Failure failure() const { return m_failure; }
    // The refusal or failure in the user's language, naming the file.
    QString errorString() const;

    // What is at `path`, from its metadata alone (nothing is opened):
    // None for a regular file, else Missing, Folder, Device, Fifo or Socket.
    static Failure checkKind(const QString& path);
    // The refusal of what checkKind found ("... it is a folder, not a
    // file"); empty for None.
    static QString refusal(const QString& path, Failure kind);
    // Bytes the system can still give (MemAvailable); -1 when unknown.
    static qint64 availableMemory();

private:
    bool fail(Failure failure, const QString& detail = QString());
    bool checkMemory(qint64 bytes);
    bool checkLimit(qint64 bytes);
    bool checkHead();
    bool stopRequested();

    QString m_path;
    Options m_options;
    int m_fd = -1;
    qint64 m_size = 0;
    void* m_mapped = nullptr;
    Failure m_failure = Failure::None;
    QString m_detail;
    qint64 m_headLimit = -1; // bytes readAll gives for a wrong magic
};
