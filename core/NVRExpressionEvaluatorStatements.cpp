/*
 * Cuts a text into statements, runs them in order and drives for-loops over their range.
 * evaluateMultipleStatements takes the split from a cache, glues one-line blocks back together and
 * hands for-loops to tryEvaluateForLoop, everything else to evaluate. The loop code finds its
 * matching end, evaluates the range and runs its body through evaluateMultipleStatements again, so
 * the two call each other for nested loops. Both share the split caches and the workspace that
 * receives the loop variable. Any failing statement ends the run, and each level puts its own
 * position in front of the error message.
 */
#include "core/NVRExpressionEvaluator.h"

#include "core/EvaluatorPlan.h"
#include "core/EvaluatorScan.h"
#include "core/WorkspaceStore.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <memory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcEvaluator)

using Result = NVRExpressionEvaluator::Result;

namespace {

const QStringList& blockOpeners()
{
    static const QStringList words = {QStringLiteral("for"), QStringLiteral("while"),
                                      QStringLiteral("if"), QStringLiteral("switch"),
                                      QStringLiteral("try"), QStringLiteral("parfor")};
    return words;
}

const QStringList& middleWords()
{
    static const QStringList words = {QStringLiteral("else"), QStringLiteral("elseif"),
                                      QStringLiteral("case"), QStringLiteral("otherwise"),
                                      QStringLiteral("catch")};
    return words;
}

const QStringList& endWords()
{
    static const QStringList words = {QStringLiteral("end"), QStringLiteral("endfor"),
                                      QStringLiteral("endwhile"), QStringLiteral("endif"),
                                      QStringLiteral("endswitch"), QStringLiteral("endtry")};
    return words;
}

// Gives the text after the last newline without its % comment, trimmed. Without a newline
// lastIndexOf gives -1, so the cut starts at 0 and takes the whole text.
QString lastCodeLine(const QString& text)
{
    QString line = text.mid(text.lastIndexOf(u'\n') + 1);
    const int comment = line.indexOf(u'%');
    if (comment >= 0)
        line.truncate(comment);
    return line.trimmed();
}

// A word counts only when the line ends after it or a space or opening bracket follows, so
// `format` is not `for`. `elseif x` fails on `else` and is then matched by its own entry.
bool startsWithKeyword(const QString& line, const QStringList& words)
{
    for (const QString& w : words) {
        if (!line.startsWith(w))
            continue;
        if (line.size() == w.size())
            return true;
        const QChar next = line.at(w.size());
        if (next.isSpace() || next == u'(' || next == u'[' || next == u'{')
            return true;
    }
    return false;
}

// The whole line must be an end word; `end` inside a longer line, such as an index, does not close
// a block.
bool isBlockEndLine(const QString& text)
{
    return endWords().contains(lastCodeLine(text).toLower());
}

// Block depth change of one statement of a list cut at commas.
int blockDelta(const QString& statement, const NVRExpressionEvaluator& ev)
{
    const QString w = statement.trimmed().toLower();
    if (ev.isControlFlowStatement(w))
        return 1;
    if (w == QLatin1String("end") || w.startsWith(QLatin1String("end ")))
        return -1;
    return 0;
}

// The space or bracket after the word keeps names like `format` away from the loop route.
bool isForText(const QString& w)
{
    const QString lower = w.toLower();
    return lower.startsWith(QLatin1String("for ")) || lower.startsWith(QLatin1String("for("));
}

}  // namespace

