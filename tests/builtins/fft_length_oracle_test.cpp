// fft, ifft, dct, idct, fft2 and fftn over a table of lengths: small and large primes
// (FFTW's own plans below a prime factor of 1000, the Bluestein convolution
// above), powers of two and one past them, products with a large prime, 1
// and 2; real and complex data, rows, columns and matrices along either
// dimension, n padding and cutting. Against numpy.fft / scipy.fft under
// /usr/bin/python3, asked once for the whole table; the answers come back
// as raw complex128 so a million values cost no text. Each answer within
// 4 eps log2(n) of numpy's norm.
#include "../core/evaluator/EvaluatorTestSupport.h"
#include "tests/support/ParamNames.h"

#include "core/NVRComplexMatrix.h"
#include "core/VariantValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

struct LengthCase {
    std::string typed;   // the call on x
    long long rows;
    long long cols;
    bool complex;
    std::string numpy;   // the same on x in numpy
    long long n;         // the transform length, for the tolerance
};

std::vector<LengthCase> makeCases()
{
    std::vector<LengthCase> cases;
    const long long lengths[] = {1, 2, 7, 997, 1009, 1024, 1025, 2003, 4099, 65537, 20014, 300009, 1000003, 1 << 20};
    for (long long n : lengths) {
        cases.push_back({"fft(x)", 1, n, false, "np.fft.fft(x, axis=1)", n});
        cases.push_back({"fft(x)", n, 1, true, "np.fft.fft(x, axis=0)", n});
        cases.push_back({"ifft(x)", 1, n, true, "np.fft.ifft(x, axis=1)", n});
        cases.push_back({"ifft(x)", n, 1, false, "np.fft.ifft(x, axis=0)", n});
        // A scalar is padded down its column.
        cases.push_back({"fft(x, " + std::to_string(n + 6) + ")", 1, n, false,
                         "np.fft.fft(x, n=" + std::to_string(n + 6) + (n == 1 ? ", axis=0)" : ", axis=1)"), n + 6});
        if (n > 2)
            cases.push_back({"ifft(x, " + std::to_string(n - 1) + ")", n, 1, true,
                             "np.fft.ifft(x, n=" + std::to_string(n - 1) + ", axis=0)", n - 1});
        // A conjugate-symmetric spectrum has a real inverse.
        cases.push_back({"ifft(fft(x))", 1, n, false, "np.fft.ifft(np.fft.fft(x)).real", n});
        if (n > 1 && n <= 65537) {
            cases.push_back({"dct(x)", 1, n, false, "scipy.fft.dct(x, type=2, norm='ortho', axis=1)", n});
            cases.push_back({"idct(x)", n, 1, false, "scipy.fft.idct(x, type=2, norm='ortho', axis=0)", n});
        }
    }
    // Matrices: prime columns and rows, many at once.
    cases.push_back({"fft(x)", 2003, 3, false, "np.fft.fft(x, axis=0)", 2003});
    cases.push_back({"ifft(x)", 2003, 3, true, "np.fft.ifft(x, axis=0)", 2003});
    cases.push_back({"fft(x, [], 2)", 3, 4099, true, "np.fft.fft(x, axis=1)", 4099});
    cases.push_back({"fft(x, [], 2)", 5, 4099, false, "np.fft.fft(x, axis=1)", 4099});
    cases.push_back({"ifft(x, [], 2)", 4, 2003, false, "np.fft.ifft(x, axis=1)", 2003});
    cases.push_back({"fft(x, 10007, 1)", 300, 2, true, "np.fft.fft(x, n=10007, axis=0)", 10007});
    cases.push_back({"fft(x, 1009, 2)", 2, 3000, false, "np.fft.fft(x, n=1009, axis=1)", 1009});
    cases.push_back({"fft(x)", 2003, 40, false, "np.fft.fft(x, axis=0)", 2003});
    // 2-D: square, rectangular, odd and even sides, a side with a large
    // prime factor, a vector, padding and cutting.
    const long long shapes[][2] = {{64, 64}, {37, 53}, {36, 53}, {53, 36}, {300, 200}, {2003, 4}, {4, 2003}, {1, 9}, {2, 2}};
    for (const auto& s : shapes) {
        const long long n = s[0] * s[1];
        for (bool complex : {false, true}) {
            cases.push_back({"fft2(x)", s[0], s[1], complex, "np.fft.fft2(x)", n});
            cases.push_back({"fftn(x)", s[0], s[1], complex, "np.fft.fftn(x)", n});
        }
    }
    cases.push_back({"fft2(x, 40, 70)", 37, 53, false, "np.fft.fft2(x, s=(40, 70))", 2800});
    cases.push_back({"fft2(x, 20, 30)", 37, 53, false, "np.fft.fft2(x, s=(20, 30))", 600});
    cases.push_back({"fft2(x, 37, 53)", 37, 53, false, "np.fft.fft2(x)", 1961});
    cases.push_back({"fft2(x, 41, 20)", 37, 53, true, "np.fft.fft2(x, s=(41, 20))", 820});
    cases.push_back({"ifft2(fft2(x))", 36, 53, false, "np.fft.ifft2(np.fft.fft2(x)).real", 1908});
    return cases;
}

