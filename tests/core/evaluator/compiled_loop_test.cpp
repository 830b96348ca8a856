// Loops of scalar arithmetic run compiled. Each case runs once as a loop and
// once pass by pass as one-pass loops (which always take the general way);
// both must leave the same workspace and answer the same final Result.
#include "EvaluatorTestSupport.h"

#include "core/ColonRange.h"
#include "core/CompiledHandleBody.h"
#include "core/CompiledLoopRunner.h"
#include "core/LoopBinding.h"
#include "core/LoopCompiler.h"
#include "core/LoopFunctions.h"
#include "core/LoopStepRunner.h"
#include "core/VariantValues.h"

#include <QTimer>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

struct LoopCase {
    std::vector<const char*> setup;
    const char* variable;
    const char* range;
    const char* body;
};

QString loopText(const LoopCase& c, const QString& range)
{
    return QStringLiteral("for %1 = %2\n%3\nend").arg(QString::fromUtf8(c.variable), range,
                                                      QString::fromUtf8(c.body));
}

struct Outcome {
    EvaluationResult last;
    QMap<QString, WorkspaceVariable> variables;
};

Outcome runWhole(const LoopCase& c)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    for (const char* s : c.setup)
        ev.evaluate(QString::fromUtf8(s));
    Outcome out;
    out.last = ev.evaluate(loopText(c, QString::fromUtf8(c.range)));
    out.variables = store.variables();
    return out;
}

Outcome runPassByPass(const LoopCase& c)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    for (const char* s : c.setup)
        ev.evaluate(QString::fromUtf8(s));
    const NVRMatrixDouble values = ev.evaluate(QString::fromUtf8(c.range)).value.value<NVRMatrixDouble>();
    Outcome out;
    for (int p = 0; p < values.cols(); ++p) {
        out.last = ev.evaluate(loopText(c, QString::number(values(0, p), 'g', 17)));
        // The loop of one pass names its only pass; the whole loop this one.
        if (out.last.status != 0) {
            out.last.errorMessage.replace(QStringLiteral("for-loop iteration 1:"),
                                          QStringLiteral("for-loop iteration %1:").arg(p + 1));
            break;
        }
    }
    out.variables = store.variables();
    return out;
}

// Same type and the same bits, so -0 differs from 0; any NaN equals any
// other (the sign Inf*0 leaves depends on how the build computed it, and is
// never shown).
::testing::AssertionResult sameVariable(const WorkspaceVariable& a, const WorkspaceVariable& b)
{
    if (a.type != b.type)
        return ::testing::AssertionFailure() << a.name.toStdString() << ": type " << a.type << " vs " << b.type;
    NVRMatrixDouble ma;
    NVRMatrixDouble mb;
    if (a.value.isMatrix() && b.value.isMatrix()) {
        ma = a.value.toMatrix();
        mb = b.value.toMatrix();
    } else if (a.value.isDouble() && b.value.isDouble()) {
        ma = NVRMatrixDouble(1, 1, a.value.toDouble());
        mb = NVRMatrixDouble(1, 1, b.value.toDouble());
    } else if (a.value.isComplex() && b.value.isComplex()) {
        const NVRComplex za = a.value.toComplex();
        const NVRComplex zb = b.value.toComplex();
        ma = NVRMatrixDouble({{za.real, za.imag}});
        mb = NVRMatrixDouble({{zb.real, zb.imag}});
    } else if (a.data == b.data) {
        return ::testing::AssertionSuccess();
    } else {
        return ::testing::AssertionFailure() << a.name.toStdString() << ": values differ";
    }
    if (ma.rows() != mb.rows() || ma.cols() != mb.cols())
        return ::testing::AssertionFailure() << a.name.toStdString() << ": sizes differ";
    for (int k = 0; k < ma.rows() * ma.cols(); ++k) {
        const double x = ma.eigen().data()[k];
        const double y = mb.eigen().data()[k];
        if (std::memcmp(&x, &y, sizeof x) != 0 && !(std::isnan(x) && std::isnan(y)))
            return ::testing::AssertionFailure() << a.name.toStdString() << "[" << k << "]: " << x << " vs " << y;
    }
    return ::testing::AssertionSuccess();
}

double scalarOf(const Outcome& o, const char* name)
{
    return o.variables.value(QString::fromUtf8(name)).value.toDouble(NAN);
}

}  // namespace

