/*
 * Runs signal and matrix functions through the Python bridge and checks the answers against numpy
 * in a separate process, against values worked out by hand, or against the product that the
 * factors of a decomposition must give. Tests enter in three ways: PythonFallback::call takes
 * argument texts and gives an EvaluationResult, callFunction takes texts once an evaluator is set,
 * and callWithValues takes ready values and needs none. Raw bridge answers go through partOf to
 * pick the real or imaginary part, then through listOf or rawDoubles to become comparable. Small
 * inputs are mostly compared within a tolerance, the sized ones exactly.
 */
#include "python/PythonFallback.h"
#include "python/PythonFunctionBridge.h"

#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "tests/python/PythonTestWait.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// numpy's answer for an expression printed as JSON.
QJsonArray numpyJson(const QString& expression)
{
    // A failed start, a timeout or a Python error leaves no JSON on standard output, and parsing
    // that gives an empty array, not an error. The size checks in the callers turn this into a
    // clear failure. Python prints NaN and infinities as words that Qt's parser rejects, so
    // expressions must have finite results.
    QProcess p;
    // The expression is pasted into the script as source and must give plain lists, hence the
    // .tolist() in the callers: json cannot encode a numpy array.
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QStringLiteral("import numpy as np, json\nprint(json.dumps(%1))").arg(expression)});
    p.waitForFinished(20000);
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

// A part of a bridge answer as lists: packed arrays arrive as matrices (a
// 1-D array is one row, read back as a flat list), small values as lists.
QVariantList listOf(const QVariant& value)
{
    if (value.userType() != nvrMatrixDoubleTypeId())
        return value.toList();
    const NVRMatrixDouble m = value.value<NVRMatrixDouble>();
    const auto row = [&m](int r) {
        QVariantList list;
        for (int c = 0; c < m.cols(); ++c)
            list.append(m(r, c));
        return list;
    };
    if (m.rows() == 1)
        return row(0);
    QVariantList rows;
    // A column of three comes out as three one-element lists, not as a flat list. The QVariant
    // around each row keeps it nested; appending a bare QVariantList would splice its elements
    // into the outer list.
    for (int r = 0; r < m.rows(); ++r)
        rows.append(QVariant(row(r)));
    return rows;
}

// The real or imaginary part of a complex bridge answer: a packed complex
// array, or the {"real", "imag"} of a complex number.
QVariant partOf(const QVariant& result, const char* part)
{
    // A missing key, or an answer that is no map, gives an invalid QVariant. listOf turns that
    // into an empty list, which the size checks then catch.
    if (result.userType() != nvrComplexMatrixTypeId())
        return result.toMap().value(QString::fromLatin1(part));
    const NVRComplexMatrix z = result.value<NVRComplexMatrix>();
    // Anything other than "real" selects the imaginary part here, while the map branch above looks
    // up the exact key.
    return QVariant::fromValue(std::strcmp(part, "real") == 0 ? z.real() : z.imag());
}

class PythonBridgeTest : public ::testing::Test
{
protected:
    // gtest runs this once before the first test of a suite. The parameterised fixtures below
    // inherit it, so their suites make the same call.
    static void SetUpTestSuite() { pytest::requireSystemPython(); }
};

NVRMatrixDouble rowOf(const std::vector<double>& v)
{
    NVRMatrixDouble m(1, static_cast<int>(v.size()));
    for (size_t i = 0; i < v.size(); ++i)
        m(0, static_cast<int>(i)) = v[i];
    return m;
}

} // namespace

TEST_F(PythonBridgeTest, FftOfAWorkspaceVariableMatchesNumpy)
{
    std::vector<double> samples;
    for (int i = 0; i < 16; ++i)
        samples.push_back(std::sin(0.7 * i) + 0.25 * i);
    WorkspaceStore ws;
    // The evaluator keeps working on the store it was given, so x can be added after it is built.
    // The store is declared first and therefore outlives it.
    NVRExpressionEvaluator evaluator(&ws);
    updateWorkspaceVariable(&ws, QStringLiteral("x"), MatrixType, QVariant::fromValue(rowOf(samples)), QString());

    PythonFunctionBridge bridge;
    bridge.setEvaluator(&evaluator);
    const PythonCallResult reply = bridge.callFunction(QStringLiteral("fft"), {QStringLiteral("x")});
    ASSERT_TRUE(reply.success) << reply.error.toStdString();
    const QVariantList re = listOf(partOf(reply.result, "real"));
    const QVariantList im = listOf(partOf(reply.result, "imag"));

    QStringList lit;
    // 17 significant digits are enough for a double to survive the trip through text, so numpy
    // transforms exactly the samples the bridge gets.
    for (double v : samples)
        lit << QString::number(v, 'g', 17);
    const QString arr = QStringLiteral("np.fft.fft([%1])").arg(lit.join(QLatin1Char(',')));
    const QJsonArray nre = numpyJson(arr + QStringLiteral(".real.tolist()"));
    const QJsonArray nim = numpyJson(arr + QStringLiteral(".imag.tolist()"));
    ASSERT_EQ(re.size(), 16);
    ASSERT_EQ(nre.size(), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(re.at(i).toDouble(), nre.at(i).toDouble(), 1e-12) << i;
        EXPECT_NEAR(im.at(i).toDouble(), nim.at(i).toDouble(), 1e-12) << i;
    }
}

