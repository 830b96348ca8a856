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
class PythonFrameReader
{
public:
    struct Item {
        enum class Kind { Text, Frame, BrokenFrame };
        Kind kind = Kind::Text;
        QString text;   // the text line, or the frame's JSON
    };

    static constexpr int kMaxTextLine = 1 << 20;
    static constexpr qsizetype kMaxFrame = qsizetype(512) << 20;

    explicit PythonFrameReader(const QByteArray& mark = QByteArray());

    void setMark(const QByteArray& mark);
    // Smaller limits for tests.
    void setLimits(int maxTextLine, qsizetype maxFrame);
    QByteArray mark() const { return m_mark; }

    // Items completed by these bytes, in order.
    QList<Item> feed(const QByteArray& bytes);
    // The unterminated tail as text (the stream has ended).
    QList<Item> flush();
    void reset();
    qsizetype pendingBytes() const { return m_buffer.size(); }

    // "\x1e" and 32 hex digits from the system's random source.
    static QByteArray newMark();

private:
    void takeLine(const QByteArray& line, QList<Item>* items) const;
    void takeLongText(QList<Item>* items);

    QByteArray m_mark;
    QByteArray m_buffer;
    int m_maxTextLine = kMaxTextLine;
    qsizetype m_maxFrame = kMaxFrame;
    bool m_skipping = false;   // the rest of an oversized frame's line is dropped
};