// Scans once, character by character, and cuts at commas, semicolons and newlines that lie outside
// strings, brackets and multi-line blocks. `a=1; b=2` gives two statements with the flags true and
// false; a block spread over lines stays one statement with its newlines, which tryEvaluateForLoop
// needs to find the header and the end.
QStringList NVRExpressionEvaluator::splitStatements(const QString& text, QList<bool>& suppress) const
{
    QStringList out;
    suppress.clear();
    QString current;
    int paren = 0;
    int bracket = 0;
    int block = 0;
    // Text and flag are appended together and empty pieces are dropped from both, so suppress
    // keeps the same indexes as the returned list.
    auto flush = [&](bool flag) {
        const QString s = current.trimmed();
        if (!s.isEmpty()) {
            out << s;
            suppress << flag;
        }
        current.clear();
    };
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r')
            continue;
        // Strings are copied whole, so separators and brackets inside them are not seen. A single
        // quote that opens no string falls through and is kept as an ordinary character.
        if (c == u'"' || (c == u'\'' && EvaluatorScan::quoteOpensString(text, i))) {
            const int end = EvaluatorScan::stringEnd(text, i);
            // An unclosed string takes the rest of the text.
            const int stop = end < 0 ? n - 1 : end;
            current += text.mid(i, stop - i + 1);
            i = stop;
            continue;
        }
        if (c == u'(' || c == u')') {
            paren += c == u'(' ? 1 : -1;
            current += c;
            continue;
        }
        if (c == u'[' || c == u']') {
            bracket += c == u'[' ? 1 : -1;
            current += c;
            continue;
        }
        if (c != u',' && c != u';' && c != u'\n') {
            current += c;
            continue;
        }
        // Inside brackets a separator belongs to the expression: `A=[1,2;3,4]` stays one
        // statement.
        if (paren != 0 || bracket != 0) {
            current += c;
            continue;
        }
        if (c == u'\n') {
            QString cut = current;
            const int comment = cut.indexOf(u'%');
            if (comment >= 0)
                cut.truncate(comment);
            cut = cut.trimmed();
            // A continued line drops its dots and comment and goes on in the same statement: `x =
            // 1 + ...` followed by `2` is read as one sum. The space keeps the two parts from
            // running together.
            if (cut.endsWith(QLatin1String("..."))) {
                current = cut.left(cut.lastIndexOf(QLatin1String("..."))).trimmed();
                if (!current.isEmpty() && !current.endsWith(u' '))
                    current += u' ';
                continue;
            }
            const QString code = lastCodeLine(current).toLower();
            // Only an opener whose line reaches the newline raises the depth. In `for k=1:3, x=k;
            // end` the comma cuts first, at depth 0, and evaluateMultipleStatements joins the
            // pieces later.
            if (startsWithKeyword(code, blockOpeners())) {
                ++block;
                current += c;
                continue;
            }
            // The end that brings the depth back to 0 closes the statement, so the next line
            // starts a new one. An end met at depth 0 is flushed too, as the closing piece for a
            // block that was cut at commas.
            if (isBlockEndLine(current)) {
                if (block > 0)
                    --block;
                current += c;
                if (block == 0)
                    flush(false);
                continue;
            }
            // At depth 0 this keeps a line such as `else` attached to the line after it.
            if (startsWithKeyword(code, middleWords())) {
                current += c;
                continue;
            }
        }
        if (block > 0) {
            current += c;
            continue;
        }
        // Only a semicolon suppresses output; a comma, a newline or the end of the text does not.
        flush(c == u';');
    }
    flush(false);
    return out;
}

bool NVRExpressionEvaluator::isControlFlowStatement(const QString& text) const
{
    static const QStringList openers = {
        QStringLiteral("for "), QStringLiteral("for("), QStringLiteral("while "),
        QStringLiteral("while("), QStringLiteral("if "), QStringLiteral("if("),
        QStringLiteral("switch "), QStringLiteral("switch("), QStringLiteral("try"),
        QStringLiteral("parfor "), QStringLiteral("parfor(")};
    const QString w = text.trimmed().toLower();
    for (const QString& o : openers) {
        if (w.startsWith(o))
            return true;
    }
    return false;
}

// Runs the statements in order and stops at the first failure. The result is that of the last
// statement not suppressed, or of the final one even if suppressed: `a=1; b=2;` gives the result
// of `b=2`. A suppressed for-loop leaves the earlier result in place.
Result NVRExpressionEvaluator::evaluateMultipleStatements(const QString& text)
{
    // A loop body comes through here on each general pass, so its split is kept by text.
    auto cached = m_splitCache.constFind(text);
    if (cached == m_splitCache.constEnd()) {
        QList<bool> flags;
        const QStringList list = splitStatements(text, flags);
        // The two caches have the same keys and must be filled and cleared together, or a split
        // would be found without its flags.
        if (m_splitCache.size() >= 1024) {
            m_splitCache.clear();
            m_suppressCache.clear();
        }
        m_splitCache.insert(text, list);
        m_suppressCache.insert(text, flags);
        cached = m_splitCache.constFind(text);
    }
    // These are copies, not references: a statement may be a loop that calls this method again and
    // inserts into or clears the caches, which would leave the iterator invalid.
    const QStringList statements = cached.value();
    const QList<bool> flags = m_suppressCache.value(text);
    if (statements.isEmpty())
        return makeResult(GeneralError, tr("No valid statements found"));

    Result last;
    last.status = Success;
    const int n = statements.size();
    for (int i = 0; i < n; ++i) {
        Result r;
        if (checkInterrupt(&r))
            return r;
        QString s = statements.at(i);
        bool f = flags.value(i);
        QString w = s.trimmed();
        bool ranLoop = false;
        // A block without a newline was cut at its commas. `for k=1:3, x=k; end` arrives as three
        // pieces; the depth goes 1, 1, 0, and they are joined with newlines into one statement
        // carrying the flag of `end`.
        if (isControlFlowStatement(w) && !w.contains(u'\n')) {
            int depth = 1;
            int j = i + 1;
            QString joined = s;
            bool joinedFlag = f;
            for (; j < n && depth > 0; ++j) {
                joined += u'\n' + statements.at(j);
                joinedFlag = flags.value(j);
                depth += blockDelta(statements.at(j), *this);
            }
            // i moves to the last piece used, so the pieces are not run again and the test for the
            // final statement still holds. If no end is found, s and i stay as they were.
            if (depth == 0) {
                s = joined;
                w = s.trimmed();
                f = joinedFlag;
                i = j - 1;
            }
        }
        if (isForText(w)) {
            qCDebug(lcEvaluator) << "[MULTI] Handling for-loop statement directly";
            // True means the loop was handled, even if it failed, with the outcome in r; false
            // sends the text on to evaluateStatement.
            if (tryEvaluateForLoop(s, r)) {
                ranLoop = true;
                if (r.status == Success && !f)
                    last = r;
            }
        }
        if (!ranLoop) {
            r = evaluateStatement(s);
            if (r.status == Success && (!f || i == n - 1))
                last = r;
        }
        if (r.status != Success) {
            r.errorMessage = tr("Error in statement %1: %2").arg(i + 1).arg(r.errorMessage);
            return r;
        }
    }
    return last;
}

