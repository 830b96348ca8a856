// Every value the workspace holds goes through a workspace file unchanged:
// structs (nested, with any fields), int32 and logical marks, N-d shapes,
// texts and handles come back equal value by value and class by class.
// Files of earlier versions still load; a later version, and any value a
// file describes wrongly, are refused and load nothing.
#include "commands/files/WorkspaceFile.h"
#include "commands/files/WorkspaceFileParser.h"
#include "core/CompactText.h"
#include "core/FunctionHandle.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <ostream>

namespace {

// Turns workspace values into text that shows class, mark, shape and elements, so that a value can
// be compared before and after its trip through a workspace file. The main test fills a store by
// running statements, notes values, class() answers and call results, then saves, clears, loads
// and asks again. The other tests mostly hand JSON to WorkspaceFile::fromJson: wrong forms must
// give a message and no variables, and older versions must still load. The rest check which
// version encode writes, that both readers agree, and what encode reports as skipped.
QString number(double x)
{
    // 17 significant digits tell any two different finite doubles apart; with Qt's default of 6, a
    // small loss in the file would go unseen.
    return QString::number(x, 'g', 17);
}

// A value as text that tells every class, mark, shape and element apart.
QString described(const QVariant& v)
{
    // The branches go by the exact type id rather than by convertibility, because a QVariant turns
    // bool, int and double into one another freely and a changed class would then pass as equal.
    const int id = v.metaType().id();
    if (id == QMetaType::Bool)
        return QStringLiteral("logical ") + (v.toBool() ? QLatin1Char('1') : QLatin1Char('0'));
    if (id == QMetaType::Double)
        return QStringLiteral("double ") + number(v.toDouble());
    // Both integer widths print as "int", so a value may come back in the other width and still
    // compare equal.
    if (id == QMetaType::Int || id == QMetaType::LongLong)
        return QStringLiteral("int ") + QString::number(v.toLongLong());
    if (CompactText::isText(v))
        return QStringLiteral("char '") + v.toString() + QLatin1Char('\'');
    if (id == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble m = v.value<NVRMatrixDouble>();
        // Uses shape() rather than rows and columns, so an N-d array shows all its dimensions: N
        // prints as 2x3x2, not as a flat matrix with the same elements.
        QStringList dims;
        for (int d : m.shape())
            dims << QString::number(d);
        // Elements come column by column: the rows [1,2] and [3,NaN] print as "1 3 2 nan".
        QStringList elements;
        for (double x : m.toStdVector())
            elements << number(x);
        // The mark is part of the text because the elements alone cannot show it: the logical [1 0
        // 1] and the double [1 0 1] hold the same numbers.
        const QString mark = m.isInt32() ? QStringLiteral("int32") : m.isLogical() ? QStringLiteral("logical")
                                                                                     : QStringLiteral("double");
        return QStringLiteral("%1 %2 [%3]").arg(mark, dims.join(QLatin1Char('x')), elements.join(QLatin1Char(' ')));
    }
    if (id == nvrComplexTypeId()) {
        const NVRComplex z = v.value<NVRComplex>();
        return QStringLiteral("complex %1 %2").arg(number(z.real), number(z.imag));
    }
    if (id == nvrComplexMatrixTypeId()) {
        // Both parts go back through described, so the shape and mark of each part are compared as
        // well.
        const NVRComplexMatrix m = v.value<NVRComplexMatrix>();
        return QStringLiteral("complex matrix ") + described(QVariant::fromValue(m.real())) + QStringLiteral(" / ")
               + described(QVariant::fromValue(m.imag()));
    }
    if (v.metaType() == QMetaType::fromType<FunctionHandleValue>()) {
        const FunctionHandleValue h = v.value<FunctionHandleValue>();
        QStringList kept;
        // A variable may hold its content in data or in value; data is taken when valid, else
        // value is converted. Captured values pass through described again, so a handle kept
        // inside a handle is written out in full.
        for (const WorkspaceVariable& c : h.captured)
            kept << c.name + QLatin1Char('=') + described(c.data.isValid() ? c.data : c.value.toQVariant());
        return QStringLiteral("handle %1 runs %2 keeps {%3}").arg(h.text, h.code, kept.join(QStringLiteral("; ")));
    }
    if (id == QMetaType::QVariantMap) {
        // A QVariantMap iterates in key order, so the order in which fields were set does not
        // affect the text. Nested structs recurse here.
        const QVariantMap map = v.toMap();
        QStringList fields;
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            fields << it.key() + QLatin1Char('=') + described(it.value());
        return QStringLiteral("struct {") + fields.join(QStringLiteral("; ")) + QLatin1Char('}');
    }
    // Only the type's name is compared for values that end up here. A new kind of workspace value
    // needs its own branch above, or a change in its content would not be noticed.
    return QStringLiteral("other ") + QString::fromUtf8(v.metaType().name());
}

QString describedVariable(const WorkspaceStore& store, const QString& name)
{
    // Makes the same choice between data and value as for captured variables, so a variable prints
    // alike whichever of the two holds it before the save and after the load.
    const WorkspaceVariable v = store.getVariable(name);
    return described(v.data.isValid() ? v.data : v.value.toQVariant());
}

// Statements that give the workspace one value of each kind it holds.
const char* const kMade[] = {
    "st.a = 1.5",
    "st.n.k = int32(7)",
    "st.n.flag = true",
    "st.n.t = 'hi'",
    "st.n.deeper.v = [1 2; 3 4]",
    "st.h = @(x) x + 1",
    "st.m = [1 2; 3 4] > 2",
    "st.z = 1 + 2i",
    "x32 = int32(7) / int32(2)",
    "v32 = int32([1 -2 3])",
    "b = true",
    "mask = [1 0 2] > 0",
    "t = 'it''s text'",
    "a = 2",
    "f = @(x) a*x + 1",
    "g = @(y) st.a + y",
    "M = reshape(1:100, 10, 10)",
    "h = @(x) M(1, :) * x",
    "N = reshape(1:12, 2, 3, 2)",
    "z = 1 + 2i",
    "Z = [1 2i; 3 4]",
    "E = zeros(0, 3)",
    "try, error('my:id', 'boom'); catch err, end",
};

// What class() says of each, and of fields inside.
const char* const kClassOf[] = {"st",     "st.a", "st.n", "st.n.k", "st.n.flag", "st.n.t", "st.h", "st.m",
                                "x32",    "v32",  "b",    "mask",   "t",         "f",      "g",    "N",
                                "z",      "Z",    "err",  "E",      "h"};

// Calls whose answers the loaded handles must give again.
const char* const kCalls[] = {"f(3)", "g(1)", "st.h(2)", "h(ones(10, 1))", "x32 + 1", "size(N)", "N(2, 3, 2)", "N(:, :, 2)",
                              "err.message", "st.n.deeper.v(2, 1)"};

// A failed evaluation becomes text too and does not stop the test, so a call that breaks after
// loading shows its message beside the answer it used to give.
QString answer(NVRExpressionEvaluator& ev, const QString& text)
{
    const EvaluationResult r = ev.evaluate(text);
    if (r.status != Success)
        return QStringLiteral("error ") + r.errorMessage;
    return described(r.value);
}

class WorkspaceFileValues : public ::testing::Test
{
protected:
    // googletest builds a new fixture for each test, so each has a directory of its own, removed
    // with the fixture.
    QTemporaryDir dir;
};

TEST_F(WorkspaceFileValues, SavedClearedLoadedComesBackEqual)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    // The order matters, since later statements use earlier names: f takes a, g takes st and h
    // takes M. The test stops at the first failure, as what follows would rest on a missing value.
    for (const char* line : kMade) {
        const EvaluationResult r = ev.evaluate(QString::fromUtf8(line));
        ASSERT_EQ(r.status, Success) << line << ": " << r.errorMessage.toStdString();
    }
    QMap<QString, QString> values;
    for (const QString& name : store.getVariableNames())
        values.insert(name, describedVariable(store, name));
    // Asks the language itself for each class, which checks that loaded marks still have their
    // effect in the evaluator and not just in the stored value.
    QMap<QString, QString> classes;
    for (const char* name : kClassOf)
        classes.insert(QString::fromUtf8(name), answer(ev, QStringLiteral("class(%1)").arg(QString::fromUtf8(name))));
    QMap<QString, QString> calls;
    for (const char* call : kCalls)
        calls.insert(QString::fromUtf8(call), answer(ev, QString::fromUtf8(call)));
    // These answers are pinned because the later comparison only sets before against after: if
    // class(x32) failed both times with the same message, the two texts would still agree.
    EXPECT_EQ(classes.value(QStringLiteral("x32")), QStringLiteral("char 'int32'"));
    EXPECT_EQ(classes.value(QStringLiteral("st.n.flag")), QStringLiteral("char 'logical'"));
    EXPECT_EQ(classes.value(QStringLiteral("err")), QStringLiteral("char 'struct'"));

