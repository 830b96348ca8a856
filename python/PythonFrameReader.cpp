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
    m_scanned = 0;
    m_blockLeft = 0;
    m_dropping = false;
    m_held = Item();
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
    // A held frame's raw bytes go straight into it, not through the buffer.
    const qsizetype direct =
        m_blockLeft > 0 && m_buffer.isEmpty() ? takeBlockBytes(bytes.constData(), bytes.size(), &items) : 0;
    m_buffer.append(bytes.constData() + direct, bytes.size() - direct);
    qsizetype start = 0;
    while (m_blockLeft == 0 || takeBlock(&start, &items)) {
        // Bytes already searched are not searched again: a long line
        // arriving in many reads costs its length once.
        const qsizetype nl = m_buffer.indexOf('\n', qMax(start, m_scanned));
        if (nl < 0)
            break;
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
    m_scanned = m_buffer.size();
    return items;
}

// Moves the held frame's raw bytes out of the buffer; true once all are in.
bool PythonFrameReader::takeBlock(qsizetype* start, QList<Item>* items)
{
    *start += takeBlockBytes(m_buffer.constData() + *start, m_buffer.size() - *start, items);
    return m_blockLeft == 0;
}

// Up to size bytes of the held frame's block (dropped for an oversized
// one); the count taken. The frame is complete once all have come.
qsizetype PythonFrameReader::takeBlockBytes(const char* data, qsizetype size, QList<Item>* items)
{
    const qsizetype take = qMin(m_blockLeft, size);
    if (!m_dropping)
        m_held.block.append(data, take);
    m_blockLeft -= take;
    if (m_blockLeft == 0) {
        if (!m_dropping)
            items->append(std::move(m_held));
        m_dropping = false;
        m_held = Item();
    }
    return take;
}

QList<PythonFrameReader::Item> PythonFrameReader::flush()
{
    QList<Item> items;
    if (m_blockLeft > 0 && !m_dropping)
        // The stream ended inside a frame's raw bytes.
        items.append({Item::Kind::BrokenFrame, QString(), QByteArray()});
    else if (!m_buffer.isEmpty() && !m_skipping) {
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

void PythonFrameReader::takeLine(const QByteArray& line, QList<Item>* items)
{
    QByteArray raw = line.endsWith('\r') ? line.chopped(1) : line;
    const qsizetype at = m_mark.isEmpty() ? -1 : raw.indexOf(m_mark);
    if (at < 0) {
        items->append({Item::Kind::Text, QString::fromUtf8(raw), QByteArray()});
        return;
    }
    if (at > 0)
        items->append({Item::Kind::Text, QString::fromUtf8(raw.left(at)), QByteArray()});
    const QByteArray body = raw.mid(at + m_mark.size());
    if (!body.startsWith('\x1f')) {
        items->append({Item::Kind::Frame, QString::fromUtf8(body), QByteArray()});
        return;
    }
    const qsizetype end = body.indexOf('\x1f', 1);
    const qsizetype size = blockSize(body.mid(1, end - 1));
    if (end < 0 || size < 0) {
        items->append({Item::Kind::BrokenFrame, QString(), QByteArray()});
        return;
    }
    if (size > m_maxFrame) {
        // Too large to hold: reported now, its bytes skipped as they come.
        items->append({Item::Kind::BrokenFrame, QString(), QByteArray(), size});
        m_dropping = true;
        m_blockLeft = size;
        return;
    }
    Item frame{Item::Kind::Frame, QString::fromUtf8(body.mid(end + 1)), QByteArray()};
    if (size == 0) {
        items->append(frame);
        return;
    }
    frame.block.reserve(qMin<qsizetype>(size, qsizetype(64) << 20));
    m_held = frame;
    m_blockLeft = size;
}

// Decimal digits only, at most 12 of them; -1 for anything else.
qsizetype PythonFrameReader::blockSize(const QByteArray& digits)
{
    if (digits.isEmpty() || digits.size() > 12)
        return -1;
    qsizetype size = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        size = size * 10 + (c - '0');
    }
    return size;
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
            items->append({Item::Kind::Text, QString::fromUtf8(m_buffer.left(at)), QByteArray()});
        items->append({Item::Kind::BrokenFrame, QString(), QByteArray()});
        m_buffer.clear();
        m_skipping = true;
        return;
    }
    if (m_buffer.size() <= m_maxTextLine)
        return;
    const qsizetype keep = qMax<qsizetype>(m_mark.size() - 1, 0);
    const qsizetype cut = utf8Boundary(m_buffer, m_buffer.size() - keep);
    items->append({Item::Kind::Text, QString::fromUtf8(m_buffer.left(cut)), QByteArray()});
    m_buffer.remove(0, cut);
}
