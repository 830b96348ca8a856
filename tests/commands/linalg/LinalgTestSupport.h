/*
 * Lets a test write an expected matrix as nested braces, run a command line and compare what it
 * stored. `near` explains a mismatch, while `orthonormalColumns` answers yes or no. The
 * using-declarations make the console and runner reachable through the `linalgtest` namespace.
 */
#pragma once
// Shared pieces of the linear-algebra command tests: the recording console
// and runner of every command test, and comparisons of matrices.
#include "core/NVRMatrixDouble.h"
#include "tests/support/CommandTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace linalgtest {

using commandtest::RecordingConsole;
using commandtest::run;

inline NVRMatrixDouble rows(std::initializer_list<std::initializer_list<double>> r)
{
    return NVRMatrixDouble(r);
}

inline ::testing::AssertionResult near(const NVRMatrixDouble& actual, const NVRMatrixDouble& expected,
                                       double tol)
{
    // Sizes are compared first, because the loop below indexes `expected` with the bounds of
    // `actual`.
    if (actual.rows() != expected.rows() || actual.cols() != expected.cols())
        return ::testing::AssertionFailure() << "size " << actual.rows() << "x" << actual.cols()
                                             << ", expected " << expected.rows() << "x" << expected.cols()
                                             << "\n" << actual.toString();
    for (int i = 0; i < actual.rows(); ++i)
        for (int j = 0; j < actual.cols(); ++j) {
            const double a = actual(i, j), e = expected(i, j);
            // Infinity minus infinity is NaN, so infinite expectations are compared by equality.
            // The negated <= makes a NaN result fail, which a plain > tol would let through.
            if (std::isinf(e) ? a != e : !(std::abs(a - e) <= tol))
                return ::testing::AssertionFailure() << "(" << i << "," << j << ") = " << a << ", expected " << e
                                                     << "\n" << actual.toString();
        }
    return ::testing::AssertionSuccess();
}

// Columns orthonormal to `tol`.
inline bool orthonormalColumns(const NVRMatrixDouble& q, double tol)
{
    // Entry (i, j) of this product is the dot product of columns i and j, so orthonormal columns
    // give the identity.
    const Eigen::MatrixXd g = q.eigen().transpose() * q.eigen();
    return (g - Eigen::MatrixXd::Identity(g.rows(), g.cols())).cwiseAbs().maxCoeff() <= tol;
}

} // namespace linalgtest
