#include "../core/evaluator/EvaluatorTestSupport.h"

#include "core/VariantValues.h"

#include <cmath>
#include <cstring>
#include <ostream>
#include <string>

// any, all, nnz, spdensity, nonzeros and xor of operands long enough to be
// read over the cores (300,000 elements, taken in blocks of up to 32,768
// whose bounds depend on timing), the telling element placed at the first
// elements, at powers of two and stretch ends, or at the very end. Each answer is compared exactly, shape included, with one
// typed from literals and ranges alone, and its class with the class the
// language gives it. NaN is nonzero for all, nnz and nonzeros, ignored by
// any, refused by xor; -0 is zero.

namespace {

const char* const kSetup[] = {
    "N = 300000;",
    // zeros, one nonzero at the first element of the second stretch
    "t = zeros(1, N); t(32769) = -2;",
    // ones, one zero at the last element of the first stretch
    "u = ones(1, N); u(32768) = 0;",
    // ones ending in -0
    "e = ones(1, N); e(N) = -0;",
    // NaN everywhere, and the same with Inf where the count goes parallel
    "n = zeros(1, N) + NaN;",
    "f = n; f(262145) = Inf;",
    // all zero but -0 at stretch boundaries
    "m = zeros(1, N); m(32768) = -0; m(65537) = -0;",
    // columns: t as a column, and 600 x 500 with telling columns
    "tc = t';",
    "M = zeros(600, 500); M(600, 250) = 3; M(1, 1) = NaN; M(:, 500) = 1; M(1, 400) = -0;",
    // values kept by nonzeros: a few at stretch ends, NaN and Inf among them
    "s = zeros(N, 1); s(1) = 7; s(65536) = NaN; s(65537) = -Inf; s(N) = 0.5;",
};

struct ScanCase {
    const char* typed;
    const char* expected;  // typed from literals and ranges alone
    const char* cls;
};

inline void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.typed; }

const ScanCase kCases[] = {
    // any: a nonzero number settles it; NaN does not; -0 is zero
    {"any(t)", "true", "logical"},
    {"any(tc)", "true", "logical"},
    {"any(t(1:32768))", "false", "logical"},
    {"any(n)", "false", "logical"},
    {"any(f)", "true", "logical"},
    {"any(m)", "false", "logical"},
    {"any(M)", "[false(1, 249), true, false(1, 250)] | [false(1, 499), true]", "logical"},
    {"any(M, 1)", "[false(1, 249), true, false(1, 250)] | [false(1, 499), true]", "logical"},
    {"any(M(:))", "true", "logical"},
    {"any(t, 2)", "true", "logical"},
    {"any(t, 1)", "[false(1, 32768), true, false(1, 267231)]", "logical"},
    {"any(f, 1)", "[false(1, 262144), true, false(1, 37855)]", "logical"},
    // all: a zero (also -0) settles it; NaN is nonzero
    {"all(u)", "false", "logical"},
    {"all(u(32769:end))", "true", "logical"},
    {"all(e)", "false", "logical"},
    {"all(n)", "true", "logical"},
    {"all(f)", "true", "logical"},
    {"all(M)", "[false(1, 499), true]", "logical"},
    {"all(M(:, 500))", "true", "logical"},
    {"all(u', 1)", "false", "logical"},
    {"all(n, 1)", "true(1, 300000)", "logical"},
    {"all(u, 1)", "[true(1, 32767), false, true(1, 267232)]", "logical"},
    // short operands: the element after the last pair of lanes decides
    {"any([0 0 0 0 0 -0 0])", "false", "logical"},
    {"any([0 0 0 0 0 0 3])", "true", "logical"},
    {"any([0 0 0 0 NaN NaN -1e-300])", "true", "logical"},
    {"all([1 1 1 1 1 1 -0])", "false", "logical"},
    {"all([NaN 1 1 1 1 1 Inf])", "true", "logical"},
    {"nnz([1 0 NaN 0 -0 Inf 2])", "4", "double"},
    {"xor([1 0 2 0 -0], [0 0 3 -0 5])", "[true false false false true]", "logical"},
    // empty operands keep their answers and shapes
    {"any([])", "false", "logical"},
    {"all([])", "true", "logical"},
    {"any(zeros(0, 3))", "false(1, 3)", "logical"},
    {"all(zeros(0, 3))", "true(1, 3)", "logical"},
    {"any(zeros(3, 0))", "false(1, 0)", "logical"},
    {"all(zeros(0, 3), 2)", "true(0, 1)", "logical"},
    // nnz and spdensity: NaN and Inf count, -0 does not
    {"nnz(t)", "1", "double"},
    {"nnz(u)", "299999", "double"},
    {"nnz(e)", "299999", "double"},
    {"nnz(n)", "300000", "double"},
    {"nnz(m)", "0", "double"},
    {"nnz(M)", "602", "double"},
    {"nnz(u > 0.5)", "299999", "double"},
    {"nnz([])", "0", "double"},
    {"spdensity(e)", "299999 / 300000", "double"},
    {"spdensity(m)", "0", "double"},
    // nonzeros: in order, NaN and Inf kept, -0 left out
    {"nonzeros(s)", "[7; NaN; -Inf; 0.5]", "double"},
    {"nonzeros(t)", "-2", "double"},
    {"nonzeros(m)", "zeros(0, 1)", "double"},
    {"nonzeros(M)", "[NaN; 3; ones(600, 1)]", "double"},
    // xor over the cores, a one-element operand paired with every element
    {"xor(t, u)", "[true(1, 32767), false, false, true(1, 267231)]", "logical"},
    {"xor(u, 1)", "[false(1, 32767), true, false(1, 267232)]", "logical"},
    {"xor(0, e)", "[true(1, 299999), false]", "logical"},
    {"xor(m, m)", "false(1, 300000)", "logical"},
};

