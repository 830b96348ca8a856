// Texts as rows of characters (sort keeps a text, reductions read its
// codes, num2str applies a given format as sprintf does), poly of complex
// roots (numpy.poly), spdiags (scipy.sparse.spdiags for the column-aligned
// form), the AR spectra's outputs and defaults (Burg's recursion and
// Yule-Walker written out in numpy: nfft max(256, n), rad/sample), and
// dates moved by durations (Python's datetime: toordinal() + 366).
#include "BuiltinCaseTables.h"

#include "core/CompactText.h"
#include "core/NVRComplexMatrix.h"

#include <QString>

using namespace builtincases;

namespace {

class TextRowValues : public EvaluatorFixture {};

QString textOf(const EvaluationResult& r)
{
    return CompactText::isText(r.value) ? r.value.toString() : QStringLiteral("<not a text>");
}

struct TextCase {
    const char* text;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.text; }

class TextRowAnswers : public EvaluatorFixture, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextRowAnswers, AreTexts)
{
    const EvaluationResult r = run(QString::fromUtf8(GetParam().text));
    ASSERT_EQ(r.status, Success) << GetParam().text << ": " << r.errorMessage.toStdString();
    EXPECT_EQ(textOf(r), QString::fromUtf8(GetParam().expected)) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TextRowAnswers,
    ::testing::ValuesIn(std::vector<TextCase>{
        {"sort('hello')", "ehllo"},
        {"sort('hello', 'descend')", "ollhe"},
        {"sort('hello', 2)", "ehllo"},
        {"sort('')", ""},
        {"unique('hello')", "ehlo"},
        {"fliplr('abc')", "cba"},
        {"flip('abc')", "cba"},
        {"char(double('abc'))", "abc"},
        {"char(sort(double('cab')))", "abc"},
        // A given format applies to the row as sprintf does; blanks around go.
        {"num2str([1 2 3], '%d,')", "1,2,3,"},
        {"num2str([1 2 3], '%d ')", "1 2 3"},
        {"num2str(pi, '%10.5f')", "3.14159"},
        {"num2str([1.5 2.25], '%g|')", "1.5|2.25|"},
        {"num2str([1 2; 3 4], '%d,')", "1,2,\n3,4,"},
        {"num2str([1 2 3])", "1  2  3"},
    }),
    nvrtest::namedBy(&TextCase::text));

TEST_F(TextRowValues, SortOfATextGivesItsPositionsSecond)
{
    ASSERT_EQ(run(QStringLiteral("[s, i] = sort('hello');")).status, Success);
    EXPECT_EQ(store.getVariable(QStringLiteral("s")).data.toString(), QStringLiteral("ehllo"));
    EXPECT_TRUE(matches(store.getVariable(QStringLiteral("i")).data, {{2, 1, 3, 4, 5}}, 0));
}

// Reductions read a text as its character codes: 'abc' is [97 98 99].
NVR_VALUE_TABLE(TextCodeReductions,
    ValueCase{"sum('abc')", {{294}}},
    ValueCase{"prod('ab')", {{9506}}},
    ValueCase{"mean('abc')", {{98}}},
    ValueCase{"max('abc')", {{99}}},
    ValueCase{"min('abc')", {{97}}},
    ValueCase{"max('abc', 'b')", {{98, 98, 99}}},
    ValueCase{"cumsum('ab')", {{97, 195}}},
    ValueCase{"cummax('aba')", {{97, 98, 98}}});

// numpy.poly: conjugate pairs give a real polynomial, other roots a complex one.
NVR_VALUE_TABLE(PolyOfRoots,
    ValueCase{"poly([1+2i 1-2i])", {{1, -2, 5}}},
    ValueCase{"poly([1 2 3])", {{1, -6, 11, -6}}},
    ValueCase{"poly([1; 2])", {{1, -3, 2}}},
    ValueCase{"poly([])", {{1}}},
    ValueCase{"poly([1 2; 3 4])", {{1, -5, -2}}, 1e-12},
    ValueCase{"poly([0 -1; 1 0])", {{1, 0, 1}}, 1e-12},
    ValueCase{"real(poly([1i 2]))", {{1, -2, 0}}},
    ValueCase{"imag(poly([1i 2]))", {{0, -1, 2}}},
    ValueCase{"2 * poly([2+1i 2-1i])", {{2, -8, 10}}});

