#pragma once
#include "commands/ICommand.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// The process-wide table from command name (exact, case-sensitive) to a
// factory that builds a fresh command for one call. Filled by initialize from
// the catalogue's register methods; a name whose class does not exist yet is
// left out, so the line goes on to the evaluator.
class CommandRegistry
{
public:
    using Factory = std::function<std::unique_ptr<ICommand>()>;

    static CommandRegistry& instance();

    // Runs every register method in catalogue order. Running it again
    // re-registers the same names with equal factories.
    void initialize();

    // A name outside the catalogue with its factory (a test's own command),
    // held until removed; initialize leaves it alone.
    void add(const QString& name, Factory factory);
    void remove(const QString& name);

    // A new command owned by the caller, or null for a name not held.
    std::unique_ptr<ICommand> createCommand(const QString& name) const;
    bool hasCommand(const QString& name) const;
    // Every name once, in ascending order.
    QStringList getCommandNames() const;
    // The names Help and completion offer: the "_session" twins the
    // interactive plotting keeps for itself are left out.
    QStringList listedNames() const;

    CommandRegistry(const CommandRegistry&) = delete;
    CommandRegistry& operator=(const CommandRegistry&) = delete;

private:
    CommandRegistry() = default;
    ~CommandRegistry() = default;

    // The classes one register method knows, by name.
    using ClassTable = QHash<QString, Factory>;

    template <class T>
    static Factory make()
    {
        return [] { return std::unique_ptr<ICommand>(std::make_unique<T>()); };
    }

    // For classes that serve several names: each factory hands over the
    // name it was registered under.
    template <class T>
    static void addNamed(ClassTable& table, const QStringList& names)
    {
        for (const QString& n : names)
            table.insert(n, [n] { return std::unique_ptr<ICommand>(std::make_unique<T>(n)); });
    }

    // Registers the method's catalogue names, in catalogue order, for which
    // the table holds a class.
    void registerGroup(const QString& method, const ClassTable& classes);

    void registerMatrixCommands();
    void registerMathCommands();
    void registerComplexCommands();
    void registerMatrixOperations();
    void registerMatrixTransforms();
    void registerLinearAlgebra();
    void registerStatistics();
    void registerP1StatisticalCommands();
    void registerP1DataManipulationCommands();
    void registerP1PolynomialCommands();
    void registerP1AdvancedLinearAlgebra();
    void registerP1InterpolationCommands();
    void registerP2FileManagementCommands();
    void registerP2PlotControlCommands();
    void registerP2ConvolutionCommands();
    void registerVectorCommands();
    void registerArrayManipulationCommands();
    void registerDataAnalysisCommands();
    void registerIOCommands();
    void registerSymbolicCommands();
    void registerStatisticalAnalysisCommands();
    void registerSignalProcessingCommands();
    void registerIntegrationCommands();
    void registerOptimizationCommands();
    void registerUtilityCommands();
    void registerOperatorCommands();
    void registerPythonPackageCommands();
    void registerPlotCommands();

    QMap<QString, Factory> commands;
};
