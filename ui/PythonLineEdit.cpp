/*
 * Turns typed lines into commands for a Python console. Return either submits the line or, when
 * the text is visibly unfinished, starts a block that collects lines until a blank one ends it.
 * Single commands enter a bounded recall list that Up and Down walk through outside a block.
 */
#include "ui/PythonLineEdit.h"

#include <QFontDatabase>
#include <QKeyEvent>

PythonLineEdit::PythonLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    setFont(font);
    setStyleSheet(QStringLiteral("QLineEdit {    background-color: #fafcff;    color: #2e3436;"
                                 "    border: 1px solid #b3d9ff;    padding: 3px;"
                                 "    selection-background-color: #3465a4;}"));
}

namespace {

// A compound statement's header: its colon ends it, brackets or not.
bool isHeader(const QString& line)
{
    // The first word is cut at a space, a bracket and a colon, so "if(x):" gives "if" and "else:"
    // gives "else".
    static const QStringList keywords{"def", "class", "if", "elif", "else", "while", "for", "with",
                                      "try", "except", "finally", "async", "match", "case"};
    const QString word = line.trimmed().section(QLatin1Char(' '), 0, 0).section(QLatin1Char('('), 0, 0);
    return keywords.contains(word.section(QLatin1Char(':'), 0, 0));
}

} // namespace

bool PythonLineEdit::needsContinuation(const QString& line)
{
    int depth = 0;
    bool unbalanced = false;
    QChar quote;
    QChar previous;
    for (const QChar c : line) {
        if (!quote.isNull()) {
            // Brackets and colons inside a string must not count, so the scan only looks for the
            // closing quote here.
            if (c == quote && previous != QLatin1Char('\\'))
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            // A closer without an opener, as in "f)", cannot be mended by more input, so such a
            // line is not continued.
            unbalanced = unbalanced || --depth < 0;
        }
        previous = c;
    }
    if (unbalanced)
        return false;
    if (line.trimmed().endsWith(QLatin1Char(':')))
        // A header with a bracket left open ("def f(:") cannot go on: Python
        // says why now rather than swallowing the next line.
        return depth == 0 || !isHeader(line);
    // Reached without a trailing colon: "x = [1," leaves depth 1 and continues, while "x = [1]" is
    // back at 0 and does not.
    return depth > 0 || !quote.isNull();
}

void PythonLineEdit::addToHistory(const QString& text)
{
    // Only a repeat of the newest entry is dropped: a, b, a keeps all three.
    if (!text.trimmed().isEmpty() && (m_history.isEmpty() || m_history.last() != text)) {
        m_history.append(text);
        if (m_history.size() > MaxHistory)
            m_history.removeFirst();
    }
    m_historyIndex = -1;
}

// The signal goes out before the line clears itself: the console reads the
// submitted text back from here (direct connection).
void PythonLineEdit::submit()
{
    const QString line = text();
    if (m_multiLine) {
        m_buffer += line + QLatin1Char('\n');
        if (line.trimmed().isEmpty()) {
            // The block flag and buffer are still set while listeners run; they are reset only
            // afterwards.
            Q_EMIT commandSubmitted(m_buffer);
            m_multiLine = false;
            m_buffer.clear();
            Q_EMIT multiLineChanged(false);
        } else {
            clear();
        }
        return;
    }
    if (needsContinuation(line)) {
        m_multiLine = true;
        m_buffer = line + QLatin1Char('\n');
        Q_EMIT multiLineChanged(true);
    } else if (!line.trimmed().isEmpty()) {
        addToHistory(line);
        Q_EMIT commandSubmitted(line);
    }
    clear();
}

void PythonLineEdit::recallOlder()
{
    if (m_historyIndex < m_history.size() - 1) {
        ++m_historyIndex;
        // The index counts back from the newest entry: with three entries, index 0 reads position
        // 2 and index 2 reads position 0.
        setText(m_history.at(m_history.size() - 1 - m_historyIndex));
    }
}

void PythonLineEdit::recallNewer()
{
    if (m_historyIndex == 0) {
        m_historyIndex = -1;
        clear();
    } else if (m_historyIndex > 0) {
        --m_historyIndex;
        setText(m_history.at(m_history.size() - 1 - m_historyIndex));
    }
}

void PythonLineEdit::keyPressEvent(QKeyEvent* event)
{
    const bool ctrlC = event->key() == Qt::Key_C && (event->modifiers() & Qt::ControlModifier);
    // With text selected, Ctrl+C falls through to QLineEdit and copies instead of interrupting.
    if ((event->matches(QKeySequence::Cancel) || ctrlC) && !hasSelectedText()) {
        Q_EMIT interruptRequested();
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        submit();
        return;
    case Qt::Key_Up:
        if (!m_multiLine)
            recallOlder();
        return;
    case Qt::Key_Down:
        if (!m_multiLine)
            recallNewer();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}
