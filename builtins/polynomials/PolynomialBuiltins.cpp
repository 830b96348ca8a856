/*
 * Implements fitting, evaluation, division and trapezoid integration for vectors of coefficients
 * or sample points. Each builtin first validates its arguments through shared readers, which fill
 * a failure result that the caller returns unchanged in most cases, and then hands the arithmetic
 * to a numeric helper or does it in place. Coefficients run from the highest power down. Long
 * loops are split over parallel ranges or poll for interrupts as they go.
 */
#include "builtins/statistics/PairwiseSum.h"
#include "builtins/polynomials/PolynomialBuiltins.h"

#include "builtins/linalg/LinalgArguments.h"
#include "builtins/linalg/MatrixFunctionKernels.h"
#include "builtins/polynomials/PolynomialFit.h"
#include "builtins/polynomials/PolynomialRoutines.h"
#include "builtins/polynomials/TrapezoidRule.h"
#include "builtins/strings/TextValues.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"


#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <QCoreApplication>

using Result = PolynomialBuiltins::Result;

namespace {

QString tr(const char* text) { return QCoreApplication::translate("PolynomialBuiltins", text); }

// Coefficients or data points: a row, a column or a number; an empty row
// or column gives no element, a 0 x 0 matrix is no vector.
bool readVector(const Result& value, const QString& message, NVRMatrixDouble* out, Result* failure)
{
    if (!LinalgArguments::readMatrix(value, message, out, failure))
        return false;
    // A 0 x 0 matrix has neither side equal to 1 and is refused here, while 1 x 0 and 0 x 1 pass.
    if (out->rows() != 1 && out->cols() != 1) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    return true;
}

// The same as a copy of its elements.
bool readPoints(const Result& value, const QString& message, std::vector<double>* out, Result* failure)
{
    NVRMatrixDouble m;
    if (!readVector(value, message, &m, failure))
        return false;
    *out = m.toStdVector();
    return true;
}

// A polynomial's coefficients: a vector, or an empty value for the
// polynomial of no terms, which is zero everywhere.
bool readCoefficients(const Result& value, const QString& message, std::vector<double>* out, Result* failure)
{
    // Emptiness is tested before the vector check, because readVector would refuse a 0 x 0 value
    // that is valid here as the zero polynomial.
    NVRMatrixDouble m;
    if (!LinalgArguments::readMatrix(value, message, &m, failure))
        return false;
    if (m.numel() == 0) {
        out->clear();
        return true;
    }
    return readPoints(value, message, out, failure);
}

}  // namespace

Result PolynomialBuiltins::evaluatePolyfit(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 3)
        return makeResult(ArgumentError, QCoreApplication::translate("PolynomialBuiltins", "polyfit函数需要3个参数: polyfit(x, y, n)"));
    NVRMatrixDouble xm;
    NVRMatrixDouble ym;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), QCoreApplication::translate("PolynomialBuiltins", "x必须是向量"), &xm, &failure)
        || !LinalgArguments::readMatrix(args.value(1), QCoreApplication::translate("PolynomialBuiltins", "y必须是向量"), &ym, &failure))
        return failure;
    double degree = 0.0;
    int n = 0;
    const QString degreeText = QCoreApplication::translate("PolynomialBuiltins", "阶数n必须是非负整数");
    // An argument error is replaced by the message about the degree; a failure of another kind is
    // passed on as it is.
    if (!LinalgArguments::readScalar(args.value(2), degreeText, &degree, &failure))
        return failure.status == ArgumentError ? makeResult(ArgumentError, degreeText) : failure;
    // Zero tolerance: a degree such as 2.5 is an error and is not rounded.
    if (!isNearInteger(degree, &n, 0.0) || n < 0)
        return makeResult(ArgumentError, degreeText);
    if (xm.rows() != 1 && xm.cols() != 1)
        return makeResult(ArgumentError, QCoreApplication::translate("PolynomialBuiltins", "x必须是向量"));
    if (ym.rows() != 1 && ym.cols() != 1)
        return makeResult(ArgumentError, QCoreApplication::translate("PolynomialBuiltins", "y必须是向量"));
    // Only the element counts have to agree, so a row x can be fitted against a column y; both are
    // read below as plain runs of doubles.
    if (xm.numel() != ym.numel())
        return makeResult(ArgumentError, QCoreApplication::translate("PolynomialBuiltins", "x和y的长度必须相同"));
    // Degree n has n + 1 unknown coefficients and needs at least as many points: three points
    // allow degree 2 but not 3.
    if (n >= xm.numel())
        return makeResult(ArgumentError, QCoreApplication::translate("PolynomialBuiltins", "数据点数量必须大于多项式阶数"));
    Eigen::VectorXd p;
    const Eigen::MatrixXd& xs = std::as_const(xm).eigen();
    const Eigen::MatrixXd& ys = std::as_const(ym).eigen();
    const bool solved = PolynomialFit::solve(xs.data(), ys.data(), xm.numel(), n, &p);
    if (!solved)
        return makeResult(ComputationError, QCoreApplication::translate("PolynomialBuiltins", "数据点共线，无法拟合"));
    // The solver returns a column; the answer is its transpose, a row.
    return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(p.transpose())));
}