const std::vector<LengthCase>& cases()
{
    static const std::vector<LengthCase> list = makeCases();
    return list;
}

// Both sides make x by this formula, numbering the elements in column order.
const char* const kData = "k = reshape(0:%1, %2, %3); x = sin(1.3*k + 0.4) .* (1 + 0.1*mod(k, 10));";
const char* const kImag = " x = complex(x, cos(0.7*k) .* (1 + 0.05*mod(k, 7)));";

const char* const kOracle = R"(
import json, sys
import numpy as np
import scipy.fft

shapes = []
blobs = []
for c in json.load(sys.stdin):
    k = np.arange(c['rows'] * c['cols'], dtype=float).reshape((c['rows'], c['cols']), order='F')
    x = np.sin(1.3 * k + 0.4) * (1 + 0.1 * np.mod(k, 10))
    if c['complex']:
        x = x + 1j * (np.cos(0.7 * k) * (1 + 0.05 * np.mod(k, 7)))
    y = np.asarray(eval(c['numpy']), dtype=complex)
    shapes.append(list(y.shape))
    blobs.append(np.asfortranarray(y).tobytes(order='F'))
sys.stdout.buffer.write((json.dumps(shapes) + '\n').encode())
for b in blobs:
    sys.stdout.buffer.write(b)
)";

// numpy's answers, in the order of cases().
const std::vector<Eigen::MatrixXcd>& oracle()
{
    static const std::vector<Eigen::MatrixXcd> answers = [] {
        QJsonArray request;
        for (const LengthCase& c : cases())
            request.append(QJsonObject{{"rows", c.rows}, {"cols", c.cols}, {"complex", c.complex},
                                       {"numpy", QString::fromStdString(c.numpy)}});
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kOracle)});
        python.write(QJsonDocument(request).toJson(QJsonDocument::Compact));
        python.closeWriteChannel();
        python.waitForFinished(300000);
        const QByteArray out = python.readAllStandardOutput();
        const qsizetype header = out.indexOf('\n');
        std::vector<Eigen::MatrixXcd> list;
        if (header < 0)
            return list;
        const QJsonArray shapes = QJsonDocument::fromJson(out.left(header)).array();
        qsizetype at = header + 1;
        for (const QJsonValue& s : shapes) {
            const QJsonArray shape = s.toArray();
            Eigen::MatrixXcd m(shape.at(0).toInt(), shape.at(1).toInt());
            const qsizetype bytes = qsizetype(m.size()) * qsizetype(sizeof(std::complex<double>));
            if (at + bytes > out.size())
                return std::vector<Eigen::MatrixXcd>();
            std::memcpy(m.data(), out.constData() + at, std::size_t(bytes));
            at += bytes;
            list.push_back(std::move(m));
        }
        return list;
    }();
    return answers;
}

class FftLengthOracle : public EvaluatorFixture, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(FftLengthOracle, MatchesNumpy)
{
    const LengthCase& c = cases()[GetParam()];
    ASSERT_EQ(oracle().size(), cases().size()) << "numpy under /usr/bin/python3 gave no answers";
    const Eigen::MatrixXcd& want = oracle()[GetParam()];
    QString data = QString::fromUtf8(kData).arg(c.rows * c.cols - 1).arg(c.rows).arg(c.cols);
    if (c.complex)
        data += QString::fromUtf8(kImag);
    ASSERT_EQ(run(data).status, Success) << data.toStdString();
    const QString call = QString::fromStdString(c.typed);
    const EvaluationResult r = run(call);
    ASSERT_EQ(r.status, Success) << call.toStdString() << ": " << r.errorMessage.toStdString();
    NVRComplexMatrix got;
    ASSERT_TRUE(toComplexMatrix(r.value, &got)) << call.toStdString();
    const Eigen::MatrixXcd values = got.toEigen();
    ASSERT_EQ(values.rows(), want.rows());
    ASSERT_EQ(values.cols(), want.cols());
    const double eps = std::numeric_limits<double>::epsilon();
    const double tol = 4.0 * eps * std::max(1.0, std::log2(double(c.n)));
    EXPECT_LE((values - want).norm(), tol * std::max(want.norm(), 1e-300));
}

std::string caseName(const ::testing::TestParamInfo<std::size_t>& info)
{
    const LengthCase& c = cases()[info.param];
    const std::string text = c.typed + " " + std::to_string(c.rows) + "x" + std::to_string(c.cols)
        + (c.complex ? " complex" : " real");
    return nvrtest::caseName(info.param, text.c_str());
}

INSTANTIATE_TEST_SUITE_P(Table, FftLengthOracle, ::testing::Range<std::size_t>(0, cases().size()), caseName);

class FftEmpty : public EvaluatorFixture {};

TEST_F(FftEmpty, EmptyDataGivesEmpty)
{
    for (const char* call : {"fft([])", "ifft([])", "fft(zeros(1, 0))", "ifft(zeros(0, 3))"}) {
        const EvaluationResult r = run(QString::fromUtf8(call));
        ASSERT_EQ(r.status, Success) << call;
        NVRComplexMatrix got;
        ASSERT_TRUE(toComplexMatrix(r.value, &got)) << call;
        EXPECT_EQ(got.toEigen().size(), 0) << call;
    }
}

} // namespace
