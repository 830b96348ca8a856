/*
 * Checks how the text of a command argument becomes a matrix or a number, through the two
 * resolvers that CommandProbe exposes. With a null console only literals and plain numbers
 * resolve; with the console of a ConsoleFixture, names are looked up in its store and other text
 * is evaluated as an expression. Failures arrive as std::invalid_argument, and thrownMessage turns
 * them into text so that the exact wording can be compared. The last test makes sure that
 * evaluating an argument never writes to the workspace.
 */
#include "CommandProbe.h"
#include "core/EvaluationResult.h"
#include "core/NVRComplex.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Takes the values row by row, in the order a literal is typed: rows2(1, 2, 3, 4) is [1 2; 3 4].
NVRMatrixDouble rows2(double a, double b, double c, double d)
{
    NVRMatrixDouble m(2, 2);
    m(0, 0) = a;
    m(0, 1) = b;
    m(1, 0) = c;
    m(1, 1) = d;
    return m;
}

// The message of the invalid_argument a call throws; empty if none.
template <class F>
QString thrownMessage(F&& f)
{
    // Only invalid_argument is caught. Any other exception type escapes and fails the test, so the
    // helper also pins the type the resolvers throw.
    try {
        f();
    } catch (const std::invalid_argument& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

TEST(ResolveMatrix, LiteralsAndNumbers)
{
    CommandProbe probe;
    EXPECT_EQ(probe.resolveMatrixVariable("[1 2; 3 4]", nullptr), rows2(1, 2, 3, 4));
    // Commas separate elements just as blanks do, and blanks around the brackets are ignored.
    EXPECT_EQ(probe.resolveMatrixVariable(" [1,2;3,4] ", nullptr), rows2(1, 2, 3, 4));
    // Empty brackets are a valid 0x0 matrix, not an error.
    const NVRMatrixDouble empty = probe.resolveMatrixVariable("[]", nullptr);
    EXPECT_EQ(empty.rows(), 0);
    EXPECT_EQ(empty.cols(), 0);
    const NVRMatrixDouble five = probe.resolveMatrixVariable("5", nullptr);
    ASSERT_EQ(five.rows(), 1);
    ASSERT_EQ(five.cols(), 1);
    EXPECT_EQ(five(0, 0), 5.0);
}

TEST(ResolveMatrix, LiteralErrorsWithoutConsole)
{
    CommandProbe probe;
    // The first row has two elements and the second has one, so the rows cannot form a matrix.
    EXPECT_EQ(thrownMessage([&] { probe.resolveMatrixVariable("[1 2; 3]", nullptr); }),
              "Matrix rows must have same number of columns");
    EXPECT_EQ(thrownMessage([&] { probe.resolveMatrixVariable("[1 a]", nullptr); }),
              "Invalid matrix element: a");
    // Without a console nothing evaluates sin(1), so the call is reported whole as a bad element.
    EXPECT_EQ(thrownMessage([&] { probe.resolveMatrixVariable("[sin(1) 2]", nullptr); }),
              "Invalid matrix element: sin(1)");
    // The same text resolves to the identity matrix once a console is given, as the workspace test
    // below shows.
    EXPECT_EQ(thrownMessage([&] { probe.resolveMatrixVariable("eye(2)", nullptr); }),
              "Cannot resolve matrix input: eye(2) (not a matrix literal or workspace variable)");
    EXPECT_EQ(thrownMessage([&] { probe.resolveMatrixVariable("nosuch", nullptr); }),
              "Cannot resolve matrix input: nosuch (not a matrix literal or workspace variable)");
}

TEST(ResolveMatrix, WorkspaceVariablesAndExpressions)
{
    ConsoleFixture f;
    CommandProbe probe;
    f.store()->addMatrixVariable("A", rows2(1, 2, 3, 4));
    f.store()->addScalarVariable("s", 2.5);
    f.store()->addBooleanVariable("flag", true);
    f.store()->addStringVariable("txt", "hello");
    NVRConsoleWidget* c = f.console.get();

    EXPECT_EQ(probe.resolveMatrixVariable("A", c), rows2(1, 2, 3, 4));
    // Scalars and booleans count as 1x1 matrices, with true read as 1.
    EXPECT_EQ(probe.resolveMatrixVariable("s", c)(0, 0), 2.5);
    EXPECT_EQ(probe.resolveMatrixVariable("flag", c)(0, 0), 1.0);
    // A name that exists but holds text gets its own message, distinct from the one for an unknown
    // name.
    EXPECT_EQ(thrownMessage([&] { probe.resolveMatrixVariable("txt", c); }),
              "Variable 'txt' is not a numeric type");
    EXPECT_EQ(thrownMessage([&] { probe.resolveMatrixVariable("nosuch", c); }),
              "Cannot resolve matrix input: nosuch (not a matrix literal or workspace variable)");

    EXPECT_EQ(probe.resolveMatrixVariable("eye(2)", c), rows2(1, 0, 0, 1));
    // Expressions with variables, with or without parentheses.
    EXPECT_EQ(probe.resolveMatrixVariable("(A)", c), rows2(1, 2, 3, 4));
    // The transpose of [1 2; 3 4] is [1 3; 2 4], which rows2 takes row by row as 1, 3, 2, 4.
    EXPECT_EQ(probe.resolveMatrixVariable("A'", c), rows2(1, 3, 2, 4));
    // With a console, the elements of a literal may be variables: s holds 2.5.
    EXPECT_EQ(probe.resolveMatrixVariable("[s 1]", c)(0, 0), 2.5);
    // Only the prefix is compared, since the rest of the message describes the particular failure.
    EXPECT_TRUE(thrownMessage([&] { probe.resolveMatrixVariable("nosuchfn(1)", c); })
                    .startsWith("Function evaluation failed: "));
}

TEST(ResolveScalar, NumbersVariablesAndExpressions)
{
    ConsoleFixture f;
    CommandProbe probe;
    NVRConsoleWidget* c = f.console.get();
    // A matrix variable is accepted as a scalar when it is 1x1, so this one gives 4, while the 2x3
    // M is refused by name.
    f.store()->addMatrixVariable("one", NVRMatrixDouble(1, 1, 4.0));
    f.store()->addMatrixVariable("M", NVRMatrixDouble(2, 3, 1.0));
    f.store()->setVariable("z", ComplexType, QVariant::fromValue(NVRComplex{1, 2}), "z");
    f.store()->addScalarVariable("n", 3);

    EXPECT_EQ(probe.resolveScalarVariable("2.5", nullptr), 2.5);
    EXPECT_EQ(probe.resolveScalarVariable("one", c), 4.0);
    EXPECT_EQ(probe.resolveScalarVariable("n", c), 3.0);
    // Evaluated with n = 3: 3 * 2 + 1 = 7.
    EXPECT_EQ(probe.resolveScalarVariable("n*2+1", c), 7.0);
    EXPECT_EQ(thrownMessage([&] { probe.resolveScalarVariable("M", c); }),
              "Variable 'M' is a matrix, not a scalar");
    EXPECT_EQ(thrownMessage([&] { probe.resolveScalarVariable("z", c); }),
              "Variable 'z' is a complex number, cannot convert to scalar");
    // The name n is in the store, but without a console the store is out of reach, so it fails
    // like an unknown name.
    EXPECT_EQ(thrownMessage([&] { probe.resolveScalarVariable("n", nullptr); }),
              "Cannot resolve scalar input: n (not a number or workspace variable)");
    EXPECT_EQ(thrownMessage([&] { probe.resolveScalarVariable("nosuch", c); }),
              "Cannot resolve scalar input: nosuch (not a number or workspace variable)");
}

// A complex value is named as complex on every path a matrix argument takes.
TEST(ResolveMatrix, ComplexValuesAreNamedAsComplex)
{
    ConsoleFixture f;
    CommandProbe probe;
    NVRConsoleWidget* c = f.console.get();
    f.store()->setVariable("z", ComplexType, QVariant::fromValue(NVRComplex{1, 2}), "z");
    f.store()->addScalarVariable("n", 3);
    // The texts cover a variable, a function result, a complex literal, an expression and a
    // literal that mixes a variable with an imaginary number. fft([1 2 4]) is complex because its
    // second and third values have imaginary parts. The message quotes the argument as typed.
    for (const char* text : {"z", "fft([1 2 4])", "[1+2i 3]", "n*1i", "[n 2i]"})
        EXPECT_EQ(thrownMessage([&] { probe.resolveMatrixVariable(QString::fromUtf8(text), c); }),
                  QStringLiteral("'%1' is complex; this command takes real values only").arg(QString::fromUtf8(text)))
            << text;
}

TEST(Resolvers, EvaluationLeavesTheWorkspaceUntouched)
{
    ConsoleFixture f;
    CommandProbe probe;
    NVRConsoleWidget* c = f.console.get();
    f.store()->addScalarVariable("n", 3);

    // Recording both signals also catches a write that is undone afterwards, which the checks of
    // the final state would miss. The connections come after n is added, so the setup is not
    // recorded.
    QStringList changes;
    QObject::connect(f.store(), &WorkspaceStore::variableAdded,
                     [&](const QString& name) { changes << name; });
    QObject::connect(f.store(), &WorkspaceStore::variableChanged,
                     [&](const QString& name) { changes << name; });

    EXPECT_EQ(probe.resolveScalarVariable("n+1", c), 4.0);
    EXPECT_EQ(probe.resolveMatrixVariable("ones(1, 2)", c).cols(), 2);
    // An assignment may be refused or not; only its effect on the store matters here, so
    // invalid_argument is swallowed. The first one would create y, the second would overwrite the
    // existing n.
    try {
        probe.resolveScalarVariable("y = 5", c);
    } catch (const std::invalid_argument&) {
    }
    try {
        probe.resolveScalarVariable("n = 10", c);
    } catch (const std::invalid_argument&) {
    }
    EXPECT_FALSE(f.store()->hasVariable("ans"));
    EXPECT_FALSE(f.store()->hasVariable("y"));
    EXPECT_EQ(f.store()->getVariable("n").data.toDouble(), 3.0);
    // The full list of names catches any stray variable, not just the two checked above.
    EXPECT_EQ(f.store()->getVariableNames(), QStringList{"n"});
    EXPECT_TRUE(changes.isEmpty()) << changes.join(",").toStdString();
}

} // namespace
