/*
 * Gives evaluator tests a fresh workspace with an evaluator bound to it, and a matrix comparison
 * that explains its failures. A test runs text, checks the status, then reads the value out as a
 * matrix and compares it. Statements run in one test share the store, so later ones see the
 * variables of earlier ones.
 */
#pragma once

#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <gtest/gtest.h>

#include <QString>

#include <initializer_list>
#include <vector>

// A workspace and an evaluator over it, with readers of result values.
class EvaluatorFixture : public ::testing::Test {
protected:
    // Declared before the evaluator, which holds its address: members are destroyed in reverse, so
    // the store outlives it.
    WorkspaceStore store;
    NVRExpressionEvaluator ev{&store};

    EvaluationResult run(const QString& text) { return ev.evaluate(text); }

    // Evaluates each statement and expects success.
    void given(std::initializer_list<const char*> statements)
    {
        for (const char* s : statements) {
            const EvaluationResult r = run(QString::fromUtf8(s));
            // A failed ASSERT leaves only this helper; the calling test goes on.
            ASSERT_EQ(r.status, 0) << s << ": " << r.errorMessage.toStdString();
        }
    }

    static NVRMatrixDouble matrixOf(const EvaluationResult& r)
    {
        // A value of another, unconvertible type yields a default-constructed matrix, so check the
        // status first.
        return r.value.value<NVRMatrixDouble>();
    }

    static NVRMatrixDouble rows(std::vector<std::vector<double>> data)
    {
        return NVRMatrixDouble(data);
    }
};

inline ::testing::AssertionResult matrixNear(const NVRMatrixDouble& actual, const NVRMatrixDouble& expected,
                                             double tol = 1e-12)
{
    // Sizes are settled first so that the loops index both matrices within bounds.
    if (actual.rows() != expected.rows() || actual.cols() != expected.cols())
        return ::testing::AssertionFailure() << "size " << actual.rows() << "x" << actual.cols()
                                             << " expected " << expected.rows() << "x" << expected.cols();
    // The tolerance is absolute up to magnitude 1 and relative above: an expected 1000 allows
    // 1e-9, an expected 0.001 allows 1e-12.
    for (int i = 0; i < actual.rows(); ++i)
        for (int j = 0; j < actual.cols(); ++j)
            if (std::abs(actual(i, j) - expected(i, j)) > tol * std::max(1.0, std::abs(expected(i, j))))
                return ::testing::AssertionFailure() << "(" << i << "," << j << ") = " << actual(i, j)
                                                     << " expected " << expected(i, j);
    return ::testing::AssertionSuccess();
}
