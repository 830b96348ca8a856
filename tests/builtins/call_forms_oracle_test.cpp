// Dates read in a format, lengths of time in their units, iterative solvers
// stopped at their iteration cap and the one-sided autoregressive spectra,
// against oracles computed with /usr/bin/python3: serial day numbers are
// datetime.toordinal() + 366 plus the day fraction, the date texts written
// by strftime; the AR spectra E / (fs |A(e^jw)|^2) with the bins strictly
// between DC and Nyquist doubled, the models fitted in numpy (Burg's
// recursion, Yule-Walker by solve_toeplitz, covariance by lstsq); the
// conjugate gradient iterate written out in numpy.
#include "BuiltinCaseTables.h"

#include "builtins/strings/BuiltinConsole.h"

#include <cmath>

using builtincases::ErrorCase;
using builtincases::OutputsCase;
using builtincases::ValueCase;

namespace {

// Each date in each format: the text strftime wrote, read back.
NVR_VALUE_TABLE(DateTextInFormat,
ValueCase{"datenum('2024-03-10', 'yyyy-mm-dd')", {{739321.0}}, 1e-15},
    ValueCase{"datenum('10/03/2024', 'dd/mm/yyyy')", {{739321.0}}, 1e-15},
    ValueCase{"datenum('03/10/24', 'mm/dd/yy', 1970)", {{739321.0}}, 1e-15},
    ValueCase{"datenum('20240310T000000', 'yyyymmddTHHMMSS')", {{739321.0}}, 1e-15},
    ValueCase{"datenum('10-Mar-2024 00:00:00', 'dd-mmm-yyyy HH:MM:SS')", {{739321.0}}, 1e-15},
    ValueCase{"datenum('March 10, 2024', 'mmmm dd, yyyy')", {{739321.0}}, 1e-15},
    ValueCase{"datenum('2024-03-10 00:00:00.000', 'yyyy-mm-dd HH:MM:SS.FFF')", {{739321.0}}, 1e-15},
    ValueCase{"datenum('Mar 10 2024 12:00 AM', 'mmm dd yyyy HH:MM PM')", {{739321.0}}, 1e-15},
    ValueCase{"datenum('Sunday, March 10, 2024', 'dddd, mmmm dd, yyyy')", {{739321.0}}, 1e-15},
    ValueCase{"datenum('2024/03/10 00:00', 'yyyy/mm/dd HH:MM')", {{739321.0}}, 1e-15},
    ValueCase{"datenum('2000-02-29', 'yyyy-mm-dd')", {{730545.0}}, 1e-15},
    ValueCase{"datenum('29/02/2000', 'dd/mm/yyyy')", {{730545.0}}, 1e-15},
    ValueCase{"datenum('02/29/00', 'mm/dd/yy', 1970)", {{730545.0}}, 1e-15},
    ValueCase{"datenum('20000229T235959', 'yyyymmddTHHMMSS')", {{730545.9999884259}}, 1e-15},
    ValueCase{"datenum('29-Feb-2000 23:59:59', 'dd-mmm-yyyy HH:MM:SS')", {{730545.9999884259}}, 1e-15},
    ValueCase{"datenum('February 29, 2000', 'mmmm dd, yyyy')", {{730545.0}}, 1e-15},
    ValueCase{"datenum('2000-02-29 23:59:59.000', 'yyyy-mm-dd HH:MM:SS.FFF')", {{730545.9999884259}}, 1e-15},
    ValueCase{"datenum('Feb 29 2000 11:59 PM', 'mmm dd yyyy HH:MM PM')", {{730545.9993055556}}, 1e-15},
    ValueCase{"datenum('Tuesday, February 29, 2000', 'dddd, mmmm dd, yyyy')", {{730545.0}}, 1e-15},
    ValueCase{"datenum('2000/02/29 23:59', 'yyyy/mm/dd HH:MM')", {{730545.9993055556}}, 1e-15},
    ValueCase{"datenum('1999-12-31', 'yyyy-mm-dd')", {{730485.0}}, 1e-15},
    ValueCase{"datenum('31/12/1999', 'dd/mm/yyyy')", {{730485.0}}, 1e-15},
    ValueCase{"datenum('12/31/99', 'mm/dd/yy', 1970)", {{730485.0}}, 1e-15},
    ValueCase{"datenum('19991231T000001', 'yyyymmddTHHMMSS')", {{730485.0000115741}}, 1e-15},
    ValueCase{"datenum('31-Dec-1999 00:00:01', 'dd-mmm-yyyy HH:MM:SS')", {{730485.0000115741}}, 1e-15},
    ValueCase{"datenum('December 31, 1999', 'mmmm dd, yyyy')", {{730485.0}}, 1e-15},
    ValueCase{"datenum('1999-12-31 00:00:01.000', 'yyyy-mm-dd HH:MM:SS.FFF')", {{730485.0000115741}}, 1e-15},
    ValueCase{"datenum('Dec 31 1999 12:00 AM', 'mmm dd yyyy HH:MM PM')", {{730485.0}}, 1e-15},
    ValueCase{"datenum('Friday, December 31, 1999', 'dddd, mmmm dd, yyyy')", {{730485.0}}, 1e-15},
    ValueCase{"datenum('1999/12/31 00:00', 'yyyy/mm/dd HH:MM')", {{730485.0}}, 1e-15},
    ValueCase{"datenum('2024-01-15', 'yyyy-mm-dd')", {{739266.0}}, 1e-15},
    ValueCase{"datenum('15/01/2024', 'dd/mm/yyyy')", {{739266.0}}, 1e-15},
    ValueCase{"datenum('01/15/24', 'mm/dd/yy', 1970)", {{739266.0}}, 1e-15},
    ValueCase{"datenum('20240115T120000', 'yyyymmddTHHMMSS')", {{739266.5}}, 1e-15},
    ValueCase{"datenum('15-Jan-2024 12:00:00', 'dd-mmm-yyyy HH:MM:SS')", {{739266.5}}, 1e-15},
    ValueCase{"datenum('January 15, 2024', 'mmmm dd, yyyy')", {{739266.0}}, 1e-15},
    ValueCase{"datenum('2024-01-15 12:00:00.000', 'yyyy-mm-dd HH:MM:SS.FFF')", {{739266.5}}, 1e-15},
    ValueCase{"datenum('Jan 15 2024 12:00 PM', 'mmm dd yyyy HH:MM PM')", {{739266.5}}, 1e-15},
    ValueCase{"datenum('Monday, January 15, 2024', 'dddd, mmmm dd, yyyy')", {{739266.0}}, 1e-15},
    ValueCase{"datenum('2024/01/15 12:00', 'yyyy/mm/dd HH:MM')", {{739266.5}}, 1e-15},
    ValueCase{"datenum('1985-07-04', 'yyyy-mm-dd')", {{725192.0}}, 1e-15},
    ValueCase{"datenum('04/07/1985', 'dd/mm/yyyy')", {{725192.0}}, 1e-15},
    ValueCase{"datenum('07/04/85', 'mm/dd/yy', 1970)", {{725192.0}}, 1e-15},
    ValueCase{"datenum('19850704T063015', 'yyyymmddTHHMMSS')", {{725192.2710069445}}, 1e-15},
    ValueCase{"datenum('04-Jul-1985 06:30:15', 'dd-mmm-yyyy HH:MM:SS')", {{725192.2710069445}}, 1e-15},
    ValueCase{"datenum('July 04, 1985', 'mmmm dd, yyyy')", {{725192.0}}, 1e-15},
    ValueCase{"datenum('1985-07-04 06:30:15.000', 'yyyy-mm-dd HH:MM:SS.FFF')", {{725192.2710069445}}, 1e-15},
    ValueCase{"datenum('Jul 04 1985 06:30 AM', 'mmm dd yyyy HH:MM PM')", {{725192.2708333334}}, 1e-15},
    ValueCase{"datenum('Thursday, July 04, 1985', 'dddd, mmmm dd, yyyy')", {{725192.0}}, 1e-15},
    ValueCase{"datenum('1985/07/04 06:30', 'yyyy/mm/dd HH:MM')", {{725192.2708333334}}, 1e-15},
    ValueCase{"datenum('2050-11-30', 'yyyy-mm-dd')", {{749082.0}}, 1e-15},
    ValueCase{"datenum('30/11/2050', 'dd/mm/yyyy')", {{749082.0}}, 1e-15},
    ValueCase{"datenum('11/30/50', 'mm/dd/yy', 1970)", {{749082.0}}, 1e-15},
    ValueCase{"datenum('20501130T184500', 'yyyymmddTHHMMSS')", {{749082.78125}}, 1e-15},
    ValueCase{"datenum('30-Nov-2050 18:45:00', 'dd-mmm-yyyy HH:MM:SS')", {{749082.78125}}, 1e-15},
    ValueCase{"datenum('November 30, 2050', 'mmmm dd, yyyy')", {{749082.0}}, 1e-15},
    ValueCase{"datenum('2050-11-30 18:45:00.000', 'yyyy-mm-dd HH:MM:SS.FFF')", {{749082.78125}}, 1e-15},
    ValueCase{"datenum('Nov 30 2050 06:45 PM', 'mmm dd yyyy HH:MM PM')", {{749082.78125}}, 1e-15},
    ValueCase{"datenum('Wednesday, November 30, 2050', 'dddd, mmmm dd, yyyy')", {{749082.0}}, 1e-15},
    ValueCase{"datenum('2050/11/30 18:45', 'yyyy/mm/dd HH:MM')", {{749082.78125}}, 1e-15},
    ValueCase{"datenum('2024-02-29', 'yyyy-mm-dd')", {{739311.0}}, 1e-15},
    ValueCase{"datenum('29/02/2024', 'dd/mm/yyyy')", {{739311.0}}, 1e-15},
    ValueCase{"datenum('02/29/24', 'mm/dd/yy', 1970)", {{739311.0}}, 1e-15},
    ValueCase{"datenum('20240229T130507', 'yyyymmddTHHMMSS')", {{739311.5452199074}}, 1e-15},
    ValueCase{"datenum('29-Feb-2024 13:05:07', 'dd-mmm-yyyy HH:MM:SS')", {{739311.5452199074}}, 1e-15},
    ValueCase{"datenum('February 29, 2024', 'mmmm dd, yyyy')", {{739311.0}}, 1e-15},
    ValueCase{"datenum('2024-02-29 13:05:07.250', 'yyyy-mm-dd HH:MM:SS.FFF')", {{739311.5452228009}}, 1e-15},
    ValueCase{"datenum('Feb 29 2024 01:05 PM', 'mmm dd yyyy HH:MM PM')", {{739311.5451388889}}, 1e-15},
    ValueCase{"datenum('Thursday, February 29, 2024', 'dddd, mmmm dd, yyyy')", {{739311.0}}, 1e-15},
    ValueCase{"datenum('2024/02/29 13:05', 'yyyy/mm/dd HH:MM')", {{739311.5451388889}}, 1e-15},
    ValueCase{"datenum('1977-01-01', 'yyyy-mm-dd')", {{722086.0}}, 1e-15},
    ValueCase{"datenum('01/01/1977', 'dd/mm/yyyy')", {{722086.0}}, 1e-15},
    ValueCase{"datenum('01/01/77', 'mm/dd/yy', 1970)", {{722086.0}}, 1e-15},
    ValueCase{"datenum('19770101T000000', 'yyyymmddTHHMMSS')", {{722086.0}}, 1e-15},
    ValueCase{"datenum('01-Jan-1977 00:00:00', 'dd-mmm-yyyy HH:MM:SS')", {{722086.0}}, 1e-15},
    ValueCase{"datenum('January 01, 1977', 'mmmm dd, yyyy')", {{722086.0}}, 1e-15},
    ValueCase{"datenum('1977-01-01 00:00:00.000', 'yyyy-mm-dd HH:MM:SS.FFF')", {{722086.0}}, 1e-15},
    ValueCase{"datenum('Jan 01 1977 12:00 AM', 'mmm dd yyyy HH:MM PM')", {{722086.0}}, 1e-15},
    ValueCase{"datenum('Saturday, January 01, 1977', 'dddd, mmmm dd, yyyy')", {{722086.0}}, 1e-15},
    ValueCase{"datenum('1977/01/01 00:00', 'yyyy/mm/dd HH:MM')", {{722086.0}}, 1e-15});

// The result is one row of year, month, day, hour, minute and second, in that order whatever the
// order in the format. The row '07:05:09 2024.03.10' puts the time first and still answers 2024,
// 3, 10, 7, 5, 9; it also tells upper-case MM (minutes, 05) from lower-case mm (month, 03) within
// one format. A format without time letters leaves the last three columns 0. The last row reads
// 'mar' in lower case, so month names match without regard to case. These last two rows give no
// tolerance and take the default of ValueCase.
NVR_VALUE_TABLE(DateVectorInFormat,
    ValueCase{"datevec('2024-03-10', 'yyyy-mm-dd')", {{2024, 3, 10, 0, 0, 0.0}}, 1e-12},
    ValueCase{"datevec('March 10, 2024', 'mmmm dd, yyyy')", {{2024, 3, 10, 0, 0, 0.0}}, 1e-12},
    ValueCase{"datevec('2000-02-29', 'yyyy-mm-dd')", {{2000, 2, 29, 0, 0, 0.0}}, 1e-12},
    ValueCase{"datevec('February 29, 2000', 'mmmm dd, yyyy')", {{2000, 2, 29, 0, 0, 0.0}}, 1e-12},
    ValueCase{"datevec('1999-12-31', 'yyyy-mm-dd')", {{1999, 12, 31, 0, 0, 0.0}}, 1e-12},
    ValueCase{"datevec('December 31, 1999', 'mmmm dd, yyyy')", {{1999, 12, 31, 0, 0, 0.0}}, 1e-12},
    ValueCase{"datevec('2024-01-15', 'yyyy-mm-dd')", {{2024, 1, 15, 0, 0, 0.0}}, 1e-12},
    ValueCase{"datevec('January 15, 2024', 'mmmm dd, yyyy')", {{2024, 1, 15, 0, 0, 0.0}}, 1e-12},
    ValueCase{"datevec('1985-07-04', 'yyyy-mm-dd')", {{1985, 7, 4, 0, 0, 0.0}}, 1e-12},
    ValueCase{"datevec('July 04, 1985', 'mmmm dd, yyyy')", {{1985, 7, 4, 0, 0, 0.0}}, 1e-12},
    ValueCase{"datevec('2050-11-30', 'yyyy-mm-dd')", {{2050, 11, 30, 0, 0, 0.0}}, 1e-12},
    ValueCase{"datevec('November 30, 2050', 'mmmm dd, yyyy')", {{2050, 11, 30, 0, 0, 0.0}}, 1e-12},
    ValueCase{"datevec('2024-02-29', 'yyyy-mm-dd')", {{2024, 2, 29, 0, 0, 0.0}}, 1e-12},
    ValueCase{"datevec('February 29, 2024', 'mmmm dd, yyyy')", {{2024, 2, 29, 0, 0, 0.0}}, 1e-12},
    ValueCase{"datevec('1977-01-01', 'yyyy-mm-dd')", {{1977, 1, 1, 0, 0, 0.0}}, 1e-12},
    ValueCase{"datevec('January 01, 1977', 'mmmm dd, yyyy')", {{1977, 1, 1, 0, 0, 0.0}}, 1e-12},
    ValueCase{"datevec('07:05:09 2024.03.10', 'HH:MM:SS yyyy.mm.dd')", {{2024, 3, 10, 7, 5, 9}}},
    ValueCase{"datevec('10-mar-2024', 'dd-mmm-yyyy')", {{2024, 3, 10, 0, 0, 0}}});

// A text with no date letters in its format is a time of 1 January of the
// current year; a year of two digits falls in the hundred years from the
// pivot (fifty years back by default).
NVR_VALUE_TABLE(DateTextDefaults,
    ValueCase{"datenum('14:30', 'HH:MM') - datenum(str2double(datestr(now, 'yyyy')), 1, 1)", {{14.5 / 24}}, 1e-9},
    ValueCase{"datenum('03/10', 'mm/dd') - datenum(str2double(datestr(now, 'yyyy')), 3, 10)", {{0}}},
    ValueCase{"datenum('01/01/49', 'mm/dd/yy', 1950)", {{748384}}},
    ValueCase{"datenum('01/01/50', 'mm/dd/yy', 1950)", {{712224}}});

// A text has to fit its format from end to end and hold values in range. Month 13 has the right
// shape but no such month exists, a slash does not stand in for a dash, ' extra' is left over
// after the day, 13 is no hour on a clock with PM, and '2024' ends before the month that 'yyyy-mm'
// asks for. All of these share one message, which quotes the text and the format, for datenum and
// datevec alike. A format that is not text and a pivot year that is not an integer are refused
// with messages of their own.
NVR_ERROR_TABLE(DateTextRefused,
    ErrorCase{"datenum('2024-13-10', 'yyyy-mm-dd')", 4, "日期文本“2024-13-10”不符合格式“yyyy-mm-dd”"},
    ErrorCase{"datenum('2024/03/10', 'yyyy-mm-dd')", 4, "日期文本“2024/03/10”不符合格式“yyyy-mm-dd”"},
    ErrorCase{"datenum('2024-03-10 extra', 'yyyy-mm-dd')", 4, "日期文本“2024-03-10 extra”不符合格式“yyyy-mm-dd”"},
    ErrorCase{"datenum('13:00 PM', 'HH:MM PM')", 4, "日期文本“13:00 PM”不符合格式“HH:MM PM”"},
    ErrorCase{"datenum('2024-03-10', 5)", 4, "日期格式必须是非空文本"},
    ErrorCase{"datenum('01/02/03', 'mm/dd/yy', 'x')", 4, "基准年份必须是整数"},
    ErrorCase{"datevec('2024', 'yyyy-mm')", 4, "日期文本“2024”不符合格式“yyyy-mm”"});

// A unit given a duration answers how many of those units it holds; a year
// is 365.2425 days.
NVR_VALUE_TABLE(DurationUnits,
    ValueCase{"hours(days(1.5))", {{36}}},
    ValueCase{"minutes(duration(1, 30, 0))", {{90}}},
    ValueCase{"days(years(1))", {{365.2425}}},
    ValueCase{"years(days(365.2425))", {{1}}},
    ValueCase{"seconds(minutes(2))", {{120}}},
    ValueCase{"minutes(hours(-1.25))", {{-75}}},
    ValueCase{"days(hours(36))", {{1.5}}},
    ValueCase{"hours(seconds(5400))", {{1.5}}},
    ValueCase{"seconds(years(1))", {{31556952}}},
    ValueCase{"seconds(duration(0, 0, 0.25))", {{0.25}}},
    ValueCase{"2 * hours(days(1.5)) + 1", {{73}}},
    ValueCase{"seconds(duration(90))", {{90}}});

// A text is refused even when it is a single character; it is not taken as its character code. The
// count message names the function that was called and asks for exactly one argument, so a second
// number is an error and is not ignored.
NVR_ERROR_TABLE(DurationUnitsRefused,
    ErrorCase{"hours('x')", 4, "hours函数的参数必须是数值"},
    ErrorCase{"years(1, 2)", 4, "years函数需要恰好1个参数"});

// [x, flag, relres, iter]: the iterate after the cap, flagged 1; the
// conjugate gradient's first step from zero is (b'b / b'Ab) b.
NVR_OUTPUTS_TABLE(IterativeSolverOutputs,
    OutputsCase{"[x, flag, relres, iter] = spcg([4 -1 0; -1 4 -1; 0 -1 4], [1; 2; 3], 1e-14, 1)",
                {"x", "flag", "relres", "iter"},
                {{{0.35}, {0.7}, {1.05}}, {{1}}, {{0.22360679774997885}}, {{1}}}, 1e-12},
    OutputsCase{"[x, flag, relres, iter] = spcg([4 -1 0; -1 4 -1; 0 -1 4], [1; 2; 3], 1e-14, 2)",
                {"x", "flag", "relres", "iter"},
                {{{0.43333333333333335}, {0.8666666666666667}, {0.9666666666666665}}, {{1}}, {{0.03984095364447981}}, {{2}}},
                1e-12},
    OutputsCase{"[x, flag] = spcg([4 -1 0; -1 4 -1; 0 -1 4], [1; 2; 3], 1e-10)", {"x", "flag"},
                {{{0.4642857142857143}, {0.8571428571428572}, {0.9642857142857143}}, {{0}}}, 1e-9},
    OutputsCase{"[x, flag] = spbicg([4 1 0; 2 5 1; 0 1 6], [1; 2; 3], 1e-10)", {"x", "flag"},
                {{{0.1923076923076923}, {0.23076923076923078}, {0.4615384615384615}}, {{0}}}, 1e-9},
    OutputsCase{"[x, flag, relres] = spcg([4 -1 0; -1 4 -1; 0 -1 4], [0; 0; 0], 1e-10, 1)", {"x", "flag", "relres"},
                {{{0}, {0}, {0}}, {{0}}, {{0}}}});

// The one-sided AR spectra, the power column of one output:
// s = [1 3 2 5 4 6 3 2] on 8 points.
NVR_VALUE_TABLE(OneSidedArSpectra,
    ValueCase{"pburg([1 3 2 5 4 6 3 2], 2, 8, 1)", {{427.0347694633415}, {5.421537863043701},
                                                   {2.448177261275735}, {3.0907968836610977},
                                                   {2.526832955404385}}, 1e-10},
    ValueCase{"pyulear([1 3 2 5 4 6 3 2], 2, 8, 1)", {{218.75117647058806}, {10.269687560470928},
                                                     {3.9722737833545736}, {3.3358010884465363},
                                                     {1.732931937172774}}, 1e-10},
    // fs = 4: densities per Hz, a quarter of those per cycle a sample.
    ValueCase{"pburg([1 3 2 5 4 6 3 2], 2, 8, 4)", {{106.75869236583537}, {1.3553844657609253},
                                                   {0.6120443153189338}, {0.7726992209152744},
                                                   {0.6317082388510963}}, 1e-10},
    ValueCase{"pcov([1 3 2 5 4 6 3 2], 2, 8, 1)", {{532.9261186264283}, {6.087404733777018},
                                                  {2.720090290456432}, {3.323027866607483},
                                                  {2.5746646825795825}}, 1e-9});

// The warning of a capped solve goes where the statement's warnings go,
// not only asked for: the flag output silences it.
TEST(IterativeSolverWarning, ShownWhenTheFlagIsNotAsked)
{
    // Filled through the reference that the lambda below captures, so it has to outlive the time
    // that lambda is installed as the warner.
    QStringList warnings;
    // Installing a warner hands back the one it replaces, and that is kept so the console can be
    // put back as it was. The warner belongs to the console and not to an evaluator, so while this
    // one is installed it receives the warnings of both statements below.
    const BuiltinConsole::Warner previous =
        BuiltinConsole::setWarner([&warnings](const QString& text) { warnings << text; });
    // Declared before the evaluator, which is given a pointer to it: locals are destroyed in
    // reverse order, so the store outlives the evaluator. It is also read directly at the end of
    // the test.
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    // Only x is asked for, so the warning is the one way the caller learns that the solve stopped
    // early. One step cannot reach 1e-14 here: b'b = 14 and Ab = [2; 4; 10] give b'Ab = 40, a step
    // of 0.35 and x = [0.35; 0.7; 1.05]. The residual is then [0.3; 0.6; -0.5], with norm
    // sqrt(0.7), and dividing by sqrt(14) gives the 0.223607 that the warning must show.
    const EvaluationResult one = ev.evaluate(QStringLiteral("x = spcg([4 -1 0; -1 4 -1; 0 -1 4], [1; 2; 3], 1e-14, 1)"));
    // The second output is asked for, so this capped solve has to stay silent. It uses the other
    // solver and a system of four unknowns, again with a single iteration allowed, so that it too
    // stops short of the tolerance. The values of y are not checked; what matters is the flag and
    // the absence of a second warning.
    const EvaluationResult two =
        ev.evaluate(QStringLiteral("[y, flag] = spbicg([4 1 0 0; 2 5 1 0; 0 1 6 2; 0 0 3 7], [1; 2; 3; 4], 1e-14, 1)"));
    // Put back before the first expectation, because a failing ASSERT leaves the function at once.
    // If the lambda were still installed then, a warning raised by a later test would write
    // through a reference to a list that no longer exists. Both statements have been evaluated by
    // now, so no warning of theirs is missed.
    BuiltinConsole::setWarner(previous);
    // Reaching the iteration cap is not an error: the statement succeeds and x receives the last
    // iterate, with or without the flag.
    EXPECT_EQ(one.status, Success) << one.errorMessage.toStdString();
    EXPECT_EQ(two.status, Success) << two.errorMessage.toStdString();
    // One count covers both halves of the rule: none would mean that spcg kept quiet, two that
    // spbicg warned although its flag was asked for. It is an ASSERT because the next check reads
    // front(), which must not be called on an empty list. On failure the collected texts are
    // printed, joined by a bar.
    ASSERT_EQ(warnings.size(), 1) << warnings.join(u'|').toStdString();
    // The whole text is compared, so the solver's name, the number of iterations, the tolerance
    // and the residual are all pinned. The residual appears with six significant digits:
    // 0.22360679774997885 in the outputs table above becomes 0.223607 here. This test chooses no
    // language and expects the Chinese wording, so it depends on no earlier test leaving another
    // language in force.
    EXPECT_EQ(warnings.front().toStdString(),
              "警告: spcg在1次迭代内未收敛到容差1e-14（相对残差0.223607），返回最后一次迭代的结果");
    // Read from the store to show that the multiple assignment really kept the flag. As in the
    // outputs table, 1 means stopped at the cap and 0 converged, so the caller who gets no warning
    // still has the outcome in the variable.
    EXPECT_EQ(store.getVariable(QStringLiteral("flag")).data.toDouble(), 1.0);
}

}  // namespace
