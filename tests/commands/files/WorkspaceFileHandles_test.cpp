// A handle saved in a workspace file keeps the values it took when it was
// made: after loading, with those names gone, a call gives what it gave
// before the save.
#include "commands/files/WorkspaceFile.h"
#include "commands/files/WorkspaceFileParser.h"
#include "core/FunctionHandle.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <ostream>

namespace {

struct HandleCase {
    const char* label;
    QStringList given; // statements that make f
    const char* call;
    int kept;          // values kept beside the code
    bool extended;     // the file carries code or captured values
};

void PrintTo(const HandleCase& c, std::ostream* os)
{
    *os << c.label;
}

QString longText()
{
    return QStringLiteral("s = '") + QString(300, QLatin1Char('w')) + QStringLiteral("'");
}

const HandleCase kCases[] = {
    {"NoCapture", {"f = @(x) x.^2 + 1"}, "f(3)", 0, false},
    {"ScalarCapture", {"a = 2", "f = @(x) a*x"}, "f(3)", 0, true},
    {"SmallMatrixCapture", {"M = [1 2; 3 4]", "f = @(x) M*x"}, "f([1; 1])", 0, true},
    {"LargeMatrixCapture", {"M = reshape(1:100, 10, 10)", "f = @(x) M*x"}, "f(ones(10, 1))", 1, true},
    {"IndexedCapture", {"v = [10 20 30]", "f = @(k) v(k) + 1"}, "f(2)", 1, true},
    {"NestedHandle", {"a = 2", "g = @(x) a*x", "f = @(y) g(y) + 1"}, "f(3)", 1, true},
    {"TextCapture", {"s = 'it''s'", "f = @(x) [s x]"}, "f('!')", 0, true},
    {"LongTextCapture", {longText(), "f = @(x) [s x]"}, "f('!')", 1, true},
};

// The value of a result, as text that tells numbers, matrices and texts apart.
QString shown(const EvaluationResult& r)
{
    if (r.value.metaType().id() == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble m = r.value.value<NVRMatrixDouble>();
        QStringList parts;
        for (int k = 0; k < m.rows() * m.cols(); ++k)
            parts << QString::number(m(k % m.rows(), k / m.rows()), 'g', 17);
        return QStringLiteral("%1x%2 [%3]").arg(m.rows()).arg(m.cols()).arg(parts.join(QLatin1Char(' ')));
    }
    return QString::fromUtf8(r.value.metaType().name()) + QLatin1Char(' ') + r.value.toString();
}

class WorkspaceFileHandles : public ::testing::TestWithParam<HandleCase>
{
protected:
    QTemporaryDir dir;
};

TEST_P(WorkspaceFileHandles, CallGivesWhatItGaveBeforeTheSave)
{
    const HandleCase& c = GetParam();
    WorkspaceStore before;
    NVRExpressionEvaluator made(&before);
    for (const QString& line : c.given)
        ASSERT_EQ(made.evaluate(line).status, 0) << line.toStdString();
    const EvaluationResult expected = made.evaluate(QString::fromUtf8(c.call));
    ASSERT_EQ(expected.status, 0) << expected.errorMessage.toStdString();

    const QString path = dir.filePath(QStringLiteral("w.nqw"));
    QString error;
    QStringList skipped;
    ASSERT_TRUE(WorkspaceFile::save(&before, path, &error, {}, &skipped)) << error.toStdString();
    EXPECT_TRUE(skipped.isEmpty()) << skipped.join(QLatin1Char(';')).toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString version = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("version")).toString();
    EXPECT_EQ(version, c.extended ? QString::fromLatin1(WorkspaceFile::kVersion) : QStringLiteral("1.0"));
    // The streamed text is what Qt's own writer makes of the same document.
    EXPECT_EQ(QJsonDocument::fromJson(bytes).toJson(QJsonDocument::Compact), bytes);

    WorkspaceFile::Contents contents;
    ASSERT_EQ(WorkspaceFile::read(path, &contents, &error), WorkspaceFile::ReadError::None) << error.toStdString();
    WorkspaceStore after;
    WorkspaceFile::store(&after, contents, true);
    for (const QString& name : after.getVariableNames())
        if (name != QLatin1String("f"))
            after.removeVariable(name);
    const QVariant original = before.getVariable(QStringLiteral("f")).data;
    const QVariant loaded = after.getVariable(QStringLiteral("f")).data;
    EXPECT_EQ(functionHandleText(loaded), functionHandleText(original));
    EXPECT_EQ(functionHandleCode(loaded), functionHandleCode(original));
    EXPECT_EQ(loaded.value<FunctionHandleValue>().captured.size(), c.kept);

    NVRExpressionEvaluator ev(&after);
    const EvaluationResult r = ev.evaluate(QString::fromUtf8(c.call));
    ASSERT_EQ(r.status, 0) << r.errorMessage.toStdString();
    EXPECT_EQ(shown(r), shown(expected));
    // The call binds what the handle took for itself only.
    for (const QString& name : after.getVariableNames())
        EXPECT_TRUE(name == QLatin1String("f") || name == QLatin1String("ans")) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shapes, WorkspaceFileHandles, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HandleCase>& info) { return info.param.label; });

WorkspaceFile::ReadError readBytes(const QByteArray& bytes, WorkspaceFile::Contents* out, QString* error)
{
    return WorkspaceFile::fromJson(bytes, out, error);
}

