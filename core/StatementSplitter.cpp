/*
 * Cuts command text into statements and recognises the words that open and close blocks.
 * splitStatements scans once, tracking bracket and block depth, and cuts at commas, semicolons and
 * line breaks found at depth zero; the list and its suppress flags grow in step. Block depth
 * changes at line breaks alone, so a block written over several lines stays one statement, while a
 * one-line loop is cut at its separators. isControlFlowStatement and blockDelta let a caller count
 * such pieces back together, and parseForLoopHeader takes a for line apart.
 */
#include "core/StatementSplitter.h"

#include "core/EvaluatorScan.h"

namespace {

const QStringList& blockOpeners()
{
    static const QStringList words = {QStringLiteral("for"), QStringLiteral("while"),
                                      QStringLiteral("if"), QStringLiteral("switch"),
                                      QStringLiteral("try"), QStringLiteral("parfor")};
    return words;
}

const QStringList& middleWords()
{
    static const QStringList words = {QStringLiteral("else"), QStringLiteral("elseif"),
                                      QStringLiteral("case"), QStringLiteral("otherwise"),
                                      QStringLiteral("catch")};
    return words;
}

const QStringList& endWords()
{
    static const QStringList words = {QStringLiteral("end"), QStringLiteral("endfor"),
                                      QStringLiteral("endwhile"), QStringLiteral("endif"),
                                      QStringLiteral("endswitch"), QStringLiteral("endtry")};
    return words;
}

// For a text whose last line is "end % done" this gives "end"; without a line break the whole text
// counts.
QString lastCodeLine(const QString& text)
{
    QString line = text.mid(text.lastIndexOf(u'\n') + 1);
    const int comment = line.indexOf(u'%');
    if (comment >= 0)
        line.truncate(comment);
    return line.trimmed();
}

// The word must fill the line or be followed by a blank or opening bracket, so "if(x)" matches if
// and "format" does not match for.
bool startsWithKeyword(const QString& line, const QStringList& words)
{
    for (const QString& w : words) {
        if (!line.startsWith(w))
            continue;
        if (line.size() == w.size())
            return true;
        const QChar next = line.at(w.size());
        if (next.isSpace() || next == u'(' || next == u'[' || next == u'{')
            return true;
    }
    return false;
}

bool isBlockEndLine(const QString& text)
{
    return endWords().contains(lastCodeLine(text));
}

}  // namespace

QStringList StatementSplitter::splitStatements(const QString& text, QList<bool>& suppress)
{
    QStringList out;
    suppress.clear();
    QString current;
    int paren = 0;
    int bracket = 0;
    int block = 0;
    // Empty pieces are dropped from both lists, so out and suppress keep the same length and
    // index.
    auto flush = [&](bool flag) {
        const QString s = current.trimmed();
        if (!s.isEmpty()) {
            out << s;
            suppress << flag;
        }
        current.clear();
    };
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r')
            continue;
        if (c == u'"' || (c == u'\'' && EvaluatorScan::quoteOpensString(text, i))) {
            // A literal is copied whole so that separators inside it do not cut; one never closed
            // takes the rest of the text.
            const int end = EvaluatorScan::stringEnd(text, i);
            const int stop = end < 0 ? n - 1 : end;
            current += text.mid(i, stop - i + 1);
            i = stop;
            continue;
        }
        if (c == u'(' || c == u')') {
            paren += c == u'(' ? 1 : -1;
            current += c;
            continue;
        }
        if (c == u'[' || c == u']') {
            bracket += c == u'[' ? 1 : -1;
            current += c;
            continue;
        }
        if (c != u',' && c != u';' && c != u'\n') {
            current += c;
            continue;
        }
        // Inside brackets a separator is content: "[1, 2; 3, 4]" stays one piece.
        if (paren != 0 || bracket != 0) {
            current += c;
            continue;
        }
        if (c == u'\n') {
            QString cut = current;
            const int comment = cut.indexOf(u'%');
            if (comment >= 0)
                cut.truncate(comment);
            cut = cut.trimmed();
            // A continued line loses its dots and any comment, and one blank joins it to the next:
            // "a = 1 + ..." followed by "2" becomes "a = 1 + 2".
            if (cut.endsWith(QLatin1String("..."))) {
                current = cut.left(cut.lastIndexOf(QLatin1String("..."))).trimmed();
                if (!current.isEmpty() && !current.endsWith(u' '))
                    current += u' ';
                continue;
            }
            const QString code = lastCodeLine(current);
            if (startsWithKeyword(code, blockOpeners())) {
                ++block;
                // The line break stays in the text because tryEvaluateForLoop reads the block line
                // by line.
                current += c;
                continue;
            }
            // An end line closes the innermost block; when none is left open, the whole block goes
            // out as one unsuppressed statement.
            if (isBlockEndLine(current)) {
                if (block > 0)
                    --block;
                current += c;
                if (block == 0)
                    flush(false);
                continue;
            }
            if (startsWithKeyword(code, middleWords())) {
                current += c;
                continue;
            }
        }
        if (block > 0) {
            current += c;
            continue;
        }
        flush(c == u';');
    }
    // Text with no final separator, or with a bracket or block left open, comes out here as one
    // last piece.
    flush(false);
    return out;
}

