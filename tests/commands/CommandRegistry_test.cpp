/*
 * Checks the command catalogue, a static table of command names grouped by registration method,
 * and the registry that builds command objects by name. The catalogue tests pin the group order,
 * the counts and the sorting. The registry tests share one process-wide instance, which
 * filledRegistry() initializes before handing it out. The last test compares the two lists: a
 * registered name absent from the catalogue fails, while a catalogue name not yet registered is,
 * outside the utility group, just printed.
 */
#include "commands/CommandCatalogue.h"
#include "commands/CommandRegistry.h"
#include "commands/FormatCommand.h"
#include "commands/utility/GeneralHelpCommand.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <iostream>

namespace {

// The registry is a singleton that outlives each test, so this runs initialize() on it again at
// every call. That relies on repeated initialization leaving the names unchanged, which
// InitializeTwiceKeepsTheSameNames checks.
CommandRegistry& filledRegistry()
{
    CommandRegistry::instance().initialize();
    return CommandRegistry::instance();
}

TEST(CommandCatalogueTest, GroupsInOrderWithTheirCounts)
{
    const QList<QPair<QString, int>> expected = {
        {"registerMatrixCommands", 21},
        {"registerMathCommands", 101},
        {"registerComplexCommands", 6},
        {"registerMatrixOperations", 8},
        {"registerMatrixTransforms", 7},
        {"registerLinearAlgebra", 22},
        {"registerStatistics", 3},
        {"registerP1StatisticalCommands", 8},
        {"registerP1DataManipulationCommands", 6},
        {"registerP1PolynomialCommands", 6},
        {"registerP1AdvancedLinearAlgebra", 18},
        {"registerP1InterpolationCommands", 2},
        {"registerP2FileManagementCommands", 4},
        {"registerP2PlotControlCommands", 5},
        {"registerP2ConvolutionCommands", 3},
        {"registerVectorCommands", 8},
        {"registerArrayManipulationCommands", 6},
        {"registerDataAnalysisCommands", 2},
        {"registerIOCommands", 14},
        {"registerSymbolicCommands", 15},
        {"registerStatisticalAnalysisCommands", 22},
        {"registerSignalProcessingCommands", 39},
        {"registerIntegrationCommands", 11},
        {"registerOptimizationCommands", 9},
        {"registerUtilityCommands", 11},
        {"registerOperatorCommands", 4},
        {"registerPythonPackageCommands", 7},
        {"registerPlotCommands", 40},
    };
    const QList<CommandCatalogue::Group>& groups = CommandCatalogue::groups();
    // Stops here on a size mismatch, because the loop indexes both lists by the same position.
    ASSERT_EQ(groups.size(), expected.size());
    for (int i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups.at(i).method, expected.at(i).first);
        EXPECT_EQ(groups.at(i).names.size(), expected.at(i).second) << groups.at(i).method.toStdString();
    }
    // The sum of the counts above, with a name registered in two groups counted twice. Adding a
    // command means changing its group's row, this total and, for a new name, the distinct count
    // in the next test.
    EXPECT_EQ(CommandCatalogue::registrationCount(), 408);
}

TEST(CommandCatalogueTest, DistinctNamesSortedWithTheirEnds)
{
    const QStringList names = CommandCatalogue::allNames();
    // 408 registrations less the second entries of "length" and "randn" leave 406.
    ASSERT_EQ(names.size(), 406);
    EXPECT_EQ(names.mid(0, 4), (QStringList{"'", "/", "\\", "abs"}));
    EXPECT_EQ(names.mid(names.size() - 4), (QStringList{"ylim", "zeros", "zlabel", "zlim"}));
    // The order is by character code: a prefix comes before its extensions, and "_" comes before
    // lower-case letters, so "plot_session" precedes "plotmode".
    EXPECT_LT(names.indexOf("plot"), names.indexOf("plot_session"));
    EXPECT_LT(names.indexOf("plot_session"), names.indexOf("plotmode"));
    EXPECT_LT(names.indexOf("fft"), names.indexOf("fft2"));

    static const QRegularExpression pattern(QStringLiteral("^[a-z][a-z0-9_]*$"));
    for (const QString& n : names) {
        // The three operator names are not identifiers, so they skip the pattern. The size test
        // matters because contains() looks for a substring.
        if (n.size() == 1 && QStringLiteral("'/\\").contains(n))
            continue;
        EXPECT_TRUE(pattern.match(n).hasMatch()) << n.toStdString();
    }
    // The two names registered twice.
    EXPECT_TRUE(CommandCatalogue::namesOf("registerVectorCommands").contains("length"));
    EXPECT_TRUE(CommandCatalogue::namesOf("registerSignalProcessingCommands").contains("randn"));
    EXPECT_EQ(CommandCatalogue::namesOf("registerUtilityCommands"),
              (QStringList{"help", "commands", "version", "clear", "who", "whos", "clc",
                           "clearvars", "disp", "print", "format"}));
    EXPECT_TRUE(CommandCatalogue::namesOf("nosuchMethod").isEmpty());
}