Result PolynomialBuiltins::evaluatePolyval(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("PolynomialBuiltins", "polyval函数需要2个参数: polyval(p, x)"));
    std::vector<double> p;
    Result failure;
    if (!readCoefficients(args.value(0), QCoreApplication::translate("PolynomialBuiltins", "多项式系数必须是向量"), &p, &failure))
        return failure;
    const Result& xr = args.value(1);
    // A matrix of points is evaluated element by element and the result keeps its shape; anything
    // else must convert to a single number below.
    if (const NVRMatrixDouble* x = heldMatrix(xr)) {
        const Eigen::MatrixXd& points = x->eigen();
        // Checks the size before the allocation that follows it.
        NVRMatrixDouble::ensureAllocatable(points.rows(), points.cols());
        Eigen::MatrixXd out(points.rows(), points.cols());
        const double* in = points.data();
        double* values = out.data();
        // Each range writes only its own elements and p is only read, so the ranges need no
        // locking.
        ParallelElements::run(points.size(), ParallelElements::kExpensiveFrom, [&](long long begin, long long end) {
            for (long long k = begin; k < end; ++k)
                values[k] = PolynomialRoutines::evaluate(p, in[k]);
        });
        return matrixResult(NVRMatrixDouble(std::move(out)));
    }
    double t = 0.0;
    if (!xr.toDouble(&t))
        return makeResult(ArgumentError, QCoreApplication::translate("PolynomialBuiltins", "x必须是数值"));
    return doubleResult(PolynomialRoutines::evaluate(p, t));
}

Result PolynomialBuiltins::evaluatePolyvalm(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, tr("polyvalm函数需要2个参数"));
    std::vector<double> p;
    NVRMatrixDouble a;
    Result failure;
    if (!readCoefficients(args.value(0), tr("polyvalm需要非空的多项式系数"), &p, &failure))
        return failure;
    if (!LinalgArguments::readMatrix(args.value(1), tr("polyvalm的第二个参数必须是矩阵"), &a, &failure))
        return failure;
    if (!a.isSquare())
        return makeResult(ArgumentError, tr("polyvalm要求矩阵为方阵"));
    const int n = a.rows();
    // Returned only after the arguments have been checked, so bad coefficients are still reported
    // for an empty matrix.
    if (n == 0)
        return matrixResult(NVRMatrixDouble());
    // A leading zero would cost a full matrix product and leave the zero result unchanged.
    PolynomialRoutines::trimLeadingZeros(p, 1e-12);
    // Starting from zero lets the loop treat each coefficient alike, and with no coefficients the
    // answer is the zero matrix. For 1, 2, 3 the result passes through I, then A + 2I, then A^2 +
    // 2A + 3I.
    Eigen::MatrixXd result = Eigen::MatrixXd::Zero(n, n);
    // Horner's rule: one matrix product per coefficient, each polling
    // Ctrl+C between its panels.
    for (double c : p) {
        Eigen::MatrixXd next = MatrixFunctionKernels::product(result, std::as_const(a).eigen());
        // Adding c to the diagonal adds c times the identity, the matrix form of a constant term.
        next.diagonal().array() += c;
        result = std::move(next);
    }
    return matrixResult(NVRMatrixDouble(std::move(result)));
}

