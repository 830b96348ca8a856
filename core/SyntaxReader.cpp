/*
 * Reads program text into a syntax tree by recursive descent over a list of tokens, with one
 * cursor shared by the statement, block, expression and command readers. list() gathers
 * statements, statement() chooses by the word under the cursor, and the block readers call list()
 * again for their bodies, naming the words that end them. A negative node index means failure, and
 * callers pass it up without reading on. A stop word is left under the cursor, so the block that
 * owns it can decide what comes next.
 */
#include "core/SyntaxReader.h"

#include "core/SyntaxCommandReader.h"
#include "core/SyntaxExpressionParser.h"

#include <QCoreApplication>

namespace {

using Kind = SyntaxLexer::Kind;
using Op = SyntaxLexer::Op;

// Given only by list() when the text ends inside a block. isUnclosedBlock() knows the case by this
// constant, so another failure using it would look like an unclosed block too.
const char* const kNotClosed = QT_TRANSLATE_NOOP("SyntaxError", "the block is not closed with 'end'.");
const char* const kForHeader = QT_TRANSLATE_NOOP("SyntaxError", "invalid for-loop header.");
const char* const kNotTarget = QT_TRANSLATE_NOOP("SyntaxError", "the left side of '=' cannot be assigned to.");
const char* const kNotOneBlock = QT_TRANSLATE_NOOP("SyntaxError", "the text is not one block.");
const char* const kNoBlock = QT_TRANSLATE_NOOP("SyntaxError", "'%1' without a matching block.");
const char* const kTilde = QT_TRANSLATE_NOOP("SyntaxError", "unexpected '~'.");
const char* const kBeforeCase = QT_TRANSLATE_NOOP("SyntaxError", "a statement stands before the first 'case'.");

} // namespace

SyntaxReader::SyntaxReader(SyntaxReading* reading) : m_reading(reading), c(m_cursor)
{
    // The cursor holds a view of the source and a pointer to the tree, not copies, so the reading
    // must outlive the reader.
    c.text = QStringView(reading->tree.source());
    c.tokens = SyntaxLexer::tokens(c.text);
    c.tree = &reading->tree;
}

SyntaxReading SyntaxReader::readScript(const QString& text)
{
    SyntaxReading reading{SyntaxTree(text), {}};
    SyntaxReader reader(&reading);
    // Without stop words the text's end closes the list, so the opener -1 is not used. A stray end
    // reaches statement() and fails there.
    reading.tree.setRoot(reader.list(0, -1));
    reading.error = reader.c.error;
    return reading;
}

SyntaxReading SyntaxReader::readBlock(const QString& text)
{
    SyntaxReading reading = readScript(text);
    const SyntaxTree& t = reading.tree;
    // ok() is tested first because a failed reading has no root to look at. The comparison relies
    // on SyntaxKind keeping the block kinds together from If to Return; a kind put between them
    // would count as a block.
    if (reading.ok() && (t.node(t.root()).count != 1 || t.node(t.node(t.root()).first).kind < SyntaxKind::If
                         || t.node(t.node(t.root()).first).kind > SyntaxKind::Return))
        reading.error = SyntaxError{true, 0, 1, 1, QString::fromUtf8(kNotOneBlock), kNotOneBlock, {}};
    return reading;
}

SyntaxReading SyntaxReader::readCallWords(const QString& text)
{
    SyntaxReading reading{SyntaxTree(text), {}};
    SyntaxReader reader(&reading);
    reading.tree.setRoot(SyntaxCommandReader::readCall(reader.c));
    reading.error = reader.c.error;
    return reading;
}

SyntaxReading SyntaxReader::readLiteralWords(const QString& text)
{
    SyntaxReading reading{SyntaxTree(text), {}};
    SyntaxReader reader(&reading);
    reading.tree.setRoot(SyntaxCommandReader::readLiteral(reader.c));
    reading.error = reader.c.error;
    return reading;
}

