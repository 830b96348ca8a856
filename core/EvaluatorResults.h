#pragma once
#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QVariant>

// Successful Results of the common shapes, shared by the evaluator's kernels
// and built-ins.
inline EvaluationResult matrixResult(NVRMatrixDouble&& m)
{
    // Each side holds the matrix once: no QVariant copied and read back.
    NvrValue typed(m);
    return EvaluationResult(QVariant::fromValue(std::move(m)), std::move(typed), MatrixType);
}

// Any value, typed by what it holds.
inline EvaluationResult valueResult(const QVariant& value)
{
    EvaluationResult out;
    out.status = Success;
    out.setValue(value);
    out.valueType = valueTypeOf(value);
    return out;
}

// `typed` false keeps only the QVariant (comparison results carry no typed value).
inline EvaluationResult doubleResult(double x, bool typed = true)
{
    return EvaluationResult(QVariant(x), typed ? NvrValue(x) : NvrValue(), DoubleType);
}

// The matrix a Result holds, in its QVariant or its typed value; null for
// any other value.
inline const NVRMatrixDouble* heldMatrix(const EvaluationResult& r)
{
    if (r.value.metaType().id() == nvrMatrixDoubleTypeId())
        return static_cast<const NVRMatrixDouble*>(r.value.constData());
    if (r.nvrValue.isMatrix())
        return &r.nvrValue.toMatrix();
    return nullptr;
}

// The number a Result's QVariant converts to; 0 when it converts to none.
inline double heldNumber(const EvaluationResult& r)
{
    bool ok = false;
    const double x = r.value.toDouble(&ok);
    return ok ? x : 0.0;
}
