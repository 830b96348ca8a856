#include "language/LineShape.h"

#include "core/LineLexer.h"

#include <QHash>
#include <QRegularExpression>

namespace {

using Kind = LineLexer::Kind;
using Token = LineLexer::Token;

// The tokens without leading blanks and without the trailing comment and blanks.
QList<Token> meaningful(const QString& statement)
{
    QList<Token> tokens = LineLexer::tokens(statement);
    while (!tokens.isEmpty() && (tokens.last().kind == Kind::Comment || tokens.last().kind == Kind::Blank))
        tokens.removeLast();
    while (!tokens.isEmpty() && tokens.first().kind == Kind::Blank)
        tokens.removeFirst();
    return tokens;
}

// The index of the token closing the bracket opened at `open`, or -1.
int closingIndex(const QList<Token>& tokens, int open)
{
    for (int k = open + 1; k < tokens.size(); ++k)
        if (tokens.at(k).kind == Kind::Close && tokens.at(k).depth == tokens.at(open).depth)
            return k;
    return -1;
}

// After "name " the next token decides: an assignment, a parenthesised
// argument list or an operator with a blank after it makes an expression.
bool startsExpression(const QList<Token>& tokens, int at)
{
    const Token& t = tokens.at(at);
    if (t.is(Kind::Operator, "=") || t.is(Kind::Open, "("))
        return true;
    if (!LineLexer::isBinaryOperator(t))
        return false;
    return at + 1 >= tokens.size() || tokens.at(at + 1).kind == Kind::Blank;
}

QStringList wordsFrom(const QList<Token>& tokens, int from)
{
    QStringList words;
    QString current;
    for (int k = from; k < tokens.size(); ++k) {
        const Token& t = tokens.at(k);
        if (t.kind == Kind::Blank && t.depth == 0) {
            if (!current.isEmpty())
                words << current;
            current.clear();
            continue;
        }
        current += t.text;
    }
    if (!current.isEmpty())
        words << current;
    return words;
}

// The operator commands take words too: `\ A b`, `/ A b`, and `' A` while
// its quote never closes (`' abc'` is a text).
bool readOperatorCommand(const QList<Token>& tokens, LineShape::Reading* r)
{
    const Token& first = tokens.first();
    QString name;
    if ((first.is(Kind::Operator, "\\") || first.is(Kind::Operator, "/")) && tokens.size() > 1
        && tokens.at(1).kind == Kind::Blank)
        name = first.text;
    else if (first.kind == Kind::Text && first.text.startsWith(QLatin1Char('\''))
             && (first.text.size() < 2 || !first.text.endsWith(QLatin1Char('\''))))
        name = QStringLiteral("'");
    if (name.isEmpty())
        return false;
    r->kind = LineShape::Kind::Command;
    r->name = name;
    // The operators' words are cut at blanks outside brackets (`\ [2 0; 0 4] [2; 8]`).
    if (name != QLatin1String("'")) {
        r->words = wordsFrom(tokens, 1);
        return true;
    }
    QString rest;
    for (const Token& t : tokens)
        rest += t.text;
    r->words = rest.mid(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return true;
}

} // namespace

LineShape::Reading LineShape::read(const QString& statement)
{
    // A loop's statements are read on every pass, by several routes each:
    // the reading depends on the text alone, so recent ones are kept.
    constexpr int kKept = 256;
    thread_local QHash<QString, Reading> recent;
    if (const auto it = recent.constFind(statement); it != recent.constEnd())
        return *it;
    if (recent.size() >= kKept)
        recent.clear();
    const Reading r = readTokens(statement);
    recent.insert(statement, r);
    return r;
}

LineShape::Reading LineShape::readTokens(const QString& statement)
{
    const QList<Token> tokens = meaningful(statement);
    Reading r;
    if (tokens.isEmpty() || readOperatorCommand(tokens, &r))
        return r;
    r.kind = Kind::Expression;
    if (tokens.first().kind != LineLexer::Kind::Name)
        return r;
    r.name = tokens.first().text;
    if (tokens.size() == 1) {
        r.kind = Kind::Word;
        return r;
    }
    const Token& second = tokens.at(1);
    if (second.is(LineLexer::Kind::Open, "(")) {
        if (closingIndex(tokens, 1) == tokens.size() - 1)
            r.kind = Kind::Call;
        return r;
    }
    // `name (args)`: a blank before the parenthesis keeps the call.
    if (second.kind == LineLexer::Kind::Blank && tokens.size() > 2 && tokens.at(2).is(LineLexer::Kind::Open, "(")
        && closingIndex(tokens, 2) == tokens.size() - 1) {
        r.kind = Kind::Call;
        return r;
    }
    if (second.kind != LineLexer::Kind::Blank || startsExpression(tokens, 2))
        return r;
    r.kind = Kind::Command;
    r.words = wordsFrom(tokens, 2);
    return r;
}

bool LineShape::isValueWord(const QString& word)
{
    // A number may carry the imaginary unit (`3i`, `1+2i`); a list holds
    // such numbers only, so `[1 x]` stays the command's.
    static const QString number = QStringLiteral("(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][-+]?[0-9]+)?[ij]?");
    static const QRegularExpression value(QStringLiteral("^(?:[-+]?%1(?:[-+]%1)?|\\[(?:%1|[-+, ;])*\\])$").arg(number));
    return value.match(word).hasMatch();
}

QString LineShape::valueCall(const Reading& reading)
{
    const QString call = argumentCall(reading);
    bool list = false;
    for (const QString& w : reading.words)
        list = list || w.startsWith(QLatin1Char('['));
    // Several plain numbers are the command's own reading (`zeros 2 3`,
    // `all 1 0 2` reads the numbers as one vector).
    if (reading.words.size() > 1 && !list)
        return QString();
    return call;
}

QString LineShape::argumentCall(const Reading& reading)
{
    if (reading.kind != Kind::Command || reading.words.isEmpty())
        return QString();
    for (const QString& w : reading.words)
        if (!isValueWord(w))
            return QString();
    // An operator stands between its two operands: `\ A b` is A \ b.
    if (reading.name == QLatin1String("\\") || reading.name == QLatin1String("/"))
        return reading.words.size() == 2 ? QStringLiteral("(%1) %2 (%3)").arg(reading.words.at(0), reading.name, reading.words.at(1))
                                         : QString();
    return reading.name + QLatin1Char('(') + reading.words.join(QStringLiteral(", ")) + QLatin1Char(')');
}

bool LineShape::hasBraces(const QString& statement)
{
    if (!statement.contains(QLatin1Char('{')))
        return false;
    for (const LineLexer::Token& token : LineLexer::tokens(statement))
        if (token.is(LineLexer::Kind::Open, "{"))
            return true;
    return false;
}
