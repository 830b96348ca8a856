// Every command that takes a function expression, given a handle the three
// ways users write it: inline in a function-syntax call, held in a variable
// in a function-syntax call, and held in a variable in command syntax.
// The handle must reach the command's expression reader as a handle, never
// as the name of a value in a private store.
#include "tests/support/CommandTestSupport.h"
#include "tests/support/ParamNames.h"

#include "commands/CommandCatalogue.h"
#include "core/NVRExpressionEvaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace commandtest;

namespace {

struct HandleRow {
    const char* name;
    const char* handle;  // the function expression
    const char* rest;    // the remaining arguments, comma-separated
    double expected;
    double tol;
};

// Oracles: scipy.integrate.quad / dblquad / tplquad, scipy.optimize for the
// minimisers and root finders on the same functions.
const std::vector<HandleRow>& rows()
{
    static const std::vector<HandleRow> table = {
        {"integral", "@(x) x.^2", "0, 1", 1.0 / 3, 1e-10},
        {"quad", "@(x) x.^2", "0, 1", 1.0 / 3, 1e-10},
        {"quadl", "@(x) x.^2", "0, 1", 1.0 / 3, 1e-8},
        {"quadgk", "@(x) x.^2", "0, 1", 1.0 / 3, 1e-10},
        {"quadv", "@(x) x.^2", "0, 1", 1.0 / 3, 1e-10},
        {"integral2", "@(x,y) x.*y", "0, 1, 0, 1", 0.25, 1e-10},
        {"dblquad", "@(x,y) x.*y", "0, 1, 0, 1", 0.25, 1e-10},
        {"integral3", "@(x,y,z) x.*y.*z", "0, 1, 0, 1, 0, 1", 0.125, 1e-10},
        {"triplequad", "@(x,y,z) x.*y.*z", "0, 1, 0, 1, 0, 1", 0.125, 1e-10},
        {"fminbnd", "@(x) (x-2).^2", "0, 5", 2.0, 1e-4},
        {"fminsearch", "@(x) (x-2).^2", "0", 2.0, 1e-3},
        {"fminunc", "@(x) (x-2).^2", "0", 2.0, 1e-5},
        {"fsolve", "@(x) x.^2 - 4", "1", 2.0, 1e-8},
        {"fzero", "@(x) x.^2 - 4", "[0 5]", 2.0, 1e-10},
    };
    return table;
}

// Commands of these groups that take no function expression.
bool takesNoHandle(const QString& name)
{
    static const QStringList names = {QStringLiteral("cumtrapz"), QStringLiteral("griddata"),
                                      QStringLiteral("lsqlin"),   QStringLiteral("lsqnonneg"),
                                      QStringLiteral("lsqminnorm"), QStringLiteral("linprog")};
    return names.contains(name);
}

TEST(HandleCommandCall, EveryFunctionCommandHasARow)
{
    QStringList covered;
    for (const HandleRow& r : rows())
        covered << QString::fromLatin1(r.name);
    for (const CommandCatalogue::Group& g : CommandCatalogue::groups()) {
        if (g.method != QLatin1String("registerIntegrationCommands")
            && g.method != QLatin1String("registerOptimizationCommands"))
            continue;
        for (const QString& name : g.names)
            if (!takesNoHandle(name)) {
                EXPECT_TRUE(covered.contains(name)) << name.toStdString() << " has no handle row";
            }
    }
}

enum Form { Inline, Variable, CommandSyntax };

struct FormCase {
    HandleRow row;
    Form form;
};

std::string caseName(const FormCase& c)
{
    static const char* const forms[] = {"inline", "variable", "command"};
    return std::string(c.row.name) + "_" + forms[c.form];
}

void PrintTo(const FormCase& c, std::ostream* os) { *os << caseName(c); }

std::vector<FormCase> formCases()
{
    std::vector<FormCase> out;
    for (const HandleRow& r : rows())
        for (Form f : {Inline, Variable, CommandSyntax})
            out.push_back({r, f});
    return out;
}

double stored(WorkspaceStore& ws, const QString& name)
{
    const EvaluationResult r = NVRExpressionEvaluator(&ws).evaluate(name);
    double x = std::nan("");
    r.toDouble(&x);
    return x;
}

class HandleForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(HandleForms, ReachTheCommandAsAHandle)
{
    const FormCase& c = GetParam();
    const QString name = QString::fromLatin1(c.row.name);
    const QString handle = QString::fromLatin1(c.row.handle);
    const QString rest = QString::fromLatin1(c.row.rest);
    if (c.form == CommandSyntax) {
        RecordingConsole console;
        NVRExpressionEvaluator ev(&console.workspace);
        ASSERT_EQ(ev.evaluate(QStringLiteral("f = ") + handle + u';').status, Success);
        ASSERT_TRUE(run(name + QStringLiteral(" f ") + QString(rest).remove(u','), &console))
            << console.allErrors().toStdString();
        const NVRMatrixDouble m = console.matrix();
        ASSERT_EQ(m.rows() * m.cols(), 1) << console.all().toStdString();
        EXPECT_NEAR(m(0, 0), c.row.expected, c.row.tol);
        return;
    }
    WorkspaceStore ws;
    NVRExpressionEvaluator ev(&ws);
    QString argument = handle;
    if (c.form == Variable) {
        ASSERT_EQ(ev.evaluate(QStringLiteral("f = ") + handle + u';').status, Success);
        argument = QStringLiteral("f");
    }
    const EvaluationResult r = ev.evaluate(QStringLiteral("q = %1(%2, %3);").arg(name, argument, rest));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    EXPECT_NEAR(stored(ws, QStringLiteral("q")), c.row.expected, c.row.tol);
}

INSTANTIATE_TEST_SUITE_P(Rows, HandleForms, ::testing::ValuesIn(formCases()),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return caseName(info.param); });

// A handle naming a workspace number takes the number along into the
// command's own store.
TEST(HandleCommandCall, CapturedNumbersGoWithTheHandle)
{
    WorkspaceStore ws;
    NVRExpressionEvaluator ev(&ws);
    ASSERT_EQ(ev.evaluate(QStringLiteral("k = 3;")).status, Success);
    const EvaluationResult r = ev.evaluate(QStringLiteral("q = quadl(@(x) k*x, 0, 1);"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    EXPECT_NEAR(stored(ws, QStringLiteral("q")), 1.5, 1e-8);
    EXPECT_FALSE(ws.hasVariable(QStringLiteral("nvr_argument1")));
}

// griddata through the function call: SciPy's griddata on the values.
TEST(HandleCommandCall, GriddataAnswersAsScipy)
{
    WorkspaceStore ws;
    NVRExpressionEvaluator ev(&ws);
    // scipy.interpolate.griddata(([0,1,0,1],[0,0,1,1]), [1,2,3,4], (0.5, 0.5)) -> 2.5
    EvaluationResult r = ev.evaluate(QStringLiteral("v = griddata([0 1 0 1], [0 0 1 1], [1 2 3 4], 0.5, 0.5);"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    EXPECT_NEAR(stored(ws, QStringLiteral("v")), 2.5, 1e-12);
}

}  // namespace
