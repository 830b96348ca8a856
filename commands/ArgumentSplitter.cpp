#include "commands/ArgumentSplitter.h"

#include <QCoreApplication>

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

bool isOpening(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{');
}

bool isClosing(QChar c)
{
    return c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}');
}

} // namespace

const QString& ArgumentSplitter::syntaxErrorMarker()
{
    static const QString marker = QStringLiteral("__SYNTAX_ERROR__:");
    return marker;
}

// The command word is the name at the start of the statement. A statement
// that begins with a longer word ("numel2" for the command "numel") loses
// that whole word, so the name is never matched inside another word.
qsizetype ArgumentSplitter::commandWordLength(const QString& trimmed, const QString& commandName)
{
    const qsizetype n = commandName.size();
    if (n > 0 && trimmed.startsWith(commandName, Qt::CaseInsensitive)) {
        const bool nameIsWord = isWordChar(commandName.back());
        if (!nameIsWord || trimmed.size() == n || !isWordChar(trimmed.at(n)))
            return n;
    }
    qsizetype word = 0;
    while (word < trimmed.size() && isWordChar(trimmed.at(word)))
        ++word;
    if (word > 0)
        return word;
    return qMin(n, trimmed.size());
}

QString ArgumentSplitter::argumentText(const QString& line, const QString& commandName)
{
    const QString trimmed = line.trimmed();
    QString rest = trimmed.mid(commandWordLength(trimmed, commandName)).trimmed();
    if (rest.endsWith(QLatin1Char(';'))) {
        rest.chop(1);
        rest = rest.trimmed();
    }
    return rest;
}

// Text after the ")" that closes the leading "(", trimmed; empty when the
// parenthesis closes at the end or never closes.
QString ArgumentSplitter::textAfterClosingParen(const QString& rest)
{
    int depth = 0;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QChar c = rest.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && --depth == 0)
            return rest.mid(i + 1).trimmed();
    }
    return {};
}

// True when the first "(" is closed by the last ")" and by nothing earlier.
bool ArgumentSplitter::enclosedByOuterParens(const QString& rest)
{
    if (!rest.startsWith(QLatin1Char('(')) || !rest.endsWith(QLatin1Char(')')))
        return false;
    int depth = 0;
    for (qsizetype i = 0; i + 1 < rest.size(); ++i) {
        const QChar c = rest.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && --depth == 0)
            return false;
    }
    return depth == 1;
}

void ArgumentSplitter::finishArgument(QString& current, QStringList& out)
{
    QString arg = current.trimmed();
    current.clear();
    if (arg.isEmpty())
        return;
    if (isQuote(arg.front()) && arg.back() == arg.front())
        arg = arg.size() >= 2 ? arg.mid(1, arg.size() - 2) : QString();
    out.append(arg);
}

QStringList ArgumentSplitter::splitTopLevel(const QString& rest)
{
    QStringList out;
    QString current;
    QChar quote;
    int depth = 0;
    for (const QChar c : rest) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            current.append(c);
            continue;
        }
        if (isQuote(c)) {
            quote = c;
        } else if (isOpening(c)) {
            ++depth;
        } else if (isClosing(c)) {
            --depth;
        } else if (depth == 0 && (c == QLatin1Char(',') || c.isSpace())) {
            finishArgument(current, out);
            continue;
        }
        current.append(c);
    }
    finishArgument(current, out);
    return out;
}

QStringList ArgumentSplitter::split(const QString& line, const QString& commandName)
{
    QString rest = argumentText(line, commandName);
    if (rest.isEmpty())
        return {};
    if (rest.startsWith(QLatin1Char('('))) {
        const QString trailing = textAfterClosingParen(rest);
        if (!trailing.isEmpty())
            return {syntaxErrorMarker() + QLatin1Char(' ')
                    + QCoreApplication::translate("ArgumentSplitter",
                                                  "Unexpected characters after closing parenthesis: %1")
                          .arg(trailing)};
    }
    if (enclosedByOuterParens(rest)) {
        rest = rest.mid(1, rest.size() - 2).trimmed();
        if (rest.isEmpty())
            return {};
    }
    return splitTopLevel(rest);
}
