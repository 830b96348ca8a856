// Every operator on every pair of operand shapes, typed into the command
// window: empty (0x0, 0x3, 1x0), 1x1, rows, columns, square and oblong
// matrices, complex, NaN, -Inf, logical and text operands on either side. Each
// line must leave the window running with numpy's value (scipy's for the
// matrix powers) or with a refusal printed and nothing stored. The matrix
// divisions by a matrix and the divisions by zero are only required not
// to end the program: their answers belong to the division tests. So are
// &, | and ~ of a text, which they read as one truth value, and the
// imaginary part beside a NaN real part of a complex power.
#include "SessionRoutes.h"

#include "core/NVRComplexMatrix.h"
#include "tests/support/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>

#include <complex>
#include <map>

namespace {

struct Operand {
    const char* name;
    const char* typed; // how the window makes it
};

void PrintTo(const Operand& o, std::ostream* os) { *os << o.name << " = " << o.typed; }

// Shapes that break kernels: empty on each side, a single value, vectors
// both ways, square and oblong matrices, complex, NaN, logical and text.
const std::vector<Operand>& operands()
{
    static const std::vector<Operand> all{
        {"E", "[]"},
        {"Z03", "zeros(0,3)"},
        {"Z10", "zeros(1,0)"},
        {"s", "2.5"},
        {"n", "-2"},
        {"r", "[1 -2 3]"},
        {"c", "[4; -5; 6]"},
        {"M", "[4 1 0; 1 3 1; 0 1 2]"},
        {"W", "[1 2 3; 4 5 6]"},
        {"z", "3-4i"},
        {"zr", "[1+2i, -3i, 2]"},
        {"N", "NaN"},
        {"I", "-Inf"},
        {"Nr", "[NaN 1 -1]"},
        {"L", "true"},
        {"Lr", "[true false true]"},
        {"T", "'abc'"},
    };
    return all;
}

const std::vector<const char*>& binaryOperators()
{
    static const std::vector<const char*> all{"+",  "-",  "*",  "/", "\\", ".*", "./", ".\\", "^",
                                              ".^", "==", "~=", "<", "<=", ">",  ">=", "&",  "|"};
    return all;
}

const std::vector<const char*>& unaryForms()
{
    static const std::vector<const char*> all{"-%1", "~%1", "%1'", "%1.'"};
    return all;
}

// numpy's (and scipy's) answer to each request {a, op, b} (b empty for a
// unary form): {"kind": "value", re, im (hex matrices), "scale"},
// {"kind": "error"} for a size the operator refuses, or {"kind": "either"}
// where a refusal is as good as the value.
const char* const kOracle = R"PY(
import json, sys, warnings
import numpy as np
import scipy.linalg as sl
warnings.simplefilter('ignore')

V = {
    'E': np.zeros((0, 0)), 'Z03': np.zeros((0, 3)), 'Z10': np.zeros((1, 0)),
    's': np.array([[2.5]]), 'n': np.array([[-2.0]]), 'r': np.array([[1.0, -2, 3]]),
    'c': np.array([[4.0], [-5], [6]]), 'M': np.array([[4.0, 1, 0], [1, 3, 1], [0, 1, 2]]),
    'W': np.array([[1.0, 2, 3], [4, 5, 6]]), 'z': np.array([[3 - 4j]]),
    'zr': np.array([[1 + 2j, -3j, 2]]), 'N': np.array([[np.nan]]), 'I': np.array([[-np.inf]]), 'Nr': np.array([[np.nan, 1, -1]]),
    'L': np.array([[1.0]]), 'Lr': np.array([[1.0, 0, 1]]), 'T': np.array([[97.0, 98, 99]]),
}
COMPLEX = {'z', 'zr'}

def hexm(a):
    a = np.asarray(a, dtype=float)
    return {'rows': a.shape[0], 'cols': a.shape[1], 'hex': a.astype('<f8').tobytes(order='F').hex()}

def value(a):
    a = np.asarray(a)
    if a.ndim == 0:
        a = a.reshape(1, 1)
    re = np.real(a).astype(float)
    im = np.imag(a).astype(float) if np.iscomplexobj(a) else np.zeros(a.shape)
    finite = np.abs(a[np.isfinite(a)]) if a.size else np.array([])
    return {'kind': 'value', 're': hexm(re), 'im': hexm(im), 'scale': float(finite.max()) if finite.size else 1.0}

def pairs(x, y):
    return all(p == q or p == 1 or q == 1 for p, q in zip(x.shape, y.shape))

def elementwise(f, x, y):
    if not pairs(x, y):
        return {'kind': 'error'}
    return value(f(x, y))

class Unchecked(Exception):
    """A complex power of an infinite or NaN operand: its parts depend on
    how the library takes the logarithm of infinity, so any value (or a
    refusal) is accepted."""

def element_power(b, p):
    if b == 0:
        if p.imag == 0:
            if np.isnan(p.real):
                return np.nan
            return 0.0 if p.real > 0 else (1.0 if p.real == 0 else np.inf)
        return 0.0 if p.real > 0 else complex(np.nan, np.nan)
    if b.imag == 0 and p.imag == 0:
        whole = not np.isfinite(p.real) or p.real == round(p.real)
        if not b.real < 0 or whole:
            return np.power(b.real, p.real)
    if not (np.isfinite(b) and np.isfinite(p)):
        raise Unchecked()
    return b ** p

def power(x, y):
    x, y = np.broadcast_arrays(x, y)
    out = np.empty(x.shape, dtype=complex)
    for k in np.ndindex(x.shape):
        out[k] = element_power(complex(x[k]), complex(y[k]))
    return out

def edivide(x, y):
    if not pairs(x, y):
        return {'kind': 'error'}
    if np.any(y == 0):
        return {'kind': 'either'}
    return value(x / y)

def scalar(x):
    return x.shape == (1, 1)

def matrix_power(x, y):
    if scalar(x) and scalar(y):
        return value(power(x, y))
    if not scalar(y) and not scalar(x):
        return {'kind': 'error'}
    if scalar(y):
        if x.shape[0] != x.shape[1]:
            return {'kind': 'error'}
        p = complex(y[0, 0])
        if x.size == 0:
            return value(np.zeros((0, 0)))
        if p.imag != 0 or not np.isfinite(p.real):
            return {'kind': 'either'}
        if np.iscomplexobj(x):
            if p.real != round(p.real):
                return {'kind': 'either'}
        if p.real == round(p.real):
            return value(np.linalg.matrix_power(x, int(p.real)))
        return value(sl.fractional_matrix_power(x, p.real))
    if y.shape[0] != y.shape[1]:
        return {'kind': 'error'}
    if y.size == 0:
        return value(np.zeros((0, 0)))
    b = complex(x[0, 0])
    if not np.isfinite(b) or b == 0:
        return {'kind': 'either'}
    return value(sl.expm(np.log(b) * y))

def times(x, y):
    if scalar(x) or scalar(y):
        return value(x * y)
    if x.shape[1] != y.shape[0]:
        return {'kind': 'error'}
    return value(x @ y)

def divide(x, y, left):
    # The divisor is x for a left division. Division by a matrix and by
    # zero are not checked here.
    d, q = (x, y) if left else (y, x)
    if not scalar(d):
        return {'kind': 'either'}
    if np.any(d == 0):
        return {'kind': 'either'}
    return value(q / d)

def compare(f, x, y, real_parts):
    if real_parts:
        x, y = np.real(x), np.real(y)
    return elementwise(lambda a, b: f(a, b).astype(float), x, y)

def logical(f, x, y):
    if np.iscomplexobj(x) or np.iscomplexobj(y) or np.isnan(x).any() or np.isnan(y).any():
        return {'kind': 'either'}
    return elementwise(lambda a, b: f(a != 0, b != 0).astype(float), x, y)

def binary(a, op, b):
    x, y = V[a], V[b]
    # & and | take a text as one truth value, not as its characters.
    if op in ('&', '|') and 'T' in (a, b):
        return {'kind': 'either'}
    table = {
        '+': lambda: elementwise(np.add, x, y),
        '-': lambda: elementwise(np.subtract, x, y),
        '.*': lambda: elementwise(np.multiply, x, y),
        './': lambda: edivide(x, y),
        '.\\': lambda: edivide(y, x),
        '.^': lambda: elementwise(power, x, y),
        '*': lambda: times(x, y),
        '/': lambda: divide(x, y, False),
        '\\': lambda: divide(x, y, True),
        '^': lambda: matrix_power(x, y),
        '==': lambda: compare(np.equal, x, y, False),
        '~=': lambda: compare(np.not_equal, x, y, False),
        '<': lambda: compare(np.less, x, y, True),
        '<=': lambda: compare(np.less_equal, x, y, True),
        '>': lambda: compare(np.greater, x, y, True),
        '>=': lambda: compare(np.greater_equal, x, y, True),
        '&': lambda: logical(np.logical_and, x, y),
        '|': lambda: logical(np.logical_or, x, y),
    }
    return table[op]()

def unary(a, form):
    x = V[a]
    if form == '-%1':
        return value(-x)
    if form == '~%1':
        if np.iscomplexobj(x) or np.isnan(x).any() or a == 'T':
            return {'kind': 'either'}
        return value((x == 0).astype(float))
    if a == 'T':
        return {'kind': 'either'}
    return value(np.conj(x).T if form == "%1'" else x.T)

def solve(c):
    try:
        if c['b'] == '':
            return unary(c['a'], c['op'])
        return binary(c['a'], c['op'], c['b'])
    except Unchecked:
        return {'kind': 'either'}

print(json.dumps([solve(c) for c in json.load(sys.stdin)]))
)PY";

