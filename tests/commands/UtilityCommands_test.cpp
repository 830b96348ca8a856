/*
 * Drives the console's help, listing, version and clearing commands and checks the text they print
 * and the variables they leave. The fixture fills the command registry before each test, and its
 * run helper creates a command by name, marks the console and executes one typed line. What since
 * returns then belongs to the latest run, so a test must read it before running the next line.
 * Variables are placed in the fixture's store directly, so a listing or clearing command is tested
 * without any assignment being parsed. Formatting, help texts and argument checks are called
 * directly on the command classes.
 */
#include "CommandProbe.h"
#include "commands/CommandRegistry.h"
#include "commands/utility/ClcCommand.h"
#include "commands/utility/ClearCommand.h"
#include "commands/utility/ClearVarsCommand.h"
#include "commands/utility/CommandsListCommand.h"
#include "commands/utility/GeneralHelpCommand.h"
#include "commands/utility/VersionCommand.h"
#include "commands/utility/WhoCommand.h"
#include "commands/utility/WhosCommand.h"
#include "core/EvaluationResult.h"

#include <Eigen/Core>
#include <gtest/gtest.h>
#include <ostream>

namespace {

class UtilityTest : public ::testing::Test
{
protected:
    // The registry is one shared instance, so this runs again for each test and has to tolerate
    // being repeated.
    void SetUp() override { CommandRegistry::instance().initialize(); }

    // Runs a registered command on the fixture's console.
    bool run(const QString& name, const QString& line)
    {
        // The command object lives for this one call, so nothing it keeps in its own members
        // carries over to the next run.
        std::unique_ptr<ICommand> cmd = CommandRegistry::instance().createCommand(name);
        // EXPECT rather than ASSERT, because an ASSERT can't be used in a function that returns a
        // value. The null test in the return below then turns an unregistered name into false
        // instead of a crash.
        EXPECT_NE(cmd, nullptr) << name.toStdString();
        // The mark has to come before execute; set afterwards, since would miss the output under
        // test.
        f.mark();
        return cmd && cmd->execute(line, f.console.get());
    }

