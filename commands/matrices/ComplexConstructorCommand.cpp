#include "commands/matrices/ComplexConstructorCommand.h"

#include <QCoreApplication>
#include <stdexcept>

ComplexConstructorCommand::ComplexConstructorCommand()
    : ComplexCommand(QStringLiteral("complex"), QCoreApplication::translate("ComplexConstructorCommand", "Construct complex number"))
{
}

bool ComplexConstructorCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString ComplexConstructorCommand::getUsage() const
{
    return QCoreApplication::translate("ComplexConstructorCommand", "Usage: complex [real_part] [imaginary_part] - Construct complex number");
}

bool ComplexConstructorCommand::run(const QString& line, ConsoleOutput* console)
{
    return runComplex(line, console, QCoreApplication::translate("ComplexConstructorCommand", "Complex number construction failed: %1"), [&](const QStringList& args) {
        double parts[2] = {0.0, 0.0};
        for (int k = 0; k < 2; ++k) {
            try {
                parts[k] = resolveScalarVariable(args[k], console);
            } catch (const std::exception&) {
                throw std::invalid_argument(QCoreApplication::translate("ComplexConstructorCommand", "Both real and imaginary parts must be numbers").toStdString());
            }
        }
        outputComplex({parts[0], parts[1]}, console);
    });
}
