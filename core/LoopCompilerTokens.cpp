#include "core/LoopCompilerTokens.h"

#include <QStringList>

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

bool LoopCompilerTokens::isField(const QString& name)
{
    return name.contains(u'.');
}

QString LoopCompilerTokens::variableOf(const QString& name)
{
    return name.section(u'.', 0, 0);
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
        if (c == u'@' && argumentStart) {
            if (!readHandle(text, &i, out))
                return false;
            continue;
        }
        if (c == u'[' && argumentStart) {
            if (!readRow(text, &i, out))
                return false;
            continue;
        }
        if (isNameStart(c)) {
            int end = i;
            while (end < n && isNameChar(text.at(end)))
                ++end;
            while (end + 1 < n && text.at(end) == u'.' && isNameStart(text.at(end + 1))) {
                end += 2;
                while (end < n && isNameChar(text.at(end)))
                    ++end;
            }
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

// `@(params) body` up to the comma or parenthesis that ends the argument.
// Quotes and brackets inside are left to the general way, as is `@name`.
bool LoopCompilerTokens::readHandle(const QString& text, int* pos, std::vector<Token>* out)
{
    const int n = text.size();
    int i = *pos + 1;
    while (i < n && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    if (i >= n || text.at(i) != u'(')
        return false;
    int depth = 0;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\'' || c == u'"' || c == u'[' || c == u']' || c == u'{' || c == u'}' || c == u'@')
            return false;
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            if (depth == 0)
                break;
            --depth;
        } else if (c == u',' && depth == 0) {
            break;
        }
    }
    Token t;
    t.kind = Token::Handle;
    t.text = text.mid(*pos, i - *pos).trimmed();
    out->push_back(t);
    *pos = i;
    return true;
}

// A row of literal numbers. Spaces and commas separate them; a sign only
// opens a number after `[` or a comma (`[1 -2]` and `[1 - 2]` differ, and
// the general way knows how).
bool LoopCompilerTokens::readRow(const QString& text, int* pos, std::vector<Token>* out)
{
    const int close = text.indexOf(u']', *pos);
    if (close < 0)
        return false;
    QString inside = text.mid(*pos + 1, close - *pos - 1);
    inside.replace(u'\t', u' ');
    Token open;
    open.kind = Token::Operator;
    open.text = QStringLiteral("[");
    out->push_back(open);
    const QStringList pieces = inside.split(u',');
    for (const QString& piece : pieces) {
        const QStringList parts = piece.split(u' ', Qt::SkipEmptyParts);
        if (parts.isEmpty() && pieces.size() > 1)
            return false;
        for (int k = 0; k < parts.size(); ++k) {
            if (!readSignedNumber(parts.at(k), k == 0, out))
                return false;
        }
    }
    Token shut;
    shut.kind = Token::Operator;
    shut.text = QStringLiteral("]");
    out->push_back(shut);
    *pos = close + 1;
    return true;
}

bool LoopCompilerTokens::readSignedNumber(const QString& part, bool signAllowed, std::vector<Token>* out)
{
    const bool signed_ = part.startsWith(u'-') || part.startsWith(u'+');
    if (signed_ && !signAllowed)
        return false;
    const QString digits = signed_ ? part.mid(1) : part;
    if (digits.isEmpty() || !(isDigit(digits.front()) || (digits.front() == u'.' && digits.size() > 1 && isDigit(digits.at(1)))))
        return false;
    std::vector<Token> number;
    int at = 0;
    if (!readNumber(digits, &at, &number) || at != digits.size())
        return false;
    Token t = number.front();
    t.text = part;
    if (part.startsWith(u'-'))
        t.value = -t.value;
    out->push_back(t);
    return true;
}
