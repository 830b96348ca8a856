/*
 * Walks a line once and cuts it at commas while tracking quotes, bracket depth and open blocks. A
 * word counts as a block word only at the start of a statement, so the end in x(end) leaves the
 * block count alone. Text gathers in one buffer, which moves to the result at each cut and once
 * more at the end of the line.
 */
#include "commands/session/TypedLineSplitter.h"

#include "core/QuoteTracker.h"

#include <algorithm>

namespace {

// +1 for a word that opens a block, -1 for one that closes it.
int blockWordDelta(const QString& word)
{
    static const QStringList openers = {QStringLiteral("for"), QStringLiteral("parfor"),
                                        QStringLiteral("while"), QStringLiteral("if"),
                                        QStringLiteral("switch"), QStringLiteral("try"),
                                        QStringLiteral("function")};
    if (openers.contains(word))
        return 1;
    static const QStringList closers = {QStringLiteral("end"), QStringLiteral("endfor"),
                                        QStringLiteral("endwhile"), QStringLiteral("endif"),
                                        QStringLiteral("endswitch"), QStringLiteral("endtry"),
                                        QStringLiteral("endfunction")};
    if (closers.contains(word))
        return -1;
    return 0;
}

} // namespace

// A comma inside a block (for ... end on one line) separates the block's own
// statements, so the line is cut only where every block is closed.
QStringList TypedLineSplitter::split(const QString& line)
{
    QStringList parts;
    QString current;
    QuoteTracker quotes;
    int depth = 0;
    int blocks = 0;
    bool statementStart = true;
    const int n = line.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        if (quotes.feed(c)) {
            current += c;
            statementStart = false;
            continue;
        }
        // In "for k=1:3, disp(k), end, y=2" the word for raises blocks to 1, so the first two
        // commas are kept; end brings it back to 0 and the third comma cuts, leaving "for k=1:3,
        // disp(k), end" and "y=2".
        if (statementStart && c.isLetter()) {
            int end = i;
            while (end < n && (line.at(end).isLetterOrNumber() || line.at(end) == QLatin1Char('_')))
                ++end;
            const QString word = line.mid(i, end - i);
            // The floor of 0 matters for a stray end: a count of -1 would keep later commas from
            // cutting, since a cut needs exactly 0.
            blocks = std::max(0, blocks + blockWordDelta(word));
            current += word;
            // The jump below skips the word's letters, so the tracker is fed them here.
            for (const QChar w : word)
                quotes.feed(w);
            i = end - 1;
            statementStart = false;
            continue;
        }
        if (!c.isSpace())
            statementStart = false;
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
            depth = std::max(0, depth - 1);
        // A semicolon or newline lets the next word count as a block word but does not cut: "a; b"
        // stays one part.
        if (depth == 0 && (c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('\n')))
            statementStart = true;
        if (c == QLatin1Char(',') && depth == 0 && blocks == 0) {
            if (!current.trimmed().isEmpty())
                parts << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        parts << current.trimmed();
    return parts;
}
