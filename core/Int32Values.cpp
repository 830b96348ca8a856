#include "core/Int32Values.h"

#include "core/CompactText.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"

#include <QCoreApplication>

#include <cmath>

namespace {

const NVRMatrixDouble* matrixIn(const QVariant& v)
{
    if (v.userType() != nvrMatrixDoubleTypeId())
        return nullptr;
    return static_cast<const NVRMatrixDouble*>(v.constData());
}

bool isComplexValue(const QVariant& v)
{
    return v.userType() == nvrComplexTypeId() || isComplexMatrix(v);
}

} // namespace

bool Int32Values::isInt32(const QVariant& v)
{
    const NVRMatrixDouble* m = matrixIn(v);
    return m && m->isInt32();
}

double Int32Values::saturate(double x)
{
    if (std::isnan(x))
        return 0.0;
    const double r = std::round(x);
    if (r > kMax)
        return kMax;
    if (r < kMin)
        return kMin;
    // An integer has no negative zero.
    return r + 0.0;
}

void Int32Values::mark(NVRMatrixDouble* m)
{
    double* data = m->eigen().data();
    const long long n = m->numel();
    for (long long k = 0; k < n; ++k)
        data[k] = saturate(data[k]);
    m->setInt32(true);
}

QVariant Int32Values::fromMatrix(NVRMatrixDouble&& m)
{
    mark(&m);
    return QVariant::fromValue(std::move(m));
}

const QStringList& Int32Values::arithmeticOperators()
{
    static const QStringList ops{QStringLiteral("+"),  QStringLiteral("-"),   QStringLiteral("*"),
                                 QStringLiteral(".*"), QStringLiteral("/"),   QStringLiteral("./"),
                                 QStringLiteral("\\"), QStringLiteral(".\\"), QStringLiteral("^"),
                                 QStringLiteral(".^")};
    return ops;
}

bool Int32Values::takes(const QVariant& left, const QString& op, const QVariant& right)
{
    return (isInt32(left) || isInt32(right)) && arithmeticOperators().contains(op);
}

QString Int32Values::refusal(const QVariant& left, const QVariant& right)
{
    if (isComplexValue(left) || isComplexValue(right))
        return QCoreApplication::translate("Int32Values", "int32 values cannot be combined with complex values");
    return QString();
}

QVariant Int32Values::plain(const QVariant& v)
{
    const NVRMatrixDouble* m = matrixIn(v);
    if (!m || !m->isInt32())
        return v;
    if (m->numel() == 1 && !m->isNDArray())
        return QVariant((*m)(0, 0));
    NVRMatrixDouble copy(*m);
    copy.setInt32(false);
    return QVariant::fromValue(std::move(copy));
}

bool Int32Values::fromResult(const QVariant& result, QVariant* out, QString* error)
{
    if (const NVRMatrixDouble* m = matrixIn(result)) {
        *out = fromMatrix(NVRMatrixDouble(*m));
        return true;
    }
    bool ok = false;
    const double x = result.typeId() == QMetaType::Bool ? double(result.toBool()) : result.toDouble(&ok);
    if (isComplexValue(result) || CompactText::isText(result) || !(ok || result.typeId() == QMetaType::Bool)) {
        *error = QCoreApplication::translate("Int32Values", "The result has no int32 form: complex int32 values are not supported");
        return false;
    }
    *out = fromMatrix(NVRMatrixDouble(1, 1, x));
    return true;
}

QVariant Int32Values::negate(const QVariant& v)
{
    NVRMatrixDouble m(*matrixIn(v));
    m.eigen() = -m.eigen();
    return fromMatrix(std::move(m));
}
