// unique (sorted and stable, with its index outputs), intersect, union,
// setdiff, setxor and ismember over a generated table (scalars, rows,
// columns, matrices, empty shapes, lengths on both sides of the one from
// which a long input is ordered by digits; data with few ties, many ties,
// NaN, +0, -0 and infinities, zeros of both signs, one value throughout)
// against numpy under /usr/bin/python3, asked once for the whole table:
// np.unique(return_index=True, return_inverse=True, equal_nan=False) of the
// column-major elements (each NaN its own value, the first of equal values
// kept, -0 and +0 being equal), np.intersect1d(return_indices=True) of
// those, the same np.unique of both operands joined for union, np.isin for
// setdiff, setxor and ismember. The data is made by the same integer
// formula on both sides. The long route is also checked element by element
// against the comparison sort it replaced.
#include "tests/support/TestSupport.h"
#include "OracleDigest.h"
#include "OracleRunner.h"
#include "BuiltinCaseTables.h"

#include "builtins/sets/SetOrder.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace setoracle {

// Few ties, five values, NaN with both zeros (-0 met first) and both
// infinities, zeros only (+0 met first), one value, one value with NaN.
enum class Data { Plain, Ties, Missing, Zeros, Equal, Flat };

const char* dataName(Data d)
{
    switch (d) {
    case Data::Plain: return "plain";
    case Data::Ties: return "ties";
    case Data::Missing: return "missing";
    case Data::Zeros: return "zeros";
    case Data::Equal: return "equal";
    case Data::Flat: return "flat";
    }
    return "";
}

struct Shape {
    long long rows, cols;
};

struct SetCase {
    std::string call;  // of x, and of y when it takes two
    Shape x;
    Shape y;
    Data data;
    int outputs;
    QJsonObject oracle;
};

void PrintTo(const SetCase& c, std::ostream* os)
{
    *os << c.call << " of " << c.x.rows << "x" << c.x.cols << " " << dataName(c.data);
}

std::vector<SetCase> makeCases()
{
    // 4096 elements on are ordered by digits (RadixSort::kFrom).
    const Shape shapes[] = {{1, 1}, {1, 7}, {7, 1}, {4, 5}, {0, 3}, {3, 0}, {1, 0}, {1, 4095},
                            {1, 4096}, {5000, 1}, {64, 80}, {1, 100003}};
    const struct {
        const char* call;
        int outputs;
        bool pair;
    } calls[] = {{"unique(x)", 1, false},         {"unique(x)", 3, false},       {"unique(x, 'stable')", 3, false},
                 {"intersect(x, y)", 1, true},    {"intersect(x, y)", 3, true},  {"union(x, y)", 3, true},
                 {"setdiff(x, y)", 2, true},      {"setxor(x, y)", 3, true},     {"ismember(x, y)", 2, true}};
    std::vector<SetCase> cases;
    for (const Shape& s : shapes) {
        const bool empty = s.rows * s.cols == 0;
        for (Data d : {Data::Plain, Data::Ties, Data::Missing, Data::Zeros, Data::Equal, Data::Flat}) {
            if (empty && d != Data::Plain)
                continue;
            for (const auto& c : calls) {
                // y as x is, and turned (a row against a column).
                std::vector<Shape> ys{s};
                if (c.pair && s.rows != s.cols)
                    ys.push_back({s.cols, s.rows});
                for (const Shape& y : ys) {
                    const QString call = QString::fromLatin1(c.call);
                    const QJsonObject o{{"f", call.section(QLatin1Char('('), 0, 0)},
                                        {"stable", call.contains(QLatin1String("stable"))},
                                        {"yrows", y.rows},
                                        {"ycols", y.cols}};
                    cases.push_back({c.call, s, y, d, c.outputs, OracleRunner::request(o, dataName(d), s.rows, s.cols)});
                }
            }
        }
    }
    return cases;
}

const std::vector<SetCase>& cases()
{
    static const std::vector<SetCase> list = makeCases();
    return list;
}

// Answers come back as the hex of their little-endian bytes, or for a long
// one the digest of those bytes with every NaN made one NaN.
const char* const kOracle = R"(
def made(data, rows, cols, alt):
    return remembered((data, rows, cols, alt), lambda: making(data, rows, cols, alt))

