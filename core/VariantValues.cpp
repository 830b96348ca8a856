#include "core/VariantValues.h"

#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"

bool VariantValues::toMatrix(const QVariant& v, NVRMatrixDouble* out)
{
    if (v.userType() != nvrMatrixDoubleTypeId())
        return false;
    // A null out makes the call a pure type test.
    if (out)
        *out = v.value<NVRMatrixDouble>();
    return true;
}

bool VariantValues::toComplex(const QVariant& v, NVRComplex* out)
{
    if (v.userType() == nvrComplexTypeId()) {
        if (out)
            *out = v.value<NVRComplex>();
        return true;
    }
    // An int 3 gives {3.0, 0.0}; on failure out stays untouched.
    if (const auto x = toDouble(v)) {
        if (out)
            *out = NVRComplex{*x, 0.0};
        return true;
    }
    return false;
}

bool VariantValues::isInteger(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Short: case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

std::optional<double> VariantValues::toDouble(const QVariant& v)
{
    // 64-bit integers beyond 2^53 may be rounded.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float || v.typeId() == QMetaType::Bool
        || isInteger(v))
        return v.toDouble();
    return std::nullopt;
}
