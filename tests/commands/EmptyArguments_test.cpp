// Every name of the built-in table called with an empty first argument ([],
// zeros(0,3), zeros(3,0)) as a user types it: nothing crashes, and the call
// either answers or refuses in words a user reads — never with the name of
// an internal class. The names whose empty answer the language fixes are
// checked against that answer (numpy/scipy agree where they define one:
// det 1.0, trace 0, sum 0, prod 1, eigvals/inv/cholesky empty, mean NaN,
// lstsq of zeros((0,3)) three zeros, kron of an empty factor empty).
#include "commands/CommandRegistry.h"
#include "tests/support/ErrorKeepingDisplay.h"
#include "commands/session/ConsoleDisplay.h"
#include "commands/session/ConsoleSession.h"
#include "core/BuiltinTable.h"
#include "core/SyntaxNames.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>
#include <string>
#include <vector>

namespace {

// What one session left behind. The value means something only when numeric is true; a stored
// string, for example, has stored set and numeric false.
struct Typed {
    QStringList errors;
    bool stored = false;
    NVRMatrixDouble value;
    bool numeric = false;
};

// Types the lines into a fresh session and reads `name` afterwards.
Typed typed(const QStringList& lines, const QString& name)
{
    nvrtest::ErrorKeepingDisplay display;
    WorkspaceStore store;
    // Declared after the display and the store it is given pointers to, so it is destroyed before
    // them.
    ConsoleSession session(&display);
    session.setWorkspace(&store);
    for (const QString& line : lines)
        session.runTypedLine(line);
    Typed t;
    t.errors = display.errors;
    t.stored = store.hasVariable(name);
    if (t.stored) {
        const WorkspaceVariable v = store.getVariable(name);
        // A variable may carry its content in either member; data wins when it is valid.
        const QVariant data = v.data.isValid() ? v.data : v.value.toQVariant();
        // Strings are ruled out first, so text is not taken for a matrix whatever toMatrix would
        // make of it.
        if (data.userType() != QMetaType::QString && VariantValues::toMatrix(data, &t.value))
            t.numeric = true;
        else if (data.userType() == QMetaType::Double || data.userType() == QMetaType::Bool) {
            // A scalar that toMatrix turned down is wrapped as 1x1, with true becoming 1, so
            // callers compare a single shape of result.
            t.value = NVRMatrixDouble(1, 1, data.toDouble());
            t.numeric = true;
        }
    }
    return t;
}

// Names that wait for a person or for time to pass.
const QSet<QString>& uncalled()
{
    static const QSet<QString> names{QStringLiteral("input"), QStringLiteral("pause")};
    return names;
}

struct EmptyCall {
    QString name;
    QString arg;
    // For det and [] this gives "nvr_out = det([]);". The test reads the variable back under that
    // same name.
    QString line() const { return QStringLiteral("nvr_out = %1(%2);").arg(name, arg); }
};

// gtest finds this overload by argument type and prints the typed line for a failing case instead
// of the raw bytes of the struct.
void PrintTo(const EmptyCall& c, std::ostream* os) { *os << c.line().toStdString(); }

std::vector<EmptyCall> emptyCalls()
{
    std::vector<EmptyCall> out;
    // A name present in both lists would otherwise get its three cases twice.
    QSet<QString> seen;
    for (const QString& name : BuiltinTable::names() + BuiltinTable::fallbackNames()) {
        // Table entries that are not plain names cannot be written as name(arg), so they are left
        // out.
        if (seen.contains(name) || uncalled().contains(name) || !SyntaxNames::isName(name))
            continue;
        seen.insert(name);
        for (const char* arg : {"[]", "zeros(0,3)", "zeros(3,0)"})
            out.push_back({name, QString::fromLatin1(arg)});
    }
    return out;
}

std::string emptyCallName(const ::testing::TestParamInfo<EmptyCall>& info)
{
    // gtest wants unique case names without brackets or commas, so the helper gets the index as
    // well as the line.
    return nvrtest::caseName(info.index, info.param.line().toUtf8().constData());
}

class EmptyFirstArgument : public ::testing::TestWithParam<EmptyCall>
{
protected:
    // Runs once before the first case of this suite. The other suite repeats it, because a test
    // filter may select either one alone.
    static void SetUpTestSuite() { CommandRegistry::instance().initialize(); }
};

TEST_P(EmptyFirstArgument, AnswersOrRefusesInTheUsersWords)
{
    const EmptyCall& c = GetParam();
    const Typed t = typed({c.line()}, QStringLiteral("nvr_out"));
    for (const QString& e : t.errors) {
        EXPECT_FALSE(e.contains(QLatin1String("NVRMatrixDouble"))) << c.line().toStdString() << ": " << e.toStdString();
        EXPECT_FALSE(e.trimmed().isEmpty()) << c.line().toStdString() << ": an empty refusal";
    }
    // The store is fresh for each case, so a stored nvr_out can only come from the refused call
    // itself.
    if (!t.errors.isEmpty()) {
        EXPECT_FALSE(t.stored) << c.line().toStdString() << ": refused but stored";
    }
}

// The names are read while gtest registers the cases, before SetUpTestSuite runs, so the built-in
// table must answer without the registry set up there.
INSTANTIATE_TEST_SUITE_P(Table, EmptyFirstArgument, ::testing::ValuesIn(emptyCalls()), emptyCallName);

// The language's answers for an empty operand.
struct Standard {
    const char* line;     // assigns the variables named below
    const char* name;     // the variable checked
    // Both sizes are needed because empty results differ in shape: eig([]) gives 0x1, inv([])
    // gives 0x0.
    int rows;
    int cols;
    std::vector<double> values; // column-major
};

void PrintTo(const Standard& s, std::ostream* os) { *os << s.line; }

// Serves as a marker: StoredValue looks for it with isnan, since NaN does not compare equal even
// to itself.
const double kNaN = std::nan("");

// Each row must list rows times cols values. Q of qr(zeros(3,0)) is 3x3, so it lists nine, while
// kron(zeros(0,3), [1 2]) has 0*1 rows and 3*2 = 6 columns and lists none. A line with several
// outputs is repeated to check another of them.
const std::vector<Standard> kStandard = {
    {"v = eig([])", "v", 0, 1, {}},
    {"[V, D] = eig([])", "D", 0, 0, {}},
    {"d = det([])", "d", 1, 1, {1}},
    {"X = inv([])", "X", 0, 0, {}},
    {"t = trace([])", "t", 1, 1, {0}},
    {"r = rank([])", "r", 1, 1, {0}},
    {"r = rank(zeros(0,3))", "r", 1, 1, {0}},
    {"n = norm([])", "n", 1, 1, {0}},
    {"n = norm(zeros(3,0))", "n", 1, 1, {0}},
    {"s = sum([])", "s", 1, 1, {0}},
    {"p = prod([])", "p", 1, 1, {1}},
    {"m = max([])", "m", 0, 0, {}},
    {"m = mean([])", "m", 1, 1, {kNaN}},
    {"R = chol([])", "R", 0, 0, {}},
    {"[L, U, P] = lu([])", "U", 0, 0, {}},
    {"[L, U, P] = lu([])", "P", 0, 0, {}},
    {"[Q, R] = qr([])", "Q", 0, 0, {}},
    {"[Q, R] = qr(zeros(3,0))", "Q", 3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
    {"[Q, R] = qr(zeros(3,0))", "R", 3, 0, {}},
    {"s = svd([])", "s", 0, 1, {}},
    {"[U, S, V] = svd(zeros(3,0))", "U", 3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
    {"[U, S, V] = svd(zeros(3,0))", "S", 3, 0, {}},
    {"x = zeros(0,0) \\ zeros(0,2)", "x", 0, 2, {}},
    {"x = zeros(0,3) \\ zeros(0,1)", "x", 3, 1, {0, 0, 0}},
    {"x = mldivide(zeros(3,0), zeros(3,1))", "x", 0, 1, {}},
    {"P = pinv(zeros(0,3))", "P", 3, 0, {}},
    {"K = kron([], [1 2])", "K", 0, 0, {}},
    {"K = kron(zeros(0,3), [1 2])", "K", 0, 6, {}},
    {"c = cond([])", "c", 1, 1, {0}},
};

class EmptyStandardAnswer : public ::testing::TestWithParam<Standard>
{
protected:
    static void SetUpTestSuite() { CommandRegistry::instance().initialize(); }
};

TEST_P(EmptyStandardAnswer, StoredValue)
{
    const Standard& s = GetParam();
    const Typed t = typed({QString::fromUtf8(s.line)}, QString::fromLatin1(s.name));
    // Without a stored variable there is nothing to compare, so the session's own errors become
    // the failure message.
    ASSERT_TRUE(t.stored) << s.line << ": " << t.errors.join(u' ').toStdString();
    ASSERT_TRUE(t.numeric) << s.line;
    EXPECT_EQ(t.value.rows(), s.rows) << s.line;
    EXPECT_EQ(t.value.cols(), s.cols) << s.line;
    const std::vector<double> got = t.value.toStdVector();
    // Has to stop the test on a mismatch: the loop indexes the expected values by the length of
    // the result and would run past a shorter list.
    ASSERT_EQ(got.size(), s.values.size()) << s.line;
    for (std::size_t k = 0; k < got.size(); ++k) {
        // Other values are compared exactly, with no tolerance, as the expected entries are plain
        // zeros and ones.
        if (std::isnan(s.values[k]))
            EXPECT_TRUE(std::isnan(got[k])) << s.line;
        else
            EXPECT_EQ(got[k], s.values[k]) << s.line << " element " << k + 1;
    }
}

// Rows can share a line, as lu([]) does for U and P, so the case names must differ by more than
// the line.
INSTANTIATE_TEST_SUITE_P(Table, EmptyStandardAnswer, ::testing::ValuesIn(kStandard),
                         nvrtest::namedBy(&Standard::line));

} // namespace
