/*
 * Builds the syntax tree of one expression from the cursor's tokens. Control goes from
 * expression() down through binary(), signedOperand(), power() and postfix() to primary(), which
 * goes back up to expression() for what stands in brackets. The readers share the position c.at,
 * move it past what they took and return a node index, or -1 on failure, which callers pass up at
 * once. The stack m_contexts holds the enclosing brackets, innermost last, and decides how blanks,
 * `end` and a lone ':' are read.
 */
#include "core/SyntaxExpressionParser.h"

namespace {

using Kind = SyntaxLexer::Kind;
using Op = SyntaxLexer::Op;

// The binary levels below unary, lowest first (|| is 0, * / 7).
constexpr int kRangeLevel = 5;

} // namespace

// Works by exclusion, so ':' and the two power operators count as binary here, although
// binaryLevel() gives the power operators no level.
bool SyntaxExpressionParser::isBinaryOperator(Op op)
{
    return op != Op::None && op != Op::Not && op != Op::At && op != Op::Assign && op != Op::Dot;
}

int SyntaxExpressionParser::expression()
{
    return binary(0);
}

// Gives -1 for a token that has no level here, which takes in `^`, `=` and tokens that are not
// operators at all. As binary() is never called with a minLevel below 0, that -1 is what ends its
// loop.
int SyntaxExpressionParser::binaryLevel(int index) const
{
    switch (c.tokens[static_cast<size_t>(index)].op) {
    case Op::OrOr: return 0;
    case Op::AndAnd: return 1;
    case Op::Or: return 2;
    case Op::And: return 3;
    case Op::Equal:
    case Op::NotEqual:
    case Op::Less:
    case Op::LessEqual:
    case Op::Greater:
    case Op::GreaterEqual: return 4;
    case Op::Colon: return kRangeLevel;
    case Op::Plus:
    case Op::Minus: return 6;
    case Op::Times:
    case Op::Divide:
    case Op::LeftDivide:
    case Op::ElementTimes:
    case Op::ElementDivide:
    case Op::ElementLeftDivide: return 7;
    default: return -1;
    }
}

// Children are appended in source order. Only second may be negative, meaning there is none;
// callers must have checked first for -1 before they get here.
int SyntaxExpressionParser::node(SyntaxKind kind, int startToken, int first, int second)
{
    SyntaxTree& t = *c.tree;
    const int n = t.add(kind, c.span(startToken));
    t.append(n, first);
    if (second >= 0)
        t.append(n, second);
    return n;
}

int SyntaxExpressionParser::leaf(SyntaxKind kind)
{
    const int n = c.tree->add(kind, c.range(c.at));
    ++c.at;
    return n;
}

// Precedence climbing over the binary levels: operators of a level group
// from the left; the range level gathers its 2 or 3 parts.
int SyntaxExpressionParser::binary(int minLevel)
{
    const int start = c.at;
    int left = unary();
    while (left >= 0) {
        const int level = binaryLevel(c.at);
        if (level < minLevel)
            break;
        // `[1 -2]`: a sign after a blank and before an operand starts an element.
        if (level == 6 && inMatrix() && c.peek().blankBefore && !c.peek(1).blankBefore)
            break;
        // range() takes all the colons in a row itself, so left comes back as the finished range
        // and the loop goes on with lower operators, such as the < in `1:3 < x`.
        if (level == kRangeLevel) {
            left = range(start, left);
            continue;
        }
        const int op = c.at++;
        // One level higher makes equal operators group from the left. In `1-2-3` the right side is
        // read with minLevel 7, stops at the second '-' and gives (1-2)-3; in `1+2*3` the same
        // call takes 2*3 whole.
        const int right = binary(level + 1);
        if (right < 0)
            return -1;
        left = node(SyntaxKind::Binary, start, left, right);
        c.tree->setText(left, c.tokens[static_cast<size_t>(op)].offset, c.tokens[static_cast<size_t>(op)].length);
    }
    return left;
}

// first:last or first:step:last from the ':' after first; a:b:c:d is (a:b:c):d.
int SyntaxExpressionParser::range(int start, int first)
{
    int parts[3] = {first, -1, -1};
    int count = 1;
    while (c.isOperator(c.at, Op::Colon)) {
        ++c.at;
        // A part is read from level 6 up, so `1:n+1` is 1:(n+1) and the next ':' is left to this
        // loop.
        const int next = binary(kRangeLevel + 1);
        if (next < 0)
            return -1;
        parts[count++] = next;
        // Three parts are folded into one node that becomes the first part of the next range. For
        // a:b:c:d the parts go from {a, b, c} to {(a:b:c)}, then d makes the count 2 and the
        // return below joins them. The fold also keeps count from running past the array.
        if (count == 3) {
            const int r = node(SyntaxKind::Range, start, parts[0], parts[1]);
            // node() takes two children at most, so the last part is added here. A range with
            // three children therefore has its step in the middle.
            c.tree->append(r, parts[2]);
            parts[0] = r;
            count = 1;
        }
    }
    if (count == 2)
        return node(SyntaxKind::Range, start, parts[0], parts[1]);
    return parts[0];
}

