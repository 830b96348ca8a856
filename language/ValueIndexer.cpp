/*
 * Transposes evaluator values and picks elements out of them by index. Index arguments go through
 * indexList, which turns them into zero-based positions or reports a failure to the shared status;
 * index then copies the chosen elements into a new matrix. Failure is returned as an invalid
 * QVariant. Real matrix results leave through fromMatrix, so a 1 x 1 outcome becomes a plain
 * double unless it is int32.
 */
#include "language/ValueIndexer.h"

#include "language/EvalStatus.h"
#include "core/ComplexArithmetic.h"
#include "core/NVRComplexMatrix.h"
#include "language/VisitorValues.h"

#include <QCoreApplication>

#include <cmath>

using namespace VisitorValues;

namespace {

QString badIndexText()
{
    return QCoreApplication::translate("ValueIndexer", "Array indices must be positive integers or logical values.");
}

} // namespace

QVariant ValueIndexer::transpose(const QVariant& value, bool conjugate)
{
    if (isComplexMatrix(value))
        return ComplexArithmetic::transpose(value, conjugate);
    if (const NVRMatrixDouble* m = matrixOf(value)) {
        NVRMatrixDouble t = m->transpose();
        // The int32 mark has to be set before fromMatrix, which reads it to decide whether a 1 x 1
        // result stays a matrix.
        t.setInt32(m->isInt32());
        return fromMatrix(std::move(t));
    }
    if (isComplex(value)) {
        const NVRComplex z = value.value<NVRComplex>();
        return conjugate ? QVariant::fromValue(NVRComplex{z.real, -z.imag}) : value;
    }
    // x is only there to satisfy realScalar: a real scalar is its own transpose and goes back with
    // its type unchanged.
    double x = 0;
    if (realScalar(value, x))
        return value;
    m_status.fail(QCoreApplication::translate("ValueIndexer", "Transpose is not supported for this value: %1").arg(textForm(value)));
    return QVariant();
}

bool ValueIndexer::indexList(const QVariant& arg, int extent, std::vector<int>& out)
{
    out.clear();
    if (isText(arg) && arg.toString() == QLatin1String(":")) {
        out.reserve(static_cast<size_t>(extent));
        for (int k = 0; k < extent; ++k)
            out.push_back(k);
        return true;
    }
    if (isBool(arg)) {
        // A logical scalar picks the first element or none.
        if (arg.toBool()) {
            if (extent < 1) {
                m_status.fail(QCoreApplication::translate("ValueIndexer", "Index exceeds matrix dimensions: 1 > %1").arg(extent));
                return false;
            }
            out.push_back(0);
        }
        return true;
    }
    std::vector<double> wanted;
    double x = 0;
    if (const NVRMatrixDouble* m = matrixOf(arg))
        wanted = m->toStdVector();
    else if (!isText(arg) && !isComplex(arg) && realScalar(arg, x))
        wanted.push_back(x);
    else {
        m_status.fail(badIndexText());
        return false;
    }
    out.reserve(wanted.size());
    for (double w : wanted) {
        // NaN, infinities, 0, negatives and fractions such as 2.5 all end here. An empty index
        // matrix skips the loop and succeeds with no positions.
        if (!std::isfinite(w) || w < 1 || std::floor(w) != w) {
            m_status.fail(badIndexText());
            return false;
        }
        // Comparing as double before the cast keeps a huge index such as 1e12 from overflowing
        // int.
        if (w > extent) {
            m_status.fail(QCoreApplication::translate("ValueIndexer", "Index exceeds matrix dimensions: %1 > %2").arg(w).arg(extent));
            return false;
        }
        out.push_back(static_cast<int>(w) - 1);
    }
    return true;
}

QVariant ValueIndexer::index(const QVariant& value, const QVariantList& args)
{
    if (args.isEmpty())
        return value;
    if (isComplexMatrix(value)) {
        // The real and imaginary parts are picked by the same index.
        const NVRComplexMatrix& c = *static_cast<const NVRComplexMatrix*>(value.constData());
        // Recursion handles each part as a real matrix. A bad index is reported by this first
        // call, so the imaginary part is not tried.
        const QVariant re = index(QVariant::fromValue(c.real()), args);
        if (!re.isValid())
            return QVariant();
        NVRComplexMatrix a;
        NVRComplexMatrix b;
        toComplexMatrix(re, &a);
        toComplexMatrix(index(QVariant::fromValue(c.imag()), args), &b);
        return complexValue(NVRComplexMatrix(a.real(), b.real()), true);
    }
    NVRMatrixDouble base;
    if (const NVRMatrixDouble* m = matrixOf(value)) {
        base = *m;
    } else {
        double x = 0;
        if (!isComplex(value) && !realScalar(value, x)) {
            m_status.fail(QCoreApplication::translate("ValueIndexer", "Indexing is not supported for this value: %1").arg(textForm(value)));
            return QVariant();
        }
        base = NVRMatrixDouble(1, 1, x);
    }

    Eigen::MatrixXd picked;
    if (args.size() == 1) {
        std::vector<int> idx;
        // A single argument counts through all elements, so a 2 x 3 base accepts 1 to 6.
        if (!indexList(args.front(), base.rows() * base.cols(), idx))
            return QVariant();
        const auto count = static_cast<Eigen::Index>(idx.size());
        // The shape follows a vector base, else the index (a column for ':').
        Eigen::Index rows = count, cols = 1;
        const NVRMatrixDouble* shape = matrixOf(args.front());
        if (isText(args.front())) {
            rows = count;
        } else if (base.rows() == 1 && (!shape || shape->rows() == 1 || shape->cols() == 1)) {
            rows = 1;
            cols = count;
        } else if (base.cols() == 1 && (!shape || shape->rows() == 1 || shape->cols() == 1)) {
            rows = count;
        } else if (shape) {
            rows = shape->rows();
            cols = shape->cols();
        }
        picked.resize(rows, cols);
        const double* data = std::as_const(base).eigen().data();
        for (Eigen::Index k = 0; k < count; ++k)
            picked(k) = data[idx[static_cast<size_t>(k)]];
    } else {
        // Dimensions past the second have extent 1 and are only checked: A(2,1,1) passes, while
        // A(2,1,2) fails with 2 > 1.
        for (int k = 2; k < args.size(); ++k) {
            std::vector<int> extra;
            if (!indexList(args.at(k), 1, extra))
                return QVariant();
        }
        std::vector<int> rowIdx, colIdx;
        if (!indexList(args.at(0), base.rows(), rowIdx) || !indexList(args.at(1), base.cols(), colIdx))
            return QVariant();
        picked.resize(static_cast<Eigen::Index>(rowIdx.size()), static_cast<Eigen::Index>(colIdx.size()));
        // Repeated positions are allowed and copy the same row or column again.
        for (size_t j = 0; j < colIdx.size(); ++j) {
            for (size_t i = 0; i < rowIdx.size(); ++i)
                picked(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)) = std::as_const(base)(rowIdx[i], colIdx[j]);
        }
    }
    if (isComplex(value) && picked.size() == 1)
        return value;
    NVRMatrixDouble out(std::move(picked));
    out.setInt32(base.isInt32());
    return fromMatrix(std::move(out));
}
