/*
 * Runs typed expressions on dates, flips, triangles, accumulation, timing and workspace variables
 * through the evaluator, and compares the answers with constants written beside them. The
 * parameterized suites each pair a table of expressions with one test body: the fixture sets any
 * variables the rows use, run() evaluates the text, and the status is checked before the value is
 * read. The plain fixtures at the end cover what a table row cannot, such as timers, interrupts
 * and variables that change from one call to the next; there the order of the calls is part of the
 * test.
 */
#include "../core/evaluator/EvaluatorTestSupport.h"

#include "builtins/time/DateRoutines.h"
#include "builtins/workspace/WorkspaceBuiltins.h"
#include "core/EvaluatorResults.h"

#include <QTimer>
#include <QVariantMap>

#include <chrono>
#include <ostream>

// Serial day numbers are datetime.date(y, m, d).toordinal() + 366 plus the
// day fraction, computed with /usr/bin/python3; flips and triangles come
// from np.flip, np.rot90, np.tril, np.triu; accumulation from np.add.at.

namespace {

using Rows = std::vector<std::vector<double>>;

struct NumberCase {
    const char* text;
    double expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the expression in failure messages
// instead of the raw bytes of the struct. The null check is there because streaming a null char
// pointer is undefined.
inline void PrintTo(const NumberCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

class DateNumbers : public EvaluatorFixture, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(DateNumbers, MatchTheOrdinalOracle)
{
    const NumberCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    ASSERT_EQ(r.status, Success) << c.text << ": " << r.errorMessage.toStdString();
    // Near 739266 neighbouring doubles lie about 1.2e-10 apart, so 1e-9 allows for a few rounding
    // steps. In time it is about 86 microseconds, tight enough to catch a lost fraction of a
    // second.
    EXPECT_NEAR(r.value.toDouble(), c.expected, 1e-9) << c.text;
}

// Parts beyond their range carry over: February 30 of 2024 is 739283 + 29 = 739312, which is March
// 1, and month 13 is 739252 + 366 = 739618. Year 0 counts as a leap year, hence 1 for its first
// day and 367 for that of year 1. Cases are named by position, so a row inserted in the middle
// renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Serials, DateNumbers,
    ::testing::Values(NumberCase{"datenum(2000, 1, 1)", 730486}, NumberCase{"datenum(1970, 1, 1)", 719529},
                      NumberCase{"datenum(2024, 1, 15, 12)", 739266.5}, NumberCase{"datenum(1, 1, 1)", 367},
                      NumberCase{"datenum(0, 1, 1)", 1},
                      NumberCase{"datenum(2024, 1, 15, 10, 30, 15.25)", 739266.4376765046},
                      NumberCase{"datenum(2024, 2, 30)", 739312},   // carries into March
                      NumberCase{"datenum(2024, 13, 1)", 739618},   // month 13 is next January
                      NumberCase{"datenum([2024 2 1])", 739283},    // a date vector
                      NumberCase{"datenum('2024-01-15 12:00:00')", 739266.5},
                      NumberCase{"datenum('15-Jan-2024')", 739266},
                      NumberCase{"datenum(datetime(2024, 1, 15))", 739266},
                      NumberCase{"datenum(730486.25)", 730486.25}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return "case" + std::to_string(info.index); });

struct TextCase {
    const char* text;
    const char* expected;
};

inline void PrintTo(const TextCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

// The variables serve the rows that pass a format by name; fmt and code must give the same text as
// the literal 'yyyy/mm/dd' and 29.
class DateTexts : public EvaluatorFixture, public ::testing::WithParamInterface<TextCase> {
protected:
    void SetUp() override { given({"fmt = 'yyyy/mm/dd';", "code = 29;"}); }
};

// Texts are compared whole, so padding, separators and letter case all count.
TEST_P(DateTexts, FormatInTheLanguagesLetters)
{
    const TextCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    ASSERT_EQ(r.status, Success) << c.text << ": " << r.errorMessage.toStdString();
    EXPECT_EQ(r.value.toString(), QString::fromUtf8(c.expected)) << c.text;
}

// Without a format the time appears only when the day has a fraction. AM or PM in the format turns
// HH to twelve hours: 0.75 of a day is 18:00, shown as 06:00 PM. Fractions must be rounded, not
// cut: 0.9999884259 * 86400 is 86398.999998 seconds, and cutting would show 23:59:58 in place of
// 23:59:59. Likewise 0.4376765046 of a day falls just under 15.250 seconds.
INSTANTIATE_TEST_SUITE_P(
    Formats, DateTexts,
    ::testing::Values(TextCase{"datestr(730486)", "01-Jan-2000"},
                      TextCase{"datestr(730486.5)", "01-Jan-2000 12:00:00"},
                      TextCase{"datestr(730486, 'yyyy/mm/dd')", "2000/01/01"},
                      TextCase{"datestr(739266.4376765046, 'yyyy-mm-dd HH:MM:SS.FFF')", "2024-01-15 10:30:15.250"},
                      TextCase{"datestr(739266, 'dddd, mmmm d')", "Monday, January M"},
                      TextCase{"datestr(739266.75, 'HH:MM PM')", "06:00 PM"},
                      TextCase{"datestr(730486, 29)", "2000-01-01"},
                      // A format held in a variable is the one typed.
                      TextCase{"datestr(730486, fmt)", "2000/01/01"}, TextCase{"datestr(730486, code)", "2000-01-01"},
                      TextCase{"datestr([2024 1 15 8 5 3])", "15-Jan-2024 08:05:03"},
                      // datetime(2024, 3, 15, 13, 5, 7, 250000), every letter of the format:
                      // strftime('%A %a %B %b %Y %y %I:%M:%S.%f %p') with the first letters of day and month.
                      TextCase{"datestr(739326.5452228009, 'dddd ddd d mmmm mmm m yyyy yy HH:MM:SS.FFF PM')",
                               "Friday Fri F March Mar M 2024 24 01:05:07.250 PM"},
                      TextCase{"datestr(739326.5452228009, 'HH-MM-SS AM x')", "01-05-07 PM x"},
                      TextCase{"datestr(739327.9999884259, 0)", "16-Mar-2024 23:59:59"},
                      // datetime(1, 1, 1) is a Monday; the year with four digits.
                      TextCase{"datestr(367, 'dddd yyyy yy')", "Monday 0001 01"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return "case" + std::to_string(info.index); });

// The expected value is written as rows; a scalar answer is written as a 1x1 matrix, {{5}}.
struct MatrixCase {
    const char* text;
    Rows expected;
};

inline void PrintTo(const MatrixCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

// A is the matrix the triangle rows cut; k lets a row pass its diagonal or its number of turns as
// a variable or an expression.
class FlipAndAccumulate : public EvaluatorFixture, public ::testing::WithParamInterface<MatrixCase> {
protected:
    void SetUp() override { given({"A = [1 2 3; 4 5 6; 7 8 9];", "k = 1;"}); }
};

TEST_P(FlipAndAccumulate, MatchNumpy)
{
    const MatrixCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    ASSERT_EQ(r.status, Success) << c.text << ": " << r.errorMessage.toStdString();
    // A scalar answer, as flip(5) may give, can arrive as a plain number, so it is wrapped as 1x1
    // before the comparison.
    const NVRMatrixDouble m = r.value.metaType().id() == nvrMatrixDoubleTypeId() ? matrixOf(r)
                                                                               : NVRMatrixDouble(1, 1, r.value.toDouble());
    EXPECT_TRUE(matrixNear(m, rows(c.expected))) << c.text;
}

// flip without a dimension reverses a row along its columns but a matrix along its rows. Turns
// count modulo four, so k + 2 = 3 gives the same as -1. In accumarray repeated subscripts add up:
// 10 and 30 both go to slot 1, giving 40. A single value is spread over the subscripts, a
// two-column subscript names row and column, and slots that no subscript reaches take the fill,
// zero unless one is given.
INSTANTIATE_TEST_SUITE_P(
    Rearranged, FlipAndAccumulate,
    ::testing::Values(
        MatrixCase{"datevec(730486.5)", {{2000, 1, 1, 12, 0, 0}}},
        MatrixCase{"flip([1 2; 3 4])", {{3, 4}, {1, 2}}}, MatrixCase{"flip([1 2; 3 4], 2)", {{2, 1}, {4, 3}}},
        MatrixCase{"flip([1 2 3])", {{3, 2, 1}}}, MatrixCase{"fliplr([1 2 3])", {{3, 2, 1}}},
        MatrixCase{"flipud([1; 2; 3])", {{3}, {2}, {1}}}, MatrixCase{"flip(5)", {{5}}},
        MatrixCase{"rot90([1 2; 3 4])", {{2, 4}, {1, 3}}}, MatrixCase{"rot90([1 2; 3 4], 2)", {{4, 3}, {2, 1}}},
        MatrixCase{"rot90([1 2; 3 4], -1)", {{3, 1}, {4, 2}}}, MatrixCase{"rot90([1 2; 3 4], k + 2)", {{3, 1}, {4, 2}}},
        MatrixCase{"rot90([1 2 3; 4 5 6])", {{3, 6}, {2, 5}, {1, 4}}},
        MatrixCase{"tril(A)", {{1, 0, 0}, {4, 5, 0}, {7, 8, 9}}}, MatrixCase{"tril(A, k)", {{1, 2, 0}, {4, 5, 6}, {7, 8, 9}}},
        MatrixCase{"tril(A, -1)", {{0, 0, 0}, {4, 0, 0}, {7, 8, 0}}}, MatrixCase{"triu(A, 1)", {{0, 2, 3}, {0, 0, 6}, {0, 0, 0}}},
        MatrixCase{"triu(A, 10)", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, MatrixCase{"tril(5)", {{5}}},
        MatrixCase{"accumarray([1; 2; 1], [10; 20; 30])", {{40}, {20}}},
        MatrixCase{"accumarray([1; 3], 5)", {{5}, {0}, {5}}},
        MatrixCase{"accumarray([1; 3], [1; 2], 5)", {{1}, {0}, {2}, {0}, {0}}},
        // An empty size is the size the subscripts reach.
        MatrixCase{"accumarray([1; 3], [1; 2], [])", {{1}, {0}, {2}}},
        MatrixCase{"accumarray([1; 3], [1; 2], 5, 7)", {{1}, {7}, {2}, {7}, {7}}},
        MatrixCase{"accumarray([1 1; 2 2; 1 1], [1 2 3])", {{4, 0}, {0, 2}}},
        MatrixCase{"accumarray([1 1; 2 2], [1 2], [3 3], -1)", {{1, -1, -1}, {-1, 2, -1}, {-1, -1, -1}}}),
    [](const ::testing::TestParamInfo<MatrixCase>& info) { return "case" + std::to_string(info.index); });

// Large values are mirrored in blocks of rows or of columns over the cores;
// each shape must give the rows reversed exactly, as indexing them does.
class FlipLarge : public EvaluatorFixture {};

TEST_F(FlipLarge, FlipudReversesTheRowsOfEveryShape)
{
    // The shapes cover a single row, a single column, tall, wide and nearly square. Each row count
    // is odd, so a middle row has to stay in place: with 701 rows, row 351 maps to itself.
    for (const char* shape : {"1, 300001", "300001, 1", "300001, 3", "3, 300001", "701, 903", "903, 701"}) {
        const std::string make = "x = rand(" + std::string(shape) + ");";
        given({make.c_str()});
        // The comparison happens inside the evaluator and is exact, so the random values need no
        // expected copy here; reverse indexing serves as the reference.
        const EvaluationResult r = run(QStringLiteral("isequal(flipud(x), x(end:-1:1, :))"));
        ASSERT_EQ(r.status, Success) << shape << ": " << r.errorMessage.toStdString();
        EXPECT_EQ(r.value.toDouble(), 1.0) << shape;
    }
}

// status is the number of the evaluator's status code, and message is the whole error text.
struct ErrorCase {
    const char* text;
    int status;
    const char* message;
};

inline void PrintTo(const ErrorCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

class TimeFlipWorkspaceErrors : public EvaluatorFixture, public ::testing::WithParamInterface<ErrorCase> {};

// Both checks are EXPECT, so a wrong status does not hide the message that came with it. The
// message is matched in full: rewording an error in a builtin means changing its row here.
TEST_P(TimeFlipWorkspaceErrors, AnswerStatusAndMessage)
{
    const ErrorCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    EXPECT_EQ(r.status, c.status) << c.text << ": " << r.errorMessage.toStdString();
    EXPECT_EQ(r.errorMessage, QString::fromUtf8(c.message)) << c.text;
}

// Several rows fix which of two checks answers: subscripts [0; 1] get the index message, while a
// lone -1 gets the size message. An error raised inside a handle timed by timeit comes through
// with its own text and status 5. The accumarray row with 1e9 by 1e9 asks for 1e18 elements, which
// must end in an error result and not in an attempt to fill them.
INSTANTIATE_TEST_SUITE_P(
    Refusals, TimeFlipWorkspaceErrors,
    ::testing::Values(
        ErrorCase{"datenum()", 4, "datenum函数需要至少1个参数"},
        ErrorCase{"datenum(2024, 1)", 4, "datenum函数至少需要年、月、日三个参数"},
        ErrorCase{"datenum(2024, 'a', 1)", 4, "datenum函数的参数必须是数值"},
        ErrorCase{"datenum('no date')", 4, "无法解析提供的日期字符串"},
        ErrorCase{"datenum(NaN)", 4, "无法生成有效的日期时间"},
        ErrorCase{"datenum(duration(1))", 4, "datenum函数无法解析输入参数"},
        ErrorCase{"datestr()", 4, "datestr函数需要至少1个参数"},
        ErrorCase{"datestr(NaN)", 4, "datestr的日期必须是有限的日期序号"},
        ErrorCase{"datestr(Inf)", 4, "datestr的日期必须是有限的日期序号"},
        ErrorCase{"datevec(NaN)", 4, "无法生成有效的日期向量"},
        ErrorCase{"datetime(2024, 1)", 4, "datetime函数至少需要年、月、日三个参数"},
        ErrorCase{"clock(1)", 4, "clock函数不需要参数"}, ErrorCase{"now(1)", 4, "now函数不需要参数"},
        ErrorCase{"tic(1)", 4, "tic函数不需要参数"}, ErrorCase{"cputime(1)", 4, "cputime函数不需要参数"},
        ErrorCase{"timeit('')", 4, "timeit函数需要非空的待执行表达式"},
        ErrorCase{"timeit('x = 1', 'abc')", 4, "timeit函数的迭代次数必须是数值"},
        // What timeit runs is a handle or a text of statements; a number is neither.
        ErrorCase{"timeit(5)", 4, "timeit函数需要函数句柄或语句文本"},
        ErrorCase{"timeit(@() error('ran'))", 5, "ran"},
        ErrorCase{"pause(-1)", 4, "pause函数的时间不能为负"},
        ErrorCase{"duration()", 4, "duration函数需要1个或3个参数"},
        ErrorCase{"duration(1, 2)", 4, "duration函数当前仅支持1个或3个参数"},
        ErrorCase{"calendarDuration(1, 2)", 4, "calendarDuration函数需要至少3个参数"},
        ErrorCase{"calendarDuration(1, 2, 3, 4)", 4, "calendarDuration函数需要3个或6个参数"},
        ErrorCase{"days(1, 2)", 4, "days函数需要恰好1个参数"},
        ErrorCase{"flip([1 2], 1.5)", 4, "维度必须是1或2"}, ErrorCase{"fliplr([1 2], 2)", 4, "fliplr函数需要1个参数"},
        ErrorCase{"rot90()", 4, "rot90函数需要1或2个参数"},
        ErrorCase{"rot90([1 2; 3 4], 1, 2)", 4, "rot90函数需要1或2个参数"},
        ErrorCase{"rot90([1 2], 1.5)", 4, "rot90的旋转次数参数必须是整数"},
        ErrorCase{"tril([1 2], 0.5)", 4, "tril函数的第二个参数必须是整数"},
        ErrorCase{"triu('ab')", 4, "triu函数需要矩阵参数"},
        ErrorCase{"accumarray(1)", 4, "accumarray函数需要2~5个参数: accumarray(subs, vals, size, fun, fillval)"},
        ErrorCase{"accumarray([1 2], [5 6])", 4, "subs和vals必须具有相同的长度"},
        ErrorCase{"accumarray([1 2 3], 1)", 4, "当前实现仅支持1维或2维索引"},
        ErrorCase{"accumarray([0; 1], [1; 1])", 4, "索引超出累积数组长度"},
        // A fraction is no subscript: refused, never truncated.
        ErrorCase{"accumarray([1.9; 2.2], [1; 1])", 4, "subs必须是整数"},
        ErrorCase{"accumarray([1 1; 2 NaN], [1 2])", 4, "subs必须是整数"},
        ErrorCase{"accumarray(-1, 1)", 4, "输出尺寸必须是正整数"},
        ErrorCase{"accumarray([1 1], 1, 3)", 4, "二维累加需要指定[rows, cols]尺寸"},
        ErrorCase{"accumarray([1 1], 1, [3])", 4, "size参数必须包含两个元素"},
        ErrorCase{"accumarray([1e9 1e9], 1)", 5, "矩阵尺寸过大，无法分配内存"},
        ErrorCase{"exist()", 4, "exist函数需要1或2个参数: exist(name) 或 exist(name, kind)"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return "case" + std::to_string(info.index); });

class TimeValues : public EvaluatorFixture {};

// A duration is read here as a map with its total and its printed form. A failed run would give an
// empty map, whose fields read as zero or an empty text, so the comparisons fail without a
// separate status check.
TEST_F(TimeValues, DurationsCarryTheirParts)
{
    const QVariantMap d = run("duration(1, 30, 0)").value.toMap();
    // One hour and thirty minutes: 3600 + 1800 = 5400 seconds.
    EXPECT_EQ(d.value("total_seconds").toDouble(), 5400.0);
    EXPECT_EQ(d.value("formatted").toString(), QStringLiteral("01:30:00"));
    // Hours do not wrap into days, so 1.5 days prints as 36 hours; a negative duration carries one
    // sign in front of the whole text.
    EXPECT_EQ(run("days(1.5)").value.toMap().value("formatted").toString(), QStringLiteral("36:00:00"));
    EXPECT_EQ(run("hours(-1.5)").value.toMap().value("formatted").toString(), QStringLiteral("-01:30:00"));
    EXPECT_EQ(run("seconds(0.5)").value.toMap().value("formatted").toString(), QStringLiteral("00:00:0.500"));
    const QVariantMap m = run("months(14)").value.toMap();
    EXPECT_EQ(m.value("formatted").toString(), QStringLiteral("14 months"));
    // Months have no fixed length, so the total is an estimate at 30 days each: 14 * 30 = 420.
    EXPECT_EQ(m.value("total_days_estimate").toDouble(), 420.0);
    EXPECT_EQ(run("calendarDuration(0, 0, 1, 2, 0, 0)").value.toMap().value("formatted").toString(),
              QStringLiteral("1 days 02:00:00"));
    // Called directly, without the evaluator: 3725.5 seconds is 3600 + 2 * 60 + 5.5.
    EXPECT_EQ(DateRoutines::DurationValue(3725.5).value("formatted").toString(), QStringLiteral("01:02:5.500"));
    EXPECT_EQ(DateRoutines::CalendarDurationValue(0, 0, 0, 0, 0, 0).value("formatted").toString(),
              QStringLiteral("0 days"));
}

// Only year, month and day are given, so the time parts must come out as midnight and the serial
// number must be whole.
TEST_F(TimeValues, DatetimeStructHoldsItsParts)
{
    const EvaluationResult r = run("datetime(2024, 1, 15)");
    ASSERT_EQ(r.status, Success);
    EXPECT_EQ(r.valueType, StructType);
    const QVariantMap m = r.value.toMap();
    EXPECT_EQ(m.value("hour").toInt(), 0);
    EXPECT_EQ(m.value("datenum").toDouble(), 739266.0);
    EXPECT_EQ(m.value("date_string").toString(), QStringLiteral("15-Jan-2024"));
    EXPECT_EQ(m.value("time_string").toString(), QStringLiteral("00:00:00"));
}

TEST_F(TimeValues, ClocksAndTimers)
{
    const EvaluationResult c = run("clock()");
    ASSERT_EQ(c.status, Success);
    EXPECT_EQ(matrixOf(c).cols(), 6);
    // Eleven characters is the length of a date such as 15-Jan-2024.
    EXPECT_EQ(run("date()").value.toString().size(), 11);
    // The clock is read twice, so the two differ a little; 1e-3 of a day allows about 86 seconds.
    EXPECT_NEAR(run("now()").value.toDouble(), run("datenum('now')").value.toDouble(), 1e-3);
    EXPECT_GE(run("cputime()").value.toDouble(), 0.0);
    // t = tic gives the start; toc(t) measures from it, toc from the last tic.
    given({"t0 = tic();"});
    EXPECT_GE(store.getVariable("t0").data.toDouble(), 0.0);
    // toc must not restart the timer: the second reading may not be smaller than the first. The
    // same is asked below of toc(t0), which measures from a given start.
    const double first = run("toc()").value.toDouble();
    EXPECT_GE(run("toc()").value.toDouble(), first);
    const double since = run("toc(t0)").value.toDouble();
    EXPECT_GE(since, 0.0);
    EXPECT_GE(run("toc(t0)").value.toDouble(), since);
    EXPECT_EQ(run("toc(-1)").status, ArgumentError);
    EXPECT_EQ(run("toc(1, 2)").status, ArgumentError);
    given({"x = 0;"});
    // A text is run as statements in this workspace, so its effect on x tells how many times it
    // ran.
    const EvaluationResult t = run("timeit('x = x + 1;', 3)");
    ASSERT_EQ(t.status, Success) << t.errorMessage.toStdString();
    EXPECT_EQ(store.getVariable("x").data.toDouble(), 4.0);  // warm-up and three timed runs
    // A handle is called, not made again: its calls leave the workspace as it was.
    given({"f = @() x + 1;", "code = 'x = x + 1;';"});
    // The handle body only computes x + 1 and assigns nothing, so x must still be 4 afterwards.
    EXPECT_EQ(run("timeit(f, 2)").status, Success);
    EXPECT_EQ(store.getVariable("x").data.toDouble(), 4.0);
    EXPECT_EQ(run("timeit(code, 2)").status, Success);
    // The text held in code ran once to warm up and twice for timing: 4 + 3 = 7.
    EXPECT_EQ(store.getVariable("x").data.toDouble(), 7.0);
    EXPECT_EQ(run("pause(0)").value.toDouble(), 0.0);
}

// The interrupt arrives through the event loop, as Ctrl+C does.
TEST_F(TimeValues, PauseStopsWhenInterrupted)
{
    // The timer fires only if pause lets the event loop run while it waits; a pause that blocked
    // the thread would last its full 30 seconds.
    QTimer::singleShot(300, [] { NVRExpressionEvaluator::requestInterrupt(); });
    const auto start = std::chrono::steady_clock::now();
    const EvaluationResult r = run("pause(30)");
    // The request is cleared before the checks because it is made on the class, not on one
    // evaluator, and could otherwise stop evaluations in later tests.
    NVRExpressionEvaluator::clearInterrupt();
    EXPECT_NE(r.status, Success);
    // The request comes after 0.3 seconds; a limit of 5 leaves room for a slow machine and is
    // still far below the 30 asked for.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// a and ab share their first letter on purpose, so that removing an exact name can be told apart
// from removing by pattern.
class WorkspaceFunctions : public EvaluatorFixture {
protected:
    void SetUp() override { given({"a = 1;", "b = [1 2 3];", "ab = 2;", "c = 'text';"}); }
};

// The steps build on one another: each removal starts from what the previous ones left, down to an
// empty store.
TEST_F(WorkspaceFunctions, ClearRemovesNamedAndWildcardVariables)
{
    ASSERT_EQ(run("clear('a')").status, Success);
    EXPECT_FALSE(store.hasVariable("a"));
    EXPECT_TRUE(store.hasVariable("ab"));
    // Arguments are evaluated before the call: an unknown name ends it.
    EXPECT_NE(run("clear(b, nosuch)").status, Success);
    EXPECT_TRUE(store.hasVariable("b"));
    // Quoted names are only texts, so the call goes ahead: b is removed although nosuch does not
    // exist.
    run("clear('b', 'nosuch')");
    EXPECT_FALSE(store.hasVariable("b"));
    // Calls the routine directly with a pattern. a is already gone, so ab is the match left, and c
    // must survive.
    WorkspaceBuiltins::clearVariables(&store, {QStringLiteral("a*")});
    EXPECT_FALSE(store.hasVariable("ab"));
    EXPECT_TRUE(store.hasVariable("c"));
    run("clear()");
    EXPECT_EQ(store.count(), 0);
}

// exist answers 1 for a variable, 5 for a built-in function and 0 for neither. A kind as second
// argument narrows the search, so a known name of another kind gives 0, while an unknown kind is
// an error.
TEST_F(WorkspaceFunctions, ExistWhoAndWhos)
{
    EXPECT_EQ(run("exist('a')").value.toDouble(), 1.0);
    EXPECT_EQ(run("exist(a)").value.toDouble(), 1.0);
    EXPECT_EQ(run("exist('sin')").value.toDouble(), 5.0);
    EXPECT_EQ(run("exist('nosuch')").value.toDouble(), 0.0);
    // The names are expected in alphabetical order, with a blank after each one, the last
    // included.
    EXPECT_EQ(run("who()").value.toString(), QStringLiteral("工作空间变量:\na ab b c "));
    EXPECT_TRUE(run("whos()").value.toString().contains(QStringLiteral("b\tmatrix\t1x3\n")));
    // The kind asked for, and only that kind.
    EXPECT_EQ(run("exist('a', 'var')").value.toDouble(), 1.0);
    EXPECT_EQ(run("exist('sin', 'var')").value.toDouble(), 0.0);
    EXPECT_EQ(run("exist('sin', 'builtin')").value.toDouble(), 5.0);
    EXPECT_EQ(run("exist('a', 'builtin')").value.toDouble(), 0.0);
    EXPECT_EQ(run("exist('a', 'file')").value.toDouble(), 0.0);
    EXPECT_EQ(run("exist('a', 'bogus')").status, ArgumentError);
    // Sizes are the values' own, whoever stored them.
    run("m = zeros(4, 7);");
    // whos without parentheses must also work as a value: its listing is assigned to ws and read
    // back from the store.
    run("ws = whos");
    EXPECT_TRUE(store.getVariable("ws").data.toString().contains(QStringLiteral("m\tmatrix\t4x7\n")));
}

// An evaluator built on a null store must still answer: clear and who report an error, while exist
// simply finds nothing and gives 0.
TEST_F(WorkspaceFunctions, WithoutAWorkspace)
{
    NVRExpressionEvaluator bare(nullptr);
    EXPECT_EQ(bare.evaluate("clear()").errorMessage, QStringLiteral("工作空间未初始化"));
    EXPECT_EQ(bare.evaluate("who()").status, ComputationError);
    EXPECT_EQ(bare.evaluate("exist('x')").value.toDouble(), 0.0);
}

}  // namespace
