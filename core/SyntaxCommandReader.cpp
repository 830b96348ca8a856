/*
 * Recognises command syntax and reads statements as plain words instead of expressions.
 * startsCommand only looks ahead and leaves the cursor in place; read then picks the word or the
 * quote form. readCall and readLiteral each take a whole text, sharing bracketWords for the inside
 * and finishWhole for the closing bracket and what follows. Readers answer the index of the node
 * they made, or -1 with the error set in the cursor.
 */
#include "core/SyntaxCommandReader.h"

#include "core/SyntaxExpressionParser.h"

namespace {

using Kind = SyntaxLexer::Kind;
using Op = SyntaxLexer::Op;

} // namespace

bool SyntaxCommandReader::startsCommand(const SyntaxCursor& c)
{
    const SyntaxLexer::Token& first = c.peek();
    const int second = c.at + 1;
    // Only a single quote counts: an unclosed double quote is not command syntax.
    if (first.kind == Kind::Text)
        return first.unclosed && c.text[first.offset] == u'\'';
    if (first.op == Op::LeftDivide || first.op == Op::Divide)
        return !c.endsStatement(second) && c.peek(1).blankBefore;
    if (first.kind != Kind::Name)
        return false;
    // After `name ` the next token decides.
    if (c.endsStatement(second) || !c.tokens[static_cast<size_t>(second)].blankBefore)
        return false;
    if (c.isOperator(second, Op::Assign) || c.isOpen(second, '('))
        return false;
    if (!SyntaxExpressionParser::isBinaryOperator(c.tokens[static_cast<size_t>(second)].op))
        return true;
    // The blank on the far side of the operator decides: `x -1` is a command with the word `-1`,
    // while `x - 1` and `x -` are left to the expression reader.
    return !(c.endsStatement(second + 1) || c.tokens[static_cast<size_t>(second + 1)].blankBefore);
}

int SyntaxCommandReader::read(SyntaxCursor& c)
{
    return c.peek().kind == Kind::Text ? readQuoteCommand(c) : readWords(c);
}

int SyntaxCommandReader::readWords(SyntaxCursor& c)
{
    const int start = c.at++;
    SyntaxTree& tree = *c.tree;
    const int n = tree.add(SyntaxKind::CommandSyntax, c.range(start));
    // Open brackets are counted so that blanks, commas and semicolons inside them stay in the
    // word; a line break ends the command even there.
    int depth = 0;
    int word = -1;
    for (;;) {
        const SyntaxLexer::Token& t = c.peek();
        if (t.kind == Kind::End || t.kind == Kind::Newline || (depth == 0 && c.endsStatement(c.at)))
            break;
        if (t.blankBefore && depth == 0)
            word = -1;
        if (word < 0) {
            word = tree.add(SyntaxKind::Word, c.range(c.at));
            tree.append(n, word);
        }
        // A word grows token by token until a blank, and its text is renewed each time: in `x -1`
        // the tokens `-` and `1` end up as one word.
        tree.extend(word, c.range(c.at));
        tree.setText(word, tree.node(word).range.offset, tree.node(word).range.length);
        // A stray closing bracket does not take the depth below zero, as that would stop blanks
        // from cutting words.
        depth += t.kind == Kind::Open ? 1 : (t.kind == Kind::Close && depth > 0 ? -1 : 0);
        ++c.at;
    }
    tree.node(n).range = c.span(start);
    tree.setText(n, c.range(start).offset, c.range(start).length);
    return n;
}