    const QString path = dir.filePath(QStringLiteral("w.nqw"));
    QString error;
    QStringList skipped;
    ASSERT_TRUE(WorkspaceFile::save(&store, path, &error, {}, &skipped)) << error.toStdString();
    EXPECT_TRUE(skipped.isEmpty()) << skipped.join(QLatin1Char('\n')).toStdString();
    // Emptied before the read, so that whatever is found below can only have come from the file.
    // The evaluator stays attached to this store and is used again after loading.
    store.clearVariables();
    WorkspaceFile::Contents contents;
    ASSERT_EQ(WorkspaceFile::read(path, &contents, &error), WorkspaceFile::ReadError::None) << error.toStdString();
    // The count must match the snapshot taken before the queries, so saving may neither drop nor
    // add a name, and the class() and call queries may not leave a variable behind.
    EXPECT_EQ(WorkspaceFile::store(&store, contents, true), values.size());

    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        // Separates a variable that is missing from one that came back with another value.
        ASSERT_TRUE(store.hasVariable(it.key())) << it.key().toStdString();
        EXPECT_EQ(describedVariable(store, it.key()), it.value()) << it.key().toStdString();
    }
    for (auto it = classes.constBegin(); it != classes.constEnd(); ++it)
        EXPECT_EQ(answer(ev, QStringLiteral("class(%1)").arg(it.key())), it.value()) << it.key().toStdString();
    // The names the handles took are cleared: they answer from what they keep.
    for (const char* name : {"a", "M"})
        store.removeVariable(QString::fromUtf8(name));
    // With a and M gone, f(3) must still give 2*3 + 1 = 7, and h(ones(10, 1)) must still give 1 +
    // 11 + ... + 91 = 460, the sum of M's first row. st stays in the store, because other calls
    // read its fields.
    for (auto it = calls.constBegin(); it != calls.constEnd(); ++it)
        EXPECT_EQ(answer(ev, it.key()), it.value()) << it.key().toStdString();
}

