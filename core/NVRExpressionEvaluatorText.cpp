/*
 * Text-level half of the evaluator: it cleans typed input, tells from the shape of a text what
 * kind of statement it is, cuts it into parts, and turns literals and stored variables into
 * values. Finding operators, closing brackets and string ends is left to EvaluatorScan, so these
 * methods mostly decide what a found position means. The shape tests return only a yes or no, and
 * the matching split methods scan the text again and return empty parts when it does not fit.
 * Apart from evaluatePostfixTranspose, which evaluates its operand through evaluateStatement, the
 * methods only read the workspace, and they accept a null one.
 */
#include "core/NVRExpressionEvaluator.h"

#include "core/EvaluatorScan.h"
#include "core/WorkspaceStore.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

using Result = NVRExpressionEvaluator::Result;

namespace {

// Reads with the C locale, so "2.5" means the same whatever the user's locale is. On failure *out
// keeps its old value, so callers set it to 0.0 first.
bool readNumber(const QString& text, double* out)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    if (ok)
        *out = v;
    return ok;
}

// Applies f to each stretch of t that lies outside quoted text.
template <typename F>
QString rewriteOutsideQuotes(const QString& t, F f)
{
    QString out;
    int start = 0;
    const int n = t.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = t.at(i);
        // A double quote opens a string wherever it is met here, but a single quote may also be a
        // transpose mark, so the scanner decides from its position.
        if (c == u'"' || (c == u'\'' && EvaluatorScan::quoteOpensString(t, i))) {
            const int end = EvaluatorScan::stringEnd(t, i);
            // With no closing quote there is no quoted stretch to protect: the loop ends and
            // everything from start on goes through f below.
            if (end < 0)
                break;
            // For 2 i + "3 i" f gets the part before the quote, the quoted text is copied
            // unchanged, and f then gets an empty tail. Each stretch is passed separately, so a
            // pattern cannot match across a string.
            out += f(t.mid(start, i - start));
            out += t.mid(i, end - i + 1);
            start = end + 1;
            i = end;
        }
    }
    out += f(t.mid(start));
    return out;
}

}  // namespace

QString NVRExpressionEvaluator::preprocessInput(const QString& text) const
{
    // The two-character prompt comes first in the alternation; otherwise ">> x" would lose one
    // mark and keep the other.
    static const QRegularExpression prompt(QStringLiteral("^(?:>>|>|\\.\\.\\.)\\s*"));
    static const QRegularExpression numberUnit(
        QStringLiteral("(\\b\\d+(?:\\.\\d+)?(?:[eE][+\\-]?\\d+)?)[ \\t]+([ijIJ])\\b"));
    // Makes the product explicit: (1+2)i becomes (1+2)*i. The closing word boundary keeps a longer
    // name after the bracket, such as in, from being split.
    static const QRegularExpression bracketUnit(QStringLiteral("([\\)\\]\\}])[ \\t]*([ijIJ])\\b"));
    // i(3) becomes i*(3), so it does not have the shape of a call. The lookbehind leaves names
    // that end in the letter, such as phi(3), and literals such as 2i(3) untouched.
    static const QRegularExpression unitParen(QStringLiteral("(?<![A-Za-z0-9_.])([ijIJ])[ \\t]*\\("));
    QString t = text.trimmed();
    if (t.startsWith(u'>') || t.startsWith(QLatin1String("...")))
        t.remove(prompt);
    // Text without any of the four unit letters cannot match the patterns, so it skips the
    // rewriting.
    bool hasUnit = false;
    for (QChar c : t) {
        if (c == u'i' || c == u'j' || c == u'I' || c == u'J') {
            hasUnit = true;
            break;
        }
    }
    if (hasUnit) {
        // A number followed by the unit on the same line stays one imaginary
        // literal; a line break between them separates two statements.
        // A number directly followed by the unit stays one imaginary literal
        // (so a variable named i cannot change it); only text outside quotes
        // is rewritten.
        t = rewriteOutsideQuotes(t, [](QString part) {
            part.replace(numberUnit, QStringLiteral("\\1\\2"));
            part.replace(bracketUnit, QStringLiteral("\\1*\\2"));
            part.replace(unitParen, QStringLiteral("\\1*("));
            return part;
        });
    }
    return t.trimmed();
}

// The return value tells whether the text was a transpose, not whether it succeeded: a failing
// operand still gives true, with its error in result. On false, result is untouched and the caller
// can try another reading.
bool NVRExpressionEvaluator::evaluatePostfixTranspose(const QString& text, Result& result)
{
    const QString t = text.trimmed();
    bool dotForm = false;
    if (t.size() < 2 || t.startsWith(u'\'') || t.startsWith(u'"')
        || !EvaluatorScan::endsWithTranspose(t, &dotForm))
        return false;
    // The dotted mark takes two characters and the plain one takes one, so both A.' and A' leave
    // A.
    const QString operand = t.left(t.size() - (dotForm ? 2 : 1)).trimmed();
    if (operand.isEmpty())
        return false;
    Result r = evaluateStatement(operand);
    if (r.status != Success) {
        result = r;
        return true;
    }
    result = transposeResult(r, !dotForm);
    return true;
}

