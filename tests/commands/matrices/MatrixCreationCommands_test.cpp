// eye … peaks and the element-wise commands: the "ans" they leave, checked
// against numpy/scipy, and every refusal text.
#include "MatricesTestSupport.h"

using namespace matricestest;

namespace {

// Each row runs on a fresh console through expectValue, which compares shape first and then every
// element, with a tolerance that is absolute up to magnitude 1 and relative above it. Expected
// values are listed row by row and rows() indexes them unchecked, so a row needs at least r * c
// numbers. Random commands fit in here only where one outcome is possible: randi([5 5], 2) can
// draw nothing but 5, and randn(2,3,10,0) must give all tens. Infinite results match only an
// infinity of the same sign.
NVR_VALUE_TABLE(CreationValues,
    Valued{"eye", rows(1, 1, {1})},
    Valued{"eye(2,3)", rows(2, 3, {1, 0, 0, 0, 1, 0})},
    Valued{"eye 3 2", rows(3, 2, {1, 0, 0, 1, 0, 0})},
    Valued{"eye (2)", rows(2, 2, {1, 0, 0, 1})},
    Valued{"zeros", rows(1, 1, {0})},
    Valued{"ones(2, 3)", rows(2, 3, {1, 1, 1, 1, 1, 1})},
    Valued{"randi([5 5], 2)", rows(2, 2, {5, 5, 5, 5})},
    Valued{"randi([5,5], 1, 3)", rows(1, 3, {5, 5, 5})},
    Valued{"diag([1 2 3])", rows(3, 3, {1, 0, 0, 0, 2, 0, 0, 0, 3})},
    Valued{"diag([1,2,3])", rows(3, 3, {1, 0, 0, 0, 2, 0, 0, 0, 3})},
    Valued{"diag(1,2,3)", rows(3, 3, {1, 0, 0, 0, 2, 0, 0, 0, 3})},
    Valued{"diag [4, 5]", rows(2, 2, {4, 0, 0, 5})},
    // The language's diag: the diagonal of a matrix.
    Valued{"diag([1 2; 3 4])", rows(2, 1, {1, 4})},
    Valued{"magic(3)", rows(3, 3, {8, 1, 6, 3, 5, 7, 4, 9, 2})},
    Valued{"magic(4)", rows(4, 4, {16, 2, 3, 13, 5, 11, 10, 8, 9, 7, 6, 12, 4, 14, 15, 1})},
    // scipy.linalg.pascal(3)
    Valued{"pascal(3)", rows(3, 3, {1, 1, 1, 1, 2, 3, 1, 3, 6})},
    // scipy.linalg.hilbert(3)
    Valued{"hilb 3", rows(3, 3, {1.0, 0.5, 0.3333333333333333, 0.5, 0.3333333333333333, 0.25,
                                 0.3333333333333333, 0.25, 0.2})},
    // scipy.linalg.hankel([1,2,3]) and toeplitz([1,2,3])
    Valued{"hankel([1 2 3])", rows(3, 3, {1, 2, 3, 2, 3, 0, 3, 0, 0})},
    Valued{"hankel [1,2,3]", rows(3, 3, {1, 2, 3, 2, 3, 0, 3, 0, 0})},
    Valued{"toeplitz([1,2,3])", rows(3, 3, {1, 2, 3, 2, 1, 2, 3, 2, 1})},
    // The language's hankel of one number is that number.
    Valued{"hankel 3", rows(1, 1, {3})},
    // numpy.vander([1,2,3])
    Valued{"vander([1 2 3])", rows(3, 3, {1, 1, 1, 4, 2, 1, 9, 3, 1})},
    // scipy.linalg.hadamard(4)
    Valued{"hadamard(4)", rows(4, 4, {1, 1, 1, 1, 1, -1, 1, -1, 1, 1, -1, -1, 1, -1, -1, 1})},
    // numpy: 3*(1-X)**2*exp(-X**2-(Y+1)**2) - 10*(X/5-X**3-Y**5)*exp(-X**2-Y**2)
    //        - 1/3*exp(-(X+1)**2-Y**2) on meshgrid(linspace(-3,3,3))
    Valued{"peaks(3)", rows(3, 3, {6.671280296717442e-05, -0.24495404057434964, -5.864187872589529e-06,
                                   -0.03650620461319553, 0.9810118431238464, 0.03312494992430832,
                                   3.2235359612692725e-05, 0.2998710282262347, 4.1029727458267584e-05})},
    Valued{"times([1 2; 3 4], [5 6; 7 8])", rows(2, 2, {5, 12, 21, 32})},
    Valued{"times([1,2],[3,4])", rows(1, 2, {3, 8})},
    Valued{"times [1 2] .* [3 4]", rows(1, 2, {3, 8})},
    // The operator form, however the operands are spaced.
    Valued{"power [2 3] .^ 2", rows(1, 2, {4, 9})},
    Valued{"rdivide [1 2]./[2 4]", rows(1, 2, {0.5, 0.5})},
    Valued{"ldivide 2 .\\ [2 4]", rows(1, 2, {1, 2})},
    Valued{"mrdivide [2 4] / 2", rows(1, 2, {1, 2})},
    Valued{"times(2, [1 2])", rows(1, 2, {2, 4})},
    Valued{"rdivide([1 2], [2 4])", rows(1, 2, {0.5, 0.5})},
    // IEEE quotients, as ./ gives them.
    Valued{"rdivide([1 2], [2 0])", rows(1, 2, {0.5, INFINITY})},
    Valued{"mrdivide([1 -2], 0)", rows(1, 2, {INFINITY, -INFINITY})},
    Valued{"power([1 2 3], 2)", rows(1, 3, {1, 4, 9})},
    Valued{"power([4 9], [0.5 2])", rows(1, 2, {2, 81})},
    // numpy: [[1,2],[3,4]] @ inv([[2,0],[0,2]])
    Valued{"mrdivide([1 2; 3 4], [2 0; 0 2])", rows(2, 2, {0.5, 1.0, 1.5, 2.0})},
    Valued{"length([1 2 3; 4 5 6])", rows(1, 1, {3})},
    Valued{"randn(2,3,10,0)", rows(2, 3, {10, 10, 10, 10, 10, 10})});

// expectRefusal stores ans = 42 before each line, so a command that writes its result before
// checking its arguments fails even when the message is right. The first error is compared as a
// whole string: the double space in the randi row counts, and so does the lack of an "Error in"
// prefix in rows such as the one for three operands of times. Later errors are not looked at.
NVR_REFUSAL_TABLE(CreationRefusals,
    Refused{"ones(0)", "Error in ones: Invalid dimensions"},
    Refused{"ones(-1)", "Error in ones: Invalid dimensions"},
    Refused{"ones(2.5)", "Error in ones: Invalid dimensions"},
    Refused{"ones(undefinedName)", "Error in ones: Invalid dimensions"},
    Refused{"ones(1,2,3)", "Error in ones: Invalid arguments"},
    Refused{"randi", "Error in randi: Invalid arguments"},
    Refused{"randi([1 2 3])", "Error in randi: Range argument must have the form [min max]"},
    Refused{"randi([1.5 3])", "Error in randi: Range bounds must be integers"},
    Refused{"randi([3 1])", "Error in randi: Minimum bound must not exceed maximum bound"},
    Refused{"randi(0)", "Error in randi: Upper bound must be a positive integer"},
    Refused{"randi(2.5)", "Error in randi: Upper bound must be an integer"},
    Refused{"randi(5, 0)", "Error in randi: Invalid dimensions"},
    Refused{"randi (5) x", "Error in randi:  Unexpected characters after closing parenthesis: x"},
    Refused{"diag", "Error in diag: Invalid arguments"},
    Refused{"diag(1, x)", "Error in diag: Arguments must be numeric"},
    Refused{"magic(0)", "Error in magic: Argument must be a positive integer"},
    Refused{"magic(x)", "Error in magic: Argument must be a positive integer"},
    Refused{"magic(2, 3)", "Error in magic: Invalid arguments"},
    Refused{"hankel(0:-1)", "Error in hankel: Empty vector not allowed"},
    Refused{"hankel('abc', 2)", "Error in hankel: Invalid arguments for hankel command"},
    Refused{"hankel(q)", "Error in hankel: Failed to parse vector arguments"},
    Refused{"toeplitz(q)", "Error in toeplitz: Failed to parse vector arguments"},
    Refused{"vander([1 2; 3 4])", "Error in vander: Input must be a vector (1xN or Nx1)"},
    Refused{"hadamard(6)", "Error in hadamard: Hadamard matrix size must be a power of 2"},
    Refused{"hadamard(0)", "Error in hadamard: Size must be a positive integer"},
    Refused{"peaks(0)", "Error in peaks: peaks size must be a positive integer"},
    Refused{"peaks(a)", "Error in peaks: peaks expects a positive integer size"},
    Refused{"times([1,2],[3,4],[5])", "times requires exactly 2 arguments"},
    Refused{"power 2 .^ 3 .^ 2", "power requires exactly 2 arguments"},
    Refused{"times(q, [1 2])", "Error in times: Cannot parse matrix input: q"},
    Refused{"times([1 2], [1 2 3])", "Error in times: Matrix dimensions must match for element-wise multiplication"},
    Refused{"rdivide([1 2], [1 2 3])", "Error in rdivide: Matrix dimensions must match for element-wise division"},
    Refused{"power([1 2], [1 2 3])", "Error in power: Matrix dimensions must match for element-wise power"},
    Refused{"mrdivide([1 2], [1 2; 2 4])", "Error in mrdivide: Second matrix is singular, cannot perform right division"},
    Refused{"mrdivide([1 2], [1 2 3])", "Error in mrdivide: Second matrix must be square for right division"},
    Refused{"length(5, 6)", "Invalid length format. Use: length(A)"},
    Refused{"randn", "Invalid randn format"},
    Refused{"randn(2,3,5)", "Invalid number of arguments for randn"},
    Refused{"randn(x)", "Error in randn: Invalid dimensions: x"},
    Refused{"randn(-1)", "Error in randn: Invalid dimensions: -1"});

} // namespace

