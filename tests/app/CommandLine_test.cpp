/*
 * Checks the command line at two levels: the parser class alone, by its result, mode, error text
 * and stored values, and the built program, by exit code and output. Both levels share the
 * expected error texts, so the message a rejected option gives in the parser is also looked for in
 * the program's error output. The last test keeps a process running while it reads that process's
 * environment from /proc.
 */
#include "app/NVRCommandLineParser.h"
#include "tests/support/TestSupport.h"

#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// One command line and what the parser must report for it. The mode is 0 without a mode option, 1
// for --headless or --no-gui and 2 for --test-mode; it is compared for rejected lines too.
struct ParseCase {
    QStringList args;
    bool ok;
    int mode;
    QString error;
};

// Puts a program name in front, as in argv, because parse() takes the list with it: {"-x"} becomes
// {"nuvrel", "-x"}.
QStringList withProgram(const QStringList& args)
{
    return QStringList{QStringLiteral("nuvrel")} + args;
}

const QString kBothModes = QStringLiteral("--headless 和 --test-mode 不能同时使用");
const QString kLevelValue = QStringLiteral("参数 --log-level 需要一个值 (debug|info|warning|error)");
const QString kLevelBad = QStringLiteral("无效的日志级别。支持: debug, info, warning, error");
const QString kConfigValue = QStringLiteral("参数 --config 需要配置文件路径");

TEST(CommandLineParser, OptionTable)
{
    // The later mode option wins: --no-gui then --test-mode gives 2, the reverse gives 1. The pair
    // --headless and --test-mode is refused instead, with mode left at 2. A value that begins with
    // a dash counts as missing, so "--log-level -x" gives the missing value error and not the one
    // for a bad level. Level names may be in upper case, option names may not.
    const ParseCase cases[] = {
        {{}, true, 0, {}},
        {{"--headless"}, true, 1, {}},
        {{"--no-gui"}, true, 1, {}},
        {{"--test-mode"}, true, 2, {}},
        {{"--no-gui", "--test-mode"}, true, 2, {}},
        {{"--test-mode", "--no-gui"}, true, 1, {}},
        {{"--headless", "--test-mode"}, false, 2, kBothModes},
        {{"--debug", "--verbose", "-v"}, true, 0, {}},
        {{"--log-level", "DEBUG"}, true, 0, {}},
        {{"--log-level", "warning"}, true, 0, {}},
        {{"--log-level"}, false, 0, kLevelValue},
        {{"--log-level", "-x"}, false, 0, kLevelValue},
        {{"--log-level", "verbose"}, false, 0, kLevelBad},
        {{"--config"}, false, 0, kConfigValue},
        {{"--config", "--debug"}, false, 0, kConfigValue},
        {{"--config", "my.ini"}, true, 0, {}},
        {{"-x"}, false, 0, QStringLiteral("未知参数: -x")},
        {{"--HEADLESS"}, false, 0, QStringLiteral("未知参数: --HEADLESS")},
        {{"a.m", "b.m"}, true, 0, {}},
    };
    for (const ParseCase& c : cases) {
        // A new parser for each row keeps the mode and error of one row out of the next.
        NVRCommandLineParser parser;
        EXPECT_EQ(parser.parse(withProgram(c.args)), c.ok) << c.args.join(' ').toStdString();
        EXPECT_EQ(parser.mode(), c.mode) << c.args.join(' ').toStdString();
        EXPECT_EQ(parser.errorString(), c.error) << c.args.join(' ').toStdString();
    }
}

TEST(CommandLineParser, StoresValuesAndPositionals)
{
    NVRCommandLineParser parser;
    ASSERT_TRUE(parser.parse(withProgram({"--config", "my.ini", "--debug", "x.m", "--log-level",
                                          "Info", "y.m"})));
    // Values keep the spelling they were typed in, a plain switch is stored as "true", and a later
    // positional replaces the earlier one: y.m remains, x.m is gone.
    EXPECT_EQ(parser.value("--config"), "my.ini");
    EXPECT_EQ(parser.value("--log-level"), "Info");
    EXPECT_EQ(parser.value("--debug"), "true");
    EXPECT_EQ(parser.value("positional"), "y.m");
    EXPECT_FALSE(parser.isSet("--headless"));
}

TEST(CommandLineParser, TextAfterDebugIsPositional)
{
    NVRCommandLineParser parser;
    ASSERT_TRUE(parser.parse(withProgram({"--debug", "script.m"})));
    EXPECT_EQ(parser.value("positional"), "script.m");
}

