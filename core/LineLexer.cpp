/*
 * Cuts one line of text into tokens in a single pass from left to right. tokens() picks a kind
 * from the character at hand, asks a helper where that token ends, and pushes it, which also moves
 * the position on. Blanks, comments and unknown characters become tokens too, so the texts joined
 * in order give the line back.
 */
#include "core/LineLexer.h"

namespace {

using Kind = LineLexer::Kind;

bool isNameStart(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
           || c == QLatin1Char('_');
}

bool isNamePart(QChar c)
{
    return isNameStart(c) || c.isDigit();
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// A '.' that starts an element-wise operator or ".'" rather than a fraction.
bool dotStartsOperator(const QString& t, int i)
{
    if (i + 1 >= t.size())
        return false;
    const QChar n = t.at(i + 1);
    return n == QLatin1Char('*') || n == QLatin1Char('/') || n == QLatin1Char('\\') || n == QLatin1Char('^')
           || n == QLatin1Char('\'');
}

int numberEnd(const QString& t, int i)
{
    int k = i;
    while (k < t.size() && t.at(k).isDigit())
        ++k;
    // 1./x gives the number 1 and the operator ./, while 1.5 and 1. keep their dot.
    if (k < t.size() && t.at(k) == QLatin1Char('.') && !dotStartsOperator(t, k)) {
        ++k;
        while (k < t.size() && t.at(k).isDigit())
            ++k;
    }
    if (k < t.size() && (t.at(k) == QLatin1Char('e') || t.at(k) == QLatin1Char('E'))) {
        int e = k + 1;
        if (e < t.size() && (t.at(e) == QLatin1Char('+') || t.at(e) == QLatin1Char('-')))
            ++e;
        // The exponent needs a digit: 2e-3 is one number, but 2e ends after the 2 and leaves e to
        // be a name.
        if (e < t.size() && t.at(e).isDigit()) {
            k = e;
            while (k < t.size() && t.at(k).isDigit())
                ++k;
        }
    }
    // An imaginary literal: 3i, 2.5j (not 3if).
    if (k < t.size() && (t.at(k) == QLatin1Char('i') || t.at(k) == QLatin1Char('j'))
        && (k + 1 >= t.size() || !isNamePart(t.at(k + 1))))
        ++k;
    return k;
}

// The end of the text opened by the quote at i (past the closing quote),
// doubled quotes staying inside; the line's end when it never closes.
int textEnd(const QString& t, int i)
{
    const QChar q = t.at(i);
    int k = i + 1;
    while (k < t.size()) {
        if (t.at(k) == q) {
            // In 'it''s' the pair at 3 and 4 is stepped over, and the quote at 6 gives the end 7.
            if (k + 1 < t.size() && t.at(k + 1) == q) {
                k += 2;
                continue;
            }
            return k + 1;
        }
        ++k;
    }
    return k;
}

// Gives 0 when no operator starts at i. Pairs are tried first, or <= would come out as < and =.
int operatorLength(const QString& t, int i)
{
    static const char* const twoChar[] = {".*", "./", ".\\", ".^", "==", "~=", "!=", "<=", ">=", "&&", "||"};
    const QString two = t.mid(i, 2);
    for (const char* op : twoChar)
        if (two == QLatin1String(op))
            return 2;
    static const QString one = QStringLiteral("+-*/\\^<>&|~!=:@.");
    return one.contains(t.at(i)) ? 1 : 0;
}

// Decides whether a ' transposes or opens a text. Blanks are tokens too, so the quote in a'
// transposes, while the one in a 'b' opens a text.
bool endsOperand(const QList<LineLexer::Token>& out)
{
    if (out.isEmpty())
        return false;
    const Kind k = out.last().kind;
    return k == Kind::Name || k == Kind::Number || k == Kind::Close || k == Kind::Transpose;
}

} // namespace

QList<LineLexer::Token> LineLexer::tokens(const QString& t)
{
    QList<Token> out;
    int depth = 0;
    int i = 0;
    // The end must lie past i, or the loop in tokens() would never finish.
    auto push = [&](Kind kind, int end) {
        out.push_back(Token{kind, i, end - i, depth, t.mid(i, end - i)});
        i = end;
    };
    while (i < t.size()) {
        const QChar c = t.at(i);
        if (isBlank(c)) {
            int k = i;
            while (k < t.size() && isBlank(t.at(k)))
                ++k;
            push(Kind::Blank, k);
        } else if (c == QLatin1Char('%') || t.mid(i, 3) == QLatin1String("...")) {
            // Tested ahead of the operators, or the three dots would be cut one by one.
            push(Kind::Comment, t.size());
        } else if (isNameStart(c)) {
            int k = i + 1;
            while (k < t.size() && isNamePart(t.at(k)))
                ++k;
            push(Kind::Name, k);
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < t.size() && t.at(i + 1).isDigit())) {
            push(Kind::Number, numberEnd(t, i));
        } else if (c == QLatin1Char('\'') && endsOperand(out)) {
            push(Kind::Transpose, i + 1);
        } else if (c == QLatin1Char('.') && i + 1 < t.size() && t.at(i + 1) == QLatin1Char('\'') && endsOperand(out)) {
            push(Kind::Transpose, i + 2);
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            push(Kind::Text, textEnd(t, i));
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            push(Kind::Open, i + 1);
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            // Lowered before the push, while an opening bracket is pushed before the raise, so
            // both carry the outer depth: (a) gives 0, 1, 0. An unmatched closing bracket stays at
            // 0.
            depth = depth > 0 ? depth - 1 : 0;
            push(Kind::Close, i + 1);
        } else if (c == QLatin1Char(',')) {
            push(Kind::Comma, i + 1);
        } else if (c == QLatin1Char(';')) {
            push(Kind::Semicolon, i + 1);
        } else if (const int n = operatorLength(t, i)) {
            push(Kind::Operator, i + n);
        } else {
            push(Kind::Other, i + 1);
        }
    }
    return out;
}

// Goes by the spelling alone, without the neighbours: a - counts even where it is a sign.
bool LineLexer::isBinaryOperator(const Token& token)
{
    if (token.kind != Kind::Operator)
        return false;
    return token.text != QLatin1String("~") && token.text != QLatin1String("!") && token.text != QLatin1String("@")
           && token.text != QLatin1String("=") && token.text != QLatin1String(".");
}
