#include "core/LiteralReader.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <cstring>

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
    const bool ok = LiteralReader::readNumber(text, &mine);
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

// A literal row: the old reading split at blanks and commas by a regular
// expression and read each part.
TEST(LiteralNumbers, RowsSplitAsBefore)
{
    for (const char* row : {"1 2 3", " 1,2 , 3 ", "1\t2\r\n3", "1,,2", "-1 +2 .5", "1 - 2", "1 a", "", "   ", "1e3,-4E-2",
                            "1\u00a02"}) {
        const QString text = QString::fromUtf8(row);
        std::vector<double> mine;
        const bool ok = LiteralReader::readNumberRow(text, &mine);
        std::vector<double> theirs;
        bool theirsOk = true;
        static const QRegularExpression sep(QStringLiteral("[\\s,]+"));
        for (const QString& part : text.trimmed().split(sep, Qt::SkipEmptyParts)) {
            double v = 0.0;
            if (!localeReads(part.trimmed(), &v)) {
                theirsOk = false;
                break;
            }
            theirs.push_back(v);
        }
        EXPECT_EQ(ok, theirsOk) << row;
        if (ok && theirsOk) {
            EXPECT_EQ(mine, theirs) << row;
        }
    }
}

}  // namespace
