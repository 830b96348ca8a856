// Texts held one byte a character read, compare and join exactly as the same
// texts held as QString: every helper is checked against QString's answer.
#include "core/BulkText.h"
#include "core/CompactText.h"

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>

#include <cstring>
#include <string>
#include <vector>

namespace {

QByteArray asciiText(qsizetype n, const char* pattern = "ab cd ")
{
    const qsizetype period = qsizetype(std::strlen(pattern));
    QByteArray out(n, Qt::Uninitialized);
    for (qsizetype k = 0; k < n; ++k)
        out[k] = pattern[k % period];
    return out;
}

// Long enough to be held compact whatever the threshold.
qsizetype longLength()
{
    return std::max<qsizetype>(CompactText::compactFrom(), 3 << 19) + 7;
}

TEST(CompactText, HoldsOnlyLongPlainAscii)
{
    const qsizetype n = longLength();
    const QString ascii = QString::fromLatin1(asciiText(n));
    EXPECT_TRUE(CompactText::of(CompactText::hold(ascii)));
    EXPECT_EQ(CompactText::hold(ascii).toString(), ascii);

    QString wide = ascii;
    wide[n / 2] = QChar(u'中');
    const QVariant kept = CompactText::hold(wide);
    EXPECT_EQ(kept.metaType().id(), QMetaType::QString);
    EXPECT_EQ(kept.toString(), wide);

    QString latin = ascii;
    latin[n - 1] = QChar(0xe9);
    EXPECT_EQ(CompactText::hold(latin).metaType().id(), QMetaType::QString);

    if (CompactText::compactFrom() > 1) {
        const QVariant shortText = CompactText::hold(QStringLiteral("abc"));
        EXPECT_EQ(shortText.metaType().id(), QMetaType::QString);
        EXPECT_EQ(CompactText::hold(QByteArray("abc")).metaType().id(), QMetaType::QString);
    }
}

TEST(CompactText, ReadsAsTheTextItHolds)
{
    const qsizetype n = longLength();
    const QVariant v = CompactText::hold(asciiText(n));
    ASSERT_TRUE(CompactText::of(v));
    EXPECT_TRUE(CompactText::isText(v));
    EXPECT_TRUE(CompactText::isText(QVariant(QStringLiteral("x"))));
    EXPECT_FALSE(CompactText::isText(QVariant(1.0)));
    EXPECT_EQ(CompactText::length(v), n);
    EXPECT_EQ(CompactText::length(QVariant(QStringLiteral("abc"))), 3);
    EXPECT_EQ(CompactText::length(QVariant(2.0)), 0);
    EXPECT_EQ(v.toString(), QString::fromLatin1(asciiText(n)));
    EXPECT_EQ(v.value<QString>(), QString::fromLatin1(asciiText(n)));
    // Two values of the same characters are equal, held apart or shared.
    EXPECT_TRUE(v == CompactText::hold(asciiText(n)));
    EXPECT_FALSE(v == CompactText::hold(asciiText(n, "ab cx ")));
}

struct SliceCase {
    const char* name;
    qsizetype from;
    qsizetype count; // negative: the length less this many
};

class CompactSlice : public ::testing::TestWithParam<SliceCase> {};

TEST_P(CompactSlice, ReadsTheRangeOnBothSidesOfSharing)
{
    const qsizetype n = longLength();
    const QByteArray bytes = asciiText(n, "abcdefg");
    const CompactText text(bytes);
    const qsizetype count = GetParam().count < 0 ? n + GetParam().count : GetParam().count;
    const qsizetype from = GetParam().from;
    const QString expected = QString::fromLatin1(bytes.mid(from, count));

    const QVariant slice = text.sliceValue(from, count);
    EXPECT_EQ(slice.toString(), expected);
    EXPECT_EQ(CompactText::length(slice), count);
    // Short slices become plain texts; long ones stay compact.
    EXPECT_EQ(CompactText::of(slice) != nullptr, count >= CompactText::compactFrom());
    // A slice of a slice reads from the right offset.
    if (const CompactText* c = CompactText::of(slice))
        EXPECT_EQ(c->sliceValue(1, count - 2).toString(), expected.mid(1, count - 2));
}

INSTANTIATE_TEST_SUITE_P(Ranges, CompactSlice,
                         ::testing::Values(SliceCase{"Whole", 0, -0}, SliceCase{"DropFirst", 1, -1},
                                           SliceCase{"Middle", 5, -10}, SliceCase{"Short", 3, 4},
                                           SliceCase{"LastTwo", 0, 2}, SliceCase{"Half", 0, -(3 << 18)}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EqualCase {
    const char* name;
    qsizetype length;
    qsizetype changeAt; // -1: none
    char to;
    bool lengthDiffers;
};

class CompactEqual : public ::testing::TestWithParam<EqualCase> {};

// Both comparisons answer what QString's comparisons of the same texts answer.
TEST_P(CompactEqual, AnswersAsQString)
{
    const EqualCase& c = GetParam();
    QByteArray a = asciiText(c.length, "Ab cD [@] ");
    QByteArray b = a;
    if (c.changeAt >= 0)
        b[c.changeAt] = c.to;
    if (c.lengthDiffers)
        b.append('x');
    const QString wa = QString::fromLatin1(a);
    const QString wb = QString::fromLatin1(b);
    EXPECT_EQ(BulkText::equalBytes(a, b), wa == wb);
    EXPECT_EQ(BulkText::equalBytesIgnoringCase(a, b), wa.compare(wb, Qt::CaseInsensitive) == 0);
}

// "Ab cD [@] " repeats; positions name which character is changed.
INSTANTIATE_TEST_SUITE_P(
    Pairs, CompactEqual,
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

TEST(CompactText, JoinsPartsOfEverySize)
{
    const std::vector<QByteArray> parts = {asciiText(3 << 19, "xy"), QByteArray(), asciiText(1, "z"),
                                           asciiText(70000, "pqr"), asciiText(3 << 20, "ab cd ")};
    QByteArray expected;
    std::vector<QByteArrayView> views;
    for (const QByteArray& p : parts) {
        expected += p;
        views.emplace_back(p);
    }
    EXPECT_EQ(BulkText::joinedBytes(views), expected);
    EXPECT_EQ(BulkText::joinedBytes({}), QByteArray());
}

}  // namespace
