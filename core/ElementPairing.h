#pragma once

#include "core/InterruptPoll.h"

#include <Eigen/Dense>

// The one rule pairing the elements of two operands of an element-wise
// operator or built-in: in each dimension the sizes are equal or one of
// them is 1, which is repeated along the other (a 1 x n row with an m x 1
// column gives m x n).
class ElementPairing {
public:
    // The paired size; false when the sizes do not pair.
    static bool pairSize(int aRows, int aCols, int bRows, int bCols, int* rows, int* cols)
    {
        if (!pairs(aRows, bRows) || !pairs(aCols, bCols))
            return false;
        *rows = aRows == 1 ? bRows : aRows;
        *cols = aCols == 1 ? bCols : aCols;
        return true;
    }

    // out(i, j) = f(a(i', j'), b(i'', j'')) over the paired size, with the
    // repeated dimension of either side read at its one index. A row paired
    // with a column can ask for 10^8 elements: Ctrl+C is polled between
    // columns, about every quarter million elements, and ends the loop with
    // InterruptPoll::Stopped.
    template <class Out, class A, class B, class F>
    static void apply(const A& a, const B& b, int rows, int cols, Out* out, F f)
    {
        out->resize(rows, cols);
        const bool aRow = a.rows() == 1, aCol = a.cols() == 1;
        const bool bRow = b.rows() == 1, bCol = b.cols() == 1;
        long long sincePoll = 0;
        for (int j = 0; j < cols; ++j) {
            const Eigen::Index ja = aCol ? 0 : j, jb = bCol ? 0 : j;
            for (int i = 0; i < rows; ++i)
                (*out)(i, j) = f(a(aRow ? 0 : i, ja), b(bRow ? 0 : i, jb));
            sincePoll += rows;
            if (sincePoll >= kPollEvery) {
                sincePoll = 0;
                if (InterruptPoll::requested())
                    throw InterruptPoll::Stopped();
            }
        }
    }

private:
    static constexpr long long kPollEvery = 1 << 18;
    static bool pairs(int x, int y) { return x == y || x == 1 || y == 1; }
};