SyntaxReading SyntaxReader::readExpression(const QString& text)
{
    SyntaxReading reading{SyntaxTree(text), {}};
    SyntaxReader reader(&reading);
    SyntaxExpressionParser expressions(reader.c);
    const int e = expressions.expression();
    // The expression must use up the whole text: whatever follows it is an error, even a
    // separator.
    if (e >= 0 && reader.c.peek().kind != Kind::End)
        reader.c.failUnexpected(reader.c.at);
    reading.tree.setRoot(e);
    reading.error = reader.c.error;
    return reading;
}

bool SyntaxReader::isUnclosedBlock(const SyntaxError& error)
{
    return error.failed && error.wording == kNotClosed;
}

// Statements up to one of the stop words (left for the caller) or the text's
// end, which closes no block.
int SyntaxReader::list(Words stops, int opener)
{
    const int l = c.tree->add(SyntaxKind::StatementList, c.range(c.at));
    for (;;) {
        const Kind k = c.peek().kind;
        // Separators leave no node, so a text of nothing else gives an empty list.
        if (k == Kind::Comma || k == Kind::Semicolon || k == Kind::Newline) {
            ++c.at;
            continue;
        }
        if (k == Kind::End) {
            // The failure is placed at the word that opened the block, not at the end of the text
            // where it was noticed.
            if (stops != 0)
                return c.fail(opener, kNotClosed);
            return l;
        }
        // Stop words are looked for before statement() is called, which would report them as
        // having no block.
        const Word w = keyword(c.at);
        if (w != Word::None && (stops & bit(w)) != 0)
            return l;
        const int s = statement();
        if (s < 0 || endStatement(s) < 0)
            return -1;
        c.tree->append(l, s);
        c.tree->extend(l, c.tree->node(s).range);
    }
}

// The separator after a statement: ';' keeps its value from showing.
int SyntaxReader::endStatement(int statement)
{
    const Kind k = c.peek().kind;
    if (k == Kind::Semicolon)
        c.tree->node(statement).suppressed = true;
    if (k == Kind::Semicolon || k == Kind::Comma || k == Kind::Newline) {
        ++c.at;
        return statement;
    }
    // A word closing or dividing the block may follow on the same line
    // (`if a ~b end`); the list decides whether it belongs there.
    switch (keyword(c.at)) {
    // In x = 1 end outside a block the end passes here; list() has no stop words then, and
    // statement() reports it.
    case Word::End:
    case Word::Else:
    case Word::Elseif:
    case Word::Case:
    case Word::Otherwise:
    case Word::Catch:
        return statement;
    default:
        break;
    }
    if (k == Kind::End)
        return statement;
    // Two statements side by side without a separator, such as a = 1 b = 2, fail at the second
    // one.
    return c.failUnexpected(c.at);
}

int SyntaxReader::statement()
{
    const int start = c.at;
    switch (keyword(start)) {
    case Word::None:
    // function opens no block here and is read like any simple statement.
    case Word::Function:
        return simple();
    case Word::If:
    case Word::For:
    case Word::While:
    case Word::Switch:
    case Word::Try:
        return block();
    case Word::Break:
    case Word::Continue:
    case Word::Return: {
        const Word w = keyword(start);
        const SyntaxKind kind = w == Word::Break ? SyntaxKind::Break
                                : w == Word::Continue ? SyntaxKind::Continue : SyntaxKind::Return;
        ++c.at;
        return c.tree->add(kind, c.range(start));
    }
    default:
        // Words such as end, else and case get here only when the list around them does not stop
        // at them, as with a second else in one if.
        return c.fail(start, kNoBlock, c.tokenText(start).toString());
    }
}

// Command syntax, or an assignment or expression.
int SyntaxReader::simple()
{
    const int start = c.at;
    if (!SyntaxCommandReader::startsCommand(c))
        return expressionStatement(start);
    const int n = SyntaxCommandReader::read(c);
    if (c.tokens[static_cast<size_t>(start)].kind != Kind::Name)
        return n;
    // The same words read as an expression (`x -1` where x is a variable),
    // when they are one.
    const int end = c.at;
    // The second reading is a trial. Its error and its position are put back afterwards, so the
    // command reading stands whatever comes of it.
    const SyntaxError kept = c.error;
    c.at = start;
    const int alternative = expressionStatement(start);
    // Both readings must stop at the same token. x -1 does; hold on read as an expression stops
    // after hold and gets no alternative. SyntaxProgram::take() prefers the alternative where
    // there is one.
    if (alternative >= 0 && c.at == end)
        c.tree->node(n).alternative = alternative;
    c.error = kept;
    c.at = end;
    return n;
}

