/*
 * Finds where a statement text can be cut, by position and without building a syntax tree.
 * Searches for operators, separators, words and comments pass a small callback to walk, which
 * skips literals and tracks bracket depth; matchingClose and isBalanced run their own loops
 * because they also compare bracket kinds. operatorAt gives each operator its level, from which
 * findBinarySplit and splitsAtLevel build their results. Nothing but constant tables outlives a
 * call, so the routines may be called in any order.
 */
#include "SourceScan.h"

#include "core/SyntaxNames.h"

#include <QVarLengthArray>

#include <algorithm>

namespace SourceScan {

namespace {

bool isOpen(QChar c) { return c == u'(' || c == u'[' || c == u'{'; }
bool isClose(QChar c) { return c == u')' || c == u']' || c == u'}'; }

// Expects an opening bracket: whatever is neither ( nor [ is answered with }.
QChar closerOf(QChar open) { return open == u'(' ? u')' : (open == u'[' ? u']' : u'}'); }

// The brackets open at a point of a scan, innermost last: a closing
// bracket must be the kind the innermost one expects ("f(2]" is no call).
class OpenBrackets {
public:
    // Stores the closer rather than the opener, so close needs a single comparison: after "f(["
    // the list holds ) and ], and only ] is accepted next.
    void open(QChar c) { m_expected.append(closerOf(c)); }
    // False for a closing bracket of the wrong kind or with none open.
    bool close(QChar c)
    {
        // A mismatch leaves the list as it was; both callers give up at the first false.
        if (m_expected.isEmpty() || m_expected.last() != c)
            return false;
        m_expected.removeLast();
        return true;
    }
    int depth() const { return int(m_expected.size()); }

private:
    QVarLengthArray<QChar, 16> m_expected;
};

// Looks strictly before i and gives -1 when only blanks, or nothing, precede it.
int previousNonSpace(const QString& t, int i)
{
    int j = i - 1;
    while (j >= 0 && t.at(j).isSpace())
        --j;
    return j;
}

// Starts at i itself, unlike previousNonSpace, and gives t.size() when only blanks remain.
int nextNonSpace(const QString& t, int i)
{
    int j = i;
    while (j < t.size() && t.at(j).isSpace())
        ++j;
    return j;
}

// Walks t, calling f(i, depth) for every character outside quoted text and
// skipping literals. f returns the number of extra characters it consumed.
template <typename F>
void walk(const QString& t, F f)
{
    // Depth counts the three bracket kinds alike; only matchingClose and isBalanced tell them
    // apart.
    int depth = 0;
    const int n = t.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = t.at(i);
        if (c == u'"' || (c == u'\'' && quoteOpensString(t, i))) {
            const int end = stringEnd(t, i);
            // A literal that never closes ends the walk, so callbacks see nothing from its opening
            // quote on.
            if (end < 0)
                return;
            i = end;
            continue;
        }
        // Both brackets of a pair are reported with the depth outside them: in "f(x)" the callback
        // gets ( and ) at depth 0 and x at depth 1. Its return value is ignored for brackets, so
        // none can be skipped without being counted.
        if (isOpen(c)) {
            f(i, depth);
            ++depth;
            continue;
        }
        if (isClose(c)) {
            --depth;
            f(i, depth);
            continue;
        }
        // A callback never moves the scan backwards.
        i += std::max(0, f(i, depth));
    }
}

}  // namespace

// Decides by the character directly before the quote, blanks included: in "A'" the quote follows a
// name and is a transpose, in "A '" it follows a blank and opens a literal.
bool quoteOpensString(const QString& t, int i)
{
    if (t.at(i) == u'"')
        return true;
    if (i == 0)
        return true;
    // After a name, a closing bracket, another quote or a dot there is an operand to transpose, as
    // in "A''" or "A.'".
    const QChar p = t.at(i - 1);
    return !(SyntaxNames::isNameChar(p) || isClose(p) || p == u'\'' || p == u'.' || p == u'"');
}