// Checks properties rather than values, since the draws are random. The three commands share one
// console and each overwrites ans, so every result has to be read before the next line runs.
TEST(RandomCommands, DrawWithinTheirRangeAndShape)
{
    RecordingConsole console;
    ASSERT_TRUE(run(QStringLiteral("rand(2,3)"), &console));
    const NVRMatrixDouble r = ans(console);
    ASSERT_EQ(r.rows(), 2);
    ASSERT_EQ(r.cols(), 3);
    // The range is half open: 0 may be drawn, 1 may not.
    for (double x : r.toStdVector())
        EXPECT_TRUE(x >= 0.0 && x < 1.0);
    // Both bounds belong to the range here, unlike rand. The floor comparison rejects fractions
    // such as 2.5 that would pass the range check alone.
    ASSERT_TRUE(run(QStringLiteral("randi([-3 3], 1, 40)"), &console));
    for (double x : ans(console).toStdVector())
        EXPECT_TRUE(x >= -3 && x <= 3 && x == std::floor(x)) << x;
    // The tolerance below suits a 200 by 200 draw: the mean of 40000 standard normal values has a
    // standard error of 1 / 200 = 0.005, so 0.02 is four of those. With only 200 values the
    // standard error would be about 0.07 and the check would often fail.
    ASSERT_TRUE(run(QStringLiteral("randn(200)"), &console));
    const std::vector<double> z = ans(console).toStdVector();
    double mean = 0;
    for (double x : z)
        mean += x / z.size();
    EXPECT_NEAR(mean, 0.0, 0.02);
}

