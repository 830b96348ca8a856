/*
 * Tests two helpers of the main window: the list of command window docks, which must follow docks
 * as they are created and destroyed, and the mapping from a file's suffix to its editor language.
 */
#include "MainWindowTestSupport.h"

#include "ui/CommandWindows.h"
#include "ui/EditorTabsController.h"
#include "ui/NVRConsoleWidget.h"

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QMainWindow>
#include <ostream>

namespace {

TEST(CommandWindows, NamesDocksAndForgetsDestroyedWindows)
{
    mwtest::clearSettings();
    QMainWindow window;
    // Declared after the window, so it is destroyed before it.
    CommandWindows windows(&window);
    windows.create(QStringLiteral("Command Window"), QStringLiteral("CommandWindowDock"));
    windows.create(QStringLiteral("Command Window 2"), QString());
    windows.create(QStringLiteral("Command Window 3"), QString());
    ASSERT_EQ(windows.count(), 3);
    EXPECT_EQ(windows.entries()[0].objectName, QStringLiteral("CommandWindowDock"));
    // An empty name is replaced by CommandWindowDock_ and a number: the second window gets 1, the
    // third 2.
    EXPECT_EQ(windows.entries()[1].objectName, QStringLiteral("CommandWindowDock_1"));
    EXPECT_EQ(windows.entries()[2].objectName, QStringLiteral("CommandWindowDock_2"));
    EXPECT_EQ(window.dockWidgetArea(windows.entries()[2].dock), Qt::BottomDockWidgetArea);
    EXPECT_EQ(windows.entries()[2].console->prompt(), QStringLiteral(">> "));

    int removed = 0;
    QObject::connect(&windows, &CommandWindows::removed, [&removed] { ++removed; });
    delete windows.firstDock();
    ASSERT_EQ(windows.count(), 2);
    // At least one signal is required; the exact number is left open.
    EXPECT_GE(removed, 1);
    // The survivors keep their names and are not renumbered.
    EXPECT_EQ(windows.firstDock()->objectName(), QStringLiteral("CommandWindowDock_1"));

    windows.stopTracking();
    EXPECT_EQ(windows.count(), 0);
}

struct SuffixCase {
    const char* name;
    const char* path;
    const char* language;
};

inline void PrintTo(const SuffixCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

class EditorLanguage : public ::testing::TestWithParam<SuffixCase> {};

// Upper and lower case count alike, so script.M is Matlab; an unknown or absent suffix gives
// "text".
TEST_P(EditorLanguage, FollowsTheSuffixInAnyCase)
{
    EXPECT_EQ(EditorTabsController::languageForFile(QLatin1String(GetParam().path)),
              QLatin1String(GetParam().language));
}

INSTANTIATE_TEST_SUITE_P(
    EditorTabsController, EditorLanguage,
    ::testing::Values(SuffixCase{"Python", "a.py", "python"}, SuffixCase{"UpperM", "dir/script.M", "matlab"},
                      SuffixCase{"Lm", "x.lm", "matlab"}, SuffixCase{"CPlusPlus", "k.c++", "cpp"},
                      SuffixCase{"UpperHxx", "k.HXX", "cpp"}, SuffixCase{"C", "k.c", "cpp"},
                      SuffixCase{"Txt", "notes.txt", "text"}, SuffixCase{"NoSuffix", "Makefile", "text"}),
    [](const ::testing::TestParamInfo<SuffixCase>& info) { return std::string(info.param.name); });

} // namespace
