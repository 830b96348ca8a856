/*
 * Checks both directions of the exchange between a WorkspaceStore and Python text: injection()
 * writes the store as Python assignments, while parseLine() and apply() read printed WORKSPACE_
 * lines back into values. Some cases compare the text itself; others run it in the system
 * interpreter, so that Python and numpy confirm what a value reads back as. The round trip joins
 * injection, ordinary code and fullQuery() into one program and applies its output to the store it
 * started from.
 */
#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "ui/WorkspaceSync.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <cmath>
#include <limits>

namespace {

// NaN is unequal to itself, so expected NaN elements are checked with std::isnan, or with a != a
// on the Python side, never with EXPECT_EQ.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Runs a script in the system interpreter and returns its standard output.
QString runPython(const QString& script)
{
    // ASSERT macros need a function returning void, so the checks here are EXPECTs: after a
    // timeout or a bad exit code the caller still gets whatever output there was, and its own
    // checks go on.
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the list row by row: {1, 2, 3, 4} as 2x2 gives m(0, 1) = 2 and m(1, 0) = 3. The list must
// hold rows * cols values, since the iterator advances without a check for its end.
NVRMatrixDouble matrix(int rows, int cols, std::initializer_list<double> rowMajor)
{
    NVRMatrixDouble m(rows, cols);
    auto it = rowMajor.begin();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            m(r, c) = *it++;
    return m;
}

} // namespace

TEST(WorkspaceSync, InjectionWritesValuesAsData)
{
    WorkspaceStore store;
    // Type code 4 is the one parseLine() gives a logical, so this 1x1 value is expected as
    // Python's True.
    store.setVariable(QStringLiteral("b"), 4, true, QString());
    store.addMatrixVariable(QStringLiteral("M"), matrix(2, 2, {1, 2, 3, 4}));
    store.setVariable(QStringLiteral("n"), 1, 7, QString());
    // Holds both kinds of quote, a backslash and a newline, then a tail that would close a call
    // and import os if the text were pasted into the program without escaping.
    store.addStringVariable(QStringLiteral("s"), QStringLiteral("it's \\ \"q\"\nx'); import os #"));
    store.addScalarVariable(QStringLiteral("x"), 1.0 / 3.0);
    // Two names that must be refused: the first has a blank and is no Python identifier, the
    // second is a valid identifier but belongs to a Python builtin.
    store.addScalarVariable(QStringLiteral("bad name"), 1);
    store.addScalarVariable(QStringLiteral("__import__"), 1);

    const WorkspaceSync::Injection inj = WorkspaceSync::injection(&store);
    EXPECT_TRUE(inj.text.startsWith(QStringLiteral("# 🔧")));
    EXPECT_TRUE(inj.text.contains(QStringLiteral("\nimport numpy as np\n")));
    EXPECT_TRUE(inj.text.contains(QStringLiteral("\nb = True\n")));
    EXPECT_TRUE(inj.text.contains(QStringLiteral("M = np.array([[1.0, 2.0], [3.0, 4.0]], dtype=float)\n")));
    EXPECT_TRUE(inj.text.contains(QStringLiteral("\nn = 7\n")));
    // Seventeen significant digits are enough to bring any double back bit for bit; fewer could
    // land on a neighbouring value.
    EXPECT_TRUE(inj.text.contains(QStringLiteral("\nx = 0.33333333333333331\n")));
    EXPECT_TRUE(inj.text.endsWith(QStringLiteral("# 🔧 变量注入完成\n\n")));
    // The refused names come in an order of their own: __import__ was added last and is expected
    // first.
    EXPECT_EQ(inj.refusedNames, (QStringList{QStringLiteral("__import__"), QStringLiteral("bad name")}));
    EXPECT_FALSE(inj.text.contains(QStringLiteral("bad name")));

    // The interpreter reads every value back exactly, the hostile string
    // included, and nothing in it runs.
    const QString out = runPython(inj.text + QStringLiteral(
        "import json\nprint(json.dumps({'s': s, 'x': x.hex(), 'M': M.tolist(), 'n': n, 'b': b,"
        " 'os': 'os' in globals()}))\n"));
    // json.dumps doubles the backslash, escapes the double quotes and writes the newline as \n,
    // and the C++ literal escapes all of that once more; the single quote passes through
    // unchanged.
    EXPECT_TRUE(out.contains(QStringLiteral("\"s\": \"it's \\\\ \\\"q\\\"\\nx'); import os #\"")));
    // hex() shows the exact bits of the double, so a digit lost in the decimal text would show
    // here.
    EXPECT_TRUE(out.contains(QStringLiteral("\"x\": \"0x1.5555555555555p-2\"")));
    EXPECT_TRUE(out.contains(QStringLiteral("\"M\": [[1.0, 2.0], [3.0, 4.0]]")));
    // os would be among the globals if the tail of the string had run as code.
    EXPECT_TRUE(out.contains(QStringLiteral("\"os\": false")));
}

TEST(WorkspaceSync, NonFiniteAndEmptyValuesInject)
{
    WorkspaceStore store;
    store.addScalarVariable(QStringLiteral("a"), kNaN);
    store.addScalarVariable(QStringLiteral("c"), -kInf);
    // With no rows there are no elements to tell the column count from; the injected text must
    // carry the shape itself, or numpy would not report (0, 3).
    store.addMatrixVariable(QStringLiteral("E"), NVRMatrixDouble(0, 3));
    store.addMatrixVariable(QStringLiteral("V"), matrix(1, 3, {kInf, 0.1, kNaN}));
    // a != a prints True only for NaN, which makes the check independent of how NaN is spelled.
    const QString out = runPython(WorkspaceSync::injection(&store).text +
                                  QStringLiteral("print(a != a, c, E.shape, V.shape, V.tolist())\n"));
    EXPECT_EQ(out.trimmed(), QStringLiteral("True -inf (0, 3) (1, 3) [[inf, 0.1, nan]]"));
}

TEST(WorkspaceSync, QueryChoice)
{
    struct Case { const char* code; bool full; };
    // A lone = assigns and needs the full query, as does an import. The operators ==, <= and !=
    // contain the same character but assign nothing, so code holding only those must not trigger
    // it.
    const Case cases[] = {{"x = 5", true}, {"import math", true}, {"print(5)", false},
                          {"x == 5", false}, {"x <= 5", false}, {"y != 2", false}, {"a=b", true}};
    for (const Case& c : cases)
        EXPECT_EQ(WorkspaceSync::needsQuery(QString::fromUtf8(c.code)), c.full) << c.code;
}

TEST(WorkspaceSync, ParsesProtocolLinesStrictly)
{
    // Both outputs are shared by all the calls below, so each check must follow its own
    // parseLine() before the next one overwrites them.
    WorkspaceSync::Variable v;
    QString problem;
    using K = WorkspaceSync::LineKind;
    // After the prefix come name, class, size and value, parted by colons.
    EXPECT_EQ(WorkspaceSync::parseLine(QStringLiteral("WORKSPACE_VAR:x:double:1x1:0.1"), &v, &problem), K::Variable);
    EXPECT_EQ(v.type, 0);
    EXPECT_EQ(v.value.toDouble(), 0.1);
    EXPECT_EQ(WorkspaceSync::parseLine(QStringLiteral("WORKSPACE_VAR:t:logical:1x1:True"), &v, &problem), K::Variable);
    EXPECT_EQ(v.type, 4);
    EXPECT_TRUE(v.value.toBool());
    // A complex value travels as a [real, imaginary] pair, so the imaginary part expected below is
    // the second element, -2.0.
    EXPECT_EQ(WorkspaceSync::parseLine(QStringLiteral("WORKSPACE_VAR:z:complex:1x1:[1.5, -2.0]"), &v, &problem), K::Variable);
    EXPECT_EQ(v.value.value<NVRComplex>().imag, -2.0);
    EXPECT_EQ(WorkspaceSync::parseLine(QStringLiteral("WORKSPACE_VAR:A:matrix:2x2:[[1.0, nan], [-inf, 4.5e-300]]"), &v, &problem), K::Variable);
    const NVRMatrixDouble m = v.value.value<NVRMatrixDouble>();
    // A wrong size ends the test here, because the reads below index up to (1, 1).
    ASSERT_EQ(m.rows(), 2);
    EXPECT_TRUE(std::isnan(m(0, 1)));
    EXPECT_EQ(m(1, 0), -kInf);
    EXPECT_EQ(m(1, 1), 4.5e-300);
    // A trailing blank is tolerated, but a leading one, as in the next check, makes the line
    // ordinary output: the prefix has to open the line.
    EXPECT_EQ(WorkspaceSync::parseLine(QStringLiteral("WORKSPACE_CLEAR "), &v, &problem), K::Clear);
    EXPECT_EQ(WorkspaceSync::parseLine(QStringLiteral(" WORKSPACE_VAR:x:double:1x1:5"), &v, &problem), K::Other);
    EXPECT_EQ(WorkspaceSync::parseLine(QStringLiteral("hello"), &v, &problem), K::Other);

    // These lines all open with the prefix, so they may not pass as ordinary output: each must be
    // reported as Malformed together with a reason.
    const char* const malformed[] = {
        "WORKSPACE_VAR::double:1x1:5",                // empty name
        "WORKSPACE_VAR:x:double:1x1",                 // too few fields
        "WORKSPACE_VAR:x:double:1x1:(1+2j)",          // display text, not a number
        "WORKSPACE_VAR:A:matrix:3x3:[3x3 matrix]",    // display text of a matrix
        "WORKSPACE_VAR:A:matrix:2x2:[[1.0, 2.0], [3.0]]",
        "WORKSPACE_VAR:A:matrix:1x3:[[1.0, 2.0]]",    // size and elements disagree
        "WORKSPACE_VAR:t:ndarray:2x3x4:[...]",
        "WORKSPACE_VAR:s:str:1x1:a:b",
        "WORKSPACE_VAR:import os:double:1x1:1.0",
    };
    for (const char* line : malformed) {
        // Cleared on each pass, so that a reason left by the previous line cannot satisfy the
        // check.
        problem.clear();
        EXPECT_EQ(WorkspaceSync::parseLine(QString::fromUtf8(line), &v, &problem), K::Malformed) << line;
        EXPECT_FALSE(problem.isEmpty()) << line;
    }
}

TEST(WorkspaceSync, ApplyNeverReplacesNativeValuesWithText)
{
    WorkspaceStore store;
    const NVRMatrixDouble native = matrix(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 10});
    store.addMatrixVariable(QStringLiteral("A"), native);
    store.addScalarVariable(QStringLiteral("x"), 2.0);
    int overwritten = 0;
    // Connected after the two adds above, so the counter sees only what apply() does.
    QObject::connect(&store, &WorkspaceStore::variableOverwritten, [&overwritten] { ++overwritten; });

