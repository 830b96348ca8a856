/*
 * Fills and queries one map from command name to factory. The register methods that initialize
 * calls hand their class tables to registerGroup, which keeps just the names the catalogue lists
 * for that method; createCommand later calls the stored factory to build a command. Until
 * initialize or add has run, the map is empty and every lookup misses.
 */
#include "commands/CommandRegistry.h"
#include "base/LogCategories.h"

#include "commands/CommandCatalogue.h"

#include <QtDebug>

CommandRegistry& CommandRegistry::instance()
{
    // Function-local static: creation is safe against concurrent first calls.
    static CommandRegistry registry;
    return registry;
}

void CommandRegistry::initialize()
{
    registerMatrixCommands();
    registerMathCommands();
    registerComplexCommands();
    registerMatrixOperations();
    registerMatrixTransforms();
    registerLinearAlgebra();
    registerStatistics();
    registerP1StatisticalCommands();
    registerP1DataManipulationCommands();
    registerP1PolynomialCommands();
    registerP1AdvancedLinearAlgebra();
    registerP1InterpolationCommands();
    registerP2FileManagementCommands();
    registerP2PlotControlCommands();
    registerP2ConvolutionCommands();
    registerVectorCommands();
    registerArrayManipulationCommands();
    registerDataAnalysisCommands();
    registerIOCommands();
    registerSymbolicCommands();
    registerStatisticalAnalysisCommands();
    registerSignalProcessingCommands();
    registerIntegrationCommands();
    registerOptimizationCommands();
    registerUtilityCommands();
    registerOperatorCommands();
    registerPythonPackageCommands();
    registerPlotCommands();
}

void CommandRegistry::add(const QString& name, Factory factory)
{
    // Assigning through the index replaces an existing entry, so adding a name that is already
    // held swaps its factory.
    commands[name] = std::move(factory);
}

void CommandRegistry::remove(const QString& name)
{
    commands.remove(name);
}

std::unique_ptr<ICommand> CommandRegistry::createCommand(const QString& name) const
{
    const auto it = commands.constFind(name);
    if (it == commands.constEnd())
        return nullptr;
    // The first pair of parentheses fetches the stored factory and the second calls it, so two
    // calls with one name give two separate objects.
    return it.value()();
}

bool CommandRegistry::hasCommand(const QString& name) const
{
    return commands.contains(name);
}

QStringList CommandRegistry::getCommandNames() const
{
    return commands.keys();
}

QStringList CommandRegistry::listedNames() const
{
    QStringList names = getCommandNames();
    // This trims a copy: a name ending in "_session" stays in the map, where hasCommand and
    // createCommand still find it.
    names.removeIf([](const QString& name) { return name.endsWith(QLatin1String("_session")); });
    return names;
}

void CommandRegistry::registerGroup(const QString& method, const ClassTable& classes)
{
    const QStringList names = CommandCatalogue::namesOf(method);
    for (const QString& name : names) {
        // A catalogue name without a class is skipped, not removed, so a factory put there earlier
        // by add stays in place.
        const auto it = classes.constFind(name);
        if (it != classes.constEnd())
            commands[name] = it.value();
    }
    // A class offered under a name the catalogue does not list for this
    // method is a wiring mistake; it stays unregistered.
    for (auto it = classes.constBegin(); it != classes.constEnd(); ++it) {
        if (!names.contains(it.key()))
            qCWarning(lcCommands) << "[CommandRegistry]" << method << "does not list" << it.key();
    }
}
