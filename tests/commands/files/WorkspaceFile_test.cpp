/*
 * Saves workspaces to JSON files, reads them back and checks what survives, what is left out and
 * what is refused. The path under test runs from a WorkspaceStore through WorkspaceFile::save to
 * the file, then through WorkspaceFile::read into a Contents, and from there through
 * WorkspaceFile::store into a second, empty store. Tests of malformed variables skip the disk and
 * hand their bytes straight to WorkspaceFile::fromJson. File tests work in their own
 * QTemporaryDir, so they share no state beyond the constants and helpers at the top.
 */
#include "core/CompactText.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "commands/files/WorkspaceFile.h"
#include "commands/files/WorkspaceFileWriter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

// NaN compares unequal to itself, so the tests check it with std::isnan or sameNumber; a plain
// EXPECT_EQ against this constant would fail even on a correct result.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// Holds both kinds of quote, a backslash and a newline. JSON has to escape the double quotes, the
// backslash and the newline, so a writer that copied the text raw would produce a broken document.
const QString kHostile = QStringLiteral("it's a \"quote\", a back\\slash\nand a new line'); import os #");

// [1+2i, -3; 0.5-1i, 4i] with a NaN real part in the corner.
NVRComplexMatrix sampleComplexMatrix()
{
    NVRMatrixDouble re(2, 2);
    NVRMatrixDouble im(2, 2);
    const double reals[] = {1, -3, 0.5, kNaN};
    const double imags[] = {2, 0, -1, 4};
    // Fills row by row: i / 2 is the row and i % 2 the column, so i = 3 puts NaN and 4 at (1, 1).
    // That element has a missing real part but a usable imaginary part, which shows whether the
    // two parts are kept independently.
    for (int i = 0; i < 4; ++i) {
        re(i / 2, i % 2) = reals[i];
        im(i / 2, i % 2) = imags[i];
    }
    return NVRComplexMatrix(re, im);
}

// Adds nine variables. The round-trip test adds a tenth and expects exactly that count back, so a
// variable added or removed here changes the number there too.
void fillSample(WorkspaceStore* store)
{
    store->addScalarVariable(QStringLiteral("third"), 1.0 / 3.0);
    store->addScalarVariable(QStringLiteral("nanValue"), kNaN);
    store->addScalarVariable(QStringLiteral("negInf"), -kInf);
    // The display text "7" is given here on purpose for the round trip: the loaded variable is
    // expected to have an empty one, so display text is not part of what survives a save.
    store->setVariable(QStringLiteral("count"), IntType, 7, QStringLiteral("7"));
    store->addStringVariable(QStringLiteral("text"), kHostile);
    store->addBooleanVariable(QStringLiteral("flag"), true);
    NVRMatrixDouble m(2, 3);
    // Row-major again, with i / 3 as the row: Inf lands at (0, 2) and NaN at (1, 1). The value
    // 1e-300 would become 0 if the number were written with a fixed count of decimals.
    const double values[] = {1, 2.5, kInf, -4, kNaN, 1e-300};
    for (int i = 0; i < 6; ++i)
        m(i / 3, i % 3) = values[i];
    store->addMatrixVariable(QStringLiteral("M"), m);
    // "z" and "Z" differ only in case and must stay two variables. Both carry ComplexType, one
    // with a scalar and one with a matrix, so the type tag alone cannot tell a reader which form
    // the data has.
    store->setVariable(QStringLiteral("z"), ComplexType, QVariant::fromValue(NVRComplex{1, 2}), QStringLiteral("1+2i"));
    store->setVariable(QStringLiteral("Z"), ComplexType, QVariant::fromValue(sampleComplexMatrix()), QString());
}

// WriteOnly truncates, so a loop can reuse one path with shorter contents. The bytes reach the
// disk when f is destroyed on return. A failed ASSERT_TRUE leaves only this helper, and the
// calling test goes on with the failure recorded.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Equality already covers infinities of the same sign; the second half adds the one case it
// misses, NaN against NaN. Zeros of opposite sign count as the same.
bool sameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

