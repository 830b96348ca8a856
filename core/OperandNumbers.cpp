/*
 * Reads an operand as one number, asking its typed value first and then its QVariant by type id.
 * The complex read falls back on the real one with a zero imaginary part. When a read returns
 * false, the output argument is left as it was.
 */
#include "core/OperandNumbers.h"

#include "core/VariantValues.h"

bool OperandNumbers::toDouble(const EvaluationResult& result, double& x)
{
    if (result.nvrValue.isDouble()) {
        x = result.nvrValue.toDouble();
        return true;
    }
    if (result.nvrValue.isLogical()) {
        x = result.nvrValue.toBool() ? 1.0 : 0.0;
        return true;
    }
    const int id = result.value.metaType().id();
    if (id == QMetaType::Bool) {
        x = result.value.toBool() ? 1.0 : 0.0;
        return true;
    }
    // Exact ids keep out a text such as "3", which QVariant itself could convert. Integers beyond
    // 2^53 may be rounded.
    if (id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::Double
        || id == QMetaType::Float || id == QMetaType::UInt || id == QMetaType::ULongLong) {
        x = result.value.toDouble();
        return true;
    }
    return false;
}

bool OperandNumbers::toComplex(const EvaluationResult& result, NVRComplex& z)
{
    if (result.nvrValue.isComplex()) {
        z = result.nvrValue.toComplex();
        return true;
    }
    if (result.value.metaType().id() == nvrComplexTypeId()) {
        z = result.value.value<NVRComplex>();
        return true;
    }
    double x = 0.0;
    if (toDouble(result, x)) {
        z = NVRComplex{x, 0.0};
        return true;
    }
    return false;
}
