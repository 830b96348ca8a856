// Every call form of the reductions that take a dimension or a flag: sum,
// prod, mean, median, max, min, std, var, cumsum, cumprod, any, all and
// diff, each over a row, a column and a matrix, along the default
// dimension, 1, 2 and 3 (past a matrix's last: each element its own
// slice), with 'omitnan' and 'all' where the function takes them; on data
// with and without NaN. Against numpy under /usr/bin/python3, asked once
// for the whole table: np.sum / np.nansum, np.prod / np.nanprod, np.mean /
// np.nanmean, np.median / np.nanmedian, np.fmax / np.fmin (NaN left out
// unless 'includenan'), np.std / np.var with ddof 0 or 1 (a single value
// gives 0), np.cumsum / np.cumprod (NaN as 0 or 1 with 'omitnan'), any of
// the nonzero non-NaN elements, all of the nonzero ones, np.diff.
#include "../core/evaluator/EvaluatorTestSupport.h"
#include "tests/support/TestSupport.h"
#include "OracleRunner.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct FormCase {
    std::string call;  // with x for the data, e.g. "std(x, 1, 2)"
    long long rows;
    long long cols;
    bool missing;  // NaN among the values
    QJsonObject oracle;
};

// f, its language call and numpy's reading: axis (-1 for the default
// dimension, 2 for the third), ddof, omit, whole ('all'), order (diff).
struct Form {
    const char* f;
    std::string call;
    QJsonObject fields;
};

std::string withDim(const char* f, const std::string& before, int dim, const std::string& after)
{
    std::string c = std::string(f) + "(x" + before;
    if (dim > 0)
        c += ", " + std::to_string(dim);
    return c + after + ")";
}

std::vector<Form> forms()
{
    std::vector<Form> out;
    for (int dim : {0, 1, 2, 3}) {
        const QJsonObject axis{{"axis", dim - 1}};
        const auto fields = [&axis](const char* f, QJsonObject more = {}) {
            QJsonObject o = axis;
            o.insert("f", f);
            for (auto it = more.begin(); it != more.end(); ++it)
                o.insert(it.key(), it.value());
            return o;
        };
        for (const char* f : {"sum", "prod", "mean", "median", "cumsum", "cumprod", "any", "all"})
            out.push_back({f, withDim(f, "", dim, ""), fields(f)});
        for (const char* f : {"sum", "prod", "mean", "median", "cumsum", "cumprod"})
            out.push_back({f, withDim(f, "", dim, ", 'omitnan'"), fields(f, {{"omit", true}})});
        for (const char* f : {"max", "min"}) {
            if (dim > 0)
                out.push_back({f, withDim(f, ", []", dim, ""), fields(f)});
            out.push_back({f, withDim(f, ", []", dim, ", 'includenan'"), fields(f, {{"include", true}})});
        }
        for (const char* f : {"std", "var"}) {
            for (int w : {0, 1}) {
                const std::string weight = ", " + std::to_string(w);
                out.push_back({f, withDim(f, weight, dim, ""), fields(f, {{"ddof", 1 - w}})});
                out.push_back({f, withDim(f, weight, dim, ", 'omitnan'"), fields(f, {{"ddof", 1 - w}, {"omit", true}})});
            }
        }
        if (dim > 0 && dim < 3)
            for (int order : {1, 2})
                out.push_back({"diff", "diff(x, " + std::to_string(order) + ", " + std::to_string(dim) + ")",
                               fields("diff", {{"order", order}})});
    }
    const QJsonObject whole{{"axis", -1}, {"whole", true}};
    for (const char* f : {"sum", "prod", "mean", "median", "max", "min", "any", "all"}) {
        QJsonObject o = whole;
        o.insert("f", f);
        out.push_back({f, std::string(f) + (std::string(f) == "max" || std::string(f) == "min" ? "(x, [], 'all')" : "(x, 'all')"), o});
    }
    for (const char* f : {"std", "var"}) {
        QJsonObject o = whole;
        o.insert("f", f);
        o.insert("ddof", 1);
        out.push_back({f, std::string(f) + "(x, 0, 'all')", o});
    }
    out.push_back({"diff", "diff(x)", QJsonObject{{"f", "diff"}, {"axis", -1}, {"order", 1}}});
    out.push_back({"diff", "diff(x, 2)", QJsonObject{{"f", "diff"}, {"axis", -1}, {"order", 2}}});
    return out;
}

std::vector<FormCase> makeCases()
{
    const struct {
        long long rows, cols;
    } shapes[] = {{1, 6}, {6, 1}, {4, 3}};
    std::vector<FormCase> cases;
    for (const auto& s : shapes)
        for (bool missing : {false, true})
            for (const Form& f : forms())
                cases.push_back({f.call, s.rows, s.cols, missing,
                                 OracleRunner::request(f.fields, missing ? "missing" : "plain", s.rows, s.cols)});
    return cases;
}

