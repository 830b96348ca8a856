// eig with one output gives numpy's values to the bit: np.linalg.eigvals
// (dgeev, no vectors) for a general matrix and np.linalg.eigvalsh (dsyevd)
// for a symmetric one, numpy on one BLAS thread. A general matrix's values
// and their order are the same whatever the BLAS thread count was left at:
// from n = 100 on, dgeev's order follows the threads of its matrix products.
#include "tests/support/TestSupport.h"
#include "../core/evaluator/EvaluatorTestSupport.h"

#include "core/BlasThreads.h"
#include "core/NVRComplexMatrix.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cstring>
#include <string>
#include <vector>

extern "C" void openblas_set_num_threads(int num_threads);

namespace {

struct EigCase {
    std::string name;
    std::string setup;  // makes M
    bool symmetric;     // numpy's side: eigvalsh instead of eigvals
};

// Uniform-looking numbers in [0, 1) from a formula both runs share.
const char* const kNoise = "k = 0:%1; u = mod(sin(k*12.9898 + 0.5)*43758.5453, 1); ";

std::string noisy(int n, const std::string& rest)
{
    return QString::fromUtf8(kNoise).arg(n * n - 1).toStdString() + "M = reshape(u, " + std::to_string(n) + ", " +
           std::to_string(n) + "); " + rest;
}

const std::vector<EigCase>& cases()
{
    static const std::vector<EigCase> list = {
        {"random300", noisy(300, ""), false},
        {"random120", noisy(120, ""), false},
        {"random60", noisy(60, ""), false},
        // Skew-symmetric: pairs of imaginary values.
        {"skew150", noisy(150, "M = M - M';"), false},
        {"symmetric200", noisy(200, "M = M + M';"), true},
        // Symmetric within 1e-12 of its norm: the symmetric route, which
        // reads the lower triangle only.
        {"symmetricToRounding", noisy(80, "M = M + M'; M(1, 2) = M(1, 2)*(1 + 1e-14);"), true},
        {"offInFirstRow", noisy(80, "M = M + M'; M(1, 2) = M(1, 2) + 1e-6;"), false},
        {"offInside", noisy(80, "M = M + M'; M(40, 41) = M(40, 41) + 1e-6;"), false},
        {"rotation", "M = [0 1; -1 0];", false},
        {"jordan3", "M = [2 1 0; 0 2 1; 0 0 2];", false},
        {"jordan120", "M = 3*eye(120) + diag(ones(1, 119), 1);", false},
        {"companion", "M = [0 0 -6; 1 0 11; 0 1 -6];", false},
        {"one", "M = [5];", false},
    };
    return list;
}

const char* const kOracle = R"(
import json, os, sys
os.environ['OPENBLAS_NUM_THREADS'] = '1'
import numpy as np

out = []
for c in json.load(sys.stdin):
    n = c['n']
    m = np.frombuffer(bytes.fromhex(c['hex']), dtype='<f8').reshape((n, n), order='F')
    w = np.linalg.eigvalsh(m) if c['symmetric'] else np.linalg.eigvals(m)
    w = np.asarray(w, dtype=complex)
    out.append({'re': w.real.astype('<f8').tobytes().hex(), 'im': w.imag.astype('<f8').tobytes().hex()})
print(json.dumps(out))
)";

QString hexOf(const Eigen::MatrixXd& m)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(m.data()), qsizetype(m.size() * sizeof(double))).toHex());
}

Eigen::VectorXd doublesOf(const QJsonValue& hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex.toString().toLatin1());
    Eigen::VectorXd v(bytes.size() / qsizetype(sizeof(double)));
    std::memcpy(v.data(), bytes.constData(), std::size_t(v.size()) * sizeof(double));
    return v;
}

class EigValuesOracle : public EvaluatorFixture, public ::testing::WithParamInterface<std::size_t> {
protected:
    Eigen::MatrixXd made()
    {
        const EigCase& c = cases()[GetParam()];
        const EvaluationResult r = run(QString::fromStdString(c.setup));
        EXPECT_EQ(r.status, Success) << c.setup << ": " << r.errorMessage.toStdString();
        return matrixOf(run(QStringLiteral("M"))).eigen();
    }

    // eig(M) typed with one output, as complex values.
    Eigen::VectorXcd typedEig()
    {
        const EvaluationResult r = run(QStringLiteral("e = eig(M);"));
        EXPECT_EQ(r.status, Success) << r.errorMessage.toStdString();
        const QVariant e = run(QStringLiteral("e")).value;
        if (isComplexMatrix(e))
            return e.value<NVRComplexMatrix>().toEigen();
        return matrixOf(run(QStringLiteral("e"))).eigen().cast<std::complex<double>>();
    }
};

