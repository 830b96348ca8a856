/*
 * Connects command names to the classes that serve them, one method per catalogue group. Each
 * method passes registerGroup its own name as the catalogue key, along with a table of factories,
 * and registerGroup stores the entries that both sides know. Building a table creates no command;
 * the factories run when createCommand is called. The linear algebra group fills its table with
 * the sparse matrix commands, while the other groups here pass an empty one.
 */
#include "commands/CommandRegistry.h"
#include "commands/files/RandomSparseCommand.h"
#include "commands/files/SparseCommand.h"
#include "commands/files/SparseInfoCommand.h"
#include "commands/files/SparseLoadCommand.h"
#include "commands/files/SparseSaveCommand.h"
#include "commands/files/SpdiagsCommand.h"
#include "commands/files/SpeyeCommand.h"

// Register methods of the command groups. Each table maps a catalogue name
// to the class that serves it, e.g. {QStringLiteral("eye"), make<EyeCommand>()},
// or addNamed<BasicMathCommand>(table, names) for a class serving several
// names. A name not in its table stays unregistered.

void CommandRegistry::registerMatrixCommands()
{
    // With an empty table registerGroup finds no class for any listed name and has no stray class
    // to warn about, so the map stays as it was.
    registerGroup(QStringLiteral("registerMatrixCommands"), {});
}

void CommandRegistry::registerMathCommands()
{
    registerGroup(QStringLiteral("registerMathCommands"), {});
}

void CommandRegistry::registerComplexCommands()
{
    registerGroup(QStringLiteral("registerComplexCommands"), {});
}

void CommandRegistry::registerMatrixOperations()
{
    registerGroup(QStringLiteral("registerMatrixOperations"), {});
}

void CommandRegistry::registerMatrixTransforms()
{
    registerGroup(QStringLiteral("registerMatrixTransforms"), {});
}

void CommandRegistry::registerLinearAlgebra()
{
    // Not const, unlike a table that is complete at once, because addNamed inserts further entries
    // below. A key must match the catalogue's spelling exactly: an entry under "Sparse" would be
    // logged and left out, even with "sparse" listed.
    ClassTable classes = {
        {QStringLiteral("sparse"), make<SparseCommand>()},
        {QStringLiteral("speye"), make<SpeyeCommand>()},
        {QStringLiteral("spdiags"), make<SpdiagsCommand>()},
        {QStringLiteral("spload"), make<SparseLoadCommand>()},
        {QStringLiteral("spsave"), make<SparseSaveCommand>()},
        {QStringLiteral("spinfo"), make<SparseInfoCommand>()},
    };
    // One class serves both names, and each factory captures its own copy of the name:
    // createCommand("sprandn") constructs RandomSparseCommand with "sprandn", which is how the
    // object can tell the two apart.
    addNamed<RandomSparseCommand>(classes, {QStringLiteral("sprand"), QStringLiteral("sprandn")});
    registerGroup(QStringLiteral("registerLinearAlgebra"), classes);
}

void CommandRegistry::registerStatistics()
{
    // The string has to equal the key the catalogue uses for this group, so renaming a method does
    // not by itself change which names it may register.
    registerGroup(QStringLiteral("registerStatistics"), {});
}

void CommandRegistry::registerP1StatisticalCommands()
{
    registerGroup(QStringLiteral("registerP1StatisticalCommands"), {});
}

void CommandRegistry::registerP1DataManipulationCommands()
{
    registerGroup(QStringLiteral("registerP1DataManipulationCommands"), {});
}

void CommandRegistry::registerP1PolynomialCommands()
{
    registerGroup(QStringLiteral("registerP1PolynomialCommands"), {});
}

void CommandRegistry::registerP1AdvancedLinearAlgebra()
{
    registerGroup(QStringLiteral("registerP1AdvancedLinearAlgebra"), {});
}

void CommandRegistry::registerP1InterpolationCommands()
{
    registerGroup(QStringLiteral("registerP1InterpolationCommands"), {});
}

void CommandRegistry::registerP2PlotControlCommands()
{
    registerGroup(QStringLiteral("registerP2PlotControlCommands"), {});
}

void CommandRegistry::registerP2ConvolutionCommands()
{
    registerGroup(QStringLiteral("registerP2ConvolutionCommands"), {});
}

void CommandRegistry::registerVectorCommands()
{
    registerGroup(QStringLiteral("registerVectorCommands"), {});
}

void CommandRegistry::registerArrayManipulationCommands()
{
    registerGroup(QStringLiteral("registerArrayManipulationCommands"), {});
}

void CommandRegistry::registerDataAnalysisCommands()
{
    registerGroup(QStringLiteral("registerDataAnalysisCommands"), {});
}

void CommandRegistry::registerSymbolicCommands()
{
    // Giving a name a class here also changes how text is evaluated, since CommandHooks lets the
    // evaluator ask hasCommand about it.
    registerGroup(QStringLiteral("registerSymbolicCommands"), {});
}

void CommandRegistry::registerStatisticalAnalysisCommands()
{
    registerGroup(QStringLiteral("registerStatisticalAnalysisCommands"), {});
}

void CommandRegistry::registerSignalProcessingCommands()
{
    registerGroup(QStringLiteral("registerSignalProcessingCommands"), {});
}

void CommandRegistry::registerIntegrationCommands()
{
    registerGroup(QStringLiteral("registerIntegrationCommands"), {});
}

void CommandRegistry::registerOptimizationCommands()
{
    registerGroup(QStringLiteral("registerOptimizationCommands"), {});
}

void CommandRegistry::registerOperatorCommands()
{
    registerGroup(QStringLiteral("registerOperatorCommands"), {});
}

void CommandRegistry::registerPythonPackageCommands()
{
    registerGroup(QStringLiteral("registerPythonPackageCommands"), {});
}

void CommandRegistry::registerPlotCommands()
{
    // This group runs last in initialize, so its entry would replace one that an earlier group
    // stored under the same name.
    registerGroup(QStringLiteral("registerPlotCommands"), {});
}