    // Of the four lines, the noise is ignored, A is refused because its value is display text, x
    // equals the stored 2.0 and y is new: one problem, one unchanged, one stored.
    const WorkspaceSync::ApplyReport report = WorkspaceSync::apply(
        &store, QStringLiteral("noise\nWORKSPACE_VAR:A:matrix:3x3:[3x3 matrix]\n"
                               "WORKSPACE_VAR:x:double:1x1:2.0\n"
                               "WORKSPACE_VAR:y:double:1x1:0.30000000000000004\n"));
    EXPECT_EQ(report.stored, 1);
    EXPECT_EQ(report.unchanged, 1);
    ASSERT_EQ(report.problems.size(), 1);
    EXPECT_TRUE(report.problems.first().startsWith(QStringLiteral("A:")));
    EXPECT_EQ(store.getVariable(QStringLiteral("A")).data.value<NVRMatrixDouble>()(2, 2), 10.0);
    // In doubles 0.1 + 0.2 is not 0.3 but 0.30000000000000004, the text sent above, so equality
    // holds only if no digit was dropped.
    EXPECT_EQ(store.getVariable(QStringLiteral("y")).data.toDouble(), 0.1 + 0.2);
    EXPECT_EQ(overwritten, 0); // an unchanged x is not written again
}

