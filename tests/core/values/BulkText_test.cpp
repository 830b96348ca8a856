// Slices of long texts share the text's block: each must read as the range
// it names and stay apart from the text it came from through every later
// write, append or release, on both sides of the size where sharing starts.
#include "core/BulkText.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

QString longText(qsizetype n)
{
    QString s(n, Qt::Uninitialized);
    QChar* at = s.data();
    for (qsizetype k = 0; k < n; ++k)
        at[k] = QChar(u"ab cd 中"[k % 7]);
    return s;
}

struct SliceCase {
    const char* name;
    qsizetype length;
    qsizetype from;
    qsizetype count;
};

class BulkTextSlice : public ::testing::TestWithParam<SliceCase> {};

TEST_P(BulkTextSlice, ReadsTheRangeAndStaysApart)
{
    const SliceCase& c = GetParam();
    QString text = longText(c.length);
    const QString expected = text.mid(c.from, c.count);

    QString slice = BulkText::slice(text, c.from, c.count);
    ASSERT_EQ(slice, expected);
    EXPECT_EQ(BulkText::slice(slice, 1, slice.size() - 1), expected.mid(1));

    // A write on either side leaves the other as it was.
    text[c.from] = QChar(u'X');
    EXPECT_EQ(slice, expected);
    slice[0] = QChar(u'Y');
    EXPECT_EQ(text.at(c.from), QChar(u'X'));
    EXPECT_EQ(slice.mid(1), expected.mid(1));

    // The slice outlives its text and grows like any other.
    QString kept = BulkText::slice(text, c.from, c.count);
    text = QString();
    kept.append(QStringLiteral("end"));
    EXPECT_EQ(kept.size(), c.count + 3);
    EXPECT_EQ(kept.right(3), QStringLiteral("end"));
    EXPECT_EQ(kept.mid(1, c.count - 1), expected.mid(1));
    kept.prepend(QChar(u'<'));
    EXPECT_EQ(kept.at(0), QChar(u'<'));
    EXPECT_EQ(kept.mid(2, c.count - 1), expected.mid(1));
}

const qsizetype kMega = 1 << 20;

INSTANTIATE_TEST_SUITE_P(
    Ranges, BulkTextSlice,
    ::testing::Values(SliceCase{"short", 100, 3, 90}, SliceCase{"long_trimmed_both_ends", 6 * kMega, 1, 6 * kMega - 2},
                      SliceCase{"long_tail", 3 * kMega, kMega, 2 * kMega},
                      SliceCase{"long_head", 3 * kMega, 0, 2 * kMega},
                      SliceCase{"long_small_part_copied", 6 * kMega, 5, kMega + 7},
                      SliceCase{"just_below_sharing", 2 * kMega, 1, kMega - 1}),
    [](const ::testing::TestParamInfo<SliceCase>& info) { return std::string(info.param.name); });

TEST(BulkTextSlice, StepOneIsASlice)
{
    const QString text = longText(4 * kMega);
    EXPECT_EQ(BulkText::stepped(text, 2, 1, 3 * kMega), text.mid(2, 3 * kMega));
}

}  // namespace
