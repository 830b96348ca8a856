/*
 * Evaluates find expressions as typed text and compares the positions returned with positions
 * computed in C++ from the same stored variables. The fixture first runs the setup statements in
 * the evaluator; a test then runs its expression, reads the operand back from the store, has
 * expectedMatches build the answer by a plain loop, and lets sameMatrix compare size and elements.
 * The parameterized tests cover comparisons with one number, and the other fixture tests cover
 * operands, outputs and errors outside that form. The last test needs no evaluator: it calls the
 * marking kernel directly on a seven-element array.
 */
#include "../core/evaluator/EvaluatorTestSupport.h"

#include "core/EvaluatorResults.h"
#include "core/LogicalKernels.h"

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <vector>

// find of a comparison of a large matrix with a number (searched over the
// cores) lists exactly the matches. Each case is checked against the
// positions an element-by-element test of the same comparison gives (exact
// integers) and against find of the comparison stored first.

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Test = std::function<bool(double)>;

struct ComparisonCase {
    // Must name a variable that the setup creates and that text searches, since the expected
    // positions are computed from it.
    const char* name;  // variable searched: x (row), c (column), M (matrix)
    // Must begin with exactly "find(" and end with ")", because one test cuts the comparison out
    // by character position.
    const char* text;
    // Receives one element of the variable and must give the same truth value as the typed
    // comparison, also for NaN and the infinities.
    Test test;
};

// GoogleTest finds this overload by argument type, so a failing case is reported by its
// expression.
inline void PrintTo(const ComparisonCase& c, std::ostream* os) { *os << c.text; }

// 300,000 values (above the size searched over the cores) in [0, 1) with
// 0.5 itself, NaN and both infinities among them.
const char* const kSetup[] = {
    "x = mod((1:300000) * 0.6180339887498949, 1);",
    "x(3) = 0.5; x(7) = NaN; x(100) = Inf; x(2000) = -Inf; x(299999) = 0.5;",
    "c = x';",
    "M = reshape(x, 600, 500);",
};

class FindComparisonFixture : public EvaluatorFixture {
protected:
    void SetUp() override
    {
        // Order matters: the special values go into x before c and M are made from it, so all
        // three hold the same elements in the same column-major order.
        for (const char* s : kSetup)
            given({s});
    }

    // Reads back the doubles the evaluator holds, so expected positions don't depend on repeating
    // the mod arithmetic in C++.
    NVRMatrixDouble variable(const char* name)
    {
        return store.getVariable(QString::fromLatin1(name)).data.value<NVRMatrixDouble>();
    }
};

// WithParamInterface adds only the parameter, as the fixture already brings the GoogleTest base
// class.
class FindComparison : public FindComparisonFixture, public ::testing::WithParamInterface<ComparisonCase> {};

// Positions (1-based, column-major) where test holds, shaped as find gives
// them: a row for a row vector, a column otherwise.
NVRMatrixDouble expectedMatches(const NVRMatrixDouble& a, const Test& test)
{
    std::vector<double> hits;
    const Eigen::MatrixXd& e = a.eigen();
    // One linear index walks the matrix in Eigen's column-major storage order; in the 600-row M, k
    // = 600 is row 1 of column 2 and is recorded as 601.
    for (Eigen::Index k = 0; k < e.size(); ++k)
        if (test(e(k)))
            hits.push_back(double(k + 1));
    const bool row = a.rows() == 1;
    // With no hits this is 1x0 for a row vector and 0x1 otherwise, so the shape of an empty answer
    // is checked too, as in find(x > Inf).
    NVRMatrixDouble out(row ? 1 : int(hits.size()), row ? int(hits.size()) : 1);
    for (std::size_t k = 0; k < hits.size(); ++k)
        out.eigen()(Eigen::Index(k)) = hits[k];
    return out;
}

::testing::AssertionResult sameMatrix(const NVRMatrixDouble& a, const NVRMatrixDouble& e)
{
    // Sizes come first: a row and a column with equal elements must differ, and the loop below
    // indexes both matrices by the size of one.
    if (a.rows() != e.rows() || a.cols() != e.cols())
        return ::testing::AssertionFailure()
               << "size " << a.rows() << "x" << a.cols() << ", expected " << e.rows() << "x" << e.cols();
    for (Eigen::Index k = 0; k < e.eigen().size(); ++k)
        if (a.eigen()(k) != e.eigen()(k))
            return ::testing::AssertionFailure() << "element " << k << " = " << a.eigen()(k) << ", expected "
                                                 << e.eigen()(k);
    return ::testing::AssertionSuccess();
}

TEST_P(FindComparison, ListsExactlyTheMatches)
{
    const ComparisonCase& c = GetParam();
    const EvaluationResult r = run(QString::fromLatin1(c.text));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    EXPECT_TRUE(sameMatrix(matrixOf(r), expectedMatches(variable(c.name), c.test)));
}

