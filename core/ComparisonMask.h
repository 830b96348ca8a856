#pragma once

#include "core/EvaluationResult.h"

#include <QString>

// The logical array `left op right` would make, read where its operands
// lie: a scan or count of a comparison (any(x > 2), nnz(A == 0)) reads the
// doubles themselves rather than an array of 0/1 doubles written first.
// Only comparisons whose array is plain are read so: real doubles without
// a class mark, 2-D, of the same size or one of them a number, the array
// of two elements or more. Elements are in column order; NaN compares
// false, except under ~= where it compares true, as the operator gives.
class ComparisonMask {
public:
    enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

    // Whether op is ==, ~=, !=, <, <=, > or >=.
    static bool isComparison(const QString& op);
    // The operator of its text ("==", "~=" or "!=", "<", "<=", ">", else ">=").
    static Op opOf(const QString& op);
    // The comparison `left op right` as a mask; false when the operator
    // should make its array as usual (another class, a complex or N-d
    // operand, sizes that differ, an array of fewer than two elements).
    // The mask points into the operands, which must outlive it.
    static bool read(const QString& op, const EvaluationResult& left, const EvaluationResult& right,
                     ComparisonMask* out);

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    long long size() const { return static_cast<long long>(m_rows) * m_cols; }

    // Element k: whether it compares true.
    bool at(long long k) const
    {
        const double a = m_left ? m_left[k] : m_leftNumber;
        const double b = m_right ? m_right[k] : m_rightNumber;
        return compares(m_op, a, b);
    }
    // One pair of elements under `op`; NaN compares false except under ~=.
    static bool compares(Op op, double a, double b)
    {
        switch (op) {
        case Op::Equal: return a == b;
        case Op::NotEqual: return a != b;
        case Op::Less: return a < b;
        case Op::LessEqual: return a <= b;
        case Op::Greater: return a > b;
        default: return a >= b;
        }
    }

    // How many of [begin, end) compare true, on this thread.
    long long countIn(long long begin, long long end) const;
    // How many of all compare true: a long mask over the cores in fixed
    // stretches, Ctrl+C polled between them (InterruptPoll::Stopped).
    long long count() const;
    // Whether one of the n from begin compares true (any), or false (all
    // fails on it).
    bool holdsTrue(long long begin, long long n) const;
    // to[k - begin] = 1 or 0 for each k of [begin, end), on this thread.
    void marks(long long begin, long long end, double* to) const;
    // to[k - begin] = 1 where exactly one of prior[k - begin] (a mark, 1
    // or 0) and element k holds, else 0: the second mask of an xor. `to`
    // may be `prior`.
    void marksDiffering(long long begin, long long end, const double* prior, double* to) const;
    bool holdsFalse(long long begin, long long n) const;

private:
    Op m_op = Op::Equal;
    const double* m_left = nullptr;
    const double* m_right = nullptr;
    double m_leftNumber = 0.0;
    double m_rightNumber = 0.0;
    int m_rows = 0;
    int m_cols = 0;
};
