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

// Byte k is pattern[k % period], so asciiText(8, "abc") gives "abcabcab". The pattern must not be
// empty, since the remainder by a zero period is undefined. The uninitialized buffer is fine
// because the loop writes all n bytes.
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
    // At least 3 << 19 = 1,572,864 characters plus 7, and 7 past the threshold when that is
    // larger.
    return std::max<qsizetype>(CompactText::compactFrom(), 3 << 19) + 7;
}

TEST(CompactText, HoldsOnlyLongPlainAscii)
{
    const qsizetype n = longLength();
    const QString ascii = QString::fromLatin1(asciiText(n));
    EXPECT_TRUE(CompactText::of(CompactText::hold(ascii)));
    EXPECT_EQ(CompactText::hold(ascii).toString(), ascii);

    // A single character outside ASCII, here in the middle, must keep the text a QString. Writing
    // to the copy detaches it, so ascii itself stays plain for the next case.
    QString wide = ascii;
    wide[n / 2] = QChar(u'中');
    const QVariant kept = CompactText::hold(wide);
    EXPECT_EQ(kept.metaType().id(), QMetaType::QString);
    EXPECT_EQ(kept.toString(), wide);

    // 0xe9 fits in one byte but lies above 127, so fitting in a byte is not enough to be held
    // compact. It stands last, so a scan that stops early would miss it.
    QString latin = ascii;
    latin[n - 1] = QChar(0xe9);
    EXPECT_EQ(CompactText::hold(latin).metaType().id(), QMetaType::QString);

    // With a threshold of 1 or less even "abc" would be long enough to hold compact, so the short
    // cases are left out then.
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
    // A value that is no text has length 0 instead of raising an error.
    EXPECT_EQ(CompactText::length(QVariant(2.0)), 0);
    EXPECT_EQ(v.toString(), QString::fromLatin1(asciiText(n)));
    EXPECT_EQ(v.value<QString>(), QString::fromLatin1(asciiText(n)));
    // Two values of the same characters are equal, held apart or shared.
    EXPECT_TRUE(v == CompactText::hold(asciiText(n)));
    // Same length, but the fifth character of each period differs, so equality has to look at the
    // characters.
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
    // The seven letters of the period all differ, so a slice that starts one to six bytes off
    // reads differently.
    const QByteArray bytes = asciiText(n, "abcdefg");
    const CompactText text(bytes);
    // A negative count is taken off the length: Middle starts at 5 and holds n - 10 bytes, so it
    // ends 5 bytes before the text does.
    const qsizetype count = GetParam().count < 0 ? n + GetParam().count : GetParam().count;
    const qsizetype from = GetParam().from;
    const QString expected = QString::fromLatin1(bytes.mid(from, count));

    const QVariant slice = text.sliceValue(from, count);
    EXPECT_EQ(slice.toString(), expected);
    EXPECT_EQ(CompactText::length(slice), count);
    // Short slices become plain texts; long ones stay compact.
    EXPECT_EQ(CompactText::of(slice) != nullptr, count >= CompactText::compactFrom());
    // A slice of a slice reads from the right offset.
    if (const CompactText* c = CompactText::of(slice)) {
        // Offsets must add up: for Middle this inner slice starts at byte 5 + 1 = 6 of the
        // original text, and it drops the last byte of the outer slice as well.
        EXPECT_EQ(c->sliceValue(1, count - 2).toString(), expected.mid(1, count - 2));
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, CompactSlice,
                         ::testing::Values(SliceCase{"Whole", 0, -0}, SliceCase{"DropFirst", 1, -1},
                                           SliceCase{"Middle", 5, -10}, SliceCase{"Short", 3, 4},
                                           SliceCase{"LastTwo", 0, 2}, SliceCase{"Half", 0, -(3 << 18)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CompactText, JoinsPartsOfEverySize)
{
    // The patterns differ from part to part, so a part copied to the wrong place shows. The empty
    // part must add nothing and not shift those after it: 1,572,864 + 0 + 1 + 70,000 + 3,145,728
    // bytes in all.
    const std::vector<QByteArray> parts = {asciiText(3 << 19, "xy"), QByteArray(), asciiText(1, "z"),
                                           asciiText(70000, "pqr"), asciiText(3 << 20, "ab cd ")};
    QByteArray expected;
    // The views point into the arrays of parts, which must outlive them and stay unchanged until
    // the join is done.
    std::vector<QByteArrayView> views;
    for (const QByteArray& p : parts) {
        expected += p;
        views.emplace_back(p);
    }
    EXPECT_EQ(BulkText::joinedBytes(views), expected);
    EXPECT_EQ(BulkText::joinedBytes({}), QByteArray());
}

}  // namespace

namespace {

// Read as a number or a truth value, a text answers what its QString answers.
TEST(CompactText, ConvertsAsItsQString)
{
    CompactText::typeId();
    for (const char* text : {"3.5", " 42 ", "-7", "1e3", "abc", "true", "false", "0", "12x"}) {
        SCOPED_TRACE(text);
        const QVariant wide(QString::fromLatin1(text));
        // Wrapped directly, because hold() would turn texts this short back into a QString and the
        // test would compare QString with itself.
        const QVariant compact = QVariant::fromValue(CompactText(QByteArray(text)));
        bool okWide = false;
        bool okCompact = false;
        EXPECT_EQ(compact.toDouble(&okCompact), wide.toDouble(&okWide));
        // The ok flags are compared too: a failed conversion also returns 0, which would look the
        // same as reading "0".
        EXPECT_EQ(okCompact, okWide);
        EXPECT_EQ(compact.toInt(&okCompact), wide.toInt(&okWide));
        EXPECT_EQ(okCompact, okWide);
        EXPECT_EQ(compact.toLongLong(&okCompact), wide.toLongLong(&okWide));
        EXPECT_EQ(okCompact, okWide);
        EXPECT_EQ(compact.toBool(), wide.toBool());
    }
}

}  // namespace
