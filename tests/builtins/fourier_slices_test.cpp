// Transforming every column or row of a matrix in batches gives what
// transforming each slice alone gives: short slices gathered many to a
// batch and spread over the cores, rows gathered across a column-major
// matrix, slices cut or padded, a slice longer than a batch, and slices long
// enough to run apart from the caller. Ctrl+C stops both routes.
#include "builtins/signal/FastFourier.h"
#include "builtins/signal/FourierSlices.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <random>
#include <vector>

namespace {

using Complex = std::complex<double>;

struct SliceCase {
    const char* name;
    long long rows;
    long long cols;
    int dim;
    long long n;
};

inline void PrintTo(const SliceCase& c, std::ostream* os) { *os << c.name; }

Eigen::MatrixXd randomReal(long long rows, long long cols, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    Eigen::MatrixXd m(rows, cols);
    for (long long k = 0; k < m.size(); ++k)
        m.data()[k] = value(gen);
    return m;
}

// Each slice alone through the one-slice transform.
Eigen::MatrixXcd sliceBySlice(const Eigen::MatrixXcd& x, int dim, long long n, bool inverse)
{
    const bool byColumn = dim == 1;
    const long long slices = byColumn ? x.cols() : x.rows();
    const long long have = std::min<long long>(n, byColumn ? x.rows() : x.cols());
    Eigen::MatrixXcd out(byColumn ? n : slices, byColumn ? slices : n);
    std::vector<Complex> in(static_cast<std::size_t>(n));
    std::vector<Complex> y(static_cast<std::size_t>(n));
    for (long long s = 0; s < slices; ++s) {
        std::fill(in.begin(), in.end(), Complex(0.0, 0.0));
        for (long long k = 0; k < have; ++k)
            in[std::size_t(k)] = byColumn ? x(k, s) : x(s, k);
        FastFourier::transform(in.data(), y.data(), n, inverse);
        for (long long k = 0; k < n; ++k)
            (byColumn ? out(k, s) : out(s, k)) = y[std::size_t(k)];
    }
    return out;
}

double relativeGap(const Eigen::MatrixXcd& got, const Eigen::MatrixXcd& want)
{
    return (got - want).norm() / std::max(want.norm(), 1e-300);
}

class FourierSlicesTest : public ::testing::TestWithParam<SliceCase> {};

TEST_P(FourierSlicesTest, BatchesGiveWhatEachSliceGivesAlone)
{
    const SliceCase& c = GetParam();
    const Eigen::MatrixXd re = randomReal(c.rows, c.cols, 7);
    const Eigen::MatrixXcd x = re.cast<Complex>() + Complex(0.0, 1.0) * randomReal(c.rows, c.cols, 8).cast<Complex>();
    ASSERT_EQ(sliceBySlice(x, c.dim, c.n, false).rows(), (c.dim == 1 ? c.n : c.rows));
    for (bool inverse : {false, true}) {
        bool real = true;
        const Eigen::MatrixXcd got = FourierSlices::complexAlong(x, c.dim, c.n, inverse, &real);
        EXPECT_LT(relativeGap(got, sliceBySlice(x, c.dim, c.n, inverse)), 1e-13) << "inverse " << inverse;
        EXPECT_FALSE(real);
    }
    // Real data through the real-to-complex route: the same spectrum,
    // exactly conjugate-symmetric along the transformed dimension.
    const NVRComplexMatrix spectrum = FourierSlices::realForwardAlong(NVRMatrixDouble(re), c.dim, c.n);
    const Eigen::MatrixXcd got = spectrum.toEigen();
    EXPECT_LT(relativeGap(got, sliceBySlice(re.cast<Complex>(), c.dim, c.n, false)), 1e-13);
    const Eigen::MatrixXcd along = c.dim == 1 ? got : Eigen::MatrixXcd(got.transpose());
    for (long long s = 0; s < std::min<long long>(along.cols(), 50); ++s) {
        EXPECT_EQ(along(0, s).imag(), 0.0);
        for (long long k = 1; k < c.n; ++k)
            ASSERT_EQ(along(c.n - k, s), std::conj(along(k, s))) << "slice " << s << " bin " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FourierSlicesTest,
    ::testing::Values(SliceCase{"columns_5x3", 5, 3, 1, 5}, SliceCase{"columns_padded", 5, 3, 1, 8},
                      SliceCase{"columns_cut", 5, 3, 1, 3}, SliceCase{"rows_padded", 4, 6, 2, 9},
                      SliceCase{"rows_cut", 4, 6, 2, 4}, SliceCase{"many_short_rows", 100000, 3, 2, 3},
                      SliceCase{"many_short_columns", 3, 200000, 1, 3},
                      SliceCase{"one_slice_longer_than_a_batch", 1, 300007, 2, 300007},
                      SliceCase{"columns_longer_than_a_batch", 270001, 3, 1, 270001},
                      SliceCase{"slices_that_run_apart", 1 << 21, 2, 1, 1 << 21}),
    [](const ::testing::TestParamInfo<SliceCase>& info) { return std::string(info.param.name); });

TEST(FourierSlices, InverseOfASymmetricSpectrumIsExactlyReal)
{
    const Eigen::MatrixXd re = randomReal(1000, 4, 11);
    const Eigen::MatrixXcd spectrum = FourierSlices::realForwardAlong(NVRMatrixDouble(re), 1, 1000).toEigen();
    bool real = false;
    const Eigen::MatrixXcd back = FourierSlices::complexAlong(spectrum, 1, 1000, true, &real);
    EXPECT_TRUE(real);
    EXPECT_EQ(back.imag().cwiseAbs().maxCoeff(), 0.0);
    EXPECT_LT((back.real() - re).norm() / re.norm(), 1e-14);
}

// Ctrl+C pressed for the length of a scope.
struct Interrupted {
    Interrupted() { NVRExpressionEvaluator::requestInterrupt(); }
    ~Interrupted() { NVRExpressionEvaluator::clearInterrupt(); }
};

TEST(FourierSlices, CtrlCStopsShortSlicesAndLongOnes)
{
    const Eigen::MatrixXcd shortRows = randomReal(100000, 3, 3).cast<Complex>();
    const Eigen::MatrixXcd longColumns = randomReal(1 << 21, 2, 4).cast<Complex>();
    Interrupted pressed;
    bool real = false;
    EXPECT_THROW(FourierSlices::complexAlong(shortRows, 2, 3, false, &real), InterruptPoll::Stopped);
    EXPECT_THROW(FourierSlices::complexAlong(longColumns, 1, 1 << 21, true, &real), InterruptPoll::Stopped);
    EXPECT_THROW(FourierSlices::realForwardAlong(NVRMatrixDouble(longColumns.real()), 1, 1 << 21),
                 InterruptPoll::Stopped);
}

// Run by the next test in a process of its own: leaves the transform of a
// long prime length planning on its worker and ends the process at once.
TEST(FourierSlices, ExitingChild)
{
    if (qEnvironmentVariableIsEmpty("NUVREL_FFT_ABANDON_AND_EXIT"))
        GTEST_SKIP() << "run by ExitWhileATransformIsLeftRunningIsClean";
    const Eigen::MatrixXcd column = Eigen::MatrixXcd::Ones(8388617, 1);
    Interrupted pressed;
    bool real = false;
    EXPECT_THROW(FourierSlices::complexAlong(column, 1, 8388617, false, &real), InterruptPoll::Stopped);
}

TEST(FourierSlices, ExitWhileATransformIsLeftRunningIsClean)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("NUVREL_FFT_ABANDON_AND_EXIT"), QStringLiteral("1"));
    // Run as one shard of several, this process would pass its share on to
    // the child, whose one test may fall in another shard.
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=FourierSlices.ExitingChild")});
    ASSERT_TRUE(child.waitForStarted(60000));
    // Hang guard only.
    ASSERT_TRUE(child.waitForFinished(300000));
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput() + child.readAllStandardError());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
}

} // namespace
