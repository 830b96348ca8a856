// How values reach the screen and the workspace: every number in the display
// format, long rows and wide matrices wrapped into column blocks, copies
// share nothing visible (writing one leaves the other), and a statement
// ending in ";" prints nothing. Expected rows are Python's '%.4f' of the
// same numbers, right-aligned in 12 characters (20 in format long).
#include "LanguageRows.h"

using sessiontest::Case;

namespace {

// Whole numbers take the room of their digits: 1:11 fits one 80-character line.
const char* const kInts1to11 = "       1     2     3     4     5     6     7     8     9    10    11";
const char* const kNegRow1 = "         -1.0000        2.0000";
const char* const kNegRow2 = "          3.0000       -4.5000";
const char* const kScaledRow = "          1.0005        0.0020";
const char* const kLongCol1 = "       3.141592653589793";
const char* const kLongCol2 = "       1.414213562373095";
// numpy.linspace(0, 1, 11)
const std::vector<double> kTenthValues{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1};

// The name line, then linspace(0, 1, 11) in three blocks.
std::vector<const char*> kTenths(const char* nameLine)
{
    return {nameLine,
            "  Columns 1 through 5", "",
            "               0        0.1000        0.2000        0.3000        0.4000", "",
            "  Columns 6 through 10", "",
            "          0.5000        0.6000        0.7000        0.8000        0.9000", "",
            "  Column 11", "",
            "          1.0000", ""};
}

std::vector<const char*> k3x25(const char* nameLine)
{
    return {nameLine,
            "  Columns 1 through 13", "",
            "       1     4     7    10    13    16    19    22    25    28    31    34    37",
            "       2     5     8    11    14    17    20    23    26    29    32    35    38",
            "       3     6     9    12    15    18    21    24    27    30    33    36    39", "",
            "  Columns 14 through 25", "",
            "      40    43    46    49    52    55    58    61    64    67    70    73",
            "      41    44    47    50    53    56    59    62    65    68    71    74",
            "      42    45    48    51    54    57    60    63    66    69    72    75", ""};
}

} // namespace