// The literal ends at the same kind of quote that opened it, so a ' inside "..." is plain text.
int stringEnd(const QString& t, int i)
{
    const QChar q = t.at(i);
    const int n = t.size();
    for (int j = i + 1; j < n; ++j) {
        if (t.at(j) != q)
            continue;
        // A doubled quote stands for one quote inside the literal: 'it''s' opened at 0 passes the
        // pair at 3 and 4 and closes at 6.
        if (j + 1 < n && t.at(j + 1) == q) {
            ++j;
            continue;
        }
        return j;
    }
    return -1;
}

// The scan begins on the opening bracket itself, which makes the depth 1; the closer that brings
// it back to 0 is the partner. A wrong kind on the way, as in "(2]", gives -1.
int matchingClose(const QString& t, int open)
{
    OpenBrackets brackets;
    const int n = t.size();
    for (int i = open; i < n; ++i) {
        const QChar c = t.at(i);
        if (c == u'"' || (c == u'\'' && quoteOpensString(t, i))) {
            const int end = stringEnd(t, i);
            if (end < 0)
                return -1;
            i = end;
        } else if (isOpen(c)) {
            brackets.open(c);
        } else if (isClose(c)) {
            if (!brackets.close(c))
                return -1;
            if (brackets.depth() == 0)
                return i;
        }
    }
    return -1;
}

bool isBalanced(const QString& t)
{
    OpenBrackets brackets;
    const int n = t.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = t.at(i);
        if (c == u'"' || (c == u'\'' && quoteOpensString(t, i))) {
            const int end = stringEnd(t, i);
            if (end < 0)
                return false;
            i = end;
        } else if (isOpen(c)) {
            brackets.open(c);
        } else if (isClose(c) && !brackets.close(c)) {
            return false;
        }
    }
    // Wrong closers have already returned false, so only brackets still open are left to catch.
    // Empty text is balanced.
    return brackets.depth() == 0;
}

// Comparing the partner's position is what rejects "(a)+(b)": it starts and ends with brackets,
// but the first one closes at 2, not at 6.
bool isWrapped(const QString& t, QChar open)
{
    return !t.isEmpty() && t.at(0) == open && matchingClose(t, 0) == t.size() - 1;
}

bool isExponentSign(const QString& t, int i)
{
    // Needs a digit and an e before the sign and a digit after it; the bounds are tested first
    // because the code below reads i - 1, i - 2 and i + 1.
    if (i < 2 || i + 1 >= t.size() || !t.at(i + 1).isDigit())
        return false;
    const QChar e = t.at(i - 1);
    if (e != u'e' && e != u'E')
        return false;
    int j = i - 2;
    bool digit = false;
    while (j >= 0 && (t.at(j).isDigit() || t.at(j) == u'.')) {
        digit = digit || t.at(j).isDigit();
        --j;
    }
    // The digits before the e must not belong to a name: in "1e-3" they begin the text, so the
    // sign is an exponent's, while in "x1e-3" an x precedes them and the minus subtracts.
    return digit && (j < 0 || !SyntaxNames::isNameChar(t.at(j)));
}

// A sign is unary at the start of the text or after an operator, opening bracket or separator. In
// "a - -b" the first minus follows a and is binary, the second follows a minus and is unary.
bool isUnaryAt(const QString& t, int i)
{
    const int p = previousNonSpace(t, i);
    if (p < 0)
        return true;
    static const QString operatorChars = QStringLiteral("+-*/\\^([{,;=<>&|~!:");
    return operatorChars.contains(t.at(p));
}