TEST_F(WorkspaceFileValues, FilesOfTheFirstFormsStayVersionOne)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ASSERT_EQ(ev.evaluate(QStringLiteral("x = [1 2 3]")).status, Success);
    ASSERT_EQ(ev.evaluate(QStringLiteral("f = @(t) t.^2")).status, Success);
    QStringList skipped;
    // A plain matrix and a handle that captured nothing need no newer form, so the file keeps the
    // lowest version and programs that know only 1.0 can read it.
    const QByteArray plain = WorkspaceFile::encode(&store, QDateTime(), &skipped);
    EXPECT_EQ(QJsonDocument::fromJson(plain).object().value(QStringLiteral("version")).toString(),
              QStringLiteral("1.0"));
    // One int32 inside a struct is enough to raise the version of the whole file, though x and f
    // are unchanged.
    ASSERT_EQ(ev.evaluate(QStringLiteral("s.k = int32(1)")).status, Success);
    const QByteArray later = WorkspaceFile::encode(&store, QDateTime(), &skipped);
    EXPECT_EQ(QJsonDocument::fromJson(later).object().value(QStringLiteral("version")).toString(),
              QString::fromLatin1(WorkspaceFile::kVersion));
    // The streamed text is what Qt's own writer makes of the same document.
    EXPECT_EQ(QJsonDocument::fromJson(later).toJson(QJsonDocument::Compact), later);
}

