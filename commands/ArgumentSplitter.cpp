#include "commands/ArgumentSplitter.h"

#include "core/SyntaxReader.h"

#include <QCoreApplication>

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// A word wholly in quotes is the text between them ("'" alone is empty).
QString unquoted(QStringView word)
{
    if (!word.isEmpty() && (word.front() == u'\'' || word.front() == u'"') && word.back() == word.front())
        return word.size() >= 2 ? word.mid(1, word.size() - 2).toString() : QString();
    return word.toString();
}

// The call of a name that starts the expression (`eye(3)` in `eye(3) + 1`
// or in `eye(1)(2)`), or -1.
int leadingCall(const SyntaxTree& t, int expression)
{
    const int start = t.node(expression).range.offset;
    int found = -1;
    for (int at = expression; at >= 0 && t.node(at).range.offset == start; at = t.node(at).first) {
        const SyntaxNode& n = t.node(at);
        if (n.kind == SyntaxKind::Index && t.node(n.first).kind == SyntaxKind::Name)
            found = at;
    }
    return found;
}

int endOf(const SyntaxNode& n)
{
    return n.range.offset + n.range.length;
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

QStringList ArgumentSplitter::marked(const QString& message)
{
    return {syntaxErrorMarker() + QLatin1Char(' ') + message};
}

// The arguments of the leading call; anything typed after its ")" is
// reported instead.
QStringList ArgumentSplitter::callWords(const SyntaxTree& t, int expression, const QString& line)
{
    const int call = leadingCall(t, expression);
    QString trailing = line.mid(endOf(t.node(call))).trimmed();
    if (trailing.endsWith(QLatin1Char(';')))
        trailing = trailing.chopped(1).trimmed();
    if (!trailing.isEmpty())
        return marked(QCoreApplication::translate("ArgumentSplitter",
                                                  "Unexpected characters after closing parenthesis: %1")
                          .arg(trailing));
    QStringList words;
    for (int a = t.node(t.node(call).first).next; a >= 0; a = t.node(a).next)
        words << unquoted(t.typed(a));
    return words;
}

// The words of the tree's first statement: command syntax, a lone name or
// a call. False for any other statement.
bool ArgumentSplitter::wordsOf(const SyntaxTree& t, const QString& line, QStringList* out)
{
    const SyntaxNode& list = t.node(t.root());
    if (list.count == 0)
        return true;
    const SyntaxNode& statement = t.node(list.first);
    if (statement.kind == SyntaxKind::CommandSyntax) {
        for (int w = statement.first; w >= 0; w = t.node(w).next)
            *out << unquoted(t.text(w));
        // Statements after it (`eye 3, 4`) give their texts as more words.
        for (int s = statement.next; s >= 0; s = t.node(s).next)
            *out << unquoted(t.typed(s));
        return true;
    }
    if (statement.kind != SyntaxKind::ExpressionStatement)
        return false;
    const int e = statement.first;
    if (t.node(e).kind == SyntaxKind::Name && list.count == 1)
        return true;
    if (leadingCall(t, e) < 0)
        return false;
    *out = callWords(t, e, line);
    return true;
}

QStringList ArgumentSplitter::split(const QString& line, const QString& commandName)
{
    const SyntaxReading reading = SyntaxReader::readLine(line);
    QStringList words;
    if (reading.ok()) {
        if (wordsOf(reading.tree, line, &words))
            return words;
        const QString rest = argumentText(line, commandName);
        return rest.isEmpty() ? QStringList() : QStringList{rest};
    }
    // A call with more typed after its ")" (`randi (5) x`) reads up to
    // where the reader stopped.
    const SyntaxReading before = SyntaxReader::readLine(line.left(reading.error.offset));
    if (before.ok() && before.tree.node(before.tree.root()).count == 1) {
        const SyntaxTree& t = before.tree;
        const SyntaxNode& statement = t.node(t.node(t.root()).first);
        if (statement.kind == SyntaxKind::ExpressionStatement && leadingCall(t, statement.first) >= 0)
            return callWords(t, statement.first, line);
    }
    return marked(reading.error.worded());
}