TEST(CompiledLoop, AgreesWithTheGeneralWayPassByPass)
{
    const LoopCase cases[] = {
        {{"s = 0"}, "i", "1:1000", "s = s + i;"},
        {{}, "i", "1:20", "a = -i ^ 2 + 2 ^ 3 ^ 2 - i / 4 * 3; b = 2 ^ -i; c = 2 * -i ^ 2"},
        {{}, "k", "0:0.25:3", "c = (k > 1) & (k <= 2) | k == 0; d = ~(k > 2) + !0; e = (k < 1) || (k >= 2.5) && 1"},
        {{}, "k", "1:9", "e = k \\ 6; f = k .^ 2 ./ 3 .* 2 - k .\\ 1; g = (k - 5) ~= 0; h = k != 3"},
        {{"x = zeros(1, 10)"}, "i", "1:10", "x(i) = i ^ 2; y = x(end) + x(end - 1) + x(i)"},
        {{"A = zeros(3, 4)"}, "i", "1:3", "A(i, end) = i; A(i, 1) = A(i, end) * 2; t = A(end, 1)"},
        {{"x = zeros(1, 3)"}, "i", "1:5", "x(i) = i"},
        {{"f = [1 1 0 0 0 0 0 0 0 0]"}, "n", "3:10", "f(n) = f(n - 1) + f(n - 2)"},
        {{}, "i", "1:6", "t = (i - 3) ^ 0.5"},
        {{}, "i", "1:6", "s = (i * 0.1 - 0.3) ^ 2; b = (-i * 1.2e7) ^ 2; c = (i * 3e7 + 0.5) ^ 2; d = (i * 1e9) ^ 2"},
        {{}, "i", "1:4", "p = pi * i + eps; q = Inf - i; r = NaN > i; u = -0 * i"},
        {{}, "i", "1:4", "z = e; w = e * i - e ^ 2"},
        {{"e = 3"}, "i", "1:4", "w = e * i"},
        {{}, "i", "1:4", "w = e * i; e = i"},
        {{"s = 0"}, "i", "1:8", "i = i * 2; s = s + i"},
        {{"x = [1 2 3]"}, "i", "1:3", "x = x(1) + i"},
        {{"w = 'text'"}, "i", "1:3", "w = i + 1"},
        {{"s = 'ab'"}, "i", "1:3", "s = s + i"},
        {{"z = 3"}, "i", "1:4", "z = z * 1.5e-1 + .5 - 2.; v = 1e3 / z"},
        {{"M = [16 2 3 13; 5 11 10 8; 9 7 6 12; 4 14 15 1]"}, "i", "1:4", "d = M(i, i) + M(5 - i, i)"},
        {{"v = [4 5 6]"}, "i", "1:3", "q = v(i + 0.5)"},
        {{"s = 1"}, "i", "[3 1 2]", "s = s * 10 + i"},
        {{}, "i", "1:3", "Else = i"},
        {{}, "i", "1:3", "q = i; r = END + q"},
        // Logical results stay logical; a name given both kinds of value runs the general way.
        {{"done = false"}, "k", "1:6", "done = k >= 4; s = done + 1"},
        {{}, "k", "1:6", "f = k > 2; f = f + 1"},
        {{}, "k", "1:4", "m = ~k; n = (k == 2) | (k == 3)"},
        // Calls of element-wise built-ins; a pass whose answer leaves the
        // real numbers (sqrt of a negative, acos past 1) runs the general way.
        {{"s = 0"}, "k", "1:50", "s = s + sin(k) * k; c = cos(k) ^ 2 + sin(k) ^ 2; t = atan2(sin(k), cos(k))"},
        {{}, "k", "-3:0.5:3", "r = sqrt(k); q = acos(k / 2) + asin(k / 4); l = log(k) + log10(abs(k))"},
        {{"x = zeros(1, 9)"}, "k", "1:9", "x(k) = mod(k, 4) - rem(-k, 3) + hypot(k, 3) + max(k, 5) - min(k, NaN)"},
        {{}, "k", "-2:0.75:2", "a = round(k) + fix(k) + floor(k) + ceil(k) + sign(k); b = exp(k) - sinh(k) * cosh(k) / tanh(k)"},
        {{}, "k", "0:4", "f = k > 2; y = sqrt(f) + max(f, 0.5) + mod(f, 2) + abs(~f)"},
        {{}, "k", "1:4", "y = sin(cos(k * pi) + max(min(k, 2), log2(k)))"},
        {{}, "k", "-3:3", "p = power(k, 0.5) + nthroot(k, 3) + realpow(k, 2) + power(2, k)"},
        // A name a variable holds means the variable, as in the general way.
        {{"sin = [10 20 30]"}, "k", "1:3", "y = sin(k) + 1"},
        {{"cos = 2"}, "k", "1:3", "y = cos(1) * k"},
        {{"abs = @(t) t * 100"}, "k", "1:3", "y = abs(-k)"},
        {{}, "sin", "1:3", "y = sin(1) + 1"},
        {{}, "k", "1:3", "mod = k; y = mod(1)"},
        // A literal divisor takes the reciprocal's way; a value not whole, or
        // past 2^53, the built-in's.
        {{}, "k", "[0 1 -1 2 3 4 -3 -4 249999 250000 250001 -250001 2147483647 2147483648 2147483649 -2147483649]",
         "a = mod(k, 3); b = mod(k, 250000); c = mod(k, 1); d = mod(k, 2147483649); e = mod(k, 9007199254740991)"},
        {{}, "k", "[4503599627370496 9007199254740991 -9007199254740991 9007199254740992 1e300 2.5 -0.5 1e-300]",
         "a = mod(k, 3); b = mod(k, 250000); c = mod(k, 1); d = mod(k, 2147483649); e = mod(k, 9007199254740991)"},
        {{}, "k", "[NaN Inf -Inf 7]", "a = mod(k, 3) + mod(k, 0) + mod(k, -3) + mod(k, 2.5) + mod(-k, 3)"},
        {{"x = [4 9 16]"}, "k", "1:3", "y = sqrt(x(k)) + max(x(k), end)"},
        // Elements counted from the end and elements written, at every edge
        // of the subscript: outside the matrix, not whole, NaN, Inf.
        {{"x = [1 2 3 4]"}, "k", "1:3", "y = x(end) + x(end - 1) + 2 * x(end - 3) + x(1 + end - 4); x(end) = y"},
        {{"x = [1 2 3]"}, "k", "1:3", "x(end + 1) = k; y = x(end) + x(end - 1) - x(end + 0)"},
        {{"x = zeros(2, 3)"}, "k", "1:8", "y = x(end) + x(k); x(end - 1) = k; x(end) = y + 1"},
        {{"x = [5 6]"}, "k", "1:4", "y = x(end - k + 1)"},
        {{"x = [5 6]"}, "k", "1:3", "y = x(end - 2)"},
        {{"x = [5 6]"}, "k", "1:3", "y = x(end + 1)"},
        {{"x = [5 6]"}, "k", "1:3", "y = x(end - 0.5)"},
        {{"x = []"}, "k", "1:3", "y = x(end)"},
        {{"x = [5 6]"}, "k", "1:3", "x(end - 2) = k"},
        {{"x = [5 6]"}, "k", "1:3", "x(end + 0.5) = k"},
        {{"x = [5 6]"}, "k", "1:3", "x(end - 0.5) = k"},
        {{"x = zeros(1, 3)"}, "k", "[1 2 NaN 3]", "x(k) = 5"},
        {{"x = zeros(1, 3)"}, "k", "[1 Inf 2]", "x(k) = 5"},
        {{"x = zeros(1, 3)"}, "k", "[1 1.5 2]", "x(k) = 5"},
        {{"x = zeros(1, 3)"}, "k", "[1 0 2]", "x(k) = 5"},
        {{"x = zeros(1, 3)"}, "k", "[1 -1 2]", "x(k) = 5"},
        {{"x = zeros(1, 3)"}, "k", "[1 NaN 2]", "y = x(k)"},
        {{"x = zeros(1, 3)"}, "k", "[1 -Inf 2]", "y = x(k)"},
        {{"x = zeros(1, 3)"}, "k", "[1 2.5 2]", "y = x(k)"},
        {{"x = zeros(1, 3)"}, "k", "[1 4 2]", "y = x(k)"},
        {{"f = @(t) t * 2"}, "k", "1:3", "y = f(k) + f(end)"},
        // A pass undone after its write: the write is given back.
        {{"x = [5 6]", "v = [1 2]"}, "k", "1:3", "x(k) = k * 10; s = v(k)"},
        {{"x = [5 6]", "v = [1 2]"}, "k", "1:3", "x(end) = k; x(end + 1) = k; s = v(k)"},
        {{"x = zeros(1, 3)", "v = [1 2]", "y = 0"}, "k", "1:3", "x(k) = k; if k > 2, y = v(k); end"},
        {{"x = zeros(1, 2)", "v = [1 2 3]", "s = 0"}, "k", "1:3", "for j = 1:2, s = s + v(k + j - 1); x(j) = k; end"},
        {{"x = zeros(1, 2)", "v = [1 2 3]", "s = 0"}, "k", "1:3", "for j = 1:2, x(j) = k; s = s + v(k + j - 1); end"},
        // Dates: datenum of its parts, datevec's row and datestr's text given
        // on every pass; a pass whose date is not finite stops the loop with
        // the general way's error, the values of the passes before it kept.
        {{}, "k", "1:40", "d = datenum(2024, 3, k, 10, 30, k / 7); w = datevec(d); s = datestr(d); t = datestr(d, 31)"},
        {{}, "k", "[739326.4375 739327 NaN 5]", "s = datestr(k); w = datevec(k); n = datenum(k)"},
        {{}, "k", "[1 2 Inf 4]", "d = datenum(2024, k, 1); s = datestr(d, k)"},
        {{}, "k", "0:0.5:3", "d = datenum(2024, 13 - k, 31, k, -k, 0) + datenum(1, 1, 1, 0, 0, k)"},
        // Calls of many arguments nested in each other's arguments, and in a
        // value call's: each argument list keeps its own values.
        {{}, "k", "1:6", "d = datenum(2024, max(k, 2), min(datenum(0, 0, k, 1, 2, 3), 28), k, -k, datenum(1, 2, k) / 1e5)"},
        {{}, "k", "1:4", "s = datestr(datenum(2024, 1, k, k * 2, 0, 0) + k / 3, 31); y = -(k > 2) + ~k"},
        {{"s = 1"}, "k", "1:3", "s = datestr(k); s = datestr(k + 1, 2)"},
        {{}, "k", "1:3", "s = datestr(k); t = s"},
        {{}, "k", "1:3", "s = datestr(k); s = k"},
        {{}, "k", "[1 2 3 1e300]", "w = datevec(k * 1000); v = k"},
        // Questions about names: each pass asks the workspace.
        {{"x = 1"}, "k", "1:5", "z = exist('x') + exist('sin') * 10 + exist('nothing', 'var') + exist('x', 'builtin')"},
        {{}, "k", "1:3", "z = exist('k')"},
        {{}, "k", "1:3", "z = exist('z')"},
        {{}, "k", "1:3", "z = exist('w') + 1; w = z"},
        {{"x = 2"}, "k", "1:3", "z = exist('x', 'bogus')"},
        {{"x = 2"}, "k", "1:3", "z = exist('x', 'var') * x + k"},
        // fzero of a handle written in place: its body compiled with the
        // loop when the handle reads no name of the loop; passes whose
        // search does not simply converge (no sign change, a body leaving
        // the real numbers) run the general way, warning or error included.
        // The last pass runs the general way: sums carry the others'.
        {{"s = 0"}, "k", "1:5", "r = fzero(@(t) cos(t) - t, [0 1]); s = s + r * k"},
        {{"s = 0"}, "k", "1:5", "r = fzero(@(t) cos(t) - t, [0, 1]) + k; s = s + 2 * fzero(@(t) t^3 - 2*t - 5, [2 3]) * k"},
        {{"s = 0"}, "k", "0.5:0.5:3", "r = fzero(@(t) t^2 - 2, k); s = s + r * k + fzero(@(t) exp(t) - 3, -k, k)"},
        {{"s = 0"}, "k", "1:3", "s = s + k * fzero(@(t) exp(t) - 3, [-1 2]) + fzero(@(x) sin(x), [-1, 1]) + fzero(@(t) t - 4, [4 5])"},
        {{"s = 0"}, "k", "1:3", "r = fzero(@(t) t^2 + 1, [0 1]); q = fzero(@(t) t^2 + 1, k); s = s + k"},
        {{}, "k", "1:3", "r = fzero(@(t) sqrt(t) - 0.5, [-1 1])"},
        {{"s = 0"}, "k", "1:3", "r = fzero(@(t) 1/t, [-1 1]); s = s + k * fzero(@(t) 1/(t - 0.5) + 1, [0.6 3])"},
        {{"a = 3", "t = 5", "s = 0"}, "k", "1:3", "s = s + k * fzero(@(t) exp(t) - a, [-1 2]) + t"},
        {{"a = 3", "s = 0"}, "k", "1:3", "r = fzero(@(t) exp(t) - a, [-1 2]); a = a + 1; s = s + r"},
        {{"s = 0"}, "k", "1:3", "s = s + fzero(@(t) cos(t) - k*t, [0 1])"},
        {{}, "k", "1:3", "r = fzero(@(t) cos(t) - t, [-1 1]); cos = 2"},
        {{"fzero = [1 2 3]"}, "k", "1:3", "r = fzero(@(t) cos(t) - t, [0 1])"},
        {{"cos = [1 2 3]"}, "k", "1:3", "r = fzero(@(t) cos(t) - t, [0 1])"},
        {{"s = 0"}, "k", "1:3",
         "s = s + k * fzero(@(t) cos(t) - t, [0 1 5]) + fzero(@(t) cos(t) - t, [1 -1]) + k * fzero(@(t) t - 0.25, [0.5])"},
        {{}, "k", "1:3", "r = fzero(@(t) cos(t) - t, [0 1], optimset('TolX', 1e-3)); q = fzero(@(a, b) a - b, [0 1])"},
        {{"s = 0"}, "k", "1:3", "r = fzero(@(t) t^2 - 2, [0 2]); [x, fv] = fzero(@(t) t^2 - 2, [0 2]); s = s + r * k"},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.body);
        const Outcome whole = runWhole(c);
        const Outcome steps = runPassByPass(c);
        EXPECT_EQ(whole.last.status, steps.last.status) << whole.last.errorMessage.toStdString();
        EXPECT_EQ(whole.last.errorMessage.toStdString(), steps.last.errorMessage.toStdString());
        EXPECT_EQ(whole.last.valueType, steps.last.valueType);
        EXPECT_EQ(whole.last.value, steps.last.value);
        ASSERT_EQ(whole.variables.keys().join(u' ').toStdString(), steps.variables.keys().join(u' ').toStdString());
        for (const QString& name : whole.variables.keys())
            EXPECT_TRUE(sameVariable(whole.variables.value(name), steps.variables.value(name)));
    }
}