struct Refused {
    const char* label;
    const char* file;
    const char* says; // part of the message
};

void PrintTo(const Refused& r, std::ostream* os)
{
    *os << r.label;
}

class RefusedFiles : public ::testing::TestWithParam<Refused>
{
};

// Nothing is stored from a refused file: the read gives no variable, and the
// message names what is wrong.
TEST_P(RefusedFiles, LoadNothingAndSayWhy)
{
    const Refused& r = GetParam();
    WorkspaceFile::Contents contents;
    QString error;
    const WorkspaceFile::ReadError result = WorkspaceFile::fromJson(QByteArray(r.file), &contents, &error);
    // Any error kind will do here, since the rows cover both unknown versions and wrong values;
    // the message check below tells them apart.
    EXPECT_NE(result, WorkspaceFile::ReadError::None);
    EXPECT_TRUE(contents.variables.isEmpty());
    EXPECT_TRUE(error.contains(QString::fromUtf8(r.says))) << error.toStdString();
    // Follows the order a caller has to keep: store only after a read without error. A variable
    // already in the workspace must then be the only one left.
    WorkspaceStore store;
    store.addScalarVariable(QStringLiteral("keep"), 5);
    if (result == WorkspaceFile::ReadError::None)
        WorkspaceFile::store(&store, contents, true);
    EXPECT_EQ(store.getVariableNames(), QStringList{QStringLiteral("keep")});
}