// A file of the first version keeps loading: the handle is its text.
TEST(WorkspaceFileHandleVersions, AFirstVersionHandleIsItsText)
{
    const QByteArray bytes = R"({"variables":{"f":{"data":"@(x) x+1","type":"function_handle"}},"version":"1.0"})";
    WorkspaceFile::Contents contents;
    QString error;
    ASSERT_EQ(readBytes(bytes, &contents, &error), WorkspaceFile::ReadError::None) << error.toStdString();
    ASSERT_EQ(contents.variables.size(), 1);
    EXPECT_EQ(functionHandleText(contents.variables[0].value), QStringLiteral("@(x) x+1"));
    EXPECT_EQ(functionHandleCode(contents.variables[0].value), QStringLiteral("@(x) x+1"));
}

// What a handle took is checked as the variables are: code of other
// parameters, or a captured value that is not one, fails the read with
// the handle's name.
TEST(WorkspaceFileHandleVersions, BrokenCapturesFailTheRead)
{
    struct Bad {
        const char* label;
        const char* handle;
        const char* problem;
    };
    const Bad cases[] = {
        {"other parameters", R"({"code":"@(y) 2*y","data":"@(x) a*x","type":"function_handle"})",
         "\"code\" is not the code of this handle"},
        {"code on two lines", R"({"code":"@(x) 2*x\n","data":"@(x) a*x","type":"function_handle"})",
         "\"code\" is not the code of this handle"},
        {"code no text", R"({"code":3,"data":"@(x) a*x","type":"function_handle"})",
         "\"code\" is not the code of this handle"},
        {"captured no object", R"({"captured":[1],"data":"@(x) a*x","type":"function_handle"})",
         "\"captured\" is not an object"},
        {"captured bad value", R"({"captured":{"a":{"data":"x","type":"float"}},"data":"@(x) a*x","type":"function_handle"})",
         "a captured value: variable \"a\": \"data\" is not a number"},
        {"captured bad name", R"({"captured":{"1a":{"data":1,"type":"float"}},"data":"@(x) x","type":"function_handle"})",
         "a captured value: variable \"1a\": not a valid variable name"},
    };
    for (const Bad& b : cases) {
        const QByteArray bytes = QByteArray(R"({"variables":{"f":)") + b.handle + R"(},"version":"1.1"})";
        WorkspaceFile::Contents contents;
        QString error;
        EXPECT_EQ(readBytes(bytes, &contents, &error), WorkspaceFile::ReadError::Invalid) << b.label;
        EXPECT_EQ(error, QStringLiteral("variable \"f\": %1").arg(QString::fromUtf8(b.problem))) << b.label;
    }
}

// A handle's code in an older file is left to the JSON reader, which
// shows that code as the handle's text: what it shows is what runs.
TEST(WorkspaceFileHandleVersions, OlderCodeIsShownAsTheText)
{
    const QByteArray withCode =
        R"({"variables":{"f":{"code":"@(x) (2)*x","data":"@(x) a*x","type":"function_handle"}},"version":"1.1"})";
    QList<WorkspaceFile::Variable> direct;
    EXPECT_FALSE(WorkspaceFileParser(withCode.constData(), withCode.constData() + withCode.size(), {}).read(&direct));
    WorkspaceFile::Contents contents;
    QString error;
    ASSERT_EQ(readBytes(withCode, &contents, &error), WorkspaceFile::ReadError::None) << error.toStdString();
    EXPECT_EQ(functionHandleText(contents.variables[0].value), QStringLiteral("@(x) (2)*x"));
    EXPECT_EQ(functionHandleCode(contents.variables[0].value), QStringLiteral("@(x) (2)*x"));
    const QByteArray otherParameters =
        R"({"variables":{"f":{"code":"@(y) (2)*y","data":"@(x) a*x","type":"function_handle"}},"version":"1.1"})";
    EXPECT_EQ(readBytes(otherParameters, &contents, &error), WorkspaceFile::ReadError::Invalid);
    const QByteArray kept = R"J({"variables":{"f":{"captured":{"v":{"data":1,"type":"float"}},"code":"@(k) v(k)",)J"
                            R"J("data":"@(k) v(k)","type":"function_handle"}},"version":"1.1"})J";
    EXPECT_FALSE(WorkspaceFileParser(kept.constData(), kept.constData() + kept.size(), {}).read(&direct));
    ASSERT_EQ(readBytes(kept, &contents, &error), WorkspaceFile::ReadError::None) << error.toStdString();
    ASSERT_EQ(contents.variables[0].value.value<FunctionHandleValue>().captured.size(), 1);
}

// A handle that took a value the file has no form for is left out and
// named with the value, not saved without it; one that took a struct is
// saved with it.
TEST(WorkspaceFileHandleVersions, AnUnsavableCaptureNamesTheHandle)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    store.setVariable(QStringLiteral("c"), StringType, QVariantList{1, 2}, QString());
    ASSERT_EQ(ev.evaluate(QStringLiteral("f = @(x) c(x)")).status, 0);
    ASSERT_EQ(ev.evaluate(QStringLiteral("s.k = 4")).status, 0);
    ASSERT_EQ(ev.evaluate(QStringLiteral("g = @(x) s.k * x")).status, 0);
    ASSERT_EQ(ev.evaluate(QStringLiteral("b = 1")).status, 0);
    QStringList skipped;
    const QByteArray bytes = WorkspaceFile::encode(&store, QDateTime(), &skipped);
    const QString handleSkipped = skipped.filter(QStringLiteral("f (")).value(0);
    EXPECT_TRUE(handleSkipped.contains(QStringLiteral("the value it captured as c cannot be saved")))
        << skipped.join(QLatin1Char(';')).toStdString();
    const QJsonObject vars = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("variables")).toObject();
    EXPECT_FALSE(vars.contains(QStringLiteral("f")));
    EXPECT_TRUE(vars.contains(QStringLiteral("g")));
    EXPECT_TRUE(vars.contains(QStringLiteral("s")));
    EXPECT_TRUE(vars.contains(QStringLiteral("b")));
}

} // namespace
