/*
 * Runs the disp and print commands on whole typed lines and checks the returned success flag
 * together with the console text. Fixture tests share one path: seed the store, run a line through
 * disp() or print(), then read out(), which covers the latest run alone. Some also look at the
 * store afterwards, since showing a value must not leave a variable behind. The last two tests
 * skip the console and check the Python side directly: how a failing script reports, and how
 * evaluated values are turned into Python literals.
 */
#include "CommandProbe.h"
#include "commands/utility/DispCommand.h"
#include "commands/utility/PrintCommand.h"
#include "core/EvaluationResult.h"
#include "core/NVRComplex.h"
#include "python/NVRPythonExecutor.h"

#include <gtest/gtest.h>

namespace {

class DispPrintTest : public ::testing::Test
{
protected:
    bool disp(const QString& line)
    {
        f.mark();
        return DispCommand().execute(line, f.console.get());
    }
    bool print(const QString& line)
    {
        f.mark();
        return PrintCommand().execute(line, f.console.get());
    }
    // Trimming drops the final newline but keeps inner line breaks, which the struct check relies
    // on. Read it before the next disp() or print(), because each of them moves the mark.
    QString out() const { return f.since().trimmed(); }

    ConsoleFixture f;
};

TEST_F(DispPrintTest, DispTextInEveryQuotingForm)
{
    for (const char* text : {"disp('hello world')", "disp 'hello world'", "disp \"hello world\""}) {
        const QString line = QString::fromUtf8(text);
        EXPECT_TRUE(disp(line)) << line.toStdString();
        EXPECT_EQ(out(), "hello world") << line.toStdString();
    }
    // A doubled quote inside single-quoted text stands for one quote.
    EXPECT_TRUE(disp("disp 'it''s'"));
    EXPECT_EQ(out(), "it's");
    EXPECT_EQ(f.store()->count(), 0);
}

TEST_F(DispPrintTest, DispVariablesByType)
{
    f.store()->addScalarVariable("x", 2.5);
    f.store()->addBooleanVariable("b", false);
    f.store()->addStringVariable("s", "text value");
    f.store()->setVariable("z", ComplexType, QVariant::fromValue(NVRComplex{1, -2}), "z");
    // QVariantMap keeps its keys sorted, so the fields inserted as b, a, m, flag are expected in
    // the order a, b, flag, m.
    QVariantMap st;
    st.insert("b", 1.5);
    st.insert("a", QStringLiteral("txt"));
    st.insert("m", QVariant::fromValue(NVRMatrixDouble(2, 3, 0.0)));
    st.insert("flag", true);
    f.store()->setVariable("st", StructType, st, "st");

    EXPECT_TRUE(disp("disp x"));
    EXPECT_EQ(out(), "2.5000");
    EXPECT_TRUE(disp("disp(b)"));
    EXPECT_EQ(out(), "false");
    EXPECT_TRUE(disp("disp s"));
    EXPECT_EQ(out(), "text value");
    EXPECT_TRUE(disp("disp z"));
    // A complex value as the command window shows it.
    EXPECT_EQ(out(), "1.0000 - 2.0000i");
    EXPECT_TRUE(disp("disp st"));
    // A logical field reads "logical 1" here, while the boolean variable above prints as a bare
    // word; a matrix field shows just its size and class.
    EXPECT_EQ(out(), "struct with fields:\n  a: 'txt'\n  b: 1.5000\n  flag: logical 1\n  m: [2x3 double]");
    // Nothing stored as a side effect.
    EXPECT_FALSE(f.store()->hasVariable("ans"));
}

TEST_F(DispPrintTest, DispEvaluatesExpressionsWithoutStoring)
{
    f.store()->addScalarVariable("n", 4);
    EXPECT_TRUE(disp("disp(2+3)"));
    // Whole results print without decimals, unlike 2.5, which prints as 2.5000.
    EXPECT_EQ(out(), "5");
    EXPECT_TRUE(disp("disp n*2"));
    EXPECT_EQ(out(), "8");
    EXPECT_FALSE(f.store()->hasVariable("ans"));
    // Comparing the full name list also catches a temporary stored under a name other than ans.
    EXPECT_EQ(f.store()->getVariableNames(), QStringList{"n"});
}

TEST_F(DispPrintTest, DispFailures)
{
    EXPECT_FALSE(disp("disp"));
    EXPECT_TRUE(out().contains("Error: disp requires one argument"));
    EXPECT_TRUE(out().contains("Usage: disp variable or disp 'text'"));

    EXPECT_FALSE(disp("disp y"));
    EXPECT_TRUE(out().contains("未定义的变量: y"));

    // A silent run never touches a console.
    EXPECT_TRUE(DispCommand().execute("disp x", nullptr));
    // Without a console the return value is the sole signal: a line with an argument succeeds,
    // though this test never stored x, while a missing argument still fails.
    EXPECT_FALSE(DispCommand().execute("disp", nullptr));
}

TEST_F(DispPrintTest, DispHelpTexts)
{
    DispCommand d;
    EXPECT_EQ(d.getName(), "disp");
    EXPECT_EQ(d.getDescription(), "Display variable or expression value");
    EXPECT_EQ(d.getUsage(), d.getHelp());
    // The rule is one character shorter than the title: 23 under 24 here, and 27 under 28 for
    // print.
    EXPECT_TRUE(d.getHelp().startsWith("Display Variable or Text\n" + QString(23, QChar(0x2501)) + "\n\n"));
    EXPECT_TRUE(d.getHelp().contains(
        "\n  disp <variable>                - Display variable value\n"));
    EXPECT_TRUE(d.getHelp().endsWith("SEE ALSO:\n  print, fprintf, sprintf\n"));

    PrintCommand p;
    EXPECT_EQ(p.getDescription(), "打印变量或表达式");
    EXPECT_TRUE(p.getHelp().startsWith("Print Variable or Expression\n" + QString(27, QChar(0x2501)) + "\n\n"));
    EXPECT_TRUE(p.getHelp().contains("\n  print 2+2                      - Print expression result\n"));
    EXPECT_TRUE(p.getHelp().endsWith("SEE ALSO:\n  disp, python, >>>\n"));
}

TEST_F(DispPrintTest, PrintHandsValuesToPythonAsData)
{
    f.store()->addScalarVariable("x", 2.5);
    NVRMatrixDouble m(2, 2);
    m(0, 0) = 1;
    m(0, 1) = 2;
    m(1, 0) = 3;
    m(1, 1) = 4.5;
    f.store()->addMatrixVariable("A", m);

    EXPECT_TRUE(print("print 2+2"));
    EXPECT_EQ(out(), "4");
    EXPECT_TRUE(print("print x"));
    EXPECT_EQ(out(), "2.5");
    EXPECT_TRUE(print("print A"));
    // Rows become nested lists, and whole elements lose their decimal part while 4.5 keeps it.
    EXPECT_EQ(out(), "[[1, 2], [3, 4.5]]");
    // Text that would be code in Python stays text.
    EXPECT_TRUE(print("print '__import__(\"os\").getcwd()'"));
    EXPECT_EQ(out(), "__import__(\"os\").getcwd()");
    // After C++ unescaping the typed line holds two backslashes, and both must come back, so the
    // escaping for Python has to undo itself exactly.
    EXPECT_TRUE(print("print \"a'b\\\\c\""));
    EXPECT_EQ(out(), "a'b\\\\c");
    EXPECT_FALSE(f.store()->hasVariable("ans"));
}

TEST_F(DispPrintTest, PrintFailures)
{
    EXPECT_FALSE(print("print"));
    EXPECT_TRUE(out().contains("错误: print 需要一个参数"));
    // Unlike disp(2+3), the parenthesised form counts as a missing argument.
    EXPECT_FALSE(print("print(2+2)"));
    EXPECT_TRUE(out().contains("错误: print 需要一个参数"));
    // An unknown name is an error, never pasted into Python.
    EXPECT_FALSE(print("print undefined_name"));
    EXPECT_TRUE(out().startsWith("错误: "));
}

// Python's failure reaches the program as Python words it, on stderr, so the
// frame around it follows the chosen language.
TEST(PrintScript, FailureLeavesTheWordingToTheProgram)
{
    NVRPythonExecutor executor;
    const PythonRunResult run = executor.runScript(PrintCommand::script(QStringLiteral("1/0")), 10000);
    // Stops here if the interpreter did not start, as the checks below would then say nothing
    // about the script.
    ASSERT_TRUE(run.started);
    EXPECT_FALSE(run.succeeded());
    // Full equality means the error text holds the one message line, with no traceback around it.
    EXPECT_EQ(run.error.trimmed(), "ZeroDivisionError: division by zero");
    EXPECT_FALSE(run.output.contains(QStringLiteral("错误")));
}

TEST(PrintLiterals, EvaluatedValuesBecomeLiterals)
{
    // Value and valueType are set separately, so a change of kind below has to update both.
    EvaluationResult r = makeResult(Success, QString());
    r.setValue(QVariant(4.0));
    r.valueType = DoubleType;
    QString lit;
    ASSERT_TRUE(PrintCommand::pythonLiteral(r, &lit));
    EXPECT_EQ(lit, "4");

    r.setValue(QVariant(0.1));
    ASSERT_TRUE(PrintCommand::pythonLiteral(r, &lit));
    // Compared as a number: the literal needs enough digits to read back as the same double,
    // however it is spelled.
    EXPECT_EQ(lit.toDouble(), 0.1);

    // The quote and parenthesis could close a Python call, and the raw newline could start a new
    // statement.
    r.setValue(QVariant(QStringLiteral("x')\nimport os #")));
    r.valueType = StringType;
    ASSERT_TRUE(PrintCommand::pythonLiteral(r, &lit));
    EXPECT_FALSE(lit.contains('\n'));

    NVRMatrixDouble row(1, 3, 2.0);
    r.setValue(QVariant::fromValue(row));
    r.valueType = MatrixType;
    ASSERT_TRUE(PrintCommand::pythonLiteral(r, &lit));
    // A single row becomes a flat list, not a list inside a list as with the 2x2 matrix above.
    EXPECT_EQ(lit, "[2, 2, 2]");
}

} // namespace