TEST(CompiledLoop, ExactValues)
{
    EXPECT_EQ(scalarOf(runWhole({{"s = 0"}, "i", "1:100000", "s = s + i;"}), "s"), 5000050000.0);
    EXPECT_EQ(scalarOf(runWhole({{"s = 0"}, "i", "1:30", "for j = 1:i, s = s + i * j; end"}), "s"),
              // sum over j <= i of i*j = sum i^2 (i + 1) / 2
              [] { double t = 0; for (int i = 1; i <= 30; ++i) t += i * i * (i + 1) / 2.0; return t; }());
    const Outcome fib = runWhole({{"f = zeros(1, 40)", "f(1) = 1", "f(2) = 1"}, "n", "3:40", "f(n) = f(n-1) + f(n-2);"});
    EXPECT_EQ(fib.variables.value("f").value.toMatrix()(0, 39), 102334155.0);
    EXPECT_EQ(scalarOf(fib, "n"), 40.0);
}

// The remainder by a literal divisor, taken through its reciprocal, against
// exact integer arithmetic: the edges of the narrow and wide integers and a
// sweep of every magnitude.
TEST(CompiledLoop, ModByReciprocalIsExactForWholeNumbers)
{
    const long long kTop = (1LL << 53) - 1;
    const std::vector<long long> divisors = {1, 2, 3, 7, 10, 250000, (1LL << 31) - 1, 1LL << 31, (1LL << 31) + 1,
                                             (1LL << 52) + 1, kTop};
    std::vector<long long> values = {0, 1, 2, (1LL << 31) - 1, 1LL << 31, (1LL << 31) + 1, 1LL << 52,
                                     (1LL << 52) + 1, kTop - 1, kTop};
    for (long long d : divisors)
        for (long long v : {d - 1, d, d + 1, 2 * d - 1, 2 * d, 3 * d + 1, kTop / d * d, kTop / d * d - 1})
            if (v >= 0 && v <= kTop)
                values.push_back(v);
    std::mt19937_64 random(53);
    for (int k = 0; k < 20000; ++k)
        values.push_back(static_cast<long long>(random() >> (11 + k % 52)));
    const size_t positives = values.size();
    for (size_t k = 0; k < positives; ++k)
        values.push_back(-values[k]);
    for (long long d : divisors) {
        for (long long v : values) {
            long long expected = v % d;
            if (expected < 0)
                expected += d;
            double got = -1.0;
            ASSERT_TRUE(LoopStepRunner::modByReciprocal(static_cast<double>(v), static_cast<double>(d),
                                                        1.0 / static_cast<double>(d), &got))
                << v << " " << d;
            ASSERT_EQ(got, static_cast<double>(expected)) << v << " " << d;
            EXPECT_FALSE(std::signbit(got));
        }
    }
    const double inf = std::numeric_limits<double>::infinity();
    double got = 0.0;
    for (double x : {2.5, -0.5, 1e-300, 9007199254740992.0, -9007199254740992.0, 1e300, inf, -inf,
                     std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(LoopStepRunner::modByReciprocal(x, 3.0, 1.0 / 3.0, &got)) << x;
    ASSERT_TRUE(LoopStepRunner::modByReciprocal(-0.0, 3.0, 1.0 / 3.0, &got));
    EXPECT_EQ(got, 0.0);
    EXPECT_FALSE(std::signbit(got));
}

// An error in a later pass reports that pass, and what earlier passes
// stored stays stored, as in the general way.
TEST(CompiledLoop, ErrorInALaterPassNamesItsIteration)
{
    // realsqrt refuses a negative: the fifth pass fails.
    const Outcome o = runWhole({{"s = 0"}, "i", "1:10", "s = s + realsqrt(4 - i);"});
    EXPECT_EQ(o.last.status, 5);
    EXPECT_TRUE(o.last.errorMessage.startsWith(QStringLiteral("Error in for-loop iteration 5: Error in statement 1: ")))
        << o.last.errorMessage.toStdString();
    EXPECT_DOUBLE_EQ(scalarOf(o, "s"), std::sqrt(3.0) + std::sqrt(2.0) + 1.0);
    EXPECT_EQ(scalarOf(o, "i"), 5.0);
    // The failing pass is undone and run again the general way, so an element
    // written before the failing statement of that pass stays written.
    const Outcome partial = runWhole({{"x = zeros(1, 5)"}, "i", "1:5", "x(i) = i; y = realsqrt(2 - i);"});
    EXPECT_TRUE(partial.last.errorMessage.startsWith(
        QStringLiteral("Error in for-loop iteration 3: Error in statement 2: ")))
        << partial.last.errorMessage.toStdString();
    EXPECT_TRUE(matrixNear(partial.variables.value("x").value.toMatrix(), NVRMatrixDouble({{1, 2, 3, 0, 0}})));
    EXPECT_DOUBLE_EQ(scalarOf(partial, "y"), 0.0);
    // A built-in's refusal likewise: realsqrt of a negative is an error.
    const Outcome refused = runWhole({{"s = 0"}, "i", "1:5", "s = s + realsqrt(2 - i) + reallog(3 - i);"});
    EXPECT_EQ(refused.last.status, 5);
    EXPECT_TRUE(refused.last.errorMessage.startsWith(QStringLiteral("Error in for-loop iteration 3: Error in statement 1: ")))
        << refused.last.errorMessage.toStdString();
    // sqrt(1) + log(2) + sqrt(0) + log(1), the two passes before it.
    EXPECT_EQ(scalarOf(refused, "s"), 1.0 + std::log(2.0));
    EXPECT_EQ(scalarOf(refused, "i"), 3.0);
    const Outcome undefined = runWhole({{}, "i", "1:3", "w = missing_thing + i"});
    EXPECT_EQ(undefined.last.status, 1);
    EXPECT_EQ(undefined.last.errorMessage,
              QStringLiteral("Error in for-loop iteration 1: Error in statement 1: Undefined function or variable 'missing_thing'"));
}

TEST(CompiledLoop, InterruptLeavesThePassesDoneSoFar)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ev.evaluate(QStringLiteral("s = 0"));
    QTimer::singleShot(50, [] { NVRExpressionEvaluator::requestInterrupt(); });
    const EvaluationResult r =
        ev.evaluate(QStringLiteral("for i = 1:100000, for j = 1:100000, s = s + 1; end, end"));
    NVRExpressionEvaluator::clearInterrupt();
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.errorMessage.endsWith(NVRExpressionEvaluator::interruptedMessage())) << r.errorMessage.toStdString();
    const double s = store.getVariable("s").value.toDouble(0.0);
    const double i = store.getVariable("i").value.toDouble(0.0);
    const double j = store.getVariable("j").value.toDouble(0.0);
    // Stopped inside an inner loop, or between two of them (on a busy
    // machine even before the first pass).
    if (i == 0.0)
        EXPECT_EQ(s, 0.0);
    else if (j < 100000)
        EXPECT_EQ(s, (i - 1) * 100000 + j) << s << " " << i << " " << j;
    else
        EXPECT_TRUE(s == (i - 1) * 100000 || s == i * 100000) << s << " " << i;
}

