#include "core/LoopCompilerTokens.h"

#include "core/LineLexer.h"
#include "core/LiteralReader.h"

#include <QVariant>

#include <algorithm>

namespace {

using Kind = LineLexer::Kind;
using Lexed = LineLexer::Token;
using Token = LoopCompilerTokens::Token;

bool isNameStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9');
}

bool isAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
}

// Reads LineLexer's tokens of one statement into the tokens LoopCompiler
// takes; anything it does not take stops the reading.
class TokenReader {
public:
    TokenReader(const QString& text, std::vector<Token>* out)
        : m_text(text), m_lexed(LineLexer::tokens(text)), m_out(*out)
    {
    }

    bool read()
    {
        int k = 0;
        while (k < m_lexed.size()) {
            if (!step(&k))
                return false;
        }
        m_out.push_back(Token());
        return true;
    }

private:
    bool step(int* k)
    {
        const Lexed& t = m_lexed.at(*k);
        switch (t.kind) {
        case Kind::Blank:
            ++*k;
            return true;
        case Kind::Number:
            return number(k);
        case Kind::Name:
            return name(k);
        case Kind::Text:
            if (!argumentStart() || !text(t))
                return false;
            ++*k;
            return true;
        case Kind::Open:
            if (t.text == QLatin1String("["))
                return argumentStart() && row(k);
            return t.text == QLatin1String("(") && operatorToken(t.text, k);
        case Kind::Close:
            return t.text == QLatin1String(")") && operatorToken(t.text, k);
        case Kind::Comma:
        case Kind::Transpose:
            return operatorToken(t.text, k);
        case Kind::Operator:
            if (t.text == QLatin1String("@"))
                return argumentStart() && handle(k);
            // A range or a dynamic field is the general way's.
            return t.text != QLatin1String(":") && t.text != QLatin1String(".") && operatorToken(t.text, k);
        default:
            return false;
        }
    }

    void push(Token::Kind kind, const QString& text, double value = 0.0)
    {
        Token t;
        t.kind = kind;
        t.text = text;
        t.value = value;
        m_out.push_back(t);
    }

    bool operatorToken(const QString& text, int* k)
    {
        push(Token::Operator, text);
        ++*k;
        return true;
    }

    // Token k follows token k - 1 with no blank between.
    bool touches(int k) const
    {
        return k > 0 && k < m_lexed.size() && m_lexed.at(k).kind != Kind::Blank;
    }

    // A quote, an @ or a bracket opens a literal only where an argument starts.
    bool argumentStart() const
    {
        if (m_out.empty() || m_out.back().kind != Token::Operator)
            return false;
        return m_out.back().text == QLatin1String("(") || m_out.back().text == QLatin1String(",");
    }

    // The number LiteralReader reads from the text, the general way's; an
    // imaginary or other literal is not ours, nor a letter right after the
    // number (2e, 0x1F).
    static bool numberValue(const QString& text, double* value)
    {
        if (!isAscii(text))
            return false;
        const QVariant v = LiteralReader::parseLiteral(text);
        if (v.typeId() != QMetaType::Double)
            return false;
        *value = v.toDouble();
        return true;
    }

    bool number(int* k)
    {
        const Lexed& t = m_lexed.at(*k);
        double value = 0.0;
        if (!numberValue(t.text, &value))
            return false;
        ++*k;
        if (touches(*k) && (m_lexed.at(*k).kind == Kind::Name || m_lexed.at(*k).kind == Kind::Number))
            return false;
        push(Token::Number, t.text, value);
        return true;
    }

    // A name and the fields written right after it: `p.q.r` is one Name.
    bool name(int* k)
    {
        QString whole = m_lexed.at(*k).text;
        if (!LoopCompilerTokens::isPlainName(whole))
            return false;
        ++*k;
        while (touches(*k) && m_lexed.at(*k).is(Kind::Operator, ".") && touches(*k + 1)
               && m_lexed.at(*k + 1).kind == Kind::Name) {
            const QString field = m_lexed.at(*k + 1).text;
            if (!LoopCompilerTokens::isPlainName(field))
                return false;
            whole += QLatin1Char('.') + field;
            *k += 2;
        }
        push(Token::Name, whole);
        return true;
    }

    // A single-quoted text that closes; a doubled quote stands for one.
    bool text(const Lexed& t)
    {
        if (!t.text.startsWith(QLatin1Char('\'')))
            return false;
        int closing = 0;
        for (int i = t.text.size() - 1; i > 0 && t.text.at(i) == QLatin1Char('\''); --i)
            ++closing;
        if (closing % 2 == 0)
            return false;
        QString inside = t.text.mid(1, t.text.size() - 2);
        inside.replace(QStringLiteral("''"), QStringLiteral("'"));
        push(Token::Text, inside);
        return true;
    }

