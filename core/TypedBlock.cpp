#include "core/TypedBlock.h"

#include "core/QuoteTracker.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QStringList& closers()
{
    static const QStringList words = {QStringLiteral("end"), QStringLiteral("endif"), QStringLiteral("endwhile"),
                                      QStringLiteral("endfor"), QStringLiteral("endswitch"),
                                      QStringLiteral("endtry")};
    return words;
}

const QStringList& openers()
{
    static const QStringList words = {QStringLiteral("if"), QStringLiteral("while"), QStringLiteral("for"),
                                      QStringLiteral("parfor"), QStringLiteral("switch"), QStringLiteral("try")};
    return words;
}

// The leading word of a statement and the text after it.
QString firstWord(const QString& text, QString* rest = nullptr)
{
    int end = 0;
    while (end < text.size() && (text.at(end).isLetterOrNumber() || text.at(end) == QLatin1Char('_'))
           && text.at(end).unicode() < 128)
        ++end;
    if (rest)
        *rest = text.mid(end).trimmed();
    if (end == 0 || !text.at(0).isLetter())
        return QString();
    // "end(1)" or "if_x = 1" are no keywords: the word must stand alone.
    if (end < text.size() && !text.at(end).isSpace() && text.at(end) != QLatin1Char('(')
        && text.at(end) != QLatin1Char('['))
        return QString();
    return text.left(end);
}

// Words of the language that no name may be; case matters (`FOR`, `End2`
// are plain names).
bool isKeyword(const QString& word)
{
    static const QStringList words = {
        QStringLiteral("if"), QStringLiteral("elseif"), QStringLiteral("else"), QStringLiteral("end"),
        QStringLiteral("for"), QStringLiteral("parfor"), QStringLiteral("while"), QStringLiteral("break"),
        QStringLiteral("continue"), QStringLiteral("return"), QStringLiteral("switch"), QStringLiteral("case"),
        QStringLiteral("otherwise"), QStringLiteral("try"), QStringLiteral("catch"), QStringLiteral("function"),
        QStringLiteral("global"), QStringLiteral("persistent")};
    return words.contains(word);
}

// break, continue and return standing alone; any other statement is plain.
TypedBlock::Kind controlKind(const QString& statement)
{
    if (statement == QLatin1String("break"))
        return TypedBlock::Kind::Break;
    if (statement == QLatin1String("continue"))
        return TypedBlock::Kind::Continue;
    if (statement == QLatin1String("return"))
        return TypedBlock::Kind::Return;
    return TypedBlock::Kind::Statement;
}

} // namespace

struct TypedBlockParser::Cursor {
    QList<TypedStatement> statements;
    int at = 0;
    bool atEnd() const { return at >= statements.size(); }
    TypedStatement& current() { return statements[at]; }
};

namespace {

// Joins what follows a line break inside brackets: a new row, unless the
// row was already ended or not begun.
void breakRow(QString* current)
{
    const QString t = current->trimmed();
    const bool separated = t.endsWith(QLatin1Char(';')) || t.endsWith(QLatin1Char('['))
        || t.endsWith(QLatin1Char('{')) || t.endsWith(QLatin1Char(','));
    *current = t + (separated ? QStringLiteral(" ") : QStringLiteral("; "));
}

bool isBlockCommentMark(const QString& text, int lineStart, const char* mark)
{
    int eol = text.indexOf(QLatin1Char('\n'), lineStart);
    if (eol < 0)
        eol = text.size();
    return text.mid(lineStart, eol - lineStart).trimmed() == QLatin1String(mark);
}

} // namespace

// A typed line is split to see whether it opens a block and again to run
// it; a line typed again (recalled, or repeated) is the same. The last
// split is kept for both.
QList<TypedStatement> TypedBlockParser::split(const QString& text)
{
    thread_local QString lastText;
    thread_local QList<TypedStatement> lastSplit;
    thread_local bool known = false;
    if (!known || lastText != text) {
        lastSplit = splitText(text);
        lastText = text;
        known = true;
    }
    return lastSplit;
}

