/*
 * Cuts a byte stream into pieces by searching one buffer for markers: bytes before a start marker
 * are decoded as output, a complete frame becomes a message, and what cannot be judged yet waits
 * for the next feed(). The decoder carries its state from one stretch of plain output to the next,
 * while frame bodies are decoded apart from it.
 */
#include "debug/DebugMessageStream.h"

const QByteArray DebugMessageStream::kStartMarker = QByteArrayLiteral("__DEBUG_MSG__");
const QByteArray DebugMessageStream::kEndMarker = QByteArrayLiteral("__END_MSG__");

namespace {

// Length of the longest tail of `buffer` that could begin a start marker.
qsizetype partialMarkerLength(const QByteArray& buffer, const QByteArray& marker)
{
    // Stops one byte short of the whole marker, which feed() has already searched for. A buffer
    // "abc__DE" gives 4, so "__DE" is held back.
    for (qsizetype n = qMin(buffer.size(), marker.size() - 1); n > 0; --n) {
        if (buffer.endsWith(marker.left(n)))
            return n;
    }
    return 0;
}

} // namespace

void DebugMessageStream::takeOutput(QList<Piece>& pieces, qsizetype length)
{
    if (length <= 0)
        return;
    const QString text = m_decoder(m_buffer.left(length));
    m_buffer.remove(0, length);
    if (text.isEmpty())
        return;
    if (!pieces.isEmpty() && !pieces.last().isMessage)
        pieces.last().text += text;
    else
        pieces.append({false, text});
}

QList<DebugMessageStream::Piece> DebugMessageStream::feed(const QByteArray& bytes)
{
    m_buffer.append(bytes);
    QList<Piece> pieces;
    for (;;) {
        // The flag outlives an empty buffer, so a line break arriving with the next read is still
        // dropped.
        if (m_skipNewline && !m_buffer.isEmpty()) {
            // A frame ends its line; that line break is not output.
            if (m_buffer.startsWith('\n'))
                m_buffer.remove(0, 1);
            m_skipNewline = false;
        }
        const qsizetype start = m_buffer.indexOf(kStartMarker);
        if (start < 0) {
            takeOutput(pieces, m_buffer.size() - partialMarkerLength(m_buffer, kStartMarker));
            return pieces;
        }
        takeOutput(pieces, start);
        // takeOutput() has removed everything before the start marker, which now sits at index 0.
        const qsizetype end = m_buffer.indexOf(kEndMarker, kStartMarker.size());
        if (end < 0)
            return pieces;   // the rest of the frame is still on its way
        const QByteArray body = m_buffer.mid(kStartMarker.size(), end - kStartMarker.size());
        pieces.append({true, QString::fromUtf8(body)});
        m_buffer.remove(0, end + kEndMarker.size());
        m_skipNewline = true;
    }
}

QString DebugMessageStream::finish()
{
    QString rest = m_decoder(m_buffer);
    m_buffer.clear();
    m_skipNewline = false;
    return rest;
}

void DebugMessageStream::clear()
{
    m_buffer.clear();
    m_decoder.resetState();
    m_skipNewline = false;
}
