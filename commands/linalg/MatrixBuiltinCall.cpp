/*
 * Bridges matrices held in C++ and the evaluator, which takes function arguments as text. run
 * stores each matrix under a generated name in a temporary workspace and passes the names. value
 * and output turn the result back into a matrix, and both go through require first, so a failed
 * result becomes an exception there.
 */
#include "commands/linalg/MatrixBuiltinCall.h"

#include "core/EvaluatorResults.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <stdexcept>
#include <QCoreApplication>

namespace {

// The typed value wins, then a matrix held in the QVariant, and last a plain number, so 3 becomes
// a 1 x 1 matrix. Anything else throws.
NVRMatrixDouble asMatrix(const QVariant& value, const NvrValue& typed)
{
    if (typed.isMatrix())
        return typed.toMatrix();
    if (value.userType() == nvrMatrixDoubleTypeId())
        return value.value<NVRMatrixDouble>();
    bool ok = false;
    const double x = value.toDouble(&ok);
    if (!ok)
        throw std::runtime_error(QCoreApplication::translate("MatrixBuiltinCall", "result is not numeric").toStdString());
    return NVRMatrixDouble(1, 1, x);
}

} // namespace

EvaluationResult MatrixBuiltinCall::run(const QString& name, const QList<NVRMatrixDouble>& matrices,
                                        const QStringList& options)
{
    WorkspaceStore store;
    QList<QString> args;
    for (int i = 0; i < matrices.size(); ++i) {
        // Hides the parameter inside the loop only: the matrices become nvr_arg1, nvr_arg2 and so
        // on, while evaluateFunction below gets the built-in's name.
        const QString name = QStringLiteral("nvr_arg%1").arg(i + 1);
        store.setVariable(name, MatrixType, QVariant::fromValue(matrices.at(i)), QString());
        args << name;
    }
    args << options;
    NVRExpressionEvaluator evaluator(&store);
    return evaluator.evaluateFunction(name, args);
}

void MatrixBuiltinCall::require(const EvaluationResult& result)
{
    if (!result.isSuccess())
        throw std::runtime_error(result.errorMessage.toStdString());
}

NVRMatrixDouble MatrixBuiltinCall::value(const EvaluationResult& result)
{
    require(result);
    return asMatrix(result.value, result.nvrValue);
}

NVRMatrixDouble MatrixBuiltinCall::output(const EvaluationResult& result, int index)
{
    require(result);
    if (index < 0 || index >= result.values.size())
        throw std::runtime_error(QCoreApplication::translate("MatrixBuiltinCall", "missing output").toStdString());
    // nvrValues may be shorter than values; asMatrix can then fall back on the QVariant.
    const NvrValue typed = index < result.nvrValues.size() ? result.nvrValues.at(index) : NvrValue();
    return asMatrix(result.values.at(index), typed);
}