const std::vector<FormCase>& cases()
{
    static const std::vector<FormCase> list = makeCases();
    return list;
}

const char* const kOracle = R"(
def made(c):
    n = c['rows'] * c['cols']
    k = np.arange(n, dtype=float)
    v = np.mod(k * 37.0, 11.0) - 4.5
    if c['data'] == 'missing':
        v[np.mod(k, 4) == 1] = np.nan
    return v.reshape((c['rows'], c['cols']), order='F')

def default_axis(x):
    return 0 if x.shape[0] != 1 else (1 if x.shape[1] != 1 else 0)

def spread(x, f, axis, ddof, omit):
    count = np.sum(~np.isnan(x), axis=axis, keepdims=True) if omit else x.shape[axis]
    g = (np.nanvar if omit else np.var)(x, axis=axis, ddof=0, keepdims=True)
    g = np.where(np.asarray(count) > 1, g * count / np.maximum(np.asarray(count) - ddof, 1), 0.0 * g)
    return np.sqrt(g) if f == 'std' else g

def along(x, f, axis, c):
    omit = c.get('omit', False)
    if f == 'sum':
        return (np.nansum if omit else np.sum)(x, axis=axis, keepdims=True)
    if f == 'prod':
        return (np.nanprod if omit else np.prod)(x, axis=axis, keepdims=True)
    if f == 'mean':
        return (np.nanmean if omit else np.mean)(x, axis=axis, keepdims=True)
    if f == 'median':
        return (np.nanmedian if omit else np.median)(x, axis=axis, keepdims=True)
    if f in ('max', 'min'):
        if c.get('include'):
            return (np.max if f == 'max' else np.min)(x, axis=axis, keepdims=True)
        return (np.fmax if f == 'max' else np.fmin).reduce(x, axis=axis, keepdims=True)
    if f in ('std', 'var'):
        return spread(x, f, axis, c['ddof'], omit)
    if f == 'cumsum':
        return np.cumsum(np.where(np.isnan(x), 0.0, x) if omit else x, axis=axis)
    if f == 'cumprod':
        return np.cumprod(np.where(np.isnan(x), 1.0, x) if omit else x, axis=axis)
    if f == 'any':
        return np.any((x != 0) & ~np.isnan(x), axis=axis, keepdims=True)
    if f == 'all':
        return np.all(x != 0, axis=axis, keepdims=True)
    return np.diff(x, n=c['order'], axis=axis)

def solve(c):
    x = made(c)
    f = c['f']
    with np.errstate(all='ignore'):
        import warnings
        warnings.simplefilter('ignore')
        if c.get('whole'):
            r = along(x.reshape(-1, 1, order='F'), f, 0, c)
        elif c['axis'] == 2:
            # Past the last dimension every element is its own slice.
            r = along(x.reshape(x.shape + (1,)), f, 2, c).reshape(x.shape) if f != 'diff' else x[:, :0]
        else:
            r = along(x, f, default_axis(x) if c['axis'] < 0 else c['axis'], c)
    return [answered(r)]
)";

const OracleRunner& oracle()
{
    static const OracleRunner runner(kOracle, cases());
    return runner;
}

// The same formula in the language.
QString dataStatement(const FormCase& c)
{
    QString s = QStringLiteral("k = 0:%1; v = mod(k * 37, 11) - 4.5; ").arg(c.rows * c.cols - 1);
    if (c.missing)
        s += QStringLiteral("v(mod(k, 4) == 1) = NaN; ");
    return s + QStringLiteral("x = reshape(v, %1, %2);").arg(c.rows).arg(c.cols);
}

bool closeEnough(double got, double want)
{
    if (std::isnan(want))
        return std::isnan(got);
    return got == want || std::abs(got - want) <= 1e-12 * std::max(1.0, std::abs(want));
}

class ReductionFormsOracle : public EvaluatorFixture, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ReductionFormsOracle, MatchesNumpy)
{
    const FormCase& c = cases()[GetParam()];
    QJsonArray answers;
    ASSERT_TRUE(oracle().answersTo(GetParam(), &answers));
    ASSERT_EQ(answers.size(), 1);
    OracleRunner::expectOutputs([this](const QString& line) { return run(line); }, {dataStatement(c)},
                                QStringLiteral("r1 = %1;").arg(QString::fromStdString(c.call)), answers, 1, false,
                                &closeEnough);
}

std::string caseName(const ::testing::TestParamInfo<std::size_t>& info)
{
    const FormCase& c = cases()[info.param];
    return std::to_string(info.param) + "_" + OracleRunner::callName(c.call, "_") + "_" + std::to_string(c.rows) + "x"
           + std::to_string(c.cols) + (c.missing ? "_missing" : "_plain");
}

INSTANTIATE_TEST_SUITE_P(Table, ReductionFormsOracle, ::testing::Range<std::size_t>(0, cases().size()), caseName);

}  // namespace
