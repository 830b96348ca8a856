// Commands named after a built-in give the built-in's value (both call forms,
// workspace variables, expressions); movmean, movsum, range, xcorr and xcov
// compute natively.
#include "SignalTestSupport.h"
#include "tests/support/ParamNames.h"

#include "commands/signal/MovingWindowCommand.h"
#include "commands/signal/XcorrCommand.h"

using namespace signaltest;

namespace {

// The expected result is given by its size and its elements row by row. When extra is set,
// extraValues holds the second output, which is expected as a single row; left null, the second
// output is not checked.
struct Valued {
    const char* line;
    int rows;
    int cols;
    std::vector<double> values;   // row by row
    const char* extra = nullptr;
    std::vector<double> extraValues = {};
};

void PrintTo(const Valued& c, std::ostream* os) { *os << c.line; }

class CommandValues : public ::testing::TestWithParam<Valued>
{
};

TEST_P(CommandValues, StoreTheStandardValue)
{
    const Valued& c = GetParam();
    RecordingConsole console;
    // The variable is there for each row, so the table can name v in either call form. Its values
    // are unsorted on purpose of the checks: median v has to order 4 1 3 2 and average 2 and 3 to
    // give 2.5.
    console.workspace.setVariable(QStringLiteral("v"), MatrixType,
                                  QVariant::fromValue(NVRMatrixDouble({{4, 1, 3, 2}})), QStringLiteral("1x4"));
    // Stops here on failure, since without a stored result the comparisons below would only add
    // noise.
    ASSERT_TRUE(run(QString::fromUtf8(c.line), &console)) << transcript(console);
    expectValues(stored(console), c.rows, c.cols, c.values, 1e-12, c.line);
    if (c.extra) {
        // the further result is the second output of the call, never a variable of its own
        EXPECT_FALSE(console.workspace.hasVariable(QString::fromUtf8(c.extra))) << c.line;
        expectValues(secondOutput(console, c.line), 1, static_cast<int>(c.extraValues.size()), c.extraValues, 1e-12,
                     c.line);
    }
}

// Some results worked out: cov([1 2 3 4]) has squared deviations from 2.5 that add up to 5,
// divided by n - 1 = 3. The filter row computes y[n] = x[n] + 0.5 y[n-1], giving 1, 1.5, 1.75. In
// the mode row 2 and 3 both occur twice and the smaller wins. The percentile row sorts to 1 1 2 3
// 4 5 6 9 and takes the middle of 3 and 4.
INSTANTIATE_TEST_SUITE_P(
    Builtins, CommandValues,
    ::testing::Values(
        Valued{"median([3 1 2])", 1, 1, {2}},
        Valued{"median([1,2,3,4])", 1, 1, {2.5}},
        Valued{"median v", 1, 1, {2.5}},
        Valued{"median([1 2; 3 4; 5 6])", 1, 2, {3, 4}},
        Valued{"median([1 2; 3 4; 5 6], 2)", 3, 1, {1.5, 3.5, 5.5}},
        // np.corrcoef([[1, 2, 3], [2, 4, 6]])
        Valued{"corrcoef([1 2; 2 4; 3 6])", 2, 2, {1, 1, 1, 1}},
        // np.cov([1, 2, 3, 4])
        Valued{"cov([1 2 3 4])", 1, 1, {5.0 / 3.0}},
        // np.cov([[1, 3, 5], [2, 4, 6]])
        Valued{"cov([1 2; 3 4; 5 6])", 2, 2, {4, 4, 4, 4}},
        Valued{"cumsum [1 2 3; 4 5 6]", 2, 3, {1, 2, 3, 5, 7, 9}},
        // np.cumsum([1, 2, 3]): a row vector runs along its row
        Valued{"cumsum([1 2 3])", 1, 3, {1, 3, 6}},
        Valued{"cumsum([1 2 3; 4 5 6], 2)", 2, 3, {1, 3, 6, 4, 9, 15}},
        Valued{"cumprod(v)", 1, 4, {4, 4, 12, 24}},
        Valued{"cummax([1 3 2 5 4])", 1, 5, {1, 3, 3, 5, 5}},
        Valued{"cummin([5 3 4 1 2])", 1, 5, {5, 3, 3, 1, 1}},
        Valued{"mode([1 2 2 3 3])", 1, 1, {2}},
        // np.fft.fft([1, 2, 3, 2]) is real here
        Valued{"fft([1 2 3 2])", 1, 4, {8, -2, 0, -2}},
        Valued{"fft [1 2 3 2]", 1, 4, {8, -2, 0, -2}},
        // np.fft.fftshift([1, 2, 3, 4, 5])
        Valued{"fftshift([1 2 3 4 5])", 1, 5, {4, 5, 1, 2, 3}},
        Valued{"ifftshift([4 5 1 2 3])", 1, 5, {1, 2, 3, 4, 5}},
        // np.real(np.fft.ifft([8, -2, 0, -2]))
        Valued{"ifft([8 -2 0 -2])", 1, 4, {1, 2, 3, 2}},
        Valued{"filter(1, [1 -0.5], [1 1 1])", 1, 3, {1, 1.5, 1.75}},
        Valued{"conv([1 2 3], [1 1])", 1, 4, {1, 3, 5, 3}},
        Valued{"hamming(3)", 3, 1, {0.08, 1, 0.08}},
        Valued{"polyval([1 2 3], 2)", 1, 1, {11}},
        Valued{"prctile([3 1 4 1 5 9 2 6], 50)", 1, 1, {3.5}},
        Valued{"diff([1 4 9 16])", 1, 3, {3, 5, 7}},
        Valued{"diff v", 1, 3, {-3, 2, -1}}),
    nvrtest::namedBy(&Valued::line));

// Windows are cut at the ends and a mean divides by the elements left: movmean with window 3
// starts at (1 + 2) / 2 = 1.5. The pair [0 2] means none before and two after, so the first sum is
// 1 + 2 + 3 = 6 and the last is 5 alone. For xcorr a scalar second argument is the largest lag, so
// 1 keeps the middle three of 3 8 14 8 3. 'coeff' divides by the zero-lag value 14, and a column
// input gives a column back.
INSTANTIATE_TEST_SUITE_P(
    Native, CommandValues,
    ::testing::Values(
        // centred windows: np.mean(x[max(0, j - 1):j + 2]) for x = 1:5
        Valued{"movmean([1 2 3 4 5], 3)", 1, 5, {1.5, 2, 3, 4, 4.5}},
        Valued{"movsum([1 2 3 4 5], 3)", 1, 5, {3, 6, 9, 12, 9}},
        // even window: one before, none after: np.mean(x[max(0, j - 1):j + 1])
        Valued{"movmean([1 2 3 4 5], 2)", 1, 5, {1, 1.5, 2.5, 3.5, 4.5}},
        Valued{"movsum([1 2 3 4 5], [0 2])", 1, 5, {6, 9, 12, 9, 5}},
        Valued{"movmean([1 2; 3 4; 5 6], 3)", 3, 2, {2, 3, 3, 4, 4, 5}},
        Valued{"movsum([1 2; 3 4], 3, 2)", 2, 2, {3, 3, 7, 7}},
        // along rows, even window: np.mean(a[:, max(0, j - 1):j + 1], axis=1)
        Valued{"movmean([1 2 3 4; 5 6 7 8; 9 10 11 12], 2, 2)", 3, 4, {1, 1.5, 2.5, 3.5, 5, 5.5, 6.5, 7.5, 9, 9.5, 10.5, 11.5}},
        // a window longer than the columns: every window is the whole column
        Valued{"movmean([1 2; 3 4; 5 6], 7)", 3, 2, {3, 4, 3, 4, 3, 4}},
        Valued{"movsum([1 2 3 4 5], 1)", 1, 5, {1, 2, 3, 4, 5}},
        Valued{"range [1 5 3; 2 2 8]", 1, 3, {1, 3, 5}},
        Valued{"range([1 5 3; 2 2 8], 2)", 2, 1, {4, 6}},
        Valued{"range(v)", 1, 1, {3}},
        // np.correlate([1, 2, 3], [1, 2, 3], 'full')
        Valued{"xcorr [1,2,3]", 1, 5, {3, 8, 14, 8, 3}, "lags", {-2, -1, 0, 1, 2}},
        // np.correlate([1, 2, 3], [1, 1, 0], 'full'): the shorter vector padded with zeros
        Valued{"xcorr([1 2 3], [1 1])", 1, 5, {0, 1, 3, 5, 3}, "lags", {-2, -1, 0, 1, 2}},
        Valued{"xcorr([1 2 3], 1)", 1, 3, {8, 14, 8}, "lags", {-1, 0, 1}},
        Valued{"xcorr([1;2;3], 'coeff')", 5, 1, {3.0 / 14, 8.0 / 14, 1, 8.0 / 14, 3.0 / 14}},
        // np.correlate(d, d, 'full') with d = [1, 2, 3] - 2
        Valued{"xcov([1 2 3])", 1, 5, {-1, 0, 2, 0, -1}, "lags", {-2, -1, 0, 1, 2}},
        Valued{"xcorr 5", 1, 1, {25}, "lags", {0}}),
    nvrtest::namedBy(&Valued::line));

// The error is a fragment that has to occur in the output, not the whole message.
struct Refused {
    const char* line;
    const char* error;
};

void PrintTo(const Refused& c, std::ostream* os) { *os << c.line; }

class CommandRefusals : public ::testing::TestWithParam<Refused>
{
};

TEST_P(CommandRefusals, FailWithTheirErrorAndStoreNothing)
{
    RecordingConsole console;
    EXPECT_FALSE(run(QString::fromUtf8(GetParam().line), &console));
    EXPECT_FALSE(console.workspace.hasVariable(QStringLiteral("ans")));
    // Lags are the second output of a correlation, so a refused call must not leave them behind as
    // a variable either.
    EXPECT_FALSE(console.workspace.hasVariable(QStringLiteral("lags")));
    // Errors and ordinary lines are searched together, because the table does not say on which of
    // the two a command reports its refusal.
    EXPECT_TRUE((console.errors + console.lines).join(QLatin1Char('\n')).contains(QString::fromUtf8(GetParam().error)))
        << transcript(console);
}

// The fragments are matched literally, so rewording a message in a command means changing its row
// here. The values sit just outside what is accepted: window 0 where a positive integer is needed,
// dimension 3 where only 1 or 2 exist, a largest lag that is fractional or negative, and a
// probability above 1.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandRefusals,
    ::testing::Values(
        Refused{"movmean([1 2 3], 0)", "窗口大小必须为正整数"},
        Refused{"movmean([1 2 3], 2, 3)", "维度参数必须为1或2"},
        Refused{"movsum([1 2 3])", "参数错误"},
        Refused{"cumsum", "参数错误"},
        Refused{"cumsum(nosuchvariable)", "nosuchvariable"},
        Refused{"range(nosuchvariable)", "range错误"},
        Refused{"xcorr([1 2 3], 1.5)", "xcorr 计算失败: maxlag 必须是整数"},
        Refused{"xcorr([1 2 3], -1)", "maxlag 必须是非负整数"},
        Refused{"xcorr([1 2; 3 4])", "第一个参数必须是一维向量"},
        Refused{"xcorr([1 2 3], [1 2; 3 4])", "第二个参数必须是一维向量或标量"},
        Refused{"quantile([1 2], 1.5)", "分位数p必须在[0,1]范围内"}),
    nvrtest::namedBy(&Refused::line));

} // namespace

