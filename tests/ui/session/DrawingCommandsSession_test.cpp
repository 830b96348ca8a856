// Every drawing command of the registry typed into the command window: a
// good call draws a figure and prints no error, a bad argument marks its
// history row failed with one error line; a built-in of a drawing command's
// name draws when called with no output and computes when assigned. The names come from the plot
// commands' catalogue, so a drawing command added there gets its rows.
#include "SessionRoutes.h"

#include "commands/CommandCatalogue.h"
#include "commands/CommandRegistry.h"
#include "commands/plots/FigureDisplay.h"
#include "commands/plots/PlotSeries.h"
#include "commands/session/ConsoleSession.h"
#include "core/BuiltinTable.h"
#include "ui/NVRCommandHistoryWidget.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Keeps, in catalogue order, the names listed under registerPlotCommands that
// PlotSeries::isDrawingCommand accepts. It feeds ValuesIn, so it runs while the rows are being
// made, before any test body or fixture exists.
std::vector<std::string> drawingCommands()
{
    std::vector<std::string> out;
    for (const QString& name : CommandCatalogue::namesOf(QStringLiteral("registerPlotCommands")))
        if (PlotSeries::isDrawingCommand(name))
            out.push_back(name.toStdString());
    return out;
}

// A call each command draws from; the arguments are named in the setup line.
const QHash<QString, QString>& goodArguments()
{
    // Built on the first call and kept, so the returned reference stays valid. The keys must match
    // the command names exactly: value() on a missing name gives an empty string, and the typed
    // line would become a call with no arguments.
    static const QHash<QString, QString> args{
        {"plot", "v, v.^2"},     {"plot_session", "v"},   {"plot3", "v, v, v"},   {"scatter", "v, v"},
        {"scatter3", "v, v, v"}, {"bar", "v"},            {"hist", "v"},          {"histogram", "v"},
        {"area", "v"},           {"stem", "v"},           {"stairs", "v"},        {"surf", "M"},
        {"mesh", "M"},           {"contour", "M"},        {"errorbar", "v, v/10"}, {"imagesc", "M"},
        {"image", "M"},          {"imshow", "M/16"},      {"pcolor", "M"},        {"quiver", "M, M'"},
        {"boxplot", "M"},        {"pie", "v"},
    };
    return args;
}

// v is 1 by 4 and M is 4 by 4, so every pair in the table has matching sizes: v with v/10, M with
// M'. magic(4) holds 1 to 16, which is why imshow gets M/16, at most 1.
const char* const kSetup = "v = 1:4; M = magic(4);";

// Counts the lines that begin with "Error", case-sensitively. The word further along a line does
// not count, so a message that runs over several lines is still one error.
int errorLines(const uitest::Session& s)
{
    int n = 0;
    for (const uitest::Session::Line& l : s.lines())
        n += l.text.startsWith(QLatin1String("Error")) ? 1 : 0;
    return n;
}

// Each row gets a fresh fixture, so m_images starts empty and holds only the figures of its own
// test.
class DrawingCommand : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        // The callback captures this, so it must be uninstalled in TearDown; left installed, it
        // would write into a destroyed fixture on the next figure. The second callback ignores its
        // list.
        m_key = FigureDisplay::install([this](int, const QString& path) { m_images << path; }, [](const QList<int>&) {});
    }
    void TearDown() override { FigureDisplay::uninstall(m_key); }

    QString name() const { return QString::fromStdString(GetParam()); }
    // Image paths in the order they were reported; empty means that nothing was drawn.
    QStringList m_images;
    int m_key = 0;
};

TEST(DrawingCommandTable, EveryDrawingCommandIsRegisteredWithAGoodCall)
{
    uitest::Session s;
    const std::vector<std::string> names = drawingCommands();
    // An empty or shrunken catalogue would make the loop below pass with little or nothing
    // checked, so the count has a floor. The argument table has 22 entries.
    EXPECT_GE(names.size(), 20u);
    for (const std::string& n : names) {
        const QString name = QString::fromStdString(n);
        EXPECT_TRUE(CommandRegistry::instance().hasCommand(name)) << n;
        EXPECT_TRUE(goodArguments().contains(name)) << n << " has no good call in this table";
    }
}

TEST_P(DrawingCommand, GoodCallDrawsAndPrintsNoError)
{
    uitest::Session s;
    s.type(QString::fromLatin1(kSetup));
    // Taken after the setup line, so the limit of four lines below covers the drawing call alone.
    const int before = static_cast<int>(s.lines().size());
    // For errorbar this types "errorbar(v, v/10)".
    const QString line = name() + QLatin1Char('(') + goodArguments().value(name()) + QLatin1Char(')');
    s.type(line);
    // Counts over the whole session, so a setup line that failed is caught here as well.
    EXPECT_EQ(errorLines(s), 0) << s.output().toStdString();
    // Nothing but the echo and the command's own progress line.
    EXPECT_LE(static_cast<int>(s.lines().size()) - before, 4) << s.output().toStdString();
    // Must stop the test when it fails, since last() may not be called on an empty list.
    ASSERT_FALSE(m_images.isEmpty()) << s.output().toStdString();
    EXPECT_TRUE(QFileInfo::exists(m_images.last()));
    const QList<CommandHistoryEntry> rows = s.history->entries();
    ASSERT_FALSE(rows.isEmpty());
    // The setup line was typed before this one, so the text shows that the status checked next
    // belongs to the drawing call.
    EXPECT_EQ(rows.last().command, line);
    EXPECT_EQ(rows.last().status, CommandCompleted);
    // A drawing call that fell through to a computing built-in could leave its value in ans.
    EXPECT_FALSE(s.workspace->store()->hasVariable(QStringLiteral("ans")));
}