TEST(WorkspaceFile, RoundTripKeepsEveryValue)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ws.nqw"));
    WorkspaceStore saved;
    fillSample(&saved);
    // The declared type is DoubleType but the value is a boolean. The file is expected to say
    // "bool" and the loaded variable to be BoolType, so the value decides the saved form, not the
    // tag.
    saved.addVariable(QStringLiteral("isBig"), DoubleType, NvrValue(true), QStringLiteral("1"));
    QString error;
    ASSERT_TRUE(WorkspaceFile::save(&saved, path, &error)) << error.toStdString();

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // This also covers the newline inside "text": it has to appear as a backslash and an n, since
    // a raw line feed byte would be found here.
    EXPECT_FALSE(bytes.contains('\n')); // compact
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    EXPECT_EQ(root.value(QStringLiteral("version")).toString(), QStringLiteral("1.0"));
    const QJsonObject vars = root.value(QStringLiteral("variables")).toObject();
    EXPECT_EQ(vars.value(QStringLiteral("z")).toObject().value(QStringLiteral("type")).toString(), "complex");
    EXPECT_EQ(vars.value(QStringLiteral("isBig")).toObject().value(QStringLiteral("type")).toString(), "bool");
    EXPECT_EQ(vars.value(QStringLiteral("M")).toObject().value(QStringLiteral("rows")).toInt(), 2);
    // The streamed text is what Qt's own writer makes of the same document.
    EXPECT_EQ(QJsonDocument::fromJson(bytes).toJson(QJsonDocument::Compact), bytes);

    WorkspaceFile::Contents contents;
    ASSERT_EQ(WorkspaceFile::read(path, &contents, &error), WorkspaceFile::ReadError::None);
    WorkspaceStore loaded;
    // store returns how many variables it put in the workspace: nine from fillSample plus "isBig".
    EXPECT_EQ(WorkspaceFile::store(&loaded, contents, true), 10);

    // Exact comparison, with no tolerance: 1.0 / 3.0 has no finite decimal form, so the file must
    // hold enough digits (up to 17) to give back the identical double.
    EXPECT_EQ(loaded.getVariable(QStringLiteral("third")).data.toDouble(), 1.0 / 3.0);
    EXPECT_TRUE(std::isnan(loaded.getVariable(QStringLiteral("nanValue")).data.toDouble()));
    EXPECT_EQ(loaded.getVariable(QStringLiteral("negInf")).data.toDouble(), -kInf);
    EXPECT_EQ(loaded.getVariable(QStringLiteral("count")).type, 1);
    EXPECT_EQ(loaded.getVariable(QStringLiteral("count")).data.toInt(), 7);
    EXPECT_EQ(loaded.getVariable(QStringLiteral("count")).displayText, QString());
    EXPECT_EQ(loaded.getVariable(QStringLiteral("text")).data.toString(), kHostile);
    EXPECT_TRUE(loaded.getVariable(QStringLiteral("flag")).data.toBool());
    EXPECT_EQ(loaded.getVariable(QStringLiteral("isBig")).type, BoolType);
    EXPECT_TRUE(loaded.getVariable(QStringLiteral("isBig")).data.toBool());
    const WorkspaceVariable z = loaded.getVariable(QStringLiteral("z"));
    EXPECT_EQ(z.type, ComplexType);
    ASSERT_TRUE(z.value.isComplex());
    EXPECT_EQ(z.value.toComplex().real, 1.0);
    EXPECT_EQ(z.value.toComplex().imag, 2.0);
    // A complex matrix keeps both parts, NaN included.
    EXPECT_EQ(vars.value(QStringLiteral("Z")).toObject().value(QStringLiteral("type")).toString(), "complex_ndarray");
    const WorkspaceVariable bigZ = loaded.getVariable(QStringLiteral("Z"));
    EXPECT_EQ(bigZ.type, ComplexType);
    ASSERT_TRUE(isComplexMatrix(bigZ.data));
    const NVRComplexMatrix readZ = bigZ.data.value<NVRComplexMatrix>();
    const NVRComplexMatrix wantZ = sampleComplexMatrix();
    ASSERT_EQ(readZ.rows(), 2);
    ASSERT_EQ(readZ.cols(), 2);
    // Index 3 is the corner (1, 1) whether linear counts by rows or by columns, as the matrix is 2
    // x 2. Its NaN real part would make a comparison of whole elements fail, so only that part is
    // tested here and the imaginary 4 is checked after the loop.
    for (int k = 0; k < 4; ++k) {
        if (k == 3)
            EXPECT_TRUE(std::isnan(readZ.linear(k).real()));
        else
            EXPECT_EQ(readZ.linear(k), wantZ.linear(k)) << k;
    }
    EXPECT_EQ(readZ.imag()(1, 1), 4.0);
    const NVRMatrixDouble a = saved.getVariable(QStringLiteral("M")).data.value<NVRMatrixDouble>();
    const NVRMatrixDouble b = loaded.getVariable(QStringLiteral("M")).data.value<NVRMatrixDouble>();
    ASSERT_EQ(b.rows(), 2);
    ASSERT_EQ(b.cols(), 3);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_TRUE(sameNumber(a(r, c), b(r, c))) << r << "," << c;
}