TEST_F(TextRowValues, PolyOfRootsNotInPairsIsComplex)
{
    const EvaluationResult r = run(QStringLiteral("poly([1i 2])"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    EXPECT_TRUE(isComplexMatrix(r.value));
    const EvaluationResult real = run(QStringLiteral("poly([1+2i 1-2i])"));
    EXPECT_FALSE(isComplexMatrix(real.value));
}

NVR_ERROR_TABLE(PolyRefusals,
    ErrorCase{"poly([1 2 3; 4 5 6])", 4, "The argument of poly must be a vector or a square matrix"},
    ErrorCase{"poly('ab')", 4, "The argument of poly must be numeric"},
    ErrorCase{"poly(1, 2)", 4, "poly needs one argument: a vector of roots or a square matrix"});

// scipy.sparse.spdiags(B.T, d, m, n).toarray() for m >= n; for m < n the
// rows of B align with the rows of S (S(i, i + d) = B(i, k)), written out.
NVR_VALUE_TABLE(SpdiagsForms,
    // The 5-point Laplacian of a 3 x 2 grid: columns e e -4e e e, diagonals -3 -1 0 1 3.
    ValueCase{"spdiags(repmat([1 1 -4 1 1], 6, 1), [-3 -1 0 1 3], 6, 6)",
              {{-4, 1, 0, 1, 0, 0}, {1, -4, 1, 0, 1, 0}, {0, 1, -4, 1, 0, 1},
               {1, 0, 1, -4, 1, 0}, {0, 1, 0, 1, -4, 1}, {0, 0, 1, 0, 1, -4}}},
    ValueCase{"spdiags([1 2; 3 4; 5 6], [-1 1], 4, 3)", {{0, 4, 0}, {1, 0, 6}, {0, 3, 0}, {0, 0, 5}}},
    ValueCase{"spdiags([1 2; 3 4], [-1 1], 2, 3)", {{0, 2, 0}, {3, 0, 4}}},
    ValueCase{"spdiags([1 2 0; 0 3 4; 5 0 6])", {{5, 1, 0}, {0, 3, 2}, {0, 6, 4}}},
    ValueCase{"spdiags([1 2 0; 0 3 4; 5 0 6], [0 1])", {{1, 0}, {3, 2}, {6, 4}}},
    ValueCase{"spdiags([9; 9; 9], 0, [1 2 0; 0 3 4; 5 0 6])", {{9, 2, 0}, {0, 9, 4}, {5, 0, 9}}},
    // Two numbers keep the command's reading: ones on diagonal 1 of 3 x 3.
    ValueCase{"spdiags(1, 3)", {{0, 1, 0}, {0, 0, 1}, {0, 0, 0}}});

class SpdiagsLaplacian : public EvaluatorFixture {};

TEST_F(SpdiagsLaplacian, TakesTheGridSizesOfTheScript)
{
    given({"m = 3; n = 2; e = ones(m*n, 1);"});
    const EvaluationResult r = run(QStringLiteral("A = spdiags([e e -4*e e e], [-m -1 0 1 m], m*n, m*n);"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    EXPECT_TRUE(matches(store.getVariable(QStringLiteral("A")).data,
                        {{-4, 1, 0, 1, 0, 0}, {1, -4, 1, 0, 1, 0}, {0, 1, -4, 1, 0, 1},
                         {1, 0, 1, -4, 1, 0}, {0, 1, 0, 1, -4, 1}, {0, 0, 1, 0, 1, -4}},
                        0));
}

TEST_F(SpdiagsLaplacian, GivesTheDiagonalNumbersSecond)
{
    ASSERT_EQ(run(QStringLiteral("[B, d] = spdiags([1 2 0; 0 3 4; 5 0 6]);")).status, Success);
    EXPECT_TRUE(matches(store.getVariable(QStringLiteral("d")).data, {{-2}, {0}, {1}}, 0));
}

NVR_ERROR_TABLE(SpdiagsRefusals,
    ErrorCase{"spdiags([1 2], [0 1 2], 3, 3)", 4, "spdiags needs one column of B for each diagonal in d"},
    ErrorCase{"spdiags([1; 2], 0, 3, 3)", 4, "The columns of B must hold min(m, n) = 3 elements"},
    ErrorCase{"spdiags([1 2 3], 0.5, 3, 3)", 4, "The diagonals of spdiags must be a vector of integers"});

// Without nfft and fs: 256 bins of rad/sample, densities per rad/sample.
// Burg: P(k) = E / (2 pi) / |A(e^(i 2 pi k / 256))|^2, interior bins doubled.
NVR_FIELD_TABLE(ArSpectrumDefaults,
    FieldCase{"P = pburg(" "[0.3 1.2 -0.7 2.1 0.4 -1.5 0.8 1.9 -0.2 0.6 1.1 -0.9 0.5 1.4 -1.2 0.7]" ", 2);",
              "[size(P), P(1), P(2), P(65), P(129)]",
              {{129, 1, 0.068964857889694184, 0.13797963846803701, 0.55964433741977682, 0.17741187072069381}},
              1e-10},
    FieldCase{"[P, w] = pyulear(" "[0.3 1.2 -0.7 2.1 0.4 -1.5 0.8 1.9 -0.2 0.6 1.1 -0.9 0.5 1.4 -1.2 0.7]" ", 2);",
              "[P(1), P(2), P(65), P(129), w(2), w(129)]",
              {{0.072560306283494927, 0.14517154201532834, 0.54531764662493754, 0.18398195788250449,
                0.024543692606170259, 3.1415926535897931}},
              1e-10},
    FieldCase{"x = pyulear([1 3 2 5 4 6 3 2], 2, 8, 1);", "x'",
              {{218.75117647058798, 10.269687560470928, 3.9722737833545749, 3.3358010884465377,
                1.7329319371727741}},
              1e-10},
    FieldCase{"[P, f] = pburg([1 3 2 5 4 6 3 2], 2, 8, 1);", "[P'; f']",
              {{427.03476946334035, 5.4215378630437048, 2.4481772612757355, 3.0907968836610968,
                2.5268329554043838},
               {0, 0.125, 0.25, 0.375, 0.5}},
              1e-10});

// Dates: a calendar duration moves months first (the day kept within the
// month), then days; Python's date(...).toordinal() + 366.
NVR_VALUE_TABLE(DatesMoved,
    ValueCase{"datenum(datetime(2024, 1, 15) + calendarDuration(0, 1, 2))", {{739299}}},
    ValueCase{"datenum(datetime(2024, 1, 31) + calendarDuration(0, 1, 0))", {{739311}}},
    ValueCase{"datenum(datetime(2024, 1, 15) - calendarDuration(0, 1, -2))", {{739237}}},
    ValueCase{"datenum(calendarDuration(0, 1, 2) + datetime(2024, 1, 15))", {{739299}}},
    ValueCase{"datenum(datetime(2024, 1, 15) + days(2))", {{739268}}},
    ValueCase{"datenum(datetime(2024, 1, 15) + 2.5)", {{739268.5}}},
    ValueCase{"days(datetime(2024, 3, 1) - datetime(2024, 1, 1))", {{60}}},
    ValueCase{"hours(days(1) + hours(6))", {{30}}},
    ValueCase{"minutes(2 * minutes(3))", {{6}}},
    ValueCase{"datetime(2024, 1, 2) > datetime(2024, 1, 1)", {{1}}});

} // namespace
