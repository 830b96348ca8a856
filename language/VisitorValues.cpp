/*
 * Classifies and converts the QVariants that the evaluator passes around. The is... tests compare
 * the exact stored type and convert nothing, and the readers build on them, from realScalar
 * through asNumber to asComplex. fromMatrix and fromComplex go the other way and reduce a result
 * to a plain double where its form allows.
 */
#include "language/VisitorValues.h"

#include "core/CompactText.h"

namespace VisitorValues {

bool isDouble(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<double>();
}

bool isBool(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<bool>();
}

bool isMatrix(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<NVRMatrixDouble>();
}

bool isComplex(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<NVRComplex>();
}

bool isText(const QVariant& v)
{
    return CompactText::isText(v);
}

const NVRMatrixDouble* matrixOf(const QVariant& v)
{
    // The pointer leads into the variant's own storage, so it is valid only while that variant
    // lives unchanged.
    return isMatrix(v) ? static_cast<const NVRMatrixDouble*>(v.constData()) : nullptr;
}

bool realScalar(const QVariant& v, double& out)
{
    switch (v.metaType().id()) {
    case QMetaType::Double:
        out = v.toDouble();
        return true;
    case QMetaType::Bool:
        out = v.toBool() ? 1.0 : 0.0;
        return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
        // 64-bit integers beyond 2^53 may be rounded here.
        out = v.toDouble();
        return true;
    default:
        break;
    }
    if (const NVRMatrixDouble* m = matrixOf(v)) {
        if (m->rows() == 1 && m->cols() == 1) {
            out = (*m)(0, 0);
            return true;
        }
    }
    return false;
}

bool asNumber(const QVariant& value, double& out)
{
    // Matrices are refused before realScalar, which would accept a 1 x 1 one; asComplex inherits
    // this.
    if (!value.isValid() || isMatrix(value) || isComplex(value))
        return false;
    if (realScalar(value, out))
        return true;
    if (!isText(value))
        return false;
    bool ok = false;
    // Text such as " 3.5 " gives 3.5. Unreadable text returns false but still sets out to 0.
    out = value.toString().trimmed().toDouble(&ok);
    return ok;
}

bool asComplex(const QVariant& value, NVRComplex& out)
{
    if (isComplex(value)) {
        out = value.value<NVRComplex>();
        return true;
    }
    double x = 0;
    if (!asNumber(value, x))
        return false;
    out = NVRComplex{x, 0.0};
    return true;
}

bool isTrue(const QVariant& value)
{
    if (isBool(value))
        return value.toBool();
    if (isDouble(value))
        return value.toDouble() != 0.0;
    if (const NVRMatrixDouble* m = matrixOf(value)) {
        // all() is true for an empty array, so without this test an empty matrix would count as
        // true.
        if (m->isEmpty())
            return false;
        return (m->eigen().array() != 0.0).all();
    }
    if (isComplex(value) || !value.isValid())
        return false;
    bool ok = false;
    // A compact text reads as a number the way the same QString would.
    const double x = CompactText::of(value) ? QVariant(value.toString()).toDouble(&ok) : value.toDouble(&ok);
    // Text that is no number is false, and so is "0".
    return ok && x != 0.0;
}

QVariant fromMatrix(NVRMatrixDouble m)
{
    // An int32 value keeps the matrix form that carries its class.
    if (m.rows() == 1 && m.cols() == 1 && !m.isInt32())
        return m(0, 0);
    return QVariant::fromValue(std::move(m));
}

QVariant fromComplex(double re, double im)
{
    // A zero imaginary part, -0.0 included, gives a plain double: (3, 0) becomes 3.0. A NaN part
    // fails the test and stays complex.
    if (im == 0.0)
        return re;
    return QVariant::fromValue(NVRComplex{re, im});
}

QString textForm(const QVariant& v)
{
    if (isMatrix(v) || isComplex(v) || !v.isValid())
        return QString();
    if (isBool(v))
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return v.toString();
}

} // namespace VisitorValues
