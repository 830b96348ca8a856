/*
 * Checks how a command's results and failures reach the console and the workspace. Output tests
 * call a CommandProbe's output helpers, then read the printed text through the fixture's since()
 * and the stored ans through its store. Error tests give the probe a body that returns a verdict
 * or throws, and run it through execute(), which has to answer false instead of letting the
 * exception out. The last test does the same with a small CommandBase subclass. Tests share no
 * objects, so they can run in any order.
 */
#include "CommandProbe.h"
#include "commands/CommandBase.h"
#include "core/GlobalDisplayFormat.h"
#include "core/EvaluationResult.h"
#include "core/NVRComplex.h"

#include <gtest/gtest.h>

#include <limits>
#include <new>
#include <stdexcept>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(AbstractCommandOutput, ScalarResultTexts)
{
    // Whole numbers print without decimals, but only while small: 3 gives "3" and 3e9 gives
    // "3.0000e+09". A value just off a whole number keeps its decimals, so -7.0000000000001 shows
    // as "-7.0000".
    const QList<QPair<double, QString>> cases = {
        {3, "3"},
        {2.5, "2.5000"},
        {1.234567e5, "1.2346e+05"},
        {0.0005, "5.0000e-04"},
        {0, "0"},
        {-7.0000000000001, "-7.0000"},
        {3e9, "3.0000e+09"},
        {1e10, "1.0000e+10"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {kInf, "Inf"},
        {-kInf, "-Inf"},
        {-0.25, "-0.2500"},
        // Tiny non-zero values are not whole numbers.
        {std::numeric_limits<double>::epsilon(), "2.2204e-16"},
        {-1e-12, "-1.0000e-12"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(AbstractCommand::scalarResultText(value), text) << value;
}

TEST(AbstractCommandOutput, ScalarIsStoredAsAnsAndPrinted)
{
    ConsoleFixture f;
    CommandProbe probe;
    probe.outputScalar(2.5, f.console.get());
    EXPECT_TRUE(f.since().contains("ans = 2.5000"));
    // ASSERT ends the test here if ans is missing, so the checks below never read a variable that
    // was not stored.
    ASSERT_TRUE(f.store()->hasVariable("ans"));
    const WorkspaceVariable ans = f.store()->getVariable("ans");
    EXPECT_EQ(ans.type, DoubleType);
    EXPECT_DOUBLE_EQ(ans.data.toDouble(), 2.5);
    // The stored description is a fixed Chinese label, "last calculation result"; rewording it in
    // the command breaks this line.
    EXPECT_EQ(ans.displayText, "上次计算结果");
}

TEST(AbstractCommandOutput, SuppressedOutputStoresButDoesNotPrint)
{
    ConsoleFixture f;
    CommandProbe probe;
    {
        // The inner block ends the guard's life before the output and the store are checked.
        OutputSuppressionGuard guard(f.console.get(), true);
        probe.outputScalar(7, f.console.get());
    }
    EXPECT_FALSE(f.since().contains("ans"));
    EXPECT_DOUBLE_EQ(f.store()->getVariable("ans").data.toDouble(), 7.0);
    // Plain text lines are not result output and still appear.
    {
        OutputSuppressionGuard guard(f.console.get(), true);
        probe.outputText("still shown", f.console.get());
    }
    EXPECT_TRUE(f.since().contains("still shown"));
}

TEST(AbstractCommandOutput, NullConsoleStillGivesTheCommandsAnswer)
{
    // Without a console the helpers print nowhere, yet a command keeps its
    // verdict: a failure is never turned into success, nor a throw into a crash.
    CommandProbe failing;
    // The lambda captures the probe by reference because it calls the helpers on the same object
    // that runs it. All four helpers must get through a null console before the body's own false
    // is returned.
    failing.body = [&failing](const QString&, ConsoleOutput* console) {
        failing.outputScalar(1, console);
        failing.outputMatrix(NVRMatrixDouble(2, 2, 1.0), console);
        failing.outputValue(QVariant(true), BoolType, console);
        failing.reportError(QStringLiteral("x"), console);
        return false;
    };
    EXPECT_FALSE(failing.execute(QStringLiteral("eye"), nullptr));

    CommandProbe passing;
    // A true verdict has to survive as well; otherwise an execute() that fails whenever the
    // console is null would pass the case above.
    passing.body = [&passing](const QString&, ConsoleOutput* console) {
        passing.outputText(QStringLiteral("x"), console);
        return true;
    };
    EXPECT_TRUE(passing.execute(QStringLiteral("eye"), nullptr));

    CommandProbe throwing;
    // The return type is spelled out because a lambda that only throws would deduce void, not the
    // bool a body returns.
    throwing.body = [](const QString&, ConsoleOutput*) -> bool { throw std::runtime_error("boom"); };
    EXPECT_FALSE(throwing.execute(QStringLiteral("eye"), nullptr));
}

TEST(AbstractCommandOutput, MatrixOutputStoresAnsAndPrintsHeader)
{
    ConsoleFixture f;
    CommandProbe probe;
    NVRMatrixDouble m(2, 2);
    // Four different values, so a transposed or partly copied matrix fails the comparison at the
    // end.
    m(0, 0) = 1;
    m(0, 1) = 2;
    m(1, 0) = 3;
    m(1, 1) = 4;
    probe.outputMatrix(m, f.console.get());
    EXPECT_TRUE(f.since().contains("ans =\n"));
    const WorkspaceVariable ans = f.store()->getVariable("ans");
    EXPECT_EQ(ans.type, MatrixType);
    ASSERT_TRUE(ans.value.isMatrix());
    EXPECT_EQ(ans.value.toMatrix(), m);
}

TEST(AbstractCommandOutput, OtherTypeCodes)
{
    ConsoleFixture f;
    CommandProbe probe;
    probe.outputValue(QVariant(true), BoolType, f.console.get());
    probe.outputValue(QVariant(QStringLiteral("abc")), StringType, f.console.get());
    probe.outputValue(QVariant(42), IntType, f.console.get());
    probe.outputValue(QVariant::fromValue(NVRComplex{1.5, -2}), ComplexType, f.console.get());
    const QString out = f.since();
    // A true value prints as the number 1, and text prints inside double quotes.
    EXPECT_TRUE(out.contains("ans = 1"));
    EXPECT_TRUE(out.contains("ans = \"abc\"")) << out.toStdString();
    EXPECT_TRUE(out.contains("ans = 42"));
    // Both parts of a complex scalar in the display format.
    EXPECT_TRUE(out.contains("ans = 1.5000 - 2.0000i")) << out.toStdString();
}

TEST(AbstractCommandErrors, ErrorLineNamesTheCommandOnce)
{
    ConsoleFixture f;
    CommandProbe probe;
    // The message holds %1 and %2 on purpose. Were it used as a pattern for QString::arg, the
    // markers would be replaced; they must come out as typed.
    probe.reportError("100%1 sure %2", f.console.get());
    EXPECT_TRUE(f.since().contains("Error in eye: 100%1 sure %2"));
}

TEST(AbstractCommandErrors, NoExceptionLeavesExecute)
{
    ConsoleFixture f;
    CommandProbe probe;
    probe.body = [](const QString&, ConsoleOutput*) -> bool {
        throw std::runtime_error("Matrix dimensions must agree");
    };
    EXPECT_FALSE(probe.execute("eye 1", f.console.get()));
    EXPECT_TRUE(f.since().contains("Error in eye: Matrix dimensions must agree"));

    // Running out of memory has its own wording rather than the exception's what() text.
    probe.body = [](const QString&, ConsoleOutput*) -> bool { throw std::bad_alloc(); };
    EXPECT_FALSE(probe.execute("eye 1", f.console.get()));
    EXPECT_TRUE(f.since().contains("Error in eye: Out of memory"));

    // An int is not a std::exception, so only a catch-all handler stops it. The null console
    // checks that this path also works with nowhere to print.
    probe.body = [](const QString&, ConsoleOutput*) -> bool { throw 42; };
    EXPECT_FALSE(probe.execute("eye 1", nullptr));
}

TEST(AbstractCommandErrors, DefaultUsage)
{
    CommandProbe probe(QStringLiteral("zeros"));
    EXPECT_EQ(probe.getUsage(), "Usage: zeros [arguments]");
    EXPECT_EQ(probe.getName(), "zeros");
    EXPECT_EQ(probe.getDescription(), "probe");
}

// Overrides just getHelp() and run(), so the validateArgs() and getUsage() tested below are the
// inherited ones.
class HelpOnly : public CommandBase
{
public:
    HelpOnly() : CommandBase(QStringLiteral("h"), QStringLiteral("d")) {}
    QString getHelp() const override { return QStringLiteral("long help"); }

protected:
    // std::length_error derives from std::logic_error, so a handler for std::runtime_error alone
    // would let it through.
    bool run(const QString&, ConsoleOutput*) override { throw std::length_error("too long"); }
};

TEST(CommandBaseTest, AcceptsEveryListAndUsageIsHelp)
{
    HelpOnly cmd;
    EXPECT_TRUE(cmd.validateArgs({}));
    EXPECT_TRUE(cmd.validateArgs({"a", "b", "c"}));
    EXPECT_EQ(cmd.getUsage(), "long help");
    ConsoleFixture f;
    EXPECT_FALSE(cmd.execute("h", f.console.get()));
    EXPECT_TRUE(f.since().contains("Error in h: too long"));
}

} // namespace
