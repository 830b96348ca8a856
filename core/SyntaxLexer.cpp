/*
 * Cuts a text into tokens in one pass from left to right, with small helpers that find where each
 * token ends. The local push() records the token from i to a given end and moves i there; blanks
 * and continuations only set a flag that the next token takes along. The token pushed last also
 * matters, since endsOperand() uses it to tell a transpose from an opening quote. The branches are
 * tried in order, and several rely on an earlier one having been refused. No input makes the pass
 * fail: odd characters become Other, and an unclosed text is marked.
 */
#include "core/SyntaxLexer.h"

namespace {

using Kind = SyntaxLexer::Kind;
using Token = SyntaxLexer::Token;
using Op = SyntaxLexer::Op;
using Keyword = SyntaxLexer::Keyword;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A '.' that starts an element-wise operator or ".'" rather than a fraction.
bool dotStartsOperator(QStringView t, int i)
{
    // A point that ends the text belongs to the number, as in `2.`, while `2.*x` is cut into 2, .*
    // and x.
    if (i + 1 >= t.size())
        return false;
    const QChar n = t[i + 1];
    return n == u'*' || n == u'/' || n == u'\\' || n == u'^' || n == u'\'';
}

// Expects i at a digit, or at a point with a digit after it; for `.5` the first loop takes nothing
// and the fraction starts at once.
int numberEnd(QStringView t, int i)
{
    int k = i;
    while (k < t.size() && isDigit(t[k]))
        ++k;
    // `1...` is the number 1 and a continuation.
    const bool continuation = k + 2 < t.size() && t[k + 1] == u'.' && t[k + 2] == u'.';
    if (k < t.size() && t[k] == u'.' && !dotStartsOperator(t, k) && !continuation) {
        ++k;
        while (k < t.size() && isDigit(t[k]))
            ++k;
    }
    if (k < t.size() && (t[k] == u'e' || t[k] == u'E')) {
        int e = k + 1;
        if (e < t.size() && (t[e] == u'+' || t[e] == u'-'))
            ++e;
        // The exponent counts only if a digit follows its optional sign. Otherwise k stays before
        // the letter, so `2e` becomes the number 2 and the name e.
        if (e < t.size() && isDigit(t[e])) {
            k = e;
            while (k < t.size() && isDigit(t[k]))
                ++k;
        }
    }
    // An imaginary literal: 3i, 2.5j (not 3if).
    if (k < t.size() && (t[k] == u'i' || t[k] == u'j') && (k + 1 >= t.size() || !SyntaxLexer::isNamePart(t[k + 1])))
        ++k;
    return k;
}

// Past the closing quote of the text opened at i (doubled quotes stay
// inside), or the line's end when it never closes.
int textEnd(QStringView t, int i, bool* unclosed)
{
    const QChar q = t[i];
    int k = i + 1;
    while (k < t.size() && t[k] != u'\n') {
        if (t[k] == q) {
            // For `'it''s'` the pair at 3 and 4 is stepped over as one, and the quote at 6 closes
            // the text, giving 7.
            if (k + 1 < t.size() && t[k + 1] == q) {
                k += 2;
                continue;
            }
            return k + 1;
        }
        ++k;
    }
    *unclosed = true;
    // The line break is not part of the text, so it still becomes a Newline token.
    return k;
}

// Pairs are tried before single characters, or `<=` would be cut into < and =. At the text's end
// the next character is null and fits no pair. 0 means that no operator starts here.
int operatorLength(QStringView t, int i)
{
    const QChar c = t[i];
    const QChar n = i + 1 < t.size() ? t[i + 1] : QChar();
    if ((c == u'.' && (n == u'*' || n == u'/' || n == u'\\' || n == u'^'))
        || (n == u'=' && (c == u'=' || c == u'~' || c == u'!' || c == u'<' || c == u'>'))
        || (c == u'&' && n == u'&') || (c == u'|' && n == u'|'))
        return 2;
    switch (c.unicode()) {
    case '+': case '-': case '*': case '/': case '\\': case '^': case '<': case '>':
    case '&': case '|': case '~': case '!': case '=': case ':': case '@': case '.':
        return 1;
    default:
        return 0;
    }
}

// Decides from the last token alone; the caller checks that no blank stands between. A Transpose
// counts as well, so `a''` is a name with two transposes.
bool endsOperand(const std::vector<Token>& out, QStringView t)
{
    if (out.empty())
        return false;
    const Token& last = out.back();
    if (last.kind == Kind::Text)
        return !last.unclosed && t[last.offset] == u'"';
    // A word of the language other than `end` ends no operand (`case'a'`).
    if (last.kind == Kind::Name)
        return last.keyword == Keyword::None || last.keyword == Keyword::End;
    return last.kind == Kind::Number || last.kind == Kind::Transpose
           || (last.kind == Kind::Close && t[last.offset] != u'}');
}

// Whether the line starting at i holds only the given mark (blanks aside).
bool lineIsMark(QStringView t, int i, QChar second)
{
    while (i < t.size() && isBlank(t[i]))
        ++i;
    if (i + 1 >= t.size() || t[i] != u'%' || t[i + 1] != second)
        return false;
    i += 2;
    while (i < t.size() && isBlank(t[i]))
        ++i;
    return i >= t.size() || t[i] == u'\n';
}

int lineEnd(QStringView t, int i)
{
    while (i < t.size() && t[i] != u'\n')
        ++i;
    return i;
}

} // namespace