TEST_F(PythonBridgeTest, SignalFunctionsThroughTheFallback)
{
    // No workspace is needed, because the arguments in this test are literals.
    NVRExpressionEvaluator evaluator(nullptr);
    // Full convolution has 3 + 2 - 1 = 4 elements: 1, 2+1 = 3, 3+2 = 5 and 3.
    const EvaluationResult conv = PythonFallback::call(&evaluator, QStringLiteral("conv"),
                                                       {QStringLiteral("[1,2,3]"), QStringLiteral("[1,1]")});
    ASSERT_EQ(conv.status, Success) << conv.errorMessage.toStdString();
    const NVRMatrixDouble c = conv.value.value<NVRMatrixDouble>();
    ASSERT_EQ(c.rows(), 1);
    ASSERT_EQ(c.cols(), 4);
    EXPECT_EQ(c(0, 0), 1);
    EXPECT_EQ(c(0, 1), 3);
    EXPECT_EQ(c(0, 2), 5);
    EXPECT_EQ(c(0, 3), 3);

    // One zero goes in after each element, so the column [1;2] becomes [1;0;2;0]: four rows, with
    // the 2 at row 2. The row count also shows that a column stays a column.
    const EvaluationResult up = PythonFallback::call(&evaluator, QStringLiteral("upsample"),
                                                     {QStringLiteral("[1;2]"), QStringLiteral("2")});
    ASSERT_EQ(up.status, Success) << up.errorMessage.toStdString();
    // A complex answer whose imaginary parts are all zero is real, with nothing to say.
    EXPECT_TRUE(up.errorMessage.isEmpty()) << up.errorMessage.toStdString();
    const NVRMatrixDouble u = up.value.value<NVRMatrixDouble>();
    ASSERT_EQ(u.rows(), 4);
    EXPECT_EQ(u(2, 0), 2);

    // The width is left out and must default to 1. The two edges tell the half-open interval apart
    // from a closed one: -0.5 gives 1 but 0.5 gives 0.
    const EvaluationResult rect = PythonFallback::call(&evaluator, QStringLiteral("rectpuls"),
                                                       {QStringLiteral("[-0.5, 0, 0.5, 1]")});
    ASSERT_EQ(rect.status, Success);
    const NVRMatrixDouble r = rect.value.value<NVRMatrixDouble>();
    // 1 on [-w/2, w/2), 0 elsewhere
    EXPECT_EQ(r(0, 0), 1.0);
    EXPECT_EQ(r(0, 1), 1.0);
    EXPECT_EQ(r(0, 2), 0.0);
    EXPECT_EQ(r(0, 3), 0.0);

    // A scalar complex result stays complex.
    const EvaluationResult g = PythonFallback::call(&evaluator, QStringLiteral("goertzel"),
                                                    {QStringLiteral("[1, 2, 3, 4]"), QStringLiteral("2")});
    // Bins count from 1, so index 2 is the first harmonic: 1 + 2(-i) + 3(-1) + 4(i) = -2 + 2i.
    // Counting from 0 would give 1 - 2 + 3 - 4 = -2 with no imaginary part.
    ASSERT_EQ(g.status, Success) << g.errorMessage.toStdString();
    ASSERT_EQ(g.valueType, ComplexType);
    EXPECT_NEAR(g.value.value<NVRComplex>().real, -2.0, 1e-12);
    EXPECT_NEAR(g.value.value<NVRComplex>().imag, 2.0, 1e-12);

    // With factor 3 the valid phases are 0 to 2, so 3 is the first one refused. The refusal comes
    // from the computation itself, hence ComputationError with its message passed on, not
    // ArgumentError.
    const EvaluationResult phase = PythonFallback::call(
        &evaluator, QStringLiteral("upsample"), {QStringLiteral("[1, 2]"), QStringLiteral("3"), QStringLiteral("3")});
    EXPECT_EQ(phase.status, ComputationError);
    EXPECT_TRUE(phase.errorMessage.contains(QStringLiteral("Phase must satisfy"))) << phase.errorMessage.toStdString();
}

