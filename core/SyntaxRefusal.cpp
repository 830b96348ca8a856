#include "core/SyntaxRefusal.h"

#include "core/SyntaxLexer.h"

#include <vector>

namespace {

using TokenKind = SyntaxLexer::Kind;
using Keyword = SyntaxLexer::Keyword;
using Token = SyntaxLexer::Token;

// The words that open, continue or close a block where a statement begins.
bool isBlockWord(Keyword k)
{
    switch (k) {
    case Keyword::If:
    case Keyword::Elseif:
    case Keyword::Else:
    case Keyword::End:
    case Keyword::For:
    case Keyword::While:
        return true;
    default:
        return false;
    }
}

// Whether a block word stands anywhere, and the first '=' outside every bracket.
struct TopLevel {
    bool blockWord = false;
    int assign = -1;  // token index
};

TopLevel topLevelOf(const std::vector<Token>& tokens)
{
    TopLevel out;
    int depth = 0;
    for (size_t k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        // A block word inside brackets is out of place all the same.
        if (t.kind == TokenKind::Name && isBlockWord(t.keyword))
            out.blockWord = true;
        if (t.kind == TokenKind::Open)
            ++depth;
        else if (t.kind == TokenKind::Close && depth > 0)
            --depth;
        if (depth > 0)
            continue;
        if (t.kind == TokenKind::Operator && t.op == SyntaxLexer::Op::Assign && out.assign < 0)
            out.assign = int(k);
    }
    return out;
}

// x, or x( ... ) closing where the left side ends.
bool namesATarget(const std::vector<Token>& tokens, int assign)
{
    if (assign < 1 || tokens[0].kind != TokenKind::Name || tokens[0].keyword != Keyword::None)
        return false;
    if (assign == 1)
        return true;
    if (tokens[1].kind != TokenKind::Open || tokens[size_t(assign - 1)].kind != TokenKind::Close)
        return false;
    int depth = 0;
    for (int k = 1; k < assign; ++k) {
        if (tokens[size_t(k)].kind == TokenKind::Open)
            ++depth;
        else if (tokens[size_t(k)].kind == TokenKind::Close && --depth == 0)
            return k == assign - 1;
    }
    return false;
}

// The statement's text from `from` on, without the separators and the
// comment that end it.
QString statementText(const QString& text, const std::vector<Token>& tokens, int from)
{
    int end = from;
    for (const Token& t : tokens) {
        const bool ends = t.kind == TokenKind::Semicolon || t.kind == TokenKind::Comma
            || t.kind == TokenKind::Newline || t.kind == TokenKind::End;
        if (!ends && t.offset >= from)
            end = t.offset + t.length;
    }
    return text.mid(from, end - from).trimmed();
}

} // namespace

SyntaxRefusal SyntaxRefusal::of(Kind kind, const QString& text)
{
    SyntaxRefusal r;
    r.kind = kind;
    r.text = text;
    return r;
}

SyntaxRefusal SyntaxRefusal::ofFailedReading(const QString& text, const SyntaxReading& reading)
{
    const SyntaxError& e = reading.error;
    if (e.isBadCharacter())
        return of(Kind::Character, e.argument);
    if (e.isTooDeep())
        return of(Kind::TooDeep);
    const std::vector<Token> tokens = SyntaxLexer::tokens(text);
    const TopLevel top = topLevelOf(tokens);
    if (top.blockWord)
        return of(Kind::Worded, e.worded());
    if (top.assign >= 0) {
        const Token& eq = tokens[size_t(top.assign)];
        if (tokens[0].kind == TokenKind::Open && text.at(tokens[0].offset) == u'[')
            return of(Kind::BadOutputs);
        if (!namesATarget(tokens, top.assign))
            return of(Kind::InvalidName, text.left(eq.offset).trimmed());
        // The target reads: what failed is its value.
        return of(Kind::Unparsable, statementText(text, tokens, eq.offset + eq.length));
    }
    return of(Kind::Unparsable, statementText(text, tokens, 0));
}