# y is made as x with another multiplier and offset, its special values one
# place earlier.
def making(data, rows, cols, alt):
    n = rows * cols
    k = np.arange(n, dtype=float)
    s = k + 1 if alt else k
    p = 5.0 if data == 'ties' else 10007.0
    v = np.mod(k * (7927.0 if alt else 7919.0) + (11.0 if alt else 0.0), p) / p - 0.5
    if data == 'missing':
        v[np.mod(s, 19) == 4] = 0.0
        v[np.mod(s, 17) == 3] = -0.0
        v[np.mod(s, 23) == 7] = np.inf
        v[np.mod(s, 29) == 11] = -np.inf
        v[np.mod(s, 13) == 5] = np.nan
    if data == 'zeros':
        v = 0.0 * k
        v[np.mod(s, 3) == 1] = -0.0
    if data in ('equal', 'flat'):
        v = 0.0 * k + 0.25
    if data == 'flat':
        v[np.mod(s, 13) == 5] = np.nan
    return v.reshape((rows, cols), order='F')

def uniq(a):
    return np.unique(a, return_index=True, return_inverse=True, equal_nan=False)

def shaped(values, row):
    values = np.asarray(values, dtype=float)
    return values.reshape(1, -1) if row else values.reshape(-1, 1)

def column(positions):
    return shaped(np.asarray(positions, dtype=float) + 1.0, False)

def unique_of(x, stable):
    a = x.ravel(order='F')
    u, ia, ic = uniq(a)
    if stable:
        order = np.argsort(ia, kind='stable')
        rank = np.empty(len(order), dtype=np.intp)
        rank[order] = np.arange(len(order))
        u, ia, ic = u[order], ia[order], rank[ic]
    c = x if a.size == 0 else shaped(u, x.shape[0] == 1)
    return [c, column(ia), column(ic)]

def intersect_of(x, y):
    ua, ia, _ = uniq(x.ravel(order='F'))
    ub, ib, _ = uniq(y.ravel(order='F'))
    c, ka, kb = np.intersect1d(ua, ub, assume_unique=True, return_indices=True)
    return [shaped(c, x.shape[0] == 1 and y.shape[0] == 1), column(ia[ka]), column(ib[kb])]

def union_of(x, y):
    a = x.ravel(order='F')
    u, first, _ = uniq(np.concatenate([a, y.ravel(order='F')]))
    fromA = first < a.size
    return [shaped(u, x.shape[0] == 1 and y.shape[0] == 1), column(first[fromA]), column(first[~fromA] - a.size)]

def setdiff_of(x, y):
    ua, ia, _ = uniq(x.ravel(order='F'))
    keep = ~np.isin(ua, y.ravel(order='F'))
    return [shaped(ua[keep], x.shape[0] == 1), column(ia[keep])]

def setxor_of(x, y):
    ua, ia, _ = uniq(x.ravel(order='F'))
    ub, ib, _ = uniq(y.ravel(order='F'))
    onlyA = ~np.isin(ua, ub)
    onlyB = ~np.isin(ub, ua)
    c = np.sort(np.concatenate([ua[onlyA], ub[onlyB]]), kind='stable')
    return [shaped(c, x.shape[0] == 1 and y.shape[0] == 1), column(ia[onlyA]), column(ib[onlyB])]

def ismember_of(x, y):
    ub, ib = np.unique(y.ravel(order='F'), return_index=True)
    numbers = ~np.isnan(ub)
    ub, ib = ub[numbers], ib[numbers]
    at = np.clip(np.searchsorted(ub, x), 0, max(len(ub) - 1, 0))
    found = (np.take(ub, at) == x) if len(ub) else np.zeros(x.shape, dtype=bool)
    loc = np.where(found, np.take(ib, at) + 1.0 if len(ub) else 0.0, 0.0)
    return [found.astype(float), loc]

def solve(c):
    x = made(c['data'], c['rows'], c['cols'], False)
    y = made(c['data'], c['yrows'], c['ycols'], True)
    f = c['f']
    if f == 'unique':
        r = unique_of(x, c['stable'])
    elif f == 'intersect':
        r = intersect_of(x, y)
    elif f == 'union':
        r = union_of(x, y)
    elif f == 'setdiff':
        r = setdiff_of(x, y)
    elif f == 'setxor':
        r = setxor_of(x, y)
    else:
        r = ismember_of(x, y)
    return [answered(a) for a in r]
)";

const OracleRunner& oracle()
{
    static const OracleRunner runner(kOracle, cases());
    return runner;
}

