// The figure display hook: the application's installation (NVRHooks) stays
// under any view a caller installs over it, and comes back when that view
// goes.
#include "commands/plots/FigureDisplay.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>

namespace {

struct Seen {
    QList<int> shown;
    QList<int> closed;
};

int installInto(Seen& seen)
{
    return FigureDisplay::install([&seen](int n, const QString&) { seen.shown << n; },
                                  [&seen](const QList<int>& numbers) { seen.closed << numbers; });
}

TEST(FigureDisplay, TheApplicationsHookIsInstalledAtStartUp)
{
    EXPECT_TRUE(FigureDisplay::installed());
}

TEST(FigureDisplay, TheLastViewShowsAndTheOneBeforeComesBack)
{
    Seen under;
    Seen over;
    const int first = installInto(under);
    const int second = installInto(over);
    EXPECT_TRUE(FigureDisplay::show(3, QStringLiteral("a.png")));
    FigureDisplay::close({3});
    EXPECT_EQ(over.shown, QList<int>{3});
    EXPECT_EQ(over.closed, QList<int>{3});
    EXPECT_TRUE(under.shown.isEmpty());

    FigureDisplay::uninstall(second);
    FigureDisplay::show(4, QStringLiteral("b.png"));
    EXPECT_EQ(under.shown, QList<int>{4});
    EXPECT_EQ(over.shown, QList<int>{3});

    FigureDisplay::uninstall(first);
    FigureDisplay::show(5, QStringLiteral("c.png"));
    EXPECT_EQ(under.shown, QList<int>{4});
    EXPECT_TRUE(FigureDisplay::installed());
}

TEST(FigureDisplay, UninstallingAViewBelowLeavesTheTopOne)
{
    Seen under;
    Seen over;
    const int first = installInto(under);
    const int second = installInto(over);
    FigureDisplay::uninstall(first);
    FigureDisplay::show(7, QStringLiteral("d.png"));
    EXPECT_EQ(over.shown, QList<int>{7});
    EXPECT_TRUE(under.shown.isEmpty());
    FigureDisplay::uninstall(second);
}

} // namespace
