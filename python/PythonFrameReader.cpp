#include "PythonFrameReader.h"

#include <QRandomGenerator>

namespace {

// Backs up over a cut inside a UTF-8 sequence.
qsizetype utf8Boundary(const QByteArray& bytes, qsizetype cut)
{
    if (cut >= bytes.size())
        return cut;
    qsizetype i = cut;
    while (i > 0 && i > cut - 4 && (static_cast<unsigned char>(bytes.at(i)) & 0xC0) == 0x80)
        --i;
    return i > 0 ? i : cut;
}

} // namespace

PythonFrameReader::PythonFrameReader(const QByteArray& mark) : m_mark(mark) {}

void PythonFrameReader::setMark(const QByteArray& mark)
{
    m_mark = mark;
}

void PythonFrameReader::setLimits(int maxTextLine, qsizetype maxFrame)
{
    m_maxTextLine = maxTextLine;
    m_maxFrame = maxFrame;
}

void PythonFrameReader::reset()
{
    m_buffer.clear();
    m_skipping = false;
}

QByteArray PythonFrameReader::newMark()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    QByteArray token(reinterpret_cast<const char*>(words), sizeof(words));
    return QByteArray(1, '\x1e') + token.toHex();
}

QList<PythonFrameReader::Item> PythonFrameReader::feed(const QByteArray& bytes)
{
    QList<Item> items;
    m_buffer += bytes;
    qsizetype start = 0;
    for (qsizetype nl = m_buffer.indexOf('\n'); nl >= 0; nl = m_buffer.indexOf('\n', start)) {
        if (m_skipping)
            m_skipping = false;
        else
            takeLine(m_buffer.mid(start, nl - start), &items);
        start = nl + 1;
    }
    m_buffer.remove(0, start);
    if (m_skipping)
        m_buffer.clear();
    else
        takeLongText(&items);
    return items;
}

QList<PythonFrameReader::Item> PythonFrameReader::flush()
{
    QList<Item> items;
    if (!m_buffer.isEmpty() && !m_skipping) {
        // A frame cut inside its mark by the end of the stream is ours, not text.
        const qsizetype last = m_buffer.lastIndexOf('\x1e');
        if (last >= 0 && !m_mark.isEmpty() && m_mark.startsWith(m_buffer.mid(last)))
            m_buffer.truncate(last);
        if (!m_buffer.isEmpty())
            takeLine(m_buffer, &items);
    }
    reset();
    return items;
}

void PythonFrameReader::takeLine(const QByteArray& line, QList<Item>* items) const
{
    QByteArray raw = line.endsWith('\r') ? line.chopped(1) : line;
    const qsizetype at = m_mark.isEmpty() ? -1 : raw.indexOf(m_mark);
    if (at < 0) {
        items->append({Item::Kind::Text, QString::fromUtf8(raw)});
        return;
    }
    if (at > 0)
        items->append({Item::Kind::Text, QString::fromUtf8(raw.left(at))});
    items->append({Item::Kind::Frame, QString::fromUtf8(raw.mid(at + m_mark.size()))});
}

// A line still without its line feed: text past the limit goes on in pieces
// (keeping what could be the start of a mark); a frame past its limit is
// reported broken and the rest of its line is dropped.
void PythonFrameReader::takeLongText(QList<Item>* items)
{
    const qsizetype at = m_mark.isEmpty() ? -1 : m_buffer.indexOf(m_mark);
    if (at >= 0) {
        if (m_buffer.size() - at <= m_maxFrame)
            return;
        if (at > 0)
            items->append({Item::Kind::Text, QString::fromUtf8(m_buffer.left(at))});
        items->append({Item::Kind::BrokenFrame, QString()});
        m_buffer.clear();
        m_skipping = true;
        return;
    }
    if (m_buffer.size() <= m_maxTextLine)
        return;
    const qsizetype keep = qMax<qsizetype>(m_mark.size() - 1, 0);
    const qsizetype cut = utf8Boundary(m_buffer, m_buffer.size() - keep);
    items->append({Item::Kind::Text, QString::fromUtf8(m_buffer.left(cut))});
    m_buffer.remove(0, cut);
}