// The same with a body calling a built-in, whose passes run compiled too.
TEST(CompiledLoop, InterruptStopsALoopCallingABuiltin)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ev.evaluate(QStringLiteral("s = 0"));
    QTimer::singleShot(50, [] { NVRExpressionEvaluator::requestInterrupt(); });
    const EvaluationResult r =
        ev.evaluate(QStringLiteral("for i = 1:100000, for j = 1:100000, s = s + abs(sin(j)) + 1; end, end"));
    NVRExpressionEvaluator::clearInterrupt();
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.errorMessage.endsWith(NVRExpressionEvaluator::interruptedMessage())) << r.errorMessage.toStdString();
    EXPECT_LT(store.getVariable("i").value.toDouble(0.0), 100000.0);
}

// A body holding a loop word or a raised error is not compiled: those leave
// the pass early, which only the general way does.
TEST(CompiledLoop, LoopWordsAndRaisedErrorsLeaveTheBodyToTheGeneralWay)
{
    EXPECT_NE(LoopCompiler::compile({QStringLiteral("s = s + k")}), nullptr);
    for (const char* word : {"break", "continue", "return", "error('stop')", "warning('careful')"}) {
        EXPECT_EQ(LoopCompiler::compile({QStringLiteral("s = s + k"), QString::fromUtf8(word)}), nullptr) << word;
        EXPECT_EQ(LoopCompiler::compile({QString::fromUtf8(word), QStringLiteral("s = s + k")}), nullptr) << word;
    }
    // The words are no variables either: they are never assigned or read.
    for (const char* text : {"break = 1", "s = continue + 1", "return = 2"})
        EXPECT_EQ(LoopCompiler::compile({QString::fromUtf8(text)}), nullptr) << text;

    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ev.evaluate(QStringLiteral("s = 0"));
    CompiledLoopRunner runner(ev);
    EvaluationResult stop;
    const NVRMatrixDouble values({{1, 2, 3}});
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), QStringLiteral("s = s + k;\nbreak;"), values, 3, &stop), 0);
    EXPECT_EQ(store.getVariable(QStringLiteral("s")).value.toDouble(-1.0), 0.0);
    EXPECT_FALSE(store.hasVariable(QStringLiteral("k")));
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), QStringLiteral("s = s + k;"), values, 3, &stop), 3);
    EXPECT_EQ(store.getVariable(QStringLiteral("s")).value.toDouble(-1.0), 6.0);
}

