#pragma once

#include "core/EvaluationResult.h"

#include <QString>
#include <QStringList>

#include <functional>

class NVRExpressionEvaluator;

// Operators of the text evaluator: evaluates the operand texts with the
// evaluator and applies the kernels (OperatorKernels, LogicalKernels),
// ranges, unary signs and the postfix transpose.
class TextOperators {
public:
    using Result = EvaluationResult;

    explicit TextOperators(NVRExpressionEvaluator& evaluator);

    Result evaluateBinary(const QString& op, const QString& leftText, const QString& rightText);
    // && and ||: the right operand is evaluated only when the left one
    // leaves the answer open; each must be a logical scalar.
    Result evaluateShortCircuit(const QString& op, const QString& leftText, const QString& rightText);
    static bool isShortCircuit(const QString& op);
    static Result applyBinary(const QString& op, const Result& left, const Result& right);
    Result evaluateArithmetic(const QString& text);
    Result evaluateComparison(const QString& text);
    Result evaluateLogicalExpression(const QString& text);
    Result evaluateUnaryLogical(const QString& text);
    Result evaluateUnaryMinus(const QString& op, const QString& operandText);
    // start:stop or start:step:stop.
    // text: the whole range as written, judged by an ArgumentSizeLimit.
    Result evaluateRange(const QStringList& parts, const QString& text);
    // How many elements start:step:stop has (0 when it is empty).
    static double rangeCount(double start, double step, double stop);
    static Result transposeResult(const Result& operand, bool conjugate);

    // The same operators on operands already read: an operand computed on
    // demand (the right side of && only when the left leaves it open), the
    // bounds of a range one at a time in order, each named by its text.
    using Operand = std::function<Result()>;
    static Result shortCircuit(const QString& op, const Operand& left, const Operand& right);
    static Result negation(const QString& op, const Result& operand);
    static Result sign(const QString& op, Result operand);
    static Result range(int bounds, const std::function<Result(int)>& bound,
                        const std::function<QString(int)>& boundText, const QString& text);
    // A text ending in a transpose quote; false leaves it to other routes.
    bool evaluatePostfixTranspose(const QString& text, Result& result);

private:
    static Result applyArithmetic(const QString& op, const Result& left, const Result& right);
    static Result applyInt32(const QString& op, const Result& left, const Result& right);

    NVRExpressionEvaluator& m_ev;
};
