#pragma once

#include "core/EvaluationResult.h"

#include <QString>
#include <QStringList>

#include <functional>

// The language's operators on values already evaluated: binary operators
// through the kernels (OperatorKernels, LogicalKernels), && and || with
// their right operand computed only when needed, ranges, unary signs and
// the transposes.
class TextOperators {
public:
    using Result = EvaluationResult;

    static bool isShortCircuit(const QString& op);
    static Result applyBinary(const QString& op, const Result& left, const Result& right);
    // How many elements start:step:stop has (0 when it is empty).
    static double rangeCount(double start, double step, double stop);
    static Result transposeResult(const Result& operand, bool conjugate);

    // && and ||: the right operand is computed only when the left one leaves
    // the answer open; each must be a logical scalar. The bounds of a range
    // come one at a time in order, each named by its text; `text` is the
    // whole range as written, judged by an ArgumentSizeLimit.
    using Operand = std::function<Result()>;
    static Result shortCircuit(const QString& op, const Operand& left, const Operand& right);
    static Result negation(const QString& op, const Result& operand);
    static Result sign(const QString& op, Result operand);
    static Result range(int bounds, const std::function<Result(int)>& bound,
                        const std::function<QString(int)>& boundText, const QString& text);

private:
    static Result applyFlat(const QString& op, const Result& left, const Result& right);
    static Result applyArithmetic(const QString& op, const Result& left, const Result& right);
    static Result applyInt32(const QString& op, const Result& left, const Result& right);
};
