/*
 * Holds the vector checks and the wrong-count reply that the interpolation commands share.
 */
#include "commands/matrices/InterpolationCommand.h"

#include "commands/ConsoleAccess.h"

InterpolationCommand::InterpolationCommand(const QString& name, const QString& description)
    : MatrixFamilyCommand(name, description)
{
}

InterpolationCommand::~InterpolationCommand() = default;

bool InterpolationCommand::matrixToVector(const NVRMatrixDouble& m, std::vector<double>& values)
{
    if (m.rows() * m.cols() == 0 || (m.rows() != 1 && m.cols() != 1))
        return false;
    values = m.toStdVector();
    return true;
}

bool InterpolationCommand::strictlyIncreasing(const std::vector<double>& v)
{
    // Writing k + 1 < size() avoids the unsigned wrap of size() - 1 on an empty vector. The
    // negated < refuses NaN as well as equal neighbours: 1, 2, 2 fails at k = 1.
    for (std::size_t k = 0; k + 1 < v.size(); ++k)
        if (!(v[k] < v[k + 1]))
            return false;
    return true;
}

bool InterpolationCommand::refuseCount(const QString& message, ConsoleOutput* console) const
{
    reportError(message, console);
    ConsoleAccess::appendOutput(console, getUsage());
    return false;
}