    ConsoleFixture f;
};

TEST(HelpCommandList, ColumnsOfFifteenFourToALine)
{
    // An empty list gives no text at all, not even a line end.
    EXPECT_EQ(HelpCommand::formatCommandList({}), "");
    // The last column is padded like the others, so a row ends in spaces before its newline, and a
    // row with fewer than four names still gets that newline.
    EXPECT_EQ(HelpCommand::formatCommandList({"a", "b"}),
              QString("a").leftJustified(15) + QString("b").leftJustified(15) + "\n");
    const QStringList four = {"eye", "zeros", "ones", "rand"};
    QString expected;
    for (const QString& n : four)
        expected += n.leftJustified(15);
    // Four names fill the row exactly. There is one newline here, not one for the full row and
    // another for the end of the list.
    EXPECT_EQ(HelpCommand::formatCommandList(four), expected + "\n");
    EXPECT_EQ(HelpCommand::formatCommandList(four + QStringList{"x"}),
              expected + "\n" + QString("x").leftJustified(15) + "\n");
    // A name of exactly 15 characters fits its column whole, with no room left for a gap.
    EXPECT_EQ(HelpCommand::formatCommandList({"abcdefghijklmno"}), "abcdefghijklmno\n");
    // At 16 characters the name is cut to its first 12 plus three dots, which makes 15 again and
    // keeps the columns aligned.
    EXPECT_EQ(HelpCommand::formatCommandList({"figure_session_x"}), "figure_sessi...\n");
}

TEST_F(UtilityTest, HelpOverview)
{
    EXPECT_TRUE(run("help", "help"));
    EXPECT_TRUE(f.since().contains(GeneralHelpCommand::overviewText()));
    EXPECT_TRUE(GeneralHelpCommand::overviewText().startsWith(
        "Nuvrel - Computing Environment\n\nAvailable command categories:\n"));
    EXPECT_TRUE(GeneralHelpCommand::overviewText().endsWith(
        "For more information, type 'help [category]' or 'help [command]'"));
}

TEST_F(UtilityTest, HelpOnOneCommandInEveryForm)
{
    const QString expected = "FORMAT - 设置数值显示格式\n用法: format [格式选项...]\n";
    // The whole line reaches the command, which has to strip the brackets or quotes and ignore
    // case itself. The four spellings must end at the same topic, whose heading is printed in
    // capitals.
    for (const char* text : {"help format", "help FORMAT", "help(format)", "help 'format'"}) {
        const QString line = QString::fromUtf8(text);
        EXPECT_TRUE(run("help", line)) << line.toStdString();
        EXPECT_TRUE(f.since().contains(expected)) << line.toStdString();
    }
}

TEST_F(UtilityTest, HelpCategoryListsRegisteredCandidatesOnly)
{
    EXPECT_TRUE(run("help", "help matrices"));
    const QStringList registered = CommandRegistry::instance().getCommandNames();
    QStringList kept;
    // The expected list follows the order of these candidates, not the registry's order, and
    // leaves out names that aren't registered. Registering another of them changes both sides of
    // the comparison.
    for (const QString& n : QString("eye zeros ones rand diag magic pascal hilb transpose inv det "
                                    "rank trace size reshape tril triu flipud fliplr rot90 repmat "
                                    "cat")
                                .split(' ')) {
        if (registered.contains(n))
            kept << n;
    }
    // Heading and names are compared as one string, so a missing name, an extra one or a different
    // order fails.
    EXPECT_TRUE(f.since().contains("Matrix Operations:\n" + HelpCommand::formatCommandList(kept)));
    // A category can have a second name, here algebra for linear. An unknown word gives an empty
    // string, and the next test relies on stats being such a word.
    EXPECT_EQ(GeneralHelpCommand::categoryOf("algebra"), "linear");
    EXPECT_EQ(GeneralHelpCommand::categoryOf("stats"), "");
}

TEST_F(UtilityTest, HelpUnknownTopicAndTooManyArguments)
{
    // The word is neither a category nor a command, so the lookup falls through both and the run
    // returns false.
    EXPECT_FALSE(run("help", "help stats"));
    EXPECT_TRUE(f.since().contains("Error in help: Unknown command: stats"));
    EXPECT_TRUE(f.since().contains("Type 'commands' to see all available commands."));

    EXPECT_FALSE(run("help", "help a b"));
    EXPECT_TRUE(f.since().contains("Error in help: help: Invalid arguments"));
}

TEST_F(UtilityTest, CommandsListings)
{
    EXPECT_TRUE(run("commands", "commands"));
    EXPECT_TRUE(f.since().contains(CommandsListCommand::categoryListText()));
    EXPECT_TRUE(CommandsListCommand::categoryListText().startsWith(
        "Available Commands by Category:\n\nMatrix Operations:\n"));

    EXPECT_TRUE(run("commands", "commands -all"));
    const QStringList names = CommandRegistry::instance().getCommandNames();
    // The count and the formatted list both come from getCommandNames, so the check holds however
    // many commands are registered.
    EXPECT_TRUE(f.since().contains(QString("All Commands (%1 total):\n").arg(names.size())
                                   + HelpCommand::formatCommandList(names)));

    // The option is matched with case, unlike the topic names that help accepts.
    EXPECT_FALSE(run("commands", "commands -ALL"));
    EXPECT_TRUE(f.since().contains("Error in commands: Unknown option. Use 'commands' or 'commands -all'"));
    EXPECT_FALSE(run("commands", "commands a b"));
    EXPECT_TRUE(f.since().contains("Error in commands: commands: Invalid arguments"));
}

TEST_F(UtilityTest, VersionReportsLinkedVersions)
{
    // The extra argument doesn't stop the command, although validateArgs, checked in the last
    // test, returns false for one.
    EXPECT_TRUE(run("version", "version 2"));
    const QString out = f.since();
    EXPECT_TRUE(out.contains("Nuvrel - Computing Environment\nVersion: 1.0.0 (Build 88) Beta\n"));
    // The Qt version is the one loaded at run time, while the Eigen numbers come from its headers
    // at compile time. Neither is written out here, so a library upgrade doesn't break the test.
    EXPECT_TRUE(out.contains(QString("UI Framework: Qt %1\n").arg(qVersion())));
    EXPECT_TRUE(out.contains(QString("Matrix Engine: Eigen %1.%2.%3\n")
                                 .arg(EIGEN_WORLD_VERSION)
                                 .arg(EIGEN_MAJOR_VERSION)
                                 .arg(EIGEN_MINOR_VERSION)));
    EXPECT_FALSE(out.contains("Parser Runtime"));
    // The minor version depends on the Python found on the machine, so the check stops after the
    // major one.
    EXPECT_TRUE(out.contains("Python: Python 3.")) << out.toStdString();
    EXPECT_TRUE(out.contains("Features:\n  ✓ "));
    EXPECT_TRUE(out.contains("  ✓ Process-separated Python integration"));
}

TEST_F(UtilityTest, ClcEmptiesTheWindowAndKeepsVariables)
{
    f.console->appendOutput("old line");
    f.store()->addScalarVariable("keep", 1);
    EXPECT_TRUE(run("clc", "clc"));
    // This reads the whole window. Text from since would begin at the mark, after the old line,
    // and couldn't show that the line is gone.
    EXPECT_FALSE(f.text().contains("old line"));
    // The window starts over with its banner; clc adds no line of its own.
    EXPECT_FALSE(f.text().contains("cleared")) << f.text().toStdString();
    EXPECT_TRUE(f.store()->hasVariable("keep"));
    // A null console is accepted and counts as success.
    EXPECT_TRUE(ClcCommand().execute("clc", nullptr));
}

struct ClearCase {
    const char* line;
    QStringList left; // variables still there afterwards, in name order
};

// GoogleTest finds this by argument-dependent lookup and prints the typed line instead of the raw
// bytes of the struct. The null test is needed because streaming a null char pointer is undefined.
inline void PrintTo(const ClearCase& c, std::ostream* os) { *os << (c.line ? c.line : ""); }

class ClearRemovesVariables : public UtilityTest, public ::testing::WithParamInterface<ClearCase>
{
};

TEST_P(ClearRemovesVariables, LeavesTheRestAndTheWindow)
{
    // The names a and ab share a prefix, so an exact "a" that also matched prefixes would wrongly
    // take ab, while "a*" has to take both.
    for (const char* name : {"a", "ab", "b", "c"})
        f.store()->addScalarVariable(name, 1);
    f.console->appendOutput("old line");
    EXPECT_TRUE(run("clear", GetParam().line));
    QStringList left = f.store()->getVariableNames();
    // Sorting makes the comparison independent of the store's own order, which is why the expected
    // lists must be written in name order.
    left.sort();
    EXPECT_EQ(left, GetParam().left);
    // The opposite of clc: variables go and the window stays.
    EXPECT_TRUE(f.text().contains("old line"));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ClearRemovesVariables,
    ::testing::Values(ClearCase{"clear", {}}, ClearCase{"clear all", {}},
                      ClearCase{"clear variables", {}}, ClearCase{"clear a", {"ab", "b", "c"}},
                      ClearCase{"clear a c", {"ab", "b"}}, ClearCase{"clear nosuch", {"a", "ab", "b", "c"}},
                      ClearCase{"clear a*", {"b", "c"}}),
    [](const ::testing::TestParamInfo<ClearCase>& info) {
        QString name = QString::fromLatin1(info.param.line);
        // Test names may hold only letters, digits and underscores and must differ from each
        // other. "clear a*" becomes clear_aStar, distinct from clear_a.
        name.replace(' ', '_').replace('*', "Star");
        return name.toStdString();
    });

TEST_F(UtilityTest, ClearWithoutConsoleDoesNothing)
{
    EXPECT_TRUE(ClearCommand().execute("clear", nullptr));
}

TEST_F(UtilityTest, WhoListsTheWorkspace)
{
    EXPECT_TRUE(run("who", "who"));
    // With no variables even the heading is left out.
    EXPECT_EQ(f.since(), "");

    f.store()->addScalarVariable("x", 1);
    f.store()->addMatrixVariable("A", NVRMatrixDouble(2, 3, 0.0));
    f.store()->addStringVariable("name", "abc");
    EXPECT_TRUE(run("who", "who"));
    // Columns are as wide as the longest name plus two: name has 4 letters, so A is padded to 6,
    // and the last entry isn't padded.
    EXPECT_TRUE(f.since().contains("Your variables are:\n\nA     name  x\n"));
}

TEST_F(UtilityTest, WhosDescribesEachVariable)
{
    f.store()->addScalarVariable("x", 1);
    f.store()->addMatrixVariable("A", NVRMatrixDouble(2, 3, 0.0));
    f.store()->addStringVariable("name", "abc");
    f.store()->addBooleanVariable("ok", true);
    EXPECT_TRUE(run("whos", "whos"));
    const QString out = f.since();
    EXPECT_TRUE(out.contains("  Name      Size            Bytes  Class     Attributes\n\n"));
    // Bytes are elements times element size: 2 x 3 doubles of 8 bytes make 48, and the three
    // characters of "abc" at 2 bytes each make 6.
    EXPECT_TRUE(out.contains("  A         2x3                48  double              "));
    EXPECT_TRUE(out.contains("  name      1x3                 6  char                "));
    EXPECT_TRUE(out.contains("  ok        1x1                 1  logical             "));
    EXPECT_TRUE(out.contains("  x         1x1                 8  double              "));
    // Listed by name, although x was stored before A.
    EXPECT_LT(out.indexOf("  A "), out.indexOf("  x "));
}

// who and whos list only the names typed after them, wildcards allowed.
TEST_F(UtilityTest, WhoAndWhosListTheNamedVariables)
{
    f.store()->addScalarVariable("x", 1);
    f.store()->addScalarVariable("xy", 2);
    f.store()->addMatrixVariable("A", NVRMatrixDouble(2, 3, 0.0));
    EXPECT_TRUE(run("who", "who A"));
    EXPECT_TRUE(f.since().contains("Your variables are:\n\nA\n"));
    EXPECT_TRUE(run("who", "who x*"));
    EXPECT_TRUE(f.since().contains("Your variables are:\n\nx   xy\n"));
    EXPECT_TRUE(run("who", "who nosuch"));
    // A name that matches nothing still returns true and prints nothing.
    EXPECT_EQ(f.since(), "");

    EXPECT_TRUE(run("whos", "whos xy A"));
    const QString out = f.since();
    EXPECT_TRUE(out.contains("  A "));
    EXPECT_TRUE(out.contains("  xy "));
    // The space after the name matters: without it the row for xy would count as a match for x.
    EXPECT_FALSE(out.contains("  x "));
    EXPECT_TRUE(run("whos", "whos('x')"));
    const QString one = f.since();
    EXPECT_TRUE(one.contains("  x "));
    EXPECT_FALSE(one.contains("  xy ") || one.contains("  A "));
}

TEST_F(UtilityTest, ClearvarsRemovesVariables)
{
    f.store()->addScalarVariable("a", 1);
    f.store()->addScalarVariable("b", 2);
    f.store()->addScalarVariable("c", 3);
    EXPECT_TRUE(run("clearvars", "clearvars a b"));
    EXPECT_TRUE(f.since().contains("Variables cleared: a, b"));
    EXPECT_EQ(f.store()->getVariableNames(), QStringList{"c"});

    // An unknown name is reported, yet the command still succeeds.
    EXPECT_TRUE(run("clearvars", "clearvars nosuch"));
    EXPECT_TRUE(f.since().contains("Variable not found: nosuch"));

    EXPECT_TRUE(run("clearvars", "clearvars"));
    EXPECT_TRUE(f.since().contains("All variables have been cleared from workspace."));
    // c was left by the first call, so the count of zero shows that the bare form cleared it.
    EXPECT_EQ(f.store()->count(), 0);

    EXPECT_TRUE(ClearVarsCommand().execute("clearvars", nullptr));
}

TEST(UtilityCommandTexts, NamesDescriptionsAndUsages)
{
    // This test has no fixture, so it fills the registry itself and can run alone.
    CommandRegistry::instance().initialize();
    const QList<QStringList> expected = {
        {"help", "Display help information", "Usage: help [command/category] - Show help information"},
        {"commands", "List all available commands", "Usage: commands [-all] - List available commands"},
        {"version", "Display version information", "Usage: version - Display version information"},
        {"clear", "Clear variables from workspace",
         "Usage: clear [all | var1 var2 ...] - Remove variables (all if no arguments); clc clears the "
         "command window"},
        {"who", "List variables in workspace", "Usage: who - List variables in workspace"},
        {"whos", "List variables with detailed information",
         "Usage: whos - List variables with detailed information"},
        {"clc", "Clear command window", "Usage: clc - Clear command window"},
        {"clearvars", "Clear variables from workspace",
         "Usage: clearvars [var1 var2 ...] - Clear variables (all if no arguments)"},
    };
    for (const QStringList& e : expected) {
        const std::unique_ptr<ICommand> cmd = CommandRegistry::instance().createCommand(e[0]);
        // ASSERT stops here, because the lines below dereference the pointer.
        ASSERT_NE(cmd, nullptr);
        EXPECT_EQ(cmd->getName(), e[0]);
        EXPECT_EQ(cmd->getDescription(), e[1]);
        EXPECT_EQ(cmd->getUsage(), e[2]);
    }
    EXPECT_TRUE(GeneralHelpCommand().validateArgs({"x"}));
    EXPECT_FALSE(GeneralHelpCommand().validateArgs({"x", "y"}));
    EXPECT_FALSE(VersionCommand().validateArgs({"x"}));
    EXPECT_TRUE(ClearVarsCommand().validateArgs({"a", "b", "c"}));
}

} // namespace
