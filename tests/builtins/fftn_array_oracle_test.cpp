// fftn and ifftn of arrays of three and four dimensions (as reshape makes
// them) transform along every side and keep the sides; against
// numpy.fft.fftn / ifftn under /usr/bin/python3, asked once for the whole
// table. A complex array is what a transform of one returns (no other
// built-in makes one), so the complex rows transform a transform. Each
// answer within 4 eps log2(n) of numpy's norm; the inverse of a real
// array's transform is real again, exactly.
#include "tests/support/TestSupport.h"
#include "../core/evaluator/EvaluatorTestSupport.h"
#include "tests/support/ParamNames.h"

#include "core/NVRComplexMatrix.h"
#include "core/VariantValues.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct ArrayCase {
    std::vector<int> sides;
    std::string typed;  // the call on x
    std::string numpy;  // the same on x in numpy
    enum Kind { Complex, Real, Either } kind;  // Real: exactly, by definition
};

std::vector<ArrayCase> makeCases()
{
    const std::vector<std::vector<int>> shapes = {{2, 3, 4}, {1, 1, 5}, {4, 1, 3}, {3, 3, 3, 2}, {5, 6, 7}, {2, 1, 2, 3}};
    std::vector<ArrayCase> cases;
    for (const auto& s : shapes) {
        cases.push_back({s, "fftn(x)", "np.fft.fftn(x)", ArrayCase::Complex});
        cases.push_back({s, "ifftn(x)", "np.fft.ifftn(x)", ArrayCase::Complex});
        // Real in exact arithmetic; FFTW's may leave imaginary rounding.
        cases.push_back({s, "fftn(fftn(x))", "np.fft.fftn(np.fft.fftn(x))", ArrayCase::Either});
        cases.push_back({s, "fftn(ifftn(x))", "np.fft.fftn(np.fft.ifftn(x))", ArrayCase::Either});
        cases.push_back({s, "ifftn(fftn(x))", "np.fft.ifftn(np.fft.fftn(x)).real", ArrayCase::Real});
    }
    return cases;
}

const std::vector<ArrayCase>& cases()
{
    static const std::vector<ArrayCase> list = makeCases();
    return list;
}

QString sidesText(const std::vector<int>& sides)
{
    QStringList parts;
    for (int s : sides)
        parts << QString::number(s);
    return parts.join(QStringLiteral(", "));
}

// Both sides make x by this formula, numbering the elements in column
// order; the array's sides are given last (arithmetic keeps none).
const char* const kData = "k = 0:%1; x = reshape(sin(1.3*k + 0.4) .* (1 + 0.1*mod(k, 10)), %2);";

const char* const kOracle = R"(
import json, sys
import numpy as np

out = []
for c in json.load(sys.stdin):
    sides = tuple(c['sides'])
    k = np.arange(int(np.prod(sides)), dtype=float).reshape(sides, order='F')
    x = np.sin(1.3 * k + 0.4) * (1 + 0.1 * np.mod(k, 10))
    y = np.asarray(eval(c['numpy']), dtype=complex)
    flat = y.flatten(order='F')
    out.append({'shape': list(y.shape), 're': [repr(v) for v in flat.real], 'im': [repr(v) for v in flat.imag]})
print(json.dumps(out))
)";

struct Answer {
    std::vector<int> shape;
    Eigen::VectorXcd values;
};

const std::vector<Answer>& oracle()
{
    static const std::vector<Answer> answers = [] {
        QJsonArray request;
        for (const ArrayCase& c : cases()) {
            QJsonArray sides;
            for (int s : c.sides)
                sides.append(s);
            request.append(QJsonObject{{"sides", sides}, {"numpy", QString::fromStdString(c.numpy)}});
        }
        std::vector<Answer> list;
        for (const QJsonValue& v : nvrtest::askPythonOracle(kOracle, request)) {
            const QJsonObject o = v.toObject();
            Answer a;
            for (const QJsonValue& s : o.value(QStringLiteral("shape")).toArray())
                a.shape.push_back(s.toInt());
            const QJsonArray re = o.value(QStringLiteral("re")).toArray();
            const QJsonArray im = o.value(QStringLiteral("im")).toArray();
            a.values.resize(re.size());
            for (qsizetype i = 0; i < re.size(); ++i)
                a.values(i) = {re.at(i).toString().toDouble(), im.at(i).toString().toDouble()};
            list.push_back(std::move(a));
        }
        return list;
    }();
    return answers;
}

class FftnArrayOracle : public EvaluatorFixture, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(FftnArrayOracle, MatchesNumpyAndKeepsTheSides)
{
    const ArrayCase& c = cases()[GetParam()];
    ASSERT_EQ(oracle().size(), cases().size()) << "numpy under /usr/bin/python3 gave no answers";
    const Answer& want = oracle()[GetParam()];
    long long count = 1;
    for (int s : c.sides)
        count *= s;
    const QString data = QString::fromUtf8(kData).arg(count - 1).arg(sidesText(c.sides));
    ASSERT_EQ(run(data).status, Success) << data.toStdString();
    const QString call = QStringLiteral("y = %1;").arg(QString::fromStdString(c.typed));
    const EvaluationResult r = run(call);
    ASSERT_EQ(r.status, Success) << call.toStdString() << ": " << r.errorMessage.toStdString();
    if (c.kind != ArrayCase::Either) {
        EXPECT_EQ(isComplexMatrix(run(QStringLiteral("y")).value), c.kind == ArrayCase::Complex) << call.toStdString();
    }

    const EvaluationResult size = run(QStringLiteral("size(y)"));
    ASSERT_EQ(size.status, Success);
    const NVRMatrixDouble sides = matrixOf(size);
    ASSERT_EQ(sides.numel(), static_cast<long long>(want.shape.size())) << call.toStdString();
    for (std::size_t d = 0; d < want.shape.size(); ++d)
        EXPECT_EQ(std::as_const(sides)(0, int(d)), want.shape[d]) << call.toStdString() << " side " << d + 1;
    EXPECT_EQ(run(QStringLiteral("ndims(y)")).value.toDouble(), double(want.shape.size()));

    NVRComplexMatrix got;
    ASSERT_TRUE(toComplexMatrix(run(QStringLiteral("y")).value, &got)) << call.toStdString();
    const Eigen::MatrixXcd values = got.toEigen();
    ASSERT_EQ(values.size(), want.values.size());
    const Eigen::Map<const Eigen::VectorXcd> flat(values.data(), values.size());
    const double eps = std::numeric_limits<double>::epsilon();
    const double tol = 4.0 * eps * std::max(1.0, std::log2(double(count)));
    EXPECT_LE((flat - want.values).norm(), tol * std::max(want.values.norm(), 1e-300)) << call.toStdString();
}

std::string caseName(const ::testing::TestParamInfo<std::size_t>& info)
{
    const ArrayCase& c = cases()[info.param];
    std::string text = c.typed + " of";
    for (int s : c.sides)
        text += " " + std::to_string(s);
    return nvrtest::caseName(info.param, text.c_str());
}

INSTANTIATE_TEST_SUITE_P(Table, FftnArrayOracle, ::testing::Range<std::size_t>(0, cases().size()), caseName);

} // namespace
