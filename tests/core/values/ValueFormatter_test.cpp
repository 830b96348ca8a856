// The one number formatter of the command window: scalars, inline rows and
// matrices with their common scale factor and column blocks, in every
// display format. Expected digits are Python's own '%.4f' / '%.15f' / '%.4e'
// of the same doubles.
#include "core/GlobalDisplayFormat.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/ValueFormatter.h"

#include "base/NVR_TranslationManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Makes a 1xN matrix in list order. An empty list would give 1x0.
NVRMatrixDouble row(std::initializer_list<double> values)
{
    NVRMatrixDouble m(1, static_cast<int>(values.size()));
    int k = 0;
    for (double v : values)
        m(0, k++) = v;
    return m;
}

NVRMatrixDouble column(std::initializer_list<double> values)
{
    NVRMatrixDouble m(static_cast<int>(values.size()), 1);
    int k = 0;
    for (double v : values)
        m(k++, 0) = v;
    return m;
}

// Spaces n values evenly from a to b, both included. n must be at least 2, as n = 1 divides zero
// by zero and stores NaN. Multiplying before dividing keeps whole steps exact: linspace(1, 25, 25)
// computes 1 + 24 * k / 24, so its values stay whole and the whole-number layout applies.
NVRMatrixDouble linspace(double a, double b, int n)
{
    NVRMatrixDouble m(1, n);
    for (int k = 0; k < n; ++k)
        m(0, k) = a + (b - a) * k / (n - 1);
    return m;
}

// Mode and line spacing are globals that these tests change, so the format is reset before and
// after each one. A test may therefore assume the default format at its start and need not restore
// it at its end.
class ValueFormatterTest : public ::testing::Test
{
protected:
    void SetUp() override { GlobalDisplayFormat::reset(); }
    void TearDown() override { GlobalDisplayFormat::reset(); }

    static void setMode(int mode) { GlobalDisplayFormat::mode = mode; }
};

TEST_F(ValueFormatterTest, ShortScalars)
{
    EXPECT_EQ(ValueFormatter::scalar(kPi), "3.1416");
    EXPECT_EQ(ValueFormatter::scalar(-2.5), "-2.5000");
    EXPECT_EQ(ValueFormatter::scalar(123.45678), "123.4568");
    EXPECT_EQ(ValueFormatter::scalar(0.01), "0.0100");
    // Outside [0.001, 1000) a fraction takes the exponent form.
    EXPECT_EQ(ValueFormatter::scalar(0.001 * 0.999), "9.9900e-04");
    // A fraction of 1000 or more leaves the fixed form, while the whole number 730486 in the next
    // test does not.
    EXPECT_EQ(ValueFormatter::scalar(1234.5), "1.2345e+03");
    EXPECT_EQ(ValueFormatter::scalar(std::numeric_limits<double>::epsilon()), "2.2204e-16");
    EXPECT_EQ(ValueFormatter::scalar(1e-11), "1.0000e-11");
}

TEST_F(ValueFormatterTest, WholeNumbersPrintWholeWhileTheyFit)
{
    EXPECT_EQ(ValueFormatter::scalar(730486), "730486"); // datenum(2000,1,1)
    EXPECT_EQ(ValueFormatter::scalar(100000), "100000");
    // Nine digits still print whole in the short format, and 1e10 below, with eleven, takes the
    // exponent form.
    EXPECT_EQ(ValueFormatter::scalar(-123456789), "-123456789");
    EXPECT_EQ(ValueFormatter::scalar(0), "0");
    // The sign of a negative zero is dropped.
    EXPECT_EQ(ValueFormatter::scalar(-0.0), "0");
    EXPECT_EQ(ValueFormatter::scalar(1e10), "1.0000e+10");
    setMode(GlobalDisplayFormat::Long);
    // The long format has room for more digits: these fifteen print whole, while 2^53, which is
    // 9007199254740992 and has sixteen, goes to the exponent form.
    EXPECT_EQ(ValueFormatter::scalar(123456789012345), "123456789012345");
    EXPECT_EQ(ValueFormatter::scalar(std::pow(2.0, 53)), "9.007199254740992e+15");
}

