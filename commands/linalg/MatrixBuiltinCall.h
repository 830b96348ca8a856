#pragma once
#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QList>
#include <QString>
#include <QStringList>

// Runs a built-in of the evaluator on matrices a command has already
// resolved, so the command and the function of the same name share one
// computation. The matrices reach the built-in as variables of a private
// workspace; option words follow them as written. The call goes through the
// name table's boundary, so a failing kernel is worded as the function's.
class MatrixBuiltinCall
{
public:
    static EvaluationResult run(const QString& name, const QList<NVRMatrixDouble>& matrices,
                                const QStringList& options = {});

    // The value a successful call shows, as a matrix (a number as 1 x 1);
    // a failed call throws std::runtime_error with the built-in's message.
    static NVRMatrixDouble value(const EvaluationResult& result);
    // Output `index` of a multi-output result.
    static NVRMatrixDouble output(const EvaluationResult& result, int index);
    // Throws std::runtime_error with the built-in's message unless it succeeded.
    static void require(const EvaluationResult& result);
};