bool StatementSplitter::isControlFlowStatement(const QString& text)
{
    static const QStringList openers = {
        QStringLiteral("for "), QStringLiteral("for("), QStringLiteral("while "),
        QStringLiteral("while("), QStringLiteral("if "), QStringLiteral("if("),
        QStringLiteral("switch "), QStringLiteral("switch("), QStringLiteral("try"),
        QStringLiteral("parfor "), QStringLiteral("parfor(")};
    const QString w = text.trimmed();
    for (const QString& o : openers) {
        if (w.startsWith(o))
            return true;
    }
    return false;
}

// On false, variable and range may hold partial values and must not be used.
bool StatementSplitter::parseForLoopHeader(const QString& header, QString& variable, QString& range)
{
    // for, blanks, an optional "(", the variable, "=" and a non-empty rest.
    const QString h = header.trimmed();
    if (!h.startsWith(QLatin1String("for")))
        return false;
    const int n = h.size();
    int i = 3;
    const auto skipBlanks = [&] {
        while (i < n && h.at(i).isSpace())
            ++i;
    };
    skipBlanks();
    if (i < n && h.at(i) == u'(')
        ++i;
    skipBlanks();
    const int nameStart = i;
    while (i < n && EvaluatorScan::isIdentChar(h.at(i)))
        ++i;
    variable = h.mid(nameStart, i - nameStart);
    if (!EvaluatorScan::isIdentifier(variable))
        return false;
    skipBlanks();
    if (i >= n || h.at(i) != u'=')
        return false;
    ++i;
    skipBlanks();
    if (i >= n)
        return false;
    range = h.mid(i).trimmed();
    // "for (k = 1:3)" loses the bracket that closes the header, while "for k = (1:3)" keeps its
    // own, as no bracket follows the word for.
    if (h.mid(3).trimmed().startsWith(u'(') && range.endsWith(u')'))
        range.chop(1);
    range = range.trimmed();
    if (range.endsWith(u';')) {
        range.chop(1);
        range = range.trimmed();
    }
    if (range.endsWith(u',')) {
        range.chop(1);
        range = range.trimmed();
    }
    return !range.isEmpty();
}

// Looks at the start of the statement alone; else, case and plain statements give 0 and leave the
// depth as it is.
int StatementSplitter::blockDelta(const QString& statement)
{
    const QString w = statement.trimmed();
    if (isControlFlowStatement(w))
        return 1;
    if (w == QLatin1String("end") || w.startsWith(QLatin1String("end ")))
        return -1;
    return 0;
}
