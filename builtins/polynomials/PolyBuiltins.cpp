/*
 * Computes the coefficients of a polynomial from its roots. The argument is turned into a list of
 * complex roots, taken as they stand from a vector or as eigenvalues from a square matrix, and the
 * list is multiplied out one linear factor at a time. All the arithmetic is complex; the imaginary
 * parts are dropped at the end when the input was real or its roots pair off as conjugates.
 */
#include "builtins/polynomials/PolyBuiltins.h"

#include "core/CompactText.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"

#include <Eigen/Eigenvalues>

#include <algorithm>
#include <QCoreApplication>

using Result = PolyBuiltins::Result;
using Complex = PolyBuiltins::Complex;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("PolyBuiltins", text);
}

// Complex numbers have no order of their own; this one brings equal collections of roots into the
// same sequence so that they can be compared directly.
bool lexicographic(const Complex& a, const Complex& b)
{
    return a.real() < b.real() || (a.real() == b.real() && a.imag() < b.imag());
}

// The roots a value stands for: a vector's elements, a square matrix's
// eigenvalues (none of 0 x 0). False for any other shape, an empty one of
// unequal sides among them.
bool rootsOf(const NVRComplexMatrix& z, bool real, std::vector<Complex>* roots)
{
    const int m = z.rows();
    const int n = z.cols();
    // A 1 x 0 row passes here as well; the loops then add no roots.
    if (m == 1 || n == 1 || (m == 0 && n == 0)) {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i)
                roots->emplace_back(z.real()(i, j), real ? 0.0 : z.imag()(i, j));
        return true;
    }
    if (m != n)
        return false;
    if (real) {
        *roots = z.real().eigenvaluesComplex();
        return true;
    }
    Eigen::MatrixXcd a(m, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i)
            a(i, j) = Complex(z.real()(i, j), z.imag()(i, j));
    // The false skips the eigenvectors, which are not needed.
    const Eigen::ComplexEigenSolver<Eigen::MatrixXcd> solver(a, false);
    for (Eigen::Index k = 0; k < solver.eigenvalues().size(); ++k)
        roots->push_back(solver.eigenvalues()(k));
    return true;
}

} // namespace

// Multiplies by (x - r) for each root in place. For roots 2 and 3 the list goes from 1 to 1, -2
// and then 1, -5, 6; the first entry is never touched and stays 1.
std::vector<Complex> PolyBuiltins::fromRoots(const std::vector<Complex>& roots)
{
    std::vector<Complex> c{1.0};
    c.reserve(roots.size() + 1);
    for (std::size_t k = 0; k < roots.size(); ++k) {
        // An interrupt leaves by exception, so no partly expanded polynomial is returned.
        if (InterruptPoll::requestedEvery(static_cast<long long>(k), 1 << 10))
            throw InterruptPoll::Stopped();
        c.push_back(0.0);
        // Runs downwards because c[j - 1] must still hold the coefficient from before this factor.
        for (std::size_t j = c.size() - 1; j > 0; --j)
            c[j] -= roots[k] * c[j - 1];
    }
    return c;
}

// Real roots are ignored and the comparison is exact, with repeats counted: 1+2i twice with 1-2i
// once is not paired. A list without complex roots passes.
bool PolyBuiltins::conjugatePairs(const std::vector<Complex>& roots)
{
    std::vector<Complex> above;
    std::vector<Complex> below;
    for (const Complex& r : roots) {
        if (r.imag() > 0)
            above.push_back(r);
        else if (r.imag() < 0)
            below.push_back(std::conj(r));
    }
    std::sort(above.begin(), above.end(), lexicographic);
    std::sort(below.begin(), below.end(), lexicographic);
    return above == below;
}

Result PolyBuiltins::evaluatePoly(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, tr("poly needs one argument: a vector of roots or a square matrix"));
    const Result& r = args.value(0);
    NVRComplexMatrix z;
    if (CompactText::isText(r.value) || r.valueType == StructType || !toComplexMatrix(r.value, &z))
        return makeResult(ArgumentError, tr("The argument of poly must be numeric"));
    // Complex input comes either as a complex matrix or as a single complex number, so both must
    // be ruled out.
    const bool real = !isComplexMatrix(r.value) && r.value.metaType().id() != nvrComplexTypeId();
    std::vector<Complex> roots;
    if (!rootsOf(z, real, &roots))
        return makeResult(ArgumentError, tr("The argument of poly must be a vector or a square matrix"));
    const std::vector<Complex> c = fromRoots(roots);
    // One more coefficient than roots, so n is 1 only for an empty list, whose answer is the plain
    // number 1.
    const int n = static_cast<int>(c.size());
    NVRMatrixDouble re(1, n);
    NVRMatrixDouble im(1, n);
    for (int k = 0; k < n; ++k) {
        re(0, k) = c[std::size_t(k)].real();
        im(0, k) = c[std::size_t(k)].imag();
    }
    // A real matrix, or roots in conjugate pairs, has a real polynomial.
    if (real || conjugatePairs(roots))
        return n == 1 ? doubleResult(re(0, 0)) : matrixResult(std::move(re));
    return valueResult(complexValue(NVRComplexMatrix(re, im)));
}

void PolyBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("poly"), &evaluatePoly);
}
