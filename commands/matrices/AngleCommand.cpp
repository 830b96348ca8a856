/*
 * Prints the phase of one complex number, read as a pair of real and imaginary parts.
 */
#include "commands/matrices/AngleCommand.h"

#include <QCoreApplication>
#include <cmath>

AngleCommand::AngleCommand()
    : ComplexCommand(QStringLiteral("angle"), QCoreApplication::translate("AngleCommand", "Phase angle of complex number"))
{
}

bool AngleCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString AngleCommand::getUsage() const
{
    return QCoreApplication::translate("AngleCommand", "Usage: angle [complex_number] - Phase angle in radians");
}

bool AngleCommand::run(const QString& line, ConsoleOutput* console)
{
    return runComplex(line, console, QCoreApplication::translate("AngleCommand", "Phase angle calculation failed: %1"), [&](const QStringList& args) {
        const std::pair<double, double> z = readComplex(args[0], console);
        // atan2 takes the imaginary part first and uses both signs to find the quadrant: -1+1i
        // gives 3π/4, about 2.3562, where a plain atan of the ratio would give -π/4. A zero input
        // gives 0 and no division error.
        outputScalar(std::atan2(z.second, z.first), console);
    });
}
