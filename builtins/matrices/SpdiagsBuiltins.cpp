#include "builtins/matrices/SpdiagsBuiltins.h"

#include "builtins/matrices/MatrixArguments.h"
#include "builtins/strings/TextValues.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ZeroFill.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <QCoreApplication>

using Result = SpdiagsBuiltins::Result;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("SpdiagsBuiltins", text);
}

// Row p of B (0-based) on diagonal d of an m x n matrix: its place (i, j),
// false when the diagonal has no element there.
bool placeOf(long long m, long long n, long long p, long long d, long long* i, long long* j)
{
    if (m >= n) {
        *j = p;
        *i = p - d;
    } else {
        *i = p;
        *j = p + d;
    }
    return *i >= 0 && *i < m && *j >= 0 && *j < n;
}

bool readDiagonalNumbers(const Result& value, std::vector<int>* d, Result* failure)
{
    const QString message = tr("The diagonals of spdiags must be a vector of integers");
    std::vector<double> values;
    if (!MatrixArguments::readVector(value, message, &values, failure))
        return false;
    for (double x : values) {
        if (!std::isfinite(x) || x != std::trunc(x) || std::abs(x) > INT_MAX) {
            *failure = makeResult(ArgumentError, message);
            return false;
        }
        d->push_back(static_cast<int>(x));
    }
    return true;
}

// B with one column per diagonal and min(m, n) rows at least.
bool fitsDiagonals(const NVRMatrixDouble& b, const std::vector<int>& d, long long m, long long n, Result* failure)
{
    if (b.cols() != static_cast<int>(d.size()) && !(b.numel() == 0 && d.empty())) {
        *failure = makeResult(ArgumentError, tr("spdiags needs one column of B for each diagonal in d"));
        return false;
    }
    if (!d.empty() && b.rows() < std::min(m, n)) {
        *failure = makeResult(ArgumentError, tr("The columns of B must hold min(m, n) = %1 elements").arg(std::min(m, n)));
        return false;
    }
    return true;
}

// The diagonals holding a non-zero element, in increasing order.
std::vector<int> nonzeroDiagonals(const NVRMatrixDouble& a)
{
    std::vector<bool> used(static_cast<std::size_t>(a.rows()) + a.cols(), false);
    for (int j = 0; j < a.cols(); ++j)
        for (int i = 0; i < a.rows(); ++i)
            if (a(i, j) != 0.0)
                used[static_cast<std::size_t>(j - i + a.rows() - 1)] = true;
    std::vector<int> d;
    for (std::size_t k = 0; k < used.size(); ++k)
        if (used[k])
            d.push_back(static_cast<int>(k) - (a.rows() - 1));
    return d;
}

NVRMatrixDouble rowOf(const std::vector<int>& d)
{
    NVRMatrixDouble out(static_cast<int>(d.size()), 1);
    for (std::size_t k = 0; k < d.size(); ++k)
        out(static_cast<int>(k), 0) = d[k];
    return out;
}

// spdiags(k, n) of two numbers keeps the command's reading: the n x n
// matrix with ones on diagonal k (k truncated; none when |k| >= n).
Result orderOnDiagonal(double k, int n)
{
    Result failure;
    if (!MatrixArguments::checkSize(n, n, &failure))
        return failure;
    NVRMatrixDouble out(n, n);
    const double d = std::trunc(k);
    if (std::isfinite(d) && std::abs(d) < n)
        for (int i = 0; i < n; ++i)
            if (i + d >= 0 && i + d < n)
                out(i, i + static_cast<int>(d)) = 1.0;
    return matrixResult(std::move(out));
}

} // namespace

NVRMatrixDouble SpdiagsBuiltins::diagonalsOf(const NVRMatrixDouble& a, const std::vector<int>& d)
{
    const long long m = a.rows();
    const long long n = a.cols();
    const int rows = static_cast<int>(std::min(m, n));
    NVRMatrixDouble b(rows, static_cast<int>(d.size()));
    for (std::size_t k = 0; k < d.size(); ++k)
        for (int p = 0; p < rows; ++p) {
            long long i = 0, j = 0;
            b(p, static_cast<int>(k)) = placeOf(m, n, p, d[k], &i, &j) ? a(int(i), int(j)) : 0.0;
        }
    return b;
}

// Each diagonal in one run of its elements: a long one over a fresh block
// spreads its page faults over the cores (ZeroFill), and the elements are
// written straight into the storage rather than through the element access.
void SpdiagsBuiltins::placeDiagonals(const NVRMatrixDouble& b, const std::vector<int>& d, NVRMatrixDouble* a)
{
    const long long m = a->rows();
    const long long n = a->cols();
    if (d.empty() || m == 0 || n == 0)
        return;
    Eigen::MatrixXd& out = a->eigen();
    const double* columns = b.eigen().data();
    for (std::size_t k = 0; k < d.size(); ++k) {
        const long long diagonal = d[k];
        // Row p of B lies at (p - d, p) when m >= n, else at (p, p + d).
        const long long from = m >= n ? std::max(0LL, diagonal) : std::max(0LL, -diagonal);
        const long long to = m >= n ? std::min(n, m + diagonal) : std::min(m, n - diagonal);
        if (to <= from)
            continue;
        const long long row = m >= n ? from - diagonal : from;
        const long long col = m >= n ? from : from + diagonal;
        ZeroFill::setDiagonal(out, row, col, to - from, columns + static_cast<long long>(k) * b.rows() + from);
    }
}

Result SpdiagsBuiltins::evaluateSpdiags(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty() || args.size() > 4)
        return makeResult(ArgumentError, tr("spdiags takes (A), (A, d), (B, d, A) or (B, d, m, n)"));
    const QString matrixMessage = tr("The arguments of spdiags must be numeric matrices");
    NVRMatrixDouble first;
    Result failure;
    if (!MatrixArguments::toMatrix(args.value(0), matrixMessage, &first, &failure))
        return failure;
    std::vector<int> d;
    if (args.size() == 1) {
        d = nonzeroDiagonals(first);
        Result out;
        TextValues::addMatrixOutput(&out, diagonalsOf(first, d));
        TextValues::addMatrixOutput(&out, rowOf(d));
        return out;
    }
    if (!readDiagonalNumbers(args.value(1), &d, &failure))
        return failure;
    if (args.size() == 2 && first.numel() == 1 && d.size() == 1 && d.front() >= 1)
        return orderOnDiagonal(first(0, 0), d.front());
    if (args.size() == 2)
        return matrixResult(diagonalsOf(first, d));
    NVRMatrixDouble a;
    if (args.size() == 3) {
        if (!MatrixArguments::toMatrix(args.value(2), matrixMessage, &a, &failure))
            return failure;
        // The named diagonals are replaced whole.
        placeDiagonals(NVRMatrixDouble(std::min(a.rows(), a.cols()), static_cast<int>(d.size())), d, &a);
    } else {
        const QString sizeMessage = tr("The sizes of spdiags must be non-negative integers");
        int m = 0, n = 0;
        if (!MatrixArguments::readInteger(args.value(2), 0, INT_MAX, sizeMessage, &m, &failure)
            || !MatrixArguments::readInteger(args.value(3), 0, INT_MAX, sizeMessage, &n, &failure)
            || !MatrixArguments::checkSize(m, n, &failure))
            return failure;
        a = NVRMatrixDouble(m, n);
    }
    if (!fitsDiagonals(first, d, a.rows(), a.cols(), &failure))
        return failure;
    placeDiagonals(first, d, &a);
    return matrixResult(std::move(a));
}

void SpdiagsBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("spdiags"), &evaluateSpdiags);
}
