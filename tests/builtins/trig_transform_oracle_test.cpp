// dct, idct, dst, idst, dct2, idct2, fftn, ifftn and fftw over a generated table (every name
// with scalars, rows, columns, matrices and complex data; lengths even, odd,
// prime and 1; n shorter, longer and []; dim 1 and 2; dct2 sizes as m, n and
// [m n]) against scipy.fft under /usr/bin/python3, asked once for the whole
// table: dct/idct(type=2, norm='ortho'), dst(type=1) / 2 and its inverse
// scaled by 2 / (N + 1), dctn/idctn(type=2, s, norm='ortho'), fftn/ifftn
// over the whole matrix (fftw is fftn); a vector along
// its length, keeping its orientation. Within 1e-12 of each answer's norm.
#include "tests/support/TestSupport.h"
#include "BuiltinCaseTables.h"

#include "core/NVRComplexMatrix.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cmath>
#include <string>
#include <vector>

namespace {

// One row of the table describes the same call twice: `length` is what the evaluator is given,
// `oracle` is what scipy is given. The two must agree by hand, since nothing derives one from the
// other. For example ", 5, 2" goes with n = 5 and dim = 2.
struct TrigCase {
    std::string name;
    long long rows;
    long long cols;
    bool complex;
    std::string length;  // the typed arguments after the data, "" for none
    // A key left out reads as None in the script, so scipy falls back to the data's own size.
    QJsonObject oracle;  // n, dim or s for the oracle
};


// Deterministic data with no symmetry: every element its own value.
double element(long long r, long long c, int part)
{
    // The same formula stands again in `made` of the script and in `literal`; a change here has to
    // be made in all three, or large cases compare different data. Part 0 is the real part, part 1
    // the imaginary one.
    return std::sin(1.3 * double(r) + 2.9 * double(c) + 0.7 * part + 0.4) * (1.0 + 0.1 * double(r + c));
}

std::vector<TrigCase> makeCases()
{
    std::vector<TrigCase> cases;
    const struct {
        long long rows, cols;
        bool complex;
    } shapes[] = {{1, 1, false}, {1, 1, true}, {1, 2, false}, {1, 7, false}, {1, 8, false}, {1, 17, false},
                  {1, 5, true},  {6, 1, false}, {13, 1, false}, {4, 1, true}, {4, 3, false}, {5, 6, false},
                  {8, 2, false}, {3, 4, true},  {7, 7, true}};
    for (const char* name : {"dct", "idct", "dst", "idst"}) {
        for (const auto& s : shapes) {
            // The length transformed when no n is given: a vector's whole length (1x7 gives 7),
            // otherwise the rows, as dimension 1 is the default (4x3 gives 4).
            const long long own = (s.rows == 1 || s.cols == 1) ? s.rows * s.cols : s.rows;
            const auto add = [&](const std::string& typed, QJsonObject oracle) {
                cases.push_back({name, s.rows, s.cols, s.complex, typed, oracle});
            };
            add("", {});
            add(", []", {});
            add(", 1", {{"n", 1}});
            add(", " + std::to_string(own + 3), {{"n", own + 3}});
            // Cutting two from a length of 1 or 2 would ask for n = -1 or 0, so those shapes go
            // without a shorter n.
            if (own > 2)
                add(", " + std::to_string(own - 2), {{"n", own - 2}});
            // For a vector the oracle ignores dim, so a 1x7 row with dim 1 is still expected to be
            // transformed along its seven elements.
            add(", [], 1", {{"dim", 1}});
            add(", [], 2", {{"dim", 2}});
            add(", 5, 2", {{"n", 5}, {"dim", 2}});
            add(", 11, 1", {{"n", 11}, {"dim", 1}});
        }
    }
    for (const char* name : {"fftn", "ifftn", "fftw"}) {
        for (const auto& s : shapes) {
            cases.push_back({name, s.rows, s.cols, s.complex, "", {}});
            // Further arguments are ignored.
            cases.push_back({name, s.rows, s.cols, s.complex, ", 5", {}});
        }
    }
    // Many slices to a batch over the cores, and one slice longer than a batch.
    for (const char* name : {"dct", "idct", "dst", "idst", "dct2", "idct2", "fftn", "ifftn"}) {
        cases.push_back({name, 300, 1000, false, "", {}});
        cases.push_back({name, 1, 270000, false, "", {}});
    }
    // n = 999 drops the last of 1000 columns, so each row is cut by one and the answer is 300x999.
    for (const char* name : {"dct", "idct", "dst", "idst"})
        cases.push_back({name, 300, 1000, true, ", 999, 2", {{"n", 999}, {"dim", 2}}});
    for (const char* name : {"dct2", "idct2"}) {
        for (const auto& s : shapes) {
            const auto add = [&](const std::string& typed, QJsonObject oracle) {
                cases.push_back({name, s.rows, s.cols, s.complex, typed, oracle});
            };
            add("", {});
            add(", 3, 5", {{"s", QJsonArray{3, 5}}});
            add(", [2 7]", {{"s", QJsonArray{2, 7}}});
            // Pads the rows by two while cutting the columns to one, so both kinds of resizing
            // meet in one call.
            add(", " + std::to_string(s.rows + 2) + ", 1", {{"s", QJsonArray{s.rows + 2, 1}}});
            add(", [1 1]", {{"s", QJsonArray{1, 1}}});
        }
    }
    return cases;
}

const std::vector<TrigCase>& cases()
{
    // Built once and never changed, so an index means the same case for the test, its name and
    // scipy's answer, and references into the list stay valid.
    static const std::vector<TrigCase> list = makeCases();
    return list;
}

// Large data is made by the same formula on both sides instead of typed.
bool large(const TrigCase& c)
{
    // The hand-written shapes reach at most 49 elements (7x7), so just the 300x1000 and 1x270000
    // cases count as large.
    return c.rows * c.cols > 1000;
}

QJsonArray rowsOf(const TrigCase& c, int part)
{
    QJsonArray rows;
    for (long long r = 0; r < c.rows; ++r) {
        QJsonArray row;
        for (long long k = 0; k < c.cols; ++k)
            row.append(element(r, k, part));
        rows.append(row);
    }
    return rows;
}

// Reads the list of cases from stdin and prints one answer for each, in the same order. scipy's
// type 1 DST carries a factor 2, hence the halving; the inverse is the same sum times 2 / (N + 1),
// with N the requested n or, without one, the axis length. Vectors are flattened first and then
// reshaped, so a column answers as a column and a row or scalar as a row.
const char* const kOracle = R"(
import json, sys
import numpy as np
import scipy.fft as f

def along(name, x, n, axis):
    if name == 'dct':
        return f.dct(x, type=2, n=n, axis=axis, norm='ortho')
    if name == 'idct':
        return f.idct(x, type=2, n=n, axis=axis, norm='ortho')
    y = f.dst(x, type=1, n=n, axis=axis) / 2.0
    if name == 'idst':
        y = y * (2.0 / ((n if n is not None else x.shape[axis]) + 1))
    return y

out = []
def made(c, part):
    r, k = np.meshgrid(np.arange(c['rows']), np.arange(c['cols']), indexing='ij')
    return np.sin(1.3 * r + 2.9 * k + 0.7 * part + 0.4) * (1.0 + 0.1 * (r + k))

for c in json.load(sys.stdin):
    if 'rows' in c:
        x = made(c, 0) + (1j * made(c, 1) if c['complex'] else 0)
    else:
        x = np.array(c['re'], dtype=float)
        if c['im'] is not None:
            x = x + 1j * np.array(c['im'], dtype=float)
    name = c['name']
    if name in ('fftn', 'fftw', 'ifftn'):
        y = (f.ifftn if name == 'ifftn' else f.fftn)(x)
    elif name in ('dct2', 'idct2'):
        y = (f.dctn if name == 'dct2' else f.idctn)(x, type=2, s=c.get('s'), axes=(0, 1), norm='ortho')
    elif x.shape[0] == 1 or x.shape[1] == 1:
        y = along(name, x.ravel(), c.get('n'), 0)
        y = y.reshape(-1, 1) if x.shape[1] == 1 and x.shape[0] > 1 else y.reshape(1, -1)
    else:
        y = along(name, x, c.get('n'), 1 if c.get('dim') == 2 else 0)
    out.append({'re': np.real(y).tolist(), 'im': np.imag(y).tolist()})
print(json.dumps(out))
)";