int SyntaxReader::expressionStatement(int start)
{
    SyntaxExpressionParser expressions(c);
    // Whether an = follows is not known yet, so a tilde is let through in this bracket first.
    // Without the =, tildeSeen() turns it down further on.
    if (c.isOpen(start, '['))
        expressions.allowTildeIn(start);
    const int e = expressions.expression();
    if (e < 0)
        return -1;
    if (c.isOperator(c.at, Op::Assign)) {
        const SyntaxNode& target = c.tree->node(e);
        // Only a matrix of one row is a list of outputs: [a; b] = v goes on to isTarget() and
        // fails. [a] = v becomes a multiple assignment with a single output.
        if (target.kind == SyntaxKind::Matrix && target.count == 1) {
            for (int t = c.tree->node(target.first).first; t >= 0; t = c.tree->node(t).next)
                if (c.tree->node(t).kind != SyntaxKind::Tilde && !isTarget(t))
                    return c.fail(start, kNotTarget);
            return assignment(start, target.first, true);
        }
        if (!isTarget(e))
            return c.fail(start, kNotTarget);
        return assignment(start, e, false);
    }
    if (expressions.tildeSeen())
        return c.fail(start, kTilde);
    const int s = c.tree->add(SyntaxKind::ExpressionStatement, c.span(start));
    c.tree->append(s, e);
    return s;
}

// A name, or an index or field chain on one.
bool SyntaxReader::isTarget(int node) const
{
    const SyntaxNode& n = c.tree->node(node);
    switch (n.kind) {
    case SyntaxKind::Name:
        return true;
    case SyntaxKind::Index:
    case SyntaxKind::Field:
    case SyntaxKind::DynamicField:
        // Follows the chain down to what it stands on: x(1).a passes because of x, while (x).a
        // fails at the group. Passing here does not mean the assignment runs, as SyntaxProgram
        // refuses s.(n) = v.
        return isTarget(n.first);
    default:
        return false;
    }
}

// `target = value`, or with `targets` the row of a `[a, b] = value`.
int SyntaxReader::assignment(int start, int target, bool targets)
{
    ++c.at;
    SyntaxExpressionParser expressions(c);
    const int value = expressions.expression();
    if (value < 0)
        return -1;
    const int s = c.tree->add(targets ? SyntaxKind::MultiAssignment : SyntaxKind::Assignment, c.span(start));
    if (targets) {
        // The outputs are hung on the statement itself, not on the matrix row, so [a, b] = v has
        // the children a, b and v.
        for (const int t : c.tree->children(target))
            c.tree->append(s, t);
    } else {
        c.tree->append(s, target);
    }
    // The value goes last; SyntaxProgram::prepareOutputs() takes the last child as the value and
    // those before it as outputs.
    c.tree->append(s, value);
    return s;
}

int SyntaxReader::block()
{
    // Held for as long as the block is being read, so that blocks inside blocks count as levels
    // and the recursion has a bound.
    SyntaxCursor::Level level(c);
    if (level.tooDeep())
        return -1;
    const int start = c.at;
    switch (keyword(start)) {
    case Word::If: return ifBlock(start);
    case Word::For: return forBlock(start);
    case Word::While: return whileBlock(start);
    case Word::Switch: return switchBlock(start);
    // statement() calls this for five words only, so try is the one that remains.
    default: return tryBlock(start);
    }
}

// A head (condition, range, subject, case value) ends where its expression
// does: the body may follow without a separator (`if x -1 r = 1; end` tests
// x - 1, `if x (2) r = 1; end` tests x(2)).
int SyntaxReader::headEnd(int result)
{
    // The -1 of a failed expression passes through unchanged, for the caller to test.
    return result;
}

