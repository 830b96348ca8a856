#include "BuiltinCaseTables.h"

#include "core/BuiltinTable.h"
#include "core/CompiledHandleBody.h"

#include <QStringList>

#include <set>
#include <string>
#include <vector>

// Every built-in of the table that calls a function handle, called with a
// handle whose body reads m = [1 2 3] kept from when it was made (an indexed
// name: kept beside the code, not written into it), after m changed or
// went. The answer is the one with the kept m, the compiled bodies on and
// off. Expected values are exact or scipy's (ode: exp(-2)).

namespace {

using builtincases::Rows;

struct KeptRecipe {
    const char* name;    // the built-in, as the table names it
    const char* handle;  // a statement making h from m
    const char* call;    // the call read after m changed
    Rows expected;
    double tol;
};

const std::vector<KeptRecipe>& recipes()
{
    static const std::vector<KeptRecipe> all = {
        {"fzero", "h = @(p) p(1)^2 - m(2);", "fzero(h, 1)", {{1.4142135623730951}}, 1e-9},
        {"fsolve", "h = @(p) p(1)^2 - m(2);", "fsolve(h, 1)", {{1.4142135623730951}}, 1e-6},
        {"fminbnd", "h = @(x) (x - m(2))^2;", "fminbnd(h, 0, 5)", {{2.0}}, 1e-5},
        {"fminsearch", "h = @(p) (p(1) - m(2))^2 + (p(2) - m(3))^2;", "fminsearch(h, [0 0])", {{2.0, 3.0}}, 1e-3},
        {"fminunc", "h = @(p) (p(1) - m(2))^2 + (p(2) - m(3))^2;", "fminunc(h, [0 0])", {{2.0, 3.0}}, 1e-5},
        // x1 + x2 <= 4: the projection of (2, 3), (1.5, 2.5).
        {"fmincon", "h = @(p) (p(1) - m(2))^2 + (p(2) - m(3))^2;", "fmincon(h, [0 0], [1 1], 4)", {{1.5, 2.5}}, 1e-6},
        {"fseminf", "h = @(p) (p(1) - m(2))^2 + (p(2) - m(3))^2;", "fseminf(h, [0 0], [1 1], 4)", {{1.5, 2.5}}, 1e-6},
        {"fsolve", "h = @(p) [p(1) - m(2); p(1) * p(2) - m(3) * m(2)];", "fsolve(h, [1 1])", {{2.0, 3.0}}, 1e-6},
        {"lsqnonlin", "h = @(p) [p(1) - m(2); p(2) - m(3)];", "lsqnonlin(h, [0 0])", {{2.0, 3.0}}, 1e-6},
        {"lsqcurvefit", "h = @(p, xd) p(1) * xd + m(2);", "lsqcurvefit(h, 5, [1 2 3], [3 4 5])", {{1.0}}, 1e-6},
        // Worst of (p-2)^2 and (p-3)^2 least at 2.5.
        {"fminimax", "h = @(p) [(p(1) - m(2))^2; (p(1) - m(3))^2];", "fminimax(h, 0)", {{2.5}}, 1e-5},
        {"fgoalattain", "h = @(p) (p(1) - m(2))^2;", "fgoalattain(h, 0, 0, 1)", {{2.0}}, 1e-4},
        {"ode45", "h = @(t, y) -m(2) * y;", "[t, y] = ode45(h, [0 1], 1); y(end)", {{0.1353352832366127}}, 1e-4},
        {"ode23", "h = @(t, y) -m(2) * y;", "[t, y] = ode23(h, [0 1], 1); y(end)", {{0.1353352832366127}}, 1e-3},
        {"ode45", "h = @(t, y) [y(2); -m(2) * y(1)];", "[t, y] = ode45(h, [0 1], [1; 0]); y(end, 1)",
         {{0.15594369476537437}}, 1e-3},
        {"quad", "h = @(x) m(2) * x.^2;", "quad(h, 0, 3)", {{18.0}}, 1e-9},
        {"integral", "h = @(x) m(2) * x.^2;", "integral(h, 0, 3)", {{18.0}}, 1e-9},
        {"funm", "h = @(x) x + m(2);", "funm([1 0; 0 2], h)", {{3.0, 0.0}, {0.0, 4.0}}, 1e-12},
        {"accumarray", "h = @(v) sum(v) * m(2);", "accumarray([1; 2; 1], [10; 20; 30], [], h)", {{80.0}, {40.0}},
         1e-12},
        // A call that could not read m fails.
        {"timeit", "h = @() m(2) + 1;", "double(timeit(h, 1) >= 0)", {{1.0}}, 0.0},
    };
    return all;
}

struct KeptCase {
    KeptRecipe recipe;
    const char* change;  // what happens to m after h is made
    bool compiled;
    std::string label;
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.label; }

// The rows: each recipe whose name the table has, each way m changes, with
// and without compiled bodies.
std::vector<KeptCase> keptCases()
{
    static const char* const changes[][2] = {
        {"m = 0;", "changed"}, {"clear('m');", "cleared"}, {"m = [9 9 9 9];", "grown"}};
    const QStringList& table = BuiltinTable::names();
    std::vector<KeptCase> cases;
    for (const KeptRecipe& r : recipes()) {
        if (!table.contains(QString::fromUtf8(r.name)))
            continue;
        for (const auto& change : changes)
            for (bool compiled : {true, false})
                cases.push_back({r, change[0], compiled,
                                 std::string(r.name) + "_" + change[1] + (compiled ? "_compiled" : "_general")});
    }
    return cases;
}

class KeptValuesThroughBuiltins : public EvaluatorFixture, public ::testing::WithParamInterface<KeptCase> {
protected:
    void TearDown() override { CompiledHandleBody::setEnabled(true); }
};

TEST_P(KeptValuesThroughBuiltins, AnswersWithTheKeptValue)
{
    const KeptCase& c = GetParam();
    CompiledHandleBody::setEnabled(c.compiled);
    const QString setup = QStringLiteral("m = [1 2 3]; %1 %2").arg(QString::fromUtf8(c.recipe.handle),
                                                                   QString::fromUtf8(c.change));
    const EvaluationResult made = run(setup);
    ASSERT_EQ(made.status, Success) << setup.toStdString() << ": " << made.errorMessage.toStdString();
    const EvaluationResult r = run(QString::fromUtf8(c.recipe.call));
    ASSERT_EQ(r.status, Success) << c.recipe.call << ": " << r.errorMessage.toStdString();
    EXPECT_TRUE(builtincases::matches(r.value, c.recipe.expected, c.recipe.tol)) << setup.toStdString() << " -> "
                                                                                   << c.recipe.call;
    // The solve leaves m as the change made it.
    if (QString::fromUtf8(c.change).startsWith(QLatin1String("clear")))
        EXPECT_FALSE(store.hasVariable(QStringLiteral("m")));
    else
        EXPECT_TRUE(store.hasVariable(QStringLiteral("m")));
}

INSTANTIATE_TEST_SUITE_P(Table, KeptValuesThroughBuiltins, ::testing::ValuesIn(keptCases()),
                         [](const ::testing::TestParamInfo<KeptCase>& info) {
                             return std::to_string(info.index) + "_" + info.param.label;
                         });

// The built-ins that call a handle given to them: each has a recipe and is
// in the table, so a new or renamed one is not missed silently.
TEST(KeptValuesRecipes, CoverEveryHandleCallingBuiltinOfTheTable)
{
    const std::set<std::string> handleCallers = {
        "fzero",   "fsolve",      "fminbnd",  "fminsearch", "fminunc",  "fmincon", "fseminf",
        "lsqnonlin", "lsqcurvefit", "fminimax", "fgoalattain", "ode45",  "ode23",   "quad",
        "integral", "funm",        "accumarray", "timeit"};
    std::set<std::string> recipeNames;
    for (const KeptRecipe& r : recipes())
        recipeNames.insert(r.name);
    EXPECT_EQ(recipeNames, handleCallers);
    for (const std::string& name : handleCallers)
        EXPECT_TRUE(BuiltinTable::names().contains(QString::fromStdString(name))) << name;
}

}  // namespace