TEST_P(DrawingCommand, BadArgumentFailsItsRowWithOneError)
{
    uitest::Session s;
    // Nothing is typed before this line, so the argument is an undefined name.
    const QString line = name() + QStringLiteral("(nosuch_plot_value)");
    s.type(line);
    // None would mean a silent failure, two the same failure reported twice.
    EXPECT_EQ(errorLines(s), 1) << s.output().toStdString();
    EXPECT_TRUE(s.output().contains(QStringLiteral("Error in ") + name() + QLatin1Char(':'))) << s.output().toStdString();
    EXPECT_TRUE(m_images.isEmpty());
    const QList<CommandHistoryEntry> rows = s.history->entries();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.last().command, line);
    EXPECT_EQ(rows.last().status, CommandError);
}

// Data Python cannot draw is refused here, before anything is drawn.
TEST_P(DrawingCommand, TextDataFailsItsRowWithOneError)
{
    uitest::Session s;
    const QString line = name() + QStringLiteral("('abc')");
    s.type(line);
    EXPECT_EQ(errorLines(s), 1) << s.output().toStdString();
    const QList<CommandHistoryEntry> rows = s.history->entries();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.last().status, CommandError);
}

// The command name serves as the row's name. GoogleTest takes only letters, digits and underscores
// there, and each name once, so plot_session is fine but a name with a dot would not be.
INSTANTIATE_TEST_SUITE_P(Registry, DrawingCommand, ::testing::ValuesIn(drawingCommands()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The names that are both a built-in and a drawing command, crossed from the
// two tables: typed with no output they draw, assigned they compute.
std::vector<std::string> drawingBuiltins()
{
    // The rows are made before any test runs, so the registry is read here.
    CommandRegistry::instance().initialize();
    std::vector<std::string> out;
    for (const std::string& n : drawingCommands())
        if (ConsoleSession::drawsWhenBare(QString::fromStdString(n)))
            out.push_back(n);
    return out;
}

// One way of typing the call, with the outcome expected of it: a figure and no ans, or a stored n
// and no figure.
struct BareForm {
    const char* pattern; // %1 is the name
    bool draws;
};

// Runs each name with each form, so one failing pair shows up as a row of its own.
class DrawingBuiltin : public ::testing::TestWithParam<std::tuple<std::string, BareForm>>
{
protected:
    void SetUp() override
    {
        m_key = FigureDisplay::install([this](int, const QString& path) { m_images << path; }, [](const QList<int>&) {});
    }
    void TearDown() override { FigureDisplay::uninstall(m_key); }

    QStringList m_images;
    int m_key = 0;
};

TEST(DrawingBuiltinTable, CrossesTheTables)
{
    uitest::Session s;
    const std::vector<std::string> names = drawingBuiltins();
    // A member that must be there: if the crossing came out empty, the loop below would check
    // nothing and still pass.
    EXPECT_NE(std::find(names.begin(), names.end(), "hist"), names.end());
    for (const std::string& n : names)
        EXPECT_TRUE(BuiltinTable::instance().find(QString::fromStdString(n))) << n;
}

TEST_P(DrawingBuiltin, DrawsBareAndComputesAssigned)
{
    uitest::Session s;
    s.type(QStringLiteral("v = [1 2 2 3 3 3];"));
    const QString name = QString::fromStdString(std::get<0>(GetParam()));
    const BareForm form = std::get<1>(GetParam());
    // With hist, the pattern "%1 v" becomes "hist v" and "n = %1(v, 3);" becomes "n = hist(v,
    // 3);".
    const QString line = QString::fromLatin1(form.pattern).arg(name);
    s.type(line);
    // Stricter than errorLines: the word may not appear anywhere in the output.
    EXPECT_FALSE(s.output().contains(QStringLiteral("Error"))) << s.output().toStdString();
    const QList<CommandHistoryEntry> rows = s.history->entries();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.last().status, CommandCompleted) << s.output().toStdString();
    WorkspaceStore* ws = s.workspace->store();
    if (form.draws) {
        // Exactly one, so a line that is both computed as a built-in and run as a command cannot
        // draw twice unnoticed.
        EXPECT_EQ(m_images.size(), 1) << s.output().toStdString();
        EXPECT_FALSE(ws->hasVariable(QStringLiteral("ans"))) << s.output().toStdString();
    } else {
        EXPECT_TRUE(m_images.isEmpty()) << s.output().toStdString();
        // Each assigning form binds n, including "[n, c] = %1(v)", so this one check serves all
        // three.
        EXPECT_TRUE(ws->hasVariable(QStringLiteral("n"))) << s.output().toStdString();
    }
}

// Ten forms for each name: seven draw and three assign. A new assigning form has to store into n,
// because the test looks for that variable.
INSTANTIATE_TEST_SUITE_P(
    Crossed, DrawingBuiltin,
    ::testing::Combine(::testing::ValuesIn(drawingBuiltins()),
                       ::testing::Values(BareForm{"%1(v)", true}, BareForm{"%1(v);", true}, BareForm{"%1 v", true},
                                         BareForm{"%1 [1 2 2 3]", true}, BareForm{"%1(v, 3)", true},
                                         BareForm{"n = %1(v)", false}, BareForm{"[n, c] = %1(v)", false},
                                         BareForm{"n = %1(v, 3);", false},
                                         BareForm{"if true, %1(v), end", true}, BareForm{"z = 1; %1(v)", true})),
    [](const ::testing::TestParamInfo<std::tuple<std::string, BareForm>>& info) {
        // The patterns hold blanks, brackets and percent signs, which GoogleTest does not accept
        // in a row name, so the name is made by caseName from the index and the text.
        return nvrtest::caseName(info.index, (std::get<0>(info.param) + " " + std::get<1>(info.param).pattern).c_str());
    });

} // namespace
