// max and min (values and first positions), sum, mean, prod, all and any
// (NaN left out of sums and products too) over a generated
// table: vectors, columns and matrices below and above the length from
// which a row is read over the cores (2^18), along the default dimension,
// 1 and 2, with ties, NaN first, in the middle and last, slices of NaN
// only, infinities and zeros of both signs as the extreme; against numpy
// under /usr/bin/python3, asked once for the whole table:
// the extreme is np.fmax / np.fmin along the slice, its position the first
// element equal to it (1 for a slice of NaN) and its value that element (a
// zero keeps the sign of the first zero); a sum along contiguous storage is
// the pairwise sum (eight running sums over blocks of up to 128 terms, the
// blocks added in halves) in numpy's doubles, a sum across a matrix's
// columns adds first to last from +0 (the last of np.cumsum after a zero),
// as a sum leaving NaN out and a product (from 1) do along any dimension,
// a mean is the sum over the count, and all and any are np.all(x != 0) and
// np.any of the nonzero elements that are no NaN. The data is made by the
// same integer formula on both sides.
#include "../core/evaluator/EvaluatorTestSupport.h"
#include "tests/support/TestSupport.h"
#include "OracleRunner.h"

#include <QJsonArray>
#include <QJsonObject>

#include <string>
#include <vector>

