/*
 * Supplies the defaults for sinks that implement just the text operations. Both printValue
 * overloads format a matrix into lines and send them one by one through the sink's own
 * appendOutput.
 */
#include "commands/ConsoleOutput.h"

#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/ValueFormatter.h"

ConsoleOutput::~ConsoleOutput() = default;

void ConsoleOutput::printValue(const NVRMatrixDouble& m)
{
    for (const QString& line : ValueFormatter::matrixLines(m, displayWidth()))
        appendOutput(line);
}

void ConsoleOutput::printValue(const NVRComplexMatrix& m)
{
    for (const QString& line : ValueFormatter::complexMatrixLines(m, displayWidth()))
        appendOutput(line);
}

int ConsoleOutput::displayWidth() const
{
    return ValueFormatter::kDefaultWidth;
}

WorkspaceStore* ConsoleOutput::store() const
{
    return nullptr;
}

NVRExpressionEvaluator* ConsoleOutput::evaluator() const
{
    return nullptr;
}

bool ConsoleOutput::outputSuppressed() const
{
    return false;
}

// Ignores the flag, so outputSuppressed keeps answering false unless a sink overrides both.
void ConsoleOutput::setOutputSuppressed(bool)
{
}
