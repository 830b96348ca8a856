/*
 * Checks the translation of matrix-language lines into Python in three ways: the function table,
 * the exact text and imports produced, and the values Python prints when it runs the result. The
 * text tests need no interpreter, while the last test starts /usr/bin/python3 once for each case
 * and needs numpy there. Lines the translator cannot handle are expected back unchanged, so a mix
 * of translated and untranslated parts counts as a failure.
 */
#include "python/MatlabToPythonTranslator.h"

#include <QProcess>

#include <gtest/gtest.h>

TEST(MatlabToPythonTranslator, MapHas122Entries)
{
    MatlabToPythonTranslator tr;
    // Adding or removing a table entry means changing this number too. A missing key would give an
    // empty string below and fail the comparison.
    EXPECT_EQ(tr.functionMap().size(), 122);
    EXPECT_EQ(tr.functionMap().value(QStringLiteral("rank")), QStringLiteral("scipy.linalg.matrix_rank"));
    EXPECT_EQ(tr.functionMap().value(QStringLiteral("length")), QStringLiteral("len"));
    EXPECT_EQ(tr.functionMap().value(QStringLiteral("imagesc")), QStringLiteral("plt.imshow"));
}

TEST(MatlabToPythonTranslator, TranslatesLines)
{
    // Arguments are shaped by function and count. zeros(2,3) needs a tuple because numpy takes the
    // shape as one argument, while rand(3) becomes rand(3, 3) because numpy's rand takes each
    // dimension separately and a single 3 would give a vector. In plot, a last argument starting
    // with a minus is a line style, so -r becomes '-r' and even -1 becomes '-1'. Table names match
    // in any letter case, as SQRT shows. One untranslatable part keeps the whole line as typed: in
    // sin(exec('1')) even the known sin stays bare.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"sin(x)", "np.sin(x)"},
        {"SQRT( a , b )", "np.sqrt(a, b)"},
        {"zeros(3)", "np.zeros(3)"},
        {"zeros(2,3)", "np.zeros((2, 3))"},
        {"ones(2,3,4)", "np.ones(2, 3, 4)"},
        {"eye(2,3)", "np.eye(2, 3)"},
        {"rand(3)", "np.random.rand(3, 3)"},
        {"randn(2,3)", "np.random.randn(2, 3)"},
        {"zeros()", "np.zeros()"},
        {"plot(x, y, -r)", "plt.plot(x, y, '-r')"},
        {"plot x y", "plt.plot(x, y)"},
        {"figure", "plt.figure()"},
        {"surf(X, Y, Z)", "plt.plot_surface(X, Y, Z)"},
        {"[1 2; 3 4]", "np.array([[1, 2], [3, 4]])"},
        {"[1, 2, 3]", "np.array([1, 2, 3])"},
        {"[]", "np.array([])"},
        {"A = [1 2; 3 4]", "A = np.array([[1, 2], [3, 4]])"},
        {"y=sin(x)", "y = np.sin(x)"},
        {"y = foo(x)", "y = foo(x)"},
        {"foo(1)", "foo(1)"},
        // Every call of the line is translated, also inside arguments.
        {"sin(x) + cos(x)", "np.sin(x) + np.cos(x)"},
        {"zeros(size(A,1), 2)", "np.zeros((np.shape(A, 1), 2))"},
        {"y = sqrt(abs(x))", "y = np.sqrt(np.absolute(x))"},
        {"s = sum([1 2 3])", "s = np.sum(np.array([1, 2, 3]))"},
        // Comparisons are not assignments.
        {"x == 1", "x == 1"},
        {"b = x >= 1", "b = x >= 1"},
        {"plot(x, '', -1)", "plt.plot(x, '', '-1')"},
        {"title('a, b')", "plt.title('a, b')"},
        {"disp('sin(x)')", "disp('sin(x)')"},
        // Operators are spelled in Python; an operation inside another keeps
        // the language's grouping in parentheses.
        {"y = x.^2 - 1", "y = (x ** 2) - 1"},
        {"-x^2", "-(x ** 2)"},
        {"2^-1", "2 ** (-1)"},
        {"a < b & c", "(a < b) & c"},
        {"x ~= 1", "x != 1"},
        {"~x", "np.logical_not(x)"},
        {"y = sin(x);", "y = np.sin(x);"},
        {"y = 012 + 0.5", "y = 12 + 0.5"},
        {"title('it''s \\n')", "plt.title('it\\'s \\\\n')"},
        {"title(\"say \"\"hi\"\"\")", "plt.title('say \"hi\"')"},
        {"plot x 'a b'", "plt.plot(x, 'a b')"},
        {"plot x -r", "plt.plot(x, '-r')"},
        // What it cannot translate stays as typed: calls of names outside
        // its table, fields, transposes, ranges, handles, more statements.
        {"y = eval('x')", "y = eval('x')"},
        {"sin(exec('1'))", "sin(exec('1'))"},
        {"y = sin(x.real)", "y = sin(x.real)"},
        {"y = sin(x')", "y = sin(x')"},
        {"y = sum(1:3)", "y = sum(1:3)"},
        {"f = @(x) sin(x)", "f = @(x) sin(x)"},
        {"a = sin(1), b = cos(1)", "a = sin(1), b = cos(1)"},
        {"lambda = sin(1)", "lambda = sin(1)"},
    };
    MatlabToPythonTranslator tr;
    // Expectations do not stop the loop, so one run reports every failing line, each with its
    // source text.
    for (const auto& [in, out] : cases)
        EXPECT_EQ(tr.translate(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
    // An untranslated line keeps its outer spaces too, whereas a translated one is respaced, as
    // y=sin(x) is above.
    EXPECT_EQ(tr.translate(QStringLiteral("  foo(1)  ")), QStringLiteral("  foo(1)  "));
}

TEST(MatlabToPythonTranslator, RequiredImports)
{
    MatlabToPythonTranslator tr;
    EXPECT_EQ(tr.requiredImports(QStringLiteral("np.sin(x)")), QStringList{QStringLiteral("import numpy as np")});
    // Imports are picked from the prefixes in the Python text, not from the source line. Any plt
    // call here brings the 3D axes import along, even for a flat plot.
    EXPECT_EQ(tr.requiredImports(QStringLiteral("np.sin(x); plt.plot(x)")),
              (QStringList{QStringLiteral("import numpy as np"), QStringLiteral("import matplotlib.pyplot as plt"),
                           QStringLiteral("from mpl_toolkits.mplot3d import Axes3D")}));
    const QStringList sc = tr.requiredImports(QStringLiteral("scipy.fft.fft(x)"));
    // The size is asserted first because first() and last() must not be called on an empty list.
    // One scipy call brings all eleven lines, including submodules it does not use.
    ASSERT_EQ(sc.size(), 11);
    EXPECT_EQ(sc.first(), QStringLiteral("import scipy"));
    EXPECT_EQ(sc.last(), QStringLiteral("import scipy.sparse.linalg"));
    EXPECT_TRUE(tr.requiredImports(QStringLiteral("x + 1")).isEmpty());
}

// Every function of the table called on placeholder names, as the Python
// route calls it: the table's target with the names passed through.
TEST(MatlabToPythonTranslator, CallsEveryTableFunctionOnNames)
{
    MatlabToPythonTranslator tr;
    for (auto it = tr.functionMap().cbegin(); it != tr.functionMap().cend(); ++it) {
        // Three plain names avoid the special argument forms: zeros builds a tuple for two
        // arguments and rand doubles a single one. What remains is the table's target followed by
        // the arguments unchanged.
        const QString python = tr.translate(it.key() + QStringLiteral("(_nvr_arg0, _nvr_arg1, _nvr_arg2)"));
        EXPECT_EQ(python, it.value() + QStringLiteral("(_nvr_arg0, _nvr_arg1, _nvr_arg2)")) << it.key().toStdString();
    }
}

namespace {

// What Python prints for y after running the translation with its imports.
QString runInPython(const MatlabToPythonTranslator& tr, const QString& line)
{
    const QString python = tr.translate(line);
    // tolist turns numpy arrays and scalars into plain Python values, so the printed text does not
    // depend on how numpy displays its own types.
    const QString code = tr.requiredImports(python).join(QLatin1Char('\n')) + QLatin1Char('\n') + python
                         + QStringLiteral("\nprint(repr(y.tolist() if hasattr(y, 'tolist') else y))");
    QProcess proc;
    proc.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), code});
    proc.waitForFinished(60000);
    // Errors are appended to the output, so a failing case shows Python's traceback in the test
    // message. A mere warning would also break the match.
    return QString::fromUtf8(proc.readAllStandardOutput()).trimmed()
           + QString::fromUtf8(proc.readAllStandardError()).trimmed();
}

} // namespace

// The translations run in the real interpreter and give the language's
// values: powers above signs, comparisons before &, exact literals.
TEST(MatlabToPythonTranslator, TranslationsRunToTheLanguagesValues)
{
    // Traced by hand, -2^2 is -(2 ** 2) = -4, and sqrt(abs(-16)) + 012 is 4.0 + 12 = 16.0; Python
    // 3 rejects 012 as a literal, so the leading zero has to go. The last case expects double
    // quotes because repr switches to them when the text holds an apostrophe.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"y = -2^2", "-4"},
        {"y = 2^-1", "0.5"},
        {"y = 1 < 2 & 3 > 4", "False"},
        {"y = sum([1 2 3])", "6"},
        {"y = [1 2; 3 4]", "[[1, 2], [3, 4]]"},
        {"y = sqrt(abs(-16)) + 012", "16.0"},
        {"y = zeros(2, 3)", "[[0.0, 0.0, 0.0], [0.0, 0.0, 0.0]]"},
        {"y = 'it''s'", "\"it's\""},
    };
    MatlabToPythonTranslator tr;
    for (const auto& [in, out] : cases)
        EXPECT_EQ(runInPython(tr, QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}
