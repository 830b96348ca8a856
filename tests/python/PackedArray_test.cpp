#include "python/PackedArray.h"

#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "python/PythonChannel.h"
#include "tests/python/PythonTestWait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

// Numeric arrays cross the channel as raw doubles in column order: every
// shape and every bit (NaN of either sign, infinities, -0, denormals)
// arrives as it left, on our side and through the real interpreter.
namespace {

struct Shape {
    const char* name;
    int rows;
    int cols;
    bool special;   // the elements cycle through the values text cannot carry
};

const Shape kShapes[] = {
    {"Empty0x0", 0, 0, false},   {"Empty0x3", 0, 3, false},  {"Empty3x0", 3, 0, false},
    {"Scalar1x1", 1, 1, false},  {"Row1x7", 1, 7, false},    {"Column7x1", 7, 1, false},
    {"Matrix3x4", 3, 4, false},  {"Special3x5", 3, 5, true}, {"Row1x300", 1, 300, false},
    {"Matrix40x30", 40, 30, true}, {"Million1000x1000", 1000, 1000, false},
    {"MillionRow", 1, 1000000, true},
};

double element(const Shape& s, long long k, double scale)
{
    using L = std::numeric_limits<double>;
    static const double special[] = {-0.0, L::quiet_NaN(), -L::quiet_NaN(), L::infinity(), -L::infinity(),
                                     L::denorm_min(), -L::max(), 0.1, 1.0 / 3.0};
    if (s.special)
        return special[k % 9] * (k % 2 ? scale : 1.0);
    return std::sin(0.37 * double(k)) * 1e3 * scale + double(k) * 1e-7;
}

NVRMatrixDouble filled(const Shape& s, double scale)
{
    Eigen::MatrixXd m(s.rows, s.cols);
    for (long long k = 0; k < m.size(); ++k)
        m.data()[k] = element(s, k, scale);
    return NVRMatrixDouble(std::move(m));
}

NVRComplexMatrix complexFilled(const Shape& s)
{
    return NVRComplexMatrix(filled(s, 1.0), filled(s, -2.0));
}

// Same shape and the same bits in every element.
// Same shape and the same bits in every element (with asText, the same
// number: text keeps neither the sign of a zero nor that of a NaN).
::testing::AssertionResult sameBits(const NVRMatrixDouble& got, const NVRMatrixDouble& want,
                                    bool asText = false)
{
    if (got.rows() != want.rows() || got.cols() != want.cols())
        return ::testing::AssertionFailure() << "shape " << got.rows() << "x" << got.cols() << ", expected "
                                             << want.rows() << "x" << want.cols();
    for (long long k = 0; k < want.numel(); ++k) {
        const double g = got.eigen().data()[k];
        const double w = want.eigen().data()[k];
        if (std::memcmp(&g, &w, sizeof g) != 0 && !(asText && (g == w || (std::isnan(g) && std::isnan(w)))))
            return ::testing::AssertionFailure() << "element " << k << ": " << g << ", expected " << w;
    }
    return ::testing::AssertionSuccess();
}

QVariantMap described(const QString& json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object().toVariantMap();
}

void PrintTo(const Shape& s, std::ostream* os)
{
    *os << s.name;
}

// The "x" record's rows of a namespace query read as lists.
NVRMatrixDouble fromRows(const QVariantList& records, int rows, int cols)
{
    QVariantList list;
    for (const QVariant& item : records)
        if (item.toMap().value(QStringLiteral("name")) == QLatin1String("x"))
            list = item.toMap().value(QStringLiteral("value")).toList();
    NVRMatrixDouble m(rows, cols);
    if (list.size() != rows)
        return NVRMatrixDouble(rows + 1, cols);   // never the expected shape
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            m(r, c) = list.at(r).toList().value(c).toDouble();
    return m;
}

std::string caseName(const ::testing::TestParamInfo<Shape>& info)
{
    return info.param.name;
}

class PackedArrayShapes : public ::testing::TestWithParam<Shape>
{
};

} // namespace