class LogicalScans : public EvaluatorFixture, public ::testing::WithParamInterface<ScanCase> {
protected:
    void SetUp() override
    {
        for (const char* s : kSetup)
            given({s});
    }
};

::testing::AssertionResult sameValue(const NVRMatrixDouble& a, const NVRMatrixDouble& e)
{
    if (a.rows() != e.rows() || a.cols() != e.cols())
        return ::testing::AssertionFailure()
               << "size " << a.rows() << "x" << a.cols() << ", expected " << e.rows() << "x" << e.cols();
    for (Eigen::Index k = 0; k < e.eigen().size(); ++k) {
        const double x = a.eigen()(k);
        const double y = e.eigen()(k);
        // Bit for bit: NaN matches NaN, -0 differs from +0.
        if (std::memcmp(&x, &y, sizeof x) != 0 && !(std::isnan(x) && std::isnan(y)))
            return ::testing::AssertionFailure() << "element " << k << " = " << x << ", expected " << y;
    }
    return ::testing::AssertionSuccess();
}

NVRMatrixDouble valueOf(const EvaluationResult& r)
{
    NVRMatrixDouble m;
    if (!VariantValues::toMatrix(r.value, &m))
        m = NVRMatrixDouble(1, 1, r.value.toDouble());
    return m;
}

TEST_P(LogicalScans, AnswerAndClassAsTheLanguageGivesThem)
{
    const ScanCase& c = GetParam();
    const EvaluationResult got = run(QString::fromLatin1(c.typed));
    ASSERT_EQ(got.status, Success) << got.errorMessage.toStdString();
    const EvaluationResult want = run(QString::fromLatin1(c.expected));
    ASSERT_EQ(want.status, Success) << want.errorMessage.toStdString();
    EXPECT_TRUE(sameValue(valueOf(got), valueOf(want)));
    const EvaluationResult cls = run(QStringLiteral("class(%1)").arg(QString::fromLatin1(c.typed)));
    ASSERT_EQ(cls.status, Success);
    EXPECT_EQ(cls.value.toString().toStdString(), c.cls);
}

INSTANTIATE_TEST_SUITE_P(LongOperands, LogicalScans, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ScanCase>& info) {
                             std::string name;
                             for (const char* p = info.param.typed; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name + "_" + std::to_string(info.index);
                         });