// Pass k of a range takes the colon operator's element k, bit for bit, as
// the general passes of a typed loop do, from any pass on (a long range is
// handed over in runs), with no row of them made.
TEST(CompiledLoop, RangePassesTakeTheColonElements)
{
    struct Range {
        double start;
        double step;
        double stop;
    };
    for (const Range& r : {Range{0, 0.1, 1}, Range{10, -0.3, 0}, Range{0.1, 0.7, 5}, Range{-1e10, 1.0 / 3, -1e10 + 20},
                           Range{1, 1, 70000}, Range{0, 0.001, 66}}) {
        const long long n = static_cast<long long>(ColonRange::count(r.start, r.step, r.stop));
        std::vector<double> expected(static_cast<size_t>(n));
        for (long long k = 0; k < n; ++k)
            expected[static_cast<size_t>(k)] = ColonRange::element(r.start, r.step, r.stop, k, n);
        for (const long long first : {0LL, 3LL, n > 65536 ? 65536LL : n - 2}) {
            const std::string where = std::to_string(r.start) + ":" + std::to_string(r.step) + ":"
                                      + std::to_string(r.stop) + " from " + std::to_string(first);
            WorkspaceStore store;
            NVRExpressionEvaluator ev(&store);
            ev.evaluate(QStringLiteral("v = zeros(1, %1); c = %2;").arg(n).arg(first));
            CompiledLoopRunner runner(ev);
            EvaluationResult stop;
            CompiledLoopRunner::PassEnd end;
            LoopStepRunner::PassValues range;
            range.range = true;
            range.start = r.start;
            range.step = r.step;
            range.first = static_cast<double>(first);
            range.lastIndex = static_cast<double>(n - 1);
            range.last = expected.back();
            CompiledLoopRunner::Body body;
            body.key = QStringLiteral("c = c + 1; v(c) = k;");
            QString error;
            ASSERT_TRUE(TypedBlockParser::parse(body.key, &body.blocks, &error));
            const int count = static_cast<int>(n - first);
            ASSERT_EQ(runner.runCompiledPasses(QStringLiteral("k"), body, range, count, &stop, &end), count) << where;
            NVRMatrixDouble v;
            ASSERT_TRUE(VariantValues::toMatrix(store.getVariable(QStringLiteral("v")).data, &v)) << where;
            const double* got = std::as_const(v).eigen().data();
            for (long long k = first; k < n; ++k)
                ASSERT_EQ(std::memcmp(&got[k], &expected[static_cast<size_t>(k)], sizeof(double)), 0)
                    << where << ": element " << k + 1 << " " << got[k] << " vs " << expected[static_cast<size_t>(k)];
            const double last = store.getVariable(QStringLiteral("k")).value.toDouble(NAN);
            EXPECT_EQ(std::memcmp(&last, &expected.back(), sizeof(double)), 0) << where;
        }
    }
}

// A while loop whose body and condition are scalar arithmetic runs its passes
// compiled: the comparison of its condition is a logical value like any other.
TEST(CompiledLoop, WhileConditionRunsCompiled)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ev.evaluate(QStringLiteral("n = 0"));
    CompiledLoopRunner runner(ev);
    EvaluationResult stop;
    EXPECT_EQ(runner.runWhilePasses(QStringLiteral("n < 205022"), QStringLiteral("n = n + 1;"), &stop),
              CompiledLoopRunner::WhileEnd::ConditionFailed);
    EXPECT_EQ(store.getVariable(QStringLiteral("n")).value.toDouble(-1.0), 205022.0);
    EXPECT_FALSE(store.hasVariable(QStringLiteral("nvr_while_held_")));
    ev.evaluate(QStringLiteral("k = 0"));
    EXPECT_EQ(runner.runWhilePasses(QStringLiteral("~stopped"), QStringLiteral("k = k + 1; stopped = k >= 7;"), &stop),
              CompiledLoopRunner::WhileEnd::ConditionFailed);
    EXPECT_EQ(store.getVariable(QStringLiteral("k")).value.toDouble(-1.0), 7.0);
    EXPECT_EQ(store.getVariable(QStringLiteral("stopped")).type, BoolType);
    ev.evaluate(QStringLiteral("m = 0"));
    EXPECT_EQ(runner.runWhilePasses(QStringLiteral("sqrt(m) < 300"), QStringLiteral("m = m + 1;"), &stop),
              CompiledLoopRunner::WhileEnd::ConditionFailed);
    EXPECT_EQ(store.getVariable(QStringLiteral("m")).value.toDouble(-1.0), 90000.0);
}

namespace {

// Arguments every function is tried at: the edges of the domains (±1 for
// the inverse functions, 0 and negatives for roots and logarithms), signed
// zeros, the overflow edges of exp and cosh, infinities and NaN.
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const std::vector<double> kOneArguments = {
    -kInf, -1e300, -710.0, -10.0, -2.0, -1.5, -1.0, -0.999999, -0.5, -1e-300, -0.0, 0.0, 1e-300,
    0.25, 0.5, 0.999999, 1.0, 1.5, 2.0, 2.5, 3.141592653589793, 10.0, 700.0, 710.0, 1e300, kInf, kNaN};
const std::vector<double> kTwoArguments = {-kInf, -7.5, -3.0, -1.0, -0.0, 0.0, 0.5, 1.0, 2.0, 3.0, 7.5, 1e300, kInf, kNaN};

// Further arguments of the entries of many numbers and of value entries:
// a date's parts and day numbers in range, at the edges of the calendar's
// reach, and refused (not finite, out of reach); format numbers known and not.
const std::vector<double> kPartBase = {2024, 3, 15, 10, 30, 0, 1, 1};
const std::vector<double> kPartArguments = {-kInf, -1e300, -1e7, -1.0, -0.0, 0.0, 0.5, 2.5, 12.0, 13.0,
                                            31.0, 60.0, 1e7, 1e8 + 2, 1e300, kInf, kNaN};
const std::vector<double> kSerialArguments = {739326.4375, 739326.0, 730486.5, 1.0, 0.5, -1.25, 367.0, 739326.99999999,
                                              739326.0000049, 1e9, -1e9, 1.000001e9, -0.0, kInf, -kInf, kNaN};
const std::vector<double> kSecondArguments = {-kInf, -1.0, -0.0, 0.0, 0.5, 1.0, 2.0, 13.0, 23.0, 29.0, 30.0,
                                              31.0, 3.0, 99.0, 100.0, 1e300, kInf, kNaN};
// Names a question is asked about (a variable, built-ins, a constant, none)
// and the kinds asked for.
const std::vector<const char*> kQuestionNames = {"x1", "sin", "exist", "datestr", "pi", "nothing_here", "X1"};
const std::vector<const char*> kQuestionKinds = {nullptr, "var", "builtin", "file", "dir", "class", "bogus", "Var"};
// Handles for the solvers: roots found, no change of sign, a body leaving
// the real numbers, a pole, and a root reached exactly.
const std::vector<const char*> kSolverHandles = {"@(t) cos(t) - t", "@(t) t^2 - 2", "@(t) t^2 + 1",
                                                 "@(t) sqrt(t) - 0.5", "@(t) 1/t", "@(t) t - 1"};
const std::vector<double> kSolverStarts = {-kInf, -2.0, -0.0, 0.0, 0.5, 1.0, 3.0, 1e300, kInf, kNaN};

QString shownArguments(const std::vector<double>& arguments)
{
    QString shown;
    for (double v : arguments)
        shown += QString::number(v, 'g', 17) + QLatin1Char(' ');
    return shown;
}

// The arguments of a call, x1 to xN.
QString argumentList(size_t count)
{
    QStringList names;
    for (size_t k = 1; k <= count; ++k)
        names << QStringLiteral("x%1").arg(k);
    return names.join(QStringLiteral(", "));
}

class LoopFunctionTable : public ::testing::TestWithParam<std::string> {
protected:
    WorkspaceStore store;
    NVRExpressionEvaluator ev{&store};
    CompiledLoopRunner runner{ev};
    int compiled = 0;