namespace {

// The binary operator at i of a top-level scan, if any: its level and
// length; returns how many further characters belong to the token.
int operatorAt(const QString& t, int i, int* level, int* length)
{
    const int n = t.size();
    const QChar c = t.at(i);
    const QChar next = i + 1 < n ? t.at(i + 1) : QChar();
    // Records the operator and returns the characters after its first, so that walk does not read
    // the second half of a token such as "==" as another operator.
    auto mark = [&](int at, int size) {
        *level = at;
        *length = size;
        return size - 1;
    };
    *level = -1;
    switch (c.unicode()) {
    case '|':
        return next == u'|' ? mark(OrOr, 2) : mark(Or, 1);
    case '&':
        return next == u'&' ? mark(AndAnd, 2) : mark(And, 1);
    // A lone = is assignment and has no level; topLevelAssignPos finds it.
    case '=':
        return next == u'=' ? mark(Compare, 2) : 0;
    // Alone, ~ or ! is a negation with one operand, so it is no place for a binary split.
    case '~':
    case '!':
        return next == u'=' ? mark(Compare, 2) : 0;
    case '<':
    case '>':
        return mark(Compare, next == u'=' ? 2 : 1);
    case ':':
        return mark(Colon, 1);
    case '+':
    case '-':
        // Skips the signs in "1e-3" and "2*-3", which belong to a number or operand.
        if (!isExponentSign(t, i) && !isUnaryAt(t, i))
            mark(AddSub, 1);
        return 0;
    case '*':
    case '/':
    case '\\':
        return mark(MulDiv, 1);
    case '^':
        return mark(Power, 1);
    case '.':
        if (next == u'*' || next == u'/' || next == u'\\')
            return mark(MulDiv, 2);
        if (next == u'^')
            return mark(Power, 2);
        // The quote of ".'" is passed over together with its dot; any other dot belongs to a
        // number or a field name.
        return next == u'\'' ? 1 : 0;
    default:
        return 0;
    }
}

Split splitAt(const QString& t, int pos, int length, int level)
{
    Split s;
    s.pos = pos;
    s.length = length;
    s.level = level;
    s.op = t.mid(pos, length);
    // Callers see one spelling of "not equal". The length still counts the source characters,
    // which are two either way.
    if (s.op == QLatin1String("!="))
        s.op = QStringLiteral("~=");
    return s;
}

// Calls f(i, level, length) for each binary operator at depth 0, left to
// right.
template <typename F>
void forEachTopLevelOperator(const QString& t, F f)
{
    // Inside brackets the callback steps one character at a time and reports nothing, leaving walk
    // to find the closer.
    walk(t, [&](int i, int depth) -> int {
        if (depth != 0)
            return 0;
        int level = -1;
        int length = 0;
        const int skip = operatorAt(t, i, &level, &length);
        if (level >= 0)
            f(i, level, length);
        return skip;
    });
}

} // namespace

Split findBinarySplit(const QString& t, int minLevel, int maxLevel)
{
    int pos[LevelCount];
    int len[LevelCount];
    std::fill(pos, pos + LevelCount, -1);
    std::fill(len, len + LevelCount, 0);
    // Each hit overwrites the one before, so every level ends up with its rightmost operator.
    forEachTopLevelOperator(t, [&](int i, int level, int length) {
        pos[level] = i;
        len[level] = length;
    });
    // Going up from the loosest level, the first one present wins: "1+2-3*4" has + at 1, - at 3
    // and * at 5, and the split is the minus at 3. Powers group from the left too, so "2^3^2"
    // splits at the second ^.
    for (int level = minLevel; level <= maxLevel && level < LevelCount; ++level) {
        if (pos[level] >= 0)
            return splitAt(t, pos[level], len[level], level);
    }
    return {};
}

std::vector<Split> splitsAtLevel(const QString& t, int level)
{
    std::vector<Split> out;
    forEachTopLevelOperator(t, [&](int i, int found, int length) {
        if (found == level)
            out.push_back(splitAt(t, i, length, level));
    });
    return out;
}

std::vector<int> topLevelColons(const QString& t)
{
    std::vector<int> out;
    walk(t, [&](int i, int depth) -> int {
        if (depth == 0 && t.at(i) == u':')
            out.push_back(i);
        return 0;
    });
    return out;
}

// With ',' the text "a, f(b,c)," gives "a", "f(b,c)" and a final empty piece, which
// dropTrailingEmpty removes. Empty text gives one empty piece, or none with that flag.
QStringList splitTopLevel(const QString& t, QChar separator, bool dropTrailingEmpty)
{
    QStringList out;
    int start = 0;
    walk(t, [&](int i, int depth) -> int {
        if (depth == 0 && t.at(i) == separator) {
            out << t.mid(start, i - start).trimmed();
            start = i + 1;
        }
        return 0;
    });
    // The rest after the last separator is always handled here, including whatever follows an
    // unclosed quote.
    const QString last = t.mid(start).trimmed();
    if (!(dropTrailingEmpty && last.isEmpty()))
        out << last;
    return out;
}