// The same formula in the language; an empty shape is made directly (the
// formula needs a position).
QString made(const QString& name, const Shape& s, Data d, bool alt)
{
    if (s.rows * s.cols == 0)
        return QStringLiteral("%1 = zeros(%2, %3);").arg(name).arg(s.rows).arg(s.cols);
    QString t = QStringLiteral("k = 0:%1; s = k + %2; v = mod(k * %3 + %4, %5) / %5 - 0.5; ")
                    .arg(s.rows * s.cols - 1)
                    .arg(alt ? 1 : 0)
                    .arg(alt ? 7927 : 7919)
                    .arg(alt ? 11 : 0)
                    .arg(d == Data::Ties ? 5 : 10007);
    if (d == Data::Missing)
        t += QStringLiteral("v(mod(s, 19) == 4) = 0; v(mod(s, 17) == 3) = -1/Inf; v(mod(s, 23) == 7) = Inf; "
                            "v(mod(s, 29) == 11) = -Inf; v(mod(s, 13) == 5) = NaN; ");
    if (d == Data::Zeros)
        t += QStringLiteral("v = 0 * k; v(mod(s, 3) == 1) = -1/Inf; ");
    if (d == Data::Equal || d == Data::Flat)
        t += QStringLiteral("v = 0 * k + 0.25; ");
    if (d == Data::Flat)
        t += QStringLiteral("v(mod(s, 13) == 5) = NaN; ");
    return t + QStringLiteral("%1 = reshape(v, %2, %3);").arg(name).arg(s.rows).arg(s.cols);
}

class SetFunctionsOracle : public EvaluatorFixture, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(SetFunctionsOracle, MatchesNumpy)
{
    const SetCase& c = cases()[GetParam()];
    QJsonArray answers;
    ASSERT_TRUE(oracle().answersTo(GetParam(), &answers));
    // numpy answers every output; the call asks for the first few.
    ASSERT_GE(answers.size(), c.outputs);
    QStringList names;
    for (int k = 1; k <= c.outputs; ++k)
        names << QStringLiteral("r%1").arg(k);
    const QString typed = QStringLiteral("[%1] = %2;").arg(names.join(QStringLiteral(", ")), QString::fromStdString(c.call));
    OracleRunner::expectOutputs([this](const QString& line) { return run(line); },
                                {made(QStringLiteral("x"), c.x, c.data, false), made(QStringLiteral("y"), c.y, c.data, true)},
                                typed, answers, c.outputs);
}

std::string caseName(const ::testing::TestParamInfo<std::size_t>& info)
{
    const SetCase& c = cases()[info.param];
    std::string name = std::to_string(info.param) + "_" + OracleRunner::callName(c.call, "");
    name += "_" + std::to_string(c.outputs) + "out_" + std::to_string(c.x.rows) + "x" + std::to_string(c.x.cols);
    if (c.call.find('y') != std::string::npos)
        name += "_y" + std::to_string(c.y.rows) + "x" + std::to_string(c.y.cols);
    return name + "_" + dataName(c.data);
}

INSTANTIATE_TEST_SUITE_P(Table, SetFunctionsOracle, ::testing::Range<std::size_t>(0, cases().size()), caseName);

// A text stays a text on the long route too: its characters ordered by
// code (sorted(set(t)) in Python), or as they first appear.
struct TextCase {
    const char* call;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.call; }

class LongTextSets : public EvaluatorFixture, public ::testing::WithParamInterface<TextCase> {};

TEST_P(LongTextSets, GiveText)
{
    ASSERT_EQ(run(QStringLiteral("t = repmat('hello world', 1, 1000);")).status, Success);
    const EvaluationResult r = run(QString::fromUtf8(GetParam().call));
    ASSERT_EQ(r.status, Success) << GetParam().call << ": " << r.errorMessage.toStdString();
    ASSERT_EQ(r.value.metaType().id(), QMetaType::QString) << GetParam().call;
    EXPECT_EQ(r.value.toString(), QString::fromUtf8(GetParam().expected)) << GetParam().call;
}

INSTANTIATE_TEST_SUITE_P(Table, LongTextSets,
                         ::testing::Values(TextCase{"unique(t)", " dehlorw"}, TextCase{"unique(t, 'stable')", "helo wrd"},
                                           TextCase{"intersect(t, repmat('wol', 1, 2000))", "low"},
                                           TextCase{"union(t, repmat('abc', 1, 2000))", " abcdehlorw"},
                                           TextCase{"setdiff(t, 'lo')", " dehrw"},
                                           TextCase{"setxor(t, repmat('low!', 1, 2000))", " !dehr"}),
                         [](const ::testing::TestParamInfo<TextCase>& info) {
                             return std::to_string(info.index) + "_" + QString::fromUtf8(info.param.call).section(QLatin1Char('('), 0, 0).toStdString()
                                    + (QString::fromUtf8(info.param.call).contains(QLatin1String("stable")) ? "_stable" : "");
                         });

// The first positions of a long text's characters: np.unique(list(t), return_index=True).
class LongTextPositions : public EvaluatorFixture {};