    static void setArguments(WorkspaceStore& into, const std::vector<double>& arguments)
    {
        for (size_t k = 0; k < arguments.size(); ++k)
            into.addVariable(QStringLiteral("x%1").arg(k + 1), DoubleType, NvrValue(arguments[k]), QString());
    }

    // One pass of `y = call` compiled beside `g = call` typed alone: where
    // the general way answers what the entry gives (a real number for a
    // scalar entry, any value for a value entry) the pass runs and leaves
    // the same class, size and bits; where it answers otherwise (complex,
    // an error) the pass does not run.
    void check(const QString& call, const std::vector<double>& arguments, bool valueEntry = false,
               bool solver = false)
    {
        setArguments(store, arguments);
        store.removeVariable(QStringLiteral("y"));
        store.removeVariable(QStringLiteral("g"));
        SCOPED_TRACE((call + QStringLiteral(" at ") + shownArguments(arguments)).toStdString());
        EvaluationResult stop;
        const int ran = runner.runCompiledPasses(QStringLiteral("i"), QStringLiteral("y = %1;").arg(call),
                                                 NVRMatrixDouble({{1}}), 1, &stop);
        const EvaluationResult general = ev.evaluate(QStringLiteral("g = ") + call);
        // A solver's answer with a warning (no root found) is more than the number.
        const bool answered = general.status == Success && (valueEntry || general.valueType == DoubleType)
            && !(solver && !general.errorMessage.isEmpty());
        // A negative base to a fractional power goes to the complex kernel,
        // whose answer for -Inf may have no imaginary part left: the pass
        // declines it with every other negative base, and the general way
        // computes it.
        const bool complexKernel = call.startsWith(QStringLiteral("power")) && arguments[0] == -kInf;
        if (!complexKernel || !answered) {
            EXPECT_EQ(ran == 1, answered) << general.errorMessage.toStdString() << " type " << general.valueType;
        }
        checkLoop(call, arguments);
        if (ran != 1 || !answered)
            return;
        ++compiled;
        WorkspaceVariable mine = store.getVariable(QStringLiteral("y"));
        const WorkspaceVariable theirs = store.getVariable(QStringLiteral("g"));
        mine.name = theirs.name;
        EXPECT_TRUE(sameVariable(mine, theirs));
        EXPECT_EQ(mine.rows, theirs.rows);
        EXPECT_EQ(mine.cols, theirs.cols);
    }

    // The loop of three passes run whole (two compiled, the last the
    // general way's) leaves what the same loops of one pass each leave:
    // status, error text, value and every variable.
    static void checkLoop(const QString& call, const std::vector<double>& arguments)
    {
        const QString body = QStringLiteral("y = %1; t = i;").arg(call);
        WorkspaceStore wholeStore;
        NVRExpressionEvaluator whole(&wholeStore);
        setArguments(wholeStore, arguments);
        const EvaluationResult a = whole.evaluate(QStringLiteral("for i = 1:3\n%1\nend").arg(body));
        WorkspaceStore stepStore;
        NVRExpressionEvaluator steps(&stepStore);
        setArguments(stepStore, arguments);
        EvaluationResult b;
        for (int p = 1; p <= 3; ++p) {
            b = steps.evaluate(QStringLiteral("for i = %1\n%2\nend").arg(p).arg(body));
            if (b.status != Success)
                break;
        }
        EXPECT_EQ(a.status, b.status);
        EXPECT_EQ(a.errorMessage.toStdString(), b.errorMessage.toStdString());
        EXPECT_EQ(a.valueType, b.valueType);
        const QMap<QString, WorkspaceVariable> va = wholeStore.variables();
        const QMap<QString, WorkspaceVariable> vb = stepStore.variables();
        ASSERT_EQ(va.keys().join(u' ').toStdString(), vb.keys().join(u' ').toStdString());
        for (const QString& name : va.keys()) {
            EXPECT_TRUE(sameVariable(va.value(name), vb.value(name)));
            EXPECT_EQ(va.value(name).rows, vb.value(name).rows) << name.toStdString();
            EXPECT_EQ(va.value(name).cols, vb.value(name).cols) << name.toStdString();
        }
    }

    void checkMany(const QString& name, const LoopFunctions::Function& f)
    {
        for (int count = f.manyLeast; count <= f.manyMost; ++count) {
            const QString call = QStringLiteral("%1(%2)").arg(name, argumentList(size_t(count)));
            const std::vector<double> base(kPartBase.begin(), kPartBase.begin() + count);
            check(call, base);
            for (int k = 0; k < count; ++k) {
                for (double v : kPartArguments) {
                    std::vector<double> args = base;
                    args[size_t(k)] = v;
                    check(call, args);
                }
            }
        }
    }

    void checkValue(const QString& name, const LoopFunctions::Function& f)
    {
        std::vector<double> firsts = kSerialArguments;
        firsts.insert(firsts.end(), kOneArguments.begin(), kOneArguments.end());
        for (int count = f.valueLeast; count <= f.valueMost; ++count) {
            const QString call = QStringLiteral("%1(%2)").arg(name, argumentList(size_t(count)));
            for (double a : firsts) {
                if (count == 1) {
                    check(call, {a}, true);
                    continue;
                }
                for (double b : kSecondArguments) {
                    std::vector<double> args(size_t(count), b);
                    args[0] = a;
                    check(call, args, true);
                }
            }
        }
    }

