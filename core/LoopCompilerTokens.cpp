#include "core/LoopCompilerTokens.h"

#include <algorithm>

namespace {

const char* const kOperators[] = {"==", "~=", "!=", "<=", ">=", "&&", "||", ".*", "./", ".\\",
                                  ".^", ".'", "+",  "-",  "*",  "/",  "\\", "^",  "<",  ">",
                                  "&",  "|",  "~",  "!",  "(",  ")",  ",",  "=",  "'"};

bool isNameStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

}  // namespace

bool LoopCompilerTokens::isPlainName(const QString& text)
{
    return !text.isEmpty() && isNameStart(text.front()) && std::all_of(text.begin(), text.end(), isNameChar);
}

bool LoopCompilerTokens::split(const QString& text, std::vector<Token>* out)
{
    std::vector<Token>& tokens = *out;
    tokens.clear();
    const int n = text.size();
    int i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u' ' || c == u'\t') {
            ++i;
            continue;
        }
        if (isDigit(c) || (c == u'.' && i + 1 < n && isDigit(text.at(i + 1)))) {
            if (!readNumber(text, &i, out))
                return false;
            continue;
        }
        // A quote opening an argument starts a text; elsewhere it transposes.
        const bool argumentStart = !tokens.empty() && tokens.back().kind == Token::Operator
            && (tokens.back().text == QLatin1String("(") || tokens.back().text == QLatin1String(","));
        if (c == u'\'' && argumentStart) {
            if (!readText(text, &i, out))
                return false;
            continue;
        }
        if (isNameStart(c)) {
            int end = i;
            while (end < n && isNameChar(text.at(end)))
                ++end;
            Token t;
            t.kind = Token::Name;
            t.text = text.mid(i, end - i);
            tokens.push_back(t);
            i = end;
            continue;
        }
        bool matched = false;
        for (const char* op : kOperators) {
            const QLatin1String o(op);
            if (QStringView(text).mid(i).startsWith(o)) {
                Token t;
                t.kind = Token::Operator;
                t.text = o;
                tokens.push_back(t);
                i += o.size();
                matched = true;
                break;
            }
        }
        if (!matched)
            return false;
    }
    tokens.push_back(Token());
    return true;
}

// Digits, an optional fraction and exponent; a letter right after the number
// (3i, 2e) is not ours.
bool LoopCompilerTokens::readNumber(const QString& text, int* pos, std::vector<Token>* out)
{
    const int n = text.size();
    int i = *pos;
    while (i < n && isDigit(text.at(i)))
        ++i;
    if (i < n && text.at(i) == u'.') {
        const QChar next = i + 1 < n ? text.at(i + 1) : QChar();
        if (next != u'*' && next != u'/' && next != u'\\' && next != u'^' && next != u'\'') {
            ++i;
            while (i < n && isDigit(text.at(i)))
                ++i;
        }
    }
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        int k = i + 1;
        if (k < n && (text.at(k) == u'+' || text.at(k) == u'-'))
            ++k;
        if (k >= n || !isDigit(text.at(k)))
            return false;
        while (k < n && isDigit(text.at(k)))
            ++k;
        i = k;
    }
    if (i < n && (isNameChar(text.at(i)) || text.at(i) == u'.'))
        return false;
    Token t;
    t.kind = Token::Number;
    t.text = text.mid(*pos, i - *pos);
    bool ok = false;
    t.value = t.text.toDouble(&ok);
    if (!ok)
        return false;
    out->push_back(t);
    *pos = i;
    return true;
}

// A quoted text; a doubled quote stands for one.
bool LoopCompilerTokens::readText(const QString& text, int* pos, std::vector<Token>* out)
{
    Token t;
    t.kind = Token::Text;
    for (int i = *pos + 1; i < text.size(); ++i) {
        if (text.at(i) != u'\'') {
            t.text += text.at(i);
            continue;
        }
        if (i + 1 < text.size() && text.at(i + 1) == u'\'') {
            t.text += u'\'';
            ++i;
            continue;
        }
        out->push_back(t);
        *pos = i + 1;
        return true;
    }
    return false;
}
