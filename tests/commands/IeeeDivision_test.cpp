// Division by every operator and built-in form, generated over operands
// that hold zeros of both signs, NaN, Inf, rows, matrices and complex
// values: each gives numpy's IEEE quotients (true_divide under
// /usr/bin/python3, a complex value divided part by part by a real one),
// bit for bit, on the text evaluator. A zero divisor is no error anywhere.

#include "commands/CommandRegistry.h"

#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"
#include "tests/support/ParamNames.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// An operand as typed and as numbers (column-major; imag empty when real).
struct Operand {
    const char* text;
    int rows;
    int cols;
    // Column-major means down the columns first: [1, -1; 0, NaN] is stored as 1, 0, -1, NaN. A
    // row-major list would pair the wrong elements with numpy's.
    std::vector<double> real;
    std::vector<double> imag = {};
    bool scalar() const { return rows == 1 && cols == 1; }
};

const std::vector<Operand>& numerators()
{
    static const std::vector<Operand> list = {
        {"1", 1, 1, {1}},
        {"-1", 1, 1, {-1}},
        {"0", 1, 1, {0}},
        {"-0", 1, 1, {-0.0}},
        {"NaN", 1, 1, {NAN}},
        {"Inf", 1, 1, {INFINITY}},
        {"[1, -1, 0]", 1, 3, {1, -1, 0}},
        {"[1, -1; 0, NaN]", 2, 2, {1, 0, -1, NAN}},
        {"complex(1, 2)", 1, 1, {1}, {2}},
        {"complex([1, 0, -1], [2, -3, 0])", 1, 3, {1, 0, -1}, {2, -3, 0}},
    };
    return list;
}

// Real operands only, since numpy's part-by-part quotient is the rule for a complex value over a
// real one.
const std::vector<Operand>& divisors()
{
    static const std::vector<Operand> list = {
        {"0", 1, 1, {0}},
        {"-0", 1, 1, {-0.0}},
        {"NaN", 1, 1, {NAN}},
        {"2", 1, 1, {2}},
        {"Inf", 1, 1, {INFINITY}},
        {"[0, -0, 2]", 1, 3, {0, -0.0, 2}},
        {"[0, -0; 2, NaN]", 2, 2, {0, 2, -0.0, NAN}},
    };
    return list;
}

// How a form writes N divided by D, and what it takes.
struct Form {
    const char* pattern;  // N and D stand for the operands
    bool scalarDivisor;   // a matrix divisor would be a linear solve
    bool takesComplex;
};

// The backslash forms and the ldivide pair name the divisor first, so their patterns swap the
// letters while the quotient stays N over D.
const std::vector<Form>& forms()
{
    static const std::vector<Form> list = {
        {"N / D", true, true},          {"N ./ D", false, true},          {"D \\ N", true, true},
        {"D .\\ N", false, true},       {"rdivide(N, D)", false, false}, {"mrdivide(N, D)", true, false},
        {"mldivide(D, N)", true, true},   {"ldivide(D, N)", false, false},
    };
    return list;
}

// One expression to evaluate together with the numbers numpy needs for the same quotient. The
// complex flag tells the check whether a second, imaginary answer exists.
struct DivisionCase {
    std::string text;
    bool complex;
    QJsonObject oracle;
};

// Negative zero also travels as text so that its sign survives; Python's float() reads "-0.0" back
// with it. The signbit test is needed because -0.0 == 0.0 is true.
QJsonArray numbers(const std::vector<double>& values)
{
    // JSON has no NaN or Inf: they travel as texts numpy reads.
    QJsonArray out;
    for (double x : values) {
        if (std::isnan(x))
            out.append(QStringLiteral("nan"));
        else if (std::isinf(x))
            out.append(x > 0 ? QStringLiteral("inf") : QStringLiteral("-inf"));
        else if (x == 0.0 && std::signbit(x))
            out.append(QStringLiteral("-0.0"));
        else
            out.append(x);
    }
    return out;
}

std::string written(const char* pattern, const Operand& n, const Operand& d)
{
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        if (*p == 'N')
            out += n.text;
        else if (*p == 'D')
            out += d.text;
        else
            out += *p;
    }
    return out;
}

bool pairs(const Operand& n, const Operand& d, const Form& f)
{
    // A matrix divisor needs an element-wise form and either a scalar numerator or one of equal
    // shape: 1 ./ [0, -0, 2] is kept, a 1 by 3 over a 2 by 2 is dropped.
    if (!d.scalar() && (f.scalarDivisor || (!n.scalar() && (n.rows != d.rows || n.cols != d.cols))))
        return false;
    // Complex numerators are paired only with scalar divisors that are not infinite, in forms
    // marked for them. That leaves 0, -0, NaN and 2.
    if (!n.imag.empty() && (!f.takesComplex || std::isinf(d.real.front()) || !d.scalar()))
        return false;
    return true;
}

std::vector<DivisionCase> makeCases()
{
    std::vector<DivisionCase> cases;
    for (const Form& f : forms())
        for (const Operand& n : numerators())
            for (const Operand& d : divisors()) {
                if (!pairs(n, d, f))
                    continue;
                // The request holds the operands and not the form, so all spellings of one pair
                // are held to the same numpy quotient.
                QJsonObject o{{"nre", numbers(n.real)}, {"nim", numbers(n.imag)}, {"nr", n.rows}, {"nc", n.cols},
                              {"d", numbers(d.real)}, {"dr", d.rows}, {"dc", d.cols}};
                cases.push_back({written(f.pattern, n, d), !n.imag.empty(), o});
            }
    return cases;
}