// Minor versions compare as whole numbers: 1.10 is newer than 1.2 because 10 > 2, which a decimal
// or text comparison would get wrong. 3e9 is whole but above the int32 maximum 2147483647. The
// shape [1,2,2] needs four elements where the data has two. Text after a handle's body, following
// ";" or ",", makes it statements and no handle, and this holds for captured handles as well.
// "code" is refused in 1.2 but still read, and checked, in 1.1. Errors inside structs name the
// path, as in "field a: field b".
INSTANTIATE_TEST_SUITE_P(
    Forms, RefusedFiles,
    ::testing::Values(
        Refused{"VersionTwo", R"({"variables":{"x":{"data":1,"type":"float"}},"version":"2.0"})", "version 2.0, newer"},
        Refused{"VersionOneThree", R"({"variables":{"x":{"data":1,"type":"float"}},"version":"1.3"})",
                "version 1.3, newer"},
        Refused{"VersionOneTen", R"({"variables":{"x":{"data":1,"type":"float"}},"version":"1.10"})",
                "version 1.10, newer"},
        Refused{"VersionANumber", R"({"variables":{"x":{"data":1,"type":"float"}},"version":2})",
                "not one this program knows"},
        Refused{"VersionAWord", R"({"variables":{"x":{"data":1,"type":"float"}},"version":"next"})",
                "not one this program knows"},
        Refused{"HandleWithCodeInThisVersion",
                R"({"variables":{"f":{"code":"@(x) x; clear","data":"@(x) x","type":"function_handle"}},"version":"1.2"})",
                "keeps no \"code\""},
        Refused{"HandleOfStatements",
                R"J({"variables":{"f":{"data":"@(x) x; delete('w.nqw')","type":"function_handle"}},"version":"1.2"})J",
                "is not a function handle"},
        Refused{"OlderCodeOfStatements",
                R"({"variables":{"f":{"code":"@(x) x, y = 2","data":"@(x) x","type":"function_handle"}},"version":"1.1"})",
                "is not the code of this handle"},
        Refused{"Int32NotWhole",
                R"({"variables":{"v":{"class":"int32","cols":2,"data":[[1,1.5]],"rows":1,"type":"ndarray"}},"version":"1.2"})",
                "no int32 value"},
        Refused{"Int32OutOfRange",
                R"({"variables":{"v":{"class":"int32","cols":1,"data":[[3e9]],"rows":1,"type":"ndarray"}},"version":"1.2"})",
                "no int32 value"},
        Refused{"LogicalTwo",
                R"({"variables":{"v":{"class":"logical","cols":2,"data":[[1,2]],"rows":1,"type":"ndarray"}},"version":"1.2"})",
                "neither 0 nor 1"},
        Refused{"UnknownClass",
                R"({"variables":{"v":{"class":"uint8","cols":1,"data":[[1]],"rows":1,"type":"ndarray"}},"version":"1.2"})",
                "unknown \"class\""},
        Refused{"ShapeOfOtherCount",
                R"({"variables":{"v":{"cols":2,"data":[[1,2]],"rows":1,"shape":[1,2,2],"type":"ndarray"}},"version":"1.2"})",
                "\"shape\" does not fit"},
        Refused{"ShapeNotWhole",
                R"({"variables":{"v":{"cols":2,"data":[[1,2]],"rows":1,"shape":[1,2,"x"],"type":"ndarray"}},"version":"1.2"})",
                "\"shape\" does not fit"},
        Refused{"StructDataNoObject", R"({"variables":{"s":{"data":[1],"type":"struct"}},"version":"1.2"})",
                "not an object of fields"},
        Refused{"StructFieldBadName",
                R"({"variables":{"s":{"data":{"1a":{"data":1,"type":"float"}},"type":"struct"}},"version":"1.2"})",
                "not a valid field name"},
        Refused{"StructFieldBadValue",
                R"({"variables":{"s":{"data":{"a":{"data":{"b":{"data":"x","type":"float"}},"type":"struct"}},"type":"struct"}},"version":"1.2"})",
                "field a: field b: \"data\" is not a number"},
        Refused{"ComplexArrayWithClass",
                R"({"variables":{"z":{"class":"int32","cols":1,"data":[[1]],"imag":[[1]],"rows":1,"type":"complex_ndarray"}},"version":"1.2"})",
                "no \"class\""},
        Refused{"CapturedOfStatements",
                R"J({"variables":{"f":{"captured":{"g":{"data":"@(x) x; clc","type":"function_handle"}},"data":"@(x) g(x)","type":"function_handle"}},"version":"1.2"})J",
                "is not a function handle"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.label); });

TEST(WorkspaceFileDepth, StructsNestedBeyondTheLimitAreRefused)
{
    QByteArray inner = R"({"data":1,"type":"float"})";
    // Builds the text from the inside out: each pass wraps the previous value as field a of a new
    // struct. That gives 260 nested structs and, at two JSON objects per struct, a text more than
    // 520 levels deep.
    for (int k = 0; k < 260; ++k)
        inner = R"({"data":{"a":)" + inner + R"(},"type":"struct"})";
    const QByteArray file = R"({"variables":{"s":)" + inner + R"(},"version":"1.2"})";
    WorkspaceFile::Contents contents;
    QString error;
    EXPECT_NE(WorkspaceFile::fromJson(file, &contents, &error), WorkspaceFile::ReadError::None);
    EXPECT_TRUE(contents.variables.isEmpty());
    // The refusal must come with a message, but its wording is left open, so the limit may be
    // enforced at any stage of the read.
    EXPECT_FALSE(error.isEmpty());
}

