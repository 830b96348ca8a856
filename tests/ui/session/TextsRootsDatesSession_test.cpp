// Texts sorted as characters, num2str with a format, poly of conjugate
// roots, the AR spectra's power column, dates moved by a calendar
// duration, the 5-point Laplacian from spdiags, the backslash typed as a
// command, and drawings with long colour names, pentagram markers and
// complex data: each typed alone, in a list, in a block and run as a
// script; bare, assigned and inside an expression.
#include "SessionRoutes.h"

#include "commands/plots/FigureDisplay.h"

using sessiontest::Case;

namespace {

const char* const kS = "s = [1 3 2 5 4 6 3 2];";
const char* const kGrid = "m = 3; n = 2; e = ones(m*n, 1);";

// The Laplacian of the 3 x 2 grid column by column (scipy.sparse.spdiags).
const std::vector<double> kLaplacian = {-4, 1, 0, 1, 0, 0, 1, -4, 1, 0, 1, 0, 0, 1, -4, 1, 0, 1,
                                        1, 0, 1, -4, 1, 0, 0, 1, 0, 1, -4, 1, 0, 0, 1, 0, 1, -4};

class TextsRootsDates : public ::testing::TestWithParam<Case> {};

TEST_P(TextsRootsDates, TypedOnEachRouteAndInAScript)
{
    sessiontest::runAllRoutes(GetParam());
    sessiontest::runAsScript(GetParam());
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Rows, TextsRootsDates,
    ::testing::ValuesIn(std::vector<Case>{
        // A text sorts its characters and stays a text.
        Case{"s = sort('hello')", {}, {"s = \"ehllo\""}},
        Case{"sort('hello')", {}, {"ans = \"ehllo\""}},
        Case{"c = ['<' sort('cba') '>']", {}, {"c = \"<abc>\""}},
        Case{"n = numel(sort('hello')) + sum('ab')", {}, {"n = 200"}, {{"n", {200}}}},
        Case{"v = var('abd') * 3 + mode('abca')", {}, {"v = 104"}, {{"v", {104}}}},
        // A given format is applied to the row as sprintf applies it.
        Case{"t = num2str([1 2 3], '%d,')", {}, {"t = \"1,2,3,\""}},
        Case{"num2str([1 2 3], '%d,')", {}, {"ans = \"1,2,3,\""}},
        Case{"k = length(num2str([1 2 3], '%d,')) * 2", {}, {"k = 12"}, {{"k", {12}}}},
        // numpy.poly([1+2j, 1-2j]): real, the roots being conjugates.
        Case{"p = poly([1+2i 1-2i])", {}, {"p = [1  -2  5]"}, {{"p", {1, -2, 5}, 1, 3}}},
        Case{"poly([1+2i 1-2i])", {}, {"ans = [1  -2  5]"}, {{"ans", {1, -2, 5}, 1, 3}}},
        Case{"q = 2 * poly([1+2i 1-2i]) + 1", {}, {"q = [3  -3  11]"}, {{"q", {3, -3, 11}, 1, 3}}},
        // One output of an AR spectrum is its power column.
        Case{"x = pyulear(s, 2, 8, 1)", {kS}, {"x ="},
             {{"x", {218.75117647058806, 10.269687560470928, 3.9722737833545736, 3.3358010884465363,
                     1.732931937172774}, 5, 1}},
             {}, {}, sessiontest::AllRoutes, 1e-10},
        Case{"pburg(s, 2, 8, 1);", {kS}, {},
             {{"ans", {427.0347694633415, 5.421537863043701, 2.448177261275735, 3.0907968836610977,
                       2.526832955404385}, 5, 1}},
             {}, {}, sessiontest::AllRoutes, 1e-10},
        Case{"r = max(pburg(s, 2, 8, 1)) / 2", {kS}, {}, {{"r", {213.51738473167075}}}, {}, {},
             sessiontest::AllRoutes, 1e-10},
        // date(2024, 2, 17).toordinal() + 366.
        Case{"d = datenum(datetime(2024, 1, 15) + calendarDuration(0, 1, 2))", {}, {"d = 739299"}, {{"d", {739299}}}},
        Case{"datenum(datetime(2024, 1, 15) + calendarDuration(0, 1, 2))", {}, {"ans = 739299"}},
        Case{"w = 1 + datenum(datetime(2024, 1, 15) + calendarDuration(0, 1, 2))", {}, {"w = 739300"}},
        // The 5-point Laplacian of a PDE script.
        Case{"A = spdiags([e e -4*e e e], [-m -1 0 1 m], m*n, m*n);", {kGrid}, {}, {{"A", kLaplacian, 6, 6}}},
        Case{"spdiags([e e -4*e e e], [-m -1 0 1 m], m*n, m*n);", {kGrid}, {}, {{"ans", kLaplacian, 6, 6}}},
        Case{"t = sum(sum(spdiags([e e -4*e e e], [-m -1 0 1 m], m*n, m*n)))", {kGrid}, {"t = -8"}, {{"t", {-8}}}},
        // The backslash typed as a command is the operator between its words.
        Case{"\\ [2,0;0,4] [2;8]", {}, {"ans ="}, {{"ans", {1, 2}, 2, 1}}},
        Case{"\\ [2 0; 0 4] [2; 8]", {}, {"ans ="}, {{"ans", {1, 2}, 2, 1}}},
    }),
    nvrtest::namedBy(&Case::line));

namespace {

// The drawings print nothing but the warning of complex data; each route.
struct Drawing {
    const char* line;
    const char* warning; // nullptr: nothing printed
};

void PrintTo(const Drawing& d, std::ostream* os) { *os << d.line; }

class Drawings : public ::testing::TestWithParam<Drawing>
{
protected:
    void SetUp() override
    {
        m_key = FigureDisplay::install([this](int, const QString&) { ++m_drawn; }, [](const QList<int>&) {});
    }
    void TearDown() override { FigureDisplay::uninstall(m_key); }

