// The direct parser of workspace files reads exactly what the JSON reader
// reads, and gives up (leaving the file to the JSON reader) on the rest.
#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"
#include "commands/files/WorkspaceFileParser.h"
#include "commands/files/WorkspaceFileReader.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstring>
#include <ostream>

namespace {

// Runs each JSON text through WorkspaceFileParser and, where that parser accepts it, also through
// WorkspaceFileReader, then compares the variables one by one. The flag in a case says which
// outcome is due: a refusal by the direct parser is a correct result for texts it must leave
// alone. Numbers are compared by their bits, so a rounding difference between the two readers
// shows up.
struct ParserCase {
    const char* label;
    const char* json;
    bool direct; // read by the direct parser; otherwise left to the JSON reader
};

// A null label prints as empty text, since streaming a null character pointer is undefined.
inline void PrintTo(const ParserCase& c, std::ostream* os) { *os << (c.label ? c.label : ""); }

bool sameBits(double a, double b)
{
    // Comparing bytes tells -0 from 0, which == would not. NaNs count as the same whatever their
    // payload, since == would call them different.
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// The values as the JSON reader gives them.
bool viaJson(const QByteArray& bytes, QList<WorkspaceFile::Variable>* out)
{
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject() || !doc.object().value(QStringLiteral("variables")).isObject())
        return false;
    QString error;
    // The reader gets kMinor whatever version the text names, so this path tests values and not
    // the version check.
    return WorkspaceFileReader(doc.object().value(QStringLiteral("variables")).toObject(), {}, WorkspaceFile::kMinor).read(out, &error);
}

void expectSame(const WorkspaceFile::Variable& a, const WorkspaceFile::Variable& b)
{
    EXPECT_EQ(a.name, b.name);
    // The branches below choose how to unpack the value by a.type alone, so the types must agree
    // first. ASSERT leaves only this helper; the caller's loop goes on to the next variable.
    ASSERT_EQ(a.type, b.type) << a.name.toStdString();
    if (a.type == MatrixType) {
        const NVRMatrixDouble x = a.value.value<NVRMatrixDouble>();
        const NVRMatrixDouble y = b.value.value<NVRMatrixDouble>();
        ASSERT_EQ(x.rows(), y.rows());
        ASSERT_EQ(x.cols(), y.cols());
        for (int r = 0; r < x.rows(); ++r)
            for (int c = 0; c < x.cols(); ++c)
                EXPECT_TRUE(sameBits(x(r, c), y(r, c))) << a.name.toStdString() << " " << r << "," << c;
    } else if (a.type == ComplexType) {
        EXPECT_TRUE(sameBits(a.value.value<NVRComplex>().real, b.value.value<NVRComplex>().real));
        EXPECT_TRUE(sameBits(a.value.value<NVRComplex>().imag, b.value.value<NVRComplex>().imag));
    } else if (a.type == DoubleType) {
        EXPECT_TRUE(sameBits(a.value.toDouble(), b.value.toDouble())) << a.name.toStdString();
    } else {
        EXPECT_EQ(a.value, b.value) << a.name.toStdString();
    }
}

class WorkspaceFileParserTest : public ::testing::TestWithParam<ParserCase>
{
};

TEST_P(WorkspaceFileParserTest, ReadsWhatTheJsonReaderReads)
{
    const QByteArray bytes(GetParam().json);
    QList<WorkspaceFile::Variable> direct;
    const bool read = WorkspaceFileParser(bytes.constData(), bytes.constData() + bytes.size(), {}).read(&direct);
    // Checked before the early return, so a text the direct parser should have read cannot end the
    // test unnoticed.
    ASSERT_EQ(read, GetParam().direct);
    if (!read)
        return;
    QList<WorkspaceFile::Variable> json;
    ASSERT_TRUE(viaJson(bytes, &json));
    // Variables are matched by position, which makes order part of the contract. EveryType lists z
    // first, but a QJsonObject keeps its keys sorted, so the direct parser cannot simply hand
    // variables over in file order.
    ASSERT_EQ(direct.size(), json.size());
    for (qsizetype i = 0; i < direct.size(); ++i)
        expectSame(direct[i], json[i]);
}

// The numbers sit where two readers could differ: 9007199254740993 is 2^53 + 1 and has no exact
// double, and -0 must agree in sign. Empty matrices keep their shape through rows and cols, so "e"
// is 0×3 and "w" is 2×0. A false flag says only that the direct parser gives up, not that the file
// is invalid: escaped and non-ASCII texts are good JSON.
const ParserCase kCases[] = {
    {"Numbers",
     R"({"variables":{"a":{"data":-0,"type":"float"},"b":{"data":1e-300,"type":"float"},)"
     R"("c":{"data":123456789012345678901,"type":"float"},"d":{"data":0.1,"type":"float"},)"
     R"("e":{"data":9007199254740993,"type":"float"},"f":{"data":-2.5E+3,"type":"float"},)"
     R"("g":{"data":"Inf","type":"float"}},"version":"1.0"})",
     true},
    {"MatrixAndSpaces",
     "{ \"created\" : \"2026\" ,\n \"variables\" : { \"M\" : { \"cols\" : 3 , \"data\" : [ [ 1 , 2.5 , \"-Inf\" ] ,\n"
     " [ -4 , \"NaN\" , 1e-300 ] ] , \"rows\" : 2 , \"type\" : \"ndarray\" } } }",
     true},
    {"EveryType",
     R"({"variables":{"z":{"data":[1,-2],"type":"complex"},"n":{"data":-2147483648,"type":"int"},)"
     R"("s":{"data":"plain text","type":"str"},"b":{"data":true,"type":"bool"},)"
     R"("e":{"cols":3,"data":[],"rows":0,"type":"ndarray"},"w":{"cols":0,"data":[[],[]],"rows":2,"type":"ndarray"}}})",
     true},
    {"OtherKeysAreSkipped",
     R"({"extra":[{"x":null},[true,false]],"variables":{"a":{"data":1,"note":{"k":[1]},"type":"float"}}})", true},
    {"EscapedTextGoesTheJsonWay", R"({"variables":{"s":{"data":"a\"b","type":"str"}}})", false},
    {"NonAsciiTextGoesTheJsonWay", "{\"variables\":{\"s\":{\"data\":\"\xe4\xb8\xad\",\"type\":\"str\"}}}", false},
    {"DuplicateNameGoesTheJsonWay", R"({"variables":{"a":{"data":1,"type":"float"},"a":{"data":2,"type":"float"}}})",
     false},
    {"BadShapeGoesTheJsonWay", R"({"variables":{"m":{"cols":2,"data":[[1]],"rows":1,"type":"ndarray"}}})", false},
    {"LeadingZeroGoesTheJsonWay", R"({"variables":{"a":{"data":01,"type":"float"}}})", false},
    {"OverflowGoesTheJsonWay", R"({"variables":{"a":{"data":1e400,"type":"float"}}})", false},
    {"TrailingTextGoesTheJsonWay", R"({"variables":{}} x)", false},
    {"NoVariablesGoesTheJsonWay", R"({"version":"1.0"})", false},
};

// Labels become test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, WorkspaceFileParserTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