bool hasTopLevelWord(const QString& t, const QStringList& words)
{
    return topLevelWordAt(t, words) >= 0;
}

int topLevelWordAt(const QString& t, const QStringList& words)
{
    int at = -1;
    const int n = t.size();
    walk(t, [&](int i, int depth) -> int {
        if (at >= 0 || depth != 0)
            return 0;
        const QChar c = t.at(i);
        // A word may start only where no name character or dot precedes it, so "end" is not found
        // in "append" or in the field access "s.end".
        if (!SyntaxNames::isNameChar(c) || c.isDigit() || (i > 0 && (SyntaxNames::isNameChar(t.at(i - 1)) || t.at(i - 1) == u'.')))
            return 0;
        int j = i;
        while (j < n && SyntaxNames::isNameChar(t.at(j)))
            ++j;
        if (words.contains(t.mid(i, j - i)))
            at = i;
        // Jumps to the last character of the word, found or not, so its tail is not tried as
        // another word.
        return j - i - 1;
    });
    return at;
}

const QStringList& blockWords()
{
    static const QStringList words = {QStringLiteral("for"), QStringLiteral("while"), QStringLiteral("if"),
                                      QStringLiteral("elseif"), QStringLiteral("else"), QStringLiteral("end")};
    return words;
}

// The first lone = wins: "x = a == b" gives 2.
int topLevelAssignPos(const QString& t)
{
    int at = -1;
    const int n = t.size();
    walk(t, [&](int i, int depth) -> int {
        if (at >= 0 || depth != 0 || t.at(i) != u'=')
            return 0;
        // Skips the second = of "==", which would otherwise be looked at by itself.
        if (i + 1 < n && t.at(i + 1) == u'=')
            return 1;
        if (i > 0 && QStringLiteral("=~<>!").contains(t.at(i - 1)))
            return 0;
        at = i;
        return 0;
    });
    return at;
}

// Looking at the character before the last quote is not enough: in "'it'" it is a letter, as in a
// transpose, yet the quote closes a literal. The text is therefore scanned from the start.
// *dotForm is written only when the answer is true, and dotForm may be null.
bool endsWithTranspose(const QString& t, bool* dotForm)
{
    const int last = t.size() - 1;
    if (last < 1 || t.at(last) != u'\'' || quoteOpensString(t, last))
        return false;
    // The final quote must not close a literal that started earlier.
    bool insideLiteral = false;
    for (int i = 0; i < last; ++i) {
        const QChar c = t.at(i);
        if (c == u'"' || (c == u'\'' && quoteOpensString(t, i))) {
            const int end = stringEnd(t, i);
            // Either the literal ends on the final quote or it swallows it, as the doubled quote
            // in "'a''" does.
            if (end < 0 || end == last) {
                insideLiteral = true;
                break;
            }
            i = end;
        }
    }
    if (insideLiteral)
        return false;
    if (dotForm)
        *dotForm = t.at(last - 1) == u'.';
    return true;
}

// An outermost bracket counts as depth 0, so '(' is found in "f(x)". A quote is found only as a
// transpose, since literals are skipped whole.
bool hasTopLevelChar(const QString& t, QChar c)
{
    bool found = false;
    walk(t, [&](int i, int depth) -> int {
        if (depth == 0 && t.at(i) == c)
            found = true;
        return 0;
    });
    return found;
}

bool hasCharOutsideQuotes(const QString& t, QChar c)
{
    bool found = false;
    walk(t, [&](int i, int) -> int {
        if (t.at(i) == c)
            found = true;
        return 0;
    });
    return found;
}