struct Line {
    QString typed; // the whole line, R assigned
    QJsonObject request;
};

// Every line of one left operand: each binary operator with each right
// operand, then each unary form of it.
std::vector<Line> linesOf(const Operand& left)
{
    std::vector<Line> lines;
    for (const char* op : binaryOperators())
        for (const Operand& right : operands())
            lines.push_back({QStringLiteral("R = %1 %2 %3;").arg(QLatin1String(left.name), QLatin1String(op),
                                                                    QLatin1String(right.name)),
                             QJsonObject{{"a", left.name}, {"op", op}, {"b", right.name}}});
    for (const char* form : unaryForms())
        lines.push_back({QStringLiteral("R = ") + QString::fromLatin1(form).arg(QLatin1String(left.name))
                             + QLatin1Char(';'),
                         QJsonObject{{"a", left.name}, {"op", form}, {"b", ""}}});
    return lines;
}

// numpy's answers for every line of every left operand, asked once.
const std::map<QString, QJsonObject>& answers()
{
    static const std::map<QString, QJsonObject> all = [] {
        std::vector<Line> lines;
        QJsonArray requests;
        for (const Operand& left : operands())
            for (Line& line : linesOf(left)) {
                requests.append(line.request);
                lines.push_back(std::move(line));
            }
        const QJsonArray replies = nvrtest::askPythonOracle(kOracle, requests);
        std::map<QString, QJsonObject> out;
        for (std::size_t k = 0; k < lines.size() && qsizetype(k) < replies.size(); ++k)
            out[lines[k].typed] = replies.at(qsizetype(k)).toObject();
        return out;
    }();
    return all;
}

