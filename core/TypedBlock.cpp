/*
 * Turns typed script text into statements and blocks by walking the tree that SyntaxReader builds.
 * The parser has two outputs: parse() and blocksOf() give nested TypedBlocks that keep the tree
 * alive and point at their nodes, while split() gives a flat list of statements with a nesting
 * change of 1, 0 or -1 and still returns something when the text is refused. Cut does both walks,
 * and cut() words each stretch on one line. parse() and awaitsEnd() share the last reading, kept
 * per thread; split() keeps its own last result.
 */
#include "core/TypedBlock.h"

#include "core/SyntaxLexer.h"
#include "core/SyntaxReader.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Kind = SyntaxLexer::Kind;

// A stretch typed on one line with no comment or continuation: its text is
// the statement's as it stands.
bool isPlain(QStringView typed)
{
    // The test is coarse: a percent sign inside a quoted text also answers no, and cut() then goes
    // through the tokens.
    for (const QChar c : typed)
        if (c == u'\n' || c == u'\r' || c == u'%')
            return false;
    return !typed.contains(u"...");
}

// A line break inside brackets ends a row ("[1 2\n3 4]" is [1 2; 3 4]),
// inside parentheses it is a blank, between statements a ','.
void breakLine(QString* out, QChar bracket)
{
    // Trailing blanks go first so that `last` is the real last character. That also makes repeated
    // breaks harmless: after "[1 2" the first adds "; ", and the second finds the ';' and adds
    // only a blank.
    while (!out->isEmpty() && out->back().isSpace())
        out->chop(1);
    const QChar last = out->isEmpty() ? QChar() : out->back();
    const bool separated = out->isEmpty() || last == u';' || last == u',' || last == u'[' || last == u'{'
                           || bracket == u'(';
    *out += separated ? QStringLiteral(" ") : (bracket.isNull() ? QStringLiteral(", ") : QStringLiteral("; "));
}

// The text of a stretch as the evaluator reads it: its tokens as typed, a
// comment or continuation between them one blank, line breaks as above.
QString cut(QStringView typed)
{
    if (isPlain(typed))
        return typed.toString();
    const std::vector<SyntaxLexer::Token> tokens = SyntaxLexer::tokens(typed);
    QString out;
    out.reserve(typed.size());
    // The stack of brackets still open. Its top tells breakLine() which separator a line break
    // means; an empty stack means the break lies between statements.
    std::vector<QChar> open;
    int end = 0;
    bool lineStart = true;
    for (const SyntaxLexer::Token& t : tokens) {
        if (t.kind == Kind::End)
            break;
        if (t.kind == Kind::Newline) {
            breakLine(&out, open.empty() ? QChar() : open.back());
            lineStart = true;
            end = t.offset + t.length;
            continue;
        }
        // At a line's start the gap is indentation or a comment, and breakLine() has already
        // written the separator, so it is skipped.
        if (!lineStart) {
            // `end` is the offset just past the previous token. A plain gap is copied as typed;
            // one holding a comment or continuation shrinks to a single blank, or to nothing if
            // the token had no blank before it.
            const QStringView gap = typed.mid(end, t.offset - end);
            if (isPlain(gap))
                out += gap;
            else if (t.blankBefore)
                out += QLatin1Char(' ');
        }
        lineStart = false;
        out += typed.mid(t.offset, t.length);
        if (t.kind == Kind::Open)
            open.push_back(typed[t.offset]);
        else if (t.kind == Kind::Close && !open.empty())
            open.pop_back();
        end = t.offset + t.length;
    }
    while (!out.isEmpty() && out.back().isSpace())
        out.chop(1);
    return out;
}

// The line where a node's typed text ends.
int lastLine(const SyntaxTree& t, int node)
{
    // The node knows the line it starts on; each line feed within its typed text moves the end one
    // line further.
    return t.node(node).range.line + static_cast<int>(t.typed(node).count(u'\n'));
}

