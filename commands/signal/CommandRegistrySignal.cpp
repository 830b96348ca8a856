#include "commands/CommandRegistry.h"

// Register methods of the statistics, signal-processing and symbolic command groups. Each table
// maps a catalogue name to the class that serves it; a name not in its table stays unregistered.

void CommandRegistry::registerStatistics()
{
    registerGroup(QStringLiteral("registerStatistics"), {});
}

void CommandRegistry::registerP1StatisticalCommands()
{
    registerGroup(QStringLiteral("registerP1StatisticalCommands"), {});
}

void CommandRegistry::registerP2ConvolutionCommands()
{
    registerGroup(QStringLiteral("registerP2ConvolutionCommands"), {});
}

void CommandRegistry::registerSymbolicCommands()
{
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
