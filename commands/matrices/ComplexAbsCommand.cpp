/*
 * Prints the magnitude of one complex argument, which may be a written number, a variable or an
 * expression.
 */
#include "commands/matrices/ComplexAbsCommand.h"

#include <QCoreApplication>
#include <cmath>

ComplexAbsCommand::ComplexAbsCommand()
    : ComplexCommand(QStringLiteral("cabs"), QCoreApplication::translate("ComplexAbsCommand", "Complex absolute value (magnitude)"))
{
}

bool ComplexAbsCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString ComplexAbsCommand::getUsage() const
{
    return QCoreApplication::translate("ComplexAbsCommand", "Usage: cabs [complex_number] - Complex absolute value");
}

bool ComplexAbsCommand::run(const QString& line, ConsoleOutput* console)
{
    return runComplex(line, console, QCoreApplication::translate("ComplexAbsCommand", "Complex absolute value calculation failed: %1"), [&](const QStringList& args) {
        const std::pair<double, double> z = readComplex(args[0], console);
        // For 3+4i this gives 5. Unlike the root of a sum of squares, hypot does not overflow
        // midway, so parts near 1e200 still give a finite magnitude.
        outputScalar(std::hypot(z.first, z.second), console);
    });
}