int SyntaxExpressionParser::unary()
{
    return signedOperand(false);
}

// Signs before an operand; on the right of ^ they apply to the operand
// alone (2^-1^2 is (2^-1)^2), elsewhere to the power that follows.
int SyntaxExpressionParser::signedOperand(bool rightOfPower)
{
    const Op op = c.peek().op;
    // On the right of ^ the operand comes from postfix(), which leaves a following ^ to the loop
    // in power(). Calling power() there would group `2^-1^2` from the right.
    if (op != Op::Minus && op != Op::Plus && op != Op::Not)
        return rightOfPower ? postfix() : power();
    // Each sign is one more recursion, so a long run of signs counts as depth even without
    // brackets.
    SyntaxCursor::Level level(c);
    if (level.tooDeep())
        return -1;
    const int start = c.at++;
    const int operand = signedOperand(rightOfPower);
    if (operand < 0)
        return -1;
    const int n = node(SyntaxKind::Unary, start, operand);
    // A sign is one character long. SyntaxLiteral::realElement() reads this text to tell '-' from
    // '+'.
    c.tree->setText(n, c.tokens[static_cast<size_t>(start)].offset, 1);
    return n;
}

int SyntaxExpressionParser::power()
{
    const int start = c.at;
    int left = postfix();
    // A loop rather than recursion on the right side makes the operator left-associative: 2^3^2 is
    // (2^3)^2, that is 64.
    while (left >= 0 && (c.isOperator(c.at, Op::Power) || c.isOperator(c.at, Op::ElementPower))) {
        const int op = c.at++;
        const int right = signedOperand(true);
        if (right < 0)
            return -1;
        left = node(SyntaxKind::Binary, start, left, right);
        c.tree->setText(left, c.tokens[static_cast<size_t>(op)].offset, c.tokens[static_cast<size_t>(op)].length);
    }
    return left;
}

int SyntaxExpressionParser::postfix()
{
    const int start = c.at;
    int n = primary();
    while (n >= 0) {
        const SyntaxLexer::Token& t = c.peek();
        // Directly inside a matrix a blank ends the operand, and what follows is left to matrix()
        // as a new element. The transpose needs no such test, since the lexer only makes one where
        // no blank stands before the quote.
        const bool spaced = inMatrix() && t.blankBefore;
        if (c.isOpen(c.at, '(') && !spaced) {
            n = arguments(n, start);
        } else if (t.op == Op::Dot && !spaced) {
            n = field(n, start);
        } else if (t.kind == Kind::Transpose) {
            ++c.at;
            n = node(SyntaxKind::Postfix, start, n);
            c.tree->setText(n, t.offset, t.length);
        } else if (c.isOpen(c.at, '{') && !spaced) {
            return c.failBraces(c.at);
        } else {
            break;
        }
    }
    return n;
}

// Expects the cursor on '('. The callee becomes the first child and the arguments follow it, so
// `f()` gives an Index node with one child. start is the callee's first token: in `f(1)(2)` both
// Index nodes begin at f.
int SyntaxExpressionParser::arguments(int callee, int start)
{
    SyntaxCursor::Level level(c);
    if (level.tooDeep())
        return -1;
    ++c.at;
    const int call = node(SyntaxKind::Index, start, callee);
    // With this on top, blanks no longer separate, even when the call stands in a matrix: `[f(1
    // -2)]` passes the single argument 1-2.
    m_contexts.push_back(Context::Arguments);
    if (!c.isClose(c.at, ')')) {
        for (;;) {
            // After a comma an expression must follow, so `f(1,)` fails in primary() at the
            // bracket.
            const int argument = expression();
            if (argument < 0)
                return -1;
            c.tree->append(call, argument);
            if (c.peek().kind != Kind::Comma)
                break;
            ++c.at;
        }
    }
    // Has to happen before postfix() goes on, which must see the outer bracket again: in `[f(1)
    // (2)]` the blank then separates two elements.
    m_contexts.pop_back();
    return expect(')', call);
}