// The closing word of a block: its last word as typed (end, endfor, ...).
QString closingWord(const SyntaxTree& t, int node)
{
    const QStringView typed = t.typed(node);
    // Scans back over name characters from the end, so a block's typed text must finish with its
    // closing word: "while x, y, endwhile" gives endwhile.
    int k = typed.size();
    while (k > 0 && SyntaxLexer::isNamePart(typed[k - 1]))
        --k;
    return typed.mid(k).toString();
}

// The last reading, kept: a typed line is read to see whether it awaits
// its 'end' and again to run it; a line typed again is the same.
// The blocks cut from it keep the tree.
std::shared_ptr<const SyntaxReading> readingOf(const QString& text)
{
    thread_local QString lastText;
    thread_local std::shared_ptr<const SyntaxReading> last;
    // The null test matters on a thread's first call, when the initial lastText would equal an
    // empty text. Replacing `last` leaves earlier blocks intact, since they share ownership of the
    // reading they came from.
    if (!last || lastText != text) {
        last = std::make_shared<const SyntaxReading>(SyntaxReader::readScript(text));
        lastText = text;
    }
    return last;
}

} // namespace

// Walks a reading's tree into statements and blocks.
class TypedBlockParser::Cut
{
public:
    // Only borrows the tree, which must outlive this object; blocks cut this way carry no tree or
    // node.
    explicit Cut(const SyntaxTree& tree) : t(tree) {}
    // Blocks cut with a kept tree point at their nodes in it.
    explicit Cut(std::shared_ptr<const SyntaxTree> kept) : t(*kept), m_kept(std::move(kept)) {}

    QList<TypedBlock> list(int node) const
    {
        QList<TypedBlock> out;
        // Children are linked from `first` through `next`, and a negative index ends the chain.
        for (int s = t.node(node).first; s >= 0; s = t.node(s).next)
            out.append(block(s));
        return out;
    }

    void flat(int node, QList<TypedStatement>* out) const
    {
        for (int s = t.node(node).first; s >= 0; s = t.node(s).next)
            flatOne(s, out);
    }

private:
    QString text(int node) const { return cut(t.typed(node)); }

    TypedStatement statementOf(int node, const QString& text) const
    {
        // The final 0 is the nesting change: a simple statement neither opens nor closes a block.
        return {text, t.node(node).suppressed, t.node(node).range.line, 0};
    }

    static TypedBlock::Kind kindOf(SyntaxKind k)
    {
        switch (k) {
        case SyntaxKind::If: return TypedBlock::Kind::If;
        case SyntaxKind::For: return TypedBlock::Kind::For;
        case SyntaxKind::While: return TypedBlock::Kind::While;
        case SyntaxKind::Switch: return TypedBlock::Kind::Switch;
        case SyntaxKind::Try: return TypedBlock::Kind::Try;
        case SyntaxKind::Break: return TypedBlock::Kind::Break;
        case SyntaxKind::Continue: return TypedBlock::Kind::Continue;
        case SyntaxKind::Return: return TypedBlock::Kind::Return;
        // Every kind of node not named above is treated as a simple statement and kept by its
        // text.
        default: return TypedBlock::Kind::Statement;
        }
    }

    TypedBlock block(int node) const
    {
        TypedBlock b;
        b.kind = kindOf(t.node(node).kind);
        b.source = text(node);
        if (m_kept) {
            b.tree = m_kept;
            b.node = node;
        }
        // These kinds have no parts to collect, so the statement takes the whole text and the same
        // tree and node as its block.
        if (b.kind == TypedBlock::Kind::Statement || b.kind == TypedBlock::Kind::Break
            || b.kind == TypedBlock::Kind::Continue || b.kind == TypedBlock::Kind::Return) {
            b.statement = statementOf(node, b.source);
            b.statement.tree = b.tree;
            b.statement.node = b.node;
            return b;
        }
        // The parts must be collected before the opening statement is worded, because opening()
        // reads the variable and the first head from b.
        for (int part = t.node(node).first; part >= 0; part = t.node(part).next)
            addPart(&b, part);
        b.statement = statementOf(node, opening(b, node));
        return b;
    }