bool SyntaxLexer::isNameStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool SyntaxLexer::isNamePart(QChar c)
{
    return isNameStart(c) || isDigit(c);
}

std::vector<SyntaxLexer::Token> SyntaxLexer::tokens(QStringView t)
{
    std::vector<Token> out;
    out.reserve(static_cast<size_t>(t.size() / 2 + 2));
    int i = 0;
    int line = 1;
    int lineStart = 0;
    bool blank = false;
    auto push = [&](Kind kind, int end, bool unclosed = false) {
        // The values follow the order of Token's fields, so reordering those fields means changing
        // this line. The column counts from 1: with lineStart 10 and i 12 it is 3.
        Token token{kind, Op::None, Keyword::None, blank, unclosed, i, end - i, line, i - lineStart + 1};
        if (kind == Kind::Operator)
            token.op = operatorOf(t.mid(i, end - i));
        else if (kind == Kind::Name)
            token.keyword = keywordOf(t.mid(i, end - i));
        out.push_back(token);
        i = end;
        blank = false;
    };
    auto newLine = [&](int at) {
        ++line;
        lineStart = at + 1;
    };
    while (i < t.size()) {
        const QChar c = t[i];
        // Tested at the line's first character, before blanks are consumed, because lineIsMark()
        // skips the leading blanks itself.
        if (i == lineStart && lineIsMark(t, i, u'{')) {
            // A block comment: through the line holding only %}.
            int k = lineEnd(t, i);
            // k stands on the line break before the line to be checked. The first line holding
            // only %} ends the comment, whatever marks came before it; if none does, the comment
            // runs to the end of the text. The break after the closing line is left for the main
            // loop, which makes a Newline token of it.
            while (k < t.size()) {
                newLine(k);
                const bool closes = lineIsMark(t, k + 1, u'}');
                k = lineEnd(t, k + 1);
                if (closes)
                    break;
            }
            i = k;
            continue;
        }
        if (isBlank(c)) {
            blank = true;
            ++i;
        } else if (c == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') {
            // The '\r' of a pair is dropped, so that the pair gives one Newline and counts as one
            // line.
            ++i;
        } else if (c == u'\n' || c == u'\r') {
            push(Kind::Newline, i + 1);
            // push() has already moved i past the break, hence i - 1. Pushing first keeps the
            // token on the line that it ends.
            newLine(i - 1);
        } else if (c == u'%') {
            // Stops before the line break, so a comment does not join its line to the next one.
            i = lineEnd(t, i);
        } else if (c == u'.' && i + 2 < t.size() && t[i + 1] == u'.' && t[i + 2] == u'.') {
            // The statement goes on after the line break, as after a blank.
            i = lineEnd(t, i);
            if (i < t.size())
                newLine(i++);
            blank = true;
        } else if (isNameStart(c)) {
            int k = i + 1;
            while (k < t.size() && isNamePart(t[k]))
                ++k;
            push(Kind::Name, k);
        } else if (isDigit(c) || (c == u'.' && i + 1 < t.size() && isDigit(t[i + 1]))) {
            push(Kind::Number, numberEnd(t, i));
        } else if (c == u'\'' && !blank && endsOperand(out, t)) {
            push(Kind::Transpose, i + 1);
        } else if (c == u'.' && i + 1 < t.size() && t[i + 1] == u'\'' && !blank && endsOperand(out, t)) {
            push(Kind::Transpose, i + 2);
        } else if (c == u'\'' || c == u'"') {
            bool unclosed = false;
            const int end = textEnd(t, i, &unclosed);
            push(Kind::Text, end, unclosed);
        } else if (c == u'(' || c == u'[' || c == u'{') {
            push(Kind::Open, i + 1);
        } else if (c == u')' || c == u']' || c == u'}') {
            push(Kind::Close, i + 1);
        } else if (c == u',') {
            push(Kind::Comma, i + 1);
        } else if (c == u';') {
            push(Kind::Semicolon, i + 1);
        } else if (const int n = operatorLength(t, i)) {
            push(Kind::Operator, i + n);
        } else {
            push(Kind::Other, i + 1);
        }
    }
    // An empty token at the text's end. The parser stops on it and, standing on an earlier token,
    // may look one further without checking the size.
    push(Kind::End, i);
    return out;
}