NVR_SESSION_TABLE(ValueDisplay,
    // A row prints in full up to ten elements, like a matrix.
    Case{"r = 1:5", {}, {"r = [1  2  3  4  5]"}, {{"r", {1, 2, 3, 4, 5}, 1, 5}}},
    Case{"r = 1:10", {}, {"r = [1  2  3  4  5  6  7  8  9  10]"}},
    // Longer rows print their elements below the name, wrapped into numbered
    // column blocks of the 80-character line; only values past 100,000
    // elements print a size label.
    Case{"r = 1:11", {}, {"r =", kInts1to11, ""},
         {{"r", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1, 11}}},
    // an empty value says it is empty, with its size when it has one side
    Case{"a = []", {}, {"a = []"}},
    Case{"[]", {}, {"ans = []"}},
    Case{"d = find([0 0])", {}, {"d = []"}},
    Case{"b = zeros(0, 3)", {}, {"b = <0x3 矩阵>"}},
    Case{"b", {"b = zeros(3, 0);"}, {"b = <3x0 矩阵>"}},
    Case{"[t, k] = ismembertol('', 0)", {}, {"t = []", "k = []"}},
    Case{"x = 1:1e6", {}, {"x = <1x1000000 矩阵>"}},
    Case{"x = 1:1e6;", {}, {}, {}, {"x = <1x1000000 矩阵>"}},
    Case{"x = 1:200000", {}, {"x = <1x200000 矩阵>"}, {}, {"x ="}},
    Case{"1:200000", {}, {"ans = <1x200000 矩阵>"}},
    Case{"A = ones(400, 500)", {}, {"A =", "    <400x500 矩阵>"}},
    Case{"x = linspace(0, 1, 11)", {}, kTenths("x ="), {{"x", kTenthValues, 1, 11}}},
    Case{"linspace(0, 1, 11)", {}, kTenths("ans ="), {{"ans", kTenthValues, 1, 11}}},
    Case{"x", {"x = linspace(0, 1, 11);"}, kTenths("x ="), {}, {}, {"ans"}},
    Case{"t = 0:0.1:1", {}, kTenths("t ="), {{"t", kTenthValues, 1, 11}}, {}, {}, sessiontest::AllRoutes, 1e-15},
    Case{"0:0.1:1", {}, kTenths("ans =")},
    Case{"t", {"t = 0:0.1:1;"}, kTenths("t ="), {}, {}, {"ans"}},
    // numpy.arange(1, 76).reshape(25, 3).T: three rows in five blocks.
    Case{"A = reshape(1:75, 3, 25)", {}, k3x25("A =")},
    Case{"reshape(1:75, 3, 25)", {}, k3x25("ans =")},
    Case{"A", {"A = reshape(1:75, 3, 25);"}, k3x25("A ="), {}, {}, {"ans"}},
    // Whole numbers print whole while they fit.
    Case{"d = datenum(2000, 1, 1)", {}, {"d = 730486"}, {{"d", {730486}}}},
    Case{"datenum(2000, 1, 1)", {}, {"ans = 730486"}},
    Case{"n = 123456789", {}, {"n = 123456789"}},
    Case{"n", {"n = 100000;"}, {"n = 100000"}, {}, {}, {"ans"}},
    Case{"[100000 2]", {}, {"ans = [100000  2]"}},
    Case{"b = 1e10", {}, {"b = 1.0000e+10"}},
    // Negatives, and NaN or Inf among numbers.
    Case{"v = [-1.5 2 -3]", {}, {"v = [-1.5000  2.0000  -3.0000]"}},
    Case{"-2.5", {}, {"ans = -2.5000"}},
    Case{"M = [-1 2; 3 -4.5]", {}, {"M =", kNegRow1, kNegRow2, ""}},
    Case{"w = [1 NaN Inf -Inf 0.5]", {}, {"w = [1.0000  NaN  Inf  -Inf  0.5000]"}},
    Case{"[NaN 2 3]", {}, {"ans = [NaN  2  3]"}},
    Case{"x = -Inf", {}, {"x = -Inf"}},
    // A common scale factor above the rows.
    Case{"y = [1000.5 2]", {}, {"y =", "   1.0e+03 *", "", kScaledRow, ""}},
    // The same digits on every route and in every format.
    Case{"pi", {}, {"ans = 3.1416"}},
    Case{"p = pi", {}, {"p = 3.1416"}},
    Case{"sqrt(2)", {"format long"}, {"ans = 1.414213562373095"}},
    Case{"pi", {"format long"}, {"ans = 3.141592653589793"}},
    Case{"p", {"format long", "p = pi;"}, {"p = 3.141592653589793"}, {}, {}, {"ans"}},
    Case{"s = sqrt(2)", {"format long", "format short"}, {"s = 1.4142"}},
    Case{"L = [pi sqrt(2)]", {"format long"}, {"L = [3.141592653589793  1.414213562373095]"}},
    Case{"L = [pi; sqrt(2)]", {"format long"}, {"L =", kLongCol1, kLongCol2, ""}},
    Case{"eps", {}, {"ans = 2.2204e-16"}},
    Case{"x = 0.5", {"format short g"}, {"x = 0.5"}},
    Case{"x = pi", {"format long g"}, {"x = 3.14159265358979"}},
    // The format typed on the same line as the value, and back to short.
    Case{"format long; sqrt(2)", {}, {"ans = 1.414213562373095"}, {{"ans", {1.4142135623730951}}}},
    Case{"format short; pi", {"format long"}, {"ans = 3.1416"}},
    Case{"pi", {"format long", "format short"}, {"ans = 3.1416"}},
    // Complex values go through the same formatter: both parts of every
    // element in one form, wide rows in column blocks (numpy: arange(1, 13) * (1+1j)).
    Case{"z = (1:12) * (1 + 1i)", {},
         {"z =", "  Columns 1 through 3", "", "     1.0000 +  1.0000i    2.0000 +  2.0000i    3.0000 +  3.0000i", "",
          "  Columns 4 through 6", "", "     4.0000 +  4.0000i    5.0000 +  5.0000i    6.0000 +  6.0000i", "",
          "  Columns 7 through 9", "", "     7.0000 +  7.0000i    8.0000 +  8.0000i    9.0000 +  9.0000i", "",
          "  Columns 10 through 12", "", "    10.0000 + 10.0000i   11.0000 + 11.0000i   12.0000 + 12.0000i", ""},
         {{"z", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 1, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}}},
    Case{"c = [0.5 + 1i, 2 + 0.25i]", {}, {"c =", "    0.5000 + 1.0000i   2.0000 + 0.2500i"}},
    // A column of mixed parts lines up part by part.
    Case{"c = [1.25; 0.25+1i; -3-2.5i; 3i]", {},
         {"c =", "     1.2500 + 0.0000i", "     0.2500 + 1.0000i", "    -3.0000 - 2.5000i", "     0.0000 + 3.0000i"},
         {{"c", {1.25, 0.25, -3, 0}, 4, 1, {0, 1, -2.5, 3}}}},
    Case{"c = sqrt(-2)", {"format long"}, {"c = 0.000000000000000 + 1.414213562373095i"}},
    Case{"c = 1.5 - 2i", {}, {"c = 1.5000 - 2.0000i"}},
    // disp shows a text as it is, "=" and all.
    Case{"disp('a = 1')", {}, {"a = 1"}, {}, {"ans = \"a = 1\""}, {"ans", "a"}},
    Case{"disp('x=5, y=6')", {}, {"x=5, y=6"}, {}, {"ans = \"x=5, y=6\""}, {"ans", "x", "y"}},
    Case{"disp(pi)", {}, {"3.1416"}, {}, {}, {"ans"}},
    Case{"disp(730486)", {}, {"730486"}, {}, {}, {"ans"}},
    // Writing a copy leaves the original, and the other way round.
    // (An element assignment inside a block is not yet routed to an evaluator.)
    Case{"C(1,1) = 9;", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 3, 2, 4}, 2, 2}, {"C", {9, 3, 2, 4}, 2, 2}}},
    Case{"A(2,2) = 0;", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 3, 2, 0}, 2, 2}, {"C", {1, 3, 2, 4}, 2, 2}}},
    Case{"C(3,3) = 5;", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 3, 2, 4}, 2, 2}, {"C", {1, 3, 0, 2, 4, 0, 0, 0, 5}, 3, 3}}},
    Case{"C(:,1) = [];", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 3, 2, 4}, 2, 2}, {"C", {2, 4}, 2, 1}}},
    Case{"for k = 1:2, C(k,k) = -k; end", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 3, 2, 4}, 2, 2}, {"C", {-1, 3, 2, -2}, 2, 2}}},
    Case{"C = cumsum(C);", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 3, 2, 4}, 2, 2}, {"C", {1, 4, 2, 6}, 2, 2}}},
    Case{"C(C > 2) = 0;", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 3, 2, 4}, 2, 2}, {"C", {1, 0, 2, 0}, 2, 2}}},
    Case{"C(:) = 7;", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 3, 2, 4}, 2, 2}, {"C", {7, 7, 7, 7}, 2, 2}}},
    Case{"A(1,:) = [];", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {3, 4}, 1, 2}, {"C", {1, 3, 2, 4}, 2, 2}}},
    Case{"for k = 1:2, A(k) = 0; end", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {0, 0, 2, 4}, 2, 2}, {"C", {1, 3, 2, 4}, 2, 2}}},
    // A compiled loop reads the shared elements and writes its own copy; a
    // pass it hands back (growth) and the compiled passes after it leave the
    // copy as it was too.
    Case{"for k = 2:4, A(k) = A(k - 1) + k ^ 2; end", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 5, 14, 30}, 2, 2}, {"C", {1, 3, 2, 4}, 2, 2}}},
    Case{"for k = 2:5, A(k - 1 + 2 * (k == 3)) = k; end", {"A = [1 2 3];", "C = A;"}, {},
         {{"A", {2, 2, 4, 5}, 1, 4}, {"C", {1, 2, 3}, 1, 3}}},
    Case{"A = A';", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 2, 3, 4}, 2, 2}, {"C", {1, 3, 2, 4}, 2, 2}}},
    Case{"[L, U] = lu(C);", {"A = [4 3; 6 3];", "C = A;"}, {},
         {{"A", {4, 6, 3, 3}, 2, 2}, {"C", {4, 6, 3, 3}, 2, 2}}},
    // Growth past what memory can hold is refused, and nothing is stored.
    Case{"x(2e9) = 1;", {}, {}, {}, {}, {"x"}});

