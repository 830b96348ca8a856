// PrintfNumber writes what C's snprintf writes for the same conversion,
// byte for byte: every combination of the flags - + space 0 #, widths and
// precisions (none, 0 and several) over values at the edges of rounding
// (halves, nines), of the exponent range (subnormals, the largest double),
// negative zero and whole numbers, for f e E g G and for d o x X. The one
// exception is %#g, where this C library drops the zeros when rounding
// carries into a new power of ten: Python's table (format_oracle_test)
// holds it.
#include "builtins/strings/PrintfNumber.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::vector<double>& reals()
{
    static const std::vector<double> values = [] {
        std::vector<double> v = {0.0, -0.0, 1.0, -1.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.1, 1.0 / 3.0, -2.0 / 3.0,
                                 9.5, 99.5, 0.95, 0.995, 9.9999999, 999999.5, 1e15 + 0.5, 123456789.125,
                                 0.000123456, 1e-5, 1e-4 - 1e-20, 9.9999995e-5, 1e16, 1e21, 1e22, 4.35e17,
                                 DBL_MAX, -DBL_MAX, DBL_MIN, 5e-324, -1e-310, 1e300, 1.23456789e-300,
                                 9007199254740993.0, 0.30000000000000004, 2.675, 1.005, 1234.5678};
        // Adds pi times 10^k for k = -40, -37, ... 38, which is 27 values with digits in every
        // place.
        for (int k = -40; k <= 40; k += 3)
            v.push_back(std::acos(-1.0) * std::pow(10.0, k));
        return v;
    }();
    return values;
}

// The largest magnitudes stay just inside the range of long long, whose maximum is
// 9223372036854775807.
const std::vector<long long>& wholes()
{
    static const std::vector<long long> values = {0, 1, -1, 7, 8, 15, 16, 42, -42, 255, 4096, -65535, 123456789,
                                                  -987654321012LL, 9007199254740992LL, 9199999999999999999LL,
                                                  -9199999999999999999LL};
    return values;
}

// The flag sets: every subset of the five flags.
std::string flagsOf(int mask)
{
    // Bit k of the mask selects all[k]: mask 17 = 1 + 16 gives "-#", and masks 0 to 31 give all 32
    // subsets.
    std::string f;
    const char all[] = {'-', '+', ' ', '0', '#'};
    for (int k = 0; k < 5; ++k)
        if (mask & (1 << k))
            f += all[k];
    return f;
}

// Builds the text for snprintf; a negative width or precision is left out. Flags "-", width 8,
// precision 3, length "ll" and 'd' give "%-8.3lld". Width 0 is written as a digit that C reads as
// the 0 flag, harmless because no width is left to pad to.
std::string formatOf(const std::string& flags, int width, int precision, const char* length, char conversion)
{
    std::string f = "%" + flags;
    if (width >= 0)
        f += std::to_string(width);
    if (precision >= 0)
        f += "." + std::to_string(precision);
    return f + length + conversion;
}

// The same choices as formatOf, as fields instead of text, so both sides of a comparison describe
// one conversion. Here -1 is passed on as the mark for a missing width or precision.
PrintfNumber::Spec specOf(const std::string& flags, int width, int precision, char conversion)
{
    PrintfNumber::Spec s = PrintfNumber::withFlags(QString::fromStdString(flags));
    s.width = width;
    s.precision = precision;
    s.conversion = conversion;
    return s;
}

template <typename T>
std::string printed(const std::string& format, T x)
{
    // The first call writes nothing and returns the length without the terminator, hence the 1
    // added. A fixed buffer would have to be large: DBL_MAX under %.40f takes 309 + 1 + 40 = 350
    // characters. T must agree with the length in the format: double with none, long long with
    // "ll".
    std::vector<char> buffer(std::size_t(std::snprintf(nullptr, 0, format.c_str(), x)) + 1);
    std::snprintf(buffer.data(), buffer.size(), format.c_str(), x);
    return std::string(buffer.data());
}

// -1 stands for no width; 30 exceeds many of the results, so padding shows.
const int kWidths[] = {-1, 0, 1, 8, 30};
const int kPrecisions[] = {-1, 0, 1, 3, 6, 17, 40};

class RealConversions : public ::testing::TestWithParam<char> {};

TEST_P(RealConversions, WriteWhatSnprintfWrites)
{
    const char conversion = GetParam();
    int mismatches = 0;
    // 32 flag sets, 5 widths and 7 precisions make 1120 formats, each run over every value.
    for (int mask = 0; mask < 32; ++mask)
        for (int width : kWidths)
            for (int precision : kPrecisions)
                for (double x : reals()) {
                    const std::string flags = flagsOf(mask);
                    // Leaves out the 16 masks with # for g and G, where snprintf cannot serve as
                    // the reference.
                    if ((conversion == 'g' || conversion == 'G') && flags.find('#') != std::string::npos)
                        continue;
                    const std::string format = formatOf(flags, width, precision, "", conversion);
                    QString got;
                    PrintfNumber::appendReal(&got, specOf(flags, width, precision, conversion), x);
                    const std::string want = printed(format, x);
                    // The order of the two conditions matters: the counter moves just on a
                    // mismatch, and after ten reports it goes on counting silently. The total is
                    // checked after the loops.
                    if (got.toStdString() != want && ++mismatches <= 10)
                        ADD_FAILURE() << format << " of " << printed("%.17g", x) << ": \"" << got.toStdString()
                                      << "\", snprintf \"" << want << "\"";
                }
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Printf, RealConversions, ::testing::Values('f', 'e', 'E', 'g', 'G'),
                         [](const ::testing::TestParamInfo<char>& info) {
                             // Upper-case conversions get a prefix, "upper_E" beside "e", so that
                             // test names do not differ by case alone.
                             return std::string(info.param == 'E' || info.param == 'G' ? "upper_" : "") + info.param;
                         });

class WholeConversions : public ::testing::TestWithParam<char> {};

TEST_P(WholeConversions, WriteWhatSnprintfWrites)
{
    const char conversion = GetParam();
    int mismatches = 0;
    for (int mask = 0; mask < 32; ++mask)
        for (int width : kWidths)
            for (int precision : kPrecisions)
                for (long long x : wholes()) {
                    // In C, o, x and X take an unsigned argument, so the five negative values are
                    // left to d.
                    if (conversion != 'd' && x < 0)
                        continue;
                    const std::string flags = flagsOf(mask);
                    const std::string format = formatOf(flags, width, precision, "ll", conversion);
                    QString got;
                    PrintfNumber::appendWhole(&got, specOf(flags, width, precision, conversion), x);
                    const std::string want = printed(format, x);
                    if (got.toStdString() != want && ++mismatches <= 10)
                        ADD_FAILURE() << format << " of " << x << ": \"" << got.toStdString() << "\", snprintf \""
                                      << want << "\"";
                }
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Printf, WholeConversions, ::testing::Values('d', 'o', 'x', 'X'),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return std::string(info.param == 'X' ? "upper_" : "") + info.param;
                         });

// The text goes after what the output already holds.
TEST(PrintfNumberOutput, AppendsToTheText)
{
    QString out = QStringLiteral("ab");
    PrintfNumber::Spec s;
    s.precision = 2;
    PrintfNumber::appendReal(&out, s, 3.14159);
    // The same Spec is reused, so the precision has to be reset along with the conversion: a
    // precision of 2 left over would pad -7 to -07.
    s.conversion = 'd';
    s.precision = -1;
    PrintfNumber::appendWhole(&out, s, -7);
    EXPECT_EQ(out, QStringLiteral("ab3.14-7"));
}

}  // namespace
