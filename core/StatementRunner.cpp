/*
 * Runs a text of several statements in order, and the for loops among them.
 * evaluateMultipleStatements splits the text, joins blocks that were cut at commas together again,
 * sends for blocks to tryEvaluateForLoop and hands other statements to the evaluator. The loop
 * finds its end line, has its range evaluated to a matrix, offers scalar passes to the compiled
 * runner and runs what remains by calling evaluateMultipleStatements on its body, so nested loops
 * recurse through both methods. The first failure ends the run, with its position put before the
 * message.
 */
#include "core/StatementRunner.h"
#include "base/LogCategories.h"

#include "core/CompiledLoopRunner.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/StatementSplitter.h"
#include "core/WorkspaceStore.h"

#include <QLoggingCategory>

#include <optional>

using Result = EvaluationResult;

namespace {

bool isForText(const QString& w)
{
    return w.startsWith(QLatin1String("for ")) || w.startsWith(QLatin1String("for("));
}

}  // namespace

StatementRunner::StatementRunner(NVRExpressionEvaluator& evaluator)
    : m_ev(evaluator), m_compiled(std::make_unique<CompiledLoopRunner>(evaluator))
{
}

StatementRunner::~StatementRunner() = default;

Result StatementRunner::evaluateMultipleStatements(const QString& text)
{
    // A loop body comes here as the same text on each pass, so it is split once and then found in
    // the cache.
    auto cached = m_splitCache.constFind(text);
    if (cached == m_splitCache.constEnd()) {
        QList<bool> flags;
        const QStringList list = StatementSplitter::splitStatements(text, flags);
        // Both caches share their keys and are emptied together, so a cached list cannot lose its
        // flags.
        if (m_splitCache.size() >= 1024) {
            m_splitCache.clear();
            m_suppressCache.clear();
        }
        m_splitCache.insert(text, list);
        m_suppressCache.insert(text, flags);
        cached = m_splitCache.constFind(text);
    }
    // Taken as copies, since a nested call made by a statement may insert into the caches or clear
    // them and leave the iterator invalid.
    const QStringList statements = cached.value();
    const QList<bool> flags = m_suppressCache.value(text);
    if (statements.isEmpty())
        return makeResult(GeneralError, NVRExpressionEvaluator::tr("No valid statements found"));

    Result last;
    last.status = Success;
    const int n = statements.size();
    for (int i = 0; i < n; ++i) {
        Result r;
        // Before the first statement a loop has polled already, before it
        // took the pass's value: a stop here would leave that value for a
        // pass that never ran.
        if (i > 0 && m_ev.checkInterrupt(&r))
            return r;
        QString s = statements.at(i);
        bool f = flags.value(i);
        QString w = s.trimmed();
        bool ranLoop = false;
        // A loop written on one line arrives in pieces: "for k=1:3, x=k; end" is split into three.
        // They are joined by line breaks until the depth returns to 0, giving the form
        // tryEvaluateForLoop expects.
        if (StatementSplitter::isControlFlowStatement(w) && !w.contains(u'\n')) {
            int depth = 1;
            int j = i + 1;
            QString joined = s;
            bool joinedFlag = f;
            for (; j < n && depth > 0; ++j) {
                joined += u'\n' + statements.at(j);
                joinedFlag = flags.value(j);
                depth += StatementSplitter::blockDelta(statements.at(j));
            }
            // If no end turns up, s stays the single piece. Otherwise the flag of the closing
            // piece counts for the block, and i moves to that piece, whose number an error then
            // shows.
            if (depth == 0) {
                s = joined;
                w = s.trimmed();
                f = joinedFlag;
                i = j - 1;
            }
        }
        if (isForText(w)) {
            qCDebug(lcCore) << "[MULTI] Handling for-loop statement directly";
            if (tryEvaluateForLoop(s, r)) {
                ranLoop = true;
                if (r.status == Success && !f)
                    last = r;
            }
        }
        if (!ranLoop) {
            r = m_ev.evaluate(s);
            // The final statement keeps its result even when suppressed: "a=1; b=2;" returns that
            // of b=2.
            if (r.status == Success && (!f || i == n - 1))
                last = r;
        }
        if (r.status != Success) {
            // Nested levels each put their position in front, as in Error in statement 2: Error in
            // for-loop iteration 3: Error in statement 1.
            r.errorMessage = NVRExpressionEvaluator::tr("Error in statement %1: %2").arg(i + 1).arg(r.errorMessage);
            return r;
        }
    }
    return last;
}