// A 1 x 1 result has to print as one line of the form "ans = 4", not as a matrix block.
TEST(RandomCommands, SingleRandiValueIsAScalarLine)
{
    RecordingConsole console;
    ASSERT_TRUE(run(QStringLiteral("randi(6)"), &console));
    // Asserted, not just expected, because first() below needs a non-empty list.
    ASSERT_EQ(console.lines.size(), 1);
    // The anchors make the pattern cover the line from start to end, so "ans = 4.0000" or a value
    // of 0 or 7 fails.
    EXPECT_TRUE(console.lines.first().contains(QRegularExpression(QStringLiteral("^ans = [1-6]$"))))
        << console.all().toStdString();
}

// Silence must affect printing alone: each line still has to succeed and leave ans behind.
TEST(CreationOutput, SemicolonStoresButPrintsNothing)
{
    RecordingConsole console;
    // This flag plays the part of the trailing semicolon, which is why the lines in the loop carry
    // none.
    console.suppressed = true;
    for (const char* line : {"eye(2)", "times([1 2], [3 4])", "length([1 2])", "randn(2)", "magic(3)"}) {
        SCOPED_TRACE(line);
        console.lines.clear();
        // Without this, the ans left by eye(2) would satisfy the hasVariable check for every later
        // line.
        console.workspace.removeVariable(QStringLiteral("ans"));
        ASSERT_TRUE(run(QString::fromUtf8(line), &console));
        EXPECT_TRUE(console.lines.isEmpty()) << console.all().toStdString();
        EXPECT_TRUE(console.workspace.hasVariable(QStringLiteral("ans")));
    }
}