TEST_P(PackedArrayShapes, EncodedThenDecodedKeepsShapeAndBits)
{
    const Shape& s = GetParam();
    const NVRMatrixDouble m = filled(s, 1.0);
    const NVRComplexMatrix z = complexFilled(s);
    QByteArray block("head");   // descriptions point past bytes already there
    const QVariantMap real = described(PackedArray::encode(m, false, &block));
    const QVariantMap complex = described(PackedArray::encode(z, false, &block));
    ASSERT_TRUE(PackedArray::describes(real));
    ASSERT_TRUE(PackedArray::describes(complex));
    ASSERT_EQ(block.size(), 4 + 3 * qsizetype(m.numel()) * 8);

    const QVariant back = PackedArray::decode(real, block, PackedArray::Form::Matrices);
    ASSERT_EQ(back.userType(), nvrMatrixDoubleTypeId());
    EXPECT_TRUE(sameBits(back.value<NVRMatrixDouble>(), m));
    const QVariant backZ = PackedArray::decode(complex, block, PackedArray::Form::Matrices);
    ASSERT_EQ(backZ.userType(), nvrComplexMatrixTypeId());
    EXPECT_TRUE(sameBits(backZ.value<NVRComplexMatrix>().real(), z.real()));
    EXPECT_TRUE(sameBits(backZ.value<NVRComplexMatrix>().imag(), z.imag()));

    if (m.numel() > 100000)
        return;   // the lists below hold one QVariant per element
    // Readers of lists get rows of elements; a complex array its two parts.
    const QVariantList rows = PackedArray::decode(real, block, PackedArray::Form::Lists).toList();
    ASSERT_EQ(rows.size(), m.rows());
    for (int r = 0; r < m.rows(); ++r) {
        const QVariantList row = rows.at(r).toList();
        ASSERT_EQ(row.size(), m.cols());
        for (int c = 0; c < m.cols(); ++c) {
            const double got = row.at(c).toDouble();
            const double want = m(r, c);
            ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0) << r << "," << c;
        }
    }
    const QVariantMap parts = PackedArray::decode(complex, block, PackedArray::Form::Lists).toMap();
    ASSERT_EQ(parts.value(QStringLiteral("imag")).toList().size(), m.rows());

    // A flattened vector is one flat list of its elements.
    if (m.rows() == 1 || m.cols() == 1) {
        QByteArray flatBlock;
        const QVariantMap flat = described(PackedArray::encode(m, true, &flatBlock));
        EXPECT_EQ(flat.value(QStringLiteral("shape")).toList().size(), 1);
        EXPECT_EQ(PackedArray::decode(flat, flatBlock, PackedArray::Form::Lists).toList().size(), m.numel());
        const NVRMatrixDouble row = PackedArray::decode(flat, flatBlock, PackedArray::Form::Matrices)
                                        .value<NVRMatrixDouble>();
        EXPECT_EQ(row.rows(), m.numel() ? 1 : 1);
        EXPECT_EQ(row.numel(), m.numel());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PackedArrayShapes, ::testing::ValuesIn(kShapes), caseName);

// A description that does not fit its block is no value: nothing outside
// the block is read, whatever the offsets and the shape say.
TEST(PackedArrayRefusal, DescriptionsThatDoNotFitTheBlockGiveNoValue)
{
    const QByteArray block(64, '\0');   // eight doubles
    for (const char* bad :
         {"{\"__nvr_f64__\": 0, \"__nvr_imag__\": 56, \"shape\": [2]}",
          "{\"__nvr_f64__\": 0, \"__nvr_imag__\": -8, \"shape\": [2]}",
          "{\"__nvr_f64__\": 0, \"__nvr_imag__\": \"AAAA\", \"shape\": [2]}",
          "{\"__nvr_f64__\": \"AAAAAAAAAAA=\", \"__nvr_imag__\": 0, \"shape\": [1]}",
          "{\"__nvr_f64__\": 0, \"__nvr_imag__\": 32, \"shape\": [3, 2]}",
          "{\"__nvr_f64__\": 0, \"shape\": [2147483648, 0]}",
          "{\"__nvr_f64__\": 0, \"shape\": [3, 3]}",
          "{\"__nvr_f64__\": 1e300, \"shape\": [1]}",
          "{\"__nvr_f64__\": 0, \"shape\": [\"2\"]}",
          "{\"__nvr_f64__\": 0, \"shape\": 2}",
          "{\"__nvr_f64__\": true, \"shape\": [1]}"}) {
        const QVariantMap map = described(QString::fromLatin1(bad));
        ASSERT_TRUE(PackedArray::describes(map)) << bad;
        EXPECT_FALSE(PackedArray::decode(map, block, PackedArray::Form::Matrices).isValid()) << bad;
        EXPECT_FALSE(PackedArray::decode(map, block, PackedArray::Form::Lists).isValid()) << bad;
    }
    EXPECT_TRUE(PackedArray::decode(described(QStringLiteral("{\"__nvr_f64__\": 0, \"__nvr_imag__\": 32, "
                                                             "\"shape\": [2, 2]}")),
                                    block, PackedArray::Form::Matrices)
                    .isValid());
    // Other maps are left alone.
    EXPECT_FALSE(PackedArray::describes(described(QStringLiteral("{\"__nvr_f64__\": 0}"))));
    EXPECT_FALSE(PackedArray::describes(
        described(QStringLiteral("{\"__nvr_f64__\": 0, \"shape\": [1], \"name\": \"x\"}"))));
}