bool StatementRunner::computeForLoopRange(const QString& rangeText, NVRMatrixDouble& values, Result& result)
{
    QString r = rangeText.trimmed();
    if (r.endsWith(u';')) {
        r.chop(1);
        r = r.trimmed();
    }
    if (r.isEmpty()) {
        result = makeResult(GeneralError, NVRExpressionEvaluator::tr("For-loop range is empty"));
        return false;
    }
    // The range is evaluated natively: variables and expressions work as
    // bounds, and the loop leaves "ans" alone.
    Result e = m_ev.evaluate(r);
    if (e.status != Success) {
        result = e;
        return false;
    }
    if (e.value.metaType().id() == nvrMatrixDoubleTypeId()) {
        values = e.value.value<NVRMatrixDouble>();
    } else if (e.value.metaType().id() == QMetaType::QVariantList) {
        // A list becomes one row, one pass per entry; an empty list becomes 0x0 and gives no pass.
        const QVariantList list = e.value.toList();
        values = NVRMatrixDouble(list.isEmpty() ? 0 : 1, list.size());
        for (int k = 0; k < list.size(); ++k) {
            bool ok = false;
            values(0, k) = list.at(k).toDouble(&ok);
            if (!ok) {
                result = makeResult(ArgumentError,
                                    NVRExpressionEvaluator::tr("For-loop range contains unsupported values: %1").arg(rangeText));
                return false;
            }
        }
    } else {
        const std::optional<double> x = toOptionalDouble(e.value);
        if (!x || e.valueType == StringType) {
            result = makeResult(ArgumentError, NVRExpressionEvaluator::tr("Cannot evaluate for-loop range: %1").arg(rangeText));
            return false;
        }
        values = NVRMatrixDouble(1, 1, *x);
    }
    result = Result();
    result.status = Success;
    return true;
}

bool StatementRunner::tryEvaluateForLoop(const QString& text, Result& result)
{
    const QString o = text.trimmed();
    if (!o.startsWith(QLatin1String("for")))
        return false;
    const QStringList lines = o.split(u'\n');
    if (lines.size() < 2)
        return false;
    QString variable;
    QString range;
    if (!StatementSplitter::parseForLoopHeader(lines.at(0).trimmed(), variable, range))
        return false;
    // Depth counts blocks opened after the header, so the first end met at depth 0 closes this
    // loop.
    int depth = 0;
    int endLine = -1;
    static const QStringList openers = {QStringLiteral("for "), QStringLiteral("while "),
                                        QStringLiteral("if "), QStringLiteral("switch "),
                                        QStringLiteral("try "), QStringLiteral("parfor "),
                                        QStringLiteral("for("), QStringLiteral("while("),
                                        QStringLiteral("if("), QStringLiteral("switch(")};
    for (int k = 1; k < lines.size(); ++k) {
        QString w = lines.at(k).trimmed();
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
    // False here leaves an unclosed loop to the caller; an error found later returns true, as the
    // text is then known to be a loop.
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
    if (m_ev.workspace())
        quiet.emplace(m_ev.workspace());
    Result last;
    last.status = Success;
    const bool hasBody = !body.trimmed().isEmpty();
    const int rows = values.rows();
    const int passes = values.cols();
    // All passes but the last may run compiled; the last runs the general way
    // and gives the loop its result.
    // An empty body leaves only the loop variable at its last value.
    int first = hasBody ? 0 : std::max(0, passes - 1);
    // For 1:5 the runner is offered 4 passes and returns the index of the first one left to run
    // here; a negative index means the loop is over and result is already set.
    if (hasBody && rows == 1 && passes > 1) {
        first = m_compiled->runCompiledPasses(variable, body, values, passes - 1, &result);
        if (first < 0)
            return true;
    }
    // A value with columns but no rows runs no pass.
    for (int p = first; p < passes && rows > 0; ++p) {
        if (m_ev.checkInterrupt(&result))
            return true;
        if (m_ev.workspace()) {
            if (rows == 1) {
                m_ev.workspace()->addVariable(variable, DoubleType, NvrValue(values(0, p)), QString());
            } else {
                // For [1 2; 3 4] the first pass sets the variable to the column [1; 3], copied out
                // by eval.
                NVRMatrixDouble column(std::as_const(values).eigen().col(p).eval());
                m_ev.workspace()->addVariable(variable, MatrixType, NvrValue(std::move(column)), QString());
            }
        }
        if (hasBody) {
            r = evaluateMultipleStatements(body);
            if (r.status != Success) {
                r.errorMessage = NVRExpressionEvaluator::tr("Error in for-loop iteration %1: %2").arg(p + 1).arg(r.errorMessage);
                result = r;
                return true;
            }
            last = r;
        }
    }
    // Ends the quiet scope before the statements after the loop run; the early returns above end
    // it through the optional's destructor.
    quiet.reset();
    if (hasBody && passes > 0 && rows > 0) {
        result = last;
    } else {
        result = Result();
        result.status = Success;
    }
    if (!rest.isEmpty()) {
        Result after = evaluateMultipleStatements(rest);
        // Text after the end replaces the loop's result when it fails or has a value; otherwise
        // the loop's result stands.
        if (after.status != Success || after.value.isValid())
            result = after;
    }
    return true;
}