TEST(WorkspaceSync, QueryRoundTripThroughInterpreter)
{
    WorkspaceStore store;
    store.addMatrixVariable(QStringLiteral("M"), matrix(2, 3, {1, 2, 3, 4, 5, kNaN}));
    const QString code = WorkspaceSync::injection(&store).text +
                         QStringLiteral("import numpy as np\nN = M.T * 2\nv = np.arange(3.0)\n"
                                        "k = 3\nflag = True\nz = 1+2j\nw = np.zeros((2,2,2))\n"
                                        "r = 1/3\nname = 'text'\n") +
                         WorkspaceSync::fullQuery();
    const QString out = runPython(code);
    const WorkspaceSync::ApplyReport report = WorkspaceSync::apply(&store, out);
    // The three-dimensional w is the one value reported. The string called name is left out of the
    // store without counting as a problem.
    EXPECT_EQ(report.problems.size(), 1) << report.problems.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(report.problems.value(0).startsWith(QStringLiteral("w:")));
    const NVRMatrixDouble n = store.getVariable(QStringLiteral("N")).data.value<NVRMatrixDouble>();
    ASSERT_EQ(n.rows(), 3);
    ASSERT_EQ(n.cols(), 2);
    // N is the transpose of M doubled, so N(2, 0) is 2 * M(0, 2) = 6 and N(2, 1) is twice the NaN
    // at M(1, 2).
    EXPECT_EQ(n(2, 0), 6.0);
    EXPECT_TRUE(std::isnan(n(2, 1)));
    const NVRMatrixDouble v = store.getVariable(QStringLiteral("v")).data.value<NVRMatrixDouble>();
    // A one-dimensional numpy array has no second size; it is stored as a column, here 3x1.
    EXPECT_EQ(v.rows(), 3);
    EXPECT_EQ(v.cols(), 1);
    EXPECT_EQ(store.getVariable(QStringLiteral("k")).data.toDouble(), 3.0);
    EXPECT_EQ(store.getVariable(QStringLiteral("r")).data.toDouble(), 1.0 / 3.0);
    EXPECT_EQ(store.getVariable(QStringLiteral("flag")).type, 4);
    EXPECT_EQ(store.getVariable(QStringLiteral("z")).type, 5);
    EXPECT_FALSE(store.hasVariable(QStringLiteral("name")));
    EXPECT_FALSE(store.hasVariable(QStringLiteral("np")));
    EXPECT_FALSE(store.hasVariable(QStringLiteral("pi")));
}
