/*
 * Checks number formatting and the format command through the display state both share. Tests
 * either set that static state directly and call formatNumber, or run a typed statement and then
 * look at its console output and the state it left. A change made by one statement is still there
 * for the next within a test, and several tests build on that. The fixture resets the state around
 * each test, so the expected start is short, loose, precision 4.
 */
#include "CommandProbe.h"
#include "commands/FormatCommand.h"
#include "core/GlobalDisplayFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class FormatTest : public ::testing::Test
{
protected:
    // The display format is static, so without a reset a mode chosen by one test would still be
    // set when the next starts. The reset in TearDown does the same for other suites in this
    // process.
    void SetUp() override { GlobalDisplayFormat::reset(); }
    void TearDown() override { GlobalDisplayFormat::reset(); }

    // Bypasses the command, so formatNumber is tested apart from word parsing. Mode and precision
    // must change together: a new mode with the old precision would print the wrong number of
    // digits.
    static void setMode(int mode)
    {
        GlobalDisplayFormat::mode = mode;
        GlobalDisplayFormat::precision = GlobalDisplayFormat::defaultPrecision(mode);
    }

    // Runs a format statement on a real console; returns its new output.
    static QString runFormat(const QString& line, bool* ok = nullptr)
    {
        // The console and the command are new on each call, so the returned text belongs to this
        // line alone, while the format it set outlives both.
        ConsoleFixture f;
        FormatCommand cmd;
        const bool result = cmd.execute(line, f.console.get());
        if (ok)
            *ok = result;
        return f.since();
    }
};

TEST_F(FormatTest, PiInEveryMode)
{
    // Long counts decimals and LongG significant digits: pi gets 15 digits after the point in the
    // first and 14 in the second.
    const QList<QPair<int, QString>> expected = {
        {GlobalDisplayFormat::Short, "3.1416"},
        {GlobalDisplayFormat::Long, "3.141592653589793"},
        {GlobalDisplayFormat::ShortE, "3.1416e+00"},
        {GlobalDisplayFormat::LongE, "3.141592653589793e+00"},
        {GlobalDisplayFormat::ShortG, "3.1416"},
        {GlobalDisplayFormat::LongG, "3.14159265358979"},
        {GlobalDisplayFormat::Hex, "0x400921fb54442d18"},
        {GlobalDisplayFormat::Bank, "3.14"},
    };
    for (const auto& [mode, text] : expected) {
        setMode(mode);
        EXPECT_EQ(FormatCommand::formatNumber(kPi), text) << "mode " << mode;
        // hex shows the bits of every number, NaN and Inf too.
        if (mode == GlobalDisplayFormat::Hex)
            continue;
        EXPECT_EQ(FormatCommand::formatNumber(kNaN), "NaN") << "mode " << mode;
        EXPECT_EQ(FormatCommand::formatNumber(-kInf), "-Inf") << "mode " << mode;
        EXPECT_EQ(FormatCommand::formatNumber(kInf), "Inf") << "mode " << mode;
    }
}

TEST_F(FormatTest, ShortModeValues)
{
    // Whole numbers print whole while they fit; others with four decimals.
    EXPECT_EQ(FormatCommand::formatNumber(100000), "100000");
    // Rounded, not cut: the fifth decimal of 123.45678 is 8, so .4567 becomes .4568.
    EXPECT_EQ(FormatCommand::formatNumber(123.45678), "123.4568");
    EXPECT_EQ(FormatCommand::formatNumber(2), "2");
    EXPECT_EQ(FormatCommand::formatNumber(-2.5), "-2.5000");
    EXPECT_EQ(FormatCommand::formatNumber(0), "0");
    // Tiny values keep their digits instead of collapsing to 0.
    EXPECT_EQ(FormatCommand::formatNumber(1e-11), "1.0000e-11");
    // Epsilon is 2^-52, about 2.220446e-16; four fixed decimals would show it as 0.0000.
    EXPECT_EQ(FormatCommand::formatNumber(std::numeric_limits<double>::epsilon()), "2.2204e-16");
}