// Reads a body into parent; the statement after a word that takes none
// (else, otherwise, try, catch) may follow it on the same statement.
int SyntaxReader::body(int parent, Words stops, int opener)
{
    const int l = list(stops, opener);
    if (l < 0)
        return -1;
    c.tree->append(parent, l);
    return l;
}

// Takes the closing word and widens the block to it.
int SyntaxReader::finish(int block, int start)
{
    // The cursor stands on end here: the caller has either just checked it or read a body that
    // stops nowhere else.
    ++c.at;
    c.tree->node(block).range = c.span(start);
    // The range covers the block up to its end, while the text is the opening word alone.
    c.tree->setText(block, c.range(start).offset, c.range(start).length);
    return block;
}

int SyntaxReader::ifBlock(int start)
{
    const int n = c.tree->add(SyntaxKind::If, c.range(start));
    const Words stops = bit(Word::Elseif) | bit(Word::Else) | bit(Word::End);
    for (;;) {
        // The first pass starts on the if itself, so if and elseif share the path below. A block
        // with if, elseif and else gets two IfBranch children and then an ElseBranch.
        const Word w = keyword(c.at);
        if (w == Word::End)
            return finish(n, start);
        const int part = c.at++;
        if (w == Word::Else) {
            const int branch = c.tree->add(SyntaxKind::ElseBranch, c.range(part));
            c.tree->append(n, branch);
            // Only end stops this body, so an elseif or a second else after it fails as a word
            // without a block. The opener is still the if, where an unclosed block is reported.
            if (body(branch, bit(Word::End), start) < 0)
                return -1;
            continue;
        }
        const int branch = c.tree->add(SyntaxKind::IfBranch, c.range(part));
        c.tree->append(n, branch);
        SyntaxExpressionParser expressions(c);
        const int condition = headEnd(expressions.expression());
        if (condition < 0)
            return -1;
        c.tree->append(branch, condition);
        if (body(branch, stops, start) < 0)
            return -1;
    }
}

// for k = range, or for (k = range) with a statement after it.
int SyntaxReader::forBlock(int start)
{
    const int n = c.tree->add(SyntaxKind::For, c.range(start));
    ++c.at;
    // Only a bracket right after for belongs to the header; in for k = (1:3) it is part of the
    // range.
    const bool parenthesised = c.isOpen(c.at, '(');
    if (parenthesised)
        ++c.at;
    // The loop variable must be a plain name followed by =, so for x(1) = 1:3 fails as a header.
    if (c.peek().kind != Kind::Name || keyword(c.at) != Word::None || !c.isOperator(c.at + 1, Op::Assign))
        return c.fail(start, kForHeader);
    c.tree->append(n, c.tree->add(SyntaxKind::Name, c.range(c.at)));
    // Steps over the name and the = together.
    c.at += 2;
    SyntaxExpressionParser expressions(c);
    const int range = expressions.expression();
    if (range < 0)
        return -1;
    c.tree->append(n, range);
    if (parenthesised) {
        if (!c.isClose(c.at, ')'))
            return c.fail(start, kForHeader);
        ++c.at;
    } else if (headEnd(range) < 0) {
        return -1;
    }
    // The body becomes the third child, after the variable and the range.
    if (body(n, bit(Word::End), start) < 0)
        return -1;
    return finish(n, start);
}

int SyntaxReader::whileBlock(int start)
{
    const int n = c.tree->add(SyntaxKind::While, c.range(start));
    ++c.at;
    SyntaxExpressionParser expressions(c);
    const int condition = headEnd(expressions.expression());
    if (condition < 0)
        return -1;
    c.tree->append(n, condition);
    if (body(n, bit(Word::End), start) < 0)
        return -1;
    return finish(n, start);
}

