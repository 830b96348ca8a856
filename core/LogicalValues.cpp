/*
 * Recognises and builds logical values: a scalar is a bool typed BoolType, and a matrix gets its
 * logical mark before matrixResult takes it over.
 */
#include "core/LogicalValues.h"

#include "core/EvaluatorResults.h"
#include "core/NVRMatrixDouble.h"

bool LogicalValues::isLogical(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return true;
    // The type must match first, because constData is cast without any conversion.
    return v.userType() == nvrMatrixDoubleTypeId() && static_cast<const NVRMatrixDouble*>(v.constData())->isLogical();
}

EvaluationResult LogicalValues::scalar(bool b)
{
    EvaluationResult out;
    out.status = Success;
    out.setValue(QVariant(b));
    out.valueType = BoolType;
    return out;
}

EvaluationResult LogicalValues::matrix(NVRMatrixDouble&& m)
{
    m.setLogical(true);
    return matrixResult(std::move(m));
}
