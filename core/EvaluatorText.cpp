/*
 * Classifies statement and expression texts by their shape and cuts them into names, arguments and
 * right sides. Brackets, quotes and operator levels are left to EvaluatorScan, so the functions
 * here mostly combine its answers. preprocessInput does the cleaning; the others do not remove
 * comments or prompt marks themselves. No state is kept between calls beyond constant patterns and
 * a name list, and the workspace is asked for one decision, whether a call-shaped text indexes a
 * variable.
 */
#include "core/EvaluatorText.h"

#include "core/EvaluatorScan.h"
#include "core/WorkspaceStore.h"

#include <QRegularExpression>

namespace {

// Applies f to each stretch of t that lies outside quoted text.
template <typename F>
QString rewriteOutsideQuotes(const QString& t, F f)
{
    // Quoted stretches are copied unchanged and the text between them goes through f: a 'b' c
    // becomes f("a "), 'b', f(" c"). A single quote that opens no string counts as ordinary text.
    QString out;
    int start = 0;
    const int n = t.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = t.at(i);
        if (c == u'"' || (c == u'\'' && EvaluatorScan::quoteOpensString(t, i))) {
            const int end = EvaluatorScan::stringEnd(t, i);
            // An unclosed quote ends the scan, and everything from start on, the quote included,
            // goes through f below.
            if (end < 0)
                break;
            out += f(t.mid(start, i - start));
            out += t.mid(i, end - i + 1);
            start = end + 1;
            i = end;
        }
    }
    out += f(t.mid(start));
    return out;
}

bool mentionsUnit(const QString& t)
{
    for (QChar c : t) {
        if (c == u'i' || c == u'j' || c == u'I' || c == u'J')
            return true;
    }
    return false;
}

// Position of the first "(" that follows a word (blanks allowed between),
// and the start of that word; -1 when there is none.
int callOpenParen(const QString& text, int* wordStart)
{
    // Steps back from each "(" over blanks and then over a word, and moves on when there is no
    // word. In "(a) + sin (x)" the first parenthesis is skipped; the second gives 10, with
    // wordStart 6. On -1 wordStart is left as it was.
    for (int open = text.indexOf(u'('); open >= 0; open = text.indexOf(u'(', open + 1)) {
        int k = open;
        while (k > 0 && text.at(k - 1).isSpace())
            --k;
        const int wordEnd = k;
        while (k > 0 && EvaluatorScan::isIdentChar(text.at(k - 1)))
            --k;
        if (k < wordEnd) {
            *wordStart = k;
            return open;
        }
    }
    return -1;
}

}  // namespace

QString EvaluatorText::preprocessInput(const QString& text)
{
    // ">>" must come before ">" in the alternation, or one mark of a double prompt would stay
    // behind.
    static const QRegularExpression prompt(QStringLiteral("^(?:>>|>|\\.\\.\\.)\\s*"));
    // Blanks and tabs are matched rather than any white space, which would also join across a line
    // break. The closing word boundary keeps "3 if" apart, while "2.5 i" becomes "2.5i".
    static const QRegularExpression numberUnit(
        QStringLiteral("(\\b\\d+(?:\\.\\d+)?(?:[eE][+\\-]?\\d+)?)[ \\t]+([ijIJ])\\b"));
    QString t = EvaluatorScan::stripComments(text).trimmed();
    if (t.startsWith(u'>') || t.startsWith(QLatin1String("...")))
        t.remove(prompt);
    if (mentionsUnit(t)) {
        // A number followed by the unit on the same line stays one imaginary
        // literal (so a variable named i cannot change it); a line break
        // between them separates two statements. Only text outside quotes
        // is rewritten; a name i, I, j or J followed by "(" is a call or an
        // index, never the unit times a value.
        t = rewriteOutsideQuotes(t, [](QString part) {
            part.replace(numberUnit, QStringLiteral("\\1\\2"));
            return part;
        });
    }
    return t.trimmed();
}

QStringList EvaluatorText::splitArguments(const QString& text)
{
    // Blank text means no arguments, not one empty argument.
    if (text.trimmed().isEmpty())
        return {};
    return EvaluatorScan::splitTopLevel(text, u',', true);
}

bool EvaluatorText::hasArithmeticOperators(const QString& text)
{
    // The two levels bound the search, so an operator outside that range does not count by itself.
    return EvaluatorScan::findBinarySplit(text, EvaluatorScan::AddSub, EvaluatorScan::Power).found();
}

bool EvaluatorText::hasComparisonOperator(const QString& text)
{
    return EvaluatorScan::findBinarySplit(text, EvaluatorScan::Compare, EvaluatorScan::Compare).found();
}

bool EvaluatorText::hasLogicalOperator(const QString& text)
{
    const QString t = text.trimmed();
    if (EvaluatorScan::findBinarySplit(t, EvaluatorScan::OrOr, EvaluatorScan::And).found())
        return true;
    // A leading ~ or ! is a negation, as in ~x, unless it is the first half of ~= or !=.
    return (t.startsWith(u'~') || t.startsWith(u'!')) && !t.startsWith(QLatin1String("~="))
        && !t.startsWith(QLatin1String("!="));
}

bool EvaluatorText::isAssignment(const QString& text)
{
    // Position 0 is refused too, because an "=" with nothing before it has no target.
    return EvaluatorScan::topLevelAssignPos(text) > 0;
}