// Built once and kept in a fixed order, because a case's index here is also the test parameter and
// the position of its answer from numpy.
const std::vector<DivisionCase>& cases()
{
    static const std::vector<DivisionCase> list = makeCases();
    return list;
}

// Reads a list of requests and prints one answer per request in the same order. Each answer has
// the real part and, if imaginary numbers were sent, the imaginary part. Results go back as the
// hex of little-endian doubles in column order, so no decimal rounding can alter a bit. Dividing
// the parts separately makes complex(1, 2) / 0 come out as Inf in both.
const char* const kOracle = R"(
import json, sys
import numpy as np

def arr(v, r, c):
    return np.array([float(x) for x in v], dtype=float).reshape((r, c), order='F')

def hexed(a):
    return {'rows': a.shape[0], 'cols': a.shape[1], 'hex': a.astype('<f8').tobytes(order='F').hex()}

def solve(c):
    d = arr(c['d'], c['dr'], c['dc'])
    with np.errstate(all='ignore'):
        re = np.true_divide(arr(c['nre'], c['nr'], c['nc']), d)
        out = [hexed(np.atleast_2d(re))]
        if c['nim']:
            out.append(hexed(np.atleast_2d(np.true_divide(arr(c['nim'], c['nr'], c['nc']), d))))
    return out

print(json.dumps([solve(c) for c in json.load(sys.stdin)]))
)";

// Python is started on first use and asked for all cases in one go; later tests in the process
// read the stored answers.
const QJsonArray& answers()
{
    static const QJsonArray all = [] {
        QJsonArray requests;
        for (const DivisionCase& c : cases())
            requests.append(c.oracle);
        return nvrtest::askPythonOracle(kOracle, requests);
    }();
    return all;
}

// The same bits; any NaN matches any NaN.
::testing::AssertionResult sameParts(const NVRMatrixDouble& got, const QJsonObject& answer, const char* part)
{
    const Eigen::MatrixXd want = nvrtest::hexMatrix(answer);
    // Must come before the loop, which indexes the data of both matrices by the size of want
    // alone.
    if (got.rows() != want.rows() || got.cols() != want.cols())
        return ::testing::AssertionFailure() << part << " is " << got.rows() << "x" << got.cols() << ", numpy's "
                                             << want.rows() << "x" << want.cols();
    for (Eigen::Index k = 0; k < want.size(); ++k) {
        const double g = got.eigen().data()[k];
        const double w = want.data()[k];
        // Comparing bytes tells 0 from -0, which == would treat as equal: -1 / Inf has to be -0.
        // NaNs are matched first, as their bits may differ.
        const bool same = (std::isnan(g) && std::isnan(w)) || std::memcmp(&g, &w, sizeof g) == 0;
        if (!same)
            return ::testing::AssertionFailure() << part << " element " << k + 1 << " is " << g << ", numpy's " << w;
    }
    return ::testing::AssertionSuccess();
}

void expectQuotient(const QVariant& value, std::size_t k, const std::string& where)
{
    const DivisionCase& c = cases().at(k);
    // Compares the counts before indexing, so a Python run that failed or fell short is reported
    // as such and not as a wrong quotient.
    ASSERT_EQ(answers().size(), qsizetype(cases().size())) << "numpy under /usr/bin/python3 gave no answers";
    const QJsonArray answer = answers().at(qsizetype(k)).toArray();
    NVRComplexMatrix z;
    ASSERT_TRUE(toComplexMatrix(value, &z)) << where << ": " << c.text << " gave no number";
    EXPECT_TRUE(sameParts(z.real(), answer.at(0).toObject(), "real part")) << where << ": " << c.text;
    // Only complex cases have a second answer to read. For the others the value itself must be
    // real, so a complex result with a zero imaginary part fails too.
    if (c.complex)
        EXPECT_TRUE(sameParts(z.imag(), answer.at(1).toObject(), "imaginary part")) << where << ": " << c.text;
    else
        EXPECT_FALSE(isComplexMatrix(value) || value.userType() == nvrComplexTypeId()) << where << ": " << c.text;
}

// The call forms rdivide, ldivide and mrdivide are commands.
class IeeeDivision : public ::testing::TestWithParam<std::size_t> {
protected:
    // Runs once before the first test of the suite; the call forms are looked up in this registry.
    static void SetUpTestSuite() { CommandRegistry::instance().initialize(); }
};

TEST_P(IeeeDivision, TextEvaluatorGivesNumpysQuotients)
{
    const DivisionCase& c = cases().at(GetParam());
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    const EvaluationResult r = ev.evaluate(QString::fromStdString(c.text));
    ASSERT_EQ(r.status, Success) << c.text << ": " << r.errorMessage.toStdString();
    // The result may arrive in either of two fields; the second is converted only when the first
    // holds nothing.
    expectQuotient(r.value.isValid() ? r.value : r.nvrValue.toQVariant(), GetParam(), "text evaluator");
}

// Tests are parameterised by position rather than by case, since the same number finds both the
// expression and its answer.
std::vector<std::size_t> indices()
{
    std::vector<std::size_t> out(cases().size());
    for (std::size_t k = 0; k < out.size(); ++k)
        out[k] = k;
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, IeeeDivision, ::testing::ValuesIn(indices()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return nvrtest::caseName(info.index, cases().at(info.param).text.c_str());
                         });

} // namespace