// R as real and imaginary parts; false when it is no numeric value.
bool readResult(WorkspaceStore* ws, Eigen::MatrixXd* re, Eigen::MatrixXd* im)
{
    const QVariant data = ws->getVariable(QStringLiteral("R")).data;
    NVRComplexMatrix c;
    if (isComplexMatrix(data) || data.userType() == nvrComplexTypeId()) {
        if (!toComplexMatrix(data, &c))
            return false;
        *re = c.real().eigen();
        *im = c.imag().eigen();
        return true;
    }
    NVRMatrixDouble m;
    if (VariantValues::toMatrix(data, &m)) {
        *re = m.eigen();
    } else if (data.canConvert<double>() && data.userType() != QMetaType::QString) {
        *re = Eigen::MatrixXd::Constant(1, 1, data.toDouble());
    } else {
        return false;
    }
    *im = Eigen::MatrixXd::Zero(re->rows(), re->cols());
    return true;
}

// `got` against numpy's `want` within 1e-9 of the result's scale; where
// `nanParts` (when given) has a NaN, any value is taken.
::testing::AssertionResult agrees(const Eigen::MatrixXd& got, const Eigen::MatrixXd& want, double scale,
                                  const Eigen::MatrixXd* nanParts = nullptr)
{
    if (got.rows() != want.rows() || got.cols() != want.cols())
        return ::testing::AssertionFailure() << "is " << got.rows() << "x" << got.cols() << ", numpy's "
                                             << want.rows() << "x" << want.cols();
    const double tol = 1e-9 * std::max(1.0, scale);
    for (Eigen::Index k = 0; k < want.size(); ++k) {
        const double g = got.data()[k];
        const double w = want.data()[k];
        if (nanParts && std::isnan(nanParts->data()[k]))
            continue;
        const bool same = std::isnan(w) ? std::isnan(g) : (std::isinf(w) ? g == w : std::fabs(g - w) <= tol);
        if (!same)
            return ::testing::AssertionFailure() << "element " << k + 1 << " is " << g << ", numpy's " << w;
    }
    return ::testing::AssertionSuccess();
}