int SyntaxReader::switchBlock(int start)
{
    const int n = c.tree->add(SyntaxKind::Switch, c.range(start));
    ++c.at;
    SyntaxExpressionParser subjects(c);
    const int subject = headEnd(subjects.expression());
    if (subject < 0)
        return -1;
    c.tree->append(n, subject);
    const Words stops = bit(Word::Case) | bit(Word::Otherwise) | bit(Word::End);
    // Nothing but separators stands before the first case.
    const int before = list(stops, start);
    if (before < 0)
        return -1;
    // This list is not appended to the block. It skips the separators after the subject and leaves
    // the cursor on case, otherwise or end, which the loop below depends on.
    if (c.tree->node(before).count > 0)
        return c.fail(start, kBeforeCase);
    for (;;) {
        const Word w = keyword(c.at);
        if (w == Word::End)
            return finish(n, start);
        const int part = c.at++;
        if (w == Word::Otherwise) {
            const int other = c.tree->add(SyntaxKind::Otherwise, c.range(part));
            c.tree->append(n, other);
            // The body stops only at end, so otherwise has to come last and a case after it fails.
            if (body(other, bit(Word::End), start) < 0)
                return -1;
            continue;
        }
        const int each = c.tree->add(SyntaxKind::Case, c.range(part));
        c.tree->append(n, each);
        SyntaxExpressionParser values(c);
        const int value = headEnd(values.expression());
        if (value < 0)
            return -1;
        c.tree->append(each, value);
        if (body(each, stops, start) < 0)
            return -1;
    }
}

// try ... catch [name] ... end; a name alone after catch is its variable.
int SyntaxReader::tryBlock(int start)
{
    const int n = c.tree->add(SyntaxKind::Try, c.range(start));
    ++c.at;
    if (body(n, bit(Word::Catch) | bit(Word::End), start) < 0)
        return -1;
    // Without a catch the node has its body as the only child.
    if (keyword(c.at) == Word::Catch) {
        const int part = c.at++;
        const int handler = c.tree->add(SyntaxKind::Catch, c.range(part));
        // An empty text stands for a catch that names no variable.
        c.tree->setText(handler, c.peek().offset, 0);
        // In catch err followed by a new line, err is the variable. In catch r = 1 the name is
        // followed by =, so r = 1 is the first statement of the handler's body.
        if (c.peek().kind == Kind::Name && keyword(c.at) == Word::None && c.endsStatement(c.at + 1)) {
            c.tree->setText(handler, c.peek().offset, c.peek().length);
            ++c.at;
        }
        c.tree->append(n, handler);
        if (body(handler, bit(Word::End), start) < 0)
            return -1;
    }
    return finish(n, start);
}

bool SyntaxReader::readHandleHead(const QString& text, HandleHead* head)
{
    using Kind = SyntaxLexer::Kind;
    const std::vector<SyntaxLexer::Token> tokens = SyntaxLexer::tokens(text);
    // The count is tested first, since tokens 0 and 1 are looked at next. An Open token may be
    // another kind of bracket, so the character itself is compared.
    if (tokens.size() < 3 || tokens[0].op != SyntaxLexer::Op::At || tokens[1].kind != Kind::Open
        || text.at(tokens[1].offset) != u'(')
        return false;
    head->parameters.clear();
    int from = -1;
    int to = -1;
    for (size_t k = 2; k < tokens.size(); ++k) {
        const SyntaxLexer::Token& t = tokens[k];
        // from and to span the parameter being read; further tokens widen the span, and it is cut
        // from the text as typed.
        if (t.kind != Kind::Close && t.kind != Kind::Comma && t.kind != Kind::End) {
            from = from < 0 ? t.offset : from;
            to = t.offset + t.length;
            continue;
        }
        // An empty place between separators adds no parameter, so @() leaves the list empty and
        // declared false.
        if (from >= 0)
            head->parameters << text.mid(from, to - from);
        from = -1;
        // Parameters found before the text ran out stay in head, so the caller must go by the
        // result and not by the list.
        if (t.kind == Kind::End)
            return false;
        if (t.kind == Kind::Close) {
            // For @(x, y) x+y the closing bracket is at 6, so bodyStart is 7 and the parameters
            // are x and y.
            head->bodyStart = t.offset + t.length;
            head->declared = !head->parameters.isEmpty();
            return true;
        }
    }
    return false;
}
