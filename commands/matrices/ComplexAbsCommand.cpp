#include "commands/matrices/ComplexAbsCommand.h"

#include <cmath>

ComplexAbsCommand::ComplexAbsCommand()
    : ComplexCommand(QStringLiteral("cabs"), QStringLiteral("Complex absolute value (magnitude)"))
{
}

bool ComplexAbsCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString ComplexAbsCommand::getUsage() const
{
    return QStringLiteral("Usage: cabs [complex_number] - Complex absolute value");
}

bool ComplexAbsCommand::run(const QString& line, ConsoleOutput* console)
{
    return runComplex(line, console, QStringLiteral("Complex absolute value calculation failed: %1"), [&](const QStringList& args) {
        const std::pair<double, double> z = readComplex(args[0], console);
        outputScalar(std::hypot(z.first, z.second), console);
    });
}