void checkLine(uitest::Session& s, const Line& line, const QJsonObject& answer)
{
    s.type(QStringLiteral("clear R"));
    s.type(line.typed);
    const std::string where = line.typed.toStdString();
    WorkspaceStore* ws = s.workspace->store();
    const bool stored = ws->hasVariable(QStringLiteral("R"));
    const QStringList printed = sessiontest::outputAfter(s, line.typed);
    const QString kind = answer.value("kind").toString();
    if (kind == QLatin1String("error")) {
        EXPECT_FALSE(stored) << where << ": numpy refuses these sizes";
        EXPECT_FALSE(printed.isEmpty()) << where << ": refused without a word";
        return;
    }
    if (!stored) {
        EXPECT_FALSE(printed.isEmpty()) << where << ": refused without a word";
        EXPECT_EQ(kind, QStringLiteral("either")) << where << ": refused: " << printed.join(' ').toStdString();
        return;
    }
    if (kind != QLatin1String("value"))
        return;
    Eigen::MatrixXd re;
    Eigen::MatrixXd im;
    ASSERT_TRUE(readResult(ws, &re, &im)) << where << ": R is no number";
    const double scale = answer.value("scale").toDouble();
    const Eigen::MatrixXd realParts = nvrtest::hexMatrix(answer.value("re").toObject());
    EXPECT_TRUE(agrees(re, realParts, scale)) << where << " (real parts)";
    EXPECT_TRUE(agrees(im, nvrtest::hexMatrix(answer.value("im").toObject()), scale, &realParts))
        << where << " (imaginary parts)";
}

class OperatorShapes : public ::testing::TestWithParam<Operand> {};

// One window per left operand: every operator with every right operand.
TEST_P(OperatorShapes, EveryOperatorWithEveryRightOperand)
{
    const std::map<QString, QJsonObject>& numpy = answers();
    ASSERT_FALSE(numpy.empty()) << "numpy under /usr/bin/python3 gave no answers";
    uitest::Session s;
    for (const Operand& o : operands())
        s.type(QStringLiteral("%1 = %2;").arg(QLatin1String(o.name), QLatin1String(o.typed)));
    for (const Line& line : linesOf(GetParam())) {
        const auto it = numpy.find(line.typed);
        ASSERT_TRUE(it != numpy.end()) << line.typed.toStdString() << ": numpy gave no answer";
        checkLine(s, line, it->second);
    }
}

INSTANTIATE_TEST_SUITE_P(Left, OperatorShapes, ::testing::ValuesIn(operands()),
                         [](const ::testing::TestParamInfo<Operand>& info) { return std::string(info.param.name); });

} // namespace
