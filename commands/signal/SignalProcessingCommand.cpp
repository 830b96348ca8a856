/*
 * Gives the signal-processing commands their common argument check, usage lookup, library check
 * and output call, plus conversions from a plain vector to a matrix. The helpers are static and
 * hold no state, so they can be used without a command object.
 */
#include "commands/signal/SignalProcessingCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/signal/SignalCommandTexts.h"
#include "commands/signal/SignalLibraryCheck.h"
#include "core/NVRMatrixDouble.h"

SignalProcessingCommand::SignalProcessingCommand(const QString& name, const QString& description)
    : AbstractCommand(name, description)
{
}

SignalProcessingCommand::~SignalProcessingCommand() = default;

bool SignalProcessingCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty();
}

QString SignalProcessingCommand::getUsage() const
{
    return SignalCommandTexts::usage(getName());
}

bool SignalProcessingCommand::checkLibraries(ConsoleOutput* console)
{
    return SignalLibraryCheck::ensure(console);
}

void SignalProcessingCommand::printOutput(const QString& text, ConsoleOutput* console)
{
    ConsoleAccess::appendOutput(console, text);
}

// The values {1, 2, 3} become a 1x3 matrix; an empty vector gives 1x0.
NVRMatrixDouble SignalProcessingCommand::vectorToRowMatrix(const std::vector<double>& values)
{
    NVRMatrixDouble m(1, static_cast<int>(values.size()), 0.0);
    for (size_t i = 0; i < values.size(); ++i)
        m(0, static_cast<int>(i)) = values[i];
    return m;
}

// The same values become a 3x1 matrix here, and an empty vector gives 0x1, so the two shapes
// differ even without data.
NVRMatrixDouble SignalProcessingCommand::vectorToColumn(const std::vector<double>& values)
{
    NVRMatrixDouble m(static_cast<int>(values.size()), 1, 0.0);
    for (size_t i = 0; i < values.size(); ++i)
        m(static_cast<int>(i), 0) = values[i];
    return m;
}