EvaluatorText::AssignmentParts EvaluatorText::splitAssignment(const QString& text)
{
    const int eq = EvaluatorScan::topLevelAssignPos(text);
    if (eq <= 0)
        return {};
    const QString name = text.left(eq).trimmed();
    // Stricter than isAssignment: the left side must be a plain name, so a target such as x(2)
    // gives empty parts. Callers can tell this from an empty name.
    if (!isValidVariableName(name))
        return {};
    return {name, text.mid(eq + 1).trimmed()};
}

bool EvaluatorText::isValidVariableName(const QString& name)
{
    return EvaluatorScan::isIdentifier(name) && !EvaluatorScan::isReservedWord(name);
}

bool EvaluatorText::isFunctionCall(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || !t.at(0).isLetter())
        return false;
    const int i = t.indexOf(u'(');
    if (i < 0 || !t.endsWith(u')'))
        return false;
    if (!EvaluatorScan::isIdentifier(t.left(i).trimmed()))
        return false;
    // The first parenthesis must close at the very end. "f(a) + g(b)" also starts with a name and
    // ends in ")", but its first parenthesis closes at 3, not 10, so it is no single call.
    return EvaluatorScan::matchingClose(t, i) == t.size() - 1;
}

bool EvaluatorText::isIndexingExpression(const QString& text, const WorkspaceStore* workspace)
{
    if (!isFunctionCall(text))
        return false;
    const QString t = text.trimmed();
    const QString name = t.left(t.indexOf(u'(')).trimmed();
    // A known function name wins over a variable of the same name. The comparison is
    // case-sensitive, so a variable called Sum can still be indexed.
    if (knownFunctionNames().contains(name))
        return false;
    // Without a workspace no name counts as a variable.
    return workspace && workspace->hasVariable(name);
}

bool EvaluatorText::isLogicalIndex(const QString& indexText)
{
    const QString t = indexText.trimmed();
    if (t.startsWith(u'~') || t.startsWith(u'!'))
        return !t.startsWith(QLatin1String("~=")) && !t.startsWith(QLatin1String("!="));
    // The range reaches from the logical operators through the comparisons, so "a > 2" selects by
    // condition while a plain "3" does not.
    return EvaluatorScan::findBinarySplit(t, EvaluatorScan::OrOr, EvaluatorScan::Compare).found();
}

const QStringList& EvaluatorText::knownFunctionNames()
{
    // The pieces join into one string that is split at single blanks, so each line but the last
    // must end with a blank; otherwise "find" and "accumarray" would fuse into one name.
    static const QStringList names = QStringLiteral(
        "eye zeros ones rand randn randi randperm sin cos tan sqrt exp log abs ceil floor find "
        "accumarray findgroups splitapply sub2ind ind2sub ismember ismembertol intersect setxor "
        "unique uniquetol sort issorted issortedrows isrow iscolumn repelem ipermute gallery "
        "invhilb fft ifft fft2 ifft2 fftn ifftn fftw dct idct dct2 idct2 dst idst del2 divergence "
        "curl laplacian conv filter hamming blackman pwelch trapz diff gradient cumsum cumprod quad "
        "integral mean std var median mode min max sum prod movmedian movstd movvar movmax movmin "
        "movmad movprod bounds rescale smoothdata fillmissing rmmissing corrcoef cov hist quantile "
        "prctile").split(u' ');
    return names;
}

QString EvaluatorText::extractFunctionName(const QString& text)
{
    int wordStart = 0;
    const int open = callOpenParen(text, &wordStart);
    if (open < 0)
        return QString();
    // Blanks may stand between the word and "(", so the end of the word is found by scanning
    // forward: "sin (x)" gives "sin" without the blank.
    int wordEnd = wordStart;
    while (wordEnd < open && EvaluatorScan::isIdentChar(text.at(wordEnd)))
        ++wordEnd;
    return text.mid(wordStart, wordEnd - wordStart);
}

QStringList EvaluatorText::extractFunctionArguments(const QString& text)
{
    int wordStart = 0;
    const int open = callOpenParen(text, &wordStart);
    if (open < 0)
        return {};
    // Uses the matching parenthesis, not the last one: "max(a, min(b, c)) + 1" gives "a" and
    // "min(b, c)". An unclosed call gives an empty list, just like a call without arguments.
    const int close = EvaluatorScan::matchingClose(text, open);
    if (close < 0)
        return {};
    const QString inner = text.mid(open + 1, close - open - 1);
    if (inner.trimmed().isEmpty())
        return {};
    return splitArguments(inner);
}

QString EvaluatorText::extractParenthesizedText(const QString& text)
{
    const int open = text.indexOf(u'(');
    const int close = text.lastIndexOf(u')');
    // Also covers a missing ")" and one that stands before the "(". Nesting is not checked, so
    // "f(a) + g(b)" gives "a) + g(b".
    if (open < 0 || close <= open)
        return QString();
    return text.mid(open + 1, close - open - 1).trimmed();
}

bool EvaluatorText::splitFieldPath(const QString& text, QString* base, QStringList* path)
{
    const QStringList parts = text.split(u'.');
    if (parts.size() < 2)
        return false;
    // Names are gathered here first, so base and path stay untouched when a piece fails. "1.5"
    // fails on its digits and "a..b" on the empty piece; "s.a.b" gives base s and path a, b.
    QStringList names;
    for (const QString& part : parts) {
        const QString name = part.trimmed();
        if (!EvaluatorScan::isIdentifier(name))
            return false;
        names << name;
    }
    *base = names.takeFirst();
    *path = names;
    return true;
}