TEST_F(PythonBridgeTest, ArgumentAndNameErrors)
{
    // The status tells where a call stopped. Too few arguments or a text that cannot be evaluated
    // is an ArgumentError, a name that gets as far as Python and is refused there is a
    // ComputationError, and a name the fallback does not know is Unsupported.
    NVRExpressionEvaluator evaluator(nullptr);
    EXPECT_EQ(PythonFallback::call(&evaluator, QStringLiteral("fft"), {}).status, ArgumentError);
    EXPECT_EQ(PythonFallback::call(&evaluator, QStringLiteral("conv"), {QStringLiteral("[1 2]")}).status,
              ArgumentError);
    const EvaluationResult unknown = PythonFallback::call(&evaluator, QStringLiteral("interp"),
                                                          {QStringLiteral("no_such_var"), QStringLiteral("2")});
    EXPECT_EQ(unknown.status, ArgumentError);
    const EvaluationResult filter = PythonFallback::call(
        &evaluator, QStringLiteral("filter"), {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("[1,2]")});
    EXPECT_EQ(filter.status, ComputationError);
    EXPECT_EQ(filter.errorMessage, QStringLiteral("Python执行失败: 不支持的函数: filter"));
    // Names are case-sensitive, and the name is judged before the argument count: conv with one
    // argument is an ArgumentError, Conv with one argument is Unsupported.
    EXPECT_EQ(PythonFallback::call(&evaluator, QStringLiteral("Conv"), {QStringLiteral("1")}).status, Unsupported);
    EXPECT_FALSE(PythonFallback::isPythonFunction(QStringLiteral("fftshift")));
}

TEST_F(PythonBridgeTest, DecompositionsFillEveryOutput)
{
    NVRExpressionEvaluator evaluator(nullptr);
    const QString a = QStringLiteral("[4 3; 6 3]");
    // The reference matrix comes from the same text that is passed to Python, so both sides start
    // from equal numbers.
    const NVRMatrixDouble A = evaluator.evaluate(a).value.value<NVRMatrixDouble>();

    const EvaluationResult qr = PythonFallback::call(&evaluator, QStringLiteral("qr"), {a});
    ASSERT_EQ(qr.status, Success) << qr.errorMessage.toStdString();
    // Without an output count, every factor is returned: two for qr, three for svd and lu. The
    // fatal size checks keep at() in range.
    ASSERT_EQ(qr.values.size(), 2);
    EXPECT_TRUE(qr.isMultiOutput);
    const NVRMatrixDouble q = qr.values.at(0).value<NVRMatrixDouble>();
    const NVRMatrixDouble r = qr.values.at(1).value<NVRMatrixDouble>();
    // The product is checked and not the entries, since the signs of the columns of Q and rows of
    // R are not unique.
    EXPECT_LT(((q * r) - A).eigen().norm(), 1e-12);
    EXPECT_NEAR(r(1, 0), 0.0, 1e-15);

    const EvaluationResult svd = PythonFallback::call(&evaluator, QStringLiteral("svd"), {a});
    ASSERT_EQ(svd.values.size(), 3);
    const NVRMatrixDouble U = svd.values.at(0).value<NVRMatrixDouble>();
    const NVRMatrixDouble S = svd.values.at(1).value<NVRMatrixDouble>();
    const NVRMatrixDouble V = svd.values.at(2).value<NVRMatrixDouble>();
    // The third output is V itself, not its transpose, and S is a full diagonal matrix, not a list
    // of singular values.
    EXPECT_LT(((U * S * V.transpose()) - A).eigen().norm(), 1e-12);
    EXPECT_GE(S(0, 0), S(1, 1));

    const EvaluationResult lu3 = PythonFallback::call(&evaluator, QStringLiteral("lu"), {a});
    ASSERT_EQ(lu3.values.size(), 3);
    const NVRMatrixDouble L = lu3.values.at(0).value<NVRMatrixDouble>();
    const NVRMatrixDouble Uu = lu3.values.at(1).value<NVRMatrixDouble>();
    const NVRMatrixDouble P = lu3.values.at(2).value<NVRMatrixDouble>();
    // The 6 in the second row is the larger pivot, so partial pivoting swaps the rows and P is not
    // the identity. A P that was transposed away or left out of the formula would matter for
    // larger cases too, but here its absence already shows.
    EXPECT_LT(((P * A) - (L * Uu)).eigen().norm(), 1e-12);
    // With two outputs the permutation is folded into the first factor, so the product gives A
    // directly and that factor need not be triangular.
    const EvaluationResult lu2 = PythonFallback::call(&evaluator, QStringLiteral("lu"), {a}, 2);
    ASSERT_EQ(lu2.values.size(), 2);
    EXPECT_LT(((lu2.values.at(0).value<NVRMatrixDouble>() * lu2.values.at(1).value<NVRMatrixDouble>()) - A)
                  .eigen()
                  .norm(),
              1e-12);
}