TEST_F(ValueFormatterTest, LongScalars)
{
    setMode(GlobalDisplayFormat::Long);
    EXPECT_EQ(ValueFormatter::scalar(kPi), "3.141592653589793");
    EXPECT_EQ(ValueFormatter::scalar(std::sqrt(2.0)), "1.414213562373095");
    EXPECT_EQ(ValueFormatter::scalar(10.5), "10.500000000000000");
    // The fixed form ends sooner in the long format: 10.5 keeps it and 100.5 does not, though the
    // short format prints 123.4568 fixed.
    EXPECT_EQ(ValueFormatter::scalar(100.5), "1.005000000000000e+02");
}

TEST_F(ValueFormatterTest, NonFiniteInEveryMode)
{
    // Walks the modes as integers, so it relies on their values running without gaps from Short to
    // Bank. A mode numbered outside that range would not be tested here.
    for (int mode = GlobalDisplayFormat::Short; mode <= GlobalDisplayFormat::Bank; ++mode) {
        // Hex writes the bits of the double and not a decimal text, so the names below are not
        // expected of it.
        if (mode == GlobalDisplayFormat::Hex)
            continue;
        setMode(mode);
        EXPECT_EQ(ValueFormatter::scalar(kNaN), "NaN") << mode;
        EXPECT_EQ(ValueFormatter::scalar(kInf), "Inf") << mode;
        EXPECT_EQ(ValueFormatter::scalar(-kInf), "-Inf") << mode;
    }
}

TEST_F(ValueFormatterTest, OtherModes)
{
    // The G modes count significant digits and not decimals: 3.1416 has five and 3.14159265358979
    // has fifteen. Hex shows the 64 bits of the IEEE double.
    const QList<QPair<int, QString>> expected = {
        {GlobalDisplayFormat::ShortE, "3.1416e+00"}, {GlobalDisplayFormat::LongE, "3.141592653589793e+00"},
        {GlobalDisplayFormat::ShortG, "3.1416"},     {GlobalDisplayFormat::LongG, "3.14159265358979"},
        {GlobalDisplayFormat::Hex, "0x400921fb54442d18"}, {GlobalDisplayFormat::Bank, "3.14"},
    };
    for (const auto& [mode, text] : expected) {
        setMode(mode);
        EXPECT_EQ(ValueFormatter::scalar(kPi), text) << mode;
    }
    setMode(GlobalDisplayFormat::ShortG);
    // Six digits are more than the five ShortG gives pi, yet a whole number is not rounded to
    // 7.3049e+05.
    EXPECT_EQ(ValueFormatter::scalar(730486), "730486");
}

TEST_F(ValueFormatterTest, InlineRows)
{
    QString text;
    // inlineRow returns whether the value fits on the line of its name and writes the text through
    // the pointer. ASSERT stops the test on a refusal, so text is not compared while it still
    // holds an earlier result.
    ASSERT_TRUE(ValueFormatter::inlineRow(row({1, 2, 3}), &text));
    EXPECT_EQ(text, "[1  2  3]");
    ASSERT_TRUE(ValueFormatter::inlineRow(linspace(0, 1, 5), &text));
    // One fraction gives the other elements four decimals, so 1 becomes 1.0000, but an exact zero
    // stays a bare 0.
    EXPECT_EQ(text, "[0  0.2500  0.5000  0.7500  1.0000]");
    ASSERT_TRUE(ValueFormatter::inlineRow(row({kNaN, -kInf, 1.5}), &text));
    EXPECT_EQ(text, "[NaN  -Inf  1.5000]");
    // A row without columns is accepted and prints as empty brackets.
    ASSERT_TRUE(ValueFormatter::inlineRow(NVRMatrixDouble(1, 0), &text));
    EXPECT_EQ(text, "[]");
    // Eleven columns, or a common scale factor, print below the name.
    EXPECT_FALSE(ValueFormatter::inlineRow(linspace(0, 1, 11), &text));
    // 1000.5 is a fraction beyond the fixed range, so the row needs a scale factor, which has no
    // place on one line.
    EXPECT_FALSE(ValueFormatter::inlineRow(row({1000.5, 2}), &text));
    // Two rows are refused whatever their size.
    EXPECT_FALSE(ValueFormatter::inlineRow(NVRMatrixDouble(2, 2, 1.0), &text));
}

