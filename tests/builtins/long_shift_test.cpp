/*
 * Each case runs one circshift line on a row, a column or a matrix that SetUp has stored, then
 * walks the operand and looks up every element in the result at the place its two shifts send it.
 * wrapped brings those places back into range.
 */
#include "../core/evaluator/EvaluatorTestSupport.h"

#include "core/EvaluatorResults.h"

#include <ostream>

// circshift of operands long enough to be copied over the cores: every
// element against the position the shift sends it to (exact values).

namespace {

// text and source must name the same operand. The shifts may be negative or larger than the
// operand.
struct ShiftCase {
    const char* text;
    const char* source;  // x (row), c (column) or A (600 x 500)
    long long down;      // rows each column turns by
    long long right;     // columns the matrix turns by
};

inline void PrintTo(const ShiftCase& c, std::ostream* os) { *os << c.text; }

class LongShift : public EvaluatorFixture, public ::testing::WithParamInterface<ShiftCase> {
protected:
    void SetUp() override
    {
        given({"x = (1:300000) * 0.5;", "c = x';", "A = reshape((1:300000) - 0.25, 600, 500);"});
    }
};

// C++ gives a remainder the sign of k, so a negative one needs n added: for n = 600, -601 leaves
// -1 and becomes 599. n must be above zero.
long long wrapped(long long k, long long n)
{
    const long long r = k % n;
    return r < 0 ? r + n : r;
}

TEST_P(LongShift, SendsEveryElementWhereTheShiftSays)
{
    const ShiftCase& c = GetParam();
    const EvaluationResult r = run(QString::fromLatin1(c.text));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    const NVRMatrixDouble out = matrixOf(r);
    const NVRMatrixDouble in = store.getVariable(QString::fromLatin1(c.source)).data.value<NVRMatrixDouble>();
    // The sizes must agree before the loops, which index out by the sizes of in.
    ASSERT_EQ(out.rows(), in.rows());
    ASSERT_EQ(out.cols(), in.cols());
    const long long m = in.rows();
    const long long n = in.cols();
    // Counting the misses reports one failure for a case instead of up to 300,000. The stored
    // values are all distinct, so an element in a wrong place shows.
    long long wrong = 0;
    for (long long j = 0; j < n; ++j)
        for (long long i = 0; i < m; ++i)
            wrong += out(int(wrapped(i + c.down, m)), int(wrapped(j + c.right, n))) != in(int(i), int(j));
    EXPECT_EQ(wrong, 0);
}

// circshift(c, 3, 2) turns a single column along its columns, which moves nothing, hence 0 and 0.
INSTANTIATE_TEST_SUITE_P(
    RowsColumnsAndMatrices, LongShift,
    ::testing::Values(ShiftCase{"circshift(x, 5)", "x", 0, 5}, ShiftCase{"circshift(x, -7)", "x", 0, -7},
                      ShiftCase{"circshift(x, 300005)", "x", 0, 300005}, ShiftCase{"circshift(x, 0)", "x", 0, 0},
                      ShiftCase{"circshift(x, 65536)", "x", 0, 65536}, ShiftCase{"circshift(c, 5)", "c", 5, 0},
                      ShiftCase{"circshift(c, -299999)", "c", -299999, 0},
                      ShiftCase{"circshift(c, 3, 2)", "c", 0, 0}, ShiftCase{"circshift(A, 3)", "A", 3, 0},
                      ShiftCase{"circshift(A, [3 -2])", "A", 3, -2}, ShiftCase{"circshift(A, 7, 2)", "A", 0, 7},
                      ShiftCase{"circshift(A, [0 499])", "A", 0, 499}, ShiftCase{"circshift(A, [-601 1])", "A", -601, 1}),
    [](const ::testing::TestParamInfo<ShiftCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