QList<TypedStatement> TypedBlockParser::splitText(const QString& text)
{
    QList<TypedStatement> out;
    QString current;
    QuoteTracker quotes;
    int depth = 0;
    int line = 1;
    int startLine = 1;
    auto flush = [&](bool semicolon) {
        const QString t = current.trimmed();
        if (!t.isEmpty())
            out.append({t, semicolon, startLine});
        else if (semicolon && !out.isEmpty())
            out.last().suppressed = true;
        current.clear();
    };
    const int n = text.size();
    bool blockComment = false;
    for (int i = 0; i < n; ++i) {
        const bool lineStart = i == 0 || text.at(i - 1) == QLatin1Char('\n');
        if (lineStart && isBlockCommentMark(text, i, blockComment ? "%}" : "%{")) {
            blockComment = !blockComment;
            const int eol = text.indexOf(QLatin1Char('\n'), i);
            i = (eol < 0 ? n : eol) - 1;
            continue;
        }
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n'))
            ++line;
        if (blockComment)
            continue;
        if (current.isEmpty())
            startLine = line;
        if (c != QLatin1Char('\n') && quotes.feed(c)) {
            current += c;
            continue;
        }
        if (c == QLatin1Char('\n'))
            quotes = QuoteTracker();
        if (c == QLatin1Char('%') || (c == QLatin1Char('.') && text.mid(i, 3) == QLatin1String("..."))) {
            int eol = text.indexOf(QLatin1Char('\n'), i);
            if (eol < 0)
                eol = n;
            if (c == QLatin1Char('.')) {
                // The statement goes on after the line break, one space between.
                current = current.trimmed() + QLatin1Char(' ');
                i = eol;
                ++line;
                while (i + 1 < n && text.at(i + 1) != QLatin1Char('\n') && text.at(i + 1).isSpace())
                    ++i;
                quotes = QuoteTracker();
                continue;
            }
            i = eol - 1;
            continue;
        }
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
            depth = std::max(0, depth - 1);
        const bool separator = c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('\n')
            || c == QLatin1Char('\r');
        if (separator && depth == 0) {
            flush(c == QLatin1Char(';'));
            continue;
        }
        if (c == QLatin1Char('\n')) {
            breakRow(&current);
            while (i + 1 < n && text.at(i + 1) != QLatin1Char('\n') && text.at(i + 1).isSpace())
                ++i;
        } else
            current += c == QLatin1Char('\r') ? QLatin1Char(' ') : c;
    }
    flush(false);
    return out;
}

bool TypedBlockParser::opensBlock(const QString& statement)
{
    return openers().contains(firstWord(statement));
}

bool TypedBlockParser::closesBlock(const QString& statement)
{
    return closers().contains(firstWord(statement));
}

bool TypedBlockParser::awaitsEnd(const QString& text)
{
    int depth = 0;
    for (const TypedStatement& s : split(text)) {
        if (opensBlock(s.text))
            ++depth;
        else if (closesBlock(s.text) && --depth < 0)
            return false;
    }
    return depth > 0;
}

bool TypedBlockParser::parse(const QString& text, QList<TypedBlock>* blocks, QString* error)
{
    Cursor c;
    c.statements = split(text);
    return parseList(c, blocks, {}, error);
}

bool TypedBlockParser::parseList(Cursor& c, QList<TypedBlock>* out, const QStringList& stops, QString* error)
{
    while (!c.atEnd()) {
        const QString word = firstWord(c.current().text);
        if (!word.isEmpty() && stops.contains(word))
            return true;
        if (closers().contains(word) || word == QLatin1String("else") || word == QLatin1String("elseif")
            || word == QLatin1String("case") || word == QLatin1String("otherwise")
            || word == QLatin1String("catch")) {
            *error = QCoreApplication::translate("TypedBlockParser", "Parse error: '%1' without a matching block").arg(word);
            return false;
        }
        TypedBlock block;
        block.statement = c.current();
        if (openers().contains(word)) {
            if (!parseBlock(c, &block, error))
                return false;
        } else {
            block.kind = controlKind(block.statement.text);
            block.source = block.statement.text;
            ++c.at;
        }
        out->append(block);
    }
    if (!stops.isEmpty()) {
        *error = QCoreApplication::translate("TypedBlockParser", "Parse error: the block is not closed with 'end'");
        return false;
    }
    return true;
}