QStringList NVRExpressionEvaluator::splitArguments(const QString& text) const
{
    // Blank text means no arguments, not one empty argument, so the inside of f() yields an empty
    // list.
    if (text.trimmed().isEmpty())
        return {};
    return EvaluatorScan::splitTopLevel(text, u',', true);
}

// Lenient reader: the first row fixes the column count, longer rows are cut, and shorter ones keep
// the zeros the matrix starts with. For example "[[1 2] [3]]" loses its outer brackets, splits at
// "] [" and gives the rows 1 2 and 3 0.
NVRMatrixDouble NVRExpressionEvaluator::matrixFromText(const QString& text) const
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1String("[[")) && t.endsWith(QLatin1String("]]")))
        t = t.mid(2, t.size() - 4);
    static const QRegularExpression rowSep(QStringLiteral("\\]\\s*\\[|\\n"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList rows;
    for (QString part : t.split(rowSep)) {
        part = part.trimmed();
        if (part.startsWith(u'['))
            part.remove(0, 1);
        if (part.endsWith(u']'))
            part.chop(1);
        part = part.trimmed();
        if (!part.isEmpty())
            rows << part;
    }
    // Text without any row gives a 1 x 1 zero, not an empty matrix.
    if (rows.isEmpty())
        return NVRMatrixDouble(1, 1, 0.0);
    const int cols = rows.first().split(blanks, Qt::SkipEmptyParts).size();
    if (cols == 0)
        return NVRMatrixDouble(1, 1, 0.0);
    NVRMatrixDouble m(rows.size(), cols);
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList fields = rows.at(i).split(blanks, Qt::SkipEmptyParts);
        for (int j = 0; j < cols && j < fields.size(); ++j) {
            double v = 0.0;
            // An unreadable field becomes 0.0 here, whereas parseLiteral rejects the whole matrix.
            m(i, j) = readNumber(fields.at(j), &v) ? v : 0.0;
        }
    }
    return m;
}

// Asks nvrValue first and falls back to the QVariant. On false, x is left as it was.
bool NVRExpressionEvaluator::resultToDouble(const Result& result, double& x) const
{
    if (result.nvrValue.isDouble()) {
        x = result.nvrValue.toDouble();
        return true;
    }
    if (result.nvrValue.isLogical()) {
        x = result.nvrValue.toBool() ? 1.0 : 0.0;
        return true;
    }
    // Checks the stored type instead of trying a conversion, because QVariant would also convert a
    // string such as "5" to a number.
    const int id = result.value.metaType().id();
    if (id == QMetaType::Bool) {
        x = result.value.toBool() ? 1.0 : 0.0;
        return true;
    }
    if (id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::Double
        || id == QMetaType::Float || id == QMetaType::UInt || id == QMetaType::ULongLong) {
        x = result.value.toDouble();
        return true;
    }
    return false;
}

bool NVRExpressionEvaluator::resultToComplex(const Result& result, NVRComplex& z) const
{
    if (result.nvrValue.isComplex()) {
        z = result.nvrValue.toComplex();
        return true;
    }
    if (result.value.metaType().id() == nvrComplexTypeId()) {
        z = result.value.value<NVRComplex>();
        return true;
    }
    // Any real or logical result is accepted as a complex number with a zero imaginary part, so
    // callers need no separate real case.
    double x = 0.0;
    if (resultToDouble(result, x)) {
        z = NVRComplex{x, 0.0};
        return true;
    }
    return false;
}

bool NVRExpressionEvaluator::hasArithmeticOperators(const QString& text) const
{
    const EvaluatorScan::Split s =
        EvaluatorScan::findBinarySplit(text, EvaluatorScan::AddSub, EvaluatorScan::Power);
    return s.found();
}

bool NVRExpressionEvaluator::hasComparisonOperator(const QString& text) const
{
    const EvaluatorScan::Split s =
        EvaluatorScan::findBinarySplit(text, EvaluatorScan::Compare, EvaluatorScan::Compare);
    return s.found();
}

bool NVRExpressionEvaluator::hasLogicalOperator(const QString& text) const
{
    const QString t = text.trimmed();
    if (EvaluatorScan::findBinarySplit(t, EvaluatorScan::OrOr, EvaluatorScan::And).found())
        return true;
    // A leading ~ or ! is a negation unless it is the start of a not-equal sign, which belongs to
    // the comparisons.
    return (t.startsWith(u'~') || t.startsWith(u'!')) && !t.startsWith(QLatin1String("~="))
        && !t.startsWith(QLatin1String("!="));
}