TEST(CommandRegistryTest, LookupsAreExactAndCaseSensitive)
{
    CommandRegistry& r = filledRegistry();
    EXPECT_TRUE(r.hasCommand("help"));
    EXPECT_FALSE(r.hasCommand("HELP"));
    EXPECT_FALSE(r.hasCommand(" help"));
    EXPECT_FALSE(r.hasCommand("nosuchcommand"));
    EXPECT_FALSE(r.hasCommand(""));
    // An unknown name gives a null pointer rather than an error, and neither letter case nor
    // blanks are adjusted before the lookup.
    EXPECT_EQ(r.createCommand("Help"), nullptr);
    EXPECT_EQ(r.createCommand("help "), nullptr);
    EXPECT_EQ(r.createCommand("open"), nullptr);
    EXPECT_EQ(r.createCommand("exit"), nullptr);
}

TEST(CommandRegistryTest, EveryCallBuildsANewObject)
{
    CommandRegistry& r = filledRegistry();
    std::unique_ptr<ICommand> a = r.createCommand("help");
    std::unique_ptr<ICommand> b = r.createCommand("help");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a.get(), b.get());
    EXPECT_NE(dynamic_cast<GeneralHelpCommand*>(a.get()), nullptr);
    // The temporary command lives until the end of this full expression, long enough for the cast.
    // The resulting pointer is just compared with null, never kept.
    EXPECT_NE(dynamic_cast<FormatCommand*>(r.createCommand("format").get()), nullptr);
}

TEST(CommandRegistryTest, InitializeTwiceKeepsTheSameNames)
{
    CommandRegistry& r = filledRegistry();
    // Taken by value, so the second initialize() cannot alter the list it is compared with.
    const QStringList before = r.getCommandNames();
    r.initialize();
    EXPECT_EQ(r.getCommandNames(), before);
    QStringList sorted = before;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(before, sorted);
}

TEST(CommandRegistryTest, RegisteredNamesAgainstTheCatalogue)
{
    CommandRegistry& r = filledRegistry();
    const QStringList registered = r.getCommandNames();
    const QStringList catalogue = CommandCatalogue::allNames();
    // A set keeps the membership test below cheap for several hundred names.
    const QSet<QString> catalogueSet(catalogue.begin(), catalogue.end());

    QStringList missing;
    for (const QString& n : catalogue) {
        if (!r.hasCommand(n))
            missing << n;
    }
    for (const QString& n : registered)
        EXPECT_TRUE(catalogueSet.contains(n)) << "not in the catalogue: " << n.toStdString();

    // Each registered command names itself after its key ("numel2" is the
    // one class that calls itself "numel").
    for (const QString& n : registered) {
        const std::unique_ptr<ICommand> cmd = r.createCommand(n);
        ASSERT_NE(cmd, nullptr) << n.toStdString();
        EXPECT_EQ(cmd->getName(), n == "numel2" ? QStringLiteral("numel") : n);
    }

    // This group must be registered completely, unlike the rest of the catalogue, where a gap is
    // tolerated.
    for (const QString& n : CommandCatalogue::namesOf("registerUtilityCommands"))
        EXPECT_TRUE(r.hasCommand(n)) << n.toStdString();

    std::cout << "[ catalogue ] " << registered.size() << " of " << catalogue.size()
              << " names registered";
    // Gaps go to the test's output as a progress note and do not fail it.
    if (!missing.isEmpty())
        std::cout << "; not yet: " << missing.join(' ').toStdString();
    std::cout << std::endl;
}

} // namespace
