/*
 * Gives editor tests a recorder for signal emissions and a way to read the colours a highlighter
 * laid over a document. The recorder stores one list of variants per emission, indexed first by
 * emission and then by argument. paintAt() reads the layout formats of one block, and rgb() turns
 * its result into a string that is easy to compare.
 */
#pragma once
#include <QColor>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace edtest {

// Every emission of a signal with all its arguments, like QSignalSpy, for
// tests that do not link Qt Test.
class SignalLog
{
public:
    template <class Sender, class Signal>
    SignalLog(Sender* sender, Signal signal)
    {
        // The lambda holds this object's address, so the connection must end with the object; the
        // destructor sees to that. Argument types have to be storable in a QVariant.
        m_connection = QObject::connect(sender, signal, [this](const auto&... args) {
            m_emissions.append(QVariantList{QVariant::fromValue(args)...});
        });
    }
    ~SignalLog() { QObject::disconnect(m_connection); }
    int size() const { return static_cast<int>(m_emissions.size()); }
    bool isEmpty() const { return m_emissions.isEmpty(); }
    const QVariantList& operator[](int i) const { return m_emissions[i]; }

private:
    QList<QVariantList> m_emissions;
    QMetaObject::Connection m_connection;
};

// What the highlighter painted on one character.
struct Paint {
    QColor colour;
    bool bold = false;
    bool italic = false;
    bool painted = false;
};

inline Paint paintAt(const QTextDocument* document, int blockNumber, int position)
{
    const QTextBlock block = document->findBlockByNumber(blockNumber);
    Paint paint;
    // Where ranges overlap, the last one covering the position wins.
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (position >= range.start && position < range.start + range.length) {
            paint.painted = true;
            paint.colour = range.format.foreground().color();
            paint.bold = range.format.fontWeight() == QFont::Bold;
            paint.italic = range.format.fontItalic();
        }
    }
    return paint;
}

inline QString rgb(const Paint& p)
{
    // Keeps an unpainted character apart from one painted black, which gives "0,0,0".
    if (!p.painted)
        return QStringLiteral("none");
    return QStringLiteral("%1,%2,%3").arg(p.colour.red()).arg(p.colour.green()).arg(p.colour.blue());
}

} // namespace edtest