bool NVRExpressionEvaluator::isAssignment(const QString& text) const
{
    // Position 0 is refused too, since "= 3" has no target. The left side is not checked, so true
    // does not promise that splitAssignment finds a usable name.
    return EvaluatorScan::topLevelAssignPos(text) > 0;
}

// Gives empty parts both when there is no assignment and when the target is not a plain,
// unreserved name. The right side may be empty while the name is set, as for "x =".
NVRExpressionEvaluator::AssignmentParts NVRExpressionEvaluator::splitAssignment(const QString& text) const
{
    const int eq = EvaluatorScan::topLevelAssignPos(text);
    if (eq <= 0)
        return {};
    const QString name = text.left(eq).trimmed();
    if (!isValidVariableName(name))
        return {};
    return {name, text.mid(eq + 1).trimmed()};
}

bool NVRExpressionEvaluator::isValidVariableName(const QString& name) const
{
    return EvaluatorScan::isIdentifier(name) && !EvaluatorScan::isReservedWord(name);
}

bool NVRExpressionEvaluator::isMultiOutputAssignment(const QString& text) const
{
    const QString t = text.trimmed();
    if (!t.startsWith(u'['))
        return false;
    const int d = EvaluatorScan::topLevelAssignPos(t);
    if (d <= 1)
        return false;
    // The bracket must close right before the equals sign, so a target with anything after the ]
    // is not a list of outputs.
    return t.left(d).trimmed().endsWith(u']');
}

// Does not check the opening bracket: it drops the first character whatever it is, so
// isMultiOutputAssignment should have accepted the text first.
NVRExpressionEvaluator::MultiOutputParts
NVRExpressionEvaluator::parseMultiOutputAssignment(const QString& text) const
{
    const QString t = text.trimmed();
    const int b = t.indexOf(u']');
    // Covers both a missing ] and an empty list [].
    if (b <= 1)
        return {};
    const QString list = t.mid(1, b - 1).trimmed();
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // One comma anywhere makes commas the only separator: in "a, b c" the piece "b c" is no valid
    // name and the whole list is refused.
    const QStringList raw = list.contains(u',') ? list.split(u',', Qt::SkipEmptyParts)
                                                : list.split(blanks, Qt::SkipEmptyParts);
    QStringList names;
    for (const QString& part : raw) {
        const QString name = part.trimmed();
        // The ~ placeholder stays in the list, so the names after it keep their output positions.
        if (!isValidVariableName(name) && name != QLatin1String("~"))
            return {};
        names << name;
    }
    // The search starts at the ], so the first = found is the assignment. In "[q, r] = f(x == 1)"
    // the ] is at 5 and the = at 7, which leaves "f(x == 1)".
    const int g = t.indexOf(u'=', b);
    if (g < 0 || names.isEmpty())
        return {};
    return {names, t.mid(g + 1).trimmed()};
}

// Judges the shape only: indexing a variable, as in A(2), passes as well, and isIndexingExpression
// tells the two apart.
bool NVRExpressionEvaluator::isFunctionCall(const QString& text) const
{
    const QString t = text.trimmed();
    if (t.isEmpty() || !t.at(0).isLetter())
        return false;
    const int i = t.indexOf(u'(');
    if (i < 0 || !t.endsWith(u')'))
        return false;
    if (!EvaluatorScan::isIdentifier(t.left(i).trimmed()))
        return false;
    // The first parenthesis must close at the very end. In f(1)+g(2) it closes at position 3 of 8,
    // so the text is not a single call.
    return EvaluatorScan::matchingClose(t, i) == t.size() - 1;
}

bool NVRExpressionEvaluator::isIndexingExpression(const QString& text) const
{
    if (!isFunctionCall(text))
        return false;
    const QString t = text.trimmed();
    const QString name = t.left(t.indexOf(u'(')).trimmed();
    // A listed function name wins over a variable of the same name, so sum(1) is not taken as
    // indexing even if sum is stored.
    if (knownFunctionNames().contains(name))
        return false;
    return m_workspace && m_workspace->hasVariable(name);
}

QVariant NVRExpressionEvaluator::getVariableValue(const QString& name) const
{
    if (!m_workspace || !m_workspace->hasVariable(name))
        return QVariant();
    return m_workspace->getVariable(name).data;
}