    // One child of a block's node: a head, a body, or a branch holding both.
    void addPart(TypedBlock* b, int part) const
    {
        const SyntaxNode& p = t.node(part);
        switch (p.kind) {
        case SyntaxKind::StatementList:
            b->bodies << list(part);
            return;
        case SyntaxKind::IfBranch:
        case SyntaxKind::Case:
            // A branch holds its head first and its body last. Heads and bodies grow in step, so
            // heads[i] belongs to bodies[i]; an if with one elseif and an else ends with two heads
            // and three bodies, the extra body being the else.
            addHead(b, p.first);
            b->bodies << list(p.last);
            return;
        case SyntaxKind::ElseBranch:
        case SyntaxKind::Otherwise:
            b->hasElse = true;
            b->bodies << list(p.last);
            return;
        case SyntaxKind::Catch:
            // A catch counts as the else part: its body comes after the try body, and the caught
            // name, possibly empty, goes into `variable`.
            b->hasElse = true;
            b->variable = t.text(part).toString();
            b->bodies << list(p.last);
            return;
        default:
            // For: the variable, then the range; While and Switch: the head.
            if (b->kind == TypedBlock::Kind::For && b->variable.isEmpty())
                b->variable = t.text(part).toString();
            else
                addHead(b, part);
        }
    }

    void addHead(TypedBlock* b, int node) const
    {
        b->heads << text(node);
        // headNodes is filled only with a kept tree, and then runs parallel to heads.
        if (m_kept)
            b->headNodes << node;
    }

    // The block's opening statement, as its messages quote it.
    QString opening(const TypedBlock& b, int node) const
    {
        const QString word = t.text(node).toString();
        switch (b.kind) {
        case TypedBlock::Kind::For:
            // value(0) gives an empty string when there is no head, so wording a message cannot
            // index past the list.
            return QStringLiteral("%1 %2 = %3").arg(word, b.variable, b.heads.value(0));
        case TypedBlock::Kind::Try:
            return word;
        default:
            return word + QLatin1Char(' ') + b.heads.value(0);
        }
    }

    void flatOne(int node, QList<TypedStatement>* out) const
    {
        const TypedBlock::Kind kind = kindOf(t.node(node).kind);
        if (kind == TypedBlock::Kind::Statement || kind == TypedBlock::Kind::Break
            || kind == TypedBlock::Kind::Continue || kind == TypedBlock::Kind::Return) {
            out->append(statementOf(node, text(node)));
            return;
        }
        const SyntaxNode& n = t.node(node);
        const QString word = t.text(node).toString();
        const int line = n.range.line;
        int part = n.first;
        if (kind == TypedBlock::Kind::For) {
            // A for node's children come in the order variable, range, body. The opener is written
            // here with nesting 1, and `part` moves on to the body.
            const int range = t.node(part).next;
            out->append({QStringLiteral("%1 %2 = %3").arg(word, t.text(part).toString(), text(range)), false, line, 1});
            part = t.node(range).next;
        } else if (kind == TypedBlock::Kind::While || kind == TypedBlock::Kind::Switch) {
            out->append({word + QLatin1Char(' ') + text(part), false, line, 1});
            part = t.node(part).next;
        } else if (kind == TypedBlock::Kind::Try) {
            out->append({word, false, line, 1});
        }
        // For an if, the first branch is itself the opener and gets 1, later branches 0. The other
        // kinds wrote their opener above, or a switch its cases with 0, and a plain body ignores
        // the value. An if with an else and one statement in each gives 1, 0, 0, 0, -1.
        for (; part >= 0; part = t.node(part).next)
            flatPart(part, part == n.first ? 1 : 0, out);
        // A semicolon after the block belongs to its closing word, so the opener is never marked
        // suppressed. The -1 balances the opener's 1.
        out->append({closingWord(t, node), n.suppressed, lastLine(t, node), -1});
    }

