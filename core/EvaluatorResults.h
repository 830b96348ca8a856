#pragma once
#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QVariant>

// Successful Results of the common shapes, shared by the evaluator's kernels
// and built-ins.
inline EvaluationResult matrixResult(NVRMatrixDouble&& m)
{
    EvaluationResult out;
    out.status = Success;
    out.setValue(QVariant::fromValue(std::move(m)));
    out.valueType = MatrixType;
    return out;
}

// `typed` false keeps only the QVariant (comparison results carry no typed value).
inline EvaluationResult doubleResult(double x, bool typed = true)
{
    EvaluationResult out;
    out.status = Success;
    if (typed)
        out.setValue(x);
    else
        out.value = x;
    out.valueType = DoubleType;
    return out;
}
