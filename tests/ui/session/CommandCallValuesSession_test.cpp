// A command that computes a value reads the values of its call, on every
// route (alone, in a list, in a block, in a script): bare, assigned, inside
// an expression and inside a handle. Arguments held in variables answer as
// the typed ones, a failure names the argument as typed, and the command
// leaves no "ans" behind an assignment.
#include "SessionRoutes.h"

#include <QFile>
#include <QTemporaryDir>

using sessiontest::Case;

namespace {

class CommandCallValues : public ::testing::TestWithParam<Case> {};

TEST_P(CommandCallValues, TypedOnEachRouteAndInAScript)
{
    sessiontest::runAllRoutes(GetParam());
    sessiontest::runAsScript(GetParam());
}

// A data file of two rows, and the line that names it in a variable.
const char* fileSetup()
{
    static QTemporaryDir folder;
    static const std::string line = [] {
        const QString path = folder.filePath(QStringLiteral("values.csv"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("1,2,3\n4,5,6\n");
        return QStringLiteral("f = '%1';").arg(path).toStdString();
    }();
    return line.c_str();
}

std::vector<Case> rows()
{
    const char* const file = fileSetup();
    const char* const filterSetup = "s = 'valid'; h = [1 1; 1 1]; X = [1 2 3; 4 5 6; 7 8 9];";
    return {
        // sympy.integrate(x**2, (x, 0, 1))
        Case{"r = int('x^2', 0, 1)", {}, {"r = \"1/3\""}, {}, {}, {"ans"}},
        Case{"r = int(t, lo, hi)", {"t = 'x^2'; lo = 0; hi = 1;"}, {"r = \"1/3\""}, {}, {}, {"ans"}},
        Case{"int(t, lo, hi)", {"t = 'x^2'; lo = 0; hi = 1;"}, {"结果: 1/3"}},
        Case{"r = ['I = ' int(t, lo, hi)]", {"t = 'x^2'; lo = 0; hi = 1;"}, {"r = \"I = 1/3\""}, {}, {}, {"ans"}},
        // A data reader given its file name in a variable.
        Case{"m = csvread(f)", {file}, {}, {{"m", {1, 4, 2, 5, 3, 6}, 2, 3}}, {}, {"ans"}},
        Case{"m = 2 * csvread(f)", {file}, {}, {{"m", {2, 8, 4, 10, 6, 12}, 2, 3}}, {}, {"ans"}},
        Case{"csvread(f)", {file}, {}, {{"ans", {1, 4, 2, 5, 3, 6}, 2, 3}}},
        // scipy.signal.convolve2d(X, np.rot90(h, 2), 'valid'), the shape
        // option held in a variable.
        Case{"y = filter2(h, X, s)", {filterSetup}, {}, {{"y", {12, 24, 16, 28}, 2, 2}}, {}, {"ans"}},
        Case{"filter2(h, X, s)", {filterSetup}, {}, {{"ans", {12, 24, 16, 28}, 2, 2}}},
        Case{"y = 1 + filter2(h, X, s)", {filterSetup}, {}, {{"y", {13, 25, 17, 29}, 2, 2}}, {}, {"ans"}},
        Case{"y = g(s)", {filterSetup, "g = @(o) filter2([1 1; 1 1], [1 2 3; 4 5 6; 7 8 9], o);"}, {},
             {{"y", {12, 24, 16, 28}, 2, 2}}, {}, {"ans"}},
        // scipy.signal.windows.hann(5)[1:-1], the length in a variable
        Case{"w = 1 + hanning(n)", {"n = 3;"}, {}, {{"w", {1.5, 2, 1.5}, 3, 1}}, {}, {"ans"}},
        // A handle in a variable takes the number it captured along:
        // scipy.integrate.quad(lambda x: 3*x, 0, 1)
        Case{"q = quadl(f, 0, 1)", {"k = 3; f = @(x) k*x;"}, {}, {{"q", {1.5}}}, {}, {"ans"}, sessiontest::AllRoutes, 1e-8},
        // A failure names the argument as it was typed.
        Case{"y = sind(st)", {"st.a = 1;"}, {"Error in sind: Variable 'st' is not a numeric type"}, {}, {}, {"y", "ans"}},
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Rows, CommandCallValues, ::testing::ValuesIn(rows()), nvrtest::namedBy(&Case::line));