    // fzero(handle, x1) and fzero(handle, x1, x2) for each handle and starts.
    void checkSolve(const QString& name, const LoopFunctions::Function& f)
    {
        for (const char* handle : kSolverHandles) {
            for (int count = f.solveLeast; count <= f.solveMost; ++count) {
                const QString call = QStringLiteral("%1(%2, %3)").arg(name, QLatin1String(handle), argumentList(size_t(count)));
                for (double a : kSolverStarts) {
                    if (count == 1) {
                        check(call, {a}, false, true);
                        continue;
                    }
                    for (double b : kSolverStarts)
                        check(call, {a, b}, false, true);
                }
            }
        }
    }

    // exist('name'[, 'kind']): asked about a variable of the workspace (x1),
    // built-ins, a constant and a name nothing has.
    void checkQuestion(const QString& name, const LoopFunctions::Function& f)
    {
        for (int count = f.queryLeast; count <= f.queryMost && count <= 2; ++count) {
            for (const char* asked : kQuestionNames) {
                for (const char* kind : kQuestionKinds) {
                    if ((count == 2) != (kind != nullptr))
                        continue;
                    QString call = QStringLiteral("%1('%2'").arg(name, QLatin1String(asked));
                    if (kind)
                        call += QStringLiteral(", '%1'").arg(QLatin1String(kind));
                    check(call + QLatin1Char(')'), {2.5}, false);
                }
            }
        }
    }
};

}  // namespace

TEST_P(LoopFunctionTable, GivesTheBuiltinsAnswerBitForBit)
{
    const QString name = QString::fromStdString(GetParam());
    LoopFunctions::Function f;
    ASSERT_TRUE(LoopFunctions::find(name, &f));
    if (f.one) {
        for (double a : kOneArguments)
            check(name + QStringLiteral("(x1)"), {a});
    }
    if (f.two) {
        for (double a : kTwoArguments)
            for (double b : kTwoArguments)
                check(name + QStringLiteral("(x1, x2)"), {a, b});
    }
    if (f.many)
        checkMany(name, f);
    if (f.value)
        checkValue(name, f);
    if (f.query)
        checkQuestion(name, f);
    if (f.solve)
        checkSolve(name, f);
    EXPECT_GT(compiled, 0);
}

INSTANTIATE_TEST_SUITE_P(Names, LoopFunctionTable, ::testing::ValuesIn([] {
                             std::vector<std::string> names;
                             for (const QString& n : LoopFunctions::names())
                                 names.push_back(n.toStdString());
                             return names;
                         }()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The numbers the fixed names stand for in compiled bodies are the general
// evaluator's, bit for bit.
TEST(CompiledLoop, FixedNamesHoldTheEvaluatorsNumbers)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    for (const char* name : {"pi", "e", "Inf", "inf", "NaN", "nan", "eps"}) {
        double mine = 0.0;
        ASSERT_TRUE(LoopBinding::constantValue(QString::fromLatin1(name), &mine)) << name;
        const double theirs = ev.evaluate(QString::fromLatin1(name)).value.toDouble();
        EXPECT_EQ(std::memcmp(&mine, &theirs, sizeof mine), 0) << name;
    }
    double unused = 0.0;
    EXPECT_FALSE(LoopBinding::constantValue(QStringLiteral("E"), &unused));
    EXPECT_FALSE(LoopBinding::constantValue(QStringLiteral("PI"), &unused));
}

// Which bodies with dates and questions about names compile: a value that
// is no scalar may only be given to a name the body never reads; a question
// is about a literal name the body does not assign.
TEST(CompiledLoop, ValueStatementsAndQuestionsCompileOnlyAlone)
{
    for (const char* text : {"d = datenum(2024, 3, 15, 10, 30, 0)", "d = datenum(2024, k, 1) + datenum(k)",
                             "w = datevec(k)", "s = datestr(k)", "s = datestr(k + 0.5, 31); w = datevec(k * 2)",
                             "z = exist('x')", "z = exist('x', 'var') + exist('sin', 'builtin') * k",
                             "z = exist('x2', 'file')"})
        EXPECT_NE(LoopCompiler::compile(QString::fromUtf8(text).split(QStringLiteral("; "))), nullptr) << text;
    for (const char* text : {"y = datestr(k) + 1", "y = datestr(k); z = y + 1", "y = datevec(k); z = y(2)",
                             "y(2) = datestr(k)", "y = 1; y = datestr(k)", "datestr = 1; y = datestr(2)",
                             "y = datestr(k)'", "y = datevec(k, 2)", "y = datestr(k, 2, 3)", "y = datestr()",
                             "y = datenum(1, 2)", "y = datenum(1, 2, 3, 4, 5, 6, 7)", "y = datestr('x')",
                             "y = exist(x)", "y = exist('a b')", "y = exist('')", "y = exist('x', 'var', 'y')",
                             "y = exist('x', k)", "y = exist('y')", "y = exist('x'); x = 1", "y = exist('x'); x(2) = 1",
                             "y = exist('s'); s = datestr(1)", "y = exist('x') + 'a'", "y = exist(\"x\")", "y = exist('it''s')"})
        EXPECT_EQ(LoopCompiler::compile(QString::fromUtf8(text).split(QStringLiteral("; "))), nullptr) << text;
    // A handle's body asks the workspace of its call: the general way's.
    EXPECT_EQ(CompiledHandleBody::of({QStringLiteral("t")}, QStringLiteral("exist('x') + t")), nullptr);
    EXPECT_NE(CompiledHandleBody::of({QStringLiteral("t")}, QStringLiteral("datenum(2024, t, 1)")), nullptr);
    // The loop's own variable is stored before each pass the general way.
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    CompiledLoopRunner runner(ev);
    EvaluationResult stop;
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), QStringLiteral("z = exist('k');"), NVRMatrixDouble({{1, 2}}), 2,
                                       &stop), 0);
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), QStringLiteral("z = exist('x');"), NVRMatrixDouble({{1, 2}}), 2,
                                       &stop), 2);
    EXPECT_EQ(store.getVariable(QStringLiteral("z")).value.toDouble(-1.0), 0.0);
    ev.evaluate(QStringLiteral("x = 3"));
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), QStringLiteral("z = exist('x');"), NVRMatrixDouble({{1, 2}}), 2,
                                       &stop), 2);
    EXPECT_EQ(store.getVariable(QStringLiteral("z")).value.toDouble(-1.0), 1.0);
}

// The question is asked again on every pass: a variable that appears while
// the loop runs (an event of the turn that listens for Ctrl+C) ends a while
// loop waiting for it. Were the first answer kept, only the safety
// interrupt would end it.
TEST(CompiledLoop, QuestionsSeeTheWorkspaceOfEachPass)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ev.evaluate(QStringLiteral("n = 0"));
    QTimer appear;
    appear.setSingleShot(true);
    QObject::connect(&appear, &QTimer::timeout, [&store] { store.addScalarVariable(QStringLiteral("x"), 1.0); });
    appear.start(0);
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] { NVRExpressionEvaluator::requestInterrupt(); });
    safety.start(60000);
    CompiledLoopRunner runner(ev);
    EvaluationResult stop;
    const CompiledLoopRunner::WhileEnd end =
        runner.runWhilePasses(QStringLiteral("exist('x') == 0"), QStringLiteral("n = n + 1;"), &stop);
    NVRExpressionEvaluator::clearInterrupt();
    EXPECT_EQ(end, CompiledLoopRunner::WhileEnd::ConditionFailed);
    EXPECT_GE(store.getVariable(QStringLiteral("n")).value.toDouble(0.0), 1.0);
}