namespace {

// The column-block headings, the size label and size mismatches in each
// language.
const std::vector<Case> kEnglishDisplay{
    Case{"x = 1:27", {}, {"x =", "  Columns 1 through 13", "  Columns 14 through 26", "  Column 27"}},
    Case{"x = 1:200000", {}, {"x = <1x200000 matrix>"}},
    Case{"[1 2] * [3 4]", {}, {"Inner matrix dimensions must agree: 1x2 * 1x2"}, {}, {"Cannot create matrix: [1 2] * [3 4]"},
         {"ans"}},
    Case{"a * b", {"a = [1 2];", "b = [3 4];"}, {"Inner matrix dimensions must agree: 1x2 * 1x2"}, {}, {}, {"ans"}},
    Case{"[1 2] + [1 2 3]", {}, {"Matrix dimensions must agree: 1x2 + 1x3"}, {}, {}, {"ans"}},
    Case{"a - c", {"a = [1 2];", "c = [1 2 3];"}, {"Matrix dimensions must agree: 1x2 - 1x3"}, {}, {}, {"ans"}},
    Case{"a .* c", {"a = [1 2];", "c = [1 2 3];"}, {"Matrix dimensions must agree: 1x2 .* 1x3"}, {}, {}, {"ans"}},
    Case{"a ./ c", {"a = [1 2];", "c = [1 2 3];"}, {"Matrix dimensions must agree: 1x2 ./ 1x3"}, {}, {}, {"ans"}},
    Case{"[c 3]", {"c = [1; 2];"}, {"Horizontal dimensions mismatch (2x1 vs 1x1)"}, {}, {}, {"ans"}},
};

const std::vector<Case> kChineseDisplay{
    Case{"x = 1:27", {}, {"x =", "  第 1 至 13 列", "  第 14 至 26 列", "  第 27 列"}},
    Case{"x = 1:200000", {}, {"x = <1x200000 矩阵>"}},
    Case{"[1 2] * [3 4]", {}, {"内部矩阵维度必须一致: 1x2 * 1x2"}, {}, {}, {"ans"}},
    Case{"[1 2] + [1 2 3]", {}, {"矩阵维度必须一致: 1x2 + 1x3"}, {}, {}, {"ans"}},
    Case{"[c 3]", {"c = [1; 2];"}, {"水平串联的维度不一致 (2x1 与 1x1)"}, {}, {}, {"ans"}},
};

// tic and toc typed bare print no value and leave "ans" alone; toc says how
// long it has been.
void expectElapsedLine(const QString& wording)
{
    uitest::Session s;
    s.type(QStringLiteral("tic"));
    s.type(QStringLiteral("toc"));
    const QStringList out = sessiontest::outputAfter(s, QStringLiteral("toc"));
    const QStringList around = wording.split(QStringLiteral("%1"));
    const QRegularExpression elapsed(QStringLiteral("^") + QRegularExpression::escape(around.first())
                                     + QStringLiteral("[0-9]+\\.[0-9]{6}") + QRegularExpression::escape(around.last())
                                     + QStringLiteral("$"));
    EXPECT_TRUE(out.indexOf(elapsed) >= 0) << s.output().toStdString();
    EXPECT_FALSE(s.output().contains(QStringLiteral("ans ="))) << s.output().toStdString();
    EXPECT_FALSE(s.workspace->hasVariable(QStringLiteral("ans")));
    s.type(QStringLiteral("t = toc;"));
    EXPECT_TRUE(s.workspace->hasVariable(QStringLiteral("t")));
}

TEST(ElapsedTime, TocPrintsInWordsInEachLanguage)
{
    expectElapsedLine(QStringLiteral("Elapsed time is %1 seconds."));
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en")));
    expectElapsedLine(QStringLiteral("Elapsed time is %1 seconds."));
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("zh_CN")));
    expectElapsedLine(QStringLiteral("历时 %1 秒。"));
    NVR_TranslationManager::instance()->showSourceTexts();
}

