#pragma once

#include <vector>

#include "language/EvalNode.h"

#include "core/ColonRange.h"
#include "core/NVRMatrixDouble.h"

#include <QVariant>
#include <QVariantList>

class EvalStatus;
class FunctionCallEvaluator;
class OperatorEvaluator;
class ValueIndexer;
class VariableSlots;

// Evaluates the lowered tree: statement lists, assignments, for, while and
// if, names, postfix chains (calls, indexing, transposes), matrix literals
// and ranges. Operators, functions and indexing are left to their own
// evaluators; errors go to the run's status.
class TreeEvaluator
{
public:
    // Elements a range may hold when it is built as a value.
    static constexpr double kMaxRangeElements = ColonRange::kMaxCount;
    // Iterations of one `for` loop over a range.
    static constexpr double kMaxLoopIterations = 1e9;

    struct Parts
    {
        EvalStatus& status;
        VariableSlots& variables;
        OperatorEvaluator& operators;
        FunctionCallEvaluator& functions;
        ValueIndexer& indexer;
    };

    explicit TreeEvaluator(const Parts& parts) : m_parts(parts) {}

    QVariant eval(const EvalNode& node);

private:
    QVariant evalStatementList(const EvalNode& node);
    QVariant evalAssign(const EvalNode& node);
    QVariant evalFor(const EvalNode& node);
    QVariant forOverRange(const EvalNode& node);
    QVariant forOverValue(const EvalNode& node, const QVariant& value);
    bool runForBody(const EvalNode& node, const QVariant& element);
    QVariant evalWhile(const EvalNode& node);
    QVariant evalIf(const EvalNode& node);
    QVariant evalChain(const EvalNode& node);
    // && and ||: the right operand is evaluated only when the left one
    // leaves the answer open.
    QVariant shortCircuit(EvalOp op, const QVariant& left, const EvalNode& right);
    // The truth of an if or while condition; a NaN in it fails the statement.
    bool conditionHolds(const EvalNode& node);
    QVariant evalName(const EvalNode& node);
    bool lookupName(const EvalNode& node, QVariant& out);
    QVariant evalPostfix(const EvalNode& node);
    QVariantList evalArguments(const EvalNode::Step& step);
    QVariant applyStep(const QVariant& value, const EvalNode::Step& step, const QVariantList& args);
    QVariant evalMatrixLiteral(const EvalNode& node);
    // The evaluated elements of a literal joined into rows and the rows
    // stacked; Matrix is real or complex.
    template <class Matrix>
    bool assemble(const EvalNode& node, const std::vector<QVariant>& elements, Matrix* out);
    QVariant evalRange(const EvalNode& node);
    bool rangeBounds(const EvalNode& node, double& start, double& step, double& end);
    static double rangeCount(double start, double step, double end);
    static double rangeElement(double start, double step, double end, long long k, long long count);
    void fail(const QString& text);

    Parts m_parts;
};
