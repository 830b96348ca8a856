#include "commands/matrices/ComplexConstructorCommand.h"

#include <stdexcept>

ComplexConstructorCommand::ComplexConstructorCommand()
    : ComplexCommand(QStringLiteral("complex"), QStringLiteral("Construct complex number"))
{
}

bool ComplexConstructorCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString ComplexConstructorCommand::getUsage() const
{
    return QStringLiteral("Usage: complex [real_part] [imaginary_part] - Construct complex number");
}

bool ComplexConstructorCommand::run(const QString& line, ConsoleOutput* console)
{
    return runComplex(line, console, QStringLiteral("Complex number construction failed: %1"), [&](const QStringList& args) {
        double parts[2] = {0.0, 0.0};
        for (int k = 0; k < 2; ++k) {
            try {
                parts[k] = resolveScalarVariable(args[k], console);
            } catch (const std::exception&) {
                throw std::invalid_argument("Both real and imaginary parts must be numbers");
            }
        }
        outputComplex({parts[0], parts[1]}, console);
    });
}
