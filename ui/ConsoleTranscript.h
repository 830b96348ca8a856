#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QTextCharFormat>

class QPlainTextEdit;

// The paragraphs the command window adds to its output, written to the
// document when the event loop next turns (before anything is painted) or
// when the output is read. A burst of typed lines then edits the document,
// lays it out and scrolls it once instead of twice per line; the document
// ends as it would have, paragraph by paragraph.
class ConsoleTranscript : public QObject
{
    Q_OBJECT
public:
    explicit ConsoleTranscript(QPlainTextEdit* output);

    // `trimLines` > 0 removes that many lines from the top once this
    // paragraph is in, as the line limit did when it was added.
    void append(const QString& text, const QTextCharFormat& format, int trimLines = 0);
    // Text that goes on at the end of the last paragraph (a printed line
    // still open), in the plain format.
    void continueLast(const QString& text);
    void flush();
    // Paragraphs not yet written are dropped (the output is cleared).
    void drop() { m_pending.clear(); }
    // The banner leaves an empty paragraph that the first append fills.
    void setParagraphOpen(bool open) { m_paragraphOpen = open; }
    void trimTop(int lines);

private:
    struct Paragraph {
        QString text;
        QTextCharFormat format;
        int trimLines = 0;
        bool continues = false;
    };
    int writeUpToTrim(int from);

    QPlainTextEdit* m_output;
    QList<Paragraph> m_pending;
    bool m_paragraphOpen = false;
    bool m_flushing = false;
};
