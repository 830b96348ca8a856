#pragma once

#include <QString>
#include <QVariant>
#include <QStringList>
#include <QVariantList>

#include <functional>

class EvalStatus;
struct EvaluationResult;
class NVRExpressionEvaluator;
class VariableSlots;

// The functions the tree evaluator calls by name: element-wise math (with
// complex results where the real function leaves its domain), atan2d, the
// sized constructors ones, zeros, rand and eye, inv and det, and the
// reductions sum, prod, mean, median, std and var.
class FunctionCallEvaluator
{
public:
    explicit FunctionCallEvaluator(EvalStatus& status) : m_status(status) {}

    // An unknown name, or arguments a function does not take, fail with
    // "Unknown function".
    QVariant call(const QString& name, const QVariantList& arguments);
    // Whether the table holds the name (for some argument forms).
    static bool knows(const QString& name);
    // A name this table does not hold, asked of the built-in table with the
    // argument texts; the run's own variables are visible meanwhile.
    QVariant callBuiltin(const QString& name, const QStringList& argTexts, VariableSlots& variables);
    // A call of a function handle value with the argument texts.
    QVariant callHandle(const QVariant& handle, const QStringList& argTexts, VariableSlots& variables);

private:
    QVariant callElementwise(const QString& name, const QVariant& arg, bool& handled);
    QVariant callAtan2d(const QVariantList& args);
    QVariant callConstructor(const QString& name, const QVariantList& args, bool& handled);
    QVariant callReduction(const QString& name, const QVariant& arg, bool& handled);
    QVariant withTextEvaluator(VariableSlots& variables,
                               const std::function<EvaluationResult(NVRExpressionEvaluator&)>& call);
    bool sizeArguments(const QString& name, const QVariantList& args, int& rows, int& cols);

    EvalStatus& m_status;
};