class EnglishValueDisplay : public sessiontest::EnglishRows
{
};

class ChineseValueDisplay : public sessiontest::ChineseRows
{
};

TEST_P(EnglishValueDisplay, TypedOnEachRoute)
{
    sessiontest::runAllRoutes(GetParam());
}

TEST_P(EnglishValueDisplay, NoChineseLeft)
{
    sessiontest::expectNoChinese(GetParam());
}

TEST_P(ChineseValueDisplay, TypedOnEachRoute)
{
    sessiontest::runAllRoutes(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, EnglishValueDisplay, ::testing::ValuesIn(kEnglishDisplay),
                         nvrtest::namedBy(&Case::line));
INSTANTIATE_TEST_SUITE_P(Rows, ChineseValueDisplay, ::testing::ValuesIn(kChineseDisplay),
                         nvrtest::namedBy(&Case::line));

} // namespace

// disp shows a complex value as the console shows it, without its name.
NVR_SESSION_TABLE(ComplexDisp,
    Case{"disp(1+2i)", {}, {"1.0000 + 2.0000i"}, {}, {}, {"ans"}},
    Case{"disp(z)", {"z = [1+2i 3; 4 5i];"}, {"    1.0000 + 2.0000i   3.0000 + 0.0000i", "    4.0000 + 0.0000i   0.0000 + 5.0000i"}, {}, {}, {"ans"}},
    Case{"z(2) = []; disp(z)", {"z = [1+2i 3 4];"}, {"    1.0000 + 2.0000i   4.0000 + 0.0000i"}, {{"z", {1, 4}, 1, 2, {2, 0}}}});
