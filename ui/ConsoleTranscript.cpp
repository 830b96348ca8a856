#include "ui/ConsoleTranscript.h"

#include <QAbstractEventDispatcher>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

ConsoleTranscript::ConsoleTranscript(QPlainTextEdit* output)
    : QObject(output)
    , m_output(output)
{
    // Every turn of the event loop, and every processEvents a long line
    // makes to hear Ctrl+C, passes here before it paints or waits.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(output->thread())) {
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, &ConsoleTranscript::flush);
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &ConsoleTranscript::flush);
    }
}

void ConsoleTranscript::append(const QString& text, const QTextCharFormat& format, int trimLines)
{
    m_pending.append({text, format, trimLines});
}

void ConsoleTranscript::continueLast(const QString& text)
{
    if (!text.isEmpty())
        m_pending.append({text, QTextCharFormat(), 0, true});
}

void ConsoleTranscript::flush()
{
    if (m_pending.isEmpty() || m_flushing)
        return;
    m_flushing = true;
    for (int next = 0; next < m_pending.size();) {
        next = writeUpToTrim(next);
        if (const int lines = m_pending.at(next - 1).trimLines; lines > 0)
            trimTop(lines);
    }
    m_pending.clear();
    m_flushing = false;
    m_output->verticalScrollBar()->setValue(m_output->verticalScrollBar()->maximum());
}

// Each paragraph is a block of its own; they go in as one edit, so the
// cursor never lays a paragraph out to place itself and the view is told
// of one change. A trim is due after the paragraph that asks for it, as
// when every paragraph was an edit of its own: the writing stops there.
int ConsoleTranscript::writeUpToTrim(int from)
{
    QTextDocument* document = m_output->document();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.setPosition(document->characterCount() - 1);
    int i = from;
    while (i < m_pending.size()) {
        const Paragraph& p = m_pending.at(i++);
        if (!p.continues && !m_paragraphOpen && !document->isEmpty())
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        m_paragraphOpen = false;
        cursor.insertText(p.text, p.format);
        if (p.trimLines > 0)
            break;
    }
    cursor.endEditBlock();
    return i;
}

void ConsoleTranscript::trimTop(int lines)
{
    QTextCursor cursor(m_output->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, lines);
    cursor.removeSelectedText();
}
