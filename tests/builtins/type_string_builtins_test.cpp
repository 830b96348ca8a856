/*
 * Runs type, comparison, text, formatting and console builtins through the evaluator and compares
 * what comes back with hand-written expectations. Two tables of values share one parameterized
 * test, which turns each result into text before comparing; a third table checks the status and
 * the exact message of refused calls. The console tests attach a printer and a prompter to capture
 * output and supply answers, and both must be taken away again after each test. The remaining
 * tests cover very wide fields, long formats and interruption.
 */
#include "../core/evaluator/EvaluatorTestSupport.h"

#include "builtins/strings/BuiltinConsole.h"
#include "builtins/strings/FormatSpec.h"
#include "core/CompactText.h"
#include "core/EvaluatorResults.h"
#include "core/OutputCount.h"

#include <QStringList>
#include <ostream>

// Formatted texts were checked against Python's printf-style % operator
// under /usr/bin/python3 (e.g. '%5.2f|%-4d|%s|%x|%e' % (3.14159, 7, 'ab',
// 255, 12345.678)); the language's own rules (format reuse, %d of a
// fraction falling back to %e, Inf and NaN) are written out by hand.

namespace {

// A call whose value reads as text, a number or a truth value.
struct ValueCase {
    const char* text;
    const char* expected;  // the value as text: numbers %.15g, truth values true/false
};

// GoogleTest finds this by overload and uses it to show the parameter, so a failure names the
// expression instead of raw bytes. A null text prints as nothing.
inline void PrintTo(const ValueCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

// Puts a result in the one form the tables use. The kind is settled from the most specific to the
// most general: truth value, text, matrix, and last any value that converts to a double. A matrix
// keeps its brackets even with a single element, so a 1x1 matrix holding 5 reads "[5]" and a plain
// number reads "5".
QString valueText(const EvaluationResult& r)
{
    if (r.value.metaType().id() == QMetaType::Bool)
        return r.value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (CompactText::isText(r.value))
        return r.value.toString();
    if (r.value.metaType().id() == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble m = r.value.value<NVRMatrixDouble>();
        QStringList rows;
        for (int i = 0; i < m.rows(); ++i) {
            QStringList row;
            for (int j = 0; j < m.cols(); ++j)
                row << QString::number(m(i, j), 'g', 15);
            // Qt writes the special values in lower case, which is why the tables expect "-inf"
            // and "nan" here, while text made by sprintf has "Inf" and "NaN".
            rows << row.join(QLatin1Char(' '));
        }
        return QStringLiteral("[%1]").arg(rows.join(QStringLiteral("; ")));
    }
    return QString::number(r.value.toDouble(), 'g', 15);
}

class TypeAndStringValues : public EvaluatorFixture, public ::testing::WithParamInterface<ValueCase> {
protected:
    // `descend` is a variable named as an option: its value is what counts.
    void SetUp() override
    {
        // Many rows of both value tables rely on these names. With `descend` equal to 2,
        // issorted([1 2; 0 3], descend) looks along the rows and is true; read as the direction it
        // would look down the columns, where 2 before 3 is not descending, and be false.
        given({"s = 'Hello';", "A = [1 2; 3 4];", "t = true;", "e = [];", "h = @cos;", "w = 'left';",
               "o = 'IgnoreCase';", "f = '%d|';", "descend = 2;"});
    }
};

TEST_P(TypeAndStringValues, GiveTheLanguagesResult)
{
    const ValueCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    // Stops here on failure, so the evaluator's message is shown rather than a mismatch on a value
    // that does not exist.
    ASSERT_EQ(r.status, Success) << c.text << ": " << r.errorMessage.toStdString();
    EXPECT_EQ(valueText(r), QString::fromUtf8(c.expected)) << c.text;
}

// Rules held by these rows: isequal has no tolerance, so 1 and 1 + 1e-15 differ, and NaN is not
// equal to itself. issorted places NaN last when ascending and first when descending. Without a
// dimension it checks each column: [1 0; 2 3] passes with 1, 2 and 0, 3, but fails along dimension
// 2 because its first row is 1, 0. issortedrows compares whole rows, the first column deciding
// before the second.
INSTANTIATE_TEST_SUITE_P(
    Types, TypeAndStringValues,
    ::testing::Values(
        ValueCase{"class('abc')", "char"}, ValueCase{"class(5)", "double"}, ValueCase{"class(A)", "double"},
        ValueCase{"class(t)", "logical"}, ValueCase{"class(s)", "char"}, ValueCase{"class(datetime(2024, 1, 15))", "datetime"},
        ValueCase{"class(@sin)", "function_handle"}, ValueCase{"class(@(x) x.^2)", "function_handle"},
        ValueCase{"class(h)", "function_handle"},
        ValueCase{"isa(5, 'double')", "true"}, ValueCase{"isa(5, 'numeric')", "true"}, ValueCase{"isa(s, 'numeric')", "false"},
        ValueCase{"char(72)", "H"}, ValueCase{"char([72 105])", "Hi"}, ValueCase{"char(s)", "Hello"},
        ValueCase{"string(2/3)", "0.666667"}, ValueCase{"string(A)", "[1, 2; 3, 4]"},
        ValueCase{"string(t)", "true"}, ValueCase{"string([true false; false true])", "[true, false; false, true]"},
        ValueCase{"string(int32([1 2 3]))", "[1, 2, 3]"}, ValueCase{"string(zeros(1, 0))", ""},
        ValueCase{"string([])", ""},
        ValueCase{"isempty(e)", "true"}, ValueCase{"isempty(find(zeros(3, 1)))", "true"}, ValueCase{"isempty('')", "true"},
        ValueCase{"isempty(0)", "false"}, ValueCase{"isempty(NaN)", "false"},
        ValueCase{"isequal(A, [1 2; 3 4])", "true"}, ValueCase{"isequal(5, [5])", "true"}, ValueCase{"isequal(1, 1 + 1e-15)", "false"},
        ValueCase{"isequal(NaN, NaN)", "false"}, ValueCase{"isequal([1 2], [1; 2])", "false"}, ValueCase{"isequal('abc', 'abc')", "true"},
        ValueCase{"isequal('abc', 'xyz')", "false"}, ValueCase{"isequal(1, 1, 2)", "false"}, ValueCase{"isequal(t, 1)", "true"},
        ValueCase{"isrow(s)", "true"}, ValueCase{"iscolumn(s)", "false"}, ValueCase{"isscalar(A)", "false"},
        ValueCase{"isvector(find([0 0]))", "true"}, ValueCase{"ismatrix(s)", "true"}, ValueCase{"isnumeric(s)", "false"},
        ValueCase{"isnumeric(A)", "true"}, ValueCase{"isnumeric(t)", "false"}, ValueCase{"isreal(5)", "true"},
        ValueCase{"issorted([1 2 NaN])", "true"}, ValueCase{"issorted([1 NaN 2])", "false"},
        ValueCase{"issorted([3 2 1])", "false"}, ValueCase{"issorted([3 2 1], 'descend')", "true"},
        ValueCase{"issorted([1 0; 2 3])", "true"}, ValueCase{"issorted([1 0; 2 3], 2)", "false"},
        ValueCase{"issorted(5, 'descend')", "true"}, ValueCase{"issortedrows([1 2; 1 3; 2 0])", "true"},
        ValueCase{"issortedrows([1 3; 1 2])", "false"}, ValueCase{"issortedrows([1 3; 1 2], 'descend')", "true"},
        ValueCase{"issorted([NaN 3 1], 'descend')", "true"}, ValueCase{"issorted([3 NaN 1], 'descend')", "false"},
        ValueCase{"issorted([NaN NaN 1], 'descend')", "true"}, ValueCase{"issorted([1 2; 0 3], 2)", "true"},
        ValueCase{"issorted([1 2 3; 4 5 0], 2)", "false"}, ValueCase{"issorted([2 1; 3 0; 4 -1])", "false"},
        ValueCase{"issorted([2 0; 3 1; 4 5])", "true"}, ValueCase{"issorted([1 2; 0 3], descend)", "true"},
        ValueCase{"issorted([2 1; 1 3], descend)", "false"}, ValueCase{"issorted([2 1; 1 3], 'descend')", "false"},
        ValueCase{"issorted([2 1; 1 0], 'descend')", "true"}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return "case" + std::to_string(info.index); });

// Overlapping matches count: '22' is found twice in '222', so strrep gives two stars. strcat drops
// trailing blanks of its texts, horzcat keeps them. strjust keeps the width: ' a   ' has four
// blanks, two for each side when centred. A format repeats while values remain and ends at the
// first conversion without one, so '%d and %d' with 1 gives "1 and ". num2str trims the padding
// that '%8.3f' adds. Backslashes are doubled for C++; the evaluator gets a single one and sprintf
// does the conversion.
INSTANTIATE_TEST_SUITE_P(
    Strings, TypeAndStringValues,
    ::testing::Values(
        ValueCase{"lower('ABC')", "abc"}, ValueCase{"upper(s)", "HELLO"}, ValueCase{"strtrim('  a b  ')", "a b"},
        ValueCase{"deblank('  a  ')", "  a"}, ValueCase{"strrep('hello', 'l', 'L')", "heLLo"},
        ValueCase{"strrep('abc 222', '22', '*')", "abc **"}, ValueCase{"strjust('a  ', 'right')", "  a"},
        ValueCase{"strjust('  a', 'left')", "a  "}, ValueCase{"strjust(' a   ', 'center')", "  a  "},
        ValueCase{"strjust('  a', ' LEFT ')", "a  "}, ValueCase{"strjust('abc', 'left')", "abc"},
        ValueCase{"strjust('a  ')", "  a"},
        ValueCase{"strcmp('abc', 'abc')", "true"}, ValueCase{"strcmp('abc', 'xyz')", "false"},
        ValueCase{"strcmp(1, 1)", "false"}, ValueCase{"strcmpi('ABC', 'abc')", "true"},
        ValueCase{"strncmp('abcdef', 'abcxyz', 3)", "true"}, ValueCase{"strncmp('abcdef', 'abcxyz', 2 + 2)", "false"},
        ValueCase{"strfind('hello', 'l')", "[3 4]"}, ValueCase{"strfind('aaa', 'aa')", "[1 2]"},
        ValueCase{"str2double('3.5')", "3.5"}, ValueCase{"str2double('1,000.5')", "1000.5"},
        ValueCase{"str2double('-Inf')", "-inf"}, ValueCase{"str2double('abc')", "nan"}, ValueCase{"str2double(5)", "nan"},
        ValueCase{"str2num('[1 2; 3 4]')", "[1 2; 3 4]"}, ValueCase{"str2num('1 2 3')", "[1 2 3]"},
        ValueCase{"str2num('42')", "42"}, ValueCase{"size(str2num('abc def'))", "[0 0]"},
        ValueCase{"issortedrows('ba')", "true"}, ValueCase{"strcat('a ', 'b')", "ab"}, ValueCase{"strcat('a')", "a"}, ValueCase{"strcat('ab  ')", "ab"},
        // Texts join as texts; numbers join as the characters they code.
        ValueCase{"horzcat('ab', 'cd')", "abcd"}, ValueCase{"horzcat('ab', 67)", "abC"},
        ValueCase{"horzcat(s, ' ', 'x')", "Hello x"}, ValueCase{"vertcat('ab')", "ab"},
        ValueCase{"vertcat('ab', '')", "ab"}, ValueCase{"repmat('ab', 1, 3)", "ababab"},
        ValueCase{"repmat('ab', [1 2])", "abab"}, ValueCase{"strcat('x', 1/3)", "x0.333333"},
        ValueCase{"num2str(pi)", "3.1416"}, ValueCase{"num2str(pi, 10)", "3.141592654"}, ValueCase{"num2str(42)", "42"},
        ValueCase{"num2str(1/3)", "0.33333"}, ValueCase{"num2str([1 2 3])", "1  2  3"},
        ValueCase{"num2str(3.14159, '%8.3f')", "3.142"}, ValueCase{"num2str(s)", "Hello"},
        ValueCase{"sprintf('%d', 42)", "42"}, ValueCase{"sprintf('%5.2f|%-4d|%s|%x|%e', 3.14159, 7, 'ab', 255, 12345.678)",
                                                      " 3.14|7   |ab|ff|1.234568e+04"},
        ValueCase{"sprintf('%d,', [1 2 3])", "1,2,3,"}, ValueCase{"sprintf('%d and %d', 1)", "1 and "},
        ValueCase{"sprintf('%d', 1.5)", "1.500000e+00"}, ValueCase{"sprintf('%d %f', Inf, NaN)", "Inf NaN"},
        ValueCase{"sprintf('a\\tb%%')", "a\tb%"}, ValueCase{"sprintf('%s=%g\\n', 'x', 0.1)", "x=0.1\n"},
        ValueCase{"sprintf('%c%c', 72, 105)", "Hi"}, ValueCase{"sprintf('%*d', 5, 42)", "   42"},
        ValueCase{"sprintf('%.3g', pi)", "3.14"}, ValueCase{"sprintf('no data %d')", "no data "},
        // Options and formats held in variables are the ones typed.
        ValueCase{"strjust('  a', w)", "a  "}, ValueCase{"contains(s, 'ELL', o, true)", "true"},
        ValueCase{"startsWith(s, 'he', o, 1)", "true"}, ValueCase{"sprintf(f, [1 2])", "1|2|"},
        ValueCase{"num2str([1 2], f)", "1|2|"}, ValueCase{"strcmpi(w, 'LEFT')", "true"}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return "case" + std::to_string(info.index); });

// `status` is compared as a plain number. In the table 4 goes with refused arguments and 1 with an
// undefined name.
struct ErrorCase {
    const char* text;
    int status;
    const char* message;
};

inline void PrintTo(const ErrorCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

class TypeAndStringErrors : public EvaluatorFixture, public ::testing::WithParamInterface<ErrorCase> {};

// Both checks are EXPECT, so a wrong status and a wrong message are reported together. The whole
// message is compared, so rewording one in a builtin means changing its row too.
TEST_P(TypeAndStringErrors, AnswerStatusAndMessage)
{
    const ErrorCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    EXPECT_EQ(r.status, c.status) << c.text << ": " << r.errorMessage.toStdString();
    EXPECT_EQ(r.errorMessage, QString::fromUtf8(c.message)) << c.text;
}

// Several rows fix which refusal applies: for issorted a dimension of 1.5 is not a positive
// integer, while 3 is one but is not supported. For strncmp 2.5 and -1 share one message. In the
// last row the undefined name is reported, not a complaint from upper about its argument.
INSTANTIATE_TEST_SUITE_P(
    Refusals, TypeAndStringErrors,
    ::testing::Values(
        ErrorCase{"class()", 4, "class函数需要1个参数"}, ErrorCase{"isa(1)", 4, "isa函数需要2个参数: isa(obj, class)"},
        ErrorCase{"char(1, 2)", 4, "char函数需要1个参数"}, ErrorCase{"char(-1)", 4, "不支持的类型转换"},
        ErrorCase{"string()", 4, "string函数需要1个参数"}, ErrorCase{"isequal(1)", 4, "isequal函数需要至少2个参数"},
        ErrorCase{"isrow(1, 2)", 4, "isrow函数需要1个参数"}, ErrorCase{"issorted()", 4, "issorted函数需要1到3个参数"},
        ErrorCase{"issorted(5, 'rows')", 4, "请使用issortedrows函数检查按行排序"},
        ErrorCase{"issorted([1 2; 3 4], 3)", 4, "当前仅支持沿维度1或2检查排序"},
        ErrorCase{"issorted([1 2], 1.5)", 4, "维度参数必须是正整数"},
        ErrorCase{"issortedrows([1 2], 'up')", 4, "排序方向必须是'ascend'或'descend'"},
        ErrorCase{"lower()", 4, "lower函数需要1个参数"}, ErrorCase{"strtrim(5)", 4, "strtrim函数需要字符串参数"},
        ErrorCase{"strrep('a', 'b')", 4, "strrep函数需要3个参数"}, ErrorCase{"strjust()", 4, "strjust函数需要1-2个参数"},
        ErrorCase{"strncmp('a', 'b', 2.5)", 4, "第三个参数必须是非负整数"},
        ErrorCase{"strncmp('a', 'b', -1)", 4, "第三个参数必须是非负整数"},
        ErrorCase{"strfind('a')", 4, "strfind函数需要2个参数"},
        ErrorCase{"strcat()", 4, "strcat函数需要至少1个参数"},
        ErrorCase{"vertcat('ab', 'cd')", 4, "vertcat不能把多行文本叠成字符矩阵"},
        ErrorCase{"repmat('ab', 2, 1)", 4, "文本只能沿行重复: repmat(text, 1, n)"},
        ErrorCase{"horzcat('ab', [65; 66])", 4, "文本只能与单行的字符编码连接"},
        ErrorCase{"strcat('a', [1 2])", 4, "strcat函数只支持字符串和数值参数"},
        ErrorCase{"strcmp('a')", 4, "strcmp函数需要2个参数"}, ErrorCase{"num2str()", 4, "num2str函数需要1或2个参数"},
        ErrorCase{"sprintf()", 4, "sprintf函数需要至少1个参数"},
        ErrorCase{"sprintf(5)", 4, "sprintf函数的第一个参数必须是字符串"},
        ErrorCase{"fprintf()", 4, "fprintf函数需要至少1个参数"}, ErrorCase{"disp()", 4, "disp函数需要1个参数"},
        ErrorCase{"upper(nosuchname)", 1, "Undefined function or variable 'nosuchname'"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return "case" + std::to_string(info.index); });

// fprintf and disp print through the console attached to the evaluator;
// input asks through the installed prompter.
class ConsoleBuiltins : public EvaluatorFixture {
protected:
    // One entry for each call of the printer, so the tests can count prints as well as compare
    // their text.
    QStringList printed;
    void SetUp() override
    {
        // The printer belongs to this evaluator and captures the fixture, so it must not outlive
        // the test.
        BuiltinConsole::attachPrinter(&ev, [this](const QString& t) { printed << t; });
    }
    void TearDown() override
    {
        // One test detaches the printer itself, so this may be the second detach for the same
        // evaluator. The prompter is set without naming an evaluator and would carry over to later
        // tests, where a lambda that captured a local variable would refer to something already
        // gone.
        BuiltinConsole::detachPrinter(&ev);
        BuiltinConsole::setPrompter(nullptr);
    }
};

TEST_F(ConsoleBuiltins, FprintfAndDispPrintAndLeaveNoValue)
{
    {
        // A statement that is the bare call asks no output of it.
        const OutputCount::Request none(0);
        // The request for zero outputs lasts as long as the object `none`, so the call has to run
        // inside this block; after the closing brace the next fprintf is again asked for a value.
        const EvaluationResult f = run("fprintf('x = %d\\n', 5)");
        EXPECT_EQ(f.status, Success);
        EXPECT_FALSE(f.value.isValid());
    }
    // Asked for one, fprintf answers the bytes it wrote.
    const EvaluationResult n = run("fprintf(1, '%s-%s\\n', 'a', 'b')");
    ASSERT_EQ(n.status, Success);
    // The bytes are 'a', '-', 'b' and the newline. The leading 1 is not data and does not appear
    // in the printed text.
    EXPECT_EQ(n.value.toDouble(), 4.0);
    run("disp('hello')");
    run("disp([1 2; 3 4])");
    run("disp(2/3)");
    // Two fprintf calls and three disp calls, one print each. The count must hold before the
    // entries are read by index.
    ASSERT_EQ(printed.size(), 5);
    EXPECT_EQ(printed.at(0), QStringLiteral("x = 5\n"));
    EXPECT_EQ(printed.at(1), QStringLiteral("a-b\n"));
    EXPECT_EQ(printed.at(2), QStringLiteral("hello\n"));
    // The rows and digits of the command window's own display.
    EXPECT_EQ(printed.at(3), QStringLiteral("       1     2\n       3     4\n"));
    EXPECT_EQ(printed.at(4), QStringLiteral("0.6667\n"));
    // Printing must not leave a helper variable behind in the user's workspace.
    EXPECT_FALSE(store.hasVariable(QStringLiteral("fprintf_output")));
    // disp has no value to give while a console is attached, so the assignment fails and y is not
    // created.
    EXPECT_EQ(run("y = disp(5)").status, GeneralError);
    EXPECT_FALSE(store.hasVariable(QStringLiteral("y")));
}

TEST_F(ConsoleBuiltins, WithoutAConsoleTheTextIsTheValue)
{
    // With no printer the text is returned instead of printed. For a matrix disp then starts with
    // a newline that the printed form does not have.
    BuiltinConsole::detachPrinter(&ev);
    EXPECT_EQ(run("fprintf('%d;', [1 2])").value.toString(), QStringLiteral("1;2;"));
    EXPECT_EQ(run("disp([1 2; 3 4])").value.toString(), QStringLiteral("\n       1     2\n       3     4\n"));
}

TEST_F(ConsoleBuiltins, InputEvaluatesTheAnswerOrKeepsItAsText)
{
    QString asked;
    // Gives the same answer to both calls below, so the different results come from the 's'
    // argument alone: without it the text is evaluated to 5, with it the text is returned
    // unchanged.
    BuiltinConsole::setPrompter([&asked](const QString& prompt) -> std::optional<QString> {
        asked = prompt;
        return QStringLiteral("2 + 3");
    });
    const EvaluationResult n = run("input('Value: ')");
    ASSERT_EQ(n.status, Success) << n.errorMessage.toStdString();
    EXPECT_EQ(asked, QStringLiteral("Value: "));
    EXPECT_EQ(n.value.toDouble(), 5.0);
    EXPECT_EQ(run("input('Name: ', 's')").value.toString(), QStringLiteral("2 + 3"));
}

TEST_F(ConsoleBuiltins, InputNeverInventsAnAnswer)
{
    // An empty optional stands for no answer at all. It must end in an error, not in an empty text
    // or a zero that a script would go on to use.
    BuiltinConsole::setPrompter([](const QString&) -> std::optional<QString> { return std::nullopt; });
    const EvaluationResult r = run("input('Value: ')");
    EXPECT_EQ(r.status, ComputationError);
    EXPECT_EQ(r.errorMessage, QStringLiteral("input函数没有得到用户输入"));
}

TEST(FormatSpecFields, WideFieldsAndLongPrecisionsAreNotCut)
{
    // One digit padded to the full 600 characters.
    EXPECT_EQ(FormatSpec(QStringLiteral("%600d")).apply({{false, 1.0, {}}}).size(), 600);
    // 1e300 has 301 digits before the point, then come the point and 300 decimals, 602 characters
    // in all.
    EXPECT_EQ(FormatSpec(QStringLiteral("%.300f")).apply({{false, 1e300, {}}}).size(), 301 + 1 + 300);
    // The value is whole, but far too large for a 64-bit integer, so %d falls back to the exponent
    // form.
    EXPECT_EQ(FormatSpec(QStringLiteral("%d")).apply({{false, 1e300, {}}}), QStringLiteral("1.000000e+300"));
}

}  // namespace

// A long format is read a run at a time: escapes, "%%" and conversions
// keep their meaning wherever they fall, the run's edge included.
TEST_F(EvaluatorFixture, SprintfLongFormatsKeepEscapesAcrossRuns)
{
    // These counts put the backslash of the first escape at offsets 65534, 65535 and 65536. Around
    // an edge at 65536 the pair therefore lies just before it, is split by it, or starts right on
    // it.
    for (int before : {65534, 65535, 65536}) {
        // After the C++ and QString steps the evaluator sees \n%%\x41%d\q between the two runs of
        // letters. arg replaces just %1, since neither %% nor %d is one of its numbered markers.
        const QString line = QStringLiteral("sprintf([repmat('a', 1, %1) '\\n%%\\x41%d\\q' repmat('b', 1, 70000)], 7)").arg(before);
        const EvaluationResult r = ev.evaluate(line);
        ASSERT_EQ(r.status, Success) << before << ": " << r.errorMessage.toStdString();
        const QString text = r.value.toString();
        // The six characters are the newline, the percent sign, 'A' from \x41, the 7, and the
        // unknown escape \q, which stays as two characters.
        EXPECT_EQ(text.size(), before + 6 + 70000) << before;
        // Takes one character more than those six, to show that the run of b follows directly.
        EXPECT_EQ(text.mid(before, 7), QStringLiteral("\n%A7\\qb")) << before;
    }
}

// A format cycling over many values stops at Ctrl+C (the interrupt flag)
// with the interruption, not after the last value.
TEST_F(EvaluatorFixture, SprintfOverManyValuesStopsWhenInterrupted)
{
    // Raised before the evaluation starts, so the test needs no second thread or timing; it relies
    // on evaluate not clearing the flag on entry.
    NVRExpressionEvaluator::requestInterrupt();
    const EvaluationResult r = ev.evaluate(QStringLiteral("sprintf('%d,', 1:200000)"));
    // The flag is set through the class, not through `ev`, so it is cleared before any check and
    // cannot stop later evaluations.
    NVRExpressionEvaluator::clearInterrupt();
    EXPECT_NE(r.status, Success);
    EXPECT_EQ(r.errorMessage, NVRExpressionEvaluator::interruptedMessage());
    // The same evaluator must work normally once the flag is down, and a format repeated 20000
    // times must reach its last value.
    const EvaluationResult whole = ev.evaluate(QStringLiteral("sprintf('%d,', 1:20000)"));
    EXPECT_EQ(whole.status, Success);
    EXPECT_TRUE(whole.value.toString().endsWith(QStringLiteral("19999,20000,")));
}