// trapz(Y), trapz(X, Y), trapz(Y, dim) and trapz(X, Y, dim): of two
// arguments, a scalar after a non-scalar is the dimension. A vector goes
// the fast way below; a matrix is integrated along dim (by default its
// first dimension longer than one).
Result PolynomialBuiltins::evaluateTrapz(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() < 1 || args.size() > 3)
        return makeResult(ArgumentError, QCoreApplication::translate("PolynomialBuiltins", "trapz函数需要1-3个参数"));
    std::vector<NVRMatrixDouble> m(args.size());
    Result failure;
    const QString notNumbers = QCoreApplication::translate("PolynomialBuiltins", "y必须是向量");
    for (int i = 0; i < args.size(); ++i)
        if (!LinalgArguments::readMatrix(args.value(i), notNumbers, &m[std::size_t(i)], &failure))
            return failure;
    const auto isScalar = [](const NVRMatrixDouble& v) { return v.rows() == 1 && v.cols() == 1; };
    // Of two arguments, trapz(Y, 2) with a matrix Y means dimension 2. With two scalars the second
    // is not taken as a dimension: they are x and y.
    const bool dimGiven = args.size() == 3 || (args.size() == 2 && isScalar(m[1]) && !isScalar(m[0]));
    const bool xGiven = args.size() == 3 || (args.size() == 2 && !dimGiven);
    // y comes second only when x is given; without x, the empty matrix below stands for unit
    // spacing.
    const NVRMatrixDouble& y = m[xGiven ? 1 : 0];
    const NVRMatrixDouble x = xGiven ? m[0] : NVRMatrixDouble();
    const bool isVector = y.rows() == 1 || y.cols() == 1;
    // The short way needs y to be a vector, no explicit dimension, and x either absent or a vector
    // of more than a single element. A scalar x goes on to the general path and its spacing check.
    if (!dimGiven && isVector && (!xGiven || x.rows() == 1 || x.cols() == 1) && !(xGiven && isScalar(x)))
        return vectorTrapz(xGiven ? &x : nullptr, y);
    int dim = TrapezoidRule::firstLongDimension(y);
    if (dimGiven) {
        int d = 0;
        // The dimension is always the last argument, and must be an exact whole number from 1 up.
        if (!isScalar(m.back()) || !isNearInteger(m.back()(0, 0), &d, 0.0) || d < 1)
            return makeResult(ArgumentError, QCoreApplication::translate("PolynomialBuiltins", "维度参数必须是正整数"));
        // y is limited to two dimensions just below, so 3 can stand for every dimension beyond
        // them.
        dim = std::min(d, 3);
    }
    if (y.isNDArray())
        return makeResult(ArgumentError, notNumbers);
    // Must pass before integrating, since integrate is given x, y and dim without a further check
    // here.
    if (!TrapezoidRule::spacingFits(x, y, dim))
        return makeResult(ArgumentError, QCoreApplication::translate("PolynomialBuiltins", "x和y的长度必须相同"));
    NVRMatrixDouble q = TrapezoidRule::integrate(y, x, dim);
    // A 1 x 1 integral is returned as a plain number.
    return isScalar(q) ? doubleResult(q(0, 0)) : matrixResult(std::move(q));
}

// The integral of a row or column of points, spaced by x (by one when x
// is null), the trapezoids added pairwise as numpy adds them.
Result PolynomialBuiltins::vectorTrapz(const NVRMatrixDouble* xm, const NVRMatrixDouble& y)
{
    // Compares element counts only, so a row x goes with a column y. This comes before the
    // short-input exit, so a mismatch is an error even for a single point.
    if (xm && std::as_const(*xm).eigen().size() != std::as_const(y).eigen().size())
        return makeResult(ArgumentError, QCoreApplication::translate("PolynomialBuiltins", "x和y的长度必须相同"));
    // n points bound n - 1 trapezoids; an empty y gives -1, which the signed type can hold.
    const long long count = static_cast<long long>(std::as_const(y).eigen().size()) - 1;
    // One point or none spans no trapezoid: the integral is 0.
    if (count < 1)
        return doubleResult(0.0);
    // Without x the spacing is exactly 1: no points are built for it.
    const double* yp = std::as_const(y).eigen().data();
    // Null stands for unit spacing and is never read, because both branches below return early
    // without x.
    const double* xp = xm ? std::as_const(*xm).eigen().data() : nullptr;
    // For y = 1, 2, 4 the areas are 1.5 and 3, in total 4.5. With x = 0, 2, 3 the version below
    // gives 3 and 3, in total 6.
    const auto unitStep = [yp](long long i) { return (yp[i] + yp[i + 1]) * 0.5; };
    const auto step = [yp, xp](long long i) { return (yp[i] + yp[i + 1]) * 0.5 * (xp[i + 1] - xp[i]); };
#if defined(__SSE2__)
    // Two trapezoids at a time, each computed as above.
    const __m128d half = _mm_set1_pd(0.5);
    // Handles trapezoids i and i + 1 together and reads yp[i] to yp[i + 2], so i + 1 must stay
    // below count. The loads are unaligned because i and i + 1 cannot both fall on a 16-byte
    // boundary.
    const auto sides = [yp, half](long long i) {
        return _mm_mul_pd(_mm_add_pd(_mm_loadu_pd(yp + i), _mm_loadu_pd(yp + i + 1)), half);
    };
    if (!xm)
        return doubleResult(PairwiseSum::ofPairs(count, unitStep, sides));
    return doubleResult(PairwiseSum::ofPairs(count, step, [xp, sides](long long i) {
        // Multiplies in the same order as the scalar version, so that both round alike.
        return _mm_mul_pd(sides(i), _mm_sub_pd(_mm_loadu_pd(xp + i + 1), _mm_loadu_pd(xp + i)));
    }));
#else
    if (!xm)
        return doubleResult(PairwiseSum::of(count, unitStep));
    return doubleResult(PairwiseSum::of(count, step));
#endif
}

