#include "commands/CommandRegistry.h"

// Register methods of the plot, integration, optimisation and Python-package command groups. Each
// table maps a catalogue name to the class that serves it; a name not in its table stays
// unregistered.

void CommandRegistry::registerP2PlotControlCommands()
{
    registerGroup(QStringLiteral("registerP2PlotControlCommands"), {});
}

void CommandRegistry::registerPlotCommands()
{
    registerGroup(QStringLiteral("registerPlotCommands"), {});
}

void CommandRegistry::registerIntegrationCommands()
{
    registerGroup(QStringLiteral("registerIntegrationCommands"), {});
}

void CommandRegistry::registerOptimizationCommands()
{
    registerGroup(QStringLiteral("registerOptimizationCommands"), {});
}

void CommandRegistry::registerPythonPackageCommands()
{
    registerGroup(QStringLiteral("registerPythonPackageCommands"), {});
}