    // `@(params) body` up to the comma or parenthesis that ends the
    // argument. Texts, transposes and brackets inside are left to the
    // general way, as is `@name`.
    bool handle(int* k)
    {
        const int at = m_lexed.at(*k).pos;
        int j = *k + 1;
        while (j < m_lexed.size() && m_lexed.at(j).kind == Kind::Blank)
            ++j;
        if (j >= m_lexed.size() || !m_lexed.at(j).is(Kind::Open, "("))
            return false;
        int depth = 0;
        for (; j < m_lexed.size(); ++j) {
            const Lexed& t = m_lexed.at(j);
            if (t.kind == Kind::Text || t.kind == Kind::Transpose || t.kind == Kind::Comment
                || t.kind == Kind::Semicolon || t.kind == Kind::Other || t.is(Kind::Operator, "@"))
                return false;
            if ((t.kind == Kind::Open || t.kind == Kind::Close) && t.text != QLatin1String("(")
                && t.text != QLatin1String(")"))
                return false;
            if (t.kind == Kind::Open) {
                ++depth;
            } else if (t.kind == Kind::Close) {
                if (depth == 0)
                    break;
                --depth;
            } else if (t.kind == Kind::Comma && depth == 0) {
                break;
            }
        }
        const int end = j < m_lexed.size() ? m_lexed.at(j).pos : m_text.size();
        push(Token::Handle, m_text.mid(at, end - at).trimmed());
        *k = j;
        return true;
    }

    // A row of literal numbers (`[0 1]`, `[-1, 2]`), read as `[`, numbers,
    // `]`. Blanks and commas separate them; a sign only opens a number
    // after `[` or a comma (`[1 -2]` and `[1 - 2]` differ, and the general
    // way knows how).
    bool row(int* k)
    {
        push(Token::Operator, QStringLiteral("["));
        bool partInPiece = false;
        bool emptyPiece = false;
        int pieces = 1;
        for (int j = *k + 1; j < m_lexed.size();) {
            const Lexed& t = m_lexed.at(j);
            if (t.kind == Kind::Blank) {
                ++j;
            } else if (t.kind == Kind::Comma) {
                emptyPiece = emptyPiece || !partInPiece;
                partInPiece = false;
                ++pieces;
                ++j;
            } else if (t.is(Kind::Close, "]")) {
                if (pieces > 1 && (emptyPiece || !partInPiece))
                    return false;
                push(Token::Operator, QStringLiteral("]"));
                *k = j + 1;
                return true;
            } else {
                if (!rowNumber(&j, !partInPiece))
                    return false;
                partInPiece = true;
            }
        }
        return false;
    }

    // One number of a row, its sign touching it, then a blank, a comma or
    // the row's end.
    bool rowNumber(int* j, bool signAllowed)
    {
        const Lexed& first = m_lexed.at(*j);
        const bool sign = first.is(Kind::Operator, "-") || first.is(Kind::Operator, "+");
        if (sign && (!signAllowed || !touches(*j + 1)))
            return false;
        const int at = sign ? *j + 1 : *j;
        const Lexed& digits = m_lexed.at(at);
        double value = 0.0;
        if (digits.kind != Kind::Number || !numberValue(digits.text, &value))
            return false;
        *j = at + 1;
        if (touches(*j) && m_lexed.at(*j).kind != Kind::Comma && !m_lexed.at(*j).is(Kind::Close, "]"))
            return false;
        push(Token::Number, sign ? first.text + digits.text : digits.text,
             first.is(Kind::Operator, "-") ? -value : value);
        return true;
    }

    const QString& m_text;
    const QList<Lexed> m_lexed;
    std::vector<Token>& m_out;
};

}  // namespace

bool LoopCompilerTokens::split(const QString& text, std::vector<Token>* out)
{
    out->clear();
    return TokenReader(text, out).read();
}

bool LoopCompilerTokens::isPlainName(const QString& text)
{
    return !text.isEmpty() && isNameStart(text.front()) && std::all_of(text.begin(), text.end(), isNameChar);
}

bool LoopCompilerTokens::isField(const QString& name)
{
    return name.contains(u'.');
}

QString LoopCompilerTokens::variableOf(const QString& name)
{
    return name.section(u'.', 0, 0);
}