// Pins two print layouts: an element-wise matrix result as padded rows, and length as a bare
// number.
TEST(CreationOutput, ElementwiseResultsPrintAsMatrixText)
{
    RecordingConsole console;
    ASSERT_TRUE(run(QStringLiteral("times([1 2; 3 4], [5 6; 7 8])"), &console));
    // The row is a four-space indent, then cells right-justified to width 4 with two spaces
    // between them. contains() on the list matches a whole entry, so any change in the padding
    // fails.
    EXPECT_TRUE(console.lines.contains(QStringLiteral("    ") + QStringLiteral("5").rightJustified(4) + QStringLiteral("  ")
                                       + QStringLiteral("12").rightJustified(4)))
        << console.all().toStdString();
    // Drops the matrix text so that all() below covers only the output of length.
    console.lines.clear();
    ASSERT_TRUE(run(QStringLiteral("length([7])"), &console));
    // The full output is compared, so an "ans = " prefix would fail.
    EXPECT_EQ(console.all(), QStringLiteral("1"));
}

// Variable names must work both inside parentheses, as in eye(n), and after a space, as in vander
// v. The tolerance of 0 asks for exact equality, which these small integers allow.
TEST(CreationOutput, WorkspaceVariablesAreArguments)
{
    RecordingConsole console;
    console.workspace.addScalarVariable(QStringLiteral("n"), 2);
    console.workspace.addMatrixVariable(QStringLiteral("v"), rows(1, 2, {3, 4}));
    ASSERT_TRUE(run(QStringLiteral("eye(n)"), &console));
    expectNear(ans(console), rows(2, 2, {1, 0, 0, 1}), 0);
    ASSERT_TRUE(run(QStringLiteral("vander v"), &console));
    // For v = [3 4] each row holds the powers 1 and 0 of one element, giving 3 1 and 4 1.
    expectNear(ans(console), rows(2, 2, {3, 1, 4, 1}), 0);
    ASSERT_TRUE(run(QStringLiteral("length(v)"), &console));
    expectNear(ans(console), rows(1, 1, {2}), 0);
}

// Goes to the registry directly rather than through run(), so that execute() can be handed a null
// console. A command that used the console without checking it would break here; beyond that, only
// the returned success is tested.
TEST(CreationOutput, SilentRunComputesAndKeepsNothing)
{
    for (const char* line : {"eye(3)", "magic(4)", "times([1 2], [3 4])", "randi(3)"}) {
        SCOPED_TRACE(line);
        CommandRegistry::instance().initialize();
        const QString text = QString::fromUtf8(line);
        // The name is the text before the first parenthesis, so "eye(3)" looks up "eye". Lines
        // added to this loop therefore need the parenthesised form; "eye 3" would be looked up
        // whole.
        auto command = CommandRegistry::instance().createCommand(text.section(QLatin1Char('('), 0, 0));
        ASSERT_TRUE(command);
        // execute() receives the whole typed line, not just the arguments.
        EXPECT_TRUE(command->execute(text, nullptr));
    }
}