// scipy's answers, in the order of cases().
const QJsonArray& oracle()
{
    static const QJsonArray answers = [] {
        QJsonArray request;
        for (const TrigCase& c : cases()) {
            QJsonObject o = c.oracle;
            o.insert("name", QString::fromStdString(c.name));
            // The script tells the two forms apart by the key "rows", so it must be absent when
            // the elements themselves are sent.
            if (large(c)) {
                o.insert("rows", c.rows);
                o.insert("cols", c.cols);
                o.insert("complex", c.complex);
            } else {
                o.insert("re", rowsOf(c, 0));
                // A default QJsonValue is null, which Python reads as None and takes as real data.
                o.insert("im", c.complex ? QJsonValue(rowsOf(c, 1)) : QJsonValue());
            }
            request.append(o);
        }
        return nvrtest::askPythonOracle(kOracle, request, 120000);
    }();
    return answers;
}

// The first row sets the width. A missing answer becomes a 0x0 matrix, which then fails the size
// checks of the test.
Eigen::MatrixXcd answerOf(const QJsonObject& answer)
{
    const QJsonArray re = answer.value("re").toArray();
    const QJsonArray im = answer.value("im").toArray();
    Eigen::MatrixXcd m(re.size(), re.isEmpty() ? 0 : re.at(0).toArray().size());
    for (int r = 0; r < m.rows(); ++r) {
        const QJsonArray realRow = re.at(r).toArray();
        const QJsonArray imagRow = im.at(r).toArray();
        for (int k = 0; k < m.cols(); ++k)
            m(r, k) = {realRow.at(k).toDouble(), imagRow.at(k).toDouble()};
    }
    return m;
}