class LogicalScanRefusals : public EvaluatorFixture {};

class LogicalScanPlaces : public EvaluatorFixture {};

// The cores take blocks whose bounds depend on timing: the one telling
// element of a long operand is put at each place a block may start or end
// (the first elements, powers of two and the stretches' ends, the last),
// and every scan must still find it.
TEST_F(LogicalScanPlaces, TheOneTellingElementIsFoundWhereverItLies)
{
    given({"N = 300000; z = zeros(1, N); o = ones(1, N);"});
    for (const int p : {1, 2, 16, 17, 80, 81, 2048, 2049, 32768, 32769, 65536, 65537, 262144, 262145, 299999, 300000}) {
        SCOPED_TRACE(p);
        given({qPrintable(QStringLiteral("t = z; t(%1) = -3; u = o; u(%1) = -0; c = t';").arg(p))});
        const struct {
            const char* typed;
            double expected;
        } checks[] = {
            {"any(t)", 1},
            {"any(c)", 1},
            {"all(u)", 0},
            {"all(u')", 0},
            {"nnz(t)", 1},
            {"nnz(u)", 299999},
            {"spdensity(t) * N", 1},
            {"sum(nonzeros(t))", -3},
            {"numel(nonzeros(u))", 299999},
            {"find(xor(t, o) == 0)", double(p)},
            {"find(xor(u, 0) == 0)", double(p)},
            {"find(any(t, 1))", double(p)},
            {"find(~all(u, 1))", double(p)},
        };
        for (const auto& check : checks) {
            const EvaluationResult r = run(QString::fromLatin1(check.typed));
            ASSERT_EQ(r.status, Success) << check.typed << ": " << r.errorMessage.toStdString();
            const NVRMatrixDouble m = valueOf(r);
            ASSERT_EQ(m.numel(), 1) << check.typed;
            EXPECT_EQ(m(0, 0), check.expected) << check.typed;
        }
    }
}

// A NaN anywhere in a long xor operand, whichever core reads it, is refused
// with the words a single NaN gets.
TEST_F(LogicalScanRefusals, XorOfNaNAnywhereIsRefusedAsOneNaNIs)
{
    given({"N = 300000; u = ones(1, N);", "a = u; a(32769) = NaN;", "b = u; b(N) = NaN;"});
    const EvaluationResult one = run(QStringLiteral("xor(NaN, 1)"));
    ASSERT_NE(one.status, Success);
    for (const char* typed : {"xor(a, u)", "xor(u, b)", "xor(b, 0)", "xor(NaN, u)"}) {
        const EvaluationResult r = run(QString::fromLatin1(typed));
        EXPECT_EQ(r.status, one.status) << typed;
        EXPECT_EQ(r.errorMessage.toStdString(), one.errorMessage.toStdString()) << typed;
    }
}

}  // namespace

namespace {

class FreshFalse : public EvaluatorFixture {};

// false and zeros made where a large result of ones was just freed (the
// heap hands its block back, every page in memory) are all zeros, of their
// class and size, however often the blocks change hands.
TEST_F(FreshFalse, FalseAndZerosOverAFreedResultAreZero)
{
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        given({"z = true(2000); z = false(2000);", "w = ones(2000, 2001); w = zeros(2000, 2001);"});
        const struct {
            const char* typed;
            const char* expected;
        } checks[] = {
            {"nnz(z)", "0"},          {"nnz(w)", "0"},
            {"size(z)", "[2000 2000]"}, {"size(w)", "[2000 2001]"},
            {"islogical(z)", "true"},   {"islogical(w)", "false"},
            {"any(z(:))", "false"},    {"1 / w(end)", "Inf"},
        };
        for (const auto& check : checks) {
            const EvaluationResult r = run(QString::fromLatin1(check.typed));
            ASSERT_EQ(r.status, Success) << check.typed << ": " << r.errorMessage.toStdString();
            const EvaluationResult e = run(QString::fromLatin1(check.expected));
            EXPECT_TRUE(sameValue(valueOf(r), valueOf(e))) << check.typed;
        }
    }
}

}  // namespace
