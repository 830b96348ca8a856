// Texts of structs, dates, durations and function handles: one line for a
// value that reads as one, "name: value" lines for the fields of a struct,
// numbers in the display format.
#include "core/FunctionHandle.h"
#include "core/GlobalDisplayFormat.h"
#include "core/NVRMatrixDouble.h"
#include "core/StructFormatter.h"

#include <gtest/gtest.h>

namespace {

// Builds the map the formatter reads as a date. The time is held twice, as text and as three
// numbers, and both come from the same arguments so they cannot disagree.
QVariantMap dateValue(int hour, int minute, int second)
{
    QVariantMap m;
    m.insert("kind", "datetime");
    m.insert("date_string", "01-Jan-2000");
    // Pads to two digits, so 12, 30, 5 gives "12:30:05".
    m.insert("time_string", QString::asprintf("%02d:%02d:%02d", hour, minute, second));
    m.insert("hour", hour);
    m.insert("minute", minute);
    m.insert("second", second);
    return m;
}

// The display format is global state. Resetting it on both sides keeps the Long mode set in one
// test from changing the digits another expects.
class StructFormatterTest : public ::testing::Test
{
protected:
    void SetUp() override { GlobalDisplayFormat::reset(); }
    void TearDown() override { GlobalDisplayFormat::reset(); }
};

TEST_F(StructFormatterTest, HandlesDatesAndDurationsReadAsOneLine)
{
    EXPECT_EQ(StructFormatter::oneLine(makeFunctionHandleValue("@(x) x.^2")), "@(x) x.^2");
    // At midnight the time is left out, although the map carries "00:00:00" as its time_string.
    EXPECT_EQ(StructFormatter::oneLine(dateValue(0, 0, 0)), "01-Jan-2000");
    EXPECT_EQ(StructFormatter::oneLine(dateValue(12, 30, 5)), "01-Jan-2000 12:30:05");
    QVariantMap span;
    span.insert("kind", "duration");
    span.insert("formatted", "01:30:00");
    EXPECT_EQ(StructFormatter::oneLine(span), "01:30:00");
    QVariantMap plain;
    plain.insert("a", 1.0);
    // A map without a "kind", like a bare number, has no one-line text and gives an empty string.
    EXPECT_EQ(StructFormatter::oneLine(plain), QString());
    EXPECT_EQ(StructFormatter::oneLine(QVariant(2.0)), QString());
}

TEST_F(StructFormatterTest, FieldsOneLineEachInNameOrder)
{
    // Inserted out of order on purpose: QVariantMap keeps its keys sorted, so the lines come out
    // as a, b, f, m, n, pi, r.
    QVariantMap s;
    s.insert("b", QStringLiteral("hi"));
    s.insert("a", 1.0);
    s.insert("pi", 3.141592653589793);
    NVRMatrixDouble r(1, 3);
    r(0, 0) = 1;
    r(0, 1) = 2;
    r(0, 2) = 3;
    s.insert("r", QVariant::fromValue(r));
    // Two rows do not fit on a field's line, so the size stands in for the elements, while the 1x3
    // row r is written out.
    s.insert("m", QVariant::fromValue(NVRMatrixDouble(2, 3, 0.0)));
    s.insert("f", makeFunctionHandleValue("@(t) t + 1"));
    s.insert("n", QVariantMap{{"x", 1.0}});
    EXPECT_EQ(StructFormatter::fieldLines(s, 4),
              (QStringList{"    a: 1", "    b: 'hi'", "    f: @(t) t + 1", "    m: [2x3 double]", "    n: [1x1 struct]",
                           "    pi: 3.1416", "    r: [1  2  3]"}));
    // Switched only after the short-format lines were compared, since those expect 3.1416 for pi.
    GlobalDisplayFormat::mode = GlobalDisplayFormat::Long;
    EXPECT_EQ(StructFormatter::fieldText(3.141592653589793), "3.141592653589793");
    EXPECT_EQ(StructFormatter::fieldLines({}, 2), QStringList{"  struct with no fields."});
}

TEST_F(StructFormatterTest, DispLinesHeadTheFields)
{
    QVariantMap s;
    s.insert("a", 1.0);
    EXPECT_EQ(StructFormatter::dispLines(s), (QStringList{"struct with fields:", "  a: 1"}));
    // A handle already reads as one line, so it comes without the heading a struct gets.
    EXPECT_EQ(StructFormatter::dispLines(makeFunctionHandleValue("@sin")), QStringList{"@sin"});
}

} // namespace