// Small data comes back as a bare matrix expression, large data as several statements that already
// end in an assignment to x. The caller has to treat the two differently.
QString literal(const TrigCase& c)
{
    if (large(c)) {
        // The phase left open is 0.7 * part + 0.4: 0.4 for the real part and 1.1 for the imaginary
        // part.
        const QString part = QStringLiteral("sin(1.3*r + 2.9*k + %1) .* (1 + 0.1*(r + k))");
        const QString made = QStringLiteral("r = (0:%1)' * ones(1, %2); k = ones(%3, 1) * (0:%4); x = ")
                                 .arg(c.rows - 1).arg(c.cols).arg(c.rows).arg(c.cols - 1);
        return made + (c.complex ? QStringLiteral("complex(%1, %2)").arg(part.arg(0.4), part.arg(1.1)) : part.arg(0.4));
    }
    QStringList rows;
    for (long long r = 0; r < c.rows; ++r) {
        QStringList row;
        for (long long k = 0; k < c.cols; ++k) {
            // Seventeen significant digits bring back the exact double, so typing the data adds no
            // error to the comparison.
            QString v = QString::number(element(r, k, 0), 'g', 17);
            if (c.complex)
                v = QStringLiteral("complex(%1, %2)").arg(v, QString::number(element(r, k, 1), 'g', 17));
            row << v;
        }
        rows << row.join(QLatin1Char(' '));
    }
    return QLatin1Char('[') + rows.join(QStringLiteral("; ")) + QLatin1Char(']');
}

// The parameter is an index rather than a case, because it has to pick both the case and its
// answer.
class TrigTransformOracle : public EvaluatorFixture, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(TrigTransformOracle, MatchesScipy)
{
    const TrigCase& c = cases()[GetParam()];
    // Checked before indexing, since a failed Python run leaves no element to read.
    ASSERT_EQ(oracle().size(), qsizetype(cases().size())) << "scipy under /usr/bin/python3 gave no answers";
    const Eigen::MatrixXcd want = answerOf(oracle().at(qsizetype(GetParam())).toObject());
    const QString data = large(c) ? literal(c) + QLatin1Char(';') : QStringLiteral("x = %1;").arg(literal(c));
    ASSERT_EQ(run(data).status, Success) << data.toStdString();
    const QString call = QStringLiteral("%1(x%2)").arg(QString::fromStdString(c.name), QString::fromStdString(c.length));
    const EvaluationResult r = run(call);
    ASSERT_EQ(r.status, Success) << call.toStdString() << ": " << r.errorMessage.toStdString();
    NVRComplexMatrix got;
    ASSERT_TRUE(toComplexMatrix(r.value, &got)) << call.toStdString();
    const Eigen::MatrixXcd values = got.toEigen();
    // Eigen needs equal sizes to subtract, so a wrong shape has to stop the test here.
    ASSERT_EQ(values.rows(), want.rows()) << call.toStdString();
    ASSERT_EQ(values.cols(), want.cols()) << call.toStdString();
    // The floor keeps the bound above zero if the expected answer is all zeros.
    EXPECT_LE((values - want).norm(), 1e-12 * std::max(want.norm(), 1e-300)) << call.toStdString();
    // Real data has a real answer.
    if (!c.complex && c.name.find("fft") == std::string::npos) {
        EXPECT_EQ(r.value.userType(), nvrMatrixDoubleTypeId()) << call.toStdString();
    }
}

// Test names may hold only letters, digits and underscores, so commas turn into underscores and
// blanks and brackets vanish: ", [], 2" becomes "__2". The leading index keeps names unique.
std::string caseName(const ::testing::TestParamInfo<std::size_t>& info)
{
    const TrigCase& c = cases()[info.param];
    std::string name = std::to_string(info.param) + "_" + c.name + "_" + std::to_string(c.rows) + "x"
        + std::to_string(c.cols) + (c.complex ? "_complex" : "");
    for (char ch : c.length)
        name += std::isalnum(static_cast<unsigned char>(ch)) ? std::string(1, ch) : (ch == ',' ? "_" : "");
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, TrigTransformOracle, ::testing::Range<std::size_t>(0, cases().size()), caseName);

} // namespace
