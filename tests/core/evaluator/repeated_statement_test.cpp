// Every built-in of the name table called again and again from the same
// text (as on each pass of a loop) answers as the statement evaluated once:
// status, message, class, size, value and the workspace it leaves. Later
// evaluations reuse what was read of the texts; nothing else may change.
#include "EvaluatorTestSupport.h"

#include "core/BuiltinTable.h"

#include <QSet>

#include <string>

namespace {

struct RepeatCase {
    QString name;
    QString argument;
};

// Names whose answer is not a function of the arguments (random numbers,
// clocks) or that wait, ask or clear.
const QSet<QString>& skippedNames()
{
    static const QSet<QString> names = {
        QStringLiteral("rand"),    QStringLiteral("randn"),   QStringLiteral("randi"),   QStringLiteral("randperm"),
        QStringLiteral("sprand"),  QStringLiteral("sprandn"), QStringLiteral("tic"),     QStringLiteral("toc"),
        QStringLiteral("now"),     QStringLiteral("clock"),   QStringLiteral("date"),    QStringLiteral("cputime"),
        QStringLiteral("timeit"),  QStringLiteral("pause"),   QStringLiteral("input"),   QStringLiteral("clear"),
        QStringLiteral("datetime"), QStringLiteral("who"),    QStringLiteral("whos"),    QStringLiteral("gallery"),
    };
    return names;
}

std::vector<RepeatCase> repeatCases()
{
    std::vector<RepeatCase> cases;
    for (const QString& name : BuiltinTable::names()) {
        if (skippedNames().contains(name) || !name.front().isLetter())
            continue;
        for (const char* argument : {"0.5", "[4 1; 2 3]"})
            cases.push_back({name, QString::fromLatin1(argument)});
    }
    return cases;
}

std::string caseName(const RepeatCase& c)
{
    return c.name.toStdString() + (c.argument == QLatin1String("0.5") ? "_Scalar" : "_Matrix");
}

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << caseName(c); }

QString shown(const QVariant& v)
{
    if (v.metaType().id() == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble m = v.value<NVRMatrixDouble>();
        QStringList values;
        for (int i = 0; i < m.rows(); ++i)
            for (int j = 0; j < m.cols(); ++j)
                values << QString::number(m(i, j), 'g', 17);
        return QStringLiteral("%1x%2:").arg(m.rows()).arg(m.cols()) + values.join(u' ');
    }
    return QString::fromLatin1(v.typeName()) + u':' + v.toString();
}

struct Evaluated {
    EvaluationResult result;
    QMap<QString, WorkspaceVariable> variables;
};

// The statement evaluated `times` times, each time from the same text, as
// a loop hands its body on every pass.
Evaluated runTimes(const QString& statement, int times)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    Evaluated out;
    for (int k = 0; k < times; ++k)
        out.result = ev.evaluate(statement);
    out.variables = store.variables();
    return out;
}

class RepeatedBuiltin : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatedBuiltin, AnswersAsTypedOnce)
{
    const RepeatCase& c = GetParam();
    const QString statement = QStringLiteral("r = %1(%2);").arg(c.name, c.argument);
    const Evaluated once = runTimes(statement, 1);
    const Evaluated looped = runTimes(statement, 3);
    EXPECT_EQ(looped.result.status, once.result.status);
    EXPECT_EQ(looped.result.errorMessage, once.result.errorMessage);
    EXPECT_EQ(looped.result.valueType, once.result.valueType);
    EXPECT_EQ(shown(looped.result.value), shown(once.result.value));
    ASSERT_EQ(looped.variables.keys(), once.variables.keys());
    for (auto it = once.variables.cbegin(); it != once.variables.cend(); ++it) {
        const WorkspaceVariable& v = looped.variables.value(it.key());
        EXPECT_EQ(v.type, it.value().type) << it.key().toStdString();
        EXPECT_EQ(v.rows, it.value().rows) << it.key().toStdString();
        EXPECT_EQ(v.cols, it.value().cols) << it.key().toStdString();
        EXPECT_EQ(shown(v.data), shown(it.value().data)) << it.key().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(NameTable, RepeatedBuiltin, ::testing::ValuesIn(repeatCases()),
                         [](const ::testing::TestParamInfo<RepeatCase>& info) { return caseName(info.param); });

}  // namespace

namespace {

// The table above is no list of errors: most names answer their argument.
TEST(RepeatedBuiltinTable, MostNamesAnswer)
{
    int answered = 0;
    const std::vector<RepeatCase> cases = repeatCases();
    for (const RepeatCase& c : cases)
        answered += runTimes(QStringLiteral("r = %1(%2);").arg(c.name, c.argument), 1).result.status == Success;
    EXPECT_GE(answered, 300) << answered << " of " << cases.size() << " statements answered";
}

}  // namespace