// The first version's file, as it was written then: every value loads.
TEST(WorkspaceFileVersions, AFirstVersionFileLoads)
{
    const QByteArray file = R"({"created":"2025-01-02T03:04:05","variables":{)"
                            R"("M":{"cols":2,"data":[[1,2],[3,"NaN"]],"rows":2,"type":"ndarray"},)"
                            R"("b":{"data":true,"type":"bool"},"f":{"data":"@(x) x+1","type":"function_handle"},)"
                            R"("n":{"data":7,"type":"int"},"s":{"data":"it's","type":"str"},)"
                            R"("x":{"data":0.25,"type":"float"},"z":{"data":[1,-2],"type":"complex"}},"version":"1.0"})";
    WorkspaceFile::Contents contents;
    QString error;
    ASSERT_EQ(WorkspaceFile::fromJson(file, &contents, &error), WorkspaceFile::ReadError::None) << error.toStdString();
    WorkspaceStore store;
    WorkspaceFile::store(&store, contents, true);
    // JSON has no literal for NaN, so the file holds it as the string "NaN" inside a numeric
    // array, and it must come back as a number.
    EXPECT_EQ(describedVariable(store, QStringLiteral("M")), QStringLiteral("double 2x2 [1 3 2 nan]"));
    EXPECT_EQ(describedVariable(store, QStringLiteral("b")), QStringLiteral("logical 1"));
    EXPECT_EQ(describedVariable(store, QStringLiteral("f")), QStringLiteral("handle @(x) x+1 runs @(x) x+1 keeps {}"));
    // Shows that "int" and "float" stay apart on loading: 7 must not turn into a double, although
    // JSON has a single number type.
    EXPECT_EQ(describedVariable(store, QStringLiteral("n")), QStringLiteral("int 7"));
    EXPECT_EQ(describedVariable(store, QStringLiteral("s")), QStringLiteral("char 'it's'"));
    EXPECT_EQ(describedVariable(store, QStringLiteral("x")), QStringLiteral("double 0.25"));
    EXPECT_EQ(describedVariable(store, QStringLiteral("z")), QStringLiteral("complex 1 -2"));
}

// A 1.1 handle kept its code beside its text: it loads showing that code,
// which is what it runs, and a call gives what it gave.
TEST(WorkspaceFileVersions, ASecondVersionHandleShowsTheCodeItRuns)
{
    const QByteArray file =
        R"({"variables":{"f":{"captured":{"v":{"cols":3,"data":[[10,20,30]],"rows":1,"type":"ndarray"}},)"
        R"J("code":"@(k) v(k) + (2)","data":"@(k) v(k) + a","type":"function_handle"}},"version":"1.1"})J";
    WorkspaceFile::Contents contents;
    QString error;
    ASSERT_EQ(WorkspaceFile::fromJson(file, &contents, &error), WorkspaceFile::ReadError::None) << error.toStdString();
    WorkspaceStore store;
    WorkspaceFile::store(&store, contents, true);
    const QVariant f = store.getVariable(QStringLiteral("f")).data;
    // The file's "data" ends in "+ a", yet no a was captured. Showing that text would name a value
    // the handle does not have, so the text is taken from "code", where the 2 is already written
    // in.
    EXPECT_EQ(functionHandleText(f), QStringLiteral("@(k) v(k) + (2)"));
    EXPECT_EQ(functionHandleCode(f), functionHandleText(f));
    NVRExpressionEvaluator ev(&store);
    // v(2) is 20 from the captured row, plus the 2 in the code gives 22. The store holds neither v
    // nor a, so the answer can only come from the handle.
    EXPECT_EQ(answer(ev, QStringLiteral("f(2)")), QStringLiteral("double 22"));
}