namespace {

class PackedArrayInterpreter : public ::testing::TestWithParam<Shape>
{
protected:
    static void SetUpTestSuite()
    {
        pytest::requireSystemPython();
        channel = new PythonChannel;
    }
    static void TearDownTestSuite()
    {
        delete channel;
        channel = nullptr;
    }
    static PythonChannel* channel;
};

PythonChannel* PackedArrayInterpreter::channel = nullptr;

} // namespace

// A real matrix set in the interpreter's namespace and read back from it:
// out packed by us, back packed by the driver (small ones as rows of
// numbers), every shape kept.
TEST_P(PackedArrayInterpreter, RealMatrixThroughTheNamespaceKeepsEveryBit)
{
    const Shape& s = GetParam();
    const NVRMatrixDouble m = filled(s, 1.0);
    PythonRequest request;
    request.code = QStringLiteral("pass");
    request.query = true;
    const QString value = PackedArray::encode(m, false, &request.block);
    request.workspace = QStringLiteral("[{\"name\": \"x\", \"type\": \"matrix\", \"rows\": %1, \"cols\": %2, "
                                       "\"value\": %3}]")
                            .arg(m.rows())
                            .arg(m.cols())
                            .arg(value);
    ASSERT_TRUE(channel->session()->ensureStarted(10000));
    auto reply = std::make_shared<PythonReply>();
    PythonRequestHandlers handlers;
    handlers.done = [reply](const PythonReply& r) { *reply = r; };
    const quint64 id = channel->session()->submit(request, handlers);
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(pytest::waitUntil([&] { return channel->session()->waitFor(id, 50); }, 60000));
    ASSERT_EQ(reply->exitCode, 0) << reply->message.toStdString();
    QVariantMap record;
    for (const QVariant& item : reply->result.toObject().toVariantMap().value(QStringLiteral("WORKSPACE_VAR")).toList())
        if (item.toMap().value(QStringLiteral("name")) == QLatin1String("x"))
            record = item.toMap();
    ASSERT_EQ(record.value(QStringLiteral("type")).toString(), QStringLiteral("matrix"));
    // Large matrices come back packed; the namespace query lists small ones
    // as rows (their text is exact too).
    const QVariantMap packed = record.value(QStringLiteral("value")).toMap();
    ASSERT_EQ(PackedArray::describes(packed), m.numel() >= 256);
    const NVRMatrixDouble back =
        m.numel() >= 256
            ? PackedArray::decode(packed, reply->block, PackedArray::Form::Matrices).value<NVRMatrixDouble>()
            : fromRows(PythonChannel::toVariant(reply->result.toObject().value(QStringLiteral("WORKSPACE_VAR")))
                           .toList(),
                       m.rows(), m.cols());
    EXPECT_TRUE(m.numel() >= 256 ? sameBits(back, m) : sameBits(back, m, true));
}

// A complex matrix through downsample by 1 (a copy in numpy): both parts
// out packed by us, back packed whole by the driver, every shape kept.
TEST_P(PackedArrayInterpreter, ComplexMatrixThroughTheBridgeKeepsEveryBit)
{
    const Shape& s = GetParam();
    const NVRComplexMatrix z = complexFilled(s);
    QByteArray block;
    const QString data = QStringLiteral("{\"name\": \"downsample\", \"args\": [%1, 1]}")
                             .arg(PackedArray::encode(z, false, &block));
    const PythonExchangeResult r = channel->call(QStringLiteral("bridge"), data, 10000, 60000, block,
                                                 PackedArray::Form::Matrices);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    ASSERT_EQ(r.result.userType(), nvrComplexMatrixTypeId());
    const NVRComplexMatrix back = r.result.value<NVRComplexMatrix>();
    EXPECT_TRUE(sameBits(back.real(), z.real()));
    EXPECT_TRUE(sameBits(back.imag(), z.imag()));
}

INSTANTIATE_TEST_SUITE_P(Table, PackedArrayInterpreter, ::testing::ValuesIn(kShapes), caseName);
