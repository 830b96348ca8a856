#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// Splits one output stream of the interpreter into the user's text lines and
// our frames. A frame is a line part that begins with the frame mark ("\x1e"
// and the session's random token); printed data cannot guess the token, so a
// stray "\x1e" in it is only text. Bytes after the last line feed wait for
// the rest of their line; a text line past kMaxTextLine is handed on in
// pieces so that output without line feeds never grows without bound.
// A frame whose line starts "\x1f<length>\x1f" after the mark is followed
// by that many raw bytes (packed arrays); they belong to the frame, never to
// the text. A malformed length is a broken frame; an oversized one too, but
// its bytes are still taken off the stream (dropped), so that what follows
// is read as it was written.
class PythonFrameReader
{
public:
    struct Item {
        enum class Kind { Text, Frame, BrokenFrame };
        Kind kind = Kind::Text;
        QString text;   // the text line, or the frame's JSON
        QByteArray block;   // the raw bytes after a frame line that announced them
        qsizetype dropped = 0;   // a broken frame's raw bytes that were skipped
    };

    static constexpr int kMaxTextLine = 1 << 20;
    static constexpr qsizetype kMaxFrame = qsizetype(512) << 20;

    explicit PythonFrameReader(const QByteArray& mark = QByteArray());

    void setMark(const QByteArray& mark);
    // Smaller limits for tests.
    void setLimits(int maxTextLine, qsizetype maxFrame);
    QByteArray mark() const { return m_mark; }
    qsizetype maxFrame() const { return m_maxFrame; }

    // Items completed by these bytes, in order.
    QList<Item> feed(const QByteArray& bytes);
    // The unterminated tail as text (the stream has ended).
    QList<Item> flush();
    void reset();
    qsizetype pendingBytes() const { return m_buffer.size(); }

    // "\x1e" and 32 hex digits from the system's random source.
    static QByteArray newMark();

private:
    void takeLine(const QByteArray& line, QList<Item>* items);
    static qsizetype blockSize(const QByteArray& digits);
    void takeLongText(QList<Item>* items);
    bool takeBlock(qsizetype* start, QList<Item>* items);
    qsizetype takeBlockBytes(const char* data, qsizetype size, QList<Item>* items);

    QByteArray m_mark;
    QByteArray m_buffer;
    int m_maxTextLine = kMaxTextLine;
    qsizetype m_maxFrame = kMaxFrame;
    bool m_skipping = false;   // the rest of an oversized frame's line is dropped
    qsizetype m_scanned = 0;   // bytes of the buffer known to hold no line feed
    qsizetype m_blockLeft = 0;   // raw bytes the held frame still waits for
    bool m_dropping = false;   // those bytes belong to an oversized frame
    Item m_held;   // a frame whose block is still arriving
};
