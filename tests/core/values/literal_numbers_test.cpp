#include "core/NVRComplex.h"
#include "core/SyntaxLiteral.h"
#include "core/SyntaxReader.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QRandomGenerator>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

// Numbers written in a literal are read through a short path for plain
// decimals and the C locale's reader for the rest; each text must read as
// the C locale reads it, to the bit, and be refused where it refuses.

namespace {

bool localeReads(const QString& text, double* out)
{
    bool ok = false;
    *out = QLocale::c().toDouble(text, &ok);
    return ok;
}

void expectSameReading(const QString& text)
{
    double mine = 0.0, theirs = 0.0;
    const bool ok = SyntaxLiteral::readNumber(text, &mine);
    ASSERT_EQ(ok, localeReads(text, &theirs)) << text.toStdString();
    if (ok) {
        EXPECT_EQ(std::memcmp(&mine, &theirs, sizeof mine), 0) << text.toStdString() << ": " << mine << " vs " << theirs;
    }
}

TEST(LiteralNumbers, EdgeTextsReadAsTheLocaleReadsThem)
{
    for (const char* t : {"0", "-0", "+0", "5", "+5", "-5", "+-5", "-+5", "--5", "++5", ".5", "-.5", "5.", "5.e3", ".", "-",
                          "+", "e5", "1e", "1e+", "1e-", "1e+5", "1E-5", "1e5e5", "1.2.3", "1-2", "00012", "1e400", "-1e400",
                          "1e-400", "4.9e-324", "2.2250738585072014e-308", "1.7976931348623157e308",
                          "1.7976931348623159e308", "0.1", "0.30000000000000004", "123456789012345678901234567890",
                          "1234567890123456789012345678901234567890123456789012345678901234567890.5", "Inf", "-Inf",
                          "inf", "NaN", "nan", "1,5", "1_0", "0x10", "1d5", " 1", "1 ", ""})
        expectSameReading(QString::fromLatin1(t));
}

TEST(LiteralNumbers, GeneratedDoublesReadAsTheLocaleReadsThem)
{
    QRandomGenerator g(3);
    const char* formats[] = {"%.17g", "%.3e", "%g", "%.0f", "%.6f", "%+.10E", "%.1f"};
    for (int k = 0; k < 20000; ++k) {
        double x = 0.0;
        const quint64 bits = g.generate64();
        std::memcpy(&x, &bits, sizeof x);
        if (!std::isfinite(x))
            continue;
        if (k % 2)
            x = std::ldexp(g.generateDouble() - 0.5, int(g.bounded(200)) - 100);
        char text[512];
        std::snprintf(text, sizeof text, formats[k % 7], x);
        expectSameReading(QString::fromLatin1(text));
    }
}

// A matrix literal of numbers alone is one constant: each element as the
// C locale reads it, a sign written before it taken; anything else is no
// such literal and runs element by element.
TEST(LiteralNumbers, MatricesOfNumbersReadWhole)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* typed;
        bool whole;
        std::vector<std::vector<double>> rows;
    };
    const Case cases[] = {
        {"[1 2 3]", true, {{1, 2, 3}}},
        {"[ 1,2 , 3 ]", true, {{1, 2, 3}}},
        {"[-1 +2 .5]", true, {{-1, 2, 0.5}}},
        {"[1e3,-4E-2]", true, {{1000, -4e-2}}},
        {"[1 -2; 3 4]", true, {{1, -2}, {3, 4}}},
        {"[1 2\n3 4]", true, {{1, 2}, {3, 4}}},
        {"[0.1 0.30000000000000004]", true, {{0.1, 0.30000000000000004}}},
        {"[1e400 -1e400 1e-400]", true, {{inf, -inf, 0.0}}},
        {"[1 - 2]", false, {}},
        {"[1 a]", false, {}},
        {"[]", false, {}},
        {"[1 2; 3]", false, {}},
        {"[1i 2]", false, {}},
        {"[(1) 2]", false, {}},
        {"[1 -x]", false, {}},
    };
    for (const Case& c : cases) {
        const SyntaxReading reading = SyntaxReader::readExpression(QString::fromUtf8(c.typed));
        ASSERT_TRUE(reading.ok()) << c.typed;
        NVRMatrixDouble m;
        ASSERT_EQ(SyntaxLiteral::numberMatrix(reading.tree, reading.tree.root(), &m), c.whole) << c.typed;
        if (!c.whole)
            continue;
        ASSERT_EQ(m.rows(), int(c.rows.size())) << c.typed;
        for (int r = 0; r < m.rows(); ++r) {
            ASSERT_EQ(m.cols(), int(c.rows[size_t(r)].size())) << c.typed;
            for (int k = 0; k < m.cols(); ++k)
                EXPECT_EQ(m(r, k), c.rows[size_t(r)][size_t(k)]) << c.typed << " at " << r << "," << k;
        }
    }
}

// A number token: real, imaginary with i or j, and past the doubles' range
// Inf or 0 (numpy: float('1e400') is inf, float('1e-400') 0.0).
TEST(LiteralNumbers, NumberTokensHaveTheirValues)
{
    EXPECT_EQ(SyntaxLiteral::numberValue(u"2.5").toDouble(), 2.5);
    EXPECT_EQ(SyntaxLiteral::numberValue(u"1e400").toDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(SyntaxLiteral::numberValue(u"1e-400").toDouble(), 0.0);
    EXPECT_EQ(SyntaxLiteral::numberValue(u"4.9e-324").toDouble(), 4.9e-324);
    const NVRComplex z = SyntaxLiteral::numberValue(u"1.5e1j").value<NVRComplex>();
    EXPECT_EQ(z.real, 0.0);
    EXPECT_EQ(z.imag, 15.0);
    EXPECT_EQ(SyntaxLiteral::numberValue(u"1e400i").value<NVRComplex>().imag, std::numeric_limits<double>::infinity());
    EXPECT_FALSE(SyntaxLiteral::numberValue(u"").isValid());
    EXPECT_FALSE(SyntaxLiteral::numberValue(u"i").isValid());
    EXPECT_FALSE(SyntaxLiteral::numberValue(u"x").isValid());
}

}  // namespace
