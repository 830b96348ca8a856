#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class CompiledLoopRunner;
class NVRExpressionEvaluator;

// Runs statement lists and for loops: each statement through the evaluator,
// stopping at the first failure or an interrupt; loop passes of plain scalar
// arithmetic through the compiled way.
class StatementRunner {
public:
    using Result = EvaluationResult;

    explicit StatementRunner(NVRExpressionEvaluator& evaluator);
    ~StatementRunner();
    StatementRunner(const StatementRunner&) = delete;
    StatementRunner& operator=(const StatementRunner&) = delete;

    Result evaluateMultipleStatements(const QString& text);
    // False when the text is no complete for block (left to other routes);
    // true with the loop's result or error otherwise.
    bool tryEvaluateForLoop(const QString& text, Result& result);
    // The loop runs over the columns of the value.
    bool computeForLoopRange(const QString& rangeText, NVRMatrixDouble& values, Result& result);

private:
    NVRExpressionEvaluator& m_ev;
    std::unique_ptr<CompiledLoopRunner> m_compiled;
    QHash<QString, QStringList> m_splitCache;
    QHash<QString, QList<bool>> m_suppressCache;
};
