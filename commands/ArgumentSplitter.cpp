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
// trailing text.
void ArgumentSplitter::callWords(const SyntaxTree& t, int expression, const QString& text, int end, Reading* out)
{
    const int call = leadingCall(t, expression);
    out->callForm = true;
    const int after = endOf(t.node(call));
    out->trailing = text.mid(after, end - after).trimmed();
    if (out->trailing.endsWith(QLatin1Char(';')))
        out->trailing = out->trailing.chopped(1).trimmed();
    for (int a = t.node(t.node(call).first).next; a >= 0; a = t.node(a).next)
        out->words << t.typed(a).toString();
}

// The words of the tree's first statement: command syntax, a lone name or
// a call. False for any other statement.
bool ArgumentSplitter::wordsOf(const SyntaxTree& t, const QString& line, Reading* out)
{
    const SyntaxNode& list = t.node(t.root());
    if (list.count == 0)
        return true;
    return statementWords(t, list.first, true, static_cast<int>(line.size()), out);
}

bool ArgumentSplitter::statementWords(const SyntaxTree& t, int at, bool siblings, int end, Reading* out)
{
    const SyntaxNode& statement = t.node(at);
    if (statement.kind == SyntaxKind::ExpressionStatement && leadingCall(t, statement.first) >= 0) {
        callWords(t, statement.first, t.source(), end, out);
        return true;
    }
    const bool command = statement.kind == SyntaxKind::CommandSyntax;
    if (!command && (statement.kind != SyntaxKind::ExpressionStatement || t.node(statement.first).kind != SyntaxKind::Name))
        return false;
    if (command && statement.count > 0) {
        for (int w = statement.first; w >= 0; w = t.node(w).next)
            out->words << t.text(w).toString();
        const SyntaxNode& first = t.node(statement.first);
        const SyntaxNode& last = t.node(statement.last);
        out->pieces << t.source().mid(first.range.offset, endOf(last) - first.range.offset);
    }
    // Statements after it (`eye 3, 4`) give more words, and each one piece.
    for (int s = siblings ? statement.next : -1; s >= 0; s = t.node(s).next) {
        out->pieces << t.typed(s).toString();
        if (t.node(s).kind != SyntaxKind::CommandSyntax) {
            out->words << t.typed(s).toString();
            continue;
        }
        out->words << t.text(s).toString();
        for (int w = t.node(s).first; w >= 0; w = t.node(w).next)
            out->words << t.text(w).toString();
    }
    return true;
}

namespace {

thread_local const ArgumentSplitter::StatementScope* t_statement = nullptr;

}  // namespace

ArgumentSplitter::StatementScope::StatementScope(const SyntaxTree& tree, int node, const QString& text)
    : m_tree(tree), m_node(node), m_text(text), m_outer(t_statement)
{
    t_statement = this;
}

ArgumentSplitter::StatementScope::~StatementScope()
{
    t_statement = m_outer;
}

ArgumentSplitter::Reading ArgumentSplitter::read(const QString& line, const QString& commandName)
{
    Reading out;
    if (const StatementScope* s = t_statement; s && line == s->m_text) {
        if (!statementWords(s->m_tree, s->m_node, false, endOf(s->m_tree.node(s->m_node)), &out)) {
            const QString rest = argumentText(line, commandName);
            if (!rest.isEmpty())
                out.words << rest;
        }
        return out;
    }
    const SyntaxReading reading = SyntaxReader::readLine(line);
    if (reading.ok()) {
        if (!wordsOf(reading.tree, line, &out)) {
            const QString rest = argumentText(line, commandName);
            if (!rest.isEmpty())
                out.words << rest;
        }
        return out;
    }
    // A call with more typed after its ")" (`randi (5) x`) reads up to
    // where the reader stopped.
    const SyntaxReading before = SyntaxReader::readLine(line.left(reading.error.offset));
    if (before.ok() && before.tree.node(before.tree.root()).count == 1) {
        const SyntaxTree& t = before.tree;
        const SyntaxNode& statement = t.node(t.node(t.root()).first);
        if (statement.kind == SyntaxKind::ExpressionStatement && leadingCall(t, statement.first) >= 0) {
            callWords(t, statement.first, line, static_cast<int>(line.size()), &out);
            return out;
        }
    }
    // A call whose arguments are no expressions (`integral(@(,) x, 0, 1)`)
    // still gives them as typed, for the command to refuse in its terms.
    const SyntaxReading call = SyntaxReader::readCallWords(line);
    if (call.ok()) {
        out.callForm = true;
        for (const int w : call.tree.children(call.tree.root()))
            out.words << call.tree.text(w).toString();
        return out;
    }
    out.refusal = reading.error.worded();
    return out;
}

QStringList ArgumentSplitter::split(const QString& line, const QString& commandName)
{
    const Reading r = read(line, commandName);
    if (!r.refusal.isEmpty())
        return marked(r.refusal);
    if (!r.trailing.isEmpty())
        return marked(QCoreApplication::translate("ArgumentSplitter",
                                                  "Unexpected characters after closing parenthesis: %1")
                          .arg(r.trailing));
    QStringList words;
    for (const QString& w : r.words)
        words << unquoted(w);
    return words;
}