    void check(const QStringList& out, const std::string& where)
    {
        for (const QString& line : out)
            EXPECT_FALSE(line.startsWith(QLatin1String("Error"))) << where << ": " << out.join('\n').toStdString();
        if (GetParam().warning)
            EXPECT_TRUE(out.contains(QString::fromUtf8(GetParam().warning))) << where << ": " << out.join('\n').toStdString();
        else
            EXPECT_TRUE(out.filter(QStringLiteral("Warning")).isEmpty()) << where;
        EXPECT_GE(m_drawn, 1) << where;
        m_drawn = 0;
    }

    int m_drawn = 0;
    int m_key = 0;
};

// What a one-line script prints, line by line.
QStringList printedByScript(const QString& line)
{
    uitest::Session s;
    s.console->executeScriptLines(line + QLatin1Char('\n'), QStringLiteral("drawing.m"));
    QStringList out;
    for (const uitest::Session::Line& l : s.lines())
        out << l.text;
    return out;
}

TEST_P(Drawings, DrawOnEveryRoute)
{
    const QString line = QString::fromUtf8(GetParam().line);
    for (const QString& typed : {line, QStringLiteral("v = 1; ") + line, QStringLiteral("if 1, ") + line + QStringLiteral(", end")}) {
        uitest::Session s;
        s.type(typed);
        check(sessiontest::outputAfter(s, typed), typed.toStdString());
    }
    check(printedByScript(line), "script " + line.toStdString());
}

const char* const kImaginary = "Warning: Imaginary parts of complex X and/or Y arguments ignored.";

INSTANTIATE_TEST_SUITE_P(Rows, Drawings,
                         ::testing::ValuesIn(std::vector<Drawing>{
                             {"plot(1:3, 'black')", nullptr},
                             {"plot(1:3, [2 1 3], '--magenta')", nullptr},
                             {"stem(1:3, [1 2 3], 'pr')", nullptr},
                             {"stem(1:3, [1 2 3], 'hexagram')", nullptr},
                             {"plot([1 2 3], [1+1i 2 3])", kImaginary},
                             {"stem([1+1i 2 3])", kImaginary},
                             {"stairs([1+1i 2 3])", kImaginary},
                             {"stairs(1:3, [1 2-1i 3])", kImaginary},
                             {"bar([1+1i 2 3])", kImaginary},
                             {"bar(1:3, [1 2 3i])", kImaginary},
                             {"scatter(1:3, [1+1i 2 3])", kImaginary},
                             {"scatter([1 2i 3], 1:3)", kImaginary},
                             {"z = [1+1i 2 3]; bar(z)", kImaginary},
                             {"bar([1 2 3])", nullptr},
                             {"stairs([1 2 3])", nullptr},
                             {"plot([1+1i 2+2i 3])", nullptr},
                         }),
                         nvrtest::namedBy(&Drawing::line));

// Assigned, a drawing answers the picture's path through Python; complex
// data is drawn by its real part there too, with the same warning.
class AssignedDrawings : public ::testing::TestWithParam<Drawing> {};

TEST_P(AssignedDrawings, WarnOnEveryRoute)
{
    const QString line = QString::fromUtf8(GetParam().line);
    const auto check = [this](const QStringList& out, const std::string& where) {
        for (const QString& l : out)
            EXPECT_FALSE(l.startsWith(QLatin1String("Error")) || l.startsWith(QLatin1String("Python"))) << where << ": " << l.toStdString();
        if (GetParam().warning)
            EXPECT_TRUE(out.contains(QString::fromUtf8(GetParam().warning))) << where << ": " << out.join('\n').toStdString();
        else
            EXPECT_TRUE(out.filter(QStringLiteral("Warning")).isEmpty()) << where;
    };
    for (const QString& typed : {line, QStringLiteral("v = 1; ") + line, QStringLiteral("if 1, ") + line + QStringLiteral(" end")}) {
        uitest::Session s;
        s.type(typed);
        check(sessiontest::outputAfter(s, typed), typed.toStdString());
        EXPECT_TRUE(s.workspace->store()->hasVariable(QStringLiteral("h"))) << typed.toStdString();
    }
    check(printedByScript(line), "script " + line.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Rows, AssignedDrawings,
                         ::testing::Values(Drawing{"h = bar([1+2i 3 4]);", kImaginary},
                                           Drawing{"h = plot([1 2 3], [1+1i 2 3]);", kImaginary},
                                           Drawing{"h = scatter(1:3, [1 2i 3]);", kImaginary},
                                           // after a surface with its colorbar on the current figure
                                           Drawing{"surf(magic(4)); colorbar; h = scatter(1:3, [1 2i 3]);", kImaginary},
                                           Drawing{"h = bar([1 2 3]);", nullptr}),
                         nvrtest::namedBy(&Drawing::line));

} // namespace