// Reads one block from its opening statement through its 'end'.
bool TypedBlockParser::parseBlock(Cursor& c, TypedBlock* block, QString* error)
{
    const int first = c.at;
    QString rest;
    const QString word = firstWord(c.current().text, &rest);
    QStringList middles;
    QString inlineStatement;
    if (word == QLatin1String("if")) {
        block->kind = TypedBlock::Kind::If;
        middles = QStringList{QStringLiteral("elseif"), QStringLiteral("else")} + closers();
    } else if (word == QLatin1String("while")) {
        block->kind = TypedBlock::Kind::While;
        middles = closers();
    } else if (word == QLatin1String("for") || word == QLatin1String("parfor")) {
        block->kind = TypedBlock::Kind::For;
        // "for (k = 1:3) s = k": the header in parentheses, a statement after.
        if (rest.startsWith(QLatin1Char('('))) {
            int depth = 0;
            int close = -1;
            for (int k = 0; k < rest.size() && close < 0; ++k) {
                depth += rest.at(k) == QLatin1Char('(') ? 1 : (rest.at(k) == QLatin1Char(')') ? -1 : 0);
                if (depth == 0)
                    close = k;
            }
            if (close > 0) {
                inlineStatement = rest.mid(close + 1).trimmed();
                rest = rest.mid(1, close - 1).trimmed();
            }
        }
        static const QRegularExpression header(QStringLiteral("^([A-Za-z_]\\w*)\\s*=(?!=)\\s*(.+)$"));
        const QRegularExpressionMatch m = header.match(rest);
        if (!m.hasMatch() || isKeyword(m.captured(1))) {
            *error = QCoreApplication::translate("TypedBlockParser", "Parse error: invalid for-loop header: %1").arg(c.current().text);
            return false;
        }
        block->variable = m.captured(1);
        rest = m.captured(2).trimmed();
        middles = closers();
    } else if (word == QLatin1String("switch")) {
        block->kind = TypedBlock::Kind::Switch;
        middles = QStringList{QStringLiteral("case"), QStringLiteral("otherwise")} + closers();
    } else {
        block->kind = TypedBlock::Kind::Try;
        middles = QStringList{QStringLiteral("catch")} + closers();
    }
    if (block->kind == TypedBlock::Kind::Try) {
        // "try x = 1": the statement after the word belongs to the body.
        if (!rest.isEmpty())
            c.current().text = rest;
        else
            ++c.at;
    } else {
        block->heads << rest;
        if (!inlineStatement.isEmpty())
            c.current().text = inlineStatement;
        else
            ++c.at;
    }
    QString middle = word;
    for (;;) {
        QList<TypedBlock> body;
        if (!parseList(c, &body, middles, error))
            return false;
        if (block->kind != TypedBlock::Kind::Switch || middle != QLatin1String("switch"))
            block->bodies << body;
        const QString next = firstWord(c.current().text, &rest);
        if (closers().contains(next)) {
            ++c.at;
            break;
        }
        middle = next;
        const bool last = next == QLatin1String("else") || next == QLatin1String("otherwise")
            || next == QLatin1String("catch");
        if (next == QLatin1String("elseif") || next == QLatin1String("case")) {
            block->heads << rest;
            ++c.at;
            continue;
        }
        block->hasElse = true;
        static const QRegularExpression name(QStringLiteral("^[A-Za-z_]\\w*$"));
        if (next == QLatin1String("catch") && name.match(rest).hasMatch()) {
            block->variable = rest;
            rest.clear();
        }
        if (!rest.isEmpty())
            c.current().text = rest;
        else
            ++c.at;
        if (last)
            middles = closers();
    }
    QString source;
    for (int k = first; k < c.at; ++k)
        source += c.statements.at(k).text + (c.statements.at(k).suppressed ? QStringLiteral("; ") : QStringLiteral(", "));
    source.chop(2);
    block->source = source;
    return true;
}