TEST_F(ValueFormatterTest, MatrixRowsInTheirFields)
{
    NVRMatrixDouble m(2, 2);
    m(0, 0) = 1;
    m(0, 1) = 2.5;
    m(1, 0) = -3;
    m(1, 1) = 0;
    const QStringList lines = ValueFormatter::matrixLines(m);
    // Two rows and the blank line that closes the matrix.
    ASSERT_EQ(lines.size(), 3);
    // A line is an indent of four blanks, then fields of 12 characters set right, two blanks
    // apart.
    EXPECT_EQ(lines[0], "    " + QString("1.0000").rightJustified(12) + "  " + QString("2.5000").rightJustified(12));
    EXPECT_EQ(lines[1], "    " + QString("-3.0000").rightJustified(12) + "  " + QString("0").rightJustified(12));
    EXPECT_EQ(lines[2], "");
    // The same matrix in the long format: fields grow from 12 to 20 characters to hold fifteen
    // decimals.
    setMode(GlobalDisplayFormat::Long);
    EXPECT_EQ(ValueFormatter::matrixLines(m)[0],
              "    " + QString("1.000000000000000").rightJustified(20) + "  "
                  + QString("2.500000000000000").rightJustified(20));
}

TEST_F(ValueFormatterTest, CommonScaleFactor)
{
    const QStringList lines = ValueFormatter::matrixLines(row({1000.5, 2, kNaN}));
    // The factor, a blank line, the row and the closing blank line.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "   1.0e+03 *");
    EXPECT_EQ(lines[1], "");
    // With the factor 1000, 1000.5 becomes 1.0005 and 2 becomes 0.0020. NaN neither spoils the
    // choice of the factor nor is changed by it.
    EXPECT_EQ(lines[2], "    " + QString("1.0005").rightJustified(12) + "  " + QString("0.0020").rightJustified(12) + "  "
                            + QString("NaN").rightJustified(12));
    const QStringList small = ValueFormatter::matrixLines(row({1e-4, 2e-4}));
    // The factor also goes below one: 2e-4 over 1e-4 prints as 2.0000.
    EXPECT_EQ(small[0], "   1.0e-04 *");
    EXPECT_TRUE(small[2].endsWith("2.0000"));
    // Whole numbers that fit need no factor.
    EXPECT_EQ(ValueFormatter::matrixLines(row({730486, 1}))[0],
              "    " + QString("730486").rightJustified(6) + "  " + QString("1").rightJustified(6));
}

TEST_F(ValueFormatterTest, WideRowsWrapIntoColumnBlocks)
{
    // 80 characters hold five fields of 12 after the indent.
    const QStringList lines = ValueFormatter::matrixLines(linspace(0, 1, 11), 80);
    // Checked before the indexing below, which would otherwise run past the end of a shorter list.
    // The lines are joined into the message so a failure shows the layout.
    ASSERT_GE(lines.size(), 12) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "  Columns 1 through 5");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "    " + QString("0").rightJustified(12) + "  " + QString("0.1000").rightJustified(12) + "  "
                            + QString("0.2000").rightJustified(12) + "  " + QString("0.3000").rightJustified(12) + "  "
                            + QString("0.4000").rightJustified(12));
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "  Columns 6 through 10");
    // A block of one column has a header of its own wording, without a range.
    EXPECT_EQ(lines[8], "  Column 11");
    EXPECT_EQ(lines[10], "    " + QString("1.0000").rightJustified(12));
    // Three blocks of 5, 5 and 1 columns, each with a header, a blank line, the row and another
    // blank line.
    EXPECT_EQ(lines.size(), 12);
    // A wider window takes more columns per block; no header when all fit.
    EXPECT_EQ(ValueFormatter::matrixLines(linspace(0, 1, 11), 200).first().size(), 4 + 11 * 12 + 10 * 2);
    // At 120 characters eight columns fit, as 4 + 8 * 12 + 7 * 2 is 114.
    for (const QString& line : ValueFormatter::matrixLines(linspace(0, 1, 11), 120))
        EXPECT_LE(line.size(), 120);
}

TEST_F(ValueFormatterTest, CompactDropsTheBlankLines)
{
    GlobalDisplayFormat::loose = false;
    const QStringList lines = ValueFormatter::matrixLines(linspace(0, 1, 11), 80);
    EXPECT_FALSE(lines.contains(QString()));
    // Three headers and three rows remain of the twelve lines the loose format gives.
    EXPECT_EQ(lines.size(), 6);
}

