/*
 * Checks the text console at two levels. The first tests drive an NVRConsoleInterface directly on
 * memory buffers, by single commands or through its run loop, and compare results, error texts and
 * whole transcripts. Two others start the program as a separate process, feed it standard input
 * and check which output stream each text reaches. The last test counts command usage in a
 * process-wide object, so it compares route totals with the values it found at the start.
 */
#include "base/CommandUsageStats.h"
#include "app/NVRConsoleInterface.h"
#include "tests/support/TestSupport.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTextStream>

#include <stdexcept>

namespace {

// A console on in-memory devices.
struct ConsoleRig {
    // The member order matters: the streams write into the strings and the console is given
    // pointers to the devices, so it comes last, to be built after them and destroyed first.
    QBuffer input;
    QString out;
    QString err;
    QTextStream outStream{&out};
    QTextStream errStream{&err};
    NVRConsoleInterface console{&input, &outStream, &errStream};

    // The data is set before opening because QBuffer ignores setData while it is open. Without an
    // argument the input is at its end from the start.
    explicit ConsoleRig(const QByteArray& lines = {})
    {
        input.setData(lines);
        input.open(QIODevice::ReadOnly);
    }
};

const QString kBanner = QStringLiteral(
    "Nuvrel Console Interface v1.0.0\n"
    "Numerical Computing Environment - 控制台模式\n"
    "输入 'help' 查看可用命令，输入 'exit' 退出程序。\n");

const QString kHelp = QStringLiteral(
    "可用命令：\n"
    "  clear      - 清空屏幕\n"
    "  echo       - 输出文本\n"
    "  exit       - 退出程序\n"
    "  help       - 显示可用命令列表\n"
    "  quit       - 退出程序\n"
    "  test       - 运行基本测试\n"
    "  version    - 显示版本信息\n");

// The prompt ends in a newline, so command output starts on its own line. A transcript holds one
// prompt per attempt to read a line, including the attempt that meets the end of input.
const QString kPrompt = QStringLiteral("\nNuvrel>> \n");

TEST(HeadlessConsole, CommandsAndResults)
{
    ConsoleRig rig;
    // A blank line counts as success and prints nothing.
    EXPECT_EQ(rig.console.executeCommand("   "), NVRConsoleInterface::Success);
    EXPECT_TRUE(rig.out.isEmpty());

    // Command names match in any case; HELP here and Quit below reach the lower-case entries.
    EXPECT_EQ(rig.console.executeCommand("HELP"), NVRConsoleInterface::Success);
    EXPECT_EQ(rig.out, kHelp);
    rig.out.clear();

    // Arguments are split at runs of spaces and joined with one, and keep their case: "echo  A
    // b" gives "A b".
    EXPECT_EQ(rig.console.executeCommand("echo  A   b"), NVRConsoleInterface::Success);
    EXPECT_EQ(rig.out, "A b\n");
    rig.out.clear();

    EXPECT_EQ(rig.console.executeCommand("echo"), NVRConsoleInterface::Success);
    EXPECT_TRUE(rig.out.isEmpty());

    EXPECT_EQ(rig.console.executeCommand("clear"), NVRConsoleInterface::Success);
    // The escape codes erase the screen and move the cursor to the top left; the line break is
    // written after them.
    EXPECT_EQ(rig.out, "\x1b[2J\x1b[H\n");
    rig.out.clear();

    EXPECT_EQ(rig.console.executeCommand("test"), NVRConsoleInterface::Success);
    EXPECT_EQ(rig.out, "执行基本测试...\n✓ 控制台接口正常工作\n✓ 命令解析功能正常\n✓ 输出系统正常\n测试完成。\n");
    rig.out.clear();

    EXPECT_EQ(rig.console.executeCommand("version"), NVRConsoleInterface::Success);
    // Only the start is compared, as the build text after it is not fixed.
    EXPECT_TRUE(rig.out.startsWith("Nuvrel v1.0.0 - Console Mode\nBuild: ")) << rig.out.toStdString();
    rig.out.clear();

    EXPECT_EQ(rig.console.executeCommand("Quit"), NVRConsoleInterface::Exit);
    EXPECT_EQ(rig.out, "再见！\n");

    // The message names the command in lower case and leaves out its arguments.
    EXPECT_EQ(rig.console.executeCommand("Frobnicate x"), NVRConsoleInterface::UnknownCommand);
    EXPECT_EQ(rig.console.lastError(), "未知命令: frobnicate");
}

// An exception in a handler must come back as an Error result with a text in lastError, not escape
// from executeCommand.
TEST(HeadlessConsole, RegisteredCommandsReplaceAndFailSafely)
{
    ConsoleRig rig;
    rig.console.registerCommand("boom", "throws", [](const QStringList&) -> NVRConsoleInterface::CommandResult {
        throw std::runtime_error("kaputt");
    });
    EXPECT_EQ(rig.console.executeCommand("boom"), NVRConsoleInterface::Error);
    EXPECT_EQ(rig.console.lastError(), "命令执行错误: kaputt");

    // Registering a name again replaces the handler and its description. An int is no
    // std::exception and has no text to quote, so the general message is expected.
    rig.console.registerCommand("boom", "odd", [](const QStringList&) -> NVRConsoleInterface::CommandResult {
        throw 42;
    });
    EXPECT_EQ(rig.console.executeCommand("boom"), NVRConsoleInterface::Error);
    EXPECT_EQ(rig.console.lastError(), "未知错误");

    // Built-in commands can be replaced in the same way. The bars show how the arguments arrive:
    // "echo a B" becomes "<a|B>".
    rig.console.registerCommand("echo", "replaced", [&rig](const QStringList& args) {
        rig.console.writeLine("<" + args.join('|') + ">");
        return NVRConsoleInterface::Success;
    });
    rig.console.executeCommand("echo a B");
    EXPECT_EQ(rig.out, "<a|B>\n");
    rig.out.clear();
    rig.console.showHelp();
    EXPECT_TRUE(rig.out.contains("  echo       - replaced\n")) << rig.out.toStdString();
    EXPECT_TRUE(rig.out.contains("  boom       - odd\n"));
}

TEST(HeadlessConsole, RunLoopOverInput)
{
    // Four prompts are expected, for nope, the blank line, echo and exit. The unknown command does
    // not end the loop, while exit does, so the last line is never run.
    ConsoleRig rig("nope\n\necho hi\nexit\necho never\n");
    EXPECT_EQ(rig.console.run(), 0);
    EXPECT_EQ(rig.out, kBanner + kPrompt + kPrompt + kPrompt + "hi\n" + kPrompt + "再见！\n");
    EXPECT_EQ(rig.err, "未知命令: nope\n");

    // End of input ends the loop with code 0 after one prompt and without the farewell that exit
    // prints.
    ConsoleRig closed;
    EXPECT_EQ(closed.console.run(), 0);
    EXPECT_EQ(closed.out, kBanner + kPrompt);
}

TEST(HeadlessConsole, SessionThroughStandardInput)
{
    const auto run = nvrtest::runNuvrel({"--headless"}, "help\necho  A   b\nexit\n");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The process prints its own heading before the console's banner; after that the transcript
    // follows the same rules as in memory.
    const QString expected = QStringLiteral(
        "Nuvrel Headless Mode v1.0.0\n"
        "Numerical Computing Environment - 命令行模式\n"
        "Type 'help' for available commands, 'exit' to quit.\n")
        + kBanner + kPrompt + kHelp + kPrompt + "A b\n" + kPrompt + "再见！\n";
    EXPECT_EQ(run.out, expected);
}

TEST(HeadlessConsole, UnknownCommandGoesToStandardErrorAndEndOfInputEnds)
{
    const auto run = nvrtest::runNuvrel({"--test-mode"}, "Bogus 1\nECHO Ok\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("未知命令: bogus\n")) << run.err.toStdString();
    // The last prompt is the one whose read met the end of input.
    EXPECT_TRUE(run.out.endsWith(kPrompt + "Ok\n" + kPrompt)) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("再见！"));
}

TEST(CommandUsageStats, CountsPerRouteAndCommand)
{
    // The object is shared by the whole process and other tests may have counted already, so route
    // totals are checked as differences. The probe name is used only here and is checked by its
    // full count.
    CommandUsageStats& stats = CommandUsageStats::instance();
    const int route0 = stats.routeCount(UsageRoute::Command);
    const int success0 = stats.successCount(UsageRoute::Command);
    const int route3 = stats.routeCount(UsageRoute::TextEvaluator);
    stats.record("zz_usage_probe", UsageRoute::Command, true);
    stats.record("zz_usage_probe", UsageRoute::Command, false);
    stats.record("zz_usage_probe", UsageRoute::TextEvaluator, true);
    EXPECT_EQ(stats.routeCount(UsageRoute::Command), route0 + 2);
    EXPECT_EQ(stats.successCount(UsageRoute::Command), success0 + 1);
    EXPECT_EQ(stats.routeCount(UsageRoute::TextEvaluator), route3 + 1);
    EXPECT_EQ(stats.commandCount("zz_usage_probe", UsageRoute::Command), 2);
    EXPECT_EQ(stats.commandCount("zz_usage_probe", UsageRoute::TextEvaluator), 1);
    EXPECT_EQ(stats.commandCount("zz_usage_probe", UsageRoute::Python), 0);
    // Pins the numeric values, so reordering the enumerators fails here.
    EXPECT_EQ(int(UsageRoute::Command), 0);
    EXPECT_EQ(int(UsageRoute::TextEvaluator), 3);
    EXPECT_EQ(int(UsageRoute::Python), 4);
}

} // namespace
