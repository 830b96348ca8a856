/*
 * Gives the syntax readers their view of the token list and records the first error they meet.
 * Lookups by index expect a valid index, while peek alone clamps to the last token. The fail
 * functions choose a wording from the token at fault and answer -1, so a reader can return their
 * result directly as "no node". SyntaxError keeps that wording beside the finished message, both
 * to tell kinds of error apart and to translate it later.
 */
#include "core/SyntaxCursor.h"

#include <QCoreApplication>

namespace {

using Kind = SyntaxLexer::Kind;

// These pointers also identify the error: isUnbalanced() and its neighbours compare addresses, not
// text. Pass the constant itself to fail(), as an equal literal written elsewhere need not have
// the same address.
const char* const kUnbalanced = QT_TRANSLATE_NOOP("SyntaxError", "unbalanced or unexpected parenthesis or bracket.");
const char* const kIncomplete = QT_TRANSLATE_NOOP("SyntaxError", "the expression is incomplete.");
const char* const kUnclosedText = QT_TRANSLATE_NOOP("SyntaxError", "the quoted text is not closed.");
const char* const kBraces =
    QT_TRANSLATE_NOOP("SyntaxError", "Cell arrays are not supported: values in braces { } cannot be made or used.");
const char* const kUnexpected = QT_TRANSLATE_NOOP("SyntaxError", "unexpected '%1'.");
const char* const kNotAscii =
    QT_TRANSLATE_NOOP("SyntaxError", "Invalid character '%1': names are ASCII letters, digits and underscores");
const char* const kTooDeep = QT_TRANSLATE_NOOP("SyntaxError", "Expression is nested too deeply (limit %1 levels).");

} // namespace

QString SyntaxError::describe() const
{
    // The message goes in last, so a '%1' quoted from the user's text is not taken for a
    // placeholder.
    return QStringLiteral("Parse error at line %1, column %2: %3").arg(line).arg(column).arg(message);
}

bool SyntaxError::isIncomplete() const
{
    return failed && wording == kIncomplete;
}

bool SyntaxError::isUnbalanced() const
{
    return failed && wording == kUnbalanced;
}

bool SyntaxError::isBadCharacter() const
{
    return failed && wording == kNotAscii;
}

bool SyntaxError::isTooDeep() const
{
    return failed && wording == kTooDeep;
}

QString SyntaxError::worded() const
{
    QString what = message;
    // Without a wording the stored message is used as it is. A null argument means the wording has
    // no placeholder to fill.
    if (wording) {
        what = QCoreApplication::translate("SyntaxError", wording);
        if (!argument.isNull())
            what = what.arg(argument);
    }
    return QCoreApplication::translate("SyntaxError", "Parse error at line %1, column %2: %3")
        .arg(line)
        .arg(column)
        .arg(what);
}

const SyntaxLexer::Token& SyntaxCursor::peek(int ahead) const
{
    const size_t k = static_cast<size_t>(at + ahead);
    // Reading past the end keeps answering the last token, so lookahead needs no length check; the
    // list must hold at least one token.
    return tokens[std::min(k, tokens.size() - 1)];
}

QStringView SyntaxCursor::tokenText(int index) const
{
    const SyntaxLexer::Token& t = tokens[static_cast<size_t>(index)];
    return text.mid(t.offset, t.length);
}

bool SyntaxCursor::isOpen(int index, char bracket) const
{
    const SyntaxLexer::Token& t = tokens[static_cast<size_t>(index)];
    // The kind is tested first, so the text is not read at the offset of an end token, which may
    // lie past its last character.
    return t.kind == Kind::Open && text[t.offset] == QLatin1Char(bracket);
}

bool SyntaxCursor::isClose(int index, char bracket) const
{
    const SyntaxLexer::Token& t = tokens[static_cast<size_t>(index)];
    return t.kind == Kind::Close && text[t.offset] == QLatin1Char(bracket);
}

// Brackets are not considered here: a comma inside them counts too, so callers keep their own
// depth.
bool SyntaxCursor::endsStatement(int index) const
{
    const Kind k = tokens[static_cast<size_t>(index)].kind;
    return k == Kind::Comma || k == Kind::Semicolon || k == Kind::Newline || k == Kind::End;
}

SourceRange SyntaxCursor::range(int index) const
{
    const SyntaxLexer::Token& t = tokens[static_cast<size_t>(index)];
    return SourceRange{t.offset, t.length, t.line, t.column};
}

SourceRange SyntaxCursor::span(int firstToken) const
{
    SourceRange r = range(firstToken);
    // If nothing has been read past `firstToken`, the span is that token alone. Blanks between
    // tokens are included: `hold on` has its last token at offset 5 with length 2, giving length
    // 7.
    const int lastToken = std::max(firstToken, at - 1);
    const SyntaxLexer::Token& last = tokens[static_cast<size_t>(lastToken)];
    r.length = last.offset + last.length - r.offset;
    return r;
}

int SyntaxCursor::fail(int index, const char* wording, const QString& argument)
{
    // Callers up the chain may fail again while unwinding; keeping the first error preserves the
    // place where reading really stopped.
    if (!error.failed) {
        const SyntaxLexer::Token& t = tokens[static_cast<size_t>(index)];
        const QString message = argument.isNull() ? QString::fromUtf8(wording) : QString::fromUtf8(wording).arg(argument);
        // `wording` is kept as a bare pointer, so it must outlive the error, as the constants
        // above do.
        error = SyntaxError{true, t.offset, t.line, t.column, message, wording, argument};
    }
    return -1;
}

int SyntaxCursor::failUnexpected(int index)
{
    const SyntaxLexer::Token& t = tokens[static_cast<size_t>(index)];
    switch (t.kind) {
    case Kind::End:
    case Kind::Newline:
    case Kind::Comma:
    case Kind::Semicolon:
        return fail(index, kIncomplete);
    case Kind::Close:
    case Kind::Open:
        return failUnbalanced(index);
    // A closed text that stands in the wrong place falls through to the general "unexpected"
    // wording.
    case Kind::Text:
        if (t.unclosed)
            return fail(index, kUnclosedText);
        break;
    default:
        break;
    }
    // A letter outside ASCII where a name was typed.
    if (t.kind == Kind::Other && text[t.offset].unicode() > 127)
        return fail(index, kNotAscii, tokenText(index).toString());
    return fail(index, kUnexpected, tokenText(index).toString());
}

int SyntaxCursor::failUnbalanced(int index)
{
    const SyntaxLexer::Token& t = tokens[static_cast<size_t>(index)];
    // Braces get their own message whether opening or closing, because pairing them would not
    // help.
    const bool brace = (t.kind == Kind::Open || t.kind == Kind::Close) && (text[t.offset] == u'{' || text[t.offset] == u'}');
    return brace ? failBraces(index) : fail(index, kUnbalanced);
}

int SyntaxCursor::failBraces(int index)
{
    return fail(index, kBraces);
}

bool SyntaxCursor::Level::tooDeep()
{
    // The constructor has already counted this level, so with a limit of 160 the 160th is accepted
    // and the 161st refused. The destructor takes the count back on every way out.
    if (m_cursor.depth <= kMaxDepth)
        return false;
    m_cursor.fail(m_cursor.at, kTooDeep, QString::number(kMaxDepth));
    return true;
}
