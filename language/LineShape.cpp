#include "language/LineShape.h"

#include "core/SyntaxLexer.h"
#include "core/SyntaxReader.h"
#include "core/SyntaxTree.h"

#include <QHash>
#include <QRegularExpression>

namespace {

using Token = SyntaxLexer::Token;

// The one statement a reading holds when nothing but blanks and comments
// follows it; -1 for a text that does not read, several statements or one
// ended by a separator.
int wholeStatement(const SyntaxReading& reading, const Token& last)
{
    if (!reading.ok())
        return -1;
    const SyntaxTree& tree = reading.tree;
    const int statement = tree.node(tree.root()).first;
    if (statement < 0 || tree.node(statement).next >= 0)
        return -1;
    const SourceRange& r = tree.node(statement).range;
    return r.offset + r.length >= last.offset + last.length ? statement : -1;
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
    const std::vector<Token> tokens = SyntaxLexer::tokens(statement);
    Reading r;
    if (tokens.size() < 2)
        return r;
    r.kind = Kind::Expression;
    const SyntaxReading reading = SyntaxReader::readLine(statement);
    const int s = wholeStatement(reading, tokens[tokens.size() - 2]);
    const bool named = tokens.front().kind == SyntaxLexer::Kind::Name;
    if (named)
        r.name = statement.mid(tokens.front().offset, tokens.front().length);
    if (s < 0)
        return r;
    classify(reading.tree, s, named, &r);
    return r;
}

LineShape::Reading LineShape::of(const SyntaxTree& tree, int node)
{
    Reading r;
    r.kind = Kind::Expression;
    // The leftmost leaf starts the statement when no bracket or operator
    // stands before it.
    const int start = tree.node(node).range.offset;
    int leaf = node;
    while (tree.node(leaf).first >= 0 && tree.node(leaf).kind != SyntaxKind::CommandSyntax)
        leaf = tree.node(leaf).first;
    const SyntaxKind first = tree.node(leaf).kind;
    const bool keyword = first == SyntaxKind::Break || first == SyntaxKind::Continue || first == SyntaxKind::Return;
    const bool named = tree.node(leaf).range.offset == start
                       && (first == SyntaxKind::Name || first == SyntaxKind::CommandSyntax || keyword);
    if (named)
        r.name = keyword ? tree.typed(leaf).trimmed().toString() : tree.text(leaf).toString();
    classify(tree, node, named, &r);
    return r;
}

void LineShape::classify(const SyntaxTree& tree, int s, bool named, Reading* r)
{
    const SyntaxNode& n = tree.node(s);
    switch (n.kind) {
    case SyntaxKind::CommandSyntax:
        r->kind = Kind::Command;
        r->name = tree.text(s).toString();
        for (int w = n.first; w >= 0; w = tree.node(w).next)
            r->words << tree.text(w).toString();
        break;
    case SyntaxKind::Break:
    case SyntaxKind::Continue:
    case SyntaxKind::Return:
        r->kind = Kind::Word;
        break;
    case SyntaxKind::ExpressionStatement: {
        const SyntaxNode& e = tree.node(n.first);
        if (e.kind == SyntaxKind::Name)
            r->kind = Kind::Word;
        // `name(args)` or `name (args)`, the list ending the statement.
        else if (e.kind == SyntaxKind::Index && tree.node(e.first).kind == SyntaxKind::Name && named)
            r->kind = Kind::Call;
        break;
    }
    default:
        break;
    }
}

bool LineShape::isValueWord(const QString& word)
{
    // A value starts with a digit, a point, a sign or a bracket: a word
    // starting with a letter is none (most command words, `clear q`).
    if (word.isEmpty() || word.front().isLetter() || word.front() == QLatin1Char('_'))
        return false;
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
    for (const Token& token : SyntaxLexer::tokens(statement))
        if (token.kind == SyntaxLexer::Kind::Open && statement.at(token.offset) == QLatin1Char('{'))
            return true;
    return false;
}