TEST_F(LongTextPositions, AreThoseOfFirstAppearance)
{
    ASSERT_EQ(run(QStringLiteral("t = repmat('hello world', 1, 1000); [c, ia, ic] = unique(t);")).status, Success);
    const NVRMatrixDouble ia = oracledigest::valueOf(run(QStringLiteral("ia")));
    const NVRMatrixDouble ic = oracledigest::valueOf(run(QStringLiteral("ic")));
    ASSERT_EQ(ia.rows(), 8);
    const double want[] = {6, 11, 2, 1, 3, 5, 9, 7};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(ia.eigen()(k), want[k]) << k;
    ASSERT_EQ(ic.rows(), 11000);
    EXPECT_EQ(ic.eigen()(10999), 2.0);  // 'd'
}

// Long random inputs through SetOrder against the comparison sort the set
// functions took before (stable by position under SetOrder::less), to the
// bit: values, positions and the distinct values alone.
struct LongCase {
    const char* name;
    long long n;
    int kind;  // 0 spread, 1 rounded to 1000 values, 2 with NaN, both zeros and infinities, 3 one value, 4 wide exponents
};

void PrintTo(const LongCase& c, std::ostream* os) { *os << c.name; }

NVRMatrixDouble randomInput(const LongCase& c)
{
    std::mt19937_64 g(std::uint64_t(c.n) * 31 + std::uint64_t(c.kind));
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    NVRMatrixDouble m(1, int(c.n));
    double* x = m.eigen().data();
    const double specials[] = {std::numeric_limits<double>::quiet_NaN(), 0.0, -0.0,
                               std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (long long k = 0; k < c.n; ++k) {
        const double r = u(g);
        switch (c.kind) {
        case 0: x[k] = r; break;
        case 1: x[k] = std::round(r * 500); break;
        case 2: x[k] = (g() % 7 < 5) ? specials[g() % 5] : std::round(r * 50); break;
        case 3: x[k] = 0.25; break;
        default: x[k] = std::ldexp(r, int(g() % 2001) - 1000); break;
        }
    }
    return m;
}

std::vector<SetOrder::Entry> comparisonSorted(const NVRMatrixDouble& m)
{
    std::vector<SetOrder::Entry> out;
    for (Eigen::Index k = 0; k < m.eigen().size(); ++k)
        out.push_back({m.eigen()(k), static_cast<long long>(k) + 1});
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return SetOrder::less(a.value, b.value); });
    return out;
}

::testing::AssertionResult sameEntries(const std::vector<SetOrder::Entry>& got, const std::vector<SetOrder::Entry>& want)
{
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << got.size() << " entries, expected " << want.size();
    for (std::size_t k = 0; k < got.size(); ++k) {
        std::uint64_t a = 0, b = 0;
        std::memcpy(&a, &got[k].value, sizeof a);
        std::memcpy(&b, &want[k].value, sizeof b);
        if (a != b || got[k].position != want[k].position)
            return ::testing::AssertionFailure() << "entry " << k << ": " << got[k].value << " at " << got[k].position
                                                 << ", expected " << want[k].value << " at " << want[k].position;
    }
    return ::testing::AssertionSuccess();
}

class LongSetOrder : public ::testing::TestWithParam<LongCase> {};

TEST_P(LongSetOrder, MatchesTheComparisonSort)
{
    const NVRMatrixDouble m = randomInput(GetParam());
    const std::vector<SetOrder::Entry> sorted = comparisonSorted(m);
    const std::vector<SetOrder::Entry> distinct = SetOrder::distinct(sorted);
    EXPECT_TRUE(sameEntries(SetOrder::sortedEntries(m), sorted));
    EXPECT_TRUE(sameEntries(SetOrder::distinctEntries(m), distinct));
    std::vector<SetOrder::Entry> values;
    for (double v : SetOrder::distinctValues(m))
        values.push_back({v, 0});
    std::vector<SetOrder::Entry> wantValues = distinct;
    for (SetOrder::Entry& e : wantValues)
        e.position = 0;
    EXPECT_TRUE(sameEntries(values, wantValues));
}

INSTANTIATE_TEST_SUITE_P(Random, LongSetOrder,
                         ::testing::Values(LongCase{"spread_4096", 4096, 0}, LongCase{"rounded_4096", 4096, 1},
                                           LongCase{"special_4097", 4097, 2}, LongCase{"spread_300007", 300007, 0},
                                           LongCase{"rounded_300007", 300007, 1}, LongCase{"special_300007", 300007, 2},
                                           LongCase{"equal_300007", 300007, 3}, LongCase{"wide_300007", 300007, 4},
                                           LongCase{"rounded_1e6", 1000000, 1}),
                         [](const ::testing::TestParamInfo<LongCase>& info) { return std::string(info.param.name); });

}  // namespace setoracle
