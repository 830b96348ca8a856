// A command called as a function reads the values of its call: every
// command served that way, called with its arguments held in variables,
// answers what the same call with the arguments typed answers (the same
// value, or the same message naming each argument as it was typed), and
// neither call writes anything into the caller's workspace.
#include "commands/CommandCatalogue.h"
#include "commands/CommandFunctionCall.h"
#include "commands/CommandRegistry.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

struct Argument {
    const char* variable;
    const char* literal;
};

// Argument lists the computing commands take: a matrix, a vector with a
// number, an option text, a handle with bounds, a struct, a file name.
struct ArgumentSet {
    const char* label;
    std::vector<Argument> arguments;
};

const std::vector<ArgumentSet>& argumentSets()
{
    static const std::vector<ArgumentSet> sets = {
        {"matrix", {{"qm", "[1 2; 3 4]"}}},
        {"vector_number", {{"qv", "[0.5 1.5 2.5 3.5]"}, {"qn", "0.375"}}},
        {"two_vectors", {{"qv", "[0.5 1.5 2.5 3.5]"}, {"qw", "[2 0.5 1]"}}},
        {"matrix_option", {{"qm", "[1 2; 3 4]"}, {"qs", "'same'"}}},
        {"number_text", {{"qk", "4"}, {"qt", "'x^2'"}}},
        {"text_bounds", {{"qt", "'x^2'"}, {"qa", "0.25"}, {"qb", "0.75"}}},
        {"handle_bounds", {{"qf", "@(x) x.^2 - 0.1"}, {"qa", "0.25"}, {"qb", "0.75"}}},
        {"handle2_bounds", {{"qg", "@(x, y) x.*y"}, {"qa", "0.25"}, {"qb", "0.75"}, {"qc", "1.25"}, {"qd", "1.75"}}},
        {"handle_start", {{"qf", "@(x) x.^2 - 0.1"}, {"qn", "0.375"}}},
        {"struct", {{"qst", "struct('a', 1)"}}},
        {"file_name", {{"qp", "'no_such_file.csv'"}}},
    };
    return sets;
}

struct Case {
    std::string name;
    size_t set;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name << "/" << argumentSets().at(c.set).label; }

std::vector<Case> cases()
{
    std::set<std::string> names;
    for (const CommandCatalogue::Group& g : CommandCatalogue::groups())
        for (const QString& name : g.names)
            names.insert(name.toStdString());
    std::vector<Case> out;
    for (const std::string& name : names)
        for (size_t k = 0; k < argumentSets().size(); ++k)
            out.push_back({name, k});
    return out;
}

// An argument as a command may name it: as typed, without the blanks
// between its terms, without its quotes.
QStringList writtenForms(const QString& literal)
{
    QString compact;
    int depth = 0;
    for (const QChar c : literal) {
        depth += (c == u'(' || c == u'[') - (c == u')' || c == u']');
        if (depth > 0 || !c.isSpace())
            compact += c;
    }
    QStringList forms{literal, compact, QString(literal).remove(u'\''), QString(compact).remove(u'\'')};
    forms.removeDuplicates();
    // The longest first, so no form is marked inside another.
    std::sort(forms.begin(), forms.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return forms;
}

// Each argument as the literal call names it and, in the call through
// variables, its variable (or its value written out, as a handle's text)
// become one mark, so the two messages compare word for word. A text
// named by its contents reads the same either way.
QString marked(QString message, const ArgumentSet& set, bool held)
{
    for (size_t k = 0; k < set.arguments.size(); ++k) {
        const Argument& a = set.arguments.at(k);
        const QString literal = QString::fromLatin1(a.literal);
        const QString mark = QStringLiteral("<arg%1>").arg(k + 1);
        const bool text = literal.startsWith(u'\'');
        for (const QString& form : text ? QStringList{literal} : writtenForms(literal))
            message.replace(form, mark);
        if (held)
            message.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QString::fromLatin1(a.variable))), mark);
    }
    return message;
}

QStringList variableNames(const WorkspaceStore& ws)
{
    QStringList names = ws.getVariableNames();
    names.sort();
    return names;
}

// Equal values, NaN in the same places counting as equal.
bool sameValue(NVRExpressionEvaluator& ev, const QString& a, const QString& b)
{
    const EvaluationResult equal = ev.evaluate(QStringLiteral("isequal(%1, %2)").arg(a, b));
    if (equal.status == Success && equal.value.toBool())
        return true;
    const EvaluationResult nans = ev.evaluate(
        QStringLiteral("isequal(size(%1), size(%2)) && isequal(isnan(%1), isnan(%2)) && isequal(%1(~isnan(%1)), %2(~isnan(%2)))")
            .arg(a, b));
    return nans.status == Success && nans.value.toBool();
}