// A handle of this version is its text and the values it took; the code is
// made from them, so values the text does not name are not kept.
TEST(WorkspaceFileVersions, AHandleRunsWhatItsTextSays)
{
    const QByteArray file =
        R"({"variables":{"f":{"captured":{"a":{"data":3,"type":"float"},"other":{"data":"x","type":"str"}},)"
        R"("data":"@(x) a*x","type":"function_handle"}},"version":"1.2"})";
    WorkspaceFile::Contents contents;
    QString error;
    ASSERT_EQ(WorkspaceFile::fromJson(file, &contents, &error), WorkspaceFile::ReadError::None) << error.toStdString();
    // value(0) gives a default variable when the list is empty, so a missing handle fails the
    // checks below instead of reading out of range.
    const FunctionHandleValue h = contents.variables.value(0).value.value<FunctionHandleValue>();
    EXPECT_EQ(h.text, QStringLiteral("@(x) a*x"));
    // The scalar a is written into the code as (3). The parentheses keep a substituted number one
    // operand: a negative value in a^2 would otherwise be squared before its sign applies.
    EXPECT_EQ(h.code, QStringLiteral("@(x) (3)*x"));
    // Empty for two reasons: a now stands in the code itself, and "other" is not named in the
    // text, so it is dropped.
    EXPECT_TRUE(h.captured.isEmpty());
}

// The direct parser and the JSON reader read marks alike.
TEST(WorkspaceFileVersions, BothReadersKeepTheMarks)
{
    const QByteArray file = R"({"variables":{"b":{"class":"logical","cols":3,"data":[[1,0,1]],"rows":1,"type":"ndarray"},)"
                            R"("v":{"class":"int32","cols":2,"data":[[-4,5]],"rows":1,"type":"ndarray"}},"version":"1.2"})";
    QList<WorkspaceFile::Variable> direct;
    WorkspaceFileParser parser(file.constData(), file.constData() + file.size(), {});
    ASSERT_TRUE(parser.read(&direct));
    WorkspaceFile::Contents contents;
    QString error;
    // An escape sends the file the JSON reader's way.
    QByteArray spaced = file;
    spaced.replace("\"logical\"", "\"logic\\u0061l\"");
    ASSERT_EQ(WorkspaceFile::fromJson(spaced, &contents, &error), WorkspaceFile::ReadError::None) << error.toStdString();
    // Both sizes are checked before the loop indexes the two lists side by side.
    ASSERT_EQ(direct.size(), 2);
    ASSERT_EQ(contents.variables.size(), 2);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(described(direct[k].value), described(contents.variables[k].value));
    // Agreement alone is not enough, as both readers could lose a mark in the same way; these
    // fixed texts rule that out.
    EXPECT_EQ(described(direct[0].value), QStringLiteral("logical 1x3 [1 0 1]"));
    EXPECT_EQ(described(direct[1].value), QStringLiteral("int32 1x2 [-4 5]"));
}

// A value of a kind the file has no form for is named, the rest saved.
TEST(WorkspaceFileVersions, AValueWithoutAFormIsNamed)
{
    WorkspaceStore store;
    store.addScalarVariable(QStringLiteral("x"), 1);
    // The variable is typed as a string but holds a list. It must be skipped all the same, so the
    // type tag alone does not get a value saved.
    store.setVariable(QStringLiteral("cells"), StringType, QVariantList{1, 2}, QString());
    // One field without a form keeps the whole struct out of the file; a struct saved without c
    // would load as a different value.
    store.setVariable(QStringLiteral("s"), StructType, QVariantMap{{QStringLiteral("c"), QVariantList{1}}}, QString());
    QStringList skipped;
    const QByteArray bytes = WorkspaceFile::encode(&store, QDateTime(), &skipped);
    // Must hold before at(0) and at(1), which need both entries. The checks below also fix the
    // order of the reports: cells before s.
    ASSERT_EQ(skipped.size(), 2);
    EXPECT_TRUE(skipped.at(0).startsWith(QStringLiteral("cells ("))) << skipped.at(0).toStdString();
    EXPECT_TRUE(skipped.at(1).contains(QStringLiteral("field c cannot be saved"))) << skipped.at(1).toStdString();
    const QJsonObject vars = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("variables")).toObject();
    // The file must agree with the skipped list: x alone is written, and no part of s is left in
    // it.
    EXPECT_EQ(vars.keys(), QStringList{QStringLiteral("x")});
}

} // namespace