TEST_F(FormatTest, HexAndBankModes)
{
    setMode(GlobalDisplayFormat::Hex);
    // The sign bit and exponent field 0x400 give 0xc00, and the fraction 0x4 is 0.25: -(1.25 * 2)
    // = -2.5.
    EXPECT_EQ(FormatCommand::formatNumber(-2.5), "0xc004000000000000");
    // Leading zeros are dropped, so zero is a single digit and not sixteen.
    EXPECT_EQ(FormatCommand::formatNumber(0.0), "0x0");
    setMode(GlobalDisplayFormat::Bank);
    // Bank keeps two decimals even for tiny values; the switch to an exponent seen in short mode
    // does not apply.
    EXPECT_EQ(FormatCommand::formatNumber(1e-11), "0.00");
    EXPECT_EQ(FormatCommand::formatNumber(-1234.567), "-1234.57");
}

TEST_F(FormatTest, StatusTextAtStartAndAfterChanges)
{
    EXPECT_EQ(FormatCommand::formatStatusText(), "当前格式: short loose (精度: 4位)");
    EXPECT_TRUE(runFormat("format").contains("当前格式: short loose (精度: 4位)"));

    const QString out = runFormat("format long compact");
    EXPECT_TRUE(out.contains("数值格式设置为: long"));
    EXPECT_TRUE(out.contains("间距设置为: compact"));
    EXPECT_EQ(FormatCommand::formatStatusText(), "当前格式: long compact (精度: 15位)");
}

TEST_F(FormatTest, WordsAreComparedInLowerCaseAndQuotedAsTyped)
{
    EXPECT_TRUE(runFormat("format LONG").contains("数值格式设置为: LONG"));
    EXPECT_EQ(GlobalDisplayFormat::mode, GlobalDisplayFormat::Long);

    // Words apply from left to right, so the last mode named wins.
    runFormat("format long short");
    EXPECT_EQ(GlobalDisplayFormat::mode, GlobalDisplayFormat::Short);
}

TEST_F(FormatTest, UnknownWordWarnsAndOthersStillApply)
{
    // Starts false, so only a true result from execute can pass: an unknown word is a warning, not
    // a failure.
    bool ok = false;
    const QString out = runFormat("format xyz bank", &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(out.contains("警告: 未知格式参数 'xyz'"));
    EXPECT_EQ(GlobalDisplayFormat::mode, GlobalDisplayFormat::Bank);
}

TEST_F(FormatTest, ParenthesisedFormIsOneWordAndOnlyReports)
{
    const QString out = runFormat("format(long)");
    EXPECT_TRUE(out.contains("当前格式: short loose (精度: 4位)"));
    EXPECT_EQ(GlobalDisplayFormat::mode, GlobalDisplayFormat::Short);
}

TEST_F(FormatTest, DefaultAndPrecisionOfEachWord)
{
    runFormat("format longE compact");
    EXPECT_TRUE(runFormat("format default").contains("格式重置为默认设置"));
    EXPECT_EQ(FormatCommand::formatStatusText(), "当前格式: short loose (精度: 4位)");

    // Hex leaves a precision of 13; shortG has to bring back its own 4 rather than inherit it.
    runFormat("format hex");
    runFormat("format shortG");
    EXPECT_EQ(GlobalDisplayFormat::precision, 4);

    runFormat("format longE");
    runFormat("format hex");
    EXPECT_EQ(FormatCommand::formatStatusText(), "当前格式: hex loose (精度: 13位)");
}

TEST_F(FormatTest, TwoWordSpellings)
{
    // The pair must be read as one mode. Taken singly, short would set Short and the g would be
    // left over.
    runFormat("format short g");
    EXPECT_EQ(GlobalDisplayFormat::mode, GlobalDisplayFormat::ShortG);
    runFormat("format long e");
    EXPECT_EQ(GlobalDisplayFormat::mode, GlobalDisplayFormat::LongE);
    runFormat("format long g compact");
    EXPECT_EQ(GlobalDisplayFormat::mode, GlobalDisplayFormat::LongG);
    EXPECT_FALSE(GlobalDisplayFormat::loose);
}

TEST_F(FormatTest, SilentRunChangesTheFormat)
{
    FormatCommand cmd;
    // With a null console there is nowhere to print, yet the statement must succeed and still
    // change the mode.
    EXPECT_TRUE(cmd.execute("format long", nullptr));
    EXPECT_EQ(GlobalDisplayFormat::mode, GlobalDisplayFormat::Long);
    EXPECT_TRUE(cmd.getUsage().startsWith("用法: format [格式选项...]\n格式选项:\n"));
    EXPECT_TRUE(cmd.getUsage().endsWith("  format         - 显示当前格式"));
    EXPECT_TRUE(cmd.validateArgs({"anything", "at", "all"}));
}

} // namespace