class CommandCallValues : public ::testing::TestWithParam<Case>
{
protected:
    // A reader of files looks in a folder of its own, and nothing a
    // command might write lands in the source tree.
    static void SetUpTestSuite()
    {
        CommandRegistry::instance().initialize();
        s_folder = std::make_unique<QTemporaryDir>();
        s_previous = QDir::currentPath();
        QDir::setCurrent(s_folder->path());
    }
    static void TearDownTestSuite()
    {
        QDir::setCurrent(s_previous);
        s_folder.reset();
    }

    static std::unique_ptr<QTemporaryDir> s_folder;
    static QString s_previous;
};

std::unique_ptr<QTemporaryDir> CommandCallValues::s_folder;
QString CommandCallValues::s_previous;

TEST_P(CommandCallValues, HeldArgumentsAnswerAsTyped)
{
    const Case& c = GetParam();
    const QString name = QString::fromStdString(c.name);
    if (!CommandFunctionCall::serves(name))
        GTEST_SKIP() << "not called as a function";
    const ArgumentSet& set = argumentSets().at(c.set);
    QStringList literals;
    QStringList variables;
    WorkspaceStore ws;
    NVRExpressionEvaluator ev(&ws);
    for (const Argument& a : set.arguments) {
        literals << QString::fromLatin1(a.literal);
        variables << QString::fromLatin1(a.variable);
        ASSERT_EQ(ev.evaluate(QStringLiteral("%1 = %2;").arg(variables.back(), literals.back())).status, Success);
    }
    const QStringList before = variableNames(ws);
    const QString typed = QStringLiteral("r = %1(%2);").arg(name, literals.join(QStringLiteral(", ")));
    const QString held = QStringLiteral("q = %1(%2);").arg(name, variables.join(QStringLiteral(", ")));
    const EvaluationResult r = ev.evaluate(typed);
    const EvaluationResult q = ev.evaluate(held);
    const std::string where = held.toStdString() + " beside " + typed.toStdString();
    EXPECT_FALSE(r.errorMessage.contains(QStringLiteral("nvr_argument"))) << r.errorMessage.toStdString();
    EXPECT_FALSE(q.errorMessage.contains(QStringLiteral("nvr_argument"))) << q.errorMessage.toStdString();
    ASSERT_EQ(q.status == Success, r.status == Success)
        << where << ": " << r.errorMessage.toStdString() << " | " << q.errorMessage.toStdString();
    QStringList after = variableNames(ws);
    after.removeAll(QStringLiteral("r"));
    after.removeAll(QStringLiteral("q"));
    EXPECT_EQ(after, before) << where << ": the caller's workspace was written";
    if (r.status != Success) {
        EXPECT_EQ(marked(q.errorMessage, set, true).toStdString(), marked(r.errorMessage, set, false).toStdString())
            << where;
        return;
    }
    // A random draw answers anew each time: its shape is what stays.
    ASSERT_EQ(ev.evaluate(QStringLiteral("r2 = %1(%2);").arg(name, literals.join(QStringLiteral(", ")))).status, Success);
    const bool draws = name.startsWith(QLatin1String("rand")) || name.startsWith(QLatin1String("sprand"));
    if (!draws && sameValue(ev, QStringLiteral("r"), QStringLiteral("r2")))
        EXPECT_TRUE(sameValue(ev, QStringLiteral("r"), QStringLiteral("q"))) << where;
    else
        EXPECT_TRUE(sameValue(ev, QStringLiteral("size(r)"), QStringLiteral("size(q)"))) << where;
}

INSTANTIATE_TEST_SUITE_P(Served, CommandCallValues, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             const std::string text = info.param.name + "_" + argumentSets().at(info.param.set).label;
                             return nvrtest::caseName(info.index, text.c_str());
                         });

// No product source names a stand-in for an argument.
TEST(CommandCallValuesSource, NoStandInArgumentNames)
{
    QDir root(QStringLiteral(NUVREL_TESTS_DIR));
    ASSERT_TRUE(root.cdUp());
    int scanned = 0;
    QDirIterator files(root.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.py")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = root.relativeFilePath(path);
        if (relative.startsWith(QLatin1String("tests/")) || relative.startsWith(QLatin1String("build")))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        ++scanned;
        EXPECT_FALSE(f.readAll().contains("nvr_argument")) << relative.toStdString();
    }
    EXPECT_GT(scanned, 100);
}

}  // namespace
