/*
 * Tidies typed text before it is read: asRead trims it, drops one leading prompt, then closes the
 * gap between a number and a one-letter imaginary unit. The gap is found on lexer tokens but cut
 * from the string itself.
 */
#include "core/SyntaxTypedText.h"

#include "core/SyntaxLexer.h"

#include <vector>

namespace {

using Token = SyntaxLexer::Token;
using Kind = SyntaxLexer::Kind;

// Spares a text without these letters the lexer pass in withUnitsJoined. A hit inside a word such
// as sin only costs that pass, as isUnit then decides by token.
bool mentionsUnit(const QString& t)
{
    for (QChar c : t) {
        const char16_t u = c.unicode();
        if (u == u'i' || u == u'j' || u == u'I' || u == u'J')
            return true;
    }
    return false;
}

bool isUnit(const QString& t, const Token& token)
{
    if (token.kind != Kind::Name || token.length != 1)
        return false;
    const char16_t u = t.at(token.offset).unicode();
    return u == u'i' || u == u'j' || u == u'I' || u == u'J';
}

// A plain real number: its last character a digit (not 2i, not 1.).
bool isPlainNumber(const QString& t, const Token& token)
{
    return token.kind == Kind::Number && t.at(token.offset + token.length - 1).isDigit();
}

// Only spaces and tabs between the two: the same line, no continuation.
bool blanksBetween(const QString& t, const Token& a, const Token& b)
{
    const int from = a.offset + a.length;
    if (b.offset <= from)
        return false;
    for (int k = from; k < b.offset; ++k) {
        if (t.at(k) != u' ' && t.at(k) != u'\t')
            return false;
    }
    return true;
}

}  // namespace

QString SyntaxTypedText::asRead(const QString& text)
{
    QString t = withoutPrompt(text.trimmed());
    if (mentionsUnit(t))
        t = withUnitsJoined(t);
    return t.trimmed();
}

bool SyntaxTypedText::isBlank(const QString& text)
{
    // Comments yield no token, so they count as blank; a lone semicolon does not.
    for (const Token& token : SyntaxLexer::tokens(text)) {
        if (token.kind != Kind::Newline && token.kind != Kind::End)
            return false;
    }
    return true;
}

QString SyntaxTypedText::withoutPrompt(const QString& t)
{
    int k = 0;
    // The second character tells the two prompts apart, and it exists once either prefix has
    // matched: ">> x" skips 2 characters, "... x" skips 3.
    if (t.startsWith(QLatin1String(">>")) || t.startsWith(QLatin1String("...")))
        k = t.at(1) == u'>' ? 2 : 3;
    else if (t.startsWith(u'>'))
        k = 1;
    if (k == 0)
        return t;
    while (k < t.size() && t.at(k).isSpace())
        ++k;
    return t.mid(k);
}

QString SyntaxTypedText::withUnitsJoined(const QString& text)
{
    const std::vector<Token> tokens = SyntaxLexer::tokens(text);
    QString out = text;
    // From the right, so the offsets before each cut stay true.
    for (size_t k = tokens.size(); k-- > 1;) {
        const Token& unit = tokens[k];
        const Token& number = tokens[k - 1];
        // Offsets refer to text, which stays whole while out shrinks. For "2 i + 3 j" one
        // character goes at 7, then one at 1, giving "2i + 3j".
        if (isUnit(text, unit) && isPlainNumber(text, number) && blanksBetween(text, number, unit))
            out.remove(number.offset + number.length, unit.offset - number.offset - number.length);
    }
    return out;
}
