// Byte comparisons of plain-ASCII texts answer what QString's comparisons of
// the same texts answer, wherever the texts differ.
#include "builtins/strings/AsciiText.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstring>
#include <string>

namespace {

// Repeats the pattern up to n bytes. The pattern must not be empty, since its length is the
// divisor. The buffer starts uninitialised, but the loop writes each byte, and n = 0 gives an
// empty array.
QByteArray asciiText(qsizetype n, const char* pattern)
{
    const qsizetype period = qsizetype(std::strlen(pattern));
    QByteArray out(n, Qt::Uninitialized);
    for (qsizetype k = 0; k < n; ++k)
        out[k] = pattern[k % period];
    return out;
}

struct EqualCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    qsizetype length;
    // Index into the second text of the one byte replaced by `to`; it must be below `length`.
    qsizetype changeAt; // -1: none
    char to;
    bool lengthDiffers;
};

class AsciiEqual : public ::testing::TestWithParam<EqualCase> {};

// Both comparisons answer what QString's comparisons of the same texts answer.
TEST_P(AsciiEqual, AnswersAsQString)
{
    const EqualCase& c = GetParam();
    QByteArray a = asciiText(c.length, "Ab cD [@] ");
    // Shares its data with a until the first write, which detaches b and leaves a unchanged.
    QByteArray b = a;
    if (c.changeAt >= 0)
        b[c.changeAt] = c.to;
    if (c.lengthDiffers)
        b.append('x');
    const QString wa = QString::fromLatin1(a);
    const QString wb = QString::fromLatin1(b);
    // The expected answer is computed by QString, not written into the cases. For ShortCaseOnly,
    // "Ab cD" against "Ab cd" is unequal here but equal in the next check.
    EXPECT_EQ(AsciiText::equal(QLatin1StringView(a), QLatin1StringView(b)), wa == wb);
    EXPECT_EQ(AsciiText::equalIgnoringCase(QLatin1StringView(a), QLatin1StringView(b)), wa.compare(wb, Qt::CaseInsensitive) == 0);
}

// "Ab cD [@] " repeats; positions name which character is changed.
INSTANTIATE_TEST_SUITE_P(
    Pairs, AsciiEqual,
    ::testing::Values(EqualCase{"Same", 3 << 20, -1, 0, false}, EqualCase{"LongerByOne", 3 << 20, -1, 0, true},
                      EqualCase{"FirstDiffers", 3 << 20, 0, 'B', false},
                      EqualCase{"FirstCaseOnly", 3 << 20, 0, 'a', false},
                      EqualCase{"MiddleDiffers", 3 << 20, (3 << 19) + 1, 'c', false},
                      EqualCase{"MiddleCaseOnly", 3 << 20, (3 << 19) + 3, 'C', false},
                      EqualCase{"LastDiffers", 3 << 20, (3 << 20) - 1, '!', false},
                      EqualCase{"BracketIsNotBrace", 3 << 20, (3 << 20) - 4, '{', false},
                      EqualCase{"AtIsNotBacktick", 3 << 20, (3 << 20) - 3, '`', false},
                      EqualCase{"ShortSame", 5, -1, 0, false}, EqualCase{"ShortCaseOnly", 5, 4, 'd', false},
                      EqualCase{"Empty", 0, -1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