namespace {

// Whether blanks between p (before) and q (after) separate two elements.
bool blankSeparates(const QString& t, int p, int q)
{
    // Blanks at either edge of the text separate nothing.
    if (p < 0 || q >= t.size())
        return false;
    // After an operator, separator or opening bracket the next operand is still awaited, so the
    // blanks join.
    static const QString joinAfter = QStringLiteral("+-*/\\^<>=&|~!,;:([{");
    if (joinAfter.contains(t.at(p)))
        return false;
    // A dot after a digit ends a number, so "1. 2" is two elements; after anything else it joins.
    if (t.at(p) == u'.' && p > 0 && !t.at(p - 1).isDigit())
        return false;
    const QChar c = t.at(q);
    const QChar after = q + 1 < t.size() ? t.at(q + 1) : QChar();
    // The blank after the sign decides: "a -b" is two elements, "a - b" and "a -" are one.
    if (c == u'+' || c == u'-')
        return !(after.isSpace() || after.isNull());
    // "a ~b" starts a negated element, while "a ~= b" goes on as a comparison.
    if (c == u'~' || c == u'!')
        return after != u'=';
    static const QString joinBefore = QStringLiteral("*/\\^<>=&|,;:)]}");
    if (joinBefore.contains(c))
        return false;
    // Dotted operators continue the element, but "a .5" starts a new number.
    if (c == u'.' && (after == u'*' || after == u'/' || after == u'\\' || after == u'^' || after == u'\''))
        return false;
    return true;
}

}  // namespace

// Turns "1 -2, f(3, 4); 5" into the rows {1, -2, f(3, 4)} and {5}. Empty elements and rows are
// dropped, so "1;;2" has two rows. When it returns false for an unclosed literal or uneven
// brackets, rows may hold what was split until then.
bool splitMatrixRows(const QString& inner, QList<QStringList>* rows)
{
    rows->clear();
    QStringList row;
    QString current;
    int depth = 0;
    const int n = inner.size();
    auto endElement = [&]() {
        const QString e = current.trimmed();
        if (!e.isEmpty())
            row << e;
        current.clear();
    };
    auto endRow = [&]() {
        endElement();
        if (!row.isEmpty())
            rows->append(row);
        row.clear();
    };
    for (int i = 0; i < n; ++i) {
        const QChar c = inner.at(i);
        if (c == u'"' || (c == u'\'' && quoteOpensString(inner, i))) {
            const int end = stringEnd(inner, i);
            if (end < 0)
                return false;
            // The literal is copied whole, so blanks, commas and semicolons inside it cut nothing.
            current += inner.mid(i, end - i + 1);
            i = end;
            continue;
        }
        if (isOpen(c))
            ++depth;
        else if (isClose(c))
            --depth;
        // Bracketed text is copied unchanged. The closing bracket needs its own test because the
        // depth is already back to 0 when it arrives.
        if (depth > 0 || isOpen(c) || isClose(c)) {
            current += c;
            continue;
        }
        if (c == u';' || c == u'\n') {
            endRow();
        } else if (c == u',') {
            endElement();
        } else if (c.isSpace()) {
            const int p = previousNonSpace(inner, i);
            const int q = nextNonSpace(inner, i);
            // Blanks that do not separate shrink to one: "a  -  b" becomes "a - b".
            if (!current.trimmed().isEmpty() && blankSeparates(inner, p, q))
                endElement();
            else
                current += c;
            i = q - 1;
        } else {
            current += c;
        }
    }
    endRow();
    return depth == 0;
}

QString stripComments(const QString& t)
{
    if (!t.contains(u'%'))
        return t;
    QString out;
    int copied = 0;
    walk(t, [&](int i, int) -> int {
        if (i < copied || t.at(i) != u'%')
            return 0;
        int end = t.indexOf(u'\n', i);
        if (end < 0)
            end = t.size();
        out += t.mid(copied, i - copied);
        // Copying resumes at the line break, not after it, so the line count is kept: "a % it's"
        // followed by a line "b" leaves "a " and "b" on their two lines.
        copied = end;
        // Skipping the comment's text keeps the apostrophe in "it's" from opening a literal and
        // hiding later lines.
        return end - i - 1;
    });
    out += t.mid(copied);
    return out;
}

int firstNonAsciiOutsideQuotes(const QString& t)
{
    int at = -1;
    walk(t, [&](int i, int) -> int {
        // Wide blanks such as the no-break space are let through, as isSpace accepts them.
        if (at < 0 && t.at(i).unicode() >= 128 && !t.at(i).isSpace())
            at = i;
        return 0;
    });
    return at;
}

}  // namespace SourceScan
