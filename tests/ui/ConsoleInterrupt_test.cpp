// Ctrl+C pressed while a long built-in runs inside a line typed into the
// real command window: the line ends with the interrupted message and the
// window takes the next line. The lines each take far longer than the time
// the key is pressed at; the only clock checks are hang guards.
// (harvest: runs until stopped — the route table takes no calls from here.)
#include "ConsoleTestSupport.h"

#include "core/AbandonableCall.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"
#include "python/PythonChannel.h"
#include "python/PythonResolver.h"

#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

using uitest::Session;

namespace {

struct LongLine {
    const char* text;
    // Assigned only if the built-in ran to its end; empty when a loop may
    // have assigned it before the key.
    const char* unfinished = "";
};

class ConsoleInterrupt : public ::testing::TestWithParam<LongLine> {};

TEST_P(ConsoleInterrupt, ControlCEndsTheLineAndTheWindowGoesOn)
{
    Session s;
    bool inputWasDisabled = false;
    QTimer::singleShot(400, s.console.get(), [&] {
        inputWasDisabled = !s.console->inputLine()->isEnabled();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
        QApplication::sendEvent(s.console->outputEdit(), &press);
    });
    QElapsedTimer timer;
    timer.start();
    s.type(QString::fromUtf8(GetParam().text));
    // Hang guard only: each line alone runs for minutes.
    EXPECT_LT(timer.elapsed(), 60000);
    EXPECT_TRUE(inputWasDisabled);
    EXPECT_TRUE(s.output().trimmed().endsWith(NVRExpressionEvaluator::interruptedMessage())) << s.output().toStdString();
    EXPECT_TRUE(s.console->inputLine()->isEnabled());
    EXPECT_FALSE(NVRExpressionEvaluator::isInterruptRequested());
    // Stopped inside the built-in, not after it: its result was never stored.
    if (*GetParam().unfinished) {
        EXPECT_FALSE(s.workspace->hasVariable(QString::fromUtf8(GetParam().unfinished)));
    }
    s.type(QStringLiteral("k = 3"));
    EXPECT_DOUBLE_EQ(s.workspace->getVariable(QStringLiteral("k")).data.toDouble(), 3.0);
}

// A fit stopped by the key leaves nothing of its work running behind the
// line: the rows are reduced in blocks that each poll the key.
TEST(ConsoleInterruptWork, PolyfitLeavesNoWorkRunning)
{
    AbandonableCall::waitForAbandoned();
    Session s;
    QTimer::singleShot(400, s.console.get(), [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
        QApplication::sendEvent(s.console->outputEdit(), &press);
    });
    s.type(QStringLiteral("x = rand(1, 10000000); z = polyfit(x, x, 60);"));
    EXPECT_TRUE(s.output().trimmed().endsWith(NVRExpressionEvaluator::interruptedMessage())) << s.output().toStdString();
    EXPECT_FALSE(s.workspace->hasVariable(QStringLiteral("z")));
    EXPECT_EQ(AbandonableCall::abandonedRunning(), 0);
}

// A name the Python child answers, with the child's wait letting the key
// through as the main window has it: the line ends, the workspace keeps
// its values, and the next line runs.
TEST(ConsoleInterruptPython, ControlCEndsALineWaitingForTheChild)
{
    qputenv("NUVREL_PYTHON", "/usr/bin/python3");
    PythonResolver::reset();
    PythonChannel::setWaitHook([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    Session s;
    s.type(QStringLiteral("x = rand(1, 3000000);"));
    QTimer::singleShot(400, s.console.get(), [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
        QApplication::sendEvent(s.console->outputEdit(), &press);
    });
    s.type(QStringLiteral("for k = 1:100000, z = upsample(x, 3); end"));
    PythonChannel::setWaitHook(nullptr);
    EXPECT_TRUE(s.output().trimmed().endsWith(NVRExpressionEvaluator::interruptedMessage())) << s.output().toStdString();
    EXPECT_FALSE(NVRExpressionEvaluator::isInterruptRequested());
    EXPECT_EQ(s.workspace->getVariable(QStringLiteral("x")).cols, 3000000);
    s.type(QStringLiteral("k = 3"));
    EXPECT_DOUBLE_EQ(s.workspace->getVariable(QStringLiteral("k")).data.toDouble(), 3.0);
}

// Ctrl+C while a permutation is written again and again: every element
// of the variable holds the value of one whole statement, never a mix.
TEST(ConsoleInterruptAssignment, TheVariableIsLeftWhole)
{
    Session s;
    s.type(QStringLiteral("x = zeros(1, 30000000); p = randperm(30000000);"));
    QTimer::singleShot(400, s.console.get(), [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
        QApplication::sendEvent(s.console->outputEdit(), &press);
    });
    s.type(QStringLiteral("for k = 1:100000, x(p) = k; end"));
    EXPECT_TRUE(s.output().trimmed().endsWith(NVRExpressionEvaluator::interruptedMessage())) << s.output().toStdString();
    s.type(QStringLiteral("whole = numel(x) == 30000000 && all(x == x(1))"));
    EXPECT_EQ(s.workspace->getVariable(QStringLiteral("whole")).data.toBool(), true) << s.output().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    LongBuiltins, ConsoleInterrupt,
    ::testing::Values(LongLine{"z = conv(rand(1, 1000000), rand(1, 100000));", "z"},
                      // Element by element over the cores.
                      LongLine{"z = polyval(rand(1, 20000), rand(1, 1000000));", "z"},
                      // Each element a polynomial of a million terms.
                      LongLine{"z = polyval((1:1e6)', ones(1000));", "z"},
                      LongLine{"x = rand(1, 3000000); for k = 1:100000, z = movmean(x, 1000000); end"},
                      LongLine{"s = 0; for i = 1:1e11, s = s + i; end"},
                      LongLine{"s = 0; while s < 1e12, s = s + 1; end"},
                      // Compiled bodies with blocks and a statement run the
                      // general way deep inside them.
                      LongLine{"s = 0; for i = 1:1e12, if mod(i, 1e9) == 0, fprintf('%d\\n', i); end, s = s + i; end"},
                      LongLine{"c = 0; for i = 1:1e6, for j = 1:1e6, if j < 0, disp(j); end, c = c + 1; end, end"},
                      LongLine{"k = 0; while true, k = k + 1; try, x = k; catch, end, end"},
                      LongLine{"A = rand(2000); B = rand(2000); for k = 1:100000, C = A*B; end"},
                      LongLine{"A = rand(4000); C = A*A;", "C"},
                      // A row paired with a column: 10^8 elements.
                      LongLine{"z = hypot(1:101, zeros(1e6, 1));", "z"},
                      LongLine{"p = pmtm((1:1e6)', 100000);", "p"},
                      // A large random start stopped while it is drawn: the
                      // solver never runs on a half-written matrix.
                      LongLine{"z = fgoalattain(rand(10003), [2 3 5 7 11 13]);", "z"},
                      // One LAPACK call of seconds, left to end on its worker.
                      LongLine{"[U, S, V] = svd(rand(3000));", "U"},
                      LongLine{"e = eig(rand(2500));", "e"},
                      // The iteration's products, each polled: a crowded
                      // spectrum keeps it going for seconds.
                      LongLine{"e = eigs(toeplitz([2 -1 zeros(1, 2998)]), 20);", "e"},
                      LongLine{"s = svds(toeplitz([2 -1 zeros(1, 2998)]), 20);", "s"},
                      LongLine{"x = rand(8000) \\ rand(8000, 1);", "x"},
                      // Scaling and squaring in one library call.
                      LongLine{"z = expm(rand(3000));", "z"},
                      LongLine{"z = hess(rand(3000));", "z"},
                      LongLine{"x = mldivide(rand(4000), rand(4000));", "x"},
                      // The factor and its solves against the identity in one hand-over.
                      LongLine{"z = inv(rand(5000));", "z"},
                      // A goal of 10^8 values stopped while it is read.
                      LongLine{"z = fgoalattain(@(x) x, 0, zeros(1e8, 1));", "z"},
                      // One FFTW call of seconds: a prime length.
                      LongLine{"z = ifft(1:10, 8388617);", "z"},
                      LongLine{"z = dct(1:10, 8388617);", "z"},
                      // Many columns in batches, then many rows.
                      LongLine{"z = dct2(rand(8000));", "z"},
                      LongLine{"z = fftn(rand(6000));", "z"},
                      // One draw after another from a single stream.
                      LongLine{"z = randn(10000);", "z"},
                      // One sort of seconds in a single library call.
                      LongLine{"z = sort(rand(1, 50000000));", "z"},
                      // Many short sorts, one per column, in a loop of seconds.
                      LongLine{"m = rand(3000); for k = 1:1000, z = sort(m); end"},
                      LongLine{"z = unique(rand(1, 50000000));", "z"},
                      LongLine{"z = uniquetol(rand(1, 50000000));", "z"},
                      LongLine{"z = union(rand(1, 30000000), rand(1, 30000000));", "z"},
                      LongLine{"z = intersect(rand(1, 30000000), rand(1, 30000000));", "z"},
                      LongLine{"z = setdiff(rand(1, 30000000), rand(1, 30000000));", "z"},
                      LongLine{"z = setxor(rand(1, 30000000), rand(1, 30000000));", "z"},
                      LongLine{"A = rand(8000); for k = 1:100000, z = fftshift(A); end"},
                      // A slice at a time along each dimension.
                      LongLine{"z = del2(rand(8000));", "z"},
                      LongLine{"z = laplacian(rand(8000));", "z"},
                      LongLine{"z = gradient(rand(8000));", "z"},
                      LongLine{"z = curl(rand(6000), rand(6000));", "z"},
                      LongLine{"z = divergence(rand(6000), rand(6000));", "z"},
                      // Each element a slice of its own.
                      LongLine{"z = prod(rand(1, 80000000), 3);", "z"},
                      LongLine{"z = median(rand(1, 80000000));", "z"},
                      LongLine{"z = mode(rand(1, 30000000));", "z"},
                      // Filled a row at a time.
                      LongLine{"z = magic(10000);", "z"},
                      // Filled a column or an anti-diagonal at a time: each
                      // takes a fraction of a second now, so many in a row.
                      LongLine{"for k = 1:100000, z = hilb(5000); end"},
                      LongLine{"for k = 1:100000, z = pascal(3000); end"},
                      // Draws one after another from a single stream.
                      LongLine{"z = randi(10, 10000);", "z"},
                      LongLine{"z = randperm(100000000);", "z"},
                      // The product of the centred columns.
                      LongLine{"z = cov(rand(8000));", "z"},
                      LongLine{"z = corrcoef(rand(8000));", "z"},
                      // Values outside the domain: complex answers.
                      LongLine{"z = asec(rand(8000));", "z"},
                      LongLine{"z = acosh(rand(8000));", "z"},
                      // Conversions a column or a character at a time.
                      LongLine{"z = int32(rand(10000));", "z"},
                      LongLine{"for k = 1:100000, z = char(65 * ones(3000)); end"},
                      LongLine{"z = string(rand(3000));", "z"},
                      // Active-set passes, each a least-squares solve.
                      LongLine{"z = lsqnonneg(rand(3000), rand(3000, 1));", "z"},
                      LongLine{"z = lsqlin(rand(6000), rand(6000, 1));", "z"},
                      // One decomposition of seconds in a single library call.
                      LongLine{"z = lsqlin(rand(3000), rand(3000));", "z"},
                      LongLine{"z = fmincon(@(x) sum(x.^2), rand(1, 3000));", "z"},
                      LongLine{"z = fseminf(@(x) sum(x.^2), rand(1, 3000));", "z"},
                      LongLine{"z = subspace(rand(3000), rand(3000));", "z"},
                      LongLine{"z = spsolve(rand(3000), rand(3000, 1));", "z"},
                      LongLine{"z = condest(rand(5000));", "z"},
                      // Fills of 25 million elements, one after another.
                      LongLine{"v = 1:5000; for k = 1:100000, z = hankel(v, v); end"},
                      LongLine{"v = 1:5000; for k = 1:100000, z = toeplitz(v, v); end"},
                      // Splines of a million samples, one after another.
                      LongLine{"x = rand(1, 1000000); for k = 1:100000, z = spline(1:1000000, x, 0.5); end"},
                      LongLine{"z = fillmissing(rand(1, 50000000), 'linear');", "z"},
                      LongLine{"z = rmmissing(rand(8000));", "z"},
                      // One corrmtx of a high order is a fill of moments now:
                      // many in a row.
                      LongLine{"for k = 1:100000, z = corrmtx(1, 4000); end"},
                      LongLine{"z = findgroups(rand(1, 30000000));", "z"},
                      LongLine{"z = sortrows(ones(30000000, 2));", "z"},
                      // Passes over every sample of a long signal.
                      LongLine{"z = pburg(rand(1, 30000000), 3);", "z"},
                      LongLine{"z = pyulear(rand(1, 30000000), 3);", "z"},
                      LongLine{"z = pcov(rand(1, 30000000), 3);", "z"},
                      LongLine{"z = pmcov(rand(1, 30000000), 3);", "z"},
                      LongLine{"z = pmusic(rand(1, 30000000), 3);", "z"},
                      LongLine{"z = peig(rand(1, 30000000), 3);", "z"},
                      // Tens of thousands of segments, each one long
                      // transform run where the line can leave it.
                      LongLine{"x = rand(1, 10000000); z = pwelch(x, 2097152, 2097000);", "z"},
                      LongLine{"x = rand(1, 10000000); z = cpsd(x, x, 2097152, 2097000);", "z"},
                      LongLine{"x = rand(1, 10000000); z = mscohere(x, x, 2097152, 2097000);", "z"},
                      LongLine{"x = rand(1, 10000000); z = tfestimate(x, x, 2097152, 2097000);", "z"},
                      LongLine{"x = rand(1, 10000000); z = tfe(x, x, 2097152, 2097000);", "z"},
                      // Long division by a long divisor: 10^11 multiply-adds.
                      LongLine{"z = deconv(rand(1, 1000000), [1 rand(1, 200000)]);", "z"},
                      // One factorisation of a Vandermonde matrix of 10^7 rows
                      // and 61 columns.
                      LongLine{"x = rand(1, 10000000); z = polyfit(x, x, 60);", "z"},
                      // Special functions over the cores.
                      // (erfcinv of one operand of 64 million ends in a
                      // fraction of a second now: many in a row.)
                      LongLine{"x = rand(4000); for k = 1:100000, z = erfcinv(x); end"},
                      LongLine{"z = beta(rand(8000), rand(8000));", "z"},
                      // A text of digits as a size, or as a number: Qt's
                      // reader walks it all in one call, left to end apart.
                      LongLine{"t = repmat('0', 1, 30000000); z = zeros(t);", "z"},
                      LongLine{"t = repmat('1', 1, 30000000); z = str2double(t);", "z"},
                      // Texts holding no number, refused at once, again and again.
                      LongLine{"t = repmat('abcd', 1, 4000000); for k = 1:1000000, z = linspace(t, 'ab'); end"},
                      LongLine{"t = repmat('abcd', 1, 4000000); for k = 1:1000000, z = str2double(t); end"},
                      // Passes over a matrix of 512 MB, tile by tile.
                      LongLine{"A = eye(8000); for k = 1:100000, z = A'; end"},
                      LongLine{"A = eye(8000); for k = 1:100000, z = bandwidth(A); end"},
                      LongLine{"A = eye(8000); for k = 1:100000, z = issymmetric(A); end"},
                      // The symmetry pass, then one factorisation of seconds.
                      LongLine{"z = isposdef(2 * eye(8000));", "z"},
                      // Each try of the simplex search works over 1.6e7 values.
                      LongLine{"v = rand(1, 16000000); z = fminsearch(@(x) sum((v - x).^2), 0);", "z"},
                      // A third of a million peaks kept apart, one search after another.
                      LongLine{"x = rand(1, 1000000); for k = 1:100000, z = findpeaks(x, 'minpeakdistance', 2); end"},
                      // Rows mirrored block by block, for a row and for a column.
                      LongLine{"x = rand(1, 30000000); for k = 1:100000, z = flipud(x); end"},
                      LongLine{"x = rand(30000000, 1); for k = 1:100000, z = flipud(x); end"},
                      // Tile by tile, as A' is.
                      LongLine{"A = eye(8000); for k = 1:100000, z = permute(A, [2 1]); end"},
                      LongLine{"A = eye(8000); for k = 1:100000, z = ipermute(A, [2 1]); end"},
                      // Thirty million values put in their groups one by one.
                      LongLine{"v = rand(1, 30000000); g = floor(v * 1000) + 1; "
                               "for k = 1:100000, z = splitapply(@sum, v, g); end"},
                      // Running values along the rows, a column at a time.
                      LongLine{"A = rand(8000); for k = 1:100000, z = cumsum(A, 2); end"},
                      LongLine{"A = rand(8000); for k = 1:100000, z = cumprod(A, 2); end"},
                      // The eigenvalue check and the logarithm, each one long call.
                      LongLine{"z = logm(rand(1200));", "z"},
                      // The factorisation, then the fresh factors and the permuted one.
                      LongLine{"A = rand(4000); A = A + A'; for k = 1:100000, [L, D, P] = ldl(A); end"},
                      LongLine{"v = rand(1, 30000000); for k = 1:100000, z = repelem(v, 2); end"},
                      // A real matrix rotated as it is, never made complex.
                      LongLine{"A = rand(8000); for k = 1:100000, z = ifftshift(A); end"},
                      // Down the columns, a poll between them.
                      LongLine{"A = rand(8000); for k = 1:100000, z = isdiag(A, 2); end"},
                      LongLine{"A = rand(8000); for k = 1:100000, z = istril(A, 2); end"},
                      LongLine{"A = rand(8000); for k = 1:100000, z = istriu(A, 2); end"},
                      LongLine{"v = rand(1, 30000000); for k = 1:100000, z = normest(v); end"},
                      // Fills over the cores, or a column at a time.
                      LongLine{"for k = 1:100000, z = hadamard(8192); end"},
                      LongLine{"for k = 1:100000, z = nan(8000, 8000); end"},
                      LongLine{"v = rand(1, 50000000); for k = 1:100000, z = round(v, 3); end"},
                      LongLine{"A = rand(8000); for k = 1:100000, z = realsqrt(A); end"},
                      // Into a fresh matrix column by column, the operand never copied.
                      LongLine{"A = rand(8000); for k = 1:100000, z = tril(A); end"},
                      LongLine{"A = rand(8000); for k = 1:100000, z = triu(A, 3); end"},
                      // Counted, then copied, each pass polled.
                      LongLine{"A = rand(8000); for k = 1:100000, z = nonzeros(A); end"},
                      // A column of the kernel at a time.
                      LongLine{"A = rand(8000); for k = 1:100000, z = convmtx2(A, 1, 1); end"},
                      // The convexity check: one eigenvalue call of seconds.
                      LongLine{"z = quadprog(rand(4000), rand(4000, 1));", "z"},
                      // Subscripts checked and read, values copied and summed, each pass polled.
                      LongLine{"v = rand(30000000, 1); s = ceil(v * 100); for k = 1:100000, z = accumarray(s, v); end"},
                      // Products and sums a stretch of columns at a time.
                      LongLine{"A = rand(6000); for k = 1:100000, z = dot(A, A); end"},
                      // A text's codes written over the cores, polled between blocks.
                      LongLine{"t = repmat('abcd', 1, 8000000); for k = 1:100000, z = sqrt(t); end"},
                      LongLine{"t = repmat('abcd', 1, 8000000); for k = 1:100000, z = rem(t, 3); end"},
                      // A long row a stretch at a time.
                      LongLine{"v = rand(1, 30000000); for k = 1:100000, z = max(v); end"},
                      LongLine{"v = rand(1, 30000000); for k = 1:100000, z = max(v, v); end"},
                      // Blocks of a long row over the cores, polled between them.
                      LongLine{"v = rand(1, 30000000); for k = 1:100000, [m, i] = min(v); end"},
                      LongLine{"v = rand(1, 30000000); for k = 1:100000, z = sum(v); end"},
                      LongLine{"v = 1:30000000; for k = 1:100000, z = issorted(v); end"},
                      // A matrix's rows a column at a time.
                      LongLine{"A = rand(8000); for k = 1:100000, z = max(A, [], 2); end"},
                      LongLine{"A = rand(8000); for k = 1:100000, z = mean(A, 2); end"},
                      LongLine{"A = rand(8000); for k = 1:100000, z = all(A, 2); end"},
                      LongLine{"v = rand(1, 30000000); for k = 1:100000, [lo, hi] = bounds(v); end"},
                      LongLine{"v = rand(1, 30000000); for k = 1:100000, z = fillmissing(v, 'constant', 0); end"},
                      LongLine{"v = rand(1, 30000000); for k = 1:100000, z = smoothdata(v); end"},
                      // The axis copied in stretches, the grid a column at a time.
                      LongLine{"v = rand(1, 30000000); for k = 1:100000, z = meshgrid(v, 3); end"},
                      // Each block copied a column at a time.
                      LongLine{"A = rand(5000); for k = 1:100000, z = blkdiag(A, A); end"},
                      // A format of tens of millions of characters.
                      LongLine{"t = repmat('abcd', 1, 8000000); for k = 1:100000, z = sprintf(t); end"},
                      // Weighted passes, the weights copied with a poll.
                      LongLine{"v = rand(1, 30000000); for k = 1:100000, z = var(v, v); end"},
                      // Equal edges found, or given edges checked in place, with a poll.
                      LongLine{"v = rand(1, 30000000); for k = 1:100000, z = histcounts(v); end"},
                      LongLine{"v = rand(1, 30000000); e = linspace(0, 1, 30000000); for k = 1:100000, z = histcounts(v, e); end"},
                      // Complex values split and joined around the transforms in polled passes.
                      LongLine{"x = rand(6000) + 1i * rand(6000); for k = 1:100000, z = fft(x); end"},
                      LongLine{"x = rand(6000) + 1i * rand(6000); for k = 1:100000, z = ifft(x); end"},
                      LongLine{"x = rand(6000) + 1i * rand(6000); for k = 1:100000, z = ifft2(x); end"},
                      LongLine{"x = rand(6000); for k = 1:100000, z = hilbert(x); end"},
                      // The real 2-D plan reads the operand where it is.
                      LongLine{"A = rand(8000); for k = 1:100000, z = fft2(A); end"},
                      // One long slice, its squares summed a stretch at a time.
                      LongLine{"v = rand(1, 30000000); for k = 1:100000, z = var(v); end"},
                      LongLine{"v = rand(1, 30000000); for k = 1:100000, z = std(v); end"},
                      // Columns of differences over the cores, polled between blocks.
                      LongLine{"A = rand(8000); for k = 1:100000, z = diff(A, 2); end"},
                      // Complex parts read where they are, the pairing polled.
                      LongLine{"A = rand(8000); for k = 1:100000, z = hypot(A, A); end"},
                      // A column at a time, the operand read in place.
                      LongLine{"A = rand(6000); for k = 1:100000, z = rmmissing(A); end"},
                      LongLine{"v = rand(1, 30000000); for k = 1:100000, z = convmtx(v, 3); end"},
                      LongLine{"v = rand(30000000, 1); for k = 1:100000, z = convmtx(v, 3); end"},
                      // Gigabytes of zeros, ones and a long diagonal are
                      // written with polls; rows of a matrix of two rows
                      // are long strided slices.
                      LongLine{"for k = 1:100000, z = eye(10000); end"},
                      LongLine{"for k = 1:100000, z = zeros(10000); end"},
                      LongLine{"for k = 1:100000, z = ones(10000); end"},
                      LongLine{"for k = 1:100000, z = nan(10000); end"},
                      LongLine{"A = rand(2, 30000000); for k = 1:100000, z = sum(A, 2); end"},
                      LongLine{"A = rand(2, 30000000); for k = 1:100000, z = mean(A, 2); end"},
                      // Indexed reads: block copies over the cores, a mask's
                      // positions, and a list of positions.
                      LongLine{"x = rand(8000); for k = 1:100000, y = x(:); end"},
                      LongLine{"x = rand(8000); for k = 1:100000, y = x(1:end); end"},
                      LongLine{"x = rand(8000); for k = 1:100000, y = x(1:2:end, :); end"},
                      LongLine{"x = rand(8000); for k = 1:100000, y = x(x > 0.5); end"},
                      LongLine{"x = rand(8000); p = randperm(64000000); for k = 1:100000, y = x(p); end"},
                      // Indexed assignment and deletion: written over the
                      // cores once the key is looked at, into a copy, or
                      // into a new block, polled between blocks.
                      LongLine{"x = rand(1, 30000000); p = randperm(30000000); for k = 1:100000, x(p) = k; end"},
                      LongLine{"x = rand(1, 30000000); q = ceil(30000000 * rand(1, 30000000)); for k = 1:100000, x(q) = k; end"},
                      LongLine{"x = rand(1, 30000000); for k = 1:100000, x(x > 0.5) = k; end"},
                      LongLine{"A = rand(6000); B = rand(6000); p = randperm(6000); for k = 1:100000, A(p, :) = B; end"},
                      LongLine{"x = rand(1, 30000000); for k = 1:100000, y = x; y(1:2:end) = []; end"},
                      LongLine{"x = rand(1, 30000000); for k = 1:100000, y = x; y(x > 0.5) = []; end"},
                      LongLine{"A = rand(6000); for k = 1:100000, B = A; B(:, 1:2:end) = []; end"},
                      LongLine{"A = rand(6000); for k = 1:100000, B = A; B(1:2:end, :) = []; end"},
                      LongLine{"x = rand(1, 30000000); for k = 1:100000, y = x; y(end+1:2*end) = 1; end"},
                      LongLine{"t = repmat('abcd', 1, 8000000); for k = 1:100000, u = t; u(1:2:end) = []; end"}),
    nvrtest::namedBy(&LongLine::text));

}  // namespace