Result NVRExpressionEvaluator::evaluateStatement(const QString& text)
{
    // One statement takes the same routes as a whole text, so ranges, struct
    // fields and the imaginary unit work inside a list as well.
    return evaluate(text);
}

// Reads `for k = 1:3` or `for (k = 1:3)` into the variable name and the range text. The outputs
// can be trusted only when it returns true.
bool NVRExpressionEvaluator::parseForLoopHeader(const QString& header, QString& variable,
                                                QString& range) const
{
    static const QRegularExpression re(QStringLiteral("^for\\s*\\(?\\s*([A-Za-z_]\\w*)\\s*=\\s*(.+)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(header.trimmed());
    if (!m.hasMatch())
        return false;
    variable = m.captured(1);
    range = m.captured(2).trimmed();
    // The greedy pattern leaves the header's closing bracket in the range, so it is removed only
    // if the header opened with one; `for k = 1:f(3)` keeps its own.
    if (header.trimmed().mid(3).trimmed().startsWith(u'(') && range.endsWith(u')'))
        range.chop(1);
    range = range.trimmed();
    if (!variable.isEmpty() && range.endsWith(u';')) {
        range.chop(1);
        range = range.trimmed();
    }
    if (!variable.isEmpty() && range.endsWith(u',')) {
        range.chop(1);
        range = range.trimmed();
    }
    return !variable.isEmpty() && !range.isEmpty();
}

// Turns the range into a matrix with one column per pass. On false, result holds the error and
// values must not be used.
bool NVRExpressionEvaluator::computeForLoopRange(const QString& rangeText, NVRMatrixDouble& values,
                                                 Result& result)
{
    QString r = rangeText.trimmed();
    if (r.endsWith(u';')) {
        r.chop(1);
        r = r.trimmed();
    }
    if (r.isEmpty()) {
        result = makeResult(GeneralError, tr("For-loop range is empty"));
        return false;
    }
    // The range is evaluated natively: variables and expressions work as
    // bounds, and the loop leaves "ans" alone.
    Result e = evaluate(r);
    if (e.status != Success) {
        result = e;
        return false;
    }
    if (e.value.metaType().id() == nvrMatrixDoubleTypeId()) {
        values = e.value.value<NVRMatrixDouble>();
    } else if (e.value.metaType().id() == QMetaType::QVariantList) {
        const QVariantList list = e.value.toList();
        // A list becomes one row; an empty list becomes 0 by 0, which gives no passes.
        values = NVRMatrixDouble(list.isEmpty() ? 0 : 1, list.size());
        for (int k = 0; k < list.size(); ++k) {
            bool ok = false;
            values(0, k) = list.at(k).toDouble(&ok);
            if (!ok) {
                result = makeResult(ArgumentError,
                                    tr("For-loop range contains unsupported values: %1").arg(rangeText));
                return false;
            }
        }
    } else {
        const std::optional<double> x = toOptionalDouble(e.value);
        // Text is refused by its type even where it would convert to a number.
        if (!x || e.valueType == StringType) {
            result = makeResult(ArgumentError, tr("Cannot evaluate for-loop range: %1").arg(rangeText));
            return false;
        }
        // A single number makes a loop of one pass.
        values = NVRMatrixDouble(1, 1, *x);
    }
    result = Result();
    result.status = Success;
    return true;
}

// Returns false, with result untouched, when the text is not a loop it can read: a single line, an
// unreadable header or no matching end. Once the range is evaluated it returns true, and result
// tells success or failure.
bool NVRExpressionEvaluator::tryEvaluateForLoop(const QString& text, Result& result)
{
    const QString o = text.trimmed();
    if (!o.startsWith(QLatin1String("for"), Qt::CaseInsensitive))
        return false;
    const QStringList lines = o.split(u'\n');
    if (lines.size() < 2)
        return false;
    QString variable;
    QString range;
    if (!parseForLoopHeader(lines.at(0).trimmed(), variable, range))
        return false;
    int depth = 0;
    int endLine = -1;
    static const QStringList openers = {QStringLiteral("for "), QStringLiteral("while "),
                                        QStringLiteral("if "), QStringLiteral("switch "),
                                        QStringLiteral("try "), QStringLiteral("parfor "),
                                        QStringLiteral("for("), QStringLiteral("while("),
                                        QStringLiteral("if("), QStringLiteral("switch(")};
    for (int k = 1; k < lines.size(); ++k) {
        QString w = lines.at(k).trimmed().toLower();
        if (w.isEmpty())
            continue;
        if (w.endsWith(u';') || w.endsWith(u','))
            w = w.left(w.size() - 1).trimmed();
        bool opens = w == QLatin1String("try");
        for (const QString& op : openers)
            opens = opens || w.startsWith(op);
        if (opens) {
            ++depth;
        } else if (w == QLatin1String("end") || w.startsWith(QLatin1String("end "))) {
            if (depth == 0) {
                endLine = k;
                break;
            }
            --depth;
        }
    }
    if (endLine < 0)
        return false;
    const QString body = lines.mid(1, endLine - 1).join(u'\n');
    const QString rest = lines.mid(endLine + 1).join(u'\n').trimmed();

    NVRMatrixDouble values;
    Result r;
    if (!computeForLoopRange(range, values, r)) {
        result = r;
        return true;
    }
    // Notifications of the loop are coalesced: the panel hears of each
    // changed variable once, when the loop ends.
    std::optional<WorkspaceStore::QuietScope> quiet;
    if (m_workspace)
        quiet.emplace(m_workspace);
    Result last;
    last.status = Success;
    const bool hasBody = !body.trimmed().isEmpty();
    const int rows = values.rows();
    const int passes = values.cols();
    // All passes but the last may run compiled; the last runs the general way
    // and gives the loop its result.
    // An empty body leaves only the loop variable at its last value.
    int first = hasBody ? 0 : std::max(0, passes - 1);
    if (hasBody && rows == 1 && passes > 1) {
        // Covers at most passes - 1 and returns the pass where the general loop below takes over;
        // a negative value ends the loop with result as it stands.
        first = runCompiledPasses(variable, body, values, passes - 1, &result);
        if (first < 0)
            return true;
    }
    for (int p = first; p < passes && rows > 0; ++p) {
        if (checkInterrupt(&result))
            return true;
        if (m_workspace) {
            // A one-row range gives plain numbers; otherwise each pass gets a whole column, so a 2
            // by 3 matrix makes three passes with 2 by 1 values.
            if (rows == 1) {
                m_workspace->addVariable(variable, DoubleType, NvrValue(values(0, p)), QString());
            } else {
                NVRMatrixDouble column(values.eigen().col(p).eval());
                m_workspace->addVariable(variable, MatrixType, NvrValue(std::move(column)), QString());
            }
        }
        if (hasBody) {
            r = evaluateMultipleStatements(body);
            if (r.status != Success) {
                r.errorMessage = tr("Error in for-loop iteration %1: %2").arg(p + 1).arg(r.errorMessage);
                result = r;
                return true;
            }
            last = r;
        }
    }
    // Ends the quiet scope before the text after the loop runs, so that text is not covered by it.
    // Early returns end it through the destructor.
    quiet.reset();
    if (hasBody && passes > 0 && rows > 0) {
        result = last;
    } else {
        result = Result();
        result.status = Success;
    }
    if (!rest.isEmpty()) {
        // What follows the loop's end runs last and replaces the loop's result only if it fails or
        // yields a value.
        Result after = evaluateMultipleStatements(rest);
        if (after.status != Success || after.value.isValid())
            result = after;
    }
    return true;
}
