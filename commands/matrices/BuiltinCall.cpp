/*
 * Runs evaluator built-ins and binary operators on values that a command has already read. Each
 * operand is wrapped as an evaluation result, then handed to an evaluator or to the operator code.
 * Callers either take the raw result with its status, or go through matrix, which relies on
 * numericValue for the conversion and turns each kind of failure into an exception.
 */
#include "commands/matrices/BuiltinCall.h"

#include "core/BuiltinTable.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/TextOperators.h"
#include "core/CompactText.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"

#include <QCoreApplication>
#include <QStringList>

#include <stdexcept>

EvaluationResult BuiltinCall::call(const QString& name, const QVariantList& operands)
{
    // The evaluator takes a pointer to this store, so the store is declared first and is destroyed
    // last.
    WorkspaceStore store;
    NVRExpressionEvaluator evaluator(&store);
    CallArguments args;
    for (const QVariant& v : operands)
        args.append(valueResult(v));
    return evaluator.callWithValues(name, args);
}

EvaluationResult BuiltinCall::operation(const QString& op, const QVariant& left, const QVariant& right)
{
    return TextOperators::applyBinary(op, valueResult(left), valueResult(right));
}

bool BuiltinCall::numericValue(const EvaluationResult& r, NVRMatrixDouble* out)
{
    if (!r.isSuccess())
        return false;
    if (r.nvrValue.isMatrix()) {
        *out = r.nvrValue.toMatrix();
        return true;
    }
    if (r.nvrValue.isDouble()) {
        *out = NVRMatrixDouble(1, 1, r.nvrValue.toDouble());
        return true;
    }
    if (r.nvrValue.isLogical()) {
        *out = NVRMatrixDouble(1, 1, r.nvrValue.toBool() ? 1.0 : 0.0);
        return true;
    }
    // The typed value matched none of the kinds above, so the plain QVariant of the result is
    // tried next.
    if (VariantValues::toMatrix(r.value, out))
        return true;
    if (r.value.userType() == QMetaType::Bool) {
        *out = NVRMatrixDouble(1, 1, r.value.toBool() ? 1.0 : 0.0);
        return true;
    }
    bool ok = false;
    const double x = r.value.toDouble(&ok);
    // A text such as "12" converts to a double with ok set, so texts are ruled out explicitly and
    // do not count as numeric results.
    if (ok && !CompactText::isText(r.value)) {
        *out = NVRMatrixDouble(1, 1, x);
        return true;
    }
    return false;
}

NVRMatrixDouble BuiltinCall::matrix(const QString& name, const QVariantList& operands)
{
    const EvaluationResult r = call(name, operands);
    if (!r.isSuccess())
        throw std::runtime_error(r.errorMessage.toStdString());
    NVRMatrixDouble m;
    if (!numericValue(r, &m))
        throw std::runtime_error(QCoreApplication::translate("BuiltinCall", "%1 did not return a numeric result").arg(name).toStdString());
    return m;
}

bool BuiltinCall::exists(const QString& name)
{
    const QString lower = name.toLower();
    const BuiltinTable& table = BuiltinTable::instance();
    const BuiltinTable::Entry* entry = table.find(lower);
    // Both lookups use the lower-cased name. An entry that is found but not set does not count by
    // itself, though the fallback may still hold the name.
    return (entry && entry->isSet()) || table.findFallback(lower);
}