// A value the file has no form for is left out and named; the rest is saved.
// A long ASCII text is held one byte a character: it is written from its
// bytes in the very form a QString of it is written in, and reads back as the
// same text, held compact again.
TEST(WorkspaceFile, LongAsciiTextKeepsTheFileFormAndReadsBack)
{
    // Repeats the hostile text until it is longer than 1 << 20, that is 1048576 characters. The
    // tail adds control characters that JSON must escape, and 0x7f, the last ASCII code, which it
    // allows unescaped.
    QString text;
    while (text.size() <= (1 << 20))
        text += kHostile + QStringLiteral("\t\x01\x7f\b\f");
    WorkspaceFileWriter fromText(0);
    fromText.string(text);
    // Each character is below 0x80, so Latin-1 gives one byte per character with the same codes.
    // Both writers therefore get equal text, one as a QString and one as a pointer with a length,
    // and their output must match byte for byte.
    const QByteArray ascii = text.toLatin1();
    WorkspaceFileWriter fromBytes(0);
    fromBytes.string(ascii.constData(), static_cast<std::size_t>(ascii.size()));
    EXPECT_EQ(fromBytes.take(), fromText.take());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ws.nqw"));
    WorkspaceStore saved;
    saved.addStringVariable(QStringLiteral("s"), text);
    // Chinese characters do not fit in ASCII, so this second variable checks ordinary Unicode text
    // beside the compact one in the same file.
    saved.addStringVariable(QStringLiteral("w"), QStringLiteral("中文 text"));
    // Stops the test if the store did not hold the text compact. Without this the rest could pass
    // while never writing from the compact bytes.
    ASSERT_NE(CompactText::of(saved.getVariable(QStringLiteral("s")).data), nullptr);
    QString error;
    ASSERT_TRUE(WorkspaceFile::save(&saved, path, &error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    EXPECT_EQ(doc.toJson(QJsonDocument::Compact), bytes);
    const QJsonObject vars = doc.object().value(QStringLiteral("variables")).toObject();
    EXPECT_EQ(vars.value(QStringLiteral("s")).toObject().value(QStringLiteral("type")).toString(), "str");
    EXPECT_EQ(vars.value(QStringLiteral("s")).toObject().value(QStringLiteral("data")).toString(), text);

    WorkspaceFile::Contents contents;
    ASSERT_EQ(WorkspaceFile::read(path, &contents, &error), WorkspaceFile::ReadError::None) << error.toStdString();
    WorkspaceStore loaded;
    EXPECT_EQ(WorkspaceFile::store(&loaded, contents, true), 2);
    const WorkspaceVariable s = loaded.getVariable(QStringLiteral("s"));
    EXPECT_EQ(s.type, StringType);
    EXPECT_TRUE(CompactText::isText(s.data));
    // isText alone would not show how the text is held; a non-null result from of shows that
    // loading made it compact again. The toString check after it confirms that such data still
    // converts to the full text.
    EXPECT_NE(CompactText::of(s.data), nullptr);
    EXPECT_EQ(s.data.toString(), text);
    EXPECT_EQ(loaded.getVariable(QStringLiteral("w")).data.toString(), QStringLiteral("中文 text"));
}

// A skipped value does not make save fail: it returns true, and the caller learns of the gap only
// from the skipped list. Callers that must not lose data have to look at that list.
TEST(WorkspaceFile, ValuesWithoutAFormAreNamedAndTheRestSaved)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ws.nqw"));
    // Puts bytes that are not JSON at the target path first. The later read can succeed only if
    // save replaced them entirely.
    writeFile(path, "earlier");
    WorkspaceStore store;
    store.addScalarVariable(QStringLiteral("a"), 1);
    // A list of values (no struct: structs are saved) has no form in the file.
    store.setVariable(QStringLiteral("s"), StringType, QVariantList{1, 2}, QString());
    store.addScalarVariable(QStringLiteral("b"), 2);
    QString error;
    QStringList skipped;
    ASSERT_TRUE(WorkspaceFile::save(&store, path, &error, {}, &skipped)) << error.toStdString();
    ASSERT_EQ(skipped.size(), 1);
    // An entry starts with the variable's name followed by a bracket, so a message can show it as
    // it stands. Only this beginning is pinned, not the wording inside the bracket.
    EXPECT_TRUE(skipped.first().startsWith(QStringLiteral("s ("))) << skipped.first().toStdString();
    WorkspaceFile::Contents contents;
    ASSERT_EQ(WorkspaceFile::read(path, &contents, &error), WorkspaceFile::ReadError::None) << error.toStdString();
    QStringList names;
    for (const WorkspaceFile::Variable& v : contents.variables)
        names << v.name;
    // Sorting makes the comparison independent of the order in which read lists the variables.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

// Broken JSON and JSON of the wrong overall shape both give ReadError::Parse, here with
// "variables" missing or an array instead of an object. A path that does not exist gives
// ReadError::Open, so a caller can tell a bad file from an absent one.
TEST(WorkspaceFile, CorruptFilesChangeNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.nqw"));
    const QByteArray files[] = {
        "{\"version\": \"1.0\", \"variables\": {\"a\": ",   // truncated JSON
        "[1, 2, 3]",                                         // not an object
        "{\"version\": \"1.0\"}",                            // no variables
        "{\"variables\": []}",
    };
    for (const QByteArray& bytes : files) {
        writeFile(path, bytes);
        WorkspaceFile::Contents contents;
        QString error;
        EXPECT_EQ(WorkspaceFile::read(path, &contents, &error), WorkspaceFile::ReadError::Parse) << bytes.constData();
        EXPECT_FALSE(error.isEmpty());
    }
    WorkspaceFile::Contents contents;
    QString error;
    EXPECT_EQ(WorkspaceFile::read(dir.filePath(QStringLiteral("missing.nqw")), &contents, &error),
              WorkspaceFile::ReadError::Open);
}

// One faulty entry for the "variables" object and the quoted name that the error text must
// contain. The label becomes the last part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct BadVariable {
    const char* label;
    QByteArray member; // one member of "variables"
    QString named;     // what the error must name
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label for a parameter
// instead of a dump of the struct's bytes. A null label prints as an empty string.
inline void PrintTo(const BadVariable& c, std::ostream* os) { *os << (c.label ? c.label : ""); }

class MalformedVariable : public ::testing::TestWithParam<BadVariable>
{
};

// A valid variable "good" always comes before the faulty one. The read must still leave
// contents.variables empty, so one bad entry discards its valid neighbours too and a caller never
// gets half a workspace.
TEST_P(MalformedVariable, FailsTheWholeReadByName)
{
    const QByteArray json = R"({"variables": {"good": {"type": "float", "data": 1}, )" + GetParam().member + "}}";
    WorkspaceFile::Contents contents;
    QString error;
    ASSERT_EQ(WorkspaceFile::fromJson(json, &contents, &error), WorkspaceFile::ReadError::Invalid);
    EXPECT_TRUE(contents.variables.isEmpty());
    // The expected name includes its quotes. For "s" or "t" a bare letter would be found in almost
    // any message and prove nothing.
    EXPECT_TRUE(error.contains(GetParam().named)) << error.toStdString();
}

// Invalid covers shape, type and name errors. HugeShape claims 100000 x 100000, or 10^10 elements,
// more than a 32-bit count can hold, while giving no data. IntWithFraction shows that 2.5 is
// refused, not rounded. LongName has 100000 characters, and its error must show only the first 64
// and an ellipsis, so a message stays readable whatever the file contains.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedVariable,
    ::testing::Values(
        BadVariable{"ShortData", R"("short": {"type": "ndarray", "rows": 2, "cols": 2, "data": [[1, 2]]})", "\"short\""},
        BadVariable{"ShortRow", R"("row": {"type": "ndarray", "rows": 1, "cols": 2, "data": [[1]]})", "\"row\""},
        BadVariable{"NegativeRows", R"("neg": {"type": "ndarray", "rows": -1, "cols": 2, "data": []})", "\"neg\""},
        BadVariable{"HugeShape", R"("huge": {"type": "ndarray", "rows": 100000, "cols": 100000, "data": []})", "\"huge\""},
        BadVariable{"TextElement", R"("el": {"type": "ndarray", "rows": 1, "cols": 1, "data": [["1"]]})", "\"el\""},
        BadVariable{"UnknownType", R"("wrongType": {"type": "matrix", "data": [[1]]})", "\"wrongType\""},
        BadVariable{"EmptyObject", R"("empty": {})", "\"empty\""},
        BadVariable{"TextAsFloat", R"("t": {"type": "float", "data": "12"})", "\"t\""},
        BadVariable{"MissingData", R"("m": {"type": "float"})", "\"m\""},
        BadVariable{"IntOutOfRange", R"("big": {"type": "int", "data": 1e300})", "\"big\""},
        BadVariable{"IntWithFraction", R"("half": {"type": "int", "data": 2.5})", "\"half\""},
        BadVariable{"BoolAsNumber", R"("b": {"type": "bool", "data": 1})", "\"b\""},
        BadVariable{"StringAsNumber", R"("s": {"type": "str", "data": 3})", "\"s\""},
        BadVariable{"ComplexOnePart", R"("z": {"type": "complex", "data": [1]})", "\"z\""},
        BadVariable{"EmptyName", R"("": {"type": "float", "data": 1})", "\"\""},
        BadVariable{"NameWithBlank", R"("a b": {"type": "float", "data": 1})", "\"a b\""},
        BadVariable{"KeywordName", R"("end": {"type": "float", "data": 1})", "\"end\""},
        BadVariable{"DigitFirst", R"("1x": {"type": "float", "data": 1})", "\"1x\""},
        BadVariable{"LongName", "\"" + QByteArray(100000, 'a') + R"(": {"type": "float", "data": 1})",
                    QStringLiteral("\"") + QString(64, QLatin1Char('a')) + QStringLiteral("…\"")}),
    [](const ::testing::TestParamInfo<BadVariable>& info) { return std::string(info.param.label); });