// A return of 0.0 can be a real zero or a failure; only ok tells them apart, and it may be null.
double NVRExpressionEvaluator::parseNumberOrVariable(const QString& text, bool* ok) const
{
    if (ok)
        *ok = false;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    double v = 0.0;
    if (readNumber(t, &v)) {
        if (ok)
            *ok = true;
        return v;
    }
    if (m_workspace && m_workspace->hasVariable(t)) {
        const QVariant data = m_workspace->getVariable(t).data;
        const int id = data.metaType().id();
        // These types do not stand for one real number, so they leave ok false.
        if (id == nvrMatrixDoubleTypeId() || id == nvrComplexTypeId() || id == QMetaType::QVariantMap)
            return 0.0;
        bool converted = false;
        const double x = data.toDouble(&converted);
        // A string variable counts as found even when it holds no number: "2.5" gives 2.5, "abc"
        // gives 0.0, both with ok set.
        if (converted || id == QMetaType::QString || id == QMetaType::Bool) {
            if (ok)
                *ok = true;
            return converted ? x : 0.0;
        }
    }
    return 0.0;
}

// An invalid QVariant means that the text is not a literal, not that it is an error.
QVariant NVRExpressionEvaluator::parseLiteral(const QString& text) const
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QVariant();
    static const QRegularExpression spacedNumbers(QStringLiteral("^\\s*\\d+(\\.\\d+)?\\s+\\d+"));
    if (t.at(0).isDigit() && !t.contains(u',') && spacedNumbers.match(t).hasMatch())
        return QVariant();
    if (t.startsWith(u'[') && t.endsWith(u']')) {
        QString inner = t.mid(1, t.size() - 2).trimmed();
        inner.replace(u'\n', u';');
        // Empty brackets skip this block, match none of the tests below and end as an invalid
        // QVariant.
        if (!inner.isEmpty()) {
            static const QRegularExpression sep(QStringLiteral("[\\s,]+"));
            const QStringList rowTexts = inner.split(u';', Qt::SkipEmptyParts);
            std::vector<std::vector<double>> rows;
            for (const QString& rowText : rowTexts) {
                if (rowText.trimmed().isEmpty())
                    continue;
                std::vector<double> row;
                for (const QString& part : rowText.trimmed().split(sep, Qt::SkipEmptyParts)) {
                    double v = 0.0;
                    // One entry that is no plain number makes the whole text a non-literal: [1 -2]
                    // is read as two numbers, but [1 - 2] stops at the lone minus.
                    if (!readNumber(part.trimmed(), &v))
                        return QVariant();
                    row.push_back(v);
                }
                // Uneven rows are turned away here because the NVRMatrixDouble constructor would
                // throw on them.
                if (!rows.empty() && row.size() != rows.front().size())
                    return QVariant();
                rows.push_back(std::move(row));
            }
            if (rows.empty())
                return QVariant();
            return QVariant::fromValue(NVRMatrixDouble(rows));
        }
    }
    // The constants and truth words are compared in lower case, so PI or True match too.
    const QString lower = t.toLower();
    if (lower == QLatin1String("pi"))
        return 3.141592653589793;
    if (lower == QLatin1String("e"))
        return 2.718281828459045;
    if (lower == QLatin1String("inf"))
        return std::numeric_limits<double>::infinity();
    if (lower == QLatin1String("nan"))
        return std::numeric_limits<double>::quiet_NaN();
    // The distance from 1.0 to the next larger double, 2 to the power -52.
    if (lower == QLatin1String("eps"))
        return std::ldexp(1.0, -52);
    double v = 0.0;
    const QChar lastChar = lower.at(lower.size() - 1);
    // "2.5i" gives 0 + 2.5i. A lone i or j is too short to match and is not a literal, and a blank
    // before the unit is refused because preprocessInput has already joined such pairs.
    if (lower.size() > 1 && (lastChar == u'i' || lastChar == u'j') && lower.at(0) != u'i'
        && readNumber(t.left(t.size() - 1), &v) && !t.at(t.size() - 2).isSpace())
        return QVariant::fromValue(NVRComplex{0.0, v});
    if (readNumber(t, &v))
        return v;
    if (lower == QLatin1String("true"))
        return true;
    if (lower == QLatin1String("false"))
        return false;
    const QChar q = t.at(0);
    if ((q == u'"' || q == u'\'') && t.endsWith(q)) {
        if (t.size() == 1)
            return QString();
        const int end = EvaluatorScan::stringEnd(t, 0);
        // The opening quote must close at the last character: 'a' + 'b' also starts and ends with
        // a quote, but its first string ends at position 2.
        if (end != t.size() - 1)
            return QVariant();
        QString s = t.mid(1, t.size() - 2);
        // A doubled quote inside the string stands for one, so 'it''s' becomes it's.
        s.replace(QString(2, q), QString(q));
        return s;
    }
    return QVariant();
}

const QStringList& NVRExpressionEvaluator::knownFunctionNames()
{
    // Built once on first use and matched with exact case. Every piece but the last ends in a
    // blank; without it the last name of one line and the first of the next would fuse. A name
    // added here can no longer be indexed as a variable through isIndexingExpression.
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