TEST_F(PythonBridgeTest, InjectionTextsAreNeverRunAsCode)
{
    const QString marker = QDir::tempPath() + QStringLiteral("/nuvrel_bridge_pwned");
    // A marker left by an earlier run would make the final check fail, so it goes first.
    QFile::remove(marker);
    NVRExpressionEvaluator evaluator(nullptr);
    const QStringList attacks{
        QStringLiteral("__import__('os').system('touch %1')").arg(marker),
        QStringLiteral("[1,2]) ; __import__('os').system('touch %1'); (").arg(marker)};
    // The first text is a complete Python expression, the second tries to close the surrounding
    // call and start a new statement. Both must fail as arguments.
    for (const QString& a : attacks) {
        const EvaluationResult r = PythonFallback::call(&evaluator, QStringLiteral("fft"), {a});
        EXPECT_NE(r.status, Success) << a.toStdString();
    }
    // A string with quotes and a line break is plain data for the script.
    PythonFunctionBridge bridge;
    const PythonCallResult reply = bridge.callWithValues(
        QStringLiteral("pulstran"),
        {QVariant::fromValue(rowOf({0, 1})), QVariant::fromValue(rowOf({0, 0.5})),
         QStringLiteral("x'); __import__('os').system('touch %1')\n#").arg(marker)});
    EXPECT_FALSE(reply.success);
    // This message shows that the text arrived whole as the template name and was refused there.
    // Any other failure, such as a syntax error in the script, would not prove that.
    EXPECT_TRUE(reply.error.contains(QStringLiteral("Unsupported pulse template"))) << reply.error.toStdString();
    EXPECT_FALSE(QFile::exists(marker));
}

TEST_F(PythonBridgeTest, NonFiniteNumbersCrossBothWays)
{
    PythonFunctionBridge bridge;
    // Convolving with [1] leaves [1, NaN] as it is. Each output is a single product, so the NaN
    // must not spread to the first element.
    const PythonCallResult reply =
        bridge.callWithValues(QStringLiteral("conv"), {QVariant::fromValue(rowOf({1, std::nan("")})),
                                                       QVariant::fromValue(rowOf({1}))});
    ASSERT_TRUE(reply.success) << reply.error.toStdString();
    const QVariantList list = listOf(reply.result);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).toDouble(), 1.0);
    EXPECT_TRUE(std::isnan(list.at(1).toDouble()));
}

// Only the parameter interface is added, because the base is already a ::testing::Test;
// TestWithParam would bring in a second one.
class PythonBridgePacked : public PythonBridgeTest, public ::testing::WithParamInterface<int>
{
};