const QJsonArray& oracle()
{
    static const QJsonArray answers = [] {
        QJsonArray request;
        for (std::size_t i = 0; i < cases().size(); ++i) {
            WorkspaceStore store;
            NVRExpressionEvaluator ev{&store};
            ev.evaluate(QString::fromStdString(cases()[i].setup));
            const Eigen::MatrixXd m = ev.evaluate(QStringLiteral("M")).value.value<NVRMatrixDouble>().eigen();
            request.append(QJsonObject{{"n", int(m.rows())}, {"hex", hexOf(m)}, {"symmetric", cases()[i].symmetric}});
        }
        return nvrtest::askPythonOracle(kOracle, request);
    }();
    return answers;
}

void expectSameBits(const Eigen::VectorXcd& got, const Eigen::VectorXd& re, const Eigen::VectorXd& im,
                    const std::string& what)
{
    ASSERT_EQ(got.size(), re.size()) << what;
    for (Eigen::Index i = 0; i < got.size(); ++i) {
        EXPECT_TRUE(nvrtest::sameBits(got(i).real(), re(i))) << what << " value " << i + 1 << ": " << got(i).real()
                                                             << " against " << re(i);
        EXPECT_TRUE(nvrtest::sameBits(got(i).imag(), im(i))) << what << " value " << i + 1 << ": " << got(i).imag()
                                                             << "i against " << im(i) << 'i';
    }
}

TEST_P(EigValuesOracle, NumpyBitsOnOneThread)
{
    ASSERT_EQ(oracle().size(), qsizetype(cases().size())) << "numpy under /usr/bin/python3 gave no answers";
    const Eigen::MatrixXd m = made();
    ASSERT_GT(m.size(), 0);
    const QJsonObject want = oracle().at(qsizetype(GetParam())).toObject();
    // dsyevd keeps the BLAS threads fitted to the load, and its last bits
    // follow their count: compared on one thread, as numpy runs here.
    const int fitted = BlasThreads::current();
    if (cases()[GetParam()].symmetric)
        openblas_set_num_threads(1);
    const Eigen::VectorXcd got = typedEig();
    openblas_set_num_threads(fitted);
    expectSameBits(got, doublesOf(want.value(QStringLiteral("re"))), doublesOf(want.value(QStringLiteral("im"))),
                   cases()[GetParam()].name);
}

// The thread count the session fitted to the machine's load before the
// line does not reach the answer.
class EigThreadCount : public EigValuesOracle {};

TEST_P(EigThreadCount, SameAtEveryBlasThreadCount)
{
    made();
    const int fitted = BlasThreads::current();
    std::vector<Eigen::VectorXcd> answers;
    for (int threads : {1, 2, 3, 4}) {
        openblas_set_num_threads(threads);
        answers.push_back(typedEig());
        EXPECT_EQ(BlasThreads::current(), threads) << "eig left the thread count changed";
    }
    openblas_set_num_threads(fitted);
    for (std::size_t k = 1; k < answers.size(); ++k) {
        const Eigen::VectorXcd& a = answers[k];
        expectSameBits(a, answers[0].real(), answers[0].imag(), cases()[GetParam()].name + " on " + std::to_string(k + 1) + " threads");
    }
}

std::string caseName(const ::testing::TestParamInfo<std::size_t>& info)
{
    return cases()[info.param].name;
}

// dsyevd, for a symmetric matrix, runs on the fitted threads.
std::vector<std::size_t> generalCases()
{
    std::vector<std::size_t> list;
    for (std::size_t i = 0; i < cases().size(); ++i) {
        if (!cases()[i].symmetric)
            list.push_back(i);
    }
    return list;
}

INSTANTIATE_TEST_SUITE_P(Matrices, EigValuesOracle, ::testing::Range<std::size_t>(0, cases().size()), caseName);
INSTANTIATE_TEST_SUITE_P(General, EigThreadCount, ::testing::ValuesIn(generalCases()), caseName);

// Empty and non-finite matrices keep their answers.
class EigEdges : public EvaluatorFixture {};

TEST_F(EigEdges, EmptyGivesZeroByOne)
{
    for (const char* typed : {"e = eig([]);", "e = eig(zeros(0));"}) {
        ASSERT_EQ(run(QString::fromUtf8(typed)).status, Success) << typed;
        const NVRMatrixDouble e = matrixOf(run(QStringLiteral("e")));
        EXPECT_EQ(e.rows(), 0) << typed;
        EXPECT_EQ(e.cols(), 1) << typed;
    }
}

TEST_F(EigEdges, NonFiniteIsRefusedByName)
{
    for (const char* typed : {"e = eig([1 NaN; 0 1]);", "e = eig([Inf 0; 0 1]);", "e = eig([1 2; -Inf 1]);"}) {
        const EvaluationResult r = run(QString::fromUtf8(typed));
        EXPECT_NE(r.status, Success) << typed;
        EXPECT_EQ(r.errorMessage.toStdString(), "特征值计算失败: matrix has NaN or Inf elements") << typed;
    }
}

}  // namespace