// [q, r] = deconv(b, a): b = conv(a, q) + r, r as long as b. The leading
// coefficient of a divides, so it must not be zero.
Result PolynomialBuiltins::evaluateDeconv(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, tr("deconv函数需要2个参数: deconv(b, a)"));
    NVRMatrixDouble bm;
    NVRMatrixDouble am;
    Result failure;
    const QString notVector = tr("多项式系数必须是向量");
    if (!readVector(args.value(0), notVector, &bm, &failure) || !readVector(args.value(1), notVector, &am, &failure))
        return failure;
    const Eigen::MatrixXd& bv = std::as_const(bm).eigen();
    const double* b = bv.data();
    const double* a = std::as_const(am).eigen().data();
    const long long nb = bv.size();
    const long long na = std::as_const(am).eigen().size();
    // The length is tested first, so a[0] is not read from an empty divisor.
    if (na == 0 || a[0] == 0.0)
        return makeResult(ArgumentError, tr("deconv的除式首项系数不能为零"));
    // Both outputs take b's orientation.
    const bool column = bv.cols() == 1 && bv.rows() > 1;
    // Four coefficients divided by two give a quotient of three. When b is shorter than a the
    // quotient has one element, both loops are skipped and r stays a copy of b.
    const long long nq = nb >= na ? nb - na + 1 : 1;
    NVRMatrixDouble qm(column ? int(nq) : 1, column ? 1 : int(nq));
    double* q = qm.eigen().data();
    // One running count for both loops below, so the interrupt poll sees their combined work.
    long long work = 0;
    if (nb >= na) {
        // Long division; only the first nq remainders are ever read, so
        // no other is kept.
        std::vector<double> rest(b, b + nq);
        // For b = 1, 5, 6 and a = 1, 2 the kept remainders are 1, 5. The first step gives q = 1
        // and leaves 0, 3; the second gives q = 3. The quotient is 1, 3 and the remainder comes
        // out as zeros.
        for (long long k = 0; k < nq; ++k) {
            q[k] = rest[std::size_t(k)] / a[0];
            // Keeps k + j below nq, the length of rest; near the end only part of a is subtracted.
            const long long reach = std::min(na, nq - k);
            for (long long j = 0; j < reach; ++j)
                rest[std::size_t(k + j)] -= q[k] * a[j];
            InterruptPoll::stopAfter(&work, reach);
        }
    }
    // r = b - conv(a, q), computed afresh as the language does.
    NVRMatrixDouble::ensureAllocatable(column ? nb : 1, column ? 1 : nb);
    // Allocated without initial values; the parallel copy of b below fills every element.
    Eigen::MatrixXd rv(column ? nb : 1, column ? 1 : nb);
    double* r = rv.data();
    ParallelElements::run(nb, 1 << 20, 1 << 16,
                          [&](long long begin, long long end) { std::copy(b + begin, b + end, r + begin); });
    if (nb >= na)
        for (long long k = 0; k < nq; ++k) {
            // The highest index is (nq - 1) + (na - 1) = nb - 1, so the subtraction stays within
            // r.
            for (long long j = 0; j < na; ++j)
                r[k + j] -= a[j] * q[k];
            InterruptPoll::stopAfter(&work, na);
        }
    Result out;
    // The order of these calls matters: quotient first, remainder second, matching [q, r].
    TextValues::addMatrixOutput(&out, std::move(qm));
    TextValues::addMatrixOutput(&out, NVRMatrixDouble(std::move(rv)));
    return out;
}

// Each name is registered with a message pattern for calculation errors. The context in the pair
// has to match the one in QT_TRANSLATE_NOOP, since Qt files translations under that context.
// vectorTrapz is not registered; it is reached only through trapz.
void PolynomialBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("deconv"), &evaluateDeconv,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "deconv计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("polyfit"), &evaluatePolyfit,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "polyfit计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("polyval"), &evaluatePolyval,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "polyval计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("polyvalm"), &evaluatePolyvalm,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "polyvalm计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("trapz"), &evaluateTrapz,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "trapz计算错误: %1")});
}