TEST_F(ValueFormatterTest, LargeValuesPrintASizeLabel)
{
    // Read before a language is chosen: the source text of the size label is Chinese, while that
    // of the column headers is English. 200000 elements are past the limit, which lies at 100000
    // or above, as the 1000x100 matrix below still prints.
    EXPECT_EQ(ValueFormatter::matrixLines(NVRMatrixDouble(1, 200000, 1.0)), QStringList{"    <1x200000 矩阵>"});
    // At the limit the elements still print.
    EXPECT_GT(ValueFormatter::matrixLines(NVRMatrixDouble(1000, 100, 1.0)).size(), 1000);
    // The language is switched while the program runs, and the next texts must follow at once, so
    // a label or header may not be kept from an earlier call.
    NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en"));
    EXPECT_EQ(ValueFormatter::sizeLabel(3, 200000), "<3x200000 matrix>");
    EXPECT_EQ(ValueFormatter::matrixLines(linspace(0, 1, 11), 80).first(), "  Columns 1 through 5");
    NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("zh_CN"));
    EXPECT_EQ(ValueFormatter::matrixLines(linspace(0, 1, 11), 80).first(), "  第 1 至 5 列");
    EXPECT_EQ(ValueFormatter::matrixLines(linspace(0, 1, 11), 80).at(8), "  第 11 列");
    // The translation manager is shared by the whole program and the fixture does not reset it.
    // Without this line later tests would meet Chinese column headers. The checks above are EXPECT
    // and not ASSERT, so a failed one does not skip it.
    NVR_TranslationManager::instance()->showSourceTexts();
}

// Whole numbers take the room of their digits: 1:25 shows 13 to an
// 80-character block, as a short field would show five.
TEST_F(ValueFormatterTest, WholeNumberRowsUseNarrowFields)
{
    const QStringList lines = ValueFormatter::matrixLines(linspace(1, 25, 25), 80);
    // Two blocks of four lines, so that index 6, the row of the second block, exists.
    ASSERT_GE(lines.size(), 8) << lines.join('\n').toStdString();
    // Fields of four characters fill the width exactly: 4 + 13 * 4 + 12 * 2 = 80. The other twelve
    // numbers go to the second block.
    EXPECT_EQ(lines[2], "       1     2     3     4     5     6     7     8     9    10    11    12    13");
    EXPECT_EQ(lines[6], "      14    15    16    17    18    19    20    21    22    23    24    25");
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 80);
}

TEST_F(ValueFormatterTest, DispLinesEndWithoutBlankLines)
{
    const QStringList lines = ValueFormatter::dispLines(row({1, 2, 3}));
    // The row comes out as matrixLines lays it out, but without the blank line that closes a
    // matrix there.
    EXPECT_EQ(lines, QStringList{"    " + QString("1").rightJustified(4) + "  " + QString("2").rightJustified(4) + "  "
                                 + QString("3").rightJustified(4)});
}

TEST_F(ValueFormatterTest, ComplexScalarsInTheDisplayFormat)
{
    // Both parts with the format's decimals, whole or not, the sign set apart.
    EXPECT_EQ(ValueFormatter::complexScalar(3, -4), "3.0000 - 4.0000i");
    EXPECT_EQ(ValueFormatter::complexScalar(3, -1), "3.0000 - 1.0000i");
    EXPECT_EQ(ValueFormatter::complexScalar(1.5, -2), "1.5000 - 2.0000i");
    // A zero part is written 0.0000 here, unlike the bare 0 of a real scalar.
    EXPECT_EQ(ValueFormatter::complexScalar(0, 2), "0.0000 + 2.0000i");
    EXPECT_EQ(ValueFormatter::complexScalar(0, 1), "0.0000 + 1.0000i");
    EXPECT_EQ(ValueFormatter::complexScalar(0, -1), "0.0000 - 1.0000i");
    EXPECT_EQ(ValueFormatter::complexScalar(0, 0), "0.0000 + 0.0000i");
    // A tiny part rounds to zero decimals and does not push the number into the exponent form.
    EXPECT_EQ(ValueFormatter::complexScalar(2.5, 1e-12), "2.5000 + 0.0000i");
    // numpy: np.log(-1+0j).imag = 3.141592653589793
    EXPECT_EQ(ValueFormatter::complexScalar(0, kPi), "0.0000 + 3.1416i");
    setMode(GlobalDisplayFormat::Long);
    EXPECT_EQ(ValueFormatter::complexScalar(0, std::sqrt(2.0)), "0.000000000000000 + 1.414213562373095i");
}