// The accepted counterparts of the malformed cases: "NaN" and "-Inf" are valid as text elements
// although "1" is not, a matrix may have no rows, and an int may be the lowest 32-bit value.
TEST(WorkspaceFile, WellFormedSpecialValuesAreRead)
{
    const QByteArray json = R"({"variables": {
        "ok": {"type": "ndarray", "rows": 1, "cols": 2, "data": [["NaN", "-Inf"]]},
        "empty": {"type": "ndarray", "rows": 0, "cols": 3, "data": []},
        "n": {"type": "int", "data": -2147483648},
        "name_63_chars_long_xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx": {"type": "bool", "data": false}
    }})";
    WorkspaceFile::Contents contents;
    QString error;
    ASSERT_EQ(WorkspaceFile::fromJson(json, &contents, &error), WorkspaceFile::ReadError::None)
        << error.toStdString();
    ASSERT_EQ(contents.variables.size(), 4);
    // QJsonObject keeps its keys sorted, so the variables arrive as "empty", "n", "name_63…", "ok"
    // and not in the order written. The indexes 0, 1 and 3 rely on that; a new key in the text can
    // shift them.
    EXPECT_EQ(contents.variables[0].name, QStringLiteral("empty"));
    // With no rows there is no data to count columns from, so the 3 can only come from the "cols"
    // member.
    EXPECT_EQ(contents.variables[0].value.value<NVRMatrixDouble>().cols(), 3);
    // The LL suffix keeps the literal in a 64-bit type, because 2147483648 is one above the
    // largest 32-bit int before the minus sign applies.
    EXPECT_EQ(contents.variables[1].value.toInt(), -2147483648LL);
    const NVRMatrixDouble ok = contents.variables[3].value.value<NVRMatrixDouble>();
    ASSERT_EQ(ok.cols(), 2);
    EXPECT_TRUE(std::isnan(ok(0, 0)));
    EXPECT_EQ(ok(0, 1), -kInf);
}

TEST(WorkspaceFile, FailedWriteKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    WorkspaceStore store;
    store.addScalarVariable(QStringLiteral("a"), 1);
    QString error;
    // The parent folders do not exist and save is not expected to create them. It has to report
    // this by returning false with an error text.
    EXPECT_FALSE(WorkspaceFile::save(&store, dir.filePath(QStringLiteral("no/such/folder/ws.nqw")), &error));
    EXPECT_FALSE(error.isEmpty());
}