namespace {

// What the data holds: distinct values, few distinct values (ties), NaN
// at the first, a middle and the last place and scattered, infinities and
// zeros of both signs, every element NaN, or values at most 0 with zeros
// of both signs so that a zero is the largest.
enum class Data { Plain, Ties, Missing, AllNaN, Zeros };

struct ReductionCase {
    std::string call;  // with x for the data, e.g. "max(x, [], 2)"
    long long rows;
    long long cols;
    Data data;
    int outputs;  // 2 for [m, k] = max(...)
    QJsonObject oracle;
};

const char* dataName(Data d)
{
    switch (d) {
    case Data::Plain: return "plain";
    case Data::Ties: return "ties";
    case Data::Missing: return "missing";
    case Data::AllNaN: return "allnan";
    case Data::Zeros: return "zeros";
    }
    return "";
}

std::vector<ReductionCase> makeCases()
{
    const struct {
        long long rows, cols;
    } shapes[] = {{1, 1}, {1, 7}, {7, 1}, {4, 5}, {8, 3}, {1, 100003}, {100003, 1}, {1, 300007}, {300007, 1},
                  {300, 401}, {11, 20001}, {3, 100001}, {2, 300007}};
    std::vector<ReductionCase> cases;
    const auto add = [&](const std::string& call, const auto& s, Data d, QJsonObject oracle, int outputs = 1) {
        oracle.insert("outputs", outputs);
        cases.push_back({call, s.rows, s.cols, d, outputs, OracleRunner::request(oracle, dataName(d), s.rows, s.cols)});
    };
    for (const auto& s : shapes) {
        for (Data d : {Data::Plain, Data::Ties, Data::Missing, Data::AllNaN, Data::Zeros}) {
            for (const char* name : {"max", "min"}) {
                const std::string f(name);
                add(f + "(x)", s, d, {{"f", name}});
                add(f + "(x)", s, d, {{"f", name}}, 2);
                add(f + "(x, [], 1)", s, d, {{"f", name}, {"dim", 1}}, 2);
                add(f + "(x, [], 2)", s, d, {{"f", name}, {"dim", 2}});
                add(f + "(x, [], 2)", s, d, {{"f", name}, {"dim", 2}}, 2);
                add(f + "(x, [], 'omitnan')", s, d, {{"f", name}});
            }
            for (const char* name : {"sum", "mean", "prod", "all", "any"}) {
                const std::string f(name);
                add(f + "(x)", s, d, {{"f", name}});
                add(f + "(x, 1)", s, d, {{"f", name}, {"dim", 1}});
                add(f + "(x, 2)", s, d, {{"f", name}, {"dim", 2}});
            }
            for (const char* name : {"sum", "prod"}) {
                const std::string f(name);
                add(f + "(x, 'omitnan')", s, d, {{"f", name}, {"omit", true}});
                add(f + "(x, 2, 'omitnan')", s, d, {{"f", name}, {"dim", 2}, {"omit", true}});
            }
        }
    }
    return cases;
}

const std::vector<ReductionCase>& cases()
{
    static const std::vector<ReductionCase> list = makeCases();
    return list;
}

// Answers come back as the hex of their little-endian bytes (every bit,
// NaN and -0 included), large ones as a digest of those bytes with every
// NaN made one value.
const char* const kOracle = R"(
def made(c):
    return remembered((c['data'], c['rows'], c['cols']), lambda: making(c))

def making(c):
    n = c['rows'] * c['cols']
    k = np.arange(n, dtype=float)
    p = 5.0 if c['data'] == 'ties' else 10007.0
    v = np.mod(k * 7919.0, p) / p - 0.5
    if c['data'] == 'missing':
        v[np.mod(k, 19) == 4] = 0.0
        v[np.mod(k, 17) == 3] = -0.0
        v[np.mod(k, 23) == 7] = np.inf
        v[np.mod(k, 29) == 11] = -np.inf
        v[np.mod(k, 13) == 5] = np.nan
        v[0] = np.nan
        v[n // 2] = np.nan
        v[n - 1] = np.nan
    if c['data'] == 'allnan':
        v = 0.0 * k + np.nan
    if c['data'] == 'zeros':
        v = -np.abs(v) - 1.0
        v[np.mod(k, 5) == 2] = -0.0
        v[np.mod(k, 7) == 3] = 0.0
        v[np.mod(k, 11) == 6] = np.nan
    return v.reshape((c['rows'], c['cols']), order='F')

def default_axis(x):
    return 0 if x.shape[0] != 1 else (1 if x.shape[1] != 1 else 0)

# The first element equal to the fmax / fmin of its slice, and its place.
def extreme(x, axis, largest):
    best = (np.fmax if largest else np.fmin).reduce(x, axis=axis, keepdims=True)
    equal = x == best
    at = np.where(equal.any(axis=axis, keepdims=True), equal.argmax(axis=axis, keepdims=True), 0)
    return [np.take_along_axis(x, at, axis=axis), at + 1.0]

# First to last from +0 (np.cumsum after a zero), or products from 1.
def in_turn(x, axis, product=False):
    shape = list(x.shape)
    shape[axis] = 1
    start = np.ones(shape) if product else np.zeros(shape)
    walk = np.cumprod if product else np.cumsum
    return np.take(walk(np.concatenate([start, x], axis=axis), axis=axis), [-1], axis=axis)

# Eight running sums over blocks of up to 128 terms, the blocks added in
# halves of whole groups of eight.
def pairwise(a):
    n = len(a)
    if n < 8:
        return float(in_turn(a.reshape(1, -1), 1)[0, 0])
    if n <= 128:
        m = n - n % 8
        r = np.cumsum(a[:m].reshape(-1, 8), axis=0)[-1]
        s = ((r[0] + r[1]) + (r[2] + r[3])) + ((r[4] + r[5]) + (r[6] + r[7]))
        for v in a[m:]:
            s = s + v
        return float(s)
    half = n // 2
    half -= half % 8
    return pairwise(a[:half]) + pairwise(a[half:])

# Pairwise along stored slices; first to last across a matrix's columns
# and along slices too short for a group of eight.
totals = {}
def total(x, axis):
    key = (id(x), axis)
    if key not in totals:
        totals[key] = totalling(x, axis)
    return totals[key]

def totalling(x, axis):
    if (axis == 1 and x.shape[0] > 1) or x.shape[axis] < 8:
        return in_turn(x, axis)
    t = x if axis == 0 else x.T
    s = np.array([pairwise(np.ascontiguousarray(t[:, j])) for j in range(t.shape[1])]).reshape(1, -1)
    return s if axis == 0 else s.T

def solve(c):
    x = made(c)
    f = c['f']
    axis = c['dim'] - 1 if 'dim' in c else default_axis(x)
    with np.errstate(all='ignore'):
        if f in ('max', 'min'):
            r = extreme(x, axis, f == 'max')
        elif f == 'sum' and c.get('omit'):
            r = [in_turn(np.where(np.isnan(x), 0.0, x), axis)]
        elif f == 'sum':
            r = [total(x, axis)]
        elif f == 'mean':
            r = [total(x, axis) / x.shape[axis]]
        elif f == 'prod':
            r = [in_turn(np.where(np.isnan(x), 1.0, x) if c.get('omit') else x, axis, True)]
        elif f == 'all':
            r = [np.all(x != 0, axis=axis, keepdims=True)]
        else:
            r = [np.any((x != 0) & ~np.isnan(x), axis=axis, keepdims=True)]
    return [answered(a) for a in r[:c['outputs']]]
)";

const OracleRunner& oracle()
{
    static const OracleRunner runner(kOracle, cases());
    return runner;
}

// The same formula in the language.
QString dataStatement(const ReductionCase& c)
{
    const long long n = c.rows * c.cols;
    QString s = QStringLiteral("k = 0:%1; v = mod(k * 7919, %2) / %2 - 0.5; ")
                    .arg(n - 1)
                    .arg(c.data == Data::Ties ? 5 : 10007);
    if (c.data == Data::Missing)
        s += QStringLiteral("v(mod(k, 19) == 4) = 0; v(mod(k, 17) == 3) = -1/Inf; v(mod(k, 23) == 7) = Inf; "
                            "v(mod(k, 29) == 11) = -Inf; v(mod(k, 13) == 5) = NaN; v(1) = NaN; v(floor(%1 / 2) + 1) = NaN; "
                            "v(end) = NaN; ")
                 .arg(n);
    if (c.data == Data::AllNaN)
        s += QStringLiteral("v = 0 * k + NaN; ");
    if (c.data == Data::Zeros)
        s += QStringLiteral("v = -abs(v) - 1; v(mod(k, 5) == 2) = -1/Inf; v(mod(k, 7) == 3) = 0; v(mod(k, 11) == 6) = NaN; ");
    return s + QStringLiteral("x = reshape(v, %1, %2);").arg(c.rows).arg(c.cols);
}

class ReductionOracle : public EvaluatorFixture, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ReductionOracle, MatchesNumpy)
{
    const ReductionCase& c = cases()[GetParam()];
    QJsonArray answers;
    ASSERT_TRUE(oracle().answersTo(GetParam(), &answers));
    ASSERT_EQ(answers.size(), c.outputs);
    const QString call = QString::fromStdString(c.call);
    const QString typed = c.outputs == 2 ? QStringLiteral("[r1, r2] = %1;").arg(call) : QStringLiteral("r1 = %1;").arg(call);
    OracleRunner::expectOutputs([this](const QString& line) { return run(line); }, {dataStatement(c)}, typed, answers,
                                c.outputs);
}

std::string caseName(const ::testing::TestParamInfo<std::size_t>& info)
{
    const ReductionCase& c = cases()[info.param];
    const std::string name =
        std::to_string(info.param) + "_" + (c.outputs == 2 ? "two_" : "") + OracleRunner::callName(c.call, "_");
    return name + "_" + std::to_string(c.rows) + "x" + std::to_string(c.cols) + "_" + dataName(c.data);
}

INSTANTIATE_TEST_SUITE_P(Table, ReductionOracle, ::testing::Range<std::size_t>(0, cases().size()), caseName);

}  // namespace