TEST(MovingWindow, ShrinksAtTheEnds)
{
    // Five elements on either side reach past both ends of the data, so each window is cut to all
    // three elements and sums to 6.
    EXPECT_EQ(MovingWindowCommand::slide({1, 2, 3}, 5, 5, false), (std::vector<double>{6, 6, 6}));
    // With no neighbours each window is the element itself, and the mean returns the input
    // unchanged.
    EXPECT_EQ(MovingWindowCommand::slide({1, 2, 3}, 0, 0, true), (std::vector<double>{1, 2, 3}));
}

TEST(Xcorr, MaxLagBeyondTheDataPadsWithZeros)
{
    // The result has 2 * 2 + 1 = 5 entries, for lags -2 to 2. Two elements overlap only up to lag
    // 1, giving 2, 1 + 4 = 5 and 2; at lag 2 nothing overlaps and the entry is zero.
    EXPECT_EQ(XcorrCommand::correlate({1, 2}, {1, 2}, 2, XcorrCommand::Scale::None),
              (std::vector<double>{0, 2, 5, 2, 0}));
    // A lag that misses an integer by no more than rounding noise is taken as that integer,
    // whereas 1.5 is refused in the table above.
    EXPECT_EQ(XcorrCommand::parseMaxLag(1.0000000001), 1);
}
