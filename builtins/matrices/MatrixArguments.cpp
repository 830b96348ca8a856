/*
 * Reads evaluated values as integers, vectors or matrices, and checks that a matrix size can be
 * allocated. Each reader returns true with *out filled, or false with *failure set, so a caller
 * can return the failure directly. A value of the wrong kind gives ArgumentError with the caller's
 * message, an interrupted copy gives GeneralError, and a refused size gives ComputationError.
 */
#include "builtins/matrices/MatrixArguments.h"

#include "core/CompactText.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace {

// A vector's elements in order, a stretch at a time with a Ctrl+C poll
// between stretches: a long one is ~1 GB to copy.
bool copyVectorPolled(const NVRMatrixDouble& m, std::vector<double>* out, EvaluationResult* failure)
{
    constexpr long long kStretch = 1 << 18;
    const double* in = m.eigen().data();
    const long long n = static_cast<long long>(m.rows()) * m.cols();
    out->resize(std::size_t(n));
    for (long long begin = 0; begin < n; begin += kStretch) {
        // There is no poll before the first stretch, so a vector of up to 262144 elements is
        // copied without one; 600000 elements are polled twice.
        if (begin > 0 && InterruptPoll::requested()) {
            *failure = makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
            // *out already has its full length here, but only the earlier stretches are copied, so
            // it must not be used.
            return false;
        }
        const long long end = std::min(n, begin + kStretch);
        std::copy(in + begin, in + end, out->begin() + begin);
    }
    return true;
}

}  // namespace

bool MatrixArguments::readInteger(const EvaluationResult& r, int lo, int hi, const QString& message, int* out,
                                  EvaluationResult* failure)
{
    double x = 0.0;
    int n = 0;
    // Both bounds are allowed values. They are tested last, once isNearInteger has accepted x and
    // set n.
    if (!r.toDouble(&x) || !isNearInteger(x, &n, 0.0) || n < lo || n > hi) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    *out = n;
    return true;
}

bool MatrixArguments::readVector(const EvaluationResult& r, const QString& message, std::vector<double>* out,
                                 EvaluationResult* failure)
{
    const NVRMatrixDouble* m = r.valueType == MatrixType ? heldMatrix(r) : nullptr;
    if (m && (m->rows() == 1 || m->cols() == 1) && !m->isEmpty())
        return copyVectorPolled(*m, out, failure);
    QList<double> list;
    if (r.valueType == StringType || !r.toDoubleList(&list)) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    out->assign(list.begin(), list.end());
    return true;
}

bool MatrixArguments::readVector(const EvaluationResult& r, const QString& message, NVRMatrixDouble* out,
                                 EvaluationResult* failure)
{
    const NVRMatrixDouble* m = r.valueType == MatrixType ? heldMatrix(r) : nullptr;
    // Unlike the other overload, this one takes an empty matrix directly.
    if (m && (m->rows() == 1 || m->cols() == 1 || m->isEmpty())) {
        *out = *m;
        return true;
    }
    double x = 0.0;
    // A matrix that reaches this test has more than one row and column, so it is refused; of the
    // rest, only DoubleType and IntType values become 1 x 1.
    if (m || r.valueType == StringType || (r.valueType != DoubleType && r.valueType != IntType) || !r.toDouble(&x)) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    *out = NVRMatrixDouble(1, 1, x);
    return true;
}

bool MatrixArguments::toMatrix(const EvaluationResult& r, const QString& message, NVRMatrixDouble* out,
                               EvaluationResult* failure)
{
    if (r.value.metaType().id() == QMetaType::Bool) {
        *out = NVRMatrixDouble(1, 1, r.value.toBool() ? 1.0 : 0.0);
        return true;
    }
    if (r.valueType == StringType || CompactText::isText(r.value) || !r.toMatrixOrScalar(out)) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    return true;
}

QString MatrixArguments::sizeMessage()
{
    return QCoreApplication::translate("MatrixArguments", "矩阵尺寸过大，无法分配内存");
}

bool MatrixArguments::checkSize(double rows, double cols, EvaluationResult* failure)
{
    // The sizes arrive as doubles, so a huge product can be tested before the casts below, which
    // are undefined for values out of range. NaN fails the comparisons and is refused too.
    bool fits = rows >= 0 && cols >= 0 && rows <= kMaxElements && cols <= kMaxElements;
    // ensureAllocatable refuses by throwing, which is turned into a false return here.
    try {
        if (fits)
            NVRMatrixDouble::ensureAllocatable(static_cast<long long>(rows), static_cast<long long>(cols));
    } catch (const std::exception&) {
        fits = false;
    }
    if (!fits)
        *failure = makeResult(ComputationError, sizeMessage());
    return fits;
}