TEST(CommandLineParser, HelpTextLayout)
{
    const QString help = NVRCommandLineParser::helpText();
    const QStringList lines = help.split('\n');
    ASSERT_EQ(lines.size(), 21); // 20 lines, each ended by a line feed
    EXPECT_TRUE(lines[0].startsWith("Nuvrel - "));
    EXPECT_TRUE(lines[0].endsWith(" v1.0.0"));
    EXPECT_EQ(lines[2], "用法: Nuvrel [选项] [文件]");
    EXPECT_EQ(lines[10], "  --log-level LEVEL   设置日志级别 (debug|info|warning|error)");
    EXPECT_EQ(lines[19], "  Nuvrel --debug --verbose  # 启用调试和详细输出");
    EXPECT_EQ(lines[20], "");
}

// The error text here is the parser's own message, without the prefix the program prints before
// it.
struct BinaryCase {
    QStringList args;
    int exitCode;
    QString stderrText;
};

TEST(NuvrelBinary, RejectedOptionsExitWithOne)
{
    const BinaryCase cases[] = {
        {{"--headless", "--test-mode"}, 1, kBothModes},
        {{"--log-level"}, 1, kLevelValue},
        {{"--log-level", "verbose"}, 1, kLevelBad},
        {{"--config"}, 1, kConfigValue},
        {{"-x"}, 1, QStringLiteral("未知参数: -x")},
    };
    for (const BinaryCase& c : cases) {
        const auto run = nvrtest::runNuvrel(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("Command line parsing failed: ") + c.stderrText))
            << run.err.toStdString();
        // A rejected command line must leave standard output empty, so that errors do not mix with
        // results.
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

TEST(NuvrelBinary, VersionAndHelpAnswerAndEnd)
{
    const auto version = nvrtest::runNuvrel({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Nuvrel v1.0.0\n");

    // Help wins over a mode option: with --headless the output is still the help text and no
    // session banner. The text already ends in a line feed and the program adds another.
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"--headless", "--help"},
                                    QStringList{"-h"}}) {
        const auto help = nvrtest::runNuvrel(args);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(help.out, NVRCommandLineParser::helpText() + "\n");
    }
}

TEST(NuvrelBinary, AcceptedOptionsRunHeadless)
{
    const QList<QStringList> runs = {
        {"--no-gui"},
        {"--test-mode"},
        {"--no-gui", "--test-mode"},
        {"--headless", "--log-level", "DEBUG", "--config", "x.ini", "--debug", "-v", "a", "b"},
    };
    for (const QStringList& args : runs) {
        // The word exit ends the headless session, which is why the farewell is the last line of
        // output.
        const auto run = nvrtest::runNuvrel(args, "exit\n");
        EXPECT_EQ(run.exitCode, 0) << args.join(' ').toStdString() << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith("Nuvrel Headless Mode v1.0.0\n")) << run.out.toStdString();
        EXPECT_TRUE(run.out.endsWith("再见！\n")) << run.out.toStdString();
    }
}

} // namespace

// Large matrices live on huge pages and freed large blocks stay for reuse:
// the program starts itself once more with glibc's settings, keeping the
// user's own tunables beside them.
TEST(NuvrelBinary, RunsWithHugePagesForLargeMatrices)
{
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removed so that a value set in the shell that runs the tests does not reach the child.
    env.remove(QStringLiteral("NUVREL_HUGE_PAGES"));
    env.insert(QStringLiteral("GLIBC_TUNABLES"), QStringLiteral("glibc.malloc.check=0"));
    proc.setProcessEnvironment(env);
    proc.start(nvrtest::nuvrelBinary(), {QStringLiteral("--headless")});
    ASSERT_TRUE(proc.waitForStarted(30000));
    // The banner comes from the restarted image.
    ASSERT_TRUE(proc.waitForReadyRead(30000));
    // glibc cuts the tunables apart in place as it reads them, so the
    // environment block is searched for each setting.
    QFile environ(QStringLiteral("/proc/%1/environ").arg(proc.processId()));
    // The /proc entry vanishes with the process, so it has to be read before exit is sent.
    const bool opened = environ.open(QIODevice::ReadOnly);
    const QByteArray block = opened ? environ.readAll() : QByteArray();
    // The child is ended before the result is asserted, since a failing ASSERT_TRUE leaves the
    // test at once and would skip this.
    proc.write("exit\n");
    proc.closeWriteChannel();
    proc.waitForFinished(30000);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(block.contains("glibc.malloc.hugetlb=1")) << block.toStdString();
    EXPECT_TRUE(block.contains("glibc.malloc.mmap_threshold=")) << block.toStdString();
    EXPECT_TRUE(block.contains("glibc.malloc.trim_threshold=")) << block.toStdString();
    // The user's setting must come directly after the variable's name; the program's own settings
    // can only follow it.
    EXPECT_TRUE(block.contains("GLIBC_TUNABLES=glibc.malloc.check=0"));
    EXPECT_EQ(proc.exitCode(), 0);
}
