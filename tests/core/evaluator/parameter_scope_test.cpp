// A call of a handle binds its parameters in place and puts back only what
// the call changed: every case leaves the workspace exactly as it was (the
// same names, values and serials), whether the body answers, fails, is
// interrupted, calls other handles or writes variables of its own.
#include "EvaluatorTestSupport.h"

#include "core/CompiledHandleBody.h"
#include "core/FunctionHandle.h"

#include "../../support/ParamNames.h"

#include <QSet>

#include <cmath>
#include <string>

namespace {

// The expected numbers in the cases below rest on these values: numel(A) is 4, x is 7 and f(t) is
// t + 4. Changing a line here means working the cases out again.
const char* const kSetup[] = {
    "A = [1 2; 3 4]", "x = 7", "s = 'text'", "w = 1:1000", "f = @(t) t + numel(A)", "ans = 42",
};

// An ASSERT can stand only in a function returning void, and it leaves this helper alone: after a
// failed line the calling test still goes on.
void fillScopeWorkspace(NVRExpressionEvaluator& ev)
{
    for (const char* line : kSetup)
        ASSERT_EQ(ev.evaluate(QString::fromUtf8(line)).status, Success) << line;
}

// The store as it was: the same names with the same serials (a serial
// changes with every write) and the same values; `except` may differ.
void expectUnchanged(const WorkspaceStore::Snapshot& before, const WorkspaceStore& store,
                     const QSet<QString>& except = {})
{
    const WorkspaceStore::Snapshot now = store.snapshot();
    QStringList names = now.variables.keys();
    // Names are dropped from the present list only, so a name in `except` must be new since
    // `before`. One that was already there would be missing on one side of the next comparison and
    // fail it.
    names.removeIf([&](const QString& n) { return except.contains(n); });
    EXPECT_EQ(names, before.variables.keys());
    for (auto it = before.variables.cbegin(); it != before.variables.cend(); ++it) {
        const std::string name = it.key().toStdString();
        ASSERT_TRUE(now.variables.contains(it.key())) << name;
        // Comparing values alone would miss a variable overwritten with an equal value, such as x
        // set to 7 again; the serial shows that write.
        EXPECT_EQ(now.serials.value(it.key()), before.serials.value(it.key())) << name;
        const WorkspaceVariable& was = it.value();
        const WorkspaceVariable& is = now.variables.value(it.key());
        EXPECT_EQ(is.type, was.type) << name;
        EXPECT_EQ(is.value.kind(), was.value.kind()) << name;
        if (was.value.isMatrix())
            EXPECT_EQ(is.value.toMatrix().eigen(), was.value.toMatrix().eigen()) << name;
        else if (was.value.isDouble()) {
            EXPECT_EQ(is.value.toDouble(), was.value.toDouble()) << name;
        }
        // For a value that is neither a matrix nor a double, such as the text s, this is the only
        // comparison of its content.
        EXPECT_EQ(is.data.toString(), was.data.toString()) << name;
    }
}

// The arguments are expression texts evaluated by the call, so "A" passes the workspace matrix and
// "nothere" fails before the body can answer.
struct ScopeCase {
    const char* name;
    const char* handle;
    QStringList args;
    std::vector<double> value;  // empty: no value checked
    // Null means the call must succeed; otherwise the whole message must match, not just a part of
    // it.
    const char* error = nullptr;
};

void PrintTo(const ScopeCase& c, std::ostream* os) { *os << c.name; }

class HandleCallScope : public EvaluatorFixture, public ::testing::WithParamInterface<ScopeCase> {};

// Runs each handle twice on one workspace, with compiled bodies on and then off, and expects the
// same answer or message both times. The second pass starts from what the first one left.
TEST_P(HandleCallScope, LeavesTheWorkspaceAsItWas)
{
    const ScopeCase& c = GetParam();
    fillScopeWorkspace(ev);
    for (const bool compiled : {true, false}) {
        SCOPED_TRACE(compiled ? "compiled bodies on" : "compiled bodies off");
        CompiledHandleBody::setEnabled(compiled);
        // Taken anew on each pass, after the setup and before the counters are connected, so the
        // writes of the setup count neither as changes nor as notices.
        const WorkspaceStore::Snapshot before = store.snapshot();
        int notices = 0;
        const auto count = [&notices] { ++notices; };
        const QMetaObject::Connection connections[] = {
            QObject::connect(&store, &WorkspaceStore::variableAdded, count),
            QObject::connect(&store, &WorkspaceStore::variableChanged, count),
            QObject::connect(&store, &WorkspaceStore::variableRemoved, count),
            QObject::connect(&store, &WorkspaceStore::variableOverwritten, count),
            QObject::connect(&store, &WorkspaceStore::cleared, count),
        };
        const EvaluationResult r = FunctionHandle(&ev, QString::fromUtf8(c.handle)).call(c.args);
        // The slots hold a reference to `notices`, which ends with this pass while the store lives
        // on. Left connected, a later signal would write to a dead variable.
        for (const QMetaObject::Connection& connection : connections)
            QObject::disconnect(connection);
        // The switch is shared by the whole process, so it is turned on again before the first
        // ASSERT that could leave the test early and hand the wrong setting to later tests.
        CompiledHandleBody::setEnabled(true);
        if (c.error) {
            EXPECT_NE(r.status, Success);
            EXPECT_EQ(r.errorMessage, QString::fromUtf8(c.error));
        } else {
            ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
        }
        // A scalar answer is read as a list of one, so {16} and {6, 8, 10} go through the same
        // check. The size is asserted first because the loop indexes the expected values by
        // position.
        if (!c.value.empty()) {
            QList<double> got;
            ASSERT_TRUE(r.toDoubleList(&got));
            ASSERT_EQ(got.size(), static_cast<qsizetype>(c.value.size()));
            for (qsizetype k = 0; k < got.size(); ++k)
                EXPECT_DOUBLE_EQ(got[k], c.value[static_cast<std::size_t>(k)]) << k;
        }
        expectUnchanged(before, store);
        // Restoring the values is not enough: listeners of the store must hear nothing of the
        // call, even when the body clears variables.
        EXPECT_EQ(notices, 0);
    }
}

// Parameters hide variables: "@(x) x + numel(A)" with 2 gives 2 + 4 = 6, not 11. Of a repeated
// parameter the last argument counts, 2 + 4 = 6. Three nested calls of f go 1, 5, 9, 13, each
// needing its own t, and h(2) + h(3) with f for h is 6 + 7 = 13. The clearing cases give no value,
// so only their success and the workspace are checked.
INSTANTIATE_TEST_SUITE_P(
    Shapes, HandleCallScope,
    ::testing::Values(
        ScopeCase{"general body", "@(t) sin(t) + numel(A)", {"2"}, {std::sin(2.0) + 4}},
        ScopeCase{"compiled body", "@(t) t^2 + x", {"3"}, {16}},
        ScopeCase{"parameter shadows a variable", "@(x) x + numel(A)", {"2"}, {6}},
        ScopeCase{"parameter shadows a matrix", "@(A) A * 2 + x", {"3"}, {13}},
        ScopeCase{"parameter named like a built-in", "@(sin) sin * 2 + numel(A)", {"5"}, {14}},
        ScopeCase{"parameter named ans", "@(ans) ans + numel(A)", {"1"}, {5}},
        ScopeCase{"new parameter names", "@(a, b) a .* b + numel(A)", {"[1 2 3]", "2"}, {6, 8, 10}},
        ScopeCase{"repeated parameter", "@(y, y) y + numel(A)", {"1", "2"}, {6}},
        ScopeCase{"fewer arguments than parameters", "@(t, u) t + numel(A)", {"3"}, {7}},
        ScopeCase{"no parameters", "@() numel(A) + 1", {}, {5}},
        ScopeCase{"named handle", "@numel", {"A"}, {4}},
        ScopeCase{"nested handle", "@(t) f(t) * 2", {"3"}, {14}},
        ScopeCase{"nested three deep", "@(t) f(f(f(t)))", {"1"}, {13}},
        ScopeCase{"handle as argument", "@(h, t) h(t) + h(t + 1)", {"f", "2"}, {13}},
        ScopeCase{"handle of the same name as a parameter", "@(f) f + numel(A)", {"1"}, {5}},
        ScopeCase{"body clears a variable", "@(u) clear('A')", {"1"}, {}},
        ScopeCase{"body clears every variable", "@(u) clear()", {"1"}, {}},
        ScopeCase{"body fails", "@(t) t + nothere", {"1"}, {}, "Undefined function or variable 'nothere'"},
        ScopeCase{"nested body fails", "@(t) f(t) + nothere", {"1"}, {}, "Undefined function or variable 'nothere'"},
        ScopeCase{"argument fails", "@(t) t", {"nothere"}, {}, "Undefined function or variable 'nothere'"},
        ScopeCase{"too many arguments", "@(t) t", {"1", "2"}, {}, "Too many input arguments for @(t) t"}),
    nvrtest::namedBy(&ScopeCase::name));

// The solvers' way in: real arguments bound one by one or as a column.
TEST_F(EvaluatorFixture, SolverEntryLeavesTheWorkspaceAsItWas)
{
    fillScopeWorkspace(ev);
    const WorkspaceStore::Snapshot before = store.snapshot();
    QString error;
    double y = 0;
    ASSERT_TRUE(FunctionHandle(&ev, QStringLiteral("@(x, t) x * t + numel(A)")).evaluateScalar({2, 3}, &y, &error))
        << error.toStdString();
    EXPECT_EQ(y, 10);
    QList<double> v;
    // The three numbers arrive as a column that hides the 2x2 matrix A; the body turns it into a
    // row, and the answer is still read as a flat list.
    ASSERT_TRUE(FunctionHandle(&ev, QStringLiteral("@(A) A' * 2")).evaluateVector({1, 2, 3}, &v, &error));
    EXPECT_EQ(v, (QList<double>{2, 4, 6}));
    EXPECT_FALSE(FunctionHandle(&ev, QStringLiteral("@(x) x + nothere")).evaluateScalar({1}, &y, &error));
    EXPECT_EQ(error, QStringLiteral("Undefined function or variable 'nothere'"));
    // One comparison covers all three calls, the failed one included.
    expectUnchanged(before, store);
}

struct SolverCase {
    const char* line;
    // These must not be names from the setup, since expectUnchanged accepts only new names as
    // exceptions.
    QStringList outputs;  // the names the line assigns
    const char* check;    // an expression that must be 1 afterwards
};

void PrintTo(const SolverCase& c, std::ostream* os) { *os << c.line; }

class SolverScope : public EvaluatorFixture, public ::testing::WithParamInterface<SolverCase> {
protected:
    void SetUp() override { fillScopeWorkspace(ev); }
    QSet<QString> outputs() const
    {
        const QStringList& names = GetParam().outputs;
        return QSet<QString>(names.cbegin(), names.cend());
    }
};

// Values against closed forms and scipy (fzero: brentq on cos(t) - t).
TEST_P(SolverScope, AnswersAndLeavesOnlyItsOutputs)
{
    const WorkspaceStore::Snapshot before = store.snapshot();
    const EvaluationResult r = run(QString::fromUtf8(GetParam().line));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    expectUnchanged(before, store, outputs());
    // Evaluated after the comparison, so nothing the check itself writes can be held against the
    // solver.
    EXPECT_EQ(run(QString::fromUtf8(GetParam().check)).value.toDouble(), 1.0);
}

TEST_P(SolverScope, InterruptedLeavesTheWorkspaceAsItWas)
{
    const WorkspaceStore::Snapshot before = store.snapshot();
    // The request is already standing when the line starts, and it is cleared before any assertion
    // so that it cannot stop later evaluations.
    NVRExpressionEvaluator::requestInterrupt();
    const EvaluationResult r = run(QString::fromUtf8(GetParam().line));
    NVRExpressionEvaluator::clearInterrupt();
    EXPECT_NE(r.status, Success);
    EXPECT_TRUE(r.errorMessage.contains(NVRExpressionEvaluator::interruptedMessage())) << r.errorMessage.toStdString();
    // No exceptions are given here: an interrupted line must not create its outputs either.
    expectUnchanged(before, store);
}

// The bodies read A so that they depend on the workspace, yet 0*numel(A) adds nothing, and the 4
// added for fminbnd raises the minimum without moving it from 2. The parameter x hides the
// variable x, as the time in the first ode45 line and as the state in the second.
INSTANTIATE_TEST_SUITE_P(
    Solvers, SolverScope,
    ::testing::Values(
        SolverCase{"r = fzero(@(x) cos(x) - x + 0*numel(A), [0 1]);", {"r"}, "abs(r - 0.7390851332151607) < 1e-12"},
        SolverCase{"r = fminbnd(@(x) (x - 2)^2 + numel(A), 0, 4);", {"r"}, "abs(r - 2) < 1e-4"},
        SolverCase{"r = fminsearch(@(x) (x(1) - 1)^2 + (x(2) - 2)^2 + 0*numel(A), [0 0]);", {"r"},
                   "norm(r - [1 2]) < 1e-3"},
        SolverCase{"r = integral(@(x) x.^2 + 0*numel(A), 0, 1);", {"r"}, "abs(r - 1/3) < 1e-12"},
        SolverCase{"[tt, yy] = ode45(@(x, y) -y + 0*numel(A), [0 1], 1);", {"tt", "yy"},
                   "abs(yy(end) - exp(-1)) < 1e-4"},
        SolverCase{"[tt, yy] = ode45(@(t, x) [x(2); -x(1)] + 0*numel(A), [0 1], [0; 1]);", {"tt", "yy"},
                   "norm(yy(end, :) - [sin(1) cos(1)]) < 1e-4"}),
    nvrtest::namedBy(&SolverCase::line));

}  // namespace