// The name token at the cursor becomes node n's text and end.
int SyntaxExpressionParser::takeName(int n)
{
    c.tree->setText(n, c.peek().offset, c.peek().length);
    ++c.at;
    c.tree->extend(n, c.range(c.at - 1));
    return n;
}

// Expects the cursor on '.'. A plain name is kept as the node's text, with the object as its only
// child; `x.(expression)` keeps the expression as a second child. Words of the language are not
// refused after the point, so `s.end` is a field.
int SyntaxExpressionParser::field(int object, int start)
{
    ++c.at;
    if (c.peek().kind == Kind::Name) {
        const int n = node(SyntaxKind::Field, start, object);
        return takeName(n);
    }
    if (!c.isOpen(c.at, '('))
        return c.failUnexpected(c.at);
    ++c.at;
    m_contexts.push_back(Context::Paren);
    const int name = expression();
    m_contexts.pop_back();
    if (name < 0)
        return -1;
    return expect(')', node(SyntaxKind::DynamicField, start, object, name));
}

// Takes the closing bracket of the node just read and widens its range.
int SyntaxExpressionParser::expect(char bracket, int result)
{
    if (result < 0)
        return -1;
    if (!c.isClose(c.at, bracket))
        return c.failUnbalanced(c.at);
    c.tree->extend(result, c.range(c.at));
    ++c.at;
    return result;
}

// Searches the whole stack and not just its top, because `end` may stand deeper inside an index,
// as in `x((end))` or `x([1 end])`.
bool SyntaxExpressionParser::inIndex() const
{
    for (const Context k : m_contexts)
        if (k == Context::Arguments)
            return true;
    return false;
}

int SyntaxExpressionParser::primary()
{
    const SyntaxLexer::Token& t = c.peek();
    // Brackets and handles nest: each is a level.
    SyntaxCursor::Level level(c);
    // Plain operands pass at any depth, since they recurse no further.
    if ((t.kind == Kind::Open || t.op == Op::At) && level.tooDeep())
        return -1;
    switch (t.kind) {
    case Kind::Number:
        return leaf(SyntaxKind::Number);
    case Kind::Text: {
        // Such a text has run to the line's end and taken any closing bracket with it, so it is
        // refused here, at its own token.
        if (t.unclosed)
            return c.failUnexpected(c.at);
        const bool doubled = c.text[t.offset] == u'"';
        const int n = leaf(SyntaxKind::Text);
        c.tree->node(n).doubleQuoted = doubled;
        return n;
    }
    case Kind::Name:
        // The lexer gives `endif`, `endfor` and the like the same keyword, so the length is what
        // singles out `end` itself.
        if (t.keyword == SyntaxLexer::Keyword::End && t.length == 3 && inIndex())
            return leaf(SyntaxKind::End);
        if (t.keyword != SyntaxLexer::Keyword::None)
            return c.failUnexpected(c.at);
        return leaf(SyntaxKind::Name);
    case Kind::Open:
        if (c.isOpen(c.at, '['))
            return matrix();
        if (c.isOpen(c.at, '{'))
            return matrix('}');
        {
            const int start = c.at++;
            m_contexts.push_back(Context::Paren);
            const int inner = expression();
            m_contexts.pop_back();
            return inner < 0 ? -1 : expect(')', node(SyntaxKind::Group, start, inner));
        }
    case Kind::Operator:
        if (t.op == Op::At)
            return handle();
        // A lone ':' as an index: x(:), x(:, 1).
        if (t.op == Op::Colon && !m_contexts.empty() && m_contexts.back() == Context::Arguments
            && (c.peek(1).kind == Kind::Comma || c.isClose(c.at + 1, ')')))
            return leaf(SyntaxKind::Colon);
        // Signs were already taken by signedOperand(), so an operator that gets here lacks its
        // left operand, as in `*2`.
        return c.failUnexpected(c.at);
    default:
        return c.failUnexpected(c.at);
    }
}

// Whether the token after a blank starts a new element of a matrix.
bool SyntaxExpressionParser::startsElement(int index) const
{
    return c.tokens[static_cast<size_t>(index)].blankBefore;
}