SyntaxLexer::Keyword SyntaxLexer::keywordOf(QStringView w)
{
    // Every word is lower case, two to nine letters long.
    if (w.size() < 2 || w.size() > 9 || w[0] < u'b' || w[0] > u'w')
        return Keyword::None;
    struct Entry {
        QStringView text;
        Keyword keyword;
    };
    // The quick test above rests on this list: first letters from b (break) to w (while), lengths
    // from 2 (if) to 9 (otherwise). A new word outside those bounds would never be found unless
    // the test is widened too.
    static const Entry words[] = {
        {u"if", Keyword::If}, {u"elseif", Keyword::Elseif}, {u"else", Keyword::Else}, {u"end", Keyword::End},
        {u"endif", Keyword::End}, {u"endwhile", Keyword::End}, {u"endfor", Keyword::End},
        {u"endswitch", Keyword::End}, {u"endtry", Keyword::End}, {u"for", Keyword::For},
        {u"parfor", Keyword::For}, {u"while", Keyword::While}, {u"switch", Keyword::Switch},
        {u"case", Keyword::Case}, {u"otherwise", Keyword::Otherwise}, {u"try", Keyword::Try},
        {u"catch", Keyword::Catch}, {u"break", Keyword::Break}, {u"continue", Keyword::Continue},
        {u"return", Keyword::Return}, {u"function", Keyword::Function}};
    for (const Entry& e : words)
        if (e.text.size() == w.size() && e.text[0] == w[0] && e.text == w)
            return e.keyword;
    return Keyword::None;
}

// Expects one whole operator of one or two characters, as cut by operatorLength(), and never an
// empty text. With a single character b is 0, so `<` is Less and a lone point is Dot.
SyntaxLexer::Op SyntaxLexer::operatorOf(QStringView op)
{
    const char16_t a = op[0].unicode();
    const char16_t b = op.size() > 1 ? op[1].unicode() : 0;
    switch (a) {
    case '+': return Op::Plus;
    case '-': return Op::Minus;
    case '*': return Op::Times;
    case '/': return Op::Divide;
    case '\\': return Op::LeftDivide;
    case '^': return Op::Power;
    case '<': return b == '=' ? Op::LessEqual : Op::Less;
    case '>': return b == '=' ? Op::GreaterEqual : Op::Greater;
    case '&': return b == '&' ? Op::AndAnd : Op::And;
    case '|': return b == '|' ? Op::OrOr : Op::Or;
    case '~':
    case '!': return b == '=' ? Op::NotEqual : Op::Not;
    case '=': return b == '=' ? Op::Equal : Op::Assign;
    case ':': return Op::Colon;
    case '@': return Op::At;
    case '.':
        switch (b) {
        case '*': return Op::ElementTimes;
        case '/': return Op::ElementDivide;
        case '\\': return Op::ElementLeftDivide;
        case '^': return Op::ElementPower;
        default: return Op::Dot;
        }
    default: return Op::None;
    }
}
