#include "commands/CommandRegistry.h"

// Register methods of the matrix, math and data-manipulation command groups. Each table maps a
// catalogue name to the class that serves it; a name not in its table stays unregistered.

void CommandRegistry::registerMatrixCommands()
{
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

void CommandRegistry::registerP1DataManipulationCommands()
{
    registerGroup(QStringLiteral("registerP1DataManipulationCommands"), {});
}

void CommandRegistry::registerP1PolynomialCommands()
{
    registerGroup(QStringLiteral("registerP1PolynomialCommands"), {});
}

void CommandRegistry::registerP1InterpolationCommands()
{
    registerGroup(QStringLiteral("registerP1InterpolationCommands"), {});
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