// A value statement in a while loop's body: the last pass's value stays.
TEST(CompiledLoop, WhileBodyGivesValues)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ev.evaluate(QStringLiteral("n = 0"));
    CompiledLoopRunner runner(ev);
    EvaluationResult stop;
    EXPECT_EQ(runner.runWhilePasses(QStringLiteral("n < 3"),
                                    QStringLiteral("n = n + 1; s = datestr(739326.4375 + n); w = datevec(n);"), &stop),
              CompiledLoopRunner::WhileEnd::ConditionFailed);
    EXPECT_EQ(store.getVariable(QStringLiteral("s")).type, ev.evaluate(QStringLiteral("datestr(1)")).valueType);
    // datetime.datetime(2024, 3, 18, 10, 30).strftime('%d-%b-%Y %H:%M:%S')
    EXPECT_EQ(ev.evaluate(QStringLiteral("s")).value.toString(), QStringLiteral("18-Mar-2024 10:30:00"));
    // 3 days after day 0: 3 January of year 0, datevec [0 1 3 0 0 0].
    EXPECT_TRUE(matrixNear(store.getVariable(QStringLiteral("w")).value.toMatrix(), NVRMatrixDouble({{0, 1, 3, 0, 0, 0}})));
}

// Which calls of fzero compile: a handle written in place whose body
// compiles and reads no name of the loop, then real scalars or one row of
// one or two literal numbers.
TEST(CompiledLoop, SolverCallsCompileWithAHandleInPlace)
{
    for (const char* text : {"r = fzero(@(t) cos(t) - t, [0 1])", "r = fzero(@(t) cos(t) - t, [0, 1])",
                             "r = fzero(@(t) cos(t) - t, [ -1  1 ])", "r = fzero(@(t) cos(t) - t, [1, -1])",
                             "r = fzero(@(t) t^2 - 2, [1.5e0])", "r = fzero(@(t) t^2 - 2, k)",
                             "r = fzero(@(t) t^2 - 2, k, 2 * k)", "r = 1 + fzero(@(t) max(t, 1) - a, [0 3])",
                             "r = fzero(@( t ) cos(t)-t,[0 1])"})
        EXPECT_NE(LoopCompiler::compile(QString::fromUtf8(text).split(QStringLiteral("; "))), nullptr) << text;
    for (const char* text : {"r = fzero(@(t) cos(t) - t, [0 -1])", "r = fzero(@(t) cos(t) - t, [0 - 1])",
                             "r = fzero(@(t) cos(t) - t, [0 1 2])", "r = fzero(@(t) cos(t) - t, [])",
                             "r = fzero(@(t) cos(t) - t, [0 1]')", "r = fzero(@(t) cos(t) - t, [0 1] + 1)",
                             "r = fzero(@(t) cos(t) - t, [0;1])", "r = fzero(@(t) cos(t) - t, [0 pi])",
                             "r = fzero(@(t) cos(t) - t, [0 1], 2)", "r = fzero(@(t) cos(t) - t)",
                             "r = fzero(@cos, 1)", "r = fzero(f, 1)", "r = fzero('cos(x) - x', 1)",
                             "r = fzero(@(t) [t t], 1)", "r = fzero(@(t) t', 1)", "r = fzero(@(t) exist('x') + t, 1)",
                             "r = fzero(@(t) fzero(@(s) s - t, [0 2]), 1)", "r = fzero(@(t) t - a, 1); a = 2",
                             "a = 2; r = fzero(@(t) t - a, 1)", "r = fzero(@(t) t - r, 1)", "r = sin(@(t) t)",
                             "r = max([0 1], 2)", "[r, f] = fzero(@(t) t, 1)", "fzero(@(t) t, 1)"})
        EXPECT_EQ(LoopCompiler::compile(QString::fromUtf8(text).split(QStringLiteral("; "))), nullptr) << text;
    // The handle reads names from the store at the loop's start: not the
    // loop variable, which the compiled passes store only at the end.
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    CompiledLoopRunner runner(ev);
    EvaluationResult stop;
    const NVRMatrixDouble passes({{1, 2}});
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), QStringLiteral("r = fzero(@(t) cos(t) - k*t, [0 1]);"), passes,
                                       2, &stop), 0);
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), QStringLiteral("r = fzero(@(t) cos(t) - a*t, [0 1]);"), passes,
                                       2, &stop), 0);
    ev.evaluate(QStringLiteral("a = 1"));
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), QStringLiteral("r = fzero(@(t) cos(t) - a*t, [0 1]);"), passes,
                                       2, &stop), 2);
    // scipy.optimize.brentq(lambda t: math.cos(t) - t, 0, 1, xtol=1e-300, rtol=4*np.finfo(float).eps)
    EXPECT_EQ(store.getVariable(QStringLiteral("r")).value.toDouble(0.0), 0.7390851332151607);
    EXPECT_EQ(store.getVariable(QStringLiteral("r")).type, DoubleType);
    // No sign change: fzero's answer carries a warning, which the general way gives.
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), QStringLiteral("r = fzero(@(t) t^2 + 1, [0 1]);"), passes,
                                       2, &stop), 0);
    CompiledHandleBody::setEnabled(false);
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), QStringLiteral("r = fzero(@(t) cos(t) - a*t, [0 1]);"), passes,
                                       2, &stop), 0);
    CompiledHandleBody::setEnabled(true);
}

// The scalar functions the loops call are the element-wise built-ins'.
TEST(CompiledLoop, CallsTheScalarElementwiseBuiltins)
{
    const QStringList names = LoopFunctions::names();
    for (const char* name : {"sin", "cos", "tan", "asin", "acos", "atan", "atan2", "sinh", "cosh", "tanh", "exp",
                             "log", "log2", "log10", "sqrt", "abs", "floor", "ceil", "round", "fix", "mod", "rem",
                             "sign", "hypot", "max", "min", "power", "realpow", "nthroot"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    // A wrong number of arguments, `end` inside the arguments, a call in a
    // name's other role, or another letter case is the general way's.
    for (const char* text : {"y = sin(k, 2)", "y = mod(k)", "y = round(k, 2)", "y = sin()", "y = mod(k, )",
                             "y = max(k, 2, 3)", "y = x(sin(end))", "sin = k; y = sin(2)", "y = sin(2); sin(1) = k",
                             "y = sin(k)'"})
        EXPECT_EQ(LoopCompiler::compile(QString::fromUtf8(text).split(QStringLiteral("; "))), nullptr) << text;
    EXPECT_NE(LoopCompiler::compile({QStringLiteral("y = sin(k) + mod(k, 3) * max(1, hypot(k, -k))")}), nullptr);
}
