#include "core/Int32Values.h"

#include "core/CompactText.h"
#include "core/Int32Kernels.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/ParallelElements.h"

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

// Elements from which an element-wise loop runs over the cores, as the
// double operators do: the loop is bound by memory, which one core alone
// does not saturate.
constexpr long long kInParallelFrom = 1 << 18;
constexpr long long kBlock = 1 << 16;
// Elements of a result from which it is written past the caches.
constexpr long long kStreamFrom = 1 << 19;

using Operand = Int32Kernels::Operand;
using Op = Int32Kernels::Op;

// An operand of the one-pass route: a real matrix (its elements) or a
// real scalar (a number, or a 1 x 1 matrix).
struct Side {
    Operand operand;
    long long rows = 0;
    long long cols = 0;
    bool isScalar() const { return operand.isScalar(); }
};

bool readSide(const QVariant& v, Side* side)
{
    if (v.typeId() == QMetaType::Double) {
        side->operand.scalar = v.toDouble();
        return true;
    }
    const NVRMatrixDouble* m = matrixIn(v);
    if (!m || m->isNDArray() || m->numel() == 0)
        return false;
    if (m->numel() == 1) {
        side->operand.scalar = m->eigen()(0, 0);
        return true;
    }
    side->operand.data = m->eigen().data();
    side->rows = m->rows();
    side->cols = m->cols();
    return true;
}

bool opOf(const QString& op, bool leftScalar, bool rightScalar, Op* out)
{
    if (op == QLatin1String("+"))
        *out = Op::Add;
    else if (op == QLatin1String("-"))
        *out = Op::Sub;
    else if (op == QLatin1String(".*") || (op == QLatin1String("*") && (leftScalar || rightScalar)))
        *out = Op::Mul;
    else if (op == QLatin1String("./") || (op == QLatin1String("/") && rightScalar))
        *out = Op::Div;
    else
        return false;
    return true;
}

// The int32 result of `a op b` over the cores, Ctrl+C polled between
// blocks: a stopped statement leaves no half-written value behind.
QVariant worked(Op op, const Side& a, const Side& b)
{
    const Side& shape = a.isScalar() ? b : a;
    NVRMatrixDouble::ensureAllocatable(shape.rows, shape.cols);
    // Every element is written: the result starts unfilled.
    Eigen::MatrixXd values(shape.rows, shape.cols);
    double* data = values.data();
    const bool stream = values.size() >= kStreamFrom;
    ParallelElements::run(values.size(), kInParallelFrom, kBlock, [&](long long begin, long long end) {
        Int32Kernels::apply(op, a.operand, b.operand, data, begin, end, stream);
    });
    NVRMatrixDouble result(std::move(values));
    result.setInt32(true);
    return QVariant::fromValue(std::move(result));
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

void Int32Values::saturateMany(double* data, long long n)
{
    // In place, so it runs to its end whatever Ctrl+C asks (the statement
    // stops after it): a value is never left half converted.
    ParallelElements::runWhole(n, kInParallelFrom, kBlock, [data](long long begin, long long end) {
        Int32Kernels::convert(data + begin, data + begin, end - begin);
    });
}

void Int32Values::mark(NVRMatrixDouble* m)
{
    saturateMany(m->eigen().data(), m->numel());
    m->setInt32(true);
}

bool Int32Values::elementwise(const QVariant& left, const QString& op, const QVariant& right, QVariant* out)
{
    if (!isInt32(left) && !isInt32(right))
        return false;
    Side a, b;
    if (!readSide(left, &a) || !readSide(right, &b) || (a.isScalar() && b.isScalar()))
        return false;
    if (!a.isScalar() && !b.isScalar() && (a.rows != b.rows || a.cols != b.cols))
        return false;
    Op kernel = Op::Add;
    if (!opOf(op, a.isScalar(), b.isScalar(), &kernel))
        return false;
    *out = worked(kernel, a, b);
    return true;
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

bool Int32Values::fromResult(QVariant&& result, QVariant* out, QString* error)
{
    const NVRMatrixDouble* m = matrixIn(result);
    if (!m)
        return fromResult(static_cast<const QVariant&>(result), out, error);
    // The matrix shares its storage: once the result lets go, the copy
    // holds it alone and is written where it lies.
    NVRMatrixDouble values(*m);
    result = QVariant();
    *out = fromMatrix(std::move(values));
    return true;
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
    // 0 - x in one pass: -intmin is held to intmax, -0 is 0.
    const NVRMatrixDouble& m = *matrixIn(v);
    NVRMatrixDouble::ensureAllocatable(m.rows(), m.cols());
    NVRMatrixDouble out{Eigen::MatrixXd(m.rows(), m.cols())};
    if (m.isNDArray())
        out.setShape(m.shape());
    const Operand zero;
    Operand values;
    values.data = m.eigen().data();
    double* data = out.eigen().data();
    ParallelElements::run(m.numel(), kInParallelFrom, kBlock, [&](long long begin, long long end) {
        Int32Kernels::apply(Op::Sub, zero, values, data, begin, end);
    });
    out.setInt32(true);
    return QVariant::fromValue(std::move(out));
}