// A matrix, or with '}' a list of values in braces, read alike.
int SyntaxExpressionParser::matrix(char close)
{
    const int start = c.at++;
    // Only the bracket named by allowTildeIn() matches. A matrix nested in it has another start
    // token and does not inherit the permission, and the initial -1 matches no token.
    const bool tildeAllowed = start == m_tildeMatrix;
    const int m = c.tree->add(close == ']' ? SyntaxKind::Matrix : SyntaxKind::CellList, c.range(start));
    m_contexts.push_back(Context::Matrix);
    int row = -1;
    bool afterElement = false;
    bool afterComma = false;
    for (;;) {
        const SyntaxLexer::Token& t = c.peek();
        if (c.isClose(c.at, close))
            break;
        // Catches a wrong bracket, as in `[1)`, and the end of the tokens, past which the loop
        // must not read.
        if (t.kind == Kind::End || t.kind == Kind::Close)
            return c.failUnbalanced(c.at);
        if (t.kind == Kind::Comma) {
            // A comma must follow an element of the same row: `[,1]`, `[1,,2]` and `[1;,2]` fail.
            // `[1,]` passes, because the closing bracket is tested first.
            if (!afterElement)
                return c.failUnexpected(c.at);
            afterElement = false;
            afterComma = true;
            ++c.at;
            continue;
        }
        if (t.kind == Kind::Semicolon || t.kind == Kind::Newline) {
            // A line break after a comma only continues the row.
            if (t.kind == Kind::Semicolon || !afterComma)
                row = -1;
            afterElement = false;
            // Survives several line breaks in a row, so a blank line after `1,` still continues
            // the row. A semicolon clears it.
            afterComma = t.kind == Kind::Newline && afterComma;
            ++c.at;
            continue;
        }
        // Without a comma only a blank may part two elements: `[1 "a"]` has two, `[1"a"]` fails. A
        // continuation counts as a blank.
        if (afterElement && !startsElement(c.at))
            return c.failUnexpected(c.at);
        // The row node is made only when its first element arrives, so `[1;;2]` has two rows and a
        // trailing line break adds none.
        if (row < 0) {
            row = c.tree->add(SyntaxKind::Row, c.range(c.at));
            c.tree->append(m, row);
        }
        const int element = matrixElement(tildeAllowed);
        if (element < 0)
            return -1;
        c.tree->append(row, element);
        c.tree->extend(row, c.tree->node(element).range);
        afterElement = true;
        afterComma = false;
    }
    m_contexts.pop_back();
    return expect(close, m);
}

int SyntaxExpressionParser::matrixElement(bool tildeAllowed)
{
    const int next = c.at + 1;
    // The '~' must be followed by a comma or the closing bracket to stand for a skipped target; in
    // `[~x]` it remains the operator. Looking one token ahead is fine here, as the End token comes
    // after any operator.
    if (tildeAllowed && c.isOperator(c.at, Op::Not)
        && (c.tokens[static_cast<size_t>(next)].kind == Kind::Comma || c.isClose(next, ']'))) {
        m_tildeSeen = true;
        return leaf(SyntaxKind::Tilde);
    }
    return expression();
}

// @name, or @(parameters) body.
int SyntaxExpressionParser::handle()
{
    const int start = c.at++;
    if (c.peek().kind == Kind::Name && !c.isKeyword(c.at)) {
        const int n = c.tree->add(SyntaxKind::NamedHandle, c.range(start));
        return takeName(n);
    }
    if (!c.isOpen(c.at, '('))
        return c.failUnexpected(c.at);
    ++c.at;
    const int h = c.tree->add(SyntaxKind::AnonymousHandle, c.range(start));
    // Each round takes one parameter and then needs a comma or the bracket; `@()` skips the loop
    // and has no parameters.
    while (!c.isClose(c.at, ')')) {
        if (c.peek().kind == Kind::Name && !c.isKeyword(c.at))
            c.tree->append(h, leaf(SyntaxKind::Name));
        else if (c.isOperator(c.at, Op::Not))
            c.tree->append(h, leaf(SyntaxKind::Tilde));
        else
            return c.failUnexpected(c.at);
        // Without this test the comma would be skipped and the loop would end normally, accepting
        // `@(x,)`.
        if (c.peek().kind == Kind::Comma && c.isClose(c.at + 1, ')'))
            return c.failUnexpected(c.at);
        if (c.peek().kind == Kind::Comma)
            ++c.at;
        else if (!c.isClose(c.at, ')'))
            return c.failUnbalanced(c.at);
    }
    // The handle's text is its head, `@(x, y)`: a reading that fails in the
    // body still shows which parameters were read.
    c.tree->setText(h, c.range(start).offset, c.range(c.at).offset + 1 - c.range(start).offset);
    ++c.at;
    // Blanks do not separate in the body, even within a matrix: in `[@(x) x -1]` the body is x-1.
    // It is appended after the parameters, so it is the last child.
    m_contexts.push_back(Context::Paren);
    const int body = expression();
    m_contexts.pop_back();
    if (body < 0)
        return -1;
    c.tree->append(h, body);
    c.tree->extend(h, c.tree->node(body).range);
    return h;
}