// Large matrices travel as packed doubles both ways: every bit of every
// element arrives, NaN and Inf included, as numpy's fft computes it. The
// rows-by-columns order survives for a matrix that is no vector.
TEST_P(PythonBridgePacked, LargeDataArrivesBitForBit)
{
    const int n = GetParam();
    std::vector<double> samples;
    for (int i = 0; i < n; ++i)
        samples.push_back(std::sin(0.01 * i) + 1e-3 * i);
    QStringList lit;
    for (double v : samples)
        lit << QString::number(v, 'g', 17);
    const QString arr = QStringLiteral("np.fft.fft([%1])").arg(lit.join(QLatin1Char(',')));
    const QJsonArray nre = numpyJson(arr + QStringLiteral(".real.tolist()"));
    const QJsonArray nim = numpyJson(arr + QStringLiteral(".imag.tolist()"));

    PythonFunctionBridge bridge;
    const PythonCallResult reply = bridge.callWithValues(QStringLiteral("fft"), {QVariant::fromValue(rowOf(samples))});
    ASSERT_TRUE(reply.success) << reply.error.toStdString();
    const QVariantList re = listOf(partOf(reply.result, "real"));
    const QVariantList im = listOf(partOf(reply.result, "imag"));
    ASSERT_EQ(re.size(), n);
    ASSERT_EQ(im.size(), n);
    ASSERT_EQ(nre.size(), n);
    // Exact comparison works through text because Python prints a double with enough digits to
    // restore it. As a comparison of values it still takes -0.0 and 0.0 as equal.
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(re.at(i).toDouble(), nre.at(i).toDouble()) << i;
        ASSERT_EQ(im.at(i).toDouble(), nim.at(i).toDouble()) << i;
    }

    // A matrix (3 x n/3) keeps its rows and columns.
    const int cols = n / 3;
    NVRMatrixDouble m(3, cols);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < cols; ++c)
            m(r, c) = r * 1000.0 + c;
    const PythonCallResult two = bridge.callWithValues(QStringLiteral("fft2"), {QVariant::fromValue(m)});
    ASSERT_TRUE(two.success) << two.error.toStdString();
    const QVariantList rows = listOf(partOf(two.result, "real"));
    // Broadcasting builds the same matrix in numpy: row 2, column 5 is 2 * 1000 + 5 = 2005 on both
    // sides. Swapped rows and columns would change the transform.
    const QJsonArray expected = numpyJson(
        QStringLiteral("np.fft.fft2(np.arange(3)[:, None] * 1000.0 + np.arange(%1)[None, :]).real.tolist()").arg(cols));
    ASSERT_EQ(rows.size(), 3);
    ASSERT_EQ(expected.size(), 3);
    for (int r = 0; r < 3; ++r) {
        const QVariantList row = rows.at(r).toList();
        ASSERT_EQ(row.size(), cols);
        for (int c = 0; c < cols; ++c)
            ASSERT_EQ(row.at(c).toDouble(), expected.at(r).toArray().at(c).toDouble()) << r << "," << c;
    }

    // NaN and Inf pass unchanged through upsample by 1.
    NVRMatrixDouble v = rowOf(samples);
    v(0, 1) = std::numeric_limits<double>::quiet_NaN();
    v(0, n - 1) = -std::numeric_limits<double>::infinity();
    // A factor of 1 inserts no zeros, so the answer has n elements and each one can be compared
    // with its input.
    const PythonCallResult same = bridge.callWithValues(QStringLiteral("upsample"), {QVariant::fromValue(v), 1.0});
    ASSERT_TRUE(same.success) << same.error.toStdString();
    const QVariantList back = listOf(partOf(same.result, "real"));
    ASSERT_EQ(back.size(), n);
    EXPECT_TRUE(std::isnan(back.at(1).toDouble()));
    EXPECT_EQ(back.at(n - 1).toDouble(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(back.at(0).toDouble(), samples[0]);
}

// 255 and 256 both give a 3 x 85 matrix, as the division drops the remainder; 3000 gives 3 x 1000.
INSTANTIATE_TEST_SUITE_P(Sizes, PythonBridgePacked, ::testing::Values(255, 256, 3000));

namespace {

// Comparing the bits tells -0.0 from 0.0 and lets a NaN equal itself, neither of which == on
// doubles does.
quint64 bitsOf(double d)
{
    quint64 bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

// The doubles of a packed answer (a row: its elements in order), or of a list.
QByteArray rawDoubles(const QVariant& value)
{
    if (value.userType() == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble m = value.value<NVRMatrixDouble>();
        // The bytes are copied, so they outlive the local matrix. They follow its storage order,
        // which is the element order for a single row.
        return QByteArray(reinterpret_cast<const char*>(m.eigen().data()), qsizetype(m.numel()) * 8);
    }
    const QVariantList list = value.toList();
    QByteArray raw;
    raw.reserve(list.size() * 8);
    for (const QVariant& v : list) {
        const double d = v.toDouble();
        raw.append(reinterpret_cast<const char*>(&d), sizeof d);
    }
    return raw;
}

} // namespace

// Values text cannot carry exactly pass through unchanged: every bit of
// -0.0, denormals, the extremes, both infinities and NaN of either sign.
TEST_F(PythonBridgeTest, SpecialValuesCrossBitForBit)
{
    using L = std::numeric_limits<double>;
    const std::vector<double> special{-0.0, 0.0, L::denorm_min(), -L::denorm_min(), 2.5e-310, L::min(),
                                      L::max(), -L::max(), L::infinity(), -L::infinity(), L::quiet_NaN(),
                                      -L::quiet_NaN(), 0.1, 1.0 / 3.0, L::epsilon()};
    std::vector<double> samples;
    // The 15 values repeat 40 times. Index 300 starts a new cycle (300 = 20 * 15), so the second
    // half repeats the first with each factor changed to -1.
    for (int i = 0; i < 600; ++i)
        samples.push_back(special[i % special.size()] * (i < 300 ? 1.0 : -1.0));
    PythonFunctionBridge bridge;
    const PythonCallResult same =
        bridge.callWithValues(QStringLiteral("upsample"), {QVariant::fromValue(rowOf(samples)), 1.0});
    ASSERT_TRUE(same.success) << same.error.toStdString();
    const QVariantList back = listOf(partOf(same.result, "real"));
    ASSERT_EQ(back.size(), int(samples.size()));
    for (size_t i = 0; i < samples.size(); ++i)
        ASSERT_EQ(bitsOf(back.at(int(i)).toDouble()), bitsOf(samples[i])) << i << ": " << samples[i];
}

class PythonBridgeLarge : public PythonBridgeTest, public ::testing::WithParamInterface<int>
{
};

// fft of a hundred thousand and a million samples: the real and imaginary
// parts are numpy's, bit for bit (numpy reads the same doubles from a file).
TEST_P(PythonBridgeLarge, FftMatchesNumpyBitForBit)
{
    const int n = GetParam();
    NVRMatrixDouble x(1, n);
    // Every seventh sample gets -0.0, which adds nothing, and the others a growing ramp: 1000 gets
    // 1.0, 1001 = 7 * 143 gets none. The signal is thus jagged, not smooth.
    for (int i = 0; i < n; ++i)
        x(0, i) = std::sin(0.013 * i) + std::cos(0.0007 * i) * 3.0 + (i % 7 == 0 ? -0.0 : 1e-3 * i);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile in(dir.filePath(QStringLiteral("x.f64")));
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write(reinterpret_cast<const char*>(x.eigen().data()), qint64(n) * 8);
    // Closing writes out what is still buffered, so it must come before numpy opens the file.
    in.close();
    QProcess numpy;
    // The path goes in as an argument, not as script text. '<f8' is little-endian, so the raw
    // bytes written above match only on a little-endian host.
    numpy.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"),
                 QStringLiteral("import numpy as np, sys\n"
                                "y = np.fft.fft(np.fromfile(sys.argv[1], dtype='<f8'))\n"
                                "np.ascontiguousarray(y.real).tofile(sys.argv[1] + '.re')\n"
                                "np.ascontiguousarray(y.imag).tofile(sys.argv[1] + '.im')\n"),
                 in.fileName()});
    ASSERT_TRUE(numpy.waitForFinished(60000));
    ASSERT_EQ(numpy.exitCode(), 0) << numpy.readAllStandardError().toStdString();
    QFile re(in.fileName() + QStringLiteral(".re"));
    QFile im(in.fileName() + QStringLiteral(".im"));
    ASSERT_TRUE(re.open(QIODevice::ReadOnly) && im.open(QIODevice::ReadOnly));
    const QByteArray expectedRe = re.readAll();
    const QByteArray expectedIm = im.readAll();
    ASSERT_EQ(expectedRe.size(), qsizetype(n) * 8);

    PythonFunctionBridge bridge;
    const PythonCallResult reply = bridge.callWithValues(QStringLiteral("fft"), {QVariant::fromValue(x)});
    ASSERT_TRUE(reply.success) << reply.error.toStdString();
    const QByteArray gotRe = rawDoubles(partOf(reply.result, "real"));
    const QByteArray gotIm = rawDoubles(partOf(reply.result, "imag"));
    ASSERT_EQ(gotRe.size(), expectedRe.size());
    ASSERT_EQ(gotIm.size(), expectedIm.size());
    // Comparing inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would try to print both
    // arrays, up to 8,000,000 bytes each.
    EXPECT_TRUE(gotRe == expectedRe);
    EXPECT_TRUE(gotIm == expectedIm);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PythonBridgeLarge, ::testing::Values(100000, 1000000));