TEST_P(FindComparison, AgreesWithFindOfTheStoredComparison)
{
    const QString text = QString::fromLatin1(GetParam().text);
    // Drops the five characters of "find(" and the closing parenthesis: "find(x > 0.5)" has 13
    // characters, so mid(5, 7) leaves "x > 0.5".
    const QString comparison = text.mid(5, text.size() - 6);  // find(...) -> ...
    given({qPrintable(QStringLiteral("stored = ") + comparison + QLatin1Char(';'))});
    const EvaluationResult direct = run(text);
    const EvaluationResult throughStored = run(QStringLiteral("find(stored)"));
    ASSERT_EQ(direct.status, Success);
    ASSERT_EQ(throughStored.status, Success);
    EXPECT_TRUE(sameMatrix(matrixOf(direct), matrixOf(throughStored)));
}

// The constants sit on edges of the data: 0.5 occurs in x, so strict and inclusive forms differ,
// and x > -Inf leaves out just the NaN at 7 and the -Inf at 2000. A NaN constant matches nothing
// under == and all elements under ~=. The x + 1 case repeats the addition in its lambda so that
// both sides round alike.
INSTANTIATE_TEST_SUITE_P(
    EveryComparison, FindComparison,
    ::testing::Values(ComparisonCase{"x", "find(x > 0.5)", [](double v) { return v > 0.5; }},
                      ComparisonCase{"x", "find(x >= 0.5)", [](double v) { return v >= 0.5; }},
                      ComparisonCase{"x", "find(x < 0.5)", [](double v) { return v < 0.5; }},
                      ComparisonCase{"x", "find(x <= 0.5)", [](double v) { return v <= 0.5; }},
                      ComparisonCase{"x", "find(x == 0.5)", [](double v) { return v == 0.5; }},
                      ComparisonCase{"x", "find(x ~= 0.5)", [](double v) { return v != 0.5; }},
                      ComparisonCase{"x", "find(x != 0.5)", [](double v) { return v != 0.5; }},
                      ComparisonCase{"x", "find(0.5 < x)", [](double v) { return 0.5 < v; }},
                      ComparisonCase{"x", "find(0.25 >= x)", [](double v) { return 0.25 >= v; }},
                      ComparisonCase{"x", "find(x == Inf)", [](double v) { return v == kInf; }},
                      ComparisonCase{"x", "find(x > -Inf)", [](double v) { return v > -kInf; }},
                      ComparisonCase{"x", "find(x > Inf)", [](double) { return false; }},
                      ComparisonCase{"x", "find(x == NaN)", [](double v) { return v == kNaN; }},
                      ComparisonCase{"x", "find(x ~= NaN)", [](double v) { return v != kNaN; }},
                      ComparisonCase{"x", "find(x + 1 > 1.5)", [](double v) { return v + 1 > 1.5; }},
                      ComparisonCase{"c", "find(c > 0.9)", [](double v) { return v > 0.9; }},
                      ComparisonCase{"c", "find(c < -1)", [](double v) { return v < -1; }},
                      ComparisonCase{"M", "find(M <= 0.1)", [](double v) { return v <= 0.1; }},
                      ComparisonCase{"M", "find(0.1 == M)", [](double v) { return 0.1 == v; }}),
    [](const ::testing::TestParamInfo<ComparisonCase>& info) {
        std::string name;
        for (const char* p = info.param.text; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        // Replacing punctuation makes names collide: x > 0.5 and x < 0.5 both become
        // find_x___0_5_. The index keeps them unique, as GoogleTest requires.
        return name + "_" + std::to_string(info.index);
    });

class FindComparisonOthers : public FindComparisonFixture {};

// Other operations give find their value as any argument does.
TEST_F(FindComparisonOthers, OtherOperationsAreEvaluatedWhole)
{
    given({"y = x + 0.25;"});
    const NVRMatrixDouble x = variable("x");
    const NVRMatrixDouble y = variable("y");
    // The copy supplies the size; the loop overwrites each element.
    NVRMatrixDouble shifted = x;
    for (Eigen::Index k = 0; k < x.eigen().size(); ++k)
        shifted.eigen()(k) = x.eigen()(k) - 0.5;
    // NaN - 0.5 stays NaN, which is not equal to zero, so position 7 counts as a match, while 3
    // and 299999 become exactly 0 and drop out.
    EXPECT_TRUE(
        sameMatrix(matrixOf(run("find(x - 0.5)")), expectedMatches(shifted, [](double v) { return v != 0.0; })));
    NVRMatrixDouble pairs = x;
    // Here both operands are matrices. The gap of 0.25 exceeds 0.2 for finite elements, but NaN
    // and the infinities at 7, 100 and 2000 compare false.
    for (Eigen::Index k = 0; k < x.eigen().size(); ++k)
        pairs.eigen()(k) = y.eigen()(k) > x.eigen()(k) + 0.2 ? 1.0 : 0.0;
    EXPECT_TRUE(sameMatrix(matrixOf(run("find(y > x + 0.2)")), expectedMatches(pairs, [](double v) { return v != 0.0; })));
    EXPECT_TRUE(sameMatrix(matrixOf(run("find([0.2 0.7 0.9] > 0.5)")), rows({{2, 3}})));
}

TEST_F(FindComparisonOthers, ManyOutputsAndLimitsKeepTheirMeaning)
{
    given({"[r, k] = find(M > 0.999);", "f = find(x > 0.5, 3);", "l = find(x > 0.5, 2, 'last');"});
    const NVRMatrixDouble all = expectedMatches(variable("M"), [](double v) { return v > 0.999; });
    const NVRMatrixDouble r = store.getVariable(QStringLiteral("r")).data.value<NVRMatrixDouble>();
    const NVRMatrixDouble k = store.getVariable(QStringLiteral("k")).data.value<NVRMatrixDouble>();
    // Stops here on a wrong count, since the loop indexes r and k by the expected number of
    // matches.
    ASSERT_EQ(r.rows(), all.rows());
    for (int i = 0; i < all.rows(); ++i) {
        // Converts a 1-based linear position to zero-based before splitting it by M's 600 rows:
        // position 1201 gives 1200, hence row 1 and column 3.
        const long long at = static_cast<long long>(all(i, 0)) - 1;
        EXPECT_EQ(r(i, 0), double(at % 600 + 1));
        EXPECT_EQ(k(i, 0), double(at / 600 + 1));
    }
    const NVRMatrixDouble first = expectedMatches(variable("x"), [](double v) { return v > 0.5; });
    const NVRMatrixDouble f = store.getVariable(QStringLiteral("f")).data.value<NVRMatrixDouble>();
    const NVRMatrixDouble l = store.getVariable(QStringLiteral("l")).data.value<NVRMatrixDouble>();
    ASSERT_EQ(f.cols(), 3);
    ASSERT_EQ(l.cols(), 2);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(f(0, j), first(0, j));
    // The 'last' limit picks the final two matches but still lists them in ascending order.
    EXPECT_EQ(l(0, 0), first(0, first.cols() - 2));
    EXPECT_EQ(l(0, 1), first(0, first.cols() - 1));
}

TEST_F(FindComparisonOthers, FailuresOfAnOperandAreTheOperationsOwn)
{
    // The bare comparison serves as the reference, so the test fixes no error wording, only that
    // find passes the same status and message on.
    const EvaluationResult direct = run(QStringLiteral("nosuchname > 1"));
    const EvaluationResult found = run(QStringLiteral("find(nosuchname > 1)"));
    EXPECT_NE(found.status, Success);
    EXPECT_EQ(found.status, direct.status);
    EXPECT_EQ(found.errorMessage, direct.errorMessage);
    // A 1x300000 row against a 1x2 row: find must report whatever the comparison alone reports.
    const EvaluationResult sizes = run(QStringLiteral("find(x > [1 2])"));
    EXPECT_EQ(sizes.status, run(QStringLiteral("x > [1 2]")).status);
    EXPECT_EQ(sizes.errorMessage, run(QStringLiteral("x > [1 2]")).errorMessage);
}

TEST(MarkComparison, MarksAndCountsEachComparison)
{
    const double values[] = {0.5, kNaN, -kInf, kInf, 0.25, 1.0, 0.5};
    unsigned char marks[7] = {};
    // The flag gives the side of the array: true tests values[k] > 0.5, false tests 0.5 against
    // values[k]. The result is the number of marks set, here 2 for Inf and 1.0.
    EXPECT_EQ(LogicalKernels::markComparison(values, 7, QStringLiteral(">"), 0.5, true, marks), 2);
    const unsigned char greater[] = {0, 0, 0, 1, 0, 1, 0};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(marks[k], greater[k]) << k;
    // 0.5 >= values[k]: NaN compares false.
    EXPECT_EQ(LogicalKernels::markComparison(values, 7, QStringLiteral(">="), 0.5, false, marks), 4);
    // marks still holds the previous result, so the zeros at indexes 3 and 5 show that non-matches
    // are written as well as matches.
    const unsigned char atMost[] = {1, 0, 1, 0, 1, 0, 1};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(marks[k], atMost[k]) << k;
    // NaN differs from 0.5, so it counts along with -Inf, Inf, 0.25 and 1.0.
    EXPECT_EQ(LogicalKernels::markComparison(values, 7, QStringLiteral("~="), 0.5, true, marks), 5);
    EXPECT_EQ(LogicalKernels::markComparison(values, 7, QStringLiteral("=="), kNaN, true, marks), 0);
    EXPECT_EQ(LogicalKernels::markComparison(values, 0, QStringLiteral("<"), 0.5, true, marks), 0);
    EXPECT_TRUE(LogicalKernels::isComparison(QStringLiteral("!=")));
    EXPECT_FALSE(LogicalKernels::isComparison(QStringLiteral("+")));
}

}  // namespace