namespace {

// A solver keeps one scope for all its calls: each restore puts back that
// call's bindings, and nested calls inside the body keep their own.
TEST_F(EvaluatorFixture, OneScopeServesManyCalls)
{
    fillScopeWorkspace(ev);
    const WorkspaceStore::Snapshot before = store.snapshot();
    {
        ParameterScope scope(&store);
        for (int k = 1; k <= 3; ++k) {
            scope.bindScalar(QStringLiteral("x"), k);
            // x exists already and `fresh` does not, so each restore has to put one back and
            // remove the other.
            scope.bindMatrix(QStringLiteral("fresh"), NVRMatrixDouble({{double(k)}, {1.0}}));
            const EvaluationResult r = run(QStringLiteral("f(x) + sum(fresh)"));
            ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
            double value = 0;
            ASSERT_TRUE(r.toDouble(&value));
            // f(x) is k + 4 and the column [k; 1] sums to k + 1, so the first pass gives 5 + 2 =
            // 7.
            EXPECT_EQ(value, k + 4 + k + 1);
            scope.restore();
            expectUnchanged(before, store);
        }
        // Left bound on purpose: with no call of restore, the end of the block has to put the
        // matrix A back.
        scope.bindScalar(QStringLiteral("A"), 0);
    }
    expectUnchanged(before, store);
}

}  // namespace
