#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

class EvalStatus;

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

private:
    QVariant callElementwise(const QString& name, const QVariant& arg, bool& handled);
    QVariant callAtan2d(const QVariantList& args);
    QVariant callConstructor(const QString& name, const QVariantList& args, bool& handled);
    QVariant callReduction(const QString& name, const QVariant& arg, bool& handled);
    bool sizeArguments(const QString& name, const QVariantList& args, int& rows, int& cols);

    EvalStatus& m_status;
};
