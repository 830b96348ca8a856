// cumsum, cumprod, cummax, cummin, sort (values and positions), median,
// quantile and movmedian over a generated table (rows, columns, matrices, empty shapes,
// data with ties, NaN, infinities and -0; the default dimension, 1, 2 and beyond)
// against numpy under /usr/bin/python3, asked once for the whole table:
// np.cumsum / np.cumprod (one addition or product after the other, so equal
// to the last bit), np.fmax.accumulate / np.fmin.accumulate, the values and
// positions of a stable argsort (NaN last; descending puts NaN first and
// keeps equal values in their order), np.median and np.quantile with
// method='hazen' (NaN left out) along the same axis with keepdims, and
// np.nanmedian over sliding windows cut at the ends.
// The data is made by the same integer formula on both sides.
#include "tests/support/TestSupport.h"
#include "OracleRunner.h"
#include "BuiltinCaseTables.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <string>
#include <vector>

namespace {

// What the data holds: values with few ties, many ties, NaN, +0, -0 and
// infinities among them, the same without infinities (numpy interpolates
// NaN between two equal ones), values near 1 (whose running product
// stays finite), values from 2^-1020 to 2^1019 of both signs, or one
// value with NaN among it.
enum class Data { Plain, Ties, Missing, Gaps, NearOne, Wide, Flat };

struct OrderCase {
    std::string call;  // with x for the data, e.g. "cumsum(x, 2)"
    long long rows;
    long long cols;
    Data data;
    int outputs;       // 2 for [v, k] = sort(...)
    QJsonObject oracle;
};


const char* dataName(Data d)
{
    switch (d) {
    case Data::Plain: return "plain";
    case Data::Ties: return "ties";
    case Data::Missing: return "missing";
    case Data::Gaps: return "gaps";
    case Data::NearOne: return "nearone";
    case Data::Wide: return "wide";
    case Data::Flat: return "flat";
    }
    return "";
}

std::vector<OrderCase> makeCases()
{
    const struct {
        long long rows, cols;
    } shapes[] = {{1, 1}, {1, 7}, {7, 1}, {4, 5}, {0, 3}, {3, 0}, {1, 0}, {1, 100003}, {100003, 1}, {300, 401}, {3, 5001}};
    std::vector<OrderCase> cases;
    const auto add = [&](const std::string& call, const auto& s, Data d, QJsonObject oracle, int outputs = 1) {
        cases.push_back({call, s.rows, s.cols, d, outputs, OracleRunner::request(oracle, dataName(d), s.rows, s.cols)});
    };
    for (const auto& s : shapes) {
        const bool empty = s.rows * s.cols == 0;
        for (Data d : {Data::Plain, Data::Ties, Data::Missing}) {
            for (const char* name : {"cumsum", "cummax", "cummin"}) {
                add(std::string(name) + "(x)", s, d, {{"f", name}});
                add(std::string(name) + "(x, 1)", s, d, {{"f", name}, {"dim", 1}});
                add(std::string(name) + "(x, 2)", s, d, {{"f", name}, {"dim", 2}});
            }
            add("cumsum(x, 3)", s, d, {{"f", "same"}});
            add("cumsum(x, 'omitnan')", s, d, {{"f", "nancumsum"}});
            add("sort(x)", s, d, {{"f", "sort"}}, 2);
            add("sort(x, 1)", s, d, {{"f", "sort"}, {"dim", 1}}, 2);
            add("sort(x, 2)", s, d, {{"f", "sort"}, {"dim", 2}}, 2);
            add("sort(x, 'descend')", s, d, {{"f", "sort"}, {"descend", true}}, 2);
            add("sort(x, 2, 'descend')", s, d, {{"f", "sort"}, {"dim", 2}, {"descend", true}}, 2);
            if (empty)
                continue;
            add("median(x)", s, d, {{"f", "median"}});
            add("median(x, 1)", s, d, {{"f", "median"}, {"dim", 1}});
            add("median(x, 2)", s, d, {{"f", "median"}, {"dim", 2}});
            add("median(x, 'omitnan')", s, d, {{"f", "nanmedian"}});
            add("movmedian(x, 5)", s, d, {{"f", "movmedian"}, {"back", 2}, {"ahead", 2}});
            add("movmedian(x, 4, 2)", s, d, {{"f", "movmedian"}, {"back", 2}, {"ahead", 1}, {"dim", 2}});
            add("movmedian(x, [3 0], 'omitnan')", s, d, {{"f", "movmedian"}, {"back", 3}, {"ahead", 0}, {"omit", true}});
            const Data q = d == Data::Missing ? Data::Gaps : d;
            add("quantile(x, 0.3)", s, q, {{"f", "quantile"}, {"p", QJsonArray{0.3}}});
            add("quantile(x, [0 0.25 0.5 0.999 1])", s, q, {{"f", "quantile"}, {"p", QJsonArray{0, 0.25, 0.5, 0.999, 1}}});
            add("quantile(x, 0.7, 2)", s, q, {{"f", "quantile"}, {"p", QJsonArray{0.7}}, {"dim", 2}});
        }
        for (Data d : {Data::Wide, Data::Flat}) {
            add("sort(x)", s, d, {{"f", "sort"}}, 2);
            add("sort(x, 2, 'descend')", s, d, {{"f", "sort"}, {"dim", 2}, {"descend", true}}, 2);
            if (!empty)
                add("median(x, 'omitnan')", s, d, {{"f", "nanmedian"}});
        }
        for (const char* args : {"", ", 1", ", 2"})
            add(std::string("cumprod(x") + args + ")", s, Data::NearOne,
                *args ? QJsonObject{{"f", "cumprod"}, {"dim", args[2] - '0'}} : QJsonObject{{"f", "cumprod"}});
    }
    return cases;
}

const std::vector<OrderCase>& cases()
{
    static const std::vector<OrderCase> list = makeCases();
    return list;
}

// Answers come back as the hex of their little-endian bytes: every bit,
// NaN and -0 included.
const char* const kOracle = R"(
def made(c):
    return remembered((c['data'], c['rows'], c['cols']), lambda: making(c))

def making(c):
    n = c['rows'] * c['cols']
    k = np.arange(n, dtype=float)
    p = 5.0 if c['data'] == 'ties' else 10007.0
    v = np.mod(k * 7919.0, p) / p - 0.5
    if c['data'] in ('missing', 'gaps'):
        v[np.mod(k, 19) == 4] = 0.0
        v[np.mod(k, 17) == 3] = -0.0
    if c['data'] == 'missing':
        v[np.mod(k, 23) == 7] = np.inf
        v[np.mod(k, 29) == 11] = -np.inf
    if c['data'] in ('missing', 'gaps'):
        v[np.mod(k, 13) == 5] = np.nan
    if c['data'] == 'nearone':
        v = 1.0 + v / 1000.0
    if c['data'] == 'wide':
        v = v * np.power(2.0, np.mod(k, 61) * 34 - 1020)
    if c['data'] == 'flat':
        v = 0.0 * k + 0.25
        v[np.mod(k, 13) == 5] = np.nan
    return v.reshape((c['rows'], c['cols']), order='F')

def sorted_along(x, axis, descend):
    if descend:
        at = np.arange(x.shape[axis]).reshape((-1, 1) if axis == 0 else (1, -1))
        keys = (np.broadcast_to(at, x.shape), np.where(np.isnan(x), 0.0, -x), ~np.isnan(x))
        order = np.lexsort(keys, axis=axis)
    else:
        order = np.argsort(x, axis=axis, kind='stable')
    return [np.take_along_axis(x, order, axis=axis), order + 1.0]

# The window shrinks at the ends; NaN in it gives NaN unless left out.
def moving_median(x, axis, back, ahead, omit):
    import warnings
    warnings.simplefilter('ignore')
    xt = np.moveaxis(x, axis, -1)
    pad = [(0, 0)] * (xt.ndim - 1) + [(back, ahead)]
    padded = np.pad(xt, pad, constant_values=np.nan)
    edge = np.pad(np.zeros(xt.shape, dtype=bool), pad, constant_values=True)
    windows = np.lib.stride_tricks.sliding_window_view(padded, back + ahead + 1, axis=-1)
    outside = np.lib.stride_tricks.sliding_window_view(edge, back + ahead + 1, axis=-1)
    m = np.nanmedian(windows, axis=-1)
    if not omit:
        m[np.any(np.isnan(windows) & ~outside, axis=-1)] = np.nan
    return np.moveaxis(m, -1, axis)

# Small answers in full, and every quantile; large ones as a digest of
# their bytes, -0 made +0 first where either zero may come.
def answered_by(f, a):
    return answered(a, f == 'quantile', f in ('cummax', 'cummin', 'median', 'nanmedian', 'movmedian'))

def solve(c):
    x = made(c)
    f = c['f']
    axis = c['dim'] - 1 if 'dim' in c else (0 if x.shape[0] != 1 else (1 if x.shape[1] != 1 else 0))
    with np.errstate(all='ignore'):
        if f == 'same':
            r = [x]
        elif f == 'cumsum':
            r = [np.cumsum(x, axis=axis)]
        elif f == 'nancumsum':
            r = [np.cumsum(np.where(np.isnan(x), 0.0, x), axis=axis)]
        elif f == 'cumprod':
            r = [np.cumprod(x, axis=axis)]
        elif f == 'cummax':
            r = [np.fmax.accumulate(x, axis=axis)]
        elif f == 'cummin':
            r = [np.fmin.accumulate(x, axis=axis)]
        elif f == 'sort':
            r = sorted_along(x, axis, c.get('descend', False))
        elif f == 'median':
            r = [np.median(x, axis=axis, keepdims=True)]
        elif f == 'nanmedian':
            import warnings
            warnings.simplefilter('ignore')
            r = [np.nanmedian(x, axis=axis, keepdims=True)]
        elif f == 'movmedian':
            r = [moving_median(x, axis, c['back'], c['ahead'], c.get('omit', False))]
        elif f == 'quantile':
            import warnings
            warnings.simplefilter('ignore')
            p = np.array(c['p'])
            if x.shape[axis] == 1:
                # numpy walks such slices one by one in Python: each is its own quantile.
                q = np.broadcast_to(x, (len(p),) + x.shape).squeeze(axis + 1)
            else:
                q = np.nanquantile(x, p, axis=axis, method='hazen')
            if x.shape[0] == 1 or x.shape[1] == 1:
                if x.shape[1 - axis] == 1:
                    q = q.reshape(1, -1)
                else:
                    q = np.moveaxis(q, 0, axis)
            else:
                q = np.moveaxis(q, 0, axis)
            r = [q]
    return [answered_by(f, a) for a in r]
)";