    // A body, or a branch: its word (with its head) and its body.
    void flatPart(int part, int nesting, QList<TypedStatement>* out) const
    {
        const SyntaxNode& p = t.node(part);
        if (p.kind == SyntaxKind::StatementList) {
            flat(part, out);
            return;
        }
        QString word = t.text(part).toString();
        if (p.kind == SyntaxKind::IfBranch || p.kind == SyntaxKind::Case)
            word += QLatin1Char(' ') + text(p.first);
        else if (p.kind == SyntaxKind::Catch) {
            // For a catch, the node's text is the caught name rather than the keyword, so the
            // keyword is written out and the name follows if there is one.
            const QString name = word;
            word = QStringLiteral("catch") + (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
        } else {
            word = p.kind == SyntaxKind::ElseBranch ? QStringLiteral("else") : QStringLiteral("otherwise");
        }
        out->append({word, false, p.range.line, nesting});
        flat(p.last, out);
    }

    // Must stay declared before m_kept: members are initialized in declaration order, and the
    // second constructor reads *kept for t before moving the pointer away.
    const SyntaxTree& t;
    std::shared_ptr<const SyntaxTree> m_kept;
};

QList<TypedStatement> TypedBlockParser::split(const QString& text)
{
    thread_local QString lastText;
    thread_local QList<TypedStatement> lastSplit;
    // Tells a stored result from the initial state, where lastText is empty and would match an
    // empty text.
    thread_local bool known = false;
    if (known && lastText == text)
        return lastSplit;
    SyntaxReading reading = SyntaxReader::readScript(text);
    // Refused: the whole lines before the error's line read on their own.
    int readable = static_cast<int>(text.size());
    while (!reading.ok()) {
        // An error reported at or past the end is moved back to the last character, so `at` always
        // lies before `readable` and each round shortens the text. At worst it becomes empty,
        // which the reader must accept for the loop to end.
        const int at = std::min(reading.error.offset, readable - 1);
        // Cuts just after the last line feed before the error. In "a = 1\nb = )" an error at
        // offset 10 finds the line feed at 5, so the first 6 characters are read again. With no
        // line feed, -1 + 1 gives 0.
        readable = at <= 0 ? 0 : static_cast<int>(text.lastIndexOf(QLatin1Char('\n'), at - 1)) + 1;
        reading = SyntaxReader::readScript(text.left(readable));
    }
    QList<TypedStatement> out;
    // The local reading outlives this walk, and the flat statements hold text rather than nodes,
    // so nothing refers to the tree afterwards.
    Cut(reading.tree).flat(reading.tree.root(), &out);
    const QString rest = text.mid(readable).trimmed();
    // The unreadable remainder is kept as one statement, trimmed but otherwise as typed, so its
    // error can still appear when it is run.
    if (!rest.isEmpty()) {
        // Blank lines dropped by the trimming still count, so the reported line is that of the
        // first visible character.
        const int skipped = static_cast<int>(text.mid(readable).indexOf(rest.at(0)));
        const int line = static_cast<int>(QStringView(text).left(readable + skipped).count(QLatin1Char('\n'))) + 1;
        out.append({rest, false, line, 0});
    }
    lastText = text;
    lastSplit = out;
    known = true;
    return out;
}

bool TypedBlockParser::parse(const QString& text, QList<TypedBlock>* blocks, QString* error)
{
    // The tree pointer passed on below shares ownership of the whole reading, so the blocks stay
    // valid after the thread's kept reading is replaced.
    const std::shared_ptr<const SyntaxReading> reading = readingOf(text);
    if (!reading->ok()) {
        *error = reading->error.worded();
        return false;
    }
    *blocks = blocksOf(std::shared_ptr<const SyntaxTree>(reading, &reading->tree));
    return true;
}

QList<TypedBlock> TypedBlockParser::blocksOf(const std::shared_ptr<const SyntaxTree>& tree)
{
    return Cut(tree).list(tree->root());
}

bool TypedBlockParser::awaitsEnd(const QString& text)
{
    const std::shared_ptr<const SyntaxReading> reading = readingOf(text);
    // Only a missing end asks for more input; any other error answers false, and parse() on the
    // same text then reports it from the kept reading.
    return !reading->ok() && SyntaxReader::isUnclosedBlock(reading->error);
}