// The words from the cursor (just past an opening bracket) up to the
// bracket `close` matching it, into `parent`: cut at commas outside inner
// brackets; in a literal also at blanks, with its rows (Row nodes) cut at
// ';' and line breaks. False, the error set, when the bracket never closes.
bool SyntaxCommandReader::bracketWords(SyntaxCursor& c, int parent, char close, bool literal)
{
    SyntaxTree& tree = *c.tree;
    const auto newRow = [&] {
        const int row = tree.add(SyntaxKind::Row, c.range(c.at));
        tree.append(parent, row);
        return row;
    };
    // A call's words hang directly on `parent`, a literal's on its current row. `[]` or a trailing
    // ';' therefore leaves a Row with no words.
    int row = literal ? newRow() : parent;
    int depth = 0;
    int word = -1;
    for (;; ++c.at) {
        const SyntaxLexer::Token& t = c.peek();
        if (t.kind == Kind::End || (t.kind == Kind::Newline && !literal)) {
            c.failUnbalanced(c.at);
            return false;
        }
        // Tested before the depth is counted, so only the matching bracket ends the loop. The
        // cursor stays on it, where finishWhole expects it.
        if (depth == 0 && c.isClose(c.at, close))
            return true;
        const bool rowEnds = literal && (t.kind == Kind::Semicolon || t.kind == Kind::Newline);
        if (depth == 0 && (t.kind == Kind::Comma || rowEnds)) {
            // A comma only closes the current word; the next one is made when a token arrives, so
            // `a,,b` gives two words.
            word = -1;
            if (rowEnds)
                row = newRow();
            continue;
        }
        // In a call a blank does not cut: `f(a b, c)` has two arguments, the first being `a b`.
        if (literal && depth == 0 && t.blankBefore)
            word = -1;
        if (word < 0) {
            word = tree.add(SyntaxKind::Word, c.range(c.at));
            tree.append(row, word);
        }
        tree.extend(word, c.range(c.at));
        tree.setText(word, tree.node(word).range.offset, tree.node(word).range.length);
        depth += t.kind == Kind::Open ? 1 : (t.kind == Kind::Close ? -1 : 0);
    }
}

// Past the closing bracket only the text's end, or a ';' and the end.
int SyntaxCommandReader::finishWhole(SyntaxCursor& c, int n, int start)
{
    ++c.at;
    if (c.peek().kind == Kind::Semicolon) {
        c.tree->node(n).suppressed = true;
        ++c.at;
    }
    if (c.peek().kind != Kind::End)
        return c.failUnexpected(c.at);
    // Taken after the optional ';' has been passed, so the node's range includes it.
    c.tree->node(n).range = c.span(start);
    return n;
}

int SyntaxCommandReader::readCall(SyntaxCursor& c)
{
    const int start = c.at;
    if (c.peek().kind != Kind::Name || !c.isOpen(start + 1, '('))
        return c.failUnexpected(start);
    const int n = c.tree->add(SyntaxKind::CommandSyntax, c.range(start));
    c.tree->setText(n, c.range(start).offset, c.range(start).length);
    c.at += 2;
    return bracketWords(c, n, ')', false) ? finishWhole(c, n, start) : -1;
}

int SyntaxCommandReader::readLiteral(SyntaxCursor& c)
{
    const int start = c.at;
    if (!c.isOpen(start, '['))
        return c.failUnexpected(start);
    const int n = c.tree->add(SyntaxKind::Matrix, c.range(start));
    ++c.at;
    return bracketWords(c, n, ']', true) ? finishWhole(c, n, start) : -1;
}

// `' A b`: the words after the quote, cut at blanks.
int SyntaxCommandReader::readQuoteCommand(SyntaxCursor& c)
{
    const SyntaxLexer::Token& first = c.peek();
    const int n = c.tree->add(SyntaxKind::CommandSyntax, c.range(c.at));
    c.tree->setText(n, first.offset, 1);
    // The unclosed quote is a single token holding everything after it, so the words are cut by
    // character here. In `' A b`, A is at position 1 of `rest`, which is offset 2 from the quote.
    const QStringView rest = c.tokenText(c.at).mid(1);
    int k = 0;
    while (k < rest.size()) {
        while (k < rest.size() && rest[k] == u' ')
            ++k;
        const int from = k;
        while (k < rest.size() && rest[k] != u' ')
            ++k;
        // Trailing blanks leave `k` equal to `from` and add no empty word.
        if (k > from) {
            const SourceRange range{first.offset + 1 + from, k - from, first.line, first.column + 1 + from};
            c.tree->append(n, c.tree->add(SyntaxKind::Word, range));
        }
    }
    ++c.at;
    return n;
}