const OracleRunner& oracle()
{
    static const OracleRunner runner(kOracle, cases());
    return runner;
}

// The same formula in the language: the linear position k, its residue,
// +0, -0, infinities and NaN set in that order.
QString dataStatement(const OrderCase& c)
{
    const long long n = c.rows * c.cols;
    QString s = QStringLiteral("k = 0:%1; v = mod(k * 7919, %2) / %2 - 0.5; ")
                    .arg(n - 1)
                    .arg(c.data == Data::Ties ? 5 : 10007);
    if (c.data == Data::Missing || c.data == Data::Gaps)
        s += QStringLiteral("v(mod(k, 19) == 4) = 0; v(mod(k, 17) == 3) = -1/Inf; ");
    if (c.data == Data::Missing)
        s += QStringLiteral("v(mod(k, 23) == 7) = Inf; v(mod(k, 29) == 11) = -Inf; ");
    if (c.data == Data::Missing || c.data == Data::Gaps)
        s += QStringLiteral("v(mod(k, 13) == 5) = NaN; ");
    if (c.data == Data::NearOne)
        s += QStringLiteral("v = 1 + v / 1000; ");
    if (c.data == Data::Wide)
        s += QStringLiteral("v = v .* 2 .^ (mod(k, 61) * 34 - 1020); ");
    if (c.data == Data::Flat)
        s += QStringLiteral("v = 0 * k + 0.25; v(mod(k, 13) == 5) = NaN; ");
    return s + QStringLiteral("x = reshape(v, %1, %2);").arg(c.rows).arg(c.cols);
}