// A scalar shows as the one element of a matrix does, without its indent.
TEST_F(ValueFormatterTest, ComplexScalarIsTheOneElementOfAMatrix)
{
    // The pairs take in a negative part, a zero one, one that rounds to zero and parts of unequal
    // width, where a separate layout for scalars would be most likely to drift from the matrix
    // one. The four blanks put in front are the matrix indent.
    for (const auto& [re, im] : std::vector<std::pair<double, double>>{{3, -4}, {0, 1}, {0.5, 1e-5}, {-2, 0}, {12.5, -100}})
        EXPECT_EQ(QStringLiteral("    ") + ValueFormatter::complexScalar(re, im),
                  ValueFormatter::complexMatrixLines(NVRComplexMatrix(NVRMatrixDouble(1, 1, re), NVRMatrixDouble(1, 1, im)))
                      .first())
            << re << " " << im;
}

TEST_F(ValueFormatterTest, ComplexMatricesShareOneFormAndWrap)
{
    // The real parts need seven characters for 10.0000 and -2.0000 and the imaginary ones six,
    // which with " + " and "i" makes 17.
    NVRComplexMatrix whole(row({10, -2, -2, -2}), row({0, 2, 0, -2}));
    // Whole parts keep the decimals: four fields of 17 characters need 81.
    EXPECT_EQ(ValueFormatter::complexMatrixLines(whole),
              (QStringList{"  Columns 1 through 3", "", "    10.0000 + 0.0000i   -2.0000 + 2.0000i   -2.0000 + 0.0000i", "",
                           "  Column 4", "", "    -2.0000 - 2.0000i", ""}));
    NVRComplexMatrix fractions(row({0.5, 2}), row({1, 0.25}));
    EXPECT_EQ(ValueFormatter::complexMatrixLines(fractions).first(), "    0.5000 + 1.0000i   2.0000 + 0.2500i");
    // Twelve fields of 18 characters, three blanks apart: three fit in 80.
    NVRComplexMatrix wide(linspace(1, 12, 12), linspace(1, 12, 12));
    // Three fields take 4 + 3 * 18 + 2 * 3 = 64 characters, and four would take 85.
    const QStringList lines = ValueFormatter::complexMatrixLines(wide, 80);
    // Twelve columns in blocks of three give four blocks of four lines.
    ASSERT_EQ(lines.size(), 16) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "  Columns 1 through 3");
    // The one-digit numbers are padded although no wider one stands in this block: the width comes
    // from the whole matrix, where the last block holds 10 to 12.
    EXPECT_EQ(lines[2], "     1.0000 +  1.0000i    2.0000 +  2.0000i    3.0000 +  3.0000i");
    EXPECT_EQ(lines[12], "  Columns 10 through 12");
    EXPECT_EQ(lines[14], "    10.0000 + 10.0000i   11.0000 + 11.0000i   12.0000 + 12.0000i");
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 80);
    // Each part lines up with the same part of the other elements, and a
    // zero part keeps the column's digits.
    NVRComplexMatrix mixed(column({1.25, 0.25, -3, 0}), column({0, 1, -2.5, 3}));
    EXPECT_EQ(ValueFormatter::complexMatrixLines(mixed),
              (QStringList{"     1.2500 + 0.0000i", "     0.2500 + 1.0000i", "    -3.0000 - 2.5000i",
                           "     0.0000 + 3.0000i", ""}));
    NVRComplexMatrix special(row({kNaN, 1.5}), row({1, -kInf}));
    // NaN and Inf are set right in the six characters of their part. The minus of -Inf moves
    // between the parts, which leaves the gap before Inf, and the i follows directly.
    EXPECT_EQ(ValueFormatter::complexMatrixLines(special).first(), "       NaN + 1.0000i   1.5000 -    Infi");
    NVRComplexMatrix large(NVRMatrixDouble(1, 200000, 1.0), NVRMatrixDouble(1, 200000, 1.0));
    // The size label has its own wording for complex values, in the source text as no language is
    // set here.
    EXPECT_EQ(ValueFormatter::complexMatrixLines(large), QStringList{"    <1x200000 复数矩阵>"});
}

} // namespace