bool startsWith(const std::string& call, const char* name)
{
    return call.rfind(name, 0) == 0;
}

bool eitherZero(const std::string& call)
{
    return startsWith(call, "cummax") || startsWith(call, "cummin") || startsWith(call, "median")
           || startsWith(call, "movmedian");
}

// cummax and cummin (fmax and fmin) and the medians may pick either zero;
// numpy interpolates a quantile from the nearer end (a last bit apart).
bool agrees(const std::string& call, double a, double b)
{
    if (startsWith(call, "quantile"))
        return builtincases::sameNumber(a, b, 4e-16);
    if (eitherZero(call))
        return a == b || (std::isnan(a) && std::isnan(b));
    return nvrtest::sameBits(a, b);
}

class OrderStatisticsOracle : public EvaluatorFixture, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(OrderStatisticsOracle, MatchesNumpy)
{
    const OrderCase& c = cases()[GetParam()];
    QJsonArray answers;
    ASSERT_TRUE(oracle().answersTo(GetParam(), &answers));
    ASSERT_EQ(answers.size(), c.outputs);
    // The formula needs a position: the empty shapes are made directly.
    const QString made =
        c.rows * c.cols == 0 ? QStringLiteral("x = zeros(%1, %2);").arg(c.rows).arg(c.cols) : dataStatement(c);
    const QString call = QString::fromStdString(c.call);
    const QString typed = c.outputs == 2 ? QStringLiteral("[r1, r2] = %1;").arg(call) : QStringLiteral("r1 = %1;").arg(call);
    OracleRunner::expectOutputs([this](const QString& line) { return run(line); }, {made}, typed, answers, c.outputs,
                                eitherZero(c.call), [&c](double got, double want) { return agrees(c.call, got, want); });
}

std::string caseName(const ::testing::TestParamInfo<std::size_t>& info)
{
    const OrderCase& c = cases()[info.param];
    const std::string name = std::to_string(info.param) + "_" + OracleRunner::callName(c.call, "_");
    return name + "_" + std::to_string(c.rows) + "x" + std::to_string(c.cols) + "_" + dataName(c.data);
}

INSTANTIATE_TEST_SUITE_P(Table, OrderStatisticsOracle, ::testing::Range<std::size_t>(0, cases().size()), caseName);

} // namespace
